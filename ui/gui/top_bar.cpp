// The top bar and the region map behind the windows.
#include "ui/top_bar.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/toolkit.h"
#include "app/icon_numbers.h"
#include "core/money_text.h"
#include "kit/kit.h"
#include "ui/gui/play_screen.h"
#include "ui/gui/window_table.h"
#include "ui/windows.h"
#include "world/dungeons.h"
#include "world/game_state.h"

namespace {

void text_at(int x, int y, const std::string& s, int font_index = 0) {
    const Assets& a = assets();
    draw_text(x, y, s, a.white, a.black, font_index);
}

// Digits ending at x (the bitmap number drawer's convention).
void number_at(int x, int y, long long value) {
    draw_number(x, y, 2, value, 0, 7);
}

void draw_info_row(const GameState& g, int w) {
    const TopBarLayout l = top_bar_layout(w);
    draw_panel(0, 0, w, 32, 5);
    for (int i = 0; i < kInfoBoxCount; ++i) draw_panel(l.info_x[i], 5, kInfoBoxWidths[i], 20, 4);

    int x = l.info_x[0];
    draw_icon(icon::kCalendar, x, 15);
    text_at(x + 15, 6, date_text(g.day));
    draw_icon(icon::kWeekdayFirst + std::max(g.day, 0) % 7, x + 155, 15);

    const int t = g.tick;
    x = l.info_x[1];
    draw_icon(icon::kClock, x, 15);
    char buf[32];
    std::snprintf(buf, sizeof buf, t / 600 >= 10 ? "%d" : " %d", t / 600);
    text_at(x + 25, 6, buf);
    if (t % 60 < 30) text_at(x + 45, 6, ":");
    const int minute = (t / 10) % 60;
    // Minutes always take two digits: 8:05, never "8: 5".
    std::snprintf(buf, sizeof buf, "%02d", minute);
    text_at(x + 55, 6, buf);

    x = l.info_x[2];
    draw_icon(icon::kWeatherFirst + std::clamp(g.weather, 0, 3), x + 5, 15);
    text_at(x + 25, 6, weather_word(g.weather));

    x = l.info_x[3];
    draw_icon(icon::kCompany, x + 5, 15);
    const ShopStateText st = shop_state_text(g);
    text_at(x + 25, 6, st.word);
    if (st.number != 0) draw_number(x + 60, 22, 1, st.number, 0, 7);

    x = l.info_x[4];
    draw_icon(icon::kTrend, x, 15);
    text_at(x + 20, 6, trend_word(g.trend));

    // An overflowing store room costs money every day: say so in red
    // between the trend and the hunters while it lasts.
    const std::string overflow = store_room_warning(g);
    if (!overflow.empty()) {
        x = l.warning_x;
        const int x2 = x + kStoreRoomWarningWidth;
        kit::draw_box(x, 5, x2, 25, kit::rgb(190, 30, 30), true);
        kit::draw_box(x, 5, x2, 25, kit::rgb(255, 220, 200), false);
        text_at(x + 6, 8, overflow, 2);
    }

    x = l.info_x[5];
    draw_icon(icon::kHunters, x + 5, 15);
    number_at(x + 75, 16, g.hunters_alive);
    text_at(x + 87, 6, "人");

    x = l.info_x[6];
    draw_icon(icon::kFunds, x, 15);
    number_at(x + 148, 16, whole_gold(g.shops[g.player_shop].funds));
    text_at(x + 160, 6, "Ｇ");
}

kit::Color fame_bar_colour(int j, int block_w, int step) {
    const int c = (j % block_w) * step;
    switch (j / block_w) {
        case 0:
            return kit::rgb(255, 0, 0);
        case 1:
            return kit::rgb(255, c, 0);
        case 2:
            return kit::rgb(255 - c, 255, 0);
        case 3:
            return kit::rgb(0, 255, c);
        case 4:
            return kit::rgb(0, 255 - c, 255);
        default:
            return kit::rgb(0, 0, 255);
    }
}

void draw_fame_meter(const GameState& g, const TopBarLayout& l) {
    const double fame = g.shops[g.player_shop].recognition;
    const int x = l.fame_x;
    int bars, x0, block_w, step;
    if (l.fame_short) {
        draw_panel(x, 38, 104, 24, 6);
        draw_panel(x, 62, 104, 24, 6);
        draw_icon(icon::kFame, x + 16, 50, 2);
        number_at(x + 92, 50, (long long)fame);
        bars = std::clamp(int(fame / 30), 0, 100);
        x0 = x + 2, block_w = 17, step = 15;
    } else {
        draw_panel(x, 38, 104, 24, 6);
        draw_panel(x + 106, 38, 198, 24, 6);
        draw_panel(x, 62, 304, 24, 6);
        draw_icon(icon::kFame, x + 16, 50);
        text_at(x + 37, 41, "知名度");
        bars = std::clamp(int(fame / 10), 0, 300);
        x0 = x + 4, block_w = 50, step = 5;
        number_at(x + 262, 50, (long long)fame);
        text_at(x + 277, 41, "Ｐ");
    }
    for (int j = 0; j < bars; ++j) {
        const bool end = j == 0 || j == bars - 1;
        kit::draw_line(x0 + j, end ? 66 : 65, x0 + j, end ? 82 : 83,
                       fame_bar_colour(j, block_w, step));
    }
}

// A small label with a dark outline, readable over icons and panels.
void outlined_label(int x, int y, const char* text) {
    const Assets& a = assets();
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy) kit::draw_text(x + dx, y + dy, text, a.black, font(2));
    kit::draw_text(x, y, text, a.white, font(2));
}

