// The weapon window with all 400 weapons in its folders, drawn on the
// headless kit with the real assets and fonts: one frame of its contents
// should take at most 1 ms. Also the window's handler under the pointer.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/game_data.h"
#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/screen_fixture.h"
#include "app/system_record.h"
#include "core/paths.h"
#include "kit/kit.h"
#include "world/game_state.h"
#include "world/gui/weapon_window.h"
#include "world/weapon_view.h"

namespace {

// Every weapon developed and on the shelves, spread over the folders, with
// stock, factors and a few recent sales.
std::unique_ptr<GameState> full_shelves() {
    auto g = make_game_state();
    set_program_folder(executable_folder());
    load_data_files(*g);
    Shop& s = g->shops[0];
    s.featured_slots = 3;
    for (int w = 0; w < kShopWeapons; ++w) {
        s.weapon_state[w] = w % 5 == 0 ? kWeaponDevelopable : kWeaponDeveloped;
        s.stock[w] = w % 37;
        s.work_progress[w] = w * 13;
        s.work_power[w] = w % 3;
        s.appeal_factor[w] = s.attack_factor[w] = s.durability_factor[w] = 1.1;
        s.unit_cost_mult[w] = s.unit_time_mult[w] = 0.9;
        g->view.recently_sold[w] = w % 4 * 10;
    }
    rebuild_weapon_folders(*g);
    for (int w = 0; w < kShopWeapons; w += 2) move_weapon_to_folder(*g, w, kFolderSwords + w / 100);
    for (int w = 1; w < 60; w += 2) move_weapon_to_folder(*g, w, kFolderDiscontinued);
    for (int w : {3, 103, 203}) move_weapon_to_folder(*g, w, kFolderFeatured);
    return g;
}

void BM_DrawWeaponWindow(benchmark::State& state) {
    if (!start_headless_screen(1024, 768)) {
        state.SkipWithError("the headless kit does not start");
        return;
    }
    auto g = full_shelves();
    load_images(g->data);
    g->view.weapon_key = static_cast<int>(state.range(0));
    ContentArea a;
    a.x = 40;
    a.y = 128;
    a.width = 350;
    a.height = 640 - 28;
    a.scroll = static_cast<int>(state.range(1));
    draw_weapon_window(*g, a);  // the first frame renders the texts into the cache
    for (auto _ : state) {
        kit::set_clip(a.x, a.y, a.x + a.width, a.y + a.height);
        benchmark::DoNotOptimize(draw_weapon_window(*g, a));
    }
    kit::clear_clip();
    stop_headless_screen();
}
// Attack and appeal keys; the top and the middle of the folders.
BENCHMARK(BM_DrawWeaponWindow)->Args({0, 0})->Args({2, 600})->Unit(benchmark::kMicrosecond);

void BM_WeaponWindowHover(benchmark::State& state) {
    auto g = full_shelves();
    ContentPointer p;
    p.x = 200;
    p.y = 500;
    p.scroll = 600;
    for (auto _ : state) {
        g->view.hover_id = -1;
        weapon_window_input(*g, p);
        benchmark::DoNotOptimize(g->view.hover_id);
    }
}
BENCHMARK(BM_WeaponWindowHover)->Unit(benchmark::kMicrosecond);

}  // namespace
