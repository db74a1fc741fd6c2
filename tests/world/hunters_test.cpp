/*
 * Exercises the hunter simulation through its free functions. These cover creating hunters in the
 * first free slot, weighing and choosing activities by hour, health, money and weather, resting
 * and working, and levelling up with class changes and trend pulls. They also cover stepping
 * street walks each tick, choosing dungeons, losing lives and budgeting. Hunters sit in
 * g().hunters with their live state in g().hunter_status, counted by hunter_slots_used and
 * hunters_alive. The clock is g().tick at 600 ticks an hour, and random outcomes are checked over
 * many draws against ranges.
 */
#include "world/hunters.h"

#include "support/world_fixture.h"
#include "world/calendar.h"

class HunterTest : public WorldTest {
protected:
    // A living hunter in slot i with weapons, at full health, at 10:00.
    Hunter& ready_hunter(int i = 0) {
        Hunter& h = g().hunters[i];
        g().hunter_status[i].life = 20;
        h.level = 5;
        h.max_hp = 100;
        h.hp = 100;
        h.weapon_count = 2;
        h.money = 100000;
        // Raising the count keeps slot i inside the used part of the table; it never lowers a
        // count set by earlier calls.
        g().hunter_slots_used = std::max(g().hunter_slots_used, i + 1);
        g().tick = 6000;
        return h;
    }
};

TEST_F(HunterTest, CreationFromAStartingJob) {
    g().shops[2].awareness_base = 7;
    // Shop 2's awareness base of 7 shows up as affinity 57 for that shop, against the plain 50 of
    // shop 0.
    ASSERT_EQ(create_hunter(g(), 0, 8), 1);
    const Hunter& h = g().hunters[0];
    const HunterStatus st = g().hunter_status[0];
    EXPECT_EQ(st.life, 20);
    EXPECT_EQ(h.job, 8);
    EXPECT_EQ(h.level, 0);
    EXPECT_EQ(h.hp, 0);
    EXPECT_EQ(h.max_hp, 2 * g().data.jobs[8].base_hp);
    EXPECT_EQ(h.category, g().data.jobs[8].weapon_category);
    EXPECT_GE(h.money, 200000);
    EXPECT_LE(h.money, 300000);
    EXPECT_GE(h.weapon_count, 1);
    EXPECT_LE(h.weapon_count, 4);
    EXPECT_EQ(h.pref_stylish + h.pref_value, 200);
    EXPECT_EQ(h.affinity[2], 57);
    EXPECT_EQ(h.affinity[0], 50);
    EXPECT_EQ(h.liking[0], 100);
    EXPECT_EQ(h.mood[4], 100);
    EXPECT_EQ(g().hunters_alive, 1);
    EXPECT_EQ(g().hunter_slots_used, 1);
}

TEST_F(HunterTest, StartingJobsByRoll) {
    struct Case {
        int roll, job;
    };
    // Each job's roll range is checked at both ends: 0–16 job 0, 17–26 job 16, 27–41 job 4, 42–52
    // job 20, 53–67 job 8, 68–78 job 24, 79–89 job 12, 90–99 job 28.
    for (Case c : {Case{0, 0},
                   {16, 0},
                   {17, 16},
                   {26, 16},
                   {27, 4},
                   {41, 4},
                   {42, 20},
                   {52, 20},
                   {53, 8},
                   {67, 8},
                   {68, 24},
                   {78, 24},
                   {79, 12},
                   {89, 12},
                   {90, 28},
                   {99, 28}}) {
        EXPECT_EQ(starting_job(c.roll), c.job) << "roll " << c.roll;
    }
}

