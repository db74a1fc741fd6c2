/*
 * Checks the upkeep of each shop: the new-game values from init_shop, and the per-weapon
 * multipliers that compute_featured_mult and compute_factors build from attributes, improvements,
 * first development and tactic use. Also covered are the daily steps shop_daily_first and
 * shop_daily_second, warehouse charges, staff calls, department liking, the player's featured list
 * and staff averages. Each test starts from MarketTest, whose SetUp has already run init_shop on
 * all five shops, and edits one shop's fields before calling the function under test. Where
 * featured weapons matter, compute_featured_mult runs before compute_factors, because
 * appeal_factor is built from featured_mult.
 */
#include "world/shops.h"

#include "market_fixture.h"
#include "world/calendar.h"
#include "world/event_log.h"

class ShopTest : public MarketTest {};

TEST_F(ShopTest, NewGameValues) {
    // The fields are dirtied first so the test sees init_shop overwrite them: funds, stock and
    // tactic use are reset, and a data development state of -1 becomes kWeaponLocked.
    g().data.weapon_dev_state[7] = -1;
    g().data.tactic_mp_cost[12] = 35;
    g().data.tactic_money_cost[12] = 4000;
    g().data.tactic_uses[12] = 3;
    shop(3).funds = -5;
    shop(3).stock[7] = 9;
    shop(3).tactic_times_used[40] = 2;
    init_shop(g(), 3);
    const Shop& s = shop(3);
    EXPECT_EQ(s.name, "極月刀鍛冶");
    EXPECT_EQ(s.index, 3);
    EXPECT_EQ(s.emblem, 109);
    EXPECT_EQ(s.colour, 0x0000FFu);
    EXPECT_EQ(s.weekly_holiday, 4);
    EXPECT_EQ(s.funds, 3000000.0);
    EXPECT_EQ(s.stock[7], 0);
    EXPECT_EQ(s.tactic_times_used[40], 0);
    EXPECT_EQ(s.weapon_state[7], kWeaponLocked);
    // Tactic costs and uses are copied from the game data into the shop.
    EXPECT_EQ(s.tactic_mp_cost[12], 35);
    EXPECT_EQ(s.tactic_money_cost[12], 4000);
    EXPECT_EQ(s.tactic_uses_left[12], 3);
    EXPECT_EQ(s.customer_list[999], -1);
    EXPECT_EQ(s.holdings[0], 501);
    EXPECT_EQ(s.reserved_tactic, -1);
    EXPECT_EQ(s.appeal_factor[0], 1.0);

    const char* names[] = {"ゾルベランスミス", "カノン武器工房", "ホワイトナイト", "極月刀鍛冶",
                           "ゴランノスウェポンズ"};
    const std::uint32_t colours[] = {0xFF0000, 0x00FF00, 0xFF8000, 0x0000FF, 0x000000};
    const int favourites[] = {0, 2, 4, 3, 1};
    // Holidays follow (index + 1) % 5, so shop 0 closes on weekday 1 and shop 4 on weekday 0.
    // favourite_department is checked by index alone.
    for (int i = 0; i < kShopCount; ++i) {
        EXPECT_EQ(shop(i).name, names[i]);
        EXPECT_EQ(shop(i).colour, colours[i]);
        EXPECT_EQ(shop(i).weekly_holiday, (i + 1) % 5);
        EXPECT_EQ(favourite_department(i), favourites[i]);
    }
}

