/*
 * Turns a double amount of funds into the text players see: whole_gold truncates and clamps it,
 * and with_separators groups the digits in threes.
 */
#include "core/money_text.h"

#include <algorithm>

long long whole_gold(double amount) {
    if (amount != amount) return 0;
    // 9e18 is below the range's ends and exact as a double.
    return static_cast<long long>(std::clamp(amount, -9e18, 9e18));
}

std::string with_separators(long long value) {
    // Negating in unsigned arithmetic keeps the lowest long long, whose magnitude no long long
    // holds, from overflowing.
    const unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string money_text(double amount) {
    return with_separators(whole_gold(amount));
}
