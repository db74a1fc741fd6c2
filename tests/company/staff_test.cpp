/*
 * Tests the daily staff simulation and its helper functions against the world set up by WorldTest.
 * The helpers below reset one staff slot of shop 0 to a fixed employee, so a loop can call
 * daily_update many times and each call starts from the same state. Random outcomes are checked
 * through many iterations with counts, bounds or the set of results seen. Deterministic parts are
 * checked against hand-worked numbers. Logged events are identified by the prefix of their text.
 */
#include "company/staff.h"

#include <cmath>
#include <set>

#include "app/system_record.h"
#include "company/staff_view.h"
#include "support/world_fixture.h"
#include "world/event_log.h"

// Adds helpers that build a known employee and count log entries by prefix.
class StaffTest : public WorldTest {
protected:
    // An employee of shop 0 (the player's) in slot i.
    StaffMember& employee(int i = 0, int role = kClerk) {
        StaffMember& m = g().staff[i];
        // Assigning a default-constructed member wipes every field left by an earlier iteration,
        // so each simulated day starts from the same baseline. The returned reference points into
        // g().staff, so callers' edits are what daily_update sees.
        m = StaffMember{};
        m.slot = i;
        m.name = "山田";
        m.shop = 0;
        m.state = kStaffEmployed;
        m.role = role;
        m.stamina = m.skill_a = m.skill_b = 100;
        m.base_guts = 30;
        m.months_employed = 5;
        m.company_spirit = 50;
        return m;
    }
    // Runs the day of a fresh, exhausted (hp 0) employee the given number of times.
    void exhausted_days(int days, int trait, int story_member) {
        // The log is not cleared between iterations, so callers can count what accumulated over
        // all the days.
        for (int day = 0; day < days; ++day) {
            StaffMember& m = employee();
            m.hp = 0;
            m.trait = trait;
            m.story_member = story_member;
            daily_update(g(), 0);
        }
    }
    int logged(const std::string& prefix) {
        int n = 0;
        // rfind with position 0 is a starts-with test, and the bool adds 0 or 1 to the count.
        for (const LOG::LOGG& e : g().log) n += e.text.rfind(prefix, 0) == 0;
        return n;
    }
};

// The weight climbs steeply as hp falls: 10 at full hp, 1260 at half and 10010 at zero. The three
// hp cases fit 10 + 10000 × (1 − hp/100)³. Sickly doubles each weight, and unbreakable gives 0.
TEST_F(StaffTest, IllnessWeights) {
    StaffMember m;
    struct Case {
        double hp;
        int trait, weight;
    };
    for (Case c : {Case{100, kTraitNone, 10},
                   {0, kTraitNone, 10010},
                   {50, kTraitNone, 1260},
                   {100, kTraitSickly, 20},
                   {0, kTraitSickly, 20020},
                   {0, kTraitUnbreakable, 0}}) {
        m.hp = c.hp;
        m.trait = c.trait;
        EXPECT_EQ(illness_weight(m), c.weight) << "hp " << c.hp << " trait " << c.trait;
    }
}

TEST_F(StaffTest, HealthyMemberOnlyCatchesColds) {
    int ill = 0;
    // At full hp an illness is rare, so many days are needed to see several.
    for (int day = 0; day < 30000; ++day) {
        StaffMember& m = employee();
        m.hp = 100;
        daily_update(g(), 0);
        if (m.days_off > 0) {
            ++ill;
            EXPECT_LE(m.days_off, 2);  // a cold: 2 or 3 days, one already counted
        }
    }
    // A lower bound keeps the test from passing when no illness ever happens.
    EXPECT_GT(ill, 5);
    // Every illness is a cold, and it produces exactly one log entry.
    EXPECT_EQ(logged("風邪："), ill);
    EXPECT_EQ(log_count(g()), ill);
}

