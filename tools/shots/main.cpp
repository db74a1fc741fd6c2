// zorvelan-shots: renders every screen of the game from a mid-game state to
// PNG files, plus one contact sheet, so that anyone can look at the whole
// game in seconds. Usage: zorvelan-shots [folder] [--size WxH] [--check] [--only TEXT]
// (default folder build/ui_shots beside the executable, size 1024x768).
// With --check it also lists every text that leaves the panel, box or
// window body it is drawn in, and fails when there is one.
// With --only TEXT it draws only the shots whose name holds TEXT.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/screen_fixture.h"
#include "app/gui/text_bounds.h"
#include "app/gui/toolkit.h"
#include "app/gui/ui_scale.h"
#include "app/input.h"
#include "app/interface_scale.h"
#include "app/options.h"
#include "app/system_record.h"
#include "company/finance_view.h"
#include "company/gui/result_screen.h"
#include "company/gui/staff_windows.h"
#include "company/review_view.h"
#include "company/staff_member.h"
#include "company/staff_view.h"
#include "core/paths.h"
#include "frontend/gui/front_screens.h"
#include "frontend/gui/save_trouble.h"
#include "frontend/gui/scene_screen.h"
#include "frontend/gui/title_screen.h"
#include "frontend/save_file.h"
#include "frontend/save_report.h"
#include "frontend/slot_list.h"
#include "frontend/title_menu.h"
#include "kit/kit.h"
#include "tactics/gui/encyclopedia.h"
#include "tactics/tactic_list.h"
#include "tactics/tactic_view.h"
#include "ui/gui/play_screen.h"
#include "ui/story_triggers.h"
#include "ui/windows.h"
#include "world/customer_view.h"
#include "world/game_state.h"
#include "world/gui/weapon_window.h"
#include "world/weapon_view.h"

