#include "world/customers.h"

#include "market_fixture.h"
#include "world/calendar.h"
#include "world/hunters.h"

class CustomerTest : public MarketTest {};

// --- Shop choice ------------------------------------------------------------

TEST_F(CustomerTest, ShopClosedForExactlyOneDayIsNeverChosen) {
    shop(2).closed_days = 1;
    shop(3).closed_days = 2;  // only a count of exactly 1 keeps hunters away
    int visits[kShopCount] = {};
    for (int i = 0; i < 400; ++i) {
        hunter();
        HunterStatus st = status();
        st.state = kHunterIdle;
        ASSERT_EQ(choose_shop(g(), 0), 0);
        visits[st.shop] += 1;
    }
    EXPECT_EQ(visits[2], 0);
    EXPECT_GT(visits[3], 0);
    EXPECT_GT(visits[0], 0);
}

TEST_F(CustomerTest, NoWeightAnywhereMakesTheHunterWork) {
    Hunter& h = hunter();
    HunterStatus st = status();
    for (int& l : h.liking) l = 0;
    EXPECT_EQ(choose_shop(g(), 0), 3);
    EXPECT_EQ(st.state, kHunterIdle);

    // Through the idle decision: a hunter with no weapons and enough money
    // shops, finds nothing and works.
    h.weapon_count = 0;
    h.hp = h.max_hp = 100;
    g().tick = 6000;
    const int money = h.money;
    decide(g(), 0);
    EXPECT_EQ(h.money, money + h.level * 1000000 + 10000);
    EXPECT_EQ(st.timer, 600);
}

TEST_F(CustomerTest, UnopenedShopsGetNobody) {
    g().shop_count = 1;
    for (int i = 0; i < 50; ++i) {
        hunter();
        status().state = kHunterIdle;
        ASSERT_EQ(choose_shop(g(), 0), 0);
        ASSERT_EQ(g().hunter_status[0].shop, 0);
    }
}

TEST_F(CustomerTest, ShopWeights) {
    struct Case {
        int liking[5];
        int mood[5];
        long long weight[5];
    };
    const Case cases[] = {
        // Equal liking: the largest rule comes first, so every weight doubles.
        {{1000, 1000, 1000, 1000, 1000}, {100, 100, 100, 100, 100}, {2000, 2000, 2000, 2000, 2000}},
        // The largest doubles, the smallest halves (rounded up), the rest stay.
        {{3000, 1000, 2000, 1001, 1000}, {100, 100, 100, 100, 100}, {6000, 500, 2000, 1000, 500}},
        // Liking is cut to hundreds before affinity; mood scales last.
        {{2099, 2099, 2099, 2099, 2099},
         {100, 150, 100, 100, 300},
         {4100, 6150, 4100, 4100, 12300}},
    };
    for (const Case& c : cases) {
        Hunter& h = hunter();
        for (int s = 0; s < kShopCount; ++s) {
            h.liking[s] = c.liking[s];
            h.mood[s] = c.mood[s];
            h.affinity[s] = 100;
        }
        long long w[kShopCount];
        shop_weights(g(), 0, w);
        for (int s = 0; s < kShopCount; ++s) {
            EXPECT_EQ(w[s], c.weight[s]) << s;
            EXPECT_EQ(h.mood[s], 100);
        }
    }
}

TEST_F(CustomerTest, AFullShopSendsTheHunterToWork) {
    Hunter& h = hunter();
    for (int s = 1; s < kShopCount; ++s) h.liking[s] = 0;
    shop(0).customers_now = kCustomerSlots;
    EXPECT_EQ(choose_shop(g(), 0), 3);
}

TEST_F(CustomerTest, StartingTheWalk) {
    Hunter& h = hunter();
    HunterStatus st = status();
    for (int s = 0; s < kShopCount; ++s) h.liking[s] = s == 1 ? 5000 : 0;
    stock(1, 3, 5);
    ASSERT_EQ(choose_shop(g(), 0), 0);
    EXPECT_EQ(st.shop, 1);
    EXPECT_EQ(st.state, kHunterWalking);
    EXPECT_EQ(st.timer, 180);
    EXPECT_EQ(st.street_y, 30);
    EXPECT_TRUE(st.street_dir == 1 || st.street_dir == -1);
    EXPECT_GT(h.liking[1], 0);  // recomputed for the chosen shop
}

