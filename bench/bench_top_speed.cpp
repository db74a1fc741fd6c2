// Top speed in the busiest kind of game: mode 16 after 112 days (over a
// thousand hunters, a long weapon list, figures in the street), every
// window open at 1024x768 on the headless backend. One pass is 64 ticks
// and one frame, as consecutive passes of a game; the counters say how
// much of the kept pictures a frame draws again.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/clock.h"
#include "app/gui/screen_fixture.h"
#include "app/input.h"
#include "core/paths.h"
#include "kit/kit.h"
#include "ui/gui/play_screen.h"
#include "ui/windows.h"
#include "world/calendar.h"
#include "world/game_state.h"

namespace {

// Opened on first use. Another benchmark's fixture may restart the kit in
// between; the game state does not depend on it and the pictures are
// loaded again with it, so each frame below draws with what is loaded.
ScreenFixture& late_game() {
    static ScreenFixture* f = [] {
        auto* fixture = new ScreenFixture;
        std::string error;
        if (!open_screen_fixture(*fixture, executable_folder(), 1024, 768, 16, 112, &error)) {
            std::fprintf(stderr, "bench: %s\n", error.c_str());
            std::exit(1);
        }
        std::atexit([] { close_screen_fixture(*f); });
        return fixture;
    }();
    return *f;
}

// Consecutive passes through a working day from six in the morning: the
// hunters come and go, craftsmen finish units, the street fills and empties.
// After 150 passes (16 hours) the game goes back to six, outside the timing.
void BM_PassAtSpeed64Late(benchmark::State& state) {
    constexpr int kDayPasses = 150;
    ScreenFixture& f = late_game();
    static const std::unique_ptr<GameState> start = [&] {
        auto s = make_game_state();
        *s = *f.game;
        s->tick = 6 * kTicksPerHour;
        s->view.running_speed = 64;
        open_all_windows(*s, f.width, f.height);
        return s;
    }();
    auto g = make_game_state();
    InputState in;
    int passes = kDayPasses;
    // What the timed frames draw again (the frame after a reset is not one).
    int drawn = 0;
    long long pixels = 0;
    for (auto _ : state) {
        if (passes == kDayPasses) {
            state.PauseTiming();
            *g = *start;
            draw_play_screen(*g, in, f.width, f.height);
            passes = 0;
            state.ResumeTiming();
        }
        ++passes;
        bool draw = false;
        for (int t = 0; t < 64; ++t) play_pass(*g, &draw);
        const int drawn_before = kit::cached_area_redraws();
        const long long pixels_before = kit::cached_area_pixels_redrawn();
        draw_play_screen(*g, in, f.width, f.height);
        drawn += kit::cached_area_redraws() - drawn_before;
        pixels += kit::cached_area_pixels_redrawn() - pixels_before;
    }
    const double frames = double(state.iterations());
    state.counters["areas_drawn"] = drawn / frames;
    // In screens' worth of pixels.
    state.counters["screens_drawn"] = double(pixels) / frames / (double(f.width) * f.height);
}
BENCHMARK(BM_PassAtSpeed64Late)->Unit(benchmark::kMillisecond);

}  // namespace