TEST_F(ShopTest, WeaponFactors) {
    Shop& s = shop(1);
    s.attr_a[10] = 100;
    s.attr_b[10] = 300;
    s.attr_c[10] = 25;
    s.attr_d[10] = 100;
    s.attack_quality_pct = 120;
    s.durability_quality_pct = 110;
    g().data.weapons[10].appeal_kind = 3;  // no kind: no featured multiplier
    compute_factors(g(), 1);
    EXPECT_DOUBLE_EQ(s.appeal_factor[0], 1.0);  // attr_a 0: 2 - 100 / 100
    EXPECT_DOUBLE_EQ(s.appeal_factor[10], 1.5);
    // attack_quality_pct 120 adds a factor of 1.2 to the 1.75 from the attributes, and
    // durability_quality_pct 110 gives the 1.1.
    EXPECT_DOUBLE_EQ(s.attack_factor[10], 1.75 * 1.2);
    EXPECT_DOUBLE_EQ(s.durability_factor[10], 1.1);
    EXPECT_DOUBLE_EQ(s.unit_cost_mult[10], 0.8);
    EXPECT_DOUBLE_EQ(s.unit_time_mult[10], 0.5);

    // Fully improved with tactic 197: appeal and attack doubled.
    s.improve_level[10] = 100;
    s.tactic_times_used[197] = 1;
    compute_factors(g(), 1);
    EXPECT_DOUBLE_EQ(s.appeal_factor[10], 3.0);
    EXPECT_DOUBLE_EQ(s.attack_factor[10], 1.75 * 1.2 * 2);
    // At level 99 the doubling is gone: only a full 100 counts.
    s.improve_level[10] = 99;
    compute_factors(g(), 1);
    EXPECT_DOUBLE_EQ(s.appeal_factor[10], 1.5);

    // The first developer's weapons draw more, more with tactic 270.
    g().first_developer[10] = 1;
    g().first_developer[11] = 2;
    s.tactic_times_used[270] = 2;
    compute_factors(g(), 1);
    EXPECT_DOUBLE_EQ(s.appeal_factor[10], 1.5 * 1.3);
    EXPECT_DOUBLE_EQ(s.appeal_factor[11], 1.0);
}

TEST_F(ShopTest, FeaturedMultipliers) {
    Shop& s = shop(0);
    WeaponDef& star = g().data.weapons[5];
    star.appeal_kind = 1;
    // Bonuses of 200 and 100 come out as multipliers of 1.2 and 1.1.
    star.featured_category_bonus = 200;
    star.featured_kind_bonus = 100;
    g().data.weapons[6].appeal_kind = 1;    // same category and kind
    g().data.weapons[7].appeal_kind = 0;    // same category, another kind
    g().data.weapons[150].appeal_kind = 1;  // another category
    s.weapon_state[5] = kWeaponDeveloped;
    s.featured[0] = 5;
    compute_featured_mult(g(), 0);
    compute_factors(g(), 0);
    // The category bonus lands in featured_mult[0] and the kind bonus in featured_mult[5]; the
    // entries for other categories and for kind 0 stay 1.0.
    EXPECT_DOUBLE_EQ(s.featured_mult[0], 1.2);
    EXPECT_DOUBLE_EQ(s.featured_mult[5], 1.1);
    EXPECT_DOUBLE_EQ(s.featured_mult[1], 1.0);
    EXPECT_DOUBLE_EQ(s.featured_mult[4], 1.0);
    EXPECT_DOUBLE_EQ(s.appeal_factor[6], 1.2 * 1.1);
    EXPECT_DOUBLE_EQ(s.appeal_factor[7], 1.2);
    EXPECT_DOUBLE_EQ(s.appeal_factor[150], 1.1);
    // The featured weapon gets both multipliers and its own further 1.2: 1.2 × 1.1 × 1.2.
    EXPECT_DOUBLE_EQ(s.appeal_factor[5], 1.2 * 1.1 * 1.2);

    // Not developed: no multiplier, but its own x 1.2 remains.
    s.weapon_state[5] = kWeaponDevelopable;
    compute_featured_mult(g(), 0);
    compute_factors(g(), 0);
    for (double f : s.featured_mult) EXPECT_DOUBLE_EQ(f, 1.0);
    EXPECT_DOUBLE_EQ(s.appeal_factor[5], 1.2);
    EXPECT_DOUBLE_EQ(s.appeal_factor[6], 1.0);

    // Only the usable slots count.
    s.weapon_state[5] = kWeaponDeveloped;
    // In featured[1] the weapon drops out, since the new-game slot count reads only featured[0].
    // It even loses its own 1.2.
    s.featured[0] = -1;
    s.featured[1] = 5;
    compute_featured_mult(g(), 0);
    compute_factors(g(), 0);
    EXPECT_DOUBLE_EQ(s.featured_mult[0], 1.0);
    EXPECT_DOUBLE_EQ(s.appeal_factor[5], 1.0);
    // A second usable slot brings the category bonus back.
    s.featured_slots = 2;
    compute_featured_mult(g(), 0);
    EXPECT_DOUBLE_EQ(s.featured_mult[0], 1.2);
}