TEST_F(StaffTest, ExhaustedMemberFallsIllEveryDay) {
    std::set<std::string> kinds;
    for (int day = 0; day < 300; ++day) {
        StaffMember& m = employee();
        m.hp = 0;
        // Clearing the log each day makes entry 0 that day's illness.
        clear_log(g());
        daily_update(g(), 0);
        EXPECT_GE(m.days_off, 1);
        ASSERT_EQ(log_count(g()), 1);
        kinds.insert(log_entry(g(), 0).text);
    }
    // Over 300 exhausted days, all three illness kinds appear and no others.
    EXPECT_EQ(kinds, (std::set<std::string>{"風邪：山田", "高熱：山田", "過労：山田"}));
}

// The illness roll still happens when the member is on the last day of leave, and it starts a new
// absence.
TEST_F(StaffTest, IllnessOnTheFirstDayBack) {
    StaffMember& m = employee();
    m.hp = 0;
    m.days_off = 1;
    daily_update(g(), 0);
    EXPECT_GE(m.days_off, 1);
    EXPECT_EQ(log_count(g()), 1);
}

// A story member never gets the overwork kind, but at hp 0 still falls ill with the others.
TEST_F(StaffTest, StoryMembersAreSparedOverwork) {
    exhausted_days(200, kTraitNone, 1);
    EXPECT_EQ(logged("過労："), 0);
    EXPECT_GT(logged("高熱："), 0);
}

TEST_F(StaffTest, ImmortalNeverIllButBurnsOut) {
    // An unbreakable member logs nothing even at hp 0 for 300 days.
    exhausted_days(300, kTraitUnbreakable, 0);
    EXPECT_EQ(log_count(g()), 0);

    // Snapshots taken before the burnout, so the checks below compare deltas.
    const double incidents = g().shops[0].incident_points;
    const int burnouts = profile.all_time[kAllBurnouts];
    StaffMember& m = employee();
    m.trait = kTraitUnbreakable;
    m.hp = 100;
    // Stress of 45.7 triggers a burnout. Its length comes from the stress, and the stress then
    // resets.
    m.stress = 45.7;
    m.interest[0] = 99;
    daily_update(g(), 0);
    EXPECT_EQ(m.days_off, 44);  // trunc(45.7), one day already off
    EXPECT_EQ(m.company_spirit, 50);
    EXPECT_EQ(m.interest[0], 0);
    EXPECT_EQ(m.motivation, 54);  // 50, +3 off, +1 at full health
    // A day off ends with stress -0.5; ClosedShopGivesADayOff shows the same value.
    EXPECT_EQ(m.stress, -0.5);
    // A burnout adds 5 incident points to the member's shop and bumps the all-time burnout
    // counter.
    EXPECT_EQ(g().shops[0].incident_points, incidents + 5);
    EXPECT_EQ(logged("廃人化：山田"), 1);
    EXPECT_EQ(profile.all_time[kAllBurnouts], burnouts + 1);
}

// One ordinary working day, traced by hand. Spirit 70 gains (75 − 50) / 100 = 0.25, then blends
// 1/200 toward blackness 50, which gives 70.14875. Stress is 25 × 100 / 1000 = 2.5.
TEST_F(StaffTest, WorkingDayHandComputed) {
    StaffMember& m = employee();
    m.trait = kTraitUnbreakable;  // no illness draw in the way
    m.hp = 50;
    m.company_spirit = 70;
    m.next_post = 3;
    g().shops[0].blackness = 50;
    daily_update(g(), 0);
    // 70 + (75 - 50) / 100, then one two-hundredth of the way to the blackness
    EXPECT_DOUBLE_EQ(m.company_spirit, (70.25 * 199 + 50) / 200);
    EXPECT_DOUBLE_EQ(m.stress, 25 * 100 / 1000.0);
    EXPECT_DOUBLE_EQ(m.hp, 60);  // 2 x 75 / 15
    EXPECT_EQ(m.days_worked, 1);
    // The member moves to the scheduled next_post, and its service timer restarts at 0.
    EXPECT_EQ(m.post, 3);
    EXPECT_EQ(m.service_timer, 0);
}

