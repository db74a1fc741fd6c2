/*
 * Runs each shop's workshop. It unlocks weapons and rolls craftsmen's inspiration to make weapons
 * developable. It also turns the working craftsmen into per-weapon work and research power and
 * technique rates. Each tick within the workshop hours adds that power to the shop's progress
 * arrays, which completes developments, produces units and improves weapons. Every 100th tick it
 * also grants experience and technique levels. workshop_tick reads work_power and research_power,
 * so compute_workforce must have filled them. complete_development refreshes them because a
 * finished weapon switches from development to production power.
 */
#include "company/workshop.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "company/staff.h"
#include "core/random.h"
#include "core/saturate.h"
#include "core/sparse_scan.h"
#include "tactics/tactic_id.h"
#include "world/calendar.h"
#include "world/customers.h"
#include "world/game_state.h"
#include "world/presenter.h"
#include "world/profile.h"
#include "world/shops.h"
#include "world/weapon_view.h"

namespace {

// Log kind bases. The weapon index is added to them, so weapon 205's development log has kind
// 3205.
constexpr int kLogDevelopable = 1000;
constexpr int kLogFirstDeveloped = 2000;
constexpr int kLogDeveloped = 3000;

// The hundreds digit is the category: weapon 205 is in category 2.
int category_of(int w) {
    return w / 100;
}

bool is_player(const GameState& g, int shop) {
    return shop == g.player_shop;
}

// Books a cost (or, with a negative amount, an income) in today's and
// this month's production records and in the month's profit.
void book_production(GameState& g, Shop& s, int cost, int units) {
    // A negative record day or month means no record slot exists, and that record is skipped.
    const int d = record_day(g);
    const int m = record_month(g);
    if (d >= 0) {
        // Costs are subtracted, so the cost records go negative and an income raises them.
        s.day_production_cost[d] -= cost;
        s.day_produced[d] += units;
    }
    if (m >= 0) {
        add_saturating(s.month_production_cost[m], -std::int64_t(cost));
        add_saturating(s.month_profit[m], -std::int64_t(cost));
        s.month_produced[m] += units;
    }
}

// One craftsman's inspiration roll.
int inspiration_roll(RandomSource& rng, const StaffMember& m) {
    int roll = random(rng, m.eff_skill_b) + 1;
    // The trait bonuses scale the roll: a roll of 50 becomes 60 for a bright idea and 75 for an
    // inventor.
    if (m.trait == kTraitBrightIdea) roll += roll / 5;
    if (m.trait == kTraitInventor) roll += roll / 2;
    return roll;
}

// Per weapon, what the other shops' developments mean for this shop's
// inspiration: each developer lowers the chance, a developer holding the
// patent keeps it out of reach, and imitation removes the technique gap.
struct InspirationOdds {
    int chance[kShopWeapons];
    bool gapless[kShopWeapons];
    bool excluded[kShopWeapons];
};

// For each weapon, chance starts at 100 and drops by 5 per shop that has developed it, so three
// developers give 85. It is excluded if any developer holds the patent tactic. With imitation it
// becomes gapless once any shop has developed it.
void inspiration_odds(const GameState& g, int shop, InspirationOdds& odds) {
    const bool imitation = has_tactic(g.shops[shop], kTacticImitation);
    for (int w = 0; w < kShopWeapons; ++w) {
        odds.chance[w] = 100;
        odds.gapless[w] = false;
        odds.excluded[w] = false;
        // Bounded by both shop_count and the array size.
        for (int s = 0; s < std::min(g.shop_count, kShopCount); ++s) {
            if (g.shops[s].weapon_state[w] != kWeaponDeveloped) continue;
            odds.chance[w] -= 5;
            if (has_tactic(g.shops[s], kTacticPatent)) odds.excluded[w] = true;
            if (imitation) odds.gapless[w] = true;
        }
    }
}

}  // namespace

bool works_on(const StaffMember& m, int w) {
    // A craftsman counts only while days_off is below 1 and only for the weapon at their post.
    return m.role == kCraftsman && m.days_off < 1 && m.post == w;
}

int workshop_end_tick(const GameState& g) {
    // The player's workshop hours set the closing tick for every shop: 8 hours end at
    // kWorkshopStartTick + 800.
    return kWorkshopStartTick + 100 * g.shops[g.player_shop].workshop_hours;
}

int prototype_units(const Shop& s) {
    // 10 units plus 20 per use of the prototype tactic, so two uses give 50.
    return 20 * s.tactic_times_used[kTacticPrototype] + 10;
}

