/*
 * Computes the contents of the finance window and keeps its period and date selection in g.view.
 * money_cell gets one row's value for a year, month or day period through raw_cell. raw_cell reads
 * day records directly or sums month records through money_months and month_value. finance_view
 * builds the heading and the player's rows from this. The other public functions change
 * finance_period, finance_now and finance_day and play the select sound. While finance_now is set
 * the shown date is today; otherwise the stored day is clamped by normalise_finance_date.
 */
#include "company/finance_view.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "world/calendar.h"
#include "world/game_state.h"
#include "world/presenter.h"
#include "world/sounds.h"

namespace {

// The month record behind a row (the category rows read month_category_sales)
// for month `month`, which must be held.
int month_value(const GameState& g, const Shop& s, int row, int month) {
    // month_slot gives the index of the month's record in the shop's arrays.
    const int m = month_slot(month);
    switch (row) {
        case kRowUnitsSold:
            return s.month_units_sold[m];
        case kRowSales:
            return s.month_sales[m];
        case kRowSword:
        case kRowSpear:
        case kRowAxe:
        case kRowBow:
            // The category rows use their offset from kRowSword, so sword through bow must stay
            // consecutive. is_category_row relies on the same order.
            return s.month_category_sales[m][row - kRowSword];
        case kRowCustomers:
            return s.month_customers[m];
        case kRowProduced:
            return s.month_produced[m];
        case kRowProductionCost:
            return s.month_production_cost[m];
        case kRowSalaries:
            return s.month_salaries[m];
        case kRowManagementCost:
            return s.month_management_cost[m];
        case kRowTaxInterest:
            return s.month_tax_interest[m];
        case kRowProfit:
            return s.month_profit[m];
        case kRowTotalFunds:
            return s.month_total_funds[m];
        case kRowStockPrice:
            return s.month_stock_price[m];
        case kRowPopulation:
            // Recorded when the month ends; the month under way counts live.
            return month == current_record_month(g) ? g.hunters_alive : g.hunters_by_month[m];
        default:
            return 0;
    }
}

// The day record behind a row for a held day; false when days do not
// record it.
bool day_value(const Shop& s, int row, int day, long long* v) {
    const int d = day_slot(day);
    switch (row) {
        case kRowUnitsSold:
            *v = s.day_units_sold[d];
            return true;
        case kRowSales:
            *v = s.day_sales[d];
            return true;
        case kRowSword:
        case kRowSpear:
        case kRowAxe:
        case kRowBow:
            *v = s.day_category_sales[d][row - kRowSword];
            return true;
        case kRowCustomers: {
            long long sum = 0;
            // Customers are kept as several counts per day and are summed here.
            for (int c : s.day_customers[d]) sum += c;
            *v = sum;
            return true;
        }
        case kRowProduced:
            *v = s.day_produced[d];
            return true;
        case kRowProductionCost:
            *v = s.day_production_cost[d];
            return true;
        // Rows with no day record, such as salaries, leave the cell unshown.
        default:
            return false;
    }
}

// The cell before its share and column check.
FinanceCell raw_cell(const GameState& g, int shop, int row, int unit, int date) {
    FinanceCell c;
    const Shop& s = g.shops[shop];
    // Negative dates are read as day 0.
    if (date < 0) date = 0;
    if (unit == kPeriodDay) {
        // A day no longer held returns the default cell unchanged.
        if (!day_recorded(g, date)) return c;
        c.shown = day_value(s, row, date, &c.value);
        return c;
    }
    // A month period covers only its own month. A year period covers months year*12 through
    // year*12+11, so a date in year 2 reads months 24..35.
    int first = date / kDaysPerMonth, last = first;
    if (unit == kPeriodYear) {
        first = date / kDaysPerYear * 12;
        last = first + 11;
    }
    c.value = money_months(g, shop, row, first, last);
    return c;
}

int finance_period_start(int unit, int date) {
    // Rounds the date down to the first day of its year or month; a day period starts on the date
    // itself.
    if (unit == kPeriodYear) return date / kDaysPerYear * kDaysPerYear;
    if (unit == kPeriodMonth) return date / kDaysPerMonth * kDaysPerMonth;
    return date;
}

bool is_category_row(int row) {
    return row >= kRowSword && row <= kRowBow;
}

}  // namespace

bool is_cost_row(int row) {
    return row == kRowProductionCost || row == kRowSalaries || row == kRowManagementCost;
}

bool is_level_row(int row) {
    return row == kRowTotalFunds || row == kRowStockPrice || row == kRowPopulation;
}

