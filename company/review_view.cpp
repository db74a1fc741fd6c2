/*
 * Builds the player's income statement for a month or a year, its graphs across all shops, and the
 * paging of the review window. review_flag chooses year or month. review_year and review_month
 * hold the period shown, and review_period_start turns them into its first day. report_view
 * compares each money row with the period before it, while graph_view collects monthly series and
 * one shared axis scale. The opening, stepping and closing functions move the shown date within
 * the held records and stop the game while the window is open.
 */
#include "company/review_view.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "company/finance_view.h"
#include "world/calendar.h"
#include "world/game_state.h"
#include "world/presenter.h"
#include "world/sounds.h"

namespace {

bool review_shows_year(const GameState& g) {
    return g.view.review_flag == 1;
}

int review_unit(const GameState& g) {
    return review_shows_year(g) ? kPeriodYear : kPeriodMonth;
}

std::string period_text(const GameState& g) {
    char buf[64];
    if (review_shows_year(g))
        std::snprintf(buf, sizeof buf, "%d年", g.view.review_year + kFirstYear);
    else
        std::snprintf(buf, sizeof buf, "%d年　%2d月", g.view.review_year + kFirstYear,
                      g.view.review_month + 1);
    return buf;
}

void store_review_date(GameState& g, int date) {
    g.view.review_day = date;
    g.view.review_year = date / kDaysPerYear;
    // The month within the year assumes that a year is twelve kDaysPerMonth-long months.
    g.view.review_month = date / kDaysPerMonth % 12;
}

// The review's date after a move: a date before the oldest held day becomes
// today, a date after today becomes the oldest held day.
int normalise_review_date(const GameState& g, int date) {
    // Moves wrap around in both directions: stepping back past the oldest record lands on today,
    // and stepping past today lands on the oldest record.
    const int today = std::max(g.day, 0);
    if (date < first_record_day(g)) return today;
    if (date > today) return first_record_day(g);
    return date;
}

}  // namespace

int review_period_start(const GameState& g) {
    if (review_shows_year(g)) return g.view.review_year * kDaysPerYear;
    return g.view.review_year * kDaysPerYear + g.view.review_month * kDaysPerMonth;
}

ReportRow compare_to_previous(int row, long long value, long long previous) {
    ReportRow r;
    r.row = row;
    r.value = value;
    // With no previous amount the row keeps its default ratio kind, so it shows the no-value text.
    if (previous == 0) return r;
    // The ratio is per mille. For example, a value of 1500 against 1000 gives 1500, shown as
    // 150.0%.
    long long ratio = value * 1000 / previous;
    ratio = std::clamp(ratio, -static_cast<long long>(kMaxRatioPerMille),
                       static_cast<long long>(kMaxRatioPerMille));
    if (ratio > 0) {
        r.ratio_kind = kRatioValue;
        r.ratio = static_cast<int>(ratio);
        // Two losses, or two costs (kept as negative amounts): the amount
        // growing is bad news, so it reads red, and a shrinking one blue.
        r.ratio_good = value < 0 ? ratio <= 1000 : ratio >= 1000;
    } else if (ratio < 0 && (row == kRowTaxInterest || row == kRowProfit)) {
        r.ratio_kind = value > 0 ? kRatioIntoBlack : kRatioIntoRed;
    }
    return r;
}

std::string ratio_text(const ReportRow& r) {
    switch (r.ratio_kind) {
        case kRatioValue: {
            char buf[32];
            // For example, 1234 reads 123.4%. Only positive ratios reach this case.
            std::snprintf(buf, sizeof buf, "%d.%d%%", r.ratio / 10, r.ratio % 10);
            return buf;
        }
        case kRatioIntoBlack:
            return "黒字化";
        case kRatioIntoRed:
            return "赤字化";
        default:
            return kNoValueText;
    }
}

