// The customer window's rows and panel and the shop-front view's picture,
// light and street, from hand-made hunters.
#include "world/customer_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "weapons_fixture.h"

namespace {

class CustomersTest : public WeaponsTest {
protected:
    // A living hunter in the player's shop's customer list at `place`.
    void customer(int hunter, int place, int hunter_state, int timer, int timer_start) {
        Hunter& h = g().hunters[hunter];
        HunterStatus st = g().hunter_status[hunter];
        st.life = 10;
        st.state = hunter_state;
        st.timer = timer;
        st.shop = 0;
        h.timer_start = timer_start;
        h.job = 3;
        h.level = 12;
        h.category = 2;
        shop().customer_list[place] = hunter;
    }
};

TEST_F(CustomersTest, ListRowsKeepTheirPlacesAndBars) {
    for (int& c : shop().customer_list) c = -1;
    EXPECT_EQ(customer_content_height(g()), 92);  // nobody: highest place -1
    g().data.jobs[3].sprite = 117;
    customer(40, 0, 1, 50, 100);   // waiting, half its time left
    customer(41, 3, 2, 100, 100);  // shopping, just started
    customer(42, 5, 4, 20, 100);   // leaving: no bar
    customer(43, 6, 3, 10, 0);     // claiming with no start time: empty bar
    const std::vector<CustomerRow> rows = customer_rows(g());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].place, 0);
    EXPECT_EQ(rows[0].bar, 65);
    EXPECT_EQ(rows[0].sprite, 117);
    EXPECT_EQ(rows[0].category, 2);
    EXPECT_EQ(rows[0].level, 12);
    EXPECT_EQ(rows[1].place, 3);
    EXPECT_EQ(rows[1].bar, 131);
    EXPECT_EQ(rows[2].bar, -1);
    EXPECT_EQ(rows[3].bar, 0);
    EXPECT_EQ(customer_content_height(g()), 20 * 6 + 112);

    // The pointer: the header, a hunter's row, a gap, below the list.
    EXPECT_EQ(customer_hover_at(g(), 50, 30), kHoverCustomerSummary);
    EXPECT_EQ(customer_hover_at(g(), 50, 119), 40);
    EXPECT_EQ(customer_hover_at(g(), 50, 119 + 3 * 20 + 5), 41);
    EXPECT_EQ(customer_hover_at(g(), 50, 119 + 20 + 5), -1);
    EXPECT_EQ(customer_hover_at(g(), 50, 114), -1);
    EXPECT_EQ(customer_hover_at(g(), 50, 119 + 2000 * 20), -1);
}

TEST_F(CustomersTest, CountsNowTodayAndAcrossTheShops) {
    shop().customers_now_by_category[1] = 4;
    shop().day_customers[3][1] = 9;
    g().shops[2].day_customers[3][1] = 5;
    g().shops[4].day_customers[3][1] = 1;
    g().shops[4].day_customers[2][1] = 100;  // yesterday
    const CustomerCounts c = customer_counts(g());
    EXPECT_EQ(c.now[1], 4);
    EXPECT_EQ(c.today[1], 9);
    EXPECT_EQ(c.all_shops[1], 15);
    EXPECT_EQ(customer_summary_text(), "現在の客数/本日の客数/他店を含めた本日の客数@");
}

TEST_F(CustomersTest, DetailPanelValues) {
    customer(40, 0, 3, 30, 120);
    Hunter& h = g().hunters[40];
    h.max_hp = 400;
    h.hp = 100;
    h.attack = 70;
    h.defence = 20;
    h.agility = 15;
    h.money = 10000;  // budget: trunc(sqrt(10000) x 33) = 3300
    const CustomerDetail d = customer_detail(g(), 40);
    ASSERT_TRUE(d.shown);
    EXPECT_EQ(d.bar, 65);
    EXPECT_STREQ(state_word(d.state), "claiming");
    EXPECT_EQ(state_colour(d.state), 0xff0000u);
    const int values[5] = {400, 70, 20, 15, 3300};
    const int bars[5] = {100, 160, 60, 45, 3};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(d.value[k], values[k]) << k;
        EXPECT_EQ(d.bar_width[k], bars[k]) << k;
    }
    EXPECT_EQ(d.hp_now_width, 25);
    g().hunter_status[40].state = 4;
    EXPECT_FALSE(customer_detail(g(), 40).shown);
    EXPECT_FALSE(customer_detail(g(), 20000).shown);
}

