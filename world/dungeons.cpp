/*
 * Runs the region's hundred dungeons from two fixed design tables. generate_dungeons rolls each
 * level's marker kind, enemies and boss. build_dungeon_map scales the design points to the screen
 * and adds the paths through add_dungeon_path, and explore_step advances those paths step by step.
 * A trip's battle goes from dungeon_battle to battle_sides, which turns hunter and enemy stats
 * into a BattleSides record, then to battle_turns, which fights it, and back to dungeon_battle for
 * experience, money, progress, weapon wear, lives and level-ups. Marker positions must be set
 * before paths are added, because path lengths are measured from them.
 */
#include "world/dungeons.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string>

#include "core/random.h"
#include "core/saturate.h"
#include "tactics/tactic_id.h"
#include "world/customers.h"
#include "world/game_state.h"
#include "world/hunters.h"
#include "world/presenter.h"
#include "world/profile.h"
#include "world/sales.h"

namespace {

// Where each dungeon sits on a map 1000 units high, and the paths between
// them in the order they fill the five path slots of their start.
constexpr DesignPoint kDesignPoints[kDungeonCount] = {
    {25, 25},    {80, 80},    {35, 110},   {125, 23},   {90, 140},   {160, 80},   {40, 205},
    {150, 150},  {280, 25},   {30, 300},   {210, 200},  {400, 30},   {40, 400},   {160, 300},
    {340, 190},  {270, 110},  {275, 280},  {310, 330},  {100, 350},  {340, 400},  {107, 430},
    {380, 280},  {380, 434},  {215, 390},  {425, 200},  {420, 500},  {467, 261},  {171, 464},
    {280, 450},  {480, 450},  {440, 350},  {550, 240},  {550, 325},  {560, 440},  {100, 540},
    {607, 514},  {220, 515},  {240, 577},  {287, 620},  {320, 720},  {674, 211},  {180, 675},
    {721, 434},  {625, 127},  {741, 153},  {410, 650},  {513, 565},  {806, 183},  {684, 92},
    {755, 102},  {630, 310},  {837, 132},  {523, 644},  {680, 24},   {760, 40},   {750, 340},
    {815, 80},   {805, 25},   {890, 100},  {550, 730},  {875, 352},  {980, 295},  {975, 370},
    {1070, 370}, {920, 430},  {1120, 450}, {465, 741},  {860, 470},  {910, 530},  {510, 810},
    {380, 800},  {796, 525},  {1050, 202}, {455, 940},  {328, 883},  {973, 711},  {1190, 490},
    {876, 736},  {1180, 250}, {870, 30},   {915, 647},  {613, 913},  {1022, 516}, {275, 790},
    {1278, 663}, {990, 780},  {1342, 709}, {1218, 565}, {1206, 730}, {1285, 778}, {1239, 854},
    {1360, 610}, {1444, 608}, {1355, 302}, {1447, 296}, {1028, 820}, {1430, 440}, {1465, 541},
    {1162, 854}, {1440, 220},
};
// Each entry is from, to and value; build_dungeon_map adds them in this order, so a dungeon's
// paths fill its slots in the order they appear here.
constexpr DesignPath kDesignPaths[kDungeonPaths] = {
    {0, 1, 0},     {0, 2, 0},     {0, 3, 0},     {2, 4, 20},    {2, 6, 60},    {3, 5, 40},
    {4, 7, 60},    {5, 7, 40},    {5, 8, 70},    {6, 9, 60},    {7, 10, 100},  {8, 11, 60},
    {9, 12, 50},   {10, 13, 30},  {10, 14, 60},  {10, 15, 90},  {12, 18, 100}, {13, 16, 60},
    {14, 16, 40},  {14, 21, 100}, {16, 17, 20},  {17, 19, 40},  {18, 20, 40},  {19, 22, 60},
    {20, 23, 50},  {21, 24, 50},  {21, 26, 50},  {22, 25, 50},  {22, 29, 100}, {23, 27, 50},
    {23, 28, 60},  {26, 30, 30},  {26, 31, 50},  {26, 32, 80},  {27, 34, 101}, {28, 36, 100},
    {29, 33, 60},  {30, 33, 60},  {31, 40, 101}, {32, 42, 60},  {33, 35, 40},  {35, 42, 60},
    {35, 46, 101}, {36, 37, 20},  {37, 38, 20},  {37, 41, 20},  {38, 39, 20},  {38, 45, 101},
    {39, 45, 101}, {40, 43, 30},  {40, 44, 40},  {40, 50, 100}, {43, 48, 60},  {44, 47, 60},
    {44, 49, 60},  {45, 52, 80},  {46, 52, 60},  {47, 51, 40},  {48, 49, 20},  {48, 53, 40},
    {48, 54, 60},  {49, 54, 50},  {49, 56, 70},  {50, 55, 60},  {51, 56, 60},  {51, 58, 70},
    {52, 59, 100}, {53, 54, 20},  {54, 57, 40},  {55, 60, 50},  {56, 57, 10},  {56, 79, 101},
    {57, 79, 101}, {58, 79, 101}, {59, 66, 50},  {60, 61, 10},  {60, 62, 40},  {60, 64, 90},
    {61, 72, 101}, {62, 63, 10},  {63, 65, 20},  {63, 78, 101}, {64, 67, 30},  {65, 76, 101},
    {66, 69, 30},  {66, 70, 40},  {67, 68, 10},  {67, 71, 40},  {68, 80, 101}, {68, 82, 101},
    {69, 73, 40},  {69, 81, 101}, {70, 74, 40},  {74, 83, 101}, {76, 87, 101}, {80, 75, 0},
    {80, 77, 0},   {75, 85, 100}, {77, 85, 80},  {85, 95, 101}, {82, 87, 60},  {87, 84, 10},
    {84, 86, 20},  {84, 88, 40},  {84, 89, 60},  {84, 91, 101}, {89, 90, 20},  {90, 98, 101},
    {91, 92, 20},  {92, 97, 30},  {97, 96, 40},  {96, 93, 50},  {93, 94, 60},  {94, 99, 101},
};

// Log type of the two entries written when a boss falls.
constexpr int kLogDungeonNews = 15;

// Frees every path slot, since a target of 0 is what add_dungeon_path looks for and explore_step
// skips, and resets progress; lengths and thresholds stay until a new path overwrites them.
void clear_links(Dungeon& d) {
    for (int l = 0; l < kDungeonLinks; ++l) {
        d.link_target[l] = 0;
        d.link_progress[l] = 0;
    }
}

// The first path of level 0 starts one step short of open, so that the
// first dungeon beyond the town opens on the first exploration step.
void prime_first_path(GameState& g) {
    Dungeon& d = g.dungeons[0];
    // A length of 0 or 1 leaves progress 0, which explore_step reads as not started; otherwise
    // progress length - 1 plus explore_step's 3 reaches the length on the first step.
    d.link_progress[0] = std::max(d.link_length[0] - 1, 0);
}

}  // namespace

