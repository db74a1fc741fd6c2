/*
 * Runs the tactic encyclopedia as a modal screen: modal_step turns input into changes of the
 * EncyclopediaScreen's department, scroll and highlighted row, and modal_draw renders tabs, the
 * visible rows, a scroll strip and the detail panel from that state. Both rebuild
 * encyclopedia_layout from the screen size on every call, so hit zones match what is drawn. Rows
 * are refetched with encyclopedia_rows each time, so the screen holds only indices into the
 * current list. make_encyclopedia must run first, as it sets the game pointer every other function
 * dereferences.
 */
#include "tactics/gui/encyclopedia.h"

#include <algorithm>

#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/modal.h"
#include "app/gui/toolkit.h"
#include "app/gui/ui_scale.h"
#include "app/icon_numbers.h"
#include "kit/kit.h"
#include "tactics/catalogue.h"
#include "tactics/gui/tactics_window.h"
#include "tactics/summaries.h"
#include "tactics/tactic_view.h"
#include "world/game_state.h"
#include "world/sounds.h"

namespace {

const kit::Color kDark = kit::rgb(40, 40, 60);

int row_count(const EncyclopediaScreen& s) {
    return static_cast<int>(encyclopedia_rows(*s.game, s.department, s.uses).size());
}

// Out-of-range indices are ignored and the previous highlight stays; this covers an empty
// department and clicks on blank rows past the list's end.
void highlight(EncyclopediaScreen& s, int index) {
    const auto rows = encyclopedia_rows(*s.game, s.department, s.uses);
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    s.highlighted = index;
    // Looking at a used tactic clears its "new" mark.
    if (rows[index].used) mark_tactic_seen(*s.game, rows[index].tactic);
}

// The first row of the last page, always a multiple of kEncyclopediaRows. With twenty rows per
// page, 45 rows give 44 / 20 * 20 = 40, exactly 20 rows give 0, and an empty list gives (-1) / 20
// = 0 because integer division truncates toward zero.
int max_scroll(const EncyclopediaScreen& s) {
    return std::max(0, (row_count(s) - 1) / kEncyclopediaRows * kEncyclopediaRows);
}

}  // namespace

// The 800 x 700 area is centred and split into a 286-wide list and a 514-wide detail panel. The
// strip starts 56 below the list's top, the same offset row(i) uses, and is 30 pixels per visible
// row tall, so it spans exactly the visible rows.
EncyclopediaLayout encyclopedia_layout(int w, int h) {
    EncyclopediaLayout l;
    l.area = {w / 2 - 400, h / 2 - 350, 800, 700};
    l.list = {l.area.x, l.area.y + 15, 286, 670};
    l.detail = {l.area.x + 286, l.area.y + 15, 514, 670};
    l.strip = {l.list.right() - 20, l.list.y + 56, 14, 30 * kEncyclopediaRows};
    return l;
}

// Summaries are rebuilt from the player's shop before the screen opens, and highlighting row 0
// also clears its new mark if it has been used.
EncyclopediaScreen make_encyclopedia(GameState& g, const int* uses) {
    build_tactic_summaries(g);
    EncyclopediaScreen s;
    s.game = &g;
    s.uses = uses;
    highlight(s, 0);
    return s;
}

// A right press returns 1 before anything else is read; every other path returns 0. Each wheel
// notch moves a whole page, clamped to 0 through max_scroll.
int modal_step(EncyclopediaScreen& s, const InputState& in) {
    if (in.right_pressed) return 1;
    const EncyclopediaLayout l = encyclopedia_layout(kit::screen_width(), kit::screen_height());
    if (in.wheel != 0) {
        s.scroll = std::clamp(s.scroll - in.wheel * kEncyclopediaRows, 0, max_scroll(s));
    }
    // With 45 rows there are 3 pages over a 600-pixel strip, so a pointer 250 below the strip's
    // top gives part 250 * 3 / 600 = 1 and a scroll of 20. Returning here keeps a held drag from
    // also counting as a tab or row click.
    if (in.left_held && l.strip.contains(in.mouse_x, in.mouse_y)) {
        // Dragging in the strip jumps to that part of the list.
        const int part =
            (in.mouse_y - l.strip.y) * (max_scroll(s) / kEncyclopediaRows + 1) / l.strip.h;
        s.scroll = std::clamp(part * kEncyclopediaRows, 0, max_scroll(s));
        return 0;
    }
    if (!in.left_pressed) return 0;
    for (int d = 0; d < kDepartments; ++d) {
        if (!l.tab(d).contains(in.mouse_x, in.mouse_y)) continue;
        // Clicking the current tab only plays the sound; another tab switches department and
        // restarts at the top with row 0 highlighted.
        if (d != s.department) {
            s.department = d;
            s.scroll = 0;
            highlight(s, 0);
        }
        play_effect(kSoundSelect);
        return 0;
    }
    for (int i = 0; i < kEncyclopediaRows; ++i) {
        if (!l.row(i).contains(in.mouse_x, in.mouse_y)) continue;
        // Visible row i stands for list index scroll + i.
        highlight(s, s.scroll + i);
        return 0;
    }
    return 0;
}

