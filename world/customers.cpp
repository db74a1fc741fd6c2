/*
 * Runs the hunters' visits to the shops and the service inside them. choose_shop weighs every shop
 * by liking, affinity and mood and draws one; arrive puts the hunter in the shop's first free list
 * place and books the customer counts. Each tick, customers_tick pairs waiting and claiming
 * hunters with free clerks and sets their service time. When timers run out, wait_over or
 * serve_done settles the visit, using choose_weapon, units_sold, unit_price and book_sale for a
 * sale, and leave_shop frees the place. All of these draw from the one g.rng, so the order of
 * calls fixes the random sequence. publicity raises a shop's standing with many hunters at once,
 * and update_recognition averages that standing.
 */
#include "world/customers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>

#include "company/staff.h"
#include "core/random.h"
#include "core/saturate.h"
#include "core/sparse_scan.h"
#include "tactics/tactic_id.h"
#include "world/calendar.h"
#include "world/game_state.h"
#include "world/hunters.h"
#include "world/profile.h"

namespace {

// The length of the leave timer that start_leaving sets.
constexpr int kLeaveTicks = 30;
constexpr int kFetchAhead = 16;  // hunters between fetching a record and reading it
// The idle timer set when a hunter cannot get in and when it leaves a shop.
constexpr int kIdleAfterVisit = 150;

Shop& shop_of(GameState& g, int hunter) {
    return g.shops[std::clamp(g.hunter_status[hunter].shop, 0, kShopCount - 1)];
}

// The appeal kind a weapon is judged by: the first with a positive appeal,
// or value (with 0) when it has none.
int judged_kind(const WeaponDef& def) {
    // Kinds are tried in order 0, 1, 2: appeal {0, 5, 3} is judged as kind 1.
    for (int k = 0; k < 3; ++k) {
        if (def.appeal[k] > 0) return k;
    }
    return 2;
}

// The shop's price for w: the weapon's base price times the shop's sale ratio.
long long list_price(const GameState& g, const Shop& s, int w) {
    return (long long)g.data.weapons[w].price * s.sale_ratio;
}

// One unit of w leaves the shelf.
void take_from_stock(GameState& g, Shop& s, int w) {
    // Callers take a unit only with stock left: wait_over checks it and serve_done caps its units
    // by the stock. The kind counters fall only when the last unit goes, so a weapon counts as one
    // kind however many units it has.
    s.stock[w] -= 1;
    if (s.stock[w] == 0) {
        s.kinds_in_stock -= 1;
        s.kinds_per_category[std::clamp(g.data.weapons[w].category, 0, 3)] -= 1;
    }
    s.total_stock -= 1;
}

void start_leaving(HunterStatus st) {
    st.state = kHunterLeaving;
    st.timer = kLeaveTicks;
}

// A clerk counts as at the hunter's counter when posted to the hunter's category, and the
// weapon-book trait counts as at every counter. serve_done drains such a clerk's HP less.
bool at_counter(const StaffMember& clerk, const Hunter& h) {
    return clerk.post == h.category || clerk.trait == kTraitWeaponBook;
}

// The books of one unit sold at price f.
void book_sale(GameState& g, Shop& s, int w, int f) {
    const int category = std::clamp(g.data.weapons[w].category, 0, 3);
    const int d = record_day(g);
    const int m = record_month(g);
    // Day and month records are booked only when their slots exist (slot 0 or more); the lifetime
    // sums below are always booked.
    if (d >= 0) {
        s.day_units_sold[d] += 1;
        add_saturating(s.day_sales[d], f);
        add_saturating(s.day_category_sales[d][category], f);
    }
    if (m >= 0) {
        s.month_units_sold[m] += 1;
        add_saturating(s.month_sales[m], s.month_sales_beyond[m], f);
        add_saturating(s.month_category_sales[m][category], f);
        add_saturating(s.month_profit[m], f);
    }
    // A shop that trades for years sells for more than an int holds: the
    // sums stop at the top rather than turn negative.
    add_saturating(s.lifetime_sales, f);
    add_saturating(s.lifetime_category_sales[category], f);
    if (s.index == g.player_shop) {
        count_lifetime(g, kAllUnitsSold);
        count_lifetime(g, kAllSwordSales + category, f);
        // Each unit adds 10 to the player's recently-sold mark for w, up to 30, so three units
        // fill it.
        g.view.recently_sold[w] = std::min(g.view.recently_sold[w] + 10, 30);
    }
}

// After a purchase of w at shop s the hunter feels less for every shop
// (least for those it holds a card of or that bind their customers), then
// anew for the seller.
void purchase_feelings(GameState& g, Hunter& h, int s, int w, const StaffMember& clerk, double d) {
    const Shop& seller = g.shops[s];
    const WeaponDef& def = g.data.weapons[w];
    // The pull grows with the clerk's second skill and the weapon's attack and durability as this
    // shop made them, with durability counting double.
    const double base = clerk.skill_b + def.attack * seller.attack_factor[w] +
                        def.durability * seller.durability_factor[w] * 2;
    const bool poaching = has_tactic(seller, kTacticPoaching);
    const double pull = poaching ? base * 6 / 5 : base;
    for (int i = 0; i < kShopCount; ++i) {
        const Shop& other = g.shops[i];
        // The loss shrinks with a discount card and with every use of the loyalty tactic. A pull
        // of 300 takes 300 / 30 = 10 affinity with neither, and 300 / 42 = 7 with a card.
        const int loss = int(
            pull / (12 * h.discount_card[i] + 12 * other.tactic_times_used[kTacticLoyalty] + 30));
        // Each use of the floor tactic raises the lowest affinity the loss can leave by 49. With
        // none the floor is 1.
        const int floor = 49 * other.tactic_times_used[kTacticAffinityFloor] + 1;
        h.affinity[i] = std::max(h.affinity[i] - loss, floor);
    }
    // Poaching pulls customers from the others; the seller's own standing
    // follows the purchase as it does without the tactic.
    h.affinity[s] = int(base * d);
}

// Takes a random free clerk out of the list (kept in staff-list order):
// one at the hunter's counter if there is any, else any other one.
int take_free_clerk(GameState& g, int* free_clerks, int& free_count, int category,
                    bool& off_counter) {
    // off_counter reports that no free clerk had the hunter's post, so the draw was made among all
    // of them.
    int on_counter = 0;
    for (int i = 0; i < free_count; ++i) on_counter += g.staff[free_clerks[i]].post == category;
    off_counter = on_counter == 0;
    int nth = random(g.rng, (off_counter ? free_count : on_counter) - 1);
    int pick = 0;
    // Walks the list in order and counts the draw down over the eligible clerks only, stopping at
    // the one it lands on.
    for (; pick < free_count; ++pick) {
        if (!off_counter && g.staff[free_clerks[pick]].post != category) continue;
        if (nth-- == 0) break;
    }
    const int clerk = free_clerks[pick];
    // Closes the gap by shifting the rest left, so the list stays in staff-list order for the next
    // hunter. The caller must have at least one free clerk.
    std::copy(free_clerks + pick + 1, free_clerks + free_count, free_clerks + pick);
    --free_count;
    return clerk;
}

}  // namespace

