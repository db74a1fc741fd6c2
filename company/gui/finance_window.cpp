/*
 * Draws the finance window from finance_view and turns pointer gestures into the finance
 * operations. A fixed tab row (year, month, day and the detail tab) stays in place while the date
 * steppers, the NOW switch and the table scroll. kLayout holds these zones in content coordinates,
 * and both the drawer and the input handler read it, so hits match the drawing. Hover ids follow
 * finance_tooltip: 0 to 3 for the tabs, 4 for any stepper, 5 onward for the rows.
 */
#include "company/gui/finance_window.h"

#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/toolkit.h"
#include "app/icon_numbers.h"
#include "company/finance_view.h"
#include "company/review_view.h"
#include "kit/kit.h"
#include "ui/play_input.h"
#include "world/calendar.h"
#include "world/game_state.h"

namespace {

constexpr int kTabTop = 7, kTabBottom = 37;
constexpr int kRowsTop = 85;
constexpr int kRowHeight = 30;

// The window's zones in content coordinates; everything below the tab row
// scrolls with the window.
struct Layout {
    Rect tabs[4] = {
        {7, kTabTop, 31, 31}, {43, kTabTop, 31, 31}, {79, kTabTop, 31, 31}, {213, kTabTop, 59, 31}};
    Rect now_switch{216, 51, 49, 25};
    Rect steppers[3] = {{31, 46, 39, 39}, {96, 46, 39, 39}, {156, 46, 39, 39}};
    // The steppers span y 46 to 85. A point above y 65 steps forward under the red up triangle,
    // and a point from 65 down steps back under the blue down triangle.
    int stepper_split = 65;  // forward above, back from here down
    Rect row(int i) const {
        return {0, kRowsTop + kRowHeight * i, 280, kRowHeight};
    }  // clear of the scroll bar
};

const Layout kLayout;

// The shown date's parts for the three steppers.
int stepper_days(int unit) {
    // Each step moves a year's or a month's worth of days, or one day for any other unit.
    return unit == kPeriodYear ? kDaysPerYear : unit == kPeriodMonth ? kDaysPerMonth : 1;
}

void text_right(int right, int y, const std::string& s, kit::Color c, kit::Color shadow, int f) {
    draw_text(right - kit::text_width(s, font(f)), y, s, c, shadow, f);
}

void text_centre(int cx, int y, const std::string& s, kit::Color c, kit::Color shadow, int f) {
    draw_text(cx - kit::text_width(s, font(f)) / 2, y, s, c, shadow, f);
}

// Six spans widening from 2 to 12 pixels: point at the top when up, point at the bottom otherwise.
void triangle(int cx, int y, bool up, kit::Color c) {
    for (int i = 0; i < 6; ++i) {
        const int yy = up ? y + i : y + 5 - i;
        kit::draw_line(cx - i, yy, cx + i + 1, yy, c);
    }
}

}  // namespace

// Rows with no case, such as total funds, fall back to the funds icon; population shares the
// customers' icon.
int finance_row_icon(int row) {
    switch (row) {
        case kRowUnitsSold:
            return icon::kWeapons;
        case kRowSales:
            return icon::kFunds;
        case kRowSword:
        case kRowSpear:
        case kRowAxe:
        case kRowBow:
            return icon::kCategories[row - kRowSword];
        case kRowCustomers:
            return icon::kHunters;
        case kRowProduced:
            return icon::kCraftsmen;
        case kRowProductionCost:
            return icon::kCost;
        case kRowSalaries:
            return icon::kStaffWage;
        case kRowManagementCost:
            return icon::kTactics;
        case kRowTaxInterest:
            return icon::kTax;
        case kRowProfit:
            return icon::kTrophy;
        case kRowStockPrice:
            return icon::kStockPrice;
        case kRowPopulation:
            return icon::kHunters;
        default:
            return icon::kFunds;
    }
}