long long improve_threshold(const Shop& s, int w) {
    // 81000000 at improvement level 0 plus 8100000 per level, so level 5 needs more than 121500000
    // points.
    return 8100000LL * s.improve_level[w] + 81000000LL;
}

void add_to_new_list(GameState& g, int w) {
    // Duplicates are ignored, and a weapon is silently dropped when the list already holds
    // kShopWeapons entries.
    for (int i = 0; i < g.view.new_weapon_count; ++i) {
        if (g.view.new_weapon_list[i] == w) return;
    }
    if (g.view.new_weapon_count < kShopWeapons)
        g.view.new_weapon_list[g.view.new_weapon_count++] = w;
}

void make_developable(GameState& g, int shop, int w) {
    Shop& s = g.shops[shop];
    s.weapon_state[w] = kWeaponDevelopable;
    s.found_day[w] = g.day;
    // The state changes for any shop, but only the player's shop gets the new list, the shelf and
    // the log.
    if (!is_player(g, shop)) return;
    add_to_new_list(g, w);
    add_new_weapon(g, w);  // on the weapon window's shelves at once
    add_log(g, "「" + g.data.weapons[w].name + "」開発可!", kLogDevelopable + w, shop);
}

// Returns 0 when the weapon cannot be inspired, which callers skip, and otherwise a positive
// divisor for the odds. gap sums the shortfalls against the requirements, and surplus is the
// smallest margin across all techniques.
int inspiration_difficulty(const GameState& g, int shop, int w, bool gapless) {
    const Shop& s = g.shops[shop];
    const WeaponDef& def = g.data.weapons[w];
    int gap = 0;
    int surplus = INT_MAX;
    for (int k = 0; k < kTechniques; ++k) {
        gap += std::max(0, def.level_req[k] - s.tech_level[k]);
        surplus = std::min(surplus, s.tech_level[k] - def.level_req[k]);
    }
    // A shop far beyond an easy weapon's requirements no longer thinks of it.
    if (surplus > 0 && def.inspiration_difficulty < 50) {
        int largest = 0;
        for (int k = 0; k < kTechniques; ++k)
            largest = std::max(largest, s.tech_level[k] - def.level_req[k]);
        gap += has_tactic(s, kTacticBroadResearch) ? largest / 4 : largest / 2;
    }
    if (gapless) gap = 0;
    if (gap >= 10) return 0;

    // A developed predecessor sharing the icon lowers the base by its improvement level.
    int prev = 0;
    if (w > 0 && g.data.weapons[w - 1].icon_number == def.icon_number &&
        s.weapon_state[w - 1] == kWeaponDeveloped)
        prev = s.improve_level[w - 1];
    // With difficulty 20, a gap of 3 and no predecessor: (200 + 100 − 0) × (9 + 10) / 2 = 2850. A
    // gap of 1 gives 300 × 11 / 2 = 1650, which the next line halves to 825.
    long long difficulty = (def.inspiration_difficulty * 10LL + 100 - prev) * (gap * gap + 10) / 2;
    if (gap < 2) difficulty /= 2;
    // A well-improved predecessor can bring the difficulty to nothing: the
    // weapon is then as easy as it gets, never a division by zero.
    return int(std::clamp<long long>(difficulty, 1, INT_MAX));
}

