// The weapon catalogue of the title menu: four category tabs, a list of 20
// rows with a scroll bar, and the detail panel of the hovered weapon.
#include <algorithm>
#include <string>

#include "app/asset_catalogue.h"
#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/modal.h"
#include "app/gui/toolkit.h"
#include "app/gui/ui_scale.h"
#include "app/icon_numbers.h"
#include "app/input.h"
#include "app/system_record.h"
#include "kit/kit.h"
#include "ui/layout.h"
#include "world/game_state.h"
#include "world/gui/weapon_window.h"
#include "world/weapon_view.h"

namespace {

// The catalogue's fixed size: catalogue_layout centres it on the screen, and weapon_catalogue fits
// the screen scale to it.
constexpr int kW = 800, kH = 670;
const char* const kTabLabels[4] = {"SWD", "LNC", "AXE", "ARW"};
const kit::Color kAppealColour[4] = {kit::rgb(150, 150, 255), kit::rgb(255, 150, 150),
                                     kit::rgb(150, 255, 150), kit::rgb(255, 150, 0)};

// Rectangles in screen coordinates, rebuilt from the screen size on every step and every draw, so
// hit tests and drawing always use the same positions.
struct CatalogueLayout {
    int left = 0, top = 0;
    Rect tabs[4];
    Rect rows[kCatalogueRows];
    Rect scroll_bar;
    Rect detail;
};

CatalogueLayout catalogue_layout() {
    CatalogueLayout l;
    l.left = (kit::screen_width() - kW) / 2;
    l.top = (kit::screen_height() - kH) / 2;
    // Tabs are 38 pixels wide on a 40-pixel pitch, so tab 3 starts at left + 128; rows are 30 high
    // from top + 56.
    for (int t = 0; t < 4; ++t) l.tabs[t] = {l.left + 8 + 40 * t, l.top + 8, 38, 38};
    for (int r = 0; r < kCatalogueRows; ++r) l.rows[r] = {l.left + 8, l.top + 56 + 30 * r, 256, 30};
    l.scroll_bar = {l.left + 270, l.top, 16, kH};
    l.detail = {l.left + 286, l.top, 514, kH};
    return l;
}

// Reads the player's record through system_record(), not through the GameState's profile pointer.
// Negative medal entries count as 0 in the sum.
CatalogueProfile profile() {
    const SystemRecord& sys = system_record();
    CatalogueProfile p;
    p.units_made = sys.weapon_units_made;
    p.best_improvement = sys.weapon_best_improvement;
    p.times_developed = sys.weapon_times_developed;
    for (int m : sys.medal_earned) p.medals += std::max(0, m);
    return p;
}

// Categories 4 and above show the pickaxe icon; negative ones are clamped to the first category's
// icon.
int category_icon(int category) {
    return category >= 4 ? icon::kCategoryPickaxe : icon::kCategories[std::clamp(category, 0, 3)];
}

// One icon per detail row, in the order of CatalogueDetail's rows; three rows in a row share the
// staff skill icon.
const int kDetailIcons[kCatalogueDetailRows] = {icon::kKeyPrice,      icon::kCost,
                                                icon::kKeyTime,       icon::kKeyAttack,
                                                icon::kKeyDurability, icon::kKeyAppeal,
                                                icon::kCategoryBonus, icon::kKindBonus,
                                                icon::kDevCost,       icon::kInspirationDifficulty,
                                                icon::kStaffSkill,    icon::kStaffSkill,
                                                icon::kStaffSkill,    icon::kImproveLevel,
                                                icon::kDevRate,       icon::kStock};

void draw_detail(const GameState& g, const CatalogueProfile& p, int weapon, const Rect& d) {
    const Assets& as = assets();
    const CatalogueDetail c = catalogue_detail(g, p, weapon);
    draw_text(d.x + 64, d.y + 18, c.title, as.white, as.black, 1);
    if (c.known) {
        draw_weapon_icon(weapon, d.x + 34, d.y + 32, 2.0);
        draw_icon(category_icon(c.category), d.x + 400, d.y + 32, 1.5);
        draw_label(d.x + 420, d.y + 28, c.category_label, 1.5);
    } else {
        draw_icon(icon::kUnknownWeapon, d.x + 34, d.y + 32, 2.0);
    }
    int y = d.y + 70;
    for (int k = 0; k < kCatalogueDetailRows; ++k) {
        // Five extra pixels before rows 8 and 13 set those groups apart.
        if (k == 8 || k == 13) y += 5;  // the development rows and the records stand apart
        const CatalogueDetailRow& r = c.rows[k];
        draw_icon(kDetailIcons[k], d.x + 20, y + 11, 1.0);
        draw_text(d.x + 34, y + 2, r.label, as.white, as.black, 2);
        if (c.known) {
            // The value is scaled to 285 pixels of r.full and clamped, so 300 of 600 gives 142; a
            // full of 0 or less gives no bar at all.
            const int w =
                r.full > 0 ? int(std::clamp<long long>(r.value * 285 / r.full, 0, 285)) : 0;
            // Rows alternate between two oranges; row 5 takes the colour of the weapon's appeal
            // kind instead.
            kit::Color col = k % 2 ? kit::rgb(255, 150, 0) : kit::rgb(255, 100, 0);
            if (k == 5) col = kAppealColour[std::clamp(c.appeal_kind, 0, 3)];
            // Bars narrower than 3 pixels are not drawn.
            if (w >= 3) {
                // draw_bar takes separate channels, so the kit colour is split with red in bits 16
                // to 23, green in 8 to 15 and blue in 0 to 7.
                draw_bar(d.x + 110, y + 4, w, 16, (col >> 16) & 255, (col >> 8) & 255, col & 255);
            }
            draw_text(d.x + 410, y + 2, std::to_string(r.value), as.white, as.black, 2);
        } else {
            draw_text(d.x + 410, y + 2, "???", as.white, as.black, 2);
        }
        y += 26;
    }
    draw_text(d.x + 20, d.y + kH - 40, c.condition, kit::rgb(255, 230, 140), as.black, 0);
}

}  // namespace

