/*
 * Runs the title: an intro that spells out a caption, then a menu uncovered by two wipes over a
 * backdrop that brightens, and the dialogs its items open. TitleScreen counts frames by a wall
 * clock through frames_due, so the intro and the wipes keep their speed at any display rate, and
 * modal_picture reduces the screen to what is on show. title_screen keeps one static menu, runs it
 * modally and dispatches the chosen item; g_menu_behind lets the configuration and help dialogs
 * repaint the menu under them. New game picks a mode and then a difficulty, and the load list
 * confirms, deletes, and checks that a file decodes before loading it.
 */
#include "frontend/gui/title_screen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/asset_catalogue.h"
#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/modal.h"
#include "app/gui/toolkit.h"
#include "app/gui/ui_scale.h"
#include "app/icon_numbers.h"
#include "app/system_record.h"
#include "company/medals.h"
#include "company/modes.h"
#include "core/paths.h"
#include "frontend/gui/front_screens.h"
#include "frontend/save_file.h"
#include "frontend/slot_list.h"
#include "frontend/title_menu.h"
#include "kit/kit.h"
#include "tactics/gui/tactics_window.h"
#include "world/game_state.h"
#include "world/gui/weapon_window.h"
#include "world/sounds.h"

namespace {

constexpr int kModeIcon = 23;
constexpr int kLockedIcon = icon::kLocked;
// Close boxes carry the windows' close mark: the padlock would read as
// "locked" rather than "close".
constexpr int kCloseIcon = icon::kClose;
// Spelled out one letter per 20 frames of the intro; all 12 letters show from frame 240.
constexpr char kPresentedBy[] = "Presented By";
constexpr int kEmblemFrame = 280;  // the intro shows the emblem after it

// The dialogs' centre on the logical screen of the scale they are drawn at.
int centre_x() {
    return ui_width() / 2;
}
int centre_y() {
    return ui_height() / 2;
}

// Centres the image on (x, y) using half its size. An icon number outside the catalogue, or one
// with no loaded image, draws nothing.
void draw_icon_centred(int icon, int x, int y) {
    const Assets& a = assets();
    if (icon < 0 || icon >= catalogue::kIconCount || a.icons[icon] == kit::kNone) return;
    int w = 0, h = 0;
    kit::image_size(a.icons[icon], &w, &h);
    kit::draw_image(a.icons[icon], x - w / 2, y - h / 2);
}

// Zero until the intro ends, then rises by 3 each frame, reaching 255 at 85 frames into the menu.
int title_brightness(int frame) {
    return std::clamp((frame - title::kIntroFrames) * 3, 0, 255);
}

// The logo at (5, 40 r), the wipe leaving only x < limit drawn.
void draw_logo(double r, int limit) {
    const Assets& a = assets();
    const SystemRecord& sys = system_record();
    // Clipped to the smaller of the wipe edge and the screen width. The full-screen clip is put
    // back afterwards so later drawing is not cut off.
    kit::set_clip(0, 0, std::min(limit, sys.screen_width), sys.screen_height);
    kit::draw_image(a.title_images[catalogue::kTitleLogo], 5, int(40 * r));
    kit::set_clip(0, 0, sys.screen_width, sys.screen_height);
}

}  // namespace

void draw_title_backdrop(int brightness) {
    const SystemRecord& sys = system_record();
    // The picture fills the screen's own pixels whatever a dialog over it
    // is drawn at.
    UiScaleScope screen(1.0);
    // Whatever ran before may have left a clip or a blend behind.
    kit::set_clip(0, 0, sys.screen_width, sys.screen_height);
    kit::set_blend(kit::Blend::None, 0);
    kit::set_clear_color(kit::rgb(0, 0, 0));
    kit::clear_screen();
    kit::set_tint(brightness, brightness, brightness);
    // Title image 2 is stretched over the whole screen, and the tint set just before scales it to
    // the given brightness.
    kit::draw_image_stretched(assets().title_images[2], 0, 0, sys.screen_width, sys.screen_height);
    kit::set_tint(255, 255, 255);
}

