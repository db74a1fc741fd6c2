#include "world/calendar.h"

#include <set>
#include <string>

#include "support/world_fixture.h"
#include "world/event_log.h"
#include "world/hunters.h"

TEST(Weather, ThresholdsOfTheRoll) {
    struct Case {
        int roll, weather;
    };
    for (Case c : {Case{0, kClear},
                   {69, kClear},
                   {70, kCloudy},
                   {89, kCloudy},
                   {90, kRain},
                   {97, kRain},
                   {98, kHeavyRain},
                   {100, kHeavyRain}}) {
        EXPECT_EQ(weather_from_roll(c.roll), c.weather) << "roll " << c.roll;
    }
}

TEST(Calendar, DatesAndClock) {
    struct Case {
        int day, year, month_day, weekday;
    };
    for (Case c : {Case{0, 200, 1, 0},
                   {27, 200, 28, 6},
                   {28, 200, 1, 0},
                   {335, 200, 28, 6},
                   {336, 201, 1, 0},
                   {673, 202, 2, 1}}) {
        EXPECT_EQ(year_shown(c.day), c.year) << "day " << c.day;
        EXPECT_EQ(day_of_month(c.day), c.month_day) << "day " << c.day;
        EXPECT_EQ(weekday(c.day), c.weekday) << "day " << c.day;
    }
    EXPECT_EQ(month_of_year(11), 12);
    EXPECT_EQ(month_of_year(12), 1);
    EXPECT_EQ(clock_hour(10790), 17);
    EXPECT_EQ(clock_minute(10790), 59);
    EXPECT_EQ(clock_hour(4200), 7);
    EXPECT_EQ(clock_minute(4200), 0);
}

using RecordTest = WorldTest;

TEST_F(RecordTest, RecordsAreRingsOfTheLatestFiveYears) {
    struct Case {
        int day, record_day, record_month, first_day, first_month;
    };
    for (Case c : {Case{-1, -1, 0, 0, 0},
                   {0, 0, 0, 0, 0},
                   {1679, 1679, 59, 0, 0},
                   {1680, 0, 0, 1, 1},
                   {2016, 336, 12, 337, 13}}) {
        SCOPED_TRACE(c.day);
        g().day = c.day;
        g().month_index = c.day / 28;
        EXPECT_EQ(record_day(g()), c.record_day);
        EXPECT_EQ(record_month(g()), c.record_month);
        EXPECT_EQ(first_record_day(g()), c.first_day);
        EXPECT_EQ(first_record_month(g()), c.first_month);
    }
}

// A new day past the fifth year empties the slot it takes over, and a new
// month its month slot with the month's population and deaths; nothing
// else, and nothing at all within the five years.
TEST_F(RecordTest, ANewPeriodPastFiveYearsEmptiesItsSlotOnly) {
    struct Case {
        int day, day_slot, month_slot;  // -1: nothing emptied
    };
    for (Case c : {Case{1679, -1, -1}, {1680, 0, 0}, {1681, 1, -1}, {2016, 336, 12}}) {
        SCOPED_TRACE(c.day);
        g().day = c.day;
        g().month_index = c.day / 28;
        for (Shop& s : g().shops) {
            for (int d = 0; d < kRecordDays; ++d) s.day_sales[d] = s.day_customers[d][3] = 7;
            for (int m = 0; m < kRecordMonths; ++m) {
                s.month_profit[m] = s.month_category_sales[m][2] = 7;
                s.month_sales_beyond[m] = 7;
            }
        }
        for (int m = 0; m < kRecordMonths; ++m) g().hunters_by_month[m] = 7;
        open_record_slots(g());
        for (const Shop& s : g().shops) {
            for (int d : {0, 1, 336, 1679}) {
                const int v = d == c.day_slot ? 0 : 7;
                EXPECT_EQ(s.day_sales[d], v);
                EXPECT_EQ(s.day_customers[d][3], v);
            }
            for (int m : {0, 1, 12, 59}) {
                const int v = m == c.month_slot ? 0 : 7;
                EXPECT_EQ(s.month_profit[m], v);
                EXPECT_EQ(s.month_category_sales[m][2], v);
                EXPECT_EQ(s.month_sales_beyond[m], v);
            }
        }
        for (int m : {0, 1, 12, 59}) EXPECT_EQ(g().hunters_by_month[m], m == c.month_slot ? 0 : 7);
    }
}

using TrendTest = WorldTest;