int draw_finance_window(const GameState& g, const ContentArea& a) {
    const Assets& as = assets();
    const FinanceView v = finance_view(g);
    const int sy = a.y - a.scroll;  // scrolled content origin
    const kit::Color dark = kit::rgb(40, 40, 60);
    const kit::Color red = kit::rgb(200, 40, 40);
    const kit::Color blue = kit::rgb(40, 70, 200);

    // Below the tab row: the date, the "now" switch and the table.
    kit::set_clip(a.x, a.y + kTabBottom + 3, a.x + a.width, a.y + a.height);
    static const char* const units[3] = {"年", "月", "日"};
    // The year is shown offset by 200 and the month and day from 1, so year 0, month 0, day 0
    // reads 200, 1, 1.
    const int parts[3] = {v.year + 200, v.month + 1, v.day + 1};
    for (int u = 0; u < 3; ++u) {
        const Rect& r = kLayout.steppers[u];
        // The year stepper always shows, the month stepper in month and day periods, and the day
        // stepper only in the day period.
        const bool shown = u == kPeriodYear || (u == kPeriodMonth && v.period != kPeriodYear) ||
                           (u == kPeriodDay && v.period == kPeriodDay);
        if (!shown) continue;
        draw_panel(a.x + r.x, sy + r.y + 10, r.w, r.h - 20, 6);
        text_centre(a.x + r.x + r.w / 2, sy + r.y + 11, std::to_string(parts[u]), dark, as.white,
                    0);
        draw_text(a.x + r.right() + 2, sy + r.y + 11, units[u], dark, as.white, 0);
        // The triangles appear only when the stepper can act, the same test the input handler
        // makes before stepping.
        if (finance_stepper_enabled(g, u)) {
            triangle(a.x + r.x + r.w / 2, sy + r.y + 2, true, red);
            triangle(a.x + r.x + r.w / 2, sy + r.bottom() - 8, false, blue);
        }
    }
    const Rect& n = kLayout.now_switch;
    draw_panel(a.x + n.x, sy + n.y, n.w, n.h, v.now ? 9 : 8);
    draw_label(a.x + n.x + 14, sy + n.y + 12, "NOW", 1.5);

    if (!v.has_data) {
        text_centre(a.x + a.width / 2, sy + kRowsTop + 30, "NO data", dark, as.white, 1);
    } else {
        for (size_t i = 0; i < v.rows.size(); ++i) {
            const FinanceRowView& row = v.rows[i];
            const Rect r = kLayout.row(static_cast<int>(i)).moved(a.x, sy);
            draw_panel(r.x + 4, r.y + 2, r.w - 10, r.h - 4, 6);
            draw_icon(finance_row_icon(row.row), r.x + 22, r.y + 15, 1.5);
            draw_text(r.x + 38, r.y + 6, row.label, dark, as.white, 0);
            const std::string value = finance_cell_text(row.cell);
            kit::Color c = dark;
            // Negative values that are shown and fit turn red, and positive profit turns blue.
            if (row.cell.shown && row.cell.fits && row.cell.value < 0) c = red;
            if (row.row == kRowProfit && row.cell.value > 0) c = blue;
            // Share rows end their value at 196 to leave room for the bar and the percentage.
            text_right(r.x + (row.cell.share_pct >= 0 ? 196 : 262), r.y + 6, value, c, as.white, 0);
            if (row.cell.share_pct >= 0) {
                // The bar is 36 pixels at 100 percent and never narrower than 3, so 50 percent
                // gives 18 pixels.
                draw_bar(r.x + 202, r.y + 8, std::max(3, row.cell.share_pct * 36 / 100), 14, 255,
                         170, 120);
                text_right(r.x + 266, r.y + 8, std::to_string(row.cell.share_pct) + "%", dark,
                           as.white, 2);
            }
        }
    }
    restore_body_clip(a);

    // The tab row stays in place.
    static const char* const tab_text[3] = {"年", "月", "日"};
    for (int u = 0; u < 3; ++u) {
        const Rect& r = kLayout.tabs[u];
        const bool on = v.period == u;
        draw_panel(a.x + r.x, a.y + r.y, r.w, r.h, on ? 9 : 8);
        text_centre(a.x + r.x + r.w / 2 + (on ? 1 : 0), a.y + r.y + 6 + (on ? 1 : 0), tab_text[u],
                    dark, as.white, 0);
    }
    text_centre(a.x + 160, a.y + 13, v.heading, dark, as.white, 2);
    // The detail tab is drawn only for a year or a month with data, which matches the checks in
    // finance_window_input.
    if (v.period != kPeriodDay && v.has_data) {
        const Rect& r = kLayout.tabs[3];
        draw_panel(a.x + r.x, a.y + r.y, r.w, r.h, 10);
        text_centre(a.x + r.x + r.w / 2, a.y + r.y + 6, "詳細", dark, as.white, 0);
    }
    // The height is fixed at all fourteen rows, 85 + 30 × 14 + 6 = 511, even when the window shows
    // "NO data".
    return kRowsTop + kRowHeight * kFinanceRowCount + 6;
}

void finance_window_input(GameState& g, const ContentPointer& p) {
    // The tab row does not scroll.
    if (p.y >= kTabTop && p.y <= kTabBottom) {
        for (int u = 0; u < 4; ++u) {
            if (!kLayout.tabs[u].contains(p.x, p.y)) continue;
            // In the day period, or without data, the detail tab takes neither hover nor press,
            // just as it is not drawn.
            if (u == 3 && (g.view.finance_period == kPeriodDay || !finance_has_data(g))) return;
            set_hover(g, u);
            if (!p.pressed) return;
            if (u < 3)
                set_finance_period(g, u);
            else
                open_review_from_finance(g);
            return;
        }
        return;
    }
    const int cx = p.x, cy = p.y + p.scroll;
    // The switch toggles on a press and sets no hover.
    if (kLayout.now_switch.contains(cx, cy)) {
        if (p.pressed) toggle_finance_now(g);
        return;
    }
    for (int u = 0; u < 3; ++u) {
        if (!kLayout.steppers[u].contains(cx, cy)) continue;
        set_hover(g, 4);
        if (!finance_stepper_enabled(g, u)) return;
        // A press steps once; holding the button keeps stepping, three
        // times a second whatever the speed (input is sampled per frame).
        constexpr int every = 20;
        // Holding repeats the step every twentieth frame of the hold, and a hold count of 0 never
        // repeats.
        const bool repeat = p.held && p.hold_count > 0 && p.hold_count % every == 0;
        if (!p.pressed && !repeat) return;
        const int dir = cy < kLayout.stepper_split ? 1 : -1;
        step_finance_date(g, dir * stepper_days(u));
        return;
    }
    // A point below the fourteenth row sets no hover.
    if (cy >= kRowsTop) {
        const int row = (cy - kRowsTop) / kRowHeight;
        if (row < kFinanceRowCount) set_hover(g, row + 5);
    }
}

std::string finance_window_tooltip(const GameState&, int hover_id) {
    return finance_tooltip(hover_id);
}
