// What each tactic does when a shop uses it, and how much a computer-run
// shop wants it.
#pragma once

struct GameState;

// The routine of tactic slot t for the shop. With evaluate_only it changes
// nothing and returns the computer-run shop's desire for t (0 or less never
// wins); otherwise it applies the effect and returns 0.
int tactic_effect(GameState& g, int shop, int t, bool evaluate_only);

// The desire alone (draws random numbers, changes no game state).
int tactic_desire(GameState& g, int shop, int t);
// The effect alone.
void apply_tactic(GameState& g, int shop, int t);

// The building works that cannot be started while a construction runs.
bool held_back_by_construction(int t);
