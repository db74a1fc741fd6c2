// The play screen's frame costs on the headless backend at 1024x768, with a
// game after 60 simulated days: the whole frame with the eleven windows
// open (goal: median 4 ms), and one pass at speed 64, i.e. 64 ticks and
// one frame (goal: 6 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/clock.h"
#include "app/gui/screen_fixture.h"
#include "app/input.h"
#include "core/paths.h"
#include "kit/kit.h"
#include "ui/gui/play_screen.h"
#include "ui/windows.h"
#include "world/game_state.h"

namespace {

ScreenFixture& mid_game() {
    static ScreenFixture* f = [] {
        auto* fixture = new ScreenFixture;
        std::string error;
        if (!open_screen_fixture(*fixture, executable_folder(), 1024, 768, 1, 60, &error)) {
            std::fprintf(stderr, "bench: %s\n", error.c_str());
            std::exit(1);
        }
        std::atexit([] { close_screen_fixture(*f); });
        return fixture;
    }();
    return *f;
}

// Argument 0: a frame in which no window changed, so every body is copied
// from the picture the kit kept (the usual frame); 1: every window changed
// since the last frame, so every body is drawn into its picture again; 2:
// the kept pictures switched off, every body drawn directly.
void BM_PlayScreenAllWindows(benchmark::State& state) {
    ScreenFixture& f = mid_game();
    GameState& g = *f.game;
    g.tick = 7200;
    open_all_windows(g, f.width, f.height);
    InputState in;
    in.mouse_x = 500;
    in.mouse_y = 400;
    const int how = int(state.range(0));
    kit::use_cached_areas(how != 2);
    for (auto _ : state) {
        if (how == 1) kit::forget_cached_areas();
        draw_play_screen(g, in, f.width, f.height);
    }
    kit::use_cached_areas(true);
}
BENCHMARK(BM_PlayScreenAllWindows)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// 64 ticks of the working day and one frame with every window open, as
// consecutive passes of a game: the passes start in turn from two states 64
// ticks apart, so each frame follows the one a game would have drawn before
// it. Windows whose contents moved on are drawn again; the others, and the
// map, are copied.
void BM_PassAtSpeed64(benchmark::State& state) {
    ScreenFixture& f = mid_game();
    static const std::unique_ptr<GameState> starts[2] = {make_game_state(), make_game_state()};
    static const bool made = [&] {
        *starts[0] = *f.game;
        starts[0]->tick = 6000;
        starts[0]->view.running_speed = 64;
        open_all_windows(*starts[0], f.width, f.height);
        *starts[1] = *starts[0];
        bool draw = false;
        for (int t = 0; t < 64; ++t) play_pass(*starts[1], &draw);
        return true;
    }();
    benchmark::DoNotOptimize(made);
    auto g = make_game_state();
    InputState in;
    int turn = 0;
    const int drawn_before = kit::cached_area_redraws();
    for (auto _ : state) {
        state.PauseTiming();
        *g = *starts[turn];
        turn ^= 1;
        state.ResumeTiming();
        bool draw = false;
        for (int t = 0; t < 64; ++t) play_pass(*g, &draw);
        draw_play_screen(*g, in, f.width, f.height);
    }
    // Of the eleven window bodies and the map, how many a frame draws afresh.
    state.counters["areas_drawn"] =
        double(kit::cached_area_redraws() - drawn_before) / double(state.iterations());
}
BENCHMARK(BM_PassAtSpeed64)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The frame with only window `i` open (-1: the map and the bar alone), to
// see what each window adds.
void BM_PlayScreenOneWindow(benchmark::State& state) {
    ScreenFixture& f = mid_game();
    GameState& g = *f.game;
    g.tick = 7200;
    const int only = int(state.range(0));
    open_all_windows(g, f.width, f.height);
    for (int i = 0; i < kMapToggle; ++i) g.view.windows[i].open = i == only;
    InputState in;
    in.mouse_x = 500;
    in.mouse_y = 400;
    for (auto _ : state) draw_play_screen(g, in, f.width, f.height);
}
BENCHMARK(BM_PlayScreenOneWindow)->DenseRange(-1, 10)->Unit(benchmark::kMicrosecond);

}  // namespace
