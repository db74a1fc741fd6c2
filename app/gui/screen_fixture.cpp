#include "app/gui/screen_fixture.h"

#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/simulator.h"
#include "app/system_record.h"
#include "core/paths.h"
#include "kit/kit.h"
#include "ui/windows.h"
#include "world/game_state.h"

bool open_screen_fixture(ScreenFixture& f, const std::string& folder, int w, int h, int mode, int days,
                         std::string* error) {
    f.width = w;
    f.height = h;
    SystemRecord& sys = system_record();
    set_default_settings(sys);
    sys.screen_width = w;
    sys.screen_height = h;
    sys.wide_aspect = w * 3 != h * 4;
    set_program_folder(folder);
    kit::Config c;
    c.backend = kit::Backend::Headless;
    c.width = w;
    c.height = h;
    c.audio = false;
    c.clear_color = kit::rgb(190, 179, 145);
    if (kit::start(c) != 1) {
        *error = "the headless backend did not start";
        return false;
    }
    create_fonts(h);
    f.game = make_game_state();
    f.scratch = use_scratch_program_folder(folder + "/File/data");
    if (f.scratch.empty()) {
        *error = "no scratch folder";
        return false;
    }
    const std::uint32_t seed = 7;
    if (sim_new_game(*f.game, mode, 0, seed, error) != 1) return false;
    for (int d = 0; d < days; ++d)
        if (sim_run_day(*f.game, seed, true) == -1) break;
    set_program_folder(folder);
    load_images(f.game->data);
    // Whatever the game writes from here on (autosaves) stays in the scratch folder.
    set_program_folder(f.scratch);
    f.game->view.running_speed = 1;
    f.game->view.review_open = 0;
    sanitize_windows(f.game->view, w, h);
    return true;
}

void close_screen_fixture(ScreenFixture& f) {
    if (!f.scratch.empty()) remove_scratch_folder(f.scratch);
    f.scratch.clear();
    free_assets();
    kit::stop();
}

void open_all_windows(GameState& g, int w, int h) {
    PlayView& v = g.view;
    for (int i = 0; i < kMapToggle; ++i) {
        GameWindow& win = v.windows[i];
        win.open = 1;
        win.height = std::min(win.max_height, std::max(win.min_height, h - 200));
        raise_window(v, i);
    }
    clamp_window_frames(v, w, h);
    clamp_window_scrolls(v, w, h);
}
