// Renders a sheet of everything the toolkit draws to toolkit_demo.png (in
// the folder ZV_TEST_PICTURES names, for a person to look at), with the
// generated assets when they are there.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/gui/assets.h"
#include "app/gui/toolkit.h"
#include "app/input.h"
#include "core/paths.h"
#include "kit_session.h"
#include "support/test_pictures.h"
#include "world/game_state.h"

namespace {

TEST(ToolkitDemo, RendersEveryDrawerToPng) {
    set_program_folder(ZV_BUILD_DIR);
    auto g = make_game_state();
    for (int w = 0; w < 12; ++w) {  // a row of tinted icons of one picture
        g->data.weapons[w].icon_number = 1;
        g->data.weapons[w].icon_hue = w * 21;
    }
    ASSERT_EQ(load_images(g->data), 1);
    const Assets& a = assets();
    const kit::Color black = a.black, white = a.white;

    kit::set_clear_color(kit::rgb(190, 179, 145));
    kit::clear_screen();
    kit::draw_image(a.map_image, 0, 0);
    for (int s = 0; s < 11; ++s) {
        const int x = 10 + (s % 6) * 168, y = 10 + (s / 6) * 70;
        draw_panel(x, y, 160, 60, s);
        draw_number(x + 130, y + 20, 2, s, 0, 7);
        draw_label(x + 10, y + 10, "STYLE", 1);
    }
    draw_panel(10, 160, 480, 250, 0);
    draw_text(24, 172, "武器屋ゾルベラン 店員と職人", black, white, 1);
    draw_lines(24, 204, "月末です--待遇の変更--雇用の確認をしましょう", black, white, 0);
    draw_digit_lines(24, 290, "在庫 12 本--売上 3450 G");
    draw_label(24, 340, "Select Mode", 2);
    draw_dot_text(24, 372, "Zorvelan 1.07 (", 1, 99);

    draw_panel(500, 160, 510, 250, 1);
    draw_number(700, 180, 2, 1234567, 0, 7);
    draw_number(700, 210, 2, -5, 1, 7);
    draw_number(700, 240, 2, 0, 2, 7);
    draw_number_small_last(700, 270, 1234, 0, 7);
    draw_bar(760, 180, 200, 24, 255, 0, 0);
    draw_bar(760, 214, 120, 24, 0, 0, 255);
    draw_bar(760, 248, 3, 24, 0, 120, 0);
    for (int w = 0; w < 12; ++w) kit::draw_image(a.weapon_icons[w], 520 + 40 * w, 320);
    for (int c = 0; c < 20; ++c) kit::draw_image(portrait(c), 520 + 24 * c, 370);
    for (int c = 0; c < 20; ++c) kit::draw_image(portrait(200 + c), 520 + 24 * c, 390);

    // The message box draws one pass and answers the press on its OK button
    // before flipping, so what it drew is still in the back buffer.
    kit::FakeInput fake;
    fake.mouse_x = kTestScreenW / 2 - 100;
    fake.mouse_y = kTestScreenH / 2 + 40;
    fake.buttons = 1;
    kit::use_fake_input(&fake);
    input() = InputState{};
    EXPECT_EQ(message_box("セーブしました--タイトル画面へ戻りますか？", false), 1);
    kit::use_fake_input(nullptr);

    input().mouse_x = kTestScreenW - 20;
    input().mouse_y = kTestScreenH - 20;
    help_tooltip("右下の近くでは@左上に開きます@", 4);

    const std::string path = test_picture_path("toolkit_demo.png");
    EXPECT_EQ(kit::save_screenshot_png(path), 1);
    EXPECT_TRUE(std::filesystem::exists(path));
    free_assets();
    set_program_folder("");
}

}  // namespace
