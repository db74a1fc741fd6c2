// The play screen at an interface scale: a pointer anywhere on the screen
// pixels of a logical point lands on the same zone of the top bar and of
// every window as that point does at 1x.
#include "app/interface_scale.h"

#include <gtest/gtest.h>

#include <string>

#include "app/gui/input_sampling.h"
#include "app/gui/ui_scale.h"
#include "app/input.h"
#include "app/options.h"
#include "app/system_record.h"
#include "company/gui/review_screen.h"
#include "company/review_view.h"
#include "kit/kit.h"
#include "tests/support/play_screen_suite.h"
#include "ui/gui/play_screen.h"
#include "ui/gui/window_table.h"
#include "ui/windows.h"
#include "world/game_state.h"

namespace {

// The logical screen every scale below leaves: the smallest the play
// screen is laid out for (1920 x 1080 at 2x), so 1.5 and 2 both fit their
// screens.
constexpr int kLogicalW = kInterfaceMinWidth, kLogicalH = kInterfaceMinHeight;

// What a pass made of a pointer: the tooltip key, and the frame's answer
// to a press (closed, folded, a move, a resize or a thumb drag begun).
struct Landing {
    int hover_kind, hover_id;
    int open, height, front;
    WindowDrag drag;
    bool operator==(const Landing& o) const {
        return hover_kind == o.hover_kind && hover_id == o.hover_id && open == o.open &&
               height == o.height && front == o.front && drag.move_window == o.drag.move_window &&
               drag.thumb == o.drag.thumb && drag.grab_dx == o.drag.grab_dx &&
               drag.grab_dy == o.drag.grab_dy && drag.resize_window == o.drag.resize_window &&
               drag.resize_edge == o.drag.resize_edge;
    }
};

std::string describe(const Landing& l) {
    return "hover " + std::to_string(l.hover_kind) + "/" + std::to_string(l.hover_id) + " open " +
           std::to_string(l.open) + " height " + std::to_string(l.height) + " move " +
           std::to_string(l.drag.move_window) + " resize " + std::to_string(l.drag.resize_window);
}

class ScaledPlayScreen : public PlayScreenSuite<0> {
protected:
    void SetUp() override {
        PlayScreenSuite::SetUp();
        // Map markers answer the screen pixel, not the logical point: none
        // may lie under the bar's points.
        for (Dungeon& d : g_->dungeons) {
            explored_.push_back(d.explored);
            d.explored = 0;
        }
    }
    void TearDown() override {
        for (int j = 0; j < kDungeonCount; ++j) g_->dungeons[j].explored = explored_[j];
        kit::use_fake_input(nullptr);
        options().interface_scale = 1.0;
        system_record().screen_width = 1024;
        system_record().screen_height = 768;
        input() = InputState{};
    }

    // Window `window` alone on the logical screen (none: -1), in one place
    // for every scale.
    void only_window(int window) {
        reset_window_layout(*g_);
        for (GameWindow& w : g_->view.windows) w.open = 0;
        g_->view.drag = WindowDrag{};
        if (window < 0) return;
        GameWindow& w = g_->view.windows[window];
        open_window(g_->view, window);
        w.x = 40;
        w.y = kTopBarHeight + 10;
        w.scroll = 0;
        w.height = std::clamp(kLogicalH - w.y - 10, w.min_height, w.max_height);
    }

    // One pass of the play screen with the pointer on screen pixel (px, py)
    // of a screen that leaves the logical one at `scale`, read as the game
    // reads it.
    Landing land(double scale, int window, int px, int py, bool press) {
        only_window(window);
        pass(scale, px, py, press);
        const PlayView& v = g_->view;
        const GameWindow& w = v.windows[window < 0 ? 0 : window];
        return {v.hover_kind, v.hover_id, w.open, w.height, v.window_stack[0], v.drag};
    }

    // One pass of the play screen with the pointer on screen pixel (px, py).
    void pass(double scale, int px, int py, bool press) {
        SystemRecord& sys = system_record();
        sys.screen_width = kit::scaled(kLogicalW, scale);
        sys.screen_height = kit::scaled(kLogicalH, scale);
        options().interface_scale = scale;
        EXPECT_EQ(play_ui_scale(), scale) << "the screen leaves the logical one";
        UiScaleScope interface(play_ui_scale());
        kit::FakeInput fake;
        fake.mouse_x = px;
        fake.mouse_y = py;
        fake.buttons = press ? 1 : 0;
        kit::use_fake_input(&fake);
        input() = InputState{};
        kit::process_events();
        sample_input();
        handle_play_input(*g_, input(), PlayKeys{}, sys.screen_width, sys.screen_height);
        kit::use_fake_input(nullptr);
    }