// --- Liking -----------------------------------------------------------------

TEST_F(CustomerTest, LikingCountsAffordableWeaponsOfTheHuntersCategory) {
    Hunter& h = hunter();
    h.money = 200000;  // weapons below 20 000 G count
    g().data.weapons[1].appeal[0] = 0;
    g().data.weapons[1].appeal[1] = 80;  // stylish
    g().data.weapons[2].price = 200;     // exactly a tenth of the money: too dear
    g().data.weapons[2].appeal[0] = 900;
    stock(0, 0, 1);
    stock(0, 1, 1);
    stock(0, 2, 1);
    stock(0, 150, 1);  // a spear
    g().data.weapons[150].appeal[0] = 700;
    h.pref_strong = 3;
    h.pref_stylish = 2;
    compute_factors(g(), 0);
    update_liking(g(), 0, 0);
    // Strong 100 x 1.0 x 100 / 10 = 1000; stylish 80 x 100 / 10 = 800.
    EXPECT_EQ(h.liking[0], 3 * 1000 + 2 * 800);

    g().trend = kTrendSwords;  // the sword boom: every category counts
    update_liking(g(), 0, 0);
    EXPECT_EQ(h.liking[0], 3 * 7000 + 2 * 800);
    g().trend = kTrendStylish;  // the stylish boom doubles its part
    update_liking(g(), 0, 0);
    EXPECT_EQ(h.liking[0], 3 * 1000 + 2 * 2 * 800);

    h.affinity[0] = -4;
    update_liking(g(), 0, 0);
    EXPECT_EQ(h.affinity[0], 1);
}

// --- Arrival, claims and waiting -----------------------------------------------

TEST_F(CustomerTest, ClaimValue) {
    struct Case {
        int temper;
        double blackness;
        int claim_rate, claim_factor, trend, k, v;
    };
    const Case cases[] = {
        {100, 50, 100, 100, kTrendNone, 1, 333},  // random(10000) > 9667 claims
        {100, 50, 100, 100, kTrendNone, 2, 2000}, {100, 50, 100, 100, kTrendClaims, 1, 1666},
        {0, 30, 120, 100, kTrendNone, 1, -80},  // calm hunters in a clean shop never claim
        {60, 50, 0, 100, kTrendNone, 2, 0},
    };
    for (const Case& c : cases) {
        Hunter& h = hunter();
        HunterStatus st = status();
        h.temper = c.temper;
        st.shop = 1;
        shop(1).blackness = c.blackness;
        shop(1).claim_factor = c.claim_factor;
        g().claim_rate = c.claim_rate;
        g().trend = c.trend;
        EXPECT_EQ(claim_value(g(), 0, c.k), c.v) << c.temper << " " << c.k;
    }
}

TEST_F(CustomerTest, ClaimCheckFollowsTheValue) {
    Hunter& h = hunter();
    h.temper = 100;
    shop(0).blackness = 50;
    g().claim_rate = 100;
    int claims = 0;
    for (int i = 0; i < 30000; ++i) claims += claim_check(g(), 0, 1);
    EXPECT_NEAR(claims / 30000.0, 0.0333, 0.005);
}

TEST_F(CustomerTest, ArrivalJoinsTheQueueAndCounts) {
    Hunter& h = hunter();
    HunterStatus st = status();
    st.shop = 0;
    h.category = 2;
    h.temper = 30;
    st.street_dir = -1;
    shop(0).customer_list[0] = 77;  // somebody is already there
    shop(0).customers_now = 1;
    g().day = 30;
    g().month_index = 1;
    arrive(g(), 0);
    EXPECT_EQ(st.state, kHunterWaiting);
    EXPECT_EQ(st.timer, 750);
    EXPECT_EQ(h.timer_start, 750);
    EXPECT_EQ(st.street_x, -1000);
    EXPECT_EQ(shop(0).customer_list[1], 0);
    EXPECT_EQ(shop(0).customers_now, 2);
    EXPECT_EQ(shop(0).customers_now_by_category[2], 1);
    EXPECT_EQ(shop(0).day_customers[30][2], 1);
    EXPECT_EQ(shop(0).month_customers[1], 1);
    EXPECT_EQ(shop(0).lifetime_customers, 1);
    EXPECT_EQ(profile.all_time[kAllCustomers], 1);

    // A rival's customers are not the player's statistic.
    hunter(1);
    HunterStatus other_st = status(1);
    other_st.shop = 3;
    arrive(g(), 1);
    EXPECT_EQ(shop(3).lifetime_customers, 1);
    EXPECT_EQ(profile.all_time[kAllCustomers], 1);
}

