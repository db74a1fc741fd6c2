/*
 * Checks a game state against its consistency rules and returns one readable line per violation,
 * up to a limit. check_invariants checks the clock, day, shop indices and share price, then staff,
 * shops and hunters in that order. All checks write through one shared Report, which stops adding
 * lines at the limit but lets the checks run on. Staff and shop staff lists are checked against
 * each other in both directions, as are hunters and shop customer lists.
 */
#include "app/invariants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "world/game_state.h"

namespace {

// Holds a reference to the caller's vector, so its lines are the ones check_invariants returns; an
// unused index prints as -1 and an unused value as 0.
struct Report {
    std::vector<std::string>& out;
    int limit;
    bool full() const { return int(out.size()) >= limit; }
    void add(const char* what, int a = -1, int b = -1, double v = 0) {
        if (full()) return;
        char line[200];
        // A line reads like "negative stock [1, 3] value -2"; snprintf cuts anything past 199
        // characters.
        std::snprintf(line, sizeof line, "%s [%d, %d] value %g", what, a, b, v);
        out.push_back(line);
    }
    void range(const char* what, double v, double lo, double hi, int a, int b = -1) {
        // Written as a negated conjunction so that NaN, which fails every comparison, is reported
        // as out of range too.
        if (!(v >= lo && v <= hi)) add(what, a, b, v);
    }
    template <size_t N>
    void finite(const char* what, const double (&values)[N], int a) {
        for (size_t i = 0; i < N; ++i)
            if (!std::isfinite(values[i])) add(what, a, int(i), values[i]);
    }
    void finite(const char* what, double v, int a, int b = -1) {
        if (!std::isfinite(v)) add(what, a, b, v);
    }
};

// The four states in which a hunter counts as being at a shop and so must appear on its customer
// list.
bool in_visit(int state) {
    return state == kHunterWaiting || state == kHunterShopping || state == kHunterClaiming ||
           state == kHunterLeaving;
}

void check_staff(const GameState& g, Report& r) {
    for (int i = 0; i < kPoolSize; ++i) {
        const StaffMember& m = g.staff[i];
        r.range("staff hp outside 0..100", m.hp, 0, 100, i);
        r.range("staff company spirit outside 0..100", m.company_spirit, 0, 100, i);
        r.range("staff level outside 1..100", m.level, 1, 100, i);
        r.finite("staff stress not a number", m.stress, i);
        r.range("staff state unknown", m.state, kStaffSeeker, kStaffAway, i);
        r.range("staff role unknown", m.role, kClerk, kCraftsman, i);
        // An employed member must be listed exactly once by its shop; a missing entry and a
        // duplicate both show as listed != 1. The kPoolSize bound limits the search when
        // staff_count is bad, which check_shop_staff reports.
        if (m.state == kStaffEmployed) {
            if (m.shop < 0 || m.shop >= kShopCount) {
                r.add("employee without a shop", i, m.shop);
                continue;
            }
            const Shop& s = g.shops[m.shop];
            int listed = 0;
            for (int k = 0; k < s.staff_count && k < kPoolSize; ++k) listed += s.staff_list[k] == i;
            if (listed != 1)
                r.add("employee listed other than once by its shop", i, m.shop, listed);
        }
    }
}

void check_shop_staff(const GameState& g, const Shop& s, int shop, Report& r) {
    // A count outside 0..kPoolSize ends this shop's staff check, because the list loop below is
    // bounded by it.
    if (s.staff_count < 0 || s.staff_count > kPoolSize) {
        r.add("shop staff count out of range", shop, -1, s.staff_count);
        return;
    }
    if (s.craftsman_count < 0 || s.craftsman_count > s.staff_count)
        r.add("shop craftsman count out of range", shop, -1, s.craftsman_count);
    for (int k = 0; k < s.staff_count; ++k) {
        const int i = s.staff_list[k];
        if (i < 0 || i >= kPoolSize) {
            r.add("staff list entry out of range", shop, k, i);
            continue;
        }
        const StaffMember& m = g.staff[i];
        if (m.state != kStaffEmployed || m.shop != shop)
            r.add("listed member not employed by the shop", shop, i, m.state);
        // Craftsmen come first: with craftsman_count 2, entries 0 and 1 must be craftsmen and
        // every later entry a clerk.
        const int role = k < s.craftsman_count ? kCraftsman : kClerk;
        if (m.role != role) r.add("staff list not craftsmen first, then clerks", shop, i, m.role);
    }
}

void check_shop_customers(const GameState& g, const Shop& s, int shop, Report& r) {
    int listed = 0;
    for (int e = 0; e < kCustomerSlots; ++e) {
        const int h = s.customer_list[e];
        // Negative entries are empty slots and count toward nothing.
        if (h < 0) continue;
        ++listed;
        if (h >= kHunterSlots) {
            r.add("customer entry out of range", shop, e, h);
            continue;
        }
        const HunterStatusView hunter = g.hunter_status[h];
        if (hunter.shop != shop || !in_visit(hunter.state))
            r.add("listed customer not visiting the shop", shop, h, hunter.state);
    }
    // customers_now must match both the number of filled slots and the sum over categories.
    if (listed != s.customers_now)
        r.add("customer count differs from its list", shop, listed, s.customers_now);
    int by_category = 0;
    for (int c : s.customers_now_by_category) {
        if (c < 0) r.add("negative customers of a category", shop, -1, c);
        by_category += c;
    }
    if (by_category != s.customers_now)
        r.add("customers by category differ from the count", shop, by_category, s.customers_now);
}

void check_shops(const GameState& g, Report& r) {
    for (int shop = 0; shop < kShopCount; ++shop) {
        const Shop& s = g.shops[shop];
        for (int w = 0; w < kShopWeapons; ++w)
            if (s.stock[w] < 0) r.add("negative stock", shop, w, s.stock[w]);
        if (s.total_stock < 0) r.add("negative total stock", shop, -1, s.total_stock);
        check_shop_staff(g, s, shop, r);
        check_shop_customers(g, s, shop, r);
        // Each of these values must be finite; the line names the shop but not which value failed.
        for (double v :
             {s.funds, s.blackness, s.sale_freshness, s.avg_level, s.avg_wage, s.avg_months,
              s.incident_points, s.mp_recovery, s.mp, s.recognition, s.stock_price})
            r.finite("shop value not a number", v, shop);
        r.finite("appeal factor not a number", s.appeal_factor, shop);
        r.finite("attack factor not a number", s.attack_factor, shop);
        r.finite("durability factor not a number", s.durability_factor, shop);
        r.finite("unit cost not a number", s.unit_cost_mult, shop);
        r.finite("unit time not a number", s.unit_time_mult, shop);
        r.finite("holding share not a number", s.holding_pct, shop);
        r.finite("featured multiplier not a number", s.featured_mult, shop);
    }
}

void check_hunters(const GameState& g, Report& r) {
    // An out-of-range slot count ends the hunter check, because it bounds the loop over hunters.
    if (g.hunter_slots_used < 0 || g.hunter_slots_used > kHunterSlots) {
        r.add("hunter slots used out of range", -1, -1, g.hunter_slots_used);
        return;
    }
    int alive = 0;
    for (int i = 0; i < g.hunter_slots_used; ++i) {
        const Hunter& hunter = g.hunters[i];
        const HunterStatusView h = g.hunter_status[i];
        // Slots with no life are skipped entirely and do not count as alive.
        if (h.life <= 0) continue;
        ++alive;
        r.range("hunter weapon count outside 0..8", hunter.weapon_count, 0, kHunterWeapons, i);
        r.range("hunter state unknown", h.state, kHunterIdle, kHunterWalking, i);
        r.range("hunter shop out of range", h.shop, 0, kShopCount - 1, i);
        r.finite("hunter weapon attack not a number", hunter.weapon_attack, i);
        // The reverse of check_shop_customers: only a visiting hunter at a valid shop is looked
        // for on that shop's list.
        if (!in_visit(h.state) || h.shop < 0 || h.shop >= kShopCount) continue;
        const Shop& s = g.shops[h.shop];
        if (std::find(std::begin(s.customer_list), std::end(s.customer_list), i) ==
            std::end(s.customer_list))
            r.add("visiting hunter missing from the shop's customers", i, h.shop, h.state);
    }
    if (alive != g.hunters_alive)
        r.add("living hunters differ from their count", alive, -1, g.hunters_alive);
}

}  // namespace

std::vector<std::string> check_invariants(const GameState& g, int limit) {
    std::vector<std::string> out;
    Report r{out, limit};
    // The clock must lie in 4200..11099, and the day is printed as the first index.
    r.range("clock outside the day", g.tick, 4200, 11099, g.day);
    if (g.day < 0) r.add("day before the first", g.day);
    r.range("player's shop out of range", g.player_shop, 0, kShopCount - 1, -1);
    // At least one shop must be active.
    r.range("active shops out of range", g.shop_count, 1, kShopCount, -1);
    r.finite("company share price not a number", g.company_share_price, -1);
    check_staff(g, r);
    check_shops(g, r);
    check_hunters(g, r);
    return out;
}
