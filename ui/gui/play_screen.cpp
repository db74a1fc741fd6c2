/*
 * Routes the pointer and keys of the in-game screen and draws it: the region map, the top bar, the
 * stack of floating windows, the review overlay, the carried item and tooltips. handle_play_input
 * sets the logical screen and runs one pass. In that pass the review overlay, when open, takes all
 * input; otherwise the top bar, then the front-most window under the pointer, then running drags,
 * wheel scrolling and map markers get their turn. All state lives in g.view: window_stack lists
 * window indices front first, drag holds the gesture in progress, and hover_kind and hover_id are
 * reset each pass and set by whichever part claims the pointer. draw_play_screen reads that hover
 * afterwards to choose the tooltip, and draws the windows back to front so the front one ends on
 * top.
 */
#include "ui/gui/play_screen.h"

#include <algorithm>
#include <string>

#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/toolkit.h"
#include "app/gui/ui_scale.h"
#include "app/icon_numbers.h"
#include "app/input.h"
#include "app/interface_scale.h"
#include "company/goals_view.h"
#include "company/gui/review_screen.h"
#include "frontend/gui/save_trouble.h"
#include "frontend/save_report.h"
#include "kit/kit.h"
#include "ui/gui/window_table.h"
#include "ui/play_input.h"
#include "ui/top_bar.h"
#include "ui/windows.h"
#include "world/dungeons.h"
#include "world/game_state.h"
#include "world/presenter.h"

namespace {

// The map toggle's slot being open is map mode, in which the windows are neither drawn nor take
// presses.
bool map_mode(const PlayView& v) {
    return v.windows[kMapToggle].open != 0;
}

// The area below the title bar; a window shorter than the bar gets height 0.
ContentArea content_area(const GameWindow& w, int index) {
    ContentArea a;
    a.x = w.x;
    a.y = w.y + kTitleBarHeight;
    a.width = w.width;
    a.height = std::max(w.height - kTitleBarHeight, 0);
    a.scroll = w.scroll;
    a.window = index;
    return a;
}

// Contents never cover the frame's edge or the scroll bar strip.
Rect body_clip(const GameWindow& w) {
    // The right edge stops 20 pixels short with a scroll bar, 4 without. A scrolling window at x
    // 100 and width 300 clips its contents to x 104..380, width 276.
    const int right = w.x + w.width - (w.scrollable ? 20 : 4);
    return {w.x + 4, w.y + kTitleBarHeight, right - w.x - 4, w.height - kTitleBarHeight - 4};
}

}  // namespace

// Zones overlap; handle_windows decides which wins by the order it tests them.
WindowFrame window_frame(const GameWindow& w) {
    WindowFrame f;
    // The frame takes the pointer up to and including its right and bottom
    // edges.
    f.whole = {w.x, w.y, w.width + 1, w.height + 1};
    // The close zone is the rightmost 27 pixels of the top, the fold zone the 26 to its left, both
    // 33 pixels tall.
    f.close = {w.x + w.width - 26, w.y, 27, 33};
    f.fold = {w.x + w.width - 52, w.y, 26, 33};
    if (w.scrollable) f.scroll_bar = {w.x + w.width - 23, w.y + kTitleBarHeight, 24, w.height - 27};
    // A 7-pixel resize strip inside the title bar. It is tested before the title bar, so the very
    // top resizes instead of moving.
    f.top_edge = {w.x, w.y, w.width + 1, 7};
    f.title_bar = {w.x, w.y, w.width + 1, kTitleBarHeight + 1};
    // The bottom 17 pixels resize from below.
    f.bottom_edge = {w.x, w.y + w.height - 16, w.width + 1, 17};
    return f;
}