// Craftsman recovery depends on workshop hours. 54 hours give base 165 − 90 = 75 and hp +10. 45
// hours give 90 and +12. 60 hours give 65 and +130/15. The sound sleeper's +12 and the deep
// sleeper's +15 at 54 hours are 1.2 and 1.5 times the plain +10.
TEST_F(StaffTest, CraftsmanRecoveryFollowsWorkshopHours) {
    struct Case {
        int hours, trait;
        double hp_after;
    };
    // base 165 - (hours / 3) x 5, recovery 2 x base x m / 15
    const Case cases[] = {{54, kTraitUnbreakable, 60},
                          {45, kTraitUnbreakable, 62},
                          {60, kTraitUnbreakable, 50 + 130 / 15.0},
                          {54, kTraitSoundSleeper, 62},
                          {54, kTraitDeepSleeper, 65}};
    for (const Case& c : cases) {
        StaffMember& m = employee(0, kCraftsman);
        m.trait = c.trait;
        m.hp = 50;
        g().shops[0].workshop_hours = c.hours;
        daily_update(g(), 0);
        // Sleepers lack the unbreakable trait, so an illness day skips the hp check.
        if (m.days_off == 0) {  // the sleepers may fall ill
            EXPECT_NEAR(m.hp, c.hp_after, 1e-9) << c.hours << " " << c.trait;
        }
    }
    StaffMember& m = employee(0, kCraftsman);
    m.trait = kTraitUnbreakable;
    m.hp = 50;
    // A member in the first month gets recovery_pct_new: 50% halves the +10 to +5, so hp ends at
    // 55.
    m.months_employed = 1;
    g().shops[0].workshop_hours = 54;
    g().shops[0].recovery_pct_new = 50;
    daily_update(g(), 0);
    EXPECT_DOUBLE_EQ(m.hp, 55);
}

// With the shop closed the member takes two days off and works none, and hp rises from 90 to 100.
TEST_F(StaffTest, ClosedShopGivesADayOff) {
    StaffMember& m = employee();
    m.trait = kTraitUnbreakable;
    m.hp = 90;
    m.motivation = 100;
    g().shops[0].closed_days = 1;
    daily_update(g(), 0);
    EXPECT_EQ(m.days_off, 1);  // 2, one counted today
    EXPECT_EQ(m.days_worked, 0);
    EXPECT_DOUBLE_EQ(m.hp, 100);
    EXPECT_EQ(m.stress, -0.5);
}

TEST_F(StaffTest, MembersOfInactiveShopsAreSkipped) {
    StaffMember& m = employee();
    // Slot shop 3 is past shop_count 2, so daily_update leaves the member untouched.
    g().shop_count = 2;
    m.shop = 3;
    m.days_off = 4;
    daily_update(g(), 0);
    EXPECT_EQ(m.days_off, 4);
    // A seeker with no shop (-1) is still processed, so its days_off counts down from 4 to 3.
    m.shop = -1;
    m.state = kStaffSeeker;
    daily_update(g(), 0);
    EXPECT_EQ(m.days_off, 3);
}

TEST_F(StaffTest, OfferAcceptedIsHiredAndLogged) {
    // An offered member with pay_action 2 is hired by daily_update. The member joins the shop's
    // staff_list, and the offer counters reset to 0.
    StaffMember& m = employee(7);
    m.state = kStaffOffered;
    m.pay_action = 2;
    m.job_hunts = 3;
    daily_update(g(), 7);
    EXPECT_EQ(m.state, kStaffEmployed);
    ASSERT_EQ(g().shops[0].staff_count, 1);
    EXPECT_EQ(g().shops[0].staff_list[0], 7);
    EXPECT_EQ(m.pay_action, 0);
    EXPECT_EQ(m.job_hunts, 0);
    EXPECT_EQ(logged("雇用：山田"), 1);
}

// Experience 1490² × 10 gives sqrt(1490²) / 10 + 1 = 150, which is clamped to 100. The level-up
// timer is also set to 100.
TEST_F(StaffTest, LevelStopsAt100) {
    StaffMember& m = employee();
    // sqrt(experience x 0.1) / 10 + 1 = 150
    m.experience = 1490 * 1490 * 10;
    EXPECT_EQ(target_level(g(), m), 100);
    apply_experience(g(), 0);
    EXPECT_EQ(m.level, 100);
    EXPECT_EQ(m.levelup_timer, 100);
}

