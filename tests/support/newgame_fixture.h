// Shared set-up for the new-game and recruitment tests: a fresh state on
// the heap with the game's real data files read in.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/game_data.h"
#include "core/paths.h"
#include "core/random.h"
#include "world/game_state.h"

class NewGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        set_program_folder(ZV_BUILD_DIR);
        state = make_game_state();
        seed_random(g().rng, 2024);
        seed_kit_random(g().rng, 77);
        ASSERT_EQ(load_data_files(*state), 1) << "the data files are built into File/data";
    }
    void TearDown() override { set_program_folder(""); }

    GameState& g() { return *state; }

    // The shop's staff list as a vector.
    std::vector<int> staff_of(int shop) {
        const Shop& s = g().shops[shop];
        return std::vector<int>(s.staff_list, s.staff_list + s.staff_count);
    }

    std::unique_ptr<GameState> state;
};
