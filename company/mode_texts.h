// The modes and results in plain words for people reading a run outside the
// game (the headless simulator, its chart): how each mode is opened, the
// name of each result, a mode's goals. The names of the modes and
// difficulties themselves are in company/modes.h.
#pragma once

#include <string>

// How a mode is opened, in a few English words ("" outside 0..17).
const char* mode_opened_by(int mode);

// The name of a result kind: the twelve goals in the order the daily check
// tests them ("customers", "market value", ... "dungeon conquest") and 12
// "bankruptcy". "" outside 0..12.
const char* result_kind_name(int kind);

// The goals of a mode at a difficulty in words, e.g. "funds 30,000,000" or
// "customers 5,000 or market value 100,000,000"; "none" for the tutorial.
std::string mode_goals_text(int mode, int difficulty);
