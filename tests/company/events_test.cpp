/*
 * Checks company events in three parts: whether company_event fires on a given day by game mode
 * and day, how a roll maps to an event window by the shop's blackness, and what run_company_event
 * changes for a window. The fixture seeds the generator with 99 and sets day 10, game mode 1 and
 * shop 0 as the player, so repeated runs draw the same rolls.
 */
#include "company/events.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "support/saves_fixture.h"
#include "world/event_log.h"

namespace {

class EventTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = make_game_state();
        seed_random(g().rng, 99);
        g().day = 10;
        g().game_mode = 1;
        g().player_shop = 0;
    }
    // Counts the calls among `tries` where company_event returns 1. Every call draws from the
    // shared generator, so the result depends on the order of calls.
    int events_in(int tries, int shop) {
        int n = 0;
        for (int i = 0; i < tries; ++i) n += company_event(g(), shop) == 1;
        return n;
    }
    GameState& g() { return *state; }
    std::unique_ptr<GameState> state;
};

TEST_F(EventTest, TheTutorialHasEventsOnlyFromDay56) {
    // In mode 0 nothing fires before day 56, while mode 3 fires even on day 0.
    g().game_mode = 0;
    g().shops[0].blackness = 0;  // the highest chance, about one day in eleven
    g().day = 55;
    EXPECT_EQ(events_in(400, 0), 0);
    g().day = 56;
    EXPECT_GT(events_in(400, 0), 0);
    g().game_mode = 3;
    g().day = 0;
    EXPECT_GT(events_in(400, 0), 0);
}

TEST_F(EventTest, RollsWalkTheChainOfWindows) {
    g().shops[1].blackness = 50.7;  // c = 50
    // Rolls 0 to 50 give window 0. After that, each block of 50 rolls gives the next window, up to
    // 750 for window 14, and any roll above 750 gives -1.
    const int cases[][2] = {{0, 0},   {50, 0},   {51, 1},   {100, 1},  {101, 2},
                            {150, 2}, {151, 3},  {200, 3},  {201, 4},  {250, 4},
                            {251, 5}, {701, 14}, {750, 14}, {751, -1}, {10000, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(company_event_window(g(), 1, c[0]), c[1]) << "roll " << c[0];
}

TEST_F(EventTest, EffectsAndTheirNewsForThePlayerOnly) {
    Shop& s = g().shops[0];
    g().month_index = 2;
    EXPECT_EQ(run_company_event(g(), 0, 4), 1);
    // Window 4 adds 10000 × 501 / 50 = 100200 (integer division) to the starting funds and books
    // the same amount in month 2's tax-and-interest record.
    EXPECT_DOUBLE_EQ(s.funds, 3000000.0 + 10000 * 501 / 50);
    EXPECT_EQ(s.month_tax_interest[2], 10000 * 501 / 50);
    ASSERT_EQ(log_count(g()), 1);
    EXPECT_EQ(log_entry(g(), 0).text, "EV:投資に成功、資金が増えた");
    EXPECT_EQ(log_entry(g(), 0).type, kLogTypeNews);

    run_company_event(g(), 3, 13);  // a rival's event is not logged
    EXPECT_EQ(log_count(g()), 1);
    EXPECT_DOUBLE_EQ(g().shops[3].stock_price, 11000.0);

    s.staff_count = 10;
    s.blackness = 50;
    s.mp = 0;
    run_company_event(g(), 0, 12);
    EXPECT_DOUBLE_EQ(s.mp, 20.0);

    g().staff[4].shop = 0;
    g().staff[4].stress = 6;
    s.staff_count = 1;
    s.staff_list[0] = 4;
    // Window 1 clears the stress of the staff member listed in the shop's staff list.
    run_company_event(g(), 0, 1);
    EXPECT_EQ(g().staff[4].stress, 0.0);
}

TEST_F(EventTest, TechniqueEventsPickTheStrongestOrWeakest) {
    struct Case {
        // Window 8 raises the highest level and window 9 the lowest, and ties go to the later
        // index: {2,2,1} with window 8 raises index 1, and {1,1,2} with window 9 raises index 1.
        int levels[3];
        int window;
        int raised;
    } cases[] = {
        {{3, 1, 1}, 8, 0}, {{1, 3, 1}, 8, 1}, {{1, 1, 3}, 8, 2}, {{2, 2, 1}, 8, 1},
        {{2, 2, 2}, 8, 2}, {{1, 2, 2}, 9, 0}, {{2, 1, 2}, 9, 1}, {{2, 2, 1}, 9, 2},
        {{1, 1, 2}, 9, 1}, {{2, 2, 2}, 9, 2},
    };
    // The cases share one shop without a reset, so each case first overwrites all three levels.
    for (const Case& c : cases) {
        Shop& s = g().shops[0];
        for (int k = 0; k < 3; ++k) s.tech_level[k] = c.levels[k];
        run_company_event(g(), 0, c.window);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(s.tech_level[k], c.levels[k] + (k == c.raised)) << c.window;
    }
}

TEST_F(EventTest, TechniqueEventsKeepTheCapOfFifty) {
    Shop& s = g().shops[0];
    for (int window : {8, 9}) {
        for (int& level : s.tech_level) level = 50;
        run_company_event(g(), 0, window);
        for (int level : s.tech_level) EXPECT_EQ(level, 50) << window;
    }
}

}  // namespace
