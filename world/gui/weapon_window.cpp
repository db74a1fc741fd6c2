/*
 * Draws and handles the weapon window: a fixed strip of key buttons, two bars of weapon kinds and
 * stock, and a stack of folders of 32-pixel weapon tiles that scroll under the strip.
 * weapon_layout computes every rectangle in body coordinates from the player shop's featured slots
 * and the view's folder counts. Drawing and input each rebuild it on every call, so what is drawn
 * and what is hit always match. Input sets hover ids, picks weapons up and drops carried weapons
 * or craftsmen onto folders; the tooltip functions turn the hover id into a weapon panel or help
 * text.
 */
#include "world/gui/weapon_window.h"

#include <algorithm>
#include <cstdio>

#include "app/asset_catalogue.h"
#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/toolkit.h"
#include "app/icon_numbers.h"
#include "company/pay.h"
#include "kit/kit.h"
#include "ui/play_input.h"
#include "world/game_state.h"
#include "world/presenter.h"
#include "world/weapon_view.h"

namespace {

// Height of the fixed strip; the bars span 38 to 73 and the folders start at 78.
constexpr int kKeyStrip = 40;  // the fixed strip with the key buttons
constexpr int kFoldersTop = 78;
constexpr int kFolderGap = 4;
// Folder content starts after a 40-pixel icon column; folders other than the featured one are 285
// wide.
constexpr int kContentLeft = 40;
constexpr int kContentWidth = 285;

const int kKeyIcons[kWeaponKeys] = {icon::kKeyAttack, icon::kKeyDurability, icon::kKeyAppeal,
                                    icon::kKeyTime,   icon::kKeyPrice,      icon::kKeyMargin};
const int kFolderIcons[kWeaponFolders] = {
    icon::kFeatured,    icon::kNewWeapons,  icon::kCategorySword, icon::kCategorySpear,
    icon::kCategoryAxe, icon::kCategoryBow, icon::kDiscontinued};
// Segment colours of the two bars: the four categories, then pickaxes.
const kit::Color kSegment[5] = {kit::rgb(226, 96, 88), kit::rgb(88, 140, 226),
                                kit::rgb(110, 190, 90), kit::rgb(228, 186, 64), kit::rgb(0, 0, 0)};
const kit::Color kAppealColour[3] = {kit::rgb(150, 150, 255), kit::rgb(255, 150, 150),
                                     kit::rgb(150, 255, 150)};

int category_icon(int category) {
    return category >= 4 ? icon::kCategoryPickaxe : icon::kCategories[std::clamp(category, 0, 3)];
}

void small_text(int x, int y, const std::string& text, kit::Color c) {
    kit::draw_text(x + 1, y + 1, text, kit::rgb(0, 0, 0), font(2));
    kit::draw_text(x, y, text, c, font(2));
}

// The value is in tenths and is printed with a sign and one decimal: 25 gives "+2.5%", -7 gives
// "-0.7%" and 0 gives "+0.0%".
std::string per_mille_text(int v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%d.%d%%", v < 0 ? "-" : "+", std::abs(v) / 10,
                  std::abs(v) % 10);
    return buf;
}

// The progress frame: 128 steps clockwise from the top-left corner, two
// pixels thick inside the tile.
void progress_frame(int x, int y, int steps, kit::Color c) {
    // Each side takes at most 32 steps, so 128 fills the frame and any more draws nothing extra;
    // 40 steps draw the full top and 8 pixels down the right side.
    const int side = 32;
    for (int k = 0; k < 4 && steps > 0; ++k) {
        const int n = std::min(steps, side);
        switch (k) {
            case 0:
                kit::draw_box(x, y, x + n, y + 2, c, true);
                break;
            case 1:
                kit::draw_box(x + side - 2, y, x + side, y + n, c, true);
                break;
            case 2:
                // The bottom grows from right to left and the left side from bottom to top, so the
                // frame fills clockwise.
                kit::draw_box(x + side - n, y + side - 2, x + side, y + side, c, true);
                break;
            default:
                kit::draw_box(x, y + side - n, x + 2, y + side, c, true);
                break;
        }
        steps -= n;
    }
}

// Tile texts are drawn once, in dark colours that read on the light tile
// (a shadowed text would cost two text copies each, and a full window has
// hundreds of them).
const kit::Color kAppealInk[3] = {kit::rgb(50, 50, 210), kit::rgb(200, 40, 60),
                                  kit::rgb(20, 140, 40)};

