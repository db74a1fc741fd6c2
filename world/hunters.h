// The hunters: creation, levels and class change, the idle-time decision
// and the activities outside the shops (rest, work, dungeon trips, death).
#pragma once

struct GameState;
struct Hunter;

// Creates a hunter with exp_thousands x 1000 experience in the first free
// slot; job -1 draws one of the eight starting jobs. Returns 1, or -1 when
// all 10 000 slots are in use.
int create_hunter(GameState& g, int exp_thousands, int job);
// The starting job for a roll of random(99).
int starting_job(int c);
// Turns experience into levels (with the one class change and the trend drift).
void level_up(GameState& g, int hunter);
// One tick for every living hunter.
void hunters_tick(GameState& g);
// The idle hunter's choice (weights, money threshold and the rest rules),
// and the decision that carries it out.
enum Activity { kGoShopping = 0, kGoDungeon, kGoRest, kGoWork };
int choose_activity(GameState& g, int hunter);
void decide(GameState& g, int hunter);
void rest(GameState& g, int hunter);
void work(GameState& g, int hunter);
void go_to_dungeon(GameState& g, int hunter);
// The dungeon level a hunter sets out for: now and then the first living
// boss from half its depth on, else the deepest open level it has reached.
int choose_dungeon_level(GameState& g, int hunter);
// After a lost battle: one life less and the death roll.
void lose_life(GameState& g, int hunter);

// The three weights of the idle decision.
int shopping_weight(const GameState& g, const Hunter& h);
int dungeon_weight(const GameState& g);
int rest_weight(const Hunter& h);
// The money below which a hunter without weapons works instead of shopping.
int money_threshold(const GameState& g, const Hunter& h);
// The spending budget shown as "予算".
int budget(const Hunter& h);
// Base length of a dungeon trip today, before the random part.
int trip_length(const GameState& g);
