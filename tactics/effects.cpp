// Every tactic's effect, one department at a time, written by family:
// increments, exclusive groups, paired toggles, escalating prices, staff-wide
// care, building works, share trades, sales and publicity. Tactics whose
// effect is a standing rule elsewhere (that rule tests tactic_times_used)
// change nothing here.
#include "tactics/effects.h"

#include <algorithm>
#include <initializer_list>

#include "company/staff.h"
#include "company/workshop.h"
#include "core/random.h"
#include "tactics/catalogue.h"
#include "tactics/tactic_id.h"
#include "world/calendar.h"
#include "world/customers.h"
#include "world/event_log.h"
#include "world/game_state.h"
#include "world/sales.h"

namespace {

// Log category passed to add_log when a building work starts.
constexpr int kLogConstruction = 11;
// Length in days of the claims trend that tactic 257 starts.
constexpr int kClaimBoomDays = 7;
// Cap on featured slots, applied by tactics 139 and 274.
constexpr int kMaxFeaturedSlots = 7;

// --- Family helpers ----------------------------------------------------------

// Exclusive groups: using one member takes the remaining uses of the listed
// tactics away.
void no_more_uses(Shop& s, std::initializer_list<int> tactics) {
    // Zeroes remaining uses only, so tactic_times_used still shows the tactic as used to any
    // standing rule. The list may include the tactic just used.
    for (int t : tactics) s.tactic_uses_left[t] = 0;
}
void no_more_uses(Shop& s, int first, int last) {
    for (int t = first; t <= last; ++t) s.tactic_uses_left[t] = 0;
}

// Escalating tactics raise their own price.
void escalate(Shop& s, int t, int mp, int money) {
    // Raises the base costs; department rates and, for money, the day factor are applied on top
    // when the next use is charged.
    s.tactic_mp_cost[t] += mp;
    s.tactic_money_cost[t] += money;
}

// Staff-wide tactics act on every member employed by the shop.
template <typename Fn>
void for_each_employee(GameState& g, int shop, Fn fn) {
    // Scans the whole staff pool, calling fn with the pool index and the member only for members
    // employed by this shop.
    for (int m = 0; m < kPoolSize; ++m) {
        if (g.staff[m].state == kStaffEmployed && g.staff[m].shop == shop) fn(m, g.staff[m]);
    }
}

int employees_with_streak(GameState& g, int shop, int sign) {
    int n = 0;
    // Counts members whose streak has the given sign; sign -1 counts negative streaks, and a zero
    // streak is never counted.
    for_each_employee(g, shop, [&](int, StaffMember& m) { n += m.streak * sign > 0; });
    return n;
}

// A day of rest for everyone: the care tactics close the shop.
void staff_rest(GameState& g, int shop, int relief, int closed_days) {
    for_each_employee(g, shop, [&](int m, StaffMember& member) {
        // HP goes through recover_hp, while stress and motivation move by relief directly.
        recover_hp(g, m, 25);
        member.stress -= relief;
        member.motivation += relief;
    });
    // Closed days accumulate, so repeated care tactics lengthen the closure.
    g.shops[shop].closed_days += closed_days;
}

// Building works: the stock price first rises by the work's worth per
// share, then the facility bonus (done by the caller), then the builders
// move in.
void raise_stock_price_by_work(GameState& g, Shop& s, int t, int divisor) {
    if (s.holdings[0] <= 0) return;  // nobody holds the shares it would be spread over
    // Base money cost times the rate percentage times (day + 1000), over divisor. A base of 500 at
    // rate 100 on day 0 with divisor 10 gives 50000, and 1000 own shares raise the price by 50.
    const long long worth =
        (long long)s.tactic_money_cost[t] * s.dept_money_rate[3] / 100 * (g.day + 1000) / divisor;
    // The integer division truncates the per-share rise before it is added.
    s.stock_price += double(worth / s.holdings[0]);
}
void start_construction(GameState& g, int shop, int days) {
    // Sets rather than adds, so a new work replaces any remaining days; hold_back reads this value
    // to close further works.
    g.shops[shop].construction_days = days;
    add_log(g, "工事開始！", kLogConstruction, shop);
}
// An ordinary work takes 3 days, 1 once the shop has learnt to build fast.
int work_days(const Shop& s) {
    return has_tactic(s, kTacticFasterBuilding) ? 1 : 3;
}
void building_work(GameState& g, int shop, int t, int& facility, int bonus) {
    Shop& s = g.shops[shop];
    raise_stock_price_by_work(g, s, t, 10);
    facility += bonus;
    start_construction(g, shop, work_days(s));
}

// Share trades. Company c is 1 to 4; the buying price was charged as the
// tactic's money cost.
void buy_shares(Shop& s, int c) {
    // Only the holding changes here; hold_back already kept the lot from overrunning the company.
    s.holdings[c] += s.trading_lot;
}
void sell_shares(GameState& g, Shop& s, int c) {
    // The price is read before it is lowered, so the whole lot sells at the old price.
    const double price = g.company_share_price[c];
    s.holdings[c] -= s.trading_lot;
    s.funds += s.trading_lot * price;
    // The price falls by the proceeds spread over the company's shares, with max guarding zero.
    // Selling 100 at 50 with 10000 shares pays 5000 and lowers the price by 0.5.
    g.company_share_price[c] -= s.trading_lot * price / std::max(g.company_shares[c], 1);
}
void retire_own_shares(Shop& s) {
    const int old_total = s.shares_outstanding;
    const int new_total = old_total - s.trading_lot;
    // When the lot would leave fewer than one share, neither the count nor the price changes.
    if (new_total < 1) return;  // a company keeps at least one share
    s.shares_outstanding = new_total;
    // Keeps the total value: 1000 shares at 10, less a lot of 100, leaves 900 shares at about
    // 11.11.
    s.stock_price = s.stock_price * old_total / new_total;
}
void issue_shares(Shop& s) {
    // The count rises first, so the price cut uses the new total, and funds are credited at the
    // lowered price. 1000 shares at 10 with a lot of 100 become 1100 at about 9.09, raising about
    // 909.
    s.shares_outstanding += s.trading_lot;
    s.stock_price -= s.trading_lot * s.stock_price / std::max(s.shares_outstanding, 1);
    s.funds += s.trading_lot * s.stock_price;
}

// Sales: the shop's own sale, then every other shop that joins sales.
void sale(GameState& g, int shop, int ratio, int days) {
    // The originating shop's sale is set directly and it is skipped in the loop; other shops join
    // through start_sale only when they hold the join-sales tactic.
    g.shops[shop].sale_ratio = ratio;
    g.shops[shop].sale_days = days;
    for (int other = 0; other < kShopCount; ++other) {
        if (other != shop && has_tactic(g.shops[other], kTacticJoinSales))
            start_sale(g, other, ratio, days);
    }
}

// Publicity aimed at hunters by the size of their stock of weapons.
template <typename Fits>
void targeted_publicity(GameState& g, int shop, Fits fits) {
    // The affinity floor is twice the shop's advertising power.
    const int floor = 2 * g.shops[shop].advertising_power;
    for (int i = 0; i < kHunterSlots; ++i) {
        Hunter& h = g.hunters[i];
        // Dead hunters and those whose weapon count does not fit are skipped.
        if (g.hunter_status[i].life <= 0 || !fits(h.weapon_count)) continue;
        // Acts only when random(g.rng, 1) yields 0, and raises affinity to the floor without ever
        // lowering it.
        if (random(g.rng, 1) == 0) h.affinity[shop] = std::max(h.affinity[shop], floor);
    }
}

// clang-format off
// --- Department 0, 経営 ------------------------------------------------------

void apply_management(GameState& g, int shop, int t) {
    Shop& s = g.shops[shop];
    switch (t) {
        // Paired toggle: more or fewer holidays, each giving the other a use back.
        case 1:
            s.holidays_per_month += 2;
            // MP recovery moves with the holidays, 0.2 per step either way.
            s.mp_recovery += 0.2;
            s.tactic_uses_left[2] += 1;
            break;
        case 2:
            s.holidays_per_month -= 2;
            s.mp_recovery -= 0.2;
            s.tactic_uses_left[1] += 1;
            break;
        case 3: s.working_hours_ceiling += 3; break;
        case 4:
            // Resets the working-hours ceiling to 54 and clears tactic 3's uses and count, undoing
            // whatever 3 added.
            s.working_hours_ceiling = 54;
            s.tactic_uses_left[3] = 0;
            s.tactic_times_used[3] = 0;
            break;
        // Exclusive: one department's MP costs fall for good.
        case 5: case 6: case 7: case 8: case 9:
            // t - 5 selects department 0 to 4; 7 cuts department 2's MP rate by 20 points, which
            // effective_mp_cost then applies. The other four lose their uses, while the one used
            // keeps its own.
            s.dept_mp_rate[t - 5] -= 20;
            for (int other = 5; other <= 9; ++other) {
                if (other != t) s.tactic_uses_left[other] = 0;
            }
            break;
        // 10 MP per employee with a negative streak; 11 counts positive streaks instead.
        case 10: s.mp += 10 * employees_with_streak(g, shop, -1); break;
        case 11: s.mp += 10 * employees_with_streak(g, shop, +1); break;
        case 12: s.weekly_holiday = -1; break;
        case 13:
            s.mp_per_employee += 5;
            // Sets, rather than adds, exactly one use of 14.
            s.tactic_uses_left[14] = 1;
            break;
        case 15: s.extra_pct_a += 100; break;
        case 16: s.experience_bonus += 50; break;
        case 17: s.recovery_pct_new -= 20; break;
        // Staff calls, answered at the next daily shop step.
        case 20: s.event_staff = 2; break;
        case 21: s.event_staff = 1; break;
        // 22 and 23 exclude each other.
        case 22: no_more_uses(s, {23}); break;
        case 23: no_more_uses(s, {22}); break;
        case 24:
            for (StaffMember& m : g.staff) {
                // Only job seekers tied to this shop learn every row, and only for this shop.
                if (m.state != kStaffSeeker || m.shop != shop) continue;
                for (int row = 0; row < kKnownRows; ++row) m.known[row][shop] = 1;
            }
            break;
        case 25: s.insight += 5; break;
        case 26: s.insight += 7; break;
        case 27:
            // Every pool member, whatever their state or shop, becomes known on the trait row for
            // this shop.
            for (StaffMember& m : g.staff) m.known[kKnowTrait][shop] = 1;
            break;
        case 28: s.claim_factor -= 75; break;
        case 29: s.spirit_bonus += 20; break;
        case 33: s.extra_pct_b -= 50; break;
        // Exclusive training courses.
        case 34:
            s.training_bonus[0] += 20;
            no_more_uses(s, {35, 36});
            break;
        case 35:
            s.training_bonus[2] += 20;
            s.training_bonus[4] += 20;
            no_more_uses(s, {34, 36});
            break;
        case 36:
            s.training_bonus[1] += 30;
            s.training_bonus[3] += 30;
            no_more_uses(s, {34, 35});
            break;
        case 37: s.mp_recovery += 2; break;
        case 38: s.mp_recovery += 1; break;
        // Staff-wide care.
        case 39:
            for_each_employee(g, shop, [](int, StaffMember& m) {
                // Unlike staff_rest, HP is raised directly here and capped at 100.
                m.hp = std::min(m.hp + 25, 100.0);
                m.stress -= 25;
                m.motivation += 25;
            });
            s.closed_days += 1;
            break;
        case 40: case 42: case 43: staff_rest(g, shop, 10, 1); break;
        case 41: staff_rest(g, shop, 25, 5); break;
        case 46: case 47: case 48:
            // t - 46 picks chance 0 to 2; the gain grows with uses of the recruiting-bonus tactic,
            // 5 with none and 15 after two.
            s.trait_chance[t - 46] += 5 * s.tactic_times_used[kTacticRecruitingBonus] + 5;
            break;
        case 49:
            // Doubles every trait chance, including gains already made by 46 to 48.
            for (int& chance : s.trait_chance) chance *= 2;
            break;
        case 50: s.dissatisfaction_pct /= 4; break;
        default: break;  // standing effects only
    }
}

// --- Department 1, 財務 ------------------------------------------------------

void apply_finance(GameState& g, int shop, int t) {
    Shop& s = g.shops[shop];
    switch (t) {
        case 61: retire_own_shares(s); break;
        // t - 61 gives company 1 to 4.
        case 62: case 63: case 64: case 65: buy_shares(s, t - 61); break;
        case 66: s.trading_lot += 10; break;
        case 67:
            for (int& bonus : s.category_dev_bonus) bonus += 20;
            break;
        case 68:
            // Sets the quota step for every shop in the market, not only this one.
            for (Shop& other : g.shops) other.quota_step = 5;
            break;
        case 69: s.pickaxe_quota += 15; break;
        case 71: issue_shares(s); break;
        case 73: s.extra_pct_c -= 5; break;
        // 74 and 75 each halve the debt rate.
        case 74: case 75: s.debt_rate_pct /= 2; break;
        case 76: s.interest_rate_pct *= 2; break;
        // A chain: each gives the next its uses.
        case 79:
            s.extra_pct_c -= 10;
            s.tactic_uses_left[80] += 1;
            break;
        case 80:
            s.extra_pct_c -= 10;
            s.tactic_uses_left[81] += 1;
            break;
        case 81: s.extra_pct_c -= 10; break;
        // Scales with the shop's staff count at the moment of use.
        case 82: s.pickaxe_quota += 2 * s.staff_count; break;
        case 84:
            s.production_cost_pct -= 20;
            s.attack_quality_pct -= 10;
            break;
        // The pickaxe's list price, for every shop.
        case 86: g.data.weapons[kPickaxe].price += 100; break;
        case 87: s.dept_money_rate[2] -= 20; break;
        case 88: s.dept_money_rate[4] -= 20; break;
        case 90: s.extra_pct_d += 100; break;
        case 91: s.extra_pct_e += 100; break;
        case 92: s.tax_rate_pct -= 10; break;
        // t - 92 gives company 1 to 4.
        case 93: case 94: case 95: case 96: sell_shares(g, s, t - 92); break;
        case 97: s.funds += 100000; break;
        default: break;  // standing effects only
    }
}

// --- Department 2, 工事 ------------------------------------------------------

void apply_construction(GameState& g, int shop, int t) {
    Shop& s = g.shops[shop];
    switch (t) {
        case 121:  // the shop extension
            // The extension spreads its worth with divisor 5, twice the stock rise of an ordinary
            // work.
            raise_stock_price_by_work(g, s, t, 5);
            s.shop_size_level += 1;
            s.production_rate += 5;
            s.dev_rate += 5;
            s.service_rate += 5;
            s.checkout_rate += 5;
            // Raises the unlock level of every line in every category by 2.
            for (auto& category : s.unlock_level) {
                for (int& line : category) line += 2;
            }
            // The extension takes kTacticExtensionDays whether or not the shop builds fast.
            start_construction(g, shop, kTacticExtensionDays);
            break;
        case 122: s.warehouse_capacity += 200; break;
        case 123: building_work(g, shop, t, s.production_rate, 5); break;
        case 124:
            building_work(g, shop, t, s.recovery_power, 5);
            // Escalation follows the work, so the next use costs 25 more in base money.
            escalate(s, t, 0, 25);
            break;
        case 125: building_work(g, shop, t, s.service_rate, 5); break;
        case 126: building_work(g, shop, t, s.dev_rate, 5); break;
        case 127: building_work(g, shop, t, s.checkout_rate, 5); break;
        case 128: building_work(g, shop, t, s.stress_recovery_rate, 5); break;
        case 129: building_work(g, shop, t, s.advertising_power, 5); break;
        case 130: building_work(g, shop, t, s.spirit_bonus, 10); break;
        case 131: building_work(g, shop, t, s.experience_bonus, 5); break;
        case 132: building_work(g, shop, t, s.motivation_rate, 10); break;
        case 133:
            raise_stock_price_by_work(g, s, t, 10);
            // With no facility bonus, MP recovery rises by 0.1 instead.
            s.mp_recovery += 0.1;
            start_construction(g, shop, work_days(s));
            break;
        // Building only: no facility bonus and no stock price change.
        case 136: case 137: start_construction(g, shop, work_days(s)); break;
        case 138:
            // No building and no stock rise; all four rates gain 10 at once.
            s.production_rate += 10;
            s.dev_rate += 10;
            s.service_rate += 10;
            s.checkout_rate += 10;
            break;
        case 139:
            building_work(g, shop, t, s.featured_slots, 1);
            // building_work adds 1 first, and the cap then holds the result to 7.
            s.featured_slots = std::min(s.featured_slots, kMaxFeaturedSlots);
            break;
        case 140:
            building_work(g, shop, t, s.improve_rate, 5);
            escalate(s, t, 10, 25);
            break;
        default: break;  // standing effects only
    }
}

// --- Department 3, 開発 ------------------------------------------------------

void apply_development(GameState& g, int shop, int t) {
    Shop& s = g.shops[shop];
    switch (t) {
        // Escalating research of 研磨, 錬鉄, 細工.
        case 181: case 182: case 183:
            // Techniques end at level 50, however they are learnt.
            s.tech_level[t - 181] = std::min(s.tech_level[t - 181] + 1, kMaxTechLevel);
            // Each level raises that research's base cost by 1 MP and 100 money.
            escalate(s, t, 1, 100);
            break;
        // Exclusive: one weapon category becomes the speciality.
        case 184: case 185: case 186: case 187:
            // t - 184 picks category 0 to 3, which gains 100 development bonus and 3 on each
            // line's unlock level; all four, the used one included, lose their remaining uses.
            s.category_dev_bonus[t - 184] += 100;
            no_more_uses(s, 184, 187);
            for (int& line : s.unlock_level[t - 184]) line += 3;
            break;
        // Sets the days rather than adding to them.
        case 190: s.triple_research_days = 7; break;
        case 191: case 192: case 193:
            // t - 191 picks entry 0 to 2; all three then lose their uses.
            s.extra_pct_f[t - 191] += 30;
            no_more_uses(s, 191, 193);
            break;
        // Exclusive: sharper or sturdier weapons.
        case 195:
            s.attack_quality_pct += 20;
            s.durability_quality_pct -= 20;
            // Either choice removes the remaining uses of both.
            no_more_uses(s, {195, 196});
            break;
        case 196:
            s.durability_quality_pct += 20;
            no_more_uses(s, {195, 196});
            break;
        case 215:
            // Unlocks four consecutive weapons from each listed start if they are still locked;
            // unlike unlock_tied_weapons, none is made developable here.
            for (int first : {186, 270, 386}) {
                for (int w = first; w < first + 4; ++w) {
                    if (s.weapon_state[w] == kWeaponLocked) s.weapon_state[w] = kWeaponUnlocked;
                }
            }
            break;
        default: break;  // standing effects only
    }
}

// --- Department 4, 宣伝 ------------------------------------------------------

void apply_publicity(GameState& g, int shop, int t) {
    Shop& s = g.shops[shop];
    switch (t) {
        // A campaign chain: each step, once spent, opens the next.
        case 241:
            publicity(g, shop, 25, 100);
            // use_tactic has already decremented the uses, so 242 opens with 10 uses when 241's
            // last use is spent.
            if (s.tactic_uses_left[241] <= 0) s.tactic_uses_left[242] = 10;
            break;
        case 242:
            publicity(g, shop, 27, 110);
            // Likewise, 243 opens with 255 uses once 242 runs out.
            if (s.tactic_uses_left[242] <= 0) s.tactic_uses_left[243] = 255;
            break;
        case 243: publicity(g, shop, 30, 120); break;
        case 244: publicity(g, shop, 20, 200); break;
        case 245: publicity(g, shop, 10, 400); break;
        case 246: publicity(g, shop, 1, 1000); break;
        // 247 to 249 last 7 days at ratios 80, 50 and 0; 250 runs 84 days at 50.
        case 247: sale(g, shop, 80, 7); break;
        case 248: sale(g, shop, 50, 7); break;
        case 249: sale(g, shop, 0, 7); break;
        case 250: sale(g, shop, 50, 84); break;
        // 255 targets hunters with at most one weapon, 256 those with more than five.
        case 255: targeted_publicity(g, shop, [](int weapons) { return weapons <= 1; }); break;
        case 256: targeted_publicity(g, shop, [](int weapons) { return weapons > 5; }); break;
        // Starts a market-wide claims trend of kClaimBoomDays days.
        case 257: start_trend(g, kTrendClaims, kClaimBoomDays); break;
        // Exclusive: which appeal kind the shop stands for.
        case 258: case 259:
        case 260: {
            static const int kMultipliers[3][3] = {{130, 70, 70}, {70, 130, 70}, {70, 70, 130}};
            static const int kLine[3] = {0, 2, 1};
            std::copy(std::begin(kMultipliers[t - 258]), std::end(kMultipliers[t - 258]),
                      s.kind_multiplier);
            no_more_uses(s, 258, 260);
            for (auto& category : s.unlock_level) category[kLine[t - 258]] += 3;
            break;
        }
        // Once in the whole market.
        case 262: case 263:
            // Every shop, this one included, loses its uses of the tactic.
            for (Shop& other : g.shops) other.tactic_uses_left[t] = 0;
            break;
        // Only the ratio is set; the sale's days and joining shops are left alone.
        case 267: s.sale_ratio = 90; break;
        case 269:
            for_each_employee(g, shop, [&](int, StaffMember& m) {
                // Adds 5 advertising power per employee with either trait.
                if (m.trait == kTraitShopGirl || m.trait == kTraitHammerGirl) s.advertising_power += 5;
            });
            break;
        // Ends every advertising and sale tactic.
        case 271:
            s.service_rate += 50;
            no_more_uses(s, 241, 251);
            no_more_uses(s, 265, 268);
            no_more_uses(s, {272});
            // Also clears the times used of these six, so any rule testing their counts sees them
            // unused; 271 keeps its own uses and count.
            for (int ended : {251, 265, 266, 267, 268, 272}) s.tactic_times_used[ended] = 0;
            break;
        case 273: s.extra_value_a += 50; break;
        case 274: s.featured_slots = std::min(s.featured_slots + 1, kMaxFeaturedSlots); break;
        case 275: case 276:
            s.advertising_power += 5;
            // Each use adds 5 to both base costs.
            escalate(s, t, 5, 5);
            break;
        default: break;  // standing effects only
    }
}

// --- Desire ------------------------------------------------------------------

// The computer-run shop's desire for tactic t. b is the blackness as a whole
// number; r the shop's fame.
int desire(GameState& g, const Shop& s, int t) {
    // Blackness is truncated to an int.
    const int b = int(s.blackness);
    const int w = 100 - b;  // whiteness
    const double r = s.recognition;
    // Clamps double results into int range before converting.
    auto from = [](double v) { return int(std::clamp(v, -2e9, 2e9)); };
    // choose_rival_tactic only takes scores above 0, so any form that reaches 0 or below leaves
    // its tactic unchosen.
    switch (t) {
        case 4: case 13: return w * 100;
        // Random draws advance the shared generator even though nothing is applied.
        case 5: case 6: case 7: case 8: case 9: return random(g.rng, 10000) + 10000;
        case 12: return 25 * g.day + 100 * b;
        case 14: case 39: return 100 * b;
        case 15: return random(g.rng, 5000);
        case 18: return 4000 * g.game_mode;
        case 20: case 21: return random(g.rng, 2000);
        case 25: case 26: return random(g.rng, 1000) + 1000;
        case 27: case 28: return random(g.rng, 1000) + 3000;
        case 30: case 31: case 32: return random(g.rng, 1000) + 6000;
        case 33: case 34: return random(g.rng, 1000) + 7000;
        case 35: case 36: return random(g.rng, 1000) + 7700;
        case 37: return 8000;
        case 38: return 6000;
        case 44: return 5000;
        case 45: case 46: case 47: case 48: case 49: return random(g.rng, 1000) + 3000;
        // Zero at blackness 50; blackness 60 scores 3000, while 40 scores -3000.
        case 50: return 300 * b - 15000;

        case 62: case 63: case 64: case 65: {
            const int c = t - 61;
            // Rises 100 per share already held and falls with the company's share price.
            return from(random(g.rng, 1000) + 100.0 * s.holdings[c] - g.company_share_price[c]);
        }
        case 66: return random(g.rng, 1000);
        case 68: return 1;
        case 69: case 82: return g.game_mode == 7 ? 20000 : 1;
        // Positive only above whiteness 50; whiteness 70 scores 4000.
        case 70: return w * 200 - 10000;
        case 72: return w * 160 - 8000;
        case 73: return w * 150 - 7500;
        case 76: return from(s.funds / 10000);
        case 77: return 200 * b - 10000;
        case 78: return 220 * b - 11000;
        case 79: return 450 * b - 22500;
        case 80: return 400 * b - 20000;
        case 81: return 350 * b - 17500;
        case 85: return 150 * b - 7500;
        case 88: return 10000;
        case 92: return 250 * b - 12500;

        case 121: case 123: case 124: case 125: case 126: case 127: case 128: case 129: case 131:
        case 132: case 133: case 140: return random(g.rng, 1000);
        // Falls as days pass and as the warehouse grows, and turns negative once day plus capacity
        // exceeds 1000.
        case 122: return 1000 - g.day - s.warehouse_capacity;
        case 130: return random(g.rng, 500);
        case 134: case 135: return random(g.rng, 1000) + 1000;
        // Positive only above blackness 50.
        case 136: case 137: return b - 50;
        case 138: return 1000;
        case 139: return 2000;

        case 181: case 182: case 183: return random(g.rng, 2000);
        case 184: case 185: case 186: case 187: case 191: case 192: case 193:
            return random(g.rng, 10000) + 10000;
        case 189: case 194: return random(g.rng, 5000);
        case 199: return 4000;
        case 215: return 1;
        // Granted by share holdings.
        case 141: case 142: case 143: case 144: case 145: case 146: return 5000;
        case 205: case 206: case 207: case 208: case 209: case 210: case 211: case 212:
        case 213: return 5000;

        // Positive while recognition is below the stated level; 241 at recognition 1000 scores
        // 2000.
        case 241: return from((1400 - r) * 5);
        case 242: return from((1500 - r) * 5);
        case 243: return from((1600 - r) * 5);
        case 244: return from((1200 - r) * 6);
        case 245: return from((1300 - r) * 6);
        case 246: return from((1400 - r) * 6);
        case 247: return from((1000 - r) * 7);
        case 251: case 270: case 274: return 5000;
        case 252: case 253: return 3000;
        case 254: return 2000;
        case 258: case 259: case 260: return random(g.rng, 10000) + 10000;
        case 262: case 263: return 10000;
        case 264: return 2500;
        case 267: return 50 * b - 2500;
        // Grows as day / 10 outpaces the production rate: day 500 with rate 30 scores 1000.
        case 275: case 276: return (g.day / 10 - s.production_rate) * 50;
        // Unlisted slots score 0, so choose_rival_tactic never picks them.
        default: return 0;
    }
}

// clang-format on

}  // namespace

bool held_back_by_construction(int t) {
    // Names the building works that close during construction; 122 and 138 are not among them.
    return t == 121 || (t >= 123 && t <= 133) || t == 136 || t == 137 || t == 139;
}

int tactic_desire(GameState& g, int shop, int t) {
    return desire(g, g.shops[shop], t);
}

void apply_tactic(GameState& g, int shop, int t) {
    // Dispatches by t / 60; a slot beyond department 4 does nothing.
    switch (tactic_department(t)) {
        case 0:
            apply_management(g, shop, t);
            break;
        case 1:
            apply_finance(g, shop, t);
            break;
        case 2:
            apply_construction(g, shop, t);
            break;
        case 3:
            apply_development(g, shop, t);
            break;
        case 4:
            apply_publicity(g, shop, t);
            break;
        default:
            break;
    }
}

int tactic_effect(GameState& g, int shop, int t, bool evaluate_only) {
    // Out-of-range slots return 0 with no effect.
    if (t < 0 || t >= kShopTactics) return 0;
    // Evaluation returns the desire score without applying anything.
    if (evaluate_only) return tactic_desire(g, shop, t);
    apply_tactic(g, shop, t);
    // The applied path always returns 0.
    return 0;
}