void draw_tile(const WeaponTile& t, int x, int y) {
    // t.shade sets red and blue with green at 255, so a lower shade gives a greener tile.
    kit::draw_box(x, y, x + 32, y + 32, kit::rgb(t.shade, 255, t.shade), true);
    kit::draw_box(x, y, x + 32, y + 32, kit::rgb(200, 200, 180), false);
    // The progress frame is a stronger orange while the weapon is being worked on.
    progress_frame(x, y, t.progress, t.worked_on ? kit::rgb(255, 120, 0) : kit::rgb(255, 210, 160));
    draw_weapon_icon(t.weapon, x + 16, y + 17, 1.0);
    if (t.developed) {
        // Recent sales turn the stock toward red.
        const kit::Color c = kit::rgb(std::min(230, 23 * t.sold_mark), 0, 0);
        kit::draw_text(x + 2, y + 19, "x" + std::to_string(t.stock), c, font(2));
    } else {
        draw_icon(icon::kInspiration, x + 26, y + 26, 0.75);
    }
    if (t.show_value) {
        const kit::Color c =
            t.value.colour >= 0 ? kAppealInk[t.value.colour] : kit::rgb(30, 30, 30);
        kit::draw_text(x + 2, y - 1, std::to_string(t.value.shown), c, font(2));
    }
}

// Segments are laid side by side from x in the colours of kSegment. A width of 0 or less is
// skipped without moving on, and icons appear only on segments at least 8 pixels wide.
void draw_bar_segments(int x, int y, const int* widths, int n, bool icons) {
    int at = x;
    for (int k = 0; k < n; ++k) {
        if (widths[k] <= 0) continue;
        kit::draw_box(at, y, at + widths[k], y + 12, kSegment[k], true);
        if (icons && widths[k] >= 8) draw_icon(category_icon(k), at + widths[k] / 2, y + 6, 0.75);
        at += widths[k];
    }
}

}  // namespace

// ------------------------------------------------------------------ layout

WeaponLayout weapon_layout(const GameState& g, int body_width) {
    WeaponLayout l;
    l.key_strip = {0, 0, body_width, kKeyStrip};
    // Keys are 50 wide on a 54-pixel pitch from x = 6, so key 5 spans 276 to 326.
    for (int k = 0; k < kWeaponKeys; ++k) l.keys[k] = {6 + 54 * k, 6, 50, 32};
    l.bars = {0, 38, body_width, 35};
    l.kind_bar = {7, 43, 210, 12};
    l.stock_bar = {7, 57, 210, 12};
    int y = kFoldersTop;
    // The shop index is clamped to 0..4 and its featured slots to 0..7; the featured folder is
    // slots * 40 + 5 wide, so 3 slots give 125.
    const int slots = std::clamp(g.shops[std::clamp(g.player_shop, 0, 4)].featured_slots, 0, 7);
    for (int f = 0; f < kWeaponFolders; ++f) {
        // A folder's height follows its clamped tile count; its icon box is never taller than 35.
        const int h = weapon_folder_height(std::clamp(g.view.folder_count[f], 0, kShopWeapons));
        const int w = f == kFolderFeatured ? slots * 40 + 5 : kContentWidth;
        l.icon_box[f] = {0, y, 40, std::min(h, 35)};
        l.content_box[f] = {kContentLeft, y, w, h};
        l.folder[f] = {0, y, kContentLeft + kContentWidth, h};
        // Folders stack with 4-pixel gaps, and the final y is the window's content height.
        y += h + kFolderGap;
    }
    l.height = y;
    return l;
}

Rect weapon_cell_rect(const WeaponLayout& l, int f, int i) {
    const Rect& box = l.content_box[f];
    // Cells are 40 by 40, laid out kFolderTilesPerRow to a row from the content box; a tile is the
    // cell inset by 4 on each side.
    return grid_cell(box.x, box.y, kFolderTilesPerRow, 40, 40, i);
}

Rect weapon_tile_rect(const WeaponLayout& l, int f, int i) {
    const Rect cell = weapon_cell_rect(l, f, i);
    return {cell.x + 4, cell.y + 4, 32, 32};
}

// ------------------------------------------------------------------ drawer

