// The player's applicant list: the job seekers applying to the player's
// shop and those holding its offer, rebuilt at the end of every day and
// kept in the order the applicant window shows them.
#pragma once

struct GameState;
struct StaffMember;

constexpr int kApplicantTabs = 7;  // level, HP, skill a, skill b, trait, guts, wage

// Refills GameState::applicant_list from the pool (slot order), then sorts
// it by the selected tab.
void rebuild_applicant_list(GameState& g);
// Sorts the list by the selected tab: all clerks before all craftsmen, the
// largest value of the tab first within each role.
void sort_applicants(GameState& g);
// What the sort compares for one member and tab: values the player's shop
// cannot see count as 0.
int applicant_sort_value(const GameState& g, const StaffMember& m, int tab);
// Whether the member belongs in the player's applicant list.
bool is_player_applicant(const GameState& g, const StaffMember& m);

// A press on a tab of the applicant window: another tab is only selected,
// the selected one sorts the list again. Returns 1 when the press hit a tab.
int press_applicant_tab(GameState& g, int tab);

// The list selection sort both staff windows and the applicant window use:
// for each place from the first, the remaining entry with the strictly
// largest key (the first such in the current order) is swapped into it.
// keys[i] belongs to list[i] and moves with it.
void selection_sort_desc(int* list, long long* keys, int n);
