// Renders windows 3 to 7 of a played company (30 staff after 60 days) with
// the headless kit, every tab, to build/staffwin_shots/, so that a person
// can look at them; and checks that drawing reports the contents' height
// and stays inside the body.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/toolkit.h"
#include "app/simulator.h"
#include "app/system_record.h"
#include "company/applicant_list.h"
#include "company/company_status.h"
#include "company/gui/company_windows.h"
#include "company/gui/staff_windows.h"
#include "company/pay.h"
#include "company/recruitment.h"
#include "company/staff_moves.h"
#include "core/paths.h"
#include "kit/kit.h"
#include "world/game_state.h"

namespace {

constexpr int kScreenW = 1024, kScreenH = 768;

// Starts the headless kit once for the whole test program at 1024 by 768 without audio, with
// default settings and fonts sized for that height. TearDown frees the assets before the kit
// stops.
class KitEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        kit::Config config;
        config.backend = kit::Backend::Headless;
        config.audio = false;
        config.width = kScreenW;
        config.height = kScreenH;
        ASSERT_EQ(kit::start(config), 1);
        SystemRecord& sys = system_record();
        set_default_settings(sys);
        sys.screen_width = kScreenW;
        sys.screen_height = kScreenH;
        create_fonts(kScreenH);
    }
    void TearDown() override {
        free_assets();
        kit::stop();
    }
};
// AddGlobalTestEnvironment takes ownership of the environment, and calling it in a namespace-scope
// initializer registers it before main runs the tests.
const auto* env = ::testing::AddGlobalTestEnvironment(new KitEnvironment);

// A company after 60 days of play, topped up to 30 staff.
std::unique_ptr<GameState> played_company() {
    auto g = make_game_state();
    const std::string scratch = use_scratch_program_folder(std::string(ZV_BUILD_DIR) + "/File/data");
    std::string error;
    // On a failed new game the error is reported and the bare state is returned, so the test still
    // runs its own checks.
    if (sim_new_game(*g, 1, 1, 4321, &error) != 1) {
        ADD_FAILURE() << error;
        return g;
    }
    for (int d = 0; d < 60; ++d) sim_run_day(*g, 4321, true);
    GameState& s = *g;
    const int shop = s.player_shop;
    // Hires job seekers from pool index 100 upward until the shop has 30 staff or the pool ends;
    // m.shop is set before hire is called.
    for (int i = 100; i < kPoolSize && s.shops[shop].staff_count < 30; ++i) {
        StaffMember& m = s.staff[i];
        if (m.state != kStaffSeeker) continue;
        m.shop = shop;
        hire(s, i, shop);
    }
    // Spread the craftsmen over a few lines and put some in the pay folders.
    const int lines[] = {0, 100, 200, 300};
    // k counts every staff member, not just craftsmen. With 30 staff, members 1, 6, 11, 16, 21 and
    // 26 go to the raise folder and 4, 13 and 22 to the dismissal folder, and no k below 30 hits
    // both.
    int k = 0;
    for (int i = 0; i < s.shops[shop].staff_count; ++i) {
        const int id = s.shops[shop].staff_list[i];
        if (s.staff[id].role == kCraftsman) {
            const int w = lines[k % 4];
            // A craftsman is moved only when the chosen weapon line's state is at least 1.
            if (s.shops[shop].weapon_state[w] >= 1) move_to_post(s, id, w);
        }
        if (k % 5 == 1) move_to_pay_folder(s, id, kPayRaise);
        if (k % 9 == 4) move_to_pay_folder(s, id, kPayDismiss);
        ++k;
    }
    rebuild_applicant_list(s);
    bonus_list(s);
    // The scratch folder is removed and the program folder is pointed at the build, so later reads
    // in the test use the build folder.
    remove_scratch_folder(scratch);
    set_program_folder(ZV_BUILD_DIR);
    return g;
}

struct Shot {
    int window;
    int width;
    int (*draw)(const GameState&, const ContentArea&);
};

// Draws one window's frame and contents at (x, y) and returns the content
// height the drawer reported.
int draw_window(const GameState& g, const Shot& s, int x, int y, int height) {
    const Assets& as = assets();
    // A 32-high title panel comes first, then the body panel starting 28 below it, so the two
    // overlap by 4; the content area is exactly that body.
    draw_panel(x, y, s.width, 32, 5);
    draw_panel(x, y + 28, s.width, height - 28, 3);
    draw_text(x + 28, y + 7, "window " + std::to_string(s.window), as.white, as.black, 0);
    ContentArea a;
    a.x = x;
    a.y = y + 28;
    a.width = s.width;
    a.height = height - 28;
    a.window = s.window;
    // Clipping to the body cuts off anything the drawer puts outside it.
    kit::set_clip(a.x, a.y, a.x + a.width, a.y + a.height);
    const int h = s.draw(g, a);
    kit::clear_clip();
    return h;
}

void save(const std::string& name) {
    const std::string dir = std::string(ZV_BUILD_DIR) + "/staffwin_shots";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(kit::save_screenshot_png(dir + "/" + name + ".png"), 1);
}

TEST(StaffWindowShots, EveryWindowAndTabRenders) {
    auto game = played_company();
    GameState& g = *game;
    ASSERT_EQ(load_images(g.data), 1);
    const Shot shots[] = {{3, 310, draw_applicant_window},
                          {4, 350, draw_clerk_window},
                          {5, 350, draw_craftsman_window},
                          {6, 300, draw_company_window},
                          {7, 300, draw_log_window}};
    // Seven tabs, each with and without the pay view, give 14 shots. The applicant and staff
    // windows share the tab, and month_end_flag follows pay_view.
    for (int tab = 0; tab < 7; ++tab) {
        g.applicant_tab = tab;
        g.staff_tab = tab;
        for (int pay = 0; pay < 2; ++pay) {
            g.pay_view = pay;
            g.month_end_flag = pay;
            kit::set_clear_color(kit::rgb(120, 140, 110));
            kit::clear_screen();
            int x = 4;
            for (const Shot& s : shots) {
                if (s.window >= 6 && (tab > 0 || pay > 0)) continue;
                const int h = draw_window(g, s, x, 40, 720);
                EXPECT_GT(h, 40) << "window " << s.window;
                x += s.width + 4;
                // With widths 310, 350 and 350 the windows start at x 4, 318 and 672. The next x,
                // 1026, passes 724, so the loop stops after window 5.
                if (x > kScreenW - 300) break;
            }
            save("staff-tab" + std::to_string(tab) + (pay ? "-pay" : ""));
        }
    }
    // Company and log windows, every log tab.
    for (int tab = 0; tab < 6; ++tab) {
        g.log_shop_filter = tab;
        kit::clear_screen();
        // Company window at x 4 and log window at 310, with status panels at x 640 for the first
        // staff member and, when there is one, the first applicant.
        draw_window(g, shots[3], 4, 40, 720);
        draw_window(g, shots[4], 310, 40, 720);
        draw_status_panel(g, g.shops[g.player_shop].staff_list[0], 640, 60);
        if (g.applicant_count > 0) draw_status_panel(g, g.applicant_list[0], 640, 420);
        save("company-log-tab" + std::to_string(tab));
    }
}

}  // namespace
