/*
 * Draws and handles the month-end review panel, which shows either the finance report or the graph
 * page chosen by g.view.review_page. One ReviewLayout instance supplies every zone, so
 * draw_report, draw_graph, draw_review and review_input agree on positions. review_panel places
 * the panel on the screen, and input arrives relative to its corner. Report rows come from
 * report_view and curves from graph_view. Clicks become review_step, close_review or
 * review_press_panel calls, and the hover ids point into the finance window's tooltips.
 */
#include "company/gui/review_screen.h"

#include <algorithm>
#include <cstdio>

#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/toolkit.h"
#include "app/icon_numbers.h"
#include "company/finance_view.h"
#include "company/gui/finance_window.h"
#include "company/review_view.h"
#include "kit/kit.h"
#include "ui/play_input.h"
#include "world/game_state.h"

namespace {

constexpr int kHoverReview = 9;  // the review's tooltips are the finance window's
// The single layout shared by drawing and input, handed out by review_layout so other code can
// hit-test the same zones.
const ReviewLayout kLayout;

const kit::Color kDark = kit::rgb(40, 40, 60);
const kit::Color kRed = kit::rgb(210, 40, 40);
const kit::Color kBlue = kit::rgb(40, 70, 210);

// Right-aligns by subtracting the rendered width in font f from the right edge.
void text_right(int right, int y, const std::string& s, kit::Color c, kit::Color shadow, int f) {
    draw_text(right - kit::text_width(s, font(f)), y, s, c, shadow, f);
}
void text_centre(int cx, int y, const std::string& s, kit::Color c, kit::Color shadow, int f) {
    draw_text(cx - kit::text_width(s, font(f)) / 2, y, s, c, shadow, f);
}

// The triangle is ten vertical lines, each one pixel further from the tip and two pixels taller;
// the left arrow's tip is at cx - 6 and the right arrow's at cx + 6.
void arrow(int x, int y, bool left) {
    const Assets& as = assets();
    draw_panel(x, y, 50, 40, 10);
    const int cx = x + 25, cy = y + 20;
    for (int i = 0; i < 10; ++i) {
        const int xx = left ? cx - 6 + i : cx + 6 - i;
        kit::draw_line(xx, cy - i, xx, cy + i + 1, as.black);
    }
}

// A flat row: plain boxes keep a page of sixteen rows cheap to draw.
void row_box(int x, int y, int w, int h, kit::Color fill) {
    kit::draw_box(x, y, x + w, y + h, fill, true);
    kit::draw_box(x, y, x + w, y + h, kit::rgb(120, 100, 80), false);
}

// Wraps the value in a FinanceCell so the report formats amounts exactly as the finance window
// does, including cells that do not fit.
std::string grouped(long long v, bool fits) {
    FinanceCell c;
    c.value = v;
    c.fits = fits;
    return finance_cell_text(c);
}

void draw_report(const GameState& g, int x, int y) {
    const Assets& as = assets();
    const ReportView v = report_view(g);
    text_centre(x + 300, y - 38, v.title, as.white, as.black, 1);
    // Header row.
    const int hy = y + kLayout.row(0).y;  // the heading row
    row_box(x + 10, hy + 2, 580, 26, kit::rgb(250, 246, 232));
    draw_text(x + 50, hy + 6, "項目名", kDark, as.white, 0);
    text_right(x + 330, hy + 6, "金額", kDark, as.white, 0);
    draw_text(x + 370, hy + 6, "シェア", kDark, as.white, 0);
    text_right(x + 570, hy + 6, v.ratio_heading, kDark, as.white, 0);
    // Report row i uses layout row i + 1 because layout row 0 is the heading.
    for (size_t i = 0; i < v.rows.size(); ++i) {
        const ReportRow& r = v.rows[i];
        const int ry = y + kLayout.row(static_cast<int>(i + 1)).y;
        // Odd and even rows alternate between a cream fill and a blue fill.
        row_box(x + 10, ry + 2, 580, 26, i % 2 ? kit::rgb(250, 246, 232) : kit::rgb(226, 232, 244));
        kit::draw_image_rotated(as.icons[finance_row_icon(r.row)], x + 28, ry + 15, 1.5, 0.0);
        draw_text(x + 50, ry + 6, r.label, kDark, as.white, 0);
        kit::Color c = kDark;
        // Only an amount that fits and is negative turns red.
        if (r.fits && r.value < 0) c = kRed;
        text_right(x + 330, ry + 6, grouped(r.value, r.fits), c, as.white, 0);
        // A negative share_pct means the row has no share. The bar is share_pct pixels wide with a
        // 3-pixel minimum, so a 0% row still shows a sliver and 100% fills 100 of the 104-pixel
        // box.
        if (r.share_pct >= 0) {
            row_box(x + 340, ry + 6, 104, 18, kit::rgb(255, 255, 255));
            draw_bar(x + 342, ry + 8, std::max(3, r.share_pct), 14, 255, 160, 110);
            text_right(x + 490, ry + 8, std::to_string(r.share_pct) + "%", kDark, as.white, 2);
        }
        kit::Color rc = kDark;
        // A plain ratio is blue when good and red otherwise; turning into red or black forces red
        // or blue; other kinds stay dark.
        if (r.ratio_kind == kRatioValue) rc = r.ratio_good ? kBlue : kRed;
        if (r.ratio_kind == kRatioIntoRed) rc = kRed;
        if (r.ratio_kind == kRatioIntoBlack) rc = kBlue;
        text_right(x + 570, ry + 6, ratio_text(r), rc, as.white, 0);
    }
}

void draw_graph(const GameState& g, int x, int y, int row) {
    const Assets& as = assets();
    // The row is the graph index, which draw_review computes as page minus kFirstGraphPage.
    const GraphView v = graph_view(g, row);
    text_centre(x + 300, y - 38, v.period + "　" + v.title, as.white, as.black, 1);
    const Rect p = kLayout.plot.moved(x, y);
    row_box(x + 10, y + 10, 580, 500, kit::rgb(250, 246, 232));
    text_centre(x + 300, y + 22, v.title + "の推移", kDark, as.white, 0);
    kit::draw_box(p.x, p.y, p.right(), p.bottom(), kit::rgb(250, 250, 245), true);
    const GraphScale& s = v.scale;
    // py maps low to the plot's bottom and high to its top. With low -100, high 300 and a height
    // of 320, zero lands 80 pixels above the bottom.
    const double span = static_cast<double>(s.high - s.low);
    auto py = [&](long long val) {
        return p.bottom() - static_cast<int>((static_cast<double>(val - s.low) / span) * p.h);
    };
    // Value axis: a line and a label at every step, the zero line darker.
    for (long long t = s.low; t <= s.high; t += s.step) {
        const int ty = py(t);
        kit::draw_line(p.x, ty, p.right(), ty,
                       t == 0 ? kit::rgb(90, 90, 90) : kit::rgb(215, 215, 215));
        text_right(p.x - 6, ty - 8, axis_label(t), kDark, as.white, 2);
        if (s.high - t < s.step) break;  // never loop past the top (huge steps)
    }
    kit::draw_line(p.x, p.y, p.x, p.bottom(), kDark);
    // Month axis: every month up to a year, every third up to two years,
    // beyond that only the years, so labels never run into each other.
    const int n = static_cast<int>(v.month_labels.size());
    // A single month is centred. Otherwise months spread from 8 pixels inside the left edge to 8
    // inside the right: with n = 13 and w = 480, month 12 sits at p.x + 472.
    auto px = [&](int i) { return n <= 1 ? p.x + p.w / 2 : p.x + 8 + (p.w - 16) * i / (n - 1); };
    // For example, 18 months label every third one (i = 0, 3, 6 …); 30 months label only every
    // twelfth.
    const int every = n <= 12 ? 1 : n <= 24 ? 3 : 12;
    for (int i = 0; i < n; ++i) {
        const int month = v.first_month + i;
        // Months count from zero, so each multiple of 12 after the first starts a year; its
        // divider is drawn even when its label is skipped.
        const bool new_year = month % 12 == 0 && month > 0;
        if (new_year) kit::draw_line(px(i), p.y, px(i), p.bottom(), kit::rgb(200, 200, 230));
        if (i % every != 0) continue;
        std::string label = v.month_labels[i];
        // In yearly mode the label is 200 + month / 12 followed by 年, so month 36 reads 203年.
        if (every == 12) label = std::to_string(200 + month / 12) + "年";
        text_centre(px(i), p.bottom() + 4, label, kDark, as.white, 2);
    }
    // The series, each in its shop's colour, with a dot per month while they fit.
    for (const GraphSeries& series : v.series) {
        const kit::Color c = series.colour;
        // Bounded by both the label count and the series length, so a shorter series simply stops
        // early.
        for (int i = 0; i < n && i < static_cast<int>(series.values.size()); ++i) {
            const int x1 = px(i), y1 = py(series.values[i]);
            if (i > 0) {
                const int x0 = px(i - 1), y0 = py(series.values[i - 1]);
                kit::draw_line(x0, y0, x1, y1, c);
                // A second line one pixel lower doubles the stroke's thickness.
                kit::draw_line(x0, y0 + 1, x1, y1 + 1, c);
            }
            // Dots appear only up to 24 months; longer series are drawn as lines alone.
            if (n <= 24 || n == 1) kit::draw_circle(x1, y1, 3, c, true);
        }
    }
    // Legend: three names to a row.
    for (size_t i = 0; i < v.series.size(); ++i) {
        // Legend entries are 185 pixels apart, three to a row, with rows 24 pixels apart starting
        // 420 below the panel top.
        const int lx = x + 30 + 185 * static_cast<int>(i % 3);
        const int ly = y + 420 + 24 * static_cast<int>(i / 3);
        kit::draw_box(lx, ly + 3, lx + 16, ly + 15, v.series[i].colour, true);
        draw_text(lx + 22, ly, v.series[i].name, kDark, as.white, 2);
    }
    draw_text(x + 40, y + 480, "パネルをクリックで報告に戻る", kit::rgb(110, 110, 120), as.white,
              2);
}

}  // namespace

