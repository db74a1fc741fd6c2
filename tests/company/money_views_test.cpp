// The finance window, the month-end review and the result screen as views:
// the numbers they show for hand-built records.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "company/finance_view.h"
#include "company/result_view.h"
#include "company/review_view.h"
#include "company/victory.h"
#include "world/calendar.h"
#include "world/game_state.h"
#include "world/presenter.h"

namespace {

// Presenter that records the sound ids played. It hooks itself into the game as frontend and, when
// destroyed, puts silent_presenter back, so the fixture's game, which outlives it, never keeps a
// pointer to it.
class Sounds : public Presenter {
public:
    // Listens to the game the test plays while it lives.
    explicit Sounds(GameState& game) : game_(game) { game_.frontend = this; }
    ~Sounds() override { game_.frontend = silent_presenter(); }
    void play_sound(int e) override { played.push_back(e); }
    std::vector<int> played;

private:
    GameState& game_;
};

class MoneyViews : public ::testing::Test {
protected:
    // Each test starts on day 400 with shop 1 as the player's. The names 店0, 店1 and so on make
    // graph series and winner names predictable.
    void SetUp() override {
        state = make_game_state();
        g().day = 400;  // year 1, month 14 (the third month of year 1)
        g().player_shop = 1;
        for (int s = 0; s < kShopCount; ++s) g().shops[s].name = "店" + std::to_string(s);
    }
    GameState& g() { return *state; }
    Shop& me() { return g().shops[1]; }
    std::unique_ptr<GameState> state;
};

// Finds a row by its row id rather than its position, and gives nullptr when the view has no such
// row.
const FinanceRowView* row_of(const FinanceView& v, int row) {
    for (const auto& r : v.rows)
        if (r.row == row) return &r;
    return nullptr;
}

TEST_F(MoneyViews, MonthShowsItsRecordsAndSharesOfAllShops) {
    me().month_units_sold[13] = 42;
    me().month_sales[13] = 900000;
    me().month_salaries[13] = -300000;
    me().month_profit[13] = -12345;
    me().month_stock_price[13] = 10500;
    me().month_category_sales[13][0] = 300;  // swords: 300 of 1200 sold by all
    g().shops[0].month_category_sales[13][0] = 500;
    g().shops[4].month_category_sales[13][0] = 400;
    g().view.finance_period = kPeriodMonth;
    g().view.finance_now = 0;
    // With finance_now at 0, the view shows finance_day instead of today. Day 369 lies in month
    // 13, the second month of year 1, hence 201年 2月.
    g().view.finance_day = 13 * 28 + 5;
    const FinanceView v = finance_view(g());
    ASSERT_TRUE(v.has_data);
    EXPECT_EQ(v.heading, "201年 2月");
    ASSERT_EQ(v.rows.size(), static_cast<size_t>(kFinanceRowCount));
    EXPECT_EQ(row_of(v, kRowUnitsSold)->cell.value, 42);
    EXPECT_EQ(finance_cell_text(row_of(v, kRowSales)->cell), "900,000");
    EXPECT_EQ(finance_cell_text(row_of(v, kRowSalaries)->cell), "-300,000");
    EXPECT_EQ(finance_cell_text(row_of(v, kRowProfit)->cell), "-12,345");
    EXPECT_EQ(row_of(v, kRowStockPrice)->cell.value, 10500);
    // The share is 300 of the 300 + 500 + 400 = 1200 swords sold by all shops, so 25%.
    EXPECT_EQ(row_of(v, kRowSword)->cell.share_pct, 25);
    EXPECT_EQ(row_of(v, kRowSpear)->cell.share_pct, 0);  // nobody sold any: no division by zero
}

TEST_F(MoneyViews, YearSumsFlowsInSixtyFourBitsAndShowsLevelsAsTheLastMonth) {
    g().day = 671;  // the last day of year 1: month 23 is under way
    g().month_index = 23;
    for (int m = 12; m < 24; ++m) {
        me().month_sales[m] = INT_MAX;  // twelve of them pass 32 bits
        me().month_customers[m] = m;
    }
    me().month_total_funds[12] = 111;
    me().month_total_funds[13] = 222;  // month 14 is under way: not settled yet
    g().view.finance_period = kPeriodYear;
    g().view.finance_now = 1;
    const FinanceView v = finance_view(g());
    EXPECT_EQ(v.heading, "201年");
    const FinanceCell sales = money_cell(g(), 1, kRowSales, kPeriodYear, g().day);
    // Twelve months of INT_MAX sum to about 2.58e10, which needs 64 bits. The cell marks it as not
    // fitting its column and shows dashes.
    EXPECT_EQ(sales.value, 12LL * INT_MAX);
    EXPECT_FALSE(sales.fits);
    EXPECT_EQ(finance_cell_text(sales), "―――");
    EXPECT_EQ(row_of(v, kRowCustomers)->cell.value,
              12 + 13 + 14 + 15 + 16 + 17 + 18 + 19 + 20 + 21 + 22 + 23);
    // Funds are a level, not a flow: the year shows 222, month 13's value, not the sum 333.
    EXPECT_EQ(money_cell(g(), 1, kRowTotalFunds, kPeriodYear, g().day).value, 222);
    // The column limit itself fits, and one below its negative does not.
    EXPECT_TRUE(fits_finance_column(kFinanceColumnMax));
    EXPECT_FALSE(fits_finance_column(-kFinanceColumnMax - 1));
}

TEST_F(MoneyViews, DayShowsDayRecordsAndDashesForTheRest) {
    me().day_units_sold[399] = 3;
    me().day_sales[399] = 45000;
    me().day_customers[399][0] = 5;
    me().day_customers[399][3] = 2;
    me().day_production_cost[399] = -800;
    g().view.finance_period = kPeriodDay;
    g().view.finance_now = 0;
    g().view.finance_day = 399;
    const FinanceView v = finance_view(g());
    // Day 399 is day 7 of month 14 counting from 0, shown 1-based as 3月 8日 of year 201.
    EXPECT_EQ(v.heading, "201年 3月 8日");
    EXPECT_EQ(row_of(v, kRowUnitsSold)->cell.value, 3);
    // The day's customer entries are summed, 5 + 2 = 7.
    EXPECT_EQ(row_of(v, kRowCustomers)->cell.value, 7);
    EXPECT_EQ(finance_cell_text(row_of(v, kRowProductionCost)->cell), "-800");
    // Salaries are not shown for a single day at all, while profit is shown as dashes.
    EXPECT_FALSE(row_of(v, kRowSalaries)->cell.shown);
    EXPECT_EQ(finance_cell_text(row_of(v, kRowProfit)->cell), "―――");
}

TEST_F(MoneyViews, NoDataBeforeTheFirstDay) {
    g().day = -1;
    EXPECT_FALSE(finance_view(g()).has_data);
}

// Today is day 400 (201年 3月 9日). A step never wraps round to the other end
// of the records, and a period that begins after today shows "NO data".
TEST_F(MoneyViews, DateStepsStopAtTheEndsAndShowNoDataPastToday) {
    struct Case {
        const char* what;
        int unit, from, days;  // from -1: "now" on
        int date;
        bool has_data;
    };
    // A month step back from day 5 stops at day 0 instead of reaching −23. Day 418 lies in month
    // 14, today's month, so it has data, while 428 starts month 15 and has none.
    const Case cases[] = {
        {"first day, back a day", kPeriodDay, 0, -1, 0, true},
        {"first month, back a month", kPeriodMonth, 5, -28, 0, true},
        {"today, back a day", kPeriodDay, -1, -1, 399, true},
        {"today, forward a day", kPeriodDay, -1, 1, 401, false},
        {"past today, forward a day", kPeriodDay, 401, 1, 402, false},
        {"past today, back to today", kPeriodDay, 401, -1, 400, true},
        {"this month, later day", kPeriodMonth, 390, 28, 418, true},
        {"next month", kPeriodMonth, -1, 28, 428, false},
        {"next year", kPeriodYear, -1, 336, 736, false},
        {"last year", kPeriodYear, -1, -336, 64, true},
        {"last recorded day, forward", kPeriodDay, kRecordDays - 1, 1, kRecordDays - 1, false},
    };
    for (const Case& c : cases) {
        g().view.finance_period = c.unit;
        // A negative from means starting with finance_now on at today, day 400. Otherwise the
        // window starts at day from with finance_now off.
        g().view.finance_now = c.from < 0 ? 1 : 0;
        g().view.finance_day = c.from < 0 ? 400 : c.from;
        step_finance_date(g(), c.days);
        // Every step turns finance_now off, even when the date could not move.
        EXPECT_EQ(g().view.finance_now, 0) << c.what;
        EXPECT_EQ(g().view.finance_day, c.date) << c.what;
        const FinanceView v = finance_view(g());
        EXPECT_EQ(v.date, c.date) << c.what;
        EXPECT_EQ(v.has_data, c.has_data) << c.what;
        EXPECT_EQ(v.rows.empty(), !c.has_data) << c.what;
        // The detail button opens the review of a period that has begun.
        open_review_from_finance(g());
        // Only month and year periods open a review, and only when they have data. The review
        // starts at the date floored to its span, so 418 opens at 392.
        EXPECT_EQ(g().view.review_open, c.has_data && c.unit != kPeriodDay) << c.what;
        if (g().view.review_open) {
            const int span = c.unit == kPeriodYear ? 336 : 28;
            EXPECT_EQ(review_period_start(g()), c.date / span * span) << c.what;
        }
        // The review is closed here so the next case starts without one.
        g().view.review_open = 0;
    }
}

TEST_F(MoneyViews, DateStepsTurnNowOffAndKeepTheShownPeriod) {
    Sounds sounds(g());
    g().view.finance_period = kPeriodMonth;
    // From today, day 400, a month back is 372. That is month 13, stored as month 1 of year 1,
    // both counted from 0.
    step_finance_date(g(), -28);
    EXPECT_EQ(g().view.finance_now, 0);
    EXPECT_EQ(g().view.finance_day, 372);
    EXPECT_EQ(g().view.finance_month, 1);
    EXPECT_EQ(g().view.finance_year, 1);
    // Steps may pass today: 372 + 336 = 708.
    step_finance_date(g(), 336);  // past today
    EXPECT_EQ(g().view.finance_day, 708);
    step_finance_date(g(), -336 - 28);
    EXPECT_EQ(g().view.finance_day, 344);
    toggle_finance_now(g());
    EXPECT_EQ(g().view.finance_now, 1);
    set_finance_period(g(), kPeriodYear);
    EXPECT_EQ(g().view.finance_period, kPeriodYear);
    set_finance_period(g(), 7);  // no such unit
    EXPECT_EQ(g().view.finance_period, kPeriodYear);
    // There are five clicks: three steps, the toggle and the valid period change. The unknown
    // period 7 plays no sound and changes nothing.
    EXPECT_EQ(sounds.played, (std::vector<int>{6, 6, 6, 6, 6}));
    // Stepping needs a period behind today.
    g().day = 20;
    // On day 20 there is no earlier month or year to step to.
    EXPECT_FALSE(finance_stepper_enabled(g(), kPeriodYear));
    EXPECT_FALSE(finance_stepper_enabled(g(), kPeriodMonth));
    g().day = 340;
    g().view.finance_period = kPeriodMonth;
    EXPECT_TRUE(finance_stepper_enabled(g(), kPeriodYear));
    EXPECT_TRUE(finance_stepper_enabled(g(), kPeriodMonth));
    EXPECT_FALSE(finance_stepper_enabled(g(), kPeriodDay));
    // After five years the window follows today, and steps stay within the
    // latest five years the records hold.
    g().day = 1700;
    g().month_index = 60;
    // finance_view_today moves the window back to today's date.
    finance_view_today(g());
    EXPECT_EQ(g().view.finance_day, 1700);
    step_finance_date(g(), -1680);  // day 20 is no longer held: the oldest held day
    // The held range here starts at day 21, one day after 1700 − 1680.
    EXPECT_EQ(g().view.finance_day, 21);
    step_finance_date(g(), 3000);  // far past today: no further than a year ahead
    EXPECT_EQ(g().view.finance_day, 1700 + kDaysPerYear);
}

// Past the fifth year each month is read from its slot of the ring: the
// window, the report and the graphs show the latest sixty months, and a
// month no longer held shows nothing.
TEST_F(MoneyViews, PastFiveYearsTheViewsShowTheLatestSixtyMonths) {
    g().day = 61 * 28 + 3;  // month 61, held in slot 1
    g().month_index = 61;
    g().hunters_alive = 999;
    for (int m = 0; m < kRecordMonths; ++m) {
        me().month_sales[m] = 1000 + m;  // slot 0 holds month 60, slot 1 month 61
        g().hunters_by_month[m] = 500 + m;
    }
    // Day records form a ring too: day 1711 lives in slot 1711 − 1680 = 31.
    me().day_sales[1711 - 1680] = 4242;  // day 1711's slot
    struct Case {
        int unit, date;
        long long sales;
    };
    // Year 5 holds only months 60 and 61 so far. Year 4 is months 48 to 59, in slots 48 to 59,
    // whose sales 1048 to 1059 give the arithmetic series sum.
    for (Case c : {Case{kPeriodMonth, 61 * 28, 1001},
                   {kPeriodMonth, 60 * 28 + 5, 1000},
                   {kPeriodMonth, 2 * 28, 1002},  // the oldest month held
                   {kPeriodMonth, 1 * 28, 0},     // month 1 is gone
                   {kPeriodYear, 5 * 336, 1000 + 1001},
                   {kPeriodYear, 4 * 336, (1048 + 1059) * 12 / 2},
                   {kPeriodDay, 61 * 28 + 3, 4242}}) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(money_cell(g(), 1, kRowSales, c.unit, c.date).value, c.sales);
    }

