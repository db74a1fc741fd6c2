/*
 * Draws the goals window from a GoalsView built fresh for the current state. The mode, the
 * difficulty and the motto come first, each in a white bar. Then there is one block per goal
 * chart, with one bar per shop, each shop's emblem riding at the end of its bar, and the player's
 * value against the target below. Returns the view's content height, which sets how far the window
 * can scroll.
 */
#include "company/gui/goals_window.h"

#include "app/gui/assets.h"
#include "app/gui/toolkit.h"
#include "company/goals_view.h"
#include "kit/kit.h"

int draw_goals_window(const GameState& g, const ContentArea& area) {
    const Assets& a = assets();
    const GoalsView v = goals_view(g);
    // Subtracting the scroll moves every element up together; the scroll range comes from the
    // height returned at the end.
    const int x = area.x, y = area.y - area.scroll;
    auto white_bar = [](int bx, int by, int w, int h) { draw_bar(bx, by, w, h, 255, 255, 255); };

    draw_label(x + 20, y - 20, "Mode Info", 2);
    white_bar(x + 16, y + 20, 370, 30);
    draw_text(x + 30, y + 26, "モード:", a.black, a.white, 0);
    draw_text(x + 110, y + 26, v.mode, a.black, a.white, 0);
    white_bar(x + 16, y + 60, 370, 30);
    draw_text(x + 30, y + 66, "難易度:", a.black, a.white, 0);
    draw_text(x + 110, y + 66, v.difficulty, a.black, a.white, 0);
    white_bar(x + 16, y + 100, 370, 60);
    draw_lines(x + 30, y + 110, v.motto, a.black, a.white, 0);
    white_bar(x + 16, y + 170, 90, 30);
    draw_text(x + 21, y + 178, "勝利条件", a.black, a.white, 0);

    // Vertical offset of the current chart block; blocks start at 30 and advance by 70, so charts
    // sit at 30, 100, 170 and so on below the heading rows.
    int r = 30;
    for (const GoalChart& c : v.charts) {
        white_bar(x + 16, y + r + 170, 68, 67);
        white_bar(x + 88, y + r + 170, 300, 50);
        white_bar(x + 88, y + r + 222, 300, 15);
        draw_text(x + 21, y + r + 195, c.label, a.black, a.white, 2);
        for (int s = 0; s < kShopCount; ++s) {
            // Each shop's bar sits 9 pixels below the previous one and is 8 pixels high (172 to
            // 180), so shop 2 starts 18 pixels down.
            const int k = 9 * s;
            const kit::Color col = g.shops[s].colour;
            // A width of zero or less draws no box, so a shop with no progress shows only its
            // emblem.
            const int w = goal_bar_width(c.per_mille[s]);
            if (w > 0)
                kit::draw_box(x + 90, y + r + 172 + k, x + 90 + w, y + r + 180 + k, col, true);
            const int icon = g.shops[s].emblem;
            // The emblem is skipped when its index falls outside the icon table. Its x follows the
            // same per-mille scale over 296 pixels: at 500 per mille it sits at x + 238.
            if (icon >= 0 && icon < catalogue::kIconCount)
                kit::draw_image_rotated(a.icons[icon], x + int(296 * c.per_mille[s] / 1000) + 90,
                                        y + r + 172 + k, 1.0, 0.0);
        }
        draw_number(x + 200, y + r + 230, 1, c.player_value, 0, 7);
        draw_text(x + 210, y + r + 220, "/", a.black, a.white, 2);
        draw_number(x + 300, y + r + 230, 1, c.target, 0, 7);
        draw_number_small_last(x + 360, y + r + 227, (long long)(c.per_mille[g.player_shop]), 0, 7);
        draw_text(x + 370, y + r + 220, "%", a.black, a.white, 2);
        r += 70;
    }
    return v.content_height;
}