namespace {

// A hunter's liking of a shop from the best appeal of each kind it can
// afford there.
void set_liking(GameState& g, Hunter& h, int shop, const int best[3]) {
    const int pref[3] = {h.pref_strong, h.pref_stylish, h.pref_value};
    long long liking = 0;
    for (int k = 0; k < 3; ++k) {
        // The kind whose trend is running counts double. With preferences {3, 2, 1} and best {10,
        // 0, 20}, the liking is 30 + 0 + 20 = 50, and 30 + 0 + 40 = 70 under the value trend.
        long long part = (long long)pref[k] * best[k];
        if (g.trend == kTrendStrong + k) part *= 2;
        liking += part;
    }
    h.liking[shop] = int(std::min<long long>(liking, INT_MAX));
    // The affinity is raised to at least 1, so a liked shop never has an affinity of zero or less.
    if (h.affinity[shop] <= 0) h.affinity[shop] = 1;
}

// A shop's weapons in stock as update_liking judges them, in weapon order,
// made once for a publicity push: it reaches thousands of hunters, and the
// shop stays as it is meanwhile.
struct JudgedStock {
    struct Entry {
        long long price;
        int category, kind, value;
    };
    // One entry per judged weapon, filled category block by category block.
    Entry entry[kShopWeapons];
    // Five starts bound four blocks: the fifth is the end of the last block.
    int block_start[5];  // the entries of weapon block c: block_start[c] .. block_start[c + 1]
};

void judge_stock(const GameState& g, const Shop& s, JudgedStock& judged) {
    int n = 0;
    // Blocks are recorded in category order, so the entries keep weapon order, as the per-shop
    // scan in update_liking does.
    for (int c = 0; c < 4; ++c) {
        judged.block_start[c] = n;
        for_each_positive(
            s.stock, c * kWeaponsPerCategory, (c + 1) * kWeaponsPerCategory, [&](int w) {
                const WeaponDef& def = g.data.weapons[w];
                const int k = judged_kind(def);
                judged.entry[n++] = {
                    list_price(g, s, w), def.category, k,
                    int(def.appeal[k] * s.appeal_factor[w] * s.kind_multiplier[k] / 10)};
            });
    }
    judged.block_start[4] = n;
}

// update_liking from the judged stock: the same entries in the same order.
void update_liking_judged(GameState& g, int hunter, int shop, const JudgedStock& judged) {
    Hunter& h = g.hunters[hunter];
    // A boom is the trend of the hunter's own category: category 0 matches kTrendSwords and
    // category 3 matches kTrendBows.
    const bool boom = g.trend == h.category + kTrendSwords;
    int best[3] = {0, 0, 0};
    const int c = std::clamp(h.category, 0, 3);
    // In a boom all four blocks are scanned. Otherwise only the hunter's own block is scanned,
    // clamped like in update_liking.
    const int first = boom ? 0 : judged.block_start[c];
    const int last = boom ? judged.block_start[4] : judged.block_start[c + 1];
    for (int e = first; e < last; ++e) {
        const JudgedStock::Entry& x = judged.entry[e];
        if (x.category != h.category && !boom) continue;
        // Only weapons priced below a tenth of the hunter's money count: with 5000 money the price
        // must be under 500.
        if (x.price >= h.money / 10) continue;
        best[x.kind] = std::max(best[x.kind], x.value);
    }
    set_liking(g, h, shop, best);
}

}  // namespace

