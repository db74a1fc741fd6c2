#include "app/gui/game_frontend.h"

#include "app/gui/assets.h"
#include "app/gui/input_sampling.h"
#include "app/gui/toolkit.h"
#include "app/gui/ui_scale.h"
#include "app/input.h"
#include "app/system_record.h"
#include "company/gui/result_screen.h"
#include "company/review_view.h"
#include "company/victory.h"
#include "frontend/gui/front_screens.h"
#include "frontend/gui/scene_screen.h"
#include "kit/kit.h"
#include "ui/gui/play_screen.h"
#include "ui/windows.h"
#include "world/dungeons.h"
#include "world/game_state.h"

namespace {

// The play screen as it stands, under the dialogs opened from it.
void draw_play_behind() {
    const SystemRecord& sys = system_record();
    InputState still = input();
    still.left_pressed = still.right_pressed = still.left_released = 0;
    draw_play_screen(game(), still, sys.screen_width, sys.screen_height, true);
}

}  // namespace

void GameFrontend::play_sound(int effect) {
    play_effect(effect);
}

int GameFrontend::message_box(const std::string& text, int buttons) {
    return ::message_box(text, buttons == 0);
}

void GameFrontend::month_end_prompt(GameState&) {
    ::message_box("月末です--待遇の変更--雇用の確認をしましょう", true);
}

int GameFrontend::confirm_victory(GameState& g) {
    // Quitting from the result screen leaves the play-through to the quit
    // check of the loop, which saves it.
    return run_result_screen(g) == 1 ? 1 : 0;
}

void GameFrontend::play_scene(GameState& g, int scene) {
    // A quit during the scene is latched by the input sampling; the play
    // loop sees it on its next pass and leaves as usual.
    run_scene_screen(g, scene);
}

void GameFrontend::show_help(int topic, int force) {
    ::show_help(topic, force != 0, &draw_play_behind);
}

void GameFrontend::open_configuration(GameState& g) {
    const double scale = kit::ui_scale();
    configuration_screen(&draw_play_behind);
    if (screen_size_changed()) {
        // A new size moves the map's markers.
        const SystemRecord& sys = system_record();
        g.screen_width = sys.screen_width;
        g.screen_height = sys.screen_height;
        build_dungeon_map(g, false, sys.screen_height);
    }
    // A new size or interface scale takes effect at once, and may leave
    // windows outside the logical screen.
    if (screen_size_changed() || play_ui_scale() != scale) {
        kit::set_ui_scale(play_ui_scale());
        lay_out_windows(g);
    }
}

void GameFrontend::open_help_menu(GameState&) {
    help_index(&draw_play_behind);
}

GameFrontend& game_frontend() {
    static GameFrontend instance;
    return instance;
}
