/*
 * Draws the tactics window's body and handles its pointer: a list of department headers and tactic
 * icons scrolls under a fixed head of tabs and MP gauge. Drawing and input build the same Layout
 * from the content width and refetch tactic_entries each call, so an entry is hit where it was
 * drawn. Input reports what is under the pointer through set_hover in id bands: tactic ids for
 * icons, 1000 plus a department for headers, 2000 for the gauge, 3000 plus a tab for tabs.
 * draw_tactics_tooltip chooses its style from those same ids.
 */
#include "tactics/gui/tactics_window.h"

#include <algorithm>

#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/toolkit.h"
#include "app/icon_numbers.h"
#include "app/input.h"
#include "app/system_record.h"
#include "kit/kit.h"
#include "tactics/catalogue.h"
#include "tactics/tactic_view.h"
#include "ui/play_input.h"
#include "world/game_state.h"

namespace {

constexpr int kHoverTactics = 10;
constexpr int kListTop = 84;  // content y of the list's first entry

const kit::Color kDark = kit::rgb(40, 40, 60);

struct Layout {
    explicit Layout(int body_width)
        : tab_strip{0, 0, body_width, 40}, gauge_band{0, 40, body_width, 32} {}
    Rect tab(int i) const { return tactics_tab_rect(i); }
    // The fixed head above the list: the tabs' strip and the gauge's band,
    // whose upper part shows the gauge's tooltip.
    Rect tab_strip, gauge_band;
    Rect gauge{6, 44, 280, 36};
    int list_clip = 80;  // the list scrolls under everything above
    // An entry of the list in content coordinates (before scrolling).
    Rect entry(const TacticEntry& e) const {
        // Headers span the list's width; tactic icons are placed at their own x.
        if (e.header) return {0, kListTop + e.y, 290, kTacticHeaderHeight};
        return {e.x, kListTop + e.y, 36, 36};
    }
};

int dept_icon_of(int d) {
    // Clamping keeps any department number inside the icon table.
    return icon::kDepartments[std::clamp(d, 0, kDepartments - 1)];
}

void draw_header(const GameState& g, const TacticEntry& e, int x, int y) {
    const Assets& as = assets();
    kit::draw_box(x, y, x + 280, y + 28, kit::rgb(200, 200, 255), true);
    kit::draw_box(x + 2, y + 2, x + 30, y + 26, kit::rgb(150, 150, 255), true);
    kit::draw_image_rotated(as.icons[dept_icon_of(e.department)], x + 16, y + 14, 1.5, 0.0);
    kit::draw_box(x + 34, y + 20, x + 234, y + 26, kit::rgb(235, 235, 255), true);
    // The experience bar fills a 200-wide track from its left; a width of 0 or less leaves it
    // empty.
    if (e.exp_width > 0)
        kit::draw_box(x + 34, y + 20, x + 34 + e.exp_width, y + 26, kit::rgb(255, 150, 150), true);
    draw_text(x + 38, y + 2, std::string(department_name(e.department)) + "部", kDark, as.white, 0);
    draw_label(x + 200, y + 9, "LV", 1.5);
    draw_number(x + 262, y + 9, 2, e.level, 0, 7);
    (void)g;
}

}  // namespace

Rect tactics_tab_rect(int tab) {
    // Tabs are 36 apart from x 6 and only the toggle is 64 wide, so its extra width spills
    // rightward past the last slot.
    return {36 * tab + 6, 8, tab == kToggleTab ? 64 : 32, 32};
}