void add_dungeon_path(GameState& g, int from, int to, int value) {
    Dungeon& s = g.dungeons[from];
    const Dungeon& t = g.dungeons[to];
    int slot = 0;
    while (slot < kDungeonLinks && s.link_target[slot] != 0) ++slot;
    if (slot == kDungeonLinks) return;
    const double dx = s.map_x - t.map_x;
    const double dy = s.map_y - t.map_y;
    // Distance between the two marker centres in screen units, truncated: design points 0 and 1 on
    // a 1000-high map give dx = dy = 55 and a distance of 77.
    const int distance = int(std::sqrt(dx * dx + dy * dy));
    // Harder paths (larger values) take longer to open.
    const int f = value / 2;
    // The multiplier is 100 / (value / 2) in integer steps, or 1 when value / 2 is 0: value 60
    // gives 3, value 101 gives 2, and values 0 and 1 give 1.
    s.link_length[slot] = distance * (f > 0 ? 100 / f : 1);
    // explore_step starts the path once its start is explored to at least this percentage: value
    // 60 needs 15, value 101 needs 25.
    s.link_threshold[slot] = value / 4;
    s.link_target[slot] = to;
}

namespace {

// Battle values stay far enough inside int that doubling, adding a bonus
// or a critical blow never runs over, whatever the data files hold.
constexpr double kStatLimit = 100000000.0;
int battle_stat(double v) {
    return int(std::clamp(v, -kStatLimit, kStatLimit));
}

void add_money(Hunter& h, long long amount) {
    // The sum is formed in 64 bits and only then passed to saturate_int, so a large reward cannot
    // overflow the int addition.
    h.money = saturate_int((long long)h.money + amount);
}

// Critical and hit chances of a hunter by weapon category.
constexpr int kHunterCritical[4] = {3, 5, 7, 10};
// Both tables are percentages that battle_turns rolls against random(rng, 100); they are indexed
// by the hunter's category clamped to 0..3.
constexpr int kHunterHit[4] = {90, 85, 80, 75};

// Applies side s's special to the values battle_sides has just computed, with o as the other side.
// Cases 0, 1 and 9 always work on the hunter's values (index 0), whichever side carries them.
// battle_sides runs this for the hunter first, so the enemy's special works on values the hunter's
// special has already changed: with 2 on the hunter and 12 on the enemy, enemy damage 30 becomes
// 20 and then 40.
void apply_special(BattleSides& b, int s, int hunter_category) {
    const int o = 1 - s;
    switch (b.special[s]) {
        case 0:
            if (hunter_category != 0) b.damage[0] = b.damage[0] * 2 / 3;
            break;
        case 1:
            if (hunter_category != 3) b.damage[0] = b.damage[0] * 2 / 3;
            break;
        case 2:
            b.damage[o] = b.damage[o] * 2 / 3;
            break;
        case 3:
            b.critical[o] = -200;
            break;
        case 4:
            b.critical[o] *= 2;
            break;
        case 5:
            b.critical[s] *= 2;
            break;
        case 6:
            b.critical[s] += 100;
            b.hit[s] = b.hit[s] * 3 / 5;
            break;
        case 7:
            b.actions[s] += 1;
            break;
        case 8:
            b.damage[s] += b.defence[o] / 4;
            break;
        case 9:
            b.damage[s] = b.attack[0];
            break;
        case 10:
            b.hit[s] += 1000;
            break;
        case 12:
            b.damage[0] *= 2;
            b.damage[1] *= 2;
            break;
        case 14:
            b.hit[o] = b.hit[o] * 7 / 10;
            break;
        case 15:
            b.hit[o] /= 2;
            b.damage[o] = b.damage[o] * 3 / 2;
            break;
        default:  // 11 and 13 act in the turn loop; 16 and above do nothing
            break;
    }
}

// Rewards the hunter who struck the last blow with 2000 experience. It sets progress to 1000,
// which explore_step turns into 100 percent explored, and sends a publicity push of reach 25 for
// the shop that made the hunter's first weapon, three times as strong with the boss-fame tactic.
// The player shop's dungeon score rises by one whichever shop made that weapon.
void boss_defeated(GameState& g, Hunter& h, int level) {
    h.exp += 2000;
    g.dungeons[level].progress = 1000;
    // The weapon's shop index is clamped so the shops array is never read out of range.
    const int s = std::clamp(h.weapon_shop[0], 0, kShopCount - 1);
    publicity(g, s, 25, has_tactic(g.shops[s], kTacticBossFame) ? 450 : 150);
    add_log(g, g.shops[s].name + "の武器が大人気！！！", kLogDungeonNews, kLogRegion);
    add_log(g, "Lv" + std::to_string(level) + "ダンジョンBOSS討伐", kLogDungeonNews, kLogRegion);
    g.frontend->play_sound(kSoundBossDefeated);
    g.shops[g.player_shop].dungeon_score += 1;
}

// 0.7 to the power of how many levels the hunter stands above the dungeon,
// -10..12, as the library's pow gives it: taken from a table made once with
// the same calls (the exponent read through a volatile, so that the compiler
// cannot work the powers out in its own way), so every battle's experience
// stays what it was.
double experience_factor(int above) {
    constexpr int kLow = -10, kHigh = 12;
    static const auto table = [] {
        std::array<double, kHigh - kLow + 1> t{};
        for (int k = kLow; k <= kHigh; ++k) {
            volatile double exponent = k;
            t[k - kLow] = std::pow(0.7, exponent);
        }
        return t;
    }();
    // Gaps outside -10..12 take the nearest end value. A hunter two levels above the dungeon gets
    // 0.49; one three levels below gets about 2.92.
    return table[std::clamp(above, kLow, kHigh) - kLow];
}

// Only the first weapon wears, by random(rng, 4) + 3, doubled against an enemy with special 3.
// When its durability falls to 0 or below, the rest of the list moves down one place, so the next
// weapon becomes the one used in battle; the last old slot keeps its values but lies beyond
// weapon_count.
void wear_weapon(RandomSource& rng, Hunter& h, int enemy_special) {
    if (h.weapon_count <= 0) return;
    int wear = random(rng, 4) + 3;
    if (enemy_special == 3) wear *= 2;
    h.weapon_durability[0] -= wear;
    if (h.weapon_durability[0] > 0) return;
    h.weapon_count -= 1;
    for (int i = 0; i < h.weapon_count; ++i) {
        h.weapon_attack[i] = h.weapon_attack[i + 1];
        h.weapon_durability[i] = h.weapon_durability[i + 1];
        h.weapon_shop[i] = h.weapon_shop[i + 1];
    }
}

}  // namespace

