// GameState: the whole simulation of one play-through in one plain record.
// Operations take the state they work on, so tests and the headless
// simulator can run as many independent games as they like; the game itself
// owns exactly one (game()).
#pragma once

#include <memory>

#include "data/tables.h"

struct GameState {
    // Static content from the data files (prices change in play and are saved).
    DataTables data;

    // Calendar and clock.
    int tick = 4200;        // 4200 (07:00) .. 11099 (18:29); 600 ticks an hour
    int day = -1;           // days since the start; -1 before the first day
    int month_index = 0;    // day / 28 after each rollover
    int play_seconds = 0;   // real seconds played
    int game_mode = 0;      // 0..17; 0 is the tutorial
    int difficulty = 0;     // 0..3
    int victory_code = -1;  // -1 while nobody has won, else shop * 100 + kind
    int save_slot = 0;

    // Speed (not saved): 0 paused, n >= 1 ticks simulated per drawn frame.
    int running_speed = 1;
};

// A fresh, zero-initialised state on the heap (the record is large).
std::unique_ptr<GameState> make_game_state();

// The game's own state.
GameState& game();