    // Year 5, month 0 is month 60, stored in slot 0, so sales are 1000 and population is 500.
    show_month_review(g(), 5, 0, 60 * 28);
    EXPECT_EQ(report_view(g()).rows[kRowSales].value, 1000);
    EXPECT_EQ(report_view(g()).rows[kRowPopulation].value, 500);

    g().view.review_year = 5;
    g().view.review_month = 1;
    const GraphView v = graph_view(g(), kRowPopulation);
    // With month 61 shown, the graph covers the sixty months 2 to 61. Index 58 is month 60, read
    // from slot 0.
    EXPECT_EQ(v.first_month, 2);
    ASSERT_EQ(v.series[0].values.size(), 60u);
    EXPECT_EQ(v.series[0].values.front(), 502);  // month 2
    EXPECT_EQ(v.series[0].values[57], 559);      // month 59
    EXPECT_EQ(v.series[0].values[58], 500);      // month 60
    EXPECT_EQ(v.series[0].values.back(), 999);   // month 61, under way: live
    // Month 60 opens year 5, so its label is the year. Other months show their month, with month
    // 61 as 2月.
    EXPECT_EQ(v.month_labels[58], "205年");
    EXPECT_EQ(v.month_labels.back(), "2月");
}

// --- Review report ------------------------------------------------------------

