/*
 * Tests what each tactic does when it is used, and what it reports when tactic_effect is only
 * asked to evaluate it. EvaluationTest gives a rival shop employees, a seeker, living hunters,
 * holdings and one use of every tactic, so that evaluations have material to work on. The tests
 * fix the desire values and require that an evaluation leaves the state unchanged. The EffectTest
 * cases call the fixture's use() and then read the shop, its staff, the hunters, other shops and
 * the market, grouped by kind of effect: increments, exclusive groups and chains, escalating
 * costs, staff care, works, share trades, sales, campaigns and market-wide tactics.
 */
#include "tactics/effects.h"

#include <cstring>

#include "app/system_record.h"
#include "tactics_fixture.h"
#include "world/calendar.h"
#include "world/event_log.h"
#include "world/shops.h"

using EffectTest = TacticsTest;

// A state in which every routine has something to act on.
class EvaluationTest : public TacticsTest {
protected:
    // Odd members get a streak of 3 and even ones -3; the first two get trait 14 and the rest
    // trait 25. The 20 living hunters carry 0 to 7 weapons, the blackness of 70.5 enters the
    // desire table as 70, and every weapon is locked so that unlock effects have something to act
    // on.
    void SetUp() override {
        TacticsTest::SetUp();
        for (int m = 0; m < 6; ++m) {
            employ(m, kRival);
            g().staff[m].streak = m % 2 ? 3 : -3;
            g().staff[m].trait = m < 2 ? 14 : 25;
            g().staff[m].hp = 50;
        }
        g().staff[10].state = kStaffSeeker;
        g().staff[10].shop = kRival;
        for (int h = 0; h < 20; ++h) {
            g().hunter_status[h].life = 1;
            g().hunters[h].weapon_count = h % 8;
        }
        Shop& s = shop(kRival);
        s.blackness = 70.5;
        s.recognition = 300;
        s.holdings[1] = 100;
        s.holdings[2] = 100;
        s.construction_days = 0;
        for (int t = 0; t < kTacticCount; ++t) s.tactic_uses_left[t] = 1;
        for (int w = 0; w < kWeaponCount; ++w) shop(kRival).weapon_state[w] = kWeaponLocked;
    }
};

TEST_F(EvaluationTest, EvaluatingAnyTacticChangesNothing) {
    // The whole state, byte for byte (the same object before and after, so
    // its padding and text buffers compare too).
    std::vector<unsigned char> before(sizeof(GameState));
    // The profile lives outside GameState, so its use counts are copied separately and compared
    // once after the loop.
    std::vector<int> uses(std::begin(profile.tactic_uses), std::end(profile.tactic_uses));
    // The loop covers every index below kTacticCount, unreal slots included. Each evaluation is
    // compared against a fresh byte copy taken just before it, and the log must still be empty
    // afterwards.
    for (int t = 0; t < kTacticCount; ++t) {
        std::memcpy(before.data(), &g(), sizeof(GameState));
        // An evaluation may draw from the game's generator (the draws are part
        // of the game's sequence); everything else must stay as it was.
        const RandomSource drawn_from = g().rng;
        tactic_effect(g(), kRival, t, true);
        g().rng = drawn_from;
        EXPECT_EQ(std::memcmp(before.data(), &g(), sizeof(GameState)), 0) << "tactic " << t;
        EXPECT_EQ(log_count(g()), 0) << "tactic " << t;
    }
    EXPECT_EQ(std::vector<int>(std::begin(profile.tactic_uses), std::end(profile.tactic_uses)),
              uses);
}