// Sides take turns, starting with b.first. In each turn the attacker makes actions[a] attempts. An
// attempt whose roll exceeds hit misses; otherwise it takes damage[a] off the defender and, when a
// second roll is below critical[a], also attack[a]. Only the defender is checked after a turn,
// since only its HP fell. The loop ends when a side is beaten, when the hunter flees, or after
// kMaxBattleTurns turns with both standing, which dungeon_battle does not count as a win.
void battle_turns(RandomSource& rng, BattleSides& b, int hunter_max_hp) {
    int a = b.first;
    for (int turn = 0; turn < kMaxBattleTurns; ++turn) {
        const int d = 1 - a;
        for (int i = 0; i < b.actions[a]; ++i) {
            if (random(rng, 100) > b.hit[a]) continue;
            b.hp[d] -= b.damage[a];
            if (random(rng, 100) < b.critical[a]) b.hp[d] -= b.attack[a];
        }
        if (b.hp[d] <= 0) {
            if (b.special[d] != 11) return;
            // Comes back once from the dead.
            b.special[d] = 0;
            b.hp[d] = 1;
        }
        a = d;
        // Checked as the turn passes to the hunter: below a fifth of its maximum HP (under 20 of
        // 100), it flees when the roll is 0, leaving both sides alive.
        if (a == 0 && b.hp[0] < hunter_max_hp / 5 && random(rng, 2) == 0) return;
    }
}