void modal_draw(const EncyclopediaScreen& s) {
    const Assets& as = assets();
    const GameState& g = *s.game;
    const int w = kit::screen_width(), h = kit::screen_height();
    const EncyclopediaLayout l = encyclopedia_layout(w, h);
    kit::clear_clip();
    kit::draw_box(0, 0, w, h, kit::rgb(30, 34, 48), true);
    draw_panel(l.list.x, l.list.y, l.list.w, l.list.h, 5);
    draw_panel(l.detail.x, l.detail.y, l.detail.w, l.detail.h, 5);

    static const char* const codes[kDepartments] = {"MANA", "FINA", "CONS", "DEVE", "PROP"};
    for (int d = 0; d < kDepartments; ++d) {
        const Rect t = l.tab(d);
        draw_panel(t.x, t.y, t.w, t.h, d == s.department ? 9 : 8);
        kit::draw_image_rotated(as.icons[icon::kDepartments[d]], t.x + 19, t.y + 15, 1.5, 0.0);
        draw_label(t.x + 5, t.y + 31, codes[d], 0.9);
    }
    draw_text(l.list.x + 232, l.list.y + 18, department_name(s.department), as.white, as.black, 0);

    const auto rows = encyclopedia_rows(g, s.department, s.uses);
    for (int i = 0; i < kEncyclopediaRows; ++i) {
        const int index = s.scroll + i;
        if (index >= static_cast<int>(rows.size())) break;
        const EncyclopediaRow& r = rows[index];
        const Rect b = l.row(i);
        if (index == s.highlighted)
            kit::draw_box(b.x, b.y, b.right(), b.bottom(), kit::rgb(230, 90, 90), true);
        draw_panel(b.x + 2, b.y + 2, b.w - 4, b.h - 4, 6);
        const int image =
            r.used ? as.icons[icon::kDepartments[s.department]] : as.icons[icon::kLocked];
        kit::draw_image_rotated(image, b.x + 16, b.y + 15, 1.0, 0.0);
        if (r.list_mark)
            kit::draw_image_rotated(as.icons[icon::kListMark], b.x + b.w - 16, b.y + 15, 1.0, 0.0);
        draw_text(b.x + 30, b.y + 6, r.name, as.black, as.white, 0);
    }
    // Scroll strip: its thumb shows which twenty rows are in view.
    draw_panel(l.strip.x, l.strip.y, l.strip.w, l.strip.h, 5);
    // The thumb is one page's share of the strip and moves one thumb height per page: with 3 pages
    // it is 200 tall, and a scroll of 40 puts it 400 down.
    const int pages = max_scroll(s) / kEncyclopediaRows + 1;
    const int thumb_h = l.strip.h / pages;
    const int ty = l.strip.y + thumb_h * (s.scroll / kEncyclopediaRows);
    draw_bar(l.strip.x + 3, ty + 2, l.strip.w - 6, thumb_h - 4, 230, 70, 70);
    draw_text(l.detail.right() - 130, l.detail.bottom() - 26, "右クリックで戻る", as.white,
              as.black, 2);

    // Detail panel.
    if (s.highlighted < 0 || s.highlighted >= static_cast<int>(rows.size())) return;
    const int c = rows[s.highlighted].tactic;
    const EncyclopediaDetail d = encyclopedia_detail(g, c, s.uses);
    // Subtracting the detail rect's offsets of 286 and 15 from encyclopedia_layout recovers the
    // area's corner, from which the detail panel is placed.
    const int a = l.detail.x - 286, b = l.detail.y - 15;  // the area's origin
    draw_panel(a + 306, b + 40, 476, 30, 6);
    if (!d.used) {
        kit::draw_image_rotated(as.icons[icon::kLocked], a + 324, b + 54, 2.0, 0.0);
    } else {
        draw_tactic_icon(tactic_icon(g, c, kIconEncyclopedia), a + 306, b + 36);
    }
    draw_text(a + 364, b + 46, d.name, as.black, as.white, 0);
    static const int row_icons[6] = {icon::kTactics,   icon::kFunds, icon::kBlackness,
                                     icon::kBlackness, -1,           icon::kMedalBronze};
    for (int i = 0; i < 6; ++i) {
        const int y = b + 72 + 26 * i;
        const EncyclopediaValue& v = d.rows[i];
        draw_panel(a + 310, y, 85, 24, 6);
        const int ic = i == 4 ? icon::kDepartments[s.department] : row_icons[i];
        kit::draw_image_rotated(as.icons[ic], a + 321, b + 85 + 26 * i, 1.0, 0.0);
        draw_text(a + 335, b + 76 + 26 * i, v.label, as.black, as.white, 2);
        // Row 3 shows a range, so it gets three panels: lower bound, a 259-wide gauge and upper
        // bound.
        if (i == 3) {
            draw_panel(a + 400, y, 54, 24, 6);
            draw_panel(a + 456, y, 259, 24, 6);
            draw_panel(a + 717, y, 55, 24, 6);
        } else {
            draw_panel(a + 400, y, 110, 24, 6);
            draw_panel(a + 513, y, 259, 24, 6);
        }
        if (!d.used) {
            draw_text(a + 420, b + 76 + 26 * i, v.text, as.black, as.white, 0);
            continue;
        }
        if (i == 3) {
            // Bounds from -100 to 100 map onto gauge columns 0 to 255, each drawn as a vertical
            // line running from white at column 0 to black at 255. Bounds -50 and 50 give from 64
            // and to 63 + 128 = 191, so columns 64 to 190 are drawn; the loop also keeps to 0
            // through 255 whatever the bounds.
            const int from = 128 * d.bw_lower / 100 + 128, to = 127 * d.bw_upper / 100 + 128;
            for (int j = std::max(from, 0); j < std::min(to, 256); ++j) {
                const int grey = 255 - j;
                kit::draw_line(a + 458 + j, b + 74 + 26 * i, a + 458 + j, b + 94 + 26 * i,
                               kit::rgb(grey, grey, grey));
            }
            draw_number(a + 444, b + 86 + 26 * i, 1, d.bw_lower, 0, 7);
            draw_number(a + 762, b + 86 + 26 * i, 1, d.bw_upper, 0, 7);
        } else if (i == 2) {
            const long long val = v.value;
            // Positive values get a black bar, negative a white one, zero no bar; the number shows
            // the magnitude times ten.
            const char* label = val >= 1 ? "Black" : val < 0 ? "White" : "No color";
            draw_label(a + 410, b + 85 + 26 * i, label, 1);
            if (val != 0) {
                const kit::Color bar = val > 0 ? kit::rgb(0, 0, 0) : kit::rgb(255, 255, 255);
                kit::draw_box(a + 515, b + 74 + 26 * i, a + 515 + v.gauge, b + 94 + 26 * i, bar,
                              true);
            }
            draw_number_small_last(a + 500, b + 86 + 26 * i, std::llabs(val) * 10, 0, 7);
        } else {
            const bool strong = i == 0 || i == 4;
            // Bars under 3 pixels wide are not drawn; rows 0 and 4 use a deeper orange.
            if (v.gauge >= 3)
                draw_bar(a + 515, b + 74 + 26 * i, v.gauge, 20, 255, strong ? 100 : 150, 0);
            draw_number(a + 500, b + 86 + 26 * i, 2, v.value, 0, 7);
        }
    }
    draw_panel(a + 310, b + 254, 476, 90, 6);
    draw_lines(a + 318, b + 262, d.detail, as.black, as.white, 2);
}

int run_tactic_encyclopedia(GameState& g, const int* uses) {
    // The screen is scaled to fit 800 x 700 while the loop runs; any run_modal result but -1
    // becomes 1.
    UiScaleScope fit(fixed_screen_scale(800, 700));
    EncyclopediaScreen s = make_encyclopedia(g, uses);
    return run_modal(s) == -1 ? -1 : 1;
}
