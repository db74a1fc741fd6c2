#include "company/mode_texts.h"

#include <memory>

#include "company/modes.h"
#include "company/victory.h"
#include "core/money_text.h"
#include "world/game_state.h"

namespace {

// Follows the medal table: the first medal whose unlock names the mode (the
// bonus code opens several at once as well).
const char* const kOpenedBy[kModeCount] = {
    "open from the start",
    "manage a shop for 28 days in all",
    "earn 8 gold medals, or the bonus code",
    "1,000 customers in 初めての武器屋, or the bonus code",
    "sell 500 weapons in 初めての武器屋, or the bonus code",
    "manage a shop for 336 days in all, or the bonus code",
    "win 自由経済, or the bonus code",
    "win シェアNo1 at Hard or above",
    "win つるはし大好き at Hard or above",
    "win 開拓最前線, or the bonus code",
    "win 無双の斧",
    "win 究極の槍",
    "win 至高の剣",
    "total sales of 5,000,000 in 初めての武器屋",
    "the bonus code only",
    "make 500 weapons in 初めての武器屋",
    "sell 2,000 weapons in 初めての武器屋",
    "manage a shop for 1,680 days in all",
};

const char* const kResultKinds[kBankruptcy + 1] = {
    "customers",      "market value",     "total sales",   "sword sales",       "spear sales",
    "axe sales",      "bow sales",        "pickaxes made", "weapons developed", "funds",
    "festival score", "dungeon conquest", "bankruptcy",
};

}  // namespace

const char* mode_opened_by(int mode) {
    return mode >= 0 && mode < kModeCount ? kOpenedBy[mode] : "";
}

const char* result_kind_name(int kind) {
    return kind >= 0 && kind <= kBankruptcy ? kResultKinds[kind] : "";
}

std::string mode_goals_text(int mode, int difficulty) {
    if (mode < 0 || mode >= kModeCount) return "";
    // The goals come from the rules themselves, so this text cannot drift
    // from what the daily check tests.
    auto g = make_game_state();
    set_goals(*g, mode, difficulty);
    std::string out;
    for (int k = 0; k < kGoalCount; ++k) {
        if (g->goals[k] <= 0) continue;
        if (!out.empty()) out += " or ";
        out += std::string(kResultKinds[k]) + " " + with_separators(g->goals[k]);
    }
    return out.empty() ? "none" : out;
}