void unlock_and_inspire(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    // Weapon indices are category × 100 + kind × 10 + rank. unlock_level[1][2] = 3 unlocks weapons
    // 120 to 123 if they are still locked.
    for (int c = 0; c < 4; ++c) {
        for (int k = 0; k < 3; ++k) {
            for (int r = 0; r < 10; ++r) {
                const int w = c * 100 + k * 10 + r;
                if (r <= s.unlock_level[c][k] && s.weapon_state[w] == kWeaponLocked)
                    s.weapon_state[w] = kWeaponUnlocked;
            }
        }
    }

    InspirationOdds odds;
    inspiration_odds(g, shop, odds);

    // The counter grows on every call and resets only on a success, so odds build up over time: a
    // counter of 5 gives a base of 150 before the tactic bonuses.
    s.inspiration_counter += 1;
    long long base = 10LL * s.inspiration_counter + 100;
    for (int w = 0; w < kShopWeapons; ++w) {
        if (s.weapon_state[w] == kWeaponDeveloped && has_tactic(s, kTacticKnowHow)) base += 1;
        if (s.weapon_state[w] == kWeaponDevelopable && has_tactic(s, kTacticDevelopableHelp))
            base += 1;
    }

    // This check comes after the unlocking and the counter increment, so those still happen for a
    // shop without craftsmen or with inspiration turned off.
    if (s.staff_count <= 0 || s.craftsman_count <= 0 || g.inspiration_setting == 0) return;

    // The scan begins at a random weapon and wraps around, so no weapon is always checked first.
    // It stops at the first success, so at most one weapon becomes developable per call.
    const int start = random(g.rng, 397) + 1;
    int best_roll = -1;
    int credited = -1;
    for (int w = (start + 1) % kShopWeapons; w != start; w = (w + 1) % kShopWeapons) {
        if (s.weapon_state[w] != kWeaponUnlocked || odds.excluded[w]) continue;
        const int difficulty = inspiration_difficulty(g, shop, w, odds.gapless[w]);
        if (difficulty == 0) continue;

        int roll = 0;
        for (int i = 0; i < std::min(s.staff_count, kPoolSize); ++i) {
            const int member = s.staff_list[i];
            if (member < 0 || member >= kPoolSize || g.staff[member].role != kCraftsman) continue;
            roll = inspiration_roll(g.rng, g.staff[member]);
            // credited tracks the highest roll seen so far and the member who made it, across
            // every weapon scanned in this call.
            if (roll > best_roll) {
                best_roll = roll;
                credited = member;
            }
        }

        // With base 150, chance 95, roll 40 and difficulty 2850, p = 150 × 95 × 40 / 2850 = 200.
        // The weapon is found when random(g.rng, 100000) is at most 200.
        const long long p = base * odds.chance[w] * roll / difficulty;
        if (random(g.rng, 100000) > p) continue;

        make_developable(g, shop, w);
        if (credited >= 0) g.staff[credited].feat += 1;
        s.inspiration_counter = 0;
        if (is_player(g, shop)) g.frontend->play_sound(kSoundDevelopable);
        return;
    }
}

// Rebuilds work_power and research_power from scratch using the craftsmen who work now. A
// developed weapon gets production power. Any other weapon gets development power, multiplied by 2
// or 3 for the idea traits.
void compute_workforce(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    int workers[kShopWeapons] = {};
    for (int w = 0; w < kShopWeapons; ++w) {
        s.work_power[w] = 0;
        s.research_power[w] = 0;
    }
    for (int i = 0; i < std::min(s.staff_count, kPoolSize); ++i) {
        const int member = s.staff_list[i];
        if (member < 0 || member >= kPoolSize) continue;
        const StaffMember& m = g.staff[member];
        const int w = m.post;
        if (w < 0 || w >= kShopWeapons || !works_on(m, w)) continue;
        if (s.weapon_state[w] == kWeaponDeveloped) {
            s.work_power[w] += m.eff_skill_a * s.production_rate / 100;
            // Improvement points are added directly each time this function runs, not per tick.
            add_saturating(s.improve_points[w], m.eff_skill_b * s.improve_rate / 100);
        } else {
            const int boost = m.trait == kTraitBrightIdea ? 2 : m.trait == kTraitInventor ? 3 : 1;
            s.work_power[w] += m.eff_skill_a * boost * s.dev_rate / 100;
        }
        // Research factor by trait: 2 or 3 for the improvement traits, and −1 for the contrarian,
        // who takes points away.
        const int research = m.trait == kTraitKaizen       ? 2
                             : m.trait == kTraitInnovator  ? 3
                             : m.trait == kTraitContrarian ? -1
                                                           : 1;
        s.research_power[w] += research * m.eff_skill_b * 10;
        workers[w] += 1;
    }

    const bool boost = s.triple_research_days > 0;
    const bool joint = has_tactic(s, kTacticJointDevelopment);
    const bool focus = has_tactic(s, kTacticDevelopmentFocus);
    for (int w = 0; w < kShopWeapons; ++w) {
        // The triple-research boost also applies to developed weapons; the remaining steps below
        // skip developed weapons.
        if (boost) s.research_power[w] *= 3;
        if (s.weapon_state[w] == kWeaponDeveloped) continue;
        // Developers working side by side mostly get in each other's way.
        if (workers[w] > 0 && !joint && s.work_power[w] > 0)
            s.work_power[w] = int(std::pow(double(s.work_power[w]), 1.0 / workers[w]));
        if (s.research_power[w] < 0) s.research_power[w] = 0;
        // Development focus doubles development power and removes research on weapons not yet
        // developed.
        if (focus) {
            s.work_power[w] *= 2;
            s.research_power[w] = 0;
        }
    }
}

