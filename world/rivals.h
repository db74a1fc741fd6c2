// The decisions the game takes for the computer-run shops: what to develop
// and produce, where the craftsmen and clerks work, and whom to hire. All
// of them leave the player's shop alone.
#pragma once

#include "world/shop.h"

struct GameState;

constexpr int kProductionSlots = 100;

// The day's plan: the weapons to develop and the production slots, each
// with its load (development effort or units planned so far).
struct ProductPlan {
    int dev_count = 0;
    int dev_weapon[kShopWeapons] = {};
    int dev_load[kShopWeapons] = {};
    int slot_count = 0;
    int slot_weapon[kProductionSlots] = {};
    int slot_load[kProductionSlots] = {};
};

// The value a rival sees in a weapon: the sum of its appeals, a tenth less
// while it is still to be developed.
int plan_value(const GameState& g, int shop, int weapon);

// Fills the plan from the shop's developable and developed weapons. The
// player's shop gets an empty plan.
void plan_products(const GameState& g, int shop, ProductPlan& plan);
// Puts the craftsmen on the plan (one on development, the others on the
// production slots or pickaxes) and the clerks on the four counters.
void assign_posts(GameState& g, int shop, ProductPlan& plan);
// The load below which a production slot still takes a craftsman; lower
// while pickaxes are short of the quota.
int production_limit(const GameState& g, int shop);

// The rivals' monthly market step (run by the month-end settlement of
// every shop): a computer-run shop reconsiders its hiring.
void shop_monthly_steps(GameState& g, int shop);
// More days off than this at a month's pay is a long leave.
constexpr int kLongLeaveDays = 13;
// The monthly pay step counts each employee of a computer-run shop who is
// on long leave; the count never resets and makes the rivals hire more
// clerks.
void note_long_leave(GameState& g, int member);

// Offers to the best applicants: clerks by recent customer numbers, a
// craftsman while the stock is low and the region large.
void hire_for(GameState& g, int shop);
