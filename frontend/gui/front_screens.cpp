/*
 * Draws the front-end screens (records, medals, credits, configuration, help slides and help
 * index) and steps them through run_modal, each as a modal_step / modal_draw pair on its screen
 * struct. Layout and hit tests come from front_views, so drawing and pointing agree. Dialogs
 * darken what lies behind them: a redraw function from the caller, handed to the help drawers
 * through g_behind, or else the title backdrop. The configuration screen changes volumes live,
 * restores them on cancel, and on OK stores the settings and options and may resize the window,
 * which g_size_changed reports.
 */
#include "frontend/gui/front_screens.h"

#include <algorithm>
#include <string>

#include "app/asset_catalogue.h"
#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/modal.h"
#include "app/gui/toolkit.h"
#include "app/gui/ui_scale.h"
#include "app/icon_numbers.h"
#include "app/interface_scale.h"
#include "app/options.h"
#include "app/system_record.h"
#include "company/medals.h"
#include "core/paths.h"
#include "frontend/gui/title_screen.h"
#include "kit/kit.h"
#include "ui/layout.h"
#include "world/game_state.h"
#include "world/sounds.h"

namespace {

constexpr int kLockedIcon = icon::kLocked;
// Close boxes carry the windows' close mark: the padlock would read as
// "locked" rather than "close".
constexpr int kCloseIcon = icon::kClose;
// Set when the configuration screen resizes the window, and cleared each time that screen opens;
// read through screen_size_changed.
bool g_size_changed = false;

void darken() {
    // Black at alpha 200 over the whole drawing area; blending is then switched off so later
    // drawing is opaque.
    kit::set_blend(kit::Blend::Alpha, 200);
    kit::draw_box(0, 0, ui_width(), ui_height(), kit::rgb(0, 0, 0), true);
    kit::set_blend(kit::Blend::None, 0);
}

// What lies behind a dialog, darkened.
void draw_behind(void (*redraw_behind)()) {
    if (redraw_behind) {
        redraw_behind();
    } else {
        draw_title_backdrop(255);
    }
    darken();
}

// The help drawers take only their screen struct, so the redraw function reaches them here; it is
// set just around each run_modal and cleared after.
void (*g_behind)() = nullptr;

}  // namespace

bool screen_size_changed() {
    return g_size_changed;
}

// --------------------------------------------------------------- records

int modal_step(RecordsScreen& s, const InputState& in) {
    // Hovering alone selects a row; the right button answers 1.
    s.row = records_row_at(in.mouse_x, in.mouse_y, ui_width(), ui_height(), s.row);
    return in.right_pressed ? 1 : 0;
}

void modal_draw(const RecordsScreen& s) {
    const SystemRecord& sys = system_record();
    const Assets& a = assets();
    // The same centred 800 x 648 area records_row_at tests, so a row's bar lies where the pointer
    // picks it.
    const int x0 = (ui_width() - 800) / 2, y0 = (ui_height() - 648) / 2;
    draw_title_backdrop(255);
    draw_panel(x0, y0, 270, 620, 5);
    draw_panel(x0 + 270, y0, 530, 620, 5);
    const std::vector<RecordListRow> rows = record_list(sys);
    for (int i = 0; i < kRecordRows; ++i) {
        if (i == s.row) draw_bar(x0 + 6, y0 + 30 * i + 8, 254, 32, 255, 0, 0);
        draw_panel(x0 + 8, y0 + 30 * i + 10, 250, 28, 6);
        draw_text(x0 + 46, y0 + 30 * i + 14, rows[i].name, a.black, a.white, 0);
        draw_icon(rows[i].locked ? kLockedIcon : 23, x0 + 26, y0 + 30 * i + 24);
    }
    const std::vector<RecordLine> lines = record_lines(sys, s.row);
    for (int j = 0; j < kRecordLines; ++j) {
        const int y = y0 + 30 * j + 40;
        draw_panel(x0 + 280, y, 510, 28, 6);
        draw_text(x0 + 316, y + 4, lines[j].label, a.black, a.white, 0);
        draw_text(x0 + 766, y + 4, lines[j].unit, a.black, a.white, 0);
        // The difficulty name is right-aligned near x0 + 750 at about 10 pixels per byte.
        if (!lines[j].text.empty()) {
            draw_label(x0 + 750 - 10 * int(lines[j].text.size()), y + 14, lines[j].text, 2);
        } else {
            draw_number(x0 + 750, y0 + 30 * j + 54, 2, lines[j].value, 0, 7);
        }
    }
}