TEST_F(TrendTest, NeverRepeatsAndNeverPicksTheClaimBoom) {
    std::set<int> seen;
    for (int start = 0; start < kTrendCount; ++start) {
        for (int i = 0; i < 200; ++i) {
            g().trend = start;
            choose_trend(g());
            EXPECT_NE(g().trend, start);
            EXPECT_NE(g().trend, kTrendClaims);
            EXPECT_GE(g().trend, 1);
            EXPECT_LE(g().trend, 9);
            EXPECT_EQ(g().trend_days, 28);
            if (start == kTrendClaims) seen.insert(g().trend);
        }
    }
    // After the claim boom every other trend can follow.
    EXPECT_EQ(seen, (std::set<int>{1, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(TrendTest, NewTrendIsWorldNews) {
    g().day = 3;
    start_trend(g(), kTrendAxes, 28);
    ASSERT_EQ(log_count(g()), 1);
    EXPECT_EQ(log_entry(g(), 0).text, "斧がブーム！");
    EXPECT_EQ(log_entry(g(), 0).type, 13);
    EXPECT_EQ(log_entry(g(), 0).shop, 5);
    EXPECT_EQ(log_entry(g(), 0).day, 3);
}

using NewcomerTest = WorldTest;

TEST_F(NewcomerTest, CountsByDayAndTrend) {
    g().growth = 30;
    g().trend = kTrendSwords;
    std::set<int> ordinary;
    for (int i = 0; i < 2000; ++i) {
        g().day = 5;
        ordinary.insert(newcomer_count(g()));
    }
    EXPECT_EQ(ordinary, (std::set<int>{0, 1, 2, 3}));

    g().day = 28;
    EXPECT_EQ(newcomer_count(g()), 15);
    g().trend = kTrendHunters;
    EXPECT_EQ(newcomer_count(g()), 30);

    std::set<int> doubled;
    for (int i = 0; i < 2000; ++i) {
        g().day = 5;
        doubled.insert(newcomer_count(g()));
    }
    EXPECT_EQ(doubled, (std::set<int>{0, 2, 4, 6}));
}

TEST_F(NewcomerTest, ArriveAtTheRolloverIntoANewMonth) {
    g().growth = 30;
    g().day = 27;
    g().trend = kTrendHunters;
    g().trend_days = 10;
    day_rollover(g());
    EXPECT_EQ(g().day, 28);
    EXPECT_EQ(g().hunters_alive, 30);
    EXPECT_EQ(g().hunter_slots_used, 30);
    EXPECT_EQ(g().hunters[0].exp, 0);  // 1000 experience became level 1
    EXPECT_EQ(g().hunters[0].level, 1);
}

using RolloverTest = WorldTest;

TEST_F(RolloverTest, AdvancesTheCalendar) {
    g().tick = 11100;
    g().day = 335;
    g().days_played = 7;
    g().trend = 4;
    g().trend_days = 2;
    day_rollover(g());
    EXPECT_EQ(g().tick, 4200);
    EXPECT_EQ(g().day, 336);
    EXPECT_EQ(g().month_index, 12);
    EXPECT_EQ(g().days_played, 8);
    EXPECT_EQ(g().trend, 4);
    EXPECT_EQ(g().trend_days, 1);
    day_rollover(g());
    EXPECT_NE(g().trend, 4);  // ran out: a new one
    EXPECT_EQ(g().trend_days, 28);
}

TEST_F(RolloverTest, FirstRolloverOfANewGameChoosesATrend) {
    day_rollover(g());
    EXPECT_EQ(g().day, 0);
    EXPECT_GE(g().trend, 1);
    EXPECT_EQ(g().growth, 30);  // no month end
}

TEST_F(RolloverTest, VisitsEndButTripsKeepTheirTime) {
    g().trend_days = 10;
    g().hunter_status[3].life = 20;
    g().hunter_status[3].state = kHunterShopping;
    g().hunter_status[3].timer = 700;
    day_rollover(g());
    EXPECT_EQ(g().hunter_status[3].state, kHunterIdle);
    EXPECT_EQ(g().hunter_status[3].timer, 700);
}

// The fixed order of the daily updates; the month end comes after every
// shop's first step and before the staff's daily updates, so the month's
// pay clears the days worked before the new day's work is counted.

TEST_F(RolloverTest, MonthEndRunsBetweenTheFirstShopStepAndTheStaffStep) {
    g().day = 27;
    g().trend_days = 10;
    Shop& s = g().shops[0];
    s.holidays_per_month = 0;  // no rotation holidays
    s.weekly_holiday = -1;
    // The first shop step carries out the reserved pay-in-shares tactic,
    // which the month end's pay then applies.
    s.reserved_tactic = 77;
    s.tactic_uses_left[77] = 1;
    StaffMember& m = g().staff[0];
    m.state = kStaffEmployed;
    m.shop = 0;
    m.story_member = 1;           // never leaves
    m.trait = kTraitUnbreakable;  // never falls ill
    m.wage = 100;
    m.days_worked = 28;  // the whole month (no holidays)
    s.staff_list[0] = 0;
    s.staff_count = 1;
    const int growth = g().growth;
    day_rollover(g());

    EXPECT_EQ(s.tactic_times_used[77], 1);
    EXPECT_EQ(s.month_salaries[0], -100 * 7 * 90);
    EXPECT_EQ(g().growth, growth + 1);
    // The staff step came after: paid and cleared, then today's work.
    EXPECT_EQ(m.months_employed, 1);
    EXPECT_EQ(m.days_worked, 1);
}

TEST_F(RolloverTest, StepsRunInTheirOrder) {
    g().trend_days = 10;
    // The player's reserved tactic is carried out by the first shop step.
    g().shops[0].reserved_tactic = 122;
    g().shops[0].tactic_uses_left[122] = 1;
    day_rollover(g());
    EXPECT_EQ(g().shops[0].tactic_times_used[122], 1);
    // The finance window follows today while its "now" switch is on.
    EXPECT_EQ(g().view.finance_day, g().day);
}