// 1000 experience gives sqrt(100) / 10 + 1 = 2, while 999 falls just short. The table shows genius
// reaching level 2 at half the experience, clumsy needing double, and rate 50 needing double.
// Negative experience maps straight to 100.
TEST_F(StaffTest, TargetLevels) {
    StaffMember m;
    struct Case {
        int experience, trait, rate, level;
    };
    const Case cases[] = {
        {0, kTraitNone, 100, 1},     {999, kTraitNone, 100, 1},    {1000, kTraitNone, 100, 2},
        {500, kTraitGenius, 100, 2}, {2000, kTraitClumsy, 100, 2}, {1999, kTraitClumsy, 100, 1},
        {1000, kTraitNone, 50, 1},   {2000, kTraitNone, 50, 2},    {-1, kTraitNone, 100, 100}};
    for (const Case& c : cases) {
        m.experience = c.experience;
        m.trait = c.trait;
        g().experience_rate = c.rate;
        EXPECT_EQ(target_level(g(), m), c.level) << c.experience << " " << c.trait << " " << c.rate;
    }
}

TEST_F(StaffTest, LevelUpRollsByGrowthType) {
    struct Case {
        int growth_type, level, rolls;
    };
    // The number of stat rolls at each level-up depends on the growth type and the current level.
    for (Case c : {Case{0, 1, 7}, {0, 35, 3}, {4, 9, 2}, {4, 50, 7}, {4, 99, 7}, {2, 20, 4}}) {
        EXPECT_EQ(level_rolls(c.growth_type, c.level), c.rolls);
    }
    StaffMember& m = employee();
    m.growth_type = 0;
    // Growth 300 makes every roll succeed, so stamina and skill_a each gain 14 on the first
    // level-up.
    m.growth[0] = m.growth[1] = m.growth[2] = 300;  // every draw succeeds
    m.experience = 1000;                            // level 2
    apply_experience(g(), 0);
    EXPECT_EQ(m.level, 2);
    EXPECT_EQ(m.stamina, 114);
    EXPECT_EQ(m.skill_a, 114);
    // With stamina's growth at -25 it never rises. skill_b still gains another 14 under
    // kTraitMediocre.
    m.growth[0] = -25;  // never
    m.trait = kTraitMediocre;
    m.experience = 4000;  // level 3
    apply_experience(g(), 0);
    EXPECT_EQ(m.stamina, 114);
    EXPECT_EQ(m.skill_b, 128);
}

// Desired wage = 192 + 35 = 227. With wage 200, dissatisfaction is 1000 − 200000 / 227 = 1000 −
// 881 = 119 in integer division.
TEST_F(StaffTest, DesiredWageAndDissatisfaction) {
    StaffMember& m = employee();
    g().shops[0].avg_level = 10;
    g().day = 70;
    m.level = 20;
    m.wage_base = 100;
    m.seniority = 5;
    m.company_spirit = 50;
    m.wage = 200;
    // (100 - 20 + 40) x (100 + 50 + 10) / 100 = 192, + (15 + 20) x 100 / 100 = 35
    EXPECT_EQ(dissatisfaction(g(), 0), 1000 - 200000 / 227);
    EXPECT_EQ(m.desired_wage, 227);

    // Greedy raises the desired wage to 272 and modest lowers it to 182.
    m.trait = kTraitGreedy;
    EXPECT_EQ(dissatisfaction(g(), 0), 1000 - 200000 / 272);
    m.trait = kTraitModest;
    EXPECT_EQ(dissatisfaction(g(), 0), 1000 - 200000 / 182);
    m.trait = kTraitNone;

    // Tactic 13 raises the desired wage to 249, which alone would give 197. Tactic 14 leaves the
    // wage alone but brings the result down to 119.
    g().shops[0].tactic_times_used[13] = 1;
    EXPECT_EQ(dissatisfaction(g(), 0), 1000 - 200000 / 249);
    g().shops[0].tactic_times_used[14] = 1;
    EXPECT_EQ(m.desired_wage, 249);
    EXPECT_EQ(dissatisfaction(g(), 0), 119);

    // The shop's dissatisfaction_pct 50 takes 119 to 59. Tactic 137 then takes it to 9.
    g().shops[0].dissatisfaction_pct = 50;
    EXPECT_EQ(dissatisfaction(g(), 0), 59);
    g().shops[0].tactic_times_used[137] = 1;
    EXPECT_EQ(dissatisfaction(g(), 0), 9);

    // Overpay gives 1000 − 1321 = −321, and the shop's reductions are not applied to it.
    m.wage = 300;  // over-paid: negative, untouched by the shop's rates
    EXPECT_EQ(dissatisfaction(g(), 0), 1000 - 300000 / 227);

    // Every input is pushed low so the desired wage falls to its floor of 100.
    m.level = 1;
    m.seniority = 0;
    m.wage_base = 0;
    m.company_spirit = 100;
    g().day = 0;
    g().shops[0].avg_level = 40;
    dissatisfaction(g(), 0);
    EXPECT_EQ(m.desired_wage, 100);  // the floor
}

