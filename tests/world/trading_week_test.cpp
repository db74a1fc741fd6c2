// A week of trade through the real clock: hunters choose shops, queue, are
// served and buy, the days roll over. The shops' queues and counters must
// agree with each other at every tick.
#include "app/clock.h"
#include "market_fixture.h"
#include "world/customers.h"
#include "world/hunters.h"

namespace {

// Whether the shop's counters match its queue.
::testing::AssertionResult queue_consistent(const GameState& g, int s) {
    const Shop& shop = g.shops[s];
    int in_list = 0;
    int by_category[4] = {};
    for (int h : shop.customer_list) {
        if (h < 0) continue;
        ++in_list;
        by_category[g.hunters[h].category] += 1;
        if (g.hunter_status[h].shop != s) return ::testing::AssertionFailure() << "hunter " << h;
    }
    if (in_list != shop.customers_now)
        return ::testing::AssertionFailure()
               << in_list << " listed, " << shop.customers_now << " counted";
    for (int c = 0; c < 4; ++c) {
        if (by_category[c] != shop.customers_now_by_category[c])
            return ::testing::AssertionFailure() << "category " << c;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(MarketTest, AWeekOfTrade) {
    for (int j = 0; j < kJobCount; ++j) {
        JobDef& job = g().data.jobs[j];
        job.base_hp = 20;
        job.base_attack = job.base_defence = job.base_agility = 5;
        job.weapon_category = (j / 4) % 4;
        job.class_change_level = 20;
    }
    for (int s = 0; s < kShopCount; ++s) {
        for (int w = 0; w < kShopWeapons; w += 7) stock(s, w, 30);
        for (int i = 0; i < 6; ++i) employ(s * 6 + i, s, kClerk, i % 4);
        compute_factors(g(), s);
    }
    g().claim_rate = 120;
    for (int i = 0; i < 600; ++i) create_hunter(g(), 1, -1);

    int stock_before = 0;
    for (const Shop& s : g().shops) stock_before += s.total_stock;
    const int start_day = g().day;
    while (g().day < start_day + 7) {
        ASSERT_EQ(run_tick(g()), 1);
        for (int s = 0; s < kShopCount; ++s) ASSERT_TRUE(queue_consistent(g(), s)) << g().tick;
        for (int i = 0; i < g().hunter_slots_used; ++i) ASSERT_LE(g().hunters[i].weapon_count, 8);
    }

    long long units = 0, customers = 0, stock_after = 0;
    for (const Shop& s : g().shops) {
        customers += s.lifetime_customers;
        stock_after += s.total_stock;
        for (int d = start_day; d < start_day + 7; ++d) units += s.day_units_sold[d];
        EXPECT_GE(s.kinds_in_stock, 0);
    }
    EXPECT_GT(customers, 100);
    EXPECT_GT(units, 50);
    // Every unit that left a shelf was sold or taken by an unserved claim.
    EXPECT_GE(stock_before - stock_after, units);
    EXPECT_EQ(profile.all_time[kAllCustomers], g().shops[0].lifetime_customers);
}
