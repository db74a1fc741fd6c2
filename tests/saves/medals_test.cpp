/*
 * Checks the medal rules on a SystemRecord and DataTables built afresh per test. award_medals
 * grants each medal whose value from medal_value reaches its goal from medal_goal, returns how
 * many it granted and reports each one through the recording front end. update_records folds a
 * finished game's shop figures into the record row of its mode.
 */
#include "company/medals.h"

#include <gtest/gtest.h>

#include "app/system_record.h"
#include "company/victory.h"
#include "tests/saves/saves_fixture.h"

namespace {

class MedalTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = std::make_unique<DataTables>();
        for (int i = 0; i < kMedalCount; ++i) {
            data->medals[i].name = "勲章" + std::to_string(i);
            // With every record counter at zero, this goal keeps award_medals from granting any
            // medal whose goal the test has not lowered.
            data->medals[i].goal = 1000000;
            data->medals[i].grade = i % 3;
        }
    }
    std::unique_ptr<DataTables> data;
    SystemRecord r;
    RecordingFrontend front;
};

TEST_F(MedalTest, AMedalWhoseGoalIsZeroIsEarnedAtTheFirstCheck) {
    // A goal of 0 is met by a zero value, so this one medal is granted and sends one message.
    data->medals[26].goal = 0;
    EXPECT_EQ(award_medals(r, *data, front), 1);
    EXPECT_EQ(r.medal_earned[26], 1);
    EXPECT_EQ(front.messages, std::vector<std::string>{"「勲章26」--勲章を獲得しました！"});
    // Earned medals are not checked again.
    EXPECT_EQ(award_medals(r, *data, front), 0);
    EXPECT_EQ(r.medal_earned[26], 1);
}

TEST_F(MedalTest, MedalsUnlockModesWithTheirMessages) {
    data->medals[0].goal = 10;
    r.all_time[kAllDaysManaged] = 10;
    data->medals[95].goal = 1;
    r.bonus_code_entered = 1;
    // Medal 0 meets its goal of 10 exactly, and each award message is followed by that medal's
    // unlock message.
    EXPECT_EQ(award_medals(r, *data, front), 2);
    EXPECT_EQ(front.messages,
              (std::vector<std::string>{
                  "「勲章0」--勲章を獲得しました！", "「自由経済」が選択可能に！",
                  "「勲章95」--勲章を獲得しました！", "色んなモードが開放された！"}));
    for (int mode : {0, 1, 2, 3, 4, 5, 6, 9, 14}) EXPECT_EQ(r.mode_unlocked[mode], 1) << mode;
    for (int mode : {7, 8, 10, 11, 12, 13, 15, 16, 17}) EXPECT_EQ(r.mode_unlocked[mode], 0) << mode;
}

TEST_F(MedalTest, CountingMedalsSeeTheOnesEarnedEarlierInTheSameCheck) {
    data->medals[26].goal = 0;  // grade 2
    data->medals[96].goal = 1;  // bronze medals earned
    data->medals[99].goal = 2;  // medals earned
    // Medal 26 is granted first, which brings medal 96's count to its goal of 1, and the two
    // together bring medal 99's count to 2. So medals are checked in index order and each award
    // counts at once.
    EXPECT_EQ(award_medals(r, *data, front), 3);
    EXPECT_EQ(r.medal_earned[96], 1);
    EXPECT_EQ(r.medal_earned[99], 1);
}