TEST_F(ShopTest, ClosingDaysAndConstruction) {
    struct Case {
        int closed, construction, day;
        int closed_after, construction_after;
        bool finished;
    };
    // Shop 0 closes weekly on weekday 1.
    const Case cases[] = {
        {0, -1, 3, 0, -1, false},   {2, -1, 3, 1, -1, false}, {1, -1, 3, 0, -1, false},
        {0, -1, 8, 1, -1, false},  // the weekly holiday
        {0, 5, 3, 1, 4, false},     {0, 2, 3, 1, 1, false},   {0, 1, 3, 0, 0, true},
        {0, 102, 3, 1, 101, false}, {0, 101, 3, 0, 0, true},  {3, 1, 3, 2, 0, true},
    };
    // Closing days count down by one, and the weekly holiday on day 8 closes the shop for one day.
    // A construction counts down and keeps the shop closed, and reaching its end leaves 0 and logs
    // once. A count of 101 finishes like 1 and drops straight to 0, while 102 only goes to 101.
    // Closing days of 3 still fall to 2 when a construction ends.
    for (const Case& c : cases) {
        // Taken before each case, so only that case's log entries are compared.
        const int logged = log_count(g());
        shop(0).closed_days = c.closed;
        shop(0).construction_days = c.construction;
        g().day = c.day;
        shop_daily_first(g(), 0);
        EXPECT_EQ(shop(0).closed_days, c.closed_after) << c.closed << " " << c.construction;
        EXPECT_EQ(shop(0).construction_days, c.construction_after) << c.construction;
        // A completed construction is logged.
        EXPECT_EQ(log_count(g()) - logged, c.finished ? 1 : 0) << c.construction;
    }
}

TEST_F(ShopTest, SecondDailyStep) {
    Shop& s = shop(1);
    employ(20, 1, kCraftsman);
    for (int i = 0; i < 14; ++i) employ(30 + i, 1, kClerk, i % 4);
    // A stale customer entry and the current counts, all expected to be cleared.
    s.customer_list[5] = 3;
    s.customers_now = 1;
    s.customers_now_by_category[2] = 1;
    s.mp = 9998;
    s.triple_research_days = 2;
    s.stock_price = 12345.9;
    s.next_workshop_hours = 60;
    g().day = 14;
    g().month_index = 0;
    s.event_staff = 0;
    // Day 14 with month_index 0: the stock price is kept for month 0, and the week's workshop
    // hours take effect.
    shop_daily_second(g(), 1);
    EXPECT_EQ(s.customer_list[5], -1);
    EXPECT_EQ(s.customers_now, 0);
    EXPECT_EQ(s.customers_now_by_category[2], 0);
    EXPECT_EQ(s.mp, 10000.0);
    EXPECT_EQ(s.triple_research_days, 1);
    // The price is truncated: 12345.9 is stored as 12345.
    EXPECT_EQ(s.month_stock_price[0], 12345);
    EXPECT_EQ(s.workshop_hours, 60);  // day 14 starts a week
    // The craftsman is in group 0, and the last two of the fourteen clerks are in groups 1 and 2.
    EXPECT_EQ(g().staff[20].rotation_group, 0);
    EXPECT_EQ(g().staff[30 + 12].rotation_group, 1);
    EXPECT_EQ(g().staff[30 + 13].rotation_group, 2);

    // Day 15 is mid-week, so the new 48 hours do not replace the 60 already in force.
    s.next_workshop_hours = 48;
    g().day = 15;
    shop_daily_second(g(), 1);
    EXPECT_EQ(s.workshop_hours, 60);
}

TEST_F(ShopTest, TutorialHoldsInspirationBack) {
    // A locked rank-0 weapon opens as soon as the daily unlocking runs.
    Shop& s = g().shops[0];
    // Mode 0 holds unlocking back until day 18: on day 17 weapon 0 stays locked and tactic 37
    // unavailable. Mode 3 unlocks on day 1.
    g().game_mode = 0;
    g().day = 17;
    s.weapon_state[0] = kWeaponLocked;
    s.tactic_uses_left[37] = 1;
    shop_daily_second(g(), 0);
    EXPECT_EQ(s.weapon_state[0], kWeaponLocked);
    EXPECT_EQ(s.tactic_available[37], 0);
    g().day = 18;
    shop_daily_second(g(), 0);
    EXPECT_EQ(s.weapon_state[0], kWeaponUnlocked);
    EXPECT_EQ(s.tactic_available[37], 1);
    g().game_mode = 3;
    g().day = 1;
    s.weapon_state[0] = kWeaponLocked;
    shop_daily_second(g(), 0);
    EXPECT_EQ(s.weapon_state[0], kWeaponUnlocked);
}