TEST(ReviewRatio, ComparesAgainstThePreviousPeriod) {
    // Ratios are in tenths of a percent and capped at 99999: 1500 over 1000 gives 1500, shown as
    // 150.0%, and 5000000 over 1 is cut to 9999.9%. A zero or negative value, or a zero previous
    // value, gives no ratio, and a profit that changes sign is named instead.
    struct Case {
        int row;
        long long value, previous;
        int kind;
        int ratio;
        bool good;
        const char* text;
    } cases[] = {
        {kRowSales, 1500, 1000, kRatioValue, 1500, true, "150.0%"},
        {kRowSales, 1000, 1000, kRatioValue, 1000, true, "100.0%"},
        {kRowSales, 999, 1000, kRatioValue, 999, false, "99.9%"},
        {kRowSales, 5000000, 1, kRatioValue, 99999, true, "9999.9%"},
        {kRowSales, 0, 1000, kRatioNone, 0, false, "―――"},
        {kRowSales, 1000, 0, kRatioNone, 0, false, "―――"},  // nothing before: no division
        {kRowSales, -5, 1000, kRatioNone, 0, false, "―――"},
        {kRowProfit, 500, -1000, kRatioIntoBlack, 0, false, "黒字化"},
        {kRowProfit, -500, 1000, kRatioIntoRed, 0, false, "赤字化"},
        {kRowTaxInterest, 300, -20, kRatioIntoBlack, 0, false, "黒字化"},
        {kRowProfit, 0, 1000, kRatioNone, 0, false, "―――"},
        // Costs and losses are negative: more of them is no good news.
        {kRowSalaries, -2000, -1000, kRatioValue, 2000, false, "200.0%"},
        {kRowSalaries, -900, -1000, kRatioValue, 900, true, "90.0%"},
        {kRowProfit, -891662, -412641, kRatioValue, 2160, false, "216.0%"},
        {kRowProfit, -100, -400, kRatioValue, 250, true, "25.0%"},
    };
    // For costs, magnitudes are compared and a fall is good. −891662 over −412641 is 2.1608,
    // truncated to 2160 and not good. For sales, 100% is still good and 99.9% is not.
    for (const Case& c : cases) {
        const ReportRow r = compare_to_previous(c.row, c.value, c.previous);
        EXPECT_EQ(r.ratio_kind, c.kind) << c.value << "/" << c.previous;
        if (c.kind == kRatioValue) {
            EXPECT_EQ(r.ratio, c.ratio);
            EXPECT_EQ(r.ratio_good, c.good);
        }
        EXPECT_EQ(ratio_text(r), c.text);
    }
}

