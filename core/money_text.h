// Money as the player reads it: whole Ｇ with thousands separators. Funds
// are doubles; every screen and report shows the same whole figure of them.
#pragma once

#include <string>

// Whole Ｇ of an amount: truncated toward zero, like every rule that turns
// funds into an integer; saturates far beyond any real amount; NaN is 0.
long long whole_gold(double amount);

// 1,234,567 with thousands separators; -1,234 below zero.
std::string with_separators(long long value);

// with_separators(whole_gold(amount)): the one way funds are written.
std::string money_text(double amount);
