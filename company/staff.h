// The staff model: how pool members are generated, gain experience and
// levels, and the daily dynamics of health, motivation, stress, illness,
// burnout and days off; the desired wage and pay dissatisfaction; traits;
// and the ratings the staff windows show.
#pragma once

#include <cstdint>
#include <string>

struct GameState;
struct StaffMember;

constexpr int kTraitCount = 36;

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

// --- Ratings of the status panel -------------------------------------------
const char* condition_word(const StaffMember& m);
// 1 yellow (a high), -1 grey (a slump), 0 untinted.
int condition_tint(const StaffMember& m);
// "L" and the level, or "EVE" for a story member (drawn in yellow).
std::string level_label(const StaffMember& m);
// The value shown in the 体力 row.
int stamina_rating(const StaffMember& m);
const char* spirit_text(double company_spirit);
// The company-spirit bar: marked 'B' above 50, else 'W', with its length.
struct SpiritBar {
    char mark;
    int length;
};
SpiritBar spirit_bar(double company_spirit);

struct PayMood {
    const char* text;
    char rank;  // S, A, B, C, D, F
    std::uint8_t r, g, b;
    int bar;  // bar length, max(d, 0)
};
// The pay mood for a dissatisfaction value.
PayMood pay_mood(int dissatisfaction);