namespace {

// The top-bar press. Returns -1 to leave to the title, 1 when the rest of
// the pass should still run, 0 when the pass ends here.
int press_bar(GameState& g, const BarHit& hit) {
    // Called only for a left press over the button row; speed changes made by keys happen
    // separately in input_pass.
    switch (hit.action) {
        case BarAction::Window:
            toggle_window(g, hit.window);
            return 1;
        case BarAction::Title:
            // Anything but a 1 from the message box keeps playing.
            if (g.frontend->message_box("タイトル画面へ戻りますか？--(記録は自動でされます)", 1) ==
                1)
                return -1;
            return 1;
        case BarAction::Option:
            g.frontend->play_sound(kSoundWindow);
            // Opening the configuration, a faster speed or a press on no button end the pass; the
            // rest let windows and drags run too.
            g.frontend->open_configuration(g);
            return 0;
        case BarAction::Faster:
            speed_faster(g);
            return 0;
        case BarAction::Play:
            speed_play(g);
            return 1;
        case BarAction::Slower:
            speed_slower(g);
            return 1;
        case BarAction::Stop:
            speed_stop(g);
            return 1;
        case BarAction::Help:
            g.frontend->open_help_menu(g);
            return 1;
        case BarAction::None:
            return 0;
    }
    return 0;
}

ContentPointer content_pointer(const GameWindow& w, const InputState& in) {
    ContentPointer p;
    // Pointer relative to the window's left edge and to the top of its body. Scroll is passed
    // beside it, not subtracted.
    p.x = in.mouse_x - w.x;
    p.y = in.mouse_y - w.y - kTitleBarHeight;
    p.scroll = w.scroll;
    p.width = w.width;
    p.height = w.height - kTitleBarHeight;
    p.pressed = in.left_pressed != 0;
    p.released = in.left_released != 0;
    p.held = in.left_held != 0;
    p.hold_count = in.left_hold_count;
    p.right_pressed = in.right_pressed != 0;
    p.wheel = in.wheel;
    p.screen_x = in.mouse_x;
    p.screen_y = in.mouse_y;
    return p;
}

// The gestures on the front-most window under the pointer.
void handle_windows(GameState& g, const InputState& in) {
    PlayView& v = g.view;
    const int px = in.mouse_x, py = in.mouse_y;
    const bool press = in.left_pressed != 0;
    // Place 0 is the front. The first open window whose frame holds the pointer takes the gesture
    // and the loop returns, so windows behind it see nothing. Entries of -1 and the map toggle are
    // skipped.
    for (int place = 0; place < kWindowCount; ++place) {
        const int i = v.window_stack[place];
        if (i < 0 || i >= kMapToggle) continue;
        GameWindow& w = v.windows[i];
        if (!w.open) continue;
        const WindowFrame f = window_frame(w);
        if (!f.whole.contains(px, py)) continue;
        // Close and fold lie within the title bar and the scroll bar within the body, so they are
        // tested before the areas that contain them.
        if (f.close.contains(px, py) && press) {
            w.open = 0;
            g.frontend->play_sound(kSoundWindow);
        } else if (f.fold.contains(px, py) && press) {
            fold_window(w);
            g.frontend->play_sound(kSoundWindow);
            set_hover(g, kHoverFrame, i);
        } else if (f.scroll_bar.contains(px, py) && press) {
            v.drag.move_window = i;
            v.drag.thumb = 1;
            // Kept relative to the body so continue_drags can compare the moving pointer the same
            // way.
            v.drag.grab_content_y = py - w.y - kTitleBarHeight;
            v.drag.grab_scroll = w.scroll;
            raise_window(v, i);
        } else if (f.top_edge.contains(px, py) && press) {
            v.drag.resize_window = i;
            v.drag.resize_edge = 0;
            raise_window(v, i);
        } else if (f.title_bar.contains(px, py)) {
            // Hovering the title bar sets the frame tooltip even without a press.
            set_hover(g, kHoverFrame, i);
            if (press) {
                v.drag.move_window = i;
                v.drag.thumb = 0;
                v.drag.grab_dx = px - w.x;
                v.drag.grab_dy = py - w.y;
                raise_window(v, i);
            }
        } else if (f.bottom_edge.contains(px, py) && press) {
            v.drag.resize_window = i;
            v.drag.resize_edge = 1;
            raise_window(v, i);
        } else {
            // Any press, right press or wheel over the body brings the window to the front before
            // its own handler runs.
            if (press || in.right_pressed || in.wheel != 0) raise_window(v, i);
            const WindowEntry& entry = window_entry(i);
            if (entry.input) {
                // Window index plus one, so -1 still means none; draw_tooltip turns it back with
                // kind - 1.
                v.hover_kind = i + 1;
                entry.input(g, content_pointer(w, in));
            }
        }
        return;
    }
}

void continue_drags(PlayView& v, const InputState& in, int sw, int sh) {
    int py = in.mouse_y;
    const int px = in.mouse_x;
    // Releasing the left button ends every drag before anything moves, so the window stays where
    // the last held pass left it.
    if (!in.left_held) {
        v.drag.move_window = -1;
        v.drag.thumb = 0;
        v.drag.resize_window = -1;
    }
    if (v.drag.move_window >= 0 && v.drag.move_window < kMapToggle) {
        GameWindow& w = v.windows[v.drag.move_window];
        if (v.drag.thumb) {
            w.scroll = thumb_drag_scroll(w, py - w.y - kTitleBarHeight, v.drag.grab_content_y,
                                         v.drag.grab_scroll);
        } else {
            // The grab offset is kept: a pointer at (500, 300) with a grab of (40, 10) puts the
            // corner at (460, 290).
            w.x = px - v.drag.grab_dx;
            w.y = py - v.drag.grab_dy;
        }
    }
    // Runs between the move and the resize, so a resize starts from the frame as clamped.
    clamp_window_frames(v, sw, sh);
    if (v.drag.resize_window >= 0 && v.drag.resize_window < kMapToggle) {
        GameWindow& w = v.windows[v.drag.resize_window];
        if (v.drag.resize_edge == 1) {
            // Bottom edge: the height follows the pointer, within min and max. A top at y 100 and
            // a pointer at 450 give height 350.
            w.height = std::min(std::max(py - w.y, w.min_height), w.max_height);
        } else {
            // Top edge: the pointer is kept below the top bar and the bottom stays put. y 200,
            // height 300 and a pointer at 150 give y 150 and height 350. At min or max the height
            // is pinned and y is left as it was.
            py = std::max(py, kTopBarHeight);
            const int height = w.height - (py - w.y);
            if (height < w.min_height) {
                w.height = w.min_height;
            } else if (height > w.max_height) {
                w.height = w.max_height;
            } else {
                w.height = height;
                w.y = py;
            }
            // The title bar stays on the screen however the top edge was dragged.
            w.y = std::min(w.y, sh - kTitleBarHeight);
        }
    }
}

void hover_markers(GameState& g, const InputState& in) {
    // Markers only claim the hover when nothing else did this pass; the first explored dungeon
    // within 16 pixels each way wins.
    if (g.view.hover_kind != -1) return;
    for (int j = 0; j < kDungeonCount; ++j) {
        const Dungeon& d = g.dungeons[j];
        // The map lies at the screen's own size, whatever the windows' scale.
        if (d.explored > 0 && std::abs(d.map_x - in.screen_x) <= 16 &&
            std::abs(d.map_y - in.screen_y) <= 16) {
            set_hover(g, kHoverMapMarker, j);
            return;
        }
    }
}

}  // namespace

