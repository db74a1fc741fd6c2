/*
 * Builds the goals window's view: for each goal whose target is positive, a chart of every shop's
 * progress in per mille of that target plus the player's own value in whole gold. goal_value reads
 * the matching lifetime counter or standing value of the shop, and goals_view turns it into charts
 * and window heights that grow by 70 pixels per chart.
 */
#include "company/goals_view.h"

#include "company/modes.h"
#include "core/money_text.h"

namespace {
constexpr const char* kGoalLabels[kGoalCount] = {"総来客数", "時価総額", "総販売額", "剣販売額",
                                                 "槍販売額", "斧販売額", "弓販売額", "鶴嘴製造",
                                                 "開発数",   "資金",     "大会上位", "ボス討伐"};
}

double goal_value(const GameState& g, int shop, int goal) {
    const Shop& s = g.shops[shop];
    switch (goal) {
        case kGoalCustomers:
            return s.lifetime_customers;
        case kGoalMarketValue:
            return s.market_value;
        case kGoalTotalSales:
            return s.lifetime_sales;
        case kGoalSwordSales:
        case kGoalSpearSales:
        case kGoalAxeSales:
        case kGoalBowSales:
            // The four category goals index the category totals by their offset from
            // kGoalSwordSales, so they must stay consecutive in the goal enum; any goal with no
            // case returns 0.
            return s.lifetime_category_sales[goal - kGoalSwordSales];
        case kGoalPickaxes:
            return s.pickaxes_made;
        case kGoalDeveloped:
            return s.developed_count;
        case kGoalFunds:
            return s.funds;
        case kGoalFestival:
            return s.festival_score;
        case kGoalDungeon:
            return s.dungeon_score;
    }
    return 0;
}

GoalsView goals_view(const GameState& g) {
    GoalsView v;
    v.mode = mode_name(g.game_mode);
    v.difficulty = difficulty_name(g.difficulty);
    // Mode 0 gets the first motto; every other mode gets the second.
    v.motto = g.game_mode == 0 ? "会社を大きくしよう！--" : "いずれかの勝利条件を目指そう！--";
    int r = 30;
    for (int goal = 0; goal < kGoalCount; ++goal) {
        const int target = g.goals[goal];
        // Skipping targets of zero or below also keeps the division below from dividing by zero.
        if (target <= 0) continue;
        GoalChart c;
        c.goal = goal;
        c.label = kGoalLabels[goal];
        c.target = target;
        for (int s = 0; s < kShopCount; ++s) {
            // A value of 250 against a target of 1000 gives 250 per mille; negative values become
            // 0 and nothing caps values above 1000.
            const double p = goal_value(g, s, goal) * 1000.0 / target;
            c.per_mille[s] = p < 0 ? 0 : p;
        }
        c.player_value = whole_gold(goal_value(g, g.player_shop, goal));
        v.charts.push_back(c);
        r += 70;
    }
    // r starts at 30 and adds 70 per chart, so three charts give r = 240, a content height of 417
    // and a maximum height of 455.
    v.content_height = r + 177;
    v.min_height = 200;
    v.max_height = r + 215;
    return v;
}
