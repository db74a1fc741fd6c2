/*
 * Tests staff rotation days off, leaving, shift and pay choices, and workshop hours, all on the
 * CompanyTest fixture's game, shops, frontend and profile. is_rotation_holiday decides from the
 * day, the member's shop and rotation group, and the shop's closing weekday and monthly holidays
 * whether the member rests. leave removes an employee from the shop's lists and folders and
 * applies logs, counters and side effects. Workshop hours are stepped by hand and applied by
 * weekly_workshop_hours.
 */
#include "company/pay.h"

#include "company/recruitment.h"
#include "company_fixture.h"
#include "world/event_log.h"

namespace {

class RotationTest : public CompanyTest {
protected:
    // Days off (rotation or closing) of a member of the group in the 28
    // days of the month starting at `first_day`.
    int days_off_in_month(int group, int first_day = 0) {
        StaffMember& m = g().staff[0];
        m.shop = 0;
        m.rotation_group = group;
        int n = 0;
        for (int d = first_day; d < first_day + 28; ++d) {
            g().day = d;
            n += is_rotation_holiday(g(), 0);
        }
        return n;
    }
};

TEST_F(RotationTest, DaysOffPerMonthForEveryGroup) {
    // The closing days count among the holidays, so 4 means closing days only. Counts that cannot
    // be spread fall back: without a closing day, 3 gives 2, 7 gives 4, and 11 and 13 give 8.
    struct Case {
        int weekly_holiday, holidays, days_off;
    };
    // With the closing day on Sunday the open days keep their numbers.
    for (Case c : {Case{6, 4, 4},  // the closing days only
                   {6, 6, 6},
                   {6, 8, 8},
                   {6, 10, 10},
                   {6, 12, 12},
                   {6, 14, 14},
                   {6, 5, 4},  // h = 1: none
                   {-1, 1, 0},
                   {-1, 2, 2},
                   {-1, 3, 2},
                   {-1, 4, 4},
                   {-1, 6, 6},
                   {-1, 7, 4},
                   {-1, 8, 8},
                   {-1, 10, 10},
                   {-1, 11, 8},
                   {-1, 13, 8}}) {
        shop().weekly_holiday = c.weekly_holiday;
        shop().holidays_per_month = c.holidays;
        for (int group = 0; group < 12; ++group) {
            EXPECT_EQ(days_off_in_month(group), c.days_off)
                << "weekly " << c.weekly_holiday << " holidays " << c.holidays << " group "
                << group;
            // Month 5, starting at day 140, gives the same count as month 0.
            EXPECT_EQ(days_off_in_month(group, 28 * 5), c.days_off);
        }
    }
}

TEST_F(RotationTest, WeeklyHolidayPlusFourGivesNoRotation) {
    shop().weekly_holiday = 2;
    shop().holidays_per_month = 4;
    StaffMember& m = g().staff[0];
    m.shop = 0;
    for (int group = 0; group < 12; ++group) {
        m.rotation_group = group;
        for (int d = 0; d < 28; ++d) {
            g().day = d;
            // Day 0 is weekday 0, so with closing day 2 exactly the days where d % 7 is 2 are off,
            // for every group.
            EXPECT_EQ(is_rotation_holiday(g(), 0), d % 7 == 2 ? 1 : 0) << d;
        }
    }
}

TEST_F(RotationTest, WeeklyHolidayPlusFourMoreIsOneDayAWeek) {
    shop().weekly_holiday = 0;  // Monday: Tuesday becomes open day 0
    shop().holidays_per_month = 8;
    StaffMember& m = g().staff[0];
    m.shop = 0;
    m.rotation_group = 1;
    for (int d = 0; d < 28; ++d) {
        g().day = d;
        // Group 1 rests on open day 1, weekday 2, besides the Monday closing.
        EXPECT_EQ(is_rotation_holiday(g(), 0), d % 7 == 0 || d % 7 == 2 ? 1 : 0) << d;
    }
}

TEST_F(RotationTest, TwelveHolidaysWithoutClosingDay) {
    shop().weekly_holiday = -1;
    shop().holidays_per_month = 12;
    StaffMember& m = g().staff[0];
    m.shop = 0;
    for (int group : {0, 2, 4, 6, 8, 10}) {
        m.rotation_group = group;
        for (int d = 0; d < 28; ++d) {
            g().day = d;
            const int wd = d % 7;
            // Even groups work weekdays 1, 3, 5 and 6 only, so they get three days off a week, 12
            // in the month.
            const bool works = wd == 1 || wd == 3 || wd == 5 || wd == 6;
            EXPECT_EQ(is_rotation_holiday(g(), 0), works ? 0 : 1)
                << "group " << group << " day " << d;
        }
    }
    // Odd groups: days 1 and 3, and the last day every other week.
    m.rotation_group = 1;
    for (int d = 0; d < 28; ++d) {
        g().day = d;
        const int wd = d % 7, wk = d / 7;
        const int last = wk >= 2 ? 5 : 6;
        // Odd groups get 8 days off on weekdays 1 and 3, plus weekday 6 in week 0 and weekday 5 in
        // week 2, making 10.
        const bool off = wd == 1 || wd == 3 || (wd == last && wk % 2 == 0);
        EXPECT_EQ(is_rotation_holiday(g(), 0), off ? 1 : 0) << d;
    }
}

TEST_F(RotationTest, MembersTwelvePlacesApartShareEveryDayOff) {
    for (int i = 0; i < 14; ++i) employ(10 + i, 0);
    // Members 1 and 13 both fall in group 1 by i % 12.
    for (int i = 0; i < 14; ++i) g().staff[shop().staff_list[i]].rotation_group = i % 12;
    for (int holidays : {2, 6, 10, 12}) {
        shop().holidays_per_month = holidays;
        shop().weekly_holiday = -1;
        int shared = 0;
        for (int d = 0; d < 56; ++d) {
            g().day = d;
            const int a = is_rotation_holiday(g(), shop().staff_list[1]);
            EXPECT_EQ(a, is_rotation_holiday(g(), shop().staff_list[13])) << d;
            shared += a;
        }
        // At least one shared day off is required, so the equality is not only between zeros.
        EXPECT_GT(shared, 0);
    }
}

TEST_F(RotationTest, MembersWithoutAShopHaveNoRotation) {
    shop().holidays_per_month = 28;
    g().staff[0].shop = -1;
    EXPECT_EQ(is_rotation_holiday(g(), 0), 0);
    // Indexes −1 and kPoolSize, outside the staff pool, also give 0.
    EXPECT_EQ(is_rotation_holiday(g(), -1), 0);
    EXPECT_EQ(is_rotation_holiday(g(), kPoolSize), 0);
}

// --- Leaving -------------------------------------------------------------------

class LeaveTest : public CompanyTest {};

TEST_F(LeaveTest, DismissalTextsCountersAndPlacement) {
    employ(1, 0, kCraftsman);
    StaffMember& m = employ(2, 0, kCraftsman);
    employ(3, 0);
    employ(4, 0);
    m.seniority = 9;
    m.months_employed = 7;
    shop().former_staff_months = 3;
    shop().pickaxe_quota = 40;
    shop().tactic_times_used[82] = 2;
    shop(1).avg_wage = 100;  // a shop worth applying to

    leave(g(), 2, true);

    // The others keep their order; craftsman 1 is now first.
    ASSERT_EQ(shop().staff_count, 3);
    EXPECT_EQ(shop().craftsman_count, 1);
    EXPECT_EQ(shop().staff_list[0], 1);
    EXPECT_EQ(shop().staff_list[1], 3);
    EXPECT_EQ(shop().staff_list[2], 4);
    // The placement keeps the old shop's low interest.
    EXPECT_EQ(m.interest[0], -10000);
    EXPECT_EQ(m.job_hunts, 1);
    // Seniority 9 halves to 4, then 4 × 4 / 5 = 3 in integer arithmetic.
    EXPECT_EQ(m.seniority, 3);  // halved, then a job seeker's fifth off
    EXPECT_EQ(m.months_employed, 0);
    // The shop's former-staff months gain the leaver's 7, so 3 + 7 = 10, and the pickaxe quota
    // drops from 40 to 36.
    EXPECT_EQ(shop().former_staff_months, 10);
    EXPECT_EQ(shop().pickaxe_quota, 36);
    EXPECT_EQ(m.state, kStaffSeeker);
    // A dismissal logs one entry of type 0, sends one frontend message and counts in the profile's
    // dismissals.
    ASSERT_EQ(log_count(g()), 1);
    EXPECT_EQ(log_entry(g(), 0).text, "解雇：member2");
    EXPECT_EQ(log_entry(g(), 0).type, 0);
    ASSERT_EQ(front.messages.size(), 1u);
    EXPECT_EQ(front.messages[0], "member2を解雇しました");
    EXPECT_EQ(profile.all_time[kAllDismissals], 1);
    EXPECT_EQ(profile.all_time[kAllResignations], 0);
    // Out of the staff window's folders; craftsman 1 stays in the same ones.
    const int f = staff_grouping_of(m), p = pay_grouping_of(m);
    // Members 1 and 2 shared both folders, so each folder now holds only member 1.
    ASSERT_EQ(g().view.grouping_count[f], 1);
    EXPECT_EQ(g().view.grouping[f][0], 1);
    ASSERT_EQ(g().view.pay_grouping_count[p], 1);
    EXPECT_EQ(g().view.pay_grouping[p][0], 1);
}

TEST_F(LeaveTest, ARivalsResignationIsQuiet) {
    employ(5, 3);
    leave(g(), 5, false);
    EXPECT_EQ(shop(3).staff_count, 0);
    EXPECT_EQ(log_count(g()), 0);
    EXPECT_TRUE(front.messages.empty());
    EXPECT_EQ(profile.all_time[kAllResignations], 0);
    // Only employees leave.
    leave(g(), 5, false);
    // A second leave of a member no longer employed changes nothing, and the count does not go
    // below 0.
    EXPECT_EQ(shop(3).staff_count, 0);
}

TEST_F(LeaveTest, ResignationTexts) {
    employ(6, 0);
    leave(g(), 6, false);
    EXPECT_EQ(log_entry(g(), 0).text, "辞職：member6");
    EXPECT_EQ(front.messages.at(0), "member6が辞職しました！！！");
    EXPECT_EQ(profile.all_time[kAllResignations], 1);
}

TEST_F(LeaveTest, ALeaverTakesTheTraitEffectAlong) {
    StaffMember& m = employ(6, 0);
    m.trait = kTraitAstrology;  // 占星術: insight + 1
    shop().insight = 21;
    leave(g(), 6, false);
    // Astrology's insight bonus is taken back, so 21 becomes 20.
    EXPECT_EQ(shop().insight, 20);
}

// --- Shifts, pay decisions, workshop hours --------------------------------------

TEST_F(CompanyTest, ShiftsAndPayActionsFitTheMember) {
    employ(1, 0, kClerk);
    employ(2, 0, kCraftsman);
    // set_shift returns 1 on success. A clerk takes post 3 but not 4, and a craftsman takes 250
    // but not 400.
    EXPECT_EQ(set_shift(g(), 1, 3), 1);
    EXPECT_EQ(g().staff[1].next_post, 3);
    EXPECT_EQ(g().staff[1].post, 0);  // from the next day on
    EXPECT_EQ(set_shift(g(), 1, 4), 0);
    EXPECT_EQ(set_shift(g(), 2, 250), 1);
    EXPECT_EQ(set_shift(g(), 2, 400), 0);
    EXPECT_EQ(set_shift(g(), 9, 1), 0);  // not employed

    EXPECT_EQ(set_pay_action(g(), 1, kPayDismiss), 1);
    EXPECT_EQ(g().staff[1].pay_action, kPayDismiss);
    // Value 4 is refused, and the earlier kPayDismiss stays.
    EXPECT_EQ(set_pay_action(g(), 1, 4), 0);
    EXPECT_EQ(set_pay_action(g(), 9, kPayRaise), 0);
    EXPECT_EQ(g().staff[1].pay_action, kPayDismiss);
}

TEST_F(CompanyTest, WorkshopHoursMoveInThreesWithinBoundsAndActWeekly) {
    Shop& s = shop();
    s.next_workshop_hours = 54;
    for (int i = 0; i < 5; ++i) step_next_workshop_hours(g(), 0, +1);
    // Steps are 3 hours: 54 + 3 reaches the ceiling of 57, and further steps are ignored.
    EXPECT_EQ(s.next_workshop_hours, 57);  // the ceiling
    for (int i = 0; i < 10; ++i) step_next_workshop_hours(g(), 0, -1);
    // Ten steps down stop at 48, the floor while tactic 4 is unused. Using it once lowers the
    // floor to 36.
    EXPECT_EQ(s.next_workshop_hours, 48);
    s.tactic_times_used[4] = 1;
    step_next_workshop_hours(g(), 0, -1);
    EXPECT_EQ(s.next_workshop_hours, 45);
    EXPECT_EQ(workshop_hours_floor(s), 36);

    g().day = 13;
    weekly_workshop_hours(g(), 0);
    // Day 13 is not a multiple of 7, so the hours stay at 54. Day 14 applies next_workshop_hours,
    // 45.
    EXPECT_EQ(s.workshop_hours, 54);
    g().day = 14;
    weekly_workshop_hours(g(), 0);
    EXPECT_EQ(s.workshop_hours, 45);
}

}  // namespace

// Whatever the closing day, every rotation group gets its days off: one a
// week with 8 holidays a month (4 of them the closing day), one a week and
// two more with 10.
TEST_F(RotationTest, EveryGroupRestsWhateverTheClosingDay) {
    // Covers the closing weekdays 0 to 5 as well as 6, the one the table above uses for these
    // counts.
    for (int closing = 0; closing < 7; ++closing) {
        for (const int holidays : {8, 10}) {
            shop().weekly_holiday = closing;
            shop().holidays_per_month = holidays;
            for (int group = 0; group < 12; ++group) {
                SCOPED_TRACE("closing day " + std::to_string(closing) + ", group " +
                             std::to_string(group) + ", holidays " + std::to_string(holidays));
                EXPECT_EQ(days_off_in_month(group), holidays);
            }
        }
    }
}