TEST_F(MoneyViews, ReportOfAMonthAndOfAYear) {
    // Year 1, month 1 is month index 13, and its ratio compares it with month 12.
    show_month_review(g(), 1, 1, 392);  // 201年 2月, month index 13
    EXPECT_EQ(g().view.review_open, 1);
    me().month_sales[12] = 1000;
    me().month_sales[13] = 1200;
    me().month_profit[12] = -50;
    me().month_profit[13] = 70;
    g().hunters_by_month[13] = 900;
    ReportView v = report_view(g());
    ASSERT_EQ(v.rows.size(), 16u);
    EXPECT_STREQ(v.ratio_heading, "前月比");
    EXPECT_EQ(v.title, "201年　 2月　収支報告");
    EXPECT_EQ(v.rows[kRowSales].value, 1200);
    EXPECT_EQ(ratio_text(v.rows[kRowSales]), "120.0%");
    // Profit going from −50 to 70 crosses into the black.
    EXPECT_EQ(ratio_text(v.rows[kRowProfit]), "黒字化");
    EXPECT_EQ(v.rows[kRowPopulation].value, 900);
    EXPECT_STREQ(v.rows[kRowPopulation].label, "人口");

    // The year sums months 12 to 23, 1000 + 1200. It is compared with year 0, where only month 0's
    // 100 is set, giving 2200.0%.
    g().view.review_flag = 1;  // the year
    me().month_sales[0] = 100;
    v = report_view(g());
    EXPECT_STREQ(v.ratio_heading, "前年比");
    EXPECT_EQ(v.title, "201年　　　　収支報告");
    EXPECT_EQ(v.rows[kRowSales].value, 2200);
    EXPECT_EQ(ratio_text(v.rows[kRowSales]), "2200.0%");
}