void draw_button_row(const GameState& g, int w) {
    const Assets& a = assets();
    const PlayView& v = g.view;
    const TopBarLayout l = top_bar_layout(w);
    draw_panel(0, 32, l.fame_zone_x1, 64, 3);
    draw_panel(l.fame_zone_x1, 32, l.fame_zone_x2 - l.fame_zone_x1, 64, 3);
    draw_panel(l.fame_zone_x2, 32, w - l.fame_zone_x2, 64, 3);
    for (int i = 0; i < kWindowCount; ++i) {
        const WindowEntry& entry = window_entry(i);
        const bool open = v.windows[i].open != 0;
        if (open)
            draw_bar(48 * i + 14, 46, 36, 36, 255, 155, 155);
        else
            draw_bar(48 * i + 23, 55, 18, 18, 255, 255, 255);
        if (v.window_enabled[i])
            draw_icon(entry.icon, 48 * i + 32, 64, open ? 2 : 1);
        else
            draw_icon(icon::kLocked, 48 * i + 32, 64, 2);
        draw_text(48 * i + 18, 40, entry.short_name, a.black, a.white, 2);
        if (i == 4 || i == 5) draw_text(48 * i + 36, 66, i == 4 ? "T" : "S", a.white, a.black, 2);
    }
    draw_fame_meter(g, l);
    // The right-hand buttons stand at fixed distances from the layout's
    // right edge.
    const int r = l.right;

    draw_panel(r - 280, 46, 36, 36, 7);
    draw_panel(r - 230, 46, 108, 36, 7);
    draw_panel(r - 110, 46, 36, 36, 7);
    draw_panel(r - 60, 46, 36, 36, 7);
    if (v.running_speed != 0)
        draw_bar(r - 176, 46, 36, 36, 255, 100, 100);
    else
        draw_bar(r - 230, 46, 36, 36, 255, 100, 100);
    draw_icon(icon::kHelp, r - 262, 64, 2);
    draw_icon(icon::kStop, r - 212, 64, 2);
    draw_icon(icon::kSlower, r - 186, 64, 2);
    draw_icon(icon::kPlay, r - 158, 64, 2);
    draw_icon(icon::kFaster, r - 132, 64, 2);
    draw_icon(icon::kOption, r - 92, 64, 2);
    draw_icon(icon::kTitle, r - 42, 64, 2);
    outlined_label(r - 276, 40, "help");
    outlined_label(r - 172, 40, "speed");
    // The lower labels end above the buttons' bottom edge.
    outlined_label(r - 226, 66, "stop");
    outlined_label(r - 172, 66, "x");
    number_at(r - 146, 72, v.speed_setting);
    outlined_label(r - 112, 40, "option");
    outlined_label(r - 58, 40, "title");
}

}  // namespace

