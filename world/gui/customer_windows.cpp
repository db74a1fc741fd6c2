/*
 * Draws two play-screen windows from view data computed elsewhere: the customer window and the
 * shop-front street picture. The customer window shows a header of per-category counts, then one
 * row per hunter in the shop, and a hovered hunter opens a detail panel. Each window has a draw
 * function that returns its content height and an input function that only sets the hover id.
 * Tooltip functions then turn that id into text or a drawn panel. Drawing reads the GameState only
 * through customer_counts, customer_rows, customer_detail and shop_front_view.
 */
#include "world/gui/customer_windows.h"

#include <algorithm>
#include <cmath>

#include "app/asset_catalogue.h"
#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/toolkit.h"
#include "app/icon_numbers.h"
#include "kit/kit.h"
#include "ui/play_input.h"
#include "world/customer_view.h"
#include "world/game_state.h"

namespace {

// Font 2 text with a black copy one pixel down and right behind it, so it reads on light and dark
// backgrounds alike.
void small_text(int x, int y, const std::string& text, kit::Color c) {
    kit::draw_text(x + 1, y + 1, text, kit::rgb(0, 0, 0), font(2));
    kit::draw_text(x, y, text, c, font(2));
}

// Right-aligned small text ending at x.
void small_number(int right, int y, long long v, kit::Color c) {
    // The width is measured in the same font, so a number ending at 170 starts at 170 minus its
    // own pixel width and columns line up on the right.
    const std::string s = std::to_string(v);
    small_text(right - kit::text_width(s, font(2)), y, s, c);
}

// Turns the unsigned value state_colour returns into a kit colour for the bar fills.
kit::Color colour_of(unsigned rgb) {
    return kit::Color(rgb);
}

}  // namespace

// ------------------------------------------------------------ customers

int draw_customer_window(const GameState& g, const ContentArea& a) {
    const Assets& as = assets();
    // oy subtracts the scroll, so the whole content moves up as the body scrolls; a.y stays the
    // body's unscrolled top and is what rows are clipped against.
    const int ox = a.x, oy = a.y - a.scroll;
    const kit::Color ink = as.white;

    // Header: what is in the shop now, and today's totals.
    kit::draw_box(ox + 34, oy + 4, ox + 84, oy + 20, kit::rgb(70, 110, 70), true);
    kit::draw_box(ox + 98, oy + 4, ox + 176, oy + 20, kit::rgb(90, 80, 120), true);
    draw_label(ox + 48, oy + 12, "NOW", 1.0);
    draw_label(ox + 120, oy + 12, "TOTAL", 1.0);
    const CustomerCounts c = customer_counts(g);
    // k runs over the four categories: icon, count now, a slash, today's count, and in a paler
    // colour the all_shops count.
    for (int k = 0; k < 4; ++k) {
        // Rows sit 20 pixels apart from 26, so y is 26, 46, 66 and 86 below the scrolled top, all
        // above the divider at 110.
        const int y = oy + 26 + 20 * k;
        draw_icon(icon::kCategories[k], ox + 16, y + 8, 1.0);
        small_number(ox + 70, y, c.now[k], ink);
        small_text(ox + 78, y, "/", ink);
        small_number(ox + 118, y, c.today[k], ink);
        small_number(ox + 170, y, c.all_shops[k], kit::rgb(200, 200, 160));
    }
    kit::draw_line(ox + 4, oy + 110, ox + 176, oy + 110, kit::rgb(120, 100, 80));

    // The hunters in the shop, at the place each holds in the list. Only
    // the rows inside the body are drawn.
    for (const CustomerRow& r : customer_rows(g)) {
        // r.place, not the row's index in customer_rows, sets the height, so a row is drawn at the
        // place it holds in the list.
        const int y = oy + kCustomerListTop + kCustomerRowHeight * r.place;
        // A row is skipped when its 18-pixel box ends above the body's top or starts below its
        // bottom.
        if (y + 18 < a.y || y > a.y + a.height) continue;
        kit::draw_image(portrait(r.sprite), ox + 4, y + 1);
        draw_icon(icon::kCategories[r.category], ox + 30, y + 9, 1.0);
        const int bx = ox + 40;
        kit::draw_box(bx, y, bx + 135, y + 18, kit::rgb(40, 36, 32), true);
        kit::draw_box(bx, y, bx + 135, y + 18, kit::rgb(150, 130, 100), false);
        // r.bar is the fill width in pixels inside the 135-wide box, starting 2 in; zero or less
        // leaves just the dark box and its frame.
        if (r.bar > 0)
            kit::draw_box(bx + 2, y + 2, bx + 2 + r.bar, y + 16, colour_of(state_colour(r.state)),
                          true);
        small_text(bx + 96, y + 1, "Lv" + std::to_string(r.level), ink);
    }
    // The returned height is the content's full height, used for the scroll range.
    return customer_content_height(g);
}

