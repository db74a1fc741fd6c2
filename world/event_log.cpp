/*
 * Keeps the management log as a vector in GameState: add_log filters and appends dated entries,
 * and the other functions clear, count and index that same vector.
 */
#include "world/event_log.h"

#include "core/sjis.h"
#include "world/game_state.h"

int add_log(GameState& g, std::string_view text, int type, int shop) {
    // Random company events of the rivals stay out of the player's log.
    if (type == kLogTypeNews && shop != g.player_shop && shop != kLogRegion) return 1;
    LOG::LOGG entry;
    entry.type = type;
    entry.shop = shop;
    entry.day = g.day;
    entry.text = sjis_cut(text, kLogTextBytes);
    g.log.push_back(std::move(entry));
    return 1;
}

void clear_log(GameState& g) {
    g.log.clear();
}

int log_count(const GameState& g) {
    return int(g.log.size());
}

const LOG::LOGG& log_entry(const GameState& g, int i) {
    return g.log[std::size_t(i)];
}