// Several expected values spell out their formula from the setup. For example, tactic 79 is 450 ×
// 70 − 22500 = 9000, tactic 70 is 30 × 200 − 10000 = −4000, and tactic 275 is −4950. Tactics 2 and
// 61 evaluate to 0.
TEST_F(EvaluationTest, DesireFormulas) {
    struct Case {
        int t, expected;
    };
    // b = 70, day 10, recognition 300, funds 3 000 000, production rate 100.
    for (Case c : {Case{4, 3000},
                   {12, 250 + 7000},
                   {14, 7000},
                   {37, 8000},
                   {50, 6000},
                   {70, 30 * 200 - 10000},
                   {76, 300},
                   {79, 450 * 70 - 22500},
                   {122, 1000 - 10 - 500},
                   {136, 20},
                   {141, 5000},
                   {213, 5000},
                   {241, 1100 * 5},
                   {247, 700 * 7},
                   {267, 50 * 70 - 2500},
                   {275, (1 - 100) * 50},
                   {2, 0},
                   {61, 0}}) {
        EXPECT_EQ(tactic_effect(g(), kRival, c.t, true), c.expected) << "tactic " << c.t;
    }
    // game_mode changes some desires. In mode 7, tactic 69 is worth 20000 and tactic 18 is worth
    // 28000; in mode 3, tactic 82 is worth 1.
    g().game_mode = 7;
    EXPECT_EQ(tactic_effect(g(), kRival, 69, true), 20000);
    EXPECT_EQ(tactic_effect(g(), kRival, 18, true), 28000);
    g().game_mode = 3;
    EXPECT_EQ(tactic_effect(g(), kRival, 82, true), 1);

    // Random desires stay in their ranges; buying shares weighs the holding
    // against the company's price.
    for (int i = 0; i < 50; ++i) {
        // Fifty draws keep tactic 5 between 10000 and 20000 and tactic 62 between 0 and 1000.
        const int exclusive = tactic_effect(g(), kRival, 5, true);
        EXPECT_GE(exclusive, 10000);
        EXPECT_LE(exclusive, 20000);
        const int buy = tactic_effect(g(), kRival, 62, true);
        EXPECT_GE(buy, 10000 - 10000);
        EXPECT_LE(buy, 10000 - 10000 + 1000);
    }
}

// --- Families ----------------------------------------------------------------

TEST_F(EffectTest, Increments) {
    // Each case pairs a tactic with a Shop member pointer and the change one use makes, negative
    // deltas included. The cases run one after another on the same shop, so tactics 25 and 26 add
    // 5 and then 7 to insight.
    struct Case {
        int t;
        int Shop::*field;
        int delta;
    };
    for (Case c : {Case{3, &Shop::working_hours_ceiling, 3},
                   {16, &Shop::experience_bonus, 50},
                   {17, &Shop::recovery_pct_new, -20},
                   {25, &Shop::insight, 5},
                   {26, &Shop::insight, 7},
                   {28, &Shop::claim_factor, -75},
                   {29, &Shop::spirit_bonus, 20},
                   {33, &Shop::extra_pct_b, -50},
                   {66, &Shop::trading_lot, 10},
                   {69, &Shop::pickaxe_quota, 15},
                   {73, &Shop::extra_pct_c, -5},
                   {92, &Shop::tax_rate_pct, -10},
                   {122, &Shop::warehouse_capacity, 200},
                   {138, &Shop::checkout_rate, 10},
                   {273, &Shop::extra_value_a, 50},
                   {274, &Shop::featured_slots, 1},
                   {275, &Shop::advertising_power, 5}}) {
        // Only the difference is checked, so values left by earlier cases do not matter.
        const int before = shop().*c.field;
        use(c.t);
        EXPECT_EQ(shop().*c.field - before, c.delta) << "tactic " << c.t;
    }
}

// Using tactic 5 sets dept_mp_rate[0] to 80 at once. The rest of its group, 6 to 9, drops out only
// at the next day's refresh, while 5 stays available with its remaining 2 uses.
TEST_F(EffectTest, ExclusiveChoiceClosesTheOthersFromTheNextDay) {
    for (int t = 5; t <= 9; ++t) shop().tactic_uses_left[t] = 3;
    refresh_tactic_availability(g(), kPlayer);
    for (int t = 5; t <= 9; ++t) ASSERT_EQ(shop().tactic_available[t], 1);
    shop().reserved_tactic = 5;
    ASSERT_EQ(use_tactic(g(), kPlayer, 5), 1);
    EXPECT_EQ(shop().dept_mp_rate[0], 80);
    g().day += 1;
    refresh_tactic_availability(g(), kPlayer);
    EXPECT_EQ(shop().tactic_available[5], 1);
    EXPECT_EQ(shop().tactic_uses_left[5], 2);
    for (int t = 6; t <= 9; ++t) EXPECT_EQ(shop().tactic_available[t], 0) << t;
}

