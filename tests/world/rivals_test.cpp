/*
 * Checks how a rival shop plans its work, staffs it and hires. plan_products ranks developable and
 * developed weapons into a ProductPlan, and production_limit turns the pickaxe count (the stock of
 * weapon 99) into a load cap. assign_posts reads the plan to give each craftsman and clerk a next
 * post, and hire_for and note_long_leave decide offers to job seekers. RivalTest runs on shop 2
 * with values set through appeal[1]. Each staffing test calls plan_products before assign_posts,
 * because assign_posts fills posts and development load into the plan that plan_products built.
 * HiringTest works on shop 1.
 */
#include "world/rivals.h"

#include "market_fixture.h"
#include "world/shops.h"

class RivalTest : public MarketTest {
protected:
    void SetUp() override {
        MarketTest::SetUp();
        // Shop 2 knows swords 0 (300), 1 (250) and spear 100 (290), and may
        // develop sword 2 (400, counted as 360).
        for (int w = 0; w < kWeaponCount; ++w) g().data.weapons[w].appeal[0] = 0;
        // Only these four weapons get a value; every other weapon, zeroed just above, counts 0.
        value(0, 300);
        value(1, 250);
        value(100, 290);
        value(2, 400);
        Shop& s = shop(2);
        // Weapon 99 is developed as well, yet the first test expects three production slots
        // without it.
        for (int w : {0, 1, 100, 99}) s.weapon_state[w] = kWeaponDeveloped;
        s.weapon_state[2] = kWeaponDevelopable;
        // These stocks come back as the starting slot loads in the plan: 10, 5 and 0.
        s.stock[0] = 10;
        s.stock[1] = 5;
        s.stock[100] = 0;
    }
    // Writes appeal[1], the figure the planner ranks by in these tests, while appeal[0] stays at
    // the 0 set in SetUp.
    void value(int w, int v) { g().data.weapons[w].appeal[1] = v; }
    // A craftsman of shop 2 with production and development skills.
    StaffMember& craftsman(int m, int skill_a, int skill_b = 10) {
        // employ inserts craftsmen ahead of the clerks in staff_list, which fixes the clerks' list
        // positions checked in PostsFollowThePlan.
        StaffMember& st = employ(m, 2, kCraftsman);
        st.skill_a = skill_a;
        st.skill_b = skill_b;
        return st;
    }
    ProductPlan plan;
};

TEST_F(RivalTest, PlanFillsSlotsByValueMinusPenalty) {
    // The developable sword 2 enters the plan at 360, not at its raw 400.
    EXPECT_EQ(plan_value(g(), 2, 2), 360);
    plan_products(g(), 2, plan);
    // 360 (develop sword 2), 300 (sword 0, penalty 20), 290 (spear 100)
    // beats 250 - 20, then sword 1; every list is then used up.
    ASSERT_EQ(plan.dev_count, 1);
    EXPECT_EQ(plan.dev_weapon[0], 2);
    // No craftsman is on development yet; assign_posts later adds to this load, as
    // PostsFollowThePlan shows with 90.
    EXPECT_EQ(plan.dev_load[0], 0);
    ASSERT_EQ(plan.slot_count, 3);
    EXPECT_EQ(plan.slot_weapon[0], 0);
    EXPECT_EQ(plan.slot_weapon[1], 100);
    EXPECT_EQ(plan.slot_weapon[2], 1);
    EXPECT_EQ(plan.slot_load[0], 10);  // the current stock
    // Spear 100 has nothing in stock, so its slot starts empty.
    EXPECT_EQ(plan.slot_load[1], 0);
    EXPECT_EQ(plan.slot_load[2], 5);
}

// The fixture sets a weapon's category to w / 100, so sword 0 is category 0 and spear 100 is
// category 1.
TEST_F(RivalTest, PlanTiesGoToTheLowerCategoryAndEqualValuesKeepIndexOrder) {
    value(100, 300);
    value(1, 300);
    plan_products(g(), 2, plan);
    // Sword 0 (300) before spear 100 (300); then spear 100 (300) before
    // sword 1 (300 - 20).
    ASSERT_EQ(plan.slot_count, 3);
    EXPECT_EQ(plan.slot_weapon[0], 0);
    EXPECT_EQ(plan.slot_weapon[1], 100);
    EXPECT_EQ(plan.slot_weapon[2], 1);
}

