/*
 * Tests the medal check and the records it reads. award_medals compares each medal's value in a
 * SystemRecord with its goal from DataTables, marks newly met medals in medal_earned, sends their
 * messages to the frontend and returns how many it awarded. medal_value and medal_goal expose that
 * value and goal for one medal index. update_records folds a finished GameState into the record's
 * per-mode rows, and end_play_through does the same on leaving and then runs the medal check with
 * the game's own tables and frontend.
 */
#include "company/medals.h"

#include <gtest/gtest.h>

#include "app/system_record.h"
#include "company/victory.h"
#include "support/saves_fixture.h"

namespace {

class MedalTest : public ::testing::Test {
protected:
    // Every goal starts at 1000000, out of reach, so a test earns only the medals whose goals it
    // lowers. Grade i % 3 makes medal 26 grade 2, and the numbered names make each award message
    // predictable.
    void SetUp() override {
        data = std::make_unique<DataTables>();
        for (int i = 0; i < kMedalCount; ++i) {
            data->medals[i].name = "勲章" + std::to_string(i);
            data->medals[i].goal = 1000000;
            data->medals[i].grade = i % 3;
        }
    }
    std::unique_ptr<DataTables> data;
    SystemRecord r;
    RecordingFrontend front;
};

TEST_F(MedalTest, AMedalWhoseGoalIsZeroIsEarnedAtTheFirstCheck) {
    data->medals[26].goal = 0;
    // A goal of zero is met by any value, so no record needs setting. The call returns the count
    // of medals newly awarded.
    EXPECT_EQ(award_medals(r, *data, front), 1);
    EXPECT_EQ(r.medal_earned[26], 1);
    EXPECT_EQ(front.messages, std::vector<std::string>{"「勲章26」--勲章を獲得しました！"});
    // Earned medals are not checked again.
    EXPECT_EQ(award_medals(r, *data, front), 0);
    EXPECT_EQ(r.medal_earned[26], 1);
}

TEST_F(MedalTest, MedalsUnlockModesWithTheirMessages) {
    // A value equal to the goal counts as reached: 10 days managed meets a goal of 10.
    data->medals[0].goal = 10;
    r.all_time[kAllDaysManaged] = 10;
    data->medals[95].goal = 1;
    r.bonus_code_entered = 1;
    // Each awarded medal's message is followed by the unlock message it carries, medal 0 before
    // medal 95.
    EXPECT_EQ(award_medals(r, *data, front), 2);
    EXPECT_EQ(front.messages,
              (std::vector<std::string>{
                  "「勲章0」--勲章を獲得しました！", "「自由経済」が選択可能に！",
                  "「勲章95」--勲章を獲得しました！", "色んなモードが開放された！"}));
    // The nine listed modes end up unlocked and the other nine of modes 0 to 17 stay locked. The
    // streamed mode number names any failing entry.
    for (int mode : {0, 1, 2, 3, 4, 5, 6, 9, 14}) EXPECT_EQ(r.mode_unlocked[mode], 1) << mode;
    for (int mode : {7, 8, 10, 11, 12, 13, 15, 16, 17}) EXPECT_EQ(r.mode_unlocked[mode], 0) << mode;
}

TEST_F(MedalTest, CountingMedalsSeeTheOnesEarnedEarlierInTheSameCheck) {
    data->medals[26].goal = 0;  // grade 2
    data->medals[96].goal = 1;  // bronze medals earned
    data->medals[99].goal = 2;  // medals earned
    // There are three awards. Medal 26 is earned at goal 0, then medal 96 sees the grade-2 medal
    // 26 already earned in this pass, and medal 99 sees two earned medals, 26 and 96.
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
    // Medal 10 reads the tutorial's spear sales and 13 its total sales. Medal 18 counts category-1
    // weapons with at least one unit made, so units of 3 and 0 give 1, not 3.
    EXPECT_EQ(medal_value(r, *data, 10), 11);
    EXPECT_EQ(medal_value(r, *data, 13), 13);
    EXPECT_EQ(medal_value(r, *data, 18), 1);
    // Medal 22 reads tactics 60 to 119 and counts the tactics used, not the uses: tactics 60 and
    // 61 give 2 though they were used 5 times.
    EXPECT_EQ(medal_value(r, *data, 22), 2);
    EXPECT_EQ(medal_value(r, *data, 26), 1);
    EXPECT_EQ(medal_value(r, *data, 27), 2);
    // Medal 37 reads wins of type 11. Medal 38 gives 2 with wins of types 0 and 11 on record, and
    // medal 41 gives 7, the 2 plus 5 wins.
    EXPECT_EQ(medal_value(r, *data, 37), 5);
    EXPECT_EQ(medal_value(r, *data, 38), 2);
    EXPECT_EQ(medal_value(r, *data, 41), 7);
    // Medals from 44 on read the best difficulty of mode (i − 41) / 3: medal 55 gives 14 / 3 = 4,
    // medal 56 gives 15 / 3 = 5.
    EXPECT_EQ(medal_value(r, *data, 55), 0);  // mode 4
    EXPECT_EQ(medal_value(r, *data, 56), 3);  // mode 5
    EXPECT_EQ(medal_value(r, *data, 94), 2);  // mode 17
    // Goals 39 and 43 come from medal_goal itself, 1 and 100, not from the table's 1000000. For
    // medals 44 and 45, the table's goal 0 is read as 1 and 9 as 4.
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
    s.day_units_sold[100] = 4;
    s.day_units_sold[101] = 50;  // after today: not counted
    s.day_production_cost[7] = -500;
    s.month_salaries[2] = -3000;
    s.lifetime_customers = 7000;
    s.lifetime_category_sales[3] = 12345;
    s.stock_price = 15000.9;
    // A victory code of 100 plus a type names shop 1, the player's, as winner of that type, so the
    // win is counted.
    g.victory_code = 100 + kGoalCustomers;
    update_records(g, r);
    const std::int32_t* row = r.mode_records[4];
    // Units sold sum the day records up to today, 3 + 4 = 7. Costs stored negative in the shop are
    // kept positive, the stock price is truncated to 15000, and difficulty 2 is stored as 3.
    EXPECT_EQ(row[kRecUnitsSold], 7);
    EXPECT_EQ(row[kRecCustomers], 7000);
    EXPECT_EQ(row[kRecBowSales], 12345);
    EXPECT_EQ(row[kRecProductionCost], 500);
    EXPECT_EQ(row[kRecSalaries], 3000);
    EXPECT_EQ(row[kRecStockPrice], 15000);
    EXPECT_EQ(row[kRecPopulation], 900);
    EXPECT_EQ(row[kRecFunds], 3000000);
    EXPECT_EQ(row[kRecClearDay], 100);
    EXPECT_EQ(row[kRecWins], 1);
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

// Every medal of the table can be earned: a profile that meets medal i's
// goal (and nothing else asked of it) earns it at the next check.
TEST_F(MedalTest, EveryMedalIsEarnedByAProfileThatMeetsItsGoal) {
    for (int i = 0; i < kMedalCount; ++i) {
        // Each pass starts from a fresh record, lowers only medal i's goal to 1 and sets the
        // record value that feeds it. The goal is put back at the end of the pass.
        SCOPED_TRACE("medal " + std::to_string(i));
        r = SystemRecord{};
        data->medals[i].goal = 1;
        std::int32_t* tutorial = r.mode_records[0];
        // Medals 39 to 43 have fixed goals, so the wins are set to exactly medal_goal. From medal
        // 44 the mode is (i − 41) / 3, giving modes 1 to 17.
        if (i <= 2)
            r.all_time[kAllDaysManaged] = 1;
        else if (i <= 5)
            tutorial[kRecUnitsSold] = 1;
        else if (i <= 8)
            tutorial[kRecCustomers] = 1;
        else if (i <= 12)
            tutorial[kRecSwordSales + i - 9] = 1;
        else if (i == 13)
            tutorial[kRecTotalSales] = 1;
        else if (i <= 16)
            tutorial[kRecUnitsProduced] = 1;
        else if (i <= 20) {
            data->weapons[7].category = i - 17;
            r.weapon_units_made[7] = 1;
        } else if (i <= 25)
            r.tactic_uses[60 * (i - 21) + 5] = 1;
        else if (i == 26)
            r.help_pages_read[16] = 1;
        else if (i <= 36)
            r.wins_by_type[i - 27] = 1;
        else if (i == 37)
            r.wins_by_type[11] = 1;
        else if (i == 38)
            r.wins_by_type[4] = 1;
        else if (i <= 43)
            r.wins_by_type[2] = medal_goal(*data, i);  // 1, 3, 10, 30, 100
        else if (i <= 94)
            r.mode_records[(i - 41) / 3][kRecBestDifficulty] = 1;
        else if (i == 95)
            r.bonus_code_entered = 1;
        if (i >= 96) {
            // Counting medals: one medal of the grade (or any) already earned.
            const int grade = i == 99 ? 0 : 98 - i;
            // Medal 96 counts grade 2, 97 grade 1 and 98 grade 0, while 99 counts any grade, so
            // grade 0 serves for it. The loop marks the first other medal of that grade as earned.
            for (int j = 0; j < kMedalCount; ++j) {
                if (j != i && data->medals[j].grade == grade) {
                    r.medal_earned[j] = 1;
                    break;
                }
            }
        }
        EXPECT_EQ(r.medal_earned[i], 0);
        EXPECT_GE(award_medals(r, *data, front), 1);
        EXPECT_EQ(r.medal_earned[i], 1);
        data->medals[i].goal = 1000000;
    }
}

// The tutorial has no victory check, and the medals of its records (3 to
// 16) were out of reach: leaving a play-through raises the mode's best
// values, without counting a win.
TEST_F(MedalTest, LeavingAPlayThroughRaisesItsBestValuesAndChecksTheMedals) {
    auto state = make_game_state();
    GameState& g = *state;
    g.game_mode = 0;
    g.player_shop = 0;
    g.day = 30;
    Shop& s = g.shops[0];
    s.day_units_sold[3] = 40;
    s.day_produced[4] = 25;
    s.lifetime_customers = 120;
    data->medals[3].goal = 40;   // units sold
    data->medals[6].goal = 100;  // customers
    data->medals[14].goal = 30;  // units produced: not yet
    // end_play_through takes only the game and the record, so the tables with the lowered goals
    // and the recording frontend travel through the game.
    g.data = *data;
    g.frontend = &front;
    // Units sold 40 meets goal 40 and customers 120 meet goal 100, but 25 units produced fall
    // short of 30, so two medals are awarded.
    EXPECT_EQ(end_play_through(g, r), 2);
    EXPECT_EQ(r.mode_records[0][kRecUnitsSold], 40);
    EXPECT_EQ(r.mode_records[0][kRecUnitsProduced], 25);
    EXPECT_EQ(r.medal_earned[3], 1);
    EXPECT_EQ(r.medal_earned[6], 1);
    EXPECT_EQ(r.medal_earned[14], 0);
    EXPECT_EQ(r.mode_records[0][kRecWins], 0);
    EXPECT_EQ(front.messages.front(), "「勲章3」--勲章を獲得しました！");

    // A won game counted its win as the result screen closed; leaving it
    // counts no second one.
    g.game_mode = 4;
    // This code has no hundreds, so it names shop 0, the player's shop here, as winner.
    g.victory_code = kGoalCustomers;
    update_records(g, r);
    end_play_through(g, r);
    EXPECT_EQ(r.mode_records[4][kRecWins], 1);
    EXPECT_EQ(r.wins_by_type[kGoalCustomers], 1);
}

}  // namespace