const ReviewLayout& review_layout() {
    return kLayout;
}

Rect review_panel(int screen_w, int screen_h) {
    // Centred, but never with the button strip above the screen: a short
    // screen (a large interface scale) loses the panel's empty bottom
    // margin instead, and the panel ends with the screen.
    int y = std::min(screen_h / 2 - 250, screen_h - kReviewHeight);
    // On a 600-high screen, min(50, 80) = 50 and max(50, 50) = 50, with a full height of 520. On a
    // 500-high screen, min(0, -20) = -20 is raised to 50 and the height is cut to 450.
    y = std::max(y, ReviewLayout::kStripHeight);
    // The panel is 600 wide, so x is the screen's centre minus 300.
    return {screen_w / 2 - 300, y, kReviewWidth, std::min(kReviewHeight, screen_h - y)};
}

void draw_review(const GameState& g) {
    const Assets& as = assets();
    const Rect panel = review_panel(kit::screen_width(), kit::screen_height());
    const int x = panel.x, y = panel.y;
    // Clears any clip left by window drawing so the strip and panel draw in full.
    kit::clear_clip();
    // Strip with its three buttons, then the panel.
    draw_panel(x, y - 50, kReviewWidth, 48, 5);
    arrow(x + kLayout.back.x, y - 46, true);
    arrow(x + kLayout.forward.x, y - 46, false);
    draw_panel(x + kLayout.close.x, y - 46, 50, 40, 10);
    kit::draw_image_rotated(as.icons[icon::kClose], x + kLayout.close.x + 25, y - 26, 2.0, 0.0);
    draw_panel(x, y, kReviewWidth, panel.h, 3);
    // Pages in the graph range draw a graph; every other page draws the report.
    if (g.view.review_page >= kFirstGraphPage && g.view.review_page <= kLastGraphPage)
        draw_graph(g, x, y, g.view.review_page - kFirstGraphPage);
    else
        draw_report(g, x, y);
}

