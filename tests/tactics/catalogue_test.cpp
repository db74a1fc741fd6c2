/*
 * Tests the tactic catalogue and the per-shop tactic rules through the TacticsTest fixture: which
 * slots are real tactics and which department each belongs to, how money and MP costs are derived
 * and charged, what a use changes and logs, the daily reserved use and MP income, department
 * levelling, the availability refresh, the rival's choice and the player's reservation. Most tests
 * call use(), a fixture helper, and then read the shop's fields. The expectations rest on the
 * fixture's shop starting with 3 000 000 funds and an mp_recovery of 5.0.
 */
#include "tactics/catalogue.h"

#include "app/system_record.h"
#include "tactics_fixture.h"
#include "world/event_log.h"

// The five counts add up to 182 real slots. Slots 0, 60 and 215 lie inside the range but are not
// real tactics. The indices -1 and 300 lie outside the table and must also be answered false.
TEST(Catalogue, RealSlotsOfTheFiveDepartments) {
    int count[kDepartments] = {};
    for (int t = 0; t < kTacticCount; ++t) {
        if (is_real_tactic(t)) count[tactic_department(t)] += 1;
    }
    EXPECT_EQ(count[0], 50);
    EXPECT_EQ(count[1], 37);
    EXPECT_EQ(count[2], 26);
    EXPECT_EQ(count[3], 33);
    EXPECT_EQ(count[4], 36);
    EXPECT_FALSE(is_real_tactic(0));
    EXPECT_FALSE(is_real_tactic(60));
    EXPECT_FALSE(is_real_tactic(215));
    EXPECT_FALSE(is_real_tactic(-1));
    EXPECT_FALSE(is_real_tactic(300));
    EXPECT_STREQ(department_name(2), "工事");
    EXPECT_STREQ(department_code(4), "PROP");
}

using CostTest = TacticsTest;

// At day 200 tactic 122 costs 120 times its base money cost, so 1000 becomes 120000. The share
// trade 63 keeps its base of 1000.
TEST_F(CostTest, ShareTradesHaveNoDayFactor) {
    g().day = 200;
    shop().tactic_money_cost[63] = 1000;
    shop().tactic_money_cost[122] = 1000;
    EXPECT_EQ(effective_money_cost(g(), shop(), 63), 1000);
    EXPECT_EQ(effective_money_cost(g(), shop(), 122), 120000);

    // Department rates apply before the day factor; MP costs use theirs.
    shop().dept_money_rate[2] = 80;
    shop().tactic_mp_cost[122] = 25;
    shop().dept_mp_rate[2] = 60;
    // 80 % of 1000 is 800, and 800 × 120 gives 96000. The MP cost of 25 at a 60 % rate gives 15.
    EXPECT_EQ(effective_money_cost(g(), shop(), 122), 96000);
    EXPECT_EQ(effective_mp_cost(shop(), 122), 15);
}

// The two uses at day 200 charge 120000 for tactic 122 and 1000 for tactic 63. Funds therefore
// fall by 121000, and month slot 200 / 28 = 7 records the same sum as a negative management cost.
TEST_F(CostTest, UseChargesMoneyToFundsAndTheMonthRecord) {
    g().day = 200;
    g().month_index = 200 / 28;
    shop().tactic_money_cost[122] = 1000;
    shop().tactic_money_cost[63] = 1000;
    ASSERT_EQ(use(122), 1);
    ASSERT_EQ(use(63), 1);
    EXPECT_DOUBLE_EQ(shop().funds, 3000000.0 - 121000);
    EXPECT_EQ(shop().month_management_cost[200 / 28], -121000);

    // Past the recorded months the money is still charged.
    g().day = 60 * 28 + 3;
    // Month index 60 lies beyond the recorded months, yet funds still drop by another 1000 for
    // tactic 63.
    g().month_index = 60;
    ASSERT_EQ(use(63), 1);
    EXPECT_DOUBLE_EQ(shop().funds, 3000000.0 - 122000);
}