void customer_window_input(GameState& g, const ContentPointer& p) {
    // Adding the scroll turns the pointer into content coordinates, the same frame the rows are
    // drawn in; a negative id means nothing is under the pointer, and the hover is left as it was.
    const int id = customer_hover_at(g, p.x, p.y + p.scroll);
    if (id >= 0) set_hover(g, id);
}

// Only the summary hover has text; a hunter hover gets an empty string, since its detail is drawn
// as a panel by draw_customer_window_tooltip.
std::string customer_window_tooltip(const GameState&, int hover_id) {
    return hover_id == kHoverCustomerSummary ? customer_summary_text() : std::string();
}

void draw_customer_window_tooltip(const GameState& g, int hover_id, int mouse_x, int mouse_y) {
    if (hover_id == kHoverCustomerSummary) {
        help_tooltip(customer_summary_text(), 1);
    } else if (hover_id >= 0 && hover_id < kHunterSlots) {
        draw_customer_detail(g, hover_id, mouse_x, mouse_y);
    }
}

void draw_customer_detail(const GameState& g, int hunter, int mouse_x, int mouse_y) {
    const CustomerDetail d = customer_detail(g, hunter);
    if (!d.shown) return;
    const Assets& as = assets();
    constexpr int W = 360, H = 194;
    int x = mouse_x, y = mouse_y;
    // At the right edge the panel flips to the left of the pointer. At the bottom it moves up 183
    // pixels, not its full 194, and both results are then clamped at 0.
    if (x + W > kit::screen_width()) x -= W;
    if (y + H > kit::screen_height()) y -= 183;
    x = std::max(0, x);
    y = std::max(0, y);
    draw_panel(x, y, W, H, 1);

    kit::draw_image_rotated(portrait(d.sprite), x + 28, y + 28, 2.0, 0.0);
    draw_icon(icon::kCategories[d.category], x + 60, y + 20, 1.0);
    small_text(x + 52, y + 32, "Lv" + std::to_string(d.level), as.white);
    const int bx = x + 84, by = y + 12;
    kit::draw_box(bx, by, bx + 265, by + 28, kit::rgb(40, 36, 32), true);
    kit::draw_box(bx, by, bx + 265, by + 28, kit::rgb(150, 130, 100), false);
    if (d.bar > 0)
        kit::draw_box(bx + 2, by + 2, bx + 2 + d.bar, by + 26, colour_of(state_colour(d.state)),
                      true);
    draw_label(bx + 10, by + 14, state_word(d.state), 1.5);

    // Five stat rows; label, icon, value[k] and bar_width[k] all share the index k.
    static const char* const kLabels[5] = {"体力", "攻撃", "防御", "敏捷", "予算"};
    static const int kIcons[5] = {icon::kStatHp, icon::kStatAttack, icon::kStatDefence,
                                  icon::kStatAgility, icon::kStatBudget};
    for (int k = 0; k < 5; ++k) {
        const int ry = y + 56 + 26 * k;
        draw_icon(kIcons[k], x + 20, ry + 9, 1.0);
        small_text(x + 32, ry + 2, kLabels[k], as.white);
        const int bar_x = x + 80;
        // Row 0 draws two bars: a full-height red one bar_width[0] wide and over it a thinner
        // orange one hp_now_width wide.
        if (k == 0) {
            if (d.bar_width[0] > 0)
                kit::draw_box(bar_x, ry + 3, bar_x + d.bar_width[0], ry + 17,
                              kit::rgb(255, 100, 100), true);
            if (d.hp_now_width > 0)
                kit::draw_box(bar_x, ry + 7, bar_x + d.hp_now_width, ry + 13, kit::rgb(255, 150, 0),
                              true);
        } else if (d.bar_width[k] > 0) {
            kit::draw_box(bar_x, ry + 3, bar_x + d.bar_width[k], ry + 17, kit::rgb(255, 150, 0),
                          true);
        }
        small_number(x + 340, ry + 2, d.value[k], as.white);
    }
}

