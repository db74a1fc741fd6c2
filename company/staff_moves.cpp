/*
 * Carries out what the player does with the shop's people in the staff windows, acting on
 * GameState. Each move first checks that the member still works for the player's shop and that the
 * target fits its role. It then hands the change to set_shift or set_pay_action, and only when
 * that call returns 1 does it rebuild the view's folder lists so the windows follow. Craftsman
 * moves also maintain g.view.production_line, a list packed from index 0 and ended by the first
 * entry that is not a weapon. Tab presses sort the stored folder order, and the daily fade winds
 * down the level-up highlight.
 */
#include "company/staff_moves.h"

#include <algorithm>

#include "company/applicant_list.h"
#include "company/pay.h"
#include "company/recruitment.h"
#include "world/game_state.h"

namespace {

// Weapon ids run from 0 to kShopWeapons - 1. Any other value, including the -1 that ends the
// production lines, is not a weapon.
bool valid_weapon(int w) {
    return w >= 0 && w < kShopWeapons;
}

void take_out(int* list, int& count, int& height, int member) {
    // Compacts the list in place and keeps the order of the others. Every occurrence of the member
    // is dropped, so a duplicate entry goes too.
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (list[i] != member) list[kept++] = list[i];
    }
    count = kept;
    height = folder_height_for(count);
}

void put_in(int* list, int& count, int& height, int member) {
    // When the folder is full, the member is left out of the saved order; staff_window_view still
    // shows it, appended after the listed members.
    if (count >= kGroupingMembers) return;
    list[count++] = member;
    height = folder_height_for(count);
}

// Moves the member to the shift folder of its next post.
void regroup_shift(GameState& g, int member) {
    // The member is taken out of every folder, not just the old one, so afterwards it sits in at
    // most one, whatever the saved lists held.
    for (int f = 0; f < kStaffGroupings; ++f)
        take_out(g.view.grouping[f], g.view.grouping_count[f], g.view.grouping_height[f], member);
    const int f = staff_grouping_of(g.staff[member]);
    put_in(g.view.grouping[f], g.view.grouping_count[f], g.view.grouping_height[f], member);
}

void regroup_pay(GameState& g, int member) {
    for (int p = 0; p < kPayGroupings; ++p)
        take_out(g.view.pay_grouping[p], g.view.pay_grouping_count[p],
                 g.view.pay_grouping_height[p], member);
    const int p = pay_grouping_of(g.staff[member]);
    put_in(g.view.pay_grouping[p], g.view.pay_grouping_count[p], g.view.pay_grouping_height[p],
           member);
}

}  // namespace

// Out-of-range ids are refused before g.staff is indexed, so callers may pass raw list entries. A
// role of -1 accepts either role.
bool is_player_employee(const GameState& g, int member, int role) {
    if (member < 0 || member >= kPoolSize) return false;
    const StaffMember& m = g.staff[member];
    return m.state == kStaffEmployed && m.shop == g.player_shop && (role < 0 || m.role == role);
}

int craftsmen_on_weapon(const GameState& g, int w, int except) {
    const Shop& s = g.shops[g.player_shop];
    // Only the first craftsman_count entries of staff_list are scanned. The count is clamped to
    // staff_count and the pool size.
    const int n = std::clamp(s.craftsman_count, 0, std::clamp(s.staff_count, 0, kPoolSize));
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const int id = s.staff_list[i];
        if (id == except || id < 0 || id >= kPoolSize) continue;
        // This counts next_post, not post, so moves already made today count against the team
        // limit.
        if (g.staff[id].role == kCraftsman && g.staff[id].next_post == w) ++count;
    }
    return count;
}

