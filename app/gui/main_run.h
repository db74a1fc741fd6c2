// Program start-up and the main run: the title / play-through cycle.
#pragma once

struct GameState;

// The whole program: the command line, the folders, settings, window, main
// run, settings written at exit. Returns the process exit code: 0; 1 when
// the content or the player's folder is missing or the window cannot be
// opened; 2 for arguments it does not know.
int program_main(int argc, char** argv);
// The title / set-up / play cycle. Returns when the player quits.
int main_run();
// Sets up the play-through the title chose (a new game, or the save of
// g.save_slot when load_requested), keeps its journal and plays it until the
// player leaves. Returns 1.
int play_through(GameState& g, bool load_requested);
// One play-through until the player leaves, a victory ends it or quit is
// requested. Always saves before returning.
int in_game_loop();
// The save as a play-through ends (loop_result as play_frame returns it: 1
// saves now, 2 was saved by the victory). While the save fails the player
// is asked to try again or to leave without it. 1 saved, -1 not.
int save_on_leaving(GameState& g, int loop_result);

#include "app/focus_pause.h"
#include "app/input.h"

// What the loop remembers between passes: which speed keys were held (their
// presses are edges), what the last drawn frame was drawn with, so that
// a stopped game whose picture cannot have changed is not drawn again, and
// the speed to go on at when the window gets the focus back.
struct LoopMemory {
    bool space = false, plus = false, minus = false;
    InputState drawn_input;
    bool drawn_stopped = false;
    FocusPause focus;  // the speed a lost focus stopped
};
// One frame of the in-game loop: input sampled and handled once, then the
// ticks up to the next drawn frame (none while stopped), the frame drawn.
// 0 go on; 1 leave (to the title or quit: the caller saves); 2 a victory
// ended the play-through (already saved).
int play_frame(GameState& g, LoopMemory& memory);