void draw_tactic_icon(const TacticIcon& ic, int x, int y) {
    const Assets& as = assets();
    kit::draw_box(x, y, x + 36, y + 36, kit::rgb(ic.grey, ic.grey, ic.grey), true);
    draw_panel(x + 2, y + 2, 32, 32, 6);
    // Blending is reset after the translucent overlay so later drawing is opaque again.
    if (ic.reserved) {
        kit::set_blend(kit::Blend::Alpha, 170);
        kit::draw_box(x, y, x + 36, y + 36, kit::rgb(255, 150, 150), true);
        kit::set_blend(kit::Blend::None, 0);
    }
    const int image =
        ic.locked ? as.icons[icon::kRankLocked] : as.icons[dept_icon_of(ic.department)];
    kit::draw_image_rotated(image, x + 18, y + 18, 2.0, 0.0);
    if (ic.list_mark) kit::draw_image_rotated(as.icons[icon::kListMark], x + 8, y + 28, 1.0, 0.0);
    if (!ic.short_name.empty()) draw_text(x + 4, y + 4, ic.short_name, as.black, as.white, 2);
    // Drawn after the short name, the new mark sits on top of it.
    if (ic.new_mark) kit::draw_image_rotated(as.icons[icon::kNew], x + 18, y + 28, 2.0, 0.0);
    switch (ic.number_kind) {
        case kNumberRank:
            draw_label(x + 8, y + 28, "RK", 1);
            draw_number(x + 28, y + 28, 2, ic.number, 0, 7);
            break;
        case kNumberLevel:
            draw_label(x + 8, y + 28, "LV", 1);
            draw_number(x + 28, y + 28, 2, ic.number, 0, 7);
            break;
        case kNumberMp:
            draw_number(x + 28, y + 28, 1, ic.number, 0, 7);
            break;
        default:
            break;
    }
}

int draw_tactics_window(const GameState& g, const ContentArea& a) {
    const Assets& as = assets();
    const Layout l(a.width);
    // The list first, clipped below the gauge; it scrolls under the fixed head.
    const auto entries = tactic_entries(g);
    // sy turns content y into screen y: an entry at content y 100 with a scroll of 30 lands at a.y
    // + 70. Entries wholly outside the clipped span are skipped.
    kit::set_clip(a.x, a.y + l.list_clip, a.x + a.width, a.y + a.height);
    const int sy = a.y - a.scroll;
    for (const TacticEntry& e : entries) {
        const Rect r = l.entry(e).moved(a.x, sy);
        if (r.bottom() < a.y + l.list_clip || r.y > a.y + a.height) continue;
        if (e.header)
            draw_header(g, e, r.x + 4, r.y);
        else
            draw_tactic_icon(tactic_icon(g, e.tactic, kIconList), r.x, r.y);
    }
    if (entries.empty())
        draw_text(a.x + 20, sy + kListTop + 10, "使える戦術はありません", kDark, as.white, 0);
    restore_body_clip(a);

    // Tabs.
    for (const TacticTab& t : tactic_tabs(g)) {
        const Rect r = l.tab(t.tab).moved(a.x, a.y);
        draw_panel(r.x, r.y, r.w, r.h, t.selected ? 9 : 8);
        // The toggle tab, being neither a department nor the all tab, shows the rank-locked icon.
        const int image = t.tab < kDepartments          ? as.icons[dept_icon_of(t.tab)]
                          : t.tab == kAllDepartmentsTab ? as.icons[icon::kAllTactics]
                                                        : as.icons[icon::kRankLocked];
        const int shift = t.selected ? 1 : 0;
        kit::draw_image_rotated(image, r.x + r.w / 2 + shift, r.y + 16 + shift,
                                t.selected ? 2.0 : 1.5, 0.0);
    }
    // MP gauge.
    const MpGauge m = mp_gauge(g);
    const Rect gz = l.gauge.moved(a.x, a.y);
    draw_panel(gz.x, gz.y, gz.w, gz.h, 6);
    const int bar_x = gz.x + 51;  // right of the "MP" label
    if (m.blue_width > 0)
        kit::draw_box(bar_x, gz.y + 1, bar_x + m.blue_width, gz.bottom() - 1,
                      kit::rgb(150, 150, 255), true);
    // Drawn from the same start after the blue bar, the red bar covers the blue one's left end.
    if (m.red_width > 0)
        kit::draw_box(bar_x, gz.y + 1, bar_x + m.red_width, gz.bottom() - 1,
                      kit::rgb(255, 150, 150), true);
    kit::draw_image_rotated(as.icons[icon::kTactics], a.x + 20, a.y + 62, 1.5, 0.0);
    draw_label(a.x + 36, a.y + 62, "MP", 1.5);
    if (m.negative) kit::set_tint(255, 100, 100);
    draw_number_small_last(a.x + 200, a.y + 58, m.left_tenths, 0, 7);
    kit::set_tint(255, 255, 255);
    draw_text(a.x + 224, a.y + 52, "/+", kDark, as.white, 2);
    draw_number_small_last(a.x + 270, a.y + 58, m.recovery_tenths, 0, 7);
    // The content height: the list's top, its height and an 8-pixel margin.
    return kListTop + tactic_list_height(entries) + 8;
}

