// Setting up a play-through: every game, new or loaded, starts from the
// same freshly built state for its mode and difficulty (a save is read over
// it afterwards).
#pragma once

struct GameState;
struct SystemRecord;

// What a play-through takes from the settings, copied before it is set up:
// the logical screen size, which shapes the dungeon map.
void take_settings(GameState& g, const SystemRecord& sys);

// The pool members after the data files were read again: their abilities,
// job-market state, what the shops know of them and their daily dynamics
// start afresh.
void reset_staff_pool(GameState& g);

// The whole game state for g.game_mode and g.difficulty: shops, dungeons,
// staff, hunters, goals, prices and windows, ending with the first day
// rollover (day 0, 07:00).
void reset_game_state(GameState& g);

// Empties the record of everything an earlier play-through left in it: it
// becomes a fresh state that keeps only the random generators, the data
// tables, the front end, the profile, the screen size and the save slot.
void start_from_fresh_state(GameState& g);

// The three steps of the set-up in their order: staff pool, game state and
// the dungeon map with its paths, laid out for g.screen_height. The data
// files must have been read into g, and g.rng seeded for this game.
void new_game(GameState& g, int mode, int difficulty);

// What the main run rebuilds once a play-through is set up and a save may
// have been read over it (loaded: 0 after a load, -1 for a new game): the
// tactic summaries, the company bonus list, the staff names, the map
// positions for g.screen_height, and every shop's work rates, cost and
// time factors and standing among the hunters.
void prepare_play_through(GameState& g, int loaded);
