/*
 * Calendar arithmetic, rings of daily and monthly records, weather and trend choices, and the day
 * rollover. Records live in rings of kRecordDays and kRecordMonths slots indexed by modulo, and
 * open_record_slots zeroes a slot just before a new day or month reuses it. day_rollover advances
 * the day, then runs a fixed order: clear slots, roll weather, the shops' first daily pass, month
 * processing, member updates, the shops' second pass, trend countdown, company events, newcomers,
 * and finally rebuilds the derived lists that read all of that.
 */
#include "world/calendar.h"

#include <algorithm>
#include <iterator>

#include "company/applicant_list.h"
#include "company/company_status.h"
#include "company/events.h"
#include "company/finance_view.h"
#include "company/settlement.h"
#include "company/staff.h"
#include "company/staff_moves.h"
#include "core/random.h"
#include "tactics/summaries.h"
#include "tactics/tactic_list.h"
#include "world/event_log.h"
#include "world/game_state.h"
#include "world/hunters.h"
#include "world/presenter.h"
#include "world/profile.h"
#include "world/shops.h"
#include "world/weapon_view.h"

int day_of_month(int day) {
    return day % kDaysPerMonth + 1;
}
int month_of_year(int month_index) {
    return month_index % 12 + 1;
}
int year_shown(int day) {
    return day / kDaysPerYear + kFirstYear;
}
int weekday(int day) {
    return day % 7;
}
int clock_hour(int tick) {
    return tick / kTicksPerHour;
}
int clock_minute(int tick) {
    // Ten ticks make a minute.
    return (tick / 10) % 60;
}

int day_slot(int day) {
    return day % kRecordDays;
}
int month_slot(int month) {
    return month % kRecordMonths;
}

// -1 marks that no day has begun, so no slot applies.
int record_day(const GameState& g) {
    return g.day >= 0 ? day_slot(g.day) : -1;
}
int record_month(const GameState& g) {
    return g.month_index >= 0 ? month_slot(g.month_index) : -1;
}

// The oldest day still held: on day 100 with a ring of N days, days 101 - N through 100.
int first_record_day(const GameState& g) {
    return std::max(g.day - kRecordDays + 1, 0);
}
int first_record_month(const GameState& g) {
    return std::max(g.month_index - kRecordMonths + 1, 0);
}

bool day_recorded(const GameState& g, int day) {
    return day >= first_record_day(g) && day <= g.day;
}
bool month_recorded(const GameState& g, int month) {
    // Unlike day_recorded, this also requires that a day has begun.
    return g.day >= 0 && month >= first_record_month(g) && month <= g.month_index;
}

void open_record_slots(GameState& g) {
    // Before the ring wraps, today's slot has held no earlier day and needs no clearing.
    if (g.day >= kRecordDays) {
        const int d = day_slot(g.day);
        for (Shop& s : g.shops) {
            s.day_units_sold[d] = 0;
            s.day_sales[d] = 0;
            s.day_produced[d] = 0;
            s.day_production_cost[d] = 0;
            for (int k = 0; k < 4; ++k) {
                s.day_customers[d][k] = 0;
                s.day_category_sales[d][k] = 0;
            }
        }
    }
    // Month slots are cleared only on a month's first day, and only once the ring has wrapped,
    // when slot m still holds month month_index - kRecordMonths.
    if (g.day % kDaysPerMonth != 0 || g.month_index < kRecordMonths) return;
    const int m = month_slot(g.month_index);
    for (Shop& s : g.shops) {
        for (int k = 0; k < kMonthRecordCount; ++k) month_record(s, k)[m] = 0;
        for (int& c : s.month_category_sales[m]) c = 0;
        s.month_sales_beyond[m] = 0;
    }
    g.hunters_by_month[m] = 0;
    g.hunter_deaths_by_month[m] = 0;
}

int weather_from_roll(int r) {
    // For r in 0..99 the bands hold 70, 20, 8 and 2 values.
    if (r < 70) return kClear;
    if (r < 90) return kCloudy;
    if (r < 98) return kRain;
    return kHeavyRain;
}