void tactics_window_input(GameState& g, const ContentPointer& p) {
    const Layout l(p.width);
    // The strip returns even when no tab is hit, so gaps between tabs set no hover; only a press
    // selects.
    if (l.tab_strip.contains(p.x, p.y)) {
        for (int tab = 0; tab <= kToggleTab; ++tab) {
            if (!l.tab(tab).contains(p.x, p.y)) continue;
            set_hover(g, 3000 + tab);
            if (p.pressed) select_tactic_tab(g, tab);
        }
        return;
    }
    // Above the list's clip only the gauge band reports a hover; the strip between it and the list
    // reports nothing.
    if (p.y < l.list_clip) {
        if (l.gauge_band.contains(p.x, p.y)) set_hover(g, 2000);
        return;
    }
    // Adding the scroll matches Layout::entry's content coordinates; the first entry hit wins, and
    // a press on a tactic reserves it.
    const int cx = p.x, cy = p.y + p.scroll;
    for (const TacticEntry& e : tactic_entries(g)) {
        if (!l.entry(e).contains(cx, cy)) continue;
        if (e.header) {
            set_hover(g, 1000 + e.department);
            return;
        }
        set_hover(g, e.tactic);
        if (p.pressed) reserve_tactic(g, e.tactic);
        return;
    }
}

std::string tactics_window_tooltip(const GameState& g, int hover_id) {
    return tactics_tooltip(g, hover_id);
}

void draw_tactics_tooltip(const GameState& g, int id, int mx, int my) {
    if (id < 0 || id >= kShopTactics) {
        const std::string text = tactics_tooltip(g, id);
        if (!text.empty()) help_tooltip(text, 4);
        return;
    }
    const Assets& as = assets();
    const TacticBox b = tactic_box(g, id);
    int x = mx, y = my;
    // The 450 x 140 box flips left of or above the pointer when it would pass the screen's edge,
    // then stays at non-negative coordinates: on a 1024-wide screen a pointer at x 700 puts it at
    // x 250.
    if (x + 450 > kit::screen_width()) x -= 450;
    if (y + 140 > kit::screen_height()) y -= 140;
    x = std::max(x, 0);
    y = std::max(y, 0);
    draw_panel(x, y, 450, 140, 4);
    if (b.reserved) kit::draw_box(x + 8, y + 8, x + 442, y + 48, kit::rgb(255, 200, 200), true);
    draw_tactic_icon(tactic_icon(g, id, kIconReserved), x + 10, y + 10);
    draw_text(x + 54, y + 10, b.name, as.white, as.black, 1);
    if (b.reserved) draw_text(x + 360, y + 14, "予約中", kit::rgb(200, 40, 40), as.white, 2);
    draw_number(x + 110, y + 58, 2, b.mp_cost, 0, 7);
    draw_label(x + 124, y + 58, "MP", 1.5);
    draw_number(x + 250, y + 58, 2, b.money_cost, 0, 7);
    draw_label(x + 264, y + 58, "G", 1.5);
    draw_label(x + 300, y + 58, b.bw_label, 1.3);
    if (b.bw_tenths != 0) draw_number_small_last(x + 420, y + 54, b.bw_tenths, 0, 7);
    draw_lines(x + 12, y + 76, b.summary, as.white, as.black, 0);
}