// With a base MP cost of 20, department 2 gains ten times that cost (200), and departments 3 and 1
// gain twice it (40 each). The MP charged is the rate-adjusted 20 × 50 % = 10, so MP goes from 100
// to 90.
TEST_F(CostTest, ExperienceSplitOfAConstructionTactic) {
    shop().tactic_mp_cost[122] = 20;
    shop().dept_mp_rate[2] = 50;
    shop().mp = 100;
    ASSERT_EQ(use(122), 1);
    // Experience from the base cost, MP from the adjusted one.
    EXPECT_EQ(shop().dept_exp[2], 200);
    EXPECT_EQ(shop().dept_exp[3], 40);
    EXPECT_EQ(shop().dept_exp[1], 40);
    EXPECT_EQ(shop().dept_exp[0], 0);
    EXPECT_EQ(shop().dept_exp[4], 0);
    EXPECT_DOUBLE_EQ(shop().mp, 90);
}

// A bw_change of 10 lands as 10.0 with no bounds, 10.1 with a lower bound (alone or together with
// an upper one), and 9.9 with only an upper bound.
TEST_F(CostTest, BlackWhiteAccumulatorByBounds) {
    struct Case {
        int lower, upper;
        double expected;
    };
    for (Case c : {Case{kNoLowerBound, kNoUpperBound, 10.0},
                   {20, kNoUpperBound, 10.1},
                   {kNoLowerBound, 80, 9.9},
                   {20, 80, 10.1}}) {
        // The accumulator is reset in each case so that the four results do not add up across
        // iterations.
        shop().incident_points = 0;
        g().data.tactics[122].bw_lower = c.lower;
        g().data.tactics[122].bw_upper = c.upper;
        g().data.tactics[122].bw_change = 10;
        ASSERT_EQ(use(122), 1);
        EXPECT_NEAR(shop().incident_points, c.expected, 1e-9) << c.lower << " " << c.upper;
    }
}

using UseTest = TacticsTest;

// use_tactic refuses any tactic other than the reserved one. It returns 0 and leaves the uses, the
// count, warehouse_capacity (still 500), the reservation, the funds and the log unchanged.
TEST_F(UseTest, OnlyTheReservedTacticIsUsed) {
    shop().tactic_uses_left[122] = 3;
    shop().reserved_tactic = 123;
    const double funds = shop().funds;
    EXPECT_EQ(use_tactic(g(), kPlayer, 122), 0);
    EXPECT_EQ(shop().tactic_uses_left[122], 3);
    EXPECT_EQ(shop().tactic_times_used[122], 0);
    EXPECT_EQ(shop().warehouse_capacity, 500);
    EXPECT_EQ(shop().reserved_tactic, 123);
    EXPECT_EQ(shop().funds, funds);
    EXPECT_EQ(log_count(g()), 0);
}

// A rival's use spends one use, counts it, clears the reservation to -1 and applies the +200
// warehouse effect. It writes one log entry of type 2 tagged with the rival's shop, but the
// player's profile counter stays at 0.
TEST_F(UseTest, CountsLogsAndRemembersThePlayersUses) {
    shop(kRival).tactic_uses_left[122] = 2;
    ASSERT_EQ(use(122, kRival), 1);
    EXPECT_EQ(shop(kRival).tactic_uses_left[122], 1);
    EXPECT_EQ(shop(kRival).tactic_times_used[122], 1);
    EXPECT_EQ(shop(kRival).reserved_tactic, -1);
    EXPECT_EQ(shop(kRival).warehouse_capacity, 700);
    EXPECT_EQ(profile.tactic_uses[122], 0);
    ASSERT_EQ(log_count(g()), 1);
    EXPECT_EQ(log_entry(g(), 0).text, "「戦術122」を使用した");
    EXPECT_EQ(log_entry(g(), 0).type, 2);
    EXPECT_EQ(log_entry(g(), 0).shop, kRival);

    // Only the player's use is counted into the profile.
    ASSERT_EQ(use(122), 1);
    EXPECT_EQ(profile.tactic_uses[122], 1);
}