TEST_F(CustomerTest, ArrivalAtAFullShopTurnsBack) {
    for (int& c : shop(0).customer_list) c = 5;
    shop(0).customers_now = kCustomerSlots;
    hunter();
    HunterStatus st = status();
    arrive(g(), 0);
    EXPECT_EQ(st.state, kHunterIdle);
    EXPECT_EQ(shop(0).customers_now, kCustomerSlots);
}

TEST_F(CustomerTest, WaitingRunsOut) {
    // Without claims the hunter leaves and its affinity halves (rounded up).
    Hunter& h = hunter();
    HunterStatus st = status();
    st.state = kHunterWaiting;
    h.affinity[0] = 101;
    wait_over(g(), 0);
    EXPECT_EQ(st.state, kHunterLeaving);
    EXPECT_EQ(st.timer, 30);
    EXPECT_EQ(h.affinity[0], 51);
    EXPECT_EQ(st.street_y, 0);
    EXPECT_GE(st.street_x, 144);
    EXPECT_LE(st.street_x, 156);

    // A certain claim: the waiting time doubles, or the hunter storms off.
    g().claim_rate = 1000;
    shop(0).blackness = 100;
    int stayed = 0, stormed = 0;
    for (int i = 0; i < 200; ++i) {
        st.state = kHunterWaiting;
        h.timer_start = 700;
        h.affinity[0] = 100;
        wait_over(g(), 0);
        if (st.state == kHunterClaiming) {
            ++stayed;
            EXPECT_EQ(st.timer, 1400);
            EXPECT_EQ(h.affinity[0], 100);
        } else {
            ++stormed;
            EXPECT_EQ(st.state, kHunterLeaving);
            EXPECT_EQ(h.affinity[0], 50);
        }
    }
    EXPECT_GT(stayed, 50);
    EXPECT_GT(stormed, 50);
}

TEST_F(CustomerTest, UnservedClaimTakesAWeaponOnlyForAnIndexOfOneOrMore) {
    struct Case {
        int weapon;
        bool taken;
    };
    for (Case c : {Case{0, false}, Case{1, true}, Case{57, true}}) {
        SetUp();
        stock(0, c.weapon, 3);
        Hunter& h = hunter();
        HunterStatus st = status();
        h.weapon_count = 2;
        st.state = kHunterClaiming;
        wait_over(g(), 0);
        EXPECT_EQ(st.state, kHunterLeaving);
        EXPECT_EQ(shop(0).stock[c.weapon], c.taken ? 2 : 3) << c.weapon;
        EXPECT_EQ(shop(0).total_stock, c.taken ? 2 : 3);
        EXPECT_EQ(h.weapon_count, c.taken ? 3 : 2);
        EXPECT_EQ(shop(0).funds, 3000000.0);  // never paid for
    }
}

// --- Clerks -------------------------------------------------------------------

TEST_F(CustomerTest, FreeClerkAtTheCounterServesFirst) {
    StaffMember& spear = employ(10, 0, kClerk, 1);
    StaffMember& sword = employ(11, 0, kClerk, 0);
    sword.skill_a = 50;
    sword.motivation = 125;
    Hunter& h = hunter();
    HunterStatus st = status();
    h.temper = 80;
    arrive(g(), 0);
    customers_tick(g());
    EXPECT_EQ(st.state, kHunterShopping);
    EXPECT_EQ(h.served_state, kHunterWaiting);
    EXPECT_EQ(h.clerk, 11);
    // (510 - 80 / 40) x 50 / 50 x 200 / 125
    EXPECT_EQ(st.timer, 508 * 50 / 50 * 200 / 125);
    EXPECT_EQ(h.timer_start, st.timer);
    EXPECT_EQ(sword.service_timer, st.timer);
    EXPECT_LT(spear.service_timer, 1);

    // The next customer gets the spear clerk off his counter: base 60.
    Hunter& next = hunter(1);
    HunterStatus next_st = status(1);
    next.temper = 0;
    arrive(g(), 1);
    customers_tick(g());
    EXPECT_EQ(next.clerk, 10);
    EXPECT_EQ(next_st.timer, 510 * 60 / 100 * 200 / 100);

    // Nobody left: the third waits.
    hunter(2);
    HunterStatus third_st = status(2);
    arrive(g(), 2);
    customers_tick(g());
    EXPECT_EQ(third_st.state, kHunterWaiting);
}

