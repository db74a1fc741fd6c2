#include "ui/windows.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/asset_catalogue.h"
#include "world/game_state.h"
#include "world/presenter.h"

namespace {

struct LayoutException {
    int window, width, height, min_height, max_height, content_height;  // 0: the default
};
constexpr LayoutException kLayoutExceptions[] = {
    {0, 200, 0, 140, 0, 0},  {1, 350, 0, 110, 0, 0}, {2, 400, 358, 0, 0, 0},
    {3, 310, 0, 75, 0, 0},   {4, 350, 0, 110, 0, 0}, {5, 350, 0, 110, 0, 0},
    {8, 0, 0, 86, 540, 472}, {9, 315, 0, 76, 0, 0},  {10, 400, 400, 400, 400, 0},
};

// Far beyond any real content, small enough that sums of a few of these
// stay inside int.
constexpr int kMaxContentHeight = 1 << 24;

}  // namespace

void reset_window_layout(GameState& g) {
    PlayView& v = g.view;
    for (int i = 0; i < kWindowCount; ++i) {
        GameWindow& w = v.windows[i];
        w = GameWindow{};
        w.x = 50 * i;
        w.y = 50 * i + 100;
        v.window_stack[i] = i;
    }
    for (const LayoutException& e : kLayoutExceptions) {
        GameWindow& w = v.windows[e.window];
        if (e.width) w.width = e.width;
        if (e.height) w.height = e.height;
        if (e.min_height) w.min_height = e.min_height;
        if (e.max_height) w.max_height = e.max_height;
        if (e.content_height) w.content_height = e.content_height;
    }
    v.drag = WindowDrag{};
    v.carried_item = -1;
    v.carry_kind = kCarryNone;
    v.hover_kind = v.hover_id = -1;
    v.review_open = 0;
}

void raise_window(PlayView& v, int i) {
    for (int p = kWindowCount - 2; p >= 1; --p)
        if (v.window_stack[p] == i) std::swap(v.window_stack[p], v.window_stack[p - 1]);
}