void draw_region_map(const GameState& g, int w, int h) {
    const Assets& a = assets();
    const int level = daylight_level(g.tick);
    // The map changes with the hour and the explorers' progress, seldom
    // between two frames: the kit keeps its picture (a tinted, stretched
    // copy of the whole screen costs more than anything else on it).
    kit::set_clear_color(kit::rgb(level, level, level));
    kit::begin_cached_area(kMapArea, 0, 0, w, h);
    kit::draw_box(0, 0, w, h, kit::rgb(level, level, level), true);
    const int map_w = h * 4 / 3;
    if (w > map_w) {
        // A wide screen sees past the region's edge: the land goes on,
        // mirrored and dimmed, instead of a blank strip.
        const int dim = level * 3 / 5;
        kit::set_tint(dim, dim, dim);
        kit::draw_image_stretched(a.map_image, 2 * map_w, kTopBarHeight, map_w, h);
    }
    kit::set_tint(level, level, level);
    kit::draw_image_stretched(a.map_image, 0, kTopBarHeight, map_w, h);
    for (int j = 0; j < kDungeonCount; ++j) {
        const Dungeon& d = g.dungeons[j];
        for (int l = 0; l < kDungeonLinks && d.link_target[l] != 0; ++l) {
            if (d.link_progress[l] <= 0) continue;
            const MapPoint e = road_end(g, j, l);
            if (g.dungeons[d.link_target[l]].explored < 1) {
                kit::draw_line(d.map_x, d.map_y, e.x, e.y, kit::rgb(255, 0, 0));
            } else {
                kit::draw_line(d.map_x, d.map_y, e.x, e.y, kit::rgb(255, 255, 255));
                kit::draw_line(d.map_x + 1, d.map_y, e.x + 1, e.y, kit::rgb(255, 255, 255));
            }
        }
    }
    for (int j = 0; j < kDungeonCount; ++j) {
        const Dungeon& d = g.dungeons[j];
        const int e = d.explored;
        if (e < 0) continue;
        const int kind = std::clamp(d.kind, 0, marker_image::kBossKind);
        const int hidden = a.move_frames[marker_image::kUndiscoveredFirst + kind];
        const int shown = a.move_frames[marker_image::kDiscoveredFirst + kind];
        const int x = d.map_x - 12, y = d.map_y - 12;
        if (e == 0) {
            kit::set_blend(kit::Blend::Alpha, 64);
            kit::draw_image(hidden, x, y);
            kit::set_blend(kit::Blend::None, 0);
            continue;
        }
        const bool boss_alive = e >= 100 && d.boss_hp > 0;
        if (!boss_alive) kit::draw_image(shown, x, y);
        if (e < 100) kit::draw_image_part(hidden, x, y, 0, 0, 24, marker_cover_height(e));
        if (boss_alive) {
            kit::draw_image(a.move_frames[marker_image::kDiscoveredFirst + marker_image::kBossKind],
                            x, y);
            kit::draw_image_part(
                a.move_frames[marker_image::kUndiscoveredFirst + marker_image::kBossKind], x, y, 0,
                0, 24, boss_cover_height(d.boss_hp, d.boss_hp_max));
        }
        if (j != 0) draw_number(d.map_x + 8, d.map_y - 8, 1, j, 0, 7);
    }
    kit::set_tint(255, 255, 255);
    kit::end_cached_area();
}

void draw_top_bar(const GameState& g, int w) {
    // At top speed only the clock and a few counts change a frame: the kit
    // keeps the bar's picture and draws those parts again. The panels'
    // rounded corners show what lies under the bar, at 1x the map's plain
    // ground in the day's light (its picture starts below the bar); at a
    // larger scale the bar reaches over the map's picture, and it is drawn
    // directly.
    const bool kept = kit::ui_scale() == 1.0;
    if (kept) {
        kit::begin_cached_area(kTopBarArea, 0, 0, w, kTopBarHeight);
        const int level = daylight_level(g.tick);
        kit::draw_box(0, 0, w, kTopBarHeight, kit::rgb(level, level, level), true);
    }
    draw_info_row(g, w);
    draw_button_row(g, w);
    if (kept) kit::end_cached_area();
}