// Rolls random(f × skill_b) + skill_b for each working craftsman, where f is 100, 150 or 200 by
// trait. Only the best roll and its post count, and the rates stay 0 when nobody works.
void compute_tech_rates(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    for (int& r : s.tech_rate) r = 0;
    int best = -1;
    int best_post = 0;
    for (int i = 0; i < std::min(s.staff_count, kPoolSize); ++i) {
        const int member = s.staff_list[i];
        if (member < 0 || member >= kPoolSize) continue;
        const StaffMember& m = g.staff[member];
        if (!works_on(m, m.post)) continue;
        const int f = m.trait == kTraitScholar ? 150 : m.trait == kTraitGreatScholar ? 200 : 100;
        const int d = random(g.rng, f * m.eff_skill_b) + m.eff_skill_b;
        if (d > best) {
            best = d;
            best_post = m.post;
        }
    }
    if (best < 0) return;
    // A weekly holiday adds a fifth. The post's category then picks the technique: a best roll of
    // 300 becomes 360, and in category 2 gives tech_rate[1] = 36. Category 0 gives e / 30 to all
    // three techniques.
    const int e = s.weekly_holiday >= 0 ? best + best / 5 : best;
    // The double modulo folds any post value into 0..kShopWeapons−1 before the category is taken.
    switch (category_of(((best_post % kShopWeapons) + kShopWeapons) % kShopWeapons)) {
        case 0:
            s.tech_rate[0] = s.tech_rate[1] = s.tech_rate[2] = e / 30;
            break;
        case 1:
            s.tech_rate[0] = e / 10;
            break;
        case 2:
            s.tech_rate[1] = e / 10;
            break;
        default:
            s.tech_rate[2] = e / 10;
            break;
    }
}

void complete_development(GameState& g, int shop, int w) {
    Shop& s = g.shops[shop];
    // An already developed weapon is left alone, so a second call adds no stock or cost.
    if (s.weapon_state[w] == kWeaponDeveloped) return;
    const WeaponDef& def = g.data.weapons[w];
    const int units = prototype_units(s);
    s.stock[w] = units;
    s.total_stock += units;
    watch_store_room(g, shop);
    s.weapon_state[w] = kWeaponDeveloped;
    s.work_progress[w] = 0;
    // Pickaxes are delivered, never sold: they are no kind of the shop's range.
    if (w != kPickaxe) {
        s.kinds_in_stock += 1;
        s.kinds_per_category[category_of(w)] += 1;
    }
    // The records show the development cost spread differently from what
    // the funds pay (54 against 48 parts).
    book_production(g, s, def.dev_cost / 54, 10);
    s.funds -= def.dev_cost / 48;
    // Only the first shop to finish keeps the first-developer mark, and its log uses the
    // first-developed kind.
    if (g.first_developer[w] == -1) g.first_developer[w] = shop;

    const int kind = (g.first_developer[w] == shop ? kLogFirstDeveloped : kLogDeveloped) + w;
    if (is_player(g, shop)) {
        add_log(g, "「" + def.name + "」開発完了", kind, shop);
        g.frontend->play_sound(kSoundDeveloped);
        count_lifetime(g, kAllWeaponsDeveloped);
        count_lifetime(g, kAllUnitsProduced, units);
        if (SystemRecord* r = g.profile) {
            add_saturating(r->weapon_times_developed[w], 1);
            add_saturating(r->weapon_units_made[w], units);
        }
    } else {
        add_log(g, "「" + def.name + "」販売開始！", kind, shop);
    }

    if (has_tactic(s, kTacticDevelopmentMp)) s.mp += 10;
    if (has_tactic(s, kTacticDevelopmentPublicity)) publicity(g, shop, 20, 100);
    compute_workforce(g, shop);
}

void produce_unit(GameState& g, int shop, int w) {
    Shop& s = g.shops[shop];
    const WeaponDef& def = g.data.weapons[w];
    s.produced[w] += 1;
    // A new kind is counted only when the stock rises from zero, and pickaxes are never counted.
    if (s.stock[w] < 1 && w != kPickaxe) {
        s.kinds_in_stock += 1;
        s.kinds_per_category[category_of(w)] += 1;
    }
    s.total_stock += 1;
    s.stock[w] += 1;
    watch_store_room(g, shop);
    s.work_progress[w] = 0;
    // The cost is truncated to int before it is paid and booked.
    const int cost = int(def.cost_rate * def.price * s.unit_cost_mult[w]);
    s.funds -= cost;
    book_production(g, s, cost, 1);
    if (is_player(g, shop)) {
        count_lifetime(g, kAllUnitsProduced);
        count_lifetime(g, kAllProductionCost, cost);
        if (SystemRecord* r = g.profile) add_saturating(r->weapon_units_made[w], 1);
    }
}