// Weapons 10, 30 and 31 are tied to tactic 181. Locked weapon 10 only becomes unlocked. Locked
// weapon 30 goes straight to developable: it takes today as its found day, joins the player's
// new-weapon list and adds a second log entry.
TEST_F(UseTest, UnlocksTiedWeaponsAndSendsTheImmediateOnesOn) {
    for (int w : {10, 30, 31}) g().data.weapons[w].unlock_tactic = 181;
    for (int w : {10, 30}) shop().weapon_state[w] = kWeaponLocked;
    shop().weapon_state[31] = kWeaponDeveloped;  // developed already: left alone
    ASSERT_EQ(use(181), 1);
    EXPECT_EQ(shop().weapon_state[10], kWeaponUnlocked);
    EXPECT_EQ(shop().weapon_state[31], kWeaponDeveloped);
    EXPECT_EQ(shop().weapon_state[30], kWeaponDevelopable);
    EXPECT_EQ(shop().found_day[30], g().day);
    ASSERT_EQ(g().view.new_weapon_count, 1);
    EXPECT_EQ(g().view.new_weapon_list[0], 30);
    ASSERT_EQ(log_count(g()), 2);
    EXPECT_EQ(log_entry(g(), 1).text, "「武器30」開発可!");
    EXPECT_EQ(log_entry(g(), 1).type, 1030);

    // A rival's immediate weapon joins no list of the player's.
    shop(kRival).weapon_state[30] = kWeaponLocked;
    // The rival's weapon 30 becomes developable as well, but the player's new-weapon list keeps
    // its single entry.
    ASSERT_EQ(use(181, kRival), 1);
    EXPECT_EQ(shop(kRival).weapon_state[30], kWeaponDevelopable);
    EXPECT_EQ(g().view.new_weapon_count, 1);
}

// Each use of work 125 moves more of its four tied weapons from locked to unlocked: two after the
// first use, three after the second and all four after the third.
TEST_F(UseTest, WorksUnlockTheirWeaponsByQuarters) {
    const int weapons[] = {40, 41, 42, 43};
    for (int w : weapons) {
        g().data.weapons[w].unlock_tactic = 125;
        shop().weapon_state[w] = kWeaponLocked;
    }
    // The lambda counts the unlocked weapons and checks that they form a leading run of the array,
    // so unlocking must follow the listed order.
    auto states = [&] {
        int unlocked = 0;
        for (int w : weapons) unlocked += shop().weapon_state[w] == kWeaponUnlocked;
        for (int i = 0; i < unlocked; ++i)
            EXPECT_EQ(shop().weapon_state[weapons[i]], kWeaponUnlocked);
        for (int i = unlocked; i < 4; ++i)
            EXPECT_EQ(shop().weapon_state[weapons[i]], kWeaponLocked);
        return unlocked;
    };
    use(125);
    EXPECT_EQ(states(), 2);
    use(125);
    EXPECT_EQ(states(), 3);
    use(125);
    EXPECT_EQ(states(), 4);
}

using DailyTest = TacticsTest;

// MP of 49 is one short of the cost of 50, so the reservation stays and nothing is used.
// dept_ai_bias[2] is set beforehand so that the later use can be seen to reset it.
TEST_F(DailyTest, ReservedTacticWaitsForMp) {
    shop().tactic_mp_cost[122] = 50;
    shop().tactic_uses_left[122] = 1;
    shop().reserved_tactic = 122;
    shop().mp = 49;
    shop().dept_ai_bias[2] = 70;
    try_use_reserved_tactic(g(), kPlayer);
    EXPECT_EQ(shop().reserved_tactic, 122);
    EXPECT_EQ(shop().tactic_times_used[122], 0);

    // Money is not asked for.
    shop().mp = 50;
    // Negative funds do not block the use once MP reaches 50. The use clears the liking of the
    // tactic's department and plays kSoundTacticUsed exactly once.
    shop().funds = -5;
    try_use_reserved_tactic(g(), kPlayer);
    EXPECT_EQ(shop().tactic_times_used[122], 1);
    EXPECT_EQ(shop().dept_ai_bias[2], 0);
    EXPECT_EQ(front.sounds, std::vector<int>{kSoundTacticUsed});
}

