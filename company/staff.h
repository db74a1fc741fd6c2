// The staff model: how pool members are generated, gain experience and
// levels, and the daily dynamics of health, motivation, stress, illness,
// burnout and days off; the desired wage and pay dissatisfaction; traits.
// The words and ratings the staff windows show are in staff_view.h.
#pragma once

#include <cstdint>
#include <string>

#include "company/trait_type.h"

struct GameState;
struct StaffMember;

// Trait texts as the status panel shows them.
const char* trait_name(int trait);
const char* trait_description(int trait);
bool clerk_only_trait(int trait);
bool craftsman_only_trait(int trait);
// Whether a member of the role may hold the trait.
bool trait_fits_role(int trait, int role);

// Growth rolls per level gained for a growth type at a level.
int level_rolls(int growth_type, int level);

// Fills pool slot `member` with a random person of its character class.
void generate_member(GameState& g, int member);
// The level the member's experience allows (1..100).
int target_level(const GameState& g, const StaffMember& m);
// Levels the member up as far as its experience allows, then trait drift
// and the shop's averages.
void apply_experience(GameState& g, int member);
void refresh_effective_stats(GameState& g, int member);
void update_motivation(GameState& g, int member);
void drain_hp(GameState& g, int member, int max_roll);
void recover_hp(GameState& g, int member, double amount);
// Recomputes desired_wage and returns the pay dissatisfaction in per mille
// (negative when over-paid).
int dissatisfaction(GameState& g, int member);
void trait_drift(GameState& g, int member);
// Adds (gained) or takes away the trait's effect on the member's shop.
void apply_trait_effect(GameState& g, int member, bool gained);
// The daily illness weight (chance out of 10 000 of an illness draw).
int illness_weight(const StaffMember& m);
// Adds an entry about the member to the log when it works for (or applies
// to) the player's shop; `format` holds one %s for the member's name.
void log_staff(GameState& g, const StaffMember& m, const char* format, int type);
// An accepted offer becomes employment: the pay decision and the month's
// days are cleared, the hire is logged for the player's shop.
void take_up_offer(GameState& g, int member);
// One member's day, run for every slot by the day rollover.
void daily_update(GameState& g, int member);

// Fills the pool from the staff data file records of the loaded tables.
void apply_staff_file(GameState& g);
// Copies the per-shop values of the loaded tables into the five shops.
void apply_shop_file_values(GameState& g);
