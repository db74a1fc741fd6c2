// One play-through never leaks into the next: a game set up or loaded in a
// state that has already played another game plays exactly like the same
// game in a fresh state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/simulator.h"
#include "frontend/save_file.h"
#include "tests/support/scratch_folder_test.h"
#include "world/game_state.h"

namespace {

class PlayThroughTest : public ScratchFolderTest {
protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        if (HasFatalFailure()) return;
        if (encode_save(*make_game_state()).empty()) GTEST_SKIP() << "no save files in this build";
    }

    static void start(GameState& g, int mode, int difficulty, std::uint32_t seed) {
        std::string error;
        ASSERT_EQ(sim_new_game(g, mode, difficulty, seed, &error), 1) << error;
    }
    static void play_until(GameState& g, int day, std::uint32_t seed) {
        while (g.day < day) ASSERT_EQ(sim_run_day(g, seed, true), 1);
    }
    // A long, busy game X that leaves its traces everywhere: staff who
    // served for months, rivals' long leaves, a grown map.
    static void play_game_x(GameState& g) {
        start(g, 3, 2, 5);
        play_until(g, 90, 5);
    }
    // The saves of two games, and the values the save has no place for.
    static void expect_same_game(const GameState& a, const GameState& b) {
        const std::vector<std::uint8_t> x = encode_save(a), y = encode_save(b);
        ASSERT_EQ(x.size(), y.size());
        size_t first = 0;
        while (first < x.size() && x[first] == y[first]) ++first;
        EXPECT_EQ(first, x.size()) << "the saves first differ at byte " << first;
        EXPECT_EQ(a.long_leave_count, b.long_leave_count);
        EXPECT_EQ(a.days_played, b.days_played);
    }
};

TEST_F(PlayThroughTest, ANewGameAfterAnotherPlaysLikeTheSameGameInAFreshState) {
    auto reused = make_game_state();
    play_game_x(*reused);
    start(*reused, 1, 0, 11);
    auto fresh = make_game_state();
    start(*fresh, 1, 0, 11);
    expect_same_game(*reused, *fresh);
    play_until(*reused, 60, 11);
    play_until(*fresh, 60, 11);
    expect_same_game(*reused, *fresh);
}

TEST_F(PlayThroughTest, ALoadAfterAnotherGamePlaysLikeTheSameLoadInAFreshState) {
    const std::string path = scratch_ + "/File/save/y.dat";
    std::string error;
    {
        auto y = make_game_state();
        start(*y, 1, 1, 11);
        play_until(*y, 30, 11);
        ASSERT_EQ(sim_save(*y, path, &error), 1) << error;
    }
    auto reused = make_game_state();
    play_game_x(*reused);
    ASSERT_EQ(sim_load(*reused, path, 11, &error), 1) << error;
    auto fresh = make_game_state();
    ASSERT_EQ(sim_load(*fresh, path, 11, &error), 1) << error;
    expect_same_game(*reused, *fresh);
    play_until(*reused, 90, 11);
    play_until(*fresh, 90, 11);
    expect_same_game(*reused, *fresh);
}

}  // namespace
