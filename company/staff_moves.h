// What the player does with the shop's people in the staff windows: moving
// a clerk to another counter, a craftsman to another weapon, a member into
// a pay folder, reordering and removing the workshop's production lines.
// Every operation checks its arguments and changes nothing when the move
// is not allowed (a member who is no longer the player's, a post that does
// not fit the role, a full weapon), so a drop in the wrong place is harmless.
#pragma once

struct GameState;
struct StaffMember;

constexpr int kStaffTabs = 7;     // the values a staff window can show and sort by
constexpr int kPayToggleTab = 7;  // the month-end switch between shifts and pay

// Most craftsmen that may work on a weapon that is not developed yet.
constexpr int kDevelopmentTeamLimit = 3;

// The member works for the player's shop (and has the role, when role >= 0).
bool is_player_employee(const GameState& g, int member, int role = -1);

// Craftsmen of the player's shop whose next post is weapon w, `except` not
// counted.
int craftsmen_on_weapon(const GameState& g, int w, int except = -1);
// Whether a craftsman of the player's shop may be put on weapon w: the shop
// can work on it (developable or developed), and it is developed or its
// team still has room.
bool weapon_takes_craftsman(const GameState& g, int w, int member);

// A clerk to sales counter 0..3, or a craftsman to weapon 0..399, from the
// next day on. The staff window's shift folders follow; a craftsman's weapon
// joins the production lines when it is not there yet. 1 moved, else 0.
int move_to_post(GameState& g, int member, int post);
// A clerk dropped with a weapon: the clerk sells the weapon's category.
int move_clerk_to_weapon_counter(GameState& g, int member, int weapon);
// The pay decision for the coming month end, with the pay folders. 1 or 0.
int move_to_pay_folder(GameState& g, int member, int action);

// The workshop's production lines (GameState::production_line).
int production_line_count(const GameState& g);
// Index of weapon w in the lines, or -1.
int production_line_of(const GameState& g, int w);
// Appends w to the lines unless it is there. 1 when w is (now) a line.
int add_production_line(GameState& g, int w);
// Removes w's line, only when no craftsman works on it. 1 removed.
int remove_production_line(GameState& g, int w);
// Swaps the places of two lines (a line not in the list is added first). 1
// swapped.
int swap_production_lines(GameState& g, int a, int b);
// Every craftsman on line `from` moves to weapon `to`, each only while `to`
// has room. Returns how many moved.
int move_line_to_weapon(GameState& g, int from, int to);

// What a staff window sorts by for tab 0..6: HP, level, first skill, second
// skill, wage, company spirit, satisfaction (wage x 10 / desired wage).
long long staff_sort_value(const StaffMember& m, int tab);
// Sorts every folder of the role's window in its current view (shift or
// pay) by the tab's value, largest first.
void sort_staff_folders(GameState& g, int role, int tab);
// A press on tab 0..7 of the clerk (role 0) or craftsman (role 1) window:
// another value tab is only selected, the selected one sorts; the toggle tab
// switches between the shift and pay views during the month end. Outside
// the month end every press leaves the shift view on. 1 when a tab was hit.
int press_staff_tab(GameState& g, int role, int tab);

// Daily: the staff windows' level-up highlight fades over four days.
void fade_levelup_highlights(GameState& g);
