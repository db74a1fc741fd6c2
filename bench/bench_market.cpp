// The market's per-tick cost at full size: 10 000 hunters shopping at five
// busy shops, each with a full shelf and twenty clerks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <memory>

#include "app/clock.h"
#include "bench/bench_fixture.h"
#include "core/random.h"
#include "world/calendar.h"
#include "world/customers.h"
#include "world/game_state.h"
#include "world/hunters.h"
#include "world/shops.h"

namespace {

// Shop s's clerks take staff slots s * kClerksPerShop to s * kClerksPerShop + 19, so shop 2's
// clerk 5 is member 45.
constexpr int kClerksPerShop = 20;

// Zeroes each shop's totals before refilling, so calling it again at setup and at every day reset
// never piles up counts. It stocks 200 of each slot it keeps and caps every hunter at one weapon.
void restock(GameState& g) {
    for (Shop& s : g.shops) {
        s.total_stock = 0;
        s.kinds_in_stock = 0;
        for (int& k : s.kinds_per_category) k = 0;
        for (int w = 0; w < kShopWeapons; ++w) {
            // Slot 123 is kept (123 % 10 = 3), slot 127 is skipped (7 >= 6), and the pickaxe is
            // always skipped.
            if (w % 10 >= 6 || w == kPickaxe) continue;
            s.weapon_state[w] = kWeaponDeveloped;
            s.stock[w] = 200;
            s.total_stock += 200;
            s.kinds_in_stock += 1;
            // The category is the hundreds digit, so slot 123 counts toward category 1.
            s.kinds_per_category[w / 100] += 1;
        }
    }
    // Hunters put their weapons away so that they keep shopping.
    for (Hunter& h : g.hunters) h.weapon_count = std::min(h.weapon_count, 1);
}

// Setup order: the random seeds, jobs and weapon table come first, then each shop's init_shop,
// then restock. Clerks are listed before compute_factors runs for their shop, and hunters are
// created last.
std::unique_ptr<GameState> busy_market() {
    auto g = make_game_state();
    seed_random(g->rng, 11);
    seed_kit_random(g->rng, 11);
    fill_bench_jobs(*g);
    // Every field comes from the index. For w = 105: category 1, appeal_kind 0, appeal[0] = 50 + 8
    // = 58, price 25, attack 55.
    for (int w = 0; w < kWeaponCount; ++w) {
        WeaponDef& def = g->data.weapons[w];
        def.category = w / 100;
        def.appeal_kind = w % 3;
        def.appeal[w % 3] = 50 + w % 97;
        def.price = 20 + w % 50;
        def.attack = 30 + w % 40;
        def.durability = 30;
    }
    for (int s = 0; s < kShopCount; ++s) init_shop(*g, s);
    restock(*g);
    for (int s = 0; s < kShopCount; ++s) {
        Shop& shop = g->shops[s];
        for (int i = 0; i < kClerksPerShop; ++i) {
            const int m = s * kClerksPerShop + i;
            StaffMember& c = g->staff[m];
            c.state = kStaffEmployed;
            c.shop = s;
            c.role = kClerk;
            c.post = i % 4;
            c.skill_a = 60 + i;
            c.skill_b = 40 + i;
            c.stamina = c.eff_stamina = 80;
            // Appending through staff_count++ leaves each shop with staff_count 20 and list
            // entries in slot order.
            shop.staff_list[shop.staff_count++] = m;
        }
        // Runs only after all of this shop's clerks are listed.
        compute_factors(*g, s);
    }
    g->day = 3;
    g->tick = 6000;
    g->weather = kHeavyRain;  // few dungeon trips: most hunters shop
    // Keeps creating hunters until create_hunter returns something other than 1.
    while (create_hunter(*g, random(g->rng, 2) + 1, -1) == 1) {
    }
    // Walks every slot, not just the new hunters. Each hunter gets full health and a random status
    // timer, so the timers do not all start equal.
    for (int i = 0; i < kHunterSlots; ++i) {
        g->hunters[i].hp = g->hunters[i].max_hp;
        g->hunter_status[i].timer = random(g->rng, 300);
    }
    return g;
}

// Runs the clock through the shopping hours; at 17:00 the shops are
// restocked and emptied as at the day's end (outside the timing).
void next_tick(benchmark::State& state, GameState& g) {
    // Ticks up to kLastDungeonTick return at once. Only the tick after it triggers the reset, with
    // timing paused.
    if (++g.tick <= kLastDungeonTick) return;
    state.PauseTiming();
    g.tick = kWorkStartTick;
    restock(g);
    for (Shop& s : g.shops) {
        s.customers_now = 0;
        for (int& c : s.customers_now_by_category) c = 0;
        for (int& c : s.customer_list) c = -1;
    }
    // Sets every hunter slot to idle so the next day's shopping starts afresh.
    std::fill(std::begin(g.hunter_status.state), std::end(g.hunter_status.state), int(kHunterIdle));
    state.ResumeTiming();
}

// 2000 untimed ticks, with the tick advanced by hand, run before the loop.
void BM_MarketTick(benchmark::State& state) {
    auto g = busy_market();
    for (int i = 0; i < 2000; ++i) {  // into the day's rhythm first
        hunters_tick(*g);
        customers_tick(*g);
        ++g->tick;
    }
    // Sums customers over all iterations. kAvgIterations divides the sum by the iteration count,
    // giving the mean number in shops per tick.
    long long customers = 0;
    for (auto _ : state) {
        hunters_tick(*g);
        customers_tick(*g);
        for (const Shop& s : g->shops) customers += s.customers_now;
        next_tick(state, *g);
    }
    state.counters["customers_in_shops"] =
        benchmark::Counter(double(customers), benchmark::Counter::kAvgIterations);
    state.counters["hunters"] = g->hunters_alive;
}
BENCHMARK(BM_MarketTick)->Unit(benchmark::kMicrosecond);

// The tick is not advanced inside the loop, so each timed call works at the same tick. The counter
// below is one reading taken after the loop, not an average.
void BM_CustomersTick(benchmark::State& state) {
    auto g = busy_market();
    for (int i = 0; i < 2000; ++i) {
        hunters_tick(*g);
        customers_tick(*g);
        ++g->tick;
    }
    for (auto _ : state) customers_tick(*g);
    long long customers = 0;
    for (const Shop& s : g->shops) customers += s.customers_now;
    state.counters["customers_in_shops"] = double(customers);
}
BENCHMARK(BM_CustomersTick)->Unit(benchmark::kMicrosecond);

}  // namespace