namespace {

// The new-game layout's staggered place of window i; a window found
// elsewhere was put there (by the player or by an earlier opening).
bool at_first_place(const GameWindow& w, int i) {
    return w.x == 50 * i && w.y == 50 * i + 100;
}

bool whole_on_screen(int x, int y, int w, int h, int sw, int sh) {
    return x >= 0 && y >= kTopBarHeight && x + w <= sw && y + h <= sh;
}

long long overlap(int ax, int ay, int aw, int ah, const GameWindow& b) {
    const long long w = std::min(ax + aw, b.x + b.width) - std::max(ax, b.x);
    const long long h = std::min(ay + ah, b.y + b.height) - std::max(ay, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

namespace {

// The screen the windows lie on: the play screen's logical one once it has
// said so, else the game's.
int windows_width(const GameState& g) {
    return g.view.ui_width > 0 ? g.view.ui_width : g.screen_width;
}
int windows_height(const GameState& g) {
    return g.view.ui_height > 0 ? g.view.ui_height : g.screen_height;
}

}  // namespace

void place_opening_window(PlayView& v, int i, int sw, int sh) {
    if (i < 0 || i >= kMapToggle) return;
    GameWindow& w = v.windows[i];
    // As tall as it was, but never taller than the map below the bar.
    w.height = std::max(std::min(w.height, sh - kTopBarHeight), std::min(w.min_height, w.height));
    if (!at_first_place(w, i) && whole_on_screen(w.x, w.y, w.width, w.height, sw, sh)) return;
    // Candidate corners: the screen's edges and every edge of the other
    // open windows, on either side.
    std::vector<int> xs = {0, sw - w.width, w.x}, ys = {kTopBarHeight, sh - w.height, w.y};
    for (int j = 0; j < kMapToggle; ++j) {
        const GameWindow& o = v.windows[j];
        if (j == i || !o.open) continue;
        for (int x : {o.x, o.x + o.width, o.x - w.width, o.x + o.width - w.width}) xs.push_back(x);
        for (int y : {o.y, o.y + o.height, o.y - w.height, o.y + o.height - w.height})
            ys.push_back(y);
    }
    long long best_cover = -1;
    int best_x = std::clamp(w.x, 0, std::max(0, sw - w.width));
    int best_y = std::clamp(w.y, kTopBarHeight, std::max(kTopBarHeight, sh - w.height));
    for (int x : xs) {
        for (int y : ys) {
            if (!whole_on_screen(x, y, w.width, w.height, sw, sh)) continue;
            long long cover = 0;
            for (int j = 0; j < kMapToggle; ++j)
                if (j != i && v.windows[j].open)
                    cover += overlap(x, y, w.width, w.height, v.windows[j]);
            // Of places that cover as little, the highest, then the leftmost:
            // windows fill the screen from its top-left corner as a reader
            // scans it, leaving the most room for the next one.
            if (best_cover < 0 || cover < best_cover ||
                (cover == best_cover && (y < best_y || (y == best_y && x < best_x)))) {
                best_cover = cover;
                best_x = x;
                best_y = y;
            }
        }
    }
    w.x = best_x;
    w.y = best_y;
}

void open_window(PlayView& v, int i) {
    if (i < 0 || i >= kWindowCount) return;
    v.windows[i].open = 1;
    raise_window(v, i);
}

void toggle_window(GameState& g, int i) {
    PlayView& v = g.view;
    if (i < 0 || i >= kWindowCount || !v.window_enabled[i]) return;
    GameWindow& w = v.windows[i];
    w.open = w.open ? 0 : 1;
    g.frontend->play_sound(kSoundWindow);
    if (!w.open) return;
    place_opening_window(v, i, windows_width(g), windows_height(g));
    raise_window(v, i);
}

void fold_window(GameWindow& w) {
    if (w.height == w.max_height || w.height == w.content_height + 40)
        w.height = w.min_height;
    else
        w.height = w.content_height + 40;
    w.height = std::max(std::min(w.height, w.max_height), w.min_height);
}

void clamp_window_frames(PlayView& v, int sw, int sh) {
    for (int i = 0; i < kMapToggle; ++i) {
        GameWindow& w = v.windows[i];
        w.y = std::max(w.y, kTopBarHeight);
        w.y = std::min(w.y, sh - w.height);
        w.x = std::max(w.x, 0);
        w.x = std::min(w.x, sw - w.width);
        w.height = std::min(w.height, sh - kTopBarHeight);
    }
}

void clamp_window_scrolls(PlayView& v, int sw, int sh) {
    for (int i = 0; i < kMapToggle; ++i) {
        GameWindow& w = v.windows[i];
        if (w.content_height < w.height + w.scroll - 38)
            w.scroll = w.content_height - w.height + 38;
        w.scroll = std::max(w.scroll, 0);
        w.x = std::min(w.x, sw - kTitleBarHeight);
        w.y = std::min(w.y, sh - kTitleBarHeight);
        w.x = std::max(w.x, 0);
        w.y = std::max(w.y, kTopBarHeight);
    }
}

void sanitize_windows(PlayView& v, int sw, int sh) {
    for (int i = 0; i < kWindowCount; ++i) {
        GameWindow& w = v.windows[i];
        w.open = w.open ? 1 : 0;
        w.scrollable = w.scrollable ? 1 : 0;
        v.window_enabled[i] = v.window_enabled[i] ? 1 : 0;
        if (i == kMapToggle) continue;
        // Width and minimum height are never read from a file; the rest is.
        w.max_height = std::clamp(w.max_height, w.min_height, kMaxContentHeight);
        w.content_height = std::clamp(w.content_height, 0, kMaxContentHeight);
        w.height = std::clamp(w.height, w.min_height, w.max_height);
        w.height = std::max(std::min(w.height, sh - kTopBarHeight), std::min(w.min_height, 1));
        w.scroll = std::clamp(w.scroll, 0, std::max(0, w.content_height - w.height + 38));
        w.x = std::clamp(w.x, 0, std::max(0, sw - w.width));
        w.y = std::clamp(w.y, kTopBarHeight, std::max(kTopBarHeight, sh - w.height));
    }
    // The stack must name every window once, the map toggle last; keep the
    // order of what is valid and put the missing windows behind it.
    bool seen[kWindowCount] = {};
    int order[kWindowCount];
    int n = 0;
    for (int p = 0; p < kMapToggle; ++p) {
        const int i = v.window_stack[p];
        if (i >= 0 && i < kMapToggle && !seen[i]) {
            seen[i] = true;
            order[n++] = i;
        }
    }
    for (int i = 0; i < kMapToggle; ++i)
        if (!seen[i]) order[n++] = i;
    order[kMapToggle] = kMapToggle;
    std::copy(order, order + kWindowCount, v.window_stack);
    v.drag = WindowDrag{};
}

ScrollThumb scroll_thumb(const GameWindow& w) {
    ScrollThumb t{false, 0, 0};
    if (w.scrollable != 1 || w.height >= w.content_height + 38 || w.height == w.min_height ||
        w.content_height <= 0)
        return t;
    const std::int64_t track = std::int64_t(w.height) - 45;
    t.shown = true;
    t.offset = int(track * w.scroll / w.content_height);
    t.length =
        int(std::max<std::int64_t>(1, (std::int64_t(w.height) - 38) * track / w.content_height));
    return t;
}

int thumb_drag_scroll(const GameWindow& w, int py, int grab_y, int grab_scroll) {
    const std::int64_t track = std::int64_t(w.height) - 44;
    if (track <= 0) return grab_scroll;
    const std::int64_t s =
        (std::int64_t(py) - grab_y) * 100 / track * w.content_height / 100 + grab_scroll;
    return int(std::clamp<std::int64_t>(s, -kMaxContentHeight, kMaxContentHeight));
}

void open_month_end_windows(GameState& g) {
    stop_game(g.view, kStopMonthEnd);
    for (int i = 3; i <= 5; ++i) {
        g.view.windows[i].open = 1;
        place_opening_window(g.view, i, windows_width(g), windows_height(g));
        raise_window(g.view, i);
    }
    g.view.pay_view = 1;
    g.view.staff_tab = 6;
    g.month_end_flag = 1;
}

void end_month_end_period(GameState& g) {
    g.month_end_flag = 0;
    g.view.pay_view = 0;
}