namespace {

struct ShotContext {
    GameState& g;
    int w, h;
    InputState pointer;  // where the pointer is while the shot is drawn
};

// Puts the play screen back to a plain state: every window closed, no
// tooltip, the pointer resting in a corner of the map.
void plain_play(ShotContext& c) {
    for (GameWindow& w : c.g.view.windows) w.open = 0;
    c.g.view.tooltips_on = 0;
    c.g.view.review_open = 0;
    c.g.view.carried_item = -1;
    c.pointer = InputState{};
    c.pointer.mouse_x = c.w - 5;
    c.pointer.mouse_y = c.h - 5;
}

void show_play(ShotContext& c) {
    input() = c.pointer;  // the tooltip follows the shared pointer
    draw_play_screen(c.g, c.pointer, c.w, c.h);
}

void shot_play(ShotContext& c) {
    plain_play(c);
    show_play(c);
}

void shot_all_windows(ShotContext& c) {
    plain_play(c);
    open_all_windows(c.g, c.w, c.h);
    show_play(c);
    show_play(c);  // the second frame knows every content height
}

// Every window open at an interface scale of Tenths / 10. A scale the
// screen is too small for falls back, as in the game, to the largest that
// fits; the log says so.
// The interface scale Tenths / 10 chosen. A scale the screen is too small
// for falls back, as in the game, to the largest that fits; the log says so.
double choose_scale(const char* shot, int tenths, const ShotContext& c) {
    const double chosen = tenths / 10.0;
    options().interface_scale = chosen;
    const double scale = play_ui_scale();
    if (scale != chosen)
        std::printf("%s: %s x does not fit %dx%d, drawn at %s x\n", shot,
                    interface_scale_text(chosen).c_str(), c.w, c.h,
                    interface_scale_text(scale).c_str());
    return scale;
}

// Every window open at an interface scale.
template <int Tenths>
void shot_all_windows_scaled(ShotContext& c) {
    const std::string name = "play-all-windows-scale-" + std::to_string(Tenths);
    const double scale = choose_scale(name.c_str(), Tenths, c);
    plain_play(c);
    // The windows lie on the logical screen, the pointer too.
    const int lw = logical_size(c.w, scale), lh = logical_size(c.h, scale);
    c.pointer.mouse_x = lw - 5;
    c.pointer.mouse_y = lh - 5;
    open_all_windows(c.g, lw, lh);
    show_play(c);
    show_play(c);
    options().interface_scale = 1.0;
    c.g.view.ui_width = c.g.view.ui_height = 0;
}

void shot_map_mode(ShotContext& c) {
    plain_play(c);
    open_all_windows(c.g, c.w, c.h);
    c.g.view.windows[kMapToggle].open = 1;
    show_play(c);
}

void shot_tooltip(ShotContext& c) {
    plain_play(c);
    c.g.view.tooltips_on = 1;
    c.pointer.mouse_x = 48 * 1 + 24;
    c.pointer.mouse_y = 60;
    handle_play_input(c.g, c.pointer, PlayKeys{}, c.w, c.h);
    show_play(c);
}

// Window i alone, in the middle of the map, at a height that shows its
// contents.
void shot_window(ShotContext& c, int i) {
    plain_play(c);
    GameWindow& w = c.g.view.windows[i];
    w.open = 1;
    w.scroll = 0;
    raise_window(c.g.view, i);
    for (int pass = 0; pass < 2; ++pass) {
        w.x = (c.w - w.width) / 2;
        w.y = kTopBarHeight + 20;
        w.height =
            std::clamp(w.content_height + 40, w.min_height, std::min(w.max_height, c.h - w.y - 10));
        show_play(c);
    }
}

// The game stopped at 18:00 of a month's last day, the staff windows closed:
// the line at the bottom says it waits for the pay decisions.
void shot_stopped_month_end(ShotContext& c) {
    plain_play(c);
    stop_game(c.g.view, kStopMonthEnd);
    show_play(c);
    c.g.view.running_speed = 1;
}

// Window i alone with the help tooltip of one of its parts (hover id) at
// the pointer, which rests inside the window's body.
void shot_window_tooltip(ShotContext& c, int i, int hover_id) {
    shot_window(c, i);
    const GameWindow& w = c.g.view.windows[i];
    c.g.view.tooltips_on = 1;
    c.g.view.hover_kind = i + 1;
    c.g.view.hover_id = hover_id;
    c.pointer.mouse_x = w.x + 60;
    c.pointer.mouse_y = w.y + kTitleBarHeight + 30;
    show_play(c);
    c.g.view.tooltips_on = 0;
}
void shot_weapon_key_tooltip(ShotContext& c) {
    shot_window_tooltip(c, 1, kHoverWeaponKey);
}
void shot_weapon_folder_tooltip(ShotContext& c) {
    shot_window_tooltip(c, 1, kHoverWeaponFolder);
}
void shot_customer_tooltip(ShotContext& c) {
    shot_window_tooltip(c, 0, kHoverCustomerSummary);
}

// The title and its screens for a player some way in: modes opened by
// medals, a few medals, records and a list of saves.
void title_profile(ShotContext& c) {
    SystemRecord& sys = system_record();
    sys.screen_width = c.w;
    sys.screen_height = c.h;
    for (int m = 0; m < 8; ++m) sys.mode_unlocked[m] = 1;
    sys.best_difficulty_won = 1;
    for (int i = 0; i < 100; i += 7) sys.medal_earned[i] = 1;
    sys.all_time[kAllUnitsSold] = 12840;
    sys.all_time[kAllCustomers] = 48211;
    sys.all_time[kAllSwordSales] = 3120400;
    sys.all_time[kAllDaysManaged] = 713;
    input() = c.pointer;
}

void shot_title(ShotContext& c) {
    title_profile(c);
    TitleScreen t;
    t.frame = 760;
    InputState in;
    in.mouse_x = int(c.h * 0.2);
    in.mouse_y = int(c.h * 0.35);  // over "continue"
    modal_step(t, in);
    modal_draw(t);
}

void shot_new_game(ShotContext& c) {
    title_profile(c);
    NewGameDialog d;
    InputState in;
    in.mouse_x = c.w / 2 - 182 + 40 + 10;  // over mode 1
    in.mouse_y = c.h / 2 - 182 + 10;
    modal_step(d, in);
    modal_draw(d);
}

// The mode choice over the title at twice the size, the pointer on the
// tutorial: what a player with large windows chosen meets first.
void shot_new_game_scaled(ShotContext& c) {
    title_profile(c);
    UiScaleScope interface(choose_scale("new-game-scale-20", 20, c));
    options().interface_scale = 1.0;
    NewGameDialog d;
    InputState in;
    in.mouse_x = ui_width() / 2 - 182 + 10;  // over the tutorial
    in.mouse_y = ui_height() / 2 - 182 + 10;
    modal_step(d, in);
    modal_draw(d);
}

// The new-game dialog's second page, the pointer on difficulty `row` (-1:
// on none, which shows the prompt).
template <int Row>
void shot_new_game_difficulty(ShotContext& c) {
    title_profile(c);
    NewGameDialog d;
    d.mode = 1;
    InputState in;
    in.mouse_x = c.w - 5;
    in.mouse_y = c.h - 5;
    if (Row >= 0) {
        const Rect r = title::difficulty_row_rect(Row, c.w / 2, c.h / 2);
        in.mouse_x = r.x + r.w / 2;
        in.mouse_y = r.y + r.h / 2;
    }
    modal_step(d, in);
    modal_draw(d);
}

void shot_continue(ShotContext& c) {
    title_profile(c);
    SlotList list;
    std::vector<SAVE_RABEL::DATA>& slots = list.slots;
    slots.clear();
    const char* names[] = {"2026_10_2_ 9 5 7.dat", "2026_10_9_211233.dat", "2026_11_1_ 8 0 1.dat",
                           "2026-12-14_203004.dat"};
    for (int i = 0; i < 4; ++i) {
        SAVE_RABEL::DATA d;
        d.file_name = names[i];
        d.game_mode = i;
        d.player_shop = i;
        d.difficulty = i % 2;
        d.day = 30 + 95 * i;
        d.play_seconds = 1800 + 4000 * i;
        d.victory_code = i == 1 ? 102 : -1;
        d.damaged = i == 2;
        slots.push_back(d);
    }
    LoadDialog d;
    d.list = &list;
    InputState in;
    in.mouse_x = c.w / 2;
    in.mouse_y = c.h / 2 - 240 + 36 + 45;  // over the second row
    modal_step(d, in);
    modal_draw(d);
}

void shot_records(ShotContext& c) {
    title_profile(c);
    RecordsScreen r;
    modal_draw(r);
}

void shot_medals(ShotContext& c) {
    title_profile(c);
    MedalsScreen m;
    m.g = &c.g;
    InputState in;
    in.mouse_x = (c.w - 420) / 2 + 8 + 40 * 7 + 20;  // medal 7, earned
    in.mouse_y = (c.h - 708) / 2 + 8 + 20;
    modal_step(m, in);
    modal_draw(m);
}

// The title menu, settled, as the dialogs opened from it show it behind.
void draw_settled_title() {
    TitleScreen t;
    t.frame = 760;
    modal_draw(t);
}

void shot_config(ShotContext& c) {
    title_profile(c);
    ConfigScreen s;
    s.behind = &draw_settled_title;
    s.choice = s.entry = config_from(system_record());
    modal_draw(s);
}

// The background pause chosen: the row's other value.
void shot_config_focus_pause(ShotContext& c) {
    title_profile(c);
    ConfigScreen s;
    s.choice = s.entry = config_from(system_record());
    s.choice.focus_pause = 1;
    modal_draw(s);
}

// The interface scale at 2: at a screen too small for it, greyed with the
// scale it falls back to.
void shot_config_scale(ShotContext& c) {
    title_profile(c);
    ConfigScreen s;
    s.choice = s.entry = config_from(system_record());
    s.choice.scale = kInterfaceScaleCount - 1;
    modal_draw(s);
}

void shot_help(ShotContext& c) {
    title_profile(c);
    HelpSlides h;
    h.topic = 0;
    h.slide = 2;
    // The fixture plays in a scratch folder; the slides are beside the tool.
    const std::string scratch = program_folder();
    set_program_folder(executable_folder());
    modal_draw(h);
    set_program_folder(scratch);
    if (h.picture >= 0) kit::free_image(h.picture);
}

void shot_credits(ShotContext& c) {
    title_profile(c);
    CreditsScreen s;
    modal_draw(s);
}

// A story scene over the play screen, at one of its balloons.
template <int Scene, int Balloon>
void shot_scene(ShotContext& c) {
    plain_play(c);
    SceneScreen s;
    scene_screen_start(s, c.g, scene_book().scenes[Scene], Scene);
    scene_at_balloon(s, Balloon);
    modal_draw(s);
}

// A scene over the play screen at an interface scale, as the play-through
// draws it.
template <int Tenths>
void shot_scene_scaled(ShotContext& c) {
    const std::string name = "scene-00-scale-" + std::to_string(Tenths);
    UiScaleScope interface(choose_scale(name.c_str(), Tenths, c));
    shot_scene<0, 3>(c);
    options().interface_scale = 1.0;
}

// The weapon window and the top bar while the store room overflows.
void shot_store_room_full(ShotContext& c) {
    Shop& s = c.g.shops[c.g.player_shop];
    const int stock = s.total_stock;
    s.total_stock = s.warehouse_capacity + 176;
    shot_window(c, 1);
    s.total_stock = stock;
}

// The applicants with an offer made, and the offered one's panel saying
// how to withdraw it.
void shot_applicant_offered(ShotContext& c) {
    const std::vector<ApplicantGroup> groups = applicant_groups(c.g);
    int member = -1;
    for (const ApplicantGroup& grp : groups)
        if (member < 0 && !grp.icons.empty()) member = grp.icons[0].member;
    if (member < 0) return shot_window(c, 3);
    const int state = c.g.staff[member].state;
    c.g.staff[member].state = kStaffOffered;
    shot_window(c, 3);
    const GameWindow& w = c.g.view.windows[3];
    draw_applicant_tooltip(c.g, member, w.x + 40, w.y + 120);
    c.g.staff[member].state = state;
}

// The tutorial's play screen right after its first unlock: only the weapon
// and craftsman buttons open, every other window still locked.
void shot_after_unlock(ShotContext& c) {
    plain_play(c);
    int enabled[kWindowCount];
    std::copy(std::begin(c.g.view.window_enabled), std::end(c.g.view.window_enabled), enabled);
    std::fill(std::begin(c.g.view.window_enabled), std::end(c.g.view.window_enabled), 0);
    apply_story_event(c.g, 22);
    show_play(c);
    std::copy(enabled, enabled + kWindowCount, c.g.view.window_enabled);
}

// The weapon catalogue of the title menu with the pointer on the first row.
void shot_weapon_catalogue(ShotContext& c) {
    CatalogueScreen s;
    s.game = &c.g;
    InputState in;
    in.mouse_x = (c.w - 800) / 2 + 60;
    in.mouse_y = (c.h - 670) / 2 + 56 + 10;
    modal_step(s, in);
    modal_draw(s);
}

// The finance window by month and by day (window-08 shows the year).
void shot_finance_unit(ShotContext& c, int unit) {
    const int kept = c.g.view.finance_period;
    c.g.view.finance_period = unit;
    shot_window(c, 8);
    c.g.view.finance_period = kept;
}
void shot_finance_month(ShotContext& c) {
    shot_finance_unit(c, kPeriodMonth);
}
void shot_finance_day(ShotContext& c) {
    shot_finance_unit(c, kPeriodDay);
}
// The day after today: a period without data.
void shot_finance_no_data(ShotContext& c) {
    const int now = c.g.view.finance_now, day = c.g.view.finance_day;
    c.g.view.finance_now = 0;
    c.g.view.finance_day = c.g.day + 1;
    shot_finance_unit(c, kPeriodDay);
    c.g.view.finance_now = now;
    c.g.view.finance_day = day;
}

// The tactics window on one department (window-09 shows them all).
void shot_tactics_department(ShotContext& c) {
    const int kept = c.g.view.tactic_filter;
    c.g.view.tactic_filter = 3;
    rebuild_tactic_list(c.g);
    shot_window(c, 9);
    c.g.view.tactic_filter = kept;
    rebuild_tactic_list(c.g);
}

// The month-end review of the last month that ended, on page `page`.
void shot_review_page(ShotContext& c, int page) {
    plain_play(c);
    const int day = std::max(c.g.day / 28 * 28, 28);
    show_month_review(c.g, (day - 1) / 336, (day / 28 - 1) % 12, day);
    c.g.view.review_page = page;
    show_play(c);
    c.g.view.review_open = 0;
    c.g.view.review_page = kReportPage;
}
void shot_review(ShotContext& c) {
    shot_review_page(c, kReportPage);
}
// The month's review at twice the size, the largest dialog of a
// play-through on the smallest logical screen.
void shot_review_scaled(ShotContext& c) {
    choose_scale("review-scale-20", 20, c);
    shot_review_page(c, kReportPage);
    options().interface_scale = 1.0;
}
void shot_review_graph(ShotContext& c) {
    shot_review_page(c, kFirstGraphPage + kRowProfit);
}
void shot_review_graph_sales(ShotContext& c) {
    shot_review_page(c, kFirstGraphPage + kRowSales);
}
void shot_review_graph_population(ShotContext& c) {
    shot_review_page(c, kLastGraphPage);
}

void shot_result(ShotContext& c, bool win) {
    const int kept = c.g.victory_code;
    const int shop = win ? c.g.player_shop : (c.g.player_shop + 1) % kShopCount;
    c.g.victory_code = shop * 100 + 2;
    input() = InputState{};
    modal_draw(make_result_screen(c.g));
    c.g.victory_code = kept;
}
void shot_result_win(ShotContext& c) {
    shot_result(c, true);
}
void shot_result_defeat(ShotContext& c) {
    shot_result(c, false);
}

// The encyclopedia knows the tactics of earlier games and of this one.
void shot_encyclopedia(ShotContext& c) {
    static int uses[kShopTactics];
    const Shop& me = c.g.shops[c.g.player_shop];
    for (int t = 0; t < kShopTactics; ++t)
        uses[t] = system_record().tactic_uses[t] + me.tactic_times_used[t];
    modal_draw(make_encyclopedia(c.g, uses));
}

// Windows side by side, from the left edge, as tall as the screen allows.
void side_by_side(ShotContext& c, std::initializer_list<int> windows) {
    plain_play(c);
    int x = 0;
    for (int i : windows) {
        GameWindow& w = c.g.view.windows[i];
        w.open = 1;
        w.scroll = 0;
        w.x = x;
        w.y = kTopBarHeight + 4;
        w.height = std::min(w.max_height, c.h - w.y - 4);
        raise_window(c.g.view, i);
        x += w.width + 4;
    }
    show_play(c);
}

// The staff windows in their shift view, then in the month-end pay view
// with its toggle tab; the company window beside the log.
void shot_staff(ShotContext& c) {
    c.g.view.pay_view = 0;
    side_by_side(c, {3, 4, 5});
}
void shot_staff_pay(ShotContext& c) {
    const int flag = c.g.month_end_flag, tab = c.g.view.staff_tab;
    c.g.month_end_flag = 1;
    c.g.view.pay_view = 1;
    c.g.view.staff_tab = 6;
    side_by_side(c, {3, 4, 5});
    c.g.month_end_flag = flag;
    c.g.view.pay_view = 0;
    c.g.view.staff_tab = tab;
}
void shot_company_log(ShotContext& c) {
    side_by_side(c, {6, 7});
}

// Saves that fail: the notice along the bottom of the play screen, and the
// question when the game is left after a failed save. The log line the
// failure adds is taken back for the shots that follow.
void fail_saves(ShotContext& c) {
    SaveOutcome failed;
    failed.ok = false;
    failed.folder = "/home/player/.local/share/zorvelan";
    failed.error = EROFS;
    reset_save_reports();
    report_save_outcome(c.g, failed);
    c.g.log.pop_back();
}
void shot_save_notice(ShotContext& c) {
    plain_play(c);
    fail_saves(c);
    show_play(c);
    reset_save_reports();
}
void shot_save_failed(ShotContext& c) {
    plain_play(c);
    fail_saves(c);
    show_play(c);
    SaveFailedDialog d;
    d.question = save_failed_question(last_save_outcome(), true);
    d.screen_w = c.w;
    d.screen_h = c.h;
    input().mouse_x = save_failed_retry_rect(c.w, c.h).x + 20;
    input().mouse_y = save_failed_retry_rect(c.w, c.h).y + 10;
    modal_draw(d);
    reset_save_reports();
}

struct Shot {
    std::string name;
    void (*render)(ShotContext&);
    int window = -1;  // window shots
};

std::vector<Shot> all_shots() {
    std::vector<Shot> shots = {
        {"play", shot_play},
        {"play-all-windows", shot_all_windows},
        {"play-all-windows-scale-15", shot_all_windows_scaled<15>},
        {"play-all-windows-scale-20", shot_all_windows_scaled<20>},
        {"play-map-mode", shot_map_mode},
        {"play-tooltip", shot_tooltip},
        {"tooltip-weapon-key", shot_weapon_key_tooltip},
        {"tooltip-weapon-folder", shot_weapon_folder_tooltip},
        {"tooltip-customer", shot_customer_tooltip},
        {"play-after-unlock", shot_after_unlock},
        {"play-stopped-month-end", shot_stopped_month_end},
        {"scene-00", shot_scene<0, 3>},
        {"scene-00-scale-15", shot_scene_scaled<15>},
        {"scene-00-scale-20", shot_scene_scaled<20>},
        {"scene-25", shot_scene<25, 9>},
        {"scene-38", shot_scene<38, 6>},
        {"scene-22-left", shot_scene<22, 9>},
        {"scene-22-right", shot_scene<22, 12>},
        {"play-store-room-full", shot_store_room_full},
        {"window-03-offered", shot_applicant_offered},
        {"encyclopedia-weapons", shot_weapon_catalogue},
        {"staff-windows", shot_staff},
        {"staff-windows-pay", shot_staff_pay},
        {"company-log", shot_company_log},
        {"play-save-notice", shot_save_notice},
        {"play-save-failed", shot_save_failed},
    };
    for (int i = 0; i < kMapToggle; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "window-%02d", i);
        shots.push_back({name, nullptr, i});
    }
    const Shot money[] = {
        {"window-08-month", shot_finance_month},
        {"window-08-day", shot_finance_day},
        {"window-08-no-data", shot_finance_no_data},
        {"window-09-development", shot_tactics_department},
        {"review", shot_review},
        {"review-scale-20", shot_review_scaled},
        {"review-graph", shot_review_graph},
        {"review-graph-sales", shot_review_graph_sales},
        {"review-graph-population", shot_review_graph_population},
        {"result-win", shot_result_win},
        {"result-defeat", shot_result_defeat},
        {"encyclopedia-tactics", shot_encyclopedia},
    };
    shots.insert(shots.end(), std::begin(money), std::end(money));
    const Shot front[] = {{"title", shot_title},
                          {"new-game", shot_new_game},
                          {"new-game-scale-20", shot_new_game_scaled},
                          {"new-game-difficulty", shot_new_game_difficulty<-1>},
                          {"new-game-normal", shot_new_game_difficulty<1>},
                          {"continue", shot_continue},
                          {"records", shot_records},
                          {"medals", shot_medals},
                          {"config", shot_config},
                          {"config-focus-pause", shot_config_focus_pause},
                          {"config-scale", shot_config_scale},
                          {"help", shot_help},
                          {"credits", shot_credits}};
    for (const Shot& s : front) shots.push_back(s);
    return shots;
}