void update_liking(GameState& g, int hunter, int shop) {
    Hunter& h = g.hunters[hunter];
    const Shop& s = g.shops[shop];
    const bool boom = g.trend == h.category + kTrendSwords;
    int best[3] = {0, 0, 0};
    // Weapons lie in blocks of a hundred by category: outside a boom only
    // the hunter's own block can count. This runs for every shop each time
    // a hunter works, so it is worth not scanning the other three.
    const int first = boom ? 0 : std::clamp(h.category, 0, 3) * kWeaponsPerCategory;
    // Both ends stay within the weapon table: the clamped category gives a block start of at most
    // 3 * kWeaponsPerCategory.
    const int last = boom ? kShopWeapons : first + kWeaponsPerCategory;
    for_each_positive(s.stock, first, last, [&](int w) {
        const WeaponDef& def = g.data.weapons[w];
        if (def.category != h.category && !boom) return;
        if (list_price(g, s, w) >= h.money / 10) return;
        const int k = judged_kind(def);
        const int v = int(def.appeal[k] * s.appeal_factor[w] * s.kind_multiplier[k] / 10);
        best[k] = std::max(best[k], v);
    });
    set_liking(g, h, shop, best);
}

long long shop_weights(GameState& g, int hunter, long long w[kShopCount]) {
    Hunter& h = g.hunters[hunter];
    // smallest starts at 100000, so when every weight is above that, no shop counts as the
    // smallest and none is halved.
    long long largest = LLONG_MIN, smallest = 100000;
    for (int i = 0; i < kShopCount; ++i) {
        // A shop that has not opened yet, or is closed today, gets nobody.
        const bool closed = i >= g.shop_count || g.shops[i].closed_days == 1;
        // Shops at or past shop_count and shops closed today get weight 0, and so can never be
        // drawn.
        w[i] = closed ? 0 : h.liking[i];
        largest = std::max(largest, w[i]);
        smallest = std::min(smallest, w[i]);
    }
    long long total = 0;
    for (int i = 0; i < kShopCount; ++i) {
        // Every shop equal to the largest weight is doubled, so if all are equal all are doubled.
        // The smallest keeps its rounded-up half: 7 becomes 4.
        if (w[i] == largest)
            w[i] *= 2;
        else if (w[i] == smallest)
            w[i] -= w[i] / 2;
        // For example, a liking of 5000 doubled to 10000 gives 100, times affinity 30 gives 3000,
        // and mood 150 gives 4500.
        w[i] = (w[i] / 100) * h.affinity[i];
        w[i] = w[i] * h.mood[i] / 100;
        // Kept within what one draw can cover.
        w[i] = std::min<long long>(w[i], INT_MAX / kShopCount);
        // Mood is reset to 100 after each weighting, so a publicity boost to mood counts in one
        // choice only.
        h.mood[i] = 100;
        total += w[i];
    }
    return total;
}