TEST_F(HunterTest, NewcomerTakesTheFirstFreeSlot) {
    for (int i = 0; i < 3; ++i) create_hunter(g(), 1, -1);
    // Clearing slot 1 and lowering hunters_alive to match leaves a hole below the used count. The
    // newcomer fills it instead of growing the table to 4.
    g().hunter_status[1].life = 0;
    g().hunters_alive -= 1;
    create_hunter(g(), 1, -1);
    EXPECT_GT(g().hunter_status[1].life, 0);
    EXPECT_EQ(g().hunter_slots_used, 3);
    EXPECT_EQ(g().hunters_alive, 3);
}

TEST_F(HunterTest, FullTableRefusesNewcomersSilently) {
    for (int& life : g().hunter_status.life) life = 1;
    g().hunter_slots_used = kHunterSlots;
    g().hunters_alive = kHunterSlots;
    // With every slot alive, create_hunter answers -1 and day_rollover's newcomers leave the alive
    // count untouched.
    EXPECT_EQ(create_hunter(g(), 1, -1), -1);
    EXPECT_EQ(g().hunters_alive, kHunterSlots);
    g().day = 27;
    g().trend_days = 10;
    day_rollover(g());  // 15 newcomers due, none created
    EXPECT_EQ(g().hunters_alive, kHunterSlots);
}

TEST_F(HunterTest, NewbornRestsFirst) {
    create_hunter(g(), 1, 4);
    Hunter& h = g().hunters[0];
    HunterStatus st = g().hunter_status[0];
    g().tick = 6000;
    st.timer = 0;
    // At 10:00, with its timer run out, the newborn picks rest. One tick then restores half of
    // max_hp and sets a 1200-tick timer, two hours.
    EXPECT_EQ(choose_activity(g(), 0), kGoRest);
    hunters_tick(g());
    EXPECT_EQ(h.hp, h.max_hp / 2);
    EXPECT_EQ(st.timer, 1200);
}

TEST_F(HunterTest, RestWeightAtFullAndHalfHealth) {
    Hunter& h = ready_hunter();
    // With max_hp 100 the weight is 0 at full health, 250,000 at half and 1,000,000 at none. So
    // halving the health gives a quarter of the weight at zero health.
    EXPECT_EQ(rest_weight(h), 0);
    h.hp = 50;
    EXPECT_EQ(rest_weight(h), 250000);
    h.hp = 0;
    EXPECT_EQ(rest_weight(h), 1000000);
}

TEST_F(HunterTest, ShoppingAndDungeonWeights) {
    Hunter& h = ready_hunter();
    struct Case {
        int hour, weight;
    };
    for (Case c : {Case{8, 500}, {9, 300}, {13, 1000}, {17, 600}}) {
        // hour × 600 puts the clock on the hour, for example 13 → 7800. With 5 weapons, shopping
        // then weighs 0.
        g().tick = c.hour * 600;
        EXPECT_EQ(shopping_weight(g(), h), c.weight) << "hour " << c.hour;
    }
    h.weapon_count = 5;
    EXPECT_EQ(shopping_weight(g(), h), 0);
    const int by_weather[] = {20000, 15000, 10000, 2000};
    for (int w = 0; w < 4; ++w) {
        g().weather = w;
        EXPECT_EQ(dungeon_weight(g()), by_weather[w]);
    }
}

TEST_F(HunterTest, WithoutWeaponsMoneyDecidesBetweenWorkAndShopping) {
    Hunter& h = ready_hunter();
    h.weapon_count = 0;
    g().day = 14;
    struct Case {
        int category, threshold;
    };
    // (14 / 7 + 2 x 5 + 98) = 110 thousands, scaled by category
    for (Case c : {Case{0, 110000}, {1, 132000}, {2, 132000}, {3, 187000}}) {
        // Categories 1 and 2 scale the threshold by 1.2 (132,000) and category 3 by 1.7 (187,000).
        // One unit below it sends the hunter to work, and reaching it sends them shopping.
        h.category = c.category;
        EXPECT_EQ(money_threshold(g(), h), c.threshold);
        h.money = c.threshold - 1;
        EXPECT_EQ(choose_activity(g(), 0), kGoWork);
        h.money = c.threshold;
        EXPECT_EQ(choose_activity(g(), 0), kGoShopping);
    }
}

