// zorvelan-chart: draws a zorvelan-sim run (its JSON or its table) as a PNG
// chart, the funds of the five shops at each month's end above and their
// sales in each month below, so that a balance change shows at a glance.
//
//   build/zorvelan-sim --mode 3 --days 336 --seed 1 --autopilot --json | build/zorvelan-chart
//
// See tools/sim/README.md.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "company/mode_texts.h"
#include "core/money_text.h"
#include "core/paths.h"
#include "kit/kit.h"
#include "tools/chart/sim_output.h"

namespace {

// Canvas size in pixels; main passes both to the drawing backend, and every fixed y position in
// draw_chart must stay below kHeight.
constexpr int kWidth = 1000;
constexpr int kHeight = 720;
// Left edge of the plotting area; value labels are right-aligned against it, and the first month
// sits on it.
constexpr int kLeft = 90;  // room for the value labels
// Right edge of the plotting area, 30 px in from the canvas edge; column_x puts the last month
// here, and the dashed goal line stops here.
constexpr int kRight = kWidth - 30;

// One colour per shop position, cycling with s % 5, so a sixth shop reuses the first colour; the
// legend uses the same index, so swatches match their lines.
const kit::Color kShopColors[] = {kit::rgb(214, 39, 40), kit::rgb(31, 119, 180),
                                  kit::rgb(44, 160, 44), kit::rgb(148, 103, 189),
                                  kit::rgb(255, 127, 14)};
const kit::Color kInk = kit::rgb(40, 40, 40);
const kit::Color kGrid = kit::rgb(225, 225, 225);
const kit::Color kAxis = kit::rgb(120, 120, 120);

// Printed to stdout for --help or -h, and to stderr when there are too many arguments.
const char* kUsage =
    "usage: zorvelan-chart [INPUT] [OUTPUT.png]\n"
    "Draws a zorvelan-sim run (its --json output or its table) as a chart: funds at\n"
    "each month's end and sales in each month, one line per shop.\n"
    "  INPUT   the simulator's output, - or nothing for standard input\n"
    "  OUTPUT  the PNG to write (default: sim_chart.png beside this program in a\n"
    "          build folder, else in the current folder)\n";

// Money in short words for the axis: 30M, 1.5M, 250k, 0.
std::string short_money(double v) {
    // The magnitude picks the suffix and %g drops trailing zeros: 1500000 gives "1.5M", 250000
    // gives "250k", -3000 gives "-3k" and 40 gives "40".
    char buffer[32];
    const double a = std::fabs(v);
    if (a >= 1e6)
        std::snprintf(buffer, sizeof buffer, "%gM", v / 1e6);
    else if (a >= 1e3)
        std::snprintf(buffer, sizeof buffer, "%gk", v / 1e3);
    else
        std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

// A step of 1, 2 or 5 times a power of ten that cuts the range into about
// five parts.
double nice_step(double range) {
    // A zero, negative or NaN range gives 1, so a panel whose values are all equal still gets a
    // nonzero step to divide by.
    if (!(range > 0)) return 1;
    // Example: a range of 730 gives raw 146 and power 100; 1×100 is below 146 but 2×100 is not, so
    // the step is 200.
    const double raw = range / 5;
    const double power = std::pow(10, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * power) return m * power;
    return 10 * power;
}

// Maps a value to a pixel row, with lo on the bottom row and hi on the top row; callers must keep
// hi above lo, which draw_panel ensures.
struct Panel {
    int top, bottom;
    double lo, hi;
    int y(double v) const {
        // Example: top 74, bottom 330, lo 0, hi 1000 and v 500 give 330 − round(0.5 × 256) = 202.
        return bottom - int(std::lround((v - lo) / (hi - lo) * (bottom - top)));
    }
};

// With one month the only column is centred; otherwise months are spread evenly from kLeft to
// kRight. With 12 months, i = 1 gives 90 + 880/11 = 170, and i = 11 gives 970.
int column_x(size_t i, size_t count) {
    if (count <= 1) return (kLeft + kRight) / 2;
    return kLeft + int(std::lround(double(i) * (kRight - kLeft) / double(count - 1)));
}

// One panel: its title, the grid with value labels, a line per shop.
void draw_panel(const SimRun& run, bool sales, int top, int bottom, int font) {
    // Both ranges start at zero, so the zero line is always shown; the funds range also starts at
    // the goal, so the dashed goal line falls inside the panel.
    double lo = 0, hi = sales ? 0 : run.funds_goal;
    for (const ShopSeries& s : run.shops) {
        if (!s.active) continue;
        for (double v : sales ? s.sales : s.funds) {
            if (std::isnan(v)) continue;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    const double step = nice_step(hi - lo);
    // The data area starts 24 px below the title row, and its bounds are rounded outward to whole
    // steps, so gridlines land on round values.
    Panel p{top + 24, bottom, std::floor(lo / step) * step, std::ceil(hi / step) * step};
    // If every value is 0, lo and hi are both 0 and the step is 1; hi becomes 1 so the Panel never
    // divides by zero.
    if (p.hi <= p.lo) p.hi = p.lo + step;

    kit::draw_text(kLeft, top, sales ? "Sales in each month (G)" : "Funds at each month's end (G)",
                   kInk, font);
    // Adding half a step to the limit keeps the top gridline when repeated additions of step drift
    // just past p.hi.
    for (double v = p.lo; v <= p.hi + step / 2; v += step) {
        const int y = p.y(v);
        // A line within half a step of zero is drawn as the axis and labelled 0, so accumulated
        // rounding never shows as a tiny nonzero label.
        kit::draw_line(kLeft, y, kRight, y, std::fabs(v) < step / 2 ? kAxis : kGrid);
        const std::string label = short_money(std::fabs(v) < step / 2 ? 0 : v);
        // The label is right-aligned 8 px left of the plotting area and centred on its gridline.
        kit::draw_text(kLeft - 8 - kit::text_width(label, font), y - kit::font_height(font) / 2,
                       label, kInk, font);
    }
    if (!sales && run.funds_goal > 0) {
        // The goal the shops race for, dashed.
        const int y = p.y(run.funds_goal);
        // Dashes are 6 px long, start every 12 px and are clipped at kRight.
        for (int x = kLeft; x < kRight; x += 12)
            kit::draw_line(x, y, std::min(x + 6, kRight), y, kInk);
        const std::string label = "funds goal " + short_money(run.funds_goal);
        kit::draw_text(kLeft + 6, y - kit::font_height(font) - 2, label, kInk, font);
    }
    const size_t n = run.months.size();
    // Labels go on every month up to 24 months, every sixth up to 72, and every twelfth beyond
    // that; the last month is always labelled. For 30 months the labels are at indices 0, 6, 12,
    // 18, 24 and 29.
    const size_t every = n <= 24 ? 1 : n <= 72 ? 6 : 12;
    for (size_t i = 0; i < n; ++i) {
        const int x = column_x(i, n);
        // Each month gets a tick, even where its label is skipped.
        kit::draw_line(x, p.bottom, x, p.bottom + 4, kAxis);
        if (i % every == 0 || i + 1 == n) {
            const std::string label = std::to_string(run.months[i]);
            kit::draw_text(x - kit::text_width(label, font) / 2, p.bottom + 6, label, kInk, font);
        }
    }
    for (size_t s = 0; s < run.shops.size(); ++s) {
        const ShopSeries& shop = run.shops[s];
        if (!shop.active) continue;
        const kit::Color c = kShopColors[s % std::size(kShopColors)];
        const std::vector<double>& values = sales ? shop.sales : shop.funds;
        // The player's shop is drawn thicker.
        const int thickness = shop.player ? 3 : 1;
        // Index i in each series matches index i in run.months, because the reader gives every
        // shop one value per month.
        for (size_t i = 0; i < values.size(); ++i) {
            if (std::isnan(values[i])) continue;
            const int x = column_x(i, n), y = p.y(values[i]);
            kit::draw_circle(x, y, shop.player ? 4 : 3, c, true);
            // A segment is drawn only when the next value is known, so a NaN leaves a gap instead
            // of bridging it.
            if (i + 1 >= values.size() || std::isnan(values[i + 1])) continue;
            const int x2 = column_x(i + 1, n), y2 = p.y(values[i + 1]);
            for (int t = 0; t < thickness; ++t)
                kit::draw_line(x, y + t - thickness / 2, x2, y2 + t - thickness / 2, c);
        }
    }
}

void draw_chart(const SimRun& run, int font, int title_font) {
    // The layout is fixed: title at 12, funds panel from 50 to 330, sales panel from 370 to 610,
    // the month caption, then the legend at 660 and the result at 690, all inside the 720-pixel
    // height.
    kit::clear_screen();
    kit::draw_text(kLeft, 12, run.title, kInk, title_font);
    draw_panel(run, false, 50, 330, font);
    draw_panel(run, true, 370, 610, font);
    kit::draw_text(kRight - kit::text_width("month", font), 632, "month", kAxis, font);
    // The legend: a swatch and the shop's name, * for the player's.
    int x = kLeft;
    for (size_t s = 0; s < run.shops.size(); ++s) {
        const ShopSeries& shop = run.shops[s];
        if (!shop.active) continue;
        const std::string label = std::to_string(s) + (shop.player ? "* " : " ") + shop.name;
        kit::draw_box(x, 660, x + 14, 674, kShopColors[s % std::size(kShopColors)], true);
        kit::draw_text(x + 20, 659, label, kInk, font);
        // Entries run left to right on one row; each takes at least 120 px plus 30 px of spacing.
        x += 30 + std::max(120, kit::text_width(label, font));
    }
    if (!run.result.empty()) kit::draw_text(kLeft, 690, "result: " + run.result, kInk, font);
}

// Returns main's exit code for a failure, 1, after printing the message with the program's prefix.
int fail(const std::string& message) {
    std::fprintf(stderr, "zorvelan-chart: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string input = "-";
    // Beside the program in a build folder; an installed program's folder is
    // not the user's to write in.
    const std::string exe = executable_folder();
    // The PNG goes into the executable's folder only when find_program_folder reports that same
    // folder; otherwise a bare name puts it in the current folder.
    std::string output = find_program_folder(exe, nullptr) == exe ? exe + "/sim_chart.png"
                                                                  : std::string("sim_chart.png");
    // Help is recognised only as the first argument.
    if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc > 3) {
        std::fputs(kUsage, stderr);
        // Exit code 2 marks a usage error, kept apart from the 1 that fail returns.
        return 2;
    }
    if (argc > 1) input = argv[1];
    if (argc > 2) output = argv[2];

    std::string text;
    // An input of "-" (the default when no argument is given) reads all of standard input.
    if (input == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::FILE* f = std::fopen(input.c_str(), "rb");
        if (!f) return fail("cannot read " + input + ": " + std::strerror(errno));
        char buffer[65536];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
        std::fclose(f);
    }
    SimRun run;
    std::string error;
    // read_sim_output resets run itself, so a failed parse leaves nothing half-filled here.
    if (!read_sim_output(text, &run, &error)) return fail(input + ": " + error);

    kit::Config config;
    // The headless backend draws to an offscreen screen of the configured size, with no window
    // and, since audio is off, no sound.
    config.backend = kit::Backend::Headless;
    config.width = kWidth;
    config.height = kHeight;
    config.audio = false;
    config.clear_color = kit::rgb(255, 255, 255);
    // kit::start, like save_screenshot_png below, is treated as successful only when it returns 1.
    if (kit::start(config) != 1) return fail("cannot start the drawing backend");
    const int font = kit::create_font(kit::Face::Gothic, 14);
    const int title_font = kit::create_font(kit::Face::Gothic, 18);
    draw_chart(run, font, title_font);
    // The screen is saved while the backend still runs, because kit::stop comes after it.
    const int saved = kit::save_screenshot_png(output);
    kit::stop();
    if (saved != 1) return fail("cannot write " + output);

    // What was drawn, in numbers, so a script can check it.
    int shops = 0;
    // The summary covers only active shops' funds and skips NaN, matching what the funds panel
    // plotted.
    double lo = INFINITY, hi = -INFINITY;
    for (const ShopSeries& s : run.shops) {
        if (!s.active) continue;
        ++shops;
        for (double v : s.funds) {
            if (std::isnan(v)) continue;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    std::printf("wrote %s: %d shop%s, %zu month%s, funds from %s to %s\n", output.c_str(), shops,
                shops == 1 ? "" : "s", run.months.size(), run.months.size() == 1 ? "" : "s",
                with_separators((long long)lo).c_str(), with_separators((long long)hi).c_str());
    return 0;
}