int modal_step(CatalogueScreen& s, const InputState& in) {
    // The return value tells run_modal whether to stop: a right click returns 1 and closes the
    // catalogue, while every other step returns 0.
    if (in.right_pressed) return 1;
    const CatalogueLayout l = catalogue_layout();
    s.hovered_tab = -1;
    for (int t = 0; t < 4; ++t) {
        if (!l.tabs[t].contains(in.mouse_x, in.mouse_y)) continue;
        s.hovered_tab = t;
        // A press on the tab already open changes nothing and plays no sound.
        if (in.left_pressed && s.tab != t) {
            s.tab = clamp_catalogue_tab(t);
            play_effect(kSoundSelect);
        }
    }
    // Each wheel notch moves 20, a forward notch toward 0, and the result is clamped.
    if (in.wheel != 0) s.scroll = clamp_catalogue_scroll(s.scroll - 20 * in.wheel);
    // A drag starts with a press on the scroll bar and lasts until the left button is released;
    // meanwhile the scroll follows the pointer's height above the catalogue's top.
    if (in.left_pressed && l.scroll_bar.contains(in.mouse_x, in.mouse_y)) s.dragging = true;
    if (!in.left_held) s.dragging = false;
    if (s.dragging) s.scroll = catalogue_scroll_for_drag(in.mouse_y - l.top);
    s.hovered = -1;
    // hovered is a row on screen, not a weapon; modal_draw maps it to a weapon through the rows it
    // builds.
    for (int r = 0; r < kCatalogueRows; ++r) {
        if (l.rows[r].contains(in.mouse_x, in.mouse_y)) s.hovered = r;
    }
    return 0;
}

void modal_draw(const CatalogueScreen& s) {
    // With no game set, nothing is drawn.
    if (!s.game) return;
    const GameState& g = *s.game;
    const Assets& as = assets();
    const CatalogueLayout l = catalogue_layout();
    const CatalogueProfile p = profile();

    kit::clear_screen();
    kit::draw_image_stretched(as.title_images[title_image::kTitleScreen], 0, 0, kit::screen_width(),
                              kit::screen_height());
    // The title picture is dimmed by a black overlay at alpha 160.
    kit::set_blend(kit::Blend::Alpha, 160);
    kit::draw_box(0, 0, kit::screen_width(), kit::screen_height(), kit::rgb(0, 0, 0), true);
    kit::set_blend(kit::Blend::None, 0);

    draw_panel(l.left, l.top, 270, kH, 1);
    draw_panel(l.detail.x, l.detail.y, l.detail.w, l.detail.h, 1);
    for (int t = 0; t < 4; ++t) {
        const Rect& r = l.tabs[t];
        // The clamped tab is marked, so an out-of-range s.tab still highlights one tab.
        const bool on = t == clamp_catalogue_tab(s.tab);
        kit::draw_box(r.x, r.y, r.right(), r.bottom(),
                      on ? kit::rgb(255, 120, 120) : kit::rgb(236, 226, 204), true);
        kit::draw_box(r.x, r.y, r.right(), r.bottom(),
                      t == s.hovered_tab ? kit::rgb(255, 0, 0) : kit::rgb(120, 100, 80), false);
        draw_icon(icon::kCategories[t], r.x + 19, r.y + 15, on ? 2.0 : 1.0);
        draw_label(r.x + 9, r.y + 30, kTabLabels[t], 1.0);
    }
    CatalogueRow rows[kCatalogueRows];
    // catalogue_rows fills every row for the current tab and scroll; the same array also gives the
    // hovered row's weapon below.
    catalogue_rows(g, p, s.tab, s.scroll, rows);
    for (int r = 0; r < kCatalogueRows; ++r) {
        const Rect& box = l.rows[r];
        if (rows[r].known) {
            draw_weapon_icon(rows[r].weapon, box.x + 16, box.y + 15, 1.0);
        } else {
            draw_icon(icon::kUnknownWeapon, box.x + 16, box.y + 15, 1.0);
        }
        draw_text(box.x + 34, box.y + 6, rows[r].text, as.white, as.black, 2);
        if (r == s.hovered)
            kit::draw_box(box.x, box.y, box.right(), box.bottom(), kit::rgb(255, 0, 0), false);
    }
    draw_panel(l.scroll_bar.x, l.scroll_bar.y, l.scroll_bar.w, l.scroll_bar.h, 5);
    // The thumb sits at scroll times 66 / 10 plus 4 below the top, so a scroll of 50 puts it at
    // top + 334; it is 130 pixels tall.
    const int thumb = l.top + clamp_catalogue_scroll(s.scroll) * 66 / 10 + 4;
    kit::draw_box(l.scroll_bar.x + 3, thumb, l.scroll_bar.right() - 3, thumb + 130,
                  kit::rgb(220, 40, 40), true);

    if (s.hovered >= 0) draw_detail(g, p, rows[s.hovered].weapon, l.detail);
}

int weapon_catalogue(const GameState& g) {
    // fit keeps the fixed screen scale for the whole of run_modal, whose result is returned.
    UiScaleScope fit(fixed_screen_scale(kW, kH));
    CatalogueScreen s;
    s.game = &g;
    return run_modal(s);
}