int records_screen() {
    // The 800 x 648 layout is scaled to fit the screen while this screen runs.
    UiScaleScope fit(fixed_screen_scale(800, 648));
    static RecordsScreen screen;  // the selection is kept between visits
    return run_modal(screen) == -1 ? -1 : 1;
}

// ---------------------------------------------------------------- medals

int modal_step(MedalsScreen& s, const InputState& in) {
    s.hovered = medal_at(in.mouse_x, in.mouse_y, ui_width(), ui_height());
    return in.right_pressed ? 1 : 0;
}

void modal_draw(const MedalsScreen& s) {
    const SystemRecord& sys = system_record();
    const Assets& a = assets();
    const DataTables& data = s.g->data;
    const int x0 = (ui_width() - 420) / 2, y0 = (ui_height() - 708) / 2;
    draw_title_backdrop(255);
    draw_panel(x0, y0, 420, 420, 5);
    draw_panel(x0 - 100, y0 + 450, 620, 208, 5);
    draw_panel(x0 - 100, y0 + 660, 620, 50, 5);
    for (int i = 0; i < kMedalCount; ++i) {
        const int col = i % 10, row = i / 10;
        if (i == s.hovered) draw_bar(x0 + 40 * col + 6, y0 + 40 * row + 6, 40, 40, 255, 0, 0);
        draw_panel(x0 + 40 * col + 8, y0 + 40 * row + 8, 36, 36, 6);
        // Unearned medals are drawn dimmed; the tint is reset after every icon.
        if (sys.medal_earned[i] == 0) kit::set_tint(64, 64, 64);
        // Grade 0..2 picks icons 17, 16 and 15, the same icons as the totals row below.
        draw_icon(17 - std::clamp(data.medals[i].grade, 0, 2), x0 + 40 * col + 25,
                  y0 + 40 * row + 25, 2.0);
        kit::set_tint(255, 255, 255);
    }
    if (s.hovered >= 0) {
        const MedalDef& m = data.medals[s.hovered];
        draw_panel(x0 - 90, y0 + 460, 600, 30, 6);
        draw_text(x0 - 72, y0 + 463, m.name, a.black, a.white, 1);
        draw_panel(x0 - 90, y0 + 494, 600, 150, 6);
        draw_lines(x0 - 82, y0 + 502, m.description, a.black, a.white, 0);
    }
    const MedalCounts counts = medal_counts(sys, data);
    static const char* kGrades[3] = {"gold", "silver", "bronze"};
    for (int k = 0; k < 3; ++k) {
        draw_panel(x0 + 200 * k - 90, y0 + 670, 190, 30, 6);
        draw_icon(17 - k, x0 + 200 * k - 72, y0 + 684);
        draw_label(x0 + 200 * k - 52, y0 + 685, kGrades[k], 1.5);
        draw_label(x0 + 200 * k + 42, y0 + 690, "x", 1);
        draw_number(x0 + 200 * k + 72, y0 + 686, 2, counts.by_grade[k], 0, 7);
    }
}

int medals_screen(GameState& g) {
    UiScaleScope fit(fixed_screen_scale(420, 708));
    MedalsScreen screen;
    screen.g = &g;
    // Medals are checked before the screen opens; when check_medals returns more than 0 the system
    // record is saved at once.
    if (check_medals(g, system_record()) > 0) save_system_record(system_record());
    return run_modal(screen) == -1 ? -1 : 1;
}

// --------------------------------------------------------------- credits

int modal_step(CreditsScreen&, const InputState& in) {
    return in.right_pressed ? 1 : 0;
}

