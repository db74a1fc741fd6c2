// Renders the four screens of a game played for a few weeks to PNG files
// (ui_shots/ in the folder ZV_TEST_PICTURES names, for a person to look at),
// at 1024 x 768 and on a wider screen; and checks what the drawers leave behind (clip, heights).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/clock.h"
#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/toolkit.h"
#include "app/input.h"
#include "app/simulator.h"
#include "app/system_record.h"
#include "core/paths.h"
#include "kit/kit.h"
#include "support/test_pictures.h"
#include "world/customer_view.h"
#include "world/game_state.h"
#include "world/gui/customer_windows.h"
#include "world/gui/weapon_window.h"
#include "world/weapon_view.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kSeed = 17;

class RenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scratch_ = use_scratch_program_folder(std::string(ZV_BUILD_DIR) + "/File/data");
        ASSERT_FALSE(scratch_.empty());
        game_ = make_game_state().release();
        std::string error;
        ASSERT_EQ(sim_new_game(*game_, 1, 1, kSeed, &error), 1) << error;
        while (game_->day < 24) ASSERT_EQ(sim_run_day(*game_, kSeed, true), 1);
        // Late morning: customers in the shop and walkers in the street.
        while (game_->tick < 7000) run_tick(*game_);
        // Some lifetime profile for the catalogue.
        SystemRecord& sys = system_record();
        // Every third weapon gets a made count from 1 to 7, namely w % 7 + 1; weapon 9, for
        // example, gets 3.
        for (int w = 0; w < kWeaponCount; w += 3) sys.weapon_units_made[w] = w % 7 + 1;
        sys.weapon_best_improvement[0] = 12;
        fs::current_path(fs::temp_directory_path());
        remove_scratch_folder(scratch_);
        // The drawing tests run with the program folder set to the build tree, because the scratch
        // folder is gone by now.
        set_program_folder(ZV_BUILD_DIR);
    }
    static void TearDownTestSuite() {
        delete game_;
        set_program_folder("");
    }

    // Starts a headless kit without audio at w x h and records that size in the system record.
    // Fonts sized from the height and the game's images are then loaded. Each pass over a screen
    // size starts here and ends with TearDown.
    void start(int w, int h) {
        kit::Config config;
        config.backend = kit::Backend::Headless;
        config.audio = false;
        config.width = w;
        config.height = h;
        ASSERT_EQ(kit::start(config), 1);
        SystemRecord& sys = system_record();
        sys.screen_width = w;
        sys.screen_height = h;
        create_fonts(h);
        ASSERT_EQ(load_images(game_->data), 1);
    }
    // The loops call this themselves between screen sizes, so each start begins with no assets
    // loaded and no kit running.
    void TearDown() override {
        free_assets();
        kit::stop();
    }
    static std::string shot(const std::string& name) {
        return test_picture_path("ui_shots/" + name);
    }

    // A window frame as the window manager draws it, then its contents.
    static int window(int x, int y, int w, int h, const char* title, ContentDrawer draw,
                      int scroll = 0) {
        // The title panel is 32 high and the body panel starts at y + 28, overlapping it by 4
        // pixels. The content area begins at that same line.
        draw_panel(x, y, w, 32, 5);
        draw_panel(x, y + 28, w, h - 28, 3);
        draw_text(x + 28, y + 7, title, assets().white, assets().black, 0);
        ContentArea a;
        a.x = x;
        a.y = y + 28;
        a.width = w;
        a.height = h - 28;
        a.scroll = scroll;
        // The drawer runs inside the body clip. Its return value, the content height, is handed
        // back for comparison with the layout functions.
        restore_body_clip(a);
        const int height = draw(*game_, a);
        // Clearing the clip lets the tooltips drawn later reach outside every window.
        kit::clear_clip();
        return height;
    }

    // Created once in SetUpTestSuite and deleted in TearDownTestSuite. Tests change it in place,
    // so ShopFrontAtDawnInTheRainAndWide puts back the tick and weather it alters.
    static GameState* game_;
    static std::string scratch_;
};
GameState* RenderTest::game_ = nullptr;
std::string RenderTest::scratch_;