namespace {

// Returns -1 to leave for the title, otherwise 1.
int input_pass(GameState& g, const InputState& in, const PlayKeys& keys, int sw, int sh) {
    PlayView& v = g.view;
    // Hover is cleared each pass, so it holds only what this pass found.
    v.hover_kind = v.hover_id = -1;
    // A right press toggles tooltips wherever it lands, besides any window it raises.
    if (in.right_pressed) v.tooltips_on = v.tooltips_on ? 0 : 1;
    if (keys.toggle_speed) speed_toggle(g);
    if (keys.faster) speed_faster(g);
    if (keys.slower) speed_slower(g);
    // With the review open, all pointer input goes to it, relative to its panel, and nothing
    // behind it reacts. Key speed changes above still apply.
    if (v.review_open) {
        const Overlay& review = review_overlay();
        ContentPointer p = content_pointer(GameWindow{}, in);
        const Rect panel = review_panel(sw, sh);
        p.x = in.mouse_x - panel.x;
        p.y = in.mouse_y - panel.y;
        p.scroll = 0;
        p.width = panel.w;
        p.height = panel.h;
        if (review.input) review.input(g, p);
        return 1;
    }

    const BarHit hit = top_bar_hit(v, in.mouse_x, in.mouse_y, sw);
    if (hit.zone >= 0) set_hover(g, kHoverFrame, hit.zone);
    // Over the button row without a press, the pass ends here, so drags and wheel scrolling wait
    // until the pointer leaves the row.
    bool go_on = !in_button_row(in.mouse_x, in.mouse_y, sw);
    if (!go_on && in.left_pressed) {
        const int r = press_bar(g, hit);
        if (r == -1) return -1;
        go_on = r == 1;
    }
    if (!go_on) return 1;

    // In map mode no window takes presses, but a drag already running still continues below.
    if (!map_mode(v) && !in_button_row(in.mouse_x, in.mouse_y, sw)) handle_windows(g, in);
    continue_drags(v, in, sw, sh);
    if (in.wheel != 0) {
        const int front = v.window_stack[0];
        // The wheel scrolls the front window wherever the pointer is, 25 per notch, and a positive
        // wheel lowers scroll. The clamp below keeps it in range.
        if (front >= 0 && front < kMapToggle) v.windows[front].scroll -= 25 * in.wheel;
    }
    clamp_window_scrolls(v, sw, sh);
    hover_markers(g, in);
    return 1;
}

}  // namespace