TEST_F(ShopTest, WarehouseCharges) {
    struct Case {
        int stock, capacity;
        bool rental;
        double change;
    };
    // Over capacity the shop pays 200, with or without the rental tactic. Under capacity the
    // rental brings in 300, and without it nothing changes. Each change is also written to
    // month_tax_interest[month_index].
    const Case cases[] = {
        {520, 500, false, -200},
        {520, 500, true, -200},
        {400, 500, false, 0},
        {400, 500, true, 300},
    };
    for (const Case& c : cases) {
        Shop& s = shop(2);
        s.total_stock = c.stock;
        s.warehouse_capacity = c.capacity;
        s.tactic_times_used[83] = c.rental;
        s.funds = 1000;
        s.month_tax_interest[1] = 0;
        g().month_index = 1;
        warehouse_charge(g(), 2);
        EXPECT_EQ(s.funds, 1000 + c.change);
        EXPECT_EQ(s.month_tax_interest[1], int(c.change));
    }
}

TEST_F(ShopTest, StaffCallBringsTwoBack) {
    // Members 200 to 399 are away. The call should bring two of them, from 200 to 398, back as
    // seekers for shop 2 and then clear event_staff.
    for (int m = 200; m < 400; ++m) g().staff[m].state = kStaffAway;
    shop(2).event_staff = 1;
    answer_staff_call(g(), 2);
    int called = 0;
    for (int m = 0; m < kPoolSize; ++m) {
        if (g().staff[m].state == kStaffSeeker && g().staff[m].shop == 2) {
            ++called;
            EXPECT_GE(m, 200);
            EXPECT_LE(m, 398);
        }
    }
    EXPECT_EQ(called, 2);
    EXPECT_EQ(shop(2).event_staff, 0);

    // The upper block reaches past the pool: only members below 500 answer.
    shop(2).event_staff = 2;
    answer_staff_call(g(), 2);
    EXPECT_EQ(shop(2).event_staff, 0);
}

TEST_F(ShopTest, FavouriteDepartmentIsLikedMore) {
    // Shop 2's favourite department is 4 (see NewGameValues). Over 200 calls its bias grows by
    // about 75 a call, against about 50 for the others, within 8.
    for (int d = 0; d < 200; ++d) grow_department_liking(g(), 2);
    const Shop& s = shop(2);
    for (int k = 0; k < 4; ++k) EXPECT_GT(s.dept_ai_bias[4], s.dept_ai_bias[k]);
    EXPECT_NEAR(s.dept_ai_bias[0] / 200.0, 50, 8);
    EXPECT_NEAR(s.dept_ai_bias[4] / 200.0, 75, 8);
}

TEST_F(ShopTest, PlayersFeaturedListFollowsTheFolder) {
    // The player's folder 0 holds three weapons, but only featured_slots of them, here 2, are
    // copied.
    g().view.folder_count[0] = 3;
    g().view.folder[0][0] = 5;
    g().view.folder[0][1] = 105;
    g().view.folder[0][2] = 205;
    shop(0).featured_slots = 2;
    // A stale entry beyond the usable slots, which refill_featured clears to -1.
    shop(0).featured[4] = 7;
    refill_featured(g(), 0);
    EXPECT_EQ(shop(0).featured[0], 5);
    EXPECT_EQ(shop(0).featured[1], 105);
    for (int i = 2; i < 7; ++i) EXPECT_EQ(shop(0).featured[i], -1);
}

TEST_F(ShopTest, StaffAverages) {
    employ(1, 4, kClerk).level = 3;
    employ(2, 4, kCraftsman).level = 6;
    g().staff[1].wage = 200;
    g().staff[2].wage = 300;
    g().staff[1].months_employed = 4;
    g().staff[2].months_employed = 2;
    shop(4).former_staff_months = 9;
    shop(4).hire_count = 5;
    update_staff_averages(g(), 4);
    // Averages over the two employees: level (3 + 6) / 2 = 4.5 and wage (200 + 300) / 2 = 250.
    EXPECT_DOUBLE_EQ(shop(4).avg_level, 4.5);
    EXPECT_DOUBLE_EQ(shop(4).avg_wage, 250);
    // Months count former staff too: (4 + 2 + 9) / 5 hires = 3.0.
    EXPECT_DOUBLE_EQ(shop(4).avg_months, 3.0);

    // Nobody: level 1, no wage, no divisor of zero.
    update_staff_averages(g(), 3);
    EXPECT_DOUBLE_EQ(shop(3).avg_level, 1.0);
    EXPECT_DOUBLE_EQ(shop(3).avg_wage, 0);
    EXPECT_DOUBLE_EQ(shop(3).avg_months, 0);
}