DesignPoint dungeon_design_point(int level) {
    // Out-of-range levels return the nearest end of the table.
    return kDesignPoints[std::clamp(level, 0, kDungeonCount - 1)];
}

DesignPath dungeon_design_path(int i) {
    // An i outside 0..113 gives the first or last path.
    return kDesignPaths[std::clamp(i, 0, kDungeonPaths - 1)];
}

// Rolls every level from g.rng in index order. Marker kind is 0 at levels 0 and 99 and 7 at the
// other multiples of 10; otherwise it comes from c, drawn below 3i + 350. At level 51, c below 150
// gives 1, below 200 gives 2, below 301 gives 4, below 351 gives 5 and below 401 gives 6.
void generate_dungeons(GameState& g) {
    for (int i = 0; i < kDungeonCount; ++i) {
        Dungeon& d = g.dungeons[i];
        const int c = random(g.rng, 3 * i + 350);
        const int a = random(g.rng, 2);
        if (i == 0 || i == 99)
            d.kind = 0;
        else if (i % 10 == 0)
            d.kind = 7;
        else if (c < 150)
            d.kind = 1;
        else if (c < 200)
            d.kind = 2;
        else if (c < i + 250)
            d.kind = 4;
        else if (c < i + 300)
            d.kind = 5;
        else if (c < i + 350)
            d.kind = 6;
        // All eight slots share the dungeon's a (0 or 1), so its enemies are a + 4k with k drawn
        // below 11. A slot becomes a + 10 instead when random(g.rng, 1000) falls below the level.
        for (int& e : d.enemies) {
            e = a + 4 * random(g.rng, 11);
            if (random(g.rng, 1000) < i) e = a + 10;
        }
        // The boss is the entry with remainder 3 in the group of four that holds enemies[0]:
        // enemies[0] = 21 gives boss 23.
        d.boss = (d.enemies[0] / 4) * 4 + 3;
        // Boss HP is (2i + 100) times the boss's data HP, computed in 64 bits and saturated: level
        // 10 with data HP 50 gives 6000.
        d.boss_hp_max = d.boss_hp = saturate_int((2 * i + 100LL) * g.data.enemies[d.boss].hp);
        d.explored = -1;
        clear_links(d);
        d.progress = 0;
    }
    // Level 0 starts with no boss and fully explored, and level 1 starts open at 1 percent.
    // explore_step only advances dungeons already above 0, so these two seed all later
    // exploration.
    g.dungeons[0].boss_hp = 0;
    g.dungeons[0].explored = 100;
    g.dungeons[1].explored = 1;
    prime_first_path(g);
}

