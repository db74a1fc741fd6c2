/*
 * Sets up the goals of a game mode, scales them by difficulty, and checks a shop against them.
 * set_mode_goals clears g.goals and fills in the mode's targets, and scale_goals then raises them.
 * victory_check recomputes the shop's derived measures and returns the index of the first goal it
 * meets. The decoding helpers split a stored code into shop and kind, and the heading and text
 * functions choose the result screen's strings from that.
 */
#include "company/victory.h"

#include <algorithm>
#include <cstdint>

#include "core/saturate.h"
#include "world/game_state.h"

namespace {

// A goal index into the goals array paired with its target before scaling.
struct ModeGoal {
    int goal;
    int value;
};

// Goals of each mode before the difficulty scaling.
void mode_goals(int mode, int goals[kGoalCount]) {
    // Writes only the listed goals and leaves the others as they are, so a mode can add goals on
    // top of another set.
    auto set = [&](std::initializer_list<ModeGoal> list) {
        for (const ModeGoal& m : list) goals[m.goal] = m.value;
    };
    switch (mode) {
        case 1:
            set({{kGoalCustomers, 5000},
                 {kGoalMarketValue, 100000000},
                 {kGoalTotalSales, 50000000},
                 {kGoalPickaxes, 2000},
                 {kGoalFunds, 30000000}});
            break;
        case 2:
        case 13:
            set({{kGoalSwordSales, 20000000},
                 {kGoalSpearSales, 20000000},
                 {kGoalAxeSales, 20000000},
                 {kGoalBowSales, 20000000}});
            // Mode 13 keeps the four category targets and adds a total-sales goal.
            if (mode == 13) set({{kGoalTotalSales, 60000000}});
            break;
        case 3:
            set({{kGoalFunds, 30000000}});
            break;
        case 4:
            set({{kGoalCustomers, 7000}});
            break;
        case 5:
            set({{kGoalMarketValue, 100000000}});
            break;
        case 6:
            set({{kGoalTotalSales, 60000000}});
            break;
        case 7:
            set({{kGoalPickaxes, 1000}});
            break;
        case 8:
            set({{kGoalDungeon, 30}});
            break;
        case 9:
            set({{kGoalAxeSales, 20000000}});
            break;
        case 10:
            set({{kGoalSpearSales, 20000000}});
            break;
        case 11:
            set({{kGoalSwordSales, 20000000}});
            break;
        case 12:
            set({{kGoalBowSales, 20000000}});
            break;
        case 14:
            set({{kGoalFunds, 20000000}});
            break;
        case 15:
            set({{kGoalDeveloped, 30}});
            break;
        case 16:
            set({{kGoalTotalSales, 50000000}});
            break;
        case 17:
            set({{kGoalCustomers, 5000}});
            break;
        default:
            break;  // mode 0, the tutorial, has no goals
    }
}

}  // namespace

void set_mode_goals(GameState& g, int mode) {
    // Every goal is zeroed first because mode_goals writes only its own entries, and a goal of 0
    // is never tested. Without this, a previous mode's targets would stay active.
    for (int& goal : g.goals) goal = 0;
    mode_goals(mode, g.goals);
}

void scale_goals(GameState& g, int difficulty) {
    // Difficulty is clamped to 0..3. At difficulty 2 a customers goal of 5000 becomes 15000, while
    // a market-value goal of 100000000 becomes 100000000 + 100000000 × 2 / 5 = 140000000.
    const std::int64_t d = std::clamp(difficulty, 0, 3);
    for (int k = 0; k < kGoalCount; ++k) {
        const std::int64_t v = g.goals[k];
        // The market value grows by a fifth per step; everything else by
        // a whole goal.
        g.goals[k] = saturate_int(k == kGoalMarketValue ? v + v * d / 5 : v * (d + 1));
    }
}

void set_goals(GameState& g, int mode, int difficulty) {
    set_mode_goals(g, mode);
    scale_goals(g, difficulty);
}

