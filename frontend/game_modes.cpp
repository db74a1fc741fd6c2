/*
 * Holds the player-facing names of the game modes, difficulties and result kinds, and answers
 * lookups by index with nullptr or "" outside the tables. mode_goals_text states a mode's goals by
 * running set_goals on a fresh game state, then naming each positive goal with the result-kind
 * names and with_separators.
 */
#include "frontend/game_modes.h"

#include <memory>

#include "company/victory.h"
#include "world/game_state.h"

namespace {

// How each mode is opened follows the medal table: the first medal whose
// unlock names the mode (the bonus code opens several at once as well).
const GameModeInfo kModes[kGameModes] = {
    {"初めての武器屋", "武器屋を開こう！--チュートリアル兼世界観の説明です", "open from the start"},
    {"自由経済", "５つの武器屋で一番になろう！", "manage a shop for 28 days in all"},
    {"メダルの王", "勲章が多いと有利になるよ！", "earn 8 gold medals, or the bonus code"},
    {"拝金主義", "お金をたくさん集めよう！",
     "1,000 customers in 初めての武器屋, or the bonus code"},
    {"千客万来", "お客さんを一杯集めよう！",
     "sell 500 weapons in 初めての武器屋, or the bonus code"},
    {"株を育てて", "時価総額を上げよう", "manage a shop for 336 days in all, or the bonus code"},
    {"シェアNo1", "武器を売って売って売りまくろう", "win 自由経済, or the bonus code"},
    {"つるはし大好き", "世は鉱山時代、つるはしを沢山作ろう", "win シェアNo1 at Hard or above"},
    {"開拓最前線", "ゾルベランを開拓しよう", "win つるはし大好き at Hard or above"},
    {"無双の斧", "斧を作ろう！", "win 開拓最前線, or the bonus code"},
    {"究極の槍", "槍を作ろう！", "win 無双の斧"},
    {"至高の剣", "剣を作ろう！", "win 究極の槍"},
    {"完璧の弓", "弓を作ろう！", "win 至高の剣"},
    {"ウェポンマイスター", "何かを極めよう！", "total sales of 5,000,000 in 初めての武器屋"},
    {"アイスエイジ", "就職氷河期、雇う側が有利", "the bonus code only"},
    {"閃き道場", "どんどん武器を閃くぞ", "make 500 weapons in 初めての武器屋"},
    {"大ハンター時代", "ハンターがとても多い", "sell 2,000 weapons in 初めての武器屋"},
    {"時代の終わり", "ハンターが増えないぞ", "manage a shop for 1,680 days in all"},
};

// Indexed by difficulty 0..3.
const DifficultyInfo kDifficulties[4] = {
    {"Normal", "ノーマル！--まったり経営しよう"},
    {"Hard", "ハード！--しっかり経営しよう"},
    {"Maniac", "マニアック！--シビアに経営しよう"},
    {"Death March", "デスマーチ！--経営理論上可能"},
};

// The first kGoalCount entries name the goals in the order of GameState::goals; mode_goals_text
// relies on that order.
const char* const kResultKinds[kBankruptcy + 1] = {
    "customers",  "market value",      "total sales",    "sword sales",      "spear sales",
    "axe sales",  "bow sales",         "pickaxes made",  "weapons developed", "funds",
    "festival score", "dungeon conquest", "bankruptcy",
};

}  // namespace

const GameModeInfo* game_mode_info(int mode) {
    return mode >= 0 && mode < kGameModes ? &kModes[mode] : nullptr;
}

const DifficultyInfo* difficulty_info(int difficulty) {
    return difficulty >= 0 && difficulty < 4 ? &kDifficulties[difficulty] : nullptr;
}

const char* result_kind_name(int kind) {
    return kind >= 0 && kind <= kBankruptcy ? kResultKinds[kind] : "";
}

std::string with_separators(long long value) {
    const unsigned long long magnitude =
        value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that starts a group of three counted from the right: for
        // "1234567", i = 1 and i = 4 give "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string mode_goals_text(int mode, int difficulty) {
    if (!game_mode_info(mode)) return "";
    // The goals come from the rules themselves, so this text cannot drift
    // from what the daily check tests.
    auto g = make_game_state();
    set_goals(*g, mode, difficulty);
    std::string out;
    for (int k = 0; k < kGoalCount; ++k) {
        // Goals of 0 or less are not in force for the mode and are left out; the rest are joined
        // with " or ".
        if (g->goals[k] <= 0) continue;
        if (!out.empty()) out += " or ";
        out += std::string(kResultKinds[k]) + " " + with_separators(g->goals[k]);
    }
    return out.empty() ? "none" : out;
}