TEST_F(HunterTest, OnlyRestOutsideTheWorkingHours) {
    ready_hunter();
    struct Case {
        int tick;
        bool only_rest;
    };
    // 4800 to 10200 are 8:00 to 17:00, both ends included. The 200 draws per tick are there so
    // that a non-rest choice inside the window shows up.
    for (Case c : {Case{4799, true}, {4800, false}, {10200, false}, {10201, true}, {10790, true}}) {
        g().tick = c.tick;
        bool any_other = false;
        for (int i = 0; i < 200; ++i) any_other |= choose_activity(g(), 0) != kGoRest;
        EXPECT_EQ(any_other, !c.only_rest) << "tick " << c.tick;
    }
}

TEST_F(HunterTest, RestAndWork) {
    Hunter& h = ready_hunter();
    HunterStatus st = g().hunter_status[0];
    h.hp = 30;
    // rest adds half of max_hp and stops at max_hp: 30 → 80, then 80 → 100 rather than 130.
    rest(g(), 0);
    EXPECT_EQ(h.hp, 80);
    EXPECT_EQ(st.timer, 1200);
    rest(g(), 0);
    EXPECT_EQ(h.hp, 100);
    // One work at level 5 pays 5,010,000 and sets a 600-tick timer, one hour.
    work(g(), 0);
    EXPECT_EQ(h.money, 100000 + 5 * 1000000 + 10000);
    EXPECT_EQ(st.timer, 600);
    h.money = 2147000000;
    work(g(), 0);
    EXPECT_EQ(h.money, 2147483647);  // saturates instead of wrapping
}

TEST_F(HunterTest, LevelUpGrowth) {
    g().data.jobs[0].hp_growth = 250;
    g().data.jobs[0].class_change_level = 100;
    int with_bonus = 0;
    // With max_hp 100, a level-up here adds 10 or 20. Over 400 tries the 20 must come up between
    // 150 and 250 times, about half. Level 2 stays below class_change_level 100.
    for (int i = 0; i < 400; ++i) {
        Hunter& h = ready_hunter();
        HunterStatus st = g().hunter_status[0];
        h.job = 0;
        h.level = 1;
        h.max_hp = 100;
        h.exp = 1000;
        st.life = 20;
        level_up(g(), 0);
        EXPECT_EQ(h.level, 2);
        EXPECT_EQ(h.exp, 0);
        EXPECT_EQ(st.life, 22);
        ASSERT_TRUE(h.max_hp == 110 || h.max_hp == 120);
        with_bonus += h.max_hp == 120;
    }
    EXPECT_GT(with_bonus, 150);
    EXPECT_LT(with_bonus, 250);
}

TEST_F(HunterTest, ClassChangeTargetsByTemper) {
    struct Case {
        int temper, branch_a, branch_b, step;
    };
    const Case cases[] = {
        {100, 0, 0, 3},  // q 1 above branch_b 0
        {99, 0, 0, 2},   // q 0: neither below branch_a 0 nor above branch_b 0
        {99, 1, 1, 1},   // q 0 below branch_a 1
        {100, 1, 1, 2}, {100, 2, 3, 1},
    };
    for (const Case& c : cases) {
        JobDef& job = g().data.jobs[4];
        job.branch_a = c.branch_a;
        job.branch_b = c.branch_b;
        job.class_change_level = 1;
        Hunter& h = ready_hunter();
        HunterStatus st = g().hunter_status[0];
        // A blank Hunter leaves only the fields set below to feed the change, and
        // class_change_level 1 makes this first level-up change class.
        h = Hunter{};
        st.life = 20;
        h.job = 4;
        h.temper = c.temper;
        h.category = 3;
        h.max_hp = 50;
        h.attack = 10;
        h.exp = 1000;
        level_up(g(), 0);
        // Temper 100 and 99 give quotients 1 and 0. Below branch_a moves the job by 1, above
        // branch_b by 3, and anything else by 2. In {100, 2, 3}, 1 is below 2, so the hunter goes
        // to job 5.
        EXPECT_EQ(h.job, 4 + c.step) << "temper " << c.temper;
        EXPECT_EQ(h.class_changed, 1);
        EXPECT_EQ(st.life, 20 + 2 + 20);
        EXPECT_GE(h.max_hp, 50 + 5 + 2 * job.base_hp);
        EXPECT_GE(h.attack, 10 + job.base_attack);
        EXPECT_EQ(h.category, job.weapon_category);
    }
}