// ------------------------------------------------------------------ menu

namespace {

int image_width(int image) {
    int w = 0, h = 0;
    kit::image_size(image, &w, &h);
    return w;
}

// The wipes' clip edges at a frame of the menu (t frames after the intro).
int logo_wipe(double r, int t) {
    return int(40 * r + 10 * t);
}
int menu_wipe(double r, int t) {
    return int(120 * r + 2 * t);
}

}  // namespace

// During the intro only the letter count and the emblem flag are set, and the menu fields keep
// their defaults. After the intro, each wipe edge is capped at the right end of what it uncovers:
// the logo's width plus 5, and the widest caption plus 120 r. Once both wipes are fully open, the
// picture stops changing from one frame to the next.
TitlePicture modal_picture(const TitleScreen& s) {
    TitlePicture p;
    const int c = s.frame;
    if (c < title::kIntroFrames) {
        p.letters = std::min(c / 20, int(sizeof kPresentedBy - 1));
        p.emblem = c > kEmblemFrame;
        return p;
    }
    const Assets& a = assets();
    const SystemRecord& sys = system_record();
    const double r = sys.screen_height / 1000.0;
    const int t = c - title::kIntroFrames;
    p.brightness = title_brightness(c);
    // Past the right edge of what they uncover, the wipes change nothing.
    p.logo_right =
        std::min(logo_wipe(r, t), 5 + image_width(a.title_images[catalogue::kTitleLogo]));
    int captions = 0;
    for (int item : title::kMenuItems)
        captions = std::max(captions, image_width(a.intro_images[title::caption_image(item)]));
    p.menu_right = std::min(menu_wipe(r, t), int(120 * r) + captions);
    p.hovered = s.hovered;
    return p;
}

namespace {

// Frames the menu moves on by in this step (see TitleScreen::clock).
int frames_due(TitleScreen& s) {
    if (!s.clock) return 1;
    constexpr long long kFrame = 50;  // one frame at 60 a second, in 1/3 ms
    constexpr int kMostAtOnce = 60;
    const std::uint32_t now = s.clock();
    // The gap is taken in unsigned 32 bits, so it stays right when the millisecond counter wraps.
    if (s.clock_read) s.owed += 3LL * std::uint32_t(now - s.last_ms);
    s.owed = std::min(s.owed, kMostAtOnce * kFrame);  // a stall is not made up for in full
    s.clock_read = true;
    s.last_ms = now;
    const int due = int(std::clamp(s.owed / kFrame, 1LL, (long long)kMostAtOnce));
    // Frames drawn faster than the clock run ahead by one at most, so that
    // time lost later is still made up for.
    s.owed = std::max(s.owed - due * kFrame, -kFrame);
    return due;
}

// title_screen copies this into the menu each time it starts, so use_title_clock takes effect from
// the next title_screen call. A null clock makes every step one frame.
std::uint32_t (*g_title_clock)() = &kit::millis;

}  // namespace

void use_title_clock(std::uint32_t (*clock)()) {
    g_title_clock = clock;
}

// chosen is reset every step, so it holds an item only on the step that returns 1. Nothing can be
// hovered during the intro. After it, choosable_item_at finds the item under the pointer for the
// current frame, and a left press on that item returns 1.
int modal_step(TitleScreen& s, const InputState& in) {
    const SystemRecord& sys = system_record();
    s.frame += frames_due(s);
    s.chosen = -1;
    if (s.frame < title::kIntroFrames) {
        // A press during the intro skips it and is used up.
        if (in.left_pressed) {
            s.frame = title::kIntroFrames;
            s.owed = 0;  // the menu's time starts at the press
        }
        s.hovered = -1;
        return 0;
    }
    s.hovered = title::choosable_item_at(s.frame, in.mouse_x, in.mouse_y, sys.screen_height, sys);
    if (in.left_pressed && s.hovered >= 0) {
        s.chosen = s.hovered;
        return 1;
    }
    return 0;
}