// The skills scale by motivation: 150 × 80 / 100 = 120 and 90 × 80 / 100 = 72. Guts 40 comes from
// base 30 with spirit 60.5.
TEST_F(StaffTest, EffectiveStats) {
    StaffMember& m = employee();
    m.stamina = 100;
    m.skill_a = 150;
    m.skill_b = 90;
    m.motivation = 80;
    m.base_guts = 30;
    m.company_spirit = 60.5;
    refresh_effective_stats(g(), 0);
    EXPECT_EQ(m.eff_stamina, 125);  // sqrt(10000) x 100 / 80
    EXPECT_EQ(m.eff_skill_a, 120);
    EXPECT_EQ(m.eff_skill_b, 72);
    EXPECT_EQ(m.guts, 40);

    Shop& s = g().shops[0];
    // Skill_a is the top ability, so 120 becomes 144.
    s.tactic_times_used[18] = 1;  // the top ability gains a fifth
    s.tactic_times_used[39] = 2;  // guts bonus level 2
    refresh_effective_stats(g(), 0);
    EXPECT_EQ(m.eff_skill_a, 144);
    EXPECT_EQ(m.guts, 30 + 31);
    // Tactic 45 removes the guts bonus, and guts falls back to base_guts.
    s.tactic_times_used[45] = 1;
    refresh_effective_stats(g(), 0);
    EXPECT_EQ(m.guts, 30);
}

TEST_F(StaffTest, MotivationHighAndSlump) {
    StaffMember& m = employee();
    m.hp = 100;  // roll 0: motivation stays where it is
    m.motivation = 130;
    // A high drift with tactic 31 starts a high streak of 13 to 20 days. It sets motivation to
    // 140, clears the drift and adds 5 mp to the shop.
    m.motivation_drift = 980;
    g().shops[0].tactic_times_used[31] = 1;
    g().shops[0].mp = 10;
    update_motivation(g(), 0);
    EXPECT_GE(m.streak, 13);
    EXPECT_LE(m.streak, 20);
    EXPECT_EQ(m.motivation, 140);
    EXPECT_EQ(m.motivation_drift, 0);
    EXPECT_EQ(g().shops[0].mp, 15);
    g().shops[0].tactic_times_used[30] = 2;
    while (m.streak > 0) update_motivation(g(), 0);
    EXPECT_EQ(m.motivation, 110);  // 10 x after-high level + 90

    m.motivation = 80;
    // A strongly negative drift with some stress starts a slump: streak below 0 and motivation 70.
    // Motivation returns to 100 when the slump ends.
    m.motivation_drift = -990;
    m.stress = 1;
    update_motivation(g(), 0);
    EXPECT_LT(m.streak, 0);
    EXPECT_EQ(m.motivation, 70);
    while (m.streak < 0) update_motivation(g(), 0);
    EXPECT_EQ(m.motivation, 100);
}

