/*
 * Runs the end-of-play result as a modal screen. make_result_screen stores a ResultView and a
 * pointer to the state; modal_step handles presses and modal_draw paints the screen. Both find the
 * two buttons through result_button with the current screen size, so hit-testing always matches
 * what is drawn. A press stores the choice that run_result_screen returns, unless the modal loop
 * itself reports -1.
 */
#include "company/gui/result_screen.h"

#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/modal.h"
#include "app/gui/toolkit.h"
#include "app/icon_numbers.h"
#include "frontend/gui/front_screens.h"
#include "kit/kit.h"
#include "world/game_state.h"
#include "world/sounds.h"

namespace {

void text_centre(int cx, int y, const std::string& s, kit::Color c, kit::Color shadow, int f) {
    draw_text(cx - kit::text_width(s, font(f)) / 2, y, s, c, shadow, f);
}

}  // namespace

Rect result_button(int index, int w, int h) {
    // Buttons are 150 wide with their left edges 190 apart, the first starting 170 left of centre.
    // On an 800-wide screen, button 0 spans 230 to 380 and button 1 spans 420 to 570, symmetric
    // about 400.
    return {w / 2 - 170 + 190 * index, h / 2 + 150, 150, 36};
}

ResultScreen make_result_screen(const GameState& g) {
    ResultScreen s;
    // Only the pointer is kept, so the state must outlive the screen; modal_draw reads shop
    // colours through it.
    s.game = &g;
    s.view = result_view(g);
    return s;
}

int modal_step(ResultScreen& s, const InputState& in) {
    // Only a left press in this step counts; hovering or releasing never ends the modal.
    if (!in.left_pressed) return 0;
    for (int i = 0; i < 2; ++i) {
        if (!result_button(i, kit::screen_width(), kit::screen_height())
                 .contains(in.mouse_x, in.mouse_y))
            continue;
        // Button index 0 gives choice 1 (title) and index 1 gives choice 0 (play on), matching the
        // label order in modal_draw.
        s.choice = i == 0 ? 1 : 0;
        play_effect(kSoundConfirm);
        return 1;
    }
    return 0;
}

void modal_draw(const ResultScreen& s) {
    const Assets& as = assets();
    const int w = kit::screen_width(), h = kit::screen_height();
    const int cx = w / 2, cy = h / 2;
    const ResultView& v = s.view;
    kit::clear_clip();
    kit::draw_box(0, 0, w, h, v.player_won ? kit::rgb(60, 44, 16) : kit::rgb(24, 26, 40), true);
    draw_panel(cx - 300, cy - 220, 600, 440, 5);
    draw_panel(cx - 280, cy - 200, 560, 70, 3);
    // The heading in large letters, golden for a win.
    const kit::Color head = v.player_won ? kit::rgb(255, 210, 60) : kit::rgb(180, 190, 230);
    text_centre(cx, cy - 186, v.heading, head, as.black, 4);
    // With no winner index or an empty name, the emblem and name are left out.
    if (v.winner >= 0 && v.winner_name.size() > 0) {
        const GameState& g = *s.game;
        kit::draw_image_rotated(as.icons[icon::kShopEmblemFirst + v.winner], cx - 200, cy - 50, 3.0,
                                0.0);
        draw_text(cx - 160, cy - 64, v.winner_name,
                  kit::rgb(g.shops[v.winner].colour >> 16 & 255,
                           g.shops[v.winner].colour >> 8 & 255, g.shops[v.winner].colour & 255),
                  as.black, 1);
    }
    kit::draw_image_rotated(as.icons[v.player_won ? icon::kTrophy : icon::kBlackness], cx + 210,
                            cy - 50, 3.0, 0.0);
    draw_lines(cx - 200, cy - 10, v.text, as.white, as.black, 1);
    draw_lines(cx - 200, cy + 40, v.line, as.white, as.black, 0);
    draw_text(cx - 200, cy + 90, "記録と勲章はこの画面を閉じると更新されます",
              kit::rgb(200, 200, 210), as.black, 2);
    static const char* const labels[2] = {kBackToTitle, kKeepPlaying};
    // Input is read here only to highlight the button under the pointer: panel style 2 under it,
    // 10 otherwise.
    InputState in = input();
    for (int i = 0; i < 2; ++i) {
        const Rect b = result_button(i, w, h);
        draw_panel(b.x, b.y, b.w, b.h, b.contains(in.mouse_x, in.mouse_y) ? 2 : 10);
        text_centre(b.x + b.w / 2, b.y + 8, labels[i], as.black, as.white, 0);
    }
}

int run_result_screen(const GameState& g) {
    show_help_once(kResultHelpTopic);
    ResultScreen s = make_result_screen(g);
    if (run_modal(s) == -1) return -1;
    return s.choice;
}