TEST_F(HunterTest, ClassChangesOnce) {
    g().data.jobs[4].class_change_level = 1;
    Hunter& h = ready_hunter();
    h.job = 4;
    h.level = 0;
    h.class_changed = 0;
    h.exp = 5000;
    // 5000 exp buys five levels of 1000. The change at the first level moves job 4 to 6, and the
    // next four leave it there.
    level_up(g(), 0);
    EXPECT_EQ(h.level, 5);
    EXPECT_EQ(h.job, 6);  // quotient 0: neither below branch_a 0 nor above branch_b 1
}

TEST_F(HunterTest, TrendPullsCategoriesAtLevelUps) {
    struct Case {
        int trend, from, to;
    };
    for (Case c :
         {Case{kTrendSwords, 1, 0}, {kTrendSpears, 2, 1}, {kTrendAxes, 0, 2}, {kTrendBows, 3, 3}}) {
        g().trend = c.trend;
        // class_change_level 1000 keeps the job fixed, so only the trend moves the category.
        // Between 10 and 60 moves in 300 level-ups puts the pull at roughly 3% to 20% a level, and
        // a matching category never moves.
        g().data.jobs[0].class_change_level = 1000;
        int moved = 0;
        for (int i = 0; i < 300; ++i) {
            Hunter& h = ready_hunter();
            h.job = 0;
            h.category = c.from;
            h.exp = 1000;
            level_up(g(), 0);
            moved += h.category == c.to;
        }
        if (c.from == c.to) {
            EXPECT_EQ(moved, 300);
        } else {
            EXPECT_GT(moved, 10) << "trend " << c.trend;
            EXPECT_LT(moved, 60) << "trend " << c.trend;
        }
    }
}

TEST_F(HunterTest, AppealTrendsRaisePreferences) {
    g().data.jobs[0].class_change_level = 1000;
    Hunter& h = ready_hunter();
    h.job = 0;
    h.pref_strong = 100;
    g().trend = kTrendStrong;
    h.exp = 3000;
    // Three level-ups under kTrendStrong add 3 to pref_strong in all.
    level_up(g(), 0);
    EXPECT_EQ(h.pref_strong, 103);
}

TEST_F(HunterTest, TickCountsDownAndWalks) {
    ready_hunter();
    HunterStatus st = g().hunter_status[0];
    g().player_shop = 2;
    // The timer goes from 31 to 30, and the walk into the player's shop takes its last 30 ticks,
    // so street_y drops to -1. For shop 1, street_x moves by street_dir instead. Leaving shop 2
    // raises street_y back to 0.
    st.timer = 31;
    st.state = kHunterWalking;
    st.shop = 2;
    st.street_dir = 1;
    hunters_tick(g());
    EXPECT_EQ(st.timer, 30);
    EXPECT_EQ(st.street_y, -1);  // the last 30 ticks into the player's shop
    st.shop = 1;
    hunters_tick(g());
    EXPECT_EQ(st.street_x, 1);
    st.state = kHunterLeaving;
    st.shop = 2;
    hunters_tick(g());
    EXPECT_EQ(st.street_y, 0);
}