void modal_draw(const CreditsScreen&) {
    const Assets& a = assets();
    const CreditsText& t = credits_text();
    draw_title_backdrop(128);
    draw_text(50, 30, "企画・制作・著作", a.white, a.black, 1);
    draw_text(70, 65, t.maker, a.white, a.black, 0);
    draw_text(50, 120, "利用素材等（敬称略）", a.white, a.black, 1);
    for (std::size_t i = 0; i < t.materials.size(); ++i) {
        const int y = 160 + 70 * int(i);
        draw_text(60, y, t.materials[i].first, a.white, a.black, 0);
        draw_text(70, y + 20, t.materials[i].second, a.white, a.black, 0);
    }
    // Only people who really played it before release are thanked here;
    // with nobody to name the heading and grid stay away.
    if (!t.testers.empty()) draw_text(380, 120, "テストプレイ（敬称略）", a.white, a.black, 1);
    // Testers fill three 200-pixel columns on 30-pixel rows, at most 48 names (16 rows).
    for (std::size_t i = 0; i < t.testers.size() && i < 48; ++i) {
        draw_text(400 + 200 * int(i % 3), 160 + 30 * int(i / 3), t.testers[i], a.white, a.black, 0);
    }
    draw_text(50, ui_height() - 40, "右クリックで戻ります", a.white, a.black, 0);
}

int credits_screen() {
    CreditsScreen screen;
    return run_modal(screen) == -1 ? -1 : 1;
}

// --------------------------------------------------------- configuration

namespace {

// The volumes are heard while they are chosen.
void apply_volumes(int music, int effects) {
    // The volumes are written into the live system record, which is why configuration_screen
    // writes the entry values back on cancel.
    SystemRecord& sys = system_record();
    sys.bgm_volume = music;
    sys.se_volume = effects;
    sys.music_level = music_level_from_percent(music);
    // The percentage is squared into 0..255: 50 gives 2500 x 255 / 10000 = 63, 100 gives 255.
    kit::set_music_volume(music * music * 255 / 10000);
    apply_effect_volume();
}

// The OK (0) and cancel (1) buttons around the screen's centre (cx, cy):
// drawn there and lit while the pointer is on them.
// "等倍", "1.5倍", "2倍".
std::string scale_name(double scale) {
    // Gives "等倍" for 1.0, otherwise interface_scale_text with "倍" appended.
    return scale == 1.0 ? "等倍" : interface_scale_text(scale) + "倍";
}

// The scale the play screen would be drawn at with the choice's screen.
double config_shown_scale(const ConfigChoice& v) {
    // A copy of the record, so trying a choice changes neither the stored settings nor the screen
    // size; fitting_scale may give a smaller scale than chosen.
    SystemRecord sys = system_record();
    store_config(v, sys);
    int desktop_w = 0, desktop_h = 0;
    kit::desktop_size(&desktop_w, &desktop_h);
    derive_screen_size(sys, desktop_w, desktop_h);
    return fitting_scale(kInterfaceScales[v.scale], sys.screen_width, sys.screen_height);
}

Rect config_button(int i, int cx, int cy) {
    // The buttons sit on config_press's row 8, starting at cy + 170.
    return {i == 0 ? cx - 215 : cx - 5, cy + 170, 200, 36};
}

}  // namespace

int modal_step(ConfigScreen& s, const InputState& in) {
    const int cx = ui_width() / 2, cy = ui_height() / 2;
    // The hovered button is found again every step so the lit button follows the pointer.
    s.hovered_button = -1;
    for (int i = 0; i < 2; ++i) {
        if (config_button(i, cx, cy).contains(in.mouse_x, in.mouse_y)) s.hovered_button = i;
    }
    // The choice before the press, to apply the volumes only when one of them changed.
    const ConfigChoice before = s.choice;
    switch (config_press(s.choice, in.mouse_x, in.mouse_y, in.left_pressed != 0,
                         in.right_pressed != 0, cx, cy)) {
        case kConfigChanged:
            play_effect(kSoundSelect);
            if (before.music != s.choice.music || before.effects != s.choice.effects)
                apply_volumes(s.choice.music, s.choice.effects);
            return 0;
        // OK answers 1 and cancel 2; configuration_screen treats any answer but 1 as cancel.
        case kConfigOk:
            play_effect(kSoundSelect);
            return 1;
        case kConfigCancel:
            play_effect(kSoundConfirm);
            return 2;
        default:
            return 0;
    }
}