// --- Graphs -------------------------------------------------------------------

TEST(GraphScale, CoversZeroNegativeAndHugeValues) {
    // For each range, the scale must contain zero and the range, have a positive step dividing
    // both ends, and use at most ten steps, even at a quarter of the 64-bit range.
    struct Case {
        long long lo, hi;
    } cases[] = {{0, 0},
                 {0, 7},
                 {0, 1000},
                 {-350, 0},
                 {-123456, 987654},
                 {0, 30LL * INT_MAX},
                 {-5000000000LL, -100},
                 {LLONG_MIN / 4, LLONG_MAX / 4}};
    for (const Case& c : cases) {
        const GraphScale s = graph_scale(c.lo, c.hi);
        EXPECT_LE(s.low, std::min(c.lo, 0LL)) << c.lo << ".." << c.hi;
        EXPECT_GE(s.high, std::max(c.hi, 0LL)) << c.lo << ".." << c.hi;
        EXPECT_LT(s.low, s.high);
        EXPECT_GT(s.step, 0);
        EXPECT_EQ(s.low % s.step, 0);
        EXPECT_EQ(s.high % s.step, 0);
        EXPECT_LE((s.high - s.low) / s.step, 10) << "readable tick count";
    }
    // An all-zero range still gets a height of one, so low < high holds.
    const GraphScale z = graph_scale(0, 0);
    EXPECT_EQ(z.low, 0);
    EXPECT_EQ(z.high, 1);
    // Labels use 億 for a hundred million and 万 for ten thousand, with one decimal where needed.
    EXPECT_EQ(axis_label(150000000), "1.5億");
    EXPECT_EQ(axis_label(3000000), "300万");
    EXPECT_EQ(axis_label(-25000), "-2.5万");
    EXPECT_EQ(axis_label(800), "800");
}

