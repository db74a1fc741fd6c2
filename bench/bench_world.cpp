// The world's per-tick and per-day costs at full size: 10 000 living
// hunters and the 500-member staff pool.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_fixture.h"
#include "company/staff.h"
#include "core/random.h"
#include "world/calendar.h"
#include "world/game_state.h"
#include "world/hunters.h"

namespace {

std::unique_ptr<GameState> full_world() {
    auto g = make_game_state();
    seed_random(g->rng, 7);
    fill_bench_jobs(*g);
    for (int d = 0; d < kDungeonCount; ++d) g->dungeons[d].explored = d < 30 ? 50 : -1;
    while (create_hunter(*g, random(g->rng, 2) + 1, -1) == 1) {
    }
    // Every pool member employed, a hundred per shop, the rest seeking work.
    for (int i = 0; i < kPoolSize; ++i) {
        StaffMember& m = g->staff[i];
        m.appearance = i % 2 ? 4 : 0;
        m.role = i % 3 == 0 ? kCraftsman : kClerk;
        generate_member(*g, i);
        m.shop = i < 400 ? i % kShopCount : -1;
        m.state = i < 400 ? kStaffEmployed : kStaffSeeker;
    }
    g->day = 3;
    g->trend = kTrendSwords;
    g->trend_days = 1000000;
    g->tick = 6000;
    return g;
}

void BM_HuntersTick(benchmark::State& state) {
    auto g = full_world();
    for (auto _ : state) {
        hunters_tick(*g);
        if (++g->tick > 10200) g->tick = 4800;
    }
    state.counters["hunters"] = g->hunters_alive;
}
BENCHMARK(BM_HuntersTick);

// Rollovers one after another in a world full of hunters and staff: the
// mean cost of a day with its share of month ends (one day in 28), against
// BM_DayRollover's single mid-month day of a played game.
void BM_RolloverRunOfDays(benchmark::State& state) {
    auto g = full_world();
    for (auto _ : state) {
        day_rollover(*g);
        if (g->day > 1600) g->day = 3;
    }
    state.counters["hunters"] = g->hunters_alive;
}
BENCHMARK(BM_RolloverRunOfDays)->Unit(benchmark::kMicrosecond);

}  // namespace