int handle_play_input(GameState& g, const InputState& in, const PlayKeys& keys, int screen_w,
                      int screen_h) {
    // The windows lie on the logical screen the pointer was read on.
    set_windows_screen(g, screen_w, screen_h);
    // Input runs at the interface's logical size, not the window's pixels.
    const int r = input_pass(g, in, keys, g.view.ui_width, g.view.ui_height);
    // A drop ends with every left release, wherever it happened (over the
    // bar, the map or a window that refused it), after the handlers saw it.
    if (in.left_released) {
        g.view.carried_item = -1;
        g.view.carry_kind = kCarryNone;
    }
    return r;
}

namespace {

void draw_frame(GameState& g, int i) {
    const Assets& a = assets();
    GameWindow& w = g.view.windows[i];
    const WindowEntry& entry = window_entry(i);
    const int x = w.x, y = w.y;
    // The body is drawn at least 20 pixels high, even for a folded or short window.
    const int body_h = std::max(w.height - kTitleBarHeight, 20);
    const int body_bottom = y + kTitleBarHeight + body_h;
    const WindowFrame f = window_frame(w);
    draw_panel(x, y, w.width, 32, 5);
    draw_bar(x + 6, y + 5, 20, 20, 255, 255, 255);
    // The close and fold buttons sit in the top-left of the zones that take
    // their presses.
    draw_bar(f.close.x, f.close.y + 5, 20, 20, 255, 255, 255);
    draw_bar(f.fold.x, f.fold.y + 5, 20, 20, 255, 255, 255);
    kit::draw_image_rotated(a.icons[entry.icon], x + 16, y + 15, 1.0, 0.0);
    kit::draw_image_rotated(a.icons[icon::kClose], f.close.x + 10, f.close.y + 15, 1.0, 0.0);
    kit::draw_image_rotated(a.icons[icon::kFold], f.fold.x + 10, f.fold.y + 15, 1.0, 0.0);
    if (i == 4 || i == 5) draw_text(x + 20, y + 18, i == 4 ? "T" : "S", a.white, a.black, 2);
    // Most frames draw a body exactly as the last one did: the kit then
    // copies the picture it kept instead of drawing every row again. The
    // picture holds the body's panel (over the title bar's lower edge, as
    // it lies) but not its last rows, whose rounded corners show what is
    // beneath the window.
    kit::set_clip(x, body_bottom - 4, x + w.width, body_bottom);
    // The body's bottom 4 rows are drawn outside the cached picture, clipped to just those rows.
    draw_panel(x, y + kTitleBarHeight, w.width, body_h, 3);
    kit::clear_clip();
    kit::begin_cached_area(i, x, y + kTitleBarHeight, x + w.width, body_bottom - 4);
    // The title bar's lower corners, which the body's rounded corners let
    // through (the rest of the bar lies above the picture).
    const int* title_skin = &a.window_skin[9 * 5];
    kit::draw_image(title_skin[6], x, y + 22);
    kit::draw_image(title_skin[8], x + w.width - 10, y + 22);
    draw_panel(x, y + kTitleBarHeight, w.width, body_h, 3);
    if (entry.draw && w.height > kTitleBarHeight) {
        const Rect b = body_clip(w);
        kit::set_clip(b.x, b.y, b.x + b.w, b.y + b.h);
        // The draw callback returns the contents' height, with a negative value taken as 0; the
        // scroll thumb below is sized from it.
        w.content_height = std::max(entry.draw(g, content_area(w, i)), 0);
    }
    kit::clear_clip();
    kit::end_cached_area();
    // The scroll bar and title text come after the cached area ends, so they are drawn every
    // frame.
    const ScrollThumb t = scroll_thumb(w);
    if (t.shown) {
        draw_panel(x + w.width - 20, y + 32, 16, w.height - 36, 5);
        kit::draw_box(x + w.width - 16, y + 36 + t.offset, x + w.width - 10,
                      y + 36 + t.offset + t.length, a.red, true);
    }
    draw_text(x + 28, y + 7, entry.long_name, a.white, a.black, 0);
    if (i == kGoalsWindow) {
        // The goals window's size follows its charts.
        const GoalsView v = goals_view(g);
        // The goals window replaces its limits and contents height from the goals view after
        // drawing, so they take effect from the next pass.
        w.min_height = v.min_height;
        w.max_height = v.max_height;
        w.content_height = v.content_height;
    }
}

void draw_carried(const GameState& g, const InputState& in) {
    const PlayView& v = g.view;
    // Nothing is drawn when no item is carried, and ids out of range for their kind are ignored.
    if (v.carried_item < 0) return;
    const Assets& a = assets();
    const int id = v.carried_item;
    if (v.carry_kind == kCarryWeapon && id < kWeaponCount) {
        kit::draw_image_rotated(a.weapon_icons[id], in.mouse_x, in.mouse_y, 1.5, 0.0);
    } else if (v.carry_kind == kCarryClerk && id < kPoolSize) {
        kit::draw_image_rotated(portrait(g.staff[id].appearance), in.mouse_x, in.mouse_y, 3.0, 0.0);
    } else if (v.carry_kind == kCarryCraftsman) {
        // Ids of 1000 and up name a production line slot, id minus 1000 clamped to the last slot:
        // 1002 is slot 2.
        if (id >= 1000) {
            const int w = g.view.production_line[std::min(id - 1000, kShopWeapons - 1)];
            if (w >= 0 && w < kWeaponCount)
                kit::draw_image_rotated(a.weapon_icons[w], in.mouse_x, in.mouse_y, 1.5, 0.0);
        } else if (id < kPoolSize) {
            kit::draw_image_rotated(portrait(g.staff[id].appearance), in.mouse_x, in.mouse_y, 3.0,
                                    0.0);
        }
    }
}

void draw_dungeon_panel(const GameState& g, int level, int mx, int my, int sw, int sh) {
    const Assets& a = assets();
    const DungeonPanel p = dungeon_panel(g, level);
    int x = mx, y = my;
    // The panel flips left or up when it would run off the screen. A pointer within 190 pixels of
    // the right edge puts it left of the pointer.
    if (x + 190 > sw) x -= 190;
    if (y + 130 > sh) y -= 130;
    draw_panel(x, y, 190, 130, 1);
    draw_text(x + 10, y + 8, "名状しがたい未開地", a.white, a.black, 2);
    const struct {
        const char* name;
        int value, bar;
    } rows[3] = {{"ＬＶ", p.level, p.level_bar},
                 {"未開度", p.unexplored, p.unexplored},
                 {"ボス", p.boss_percent, p.boss_percent}};
    for (int r = 0; r < 3; ++r) {
        const int ry = y + 34 + 30 * r;
        draw_text(x + 10, ry, rows[r].name, a.white, a.black, 2);
        // Bars are capped at 110 pixels so they stay within the panel.
        if (rows[r].bar > 0)
            kit::draw_box(x + 70, ry, x + 70 + std::min(rows[r].bar, 110), ry + 20,
                          kit::rgb(255, 100, 100), true);
        draw_number(x + 170, ry + 10, 1, rows[r].value, 0, 7);
    }
}

// While the game stands still, a line at the bottom of the screen says why
// and how to go on, over the windows so that none can hide it.
void draw_stop_notice(const GameState& g, int sw, int sh) {
    const std::string text = stop_notice(g.view);
    if (text.empty()) return;
    const Assets& a = assets();
    // The notice is as wide as its text plus 28, never wider than the screen, and centred.
    const int w = std::min(kit::text_width(text, font(0)) + 28, sw);
    // Above the save notice's strip while that is shown, so both read whole.
    const int bottom = save_notice(g).empty() ? sh : save_notice_rect(sw, sh).y;
    const int x = (sw - w) / 2, y = bottom - 44;
    draw_panel(x, y, w, 36, 1);
    draw_text(x + 14, y + 9, text, a.white, a.black, 0);
}

void draw_tooltip(const GameState& g, const InputState& in, int sw, int sh) {
    const PlayView& v = g.view;
    const int kind = v.hover_kind, id = v.hover_id;
    // A window's own tooltip drawer is used when it has one; otherwise its tooltip text is shown,
    // empty if it has none.
    if (kind >= 1 && kind <= 10) {
        const WindowEntry& entry = window_entry(kind - 1);
        if (entry.draw_tooltip) {
            entry.draw_tooltip(g, id, in.mouse_x, in.mouse_y);
            return;
        }
        help_tooltip(entry.tooltip ? entry.tooltip(g, id) : std::string(), 1);
    } else if (kind == kHoverMapMarker) {
        draw_dungeon_panel(g, id, in.mouse_x, in.mouse_y, sw, sh);
    } else if (kind == kHoverFrame) {
        help_tooltip(top_bar_tooltip(id), 1);
    } else {
        help_tooltip(map_tooltip(), 1);
    }
}

}  // namespace

