// The tactics window's list of the player's tactics and the encyclopedia's
// order of each department.
#pragma once

struct GameState;

// The real slots of department d sorted by required department level, then
// by index; writes them to out (room for 60) and returns their count.
int encyclopedia_order(const GameState& g, int d, int* out);
// Whether the tactics window lists tactic t of the player's shop under the
// current filter and toggle.
bool tactic_listed(const GameState& g, int t);
// Rebuilds tactic_list / tactic_list_count in encyclopedia order: after the
// daily refresh, when a game is set up or loaded, and after a tab press.
void rebuild_tactic_list(GameState& g);