// Tactic 184 clears the uses of the whole group 184 to 187, itself included. It sets category 0's
// development bonus to 200, leaves category 1's at 100, and sets unlock levels to 6 for category 0
// and 3 for category 1 on all three lines.
TEST_F(EffectTest, ExclusiveSpecialityRemovesItsOwnUsesToo) {
    for (int t = 184; t <= 187; ++t) shop().tactic_uses_left[t] = 2;
    use(184);
    for (int t = 184; t <= 187; ++t) EXPECT_EQ(shop().tactic_uses_left[t], 0) << t;
    EXPECT_EQ(shop().category_dev_bonus[0], 200);
    EXPECT_EQ(shop().category_dev_bonus[1], 100);
    for (int line = 0; line < 3; ++line) {
        EXPECT_EQ(shop().unlock_level[0][line], 6);
        EXPECT_EQ(shop().unlock_level[1][line], 3);
    }
}

// Tactic 1 raises holidays to 6 a month and mp_recovery to 5.2, and gives tactic 2 an extra use.
// Tactic 2 brings both back to 4 and 5.0, and each tactic ends with one use.
TEST_F(EffectTest, HolidayToggleUndoesItself) {
    shop().tactic_uses_left[1] = 1;
    shop().tactic_uses_left[2] = 1;
    use(1);
    EXPECT_EQ(shop().holidays_per_month, 6);
    EXPECT_DOUBLE_EQ(shop().mp_recovery, 5.2);
    EXPECT_EQ(shop().tactic_uses_left[2], 2);
    use(2);
    EXPECT_EQ(shop().holidays_per_month, 4);
    EXPECT_NEAR(shop().mp_recovery, 5.0, 1e-12);
    EXPECT_EQ(shop().tactic_uses_left[1], 1);
    EXPECT_EQ(shop().tactic_uses_left[2], 1);
}

// After a first use of tactic 4, tactic 3 is given two uses and two recorded uses. A second use of
// 4 wipes both, and the hours ceiling stays at 54.
TEST_F(EffectTest, OtherExclusiveGroupsAndChains) {
    use(4);  // fixed hours end the longer-hours tactic
    shop().tactic_times_used[3] = 2;
    shop().tactic_uses_left[3] = 2;
    use(4);
    EXPECT_EQ(shop().working_hours_ceiling, 54);
    EXPECT_EQ(shop().tactic_uses_left[3], 0);
    EXPECT_EQ(shop().tactic_times_used[3], 0);

    // Tactic 35 sets a training bonus of 20 on entries 2 and 4 and closes 34 and 36. Tactic 195
    // sets attack quality to 120 % and durability to 80 %, and closes 196.
    use(35);
    EXPECT_EQ(shop().training_bonus[2], 20);
    EXPECT_EQ(shop().training_bonus[4], 20);
    EXPECT_EQ(shop().tactic_uses_left[34], 0);
    EXPECT_EQ(shop().tactic_uses_left[36], 0);

    use(195);
    EXPECT_EQ(shop().attack_quality_pct, 120);
    EXPECT_EQ(shop().durability_quality_pct, 80);
    EXPECT_EQ(shop().tactic_uses_left[196], 0);

    // Chains open the next tactic: 79 gives 80 a use, and 13 gives 14 a use while setting
    // mp_per_employee to 5.
    use(79);
    EXPECT_EQ(shop().tactic_uses_left[80], 1);
    use(13);
    EXPECT_EQ(shop().mp_per_employee, 5);
    EXPECT_EQ(shop().tactic_uses_left[14], 1);

    // With tactic 49 already used twice, using 47 and then 49 adds 15 each time to
    // trait_chance[1], ending at 30.
    shop().tactic_times_used[49] = 2;
    use(47);
    EXPECT_EQ(shop().trait_chance[1], 15);
    use(49);
    EXPECT_EQ(shop().trait_chance[1], 30);
}