void review_input(GameState& g, const ContentPointer& p) {
    const int rx = p.x, ry = p.y;
    // Set before any test so the hover ids below are looked up in the finance window's tooltip
    // table.
    g.view.hover_kind = kHoverReview;
    // A right press anywhere closes the review before any zone is tested.
    if (p.right_pressed) {
        close_review(g);
        return;
    }
    // Pages from kFirstGraphPage upward count as graphs here; this only affects which hover id is
    // set.
    const bool graph = g.view.review_page >= kFirstGraphPage;
    // The strip band is 51 high, so it also covers the panel's top pixel row and takes precedence
    // there.
    if (kLayout.strip_band.contains(rx, ry)) {
        // Hover is set only over the inner strip zone (x 100 to 501); the arrows and the close
        // button are outside it.
        if (kLayout.strip.contains(rx, ry)) set_hover(g, 20);
        // Without a press, the pointer only hovers.
        if (!p.pressed) return;
        if (kLayout.back.contains(rx, ry))
            review_step(g, -1);
        else if (kLayout.forward.contains(rx, ry))
            review_step(g, +1);
        else if (kLayout.close.contains(rx, ry))
            close_review(g);
        return;
    }
    if (!kLayout.panel.contains(rx, ry)) return;
    // Rows are 30 high from y = 10: y = 75 gives row 2. Integer division truncates toward zero, so
    // y below 10 also gives row 0.
    const int r = kLayout.row_at(ry);
    if (kLayout.hover_panel.contains(rx, ry)) {
        if (graph)
            set_hover(g, 25);
        else
            set_hover(g, r == 0 ? 20 : r >= 14 ? r + 8 : r + 4);
    }
    // The press goes to review_press_panel with its row anywhere in the panel, even outside
    // hover_panel.
    if (p.pressed) review_press_panel(g, r);
}
