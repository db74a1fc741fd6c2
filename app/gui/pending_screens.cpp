#include "app/gui/pending_screens.h"

#include <cstdio>
#include <string>

#include "app/gui/fonts.h"
#include "app/gui/input_sampling.h"
#include "app/input.h"
#include "app/system_record.h"
#include "frontend/save_file.h"
#include "kit/kit.h"
#include "world/game_state.h"

int title_screen(GameState& g, int* load_requested) {
    *load_requested = 0;
    const SystemRecord& sys = system_record();
    const std::string start = "はじめから";
    for (;;) {
        sample_input();
        if (quit_requested() == -1) return -1;
        kit::clear_screen();
        int w = sys.screen_width, h = sys.screen_height;
        kit::draw_text(w / 2 - kit::text_width("ゾルベラン", font(3)) / 2, h / 4, "ゾルベラン",
                       kit::rgb(60, 40, 20), font(3));
        int bw = kit::text_width(start, font(1)) + 40;
        int bx = w / 2 - bw / 2, by = h * 2 / 3;
        const InputState& in = input();
        bool over = in.mouse_x >= bx && in.mouse_x < bx + bw && in.mouse_y >= by && in.mouse_y < by + 40;
        kit::draw_box(bx, by, bx + bw, by + 40, over ? kit::rgb(120, 80, 40) : kit::rgb(90, 60, 30), true);
        kit::draw_text(bx + 20, by + 8, start, kit::rgb(255, 245, 220), font(1));
        kit::present();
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

int handle_play_input(GameState&) { return 1; }

void draw_play_screen(GameState& g) {
    kit::clear_screen();
    char line[64];
    std::snprintf(line, sizeof line, "%d年 %d月 %d日  %02d:%02d", g.day / 336 + 200,
                  (g.day / 28) % 12 + 1, g.day % 28 + 1, g.tick / 600, (g.tick / 10) % 60);
    kit::draw_text(16, 12, line, kit::rgb(40, 30, 20), font(1));
}

void show_help_once(int) {}