TEST_F(MoneyViews, GraphPlotsEveryShopUpToTheShownMonthWithCostsPositive) {
    g().shop_count = 3;
    g().day = 28;
    // Reviewing month 0 on day 28 plots one month for each shop, three series for shop_count 3.
    show_month_review(g(), 0, 0, 28);
    me().month_salaries[0] = -5000;
    GraphView v = graph_view(g(), kRowSalaries);
    ASSERT_EQ(v.series.size(), 3u);
    ASSERT_EQ(v.series[1].values.size(), 1u);  // one month of data
    // Salaries stored as −5000 are plotted as 5000, and the scale is raised to fit them.
    EXPECT_EQ(v.series[1].values[0], 5000);
    EXPECT_EQ(v.series[1].name, "店1");
    EXPECT_GE(v.scale.high, 5000);
    EXPECT_EQ(v.title, "人件費");

    // Five years of data: sixty months, labelled by month with the years marked.
    g().day = 1679;
    g().view.review_year = 4;
    g().view.review_month = 11;
    // Review year 4, month 11 is month 59, so months 0 to 59 are plotted. The population graph has
    // two series, 人口 and 死者数, not one per shop.
    v = graph_view(g(), kRowPopulation);
    ASSERT_EQ(v.series.size(), 2u);
    EXPECT_EQ(v.series[0].name, "人口");
    EXPECT_EQ(v.series[1].name, "死者数");
    EXPECT_EQ(v.series[0].values.size(), 60u);
    // Index 12 is month 12, the first of year 1, so it is labelled with the year.
    EXPECT_EQ(v.month_labels[12], "201年");
    EXPECT_EQ(v.month_labels[13], "2月");
}

