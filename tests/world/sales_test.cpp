#include "world/sales.h"

#include "market_fixture.h"
#include "world/calendar.h"
#include "world/event_log.h"

class SaleTest : public MarketTest {
protected:
    void SetUp() override {
        MarketTest::SetUp();
        for (int i = 0; i < 200; ++i) hunter(i);
    }
};

TEST_F(SaleTest, TwentyPercentSaleDayByDay) {
    start_sale(g(), 2, 80, 7);
    ASSERT_EQ(log_count(g()), 2);
    EXPECT_EQ(log_entry(g(), 0).text, "セールを開始しました");
    EXPECT_EQ(log_entry(g(), 0).type, 12);
    EXPECT_EQ(log_entry(g(), 0).shop, 2);  // the rival's sale is the rival's news
    EXPECT_EQ(log_entry(g(), 1).text, "20％セール開始!");
    EXPECT_EQ(log_entry(g(), 1).type, 9);
    EXPECT_EQ(log_entry(g(), 1).shop, 2);

    EXPECT_EQ(sale_reach(g(), 2), 10);
    EXPECT_EQ(sale_strength(g(), 2), 140);
    sale_daily(g(), 2);
    EXPECT_NEAR(shop(2).sale_freshness, 1 / 1.5 + 0.04, 1e-9);
    EXPECT_NEAR(shop(2).sale_freshness, 0.70667, 1e-5);
    EXPECT_EQ(shop(2).sale_days, 6);
    EXPECT_EQ(sale_reach(g(), 2), 7);
    EXPECT_GT(shop(2).recognition, 0);

    for (int d = 0; d < 6; ++d) sale_daily(g(), 2);
    EXPECT_EQ(shop(2).sale_days, 0);
    EXPECT_EQ(shop(2).sale_ratio, 80);
    sale_daily(g(), 2);  // the day after the last: back to the list price
    EXPECT_EQ(shop(2).sale_ratio, 100);
    EXPECT_EQ(log_entry(g(), log_count(g()) - 1).text, "セール終了！");
    EXPECT_EQ(log_entry(g(), log_count(g()) - 1).type, 10);
    EXPECT_EQ(shop(2).sale_days, 0);
}

TEST_F(SaleTest, ASecondSaleNeverRaisesTheRatioNorShortensTheDays) {
    start_sale(g(), 1, 80, 7);
    start_sale(g(), 1, 90, 3);
    EXPECT_EQ(shop(1).sale_ratio, 80);
    EXPECT_EQ(shop(1).sale_days, 7);
    start_sale(g(), 1, 50, 2);
    EXPECT_EQ(shop(1).sale_ratio, 50);
    EXPECT_EQ(shop(1).sale_days, 7);
    start_sale(g(), 1, 70, 20);
    EXPECT_EQ(shop(1).sale_ratio, 50);
    EXPECT_EQ(shop(1).sale_days, 20);
}

TEST_F(SaleTest, FreeSaleReachAndStrength) {
    start_sale(g(), 0, 0, 7);
    EXPECT_EQ(sale_reach(g(), 0), 50);
    EXPECT_EQ(sale_strength(g(), 0), 300);
    shop(0).sale_freshness = 0.5;
    EXPECT_EQ(sale_reach(g(), 0), 25);
    sale_daily(g(), 0);
    // Reached hunters feel at least 300 for the shop.
    int reached = 0;
    for (int i = 0; i < 200; ++i) reached += g().hunters[i].affinity[0] == 300;
    EXPECT_GT(reached, 20);
}

TEST_F(SaleTest, LastingDiscount) {
    // Used once: 90 % every day and a small push, no countdown.
    shop(3).tactic_times_used[267] = 1;
    shop(3).sale_ratio = 100;
    sale_daily(g(), 3);
    EXPECT_EQ(shop(3).sale_ratio, 90);
    EXPECT_EQ(shop(3).sale_freshness, 1.0);
    EXPECT_EQ(log_entry(g(), log_count(g()) - 1).text, "セール終了！");  // 100 was not the base

    // Used twice: the base itself is a deep sale that keeps drawing hunters
    // with ever less freshness.
    shop(3).tactic_times_used[267] = 2;
    sale_daily(g(), 3);
    EXPECT_EQ(shop(3).sale_ratio, 80);
    EXPECT_NEAR(shop(3).sale_freshness, 1 / 1.5 + 0.04, 1e-9);
    sale_daily(g(), 3);
    EXPECT_EQ(shop(3).sale_ratio, 80);
    EXPECT_NEAR(shop(3).sale_freshness, (1 / 1.5 + 0.04) / 1.5 + 0.04, 1e-9);
}

TEST_F(SaleTest, RainyDaySale) {
    shop(4).tactic_times_used[272] = 1;
    g().weather = kCloudy;
    sale_daily(g(), 4);
    EXPECT_EQ(shop(4).sale_ratio, 100);

    g().weather = kRain;
    sale_daily(g(), 4);
    EXPECT_EQ(shop(4).sale_ratio, 80);  // today only: the one day is used up
    EXPECT_EQ(shop(4).sale_days, 0);
    g().weather = kClear;
    sale_daily(g(), 4);
    EXPECT_EQ(shop(4).sale_ratio, 100);

    // A deeper sale stays as deep; its days become at least one.
    shop(4).sale_ratio = 50;
    shop(4).sale_days = 0;
    g().weather = kHeavyRain;
    sale_daily(g(), 4);
    EXPECT_EQ(shop(4).sale_ratio, 50);
}