void build_dungeon_map(GameState& g, bool add_paths, int screen_height) {
    // Design coordinates are scaled by the map's height below the top bar: a 696-high screen gives
    // h = 600, and design point (1465, 541) lands at (879, 420).
    const int h = screen_height - kMapTop;
    for (int i = 0; i < kDungeonCount; ++i) {
        g.dungeons[i].map_x = kDesignPoints[i].x * h / 1000;
        g.dungeons[i].map_y = kDesignPoints[i].y * h / 1000 + kMapTop;
    }
    if (!add_paths) return;
    // Paths are appended to free slots, so adding them again without clearing the links fills the
    // slots with duplicates until all five are used.
    for (const DesignPath& p : kDesignPaths) add_dungeon_path(g, p.from, p.to, p.value);
    prime_first_path(g);
}

void build_dungeon_map(GameState& g, bool add_paths) {
    build_dungeon_map(g, add_paths, g.screen_height);
}

void explore_step(GameState& g) {
    int started = 0;
    for (Dungeon& d : g.dungeons) {
        if (d.explored <= 0) continue;
        // An open dungeon's explored share follows progress as progress / 10 + 1, capped at 100:
        // progress 250 gives 26, and the boss kill's 1000 gives 100. Dungeons at 0 or -1 were
        // skipped above.
        d.explored = std::min(d.progress / 10 + 1, 100);
        for (int l = 0; l < kDungeonLinks; ++l) {
            const int t = d.link_target[l];
            // Skips free slots, targets outside the table and paths already open (threshold -1).
            if (t <= 0 || t >= kDungeonCount || d.link_threshold[l] < 0) continue;
            Dungeon& target = g.dungeons[t];
            // A started path grows by 3 per step: a path of length 77 started at 1 reaches 79 on
            // the 26th step and opens, giving its target at least 1 percent. A target later in the
            // array is then handled in this same pass.
            if (d.link_progress[l] != 0) {
                d.link_progress[l] += 3;
                if (d.link_progress[l] >= d.link_length[l]) {
                    target.explored = std::max(target.explored, 1);
                    d.link_threshold[l] = -1;
                }
            } else if (d.explored >= d.link_threshold[l]) {
                d.link_progress[l] = 1;
                target.explored = std::max(target.explored, 0);
                ++started;
            }
        }
    }
    // Path-sale shops start one sale per step that has any new path, however many paths started.
    if (started == 0) return;
    for (int s = 0; s < kShopCount; ++s) {
        if (has_tactic(g.shops[s], kTacticPathSale)) start_sale(g, s, 80, 7);
    }
}

