// Whole-game costs: the tick of every subsystem with a full region, the day
// rollover, the month end, saving and loading a full game, and start-up to
// the first title frame. Goals: 64 ticks within 1 ms, a rollover within
// 2 ms, a month end within 5 ms, a full save within 20 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/clock.h"
#include "app/game_data.h"
#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/simulator.h"
#include "app/system_record.h"
#include "core/binio.h"
#include "core/paths.h"
#include "core/random.h"
#include "frontend/save_file.h"
#include "kit/kit.h"
#include "world/calendar.h"
#include "world/game_state.h"
#include "world/hunters.h"

namespace {

constexpr std::uint32_t kSeed = 42;

// A game in its second month with the player's shop on autopilot, every
// hunter slot filled. Made once; each benchmark copies it.
const GameState& full_game() {
    static std::unique_ptr<GameState> game = [] {
        auto g = make_game_state();
        static const std::string scratch =
            use_scratch_program_folder(executable_folder() + "/File/data");
        std::atexit([] { remove_scratch_folder(scratch); });
        std::string error;
        if (scratch.empty() || sim_new_game(*g, 1, 1, kSeed, &error) != 1) {
            std::fprintf(stderr, "bench_game: %s\n", error.c_str());
            std::exit(1);
        }
        while (g->day < 30) sim_run_day(*g, kSeed, true);
        while (create_hunter(*g, random(g->rng, 5) + 1, -1) == 1) {
        }
        return g;
    }();
    return *game;
}

// A working day at the top speed, 08:00 to 17:00 in frames of 64 ticks.
// Every iteration starts again from the same state (so the work does not
// drift with the number of iterations); the reported time is the average
// frame, and `worst_frame_us` the slowest frame seen. On a shared machine
// that one also catches the scheduler, so each frame's median over the
// iterations is kept too: `slowest_frame_us` is the highest of those, at
// the game time in the label, against `median_frame_us`. The
// slowest is a wave of the hunters' own decisions, not one tick: most of
// them come back from their morning trip at noon and set out again within
// a few frames, each with a battle at departure.
void BM_GameTicks64(benchmark::State& state) {
    auto start = std::make_unique<GameState>(full_game());
    start->tick = kWorkStartTick;
    auto g = std::make_unique<GameState>(*start);
    using Clock = std::chrono::steady_clock;
    double worst = 0;
    std::vector<std::vector<double>> by_frame;
    for (auto _ : state) {
        *g = *start;
        double spent = 0;
        int frames = 0;
        while (g->tick + 64 <= kLastDungeonTick) {
            const auto began = Clock::now();
            for (int i = 0; i < 64; ++i) run_tick(*g);
            const double frame = std::chrono::duration<double>(Clock::now() - began).count();
            spent += frame;
            worst = std::max(worst, frame);
            if (int(by_frame.size()) <= frames) by_frame.emplace_back();
            by_frame[frames].push_back(frame);
            ++frames;
        }
        state.SetIterationTime(spent / frames);
    }
    auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    std::vector<double> medians;
    for (const auto& f : by_frame) medians.push_back(median(f));
    // ZV_BENCH_FRAMES=1 lists every frame's median on stderr: where in the
    // day the time goes.
    if (std::getenv("ZV_BENCH_FRAMES") != nullptr) {
        for (std::size_t k = 0; k < medians.size(); ++k) {
            const int tick = kWorkStartTick + 64 * int(k);
            std::fprintf(stderr, "%02d:%02d %6.0f us\n", tick / kTicksPerHour,
                         tick % kTicksPerHour / 10, medians[k] * 1e6);
        }
    }
    const auto slowest = std::max_element(medians.begin(), medians.end());
    const int at = kWorkStartTick + 64 * int(slowest - medians.begin());
    state.counters["hunters"] = g->hunters_alive;
    state.counters["worst_frame_us"] = worst * 1e6;
    state.counters["median_frame_us"] = median(medians) * 1e6;
    state.counters["slowest_frame_us"] = *slowest * 1e6;
    char label[40];
    std::snprintf(label, sizeof label, "slowest frame at %02d:%02d", at / kTicksPerHour,
                  at % kTicksPerHour / 10);
    state.SetLabel(label);
}
BENCHMARK(BM_GameTicks64)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(10);

// day_rollover from the last tick of day `day_in_month` of the second month.
void rollover(benchmark::State& state, int day_in_month) {
    const GameState& base = full_game();
    auto g = std::make_unique<GameState>(base);
    for (auto _ : state) {
        state.PauseTiming();
        *g = base;
        g->day = kDaysPerMonth + day_in_month;
        g->month_index = g->day / kDaysPerMonth;
        g->tick = kDayEndTick;
        state.ResumeTiming();
        day_rollover(*g);
    }
}
// One mid-month rollover of a played game (no month end).
void BM_DayRollover(benchmark::State& state) {
    rollover(state, 5);
}
BENCHMARK(BM_DayRollover)->Unit(benchmark::kMicrosecond);
// The rollover into the third month runs the month end as well.
void BM_MonthEnd(benchmark::State& state) {
    rollover(state, kDaysPerMonth - 1);
}
BENCHMARK(BM_MonthEnd)->Unit(benchmark::kMicrosecond);

void BM_SaveFullGame(benchmark::State& state) {
    const GameState& g = full_game();
    const std::string path = program_folder() + "/File/save/bench.dat";
    std::string error;
    for (auto _ : state) {
        if (sim_save(g, path, &error) != 1) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
}
BENCHMARK(BM_SaveFullGame)->Unit(benchmark::kMillisecond);

// The part of the daily autosave spent before any file is touched: the
// game turned into the save's bytes.
void BM_EncodeFullGame(benchmark::State& state) {
    const GameState& g = full_game();
    for (auto _ : state) benchmark::DoNotOptimize(encode_save(g));
}
BENCHMARK(BM_EncodeFullGame)->Unit(benchmark::kMillisecond);

// The frame that holds the daily autosave at the top speed: 64 ticks from
// just before 08:00, the game encoded and handed to the background writer
// at 08:00. The file work goes on behind the frame; each iteration waits
// for it before the next, untimed. Goal: within 6 ms.
void BM_AutosaveFrame(benchmark::State& state) {
    auto start = std::make_unique<GameState>(full_game());
    start->tick = kWorkStartTick - 10;
    SlotList slots;
    slots.slots.assign(1, SAVE_RABEL::DATA{});
    slots.slots[0].file_name = "bench-autosave.dat";
    start->slot_list = &slots;
    start->save_slot = 0;
    auto g = std::make_unique<GameState>(*start);
    for (auto _ : state) {
        state.PauseTiming();
        finish_autosave(*g);
        *g = *start;
        state.ResumeTiming();
        for (int i = 0; i < 64; ++i) run_tick(*g);
    }
    if (finish_autosave(*g) != 1) state.SkipWithError("the autosave was not written");
    state.counters["hunters"] = g->hunters_alive;
}
BENCHMARK(BM_AutosaveFrame)->Unit(benchmark::kMillisecond);

void BM_LoadFullGame(benchmark::State& state) {
    const GameState& base = full_game();
    const std::string path = program_folder() + "/File/save/bench.dat";
    std::string error;
    if (sim_save(base, path, &error) != 1) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto g = std::make_unique<GameState>(base);
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes;
        read_file(path, &bytes);
        if (!decode_save(bytes, *g)) {
            state.SkipWithError("the save does not read back");
            break;
        }
    }
}
BENCHMARK(BM_LoadFullGame)->Unit(benchmark::kMillisecond);

// Launch to the first title frame on the headless kit: fonts, settings,
// data files, every image and sound, then one frame of the title picture.
void BM_StartUpToTitle(benchmark::State& state) {
    set_program_folder(executable_folder());
    for (auto _ : state) {
        SystemRecord& sys = system_record();
        load_system_record(sys);
        kit::Config config;
        config.backend = kit::Backend::Headless;
        config.width = 1024;
        config.height = 768;
        if (kit::start(config) != 1) {
            state.SkipWithError("the headless kit does not start");
            break;
        }
        create_fonts(config.height);
        auto g = make_game_state();
        load_data_files(*g);
        load_images(g->data);
        load_sounds();
        kit::clear_screen();
        kit::draw_image_stretched(assets().title_images[2], 0, 0, config.width, config.height);
        kit::present();
        free_assets();
        kit::stop();
    }
}
BENCHMARK(BM_StartUpToTitle)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