int choose_shop(GameState& g, int hunter) {
    long long w[kShopCount];
    const long long total = shop_weights(g, hunter, w);
    int chosen = -1;
    // The draw's range is the total clamped into int range.
    long long r = random(g.rng, int(std::clamp<long long>(total, 0, INT_MAX)));
    for (int i = 0; i < kShopCount; ++i) {
        r -= w[i];
        // Shops are walked in order and the first with positive weight where r reaches 0 or below
        // is taken. With weights {0, 4500, 1500} and r = 3000, shop 1 is chosen; r = 0 skips shop
        // 0 because its weight is 0.
        if (r <= 0 && w[i] > 0) {
            chosen = i;
            break;
        }
    }
    // Returns 3 when no shop has weight, when nothing was chosen, or when the chosen shop's list
    // is full, and 0 otherwise.
    if (total <= 0 || chosen < 0 || g.shops[chosen].customers_now >= kCustomerSlots) return 3;

    HunterStatus st = g.hunter_status[hunter];
    st.state = kHunterWalking;
    st.timer = 180;
    // The direction is 2 * draw - 1. With a draw of 0 for the offset, the start is 6 for direction
    // 1 and 294 for direction -1.
    st.street_dir = 2 * random(g.rng, 1) - 1;
    st.street_x = 150 - (random(g.rng, 12) + 144) * st.street_dir;
    st.street_y = 30;
    if (chosen != g.player_shop && random(g.rng, 1) == 0) st.street_x = 300 * st.street_dir;
    st.shop = chosen;
    // The chosen shop's liking is recomputed from its current stock and the hunter's money.
    update_liking(g, hunter, chosen);
    return 0;
}

int claim_value(const GameState& g, int hunter, int k) {
    const Hunter& h = g.hunters[hunter];
    const Shop& s = g.shops[std::clamp(g.hunter_status[hunter].shop, 0, kShopCount - 1)];
    double rate = g.claim_rate;
    if (g.trend == kTrendClaims) rate *= 5;
    // The first claim check, k = 1, takes 50 off the hunter's temper plus the shop's blackness.
    const double base = h.temper + s.blackness + (k == 1 ? -50 : 0);
    // The value grows with k squared. Temper 400, blackness 200, rate 3, factor 1 and k = 2 give
    // 600 * 6 * 2 / 3000 = 2.4, so 2.
    return int(base * (rate * s.claim_factor * k) * k / 3000);
}

bool claim_check(GameState& g, int hunter, int k) {
    // Passes only when the draw lands above 10000 - v, so a higher claim value gives a higher
    // chance.
    return random(g.rng, 10000) > 10000 - claim_value(g, hunter, k);
}

