#include "world/hunters.h"

#include <algorithm>
#include <climits>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/random.h"
#include "core/sanitize.h"
#include "core/saturate.h"
#include "world/calendar.h"
#include "world/customers.h"
#include "world/dungeons.h"
#include "world/game_state.h"

namespace {

// The job record of an index, clamped so that a bad index from a file
// cannot read outside the table.
const JobDef& job_def(const GameState& g, int job) {
    return g.data.jobs[std::clamp(job, 0, kJobCount - 1)];
}

// The trend in a weapon category pulls hunters of the neighbouring one over.
void trend_drift(GameState& g, Hunter& h) {
    if (random(g.rng, 10) != 0) return;
    if (g.trend == kTrendSwords && h.category == 1)
        h.category = 0;
    else if (g.trend == kTrendSpears && h.category == 2)
        h.category = 1;
    else if (g.trend == kTrendAxes && h.category == 0)
        h.category = 2;
}

void class_change(Hunter& h, HunterStatus st, const JobDef& old_job) {
    h.class_changed = 1;
    int q = h.temper / 100;
    int step = q < old_job.branch_a ? 1 : q > old_job.branch_b ? 3 : 2;
    h.job = std::min(h.job + step, kJobCount - 1);
    st.life += 20;
    h.max_hp += 2 * old_job.base_hp;
    h.attack += old_job.base_attack;
    h.defence += old_job.base_defence;
    h.agility += old_job.base_agility;
    h.category = old_job.weapon_category;
}

}  // namespace

int starting_job(int c) {
    if (c <= 16) return 0;
    if (c <= 26) return 16;
    if (c <= 41) return 4;
    if (c <= 52) return 20;
    if (c <= 67) return 8;
    if (c <= 78) return 24;
    if (c <= 89) return 12;
    return 28;
}

int create_hunter(GameState& g, int exp_thousands, int job) {
    if (job == -1) job = starting_job(random(g.rng, 99));
    int slot = 0;
    while (slot < kHunterSlots && g.hunter_status[slot].life > 0) ++slot;
    if (slot == kHunterSlots) return -1;

    Hunter& h = g.hunters[slot];
    HunterStatus st = g.hunter_status[slot];
    st.life = 20;
    st.state = kHunterIdle;
    st.timer = random(g.rng, 255);
    st.shop = 0;
    h.exp = exp_thousands * 1000;
    h.level = 0;
    h.job = std::clamp(job, 0, kJobCount - 1);
    h.special = 0;
    h.hp = 0;
    h.class_changed = 0;
    h.money = random(g.rng, 100000) + 200000;
    for (int w = 0; w < 4; ++w) h.weapon_attack[w] = random(g.rng, 200) + 300;
    for (int w = 0; w < 4; ++w) h.weapon_durability[w] = random(g.rng, 40) + 20;
    for (int w = 0; w < 4; ++w) h.weapon_shop[w] = 0;
    h.weapon_count = random(g.rng, 3) + 1;
    h.deepest = 1;

    const JobDef& j = job_def(g, h.job);
    h.max_hp = 2 * j.base_hp;
    h.attack = j.base_attack;
    h.defence = j.base_defence;
    h.agility = j.base_agility;
    h.category = j.weapon_category;

    for (int& card : h.discount_card) card = 0;

    switch (h.category) {
        case 0:
            h.temper = random(g.rng, 40) + 30;
            break;
        case 1:
            h.temper = random(g.rng, 60);
            break;
        case 2:
            h.temper = random(g.rng, 50) + 50;
            break;
        default:
            h.temper = random(g.rng, 100);
            break;
    }

    h.pref_strong = random(g.rng, 50) + 75;
    int c = random(g.rng, 200);
    h.pref_stylish = c;
    h.pref_value = 200 - c;

    for (int s = 0; s < kShopCount; ++s) {
        h.affinity[s] = g.shops[s].awareness_base + 50;
        update_liking(g, slot, s);
        h.mood[s] = 100;
        h.liking[s] = std::max(h.liking[s], 100);
    }

    level_up(g, slot);
    g.hunters_alive += 1;
    g.hunter_slots_used = std::max(g.hunter_slots_used, slot + 1);
    return 1;
}