void improve(GameState& g, int shop, int w) {
    Shop& s = g.shops[shop];
    const bool balanced = has_tactic(s, kTacticBalancedImprovement);
    // Each attribute's weight is its value + 3. Balanced improvement uses value / 2 + 6 instead,
    // which narrows the gaps between attributes.
    auto weight = [balanced](int value) { return balanced ? value / 2 + 6 : value + 3; };
    const int a = weight(s.attr_a[w]);
    const int b = weight(s.attr_b[w]);
    const int c = weight(s.attr_c[w]);
    const int d = weight(s.attr_d[w]);
    const int r = random(g.rng, a + b + c + d);
    // The ranges run b, c, a, d. With weights a 5, b 10, c 3, d 3, r below 10 raises b, below 13
    // raises c, below 18 raises a, and anything else raises d.
    if (r < b)
        s.attr_b[w] += 3;
    else if (r < b + c)
        s.attr_c[w] += 3;
    else if (r < b + c + a)
        s.attr_a[w] += 3;
    else
        s.attr_d[w] += 3;
    // The points reset to zero, and compute_factors runs again so the raised attribute takes
    // effect.
    s.improve_level[w] += 1;
    s.improve_points[w] = 0;
    compute_factors(g, shop);
}

void workshop_tick_shop(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    // Only the few weapons being worked on have work power.
    for_each_positive(s.work_power, 0, kShopWeapons, [&](int w) {
        add_saturating(s.work_progress[w], s.work_power[w]);
        add_saturating(s.improve_points[w], s.research_power[w]);
        // Improvement is tested before development and production in the same tick.
        if (s.improve_points[w] > improve_threshold(s, w)) improve(g, shop, w);
        const WeaponDef& def = g.data.weapons[w];
        if (s.weapon_state[w] != kWeaponDeveloped) {
            if (s.work_progress[w] >= def.dev_cost) complete_development(g, shop, w);
        } else if (s.work_progress[w] >= int(def.work_time * 100 * s.unit_time_mult[w])) {
            produce_unit(g, shop, w);
        }
    });

    // Everything below runs once every 100 ticks.
    if (g.tick % 100 != 0) return;
    const int experience = int(5 * s.avg_level);
    for (int i = 0; i < std::min(s.staff_count, kPoolSize); ++i) {
        const int member = s.staff_list[i];
        if (member < 0 || member >= kPoolSize) continue;
        StaffMember& m = g.staff[member];
        // A craftsman at post 0 gets no hp drain and no experience.
        if (m.post <= 0 || !works_on(m, m.post)) continue;
        drain_hp(g, member, 50);
        m.experience += experience;
        apply_experience(g, member);
    }
    for (int k = 0; k < kTechniques; ++k) {
        add_saturating(s.tech_points[k], s.tech_rate[k]);
        if (s.tech_level[k] >= kMaxTechLevel) continue;
        // A level needs more than (level + 7) × 72000 points, so level 3 needs 720000. At most one
        // level is gained per technique per pass, and each level raises the matching tactic's MP
        // and money costs.
        const int step = (s.tech_level[k] + 7) * 72000;
        if (s.tech_points[k] <= step) continue;
        s.tech_points[k] -= step;
        s.tech_level[k] += 1;
        s.tech_level_ups[k] += 1;
        s.tactic_mp_cost[kTacticFirstTechnique + k] += 1;
        s.tactic_money_cost[kTacticFirstTechnique + k] += 100;
        if (has_tactic(s, kTacticTechniqueInspires)) s.inspiration_counter += 10;
    }
}

void workshop_tick(GameState& g) {
    // Runs from the start tick through the end tick inclusive, for every shop.
    if (g.tick < kWorkshopStartTick || g.tick > workshop_end_tick(g)) return;
    for (int shop = 0; shop < std::min(g.shop_count, kShopCount); ++shop)
        workshop_tick_shop(g, shop);
}

// Rebuilds the stock totals and kind counts from stock[] alone, leaving pickaxes out of the kinds
// as the incremental updates do.
void recount_stock(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    s.total_stock = 0;
    s.kinds_in_stock = 0;
    for (int& k : s.kinds_per_category) k = 0;
    for (int w = 0; w < kShopWeapons; ++w) {
        s.total_stock += s.stock[w];
        if (s.stock[w] > 0 && w != kPickaxe) {
            s.kinds_in_stock += 1;
            s.kinds_per_category[category_of(w)] += 1;
        }
    }
}
