/*
 * Builds and holds the game's state and records lifetime counters. make_game_state gives each
 * hunter, shop and staff slot its own index, fills the customer, developer and production lists
 * with -1, and sets the grouping heights to 40. game() makes one such state on its first call and
 * returns it on every call.
 */
#include "world/game_state.h"

#include "core/saturate.h"
#include "world/profile.h"

std::unique_ptr<GameState> make_game_state() {
    auto g = std::make_unique<GameState>();
    for (int i = 0; i < kHunterSlots; ++i) g->hunters[i].id = i;
    for (int i = 0; i < kShopCount; ++i) g->shops[i].index = i;
    for (int i = 0; i < kPoolSize; ++i) g->staff[i].slot = i;
    for (Shop& s : g->shops) {
        for (int& c : s.customer_list) c = -1;
    }
    for (int& w : g->first_developer) w = -1;
    for (int& w : g->view.production_line) w = -1;
    for (int& h : g->view.grouping_height) h = 40;
    for (int& h : g->view.pay_grouping_height) h = 40;
    return g;
}

void count_lifetime(const GameState& g, int counter, long long n) {
    // Counting does nothing without a profile or with a counter outside 0..kAllTimeCount - 1.
    if (g.profile == nullptr || counter < 0 || counter >= kAllTimeCount) return;
    add_saturating(g.profile->all_time[counter], n);
}

GameState& game() {
    static std::unique_ptr<GameState> state = make_game_state();
    return *state;
}