void level_up(GameState& g, int hunter) {
    Hunter& h = g.hunters[hunter];
    HunterStatus st = g.hunter_status[hunter];
    while (h.exp > 999) {
        const JobDef& j = job_def(g, h.job);
        h.max_hp += (j.hp_growth / 100) * 5;
        st.life += 2;
        if (random(g.rng, 99) < j.hp_growth % 100) h.max_hp += 10;
        if (random(g.rng, 99) < j.attack_growth) h.attack += 1;
        if (random(g.rng, 99) < j.defence_growth) h.defence += 1;
        if (random(g.rng, 99) < j.agility_growth) h.agility += 1;
        h.exp -= 1000;
        h.level += 1;

        if (h.level >= j.class_change_level && h.class_changed == 0) class_change(h, st, j);
        trend_drift(g, h);

        h.pref_stylish += random(g.rng, 1);
        if (h.pref_value > 1) h.pref_value -= random(g.rng, 1);
        if (g.trend == kTrendStrong) h.pref_strong += 1;
        if (g.trend == kTrendStylish) h.pref_stylish += 1;
        if (g.trend == kTrendValue) h.pref_value += 1;
    }
}

namespace {

// One hunter's tick: the activity whose time is up ends, or the hunter
// moves one step along the street.
ZV_NO_ADDRESS_CHECKS
inline void hunter_step(GameState& g, int i, int player_shop) {
    HunterStatusTable& t = g.hunter_status;
    if (t.life[i] <= 0) return;
    if (t.timer[i] < 1) {
        switch (t.state[i]) {
            case kHunterIdle:
                decide(g, i);
                break;
            case kHunterWalking:
                arrive(g, i);
                break;
            case kHunterWaiting:
            case kHunterClaiming:
                wait_over(g, i);
                break;
            case kHunterShopping:
                serve_done(g, i);
                break;
            case kHunterLeaving:
                leave_shop(g, i);
                break;
            default:
                break;
        }
        return;
    }
    t.timer[i] -= 1;
    // Those who walk into or leave the player's shop move on its front.
    if (t.shop[i] == player_shop) {
        if (t.state[i] == kHunterLeaving) {
            t.street_y[i] += 1;
            return;
        }
        if (t.state[i] == kHunterWalking && t.timer[i] <= 30) {
            t.street_y[i] -= 1;
            return;
        }
    }
    t.street_x[i] += t.street_dir[i];
}

#if defined(__SSE2__)
// Four hunters from slot i: the lanes (all bits set) of those whose tick is
// more than a step along the street, and of the living.
struct Lanes {
    __m128i special, alive, last_step;  // last_step: those whose timer is 1
};
ZV_NO_ADDRESS_CHECKS
inline Lanes lanes_of(const HunterStatusTable& t, int i, __m128i player_shop) {
    auto load = [i](const int* column) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(column + i));
    };
    const __m128i zero = _mm_setzero_si128();
    const __m128i alive = _mm_cmpgt_epi32(load(t.life), zero);
    const __m128i timer = load(t.timer);
    const __m128i due = _mm_cmpgt_epi32(_mm_set1_epi32(1), timer);
    // Leaving (4) or walking (5): the state with its lowest bit set is 5.
    static_assert((kHunterLeaving | 1) == kHunterWalking);
    const __m128i on_front =
        _mm_and_si128(_mm_cmpeq_epi32(_mm_or_si128(load(t.state), _mm_set1_epi32(1)),
                                      _mm_set1_epi32(kHunterWalking)),
                      _mm_cmpeq_epi32(load(t.shop), player_shop));
    // The dead whose timer is 1 are fetched too, for nothing, but rarely.
    return {_mm_and_si128(alive, _mm_or_si128(due, on_front)), alive,
            _mm_cmpeq_epi32(timer, _mm_set1_epi32(1))};
}
// The step of four hunters none of whom is special: the living count down
// and move along the street.
ZV_NO_ADDRESS_CHECKS
inline void step_lanes(HunterStatusTable& t, int i, __m128i alive) {
    auto* timer = reinterpret_cast<__m128i*>(t.timer + i);
    auto* x = reinterpret_cast<__m128i*>(t.street_x + i);
    const __m128i dir = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t.street_dir + i));
    // alive is -1 in the lanes of the living
    _mm_storeu_si128(timer, _mm_add_epi32(_mm_loadu_si128(timer), alive));
    _mm_storeu_si128(x, _mm_add_epi32(_mm_loadu_si128(x), _mm_and_si128(dir, alive)));
}

