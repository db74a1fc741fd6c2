#include "world/dungeons.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "support/workshop_fixture.h"
#include "world/hunters.h"

namespace {

class DungeonTest : public WorkshopTest {
protected:
    void SetUp() override {
        WorkshopTest::SetUp();
        for (int e = 0; e < kEnemyCount; ++e) {
            EnemyDef& d = g().data.enemies[e];
            d.hp = 300;
            d.attack = 300;
            d.defence = 300;
            d.agility = 300;
            d.exp_reward = 100;
            d.money_reward = 10;
        }
        g().shops[0].name = "ゾルベランスミス";
        g().shops[2].name = "ホワイトナイト";
    }

    // Every dungeon of level L holds enemy 0 only.
    EnemyDef& only_enemy(int level) {
        for (int& e : g().dungeons[level].enemies) e = 0;
        return g().data.enemies[0];
    }

    // A sword hunter in slot 0 with one weapon of the given durability.
    Hunter& fighter(int durability = 100) {
        Hunter& h = g().hunters[0];
        HunterStatus st = g().hunter_status[0];
        st.life = 20;
        h.level = 4;
        h.category = 0;
        h.attack = 100;
        h.defence = 20;
        h.agility = 70;
        h.max_hp = h.hp = 200;
        h.deepest = 3;
        h.weapon_count = 1;
        h.weapon_attack[0] = 50;
        h.weapon_durability[0] = durability;
        h.weapon_shop[0] = 2;
        g().hunter_slots_used = 1;
        g().hunters_alive = 1;
        return h;
    }
};

// --- Generation and map ---------------------------------------------------------

TEST_F(DungeonTest, GenerationOpensTheFirstLevel) {
    g().data.enemies[7].hp = 11;
    generate_dungeons(g());
    const Dungeon& town = g().dungeons[0];
    EXPECT_EQ(town.kind, 0);
    EXPECT_EQ(town.boss_hp, 0);
    EXPECT_GT(town.boss_hp_max, 0);
    EXPECT_EQ(town.explored, 100);
    EXPECT_EQ(g().dungeons[1].explored, 1);
    EXPECT_EQ(g().dungeons[99].kind, 0);
    for (int i = 2; i < kDungeonCount; ++i) EXPECT_EQ(g().dungeons[i].explored, -1) << i;
    for (int i = 0; i < kDungeonCount; ++i) {
        const Dungeon& d = g().dungeons[i];
        if (i % 10 == 0 && i > 0 && i < 99) {
            EXPECT_EQ(d.kind, 7) << i;
        }
        EXPECT_TRUE(d.kind == 0 || d.kind == 1 || d.kind == 2 || (d.kind >= 4 && d.kind <= 7)) << i;
        EXPECT_EQ(d.boss, d.enemies[0] / 4 * 4 + 3);
        const int hp = g().data.enemies[d.boss].hp;
        if (i > 0) {
            EXPECT_EQ(d.boss_hp, (2 * i + 100) * hp);
        }
        for (int e : d.enemies) {
            EXPECT_GE(e, 0);
            EXPECT_LE(e, 46);
        }
    }
}

TEST_F(DungeonTest, MapPositionsScaleWithTheScreen) {
    build_dungeon_map(g(), false, 768);  // 672 pixels of map
    EXPECT_EQ(g().dungeons[99].map_x, 1440 * 672 / 1000);
    EXPECT_EQ(g().dungeons[99].map_y, 220 * 672 / 1000 + 96);
    EXPECT_EQ(g().dungeons[0].map_x, 16);
    EXPECT_EQ(g().dungeons[0].link_target[0], 0);  // no paths without add_paths
    build_dungeon_map(g(), false, 1096);
    EXPECT_EQ(g().dungeons[50].map_x, 630);
    EXPECT_EQ(g().dungeons[50].map_y, 310 + 96);
}

TEST_F(DungeonTest, AllPathsInTheirSlots) {
    generate_dungeons(g());
    build_dungeon_map(g(), true, 768);
    int paths = 0;
    for (const Dungeon& d : g().dungeons) {
        for (int t : d.link_target) paths += t > 0;
    }
    EXPECT_EQ(paths, kDungeonPaths);
    // Paths of 84 in the order they were listed.
    const Dungeon& d = g().dungeons[84];
    const int targets[] = {86, 88, 89, 91, 0};
    for (int l = 0; l < kDungeonLinks; ++l) EXPECT_EQ(d.link_target[l], targets[l]);
    EXPECT_EQ(dungeon_design_path(0).to, 1);
    EXPECT_EQ(dungeon_design_path(kDungeonPaths - 1).to, 99);
    // Level 0's first path is one step short of open.
    EXPECT_EQ(g().dungeons[0].link_progress[0], g().dungeons[0].link_length[0] - 1);
    EXPECT_GT(g().dungeons[0].link_length[0], 1);
}

TEST_F(DungeonTest, PathLengthAndThresholdByDesignValue) {
    struct Case {
        int value, length, threshold;
    };
    // Dungeons 3 and 4 lie 300 x 400 apart: a plain distance of 500.
    for (Case c : {Case{0, 500, 0}, {1, 500, 0}, {20, 5000, 5}, {60, 1500, 15}, {101, 1000, 25}}) {
        Dungeon& from = g().dungeons[3];
        from = Dungeon{};
        g().dungeons[4].map_x = 300;
        g().dungeons[4].map_y = 400;
        add_dungeon_path(g(), 3, 4, c.value);
        EXPECT_EQ(from.link_length[0], c.length) << c.value;
        EXPECT_EQ(from.link_threshold[0], c.threshold) << c.value;
        EXPECT_EQ(from.link_target[0], 4);
    }
    Dungeon& from = g().dungeons[3];
    for (int i = 0; i < 5; ++i) add_dungeon_path(g(), 3, 10 + i, 0);
    EXPECT_EQ(from.link_target[4], 13);  // the sixth path is dropped
}

TEST_F(DungeonTest, FirstStepOpensLevelOneAndStartsThePlainPaths) {
    shop(3).tactic_times_used[265] = 1;
    generate_dungeons(g());
    build_dungeon_map(g(), true, 768);
    explore_step(g());
    const Dungeon& town = g().dungeons[0];
    EXPECT_EQ(town.link_threshold[0], -1);  // 0-1 open
    EXPECT_EQ(g().dungeons[1].explored, 1);
    // 0-2 and 0-3 (design value 0) start at once.
    EXPECT_EQ(town.link_progress[1], 1);
    EXPECT_EQ(town.link_progress[2], 1);
    EXPECT_EQ(g().dungeons[2].explored, 0);
    EXPECT_EQ(g().dungeons[3].explored, 0);
    // The town's share follows its progress like any other dungeon.
    EXPECT_EQ(town.explored, 1);
    // One sale, for shop 3, with its two log lines.
    EXPECT_EQ(shop(3).sale_ratio, 80);
    EXPECT_EQ(shop(3).sale_days, 7);
    EXPECT_EQ(shop(0).sale_days, 0);
    const int log_lines = log_count(g());

    // The next step advances the started paths by 3 and starts nothing new.
    explore_step(g());
    EXPECT_EQ(town.link_progress[1], 4);
    EXPECT_EQ(log_count(g()), log_lines);
}

TEST_F(DungeonTest, ExploredFollowsProgress) {
    Dungeon& d = g().dungeons[5];
    d.explored = 1;
    d.progress = 555;
    explore_step(g());
    EXPECT_EQ(d.explored, 56);
    d.progress = 2000;
    explore_step(g());
    EXPECT_EQ(d.explored, 100);
    g().dungeons[6].progress = 500;  // hidden dungeons are left alone
    explore_step(g());
    EXPECT_EQ(g().dungeons[6].explored, -1);
}

TEST_F(DungeonTest, PanelAndMapValues) {
    Dungeon& d = g().dungeons[12];
    d.explored = 30;
    d.boss_hp_max = 100;
    d.boss_hp = 50;
    DungeonPanel p = dungeon_panel(g(), 12);
    EXPECT_EQ(p.level, 12);
    EXPECT_EQ(p.level_bar, 24);
    EXPECT_EQ(p.unexplored, 70);
    EXPECT_EQ(p.boss_percent, 50);
    d.boss_hp = 100;
    EXPECT_EQ(dungeon_panel(g(), 12).boss_percent, 100);
    d.boss_hp = 0;
    EXPECT_EQ(dungeon_panel(g(), 12).boss_percent, 0);
    d.boss_hp_max = 0;  // a boss without HP in the data
    EXPECT_EQ(dungeon_panel(g(), 12).boss_percent, 0);

    d.map_x = 100;
    d.map_y = 100;
    g().dungeons[13].map_x = 200;
    g().dungeons[13].map_y = 300;
    d.link_target[0] = 13;
    d.link_length[0] = 10;
    d.link_progress[0] = 5;
    MapPoint end = road_end(g(), 12, 0);
    EXPECT_EQ(end.x, 150);
    EXPECT_EQ(end.y, 200);
    EXPECT_EQ(marker_cover_height(1), 24);
    EXPECT_EQ(marker_cover_height(100), 0);
    EXPECT_EQ(boss_cover_height(100, 100), 24);
    EXPECT_EQ(boss_cover_height(1, 100), 0);
}

// --- The sides of a battle ------------------------------------------------------

struct SidesCase {
    const char* name;
    int category;
    int hunter_special;
    int hunter_agility;
    int enemy_special;
    int damage[2];
    int critical[2];
    int hit[2];
    int actions[2];
    int first;
    int special[2];
};

class SidesTest : public DungeonTest, public ::testing::WithParamInterface<SidesCase> {};

// Level 0 (k = 300) against enemy stats of 300: HP 75, attack 30, defence
// 15, agility 30. The hunter: attack 100, defence 10. Plain damages 85 and 20.
TEST_P(SidesTest, SpecialsActionsAndFirstStrike) {
    const SidesCase& c = GetParam();
    Hunter h;
    h.hp = 50;
    h.attack = 100;
    h.defence = 10;
    h.agility = c.hunter_agility;
    h.category = c.category;
    h.special = c.hunter_special;
    g().data.enemies[5].special = c.enemy_special;
    BattleSides b = battle_sides(g(), h, 0, 5, false);
    EXPECT_EQ(b.hp[0], 50);
    EXPECT_EQ(b.hp[1], 75);
    EXPECT_EQ(b.attack[1], 30);
    EXPECT_EQ(b.defence[1], 15);
    EXPECT_EQ(b.agility[1], 30);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(b.damage[s], c.damage[s]) << "side " << s;
        EXPECT_EQ(b.critical[s], c.critical[s]) << "side " << s;
        EXPECT_EQ(b.hit[s], c.hit[s]) << "side " << s;
        EXPECT_EQ(b.actions[s], c.actions[s]) << "side " << s;
        EXPECT_EQ(b.special[s], c.special[s]) << "side " << s;
    }
    EXPECT_EQ(b.first, c.first);
}