TEST_F(CustomersTest, BrightnessByTimeAndWeather) {
    struct Case {
        int tick, weather, f;
    } cases[] = {
        {4200, 0, 55},  {4200, 3, 27},   {4500, 0, 155}, {4800, 0, 255}, {8000, 1, 191},
        {8000, 2, 170}, {10200, 0, 255}, {10800, 0, 55}, {11099, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shop_front_brightness(c.tick, c.weather), c.f) << c.tick << " " << c.weather;
}

TEST_F(CustomersTest, PictureFollowsShopSizeAndConstruction) {
    shop().shop_size_level = 16;  // beyond the last exterior
    EXPECT_EQ(shop_front_view(g()).exterior, 4);
    EXPECT_EQ(shop_front_view(g()).picture, kPictureExterior);
    shop().construction_days = 5;
    EXPECT_EQ(shop_front_view(g()).picture, kPictureConstructionLarge);
    shop().shop_size_level = 0;
    EXPECT_EQ(shop_front_view(g()).picture, kPictureConstructionSmall);
    shop().construction_days = -1;
    shop().closed_days = 1;
    EXPECT_TRUE(shop_front_view(g()).closed_sign);
    shop().closed_days = 2;
    EXPECT_FALSE(shop_front_view(g()).closed_sign);
    g().weather = 3;
    EXPECT_EQ(shop_front_view(g()).rain_drops, 200);
    g().weather = 2;
    EXPECT_EQ(shop_front_view(g()).rain_drops, 100);
}

TEST_F(CustomersTest, StreetShowsWalkersInsideTheStreetOnly) {
    g().hunter_slots_used = 4;
    auto walker = [&](int i, int hunter_state, int shop_index, int x, int dir, int timer) {
        HunterStatus st = g().hunter_status[i];
        st.life = 5;
        st.state = hunter_state;
        st.shop = shop_index;
        st.street_x = x;
        st.street_y = 30;
        st.street_dir = dir;
        st.timer = timer;
    };
    walker(0, 5, 0, 150, -1, 20);   // about to enter the player's shop
    walker(1, 4, 3, -11, 1, 0);     // leaving another shop, off the street
    walker(2, 4, 3, 310, 1, 7);     // leaving another shop, at the far end
    walker(3, 5, 2, 100, -1, 200);  // on the way to another shop
    const ShopFrontView v = shop_front_view(g());
    ASSERT_EQ(v.figures.size(), 3u);
    EXPECT_EQ(v.figures[0].frame, 3 + 4 % 3);
    EXPECT_EQ(v.figures[0].x, 324);
    EXPECT_EQ(v.figures[1].frame, 0 + 1);
    EXPECT_EQ(v.figures[1].x, 324 + 480);
    EXPECT_EQ(v.figures[2].frame, 6 + 40 % 3);
    EXPECT_EQ(v.figures[2].x, 324 + ((300 - 450) / 2) * 2);
}

TEST_F(CustomersTest, RainDropsStayPutAndInsideThePicture) {
    for (int i = 0; i < 200; ++i) {
        int x1, y1, x2, y2;
        rain_drop(i, &x1, &y1);
        rain_drop(i, &x2, &y2);
        EXPECT_EQ(x1, x2);
        EXPECT_EQ(y1, y2);
        EXPECT_TRUE(x1 >= 0 && x1 < kShopFrontWidth && y1 >= 0 && y1 < kShopFrontHeight);
    }
}

// The street picture covers every body taller than the picture at its
// width, its bottom (the street the hunters walk) on the body's bottom; a
// shorter body shows it as wide as itself, moved by the scroll.
TEST(ShopFrontFrame, CoversTheBodyWithTheStreetAtTheBottom) {
    struct Body {
        int w, h;
    };
    const Body bodies[] = {{400, 330}, {300, 372}, {650, 519}, {150, 600}, {1, 1}};
    for (const Body& b : bodies) {
        SCOPED_TRACE(testing::Message() << b.w << "x" << b.h);
        ASSERT_GE(b.h, shop_front_content_height(b.w));
        const ShopFrontFrame f = shop_front_frame(b.w, b.h, 0);
        // The drawer stretches the picture over these whole pixels.
        const int right = f.x + int(std::ceil(kShopFrontWidth * f.scale));
        const int bottom = f.y + int(std::ceil(kShopFrontHeight * f.scale));
        EXPECT_LE(f.x, 0);
        EXPECT_LE(f.y, 0);
        EXPECT_GE(right, b.w);
        EXPECT_EQ(bottom, b.h);                     // the street ends on the body's bottom
        EXPECT_LE(std::abs(f.x + right - b.w), 1);  // centred across
    }
    const ShopFrontFrame shorter = shop_front_frame(650, 200, 90);
    EXPECT_EQ(std::tie(shorter.x, shorter.y, shorter.scale), std::make_tuple(0, -90, 1.0));
}

}  // namespace