// The tick steps hunters in groups when none of a group needs more than a
// step along the street: a table of 21 slots (two groups of eight and five
// left over) mixes the living and the dead, the plain walkers, those on the
// player's shop front and one whose visit ends, in several places of a group.
TEST_F(HunterTest, TickStepsEveryKindOfHunterInAnyPlace) {
    g().player_shop = 2;
    // Each kind names the one change a tick should make. Plain and far walkers move street_x by
    // street_dir. Walkers into the player's shop move street_y down, and those leaving it move it
    // up. The dead stay unchanged, and a finished leave turns idle with timer 150.
    enum Kind { kPlain, kDead, kIntoPlayerShop, kOutOfPlayerShop, kFarFromPlayerShop, kGoneHome };
    struct Case {
        int slot;
        Kind kind;
        int state, shop, timer;
    };
    const Case cases[] = {
        {2, kDead, kHunterIdle, 1, 50},
        {4, kPlain, kHunterLeaving, 1, 50},  // leaving another shop
        {9, kIntoPlayerShop, kHunterWalking, 2, 30},
        {10, kOutOfPlayerShop, kHunterLeaving, 2, 10},
        {12, kFarFromPlayerShop, kHunterWalking, 2, 32},
        {13, kPlain, kHunterWalking, 1, 20},  // walking to another shop
        {17, kDead, kHunterWalking, 2, 20},
        {19, kGoneHome, kHunterLeaving, 2, 0},
    };
    Kind kind[21];
    for (int i = 0; i < 21; ++i) {
        ready_hunter(i);
        HunterStatus st = g().hunter_status[i];
        st.state = kHunterIdle;
        st.shop = 1;
        // Distinct timers and x positions show up any hunter stepped with another slot's values.
        // Odd slots get street_dir 1, even ones -1.
        st.timer = 100 + i;
        st.street_x = 10 * i;
        st.street_y = 5;
        st.street_dir = i % 2 == 1 ? 1 : -1;
        kind[i] = kPlain;
    }
    for (const Case& c : cases) {
        HunterStatus st = g().hunter_status[c.slot];
        st.state = c.state;
        st.shop = c.shop;
        st.timer = c.timer;
        if (c.kind == kDead) st.life = 0;
        kind[c.slot] = c.kind;
    }
    hunters_tick(g());
    for (int i = 0; i < 21; ++i) {
        SCOPED_TRACE(i);
        const HunterStatus st = g().hunter_status[i];
        // Expected values start from the setup and the case table, then take the one change their
        // kind allows.
        int timer = 100 + i, x = 10 * i, y = 5;
        for (const Case& c : cases) {
            if (c.slot == i) timer = c.timer;
        }
        const int dir = i % 2 == 1 ? 1 : -1;
        switch (kind[i]) {
            case kPlain:
            case kFarFromPlayerShop:
                timer -= 1;
                x += dir;
                break;
            case kDead:
                break;
            case kIntoPlayerShop:
                timer -= 1;
                y -= 1;
                break;
            case kOutOfPlayerShop:
                timer -= 1;
                y += 1;
                break;
            case kGoneHome:
                timer = 150;
                EXPECT_EQ(st.state, kHunterIdle);
                break;
        }
        EXPECT_EQ(st.timer, timer);
        EXPECT_EQ(st.street_x, x);
        EXPECT_EQ(st.street_y, y);
    }
}

