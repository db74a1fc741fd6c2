// The management log (経営ログ): one growing list of short text lines about
// everything noteworthy in a play-through. Cleared at a new game, saved and
// loaded with it.
#pragma once

#include <string>
#include <string_view>

struct GameState;

namespace LOG {
// One entry. The text is kept in UTF-8 in memory; its Shift-JIS form is at
// most 63 bytes (the saved 64-byte field with its terminator).
struct LOGG {
    int type = 0;  // kind of event (staff, sale, trend news, ...)
    int shop = 0;  // 0..4, 5 = the whole region
    int day = 0;   // day on which the entry was made
    std::string text;
};
}  // namespace LOG

constexpr int kLogTextBytes = 63;
constexpr int kLogRegion = 5;
constexpr int kLogTypeNews = 13;

// Appends an entry made today. Random-event and trend news (type 13) of a
// rival shop is dropped; everything else is kept, cut to 63 Shift-JIS bytes
// on a character boundary. Returns 1.
int add_log(GameState& g, std::string_view text, int type, int shop);
// Empties the log.
void clear_log(GameState& g);
// Number of entries.
int log_count(const GameState& g);
// Entry i (0 = oldest); i must be below log_count.
const LOG::LOGG& log_entry(const GameState& g, int i);
