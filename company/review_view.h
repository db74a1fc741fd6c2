// The month-end review: a report of the period with a comparison against the
// period before, and sixteen graph pages, one per report row, that plot the
// row month by month for every active shop. The rules live here; the screen
// (company/gui/review_screen.cpp) lays them out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GameState;

constexpr int kReportPage = 0;       // the review's first page
constexpr int kFirstGraphPage = 19;  // graph of report row r is page 19 + r
constexpr int kLastGraphPage = 34;
constexpr int kMaxRatioPerMille = 99999;

// How the comparison column reads.
enum RatioKind {
    kRatioNone = 0,   // "―――"
    kRatioValue,      // per mille, one decimal as a percentage
    kRatioIntoBlack,  // "黒字化"
    kRatioIntoRed,    // "赤字化"
};

struct ReportRow {
    int row = 0;  // MoneyRow
    const char* label = "";
    long long value = 0;
    bool fits = true;
    int share_pct = -1;  // category rows
    int ratio_kind = kRatioNone;
    int ratio = 0;            // per mille, kRatioValue only
    bool ratio_good = false;  // blue when the amount grew (a cost or loss: shrank)
};

struct ReportView {
    int unit = 1;       // 0 year, 1 month
    std::string title;  // "200年　 3月　収支報告" or "200年　　　　収支報告"
    const char* ratio_heading = "前月比";  // or "前年比"
    std::vector<ReportRow> rows;           // sixteen
};

// The comparison of a value against the previous period's: value x 1000 /
// previous, at most 99999. A previous value of 0 gives no ratio.
ReportRow compare_to_previous(int row, long long value, long long previous);
std::string ratio_text(const ReportRow& r);  // "123.4%", "黒字化", "赤字化", "―――"

ReportView report_view(const GameState& g);

// --- Graphs -------------------------------------------------------------------
// A value axis with round steps that covers every plotted value and 0.
struct GraphScale {
    long long low = 0, high = 1;  // axis ends, low <= 0 <= high, low < high
    long long step = 1;           // distance between labelled ticks
};
GraphScale graph_scale(long long min_value, long long max_value);
// Axis label for a value: 億 and 万 for large amounts ("1.5億", "300万").
std::string axis_label(long long v);

struct GraphSeries {
    std::string name;               // shop name, or "人口" / "死者数"
    std::uint32_t colour = 0;       // 0xRRGGBB
    std::vector<long long> values;  // one per month, from month 0
};

struct GraphView {
    int row = 0;          // MoneyRow
    std::string title;    // the row's name
    std::string period;   // "200年　 3月"
    int first_month = 0;  // month index of values[0]
    std::vector<GraphSeries> series;
    GraphScale scale;
    std::vector<std::string> month_labels;  // one per month ("1月", or "201年" at a new year)
};

// Graph page of report row `row` up to the shown period (costs as positive
// amounts; the population page plots the population and the deaths).
GraphView graph_view(const GameState& g, int row);

// --- Opening, paging and closing ----------------------------------------------
// Shows the review on its report for month `month` of year `year` (a
// month's report), as the start of a month does for the month just ended.
void show_month_review(GameState& g, int year, int month, int day);
// The finance window's detail button: the review of the window's period.
void open_review_from_finance(GameState& g);
// The strip's back (-1) and forward (+1) buttons.
void review_step(GameState& g, int direction);
// A press on the panel: from the report, the graph of row r = (ry - 10) / 30
// (row 0 is the header; raised to the first graph); from a graph, back.
void review_press_panel(GameState& g, int r);
// Close button or right press: hides the review, the game stays stopped.
void close_review(GameState& g);
// The period the review shows, as a first day (year x 336 + month x 28).
int review_period_start(const GameState& g);
