/*
 * Carries out management tactics for every shop, using a table of five departments. Each
 * department owns a block of 60 slots, and only its first..last range holds real tactics. Each day
 * refresh_tactic_availability marks which tactics a shop may reserve. choose_rival_tactic then
 * lets a computer-run shop reserve its highest positive desire, and try_use_reserved_tactic spends
 * that tactic once MP covers it; the player reserves through reserve_tactic instead. use_tactic
 * works in a fixed order: counts, costs and experience, level-ups, log and weapon unlocks, with
 * the tactic's own effect last. All of these share the Shop's per-tactic arrays and
 * reserved_tactic, which must name t before use_tactic will act.
 */
#include "tactics/catalogue.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "company/workshop.h"
#include "core/saturate.h"
#include "tactics/effects.h"
#include "tactics/tactic_id.h"
#include "tactics/tactic_list.h"
#include "world/calendar.h"
#include "world/event_log.h"
#include "world/game_state.h"
#include "world/presenter.h"
#include "world/profile.h"
#include "world/shops.h"

namespace {

// A department's display name and code, its real slot range, and the tooltip prefix that
// department_tooltip extends with experience figures.
struct Department {
    const char* name;
    const char* code;
    int first, last;  // real slots
    const char* tooltip;
};

// Indexed by department, so row d covers slots d*60 to d*60+59; finance, row 1, spans 60 to 119,
// but only 61 to 97 are real tactics.
const Department kDepartment[kDepartments] = {
    {"経営", "MANA", 1, 50, "経営系戦術@EXP "},    {"財務", "FINA", 61, 97, "財務系戦術@EXP "},
    {"工事", "CONS", 121, 146, "工事系戦術@EXP "}, {"開発", "DEVE", 181, 213, "開発系戦術@EXP "},
    {"宣伝", "PROP", 241, 276, "宣伝系戦術@EXP "},
};

// Weapons that become developable at once when their tactic unlocks them.
constexpr int kImmediateWeapons[] = {30,  85,  90,  94,  96,  97,  98, 162,
                                     212, 266, 297, 298, 342, 362, 397};
// Tactics that an outside shareholding grants a use of while they have never
// been used: the company, and the holding percentage each needs.
struct ShareGrant {
    int tactic;
    int company;  // 1 hunters' association, 2 mine, 3 research institute, 4 newspaper
    // The holding must exceed this percentage, not equal it, so exactly 20% grants nothing.
    int above_pct;
};
// Rows are checked independently, so a holding above 50% in company 3 satisfies 141, 142 and 143
// at once.
constexpr ShareGrant kShareGrants[] = {
    {141, 3, 20}, {142, 3, 30}, {143, 3, 50},                //
    {144, 2, 20}, {145, 2, 30}, {146, 2, 50},                //
    {205, 4, 20}, {206, 4, 30}, {207, 4, 40}, {208, 4, 50},  //
    {209, 1, 20}, {210, 1, 30}, {211, 1, 40}, {212, 1, 50},
};

// Only bounds the per-tactic arrays; it says nothing about whether the slot is a real tactic.
bool valid_tactic(int t) {
    return t >= 0 && t < kShopTactics;
}

bool immediate_weapon(int w) {
    return std::find(std::begin(kImmediateWeapons), std::end(kImmediateWeapons), w) !=
           std::end(kImmediateWeapons);
}

void grant_uses_from_holdings(Shop& s) {
    for (const ShareGrant& grant : kShareGrants) {
        // Re-run on every refresh, so the use is set back to 1 each day until the tactic is first
        // used; after that tactic_times_used is nonzero and the holding no longer matters.
        if (s.tactic_times_used[grant.tactic] == 0 &&
            s.holding_pct[grant.company] > grant.above_pct)
            s.tactic_uses_left[grant.tactic] = 1;
    }
}

bool conditions_met(const GameState& g, const Shop& s, int t) {
    const TacticDef& def = g.data.tactics[t];
    // Blackness must lie strictly between the tactic's bounds, so kNoLowerBound or kNoUpperBound
    // leaves that side open; a shop with no uses left is never eligible.
    return s.tactic_uses_left[t] > 0 && s.blackness > def.bw_lower && s.blackness < def.bw_upper &&
           s.dept_level[tactic_department(t)] >= def.dept_level_req;
}

// Trades that would overrun a company's shares, or sell more than is held,
// and building works while the builders are busy, are held back.
void hold_back(const GameState& g, Shop& s) {
    // Own-share percentage, with max guarding a zero share count; 960 held of 1000 gives 96, which
    // holds back retiring.
    const double own_pct = s.holdings[0] * 100.0 / std::max(s.shares_outstanding, 1);
    if (own_pct > 95 || s.holdings[0] + s.trading_lot >= s.shares_outstanding)
        s.tactic_available[kTacticRetireShares] = 0;
    // While builders are busy only the works named by held_back_by_construction close; other
    // construction tactics stay open.
    if (s.construction_days > 0) {
        for (int t = first_real_tactic(2); t <= last_real_tactic(2); ++t) {
            if (held_back_by_construction(t)) s.tactic_available[t] = 0;
        }
    }
    for (int c = 1; c <= 4; ++c) {
        // Buying closes when the lot would reach the company's total shares; selling closes unless
        // more than one lot is held, so a holding equal to the lot cannot be sold.
        if (s.holdings[c] + s.trading_lot >= g.company_shares[c])
            s.tactic_available[kTacticRetireShares + c] = 0;  // buying company c's shares
        if (s.trading_lot >= s.holdings[c]) s.tactic_available[kTacticSellShares + c] = 0;
    }
}

void unlock_tied_weapons(GameState& g, int shop, int t) {
    Shop& s = g.shops[shop];
    const bool by_quarters = t >= kTacticFirstQuarterWork && t <= kTacticLastQuarterWork;
    for (int w = 0; w < kShopWeapons; ++w) {
        if (g.data.weapons[w].unlock_tactic != t || s.weapon_state[w] != kWeaponLocked) continue;
        // Each further use of these works unlocks the next quarter.
        if (by_quarters && s.tactic_times_used[t] < w % 4) continue;
        s.weapon_state[w] = kWeaponUnlocked;
        // Listed weapons skip the unlocked stage and become developable at once; the others stay
        // merely unlocked.
        if (immediate_weapon(w)) make_developable(g, shop, w);
    }
}

void charge_costs(GameState& g, int shop, int t) {
    Shop& s = g.shops[shop];
    const TacticDef& def = g.data.tactics[t];
    const int d = tactic_department(t);
    const int c = s.tactic_mp_cost[t];
    // Experience is paid on the base MP cost, not the rate-adjusted one. The tactic's own
    // department gets ten times it, and departments d+1 and d+4 get twice it each. A base of 30 in
    // department 0 gives 300 to department 0 and 60 each to departments 1 and 4.
    s.dept_exp[d] += 10 * c;
    s.dept_exp[(d + 1) % kDepartments] += 2 * c;
    s.dept_exp[(d + 4) % kDepartments] += 2 * c;
    // The MP actually paid is rate-adjusted, matching effective_mp_cost, which
    // try_use_reserved_tactic checked beforehand.
    s.mp -= c * s.dept_mp_rate[d] / 100;

    const long long m = effective_money_cost(g, s, t);
    // Bounded tactics move the black/white accumulator a percent further
    // (lower bound) or a percent less (upper bound only).
    if (def.bw_lower != kNoLowerBound)
        s.incident_points += def.bw_change / 100;
    else if (def.bw_upper != kNoUpperBound)
        s.incident_points -= def.bw_change / 100;
    // A negative month means none is being recorded, and the monthly totals are left alone.
    const int month = record_month(g);
    if (month >= 0) {
        // Worked in 64 bits and clamped so that a large cost cannot wrap the int monthly total;
        // the cost enters as a negative amount.
        const long long spent = s.month_management_cost[month] - m;
        s.month_management_cost[month] = int(std::clamp<long long>(spent, INT32_MIN, INT32_MAX));
    }
    s.funds -= double(m);
    // Added on top of the bound adjustment above, so a lower-bounded tactic with bw_change 200
    // adds 202 in total, and an upper-only one adds 198.
    s.incident_points += def.bw_change;
}

}  // namespace