TEST_F(RivalTest, PlanStopsAtAHundredSlots) {
    // All 200 extra weapons have value 0, yet with the three valued ones they fill the plan up to
    // its cap.
    for (int w = 200; w < 400; ++w) shop(2).weapon_state[w] = kWeaponDeveloped;
    plan_products(g(), 2, plan);
    EXPECT_EQ(plan.slot_count, kProductionSlots);
}

TEST_F(RivalTest, PlayersShopGetsNoPlan) {
    // With shop 2 as the player's shop, the plan gets neither slots nor development.
    g().player_shop = 2;
    plan_products(g(), 2, plan);
    EXPECT_EQ(plan.slot_count, 0);
    EXPECT_EQ(plan.dev_count, 0);
}

TEST_F(RivalTest, ProductionLimitByPickaxes) {
    struct Case {
        int pickaxes, limit;
    };
    shop(2).pickaxe_quota = 30;
    // With a quota of 30 the limit steps at 15, 30 and 60 pickaxes: 21 below 15, 31 below 30, 51
    // below 60, then 200. The streamed count names the failing case.
    for (Case c : {Case{0, 21}, {14, 21}, {15, 31}, {29, 31}, {30, 51}, {59, 51}, {60, 200}}) {
        shop(2).stock[99] = c.pickaxes;
        EXPECT_EQ(production_limit(g(), 2), c.limit) << c.pickaxes;
    }
}

TEST_F(RivalTest, PostsFollowThePlan) {
    // The skills make the craftsmen sort cleanly: dev is weak in production but has 90 for
    // development, and b to f run from 80 down to 20 in production.
    StaffMember& dev = craftsman(1, 10, 90);
    StaffMember& b = craftsman(2, 80);
    StaffMember& c = craftsman(3, 50);
    StaffMember& d = craftsman(4, 40);
    StaffMember& e = craftsman(5, 30);
    StaffMember& f = craftsman(6, 20);
    for (int i = 0; i < 6; ++i) employ(10 + i, 2, kClerk, 3);
    shop(2).next_workshop_hours = 60;
    shop(2).stock[99] = 0;  // pickaxes short: slots take craftsmen up to load 20

    plan_products(g(), 2, plan);
    assign_posts(g(), 2, plan);
    // The developer takes weapon 2, the only development, and its skill of 90 becomes the
    // development load.
    EXPECT_EQ(dev.next_post, 2);
    EXPECT_EQ(plan.dev_load[0], 90);
    // As the comments trace, each production craftsman joins the slot with the lowest load and
    // adds 20 to it, as long as that load is below the limit of 21 that zero pickaxes give. f
    // finds the lowest load at 25 and is sent to post 99.
    EXPECT_EQ(b.next_post, 100);  // load 0 -> 20
    EXPECT_EQ(c.next_post, 1);    // load 5 -> 25
    EXPECT_EQ(d.next_post, 0);    // load 10 -> 30
    EXPECT_EQ(e.next_post, 100);  // load 20 -> 40
    EXPECT_EQ(f.next_post, 99);   // nothing below 21
    // Clerks by their list position (after the six craftsmen).
    for (int i = 0; i < 6; ++i) EXPECT_EQ(g().staff[10 + i].post, (6 + i) % 4);
    EXPECT_EQ(shop(2).next_workshop_hours, 54);

    // With plenty of pickaxes slots take craftsmen up to load 199.
    shop(2).stock[99] = 60;
    plan_products(g(), 2, plan);
    assign_posts(g(), 2, plan);
    // A limit of 200 no longer blocks f, so it leaves post 99.
    EXPECT_NE(f.next_post, 99);
}

TEST_F(RivalTest, NothingToDevelopPutsEveryoneOnProducts) {
    // Weapon 2 is only unlocked, not developable, so there is no development and the strong
    // developer goes to spear 100, the slot with the lowest load, 0.
    shop(2).weapon_state[2] = kWeaponUnlocked;
    StaffMember& dev = craftsman(1, 100, 90);
    plan_products(g(), 2, plan);
    assign_posts(g(), 2, plan);
    EXPECT_EQ(plan.dev_count, 0);
    EXPECT_EQ(dev.next_post, 100);
}

TEST_F(RivalTest, PlayersStaffIsLeftAlone) {
    // Shop 2 is the player's, so neither call may touch its staff; next_post 5 is a marker that
    // must survive.
    g().player_shop = 2;
    StaffMember& m = employ(1, 2, kCraftsman);
    m.next_post = 5;
    assign_posts(g(), 2, plan);
    hire_for(g(), 2);
    EXPECT_EQ(m.next_post, 5);
}

