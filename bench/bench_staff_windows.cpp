// The staff and company windows with a full pool: applicants, clerks,
// craftsmen, company and log open together, 500 people in the pool (200
// clerks and 200 craftsmen of the player's shop, 100 applicants) and a long
// log, each window at the height it opens with. Goal: one frame of the five
// windows within 2 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/game_data.h"
#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/screen_fixture.h"
#include "app/system_record.h"
#include "company/applicant_list.h"
#include "company/company_status.h"
#include "company/gui/company_windows.h"
#include "company/gui/staff_windows.h"
#include "company/recruitment.h"
#include "company/staff_moves.h"
#include "core/paths.h"
#include "kit/kit.h"
#include "world/event_log.h"
#include "world/game_state.h"

namespace {

std::unique_ptr<GameState> full_pool() {
    auto g = make_game_state();
    load_data_files(*g);
    GameState& s = *g;
    s.player_shop = 0;
    s.shop_count = 5;
    for (int w = 0; w < 10; ++w) s.shops[0].weapon_state[w * 10] = kWeaponDeveloped;
    s.view.production_line[0] = 0;
    for (int i = 0; i < kPoolSize; ++i) {
        StaffMember& m = s.staff[i];
        m.name = "社員" + std::to_string(i);
        m.appearance = i % 40;
        m.role = i < 200 || (i >= 400 && i % 2 == 0) ? kClerk : kCraftsman;
        m.stamina = m.skill_a = m.skill_b = 100 + i % 150;
        m.level = 1 + i % 40;
        m.shop = 0;
        m.state = kStaffSeeker;
        for (int k = 0; k < kKnownRows; ++k) m.known[k][0] = i % 3 != 0;
        if (i < 400) hire(s, i, 0);
    }
    for (int i = 200; i < 400; ++i) move_to_post(s, i, (i % 10) * 10);
    rebuild_applicant_list(s);
    for (int d = 0; d < 2000; ++d) {
        s.day = d / 10;
        add_log(s, "「鋼のショートソード」販売開始！", 0, d % 5);
    }
    bonus_list(s);
    return g;
}

void BM_StaffWindowsFrame(benchmark::State& state) {
    set_program_folder(executable_folder());
    if (!start_headless_screen(1024, 768)) {
        state.SkipWithError("the headless kit does not start");
        return;
    }
    auto g = full_pool();
    load_images(g->data);
    struct Window {
        int x, width;
        int (*draw)(const GameState&, const ContentArea&);
    } windows[] = {{0, 310, draw_applicant_window},
                   {60, 350, draw_clerk_window},
                   {200, 350, draw_craftsman_window},
                   {500, 300, draw_company_window},
                   {700, 300, draw_log_window}};
    const int only = int(state.range(0)), how = int(state.range(1));
    kit::use_cached_areas(how != 2);
    for (auto _ : state) {
        if (how == 1) kit::forget_cached_areas();
        for (int i = 0; i < 5; ++i) {
            if (only >= 0 && i != only) continue;
            const Window& w = windows[i];
            ContentArea a;
            a.x = w.x;
            a.y = 124;
            a.width = w.width;
            a.height = 372;  // the windows' opening height, 400, less the title bar
            // As the play screen draws a body: into the picture kept for it.
            kit::begin_cached_area(i, a.x, a.y, a.x + a.width, a.y + a.height);
            kit::draw_box(a.x, a.y, a.x + a.width, a.y + a.height, kit::rgb(240, 228, 196), true);
            kit::set_clip(a.x, a.y, a.x + a.width, a.y + a.height);
            benchmark::DoNotOptimize(w.draw(*g, a));
            kit::clear_clip();
            kit::end_cached_area();
        }
    }
    kit::use_cached_areas(true);
    stop_headless_screen();
}
// First argument -1: all five windows together; 0..4 one window alone.
// Second: 0 nothing changed since the last frame (each body copied from
// its kept picture), 1 every window changed (each drawn into its picture
// again), 2 kept pictures off (drawn directly).
BENCHMARK(BM_StaffWindowsFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Args({-1, 0})
    ->Args({-1, 1})
    ->Args({-1, 2})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {2}});

}  // namespace