#endif

}  // namespace

// Runs for every hunter slot at every tick, in slot order. Most hunters only
// count down and move along the street, so eight at a time are tested with
// vector instructions and, when none of them has an activity ending or walks
// at the player's shop, stepped together; otherwise the eight take their
// steps one by one, as the handlers draw random numbers in slot order. A
// handler changes only its own hunter's status, and the eight are tested
// just before they step, so every hunter sees what a plain loop would show.
// AddressSanitizer is kept out of this loop (see core/sanitize.h): its
// indices are bounded by kHunterSlots just below; the handlers it calls are
// checked.
ZV_NO_ADDRESS_CHECKS
void hunters_tick(GameState& g) {
    const int used = std::min(g.hunter_slots_used, kHunterSlots);
    // Read once: the compiler cannot know that the handlers leave it alone.
    const int player_shop = g.player_shop;
    HunterStatusTable& t = g.hunter_status;
    int i = 0;
#if defined(__SSE2__)
    const __m128i shop = _mm_set1_epi32(player_shop);
    for (; i + 8 <= used; i += 8) {
        const Lanes a = lanes_of(t, i, shop);
        const Lanes b = lanes_of(t, i + 4, shop);
        // The records of those whose activity ends at the next tick, over
        // 300 bytes each and far apart, are fetched into the cache a tick
        // before their handlers read them: at noon most hunters come back
        // from their morning trip within a few frames, and a decision that
        // waited for its record from memory took longer than all the rest of
        // it. (Written out here: a function of prefetches alone counts as one
        // without effects, and the compiler drops its calls.)
        for (int soon = _mm_movemask_ps(_mm_castsi128_ps(a.last_step)) |
                        _mm_movemask_ps(_mm_castsi128_ps(b.last_step)) << 4;
             soon != 0; soon &= soon - 1) {
            const char* record =
                reinterpret_cast<const char*>(&g.hunters[i + __builtin_ctz(unsigned(soon))]);
            for (int line = 0; line < 4; ++line) _mm_prefetch(record + 64 * line, _MM_HINT_T0);
        }
        if (_mm_movemask_epi8(_mm_or_si128(a.special, b.special)) != 0) {
            for (int k = i; k < i + 8; ++k) hunter_step(g, k, player_shop);
            continue;
        }
        step_lanes(t, i, a.alive);
        step_lanes(t, i + 4, b.alive);
    }
#endif
    for (; i < used; ++i) hunter_step(g, i, player_shop);
}

int shopping_weight(const GameState& g, const Hunter& h) {
    if (h.weapon_count >= 5) return 0;
    switch (clock_hour(g.tick)) {
        case 9:
            return 300;
        case 10:
            return 500;
        case 11:
            return 700;
        case 12:
            return 600;
        case 13:
            return 1000;
        case 14:
            return 900;
        case 15:
            return 800;
        case 16:
            return 700;
        case 17:
            return 600;
        default:
            return 500;
    }
}

int dungeon_weight(const GameState& g) {
    switch (g.weather) {
        case kClear:
            return 20000;
        case kCloudy:
            return 15000;
        case kRain:
            return 10000;
        default:
            return 2000;
    }
}