// No MP cost is set for tactic 122 here, so the daily step uses the rival's reservation without
// needing any MP.
TEST_F(DailyTest, FreeTacticIsUsedWithNoMp) {
    shop(kRival).tactic_uses_left[122] = 1;
    shop(kRival).reserved_tactic = 122;
    try_use_reserved_tactic(g(), kRival);
    EXPECT_EQ(shop(kRival).tactic_times_used[122], 1);
    EXPECT_TRUE(front.sounds.empty());  // a rival's use is silent
}

TEST_F(DailyTest, MpIncomeIsCappedButTacticIncomeIsNot) {
    shop().mp = 9998;
    // Starting from 9998, the daily income stops at kMaxMp.
    add_daily_mp(g(), kPlayer);
    EXPECT_DOUBLE_EQ(shop().mp, kMaxMp);

    // Three employed members are in a slump, one unemployed member is in a slump and one employed
    // member is on a streak of 3. These set up the MP that the next two uses yield.
    for (int m = 0; m < 3; ++m) {
        employ(m, kPlayer);
        g().staff[m].streak = -2;  // a slump
    }
    g().staff[3].streak = -2;  // not employed here
    employ(4, kPlayer);
    g().staff[4].streak = 3;
    shop().mp = 9995;
    // Tactic MP may go past the cap: 9995 rises by 30 to 10025, then by 10 to 10035.
    use(10);
    EXPECT_DOUBLE_EQ(shop().mp, 10025);
    use(11);
    EXPECT_DOUBLE_EQ(shop().mp, 10035);
    // The daily step brings an MP above the cap back down to kMaxMp.
    add_daily_mp(g(), kPlayer);
    EXPECT_DOUBLE_EQ(shop().mp, kMaxMp);
}

using LevelTest = TacticsTest;

TEST_F(LevelTest, NeedsGrowToLevelSixThenStayAt4000) {
    const int needs[] = {500, 800, 1300, 2000, 2900, 4000, 4000, 4000};
    // The needs run 500, 800, 1300, 2000 and 2900, then stay at 4000 from level 6 onward.
    for (int level = 1; level <= 8; ++level) EXPECT_EQ(level_up_need(level), needs[level - 1]);

    shop().dept_level[0] = 5;
    shop().dept_exp[0] = 2900;
    // Exactly 2900 at level 5 is enough. The level goes to 6, the experience is spent down to 0,
    // and the level-up raises mp_recovery by 0.1 to 5.1.
    check_department_level_up(g(), kPlayer, 0);
    EXPECT_EQ(shop().dept_level[0], 6);
    EXPECT_EQ(shop().dept_exp[0], 0);
    EXPECT_DOUBLE_EQ(shop().mp_recovery, 5.1);

    // 3999 is one short of 4000, so level 6 stays. The later level-up from 7 to 8 with 4100 keeps
    // the 100 left over.
    shop().dept_exp[0] = 3999;
    check_department_level_up(g(), kPlayer, 0);
    EXPECT_EQ(shop().dept_level[0], 6);
    shop().dept_exp[0] = 4000;
    check_department_level_up(g(), kPlayer, 0);
    EXPECT_EQ(shop().dept_level[0], 7);
    shop().dept_exp[0] = 4100;
    check_department_level_up(g(), kPlayer, 0);
    EXPECT_EQ(shop().dept_level[0], 8);
    EXPECT_EQ(shop().dept_exp[0], 100);
}

// 100000 experience at level 1 still buys only one level: 500 is taken off, leaving 99500. A
// department at level 0 never levels, so mp_recovery keeps just the 0.1 from the first department.
TEST_F(LevelTest, OneLevelPerCallAndNoneAtLevelZero) {
    shop().dept_exp[1] = 100000;
    check_department_level_up(g(), kPlayer, 1);
    EXPECT_EQ(shop().dept_level[1], 2);
    EXPECT_EQ(shop().dept_exp[1], 99500);

    shop().dept_level[3] = 0;
    shop().dept_exp[3] = 100000;
    check_department_level_up(g(), kPlayer, 3);
    EXPECT_EQ(shop().dept_level[3], 0);
    EXPECT_DOUBLE_EQ(shop().mp_recovery, 5.1);
}