// Motivation keeps within 70 to 140 even with all pressures pushing it.
TEST_F(StaffTest, MotivationStaysWithinFloorAndCeiling) {
    StaffMember& m = employee();
    m.hp = 0;
    m.company_spirit = 100;
    g().shops[0].blackness = 100;
    m.motivation = 90;
    m.stress = 5;
    update_motivation(g(), 0);
    EXPECT_GE(m.motivation, 70);
    EXPECT_LE(m.motivation, 140);
}

TEST_F(StaffTest, HealthDrainAndRecovery) {
    StaffMember& m = employee();
    m.hp = 80;
    m.eff_stamina = 1;
    // A zero drain leaves hp unchanged, and repeated heavy drains never push hp below 0.
    drain_hp(g(), 0, 0);
    EXPECT_EQ(m.hp, 80);
    for (int i = 0; i < 100; ++i) drain_hp(g(), 0, 1000);
    EXPECT_GE(m.hp, 0);
    m.hp = 95;
    // Recovery of 10 at 200% from 95 stops at exactly 100.
    g().shops[0].recovery_pct = 200;
    recover_hp(g(), 0, 10);
    EXPECT_EQ(m.hp, 100);
}

TEST_F(StaffTest, GeneratedMembersFollowTheirProfile) {
    for (int slot = 101; slot < 500; ++slot) {
        StaffMember& m = g().staff[slot];
        // Appearance mixes a last digit of 4 or 0 with hundreds of 0, 100 or 200, so all the
        // branches checked below occur.
        m.appearance = (slot % 2 ? 4 : 0) + 100 * (slot % 3);
        m.role = slot % 3 == 0 ? kCraftsman : kClerk;
        m.level = 1;
        generate_member(g(), slot);
        EXPECT_TRUE(trait_fits_role(m.trait, m.role)) << slot << " trait " << m.trait;
        EXPECT_GE(m.away_months, 1);
        EXPECT_GE(m.base_guts, 25);
        EXPECT_LE(m.base_guts, 75);
        EXPECT_GE(m.company_spirit, 0);
        EXPECT_LT(m.company_spirit, 100);
        EXPECT_EQ(m.level, 1);
        // Generated members whose appearance ends in 00 stay in the skill_a range and the
        // wage_base range shown.
        if (m.appearance % 100 == 0) {
            EXPECT_GE(m.skill_a, 90);
            EXPECT_LE(m.skill_a, 90 + 150 + 75);  // range plus the largest talent
            EXPECT_GE(m.wage_base, 100);
            EXPECT_LE(m.wage_base, 160);
        }
        // Appearance ending in 4 on a craftsman always gives the cheerful trait.
        if (m.appearance % 100 == 4 && m.role == kCraftsman) {
            EXPECT_EQ(m.trait, kTraitCheerful);
        }
    }
}

TEST_F(StaffTest, TalentRateScalesAbilities) {
    // A talent rate of 0 zeroes every generated ability.
    g().talent_rate = 0;
    StaffMember& m = g().staff[120];
    m.appearance = 26;
    generate_member(g(), 120);
    EXPECT_EQ(m.stamina, 0);
    EXPECT_EQ(m.skill_a, 0);
    EXPECT_EQ(m.skill_b, 0);
}