bool weapon_takes_craftsman(const GameState& g, int w, int member) {
    if (!valid_weapon(w)) return false;
    const Shop& s = g.shops[g.player_shop];
    if (s.weapon_state[w] < kWeaponDevelopable) return false;  // locked or not found yet
    if (s.weapon_state[w] == kWeaponDeveloped) return true;
    // For a weapon that is developable but not yet developed, the member itself is excluded from
    // the count. A craftsman dropped again on its own weapon, with a team of 3, still passes
    // because only 2 are counted.
    return craftsmen_on_weapon(g, w, member) < kDevelopmentTeamLimit;
}

int move_to_post(GameState& g, int member, int post) {
    if (!is_player_employee(g, member)) return 0;
    const StaffMember& m = g.staff[member];
    if (m.role == kCraftsman && !weapon_takes_craftsman(g, post, member)) return 0;
    // The team check runs before set_shift, so a full weapon is refused with no change made. The
    // line and folder updates follow only a successful shift.
    if (set_shift(g, member, post) != 1) return 0;
    // The result is ignored. If the line list is full the move still stands, and craftsman_lines
    // shows the weapon through the member's next_post.
    if (m.role == kCraftsman) add_production_line(g, post);
    regroup_shift(g, member);
    return 1;
}

int move_clerk_to_weapon_counter(GameState& g, int member, int weapon) {
    if (!is_player_employee(g, member, kClerk) || !valid_weapon(weapon)) return 0;
    if (weapon == kPickaxe) return 0;  // pickaxes are delivered, not sold at a counter
    // This is integer division, so every weapon of one category lands on the same counter.
    return move_to_post(g, member, weapon / kWeaponsPerCategory);
}

int move_to_pay_folder(GameState& g, int member, int action) {
    if (!is_player_employee(g, member)) return 0;
    if (set_pay_action(g, member, action) != 1) return 0;
    regroup_pay(g, member);
    return 1;
}

int production_line_count(const GameState& g) {
    // The lines are packed from index 0, and counting stops at the first entry that is not a
    // weapon.
    int n = 0;
    while (n < kShopWeapons && valid_weapon(g.view.production_line[n])) ++n;
    return n;
}

int production_line_of(const GameState& g, int w) {
    const int n = production_line_count(g);
    for (int i = 0; i < n; ++i) {
        if (g.view.production_line[i] == w) return i;
    }
    return -1;
}

int add_production_line(GameState& g, int w) {
    if (!valid_weapon(w)) return 0;
    // A weapon already present counts as success, so callers can add without checking first and no
    // duplicate is made.
    if (production_line_of(g, w) >= 0) return 1;
    const int n = production_line_count(g);
    if (n >= kShopWeapons) return 0;
    g.view.production_line[n] = w;
    return 1;
}

int remove_production_line(GameState& g, int w) {
    const int i = production_line_of(g, w);
    // A line stays while any craftsman's next post is w. An unknown weapon is refused too.
    if (i < 0 || craftsmen_on_weapon(g, w) > 0) return 0;
    const int n = production_line_count(g);
    // Shifts the later entries down by one and writes -1 into the freed last slot, so the list
    // stays packed and ended. For example, removing 9 from {5, 9, 12} gives {5, 12, -1}.
    std::copy(g.view.production_line + i + 1, g.view.production_line + n,
              g.view.production_line + i);
    g.view.production_line[n - 1] = -1;
    return 1;
}

int swap_production_lines(GameState& g, int a, int b) {
    if (!valid_weapon(a) || !valid_weapon(b) || a == b) return 0;
    // Both weapons are added first so that each has an index to swap.
    if (!add_production_line(g, a) || !add_production_line(g, b)) return 0;
    std::swap(g.view.production_line[production_line_of(g, a)],
              g.view.production_line[production_line_of(g, b)]);
    return 1;
}