TEST_F(CustomerTest, ClerksOffOrBusyServeNobody) {
    StaffMember& ill = employ(10, 0, kClerk, 0);
    ill.days_off = 2;
    employ(11, 0, kCraftsman, 0);
    hunter();
    HunterStatus st = status();
    arrive(g(), 0);
    customers_tick(g());
    EXPECT_EQ(st.state, kHunterWaiting);
    EXPECT_EQ(ill.service_timer, 1);
    ill.days_off = 0;
    customers_tick(g());  // the timer counts down first
    EXPECT_EQ(st.state, kHunterShopping);
}

TEST_F(CustomerTest, WeaponBookClerkHasNoOffCounterPenalty) {
    StaffMember& c = employ(10, 0, kClerk, 3);
    c.trait = kTraitWeaponBook;
    hunter().temper = 0;
    arrive(g(), 0);
    customers_tick(g());
    EXPECT_EQ(g().hunter_status[0].timer, 510 * 50 / 100 * 200 / 100);
}

// --- Weapon choice --------------------------------------------------------------

TEST_F(CustomerTest, LaterOfTwoEqualBestScoresIsThePick) {
    stock(0, 5, 1);
    stock(0, 9, 1);
    stock(0, 3, 1);
    g().data.weapons[3].appeal[0] = 50;  // a weaker one before them
    compute_factors(g(), 0);
    hunter();
    int picks[kShopWeapons] = {};
    for (int i = 0; i < 2000; ++i) picks[choose_weapon(g(), 0)] += 1;
    // The later one always wins the running best; only the one-in-twenty
    // weighted draw (by scores 50 : 100 : 100) picks the others.
    EXPECT_NEAR(picks[9] / 2000.0, 0.95 + 0.05 * 0.4, 0.015);
    EXPECT_NEAR(picks[5] / 2000.0, 0.05 * 0.4, 0.01);
    EXPECT_NEAR(picks[3] / 2000.0, 0.05 * 0.2, 0.01);
}

TEST_F(CustomerTest, ThirdEqualScoreReplacesHalfTheTime) {
    stock(0, 5, 1);
    stock(0, 6, 1);
    stock(0, 7, 1);
    compute_factors(g(), 0);
    hunter();
    int picks[kShopWeapons] = {};
    for (int i = 0; i < 4000; ++i) picks[choose_weapon(g(), 0)] += 1;
    EXPECT_NEAR(picks[7] / 4000.0, 0.95 * 0.5 + 0.05 / 3, 0.03);
    EXPECT_NEAR(picks[6] / 4000.0, 0.95 * 0.5 + 0.05 / 3, 0.03);
    EXPECT_NEAR(picks[5] / 4000.0, 0.05 / 3, 0.01);
}

TEST_F(CustomerTest, WeaponChoiceScores) {
    Hunter& h = hunter();
    stock(0, 99, 5);  // pickaxes are never chosen
    EXPECT_EQ(choose_weapon(g(), 0), -1);
    stock(0, 120, 5);  // another category
    EXPECT_EQ(choose_weapon(g(), 0), -1);
    g().data.weapons[4].appeal[0] = 0;  // no appeal scores 0
    stock(0, 4, 5);
    EXPECT_EQ(choose_weapon(g(), 0), -1);

    // Too dear for the budget: the score shrinks but stays the only one.
    stock(0, 8, 1);
    compute_factors(g(), 0);
    h.money = 10000;  // budget 3300 against a price of 10 000
    EXPECT_EQ(choose_weapon(g(), 0), 8);
    h.money = 0;  // budget 0: score 0
    EXPECT_EQ(choose_weapon(g(), 0), -1);
}

// --- Service ends ------------------------------------------------------------------

class PurchaseTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        stock(0, 5, 10);
        compute_factors(g(), 0);
        StaffMember& c = employ(10, 0, kClerk, 0);
        c.skill_b = 0;  // one unit at a time unless a trait says otherwise
        Hunter& h = hunter();
        HunterStatus st = status();
        st.state = kHunterShopping;
        h.served_state = kHunterWaiting;
        h.clerk = 10;
        g().day = 40;
        g().month_index = 1;
    }
    StaffMember& clerk() { return g().staff[10]; }
};

TEST_F(PurchaseTest, FourUnitsAskedWithStockTwoSellTwo) {
    clerk().trait = kTraitVeryPushy;  // always four
    stock(0, 5, 2);
    Hunter& h = hunter();
    HunterStatus st = status();
    const int money = h.money;
    serve_done(g(), 0);
    const Shop& s = shop(0);
    EXPECT_EQ(s.stock[5], 0);
    EXPECT_EQ(s.total_stock, 0);
    EXPECT_EQ(s.kinds_in_stock, 0);
    EXPECT_EQ(s.kinds_per_category[0], 0);
    EXPECT_EQ(h.weapon_count, 2);
    // Two units: 10 000 each, 9 / 10 for more than one only with tactic 264.
    EXPECT_EQ(h.money, money - 20000);
    EXPECT_EQ(s.funds, 3000000.0 + 20000);
    EXPECT_EQ(clerk().feat, 20000);
    EXPECT_EQ(s.day_units_sold[40], 2);
    EXPECT_EQ(s.day_sales[40], 20000);
    EXPECT_EQ(s.day_category_sales[40][0], 20000);
    EXPECT_EQ(s.month_units_sold[1], 2);
    EXPECT_EQ(s.month_sales[1], 20000);
    EXPECT_EQ(s.month_category_sales[1][0], 20000);
    EXPECT_EQ(s.month_profit[1], 20000);
    EXPECT_EQ(s.lifetime_sales, 20000);
    EXPECT_EQ(s.lifetime_category_sales[0], 20000);
    EXPECT_EQ(profile.all_time[kAllUnitsSold], 2);
    EXPECT_EQ(profile.all_time[kAllSwordSales], 20000);
    EXPECT_EQ(g().view.recently_sold[5], 20);
    EXPECT_EQ(st.state, kHunterLeaving);
    EXPECT_EQ(st.timer, 30);
    EXPECT_EQ(st.street_x, 150);
}

// Years of trade carry the lifetime sums past what an int holds: they stay
// at the top instead of turning negative.
TEST_F(PurchaseTest, SalesSumsStopAtTheTopOfTheirRange) {
    clerk().trait = kTraitVeryPushy;
    stock(0, 5, 2);
    Shop& s = shop(0);
    s.lifetime_sales = INT_MAX - 5;
    s.lifetime_category_sales[0] = INT_MAX - 5;
    profile.all_time[kAllSwordSales] = INT_MAX - 5;
    s.month_sales[0] = INT_MAX - 5;  // last month's, untouched
    s.month_sales[1] = INT_MAX - 5000;
    serve_done(g(), 0);
    EXPECT_EQ(s.lifetime_sales, INT_MAX);
    EXPECT_EQ(s.lifetime_category_sales[0], INT_MAX);
    EXPECT_EQ(profile.all_time[kAllSwordSales], INT_MAX);
    // The month's record stops too, and what it could not take is kept
    // for the month end's taxes.
    EXPECT_EQ(s.month_sales[1], INT_MAX);
    EXPECT_EQ(s.month_sales_beyond[1], 15000);
    EXPECT_EQ(s.month_sales_beyond[0], 0);
}

TEST_F(PurchaseTest, PriceRules) {
    struct Case {
        int sale_ratio;
        bool featured, card;
        int trait;  // 23: four units
        bool bulk;  // tactic 264
        int paid;
    };
    const Case cases[] = {
        {100, false, false, 0, false, 10000},
        {80, false, false, 0, false, 8000},
        {100, true, false, 0, false, 8000},
        {100, true, true, 0, false, 7600},
        {100, false, false, 23, true, 4 * 9000},
        {100, false, false, 0, true, 10000},  // one unit: no bulk discount
    };
    for (const Case& c : cases) {
        SetUp();
        shop(0).sale_ratio = c.sale_ratio;
        if (c.featured) shop(0).featured[0] = 5;
        hunter().discount_card[0] = c.card;
        clerk().trait = c.trait;
        shop(0).tactic_times_used[264] = c.bulk;
        const double funds = shop(0).funds;
        serve_done(g(), 0);
        EXPECT_EQ(shop(0).funds - funds, c.paid) << c.sale_ratio << c.featured << c.card << c.trait;
    }
}

