// A careful player for the player's shop: the rivals' own planning (products,
// posts, hiring, the day's tactic) plus the caution a sensible owner shows
// when money runs short, an eye on the mode's goal, and the two things only
// a player does (featured weapons, clerks chosen by hand). The balance sweep
// plays the player's shop with it, so that its figures measure the game
// rather than a reckless or careless player.
#pragma once

struct GameState;

// Decides the player's shop's day; call at the start of the day (07:00),
// after the day's generators are seeded.
void careful_autopilot_day(GameState& g);

// The funds below which the careful player counts money as short: three
// months of the shop's wages and never less than a million Ｇ.
double careful_reserve(const GameState& g);