void arrive(GameState& g, int hunter) {
    Hunter& h = g.hunters[hunter];
    HunterStatus st = g.hunter_status[hunter];
    Shop& s = shop_of(g, hunter);
    int entry = 0;
    while (entry < kCustomerSlots && s.customer_list[entry] >= 0) ++entry;
    // A full list means every place holds a hunter; the hunter is turned away before any count is
    // booked.
    if (entry == kCustomerSlots) {
        // Too many walked here at once: the hunter turns back home.
        st.state = kHunterIdle;
        st.timer = kIdleAfterVisit;
        return;
    }
    st.state = claim_check(g, hunter, 1) ? kHunterClaiming : kHunterWaiting;
    // The wait lasts 5 * temper + 600 ticks: temper 100 gives 1100. timer_start keeps the full
    // length, which the bars in the customer view divide by.
    st.timer = h.timer_start = 5 * h.temper + 600;
    if (st.shop == g.player_shop) st.street_x = 1000 * st.street_dir;

    s.customer_list[entry] = hunter;
    const int category = std::clamp(h.category, 0, 3);
    s.customers_now += 1;
    s.customers_now_by_category[category] += 1;
    // Customers are booked per category by day and in total by month, each only when its record
    // slot exists.
    const int d = record_day(g);
    const int m = record_month(g);
    if (d >= 0) s.day_customers[d][category] += 1;
    if (m >= 0) s.month_customers[m] += 1;
    s.lifetime_customers += 1;
    if (st.shop == g.player_shop) count_lifetime(g, kAllCustomers);
}

void customers_tick(GameState& g) {
    for (Shop& s : g.shops) {
        for (int i = 0; i < s.staff_count; ++i) {
            StaffMember& m = g.staff[s.staff_list[i]];
            // A clerk on days off is held at 1, so it never counts as free; every other clerk's
            // timer counts down one per tick.
            if (m.days_off > 0)
                m.service_timer = 1;
            else
                m.service_timer -= 1;
        }
    }
    for (Shop& s : g.shops) {
        if (s.customers_now <= 0) continue;
        // The shop's free clerks, in staff-list order.
        int free_clerks[kPoolSize];
        int free_count = 0;
        for (int i = 0; i < s.staff_count; ++i) {
            const StaffMember& m = g.staff[s.staff_list[i]];
            // A clerk is free when its service timer is below 1, it has no days off left and its
            // role is clerk.
            if (m.role == kClerk && m.service_timer < 1 && m.days_off < 1)
                free_clerks[free_count++] = s.staff_list[i];
        }
        int seen = 0;
        // Stops when the clerks run out or every customer counted in customers_now has been seen,
        // so the list's trailing empty places are skipped.
        for (int e = 0; e < kCustomerSlots && free_count > 0 && seen < s.customers_now; ++e) {
            const int hunter = s.customer_list[e];
            if (hunter < 0) continue;
            ++seen;
            Hunter& h = g.hunters[hunter];
            HunterStatus st = g.hunter_status[hunter];
            if (st.state != kHunterWaiting && st.state != kHunterClaiming) continue;

            bool off_counter = false;
            const int clerk = take_free_clerk(g, free_clerks, free_count, h.category, off_counter);
            StaffMember& c = g.staff[clerk];

            // A clerk serving away from the hunter's counter without the weapon-book trait takes b
            // = 60 instead of 50, which makes the service a fifth longer.
            const int b = off_counter && c.trait != kTraitWeaponBook ? 60 : 50;
            // Integer steps from left to right. Temper 400 gives 500, times 50 is 25000, over
            // skill 50 is 500, times 200 is 100000, and over motivation 100 is 1000 ticks.
            int t = (510 - h.temper / 40) * b / std::max(c.skill_a, 1) * 200 /
                    std::max(c.motivation, 1);
            t = std::max(t, 1);
            // served_state records whether the hunter was claiming when served; serve_done reads
            // it to tell a complaint from a sale.
            h.served_state = st.state;
            st.timer = h.timer_start = t;
            // The clerk stays busy for the same t, so it becomes free again as the service ends.
            c.service_timer = t;
            h.clerk = clerk;
            st.state = kHunterShopping;
        }
    }
}