void contact_sheet(const std::vector<std::string>& files, const std::string& out, int w, int h) {
    kit::set_clear_color(kit::rgb(40, 40, 48));
    kit::clear_screen();
    // As many columns as make the thumbnails largest.
    const int n = int(files.size());
    int columns = 1, best = 0;
    for (int c = 1; c <= std::max(n, 1); ++c) {
        const int r = (n + c - 1) / c;
        const int tw = std::min(w / c - 8, (h / std::max(r, 1) - 22) * w / h);
        if (tw > best) best = tw, columns = c;
    }
    const int rows = (n + columns - 1) / columns;
    const int cell_w = w / columns, cell_h = rows > 0 ? h / rows : h;
    const Assets& a = assets();
    for (size_t k = 0; k < files.size(); ++k) {
        const int img = kit::load_image(files[k]);
        const int x = int(k % columns) * cell_w, y = int(k / columns) * cell_h;
        // Keep each picture's shape inside its cell, with room for the name.
        int iw = cell_w - 8, ih = iw * h / w;
        if (ih > cell_h - 22) {
            ih = cell_h - 22;
            iw = ih * w / h;
        }
        kit::draw_image_stretched(img, x + 4, y + 4, x + 4 + iw, y + 4 + ih);
        draw_text(x + 6, y + 6 + ih, std::filesystem::path(files[k]).stem().string(), a.white,
                  a.black, 2);
        kit::free_image(img);
    }
    kit::save_screenshot_png(out);
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    int w = 1024, h = 768;
    bool check = false;
    std::string only;  // draw only the shots whose name holds this
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2 || w < 640 || h < 480 || w > 7680 ||
                h > 4320) {
                std::fprintf(stderr, "zorvelan-shots: --size wants WxH, at least 640x480\n");
                return 2;
            }
        } else if (arg == "--check") {
            check = true;
        } else if (arg == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            std::printf("usage: zorvelan-shots [folder] [--size WxH] [--check] [--only TEXT]\n");
            return 0;
        } else {
            folder = arg;
        }
    }
    const std::string exe = executable_folder();
    if (folder.empty()) folder = exe + "/ui_shots";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "zorvelan-shots: cannot make %s: %s\n", folder.c_str(),
                     ec.message().c_str());
        return 1;
    }
    folder = std::filesystem::absolute(folder).string();

    ScreenFixture f;
    std::string error;
    if (!open_screen_fixture(f, exe, w, h, 1, 60, &error)) {
        std::fprintf(stderr, "zorvelan-shots: %s\n", error.c_str());
        close_screen_fixture(f);
        return 1;
    }
    // Midday, so the map is in full light.
    f.game->tick = 7200;
    ShotContext c{*f.game, w, h, InputState{}};
    std::vector<std::string> files;
    const std::vector<int> grounds = skin_panel_grounds();
    int outside = 0;
    for (const Shot& s : all_shots()) {
        if (s.name.find(only) == std::string::npos) continue;
        std::vector<kit::DrawCall> calls;
        if (check) kit::use_recorder(&calls);
        if (s.render)
            s.render(c);
        else
            shot_window(c, s.window);
        kit::use_recorder(nullptr);
        for (const TextOutsideBox& t : texts_outside_boxes(calls, grounds, w, h)) {
            std::printf("%s: \"%s\" at %d,%d %dx%d leaves its box %d,%d %dx%d\n", s.name.c_str(),
                        t.text.c_str(), t.text_box.x, t.text_box.y, t.text_box.w, t.text_box.h,
                        t.owner.x, t.owner.y, t.owner.w, t.owner.h);
            ++outside;
        }
        const std::string path = folder + "/" + s.name + ".png";
        if (kit::save_screenshot_png(path) != 1) {
            std::fprintf(stderr, "zorvelan-shots: cannot write %s\n", path.c_str());
            close_screen_fixture(f);
            return 1;
        }
        files.push_back(path);
    }
    contact_sheet(files, folder + "/contact-sheet.png", w, h);
    std::printf("%zu screens in %s\n", files.size(), folder.c_str());
    close_screen_fixture(f);
    if (check) {
        if (outside > 0) {
            std::printf("%d texts leave their boxes at %dx%d\n", outside, w, h);
            return 1;
        }
        std::printf("no text leaves its box at %dx%d\n", w, h);
    }
    return 0;
}
