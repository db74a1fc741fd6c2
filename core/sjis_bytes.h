// Byte-level helpers for raw Shift-JIS text as it sits in the data files and
// name lists (before it is converted to UTF-8).
#pragma once

#include <cstddef>
#include <string_view>

// True for the first byte of a two-byte Shift-JIS character.
inline bool is_sjis_lead_byte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Length of the longest prefix of `sjis` that has at most `limit` bytes and
// does not split a two-byte character.
inline size_t sjis_prefix_bytes(std::string_view sjis, size_t limit) {
    size_t i = 0;
    while (i < sjis.size()) {
        size_t len =
            is_sjis_lead_byte(static_cast<unsigned char>(sjis[i])) && i + 1 < sjis.size() ? 2 : 1;
        if (i + len > limit) break;
        i += len;
    }
    return i;
}

// A text as the game sees it: stored texts end at their first zero byte.
inline std::string_view before_nul(std::string_view s) {
    return s.substr(0, s.find('\0'));
}