// Two uses of tactic 182 take tech_level[1] to 2 and raise its costs from 10 MP and 1000 money to
// 12 and 1200. A tech_level[0] of 50 stays at 50 after tactic 181, and after tactic 276 its own
// costs read 5 and 5.
TEST_F(EffectTest, EscalatingTacticsRaiseTheirOwnPrice) {
    shop().tactic_mp_cost[182] = 10;
    shop().tactic_money_cost[182] = 1000;
    use(182);
    use(182);
    EXPECT_EQ(shop().tech_level[1], 2);
    EXPECT_EQ(shop().tactic_mp_cost[182], 12);
    EXPECT_EQ(shop().tactic_money_cost[182], 1200);
    shop().tech_level[0] = 50;
    use(181);
    EXPECT_EQ(shop().tech_level[0], 50);
    use(276);
    EXPECT_EQ(shop().tactic_mp_cost[276], 5);
    EXPECT_EQ(shop().tactic_money_cost[276], 5);
}

// Only the player's employee is cared for. Tactic 39 takes hp from 90 to 100 and stress from 30 to
// 5, sets motivation to 125 and closes the shop for one day, while the rival's employee keeps hp
// 90.
TEST_F(EffectTest, StaffWideCareForThisShopsEmployees) {
    employ(0, kPlayer);
    employ(1, kRival);
    for (int m : {0, 1}) {
        g().staff[m].hp = 90;
        g().staff[m].stress = 30;
        g().staff[m].months_employed = 5;
    }
    use(39);
    EXPECT_DOUBLE_EQ(g().staff[0].hp, 100);
    EXPECT_DOUBLE_EQ(g().staff[0].stress, 5);
    EXPECT_EQ(g().staff[0].motivation, 125);
    EXPECT_DOUBLE_EQ(g().staff[1].hp, 90);
    EXPECT_EQ(shop().closed_days, 1);

    // Tactic 41 adds 25 hp and takes 25 off stress, which may go below zero to −20. It adds five
    // closed days to the one already counted.
    g().staff[0].hp = 50;
    use(41);
    EXPECT_DOUBLE_EQ(g().staff[0].hp, 75);
    EXPECT_DOUBLE_EQ(g().staff[0].stress, -20);
    EXPECT_EQ(shop().closed_days, 6);
}

// Tactic 24 reveals every known row only for seekers attached to this shop, not the rival's.
// Tactic 27 reveals member 499's trait row but not its stamina row, and tactic 21 sets
// event_staff.
TEST_F(EffectTest, WhatTheShopLearnsAboutPeople) {
    g().staff[3].state = kStaffSeeker;
    g().staff[3].shop = kPlayer;
    g().staff[4].state = kStaffSeeker;
    g().staff[4].shop = kRival;
    use(24);
    for (int row = 0; row < kKnownRows; ++row) {
        EXPECT_EQ(g().staff[3].known[row][kPlayer], 1);
        EXPECT_EQ(g().staff[4].known[row][kPlayer], 0);
    }
    use(27);
    EXPECT_EQ(g().staff[499].known[kKnowTrait][kPlayer], 1);
    EXPECT_EQ(g().staff[499].known[kKnowStamina][kPlayer], 0);

    use(21);
    EXPECT_EQ(shop().event_staff, 1);
}