void wait_over(GameState& g, int hunter) {
    Hunter& h = g.hunters[hunter];
    HunterStatus st = g.hunter_status[hunter];
    Shop& s = shop_of(g, hunter);
    int& affinity = h.affinity[s.index];
    if (st.state == kHunterClaiming) {
        // Nobody listened: the hunter helps itself on the way out.
        start_leaving(st);
        const int w = choose_weapon(g, hunter);
        // Only a weapon index of 1 or more with stock is taken. Nothing is paid or booked for it.
        if (w >= 1 && s.stock[w] >= 1) {
            take_from_stock(g, s, w);
            give_weapon(g, hunter, s.index, w);
        }
    } else if (claim_check(g, hunter, 2)) {
        st.state = kHunterClaiming;
        // A hunter who starts to claim after waiting waits twice the previous length again.
        h.timer_start *= 2;
        st.timer = h.timer_start;
        // On the coin's 1 the hunter gives up at once, with half its affinity for this shop.
        if (random(g.rng, 1) == 1) {
            affinity = affinity / 2;
            start_leaving(st);
        }
    } else {
        // Giving up without a claim keeps the rounded-up half of the affinity: 7 becomes 4.
        affinity -= affinity / 2;
        start_leaving(st);
    }
    if (st.state == kHunterLeaving && s.index == g.player_shop) {
        st.street_x = 144 + random(g.rng, 12);
        st.street_y = 0;
    }
}

int choose_weapon(GameState& g, int hunter) {
    const Hunter& h = g.hunters[hunter];
    const Shop& s = shop_of(g, hunter);
    // The budget is 33 times the square root of the money: 10000 money gives 3300.
    const double budget = std::trunc(std::sqrt(double(std::max(h.money, 0))) * 33);
    int pref[3] = {h.pref_strong, h.pref_stylish, h.pref_value};
    // A strong, stylish or value trend doubles the matching preference.
    if (g.trend >= kTrendStrong && g.trend <= kTrendValue) pref[g.trend - kTrendStrong] *= 2;

    int c = std::clamp(h.category, 0, 3);
    // Under a weapon trend the hunter sometimes looks at the trend's block instead of its own.
    if (g.trend >= kTrendSwords && g.trend <= kTrendBows && kit_random(g.rng, 4) == 0)
        c = g.trend - kTrendSwords;

    int candidate[100];
    int score[100];
    int count = 0;
    long long total = 0;
    int best = 0, pick = 0, ties = -1;
    for (int w = c * kWeaponsPerCategory; w < (c + 1) * kWeaponsPerCategory; ++w) {
        // Out-of-stock weapons and the pickaxe are never candidates.
        if (s.stock[w] <= 0 || w == kPickaxe) continue;
        const WeaponDef& def = g.data.weapons[w];
        const int k = judged_kind(def);
        // A weapon with no appeal of any kind scores 0 but still stays a candidate.
        int v = def.appeal[k] > 0
                    ? int(def.appeal[k] * s.appeal_factor[w] * pref[k] * s.kind_multiplier[k] / 100)
                    : 0;
        const double price = double(list_price(g, s, w));
        // A weapon over budget keeps half the budget's share of its price. A price of 6600 against
        // a budget of 3300 leaves a quarter of the score.
        if (budget < price) v = int(v * (budget * 0.5 / price));
        candidate[count] = w;
        score[count] = v;
        ++count;
        total += v;
        if (v >= best) {
            // An equal score raises ties and may replace the pick through the draw; a higher score
            // resets ties to -1.
            ties = v == best ? ties + 1 : -1;
            if (random(g.rng, std::max(ties, 0)) == 0) pick = w;
            best = v;
        }
    }
    // Returns -1 when there are no candidates or every score is 0.
    if (total <= 0) return -1;
    // Most of the time the top-scoring pick is returned.
    if (random(g.rng, 19) != 0) return pick;
    // Now and then a hunter takes any weapon, by its share of the scores.
    long long r = random(g.rng, int(std::min<long long>(total, INT_MAX)));
    // The draw is spent against each score in turn, and the first weapon that brings r below 1 is
    // taken.
    for (int i = 0; i < count; ++i) {
        r -= score[i];
        if (r < 1) return candidate[i];
    }
    return -1;
}