TEST_F(RenderTest, PlayWindowsOfAMidGame) {
    for (auto [w, h] : {std::pair{1024, 768}, {1600, 900}}) {
        start(w, h);
        GameState& g = *game_;
        // Feature the first weapon of "new" and discontinue another, so
        // every kind of folder shows something.
        if (g.view.folder_count[kFolderNew] > 2) {
            move_weapon_to_folder(g, g.view.folder[kFolderNew][0], kFolderFeatured);
            move_weapon_to_folder(g, g.view.folder[kFolderNew][1], kFolderDiscontinued);
        }
        kit::set_clear_color(kit::rgb(70, 90, 60));
        kit::clear_screen();
        kit::draw_image(assets().map_image, 0, 0);
        const int weapons = window(20, 100, 350, 560, "武器情報", draw_weapon_window);
        // Each drawer must return exactly the height its layout function gives for the same width.
        EXPECT_EQ(weapons, weapon_layout(g, 350).height);
        const int customers = window(390, 100, 200, 420, "来客情報", draw_customer_window);
        EXPECT_EQ(customers, customer_content_height(g));
        const int front = window(610, 100, 300, 300, "店舗風景", draw_shop_front);
        EXPECT_EQ(front, shop_front_content_height(300));
        // The tooltips at the pointer: a weapon and a customer.
        const int weapon = g.view.folder[kFolderNew][0];
        draw_weapon_tooltip(g, weapon, 380, 420);
        const std::vector<CustomerRow> rows = customer_rows(g);
        // The customer tooltip is drawn only when customer_rows has at least one row.
        if (!rows.empty()) draw_customer_detail(g, rows[0].hunter, 600, 560);
        const std::string name = "w17-play-" + std::to_string(w) + ".png";
        EXPECT_EQ(kit::save_screenshot_png(shot(name)), 1);
        TearDown();
    }
}

TEST_F(RenderTest, ShopFrontAtDawnInTheRainAndWide) {
    start(1024, 768);
    GameState& g = *game_;
    // The narrow view is drawn at tick 4300 with weather 3, the wide one at the saved tick with
    // weather 2. Both values are restored afterwards.
    const int tick = g.tick, weather = g.weather;
    g.tick = 4300;
    g.weather = 3;
    kit::clear_screen();
    window(20, 100, 300, 300, "店舗風景", draw_shop_front);
    g.tick = tick;
    g.weather = 2;
    window(340, 100, 650, 560, "店舗風景", draw_shop_front);
    g.weather = weather;
    EXPECT_EQ(kit::save_screenshot_png(shot("w17-shop-front.png")), 1);
}

TEST_F(RenderTest, WeaponCatalogue) {
    for (auto [w, h] : {std::pair{1024, 768}, {1600, 900}}) {
        start(w, h);
        CatalogueScreen s;
        s.game = game_;
        s.tab = 0;
        s.hovered = 0;  // weapon 0, made
        InputState in;
        // The catalogue panel is 800 x 670 and centred. At 1024 x 768 its corner is (112, 49), so
        // the pointer goes to (162, 110).
        in.mouse_x = (w - 800) / 2 + 50;
        in.mouse_y = (h - 670) / 2 + 56 + 5;
        EXPECT_EQ(modal_step(s, in), 0);
        EXPECT_EQ(s.hovered, 0);
        modal_draw(s);
        EXPECT_EQ(kit::save_screenshot_png(shot("w17-catalogue-" + std::to_string(w) + ".png")), 1);
        // An unknown weapon on the spear tab.
        in.left_pressed = 1;
        // The press lands 58 pixels from the panel's left and 20 from its top, and after it
        // modal_step has set tab 1.
        in.mouse_x = (w - 800) / 2 + 8 + 40 + 10;
        in.mouse_y = (h - 670) / 2 + 20;
        modal_step(s, in);
        EXPECT_EQ(s.tab, 1);
        in = InputState{};
        in.mouse_x = (w - 800) / 2 + 50;
        in.mouse_y = (h - 670) / 2 + 56 + 30 + 5;
        modal_step(s, in);
        modal_draw(s);
        EXPECT_EQ(
            kit::save_screenshot_png(shot("w17-catalogue-unknown-" + std::to_string(w) + ".png")),
            1);
        in = InputState{};
        in.right_pressed = 1;
        // Only the right press makes modal_step answer 1; every step before it answered 0 or went
        // unchecked.
        EXPECT_EQ(modal_step(s, in), 1);
        TearDown();
    }
}

}  // namespace
