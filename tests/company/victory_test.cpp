/*
 * Tests the win and loss rules. set_goals fills g().goals for a game mode and difficulty.
 * victory_check compares one shop's measures with those goals and returns the goal reached,
 * kBankruptcyResult or -1. day_end_victory_scan runs that check over the shops, gives each result
 * to the frontend and stores victory_code, which the heading and text helpers then read. Each test
 * starts from a fresh state, with the player on shop 2 and mode 1's goals at difficulty 0.
 */
#include "company/victory.h"

#include <gtest/gtest.h>

#include "app/clock.h"
#include "support/saves_fixture.h"
#include "support/test_support.h"

namespace {

class VictoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = make_game_state();
        g().game_mode = 1;
        g().player_shop = 2;
        set_goals(g(), 1, 0);
    }
    GameState& g() { return *state; }
    std::unique_ptr<GameState> state;
    TempProgramFolder folder;  // a closed result screen may write the settings file
};

TEST_F(VictoryTest, GoalsPerModeScaleWithTheDifficulty) {
    struct Case {
        int mode, difficulty, goal, value;
    } cases[] = {
        {1, 0, kGoalCustomers, 5000},
        {1, 0, kGoalMarketValue, 100000000},
        {1, 3, kGoalCustomers, 20000},
        {1, 3, kGoalMarketValue, 160000000},
        {1, 1, kGoalMarketValue, 120000000},
        {1, 2, kGoalPickaxes, 6000},
        {1, 3, kGoalFunds, 120000000},
        {1, 3, kGoalTotalSales, 200000000},
        {13, 1, kGoalAxeSales, 40000000},
        {13, 1, kGoalTotalSales, 120000000},
        {8, 2, kGoalDungeon, 90},
        {15, 3, kGoalDeveloped, 120},
        {3, 0, kGoalCustomers, 0},
        {0, 3, kGoalFunds, 0},
    };
    for (const Case& c : cases) {
        // Every goal is set to 7 first, so a zero in the table shows that set_goals clears the
        // goals its mode does not use.
        for (int& goal : g().goals) goal = 7;  // cleared before the mode sets its own
        set_goals(g(), c.mode, c.difficulty);
        EXPECT_EQ(g().goals[c.goal], c.value)
            << "mode " << c.mode << " difficulty " << c.difficulty;
    }
    // Mode 4 sets exactly one goal above zero.
    set_goals(g(), 4, 0);
    int set = 0;
    for (int goal : g().goals) set += goal > 0;
    EXPECT_EQ(set, 1);
}

TEST_F(VictoryTest, TheEarlierGoalInTheTestOrderWins) {
    Shop& s = g().shops[1];
    s.lifetime_sales = 50000000;
    s.funds = 30000000;
    // At difficulty 0, 50 000 000 in sales reaches a goal, but 30 000 000 in funds does not.
    EXPECT_EQ(victory_check(g(), 1), kGoalTotalSales);
    s.lifetime_customers = 5000;
    // With 5000 customers both goals are reached, and customers comes first in the test order.
    EXPECT_EQ(victory_check(g(), 1), kGoalCustomers);
    // The derived measures are refreshed by the check.
    s.produced[99] = 2000;
    s.weapon_state[5] = kWeaponDeveloped;
    s.weapon_state[6] = kWeaponDeveloped;
    victory_check(g(), 1);
    EXPECT_EQ(s.pickaxes_made, 2000);
    EXPECT_EQ(s.developed_count, 2);
    EXPECT_EQ(s.market_value, 10000 * 1000);
    EXPECT_EQ(s.funds_whole, 30000000);
}