// Draws from frame and hovered alone. The intro shows frame / 20 letters, plus the emblem text
// after kEmblemFrame. After the intro it draws the backdrop, the logo, and each shown caption
// inside the menu wipe's clip, at x = 120 r and y = 50 r per item number, tinted red when hovered
// and black otherwise.
void modal_draw(const TitleScreen& s) {
    const SystemRecord& sys = system_record();
    const Assets& a = assets();
    const int w = sys.screen_width, h = sys.screen_height;
    const double r = h / 1000.0;
    const int c = s.frame;
    if (c < title::kIntroFrames) {
        kit::set_clear_color(kit::rgb(0, 0, 0));
        kit::clear_screen();
        draw_dot_text(w / 2 - 318, h / 2, kPresentedBy, 6, c / 20);
        // The backslashes stop the question marks from being read as a trigraph.
        if (c > kEmblemFrame) draw_dot_text(w / 2 + 150, h / 2, "(\?\?\?\?)", 8, 6);
        return;
    }
    draw_title_backdrop(title_brightness(c));
    const int t = c - title::kIntroFrames;
    draw_logo(r, logo_wipe(r, t));
    kit::set_clip(0, 0, std::min(w, menu_wipe(r, t)), h);
    for (int item : title::kMenuItems) {
        if (!title::item_shown(item, sys)) continue;
        const int image = a.intro_images[title::caption_image(item)];
        if (item == s.hovered) {
            kit::set_tint(255, 0, 0);
        } else {
            kit::set_tint(0, 0, 0);
        }
        kit::draw_image(image, int(120 * r), int(50 * item * r));
    }
    kit::set_tint(255, 255, 255);
    kit::set_clip(0, 0, w, h);
}

// -------------------------------------------------------------- new game

int modal_step(NewGameDialog& s, const InputState& in) {
    const SystemRecord& sys = system_record();
    const int cx = centre_x(), cy = centre_y();
    if (s.mode == -1) {
        s.hovered = title::mode_cell_at(in.mouse_x, in.mouse_y, cx, cy);
        if (in.right_pressed ||
            (in.left_pressed && title::mode_close_at(in.mouse_x, in.mouse_y, cx, cy))) {
            s.mode = -2;
            return 2;
        }
        if (in.left_pressed && title::mode_open(s.hovered, sys)) {
            s.mode = s.hovered;
            s.hovered = title::difficulty_row_at(in.mouse_x, in.mouse_y, cx, cy);
            play_effect(kSoundWindow);
        }
        return 0;
    }
    s.hovered = title::difficulty_row_at(in.mouse_x, in.mouse_y, cx, cy);
    if (in.right_pressed ||
        (in.left_pressed && title::difficulty_close_at(in.mouse_x, in.mouse_y, cx, cy))) {
        s.mode = -1;
        s.hovered = title::mode_cell_at(in.mouse_x, in.mouse_y, cx, cy);
        return 0;
    }
    if (in.left_pressed && title::difficulty_open(s.hovered, sys)) {
        s.difficulty = s.hovered;
        play_effect(kSoundWindow);
        return 1;
    }
    return 0;
}

