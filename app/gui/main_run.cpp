#include "app/gui/main_run.h"

#include "app/clock.h"
#include "app/game_data.h"
#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/game_frontend.h"
#include "app/gui/input_sampling.h"
#include "app/gui/pending_screens.h"
#include "app/new_game.h"
#include "core/paths.h"
#include "core/random.h"
#include "app/system_record.h"
#include "company/medals.h"
#include "frontend/save_file.h"
#include "kit/kit.h"
#include "world/game_state.h"

int program_main() {
    set_program_folder(executable_folder());
    enter_program_folder();
    SystemRecord& sys = system_record();
    load_system_record(sys);

    kit::Config config;
    config.backend = kit::Backend::Window;
    config.caption = "Zorvelan ver1.07";
    int desktop_w = 0, desktop_h = 0;
    kit::desktop_size(&desktop_w, &desktop_h);
    derive_screen_size(sys, desktop_w, desktop_h);
    config.width = sys.screen_width;
    config.height = sys.screen_height;
    config.accelerated = sys.use_video_ram == 1;
    config.clear_color = kit::rgb(190, 179, 145);
    if (kit::start(config) != 1) return -1;

    main_run();

    save_system_record(sys);
    kit::stop();
    return 0;
}

int main_run() {
    GameState& g = game();
    const SystemRecord& sys = system_record();
    create_fonts(sys.screen_height);
    seed_random(kit::millis() & 0x7fffffff);
    seed_kit_random(kit::millis());
    load_data_files(g);
    load_images(g.data);
    load_sounds();
    apply_effect_volume();
    g.frontend = &game_frontend();
    g.profile = &system_record();
    g.game_mode = 0;
    g.save_slot = 0;

    for (;;) {
        play_music(0);
        int load_requested = 0;
        if (title_screen(g, &load_requested) == -1) return 1;
        // Every play-through starts from the files again, undoing whatever
        // the previous one changed in the tables.
        load_data_files(g);
        take_settings(g, sys);
        new_game(g, g.game_mode, g.difficulty);
        play_music(1);
        // A chosen save file is read over the fresh game: 0 after a load,
        // -1 when there was none (or it failed its checks).
        set_load_requested(load_requested != 0);
        const int loaded = load_game(g, g.save_slot) == 0 ? 0 : -1;
        prepare_play_through(g, loaded);
        in_game_loop();
        if (end_play_through(g, system_record()) > 0) save_system_record(system_record());
        if (quit_requested() == -1) break;
    }
    return 1;
}

int in_game_loop() {
    GameState& g = game();
    const std::uint32_t start = kit::millis();
    const int saved_seconds = g.play_seconds;
    g.view.running_speed = 1;
    g.view.speed_setting = 1;
    if (g.game_mode != 0) show_help_once(15);

    for (;;) {
        g.play_seconds = saved_seconds + int(kit::millis() / 1000) - int(start / 1000);
        sample_input();
        if (handle_play_input(g) == -1) break;
        bool draw = false;
        if (play_pass(g, &draw) == -1) return 1;  // victory accepted: already saved
        if (draw) {
            draw_play_screen(g);
            kit::present();
        }
        if (quit_requested() == -1) break;
    }
    save_game(g, g.save_slot);
    return 1;
}
