#include "app/clock.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/recording_frontend.h"
#include "world/game_state.h"

namespace {

struct RunResult {
    long passes = 0, frames = 0, frames_off_speed = 0;
};

// Plays passes at a fixed speed until the day counter reaches last_day,
// pressing "play" again whenever the clock paused itself.
RunResult play_until(GameState& g, int speed, int last_day) {
    RunResult r;
    g.view.running_speed = speed;
    while (g.day < last_day) {
        bool draw = false;
        EXPECT_EQ(play_pass(g, &draw), 1);
        ++r.passes;
        if (draw) {
            ++r.frames;
            if (g.view.running_speed > 0 && g.tick % speed != 0) ++r.frames_off_speed;
        }
        if (g.view.running_speed == 0) g.view.running_speed = speed;
    }
    return r;
}

std::unique_ptr<GameState> new_day_zero(int mode) {
    auto g = make_game_state();
    g->game_mode = mode;
    g->day = 0;
    g->tick = kDayStartTick;
    return g;
}

}  // namespace

TEST(TickClock, LandmarksRunOnceAtEverySpeed) {
    for (int speed : {1, 8, 64}) {
        SCOPED_TRACE(speed);
        RecordingFrontend recorder;
        auto g = new_day_zero(1);
        g->frontend = &recorder;
        RunResult r = play_until(*g, speed, 56);
        EXPECT_EQ(recorder.prompt_days, (std::vector<int>{27, 55}));
        ASSERT_EQ(recorder.reviews.size(), 2u);
        EXPECT_EQ(recorder.reviews[0].day, 28);
        EXPECT_EQ(recorder.reviews[0].month, 0);
        EXPECT_EQ(recorder.reviews[1].day, 56);
        EXPECT_EQ(recorder.reviews[1].month, 1);
        std::vector<int> landmark_sounds;  // without 10, the random company events
        for (int effect : recorder.sounds) {
            if (effect != kSoundCompanyEvent) landmark_sounds.push_back(effect);
        }
        EXPECT_EQ(landmark_sounds, (std::vector<int>{kSoundWindow, kSoundMonthReview, kSoundWindow,
                                                     kSoundMonthReview}));
        EXPECT_EQ(r.passes, 56L * (kDayEndTick - kDayStartTick));  // one tick per pass
        EXPECT_EQ(r.frames_off_speed, 0);
        EXPECT_NEAR(double(r.frames), double(r.passes) / speed, 56.0 * 2);
        EXPECT_EQ(g->tick, kDayStartTick);
        EXPECT_EQ(g->month_index, 2);
    }
}

TEST(TickClock, TutorialSkipsItsFirstMonthEndPrompt) {
    RecordingFrontend recorder;
    auto g = new_day_zero(0);
    g->frontend = &recorder;
    play_until(*g, 64, 56);
    EXPECT_EQ(recorder.prompt_days, (std::vector<int>{55}));
    EXPECT_EQ(recorder.reviews.size(), 2u);
}

TEST(TickClock, PausedClockDrawsButDoesNotAdvance) {
    auto g = new_day_zero(1);
    g->view.running_speed = 0;
    for (int i = 0; i < 100; ++i) {
        bool draw = false;
        play_pass(*g, &draw);
        EXPECT_TRUE(draw);
    }
    EXPECT_EQ(g->tick, kDayStartTick);
    EXPECT_EQ(g->day, 0);
}

// "まだ戻らない" on the result screen: the game stops while the result is
// shown and then goes on at the speed it had, without asking again.
TEST(TickClock, AfterAVictoryTheGameRunsOnAtItsSpeed) {
    struct PlayOn : RecordingFrontend {
        int speed_while_shown = -1;
        int confirm_victory(GameState& g) override {
            speed_while_shown = g.view.running_speed;
            return RecordingFrontend::confirm_victory(g);
        }
    } front;
    front.accept = 0;
    auto g = new_day_zero(1);
    g->frontend = &front;
    g->victory_code = -1;
    for (int& goal : g->goals) goal = 0;
    g->goals[kGoalFunds] = 1000;
    for (Shop& shop : g->shops) shop.funds = 0;  // only the player's shop wins
    g->shops[g->player_shop].funds = 5000;
    g->tick = kDayEndTick - 1;  // the next tick ends the day and checks for victory
    g->view.running_speed = 8;

    bool draw = false;
    ASSERT_EQ(play_pass(*g, &draw), 1);
    ASSERT_EQ(front.results, (std::vector<int>{g->player_shop * 100 + kGoalFunds}));
    EXPECT_EQ(front.speed_while_shown, 0);
    EXPECT_EQ(g->view.running_speed, 8);
    EXPECT_EQ(g->day, 1);
    EXPECT_EQ(g->tick, kDayStartTick);

    // The next day runs at the same speed and the result is not shown again.
    for (int i = 0; i < kDayEndTick - kDayStartTick; ++i) ASSERT_EQ(play_pass(*g, &draw), 1);
    EXPECT_EQ(g->day, 2);
    EXPECT_EQ(g->view.running_speed, 8);
    EXPECT_EQ(front.results.size(), 1u);
}
