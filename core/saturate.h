// Conversions into int that saturate instead of wrapping or invoking
// undefined behaviour: shop measures are doubles and 64-bit products that a
// long play-through can push past the range of an int.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

inline int saturate_int(std::int64_t v) {
    return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

// Adds to an int record or counter; one that has run off the end of the
// range stays at its end.
inline void add_saturating(int& field, std::int64_t amount) {
    field = saturate_int(std::int64_t(field) + amount);
}

// The same for a record whose true sum is wanted as well: what the record
// could not take is added to `beyond`, so record + beyond is the full sum.
inline void add_saturating(int& field, std::int64_t& beyond, std::int64_t amount) {
    const std::int64_t before = field;
    add_saturating(field, amount);
    beyond += amount - (std::int64_t(field) - before);
}

// Truncation toward zero; NaN counts as 0.
inline int truncate_to_int(double v) {
    if (v != v) return 0;
    return int(std::clamp(v, double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}