void draw_play_screen(GameState& g, const InputState& in, int screen_w, int screen_h,
                      bool under_dialog) {
    {
        // The map is drawn at scale 1 on the real screen before the interface scale applies.
        UiScaleScope map(1.0);
        draw_region_map(g, screen_w, screen_h);
    }
    // Everything over the map at the interface scale, on its logical screen.
    const double scale = play_ui_scale();
    UiScaleScope interface(scale);
    const int sw = logical_size(screen_w, scale), sh = logical_size(screen_h, scale);
    draw_top_bar(g, sw);
    const PlayView& v = g.view;
    if (!map_mode(v)) {
        // Drawn from the back of the stack to the front, so the front window is drawn last and
        // lies on top.
        for (int place = kWindowCount - 1; place >= 0; --place) {
            const int i = v.window_stack[place];
            if (i >= 0 && i < kMapToggle && v.windows[i].open) draw_frame(g, i);
        }
    }
    // The stop notice and the carried item are left out while the review is open. The review, save
    // notice and tooltips follow, so the tooltip is drawn last.
    if (!v.review_open && !under_dialog) draw_stop_notice(g, sw, sh);
    if (!v.review_open) draw_carried(g, in);
    if (v.review_open && review_overlay().draw) review_overlay().draw(g);
    draw_save_notice(g, sw, sh);
    if (v.tooltips_on) draw_tooltip(g, in, sw, sh);
}