// Taking each department from level 1 to 2 with 500 experience grants that department's own bonus.
// The five level-ups together add 0.5 to mp_recovery.
TEST_F(LevelTest, EachDepartmentsBonus) {
    for (int d = 0; d < kDepartments; ++d) {
        shop().dept_exp[d] = 500;
        check_department_level_up(g(), kPlayer, d);
    }
    EXPECT_EQ(shop().insight, 25);
    EXPECT_EQ(shop().trading_lot, 70);
    EXPECT_EQ(shop().warehouse_capacity, 700);
    EXPECT_EQ(shop().category_dev_bonus[2], 105);
    EXPECT_EQ(shop().advertising_power, 105);
    EXPECT_NEAR(shop().mp_recovery, 5.5, 1e-9);

    // The shop extension gets a use at every even 工事 level.
    EXPECT_EQ(shop().tactic_uses_left[121], 1);
    // 800 experience takes 工事 from level 2 to the odd level 3, so the shop extension 121 gains no
    // further use.
    shop().dept_exp[2] = 800;
    check_department_level_up(g(), kPlayer, 2);
    EXPECT_EQ(shop().dept_level[2], 3);
    EXPECT_EQ(shop().tactic_uses_left[121], 1);
}

TEST_F(LevelTest, UseCreditsThreeDepartmentsAndLevelsThem) {
    // Department 4 gains ten times the base cost, 500, which is exactly the level-1 need. It
    // reaches level 2 with 0 left, while departments 0 and 3 gain twice the cost, 100 each.
    shop().tactic_mp_cost[241] = 50;  // 宣伝: itself, 経営 and 開発
    use(241);
    EXPECT_EQ(shop().dept_level[4], 2);
    EXPECT_EQ(shop().dept_exp[4], 0);
    EXPECT_EQ(shop().dept_exp[0], 100);
    EXPECT_EQ(shop().dept_exp[3], 100);
}

using AvailabilityTest = TacticsTest;

// Tactic 30 needs department level 2, blackness strictly between 40 and 60, and at least one use
// left. With blackness at 50, only the level requirement fails at first.
TEST_F(AvailabilityTest, ConditionsAndTheDayItBecameAvailable) {
    TacticDef& def = g().data.tactics[30];
    def.bw_lower = 40;
    def.bw_upper = 60;
    def.dept_level_req = 2;
    shop().tactic_uses_left[30] = 1;
    shop().blackness = 50;
    refresh_tactic_availability(g(), kPlayer);
    EXPECT_EQ(shop().tactic_available[30], 0);  // department level 1

    shop().dept_level[0] = 2;
    g().day = 12;
    refresh_tactic_availability(g(), kPlayer);
    EXPECT_EQ(shop().tactic_available[30], 1);
    // tactic_available_since records the first day the tactic became available, and a later
    // refresh keeps it at 12.
    EXPECT_EQ(shop().tactic_available_since[30], 12);
    g().day = 13;
    refresh_tactic_availability(g(), kPlayer);
    EXPECT_EQ(shop().tactic_available_since[30], 12);

    for (double b : {40.0, 60.0}) {  // both bounds strict
        shop().blackness = b;
        refresh_tactic_availability(g(), kPlayer);
        EXPECT_EQ(shop().tactic_available[30], 0) << b;
    }
    shop().blackness = 50;
    // With no uses left the tactic drops out, even though every other condition still holds.
    shop().tactic_uses_left[30] = 0;
    refresh_tactic_availability(g(), kPlayer);
    EXPECT_EQ(shop().tactic_available[30], 0);
}

