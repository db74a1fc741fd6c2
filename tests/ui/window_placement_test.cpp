// Where a window opens: whole on the screen, covering as little of the other
// open windows as it can, and where the player left it when that still fits.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/recording_frontend.h"
#include "ui/windows.h"
#include "world/game_state.h"

namespace {

struct Screen {
    int w, h;
};
constexpr Screen kScreens[] = {{1024, 768}, {1280, 720}, {1920, 1080}};

// A window counts as whole when it lies below the top bar and inside the screen; its right and
// bottom edges may touch the screen's edges exactly.
bool whole(const GameWindow& w, const Screen& s) {
    return w.x >= 0 && w.y >= kTopBarHeight && w.x + w.width <= s.w && w.y + w.height <= s.h;
}

// The area two windows share, zero when they only touch: a window at x 0 with width 100 and one at
// x 100 give a shared width of 100 - 100 = 0.
long long overlap(const GameWindow& a, const GameWindow& b) {
    const long long w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const long long h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

class WindowPlacement : public testing::Test {
protected:
    // Each case starts from a fresh game state with every window enabled.
    void start(const Screen& s) {
        g = make_game_state();
        g->frontend = &front;
        g->screen_width = s.w;
        g->screen_height = s.h;
        reset_window_layout(*g);
        for (int& e : g->view.window_enabled) e = 1;
    }
    GameWindow& win(int i) { return g->view.windows[i]; }
    std::unique_ptr<GameState> g;
    RecordingFrontend front;
};

TEST_F(WindowPlacement, OpensWholeAndClearOfTheOthers) {
    struct Case {
        const char* what;
        std::vector<int> opened;  // in this order, by the player
    };
    const Case cases[] = {
        {"the company window alone", {6}},
        {"the craftsmen beside the weapon folders", {1, 5}},
        {"customers, weapons, craftsmen and clerks", {0, 1, 5, 4}},
        {"every window", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Screen& s : kScreens) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << s.w << "x" << s.h << ", " << c.what);
            start(s);
            for (int i : c.opened) toggle_window(*g, i);
            // Windows that fit side by side never cover one another.
            int widths = 0;
            for (int i : c.opened) widths += win(i).width;
            // Windows are required to stay clear of one another only when their widths summed fit
            // the screen: widths of 400 and 500 give 900, which fits 1024, so any overlap fails;
            // past the screen width only wholeness is checked.
            const bool clear = widths <= s.w;
            for (size_t a = 0; a < c.opened.size(); ++a) {
                const GameWindow& w = win(c.opened[a]);
                EXPECT_TRUE(w.open);
                EXPECT_TRUE(whole(w, s)) << "window " << c.opened[a] << " at " << w.x << "," << w.y
                                         << " " << w.width << "x" << w.height;
                // Each pair is compared once, against the windows opened before it.
                for (size_t b = 0; b < a && clear; ++b)
                    EXPECT_EQ(overlap(w, win(c.opened[b])), 0)
                        << "windows " << c.opened[a] << " and " << c.opened[b];
            }
        }
    }
}

TEST_F(WindowPlacement, MonthEndStaffWindowsOpenSideBySide) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        start(s);
        open_month_end_windows(*g);
        // The month-end staff windows are 3 to 5, each checked for wholeness and against the
        // lower-numbered ones.
        for (int i = 3; i <= 5; ++i) {
            EXPECT_TRUE(whole(win(i), s)) << i;
            for (int j = 3; j < i; ++j) EXPECT_EQ(overlap(win(i), win(j)), 0) << i << ", " << j;
        }
    }
}

TEST_F(WindowPlacement, KeepsAPlaceThePlayerGaveWhileItFits) {
    struct Case {
        const char* what;
        int x, y;
        bool kept;
    };
    const Case cases[] = {
        {"whole on the screen, over another window", 40, 130, true},
        {"past the right edge of a smaller screen", 900, 200, false},
        {"below the bottom", 300, 700, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case runs on the smallest screen, 1024 x 768, with window 1 already open, so
        // window 5 opens beside or over it.
        start(kScreens[0]);
        toggle_window(*g, 1);
        GameWindow& w = win(5);
        // The place is written while window 5 is still closed, as a place the player left it.
        w.x = c.x;
        w.y = c.y;
        toggle_window(*g, 5);
        EXPECT_TRUE(whole(w, kScreens[0]));
        // A place that is not kept must still have been moved somewhere whole.
        EXPECT_EQ(w.x == c.x && w.y == c.y, c.kept) << w.x << "," << w.y;
        // Closed and opened again, it comes back to the same place.
        const int x = w.x, y = w.y;
        // Two toggles close the window and open it again.
        toggle_window(*g, 5);
        toggle_window(*g, 5);
        EXPECT_EQ(std::make_pair(w.x, w.y), std::make_pair(x, y));
    }
}

}  // namespace