    // Logical point (x, y) at 1x, then at each scale through the first and
    // the last screen pixel that show it.
    void expect_same_landing(int window, int x, int y, bool press, const std::string& what) {
        const Landing plain = land(1.0, window, x, y, press);
        for (const double scale : {1.5, 2.0}) {
            const int first_x = kit::scaled(x, scale), last_x = kit::scaled(x + 1, scale) - 1;
            const int first_y = kit::scaled(y, scale), last_y = kit::scaled(y + 1, scale) - 1;
            for (const auto& [px, py] : {std::pair{first_x, first_y}, std::pair{last_x, last_y}}) {
                const Landing scaled = land(scale, window, px, py, press);
                EXPECT_TRUE(scaled == plain)
                    << what << " at " << x << "," << y << " (" << px << "," << py << " at " << scale
                    << "x): " << describe(scaled) << ", at 1x " << describe(plain);
            }
        }
    }

    std::vector<int> explored_;
};

TEST_F(ScaledPlayScreen, TheTopBarAnswersTheSameAtEveryScale) {
    // Along the information row and the button row, every other pixel.
    for (const int y : {6, 15, 24, 34, 60, 94})
        for (int x = 0; x < kLogicalW; x += 2) expect_same_landing(-1, x, y, false, "the bar");
    // A press on a window's button opens it.
    for (int i = 0; i < kMapToggle; ++i)
        expect_same_landing(i, 48 * i + 24, 60, true, "window button " + std::to_string(i));
}

// The month's review is taller than the smallest logical screen: its
// buttons stay on the screen and answer there at every scale.
TEST_F(ScaledPlayScreen, TheReviewsButtonsAnswerOnTheSmallestScreen) {
    const Rect panel = review_panel(kLogicalW, kLogicalH);
    const Rect close = review_layout().close.moved(panel.x, panel.y);
    const Rect forward = review_layout().forward.moved(panel.x, panel.y);
    EXPECT_GE(close.y, 0);
    EXPECT_LE(panel.bottom(), kLogicalH);
    for (const double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        only_window(-1);
        show_month_review(*g_, 0, 0, 28);
        g_->view.review_page = kFirstGraphPage;
        pass(scale, kit::scaled(forward.x + 25, scale), kit::scaled(forward.y + 25, scale), true);
        EXPECT_EQ(g_->view.review_page, kFirstGraphPage + 1);
        pass(scale, 0, 0, false);
        pass(scale, kit::scaled(close.x + 25, scale), kit::scaled(close.y + 25, scale), true);
        EXPECT_EQ(g_->view.review_open, 0);
    }
}

TEST_F(ScaledPlayScreen, EveryWindowsZonesAnswerTheSameAtEveryScale) {
    for (int i = 0; i < kMapToggle; ++i) {
        only_window(i);
        const GameWindow& w = g_->view.windows[i];
        const WindowFrame f = window_frame(w);
        const std::string name = window_entry(i).long_name;
        // The frame's zones: pressed at their corners and centre.
        const struct {
            const char* zone;
            Rect r;
        } zones[] = {{"close", f.close},           {"fold", f.fold},
                     {"scroll bar", f.scroll_bar}, {"top edge", f.top_edge},
                     {"title bar", f.title_bar},   {"bottom edge", f.bottom_edge}};
        for (const auto& z : zones) {
            if (z.r.w <= 0 || z.r.h <= 0) continue;
            const std::string what = name + " " + z.zone;
            expect_same_landing(i, z.r.x, z.r.y, true, what);
            expect_same_landing(i, z.r.x + z.r.w / 2, z.r.y + z.r.h / 2, true, what);
            expect_same_landing(i, z.r.right() - 1, z.r.bottom() - 1, true, what);
        }
        // The contents: hovered across the body, which gives each part's
        // tooltip key.
        const Rect body{w.x, w.y + kTitleBarHeight, w.width, w.height - kTitleBarHeight};
        for (int y = body.y; y < body.bottom(); y += 11)
            for (int x = body.x; x < body.right(); x += 13)
                expect_same_landing(i, x, y, false, name + " contents");
    }
}

}  // namespace