// Every slot gets a use, yet 0, 55 and 215 stay unavailable because they are not real tactics.
// Slot 50 shows that a real slot with default conditions does become available.
TEST_F(AvailabilityTest, OnlyRealSlotsBecomeAvailable) {
    for (int t = 0; t < kTacticCount; ++t) shop().tactic_uses_left[t] = 1;
    refresh_tactic_availability(g(), kPlayer);
    EXPECT_EQ(shop().tactic_available[0], 0);
    EXPECT_EQ(shop().tactic_available[55], 0);
    EXPECT_EQ(shop().tactic_available[215], 0);
    EXPECT_EQ(shop().tactic_available[50], 1);
}

// With these holdings, tactics 141, 209 and 211 gain one use while 143, 144 and 212 gain none. The
// same refresh already makes 141 available.
TEST_F(AvailabilityTest, HoldingsGrantUsesOfNeverUsedTactics) {
    shop().holding_pct[3] = 31;
    shop().holding_pct[1] = 50;  // not above 50
    shop().tactic_times_used[142] = 1;
    refresh_tactic_availability(g(), kPlayer);
    EXPECT_EQ(shop().tactic_uses_left[141], 1);
    EXPECT_EQ(shop().tactic_uses_left[142], 0);  // used before
    EXPECT_EQ(shop().tactic_uses_left[143], 0);
    EXPECT_EQ(shop().tactic_uses_left[144], 0);
    EXPECT_EQ(shop().tactic_uses_left[209], 1);
    EXPECT_EQ(shop().tactic_uses_left[211], 1);
    EXPECT_EQ(shop().tactic_uses_left[212], 0);
    EXPECT_EQ(shop().tactic_available[141], 1);
}

// construction_days of 2 means a work is running. Tactics 121, 123 to 133, 136, 137 and 139 are
// then held back, while the other works from 121 to 146 stay available.
TEST_F(AvailabilityTest, TradesAndWorksHeldBack) {
    for (int t = 61; t <= 96; ++t) shop().tactic_uses_left[t] = 1;
    for (int t = 121; t <= 146; ++t) shop().tactic_uses_left[t] = 1;
    g().company_shares[1] = 500;
    shop().holdings[1] = 450;  // + lot 50 reaches the total
    shop().holdings[2] = 60;
    shop().holdings[3] = 50;  // lot 50 is at least the holding
    shop().construction_days = 2;
    refresh_tactic_availability(g(), kPlayer);
    EXPECT_EQ(shop().tactic_available[61], 1);  // 501 + 50 < 1000
    EXPECT_EQ(shop().tactic_available[62], 0);
    EXPECT_EQ(shop().tactic_available[63], 1);
    EXPECT_EQ(shop().tactic_available[93], 1);
    EXPECT_EQ(shop().tactic_available[94], 1);
    EXPECT_EQ(shop().tactic_available[95], 0);
    EXPECT_EQ(shop().tactic_available[96], 0);
    for (int t = 121; t <= 146; ++t) {
        const bool held = t == 121 || (t >= 123 && t <= 133) || t == 136 || t == 137 || t == 139;
        EXPECT_EQ(shop().tactic_available[t], held ? 0 : 1) << t;
    }

    // Tactic 61 is blocked both by an own holding above 95 % and by the holding plus the lot
    // reaching shares_outstanding.
    shop().holdings[0] = 951;  // above 95 %
    refresh_tactic_availability(g(), kPlayer);
    EXPECT_EQ(shop().tactic_available[61], 0);
    shop().holdings[0] = 900;
    shop().shares_outstanding = 950;  // 900 + 50 reaches it
    refresh_tactic_availability(g(), kPlayer);
    EXPECT_EQ(shop().tactic_available[61], 0);
}

using ChoiceTest = TacticsTest;