int tactic_department(int t) {
    // Callers must pass a valid slot for the result to fall in 0 to 4; 121 gives 2.
    return t / kTacticsPerDepartment;
}

bool is_real_tactic(int t) {
    // Out-of-range slots are rejected before the lookup. Slot 55 falls in department 0, whose real
    // slots end at 50, so it is not a tactic.
    if (!valid_tactic(t)) return false;
    const Department& d = kDepartment[tactic_department(t)];
    return t >= d.first && t <= d.last;
}

int first_real_tactic(int d) {
    // d is clamped, so an out-of-range department reads the nearest row; the three accessors below
    // do the same.
    return kDepartment[std::clamp(d, 0, kDepartments - 1)].first;
}

int last_real_tactic(int d) {
    return kDepartment[std::clamp(d, 0, kDepartments - 1)].last;
}

const char* department_name(int d) {
    return kDepartment[std::clamp(d, 0, kDepartments - 1)].name;
}

const char* department_code(int d) {
    return kDepartment[std::clamp(d, 0, kDepartments - 1)].code;
}

int effective_mp_cost(const Shop& s, int t) {
    // Integer arithmetic truncates: a base of 25 at rate 80 costs 20, and a base of 3 at rate 80
    // costs 2.
    return s.tactic_mp_cost[t] * s.dept_mp_rate[tactic_department(t)] / 100;
}

