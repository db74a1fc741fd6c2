// Shared set-up for the save, victory, medal and event tests: a game built
// from the real data files, played by hand into a varied state, and a
// front end that records what the rules show.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "world/frontend.h"
#include "app/game_data.h"
#include "core/paths.h"
#include "core/random.h"
#include "world/game_state.h"

// Records the messages and result screens; answers the result screen with
// `accept`.
class RecordingFrontend : public Frontend {
public:
    RecordingFrontend() { set_frontend(this); }
    ~RecordingFrontend() override { set_frontend(nullptr); }
    int message_box(const std::string& text, int) override {
        messages.push_back(text);
        return 1;
    }
    int confirm_victory(GameState& g) override {
        results.push_back(g.victory_code);
        return accept;
    }
    void play_sound(int effect) override { sounds.push_back(effect); }
    std::vector<std::string> messages;
    std::vector<int> results;
    std::vector<int> sounds;
    int accept = 0;
};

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