TEST_F(ChoiceTest, BestScorePlusLikingEarlierWinsTies) {
    // Only fixed desires: 37 (8000), 38 (6000), 88 (10000), 139 (2000).
    for (int t : {37, 38, 88, 139}) shop(kRival).tactic_available[t] = 1;
    // With no liking set, tactic 88's desire of 10000 is the highest.
    choose_rival_tactic(g(), kRival);
    EXPECT_EQ(shop(kRival).reserved_tactic, 88);

    // A liking of 2000 on department 0 lifts tactic 37 to 10000, level with 88, and the lower
    // index wins. Later, 8001 on department 2 lifts tactic 139 to 10001, above all the others.
    shop(kRival).dept_ai_bias[0] = 2000;  // 37 ties 88: the earlier stays
    choose_rival_tactic(g(), kRival);
    EXPECT_EQ(shop(kRival).reserved_tactic, 37);

    shop(kRival).dept_ai_bias[0] = 0;
    shop(kRival).dept_ai_bias[2] = 8001;
    choose_rival_tactic(g(), kRival);
    EXPECT_EQ(shop(kRival).reserved_tactic, 139);
}

// A tactic with desire 0 is never chosen, even with a liking of 5000, and the rival's old
// reservation is cleared to -1. When called for the player, the chooser leaves the reservation
// untouched.
TEST_F(ChoiceTest, NoDesireNoChoiceAndThePlayerChoosesAlone) {
    shop(kRival).tactic_available[1] = 1;  // desire 0: liking is not added
    shop(kRival).dept_ai_bias[0] = 5000;
    shop(kRival).reserved_tactic = 1;
    choose_rival_tactic(g(), kRival);
    EXPECT_EQ(shop(kRival).reserved_tactic, -1);

    shop().tactic_available[88] = 1;
    shop().reserved_tactic = 1;
    choose_rival_tactic(g(), kPlayer);
    EXPECT_EQ(shop().reserved_tactic, 1);
}

TEST_F(ChoiceTest, AShopLeftOutOfTheMarketTakesNoTactic) {
    // With shop_count at 1 the rival lies outside the trading shops. Its reservation is cleared
    // even though four tactics are available to it.
    g().shop_count = 1;  // only the player's shop trades
    for (int t : {68, 88, 262, 263}) shop(kRival).tactic_available[t] = 1;
    shop(kRival).reserved_tactic = 88;
    choose_rival_tactic(g(), kRival);
    EXPECT_EQ(shop(kRival).reserved_tactic, -1);
}

// Tactic 38 is not available and 999 is outside the table, so both calls return 0 and play
// kSoundSelect. Reserving 37 plays kSoundConfirm. Reserving the already reserved 37 again cancels
// it with kSoundSelect while still returning 1.
TEST_F(ChoiceTest, PlayerReservesAndCancels) {
    shop().tactic_available[37] = 1;
    EXPECT_EQ(reserve_tactic(g(), 38), 0);
    EXPECT_EQ(shop().reserved_tactic, -1);
    EXPECT_EQ(reserve_tactic(g(), 37), 1);
    EXPECT_EQ(shop().reserved_tactic, 37);
    EXPECT_EQ(reserve_tactic(g(), 37), 1);
    EXPECT_EQ(shop().reserved_tactic, -1);
    EXPECT_EQ(reserve_tactic(g(), 999), 0);
    EXPECT_EQ(front.sounds,
              (std::vector<int>{kSoundSelect, kSoundConfirm, kSoundSelect, kSoundSelect}));
}

// Experience and need are both shown divided by ten: 1234 appears as 123, the level-3 need of 1300
// as 130, and the level-9 need of 4000 as 400. The colour label depends only on the sign of the
// change.
TEST_F(ChoiceTest, DepartmentTooltip) {
    shop().dept_exp[1] = 1234;
    shop().dept_level[1] = 3;
    EXPECT_EQ(department_tooltip(shop(), 1), "財務系戦術@EXP 123 / 130@");
    shop().dept_level[1] = 9;
    EXPECT_EQ(department_tooltip(shop(), 1), "財務系戦術@EXP 123 / 400@");
    EXPECT_STREQ(bw_change_label(0.5), "Black");
    EXPECT_STREQ(bw_change_label(-0.5), "White");
    EXPECT_STREQ(bw_change_label(0), "No Color");
}
