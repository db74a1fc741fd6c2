/*
 * Runs the title screen in its own loop until the player quits or confirms a new game. Each pass
 * samples input and redraws the stretched background, the centred logo and one start button, then
 * presents the frame. Confirming sets mode and difficulty to 0 and gives the new play-through a
 * freshly added save slot.
 */
#include "app/gui/pending_screens.h"

#include <cstdio>
#include <string>

#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/input_sampling.h"
#include "app/gui/toolkit.h"
#include "app/input.h"
#include "app/system_record.h"
#include "frontend/save_file.h"
#include "kit/kit.h"
#include "world/calendar.h"
#include "world/game_state.h"

int title_screen(GameState& g, int* load_requested) {
    *load_requested = 0;
    const SystemRecord& sys = system_record();
    const Assets& a = assets();
    const std::string start = "はじめから";
    for (;;) {
        sample_input();
        // A quit request leaves before anything is drawn in this pass.
        if (quit_requested() == -1) return -1;
        kit::clear_screen();
        const int w = sys.screen_width, h = sys.screen_height;
        kit::draw_image_stretched(a.title_images[2], 0, 0, w, h);
        int logo_w = 0, logo_h = 0;
        kit::image_size(a.title_images[catalogue::kTitleLogo], &logo_w, &logo_h);
        kit::draw_image(a.title_images[catalogue::kTitleLogo], (w - logo_w) / 2, h / 8);

        // The label is drawn 32 pixels in from the left edge, so the extra 64 gives equal margins
        // on both sides.
        const int bw = kit::text_width(start, font(1)) + 64, bh = 44;
        const int bx = (w - bw) / 2, by = h * 2 / 3;
        const InputState& in = input();
        // Half-open on the right and bottom: a pointer at bx + bw is outside the button.
        const bool over = in.mouse_x >= bx && in.mouse_x < bx + bw && in.mouse_y >= by &&
                          in.mouse_y < by + bh;
        draw_panel(bx, by, bw, bh, over ? 9 : 2);
        draw_text(bx + 32, by + 10, start, a.black, a.white, 1);
        kit::present();
        // Enter confirms wherever the pointer is, while a click counts only over the button.
        if ((over && in.left_pressed) || kit::key_down(kit::Key::Enter)) {
            g.game_mode = 0;
            g.difficulty = 0;
            // Confirming a new game gives it its own save file.
            list_slots();
            g.save_slot = add_slot();
            return 1;
        }
    }
}


void show_help_once(int) {}