void modal_draw(const NewGameDialog& s) {
    const SystemRecord& sys = system_record();
    const Assets& a = assets();
    const int cx = centre_x(), cy = centre_y();
    draw_title_backdrop(255);
    // Any negative mode draws the mode page, including the -2 left after closing.
    if (s.mode < 0) {
        draw_panel(cx - 200, cy - 240, 400, 40, 5);
        draw_panel(cx - 200, cy - 200, 400, 360, 5);
        const Rect close = title::mode_close_rect(cx, cy);
        draw_panel(close.x, close.y, close.w, close.h, 6);
        draw_icon_centred(kCloseIcon, close.x + 15, close.y + 15);
        draw_label(cx - 180, cy - 220, "Select Mode", 2);
        for (int i = 0; i < kModeCount; ++i) {
            const Rect cell = title::mode_cell_rect(i, cx, cy);
            // The red bar sits under the cell's panel, which is inset by 2, so it shows as a
            // 2-pixel ring.
            if (i == s.hovered) draw_bar(cell.x, cell.y, cell.w, cell.h, 255, 0, 0);
            const Rect p = cell.inset(2);
            draw_panel(p.x, p.y, p.w, p.h, 6);
            draw_icon_centred(title::mode_open(i, sys) ? kModeIcon : kLockedIcon, p.x + 18,
                              p.y + 18);
        }
        // Wide enough for the longest mode name in its font.
        draw_bar(cx - 184, cy - 94, 240, 36, 255, 255, 255);
        draw_text(cx - 176, cy - 86, title::mode_name_text(s.hovered, sys), a.black, a.white, 1);
        draw_bar(cx - 184, cy - 54, 370, 200, 255, 255, 255);
        draw_lines(cx - 176, cy - 44, title::mode_description_text(s.hovered, sys), a.black,
                   a.white, 1);
        return;
    }
    draw_panel(cx - 150, cy - 240, 300, 40, 5);
    draw_panel(cx - 150, cy - 200, 300, 300, 5);
    const Rect close = title::difficulty_close_rect(cx, cy);
    draw_panel(close.x, close.y, close.w, close.h, 6);
    draw_icon_centred(kCloseIcon, close.x + 15, close.y + 15);
    draw_label(cx - 130, cy - 220, "Select difficulty", 2);
    for (int d = 0; d < kDifficultyCount; ++d) {
        const Rect row = title::difficulty_row_rect(d, cx, cy);
        if (d == s.hovered && title::difficulty_open(d, sys))
            draw_bar(row.x - 2, row.y - 2, row.w + 4, row.h + 2, 255, 0, 0);
        draw_panel(row.x, row.y, row.w, row.h - 2, 6);
        draw_label(row.x + 18, row.y + 14, title::difficulty_label(d, sys), 2);
    }
    draw_bar(cx - 142, cy - 34, 284, 90, 255, 255, 255);
    draw_lines(cx - 132, cy - 24, title::difficulty_description_text(s.hovered, sys), a.black,
               a.white, 1);
}

// ------------------------------------------------------------ load list

int modal_step(LoadDialog& s, const InputState& in) {
    const int cx = centre_x(), cy = centre_y();
    const int count = s.list != nullptr ? s.list->size() : 0;
    s.pressed_slot = -1;
    if (in.wheel != 0) s.scroll -= in.wheel;
    s.scroll = title::clamp_scroll(s.scroll, count);
    s.hovered = title::load_row_at(in.mouse_x, in.mouse_y, cx, cy);
    if (in.right_pressed ||
        (in.left_pressed && title::load_close_at(in.mouse_x, in.mouse_y, cx, cy))) {
        s.deleting = false;
        return 2;
    }
    if (!in.left_pressed) return 0;
    if (title::load_button_at(in.mouse_x, in.mouse_y, cx, cy)) {
        s.deleting = false;
        play_effect(kSoundSelect);
        return 0;
    }
    if (title::delete_button_at(in.mouse_x, in.mouse_y, cx, cy)) {
        s.deleting = true;
        play_effect(kSoundSelect);
        return 0;
    }
    if (s.hovered >= 0) {
        const int slot = count - 1 - (s.scroll + s.hovered);
        if (slot >= 0) {
            s.pressed_slot = slot;
            return 1;
        }
    }
    return 0;
}