ReportView report_view(const GameState& g) {
    ReportView v;
    v.unit = review_unit(g);
    v.title = period_text(g) + (review_shows_year(g) ? "　　　　収支報告" : "　収支報告");
    v.ratio_heading = review_shows_year(g) ? "前年比" : "前月比";
    const int start = review_period_start(g);
    const int back = review_shows_year(g) ? kDaysPerYear : kDaysPerMonth;
    for (int row = 0; row < kMoneyRowCount; ++row) {
        const FinanceCell now = money_cell(g, g.player_shop, row, v.unit, start);
        long long previous = 0;
        // The first period has no earlier one to compare with, so its rows show no ratio.
        if (start - back >= 0)
            previous = money_cell(g, g.player_shop, row, v.unit, start - back).value;
        ReportRow r = compare_to_previous(row, now.value, previous);
        r.label = report_row_label(row);
        r.fits = now.fits;
        r.share_pct = now.share_pct;
        v.rows.push_back(r);
    }
    return v;
}

// --- Graphs -------------------------------------------------------------------

GraphScale graph_scale(long long lo, long long hi) {
    GraphScale s;
    // The axis always includes zero.
    lo = std::min(lo, 0LL);
    hi = std::max(hi, 0LL);
    if (lo == hi) hi = lo + 1;  // nothing but zeros: an axis of 0..1
    // A round step (1, 2 or 5 times a power of ten) that splits the range
    // into at most five parts.
    const long long span = hi - lo;
    long long step = 1;
    for (;;) {
        bool done = false;
        for (long long m : {1LL, 2LL, 5LL}) {
            if (step * m * 5 >= span) {
                step *= m;
                done = true;
                break;
            }
        }
        if (done) break;
        step *= 10;
    }
    s.step = step;
    // Floor and ceiling to the step (toward minus and plus infinity).
    s.low = lo / step * step;
    if (s.low > lo) s.low -= step;
    s.high = hi / step * step;
    if (s.high < hi) s.high += step;
    if (s.low == s.high) s.high = s.low + step;
    return s;
}

std::string axis_label(long long v) {
    char buf[48];
    const long long a = std::llabs(v);
    const char* sign = v < 0 ? "-" : "";
    // Amounts are shown in units of 億 (10^8) or 万 (10^4) with at most one truncated decimal. For
    // example, 123456 reads 12.3万, 2500000 reads 250万 because decimals stop from 10^6, and
    // 350000000 reads 3.5億.
    if (a >= 100000000LL) {
        const long long tenths = a / 10000000LL;
        if (tenths % 10 == 0)
            std::snprintf(buf, sizeof buf, "%s%lld億", sign, tenths / 10);
        else
            std::snprintf(buf, sizeof buf, "%s%lld.%lld億", sign, tenths / 10, tenths % 10);
    } else if (a >= 10000LL) {
        const long long tenths = a / 1000LL;
        if (tenths % 10 == 0 || a >= 1000000LL)
            std::snprintf(buf, sizeof buf, "%s%lld万", sign, a / 10000LL);
        else
            std::snprintf(buf, sizeof buf, "%s%lld.%lld万", sign, tenths / 10, tenths % 10);
    } else {
        std::snprintf(buf, sizeof buf, "%s%lld", sign, a);
    }
    return buf;
}