long long effective_money_cost(const GameState& g, const Shop& s, int t) {
    // The base money cost scaled by the department's percentage rate, worked in 64 bits.
    long long m = (long long)s.tactic_money_cost[t] * s.dept_money_rate[tactic_department(t)] / 100;
    // The share trades cost the lot's market value, set at each month end.
    if (t < kTacticRetireShares || t > kTacticLastShareBuy) m = (g.day + 1000LL) * m / 10;
    return m;
}

int level_up_need(int level) {
    // Levels 1 to 5 need 500, 800, 1300, 2000 and 2900; level 6 and above need a flat 4000.
    return level < 6 ? level * level * 100 + 400 : 4000;
}

void refresh_tactic_availability(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    // Grants come first so that a use given today is seen by conditions_met in the same pass.
    grant_uses_from_holdings(s);
    for (int t = 0; t < kShopTactics; ++t) {
        const int now = is_real_tactic(t) && conditions_met(g, s, t) ? 1 : 0;
        // The day is stamped only on the change from unavailable to available.
        if (now && !s.tactic_available[t]) s.tactic_available_since[t] = g.day;
        s.tactic_available[t] = now;
    }
    // Runs after the loop so that its closures override the conditions just computed.
    hold_back(g, s);
    // The list is rebuilt after hold_back, so the player's window shows the final state.
    if (shop == g.player_shop) rebuild_tactic_list(g);
}

void choose_rival_tactic(GameState& g, int shop) {
    if (shop == g.player_shop) return;
    Shop& s = g.shops[shop];
    // A shop left out of the market uses no tactic: several reach the
    // player, and its funds would pay for them without any sales.
    if (!shop_open(g, shop)) {
        s.reserved_tactic = -1;
        return;
    }
    // Starting best at 0 means only positive scores can win; if none is positive, the reservation
    // becomes -1.
    int best = 0;
    int choice = -1;
    for (int t = 0; t < kShopTactics; ++t) {
        if (s.tactic_available[t] != 1) continue;
        // Evaluation only: tactic_effect returns the desire score and applies nothing, though
        // desire may draw from the shared random generator.
        int score = tactic_effect(g, shop, t, true);
        // The bias only lifts tactics that already score above zero; it never makes a zero or
        // negative score positive.
        if (score > 0) score += s.dept_ai_bias[tactic_department(t)];
        // A later tactic must score strictly higher to replace an earlier one.
        if (score > best) {
            best = score;
            choice = t;
        }
    }
    s.reserved_tactic = choice;
}

void try_use_reserved_tactic(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    const int t = s.reserved_tactic;
    // Money is not asked for: funds may go below zero.
    if (t <= 0 || !valid_tactic(t) || s.mp < effective_mp_cost(s, t)) return;
    if (use_tactic(g, shop, t) != 1) return;
    // A successful use resets the department's AI bias to 0.
    s.dept_ai_bias[tactic_department(t)] = 0;
    if (shop == g.player_shop) g.frontend->play_sound(kSoundTacticUsed);
}