void modal_draw(const LoadDialog& s) {
    const Assets& a = assets();
    const int cx = centre_x(), cy = centre_y();
    const int x0 = cx - 300, y0 = cy - 240;
    draw_title_backdrop(255);
    draw_panel(x0, y0 - 40, 600, 40, 5);
    draw_label(x0 + 20, y0 - 20, "Select data", 2);
    const Rect close = title::load_close_rect(cx, cy);
    draw_panel(close.x, close.y, close.w, close.h, 6);
    draw_icon_centred(kCloseIcon, close.x + 15, close.y + 15);
    draw_panel(x0, y0, 600, 440, 5);
    const Rect load = title::load_button_rect(cx, cy), del = title::delete_button_rect(cx, cy);
    // The button for the current action, Delete while deleting and Load otherwise, gets a 2-pixel
    // blue ring.
    const Rect lit = s.deleting ? del : load;
    draw_bar(lit.x - 2, lit.y - 2, lit.w + 4, lit.h + 4, 0, 0, 255);
    draw_panel(load.x, load.y, load.w, load.h, 6);
    draw_panel(del.x, del.y, del.w, del.h, 6);
    draw_label(load.x + 18, load.y + 13, "Load", 2);
    draw_label(del.x + 12, del.y + 13, "Delete", 2);

    const std::vector<SlotRow> rows =
        s.list != nullptr ? slot_rows(s.list->slots) : std::vector<SlotRow>{};
    if (rows.empty()) {
        draw_text(x0 + 40, y0 + 60, "記録はまだありません", a.white, a.black, 1);
        return;
    }
    for (int k = 0; k < title::kLoadRows; ++k) {
        const int i = s.scroll + k;
        if (i >= int(rows.size())) break;
        const SlotRow& row = rows[i];
        const Rect r = title::load_row_rect(k, cx, cy);
        const int y = r.y;
        if (k == s.hovered) draw_bar(r.x + 4, r.y, r.w - 8, r.h, 255, 0, 0);
        draw_panel(x0 + 6, y + 2, 588, 36, 6);
        if (row.damaged) {
            draw_text(x0 + 56, y + 3, "壊れたデータ（読み込めません）", a.black, a.white, 0);
            draw_text(x0 + 56, y + 18, row.file_name, a.black, a.white, 0);
            draw_text(x0 + 430, y + 10, row.saved_at, a.black, a.white, 0);
            continue;
        }
        draw_icon_centred(icon::kShopEmblemFirst + row.player_shop, x0 + 26, y + 20);
        draw_icon_centred(kModeIcon, x0 + 52, y + 20);
        draw_text(x0 + 68, y + 4, row.mode_name, a.black, a.white, 0);
        draw_text(x0 + 68, y + 20, row.difficulty, a.black, a.white, 0);
        if (row.decided) draw_text(x0 + 160, y + 20, "end", a.red, a.white, 0);
        draw_text(x0 + 250, y + 10, row.day, a.black, a.white, 0);
        draw_text(x0 + 330, y + 10, row.play_time, a.black, a.white, 0);
        draw_text(x0 + 430, y + 10, row.saved_at, a.black, a.white, 0);
    }
    const int count = int(rows.size());
    // The scroll bar appears only when there are more rows than fit. With 20 slots it is min(428,
    // 214) = 214 pixels high, and at scroll 5 its top is 5 * 428 / 20 = 107 pixels below the start
    // of the track.
    if (count > title::kLoadRows) {
        const int bar = std::min(428, 4280 / count);
        kit::draw_box(x0 + 590, y0 + 36 + s.scroll * 428 / count, x0 + 596,
                      y0 + 36 + s.scroll * 428 / count + bar, a.red, true);
    }
}

// -------------------------------------------------------------- the runs

int new_game_dialog(GameState& g) {
    // Each round starts a fresh dialog on the mode page. After a choice, the dialog is drawn once
    // more as the message box's backdrop, and the mode and difficulty are checked again before
    // they are written into the game. A No goes back to choosing from the start, closing returns
    // 0, and a quit returns -1.
    list_slots_quickly(*g.slot_list);
    const SystemRecord& sys = system_record();
    for (;;) {
        NewGameDialog d;
        const int r = run_modal(d);
        if (r == -1) return -1;
        if (r == 2) return 0;
        modal_draw(d);
        const int ok = message_box(title::new_game_question(d.mode, d.difficulty), false);
        if (ok == -1) return -1;
        if (ok == 1 && title::mode_open(d.mode, sys) && title::difficulty_open(d.difficulty, sys)) {
            g.game_mode = d.mode;
            g.difficulty = d.difficulty;
            g.save_slot = add_slot(*g.slot_list);
            return 1;
        }
    }
}

