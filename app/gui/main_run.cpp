#include "app/gui/main_run.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/clock.h"
#include "app/command_line.h"
#include "app/focus_pause.h"
#include "app/game_data.h"
#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/game_frontend.h"
#include "app/gui/input_sampling.h"
#include "app/gui/replay.h"
#include "app/gui/ui_scale.h"
#include "app/input.h"
#include "app/new_game.h"
#include "app/options.h"
#include "app/player_files.h"
#include "app/session_clock.h"
#include "app/system_record.h"
#include "company/medals.h"
#include "core/paths.h"
#include "core/random.h"
#include "frontend/gui/front_screens.h"
#include "frontend/gui/save_trouble.h"
#include "frontend/gui/title_screen.h"
#include "frontend/save_file.h"
#include "frontend/save_report.h"
#include "frontend/title_menu.h"
#include "kit/kit.h"
#include "ui/gui/play_screen.h"
#include "ui/windows.h"
#include "world/game_state.h"

namespace {

// Notices for the first box the player sees, after the window is up.
std::vector<std::string>& start_notices() {
    static std::vector<std::string> notices;
    return notices;
}

// A message for a start that cannot go on: the desktop's own message box,
// else a small window of ours (until closed, or Escape or Enter), else
// nothing (no display: standard error has said it).
void show_error(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    if (kit::show_error_window("Zorvelan", text)) return;
    kit::Config config;
    config.caption = "Zorvelan";
    config.width = 800;
    config.height = 40 + 26 * int(lines.size());
    config.audio = false;
    config.clear_color = kit::rgb(190, 179, 145);
    if (kit::start(config) != 1) return;
    const int font = kit::create_font(kit::Face::Gothic, 16);
    while (kit::process_events() && !kit::key_down(kit::Key::Escape) &&
           !kit::key_down(kit::Key::Enter)) {
        kit::clear_screen();
        for (std::size_t i = 0; i < lines.size(); ++i)
            kit::draw_text(20, 20 + 26 * int(i), lines[i], kit::rgb(0, 0, 0), font);
        kit::present();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kit::stop();
}

// Without its content the game could only open a black window: say what is
// missing and where it was looked for, on standard error and in a window.
int report_missing_content(const std::vector<std::string>& looked_in) {
    std::string where;
    for (const std::string& folder : looked_in) where += "  " + folder + "\n";
    std::fprintf(stderr,
                 "zorvelan: the game's content is missing: no %s in any of these folders:\n%s"
                 "Build the game (./play) or install it again.\n",
                 kContentMarker + 5, where.c_str());
    std::vector<std::string> lines = {
        "ゲームのデータが見つかりません。",
        std::string("The game's content is missing (") + (kContentMarker + 5) + "). Looked in:"};
    for (const std::string& folder : looked_in) lines.push_back("  " + folder);
    lines.push_back("ゲームを作り直すか (./play)、入れ直してください。Esc で閉じます。");
    show_error(lines);
    return 1;
}

// Settles where the files are: the content found from the executable, the
// player's folder made if needed and filled from the old place beside the
// executable on the first start. False (after saying why) when the game
// cannot run.
bool settle_folders() {
    const std::string exe = executable_folder();
    std::vector<std::string> looked_in;
    const std::string content = find_program_folder(exe, &looked_in);
    if (content.empty()) return report_missing_content(looked_in) == 0;
    set_program_folder(content);
    const std::string home = player_folder_from_environment();
    std::string error = "set ZORVELAN_HOME, XDG_DATA_HOME or HOME";
    if (home.empty() || !make_private_folder(home, &error)) {
        std::fprintf(stderr, "zorvelan: no folder for your settings and saves: %s\n",
                     error.c_str());
        show_error({"設定とセーブを置くフォルダが作れません。", error});
        return false;
    }
    set_player_folder(home);
    const std::string old_folder = exe + "/" + kFolderBesideContent;
    const PlayerFilesCopy copy = copy_old_player_files(old_folder, home);
    std::fputs(copy_report(copy, old_folder, home).c_str(), stderr);
    const char* user_home = std::getenv("HOME");
    start_notices() = copy_notices(copy, home, user_home ? user_home : "");
    return true;
}

}  // namespace

int program_main(int argc, char** argv) {
    const CommandLine line = read_command_line(std::vector<std::string>(argv + 1, argv + argc));
    if (line.action != CommandLine::Action::Play) {
        std::fputs(line.text.c_str(), line.action == CommandLine::Action::Refuse ? stderr : stdout);
        return line.exit_status;
    }
    if (!settle_folders()) return 1;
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
    if (kit::start(config) != 1) return 1;
    // The intro opens on black: show it at once rather than an empty window
    // while the pictures and sounds load.
    kit::set_clear_color(kit::rgb(0, 0, 0));
    kit::clear_screen();
    kit::present();
    kit::set_clear_color(config.clear_color);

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
    // Where the player's files now live, told once after a copy.
    for (const std::string& notice : start_notices()) game_frontend().message_box(notice, 0);
    start_notices().clear();
    if (const std::string notice = take_options_notice(); !notice.empty())
        game_frontend().message_box(notice, 0);
    g.game_mode = 0;
    g.save_slot = 0;
    // The save files of this run: the title lists them, a play-through saves
    // into the one the title chose.
    SlotList slots;
    g.slot_list = &slots;

    for (;;) {
        play_music(0);
        int load_requested = 0;
        if (title_screen(g, &load_requested) == -1) break;
        play_through(g, load_requested != 0);
        if (end_play_through(g, system_record()) > 0) save_system_record(system_record());
        if (quit_requested() == -1) break;
    }
    g.slot_list = nullptr;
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
    const int loaded = load_requested && load_game(g, g.save_slot) == 0 ? 0 : -1;
    // The map is laid out for the screen as it is now (take_settings
    // above): the configuration may have changed its size.
    prepare_play_through(g, loaded);
    // Window records from a file may be damaged or from another screen
    // size or interface scale: every window must be reachable again.
    lay_out_windows(g);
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
    // The frame's ticks all run on the one sample above: at speed n a frame
    // carries n ticks, and the player acts on what the frame showed, once.
    // A tick that stops the game (month end, review) ends the frame at once.
    bool draw = false;
    do {
        if (play_pass(g, &draw) == -1) return 2;  // victory accepted: already saved
    } while (!draw);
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
    SessionClock session(kit::millis());
    const int saved_seconds = g.play_seconds;
    g.view.running_speed = 1;
    g.view.speed_setting = 1;
    // Whether saves fail is told anew for each play-through.
    reset_save_reports();
    // The play-through, its dialogs and scenes are drawn at the interface
    // scale; the title around it at the screen's own.
    UiScaleScope interface(play_ui_scale());
    if (g.game_mode != 0) show_help_once(15);

    LoopMemory memory;
    int r = 0;
    while (r == 0) {
        // Held within what a save keeps, however long the window stays open.
        const long long played = saved_seconds + session.seconds(kit::millis());
        g.play_seconds =
            journal_play_seconds(int(std::clamp<long long>(played, 0, kMaxPlaySeconds)));
        r = play_frame(g, memory);
    }
    sys.speed_setting = g.view.speed_setting;
    save_on_leaving(g, r);
    return 1;
}

int save_on_leaving(GameState& g, int loop_result) {
    // A victory saved the game already; leaving saves it now (after the
    // autosave still being written, if any).
    int saved = 1;
    if (loop_result == 1)
        saved = save_game(g, g.save_slot);
    else if (finish_autosave(g) == -1 || saves_failing())
        saved = -1;
    while (saved == -1 && saves_failing() &&
           ask_after_failed_save(last_save_outcome(), input().quitting) == 1)
        saved = save_game(g, g.save_slot);
    return saved;
}
