// The names a player knows the game modes and difficulties by (the title
// menu's), what each mode asks to win and how it is opened, and the names of
// the results a play-through can end with. The title screen, the records
// screen and the headless simulator all speak of them in these words.
#pragma once

#include <string>

struct GameModeInfo {
    const char* name;         // as the mode choice shows it
    const char* description;  // the mode choice's description ("--" breaks lines)
    const char* opened_by;    // how the mode is opened, in a few English words
};

struct DifficultyInfo {
    const char* name;         // "Normal", "Hard", "Maniac", "Death March"
    const char* description;  // the difficulty choice's description
};

// 0..17; nullptr outside.
const GameModeInfo* game_mode_info(int mode);
// 0..3; nullptr outside.
const DifficultyInfo* difficulty_info(int difficulty);

// The name of a result kind: the twelve goals in the order the daily check
// tests them ("customers", "market value", ... "dungeon conquest") and 12
// "bankruptcy". "" outside 0..12.
const char* result_kind_name(int kind);

// The goals of a mode at a difficulty in words, e.g. "funds 30,000,000" or
// "customers 5,000 or market value 100,000,000"; "none" for the tutorial.
std::string mode_goals_text(int mode, int difficulty);

// 1,234,567 with thousands separators.
std::string with_separators(long long value);
