// The finance window: what the player's shop earned and spent in a year, a
// month or a day, and the date it shows. The window's rules live here (which
// rows, how a year adds up its months, the shares against all shops, how the
// date moves); company/gui/finance_window.cpp only lays the rows out.
#pragma once

#include <string>
#include <vector>

struct GameState;

// The units the window can show (finance_period).
enum FinancePeriod { kPeriodYear = 0, kPeriodMonth = 1, kPeriodDay = 2 };

// Every money row the company keeps, in the order of the review's report.
// The finance window shows the first thirteen and the stock price (its hover
// id of shown row r is r + 5); the review shows all sixteen.
enum MoneyRow {
    kRowUnitsSold = 0,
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
    kRowTotalFunds,
    kRowStockPrice,
    kRowPopulation,
    kMoneyRowCount
};
constexpr int kFinanceRowCount = 14;

// The widest value a money column can show (ten digits); anything beyond
// shows the dash text instead of a wrapped or clipped number.
constexpr long long kFinanceColumnMax = 9'999'999'999LL;
constexpr const char* kNoValueText = "―――";

struct FinanceCell {
    long long value = 0;  // summed in 64 bits
    bool shown = true;    // false: the record does not exist for this unit ("―――")
    bool fits = true;     // false: too wide for its column ("―――")
    int share_pct = -1;   // category rows: share of all shops' sales, else -1
};

struct FinanceRowView {
    int row = 0;  // FinanceRow
    const char* label = "";
    FinanceCell cell;
    bool cost = false;  // a cost row (stored negative)
};

struct FinanceView {
    int period = kPeriodYear;
    int date = 0;   // the shown day number
    int year = 0;   // date / 336
    int month = 0;  // (date / 28) mod 12
    int day = 0;    // date mod 28
    bool now = true;
    bool has_data = false;  // false: "NO data"
    std::string heading;    // "200年", "200年 3月", "200年 3月 5日"
    std::vector<FinanceRowView> rows;
};

// One money row of shop `shop` for the period of `unit` (FinancePeriod)
// that contains day `date`, summed in 64 bits. A year sums its twelve
// months, except the levels (total funds, stock price, population), which a
// year shows as its last recorded month. Rows a day does not record are not
// shown. Category rows carry the shop's share of all active shops' sales.
FinanceCell money_cell(const GameState& g, int shop, int row, int unit, int date);
// The same for months first..last (levels: the last non-zero month).
long long money_months(const GameState& g, int shop, int row, int first, int last);
bool is_cost_row(int row);   // stored negative
bool is_level_row(int row);  // a standing value, not a flow
// The finance window's label and the review's label of a row.
const char* finance_row_label(int row);
const char* report_row_label(int row);
// The month under way, counted from 0 (its records are the newest).
int current_record_month(const GameState& g);

// 64-bit sum of one of the player's records over the shown period; the year
// sums its twelve months, except the levels (stock price, total funds,
// population), which a year shows as its last recorded month.
FinanceView finance_view(const GameState& g);

// A value of a cell as the column shows it ("1,234,567" or "―――").
std::string finance_cell_text(const FinanceCell& c);
// Whether v fits the money column.
bool fits_finance_column(long long v);

// Whether the shown period has begun: one that has not shows "NO data" and
// has no review behind the detail button.
bool finance_has_data(const GameState& g);

// The shown date after a change, kept within the records (from the oldest
// day still held); a date after today stays, its period shows no data.
int normalise_finance_date(const GameState& g, int date);

// --- Operations the window's gestures call --------------------------------
// Sets the unit (year, month, day); sound 6.
void set_finance_period(GameState& g, int period);
// Toggles "now": the shown date follows today; sound 6.
void toggle_finance_now(GameState& g);
// Moves the shown date by `days` (336, 28 or 1, negative back), turning
// "now" off; sound 6.
void step_finance_date(GameState& g, int days);
// Day rollover while "now" is on: the shown date becomes today.
void finance_view_today(GameState& g);
// Whether the date stepper of a unit acts today (a year needs a year behind
// it, a month a month).
bool finance_stepper_enabled(const GameState& g, int unit);

// Tooltip text of the window's hover ids (0..3 tabs, 4 date, 5.. rows), also
// used by the review screen (kind 9).
std::string finance_tooltip(int hover_id);