TEST_F(HunterTest, TickHandsExpiredVisitsToTheMarket) {
    g().claim_rate = 0;  // nobody complains
    const int states[] = {kHunterWalking, kHunterWaiting, kHunterClaiming, kHunterShopping,
                          kHunterLeaving};
    // Each of the first five slots expires in a different state, so one tick shows every
    // transition at once.
    for (int i = 0; i < 5; ++i) {
        ready_hunter(i);
        HunterStatus st = g().hunter_status[i];
        st.state = states[i];
        st.timer = 0;
    }
    g().hunter_status[5].life = 0;  // a free slot is skipped
    g().hunter_status[5].timer = 0;
    g().hunter_status[5].state = kHunterWalking;
    // A count of 6 puts dead slot 5 inside the used range, so its unchanged state shows dead slots
    // are passed over.
    g().hunter_slots_used = 6;
    hunters_tick(g());
    EXPECT_EQ(g().hunter_status[0].state, kHunterWaiting);  // arrived
    EXPECT_EQ(g().hunter_status[1].state, kHunterLeaving);  // waited too long
    EXPECT_EQ(g().hunter_status[2].state, kHunterLeaving);  // an unserved claim
    EXPECT_EQ(g().hunter_status[3].state, kHunterLeaving);  // served
    EXPECT_EQ(g().hunter_status[4].state, kHunterIdle);     // gone home
    EXPECT_EQ(g().hunter_status[4].timer, 150);
    EXPECT_EQ(g().hunter_status[5].state, kHunterWalking);
}

TEST_F(HunterTest, DungeonChoiceAndTripLength) {
    Hunter& h = ready_hunter();
    HunterStatus st = g().hunter_status[0];
    h.deepest = 30;
    // Dungeons 0 to 12 are explored to 10. With deepest 30, level 7's living boss qualifies and
    // level 0's dead one does not.
    for (int j = 0; j <= 12; ++j) g().dungeons[j].explored = 10;
    g().dungeons[0].boss_hp = 0;
    g().dungeons[7].boss_hp = 100;  // at or above deepest / 2 - 10 = 5: a boss to hunt
    g().month_index = 2;            // March: 1700 ticks
    g().weather = kRain;
    int boss_trips = 0, deep_trips = 0;
    for (int i = 0; i < 500; ++i) {
        int level = choose_dungeon_level(g(), 0);
        ASSERT_TRUE(level == 7 || level == 12) << level;
        boss_trips += level == 7;
        deep_trips += level == 12;
    }
    for (int i = 0; i < 50; ++i) {
        h.hp = h.max_hp;
        h.weapon_count = 2;
        h.weapon_durability[0] = 100;
        go_to_dungeon(g(), 0);
        // In rain, at full health and with weapons, every trip lasts 3400 ticks plus up to one
        // 1700-tick March.
        EXPECT_GE(st.timer, 3400);
        EXPECT_LE(st.timer, 3400 + 1700);
    }
    // Both picks must turn up over the 500 draws, and the deep level must make up more than 80% of
    // them.
    EXPECT_GT(boss_trips, 20);
    EXPECT_GT(deep_trips, 400);
}

TEST_F(HunterTest, NoOpenDungeonMeansLevelOne) {
    // With no dungeon explored by this test, even deepest 50 gets level 1.
    ready_hunter().deepest = 50;
    EXPECT_EQ(choose_dungeon_level(g(), 0), 1);
}

TEST_F(HunterTest, DeathAfterLostBattles) {
    ready_hunter();
    HunterStatus st = g().hunter_status[0];
    g().hunters_alive = 1;
    g().month_index = 3;
    // month_index 3 picks the hunter_deaths_by_month entry that counts the death below.
    st.life = 150;
    lose_life(g(), 0);
    EXPECT_EQ(st.life, 149);  // never dies above 100
    st.life = 1;
    lose_life(g(), 0);  // reaches 0: random(0) is always 0
    EXPECT_EQ(st.life, 0);
    EXPECT_EQ(g().hunters_alive, 0);
    EXPECT_EQ(g().hunter_deaths, 1);
    EXPECT_EQ(g().hunter_deaths_by_month[3], 1);
}

TEST_F(HunterTest, Budget) {
    Hunter h;
    h.money = 1000000;
    // A purse of one million gives a budget of 33,000, or 3.3%. A negative purse gives 0, not a
    // negative budget.
    EXPECT_EQ(budget(h), 33000);
    h.money = -5;
    EXPECT_EQ(budget(h), 0);
}