TEST_F(PurchaseTest, FreeUnitStillCountsAsSold) {
    shop(0).tactic_times_used[254] = 1;
    int free = 0;
    for (int i = 0; i < 300; ++i) {
        stock(0, 5, 10);
        Hunter& h = hunter();
        HunterStatus st = status();
        h.weapon_count = 0;
        st.state = kHunterShopping;
        const int sold = shop(0).month_units_sold[1];
        const int sales = shop(0).month_sales[1];
        serve_done(g(), 0);
        ASSERT_EQ(shop(0).month_units_sold[1], sold + 1);
        if (shop(0).month_sales[1] == sales) ++free;
    }
    EXPECT_NEAR(free / 300.0, 0.1, 0.05);
    EXPECT_GT(free, 0);
}

TEST_F(PurchaseTest, MultiUnitDraws) {
    // A clerk with service 1000 sells 2 on a draw below 1000 of random(1000),
    // so all but one time in 1001; 3 below 666, 4 below 500.
    clerk().skill_b = 1000;
    int units[5] = {};
    for (int i = 0; i < 2000; ++i) units[units_sold(g(), 0, 10)] += 1;
    EXPECT_LE(units[1], 10);
    EXPECT_NEAR(units[4] / 2000.0, 0.666 * 0.5, 0.04);

    clerk().skill_b = 0;
    clerk().trait = kTraitPushy;  // one more
    EXPECT_EQ(units_sold(g(), 0, 10), 2);
}

TEST_F(PurchaseTest, FeelingsTowardEveryShop) {
    // P = service 40 + 50 x 1.0 + 40 x 1.0 x 2 = 170.
    clerk().skill_b = 40;
    Hunter& h = hunter();
    h.discount_card[2] = 1;
    shop(3).tactic_times_used[262] = 2;
    shop(4).tactic_times_used[273] = 2;  // floor 99
    for (int s = 0; s < kShopCount; ++s) h.affinity[s] = 100;
    serve_done(g(), 0);
    EXPECT_EQ(h.affinity[0], 85);              // trunc(170 x 0.5)
    EXPECT_EQ(h.affinity[1], 100 - 170 / 30);  // 5
    EXPECT_EQ(h.affinity[2], 100 - 170 / 42);  // 4
    EXPECT_EQ(h.affinity[3], 100 - 170 / 54);  // 3
    EXPECT_EQ(h.affinity[4], 99);              // 95 held at the floor
}

TEST_F(PurchaseTest, PoachingAndCardTactics) {
    shop(0).tactic_times_used[263] = 1;
    shop(0).tactic_times_used[253] = 1;
    clerk().skill_b = 40;
    clerk().trait = kTraitVeryHappy;  // d = 1.0
    Hunter& h = hunter();
    serve_done(g(), 0);
    EXPECT_EQ(h.affinity[1], 100 - int(170 * 6.0 / 5 / 30));
    EXPECT_EQ(h.affinity[0], 170);  // the seller's own: trunc(base x d), poaching or not
    EXPECT_EQ(h.discount_card[0], 1);
}

TEST_F(PurchaseTest, SurlyClerkLeavesFeelingsAlone) {
    clerk().trait = kTraitSurly;
    serve_done(g(), 0);
    for (int s = 0; s < kShopCount; ++s) EXPECT_EQ(hunter().affinity[s], 100);
    EXPECT_EQ(shop(0).stock[5], 9);
}

TEST_F(PurchaseTest, ServedClaimAndNothingToBuy) {
    Hunter& h = hunter();
    HunterStatus st = status();
    h.served_state = kHunterClaiming;
    clerk().trait = kTraitVeryHappy;  // twice the affinity
    shop(0).avg_level = 2.5;
    serve_done(g(), 0);
    EXPECT_EQ(h.affinity[0], 200);
    EXPECT_EQ(shop(0).stock[5], 10);
    EXPECT_EQ(st.state, kHunterLeaving);
    EXPECT_EQ(clerk().experience, 500);  // 200 x the shop's average level

    // Nothing the hunter wants: affinity halves.
    stock(0, 5, 0);
    h.served_state = kHunterWaiting;
    h.affinity[0] = 9;
    serve_done(g(), 0);
    EXPECT_EQ(h.affinity[0], 5);
}