TEST_F(StaffTest, TraitEffectsOnTheShop) {
    Shop& s = g().shops[0];
    // Tactic 269 is set to level 2 for the whole loop.
    s.tactic_times_used[269] = 2;
    StaffMember& m = employee();
    struct Case {
        int trait;
        int advertising, insight;
        double mp_recovery;
    };
    // Applying each trait adds its bonus, and removing it restores the baseline 100 / 20 / 5. Shop
    // and hammer girls add 15 advertising, management adds 0.2 mp recovery, foresight adds 0.5 and
    // astrology adds 1 insight.
    for (Case c : {Case{kTraitShopGirl, 115, 20, 5},
                   {kTraitHammerGirl, 115, 20, 5},
                   {kTraitManagement, 100, 20, 5.2},
                   {kTraitForesight, 100, 20, 5.5},
                   {kTraitAstrology, 100, 21, 5},
                   {kTraitCarefree, 100, 20, 5}}) {
        m.trait = c.trait;
        apply_trait_effect(g(), 0, true);
        EXPECT_EQ(s.advertising_power, c.advertising) << c.trait;
        EXPECT_EQ(s.insight, c.insight) << c.trait;
        EXPECT_DOUBLE_EQ(s.mp_recovery, c.mp_recovery) << c.trait;
        apply_trait_effect(g(), 0, false);
        EXPECT_EQ(s.advertising_power, 100);
        EXPECT_EQ(s.insight, 20);
        EXPECT_NEAR(s.mp_recovery, 5, 1e-9);
    }
}

TEST_F(StaffTest, TraitDrift) {
    Shop& s = g().shops[0];
    StaffMember& m = employee();
    struct Case {
        int from, to, upgrade, reform;
    };
    // trait_chance[0] drives upgrades and [1] drives reforms, and 0 and 101 make these cases come
    // out the same every run. Fighter changes under neither.
    for (Case c : {Case{kTraitSoundSleeper, kTraitDeepSleeper, 101, 0},
                   {kTraitSoundSleeper, kTraitSoundSleeper, 0, 101},
                   {kTraitNervous, kTraitCarefree, 0, 101},
                   {kTraitNervous, kTraitNervous, 101, 0},
                   {kTraitContrarian, kTraitKaizen, 0, 101},
                   {kTraitPushy, kTraitVeryPushy, 101, 0},
                   {kTraitFighter, kTraitFighter, 101, 101}}) {
        m.trait = c.from;
        s.trait_chance[0] = c.upgrade;
        s.trait_chance[1] = c.reform;
        trait_drift(g(), 0);
        EXPECT_EQ(m.trait, c.to) << "from " << c.from;
    }
    m.trait = kTraitManagement;
    s.trait_chance[0] = 101;
    trait_drift(g(), 0);
    EXPECT_EQ(m.trait, kTraitForesight);
    // The drift removes management's 0.2 and adds foresight's 0.5: 5 − 0.2 + 0.5 = 5.3.
    EXPECT_DOUBLE_EQ(s.mp_recovery, 5.3);

    // With trait_chance[2] at 101, a member with no trait gains one that fits a clerk.
    s.trait_chance[2] = 101;
    for (int i = 0; i < 300; ++i) {
        m.trait = kTraitNone;
        trait_drift(g(), 0);
        EXPECT_TRUE(trait_fits_role(m.trait, kClerk)) << m.trait;
    }
}

TEST_F(StaffTest, StaffFileFillsThePool) {
    StaffFileRecord& f = g().data.staff[42];
    f.name = "アリス";
    f.appearance = 301;
    f.role = kClerk;
    f.base_guts = 40;
    f.start_level = 4;
    f.eff_stamina = 120;
    f.eff_skill_a = 130;
    f.eff_skill_b = 140;
    f.growth[1] = 77;
    f.trait = kTraitSmile;
    f.growth_type = 3;
    f.away_months = 6;
    g().staff[42].next_post = 3;
    // Start level 4 becomes 9 × 2000 experience while the level stays 1. The file's effective
    // stats are copied into the base stats too.
    apply_staff_file(g());
    const StaffMember& m = g().staff[42];
    EXPECT_EQ(m.name, "アリス");
    EXPECT_EQ(m.appearance, 301);
    EXPECT_EQ(m.experience, 9 * 2000);
    EXPECT_EQ(m.level, 1);
    EXPECT_EQ(m.wage, 150);
    EXPECT_EQ(m.desired_wage, 150);
    EXPECT_EQ(m.wage_base, 100);
    EXPECT_EQ(m.company_spirit, 70.0);
    EXPECT_EQ(m.stamina, 120);
    EXPECT_EQ(m.eff_skill_b, 140);
    EXPECT_EQ(m.skill_b, 140);
    EXPECT_EQ(m.growth[1], 77);
    // Loading a file record clears the member's scheduled next_post.
    EXPECT_EQ(m.next_post, 0);
    EXPECT_EQ(m.away_months, 6);
}

