// Shared set-up for the save, victory, medal and event tests: a game built
// from the real data files, played by hand into a varied state, and a
// front end that records what the rules show.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_data.h"
#include "core/paths.h"
#include "core/random.h"
#include "support/recording_frontend.h"
#include "world/game_state.h"

// A game with the real data tables. The tables are read once for the whole
// test program; every test gets its own copy of the state.
inline std::unique_ptr<GameState> game_with_data() {
    static std::unique_ptr<GameState> loaded = [] {
        auto g = make_game_state();
        set_program_folder(ZV_BUILD_DIR);
        load_data_files(*g);
        set_program_folder("");
        return g;
    }();
    return std::make_unique<GameState>(*loaded);
}
