// Screens and asset operations the main run calls whose Parts are still to
// be built. Each is a plain placeholder until its subsystem lands; the
// subsystem then declares it in its own header and removes it from here.
#pragma once

struct GameState;

// Title screen: -1 quit, 1 start the chosen mode (game_mode, difficulty in g).
// Sets *load_requested to 1 when a save slot should be loaded.
int title_screen(GameState& g, int* load_requested);
// Shows help topic `topic` unless it has been seen already.
void show_help_once(int topic);
