/*
 * Tests the workshop rules for a shop's craftsmen. compute_workforce turns the craftsmen on each
 * weapon into stored work, research and improvement figures. workshop_tick then spends those
 * figures as progress, improvement points and technique points. complete_development, produce_unit
 * and improve apply the outcome to stock, funds, logs and the profile's statistics.
 * unlock_and_inspire and inspiration_difficulty decide when locked weapons open and when a
 * craftsman finds a new one. Craftsmen must be placed before compute_workforce runs, because ticks
 * read only what it stored.
 */
#include "company/workshop.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/workshop_fixture.h"

namespace {

constexpr int kWeapon = 150;  // a spear

// One row of the table: kWeapon's state, a tactic marked as used once, the trait of craftsman 10,
// the shop's dev_rate, and the expected work and research powers of the two craftsmen.
struct WorkforceCase {
    const char* name;
    int state;
    int tactic;  // -1 none
    int first_trait;
    int dev_rate;
    int work_power;
    int research_power;
};

class WorkforceTest : public WorkshopTest, public ::testing::WithParamInterface<WorkforceCase> {};

TEST_P(WorkforceTest, PowersOfTwoCraftsmen) {
    const WorkforceCase& c = GetParam();
    shop().weapon_state[kWeapon] = c.state;
    shop().dev_rate = c.dev_rate;
    if (c.tactic >= 0) shop().tactic_times_used[c.tactic] = 1;
    // Craftsman 10 brings 400 and craftsman 11 brings 500. Each passes 10 as the fourth argument,
    // which gives 100 research in the plain cases.
    craftsman(10, kWeapon, 400, 10, c.first_trait);
    craftsman(11, kWeapon, 500, 10);
    compute_workforce(g(), 0);
    EXPECT_EQ(shop().work_power[kWeapon], c.work_power);
    EXPECT_EQ(shop().research_power[kWeapon], c.research_power);
}

// While the weapon is only developable, work combines as a square root (sqrt(400 + 500) = 30, and
// sqrt(1350) ≈ 36.7 truncates to 36). A developed weapon adds the values straight to 900, with or
// without the focus tactic.
INSTANTIATE_TEST_SUITE_P(
    Workshop, WorkforceTest,
    ::testing::Values(
        // Developers get in each other's way: the square root of 900.
        WorkforceCase{"TwoDevelopers", kWeaponDevelopable, -1, kTraitNone, 100, 30, 200},
        WorkforceCase{"JointDevelopment", kWeaponDevelopable, kTacticJointDevelopment, kTraitNone,
                      100, 900, 200},
        WorkforceCase{"DevelopmentFocus", kWeaponDevelopable, kTacticDevelopmentFocus, kTraitNone,
                      100, 60, 0},
        WorkforceCase{"DevelopmentRate", kWeaponDevelopable, -1, kTraitNone, 150, 36,
                      200},  // sqrt(1350)
        WorkforceCase{"GiftedDeveloper", kWeaponDevelopable, -1, kTraitInventor, 100, 41,
                      200},  // sqrt(1200 + 500)
        WorkforceCase{"ThoroughResearcher", kWeaponDevelopable, -1, kTraitInnovator, 100, 30,
                      400},  // 3 x 100 + 100
        WorkforceCase{"CarelessResearcher", kWeaponDevelopable, -1, kTraitContrarian, 100, 30,
                      0},  // -100 + 100
        WorkforceCase{"ProductionAddsUp", kWeaponDeveloped, -1, kTraitNone, 100, 900, 200},
        WorkforceCase{"ProductionIgnoresFocus", kWeaponDeveloped, kTacticDevelopmentFocus,
                      kTraitNone, 100, 900, 200}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(WorkshopTest, OnlyWorkingCraftsmenCount) {
    shop().weapon_state[kWeapon] = kWeaponDeveloped;
    craftsman(10, kWeapon, 400, 10);
    // 11 has a day off, 12 works on another weapon, and 13 is a clerk copy of 10 on the same post.
    // None of them counts, so only 10's 400 remains.
    craftsman(11, kWeapon, 500, 10).days_off = 1;
    craftsman(12, kWeapon + 1, 600, 10);
    g().staff[13] = g().staff[10];
    g().staff[13].role = kClerk;
    shop().staff_list[shop().staff_count++] = 13;
    compute_workforce(g(), 0);
    EXPECT_EQ(shop().work_power[kWeapon], 400);
    EXPECT_EQ(shop().improve_points[kWeapon], 10);  // added once per computation
}

TEST_F(WorkshopTest, ResearchBoostTriplesResearch) {
    shop().weapon_state[kWeapon] = kWeaponDeveloped;
    shop().triple_research_days = 3;
    craftsman(10, kWeapon, 400, 10);
    compute_workforce(g(), 0);
    // Three days of the boost triple one craftsman's 100 research into 300.
    EXPECT_EQ(shop().research_power[kWeapon], 300);
}

TEST_F(WorkshopTest, CarelessImproverDrivesPointsBelowZero) {
    shop().weapon_state[kWeapon] = kWeaponDeveloped;
    shop().stock[kWeapon] = 5;
    craftsman(10, kWeapon, 1, 7, kTraitContrarian);
    compute_workforce(g(), 0);
    // The contrarian trait negates research, so 7 gives -70. improve_points take the plain 7.
    EXPECT_EQ(shop().research_power[kWeapon], -70);
    EXPECT_EQ(shop().improve_points[kWeapon], 7);
    // Ten ticks from 4801, each adding -70, leave 7 − 700 points, and improve_level stays at 0.
    for (g().tick = 4801; g().tick < 4811; ++g().tick) workshop_tick(g());
    EXPECT_EQ(shop().improve_points[kWeapon], 7 - 700);
    EXPECT_EQ(shop().improve_level[kWeapon], 0);
}

TEST_F(WorkshopTest, PickaxesAreNeverAKind) {
    complete_development(g(), 0, kPickaxe);
    // A completed pickaxe is not counted as a kind in stock.
    EXPECT_EQ(shop().kinds_in_stock, 0);
    shop().stock[kPickaxe] = shop().total_stock = 0;
    for (int i = 0; i < 3; ++i) produce_unit(g(), 0, kPickaxe);
    EXPECT_EQ(shop().kinds_in_stock, 0);
    EXPECT_EQ(shop().kinds_per_category[0], 0);
    EXPECT_EQ(shop().stock[kPickaxe], 3);
    EXPECT_EQ(shop().total_stock, 3);
    EXPECT_EQ(shop().produced[kPickaxe], 3);

    produce_unit(g(), 0, kWeapon);
    produce_unit(g(), 0, kWeapon);
    EXPECT_EQ(shop().kinds_in_stock, 1);  // only the first unit adds a kind
    EXPECT_EQ(shop().kinds_per_category[1], 1);
    // Three pickaxes plus two weapons make 5 units.
    EXPECT_EQ(shop().total_stock, 5);

    // recount_stock rebuilds the same figures from the stock array.
    recount_stock(g(), 0);
    EXPECT_EQ(shop().kinds_in_stock, 1);
    EXPECT_EQ(shop().total_stock, 5);
}

TEST_F(WorkshopTest, UnitCostInRecordsFundsAndStatistics) {
    g().day = 30;
    g().month_index = 1;
    // Shop 1's cost multiplier halves its unit cost.
    shop(1).unit_cost_mult[kWeapon] = 0.5;
    for (int s : {0, 1}) produce_unit(g(), s, kWeapon);
    // 2 x 50 = 100 G, halved by the rival's improvement.
    EXPECT_DOUBLE_EQ(shop(0).funds, 3000000.0 - 100);
    EXPECT_DOUBLE_EQ(shop(1).funds, 3000000.0 - 50);
    // Costs are recorded as negative values in the day-30 and month-1 slots and also lower that
    // month's profit.
    EXPECT_EQ(shop(1).day_production_cost[30], -50);
    EXPECT_EQ(shop(1).month_production_cost[1], -50);
    EXPECT_EQ(shop(1).month_profit[1], -50);
    EXPECT_EQ(shop(1).day_produced[30], 1);
    EXPECT_EQ(shop(1).month_produced[1], 1);
    // Only the player's shop feeds the lifetime statistics.
    EXPECT_EQ(profile.all_time[kAllUnitsProduced], 1);
    EXPECT_EQ(profile.all_time[kAllProductionCost], 100);
    EXPECT_EQ(profile.weapon_units_made[kWeapon], 1);
}

TEST_F(WorkshopTest, ZeroHoursWorkOnlyAtEightOClock) {
    shop(0).workshop_hours = 0;
    shop(1).workshop_hours = 54;  // a rival follows the player's hours
    for (int s : {0, 1}) {
        shop(s).weapon_state[kWeapon] = kWeaponDeveloped;
        // One craftsman per shop with a value of 1, so each working tick adds one point.
        craftsman(10 + s, kWeapon, 1, 0, 0, s);
        compute_workforce(g(), s);
    }
    // Of ticks 4799, 4800, 4801 and 5000, only 4800 adds progress, for both shops.
    for (int tick : {4799, 4800, 4801, 5000}) {
        g().tick = tick;
        workshop_tick(g());
    }
    EXPECT_EQ(shop(0).work_progress[kWeapon], 1);
    EXPECT_EQ(shop(1).work_progress[kWeapon], 1);

    // Of the two ticks 5000 and 5001, only one adds a point for shop 1.
    shop(0).workshop_hours = 2;  // 08:00 to 08:20
    for (int tick : {5000, 5001}) {
        g().tick = tick;
        workshop_tick(g());
    }
    EXPECT_EQ(shop(1).work_progress[kWeapon], 2);
}

TEST_F(WorkshopTest, DevelopmentThenProduction) {
    g().tick = 4801;
    shop().weapon_state[kWeapon] = kWeaponDevelopable;
    g().data.weapons[kWeapon].work_time = 3;  // 300 points a unit
    craftsman(10, kWeapon, 100, 0);
    compute_workforce(g(), 0);
    // Progress grows by 100 per tick: 53 ticks leave 5300, and the 54th tick completes
    // development.
    for (int i = 0; i < 53; ++i) workshop_tick(g());
    EXPECT_EQ(shop().weapon_state[kWeapon], kWeaponDevelopable);
    EXPECT_EQ(shop().work_progress[kWeapon], 5300);
    workshop_tick(g());
    EXPECT_EQ(shop().weapon_state[kWeapon], kWeaponDeveloped);
    // A first batch of 10 units, as no prototype tactic was used.
    EXPECT_EQ(shop().stock[kWeapon], 10);
    EXPECT_EQ(shop().work_power[kWeapon], 100);  // the workforce follows at once
    // Three ticks of 100 fill the 300 points of one unit, and progress goes back to 0.
    for (int i = 0; i < 3; ++i) workshop_tick(g());
    EXPECT_EQ(shop().stock[kWeapon], 11);
    EXPECT_EQ(shop().work_progress[kWeapon], 0);
}

// first_developer is the shop already recorded as first to develop kWeapon, or -1. kind_base is
// added to the weapon to give the log type, and sounds counts plays of effect 2.
struct CompletionCase {
    const char* name;
    int shop;
    int first_developer;
    int prototype_level;
    const char* text;
    int kind_base;
    int sounds;
};

class CompletionTest : public WorkshopTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionTest, FirstBatchCostsAndNews) {
    const CompletionCase& c = GetParam();
    g().day = 3;
    g().first_developer[kWeapon] = c.first_developer;
    Shop& s = shop(c.shop);
    s.weapon_state[kWeapon] = kWeaponDevelopable;
    s.work_progress[kWeapon] = 6000;
    s.tactic_times_used[kTacticPrototype] = c.prototype_level;
    // 20 × level + 10 gives 10, 30 and 50 units for prototype levels 0, 1 and 2.
    const int units = 20 * c.prototype_level + 10;

    complete_development(g(), c.shop, kWeapon);
    complete_development(g(), c.shop, kWeapon);  // a second call changes nothing

    EXPECT_EQ(s.weapon_state[kWeapon], kWeaponDeveloped);
    EXPECT_EQ(s.stock[kWeapon], units);
    EXPECT_EQ(s.total_stock, units);
    EXPECT_EQ(s.work_progress[kWeapon], 0);
    EXPECT_EQ(s.kinds_in_stock, 1);
    EXPECT_EQ(s.kinds_per_category[1], 1);
    EXPECT_DOUBLE_EQ(s.funds, 3000000.0 - 112);  // 5400 / 48
    EXPECT_EQ(s.day_production_cost[3], -100);   // 5400 / 54
    EXPECT_EQ(s.month_production_cost[0], -100);
    EXPECT_EQ(s.month_profit[0], -100);
    // day_produced counts 10 at every prototype level, while the stock and the profile take all
    // the units.
    EXPECT_EQ(s.day_produced[3], 10);
    EXPECT_EQ(s.month_produced[0], 10);
    const int first = c.first_developer == -1 ? c.shop : c.first_developer;
    // The first developer is recorded only when none was set before.
    EXPECT_EQ(g().first_developer[kWeapon], first);
    ASSERT_EQ(log_count(g()), 1);
    EXPECT_EQ(log_entry(g(), 0).text, c.text);
    // The log type is 2000 + weapon for the first developer and 3000 + weapon for a shop that
    // follows another.
    EXPECT_EQ(log_entry(g(), 0).type, c.kind_base + kWeapon);
    EXPECT_EQ(log_entry(g(), 0).shop, c.shop);
    // Effect 2 plays only when the player's shop completes development.
    EXPECT_EQ(front.count(2), c.sounds);
    const bool player = c.shop == g().player_shop;
    EXPECT_EQ(profile.all_time[kAllWeaponsDeveloped], player ? 1 : 0);
    EXPECT_EQ(profile.weapon_times_developed[kWeapon], player ? 1 : 0);
    EXPECT_EQ(profile.weapon_units_made[kWeapon], player ? units : 0);
    EXPECT_EQ(profile.all_time[kAllUnitsProduced], player ? units : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Workshop, CompletionTest,
    ::testing::Values(CompletionCase{"PlayerFirst", 0, -1, 0, "「W150」開発完了", 2000, 1},
                      CompletionCase{"PlayerFollows", 0, 3, 1, "「W150」開発完了", 3000, 1},
                      CompletionCase{"RivalFirst", 2, -1, 0, "「W150」販売開始！", 2000, 0},
                      CompletionCase{"RivalFollows", 2, 0, 2, "「W150」販売開始！", 3000, 0}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(WorkshopTest, CompletionTacticsAndCalls) {
    shop().tactic_times_used[kTacticDevelopmentMp] = 1;
    shop().tactic_times_used[kTacticDevelopmentPublicity] = 1;
    complete_development(g(), 0, kWeapon);
    // DevelopmentMp gives the shop 10 MP on completion.
    EXPECT_DOUBLE_EQ(shop().mp, 10.0);
    // The player's publicity counts as a promotion.
    EXPECT_EQ(profile.all_time[kAllPromotions], 1);
}

TEST_F(WorkshopTest, ImprovementWhenPointsPassTheThreshold) {
    g().tick = 4801;
    shop().weapon_state[kWeapon] = kWeaponDeveloped;
    shop().improve_level[kWeapon] = 2;
    shop().work_power[kWeapon] = 1;
    // A research power of 1 adds one point per tick, so the first tick lands exactly on 8 100 000
    // × 2 + 81 000 000 = 97 200 000 without passing it.
    shop().research_power[kWeapon] = 1;
    shop().improve_points[kWeapon] = 8100000 * 2 + 81000000 - 1;  // reaches it, not above
    workshop_tick(g());
    EXPECT_EQ(shop().improve_level[kWeapon], 2);
    // This time the tick pushes the points one past the threshold: the level goes to 3 and the
    // points reset.
    shop().improve_points[kWeapon] = 8100000 * 2 + 81000000;
    shop().attr_a[kWeapon] = 6;
    workshop_tick(g());
    EXPECT_EQ(shop().improve_level[kWeapon], 3);
    EXPECT_EQ(shop().improve_points[kWeapon], 0);
    const Shop& s = shop();
    EXPECT_EQ(s.attr_a[kWeapon] + s.attr_b[kWeapon] + s.attr_c[kWeapon] + s.attr_d[kWeapon], 9);
    // The shop's weapon values follow.
    EXPECT_GT(shop().attack_factor[kWeapon], 0);
}

TEST_F(WorkshopTest, ImprovementFavoursTheLargerAttributes) {
    // Weights 3, 303, 3, 3 (a, b, c, d): b takes almost every draw.
    shop().attr_b[kWeapon] = 300;
    int b_raised = 0;
    for (int i = 0; i < 200; ++i) {
        const int before = shop().attr_b[kWeapon];
        improve(g(), 0, kWeapon);
        b_raised += shop().attr_b[kWeapon] > before;
    }
    EXPECT_GT(b_raised, 190);
    // Every improve call raises improve_level by one.
    EXPECT_EQ(shop().improve_level[kWeapon], 200);
}

TEST_F(WorkshopTest, TechniqueLevelAndCraftsmanExperienceEveryHundredTicks) {
    Shop& s = shop();
    s.tactic_times_used[kTacticTechniqueInspires] = 1;
    s.tech_rate[0] = 1;
    // 7 × 72000 plus the rate of 1 passes level 0, carrying 1 point over. This runs only on ticks
    // that are multiples of 100, so 4899 does nothing and 4900 does.
    s.tech_points[0] = 7 * 72000;
    s.tech_level[2] = kMaxTechLevel;
    s.tech_rate[2] = 5;
    s.tech_points[2] = INT_MAX - 3;  // points still pile up at the top level
    s.avg_level = 3.0;
    s.weapon_state[kWeapon] = kWeaponDeveloped;
    StaffMember& worker = craftsman(10, kWeapon, 1, 1);
    StaffMember& on_zero = craftsman(11, 0, 1, 1);
    // Tactic 181's MP cost before the level-up.
    const int mp_cost = s.tactic_mp_cost[181];

    g().tick = 4899;
    workshop_tick(g());
    EXPECT_EQ(s.tech_level[0], 0);
    g().tick = 4900;
    workshop_tick(g());
    EXPECT_EQ(s.tech_level[0], 1);
    EXPECT_EQ(s.tech_points[0], 1);
    EXPECT_EQ(s.tech_level_ups[0], 1);
    // A level-up raises tactic 181's MP cost by one and sets its money cost to 100, and
    // TechniqueInspires sets the inspiration counter to 10.
    EXPECT_EQ(s.tactic_mp_cost[181], mp_cost + 1);
    EXPECT_EQ(s.tactic_money_cost[181], 100);
    EXPECT_EQ(s.inspiration_counter, 10);
    EXPECT_EQ(s.tech_level[2], kMaxTechLevel);  // the top level stays
    EXPECT_EQ(s.tech_points[2], INT_MAX);       // and its points stop at the top
    EXPECT_EQ(worker.experience, 15);
    EXPECT_EQ(on_zero.experience, 0);  // post 0 gains nothing
}

struct TechRateCase {
    int post;
    bool all, polish, forge, craft;
};

TEST_F(WorkshopTest, TechniqueRatesFollowTheBestResearcher) {
    // Posts 5 and kPickaxe feed all three rates equally. Posts 150, 250 and 350 each feed one rate
    // and leave the other two at 0, so their sum equals the largest.
    for (TechRateCase c : {TechRateCase{5, true, true, true, true},
                           {kPickaxe, true, true, true, true},
                           {150, false, true, false, false},
                           {250, false, false, true, false},
                           {350, false, false, false, true}}) {
        Shop& s = shop();
        // The counts are reset so that each case has craftsman 10 alone.
        s.staff_count = s.craftsman_count = 0;
        craftsman(10, c.post, 1, 300);
        compute_tech_rates(g(), 0);
        if (c.all) {
            EXPECT_GE(s.tech_rate[0], 10) << c.post;  // at least 300 / 30
            EXPECT_EQ(s.tech_rate[1], s.tech_rate[0]);
            EXPECT_EQ(s.tech_rate[2], s.tech_rate[0]);
            continue;
        }
        EXPECT_EQ(s.tech_rate[0] >= 30, c.polish) << c.post;
        EXPECT_EQ(s.tech_rate[1] >= 30, c.forge) << c.post;
        EXPECT_EQ(s.tech_rate[2] >= 30, c.craft) << c.post;
        EXPECT_EQ(s.tech_rate[0] + s.tech_rate[1] + s.tech_rate[2],
                  std::max({s.tech_rate[0], s.tech_rate[1], s.tech_rate[2]}));
    }
}

TEST_F(WorkshopTest, WeeklyHolidayRaisesTheTechniqueRate) {
    craftsman(10, 150, 1, 3000);
    // The same seed is used before both computations, so the weekly holiday is the only
    // difference.
    shop().weekly_holiday = -1;
    seed_random(g().rng, 99);
    compute_tech_rates(g(), 0);
    const int plain = shop().tech_rate[0];
    shop().weekly_holiday = 2;
    seed_random(g().rng, 99);
    compute_tech_rates(g(), 0);
    // (d + d / 5) / 10 against d / 10.
    EXPECT_GE(shop().tech_rate[0], plain + plain / 5 - 1);
    EXPECT_GT(shop().tech_rate[0], plain);
}

// --- Unlocking and inspiration ----------------------------------------------

class InspirationTest : public WorkshopTest {
protected:
    // Every weapon of the shop developed except w, which is unlocked; no
    // unlocking; a counter that makes any check succeed.
    void only_candidate(int s, int w) {
        for (int i = 0; i < kShopWeapons; ++i) shop(s).weapon_state[i] = kWeaponDeveloped;
        shop(s).weapon_state[w] = kWeaponUnlocked;
        // An unlock level of -1 on every line and rank stops unlocking from changing any state.
        for (auto& line : shop(s).unlock_level)
            for (int& r : line) r = -1;
        shop(s).inspiration_counter = 100000;
    }
};

TEST_F(InspirationTest, UnlockingByLineAndRank) {
    for (int& ws : shop().weapon_state) ws = kWeaponLocked;
    // The boundaries: 125 opens while 126 stays locked, and weapon 3 opens while 4 does not.
    shop().unlock_level[1][2] = 5;
    shop().unlock_level[3][0] = -1;
    // With no craftsmen, the counter only rises from 0 to 1.
    unlock_and_inspire(g(), 0);  // no craftsmen: unlocking only
    EXPECT_EQ(shop().weapon_state[120], kWeaponUnlocked);
    EXPECT_EQ(shop().weapon_state[125], kWeaponUnlocked);
    EXPECT_EQ(shop().weapon_state[126], kWeaponLocked);
    EXPECT_EQ(shop().weapon_state[3], kWeaponUnlocked);
    EXPECT_EQ(shop().weapon_state[4], kWeaponLocked);
    EXPECT_EQ(shop().weapon_state[300], kWeaponLocked);
    EXPECT_EQ(shop().weapon_state[30], kWeaponLocked);  // lines 3 and above open by tactics only
    EXPECT_EQ(shop().inspiration_counter, 1);
}

TEST_F(InspirationTest, PlayerFindsAWeapon) {
    g().day = 40;
    only_candidate(0, kWeapon);
    // The find goes to the craftsman with the higher roll.
    craftsman(10, kWeapon + 1, 1, 0);     // always rolls 1
    craftsman(11, kWeapon + 1, 1, 1000);  // almost always more
    unlock_and_inspire(g(), 0);
    EXPECT_EQ(shop().weapon_state[kWeapon], kWeaponDevelopable);
    EXPECT_EQ(shop().found_day[kWeapon], 40);
    // A find resets the counter to 0.
    EXPECT_EQ(shop().inspiration_counter, 0);
    EXPECT_EQ(g().staff[11].feat + g().staff[10].feat, 1);
    EXPECT_EQ(g().staff[11].feat, 1);
    ASSERT_EQ(g().new_weapon_count, 1);
    EXPECT_EQ(g().new_weapon_list[0], kWeapon);
    ASSERT_EQ(log_count(g()), 1);
    EXPECT_EQ(log_entry(g(), 0).text, "「W150」開発可!");
    // The log type is 1000 + weapon, and effect 5 plays once.
    EXPECT_EQ(log_entry(g(), 0).type, 1000 + kWeapon);
    EXPECT_EQ(front.count(5), 1);
}

TEST_F(InspirationTest, RivalFindsQuietly) {
    only_candidate(3, kWeapon);
    // A craftsman of shop 3 on post 0.
    craftsman(10, 0, 1, 100, 0, 3);
    unlock_and_inspire(g(), 3);
    EXPECT_EQ(shop(3).weapon_state[kWeapon], kWeaponDevelopable);
    EXPECT_EQ(g().new_weapon_count, 0);
    EXPECT_EQ(log_count(g()), 0);
    EXPECT_TRUE(front.sounds.empty());
}

TEST_F(InspirationTest, PatentKeepsAWeaponOutOfReach) {
    only_candidate(0, kWeapon);
    craftsman(10, 0, 1, 100);
    shop(2).weapon_state[kWeapon] = kWeaponDeveloped;
    // Shop 2 holds kWeapon developed with a patent.
    shop(2).tactic_times_used[kTacticPatent] = 1;
    unlock_and_inspire(g(), 0);
    EXPECT_EQ(shop().weapon_state[kWeapon], kWeaponUnlocked);
    // The counter still rises by one although nothing is found.
    EXPECT_EQ(shop().inspiration_counter, 100001);
}

TEST_F(InspirationTest, NothingWithoutCraftsmenOrSetting) {
    only_candidate(0, kWeapon);
    unlock_and_inspire(g(), 0);
    EXPECT_EQ(shop().weapon_state[kWeapon], kWeaponUnlocked);
    craftsman(10, 0, 1, 100);
    g().inspiration_setting = 0;
    unlock_and_inspire(g(), 0);
    EXPECT_EQ(shop().weapon_state[kWeapon], kWeaponUnlocked);
    // Two calls, each adding one.
    EXPECT_EQ(shop().inspiration_counter, 100002);
}

TEST_F(InspirationTest, HopelessGapIsSkipped) {
    only_candidate(0, kWeapon);
    // A gap of 10 gives difficulty 0, so the weapon is never found.
    g().data.weapons[kWeapon].level_req[1] = 10;  // gap 10
    craftsman(10, 0, 1, 100);
    unlock_and_inspire(g(), 0);
    EXPECT_EQ(shop().weapon_state[kWeapon], kWeaponUnlocked);
}

struct DifficultyCase {
    int tech;         // all three technique levels
    int requirement;  // all three requirements
    int inspiration;  // the weapon's inspiration difficulty
    bool broad;       // broad research
    int difficulty;
};

TEST_F(WorkshopTest, SurplusMakesEasyWeaponsHarder) {
    // At gap 0 the difficulty is 200 × inspiration / 2 / 2. A surplus of technique over
    // requirement counts as half as much gap (2 gives 1, 4 gives 2, 8 gives 4), and broad research
    // halves that gap again.
    for (DifficultyCase c : {
             DifficultyCase{1, 1, 10, false, 500},     // gap 0: 200 x 10 / 2 / 2
             {3, 1, 10, false, 550},                   // surplus 2: gap 1
             {5, 1, 10, false, 1400},                  // surplus 4: gap 2, no halving
             {9, 1, 10, false, 2600},                  // surplus 8: gap 4
             {9, 1, 10, true, 1400},                   // broad research: gap 2
             {21, 1, 10, false, 0},                    // gap 10: never found
             {9, 1, 50, false, 0 + 600 * 10 / 2 / 2},  // hard weapons keep no penalty
             {0, 1, 10, false, 200 * 19 / 2},          // short of all three: gap 3
         }) {
        for (int k = 0; k < 3; ++k) {
            shop().tech_level[k] = c.tech;
            g().data.weapons[kWeapon].level_req[k] = c.requirement;
        }
        g().data.weapons[kWeapon].inspiration_difficulty = c.inspiration;
        shop().tactic_times_used[kTacticBroadResearch] = c.broad;
        // false: not an imitation of a weapon that another shop has developed.
        EXPECT_EQ(inspiration_difficulty(g(), 0, kWeapon, false), c.difficulty)
            << c.tech << " " << c.broad;
    }
    // Imitation of a weapon someone has developed removes any gap.
    EXPECT_EQ(inspiration_difficulty(g(), 0, kWeapon, true), 500);
}

TEST_F(WorkshopTest, ImprovedPredecessorEasesTheSuccessor) {
    // A shared icon number makes kWeapon - 1 the predecessor.
    g().data.weapons[kWeapon - 1].icon_number = g().data.weapons[kWeapon].icon_number;
    shop().weapon_state[kWeapon - 1] = kWeaponDeveloped;
    shop().improve_level[kWeapon - 1] = 40;
    // Improvement level 40 lowers the base from 200 to 160: 160 × 10 / 4 = 400.
    EXPECT_EQ(inspiration_difficulty(g(), 0, kWeapon, false), 160 * 10 / 2 / 2);
    shop().improve_level[kWeapon - 1] = 500;  // beyond the difficulty: as easy as it gets
    // The difficulty goes no lower than 1.
    EXPECT_EQ(inspiration_difficulty(g(), 0, kWeapon, false), 1);
    shop().weapon_state[kWeapon - 1] = kWeaponDevelopable;
    // Only a developed predecessor helps, so the difficulty is back to 500.
    EXPECT_EQ(inspiration_difficulty(g(), 0, kWeapon, false), 500);
}

}  // namespace