int victory_check(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    // The counts and measures are stored on the shop as well as tested, so other code reads the
    // values from this check.
    s.developed_count =
        int(std::count(std::begin(s.weapon_state), std::end(s.weapon_state), kWeaponDeveloped));
    // The measures saturate instead of wrapping: a rich shop must not turn
    // into a bankrupt one through an overflow.
    const std::int64_t market = std::int64_t(truncate_to_int(s.stock_price)) * s.shares_outstanding;
    s.market_value = saturate_int(market);
    // Index 99 is counted as the pickaxe output.
    s.pickaxes_made = s.produced[99];
    s.funds_whole = truncate_to_int(s.funds);

    // The order must match the goal indices, because measures[k] is compared with g.goals[k].
    const int measures[kGoalCount] = {s.lifetime_customers,
                                      s.market_value,
                                      s.lifetime_sales,
                                      s.lifetime_category_sales[0],
                                      s.lifetime_category_sales[1],
                                      s.lifetime_category_sales[2],
                                      s.lifetime_category_sales[3],
                                      s.pickaxes_made,
                                      s.developed_count,
                                      s.funds_whole,
                                      s.festival_score,
                                      s.dungeon_score};
    // Only goals with a positive target count. The lowest index met wins, and the return is the
    // bare kind, not the shop-encoded code.
    for (int k = 0; k < kGoalCount; ++k) {
        if (g.goals[k] > 0 && measures[k] >= g.goals[k]) return k;
    }
    // Uses the unsaturated market value. The player's shop is bankrupt when market value plus
    // funds is below zero.
    if (shop == g.player_shop && double(market) < -s.funds) return kBankruptcyResult;
    return -1;
}

int victory_kind(int code) {
    // 203 gives kind 3. A bankruptcy code such as 612 gives 612 % 100 = 12, which is kBankruptcy.
    return code < 0 ? -1 : code % 100;
}

int victory_shop(int code) {
    if (code < 0) return -1;
    // 612 decodes to shop (612 − 512) / 100 = 1, and 203 decodes to shop 2.
    return victory_kind(code) == kBankruptcy ? (code - kBankruptcyResult) / 100 : code / 100;
}

bool player_won(const GameState& g) {
    // A bankruptcy, kind 12, is never a win, even for the player's own shop.
    return g.victory_code >= 0 && victory_shop(g.victory_code) == g.player_shop &&
           victory_kind(g.victory_code) < kBankruptcy;
}

std::string victory_heading(const GameState& g) {
    return victory_shop(g.victory_code) == g.player_shop ? "Congratulations!!!"
                                                         : "   you defeat    ";
}

std::string victory_text(const GameState& g) {
    static const char* const won[13] = {
        "客数による勝利--",   "株価による勝利--",         "総売上による勝利--",
        "剣売上による勝利--", "槍売上による勝利--",       "斧売上による勝利--",
        "弓売上による勝利--", "つるはし製造による勝利--", "武器開発による勝利--",
        "資金による勝利--",   "祭り戦績による勝利--",     "ダンジョン制覇による勝利--",
        "倒産による敗北--"};
    static const char* const lost[12] = {
        "客数による敗北--",   "株価による敗北--",         "総売上による敗北--",
        "剣売上による敗北--", "売上による敗北--",         "売上による敗北--",
        "売上による敗北--",   "つるはし製造による敗北--", "武器開発による敗北--",
        "資金による敗北--",   "祭り戦績による敗北--",     "ダンジョン制覇による敗北--"};
    const int kind = victory_kind(g.victory_code);
    // Kinds above 12 and an absent result both give an empty text.
    if (kind < 0 || kind > kBankruptcy) return "";
    if (victory_shop(g.victory_code) == g.player_shop) return won[kind];
    // The losing table has no bankruptcy entry, so another shop's kind 12 gives an empty text.
    return kind < 12 ? lost[kind] : "";
}