void modal_draw(const ConfigScreen& s) {
    const Assets& a = assets();
    const int c = ui_width() / 2, d = ui_height() / 2;
    draw_behind(s.behind);
    draw_panel(c - 225, d - 200, 450, 40, 5);
    draw_icon(79, c - 201, d - 180);
    draw_text(c - 175, d - 194, "設定変更", a.white, a.black, 1);
    // The rows are pale panels: their texts are dark.
    draw_panel(c + 188, d - 195, 30, 30, 6);
    draw_icon(kCloseIcon, c + 203, d - 180);
    draw_panel(c - 225, d - 160, 450, 420, 3);
    // The last two rows are those the settings file has no room for: their
    // values live in the options file.
    static const char* kLabels[8] = {"ウィンドウサイズ", "縦横比",       "画面モード",
                                     "VIDEO RAM",        "ＢＧＭ　音量", "効果音　音量",
                                     "非アクティブ時",   "ＵＩ表示倍率"};
    static const int kIcons[8] = {icon::kConfigFirst,      icon::kConfigFirst + 1,
                                  icon::kConfigFirst + 2,  icon::kConfigFirst + 3,
                                  icon::kConfigFirst + 4,  icon::kConfigFirst + 5,
                                  icon::kConfigFocusPause, icon::kConfigScale};
    // Rows at d - 150 + 40 i match config_press's rows; the arrow icons at the value panel's two
    // ends lie over its step-down and step-up halves.
    for (int i = 0; i < 8; ++i) {
        const int y = d - 150 + 40 * i;
        draw_panel(c - 215, y, 200, 36, 7);
        draw_icon(kIcons[i], c - 195, y + 20);
        draw_text(c - 165, y + 10, kLabels[i], a.black, a.white, 0);
        draw_panel(c - 5, y, 200, 36, 7);
        draw_icon(58, c + 15, y + 18);
        draw_icon(59, c + 175, y + 18);
    }
    const ConfigChoice& v = s.choice;
    // The size as plain text between the arrows: the big digits with their
    // thousands mark left no room for the arrows at 1,024 and wider.
    const std::string size = std::to_string(config_width(v.size)) + " × " +
                             std::to_string(config_height(v.size, v.wide));
    draw_text(c + 95 - kit::text_width(size, font(0)) / 2, d - 140, size, a.black, a.white, 0);
    draw_text(c + 75, d - 100, v.wide ? "16:9" : " 4:3", a.black, a.white, 0);
    if (v.full) {
        draw_text(c + 60, d - 60, "ﾌﾙｽｸﾘｰﾝ", a.black, a.white, 0);
    } else {
        draw_text(c + 45, d - 60, "ウィンドウ", a.black, a.white, 0);
    }
    if (v.video) {
        draw_text(c + 55, d - 20, "使用する※", a.black, a.white, 0);
    } else {
        draw_text(c + 45, d - 20, "使用しない※", a.black, a.white, 0);
    }
    draw_number(c + 100, d + 30, 2, v.music, 0, 7);
    draw_text(c + 120, d + 20, "%", a.black, a.white, 0);
    draw_number(c + 100, d + 70, 2, v.effects, 0, 7);
    draw_text(c + 120, d + 60, "%", a.black, a.white, 0);
    const char* when_away = v.focus_pause ? "一時停止" : "動かし続ける";
    draw_text(c + 95 - kit::text_width(when_away, font(0)) / 2, d + 100, when_away, a.black,
              a.white, 0);
    // The interface scale: greyed, with the scale it falls back to, when the
    // screen size chosen above is too small for it.
    const double chosen = kInterfaceScales[v.scale];
    // Worked out anew each frame from the desktop size, so it follows the size and aspect chosen
    // above.
    const double shown = config_shown_scale(v);
    std::string scale_text = scale_name(chosen);
    // A fallback shows as, for example, "2倍→1.5倍".
    if (shown != chosen) scale_text += "→" + scale_name(shown);
    draw_text(c + 95 - kit::text_width(scale_text, font(0)) / 2, d + 140, scale_text,
              shown == chosen ? a.black : kit::rgb(120, 120, 120), a.white, 0);
    draw_text(c - 205, d + 216, "※次回起動時更新", a.black, a.white, 0);
    const Rect ok = config_button(0, c, d), cancel = config_button(1, c, d);
    // Panel style 4 lights the hovered button.
    draw_panel(ok.x, ok.y, ok.w, ok.h, s.hovered_button == 0 ? 4 : 2);
    draw_text(ok.x + 75, ok.y + 8, "ＯＫ", a.black, a.white, 1);
    draw_panel(cancel.x, cancel.y, cancel.w, cancel.h, s.hovered_button == 1 ? 4 : 2);
    draw_text(cancel.x + 50, cancel.y + 8, "キャンセル", a.black, a.white, 1);
}