// With tactic 134 used once, work 123 runs for one day, raises production to 105 and closes
// nothing. It logs the work's start as the second entry, after the use itself.
TEST_F(EffectTest, WorkClosesNothingWhenBuildersAreFast) {
    g().day = 200;
    shop().tactic_money_cost[123] = 1000;
    shop().tactic_times_used[134] = 1;
    shop().construction_days = 0;
    use(123);
    EXPECT_EQ(shop().construction_days, 1);
    EXPECT_EQ(shop().production_rate, 105);
    EXPECT_EQ(shop().closed_days, 0);
    // 1000 x 1200 / 10 spread over the 501 shares held.
    EXPECT_DOUBLE_EQ(shop().stock_price, 10000 + 120000 / 501);
    ASSERT_EQ(log_count(g()), 2);
    EXPECT_EQ(log_entry(g(), 1).text, "工事開始！");
    EXPECT_EQ(log_entry(g(), 1).type, 11);

    // While it runs no other work can be started.
    shop().tactic_uses_left[125] = 1;
    refresh_tactic_availability(g(), kPlayer);
    EXPECT_EQ(shop().tactic_available[125], 0);

    // The next day start completes it without closing the shop.
    shop().weekly_holiday = -1;
    // With weekly_holiday at -1, the next day's shop_daily_first ends the one-day work, logs its
    // completion as the third entry and still counts no closed day.
    g().day += 1;
    shop_daily_first(g(), kPlayer);
    EXPECT_EQ(shop().construction_days, 0);
    EXPECT_EQ(shop().closed_days, 0);
    ASSERT_EQ(log_count(g()), 3);
    EXPECT_EQ(log_entry(g(), 2).text, "工事が完了しました");
}

TEST_F(EffectTest, WorksAndTheShopExtension) {
    // Work 125 runs for three days and raises service_rate to 105. With tactic 134 used twice,
    // work 126 runs for a single day.
    use(125);
    EXPECT_EQ(shop().construction_days, 3);
    EXPECT_EQ(shop().service_rate, 105);

    shop().tactic_times_used[134] = 2;  // a second lesson does not undo the work
    use(126);
    EXPECT_EQ(shop().construction_days, 1);

    // At day 0, the shop extension 121 with a money cost of 5000 runs for 108 days. It raises
    // shop_size_level to 1, sets unlock_level[3][2] to 5 and dev_rate to 110, and adds 1000000 /
    // 501 to the stock price.
    g().day = 0;
    shop().tactic_money_cost[121] = 5000;
    use(121);
    EXPECT_EQ(shop().construction_days, 108);
    EXPECT_EQ(shop().shop_size_level, 1);
    EXPECT_EQ(shop().unlock_level[3][2], 5);
    EXPECT_EQ(shop().dev_rate, 110);
    EXPECT_DOUBLE_EQ(shop().stock_price, 10000 + 1000000 / 501);

    // Building only, and no price change when nobody holds the shares.
    const double price = shop().stock_price;
    shop().holdings[0] = 0;
    use(124);
    EXPECT_DOUBLE_EQ(shop().stock_price, price);
    // After work 124 its own money cost reads 25. Tactic 136 then runs for one day and raises
    // production_rate to 105.
    EXPECT_EQ(shop().tactic_money_cost[124], 25);
    use(136);
    EXPECT_EQ(shop().construction_days, 1);
    EXPECT_EQ(shop().production_rate, 105);
}

// Tactic 63 buys 50 shares of company 2. Tactic 94 sells them, paying 50 × 20000 into funds and
// lowering the company's price by 50 × 20000 / 500 = 2000.
TEST_F(EffectTest, ShareTrades) {
    g().company_share_price[2] = 20000;
    use(63);
    EXPECT_EQ(shop().holdings[2], 50);

    use(94);
    EXPECT_EQ(shop().holdings[2], 0);
    EXPECT_DOUBLE_EQ(shop().funds, 3000000.0 + 50 * 20000);
    EXPECT_DOUBLE_EQ(g().company_share_price[2], 20000 - 50 * 20000 / 500.0);

    // Retiring 50 of 1000 own shares with tactic 61 scales the price by 1000 / 950.
    use(61);
    EXPECT_EQ(shop().shares_outstanding, 950);
    EXPECT_DOUBLE_EQ(shop().stock_price, 10000.0 * 1000 / 950);

    shop().stock_price = 10000;
    shop().shares_outstanding = 1000;
    const double funds = shop().funds;
    // Issuing 50 shares with tactic 71 lowers the price by 50 × 10000 / 1050 ≈ 476.19. Funds
    // receive the 50 new shares at that lowered price.
    use(71);
    EXPECT_EQ(shop().shares_outstanding, 1050);
    const double price = 10000 - 50 * 10000 / 1050.0;
    EXPECT_DOUBLE_EQ(shop().stock_price, price);
    EXPECT_DOUBLE_EQ(shop().funds, funds + 50 * price);

    // Retiring more shares than there are is refused rather than dividing by zero.
    shop().shares_outstanding = 50;
    use(61);
    EXPECT_EQ(shop().shares_outstanding, 50);
    EXPECT_DOUBLE_EQ(shop().stock_price, price);
}

