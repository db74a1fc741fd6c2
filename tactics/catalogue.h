// Management tactics as the game rules see them: the five departments and
// their real tactic slots, what a tactic costs a shop today, which tactics a
// shop may reserve, how a reserved tactic is carried out, department levels,
// daily MP and the computer-run shops' choice of tactic.
#pragma once

#include <string>

struct GameState;
struct Shop;

constexpr int kDepartments = 5;
constexpr int kTacticsPerDepartment = 60;
constexpr int kMaxMp = 10000;
constexpr int kNoLowerBound = -99999;  // bw_lower of a tactic without one
constexpr int kNoUpperBound = 99999;   // bw_upper of a tactic without one

int tactic_department(int t);  // t / 60
// Only the real slots of a department are tactics; every other slot has no
// effect and is never offered.
bool is_real_tactic(int t);
// First and last real slot of department d.
int first_real_tactic(int d);
int last_real_tactic(int d);
const char* department_name(int d);  // "経営", "財務", ...
const char* department_code(int d);  // "MANA", "FINA", ...

// The costs a shop pays for tactic t today. Money costs grow by a tenth of a
// percent a day, except the share trades 61 to 65 whose price the month end
// sets to the market value of the traded lot.
int effective_mp_cost(const Shop& s, int t);
long long effective_money_cost(const GameState& g, const Shop& s, int t);

// Experience department level L needs for the next level.
int level_up_need(int level);

// Daily: which tactics the shop may reserve (share holdings first grant a use
// of the tactics tied to them); for the player's shop the tactics list is
// rebuilt afterwards.
void refresh_tactic_availability(GameState& g, int shop);
// Daily, first: a computer-run shop reserves the tactic it desires most.
void choose_rival_tactic(GameState& g, int shop);
// Daily, after the choice: the reserved tactic is used once MP covers it.
void try_use_reserved_tactic(GameState& g, int shop);
// Carries out tactic t when it is the shop's reserved tactic: 1, else 0 and
// nothing changes.
int use_tactic(GameState& g, int shop, int t);
// One level at most per call, with the department's bonus.
void check_department_level_up(GameState& g, int shop, int d);
// Daily MP income, capped at kMaxMp.
void add_daily_mp(GameState& g, int shop);
// The tactics window's press on tactic t: reserves it, or cancels the
// reservation of the reserved one. Returns 1 when the reservation changed.
int reserve_tactic(GameState& g, int t);

// Tooltip texts of the tactics window.
std::string department_tooltip(const Shop& s, int d);
// "Black", "White" or "No Color" for a tactic's black/white change.
const char* bw_change_label(double bw_change);