int current_record_month(const GameState& g) {
    return std::max(g.day / kDaysPerMonth, 0);
}

long long money_months(const GameState& g, int shop, int row, int first, int last) {
    // Only the months still held: the latest sixty.
    first = std::max(first, first_record_month(g));
    last = std::min(last, current_record_month(g));
    const Shop& s = g.shops[shop];
    if (is_level_row(row)) {
        // A standing value: the period's last month that recorded it (the
        // month under way has no total funds until its settlement).
        for (int m = last; m >= first; --m) {
            const int v = month_value(g, s, row, m);
            // A zero is treated as not recorded, so the search moves on to an earlier month of the
            // period.
            if (v != 0) return v;
        }
        return 0;
    }
    long long sum = 0;
    // The sum is kept in long long, so adding many int months cannot overflow int.
    for (int m = first; m <= last; ++m) sum += month_value(g, s, row, m);
    return sum;
}

bool fits_finance_column(long long v) {
    return v <= kFinanceColumnMax && v >= -kFinanceColumnMax;
}

FinanceCell money_cell(const GameState& g, int shop, int row, int unit, int date) {
    FinanceCell c = raw_cell(g, shop, row, unit, date);
    if (!c.shown) return c;
    c.fits = fits_finance_column(c.value);
    if (is_category_row(row)) {
        long long all = 0;
        // Each shop's share comes from raw_cell and not money_cell, so no share is computed
        // recursively. A value of 300 out of 1200 across all shops gives 25.
        for (int k = 0; k < g.shop_count && k < kShopCount; ++k)
            all += raw_cell(g, k, row, unit, date).value;
        // When the total is zero or less, the share is 0.
        c.share_pct = all > 0 ? static_cast<int>(c.value * 100 / all) : 0;
    }
    return c;
}