void draw_weapon_icon(int weapon, int cx, int cy, double scale) {
    // An id outside the weapon range draws nothing.
    if (weapon < 0 || weapon >= kWeaponCount) return;
    const int image = assets().weapon_icons[weapon];
    // At exactly scale 1 the image is copied centred on cx, cy using its own size.
    if (scale == 1.0) {  // the tiles: a plain copy is much cheaper than a scaled one
        int w = 0, h = 0;
        kit::image_size(image, &w, &h);
        kit::draw_image(image, cx - w / 2, cy - h / 2);
        return;
    }
    kit::draw_image_rotated(image, cx, cy, scale, 0.0);
}

int draw_weapon_window(const GameState& g, const ContentArea& a) {
    const Assets& as = assets();
    const WeaponLayout l = weapon_layout(g, a.width);
    // ox and oy are the scrolled origin for the bars and folders; the strip uses the unscrolled
    // a.x and a.y.
    const int ox = a.x, oy = a.y - a.scroll;
    const Rect strip = l.key_strip.moved(a.x, a.y);

    // Everything below the key strip scrolls under it.
    kit::set_clip(a.x, strip.bottom(), a.x + a.width, a.y + a.height);

    const WeaponBars b = weapon_bars(g);
    const Rect kb = l.kind_bar.moved(ox, oy), sb = l.stock_bar.moved(ox, oy);
    kit::draw_box(kb.x, kb.y, kb.right(), kb.bottom(), kit::rgb(60, 60, 60), true);
    draw_bar_segments(kb.x, kb.y, b.kind_width, 4, true);
    small_text(kb.right() + 7, kb.y - 2, "種類", as.white);
    small_text(kb.right() + 39, kb.y - 2, std::to_string(b.kinds), as.white);
    kit::draw_box(sb.x, sb.y, sb.right(), sb.bottom(), kit::rgb(235, 235, 225), true);
    draw_bar_segments(sb.x, sb.y, b.stock_width, 5, false);
    // An overflowing store room: a red frame and the count in red.
    const kit::Color frame = b.over_capacity > 0 ? kit::rgb(220, 30, 30) : kit::rgb(90, 90, 90);
    kit::draw_box(sb.x, sb.y, sb.right(), sb.bottom(), frame, false);
    if (b.over_capacity > 0)
        kit::draw_box(sb.x - 1, sb.y - 1, sb.right() + 1, sb.bottom() + 1, frame, false);
    small_text(sb.right() + 7, sb.y - 1,
               std::to_string(b.total_stock) + "/" + std::to_string(b.capacity),
               b.over_capacity > 0 ? kit::rgb(255, 90, 90) : as.white);

    // One folder's tiles at a time, rebuilt every frame from the game.
    WeaponTile tiles[kShopWeapons];
    for (int f = 0; f < kWeaponFolders; ++f) {
        const Rect whole = l.folder[f].moved(ox, oy);
        // A folder that ends above the strip's bottom or starts below the body is skipped; tiles
        // are skipped by the same test.
        if (whole.bottom() < strip.bottom() || whole.y > a.y + a.height) continue;
        const Rect ib = l.icon_box[f].moved(ox, oy);
        kit::draw_box(ib.x + 2, ib.y, ib.right() - 2, ib.bottom(), kit::rgb(250, 244, 226), true);
        kit::draw_box(ib.x + 2, ib.y, ib.right() - 2, ib.bottom(), kit::rgb(160, 140, 110), false);
        draw_icon(kFolderIcons[f], ib.x + 20, ib.y + 17, 1.5);
        const Rect cb = l.content_box[f].moved(ox, oy);
        kit::draw_box(cb.x, cb.y, cb.right(), cb.bottom(), kit::rgb(246, 240, 224), true);
        kit::draw_box(cb.x, cb.y, cb.right(), cb.bottom(), kit::rgb(160, 140, 110), false);
        // folder_tiles fills tiles for folder f and returns their count; the one array is reused
        // for each folder.
        const int n = folder_tiles(g, f, tiles);
        for (int i = 0; i < n; ++i) {
            const Rect r = weapon_tile_rect(l, f, i).moved(ox, oy);
            if (r.bottom() < strip.bottom() || r.y > a.y + a.height) continue;
            draw_tile(tiles[i], r.x, r.y);
        }
    }

    // The key strip stays at the top of the body.
    restore_body_clip(a);
    kit::draw_box(strip.x, strip.y, strip.right(), strip.bottom(), kit::rgb(92, 72, 54), true);
    kit::draw_line(strip.x, strip.bottom() - 1, strip.right(), strip.bottom() - 1,
                   kit::rgb(40, 30, 20));
    // The selected key is clamped, so an out-of-range value still marks one button.
    const int key = std::clamp(g.view.weapon_key, 0, kWeaponKeys - 1);
    for (int k = 0; k < kWeaponKeys; ++k) {
        const Rect r = l.keys[k].moved(a.x, a.y);
        const bool on = k == key;
        kit::draw_box(r.x, r.y, r.right(), r.bottom(),
                      on ? kit::rgb(255, 200, 110) : kit::rgb(236, 226, 204), true);
        kit::draw_box(r.x, r.y, r.right(), r.bottom(),
                      on ? kit::rgb(200, 60, 20) : kit::rgb(120, 100, 80), false);
        draw_icon(kKeyIcons[k], r.x + 25, r.y + 16 + (on ? 1 : 0), on ? 2.0 : 1.0);
    }
    return l.height;
}

