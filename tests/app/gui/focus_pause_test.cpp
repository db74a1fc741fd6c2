// The clock and the window's focus on the real play loop: with the option
// on, a lost focus stops the clock and the focus coming back restores the
// speed it had; with it off the clock never notices.
#include <gtest/gtest.h>

#include "app/options.h"
#include "tests/support/play_screen_suite.h"
#include "tests/support/scripted_play.h"
#include "world/game_state.h"

namespace {

class FocusPauseLoop : public PlayScreenSuite<0> {
protected:
    void TearDown() override { options() = Options{}; }
};

TEST_F(FocusPauseLoop, StopsWhileAwayAndResumesAtTheSpeedItHad) {
    struct Case {
        int option;
        int speed;
        int away;  // the speed while the window is in the background
    };
    const Case cases[] = {{1, 4, 0}, {1, 1, 0}, {1, 0, 0}, {0, 4, 4}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.option << " speed " << c.speed);
        options().pause_when_unfocused = c.option;
        g_->view.running_speed = c.speed;
        // One loop throughout: what it remembers carries the speed.
        InputScript s;
        s.at(0).focus(false).at(4).focus(true);
        int away = -1, ticks_away = -1;
        s.play([&] {
            LoopMemory memory;
            for (int f = 0; f < 8; ++f) {
                if (f == 1) ticks_away = g_->tick;
                play_frame(*g_, memory);
                if (f == 3) {
                    away = g_->view.running_speed;
                    ticks_away = g_->tick - ticks_away;
                }
            }
            return 0;
        });
        EXPECT_EQ(away, c.away);
        EXPECT_EQ(ticks_away, 3 * c.away);  // a frame runs its speed in ticks
        EXPECT_EQ(g_->view.running_speed, c.speed);
    }
}

}  // namespace