TEST_F(StaffTest, ShopFileValuesReachEveryShop) {
    // A dev state of -1 becomes kWeaponLocked, and each listed value is copied into every shop.
    g().data.weapon_dev_state[17] = -1;
    g().data.tactic_mp_cost[5] = 50;
    g().data.tactic_money_cost[5] = 3000;
    g().data.tactic_uses[5] = 2;
    apply_shop_file_values(g());
    for (const Shop& s : g().shops) {
        EXPECT_EQ(s.weapon_state[17], kWeaponLocked);
        EXPECT_EQ(s.tactic_mp_cost[5], 50);
        EXPECT_EQ(s.tactic_money_cost[5], 3000);
        EXPECT_EQ(s.tactic_uses_left[5], 2);
    }
}

TEST_F(StaffTest, ConditionWords) {
    StaffMember m;
    m.level = 12;
    // A story member shows a fixed label instead of the level.
    EXPECT_EQ(level_label(m), "L12");
    m.story_member = 1;
    EXPECT_EQ(level_label(m), "EVE");
    struct Case {
        int state, days_off, motivation;
        const char* word;
    };
    // The table shows the word depending on state first, then on days_off (2 and 1 differ), then
    // on motivation bands at 140, 120 to 139, 100, 80 and 79 and below.
    const Case cases[] = {{0, 0, 100, "求職中"}, {2, 0, 100, "内定中"},  {1, 2, 100, "療養中…"},
                          {1, 1, 150, "お休み"}, {1, 0, 140, "絶好調!"}, {1, 0, 139, " 好調♪"},
                          {1, 0, 120, " 好調♪"}, {1, 0, 100, " 普通"},   {1, 0, 80, " 不調"},
                          {1, 0, 79, "お疲れ"}};
    for (const Case& c : cases) {
        m.state = c.state;
        m.days_off = c.days_off;
        m.motivation = c.motivation;
        EXPECT_STREQ(condition_word(m), c.word);
    }
}

TEST_F(StaffTest, SpiritTextsAndPayMoods) {
    struct Spirit {
        double value;
        const char* text;
    };
    // The boundaries are inclusive: 20 and 80 keep the lower band's text, while 20.5 and 80.1 move
    // up.
    for (Spirit c : {Spirit{0, "すっごく会社に懐いてる"},
                     {20, "会社が大好き"},
                     {20.5, "会社の事気に入ってる"},
                     {60, "働きたくなってきた"},
                     {80, "とことん働きたい"},
                     {80.1, "社畜の目をしている"}}) {
        EXPECT_STREQ(spirit_text(c.value), c.text);
    }
    EXPECT_EQ(spirit_bar(60).mark, 'B');
    EXPECT_EQ(spirit_bar(60).length, 200);
    EXPECT_EQ(spirit_bar(45).mark, 'W');
    EXPECT_EQ(spirit_bar(45).length, 100);

    struct Mood {
        int d;
        char rank;
        int bar;
    };
    // Ranks by value: below −20 is S, −20 is A, 0 to 49 is B, 50 is C, 199 is D and 200 and above
    // is F. The bar is the value clamped to 0 to 1000.
    for (Mood c : {Mood{-21, 'S', 0},
                   {-20, 'A', 0},
                   {0, 'B', 0},
                   {49, 'B', 49},
                   {50, 'C', 50},
                   {199, 'D', 199},
                   {200, 'F', 200},
                   {5000, 'F', 1000}}) {
        EXPECT_EQ(pay_mood(c.d).rank, c.rank) << c.d;
        EXPECT_EQ(pay_mood(c.d).bar, c.bar) << c.d;
    }
    EXPECT_STREQ(pay_mood(-21).text, "給料は超満足みたい");
    EXPECT_EQ(pay_mood(200).r, 255);
    EXPECT_EQ(pay_mood(200).g, 100);
}