int configuration_screen(void (*redraw_behind)()) {
    SystemRecord& sys = system_record();
    g_size_changed = false;
    ConfigScreen screen;
    // entry keeps the values in force on entry, so a cancel can put the volumes back.
    screen.choice = screen.entry = config_from(sys);
    // These two values come from the options, not the system record, which does not hold them.
    screen.choice.focus_pause = screen.entry.focus_pause = options().pause_when_unfocused;
    screen.choice.scale = screen.entry.scale = interface_scale_index(options().interface_scale);
    screen.behind = redraw_behind;
    const int r = run_modal(screen);
    if (r != 1) {
        // Nothing chosen here stays, not even the volumes heard meanwhile.
        apply_volumes(screen.entry.music, screen.entry.effects);
        return r == -1 ? -1 : 1;
    }
    // The old size decides whether the window must be resized after derive_screen_size recomputes
    // it.
    const int old_w = sys.screen_width, old_h = sys.screen_height;
    store_config(screen.choice, sys);
    int desktop_w = 0, desktop_h = 0;
    kit::desktop_size(&desktop_w, &desktop_h);
    derive_screen_size(sys, desktop_w, desktop_h);
    // Applied again on OK as well, so the record's volumes and music level end on the chosen
    // values.
    apply_volumes(screen.choice.music, screen.choice.effects);
    if (sys.screen_width != old_w || sys.screen_height != old_h) {
        // The window changes size now; the fonts follow the height and every
        // picture is loaded again for the new drawing area.
        kit::resize(sys.screen_width, sys.screen_height);
        create_fonts(sys.screen_height);
        load_images(game().data);
        g_size_changed = true;
    }
    // The system record is saved on every OK, whether or not the size changed.
    save_system_record(sys);
    const double scale = kInterfaceScales[screen.choice.scale];
    // The options file is written only when one of its two values changed.
    if (options().pause_when_unfocused != screen.choice.focus_pause ||
        options().interface_scale != scale) {
        options().pause_when_unfocused = screen.choice.focus_pause;
        options().interface_scale = scale;
        save_options(options());
    }
    return 1;
}

// ------------------------------------------------------------------ help

int modal_step(HelpSlides& s, const InputState& in) {
    const int cx = ui_width() / 2, cy = ui_height() / 2;
    // The close box is tested first, so a press on it ends the slides without also turning a
    // slide.
    if (in.left_pressed && help_close_at(in.mouse_x, in.mouse_y, cx, cy)) return 1;
    s.slide = help_turn(s.slide, help_slide_count(s.topic), in.mouse_x, in.mouse_y,
                        in.left_pressed != 0, in.right_pressed != 0, cx, cy);
    return 0;
}

void modal_draw(const HelpSlides& s) {
    const Assets& a = assets();
    const int cx = ui_width() / 2, cy = ui_height() / 2;
    // The loaded picture is cached in the screen struct; drawing loads the current slide only when
    // it differs from the cached one and frees the previous picture first.
    HelpSlides& m = const_cast<HelpSlides&>(s);
    if (m.picture_slide != s.slide) {
        if (m.picture != kit::kNone && m.picture >= 0) kit::free_image(m.picture);
        m.picture = kit::load_image(content_path(help_slide_path(s.topic, s.slide)));
        m.picture_slide = s.slide;
    }
    draw_behind(g_behind);
    draw_panel(cx - 490, cy - 360, 980, 720, 3);
    // A black backing fills the slide area where a picture does not cover it.
    kit::draw_box(cx - 480, cy - 350, cx + 480, cy + 330, kit::rgb(0, 0, 0), true);
    if (m.picture >= 0 && m.picture != kit::kNone) {
        // The picture is clipped to the slide area, then the clip is reset to the whole drawing
        // area.
        kit::set_clip(cx - 480, cy - 350, cx + 480, cy + 330);
        kit::draw_image(m.picture, cx - 480, cy - 350);
        kit::set_clip(0, 0, ui_width(), ui_height());
    }
    const int count = help_slide_count(s.topic);
    // The page row lies on the panel below the slide, where the "/" reads
    // whole instead of crossing the slide's edge.
    const int row = cy + 345;
    // The "previous" arrow is the "next" one turned round.
    if (s.slide > 1) draw_icon(74, cx + 360, row, 1.0, 3.14159265358979);
    if (s.slide < count) draw_icon(74, cx + 470, row);
    draw_icon(kCloseIcon, cx + 460, cy - 325);
    draw_number(cx + 390, row, 2, s.slide, 0, 7);
    draw_text(cx + 410, row - 12, "/", a.black, a.white, 1);
    draw_number(cx + 440, row, 2, count, 0, 7);
}