int rest_weight(const Hunter& h) {
    double missing = double(h.hp - h.max_hp) * 1000.0 / double(std::max(h.max_hp, 1));
    // Kept well inside int so that the weights can be summed.
    return int(std::min(missing * missing, 100000000.0));
}

int money_threshold(const GameState& g, const Hunter& h) {
    int base = g.day / 7 + 2 * h.level + 98;
    int unit = h.category == 0 ? 1000 : h.category == 3 ? 1700 : 1200;
    return base * unit;
}

int budget(const Hunter& h) {
    return int(std::sqrt(double(std::max(h.money, 0))) * 33.0);
}

int choose_activity(GameState& g, int hunter) {
    const Hunter& h = g.hunters[hunter];
    const int a = shopping_weight(g, h);
    const int b = dungeon_weight(g);
    const int r = rest_weight(h);
    const int d = random(g.rng, a + b + r) + 1;
    int choice = d <= a           ? kGoShopping
                 : d <= a + b     ? kGoDungeon
                 : d <= a + b + r ? kGoRest
                                  : kGoWork;
    if (h.weapon_count <= 0) choice = h.money < money_threshold(g, h) ? kGoWork : kGoShopping;
    if (h.hp <= 0) choice = kGoRest;
    if (g.tick < kWorkStartTick || g.tick > kLastDungeonTick) choice = kGoRest;
    return choice;
}

void decide(GameState& g, int hunter) {
    switch (choose_activity(g, hunter)) {
        case kGoShopping:
            if (choose_shop(g, hunter) == 3) work(g, hunter);
            break;
        case kGoDungeon:
            go_to_dungeon(g, hunter);
            break;
        case kGoRest:
            rest(g, hunter);
            break;
        default:
            work(g, hunter);
            break;
    }
}

void rest(GameState& g, int hunter) {
    Hunter& h = g.hunters[hunter];
    h.hp = std::min(h.max_hp, h.hp + h.max_hp / 2);
    g.hunter_status[hunter].timer = 1200;
}

void work(GameState& g, int hunter) {
    Hunter& h = g.hunters[hunter];
    add_saturating(h.money, std::int64_t(h.level) * 1000000 + 10000);
    g.hunter_status[hunter].state = kHunterIdle;
    g.hunter_status[hunter].timer = 600;
    for (int s = 0; s < kShopCount; ++s) update_liking(g, hunter, s);
}

int trip_length(const GameState& g) {
    int t = g.dungeon_time[month_of_year(g.month_index) - 1];
    if (g.weather == kRain) t *= 2;
    if (g.weather == kHeavyRain) t *= 3;
    return t;
}

int choose_dungeon_level(GameState& g, int hunter) {
    const int deepest = std::clamp(g.hunters[hunter].deepest, 1, kDungeonCount - 1);
    int level = 0;
    if (random(g.rng, 9) == 0) {
        // Now and then a hunter goes after a boss that is still alive.
        int from = deepest / 2 <= 9 ? 0 : deepest / 2 - 10;
        for (int j = from; j < kDungeonCount; ++j) {
            if (g.dungeons[j].explored >= 1 && g.dungeons[j].boss_hp > 0) {
                level = j;
                break;
            }
        }
    }
    if (level == 0) {
        level = 1;
        for (int j = deepest; j >= 1; --j) {
            if (g.dungeons[j].explored >= 1) {
                level = j;
                break;
            }
        }
    }
    return level;
}

void go_to_dungeon(GameState& g, int hunter) {
    dungeon_battle(g, hunter, choose_dungeon_level(g, hunter));

    int t = trip_length(g);
    g.hunter_status[hunter].timer = t + random(g.rng, t / 2);
}

void lose_life(GameState& g, int hunter) {
    HunterStatus h = g.hunter_status[hunter];
    h.life -= 1;
    if (h.life < 100 && random(g.rng, h.life * 10) == 0) {
        h.life = 0;
        g.hunter_deaths += 1;
        if (record_month(g) >= 0) g.hunter_deaths_by_month[record_month(g)] += 1;
        g.hunters_alive -= 1;
    }
}
