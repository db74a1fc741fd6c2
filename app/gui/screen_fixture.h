// A game on the headless backend, for the screenshot tour, the screen
// benchmarks and the click-through tests: the kit started offscreen at a
// given size, the fonts and every image loaded from the build's File/, and
// a game played for some days with the careful autopilot running the
// player's shop. Whatever the simulated days write (autosaves) goes to a
// scratch folder, never beside the real game.
#pragma once

#include <memory>
#include <string>

#include "frontend/save_file.h"

struct GameState;

// Starts the kit's headless backend at w x h without audio, with the
// settings reset to their defaults for that screen and the fonts made for
// its height: what every screen test and benchmark draws on. Returns false
// when the backend does not start.
bool start_headless_screen(int w, int h);
// Frees the pictures and fonts and stops the kit.
void stop_headless_screen();

struct ScreenFixture {
    std::unique_ptr<GameState> game;
    SlotList slots;       // the game's save files, in the scratch folder
    std::string scratch;  // removed by close_screen_fixture
    int width = 1024;
    int height = 768;
};

// Starts the headless kit at w x h with the assets of the program folder
// `folder` (the build folder) and plays `days` days of mode `mode`.
// Returns false with a message in *error when something is missing.
bool open_screen_fixture(ScreenFixture& f, const std::string& folder, int w, int h, int mode,
                         int days, std::string* error);
void close_screen_fixture(ScreenFixture& f);
// Opens every real window at a useful place and height, in index order.
void open_all_windows(GameState& g, int w, int h);