int use_tactic(GameState& g, int shop, int t) {
    Shop& s = g.shops[shop];
    // Only the reserved tactic runs, so the caller must reserve t first; nothing changes on
    // refusal.
    if (!valid_tactic(t) || t != s.reserved_tactic) return 0;
    s.tactic_uses_left[t] -= 1;
    // Both counts change before charge_costs and unlock_tied_weapons, which read them; effects
    // that test remaining uses see the already decremented value.
    s.tactic_times_used[t] += 1;
    charge_costs(g, shop, t);
    // Cleared before the effect, so each reservation yields at most one use.
    s.reserved_tactic = -1;

    const int d = tactic_department(t);
    // Checks the same three departments that charge_costs gave experience to.
    check_department_level_up(g, shop, d);
    check_department_level_up(g, shop, (d + 1) % kDepartments);
    check_department_level_up(g, shop, (d + 4) % kDepartments);
    add_log(g, "「" + g.data.tactics[t].name + "」を使用した", d, shop);
    // When a profile is loaded, the player's lifetime tally is kept there with saturating
    // addition.
    if (shop == g.player_shop && g.profile) add_saturating(g.profile->tactic_uses[t], 1);

    unlock_tied_weapons(g, shop, t);
    // The effect runs last, after costs, so an escalating tactic's new price applies only from its
    // next use.
    tactic_effect(g, shop, t, false);
    return 1;
}

void check_department_level_up(GameState& g, int shop, int d) {
    Shop& s = g.shops[shop];
    const int level = s.dept_level[d];
    // A department still at level 0 never levels up, however much experience it gathers.
    if (level == 0) return;
    const int need = level_up_need(level);
    if (s.dept_exp[d] < need) return;
    s.mp_recovery += 0.1;
    s.dept_level[d] = level + 1;
    // Surplus carries over: 900 experience at level 2 (need 800) leaves 100 at level 3, while 700
    // stays put.
    s.dept_exp[d] -= need;
    switch (d) {
        case 0:
            s.insight += 5;
            break;
        case 1:
            s.trading_lot += 20;
            break;
        case 2:
            s.warehouse_capacity += 200;
            // Reaching each even level (2, 4, 6, ...) adds one use of the shop extension.
            if (s.dept_level[d] % 2 == 0) s.tactic_uses_left[kTacticShopExtension] += 1;
            break;
        case 3:
            for (int& bonus : s.category_dev_bonus) bonus += 5;
            break;
        case 4:
            s.advertising_power += 5;
            break;
    }
}

void add_daily_mp(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    // mp is a double, so the cap is applied in double arithmetic.
    s.mp = std::min(s.mp + s.mp_recovery, double(kMaxMp));
}

int reserve_tactic(GameState& g, int t) {
    Shop& s = g.shops[g.player_shop];
    // Refused presses still play a sound, then return 0 without touching the reservation.
    if (!valid_tactic(t) || s.tactic_available[t] != 1) {
        g.frontend->play_sound(kSoundSelect);
        return 0;
    }
    // Pressing the reserved tactic again cancels it; any other available tactic replaces the
    // current reservation.
    if (s.reserved_tactic == t) {
        s.reserved_tactic = -1;
        g.frontend->play_sound(kSoundSelect);
    } else {
        s.reserved_tactic = t;
        g.frontend->play_sound(kSoundConfirm);
    }
    return 1;
}

std::string department_tooltip(const Shop& s, int d) {
    const int level = s.dept_level[d];
    // Shows experience and need divided by 10. min(400, L*L*10 + 40) equals level_up_need(L) / 10,
    // so level 3 with 1230 experience reads 123 / 130.
    return std::string(kDepartment[d].tooltip) + std::to_string(s.dept_exp[d] / 10) + " / " +
           std::to_string(std::min(400, level * level * 10 + 40)) + "@";
}

const char* bw_change_label(double bw_change) {
    if (bw_change > 0) return "Black";
    if (bw_change < 0) return "White";
    return "No Color";
}
