/*
 * Starts and stops the kit's headless backend, and builds a game on it for screen tests.
 * open_screen_fixture makes a game in a scratch copy of the data folder and simulates some days
 * with a fixed seed. It then loads images from the real folder and leaves the program folder on
 * the scratch, so later writes land there. close_screen_fixture removes that scratch and stops the
 * kit.
 */
#include "app/gui/screen_fixture.h"

#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/simulator.h"
#include "app/system_record.h"
#include "core/paths.h"
#include "kit/kit.h"
#include "ui/windows.h"
#include "world/game_state.h"

bool start_headless_screen(int w, int h) {
    SystemRecord& sys = system_record();
    set_default_settings(sys);
    sys.screen_width = w;
    sys.screen_height = h;
    // Wide whenever the size is not 4:3; 1024×768 gives 3072 = 3072, so it is not wide.
    sys.wide_aspect = w * 3 != h * 4;
    kit::Config c;
    c.backend = kit::Backend::Headless;
    c.width = w;
    c.height = h;
    c.audio = false;
    // The kit reports success as 1; fonts are made only once it has started.
    if (kit::start(c) != 1) return false;
    create_fonts(h);
    return true;
}

void stop_headless_screen() {
    free_assets();
    kit::stop();
}

bool open_screen_fixture(ScreenFixture& f, const std::string& folder, int w, int h, int mode,
                         int days, std::string* error) {
    f.width = w;
    f.height = h;
    set_program_folder(folder);
    if (!start_headless_screen(w, h)) {
        *error = "the headless backend did not start";
        return false;
    }
    kit::set_clear_color(kit::rgb(190, 179, 145));
    f.game = make_game_state();
    f.scratch = use_scratch_program_folder(folder + "/File/data");
    if (f.scratch.empty()) {
        *error = "no scratch folder";
        return false;
    }
    // A fixed seed makes every fixture with the same mode and days play the same game.
    const std::uint32_t seed = 7;
    if (sim_new_game(*f.game, mode, 0, seed, error) != 1) return false;
    // The careful autopilot keeps the player's shop solvent, as a player would.
    sim_play(*f.game, seed, days, false, false, {}, {}, true);
    // Pictures come from the real folder before the program folder moves back to the scratch.
    set_program_folder(folder);
    load_images(f.game->data);
    // Whatever the game writes from here on (autosaves) stays in the scratch folder.
    set_program_folder(f.scratch);
    f.game->slot_list = &f.slots;
    f.game->view.running_speed = 1;
    f.game->view.review_open = 0;
    sanitize_windows(f.game->view, w, h);
    return true;
}

void close_screen_fixture(ScreenFixture& f) {
    if (!f.scratch.empty()) remove_scratch_folder(f.scratch);
    f.scratch.clear();
    stop_headless_screen();
}

void open_all_windows(GameState& g, int w, int h) {
    PlayView& v = g.view;
    for (int i = 0; i < kMapToggle; ++i) {
        GameWindow& win = v.windows[i];
        win.open = 1;
        // Each window's height is h − 200 kept within its own limits; at h = 768 that is 568
        // unless a limit overrides it.
        win.height = std::min(win.max_height, std::max(win.min_height, h - 200));
        raise_window(v, i);
    }
    // Frames and scrolls are clamped once after all windows are opened.
    clamp_window_frames(v, w, h);
    clamp_window_scrolls(v, w, h);
}