// On the hunter's side, the weapon adds its attack value as a percentage, so attack 50 with a
// weapon of 40 gives 70. The enemy's data stats scale with level through k = 300 - L and grade =
// 3L + 30, each division truncating. At level 0, HP is a quarter, attack a tenth, defence a
// twentieth and agility a tenth of the data values; at level 50, HP is 1.7 times and attack about
// 1.08 times.
BattleSides battle_sides(const GameState& g, const Hunter& h, int level, int e, bool boss) {
    const int L = std::clamp(level, 0, kDungeonCount - 1);
    const EnemyDef& enemy = g.data.enemies[std::clamp(e, 0, kEnemyCount - 1)];
    BattleSides b;
    const int category = std::clamp(h.category, 0, 3);
    // A hunter without a weapon fights bare-handed.
    const double weapon = h.weapon_count > 0 ? h.weapon_attack[0] : 0.0;
    b.hp[0] = battle_stat(h.hp);
    b.attack[0] = battle_stat(h.attack * (100 + weapon) / 100);
    b.defence[0] = battle_stat(h.defence);
    b.agility[0] = battle_stat(h.agility);
    b.actions[0] = 1;
    b.special[0] = h.special;
    b.critical[0] = kHunterCritical[category];
    b.hit[0] = kHunterHit[category];

    // Deeper dungeons breed stronger kin of the same enemy.
    const int k = 300 - L;
    const long long grade = 3 * L + 30;
    b.hp[1] = boss ? battle_stat(g.dungeons[L].boss_hp)
                   : battle_stat(double((7 * L + 75LL) * enemy.hp / k));
    b.attack[1] = battle_stat(double((grade * enemy.attack / k) * (L + 100) / 100));
    b.defence[1] = battle_stat(double((grade * enemy.defence / k) * (L + 100) / 200));
    b.agility[1] = battle_stat(double(grade * enemy.agility / k));
    b.actions[1] = 1;
    b.special[1] = enemy.special;
    b.critical[1] = 5;
    b.hit[1] = 80;

    // Special 16 on either side cancels both specials, and 3 facing 8 becomes 16 on its own side;
    // neither apply_special nor battle_turns gives 16 any effect.
    if (b.special[0] == 16 || b.special[1] == 16) b.special[0] = b.special[1] = 16;
    for (int s = 0; s < 2; ++s) {
        if (b.special[s] == 3 && b.special[1 - s] == 8) b.special[s] = 16;
    }

    // A side whose agility exceeds one and a half times the other's acts twice per turn, in
    // integer steps: 31 against 20 gives the hunter two actions, while 30 against 20 does not.
    if (b.agility[0] > b.agility[1] * 3 / 2)
        b.actions[0] = 2;
    else if (b.agility[0] * 3 / 2 < b.agility[1])
        b.actions[1] = 2;

    // Ties open with the hunter; special 13 takes the opening unless both sides have it.
    b.first = b.agility[0] >= b.agility[1] ? 0 : 1;
    if (b.special[0] == 13 && b.special[1] != 13) b.first = 0;
    if (b.special[1] == 13 && b.special[0] != 13) b.first = 1;

    for (int s = 0; s < 2; ++s) {
        // Damage is attack minus the other side's defence, but never below a tenth of attack
        // rounded up: attack 50 against defence 60 still deals 5. Specials then adjust these
        // values.
        b.damage[s] = std::max(b.attack[s] - b.defence[1 - s], (b.attack[s] + 9) / 10);
    }
    for (int s = 0; s < 2; ++s) apply_special(b, s, category);
    return b;
}

