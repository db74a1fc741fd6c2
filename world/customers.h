// The market: how hunters choose a shop, queue, complain, are served by a
// clerk, choose and buy weapons, and how every visit changes their feelings
// toward the five shops; publicity pushes and the shops' recognition.
#pragma once

struct GameState;
struct Hunter;

// How attractive shop s's current stock is to the hunter.
void update_liking(GameState& g, int hunter, int shop);
// The five shops' weights for the hunter's shop choice and their total;
// the hunter's moods toward the shops return to 100.
long long shop_weights(GameState& g, int hunter, long long w[5]);
// Picks a shop by liking, affinity and mood and starts the walk there.
// Returns 0 when the visit started, 3 when no shop was found (the hunter
// then works).
int choose_shop(GameState& g, int hunter);
// The claim value v (chance out of 10 000) and the claim roll; k = 1 on
// arrival, 2 when the wait runs out.
int claim_value(const GameState& g, int hunter, int k);
bool claim_check(GameState& g, int hunter, int k);

// The visit's state handlers, run by the hunters' tick when the timer ends.
void arrive(GameState& g, int hunter);
void wait_over(GameState& g, int hunter);
void serve_done(GameState& g, int hunter);
void leave_shop(GameState& g, int hunter);

// Every tick: clerk timers, and free clerks take waiting customers.
void customers_tick(GameState& g);

// The weapon the hunter wants at the shop it is in, or -1.
int choose_weapon(GameState& g, int hunter);
// Units a clerk sells in one purchase (1..4) before the stock limit.
int units_sold(GameState& g, int shop, int clerk);
// The price of one unit of w for the hunter, before the several-units discount.
int unit_price(GameState& g, int hunter, int weapon);
// Gives the hunter one unit of weapon w of shop s.
void give_weapon(GameState& g, int hunter, int shop, int weapon);

// A publicity push: a share of the hunters look at the shop again and
// feel drawn to it.
void publicity(GameState& g, int shop, int reach, int strength);
// The shop's recognition (知名度) over all living hunters.
void update_recognition(GameState& g, int shop);