TEST_F(EffectTest, SalesAreJoinedByShopsThatFollowSales) {
    shop(2).tactic_times_used[252] = 1;
    shop(4).tactic_times_used[252] = 1;
    shop(4).sale_ratio = 40;  // a deeper sale of its own stays
    shop(4).sale_days = 3;
    shop().sale_ratio = 20;  // the shop's own sale is simply set
    shop().sale_days = 30;
    // Shops 2 and 4, which have used tactic 252, join sale 248 with its 7 days, and shop 4 keeps
    // its own ratio. Shop 1 has never used 252, so it keeps ratio 100 and no sale days.
    use(248);
    EXPECT_EQ(shop().sale_ratio, 50);
    EXPECT_EQ(shop().sale_days, 7);
    EXPECT_EQ(shop(2).sale_ratio, 50);
    EXPECT_EQ(shop(2).sale_days, 7);
    EXPECT_EQ(shop(4).sale_ratio, 40);
    EXPECT_EQ(shop(4).sale_days, 7);
    EXPECT_EQ(shop(1).sale_ratio, 100);
    EXPECT_EQ(shop(1).sale_days, 0);
    // Tactic 249 sets the ratio to 0, and tactic 250 sets it to 50 for 84 days.
    use(249);
    EXPECT_EQ(shop().sale_ratio, 0);
    use(250);
    EXPECT_EQ(shop().sale_ratio, 50);
    EXPECT_EQ(shop().sale_days, 84);
}

TEST_F(EffectTest, CampaignChainAndTheEndOfAdvertising) {
    for (int h = 0; h < 400; ++h) g().hunter_status[h].life = 1;
    g().hunters_alive = 400;
    g().hunter_slots_used = 400;
    shop().tactic_uses_left[241] = 2;
    // With 400 living hunters, tactic 241 sets player affinity to 100 for a random share of them,
    // checked only within 40 to 160. Its first use gives tactic 242 no uses and its second gives
    // it 10; tactic 242 then gives 243 a count of 255.
    use(241);
    int reached = 0;
    for (int h = 0; h < 400; ++h) reached += g().hunters[h].affinity[kPlayer] == 100;
    EXPECT_GT(reached, 40);  // about a quarter
    EXPECT_LT(reached, 160);
    EXPECT_EQ(shop().tactic_uses_left[242], 0);
    use(241);
    EXPECT_EQ(shop().tactic_uses_left[242], 10);
    shop().tactic_uses_left[242] = 1;
    use(242);
    EXPECT_EQ(shop().tactic_uses_left[243], 255);

    for (int t : {251, 265, 266, 267, 268, 272}) shop().tactic_times_used[t] = 1;
    for (int t = 241; t <= 276; ++t) shop().tactic_uses_left[t] = 1;
    // Tactic 271 raises service_rate to 150 and strips the uses of 241 to 251, 265 to 268 and 272.
    // It also clears the use counts of the tactics with recorded uses, while 252 and 269 keep
    // their uses.
    use(271);
    EXPECT_EQ(shop().service_rate, 150);
    for (int t = 241; t <= 251; ++t) EXPECT_EQ(shop().tactic_uses_left[t], 0) << t;
    for (int t : {265, 266, 267, 268, 272}) EXPECT_EQ(shop().tactic_uses_left[t], 0) << t;
    for (int t : {251, 265, 266, 267, 268, 272}) EXPECT_EQ(shop().tactic_times_used[t], 0) << t;
    EXPECT_EQ(shop().tactic_uses_left[252], 1);
    EXPECT_EQ(shop().tactic_uses_left[269], 1);
}