// A boss can appear only once progress exceeds 75L + 750 (1500 at level 10), its HP is above 0 and
// random(g.rng, 15) returns 1. Level 0, whose boss HP is set to 0 at generation, never shows one.
void dungeon_battle(GameState& g, int hunter, int level) {
    const int L = std::clamp(level, 0, kDungeonCount - 1);
    Hunter& h = g.hunters[hunter];
    Dungeon& dungeon = g.dungeons[L];

    int e = dungeon.enemies[random(g.rng, 7)];
    const bool boss =
        dungeon.progress > 75 * L + 750 && dungeon.boss_hp > 0 && random(g.rng, 15) == 1;
    if (boss) e = dungeon.boss;
    const EnemyDef& enemy = g.data.enemies[std::clamp(e, 0, kEnemyCount - 1)];

    BattleSides b = battle_sides(g, h, L, e, boss);
    battle_turns(g.rng, b, h.max_hp);

    // A beaten boss has nothing left, however hard the last blow.
    if (boss) dungeon.boss_hp = std::max(b.hp[1], 0);
    h.hp = b.hp[0];

    // More than 10 levels above the hunter gives a factor of 32, more than 12 below gives 0.01,
    // and between them 0.7 to the power of the gap. x × 150 is truncated before the reward is
    // applied, so a hunter two levels above with reward 200 gets 73 × 200 / 100 = 146.
    const int ahead = L - h.level;
    const double x = ahead > 10 ? 32.0 : ahead < -12 ? 0.01 : experience_factor(h.level - L);
    h.exp = saturate_int(h.exp + (long long)(x * 150) * enemy.exp_reward / 100);

    const bool won = b.hp[0] > 0 && b.hp[1] <= 0;
    if (won) {
        // Money is (L + 20) × reward / 2, for example 450 at level 10 with reward 30.
        add_money(h, (long long)(L + 20) * enemy.money_reward / 2);
        dungeon.progress += 2;
        if (boss) boss_defeated(g, h, L);
        // The deepest level rises by one only while it is below both this dungeon's level + 1 and
        // the hunter's level + 1.
        if (h.deepest < L + 1 && h.deepest < h.level + 1) h.deepest += 1;
    } else {
        // A loss, a flight or an undecided battle costs a fifth plus 10, so deepest 40 falls to
        // 22; a life is lost only when the hunter's HP is gone.
        h.deepest -= h.deepest / 5 + 10;
        if (b.hp[0] <= 0) lose_life(g, hunter);
    }
    h.deepest = std::clamp(h.deepest, 1, kDungeonCount - 1);

    // The weapon wears after every battle, won or not; the enemy special used here is the one
    // battle_sides may have turned into 16.
    wear_weapon(g.rng, h, b.special[1]);
    // A level-up adds lives: one who has just died must stay dead (and
    // out of the count of the living).
    if (g.hunter_status[hunter].life > 0) level_up(g, hunter);
}

// Boss share is (hp × 101 - 1) / max, truncated: full HP of 500 gives 100, while 1 of 500 and 0
// both give 0. A hidden dungeon (-1) shows 101 unexplored.
DungeonPanel dungeon_panel(const GameState& g, int level) {
    const Dungeon& d = g.dungeons[std::clamp(level, 0, kDungeonCount - 1)];
    DungeonPanel p;
    p.level = level;
    p.level_bar = 2 * level;
    p.unexplored = 100 - d.explored;
    p.boss_percent = d.boss_hp_max > 0 ? int((d.boss_hp * 101LL - 1) / d.boss_hp_max) : 0;
    return p;
}

// Interpolates from the start centre toward the target by progress / length. Progress is capped at
// the length, so an open road ends on the target, and a length of 0 counts as 1. Start (100, 100),
// target (200, 300), length 50 and progress 25 give (150, 200).
MapPoint road_end(const GameState& g, int j, int l) {
    const Dungeon& d = g.dungeons[j];
    const Dungeon& t = g.dungeons[d.link_target[l]];
    const int n = std::max(d.link_length[l], 1);
    const int p = std::min(d.link_progress[l], n);
    return {d.map_x - (d.map_x - t.map_x) * p / n, d.map_y - (d.map_y - t.map_y) * p / n};
}

// Explored 0 gives 24, 50 gives 12 and 100 gives 0; hidden (-1) also gives 24.
int marker_cover_height(int explored) {
    return (606 - 6 * explored) / 25;
}

// Full HP gives (99 × 6 + 6) / 25 = 24, half gives 12 and none gives 0; a maximum of 0 counts as
// 1.
int boss_cover_height(int hp, int max_hp) {
    return (hp * 99 / std::max(max_hp, 1) * 6 + 6) / 25;
}