TEST_F(MoneyViews, ReviewPagesThroughSixteenGraphsAndCloses) {
    Sounds sounds(g());
    g().view.running_speed = 4;
    g().view.finance_period = kPeriodMonth;
    g().view.finance_now = 1;
    // Opening the review from the finance window sets running_speed to 0 and starts on the report
    // page.
    open_review_from_finance(g());
    EXPECT_EQ(g().view.review_open, 1);
    EXPECT_EQ(g().view.running_speed, 0);
    EXPECT_EQ(g().view.review_page, kReportPage);
    review_press_panel(g(), 0);  // the header row: the first graph
    EXPECT_EQ(g().view.review_page, kFirstGraphPage);
    int seen = 1;
    // Steps forward until the pages wrap to the first graph. The bound stops the test if they
    // never wrap.
    while (true) {
        review_step(g(), +1);
        if (g().view.review_page == kFirstGraphPage) break;
        ++seen;
        ASSERT_LE(seen, 16);
    }
    EXPECT_EQ(seen, 16);
    // Stepping back from the first graph wraps to the last.
    review_step(g(), -1);
    EXPECT_EQ(g().view.review_page, kLastGraphPage);
    review_press_panel(g(), 5);  // any press on a graph: back to the report
    EXPECT_EQ(g().view.review_page, kReportPage);
    // On the report, panel 16 opens the last graph, and on a graph any panel returns to the
    // report.
    review_press_panel(g(), 16);
    EXPECT_EQ(g().view.review_page, kLastGraphPage);
    review_press_panel(g(), 3);
    // On the report the arrows move the period a month.
    review_step(g(), -1);
    // Today's month, month 2 of year 1, steps back to month 1, and finance_now goes off.
    EXPECT_EQ(g().view.review_month, 1);
    EXPECT_EQ(g().view.finance_now, 0);
    close_review(g());
    EXPECT_EQ(g().view.review_open, 0);
    // Closing leaves the game stopped rather than restoring speed 4.
    EXPECT_EQ(g().view.running_speed, 0);
    // The detail button does nothing for days.
    g().view.finance_period = kPeriodDay;
    open_review_from_finance(g());
    EXPECT_EQ(g().view.review_open, 0);
}

// --- Result -------------------------------------------------------------------

TEST_F(MoneyViews, ResultTextsForEveryTypePlayerAndRival) {
    // The player's wins of types 4 to 6 name the weapon, while the losses of those types share the
    // plain 売上 text.
    const char* won[12] = {
        "客数による勝利--",   "株価による勝利--",         "総売上による勝利--",
        "剣売上による勝利--", "槍売上による勝利--",       "斧売上による勝利--",
        "弓売上による勝利--", "つるはし製造による勝利--", "武器開発による勝利--",
        "資金による勝利--",   "祭り戦績による勝利--",     "ダンジョン制覇による勝利--"};
    const char* lost[12] = {
        "客数による敗北--",   "株価による敗北--",         "総売上による敗北--",
        "剣売上による敗北--", "売上による敗北--",         "売上による敗北--",
        "売上による敗北--",   "つるはし製造による敗北--", "武器開発による敗北--",
        "資金による敗北--",   "祭り戦績による敗北--",     "ダンジョン制覇による敗北--"};
    for (int kind = 0; kind < 12; ++kind) {
        // The code is winner shop × 100 + type: 1xx names the player's shop 1, and 3xx names the
        // rival 店3.
        g().victory_code = 1 * 100 + kind;
        ResultView v = result_view(g());
        EXPECT_TRUE(v.player_won);
        EXPECT_EQ(v.heading, "Congratulations!!!");
        EXPECT_EQ(v.text, won[kind]);
        EXPECT_EQ(v.winner, 1);
        g().victory_code = 3 * 100 + kind;
        v = result_view(g());
        EXPECT_FALSE(v.player_won);
        EXPECT_EQ(v.heading, "   you defeat    ");
        EXPECT_EQ(v.text, lost[kind]);
        EXPECT_EQ(v.winner_name, "店3");
    }
}

TEST_F(MoneyViews, BankruptcyIsADefeatNotCongratulations) {
    g().victory_code = kBankruptcyResult + 100;  // the player's shop 1
    const ResultView v = result_view(g());
    EXPECT_FALSE(v.player_won);
    EXPECT_EQ(v.heading, "   you defeat    ");
    EXPECT_EQ(v.text, "倒産による敗北--");
    // Both −1 and 99999 give no winner, −1.
    g().victory_code = -1;
    EXPECT_EQ(result_view(g()).winner, -1);
    g().victory_code = 99999;  // a corrupted save
    EXPECT_EQ(result_view(g()).winner, -1);
}

}  // namespace