// ----------------------------------------------------------- shop front

int draw_shop_front(const GameState& g, const ContentArea& a) {
    const Assets& as = assets();
    const ShopFrontView v = shop_front_view(g);
    // shop_front_frame fits the fixed kShopFrontWidth by kShopFrontHeight picture into the body;
    // every picture coordinate goes through px and py, which multiply by its scale and add its
    // offset.
    const ShopFrontFrame frame = shop_front_frame(a.width, a.height, a.scroll);
    const double s = frame.scale;
    const int ox = a.x + frame.x, oy = a.y + frame.y;
    // Rounding up makes the stretched picture reach its last column and row: a width of 401 at
    // scale 1.5 gives 602, not 601.
    const int w = int(std::ceil(kShopFrontWidth * s)), h = int(std::ceil(kShopFrontHeight * s));
    auto px = [&](int x) { return ox + int(x * s); };
    auto py = [&](int y) { return oy + int(y * s); };

    // exterior selects a title image counted from kTitleExteriorFirst; either construction picture
    // replaces it.
    int picture = as.title_images[catalogue::kTitleExteriorFirst + v.exterior];
    if (v.picture == kPictureConstructionSmall)
        picture = as.title_images[title_image::kConstructionSmall];
    if (v.picture == kPictureConstructionLarge)
        picture = as.title_images[title_image::kConstructionLarge];
    // The brightness tints the picture, the closed sign and the figures in grey; the tint is reset
    // to white before the rain, so drops are not darkened.
    const int f = v.brightness;
    kit::set_tint(f, f, f);
    kit::draw_image_stretched(picture, ox, oy, ox + w, oy + h);
    if (v.closed_sign) {
        int sx = 0, sy = 0;
        closed_sign_place(v.exterior, &sx, &sy);
        // Sign and figures are scaled to at least 1, so at s = 0.4 the sign is drawn at 1.2, not
        // shrunk below its own size.
        draw_icon(icon::kClosedSign, px(sx), py(sy), std::max(1.0, 3 * s));
    }
    const double figure_scale = std::max(1.0, 2 * s);
    for (const StreetFigure& fig : v.figures) {
        kit::draw_image_rotated(unit_frame(fig.sprite, fig.frame), px(fig.x), py(fig.y + 16),
                                figure_scale, 0.0);
    }
    kit::set_tint(255, 255, 255);
    if (v.rain_drops > 0) {
        // Rain is drawn at alpha 170, and the blend is reset afterwards so later drawing is opaque
        // again.
        kit::set_blend(kit::Blend::Alpha, 170);
        for (int i = 0; i < v.rain_drops; ++i) {
            int rx = 0, ry = 0;
            rain_drop(i, &rx, &ry);
            kit::draw_line(px(rx) + 3, py(ry), px(rx), py(ry) + 7, kit::rgb(200, 210, 235));
        }
        kit::set_blend(kit::Blend::None, 0);
    }
    // The content height depends on the width alone.
    return shop_front_content_height(a.width);
}

void shop_front_input(GameState& g, const ContentPointer&) {
    // Any pointer in this window sets hover id 0, and shop_front_tooltip answers every id with the
    // same fixed text.
    set_hover(g, 0);
}

std::string shop_front_tooltip(const GameState&, int) {
    return "店舗風景@お店の前の通りの様子です@朝夕の明るさや雨もここに映ります@";
}