// ----------------------------------------------------------------- handler

void weapon_window_input(GameState& g, const ContentPointer& p) {
    // p.x and p.y are body coordinates without the scroll, so the fixed strip is tested first as
    // it is.
    const WeaponLayout l = weapon_layout(g, p.width);
    // The key strip does not scroll. Only the six buttons count: a press in
    // a gap between them or beyond the last one selects nothing.
    if (l.key_strip.contains(p.x, p.y)) {
        for (int k = 0; k < kWeaponKeys; ++k) {
            if (!l.keys[k].contains(p.x, p.y)) continue;
            set_hover(g, kHoverWeaponKey + k);
            // A press on a key also calls press_weapon_key for it.
            if (p.pressed) press_weapon_key(g, k);
        }
        return;
    }
    if (p.y < l.key_strip.bottom()) return;
    // Below the strip the scroll is added, giving the content coordinates the layout uses.
    const int cx = p.x, cy = p.y + p.scroll;
    if (l.bars.contains(cx, cy)) {
        set_hover(g, kHoverWeaponBars);
        return;
    }
    for (int f = 0; f < kWeaponFolders; ++f) {
        if (!l.folder[f].contains(cx, cy)) continue;
        int weapon = -1;
        const int n = std::clamp(g.view.folder_count[f], 0, kShopWeapons);
        for (int i = 0; i < n; ++i) {
            // The whole 40-pixel cell counts, so the margin around a tile still picks its weapon.
            if (weapon_cell_rect(l, f, i).contains(cx, cy)) {  // the whole cell
                weapon = g.view.folder[f][i];
                break;
            }
        }
        // Left of the content box, in the icon column, the hover is the folder's own id.
        if (cx < l.content_box[f].x) set_hover(g, kHoverWeaponFolder + f);  // column 0
        if (weapon >= 0) {
            set_hover(g, weapon);
            // A press picks the weapon up to carry and plays the select sound through the
            // frontend.
            if (p.pressed) {
                pick_up(g, kCarryWeapon, weapon);
                g.frontend->play_sound(kSoundSelect);
            }
        }
        // While the staff windows show their pay folders, drops here are
        // ignored: the month-end decisions are being made.
        if (!p.released || g.view.pay_view != 0) return;
        if (carrying(g, kCarryWeapon)) {
            // A carried weapon moves to folder f whatever tile is under the pointer.
            move_weapon_to_folder(g, g.view.carried_item, f);
        } else if (weapon >= 0 && carrying(g, kCarryCraftsman) && g.view.carried_item < kPoolSize) {
            if (set_shift(g, g.view.carried_item, weapon) == 1)
                g.frontend->play_sound(kSoundConfirm);
        }
        // Only the first folder under the pointer is handled.
        return;
    }
}

// ----------------------------------------------------------------- tooltip

std::string weapon_window_tooltip(const GameState&, int hover_id) {
    return weapon_window_text(hover_id);
}

void draw_weapon_window_tooltip(const GameState& g, int hover_id, int mouse_x, int mouse_y) {
    // Weapon ids get the weapon panel; every other id gets weapon_window_text as help.
    if (hover_id >= 0 && hover_id < kWeaponCount) {
        draw_weapon_tooltip(g, hover_id, mouse_x, mouse_y);
        return;
    }
    help_tooltip(weapon_window_text(hover_id), 1);
}