namespace {

// Whether a listed file reads whole: checked once it is chosen, so that a
// file damaged past its first bytes is refused here rather than starting a
// game that could not be loaded.
bool slot_reads_whole(const SAVE_RABEL::DATA& d) {
    const std::string path = player_path(d.file_name);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::vector<std::uint8_t> bytes;
    // Read in 64 KiB pieces until fread returns 0; decode_save then judges the bytes that arrived.
    std::uint8_t buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    // Decoded into a scratch state, so a failed check leaves the caller's game untouched.
    std::unique_ptr<GameState> scratch = make_game_state();
    return decode_save(bytes, *scratch);
}

}  // namespace

// Loops over the list until a slot loads (1), the dialog is closed (0) or a quit comes (-1). A
// pressed slot that the list calls invalid is ignored. Deleting asks twice; after a Yes to both it
// lists the slots again and clamps the scroll to the shorter list.
int load_dialog(GameState& g, int* load_requested) {
    SlotList& list = *g.slot_list;
    list_slots_quickly(list);
    LoadDialog d;
    d.list = &list;
    for (;;) {
        const int r = run_modal(d);
        if (r == -1) return -1;
        if (r == 2) return 0;
        const int slot = d.pressed_slot;
        if (!list.valid(slot)) continue;
        modal_draw(d);
        if (d.deleting) {
            int ok = message_box("--記録を削除しますか？", false);
            if (ok == 1) {
                modal_draw(d);
                ok = message_box("--本当に削除しますか？", false);
            }
            if (ok == -1) return -1;
            if (ok == 1) {
                delete_slot(list, slot);
                list_slots_quickly(list);
                d.scroll = title::clamp_scroll(d.scroll, list.size());
            }
            continue;
        }
        if (list.slots[slot].damaged) {
            if (message_box("このデータは壊れているため--読み込めません", true) == -1) return -1;
            continue;
        }
        const int ok = message_box("--記録の続きから始めますか？", false);
        if (ok == -1) return -1;
        if (ok != 1) continue;
        // The whole file is read only after the player agrees. On failure the slot is marked
        // damaged in the list, so its row is drawn as damaged from then on.
        if (!slot_reads_whole(list.slots[slot])) {
            list.slots[slot].damaged = 1;
            modal_draw(d);
            if (message_box("このデータは壊れているため--読み込めません", true) == -1) return -1;
            continue;
        }
        const SAVE_RABEL::DATA& data = list.slots[slot];
        g.game_mode = data.game_mode;
        g.difficulty = data.difficulty;
        g.save_slot = slot;
        *load_requested = 1;
        return 1;
    }
}

// Laid out at the system record's screen size. A number field state of -1 cancels and 1 submits.
// Each pass builds the typed digits plus a caret that shows in alternate half seconds, and while
// that string is unchanged the old frame is presented again. Only a matching code sets
// bonus_code_entered, checks the medals again and saves the system record; a cancel or a quit
// returns 0.
int bonus_code_prompt() {
    const SystemRecord& sys = system_record();
    const Assets& a = assets();
    const int cx = sys.screen_width / 2, cy = sys.screen_height / 2;
    const int x = cx - 200, y = cy - 60;
    const int field = kit::open_number_field(x + 50, y + 75, 4, font(0), a.white);
    int result = 0;
    // Drawn again only when the digits typed so far or the caret's blink
    // (every half second) change.
    bool drawn = false;
    std::string shown;
    for (;;) {
        sample_input();
        if (quit_requested() == -1) break;
        const int state = kit::number_field_state(field);
        if (state == -1) break;
        if (state == 1) {
            if (title::bonus_code_matches(kit::number_field_text(field))) result = 1;
            break;
        }
        std::string typed = kit::number_field_text(field) + (kit::millis() / 500 % 2 ? "|" : "");
        if (drawn && typed == shown) {
            kit::present_unchanged();
            continue;
        }
        shown = std::move(typed);
        drawn = true;
        draw_title_backdrop(255);
        draw_panel(x, y, 400, 120, 0);
        draw_text(x + 30, y + 20, "パスワードを入力して下さい", a.white, a.black, 0);
        draw_text(x + 30, y + 45, "(ESCでキャンセル、エンターで決定)", a.white, a.black, 0);
        kit::draw_number_field(field);
        kit::present();
    }
    kit::close_number_field(field);
    if (result == 1) {
        SystemRecord& rec = system_record();
        rec.bonus_code_entered = 1;
        check_medals(game(), rec);
        save_system_record(rec);
    }
    return result;
}