TEST_F(CustomerTest, LeavingFreesTheEntry) {
    Hunter& h = hunter();
    HunterStatus st = status();
    h.category = 1;
    arrive(g(), 0);
    ASSERT_EQ(shop(0).customers_now, 1);
    leave_shop(g(), 0);
    EXPECT_EQ(shop(0).customer_list[0], -1);
    EXPECT_EQ(shop(0).customers_now, 0);
    EXPECT_EQ(shop(0).customers_now_by_category[1], 0);
    EXPECT_EQ(st.state, kHunterIdle);
    EXPECT_EQ(st.timer, 150);
    // A second leave (the list was emptied by the day) counts nothing.
    leave_shop(g(), 0);
    EXPECT_EQ(shop(0).customers_now, 0);
}

// --- Publicity and recognition ---------------------------------------------------

// A push judges the shop's stock once for every hunter it reaches: each
// hunter must end with the liking update_liking gives it, whatever its
// category and money, with a weapon filed in another category's block, and
// in a boom, when every block counts.
TEST_F(CustomerTest, PublicityLikingsAreTheOneByOneLikings) {
    const int weapons[][2] = {{3, 4}, {40, 1}, {150, 2}, {160, 1}, {210, 5}, {390, 1}};
    for (const auto& w : weapons) stock(2, w[0], w[1]);
    g().data.weapons[40].category = 1;  // a spear among the swords, the best of them
    shop(2).appeal_factor[40] = 2.0;
    g().data.weapons[150].appeal[0] = 0;
    g().data.weapons[150].appeal[1] = 70;  // judged as stylish
    g().data.weapons[160].price = 10000;   // dearer than most can afford
    shop(2).appeal_factor[210] = 1.7;
    shop(2).advertising_power = 400;  // a reach of 100 and more: every hunter
    for (int trend : {int(kTrendNone), int(kTrendSpears)}) {
        SCOPED_TRACE(trend);
        g().trend = trend;
        for (int i = 0; i < 24; ++i) {
            Hunter& h = hunter(i);
            h.category = i % 4;
            h.money = (i % 3 == 0) ? 50000 : (i % 3 == 1) ? 1000000 : 200000000;
            h.pref_stylish = 50 + i;
        }
        auto one_by_one = std::make_unique<GameState>(g());
        for (int i = 0; i < 24; ++i) update_liking(*one_by_one, i, 2);
        publicity(g(), 2, 100, 100);
        for (int i = 0; i < 24; ++i)
            EXPECT_EQ(g().hunters[i].liking[2], one_by_one->hunters[i].liking[2]) << i;
    }
}

TEST_F(CustomerTest, PublicityReachesTheShareAndRaisesFeelings) {
    for (int i = 0; i < 1000; ++i) hunter(i).affinity[2] = 10;
    g().hunter_status[999].life = 0;
    g().hunters_alive = 999;
    shop(2).advertising_power = 150;
    publicity(g(), 2, 20, 100);  // chance 30 in 100, v = 150
    int reached = 0;
    for (int i = 0; i < 999; ++i) {
        const Hunter& h = g().hunters[i];
        if (h.affinity[2] == 150) {
            ++reached;
            EXPECT_EQ(h.mood[2], 250);
        } else {
            EXPECT_EQ(h.affinity[2], 10);
        }
    }
    EXPECT_NEAR(reached / 999.0, 0.30, 0.05);
    EXPECT_EQ(g().hunters[999].affinity[2], 10);
    const double expected = (reached * 150 * 250 / 10.0 + (999 - reached) * 10 * 100 / 10.0) / 999;
    EXPECT_DOUBLE_EQ(shop(2).recognition, expected);
    EXPECT_EQ(profile.all_time[kAllPromotions], 0);  // a rival's
    publicity(g(), 0, 1, 1);
    EXPECT_EQ(profile.all_time[kAllPromotions], 1);
}
