// The tactic texts that show the player's current values (the holidays,
// working hours, share prices or facility bonuses a tactic would change).
#pragma once

#include <string>

struct GameState;

// Rewrites those tactics' summary texts for the player's shop: at the start
// of every game, every day and when the encyclopedia opens.
void build_tactic_summaries(GameState& g);

// A value inside a summary: a whole number in decimal, a fraction in general
// notation with six significant digits and no trailing zeros (0.2, 1.5, 30).
std::string summary_number(double v);
std::string summary_number(int v);