GraphView graph_view(const GameState& g, int row) {
    GraphView v;
    row = std::clamp(row, 0, kMoneyRowCount - 1);
    v.row = row;
    v.title = report_row_label(row);
    v.period = period_text(g);
    // Month by month from the oldest held month up to the shown period
    // (never past the month under way): at most the latest sixty.
    const int start = review_period_start(g);
    // A year view ends at December of that year, and a month view at the month itself.
    int last = review_shows_year(g) ? start / kDaysPerMonth + 11 : start / kDaysPerMonth;
    last = std::max(std::min(last, current_record_month(g)), 0);
    const int first = std::min(first_record_month(g), last);
    v.first_month = first;

    long long lo = 0, hi = 0;
    // Every series widens one common range, so all lines share the same scale.
    auto add = [&](GraphSeries s) {
        for (long long x : s.values) {
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        v.series.push_back(std::move(s));
    };
    // The population row graphs the player shop's population next to the hunter deaths of each
    // month.
    if (row == kRowPopulation) {
        GraphSeries people{"人口", 0x3050d0, {}};
        GraphSeries deaths{"死者数", 0xd03030, {}};
        for (int m = first; m <= last; ++m) {
            people.values.push_back(money_months(g, g.player_shop, kRowPopulation, m, m));
            deaths.values.push_back(g.hunter_deaths_by_month[month_slot(m)]);
        }
        add(std::move(people));
        add(std::move(deaths));
    } else {
        // Every other row draws one line per active shop.
        for (int s = 0; s < g.shop_count && s < kShopCount; ++s) {
            GraphSeries series{g.shops[s].name, g.shops[s].colour, {}};
            for (int m = first; m <= last; ++m) {
                long long x = money_months(g, s, row, m, m);
                if (is_cost_row(row)) x = -x;  // costs as positive amounts
                series.values.push_back(x);
            }
            add(std::move(series));
        }
    }
    v.scale = graph_scale(lo, hi);
    for (int m = first; m <= last; ++m) {
        char buf[32];
        // January of each year after the first is labelled with the year, and other months with
        // their number. For example, month 12 reads as year kFirstYear + 1.
        if (m % 12 == 0 && m > 0)
            std::snprintf(buf, sizeof buf, "%d年", m / 12 + kFirstYear);
        else
            std::snprintf(buf, sizeof buf, "%d月", m % 12 + 1);
        v.month_labels.push_back(buf);
    }
    return v;
}

// --- Opening, paging and closing ----------------------------------------------

void show_month_review(GameState& g, int year, int month, int day) {
    // The review always opens as a month view on the report page.
    if (year < 0 || month < 0) {  // before the first month ended: nothing to report
        year = 0;
        month = 0;
    }
    g.view.review_flag = 0;
    g.view.review_year = year;
    g.view.review_month = month % 12;
    g.view.review_day = std::max(day, 0);
    g.view.review_page = kReportPage;
    g.view.review_open = 1;
}

void open_review_from_finance(GameState& g) {
    // The detail button is off for days and for periods not begun yet.
    if (g.view.finance_period == kPeriodDay || !finance_has_data(g)) return;
    // A shown day after today lies in a period under way: its review is of
    // that period so far.
    const int today = std::max(g.day, 0);
    // finance_now follows today. Otherwise the shown day, capped at today, is used.
    const int date = g.view.finance_now ? today : std::min(g.view.finance_day, today);
    // A year finance view opens the year review, and any other period the month review.
    g.view.review_flag = g.view.finance_period == kPeriodYear ? 1 : 0;
    store_review_date(g, normalise_review_date(g, date));
    g.view.review_page = kReportPage;
    g.view.review_open = 1;
    stop_game(g.view, kStopReview);
    g.frontend->play_sound(kSoundSelect);
}

void review_step(GameState& g, int direction) {
    if (direction == 0) return;
    if (g.view.review_page >= kFirstGraphPage) {
        // The graph pages cycle, so moving past the last page returns to the first.
        int page = g.view.review_page + (direction > 0 ? 1 : -1);
        if (page > kLastGraphPage) page = kFirstGraphPage;
        if (page < kFirstGraphPage) page = kLastGraphPage;
        g.view.review_page = page;
        g.frontend->play_sound(kSoundSelect);
        return;
    }
    const int span = review_shows_year(g) ? kDaysPerYear : kDaysPerMonth;
    if (g.day < span) return;  // nothing before the first period yet
    // Stepping detaches the finance view from today. The new date then wraps through
    // normalise_review_date.
    g.view.finance_now = 0;
    store_review_date(g, normalise_review_date(g, review_period_start(g) + direction * span));
    g.frontend->play_sound(kSoundSelect);
}

void review_press_panel(GameState& g, int r) {
    if (g.view.review_page >= kFirstGraphPage) {
        g.view.review_page = kReportPage;
    } else {
        // Panel r opens graph page kFirstGraphPage + r - 1, clamped to the graph pages. From a
        // graph page, a press returns to the report.
        g.view.review_page = std::clamp(r + kFirstGraphPage - 1, kFirstGraphPage, kLastGraphPage);
    }
    g.frontend->play_sound(kSoundSelect);
}

void close_review(GameState& g) {
    g.view.review_open = 0;
    // The page is reset so that the next opening starts on the report.
    g.view.review_page = kReportPage;
    // A new month's review keeps its reason: the month waits to begin.
    stop_game(g.view, g.view.stop_reason == kStopMonthStart ? kStopMonthStart : kStopReview);
}