TEST_F(VictoryTest, OnlyThePlayersShopGoesBankrupt) {
    for (Shop& s : g().shops) s.funds = -20000000;  // debts above the market value of 10 000 000
    // Only shop 2, the player's, reports bankruptcy; rivals 0 and 4 with the same debts return -1.
    EXPECT_EQ(victory_check(g(), 2), kBankruptcyResult);
    EXPECT_EQ(victory_check(g(), 0), -1);
    EXPECT_EQ(victory_check(g(), 4), -1);
    // Debts of 9 999 999 stay below the market value of 10 000 000.
    g().shops[2].funds = -9999999;
    EXPECT_EQ(victory_check(g(), 2), -1);
    // A market value too large for an int does not wrap into a bankruptcy:
    // it saturates and reaches the market goal.
    g().shops[2].stock_price = 1e12;
    g().shops[2].funds = -1e8;
    EXPECT_EQ(victory_check(g(), 2), kGoalMarketValue);
    // A stock price of 1e12 stops at INT_MAX, which is above the 100 000 000 market goal.
    EXPECT_EQ(g().shops[2].market_value, 2147483647);

    g().shops[2].stock_price = 10000;
    g().shops[2].funds = -20000000;
    RecordingFrontend front;
    g().frontend = &front;
    // Only shop 2 reports. The scan returns 1 here, and -1 below once the frontend accepts a
    // result.
    EXPECT_EQ(day_end_victory_scan(g()), 1);
    ASSERT_EQ(front.results.size(), 1u);
    // The code 712 reads back as shop 2 with kBankruptcy.
    EXPECT_EQ(g().victory_code, 712);
    EXPECT_EQ(victory_shop(712), 2);
    EXPECT_EQ(victory_kind(712), kBankruptcy);
    EXPECT_FALSE(player_won(g()));
    EXPECT_EQ(victory_heading(g()), "Congratulations!!!");
    EXPECT_EQ(victory_text(g()), "倒産による敗北--");
}

TEST_F(VictoryTest, TwoShopsOnOneDayAreShownInShopOrder) {
    g().shops[3].lifetime_customers = 6000;
    g().shops[1].funds = 40000000;
    RecordingFrontend front;
    g().frontend = &front;
    EXPECT_EQ(day_end_victory_scan(g()), 1);  // the player played on after both
    // Results are 100 × shop + goal, handed over in shop order: shop 1 by funds, then shop 3 by
    // customers.
    EXPECT_EQ(front.results, (std::vector<int>{100 + kGoalFunds, 300 + kGoalCustomers}));
    // victory_code keeps the last result, which is shop 3's.
    EXPECT_EQ(g().victory_code, 300);
    EXPECT_EQ(victory_heading(g()), "   you defeat    ");
    EXPECT_EQ(victory_text(g()), "客数による敗北--");
    // A result exists: no further checks.
    EXPECT_EQ(day_end_victory_scan(g()), 1);
    EXPECT_EQ(front.results.size(), 2u);
}

TEST_F(VictoryTest, AcceptingTheFirstResultEndsThePlayThrough) {
    // Shops 2 and 4 both reach total sales. Accepting stops the scan after the first result, shop
    // 2's.
    g().shops[2].lifetime_category_sales[2] = 0;
    g().shops[2].lifetime_sales = 50000000;
    g().shops[4].lifetime_sales = 50000000;
    RecordingFrontend front;
    g().frontend = &front;
    front.accept = 1;
    // -1 means the play-through ends.
    EXPECT_EQ(day_end_victory_scan(g()), -1);
    EXPECT_EQ(front.results, std::vector<int>{200 + kGoalTotalSales});
    EXPECT_TRUE(player_won(g()));
    EXPECT_EQ(victory_text(g()), "総売上による勝利--");
}

TEST_F(VictoryTest, TheTutorialHasNoVictoryCheck) {
    g().game_mode = 0;
    g().shops[0].lifetime_customers = 1000000;
    RecordingFrontend front;
    g().frontend = &front;
    // Mode 0 runs no check: there is no result despite a million customers, and victory_code stays
    // -1.
    EXPECT_EQ(day_end_victory_scan(g()), 1);
    EXPECT_TRUE(front.results.empty());
    EXPECT_EQ(g().victory_code, -1);
}

}  // namespace