void draw_weapon_tooltip(const GameState& g, int weapon, int mouse_x, int mouse_y) {
    if (weapon < 0 || weapon >= kWeaponCount) return;
    const Assets& as = assets();
    const WeaponTooltip t = weapon_tooltip(g, weapon);
    constexpr int W = 400, H = 246;
    // The panel opens 20 below the pointer, 226 above it when it would pass the bottom, and flips
    // left at the right edge; both coordinates are then clamped at 0.
    int x = mouse_x, y = mouse_y + 20;
    if (x + W > kit::screen_width()) x -= W;
    if (y + H > kit::screen_height()) y = mouse_y - 226;
    x = std::max(0, x);
    y = std::max(0, y);
    draw_panel(x, y, W, H, 1);

    // An undeveloped weapon's icon is drawn greyed, and the tint is reset right after.
    if (!t.developed) kit::set_tint(90, 90, 90);
    draw_weapon_icon(weapon, x + 24, y + 24, 2.0);
    kit::set_tint(255, 255, 255);
    draw_text(x + 48, y + 10, t.name, as.white, as.black, 0);
    draw_icon(category_icon(t.category), x + 56, y + 40, 1.0);
    draw_label(x + 68, y + 36, t.category_label, 1.0);
    // A developed weapon shows its stock, an undeveloped one its development cost.
    if (t.developed) {
        small_text(W + x - 90, y + 12, "X " + std::to_string(t.stock), as.white);
    } else {
        small_text(W + x - 110, y + 12, "開発費 " + std::to_string(t.dev_cost) + "G", as.white);
    }

    static const int kRowIcons[7] = {icon::kKeyPrice,    icon::kCost,          icon::kKeyTime,
                                     icon::kKeyAttack,   icon::kKeyDurability, icon::kKeyAppeal,
                                     icon::kImproveLevel};
    for (int k = 0; k < 7; ++k) {
        const TooltipRow& r = t.rows[k];
        const int ry = y + 58 + 22 * k;
        int row_icon = kRowIcons[k];
        // Row 5 shows the quota icon for the pickaxe, and row 6 the development rate icon for an
        // undeveloped weapon.
        if (k == 5 && weapon == kPickaxe) row_icon = icon::kPickaxeQuota;
        if (k == 6 && !t.developed) row_icon = icon::kDevRate;
        draw_icon(row_icon, x + 20, ry + 9, 1.0);
        small_text(x + 32, ry + 2, r.label, as.white);
        // Base value in grey under the shop's own value: what the shop has
        // made of the weapon at a glance.
        const long long top = std::max({r.shop, r.base, 1LL});
        const int base_w = int(r.base * 150 / top), shop_w = int(r.shop * 150 / top);
        kit::draw_box(x + 100, ry + 3, x + 250, ry + 17, kit::rgb(60, 50, 40), true);
        // The shop's bar is orange when it is at least the base and red when below it.
        if (shop_w > 0)
            kit::draw_box(x + 100, ry + 3, x + 100 + shop_w, ry + 17,
                          r.shop >= r.base ? kit::rgb(255, 150, 0) : kit::rgb(240, 90, 70), true);
        // The base bar covers the lower half of the row, so both values stay visible.
        if (base_w > 0)
            kit::draw_box(x + 100, ry + 11, x + 100 + base_w, ry + 17, kit::rgb(190, 190, 190),
                          true);
        std::string value = std::to_string(r.shop);
        // Row 3, and row 5 except for the pickaxe, are shown in tenths: 123 reads "12.3".
        if ((k == 3 || (k == 5 && weapon != kPickaxe))) {
            value = std::to_string(r.shop / 10) + "." + std::to_string(r.shop % 10);
        }
        small_text(x + 258, ry + 2, value, as.white);
        // The change is in tenths of a percent and is drawn red below zero.
        small_text(x + 326, ry + 2, per_mille_text(r.change),
                   r.change < 0 ? kit::rgb(255, 140, 140) : kit::rgb(160, 255, 160));
    }
    // The featured line sits under the seven rows, 58 + 154 + 4 = 216 pixels below the panel's
    // top.
    const int fy = y + 58 + 22 * 7 + 4;
    small_text(x + 12, fy, "目玉商品", kit::rgb(255, 230, 120));
    draw_icon(icon::kCategoryBonus, x + 100, fy + 8, 1.0);
    small_text(x + 112, fy, per_mille_text(t.featured_category), as.white);
    draw_icon(icon::kKindBonus, x + 190, fy + 8, 1.0);
    small_text(x + 202, fy, per_mille_text(t.featured_kind), as.white);
}