TEST_F(MedalTest, ValuesAndGoalsOfTheMedalGroups) {
    r.mode_records[0][kRecSpearSales] = 11;
    r.mode_records[0][kRecTotalSales] = 13;
    r.mode_records[5][kRecBestDifficulty] = 3;
    r.mode_records[17][kRecBestDifficulty] = 2;
    r.wins_by_type[0] = 2;
    r.wins_by_type[11] = 5;
    r.tactic_uses[60] = 1;
    r.tactic_uses[61] = 4;
    r.tactic_uses[120] = 1;
    r.help_pages_read[3] = 1;
    r.help_pages_read[20] = 1;  // not one of the 17 pages
    data->weapons[101].category = 1;
    data->weapons[102].category = 1;
    r.weapon_units_made[101] = 3;
    r.weapon_units_made[102] = 0;
    EXPECT_EQ(medal_value(r, *data, 10), 11);
    EXPECT_EQ(medal_value(r, *data, 13), 13);
    EXPECT_EQ(medal_value(r, *data, 18), 1);
    EXPECT_EQ(medal_value(r, *data, 22), 2);
    EXPECT_EQ(medal_value(r, *data, 26), 1);
    EXPECT_EQ(medal_value(r, *data, 27), 2);
    EXPECT_EQ(medal_value(r, *data, 37), 5);
    EXPECT_EQ(medal_value(r, *data, 38), 2);
    EXPECT_EQ(medal_value(r, *data, 41), 7);
    EXPECT_EQ(medal_value(r, *data, 55), 0);  // mode 4
    EXPECT_EQ(medal_value(r, *data, 56), 3);  // mode 5
    EXPECT_EQ(medal_value(r, *data, 94), 2);  // mode 17
    // Medals 39 and 43 get goals of 1 and 100 whatever the table says, and for 44 and 45 the table
    // goals 0 and 9 come back as 1 and 4.
    EXPECT_EQ(medal_goal(*data, 39), 1);
    EXPECT_EQ(medal_goal(*data, 43), 100);
    data->medals[44].goal = 0;
    data->medals[45].goal = 9;
    EXPECT_EQ(medal_goal(*data, 44), 1);
    EXPECT_EQ(medal_goal(*data, 45), 4);
}

TEST_F(MedalTest, RecordsKeepTheBestValuesAndCountTheWin) {
    auto state = make_game_state();
    GameState& g = *state;
    g.game_mode = 4;
    g.difficulty = 2;
    g.player_shop = 1;
    g.day = 100;
    g.hunters_alive = 900;
    Shop& s = g.shops[1];
    s.day_units_sold[0] = 3;
    // Units sold sums the days up to g.day: 3 + 4 = 7.
    s.day_units_sold[100] = 4;
    s.day_units_sold[101] = 50;  // after today: not counted
    s.day_production_cost[7] = -500;
    s.month_salaries[2] = -3000;
    s.lifetime_customers = 7000;
    s.lifetime_category_sales[3] = 12345;
    s.stock_price = 15000.9;
    g.victory_code = 100 + kGoalCustomers;
    update_records(g, r);
    // row points into the record itself, so checks after the later update_records calls read the
    // updated values.
    const std::int32_t* row = r.mode_records[4];
    EXPECT_EQ(row[kRecUnitsSold], 7);
    EXPECT_EQ(row[kRecCustomers], 7000);
    EXPECT_EQ(row[kRecBowSales], 12345);
    // Costs and salaries are kept as positive amounts, and the stock price 15000.9 is cut to
    // 15000.
    EXPECT_EQ(row[kRecProductionCost], 500);
    EXPECT_EQ(row[kRecSalaries], 3000);
    EXPECT_EQ(row[kRecStockPrice], 15000);
    EXPECT_EQ(row[kRecPopulation], 900);
    EXPECT_EQ(row[kRecFunds], 3000000);
    EXPECT_EQ(row[kRecClearDay], 100);
    EXPECT_EQ(row[kRecWins], 1);
    // Difficulty 2 is recorded as 3, in the row and in best_difficulty_won alike.
    EXPECT_EQ(row[kRecBestDifficulty], 3);
    EXPECT_EQ(r.best_difficulty_won, 3);
    EXPECT_EQ(r.wins_by_type[kGoalCustomers], 1);

    // A later, smaller, lost play-through lowers nothing and counts no win.
    g.day = 50;
    s.lifetime_customers = 10;
    g.difficulty = 0;
    g.victory_code = 300;
    update_records(g, r);
    EXPECT_EQ(row[kRecCustomers], 7000);
    EXPECT_EQ(row[kRecWins], 1);
    EXPECT_EQ(row[kRecClearDay], 100);
    // Bankruptcy is no win.
    g.victory_code = 612;
    update_records(g, r);
    EXPECT_EQ(row[kRecWins], 1);
    EXPECT_EQ(r.wins_by_type[kBankruptcy], 0);
}

}  // namespace
