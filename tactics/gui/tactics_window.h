// Window 9 (経営戦略): MP, the departments and the tactics the player can
// reserve, and the tactic icon shared with the company window and the
// encyclopedia.
#pragma once

#include <string>

#include "ui/gui/window_table.h"

struct TacticIcon;

int draw_tactics_window(const GameState& g, const ContentArea& area);
void tactics_window_input(GameState& g, const ContentPointer& p);
std::string tactics_window_tooltip(const GameState& g, int hover_id);
// Tactic boxes for tactic ids, the help tooltip for the rest.
void draw_tactics_tooltip(const GameState& g, int hover_id, int mouse_x, int mouse_y);
// Where tab `tab` (a department, all, or the wide list toggle) is drawn and
// takes the pointer, in content coordinates.
Rect tactics_tab_rect(int tab);
// Draws a tactic's 36 x 36 icon with its top-left corner at (x, y).
void draw_tactic_icon(const TacticIcon& icon, int x, int y);

// The encyclopedia: runs its own loop until a right press. `uses` is the
// player's lifetime count per tactic. Returns -1 when quitting.
int run_tactic_encyclopedia(GameState& g, const int* uses);