int show_help(int topic, bool force, void (*redraw_behind)()) {
    // An unknown topic shows nothing and answers 1.
    if (topic < 0 || topic >= kHelpTopics) return 1;
    SystemRecord& sys = system_record();
    // Unless forced, a topic already read is not shown again.
    if (!force && sys.help_pages_read[topic] != 0) return 1;
    HelpSlides s;
    s.topic = topic;
    g_behind = redraw_behind;
    // The slides are pictures of their own size: at the scale they fit.
    UiScaleScope slides(fixed_screen_scale(980, 720));
    const int r = run_modal(s);
    g_behind = nullptr;
    // The last loaded picture is freed here, since modal_draw frees only those it replaces.
    if (s.picture >= 0 && s.picture != kit::kNone) kit::free_image(s.picture);
    // The topic is marked read however the slides ended, -1 included.
    sys.help_pages_read[topic] = 1;
    return r == -1 ? -1 : 1;
}

void show_help_once(int topic) {
    // Shows the topic only if it is unread; the result is dropped.
    show_help(topic, false);
}

int modal_step(HelpIndex& s, const InputState& in) {
    const SystemRecord& sys = system_record();
    const int cx = ui_width() / 2, cy = ui_height() / 2;
    s.hovered = help_topic_at(in.mouse_x, in.mouse_y, cx, cy);
    // chosen is reset every step so it is set only on the step that picks a topic; unread topics
    // cannot be picked.
    s.chosen = -1;
    if (in.right_pressed) return 1;
    if (in.left_pressed && help_index_close_at(in.mouse_x, in.mouse_y, cx, cy)) return 1;
    if (in.left_pressed && help_topic_read(s.hovered, sys)) {
        s.chosen = s.hovered;
        return 2;
    }
    return 0;
}

void modal_draw(const HelpIndex& s) {
    const SystemRecord& sys = system_record();
    const Assets& a = assets();
    const int c = ui_width() / 2, d = ui_height() / 2;
    draw_behind(g_behind);
    draw_panel(c - 300, d - 280, 600, 40, 5);
    draw_icon(89, c - 276, d - 260);
    draw_text(c - 250, d - 274, "ヘルプ", a.white, a.black, 1);
    draw_panel(c + 263, d - 275, 30, 30, 6);
    draw_icon(kCloseIcon, c + 278, d - 260);
    draw_panel(c - 300, d - 240, 600, 500, 3);
    for (int i = 0; i < kHelpTopics; ++i) {
        // Ten topics a column, columns 300 pixels apart and rows 36 apart, the layout
        // help_topic_at tests.
        const int x = c - 280 + 300 * (i / 10), y = d - 210 + 36 * (i % 10);
        if (i == s.hovered) {
            draw_bar(x, y, 260, 28, 200, 200, 255);
        } else {
            draw_bar(x, y, 260, 28, 255, 255, 255);
        }
        draw_text(x + 10, y + 4, help_topic_read(i, sys) ? help_title(i) : "????", a.black, a.white,
                  1);
    }
}

int help_index(void (*redraw_behind)()) {
    HelpIndex s;
    for (;;) {
        // show_help clears g_behind when it ends, so it is set again on each return to the index;
        // s is kept, so the index reopens as it was left.
        g_behind = redraw_behind;
        const int r = run_modal(s);
        g_behind = nullptr;
        if (r != 2) return r == -1 ? -1 : 1;
        // A -1 from the slides leaves the index at once; otherwise the index is shown again.
        if (show_help(s.chosen, true, redraw_behind) == -1) return -1;
    }
}
