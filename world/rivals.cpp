#include "world/rivals.h"

#include <algorithm>

#include "world/calendar.h"
#include "world/game_state.h"
#include "world/shops.h"

namespace {

constexpr int kEmptyPlace = -999999;
constexpr int kSlotPenalty = 20;  // each production slot makes the category less urgent
constexpr int kDevLoadCeiling = 10000;
constexpr int kSlotLoadStep = 20;  // units a craftsman is counted for in a slot

// The employee of the shop at staff-list position i.
StaffMember& employee(GameState& g, const Shop& s, int i) {
    return g.staff[std::clamp(s.staff_list[i], 0, kPoolSize - 1)];
}

// Position in the staff list of the unassigned craftsman with the highest
// skill (the first one on ties), or -1.
int best_unassigned(GameState& g, const Shop& s, int StaffMember::*skill) {
    int best = -1, best_skill = 0;
    for (int i = 0; i < s.staff_count; ++i) {
        const StaffMember& m = employee(g, s, i);
        if (m.role != kCraftsman || m.next_post != -1) continue;
        if (best < 0 || m.*skill > best_skill) {
            best = i;
            best_skill = m.*skill;
        }
    }
    return best;
}

// Index of the lowest load below the limit (the first one on ties), or -1.
int lowest_load(const int* load, int count, int limit) {
    int best = -1;
    for (int i = 0; i < count; ++i) {
        if (load[i] < limit && (best < 0 || load[i] < load[best])) best = i;
    }
    return best;
}

// The pool member with the highest ability total among the shop's
// applicants of the role (the first one on ties), or -1.
int best_applicant(GameState& g, int shop, int role) {
    int best = -1, best_score = 0;
    for (int i = 0; i < kPoolSize; ++i) {
        const StaffMember& m = g.staff[i];
        if (m.shop != shop || m.state != kStaffSeeker || m.role != role) continue;
        const int score = m.stamina + m.skill_a + m.skill_b;
        if (best < 0 || score > best_score) {
            best = i;
            best_score = score;
        }
    }
    return best;
}

}  // namespace

int plan_value(const GameState& g, int shop, int weapon) {
    const WeaponDef& def = g.data.weapons[weapon];
    int value = def.appeal[0] + def.appeal[1] + def.appeal[2];
    if (g.shops[shop].weapon_state[weapon] == kWeaponDevelopable) value = value * 9 / 10;
    return value;
}

void plan_products(const GameState& g, int shop, ProductPlan& plan) {
    plan.dev_count = 0;
    plan.slot_count = 0;
    if (shop == g.player_shop) return;
    const Shop& s = g.shops[shop];

    // Candidates per category, best first; equal values keep index order.
    int list[4][100];
    int value[4][100];
    int count[4] = {};
    for (int w = 0; w < kShopWeapons; ++w) {
        if (w == kPickaxe || s.weapon_state[w] < kWeaponDevelopable) continue;
        const int c = w / 100;
        const int v = plan_value(g, shop, w);
        int at = count[c]++;
        while (at > 0 && value[c][at - 1] < v) {
            list[c][at] = list[c][at - 1];
            value[c][at] = value[c][at - 1];
            --at;
        }
        list[c][at] = w;
        value[c][at] = v;
    }

    int next[4] = {};
    int penalty[4] = {};
    while (plan.slot_count < kProductionSlots) {
        int pick = 0, pick_value = 0;
        for (int c = 0; c < 4; ++c) {
            const int v = (next[c] < count[c] ? value[c][next[c]] : kEmptyPlace) - penalty[c];
            if (c == 0 || v > pick_value) {
                pick = c;
                pick_value = v;
            }
        }
        // Every list is used up: fewer than a hundred slots today.
        if (next[pick] >= count[pick]) break;
        const int w = list[pick][next[pick]++];
        if (s.weapon_state[w] == kWeaponDevelopable) {
            plan.dev_weapon[plan.dev_count] = w;
            plan.dev_load[plan.dev_count] = 0;
            ++plan.dev_count;
        } else {
            plan.slot_weapon[plan.slot_count] = w;
            plan.slot_load[plan.slot_count] = s.stock[w];
            ++plan.slot_count;
            penalty[pick] += kSlotPenalty;
        }
    }
}

int production_limit(const GameState& g, int shop) {
    const Shop& s = g.shops[shop];
    const int pickaxes = s.stock[kPickaxe];
    if (pickaxes < s.pickaxe_quota / 2) return 21;
    if (pickaxes < s.pickaxe_quota) return 31;
    if (pickaxes < 2 * s.pickaxe_quota) return 51;
    return 200;
}

void assign_posts(GameState& g, int shop, ProductPlan& plan) {
    if (shop == g.player_shop) return;
    Shop& s = g.shops[shop];
    for (int i = 0; i < s.staff_count; ++i) {
        StaffMember& m = employee(g, s, i);
        if (m.role == kCraftsman)
            m.next_post = -1;
        else
            m.post = i % 4;
    }

    // One craftsman a day goes on development.
    if (plan.dev_count > 0) {
        const int who = best_unassigned(g, s, &StaffMember::skill_b);
        const int entry = lowest_load(plan.dev_load, plan.dev_count, kDevLoadCeiling);
        if (who >= 0 && entry >= 0) {
            StaffMember& m = employee(g, s, who);
            m.next_post = plan.dev_weapon[entry];
            plan.dev_load[entry] += m.skill_b;
        }
    }

    const int limit = production_limit(g, shop);
    for (int who; (who = best_unassigned(g, s, &StaffMember::skill_a)) >= 0;) {
        StaffMember& m = employee(g, s, who);
        const int slot = lowest_load(plan.slot_load, plan.slot_count, limit);
        if (slot < 0) {
            m.next_post = kPickaxe;
        } else {
            m.next_post = plan.slot_weapon[slot];
            plan.slot_load[slot] += kSlotLoadStep;
        }
    }
    s.next_workshop_hours = 54;
}

void hire_for(GameState& g, int shop) {
    // A shop left out of the market offers nobody a job: its offers would
    // never be taken up.
    if (shop == g.player_shop || !shop_open(g, shop)) return;
    Shop& s = g.shops[shop];
    // Yesterday's offers are reconsidered from scratch.
    for (StaffMember& m : g.staff) {
        if (m.shop == shop && m.state == kStaffOffered) m.state = kStaffSeeker;
    }

    // The last 14 days.
    long long customers = 0;
    for (int d = g.day; d >= 0 && d > g.day - 14; --d) {
        for (int c : s.day_customers[day_slot(d)]) customers += c;
    }
    const long long clerks_wanted =
        customers / 200 + s.craftsman_count + g.long_leave_count - s.staff_count + 2;
    for (long long i = 0; i < clerks_wanted; ++i) {
        const int m = best_applicant(g, shop, kClerk);
        if (m < 0) break;
        g.staff[m].state = kStaffOffered;
    }

    if (s.total_stock < 501 && s.craftsman_count < g.hunters_alive / 75) {
        const int m = best_applicant(g, shop, kCraftsman);
        if (m >= 0) g.staff[m].state = kStaffOffered;
    }
}

void shop_monthly_steps(GameState& g, int shop) {
    hire_for(g, shop);
}

void note_long_leave(GameState& g, int member) {
    const StaffMember& m = g.staff[member];
    if (m.state == kStaffEmployed && m.shop >= 0 && m.shop != g.player_shop &&
        m.days_off > kLongLeaveDays)
        g.long_leave_count += 1;
}
