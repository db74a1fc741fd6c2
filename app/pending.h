// Operations the tick clock calls whose subsystems are still to be built.
// Each is empty until its subsystem lands; the subsystem then declares it
// in its own header and removes it from here and from pending.cpp.
#pragma once

struct GameState;

void hunters_tick(GameState& g);
void customers_tick(GameState& g);
void workshop_tick(GameState& g);
int save_game(GameState& g, int slot);
void check_story_triggers(GameState& g);
void explore_step(GameState& g);
void propose_raises(GameState& g);
int victory_check(GameState& g, int shop);
void day_rollover(GameState& g);
