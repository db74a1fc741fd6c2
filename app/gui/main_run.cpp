#include "app/gui/main_run.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "app/clock.h"
#include "app/focus_pause.h"
#include "app/game_data.h"
#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/game_frontend.h"
#include "app/gui/input_sampling.h"
#include "app/gui/replay.h"
#include "app/input.h"
#include "app/new_game.h"
#include "app/options.h"
#include "app/system_record.h"
#include "company/medals.h"
#include "core/paths.h"
#include "core/random.h"
#include "frontend/gui/front_screens.h"
#include "frontend/gui/title_screen.h"
#include "frontend/save_file.h"
#include "frontend/title_menu.h"
#include "kit/kit.h"
#include "ui/gui/play_screen.h"
#include "ui/windows.h"
#include "world/game_state.h"

int program_main() {
    set_program_folder(executable_folder());
    if (!enter_program_folder()) {
        // Every file is addressed from the program's folder: without it the
        // settings and saves would be written wherever we were started.
        std::fprintf(stderr, "zorvelan: cannot enter the program folder %s: %s\n",
                     program_folder().c_str(), std::strerror(errno));
        return -1;
    }
    SystemRecord& sys = system_record();
    load_system_record(sys);
    load_options(options());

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
    load_data_files(g);
    load_images(g.data);
    load_sounds();
    apply_effect_volume();
    g.frontend = &game_frontend();
    g.profile = &system_record();
    title::load_bonus_code();
    // A damaged settings file was put aside at start-up: say so once.
    if (const std::string notice = take_settings_notice(); !notice.empty())
        game_frontend().message_box(notice, 0);
    if (const std::string notice = take_options_notice(); !notice.empty())
        game_frontend().message_box(notice, 0);
    g.game_mode = 0;
    g.save_slot = 0;

    for (;;) {
        play_music(0);
        int load_requested = 0;
        if (title_screen(g, &load_requested) == -1) return 1;
        play_through(g, load_requested != 0);
        if (end_play_through(g, system_record()) > 0) save_system_record(system_record());
        if (quit_requested() == -1) break;
    }
    return 1;
}

int play_through(GameState& g, bool load_requested) {
    const SystemRecord& sys = system_record();
    // Every play-through starts from the files again, undoing whatever
    // the previous one changed in the tables.
    load_data_files(g);
    take_settings(g, sys);
    // Each play-through draws from generators seeded when it starts; the
    // journal keeps the seeds with the rest of the start.
    JournalStart start = journal_start(g, sys, kit::millis() & 0x7fffffff, kit::millis());
    seed_random(g.rng, start.seed);
    seed_kit_random(g.rng, start.kit_seed);
    new_game(g, g.game_mode, g.difficulty);
    play_music(1);
    // A chosen save file is read over the fresh game: 0 after a load,
    // -1 when there was none (or it failed its checks).
    set_load_requested(load_requested);
    const int loaded = load_game(g, g.save_slot) == 0 ? 0 : -1;
    // The map is laid out for the screen as it is now (take_settings
    // above): the configuration may have changed its size.
    prepare_play_through(g, loaded);
    // Window records from a file may be damaged or from another screen
    // size: every window must be reachable again.
    sanitize_windows(g.view, sys.screen_width, sys.screen_height);
    start_journal(g, std::move(start), loaded == 0);
    in_game_loop();
    stop_journal();
    return 1;
}

namespace {

PlayKeys sample_play_keys(LoopMemory& m) {
    const bool space = kit::key_down(kit::Key::Space);
    const bool plus = kit::key_down(kit::Key::Plus);
    const bool minus = kit::key_down(kit::Key::Minus);
    PlayKeys k;
    k.toggle_speed = space && !m.space;
    k.faster = plus && !m.plus;
    k.slower = minus && !m.minus;
    m.space = space;
    m.plus = plus;
    m.minus = minus;
    return k;
}

bool same_input(const InputState& a, const InputState& b) {
    return a.mouse_x == b.mouse_x && a.mouse_y == b.mouse_y && a.wheel == 0 && b.wheel == 0 &&
           !a.left_pressed && !a.left_released && !a.right_pressed && a.left_held == b.left_held &&
           a.right_held == b.right_held;
}

}  // namespace

int play_frame(GameState& g, LoopMemory& memory) {
    const SystemRecord& sys = system_record();
    sample_input();
    follow_focus(g, memory.focus, kit::window_focused(), options().pause_when_unfocused != 0);
    const PlayKeys keys = sample_play_keys(memory);
    if (handle_play_input(g, input(), keys, sys.screen_width, sys.screen_height) == -1) return 1;
    bool draw = false;
    if (play_pass(g, &draw) == -1) return 2;  // victory accepted: already saved
    // Stopped, nothing pressed or moved, and the last frame was drawn
    // stopped too: the picture is the same, so only wait for the next frame.
    // Running slowly with the pointer at rest, the picture moves by a tick
    // at a time: every fourth tick is enough to watch it, and a laptop stays
    // cool. The simulation keeps its pace either way, and any movement of
    // the pointer is answered on the very next frame.
    const bool stopped = g.view.running_speed == 0;
    const bool still = same_input(input(), memory.drawn_input) && !keys.toggle_speed &&
                       !keys.faster && !keys.slower;
    const bool unchanged = stopped && memory.drawn_stopped;
    const bool slow_and_watched = !stopped && g.view.running_speed <= 2 && g.tick % 4 != 0;
    if (draw && still && (unchanged || slow_and_watched)) {
        kit::present_unchanged();
    } else if (draw) {
        draw_play_screen(g, input(), sys.screen_width, sys.screen_height);
        kit::present();
        memory.drawn_input = input();
        memory.drawn_stopped = stopped;
    }
    return quit_requested() == -1 ? 1 : 0;
}

int in_game_loop() {
    GameState& g = game();
    SystemRecord& sys = system_record();
    const std::uint32_t start = kit::millis();
    const int saved_seconds = g.play_seconds;
    g.view.running_speed = 1;
    g.view.speed_setting = 1;
    if (g.game_mode != 0) show_help_once(15);

    LoopMemory memory;
    int r = 0;
    while (r == 0) {
        g.play_seconds =
            journal_play_seconds(saved_seconds + int(kit::millis() / 1000) - int(start / 1000));
        r = play_frame(g, memory);
    }
    sys.speed_setting = g.view.speed_setting;
    if (r == 1) save_game(g, g.save_slot);
    return 1;
}
