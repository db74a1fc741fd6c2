// Whenever the game stops, by the player's hand or on its own, the screen
// says why and how to go on; once it runs again it says nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/clock.h"
#include "app/new_game.h"
#include "company/finance_view.h"
#include "company/review_view.h"
#include "support/newgame_fixture.h"
#include "support/recording_frontend.h"
#include "ui/top_bar.h"
#include "ui/windows.h"
#include "world/calendar.h"

namespace {

class StopNotice : public NewGameTest {
protected:
    void SetUp() override {
        NewGameTest::SetUp();
        g().frontend = &front;
        new_game(g(), 1, 1);
        g().view.running_speed = g().view.speed_setting = 4;
    }
    // Runs ticks until the game stops (at most a day).
    void run_until_stopped() {
        for (int i = 0; i < 2 * kDayEndTick && g().view.running_speed != 0; ++i) run_tick(g());
    }
    RecordingFrontend front;
};

TEST_F(StopNotice, EveryStopSaysWhyAndHowToGoOn) {
    struct Case {
        const char* what;
        std::function<void(GameState&)> stop;
        const char* says;  // a word the notice holds
    };
    const Case cases[] = {
        {"the stop button", [](GameState& g) { speed_stop(g); }, "一時停止"},
        {"18:00 on a month's last day",
         [this](GameState& g) {
             g.day = kDaysPerMonth - 1;
             g.tick = kMonthEndTick - 5;
             run_until_stopped();
             EXPECT_EQ(g.tick, kMonthEndTick);
         },
         "給与"},
        {"the staff windows closed at 18:00",
         [](GameState& g) {
             open_month_end_windows(g);
             for (int i = 3; i <= 5; ++i) g.view.windows[i].open = 0;
         },
         "給与"},
        {"a new month's review, closed",
         [this](GameState& g) {
             g.day = kDaysPerMonth - 1;
             g.tick = kDayEndTick - 5;
             g.month_end_flag = 0;
             run_until_stopped();
             EXPECT_EQ(g.day, kDaysPerMonth);
             close_review(g);
         },
         "新しい月"},
        {"a review opened from the finance window, closed",
         [](GameState& g) {
             g.day = 2 * kDaysPerMonth;
             g.view.finance_period = kPeriodMonth;
             open_review_from_finance(g);
             close_review(g);
         },
         "月報"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.stop(g());
        EXPECT_EQ(g().view.running_speed, 0);
        const std::string notice = stop_notice(g().view);
        EXPECT_NE(notice.find(c.says), std::string::npos) << notice;
        EXPECT_NE(notice.find("スペースキー"), std::string::npos) << notice;
        // Going on clears it and keeps the speed the player had chosen.
        speed_toggle(g());
        EXPECT_EQ(g().view.running_speed, 4);
        EXPECT_EQ(stop_notice(g().view), "");
    }
}

TEST_F(StopNotice, AnOrdinaryDayRunsWithoutStopping) {
    // A new game's first day from the opening to closing time: nothing of
    // the rules stops it, so any stop a player sees is one the screen names.
    g().tick = kWorkStartTick;
    for (int t = kWorkStartTick; t < kDayEndTick - 1; ++t) {
        run_tick(g());
        ASSERT_NE(g().view.running_speed, 0) << "stopped at tick " << g().tick;
    }
}

}  // namespace