int units_sold(GameState& g, int shop, int clerk) {
    const Shop& s = g.shops[shop];
    const StaffMember& c = g.staff[clerk];
    int t = 1000;
    // Each of the giveaway and bulk-discount tactics halves the draw range, so with both the range
    // is 250 and extra units come four times as often.
    if (has_tactic(s, kTacticGiveaway)) t /= 2;
    if (has_tactic(s, kTacticBulkDiscount)) t /= 2;
    // Skill 50 and motivation 100 give a pull of 5000, so the thresholds for a 2nd, 3rd and 4th
    // unit are 50, 33 and 25.
    const int pull = c.skill_b * c.motivation;
    int n = 1;
    // Each extra unit needs its own successful draw, after the one before it succeeded.
    if (random(g.rng, t) < pull / 100) {
        n = 2;
        if (random(g.rng, t) < pull / 150) {
            n = 3;
            if (random(g.rng, t) < pull / 200) n = 4;
        }
    }
    // A pushy clerk adds one unit up to 4; a very pushy clerk always sells 4.
    if (c.trait == kTraitPushy && n < 4) n += 1;
    if (c.trait == kTraitVeryPushy) n = 4;
    return n;
}

int unit_price(GameState& g, int hunter, int w) {
    const Hunter& h = g.hunters[hunter];
    const Shop& s = shop_of(g, hunter);
    long long f = list_price(g, s, w);
    const int featured = std::clamp(s.featured_slots, 0, 7);
    // Only the first featured_slots entries, at most 7, count. A featured weapon costs 80% and a
    // card takes 5% more: 1000 becomes 800 and then 760.
    if (std::find(s.featured, s.featured + featured, w) != s.featured + featured) f = f * 8 / 10;
    if (h.discount_card[s.index] == 1) f = f * 19 / 20;
    // Under the giveaway tactic a unit is sometimes free.
    if (has_tactic(s, kTacticGiveaway) && random(g.rng, 100) < 10) f = 0;
    return int(std::min<long long>(f, INT_MAX));
}

void give_weapon(GameState& g, int hunter, int shop, int w) {
    Hunter& h = g.hunters[hunter];
    // The hunters' own rules keep them at eight weapons; a ninth is lost.
    if (h.weapon_count < 0 || h.weapon_count >= kHunterWeapons) return;
    const Shop& s = g.shops[shop];
    const WeaponDef& def = g.data.weapons[w];
    // The weapon's attack and durability are stored as this shop's factors made them at the sale.
    h.weapon_attack[h.weapon_count] = def.attack * s.attack_factor[w];
    h.weapon_durability[h.weapon_count] = int(def.durability * s.durability_factor[w]);
    h.weapon_shop[h.weapon_count] = shop;
    h.weapon_count += 1;
}

void serve_done(GameState& g, int hunter) {
    Hunter& h = g.hunters[hunter];
    HunterStatus st = g.hunter_status[hunter];
    Shop& s = shop_of(g, hunter);
    // The clerk index is clamped to the staff pool.
    const int clerk = std::clamp(h.clerk, 0, kPoolSize - 1);
    StaffMember& c = g.staff[clerk];
    // The trait factor d is 0.75 for a smile, 1.0 for very happy and 0.5 otherwise.
    const double d = c.trait == kTraitSmile ? 0.75 : c.trait == kTraitVeryHappy ? 1.0 : 0.5;
    int& affinity = h.affinity[s.index];

    if (h.served_state == kHunterClaiming) {
        drain_hp(g, clerk, 1200);
        c.experience += int(s.avg_level * 200);
        // int(2 * d) is 1 for d 0.5 and 0.75 and 2 for 1.0, so only a very happy clerk doubles the
        // affinity after a claim; a surly clerk leaves it unchanged.
        if (c.trait != kTraitSurly) affinity *= int(2 * d);
    } else if (const int w = choose_weapon(g, hunter); w < 0) {
        c.experience += int(s.avg_level * 25);
        drain_hp(g, clerk, at_counter(c, h) ? 240 : 300);
        // Finding nothing to buy costs the shop the hunter's affinity rounded down to half.
        affinity -= affinity / 2;
    } else {
        int n = units_sold(g, s.index, clerk);
        int f = unit_price(g, hunter, w);
        // n is at least 1 here: choose_weapon returns only weapons with stock, and n is capped by
        // that stock.
        n = std::min(n, s.stock[w]);
        // Bulk discount takes 10% more off each unit when more than one unit is sold.
        if (n > 1 && has_tactic(s, kTacticBulkDiscount)) f = f * 9 / 10;
        for (int u = 0; u < n; ++u) {
            take_from_stock(g, s, w);
            add_saturating(h.money, -f);
            s.funds += f;
            add_saturating(c.feat, f);
            give_weapon(g, hunter, s.index, w);
            // Each unit is booked separately, so the day, month and lifetime sums grow by f per
            // unit.
            book_sale(g, s, w, f);
        }
        c.experience += int(s.avg_level * 25);
        // The discount card is given after the purchase, so it lowers the price from the next
        // visit on.
        if (has_tactic(s, kTacticDiscountCard)) h.discount_card[s.index] = 1;
        // A clerk at the hunter's counter loses 160 HP instead of 200.
        drain_hp(g, clerk, at_counter(c, h) ? 160 : 200);
        if (c.trait != kTraitSurly) purchase_feelings(g, h, s.index, w, c, d);
    }

    apply_experience(g, clerk);
    start_leaving(st);
    if (s.index == g.player_shop) {
        st.street_x = 150;
        st.street_y = 0;
    }
}