INSTANTIATE_TEST_SUITE_P(
    Dungeons, SidesTest,
    ::testing::Values(
        SidesCase{"Sword", 0, 0, 30, 0, {85, 20}, {3, 5}, {90, 80}, {1, 1}, 0, {0, 0}},
        // Code 0 of both sides: 85 x 2 / 3 x 2 / 3.
        SidesCase{"SpearIsWeakened", 1, 0, 30, 0, {37, 20}, {5, 5}, {85, 80}, {1, 1}, 0, {0, 0}},
        SidesCase{"BowFacingCode1", 3, 0, 30, 1, {56, 20}, {10, 5}, {75, 80}, {1, 1}, 0, {0, 1}},
        SidesCase{"SwordFacingCode1", 0, 0, 30, 1, {56, 20}, {3, 5}, {90, 80}, {1, 1}, 0, {0, 1}},
        SidesCase{"Code2", 0, 0, 30, 2, {56, 20}, {3, 5}, {90, 80}, {1, 1}, 0, {0, 2}},
        SidesCase{"Code3", 0, 0, 30, 3, {85, 20}, {-200, 5}, {90, 80}, {1, 1}, 0, {0, 3}},
        SidesCase{"Code4", 0, 0, 30, 4, {85, 20}, {6, 5}, {90, 80}, {1, 1}, 0, {0, 4}},
        SidesCase{"Code5", 0, 0, 30, 5, {85, 20}, {3, 10}, {90, 80}, {1, 1}, 0, {0, 5}},
        SidesCase{"Code6", 0, 0, 30, 6, {85, 20}, {3, 105}, {90, 48}, {1, 1}, 0, {0, 6}},
        SidesCase{"Code7", 0, 0, 30, 7, {85, 20}, {3, 5}, {90, 80}, {1, 2}, 0, {0, 7}},
        SidesCase{"Code8", 0, 0, 30, 8, {85, 22}, {3, 5}, {90, 80}, {1, 1}, 0, {0, 8}},
        SidesCase{"Code9", 0, 0, 30, 9, {85, 100}, {3, 5}, {90, 80}, {1, 1}, 0, {0, 9}},
        SidesCase{"Code10", 0, 0, 30, 10, {85, 20}, {3, 5}, {90, 1080}, {1, 1}, 0, {0, 10}},
        SidesCase{"Code12", 0, 0, 30, 12, {170, 40}, {3, 5}, {90, 80}, {1, 1}, 0, {0, 12}},
        SidesCase{"Code13", 0, 0, 30, 13, {85, 20}, {3, 5}, {90, 80}, {1, 1}, 1, {0, 13}},
        SidesCase{"Code14", 0, 0, 30, 14, {85, 20}, {3, 5}, {63, 80}, {1, 1}, 0, {0, 14}},
        SidesCase{"Code15", 0, 0, 30, 15, {127, 20}, {3, 5}, {45, 80}, {1, 1}, 0, {0, 15}},
        // 16 spreads and takes the spear hunter's weakness away.
        SidesCase{"Code16", 1, 0, 30, 16, {85, 20}, {5, 5}, {85, 80}, {1, 1}, 0, {16, 16}},
        // A side with 3 facing 8 loses its code.
        SidesCase{"ThreeFacingEight", 0, 3, 30, 8, {85, 22}, {3, 5}, {90, 80}, {1, 1}, 0, {16, 8}},
        SidesCase{"FastHunter", 0, 0, 46, 0, {85, 20}, {3, 5}, {90, 80}, {2, 1}, 0, {0, 0}},
        SidesCase{"SlowHunter", 0, 0, 19, 0, {85, 20}, {3, 5}, {90, 80}, {1, 2}, 1, {0, 0}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(DungeonTest, DeeperEnemiesAndWeapons) {
    Hunter h;
    h.attack = 100;
    h.weapon_count = 1;
    h.weapon_attack[0] = 55.5;
    g().data.enemies[6].hp = 250;
    g().data.enemies[6].attack = 250;
    g().data.enemies[6].defence = 250;
    g().data.enemies[6].agility = 250;
    BattleSides b = battle_sides(g(), h, 50, 6, false);  // k = 250
    EXPECT_EQ(b.attack[0], 155);
    EXPECT_EQ(b.hp[1], 425);
    EXPECT_EQ(b.attack[1], 270);
    EXPECT_EQ(b.defence[1], 135);
    EXPECT_EQ(b.agility[1], 180);
    g().dungeons[50].boss_hp = 777;
    EXPECT_EQ(battle_sides(g(), h, 50, 6, true).hp[1], 777);
    h.weapon_count = 0;  // bare hands
    EXPECT_EQ(battle_sides(g(), h, 50, 6, false).attack[0], 100);
}

// Seed 2024 gives random(100) = 66, 68, 93, 78, 34, 26, 8, 71, 80, 61, 57,
// 2, 70, 98, ... The hunter (hit 90, damage 30, attack 40, two actions)
// opens against an enemy (hit 80, crit 5, damage 25, one action).
// Critical chance 3:
//   hunter: 66 hits (70 left), 68 no crit; 93 misses
//   enemy:  78 hits (hunter 75), 34 no crit
//   hunter: 26 hits (40), 8 no crit; 71 hits (10), 80 no crit
//   enemy:  61 hits (hunter 50), 57 no crit
//   hunter: 2 hits (-20), 70 no crit; 98 misses; the enemy is beaten.
// Critical chance 69: 66 hits and 68 crits (30); 93 misses; the enemy hits
// (75); 26 hits and 8 crits (-40); the second action still strikes: 71 hits
// (-70), 80 no crit.
TEST_F(DungeonTest, HandCheckedTurns) {
    struct Case {
        int critical, hunter_hp, enemy_hp;
    };
    for (Case c : {Case{3, 50, -20}, {69, 75, -70}}) {
        seed_random(g().rng, 2024);
        BattleSides b{};
        b.hp[0] = b.hp[1] = 100;
        b.damage[0] = 30;
        b.attack[0] = 40;
        b.hit[0] = 90;
        b.critical[0] = c.critical;
        b.actions[0] = 2;
        b.damage[1] = 25;
        b.attack[1] = 50;
        b.hit[1] = 80;
        b.critical[1] = 5;
        b.actions[1] = 1;
        b.first = 0;
        battle_turns(g().rng, b, 100);
        EXPECT_EQ(b.hp[0], c.hunter_hp) << c.critical;
        EXPECT_EQ(b.hp[1], c.enemy_hp) << c.critical;
    }
}

TEST_F(DungeonTest, SpecialElevenComesBackWithOneHp) {
    // The hunter always hits and kills at once; the enemy rises again with
    // 1 HP and gets its turn, which does nothing; then the wounded hunter
    // either flees (leaving the enemy at 1 HP) or strikes it down for good.
    int fled = 0, killed = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        seed_random(g().rng, seed);
        BattleSides b{};
        b.hp[0] = 10;
        b.hp[1] = 50;
        b.attack[0] = 100;
        b.damage[0] = 100;
        b.hit[0] = 1000;
        b.critical[1] = -200;
        b.actions[0] = b.actions[1] = 1;
        b.special[1] = 11;
        b.first = 0;
        battle_turns(g().rng, b, 100);
        EXPECT_EQ(b.special[1], 0);
        EXPECT_EQ(b.hp[0], 10);
        if (b.hp[1] == 1)
            ++fled;
        else if (b.hp[1] <= 0)
            ++killed;
        else
            ADD_FAILURE() << b.hp[1];
    }
    EXPECT_GT(fled, 5);
    EXPECT_GT(killed, 5);
}

TEST_F(DungeonTest, BattleWhereNobodyCanHurtEndsUndecided) {
    BattleSides b{};
    b.hp[0] = b.hp[1] = 10;
    b.actions[0] = b.actions[1] = 1;
    b.hit[0] = b.hit[1] = 100;
    battle_turns(g().rng, b, 10);
    EXPECT_EQ(b.hp[0], 10);
    EXPECT_EQ(b.hp[1], 10);
}

TEST_F(DungeonTest, ExtremeDataNeitherHangsNorOverflows) {
    for (int value : {0, INT_MAX}) {
        EnemyDef& e = only_enemy(99);
        e.hp = e.attack = e.defence = e.agility = e.exp_reward = e.money_reward = value;
        e.special = 12;
        Hunter& h = fighter();
        h.attack = value / 2;  // leaves the level-ups room to grow
        h.weapon_attack[0] = 1e300;
        dungeon_battle(g(), 0, 99);
        EXPECT_GE(h.deepest, 1);
        EXPECT_LE(h.deepest, 99);
        BattleSides b = battle_sides(g(), h, 99, 0, false);
        EXPECT_LE(b.damage[0], 400000000);
    }
}

// --- Whole battles --------------------------------------------------------------

// Level 4 (k = 296) against enemy stats of 296: HP 103, attack 43, defence
// 21, agility 42; its code 2 cuts the hunter's 150 - 21 = 129 to 86. The
// hunter is faster than 42 x 3 / 2 = 63, strikes twice and, never missing,
// kills it in its first turn.
TEST_F(DungeonTest, HandCheckedVictory) {
    EnemyDef& e = only_enemy(4);
    e.hp = e.attack = e.defence = e.agility = 296;
    e.special = 2;
    Hunter& h = fighter();
    h.special = 10;
    dungeon_battle(g(), 0, 4);
    EXPECT_EQ(h.hp, 200);
    EXPECT_EQ(h.exp, 150);    // same level: 0.7^0 x 150
    EXPECT_EQ(h.money, 120);  // (4 + 20) x 10 / 2
    EXPECT_EQ(h.deepest, 4);
    EXPECT_EQ(g().dungeons[4].progress, 2);
    EXPECT_GE(h.weapon_durability[0], 93);
    EXPECT_LE(h.weapon_durability[0], 97);
    EXPECT_EQ(g().hunter_status[0].life, 20);
}

TEST_F(DungeonTest, OnlyWeaponBreaksAndTheHunterStaysOutOfDungeons) {
    EnemyDef& e = only_enemy(4);
    e.hp = e.attack = e.defence = e.agility = 296;
    Hunter& h = fighter(3);
    h.special = 10;
    dungeon_battle(g(), 0, 4);
    EXPECT_EQ(h.weapon_count, 0);
    g().tick = 6000;
    for (int i = 0; i < 200; ++i) {
        const int choice = choose_activity(g(), 0);
        EXPECT_TRUE(choice == kGoShopping || choice == kGoWork) << choice;
    }
}

TEST_F(DungeonTest, BrokenWeaponMakesRoomForTheNext) {
    EnemyDef& e = only_enemy(4);
    e.hp = e.attack = e.defence = e.agility = 296;
    e.special = 3;  // doubles the wear: 6..14
    Hunter& h = fighter(6);
    h.special = 10;
    h.weapon_count = 3;
    h.weapon_attack[1] = 11;
    h.weapon_durability[1] = 12;
    h.weapon_shop[1] = 4;
    h.weapon_attack[2] = 22;
    h.weapon_durability[2] = 24;
    h.weapon_shop[2] = 1;
    dungeon_battle(g(), 0, 4);
    EXPECT_EQ(h.weapon_count, 2);
    EXPECT_EQ(h.weapon_attack[0], 11);
    EXPECT_EQ(h.weapon_durability[0], 12);
    EXPECT_EQ(h.weapon_shop[0], 4);
    EXPECT_EQ(h.weapon_attack[1], 22);
    EXPECT_EQ(h.weapon_shop[1], 1);
}

TEST_F(DungeonTest, FleeingHunterLosesDepthButKeepsLife) {
    // An enemy that cannot be beaten and cannot hurt: the wounded hunter
    // runs away sooner or later.
    EnemyDef& e = only_enemy(1);
    e.hp = 100000;
    e.attack = 0;
    e.agility = 1000;
    Hunter& h = fighter();
    h.weapon_attack[0] = 0;
    h.hp = 10;
    h.deepest = 50;
    dungeon_battle(g(), 0, 1);
    EXPECT_EQ(g().hunter_status[0].life, 20);
    EXPECT_EQ(h.hp, 10);
    EXPECT_EQ(h.deepest, 30);  // 50 - (50 / 5 + 10)
    EXPECT_EQ(h.money, 0);
    EXPECT_EQ(g().dungeons[1].progress, 0);
}

TEST_F(DungeonTest, BeatenHunterLosesALife) {
    EnemyDef& e = only_enemy(1);
    e.hp = 100000;
    e.attack = 100000;
    e.agility = 1000;
    e.special = 10;
    Hunter& h = fighter();
    h.deepest = 5;
    dungeon_battle(g(), 0, 1);
    EXPECT_LE(h.hp, 0);
    EXPECT_TRUE(g().hunter_status[0].life == 19 || g().hunter_status[0].life == 0)
        << g().hunter_status[0].life;
    EXPECT_EQ(h.deepest, 1);  // kept within 1..99
}

TEST_F(DungeonTest, ExperienceByLevelDifference) {
    struct Case {
        int hunter_level, dungeon, gained;
    };
    for (Case c : {Case{0, 11, 4800},
                   {0, 10, int(std::pow(0.7, -10) * 150)},
                   {20, 7, 1},
                   {20, 8, int(std::pow(0.7, 12) * 150)},
                   {20, 20, 150},
                   {20, 22, int(std::pow(0.7, -2) * 150)}}) {
        EnemyDef& e = only_enemy(c.dungeon);
        e.hp = 100000;
        e.attack = 0;
        e.agility = 1000;
        Hunter& h = fighter();
        h.level = c.hunter_level;
        h.exp = 0;
        h.hp = 1;  // flees: no boss, no victory
        dungeon_battle(g(), 0, c.dungeon);
        EXPECT_EQ(h.exp + 1000 * (h.level - c.hunter_level), c.gained) << c.dungeon;
    }
}

TEST_F(DungeonTest, BossKillMakesTheSellerFamous) {
    const int L = 2;
    Dungeon& d = g().dungeons[L];
    EnemyDef& e = only_enemy(L);
    e.hp = 1;
    d.boss = 3;
    d.progress = 75 * L + 751;
    d.boss_hp_max = 500;
    d.boss_hp = 50;
    g().player_shop = 1;
    shop(2).tactic_times_used[261] = 1;
    shop(2).advertising_power = 400;
    // About one trip in sixteen meets the boss; keep fighting until it falls.
    for (int trip = 0; trip < 400 && d.boss_hp > 0; ++trip) {
        Hunter& h = fighter();
        h.special = 10;
        h.attack = 1000;
        h.exp = 0;
        h.level = 2;
        dungeon_battle(g(), 0, L);
    }
    ASSERT_EQ(d.boss_hp, 0);
    EXPECT_EQ(d.progress, 1000);
    EXPECT_EQ(shop(1).dungeon_score, 1);  // the player's shop, whoever sold the weapon
    EXPECT_EQ(shop(2).dungeon_score, 0);
    // Publicity for the seller, shop 2, at full reach (advertising 400 %) and
    // with its boss-fame tactic: strength 450 x 4.
    EXPECT_EQ(g().hunters[0].affinity[2], 1800);
    EXPECT_EQ(g().hunters[0].affinity[1], 0);
    ASSERT_EQ(log_count(g()), 2);
    EXPECT_EQ(log_entry(g(), 0).text, "ホワイトナイトの武器が大人気！！！");
    EXPECT_EQ(log_entry(g(), 1).text, "Lv2ダンジョンBOSS討伐");
    EXPECT_EQ(log_entry(g(), 0).type, 15);
    EXPECT_EQ(log_entry(g(), 1).shop, kLogRegion);
    EXPECT_EQ(front.count(8), 1);
    // 150 for the fight and 2000 for the boss, turned into levels.
    const Hunter& h = g().hunters[0];
    EXPECT_EQ(h.exp + 1000 * (h.level - 2), 2150);
}

}  // namespace