class HiringTest : public MarketTest {
protected:
    // An applicant to shop 1 with an ability total.
    StaffMember& applicant(int m, int role, int total) {
        // The whole ability total goes into stamina with both skills at zero, so the total is just
        // the stamina.
        StaffMember& st = g().staff[m];
        st.state = kStaffSeeker;
        st.shop = 1;
        st.role = role;
        st.stamina = total;
        st.skill_a = 0;
        st.skill_b = 0;
        return st;
    }
};

TEST_F(HiringTest, ClerksByRecentCustomers) {
    // Totals run 0, 10, ..., 70, so the four offers go to the four highest, members 104 to 107.
    for (int m = 0; m < 8; ++m) applicant(100 + m, kClerk, 10 * m);
    applicant(120, kClerk, 500).shop = 2;  // applies elsewhere
    g().day = 20;
    // 400 customers over the last 14 days (days 7..20) count; day 6 does not.
    shop(1).day_customers[7][0] = 150;
    shop(1).day_customers[20][3] = 250;
    shop(1).day_customers[6][1] = 1000;
    employ(1, 1, kCraftsman);
    employ(2, 1, kClerk);
    g().long_leave_count = 1;
    // 400 / 200 + 1 craftsman + 1 on long leave - 2 staff + 2 = 4 offers.
    hire_for(g(), 1);
    for (int m = 0; m < 8; ++m)
        EXPECT_EQ(g().staff[100 + m].state, m >= 4 ? kStaffOffered : kStaffSeeker) << m;
    EXPECT_EQ(g().staff[120].state, kStaffSeeker);

    // The next day the offers are made afresh.
    applicant(110, kClerk, 75);
    // Member 110 at 75 now leads, so the offers go to 75, 70, 60 and 50, and member 104 at 40 goes
    // back to seeking.
    hire_for(g(), 1);
    EXPECT_EQ(g().staff[110].state, kStaffOffered);
    EXPECT_EQ(g().staff[104].state, kStaffSeeker);
}

TEST_F(HiringTest, AShopLeftOutOfTheMarketMakesNoOffers) {
    applicant(100, kClerk, 50);
    applicant(101, kCraftsman, 60);
    g().hunters_alive = 1000;
    g().shop_count = 1;  // shop 1 is not in this play-through
    // Shop 1 lies outside shop_count, so it offers nothing even with a large region and two
    // seekers.
    hire_for(g(), 1);
    EXPECT_EQ(g().staff[100].state, kStaffSeeker);
    EXPECT_EQ(g().staff[101].state, kStaffSeeker);
}

TEST_F(HiringTest, CraftsmanWhileStockIsLowAndTheRegionLarge) {
    applicant(100, kCraftsman, 50);
    applicant(101, kCraftsman, 60);
    employ(1, 1, kCraftsman);
    g().hunters_alive = 150;  // room for 2 craftsmen
    shop(1).total_stock = 501;
    // With a total stock of 501, no craftsman is offered.
    hire_for(g(), 1);
    EXPECT_EQ(g().staff[101].state, kStaffSeeker);
    shop(1).total_stock = 500;
    hire_for(g(), 1);
    // At 500 the better applicant, 101 with 60, gets the one offer.
    EXPECT_EQ(g().staff[101].state, kStaffOffered);
    EXPECT_EQ(g().staff[100].state, kStaffSeeker);
    g().hunters_alive = 149;
    // One hunter fewer leaves no room for a second craftsman, and the offer is taken back.
    hire_for(g(), 1);
    EXPECT_EQ(g().staff[101].state, kStaffSeeker);
}

TEST_F(HiringTest, LongLeaveCountsOnlyRivalsEmployees) {
    employ(1, 1, kClerk).days_off = 14;
    employ(2, 1, kClerk).days_off = 13;
    employ(3, 0, kClerk).days_off = 20;  // the player's
    // Only member 1 counts: member 2's 13 days are too few, and member 3 works for the player's
    // shop 0.
    for (int m = 1; m <= 3; ++m) note_long_leave(g(), m);
    EXPECT_EQ(g().long_leave_count, 1);
    note_long_leave(g(), 1);  // once per month, never reset
    EXPECT_EQ(g().long_leave_count, 2);
}
