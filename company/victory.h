// How a play-through is decided: the goals of each game mode, the daily
// check of every shop against them, and bankruptcy of the player's shop.
#pragma once

#include <string>

struct GameState;

constexpr int kGameModes = 18;
constexpr int kVictoryKinds = 14;  // 0..11 goals, 12 bankruptcy, 13 never used
constexpr int kBankruptcy = 12;
constexpr int kBankruptcyResult = 512;  // what the check returns for bankruptcy

// Clears the goals and sets those of the game mode, scaled by the difficulty.
// The new-game set-up runs the two halves at their own steps.
void set_goals(GameState& g, int mode, int difficulty);
void set_mode_goals(GameState& g, int mode);
void scale_goals(GameState& g, int difficulty);

// Recomputes the shop's derived measures (developed count, market value,
// pickaxes made, whole funds) and tests them against the goals in their
// fixed order. Returns the victory kind, 512 for the bankruptcy of the
// player's shop, or -1.
int victory_check(GameState& g, int shop);

// Decoding of a stored victory code (shop x 100 + kind; bankruptcy is
// 512 + 100 x shop). Both give -1 for -1.
int victory_shop(int code);
int victory_kind(int code);
// Whether the stored result is a win of the player's shop.
bool player_won(const GameState& g);

// The result screen's heading and text for the stored result, as the player
// sees it: "Congratulations!!!" and the winning text when the player's shop
// is the winner, else "   you defeat    " and the losing text.
std::string victory_heading(const GameState& g);
std::string victory_text(const GameState& g);
