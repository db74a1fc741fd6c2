// Program start-up and the main run: the title / play-through cycle.
#pragma once

// The whole program: settings, window, main run, settings written at exit.
// Returns the process exit code (0, or -1 when the window cannot be opened).
int program_main();
// The title / set-up / play cycle. Returns when the player quits.
int main_run();
// One play-through until the player leaves, a victory ends it or quit is
// requested. Always saves before returning.
int in_game_loop();