int open_weapon_catalogue(GameState& g) {
    return weapon_catalogue(g);
}

int open_tactic_encyclopedia(GameState& g) {
    return run_tactic_encyclopedia(g, system_record().tactic_uses);
}

// ------------------------------------------------------------ the title

namespace {

// The title menu as the player left it, for the dialogs drawn over it.
const TitleScreen* g_menu_behind = nullptr;
// Drawn at scale 1 because the menu follows the screen's size. It draws nothing until title_screen
// has set g_menu_behind.
void draw_menu_behind() {
    UiScaleScope screen(1.0);
    if (g_menu_behind) modal_draw(*g_menu_behind);
}

}  // namespace

// The menu is static, so the intro plays once per run and a later return to the title resumes at
// the menu. Each chosen item runs under the play screen's interface scale. The viewing items first
// show help topic 16 while it is unread, and their own results count only as a quit or not. The
// bonus code's result is not used. The title returns 1 only when a dialog returns 1 with a save
// slot set; every other result goes back to the menu.
int title_screen(GameState& g, int* load_requested) {
    static TitleScreen menu;  // the intro counter lives for the whole run
    g_menu_behind = &menu;
    menu.clock = g_title_clock;
    *load_requested = 0;
    g.save_slot = -1;
    for (;;) {
        const int r = run_modal(menu);
        if (r == -1) return -1;
        const int item = menu.chosen;
        int done = 0;
        // The dialogs take the interface scale the player chose for the
        // play screen (one too large for it falls back on its own); the
        // menu behind them follows the screen's size and stays at 1x.
        UiScaleScope dialogs(play_ui_scale());
        switch (item) {
            case title::kNewGame:
                done = new_game_dialog(g);
                break;
            case title::kContinue:
                done = load_dialog(g, load_requested);
                break;
            case title::kWeaponCatalogue:
            case title::kTacticEncyclopedia:
            case title::kRecords:
            case title::kMedals:
                play_effect(kSoundWindow);
                show_help(16, false, &draw_menu_behind);
                if (item == title::kWeaponCatalogue) done = open_weapon_catalogue(g) == -1 ? -1 : 0;
                if (item == title::kTacticEncyclopedia)
                    done = open_tactic_encyclopedia(g) == -1 ? -1 : 0;
                if (item == title::kRecords) done = records_screen() == -1 ? -1 : 0;
                if (item == title::kMedals) done = medals_screen(g) == -1 ? -1 : 0;
                break;
            case title::kCredits:
                done = credits_screen() == -1 ? -1 : 0;
                break;
            case title::kConfiguration:
                play_effect(kSoundWindow);
                done = configuration_screen(&draw_menu_behind) == -1 ? -1 : 0;
                break;
            case title::kBonusCode: {
                // The typed digits are drawn by the kit at screen pixels.
                UiScaleScope plain(1.0);
                bonus_code_prompt();
                break;
            }
            case title::kQuit:
                return -1;
            default:
                break;
        }
        if (done == -1 || quit_requested() == -1) return -1;
        if (done == 1 && g.save_slot >= 0) return 1;
    }
}