int move_line_to_weapon(GameState& g, int from, int to) {
    if (!valid_weapon(from) || !valid_weapon(to) || from == to) return 0;
    const Shop& s = g.shops[g.player_shop];
    // The list changes while members move; walk a copy.
    int team[kPoolSize];
    int n = 0;
    const int craftsmen = std::clamp(s.craftsman_count, 0, std::clamp(s.staff_count, 0, kPoolSize));
    for (int i = 0; i < craftsmen; ++i) {
        const int id = s.staff_list[i];
        // Each move in the next loop checks the team limit of `to` again. If `to` is undeveloped
        // and one craftsman already works there, at most two of the team move and the rest stay on
        // `from`.
        if (is_player_employee(g, id, kCraftsman) && g.staff[id].next_post == from) team[n++] = id;
    }
    int moved = 0;
    for (int i = 0; i < n; ++i) moved += move_to_post(g, team[i], to);
    return moved;
}

// Returns raw fields; tab 0 is the stamina field. For tab 6, desired_wage is floored at 1 to avoid
// dividing by zero: a wage of 180 against a desired 150 gives 12.
long long staff_sort_value(const StaffMember& m, int tab) {
    switch (tab) {
        case 0:
            return m.stamina;
        case 1:
            return m.level;
        case 2:
            return m.skill_a;
        case 3:
            return m.skill_b;
        case 4:
            return m.wage;
        case 5:
            return (long long)m.company_spirit;
        case 6:
            return (long long)m.wage * 10 / std::max(m.desired_wage, 1);
        default:
            return 0;
    }
}

namespace {
void sort_list(const GameState& g, int* list, int count, int tab) {
    const int n = std::clamp(count, 0, kGroupingMembers);
    long long keys[kGroupingMembers];
    for (int i = 0; i < n; ++i) {
        const int id = list[i];
        // An id outside the pool gets -2^40, below any real value, so it ends up after all real
        // members.
        keys[i] = id >= 0 && id < kPoolSize ? staff_sort_value(g.staff[id], tab) : -(1LL << 40);
    }
    selection_sort_desc(list, keys, n);
}
}  // namespace

void sort_staff_folders(GameState& g, int role, int tab) {
    if (tab < 0 || tab >= kStaffTabs) return;
    // The pay view has four folders per role, clerks at 0..3 and craftsmen at 4..7. In the shift
    // view, craftsman folders are indexed by weapon and the clerk counters follow at kShopWeapons
    // + 0..3.
    if (g.view.pay_view) {
        for (int d = 0; d < 4; ++d) {
            const int p = 4 * (role == kCraftsman ? 1 : 0) + d;
            sort_list(g, g.view.pay_grouping[p], g.view.pay_grouping_count[p], tab);
        }
    } else if (role == kCraftsman) {
        for (int w = 0; w < kShopWeapons; ++w)
            sort_list(g, g.view.grouping[w], g.view.grouping_count[w], tab);
    } else {
        for (int d = 0; d < 4; ++d) {
            const int f = kShopWeapons + d;
            sort_list(g, g.view.grouping[f], g.view.grouping_count[f], tab);
        }
    }
}

int press_staff_tab(GameState& g, int role, int tab) {
    if (tab < 0 || tab > kPayToggleTab) return 0;
    if (tab == kPayToggleTab) {
        // The toggle flips the view only during the month end. Outside it, it puts the shift view
        // back.
        g.view.pay_view = g.month_end_flag ? 1 - (g.view.pay_view ? 1 : 0) : 0;
        return 1;
    }
    if (!g.month_end_flag) g.view.pay_view = 0;
    // A press on the tab already selected sorts; any other tab is only selected. A second press on
    // a new tab therefore sorts it.
    if (tab == g.view.staff_tab) {
        sort_staff_folders(g, role, tab);
    } else {
        g.view.staff_tab = tab;
    }
    return 1;
}

void fade_levelup_highlights(GameState& g) {
    // Takes 25 off each day, so the 100 set by a level-up is gone after four calls. The value
    // never goes below 0.
    for (StaffMember& m : g.staff) m.levelup_timer = std::max(m.levelup_timer - 25, 0);
}
