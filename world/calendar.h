// The calendar, the daily weather, the market trends and the day rollover:
// the fixed order in which every subsystem's daily update runs.
#pragma once

struct GameState;

constexpr int kFirstYear = 200;

// The day's landmarks: 600 ticks an hour, 28-day months, 12-month years.
constexpr int kTicksPerHour = 600;
constexpr int kDayStartTick = 4200;      // 07:00
constexpr int kWorkStartTick = 4800;     // 08:00
constexpr int kLastDungeonTick = 10200;  // 17:00
constexpr int kMonthEndTick = 10800;     // 18:00
constexpr int kDayEndTick = 11100;       // 18:30
constexpr int kDaysPerMonth = 28;
constexpr int kDaysPerYear = 336;

enum Weather { kClear = 0, kCloudy = 1, kRain = 2, kHeavyRain = 3 };

enum Trend {
    kTrendNone = 0,
    kTrendHunters = 1,
    kTrendClaims = 2,
    kTrendSwords = 3,
    kTrendSpears = 4,
    kTrendAxes = 5,
    kTrendBows = 6,
    kTrendStrong = 7,
    kTrendStylish = 8,
    kTrendValue = 9,
    kTrendCount = 10
};

// Calendar arithmetic.
int day_of_month(int day);           // 1..28
int month_of_year(int month_index);  // 1..12
int year_shown(int day);             // the game starts in year 200
int weekday(int day);                // 0..6
int clock_hour(int tick);
int clock_minute(int tick);

// The record arrays hold the latest five years (1680 days, 60 months) as
// rings: day d lives in slot d % 1680 and month m in slot m % 60, so a game
// of up to five years keeps every record where it always was, and a longer
// one overwrites its oldest period as each new one begins.
int day_slot(int day);
int month_slot(int month);
// The slots of today's day record and of this month's month record; -1 for
// a day before the first.
int record_day(const GameState& g);
int record_month(const GameState& g);
// The oldest day and month whose records are still held (0 in the first five
// years); the newest are today and this month.
int first_record_day(const GameState& g);
int first_record_month(const GameState& g);
// Whether the records of a day or a month (counted from 0) are held.
bool day_recorded(const GameState& g, int day);
bool month_recorded(const GameState& g, int month);
// Empties the slots a new day and, on a month's first day, a new month take
// over from the oldest period: every shop's records there and the month's
// population and deaths. Nothing to do in the first five years.
void open_record_slots(GameState& g);

// The weather a roll of random(100) gives.
int weather_from_roll(int r);

// Texts of a trend: its news line (logged when it starts) and the short
// label of the top bar.
const char* trend_message(int trend);
const char* trend_label(int trend);
// Starts trend t for the given days and puts its news in the log.
void start_trend(GameState& g, int trend, int days);
// Picks the next trend: any of 1 and 3..9 other than the current one, for 28 days.
void choose_trend(GameState& g);

// How many newcomers arrive today (day already advanced).
int newcomer_count(GameState& g);

// The month processing at the rollover into a new month.
void month_end(GameState& g);

// Ends the day: advances the calendar and runs every daily update in order.
void day_rollover(GameState& g);