std::string finance_cell_text(const FinanceCell& c) {
    if (!c.shown || !c.fits) return kNoValueText;
    char digits[32];
    std::snprintf(digits, sizeof digits, "%lld", std::llabs(c.value));
    std::string out = c.value < 0 ? "-" : "";
    const int n = static_cast<int>(std::string(digits).size());
    for (int i = 0; i < n; ++i) {
        // A comma goes before each remaining group of three digits: "1234567" gets one after
        // position 0 and one after position 3, giving 1,234,567.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

const char* finance_row_label(int row) {
    static const char* const labels[kMoneyRowCount] = {
        "売数",   "総売上", "剣",     "槍",        "斧",   "弓",     "客数", "製造数",
        "製造費", "人件費", "経営費", "税,利子等", "利益", "総資金", "株価", "人口"};
    // A row outside the table gives an empty label.
    return row >= 0 && row < kMoneyRowCount ? labels[row] : "";
}

const char* report_row_label(int row) {
    static const char* const labels[kMoneyRowCount] = {
        "販売数", "総売上", "剣売上", "槍売上",   "斧売上", "弓売上", "来客数", "製造数",
        "製造費", "人件費", "経営費", "税＆利子", "利益",   "総資金", "株価",   "人口"};
    return row >= 0 && row < kMoneyRowCount ? labels[row] : "";
}

int normalise_finance_date(const GameState& g, int date) {
    // Stepping stops at the ends of the records instead of wrapping round to
    // the other end: never before the oldest day still held, and a step past
    // today shows a period with no data yet (up to a year ahead).
    const int last = std::max(kRecordDays - 1, std::max(g.day, 0) + kDaysPerYear);
    return std::clamp(date, first_record_day(g), last);
}

namespace {
int shown_finance_date(const GameState& g) {
    // With NOW set the shown date is today and the stored day is ignored.
    return g.view.finance_now ? std::max(g.day, 0) : normalise_finance_date(g, g.view.finance_day);
}
}  // namespace

bool finance_has_data(const GameState& g) {
    // Nothing is recorded before the first day (or before the oldest day
    // still held) or for a period that begins after today.
    const int period = std::clamp(g.view.finance_period, 0, 2);
    const int date = shown_finance_date(g);
    // For example, a month view whose month starts after today has no data.
    return g.day >= 0 && date >= first_record_day(g) && finance_period_start(period, date) <= g.day;
}

FinanceView finance_view(const GameState& g) {
    FinanceView v;
    v.period = std::clamp(g.view.finance_period, 0, 2);
    v.now = g.view.finance_now != 0;
    v.date = shown_finance_date(g);
    v.year = v.date / kDaysPerYear;
    // The month and day are taken within their year and month, and are shown one-based in the
    // heading.
    v.month = v.date / kDaysPerMonth % 12;
    v.day = v.date % kDaysPerMonth;
    char head[64];
    if (v.period == kPeriodYear)
        std::snprintf(head, sizeof head, "%d年", v.year + kFirstYear);
    else if (v.period == kPeriodMonth)
        std::snprintf(head, sizeof head, "%d年 %d月", v.year + kFirstYear, v.month + 1);
    else
        std::snprintf(head, sizeof head, "%d年 %d月 %d日", v.year + kFirstYear, v.month + 1,
                      v.day + 1);
    v.heading = head;
    v.has_data = finance_has_data(g);
    if (!v.has_data) return v;
    // Only these rows are built, in this order; total funds and population are not among them.
    static const int shown_rows[kFinanceRowCount] = {kRowUnitsSold,
                                                     kRowSales,
                                                     kRowSword,
                                                     kRowSpear,
                                                     kRowAxe,
                                                     kRowBow,
                                                     kRowCustomers,
                                                     kRowProduced,
                                                     kRowProductionCost,
                                                     kRowSalaries,
                                                     kRowManagementCost,
                                                     kRowTaxInterest,
                                                     kRowProfit,
                                                     kRowStockPrice};
    for (int row : shown_rows) {
        FinanceRowView r;
        r.row = row;
        r.label = finance_row_label(row);
        r.cost = is_cost_row(row);
        r.cell = money_cell(g, g.player_shop, row, v.period, v.date);
        v.rows.push_back(r);
    }
    return v;
}

void set_finance_period(GameState& g, int period) {
    // A period out of range is ignored and no sound plays.
    if (period < kPeriodYear || period > kPeriodDay) return;
    g.view.finance_period = period;
    g.frontend->play_sound(kSoundSelect);
}

namespace {
void store_finance_date(GameState& g, int date) {
    g.view.finance_day = date;
    g.view.finance_year = date / kDaysPerYear;
    g.view.finance_month = date / kDaysPerMonth % 12;
}
}  // namespace

void toggle_finance_now(GameState& g) {
    g.view.finance_now = g.view.finance_now ? 0 : 1;
    // Turning NOW on also stores today's date, so a later step starts from today.
    if (g.view.finance_now) finance_view_today(g);
    g.frontend->play_sound(kSoundSelect);
}

bool finance_stepper_enabled(const GameState& g, int unit) {
    switch (unit) {
        case kPeriodYear:
            // The year stepper works once a full year has passed, the month stepper only outside
            // the year view, and the day stepper only in the day view.
            return g.day >= kDaysPerYear;
        case kPeriodMonth:
            return g.view.finance_period != kPeriodYear && g.day >= kDaysPerMonth;
        case kPeriodDay:
            return g.view.finance_period == kPeriodDay;
        default:
            return false;
    }
}

void step_finance_date(GameState& g, int days) {
    // Stepping from NOW starts at today, and any step turns NOW off.
    const int from = g.view.finance_now ? std::max(g.day, 0) : g.view.finance_day;
    g.view.finance_now = 0;
    store_finance_date(g, normalise_finance_date(g, from + days));
    g.frontend->play_sound(kSoundSelect);
}

void finance_view_today(GameState& g) {
    store_finance_date(g, std::max(g.day, 0));
}

std::string finance_tooltip(int id) {
    static const char* const texts[] = {"年単位表示@",
                                        "月単位表示@",
                                        "日単位表示@",
                                        "詳細表示@",
                                        "日付変更@NOWオンで現在の日付@",
                                        "売った武器の数@",
                                        "トータル売上@",
                                        "剣の売上＆シェア@",
                                        "槍の売上＆シェア@",
                                        "斧の売上＆シェア@",
                                        "弓の売上＆シェア@",
                                        "来店した客の数@",
                                        "製造した武器の数@",
                                        "武器の製造開発に使った資金@",
                                        "店員と職人の給料@",
                                        "経営戦術に使った資金＋貸し倉庫使用料金@",
                                        "税金＋利子＋農具の売上@",
                                        "トータルの利益@",
                                        "株価@",
                                        "総資金@",                                  // 19
                                        "収支詳細表示、項目クリックでグラフ表示@",  // 20
                                        "人口@",                                    // 21
                                        "総資金@",
                                        "株価@",
                                        "人口@",  // 22..24: the review's last rows
                                        "グラフ表示、クリックで戻る@"};  // 25
    // n counts the table's entries, so any id outside them gives an empty text.
    constexpr int n = sizeof texts / sizeof texts[0];
    return id >= 0 && id < n ? texts[id] : "";
}