namespace {
struct TrendText {
    const char* message;
    const char* label;
};

constexpr TrendText kTrendTexts[kTrendCount] = {
    {"ブームがない！", "なし"},
    {"ハンターになるブーム！", "狩人"},
    {"クレームがブーム！", "神怒"},
    {"剣がブーム！", " 剣 "},
    {"槍がブーム！", " 槍 "},
    {"斧がブーム！", " 斧 "},
    {"弓がブーム！", " 弓"},
    {"つよそう武器がブーム！", "強さ"},
    {"おしゃれ武器がブーム！", "格好"},
    {"コスパ武器がブーム！", "買得"},
};
}  // namespace

const char* trend_message(int trend) {
    return trend >= 0 && trend < kTrendCount ? kTrendTexts[trend].message : "";
}
const char* trend_label(int trend) {
    return trend >= 0 && trend < kTrendCount ? kTrendTexts[trend].label : "";
}

void start_trend(GameState& g, int trend, int days) {
    g.trend = trend;
    g.trend_days = days;
    add_log(g, trend_message(trend), kLogTypeNews, kLogRegion);
}

void choose_trend(GameState& g) {
    // The claim boom is only ever started by its tactic.
    int t;
    // Redrawn until it differs from the running trend, so one boom never follows itself, and until
    // it is not the claim boom.
    do {
        t = random(g.rng, 8) + 1;
    } while (t == g.trend || t == kTrendClaims);
    start_trend(g, t, kDaysPerMonth);
}

int newcomer_count(GameState& g) {
    // The first day of a month brings growth / 2 (growth 40 gives 20); other days bring a random
    // tenth of it, and the hunter boom doubles either.
    int n = g.day % kDaysPerMonth == 0 ? g.growth / 2 : (random(g.rng, g.growth) + 5) / 10;
    if (g.trend == kTrendHunters) n *= 2;
    return n;
}

void month_end(GameState& g) {
    month_processing(g);
}

void day_rollover(GameState& g) {
    g.tick = kDayStartTick;
    g.day += 1;
    // month_index must follow the new day before open_record_slots, which reads both.
    g.month_index = g.day / kDaysPerMonth;
    open_record_slots(g);
    g.days_played += 1;
    count_lifetime(g, kAllDaysManaged);

    g.weather = weather_from_roll(random(g.rng, 100));

    for (int s = 0; s < kShopCount; ++s) shop_daily_first(g, s);

    // Day 0 is excluded; month processing runs before the member updates and the shops' second
    // pass see the new month.
    if (g.day % kDaysPerMonth == 0 && g.day != 0) month_end(g);

    for (int m = 0; m < kPoolSize; ++m) daily_update(g, m);

    for (int s = 0; s < kShopCount; ++s) shop_daily_second(g, s);

    // Visits in progress end with the day; dungeon trips keep their time.
    std::fill(std::begin(g.hunter_status.state), std::end(g.hunter_status.state), int(kHunterIdle));

    if (g.view.finance_now) finance_view_today(g);

    g.trend_days -= 1;
    // A new trend lasts kDaysPerMonth days.
    if (g.trend_days <= 0) choose_trend(g);

    for (int s = 0; s < g.shop_count; ++s) {
        // Every shop's event runs; only an event result of 1 in the player's shop plays the sound.
        if (company_event(g, s) == 1 && s == g.player_shop)
            g.frontend->play_sound(kSoundCompanyEvent);
    }

    int newcomers = newcomer_count(g);
    for (int i = 0; i < newcomers; ++i) create_hunter(g, 1, -1);

    // Rebuilt last so the lists reflect everything the day changed.
    build_tactic_summaries(g);
    refresh_weapon_lists(g);
    rebuild_tactic_list(g);
    rebuild_applicant_list(g);
    fade_levelup_highlights(g);
    bonus_list(g);
}
