// The workshop and the dungeons at full size: five shops whose 100
// employees each include 60 craftsmen spread over developments,
// production lines and pickaxes; 10 000 hunters on dungeon trips.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_fixture.h"
#include "company/workshop.h"
#include "core/random.h"
#include "world/dungeons.h"
#include "world/game_state.h"
#include "world/hunters.h"

namespace {

// Derives every table entry from its index. For weapon 47: dev_cost 57000, work_time 37,
// inspiration_difficulty 47, icon_number 24. For enemy 3: hp 230, attack 63, defence 43, agility
// 53, special 3.
void fill_tables(GameState& g) {
    for (int w = 0; w < kWeaponCount; ++w) {
        WeaponDef& d = g.data.weapons[w];
        d.dev_cost = 50000 + 1000 * (w % 10);
        d.work_time = 20 + w % 30;
        d.cost_rate = 3;
        d.price = 100;
        d.inspiration_difficulty = w % 60;
        d.icon_number = w / 2 + 1;
    }
    for (int e = 0; e < kEnemyCount; ++e) {
        EnemyDef& d = g.data.enemies[e];
        d.hp = 200 + 10 * e;
        d.attack = 60 + e;
        d.defence = 40 + e;
        d.agility = 50 + e;
        d.exp_reward = 100;
        d.money_reward = 50;
        d.special = e % 17;
    }
    fill_bench_jobs(g);
}

// Builds five identical shops with fixed tables and a seeded generator, so every run starts from
// the same workshop.
std::unique_ptr<GameState> full_workshops() {
    auto g = make_game_state();
    seed_random(g->rng, 11);
    fill_tables(*g);
    for (int s = 0; s < kShopCount; ++s) {
        Shop& shop = g->shops[s];
        for (int w = 0; w < kShopWeapons; ++w) {
            // States cycle with w % 3: 0 is developed, 1 is developable, 2 is unlocked.
            shop.weapon_state[w] = w % 3 == 0   ? kWeaponDeveloped
                                   : w % 3 == 1 ? kWeaponDevelopable
                                                : kWeaponUnlocked;
            shop.unit_cost_mult[w] = shop.unit_time_mult[w] = 1.0;
        }
        // Comes after the loop so that it overrides whatever state w % 3 gave the pickaxe slot.
        shop.weapon_state[kPickaxe] = kWeaponDeveloped;
        for (int i = 0; i < 100; ++i) {
            const int member = s * 100 + i;
            StaffMember& m = g->staff[member];
            m.shop = s;
            m.state = kStaffEmployed;
            m.role = i < 60 ? kCraftsman : kClerk;
            m.eff_stamina = 100;
            m.eff_skill_a = 200 + i;
            m.eff_skill_b = 150 + i;
            m.trait = i % 36;
            // Craftsmen on 40 different weapons: developments, products, pickaxes.
            m.post = i < 60 ? (i % 4 == 0 ? kPickaxe : (i * 7) % kShopWeapons) : i % 4;
            shop.staff_list[i] = member;
        }
        // Both counts are set directly because staff_list was filled by index. They must be in
        // place before the two compute calls that follow.
        shop.staff_count = 100;
        shop.craftsman_count = 60;
        compute_workforce(*g, s);
        compute_tech_rates(*g, s);
    }
    g->tick = 4800;
    return g;
}

void BM_WorkshopTick(benchmark::State& state) {
    auto g = full_workshops();
    for (auto _ : state) {
        workshop_tick(*g);
        // Once the tick passes workshop_end_tick, it wraps back to 4800, so the loop stays within
        // the workshop's hours.
        if (++g->tick > workshop_end_tick(*g)) g->tick = 4800;
    }
}
BENCHMARK(BM_WorkshopTick);

std::unique_ptr<GameState> full_dungeons() {
    auto g = make_game_state();
    seed_random(g->rng, 12);
    fill_tables(*g);
    generate_dungeons(*g);
    build_dungeon_map(*g, true, 768);
    for (int d = 0; d < kDungeonCount; ++d) {
        // Dungeons 0 to 39 get explored = 50 and the rest -1. All of them get progress 400.
        g->dungeons[d].explored = d < 40 ? 50 : -1;
        g->dungeons[d].progress = 400;
    }
    while (create_hunter(*g, random(g->rng, 20) + 1, -1) == 1) {
    }
    g->tick = 6000;
    return g;
}

// Every one of the 10 000 hunters fights one battle.
void BM_DungeonBattles(benchmark::State& state) {
    auto g = full_dungeons();
    for (auto _ : state) {
        for (int i = 0; i < kHunterSlots; ++i) {
            Hunter& h = g->hunters[i];
            // Keep the population whole and armed so every pass is the same work.
            g->hunter_status[i].life = 20;
            h.hp = h.max_hp;
            h.weapon_count = 1;
            h.weapon_durability[0] = 50;
            dungeon_battle(*g, i, choose_dungeon_level(*g, i));
        }
    }
    // kIsRate divides the total by elapsed time, so the counter reads battles per second.
    state.counters["battles"] =
        benchmark::Counter(double(state.iterations()) * kHunterSlots, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DungeonBattles)->Unit(benchmark::kMillisecond);

// The exploration step of the map, with 10 000 hunters in the world.
void BM_ExploreStep(benchmark::State& state) {
    auto g = full_dungeons();
    // Repeats explore_step on one unchanged world, with no tick advance between calls.
    for (auto _ : state) explore_step(*g);
}
BENCHMARK(BM_ExploreStep);

}  // namespace