void leave_shop(GameState& g, int hunter) {
    const Hunter& h = g.hunters[hunter];
    Shop& s = shop_of(g, hunter);
    // Only the first entry holding the hunter is cleared, together with its counts.
    for (int& entry : s.customer_list) {
        if (entry != hunter) continue;
        entry = -1;
        s.customers_now -= 1;
        s.customers_now_by_category[std::clamp(h.category, 0, 3)] -= 1;
        break;
    }
    // The idle state and timer are set whether or not the hunter was found in the list.
    g.hunter_status[hunter].state = kHunterIdle;
    g.hunter_status[hunter].timer = kIdleAfterVisit;
}

void publicity(GameState& g, int shop, int reach, int strength) {
    const int a = g.shops[shop].advertising_power;
    const int used = std::min(g.hunter_slots_used, kHunterSlots);
    JudgedStock judged;
    judge_stock(g, g.shops[shop], judged);
    for (int i = 0; i < used; ++i) {
        // A push reaches hunters all over the table, each record over 300
        // bytes: the parts read here are fetched a few hunters ahead, so that
        // the push, one frame's work, does not wait on memory hunter after
        // hunter.
        if (i + kFetchAhead < used) {
            const char* ahead = reinterpret_cast<const char*>(&g.hunters[i + kFetchAhead]);
            for (std::size_t part : {offsetof(Hunter, category), offsetof(Hunter, liking),
                                     offsetof(Hunter, mood), offsetof(Hunter, pref_value)})
                __builtin_prefetch(ahead + part);
        }
        // Dead hunters are skipped before the draw, so they use no random number.
        if (g.hunter_status[i].life <= 0) continue;
        Hunter& h = g.hunters[i];
        // The chance grows with reach times advertising power: reach 50 and power 80 reach hunters
        // whose draw is below 40.
        if (random(g.rng, 99) >= reach * a / 100) continue;
        update_liking_judged(g, i, shop, judged);
        // Strength scaled by the same power sets a floor: affinity is raised to at least v and
        // mood to at least v + 100, and neither is ever lowered.
        const int v = strength * a / 100;
        h.affinity[shop] = std::max(h.affinity[shop], v);
        h.mood[shop] = std::max(h.mood[shop], v + 100);
    }
    update_recognition(g, shop);
    if (shop == g.player_shop) count_lifetime(g, kAllPromotions);
}

void update_recognition(GameState& g, int shop) {
    double sum = 0;
    const int used = std::min(g.hunter_slots_used, kHunterSlots);
    for (int i = 0; i < used; ++i) {
        if (i + kFetchAhead < used) {
            const Hunter& ahead = g.hunters[i + kFetchAhead];
            __builtin_prefetch(&ahead.affinity[shop]);
            __builtin_prefetch(&ahead.mood[shop]);
        }
        const Hunter& h = g.hunters[i];
        // Each living hunter adds affinity times mood over 10: affinity 50 at mood 100 adds 500.
        if (g.hunter_status[i].life > 0) sum += double(h.affinity[shop]) * h.mood[shop] / 10;
    }
    // The sum is divided by the living-hunter count, and a count of zero divides by 1.
    g.shops[shop].recognition = sum / std::max(g.hunters_alive, 1);
}
