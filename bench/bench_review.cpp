// The month-end review with five years of records for five shops: one frame
// of its report and of a graph page on the headless kit, and the views alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/game_data.h"
#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/system_record.h"
#include "company/gui/review_screen.h"
#include "company/review_view.h"
#include "core/paths.h"
#include "kit/kit.h"
#include "world/game_state.h"

namespace {

// Puts the day at the last record day and fills every month for every shop with simple formulas.
// For shop 1, month 2: sales 1000000 + 37000 * 2 * 2 = 1148000, and each category gets a quarter.
// Profit cycles from -270000 (m % 7 = 0) to +270000 (m % 7 = 6).
std::unique_ptr<GameState> five_years() {
    auto g = make_game_state();
    g->day = kRecordDays - 1;
    for (int s = 0; s < kShopCount; ++s) {
        Shop& shop = g->shops[s];
        shop.name = "武器屋" + std::to_string(s);
        shop.colour = 0x204080u * (s + 1);
        for (int m = 0; m < kRecordMonths; ++m) {
            shop.month_sales[m] = 1000000 + 37000 * m * (s + 1);
            shop.month_profit[m] = (m % 7 - 3) * 90000;
            shop.month_salaries[m] = -300000 - 5000 * m;
            shop.month_total_funds[m] = 3000000 + 100000 * m;
            shop.month_stock_price[m] = 10000 + 50 * m;
            for (int c = 0; c < 4; ++c) shop.month_category_sales[m][c] = shop.month_sales[m] / 4;
        }
    }
    for (int m = 0; m < kRecordMonths; ++m) g->hunters_by_month[m] = 500 + 20 * m;
    // Runs last, once every record and the monthly hunter counts are in place.
    show_month_review(*g, 4, 11, g->day);
    return g;
}

// Sets up and tears down a 1024x768 headless kit without audio. ok is true only when kit::start
// returns 1. Fonts and images are loaded only in that case.
struct Screen {
    bool ok = false;
    explicit Screen(const GameState& g) {
        set_program_folder(executable_folder());
        SystemRecord& sys = system_record();
        set_default_settings(sys);
        sys.screen_width = 1024;
        sys.screen_height = 768;
        kit::Config config;
        config.backend = kit::Backend::Headless;
        config.audio = false;
        // Declared before the early return, so a failed start leaves ok false for callers to
        // check.
        ok = kit::start(config) == 1;
        if (!ok) return;
        create_fonts(768);
        load_images(g.data);
    }
    ~Screen() {
        free_assets();
        kit::stop();
    }
};

// Skips the benchmark with an error when the kit fails. One untimed draw runs before the loop, so
// the timed frames each clear, draw and present.
void draw_pages(benchmark::State& state, int page) {
    auto g = five_years();
    Screen screen(*g);
    if (!screen.ok) {
        state.SkipWithError("the headless kit does not start");
        return;
    }
    g->view.review_page = page;
    draw_review(*g);  // the text cache fills on the first frame
    for (auto _ : state) {
        kit::clear_screen();
        draw_review(*g);
        kit::present();
    }
}

void BM_ReviewReportFrame(benchmark::State& state) {
    draw_pages(state, kReportPage);
}
BENCHMARK(BM_ReviewReportFrame)->Unit(benchmark::kMillisecond);

void BM_ReviewGraphFrame(benchmark::State& state) {
    // The page after kFirstGraphPage, that is, the second graph page.
    draw_pages(state, kFirstGraphPage + 1);
}
BENCHMARK(BM_ReviewGraphFrame)->Unit(benchmark::kMillisecond);

// Builds the views without starting any kit. DoNotOptimize keeps both results from being
// discarded.
void BM_ReviewViews(benchmark::State& state) {
    auto g = five_years();
    for (auto _ : state) {
        benchmark::DoNotOptimize(report_view(*g));
        benchmark::DoNotOptimize(graph_view(*g, 1));
    }
}
BENCHMARK(BM_ReviewViews)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
// What every frame pays before the review draws anything.
void BM_EmptyFrame(benchmark::State& state) {
    // The records are built only because Screen needs the game data to load images.
    auto g = five_years();
    Screen screen(*g);
    for (auto _ : state) {
        kit::clear_screen();
        kit::present();
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);
}  // namespace
