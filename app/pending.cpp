#include "app/pending.h"

#include "world/game_state.h"

void hunters_tick(GameState&) {}
void customers_tick(GameState&) {}
void workshop_tick(GameState&) {}
int save_game(GameState&, int) { return -1; }
void check_story_triggers(GameState&) {}
void explore_step(GameState&) {}
void propose_raises(GameState&) {}
int victory_check(GameState&, int) { return -1; }

void day_rollover(GameState& g) {
    g.tick = 4200;
    g.day += 1;
    g.month_index = g.day / 28;
}