TEST_F(EffectTest, TargetedPublicityRaisesAffinityOfSomeHunters) {
    shop().advertising_power = 120;
    // Only living hunters with exactly one weapon can be raised: the odd indices below 190, which
    // makes 95 candidates. A raised affinity goes from 10 to 240.
    for (int h = 0; h < 200; ++h) {
        g().hunter_status[h].life = h < 190 ? 1 : 0;
        g().hunters[h].weapon_count = h % 2 ? 1 : 3;
        g().hunters[h].affinity[kPlayer] = 10;
    }
    use(255);
    int raised = 0;
    for (int h = 0; h < 200; ++h) {
        const int a = g().hunters[h].affinity[kPlayer];
        if (h % 2 == 0 || h >= 190) {
            EXPECT_EQ(a, 10) << h;
        }
        raised += a == 240;
    }
    EXPECT_GT(raised, 20);  // about half of 95
    EXPECT_LT(raised, 75);
}

TEST_F(EffectTest, MarketWideTactics) {
    // Tactic 257 sets the market trend to claims for 7 days, tactic 262 removes its own use from
    // every shop, and tactic 68 sets quota_step to 5 in every shop.
    use(257);
    EXPECT_EQ(g().trend, kTrendClaims);
    EXPECT_EQ(g().trend_days, 7);

    for (Shop& s : g().shops) s.tactic_uses_left[262] = 1;
    use(262);
    for (Shop& s : g().shops) EXPECT_EQ(s.tactic_uses_left[262], 0);

    use(68);
    for (Shop& s : g().shops) EXPECT_EQ(s.quota_step, 5);

    // The tactic raises the pickaxe's price, the one every shop delivers.
    g().data.weapons[kPickaxe].price = 30;
    g().data.weapons[0].price = 50;
    // Tactic 86 adds 100 to the pickaxe's price, from 30 to 130, and leaves weapon 0 at 50.
    use(86);
    EXPECT_EQ(g().data.weapons[kPickaxe].price, 130);
    EXPECT_EQ(g().data.weapons[0].price, 50);
}

TEST_F(EffectTest, AppealKindAndAdvertisingStaff) {
    use(259);
    EXPECT_EQ(shop().kind_multiplier[0], 70);
    EXPECT_EQ(shop().kind_multiplier[1], 130);
    EXPECT_EQ(shop().kind_multiplier[2], 70);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(shop().unlock_level[c][2], 6);
        EXPECT_EQ(shop().unlock_level[c][0], 3);
    }
    EXPECT_EQ(shop().tactic_uses_left[258], 0);

    // With the player's shop-girl and carefree employees and a hammer girl at the rival, tactic
    // 269 gives advertising_power 105.
    employ(0, kPlayer);
    employ(1, kPlayer);
    employ(2, kRival);
    g().staff[0].trait = kTraitShopGirl;
    g().staff[1].trait = kTraitCarefree;
    g().staff[2].trait = kTraitHammerGirl;
    use(269);
    EXPECT_EQ(shop().advertising_power, 105);
}

TEST_F(EffectTest, UnlockingSpecialWeapons) {
    for (int w : {185, 186, 189, 190, 270, 388}) shop().weapon_state[w] = kWeaponLocked;
    shop().weapon_state[187] = kWeaponDeveloped;
    // apply_tactic is called directly for slot 215, which is_real_tactic rejects. It unlocks
    // locked weapons 186, 189, 270 and 388, while 185 and 190 stay locked and 187 stays developed.
    apply_tactic(g(), kPlayer, 215);
    EXPECT_EQ(shop().weapon_state[185], kWeaponLocked);
    EXPECT_EQ(shop().weapon_state[186], kWeaponUnlocked);
    EXPECT_EQ(shop().weapon_state[187], kWeaponDeveloped);
    EXPECT_EQ(shop().weapon_state[189], kWeaponUnlocked);
    EXPECT_EQ(shop().weapon_state[190], kWeaponLocked);
    EXPECT_EQ(shop().weapon_state[270], kWeaponUnlocked);
    EXPECT_EQ(shop().weapon_state[388], kWeaponUnlocked);
}
