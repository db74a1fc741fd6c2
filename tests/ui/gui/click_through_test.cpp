// The real play screen driven by scripted input on the headless backend:
// every gesture of the frame as a player makes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/gui/screen_fixture.h"
#include "app/input.h"
#include "company/gui/review_screen.h"
#include "company/review_view.h"
#include "kit/kit.h"
#include "tests/support/play_screen_suite.h"
#include "tests/support/scripted_play.h"
#include "ui/gui/play_screen.h"
#include "ui/windows.h"
#include "world/game_state.h"
#include "world/presenter.h"

namespace {

// Answers the title question as the test says and counts the sounds.
struct AnsweringFrontend : Presenter {
    int answer = 1;
    int questions = 0;
    std::vector<int> sounds;
    void play_sound(int effect) override { sounds.push_back(effect); }
    int message_box(const std::string&, int) override {
        ++questions;
        return answer;
    }
};

class PlayScreen : public PlayScreenSuite<0> {
protected:
    void SetUp() override {
        PlayScreenSuite::SetUp();
        g_->view.speed_setting = 1;
        g_->frontend = &front_;
    }
    void TearDown() override { g_->frontend = silent_presenter(); }

    GameWindow& win(int i) { return g_->view.windows[i]; }
    // The window button of window i in the top bar.
    static int button_x(int i) { return 48 * i + 24; }

    AnsweringFrontend front_;
};

TEST_F(PlayScreen, BarOpensRaisesAndClosesWindows) {
    InputScript s;
    s.at(0).click(button_x(1), 60).at(2).click(button_x(6), 60);
    EXPECT_EQ(s.run(*g_, 4), 0);
    EXPECT_EQ(win(1).open, 1);
    EXPECT_EQ(win(6).open, 1);
    EXPECT_EQ(g_->view.window_stack[0], 6);
    // A press on window 1's body raises it; its close box closes it.
    InputScript t;
    t.at(0).click(win(1).x + 100, win(1).y + 200);
    const Rect close = window_frame(win(1)).close;
    t.at(2).click(close.x + 11, close.y + 14);
    t.run(*g_, 4);
    EXPECT_EQ(win(1).open, 0);
    EXPECT_EQ(g_->view.window_stack[0], 1);
}

TEST_F(PlayScreen, LockedButtonDoesNothing) {
    g_->view.window_enabled[3] = 0;
    InputScript s;
    s.at(0).click(button_x(3), 60);
    s.run(*g_, 2);
    EXPECT_EQ(win(3).open, 0);
    EXPECT_EQ(g_->view.hover_kind, -1);
}

TEST_F(PlayScreen, MoveSnapsBackInsideTheScreen) {
    open_window(g_->view, 2);
    const int x = win(2).x, y = win(2).y;
    InputScript s;
    s.at(0).drag(x + 100, y + 10, x + 160, y + 50);
    s.run(*g_, 7);
    EXPECT_EQ(win(2).x, x + 60);
    EXPECT_EQ(win(2).y, y + 40);
    InputScript t;
    t.at(0).drag(win(2).x + 100, win(2).y + 10, 5000, -300);
    t.run(*g_, 7);
    EXPECT_EQ(win(2).x, 1024 - win(2).width);
    EXPECT_EQ(win(2).y, kTopBarHeight);
}

TEST_F(PlayScreen, FoldAndResizeStayWithinLimits) {
    open_window(g_->view, 0);
    GameWindow& w = win(0);
    w.y = 150;
    InputScript().run(*g_, 1);  // one frame: the window knows its contents' height
    const int folded_open = std::clamp(w.content_height + 40, w.min_height, w.max_height);
    InputScript s;
    const Rect fold = window_frame(w).fold;
    s.at(0).click(fold.x + 12, fold.y + 14);
    s.run(*g_, 2);
    EXPECT_EQ(w.height, folded_open);
    // Bottom edge dragged far up: no smaller than the minimum.
    InputScript t;
    const Rect bottom = window_frame(w).bottom_edge;
    t.at(0).drag(w.x + 50, bottom.y + 11, w.x + 50, w.y + 10);
    t.run(*g_, 7);
    EXPECT_EQ(w.height, w.min_height);
    // Top edge grabbed 2 px below it and dragged up by 40: the edge goes
    // where the pointer is.
    const int y0 = w.y, h0 = w.height;
    InputScript u;
    ASSERT_TRUE(window_frame(w).top_edge.contains(w.x + 50, w.y + 2));
    u.at(0).drag(w.x + 50, w.y + 2, w.x + 50, w.y - 38);
    u.run(*g_, 7);
    EXPECT_EQ(w.y, y0 - 38);
    EXPECT_EQ(w.height, h0 + 38);
}

TEST_F(PlayScreen, WheelAndThumbScrollTheRightWindow) {
    // The goals window of a mode with goals is taller than its frame.
    GameWindow& goals = win(kGoalsWindow);
    open_window(g_->view, 7);
    open_window(g_->view, kGoalsWindow);  // front
    goals.x = 600;
    goals.y = 100;
    InputScript().run(*g_, 1);
    ASSERT_GT(goals.content_height + 38, goals.height);
    // The wheel scrolls the front window even with the pointer elsewhere.
    InputScript s;
    s.at(0).move(100, 700).wheel(-2);
    s.run(*g_, 2);
    EXPECT_EQ(goals.scroll, 50);
    EXPECT_EQ(win(7).scroll, 0);
    // A thumb drag scrolls that window and no other.
    raise_window(g_->view, 7);
    const int x = goals.x + goals.width - 12, y = goals.y + 60;
    InputScript t;
    t.at(0).drag(x, y, x, y + 100);
    t.run(*g_, 7);
    EXPECT_GT(goals.scroll, 50);
    EXPECT_EQ(win(7).scroll, 0);
    EXPECT_EQ(g_->view.window_stack[0], kGoalsWindow);
    // Never past the contents.
    InputScript u;
    u.at(0).move(100, 700).wheel(-1000);
    u.run(*g_, 2);
    EXPECT_EQ(goals.scroll, goals.content_height - goals.height + 38);
}

// The whole screen, pixel by pixel.
std::vector<kit::Color> screen_pixels() {
    std::vector<kit::Color> px;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) px.push_back(kit::screen_pixel(x, y));
    return px;
}

// The number of pixels in which two screens differ.
int difference(const std::vector<kit::Color>& a, const std::vector<kit::Color>& b) {
    int n = 0;
    for (size_t k = 0; k < a.size() && k < b.size(); ++k) n += a[k] != b[k];
    return n;
}

// Windows are kept as pictures between frames: what the player sees must be
// what drawing every row again gives, and only a window that changed is
// drawn again. The shop's scene is left closed: SDL's software scaler takes
// another (equally good) path for a stretched picture that crosses the edge
// of what it draws into, so a column of the scene may round differently.
TEST_F(PlayScreen, KeptWindowPicturesMatchDrawingAfresh) {
    open_all_windows(*g_, 1024, 768);
    win(2).open = 0;
    InputState in;
    in.mouse_x = 500;
    in.mouse_y = 400;
    auto draw = [&](bool kept) {
        kit::use_cached_areas(kept);
        draw_play_screen(*g_, in, 1024, 768);
        kit::use_cached_areas(true);
        return screen_pixels();
    };
    draw(false);  // the windows learn their contents' heights
    const std::vector<kit::Color> direct = draw(false);
    kit::forget_cached_areas();
    int before = kit::cached_area_redraws();
    const std::vector<kit::Color> first = draw(true);
    // Ten windows, the map and the top bar.
    EXPECT_EQ(kit::cached_area_redraws() - before, kMapToggle + 1);
    EXPECT_TRUE(first == direct);
    before = kit::cached_area_redraws();
    EXPECT_TRUE(draw(true) == first);
    EXPECT_EQ(kit::cached_area_redraws() - before, 0);
    // One window scrolled: that one is drawn again, and it shows its new rows.
    win(3).scroll = 40;
    before = kit::cached_area_redraws();
    const std::vector<kit::Color> scrolled = draw(true);
    EXPECT_EQ(kit::cached_area_redraws() - before, 1);
    EXPECT_GT(difference(scrolled, first), 1000);
    EXPECT_TRUE(scrolled == draw(false));
    // The clock moved on by a minute in the day's full light: the bar alone
    // is drawn again, with its rounded corners over the map's ground.
    g_->tick = 6000;
    draw(true);
    g_->tick += 10;
    before = kit::cached_area_redraws();
    const std::vector<kit::Color> later = draw(true);
    EXPECT_EQ(kit::cached_area_redraws() - before, 1);
    EXPECT_TRUE(later == draw(false));
}

TEST_F(PlayScreen, RightButtonTogglesTooltipsAndTheBarSetsTheKey) {
    InputScript s;
    s.at(0).click(button_x(2), 60, 2);
    s.run(*g_, 2);
    EXPECT_EQ(g_->view.tooltips_on, 1);
    EXPECT_EQ(g_->view.hover_kind, kHoverFrame);
    EXPECT_EQ(g_->view.hover_id, 2);
}

// Over the open map nothing has a tooltip of its own: the box says how to
// put the tooltips away instead of standing there empty.
TEST_F(PlayScreen, TheTooltipOverTheOpenMapSaysHowToPutItAway) {
    InputScript s;
    s.at(0).click(1000, 740, 2);
    s.run(*g_, 2);
    ASSERT_EQ(g_->view.tooltips_on, 1);
    ASSERT_EQ(g_->view.hover_kind, -1) << "the point must be on the open map";
    std::vector<kit::DrawCall> calls;
    kit::use_recorder(&calls);
    draw_play_screen(*g_, input(), 1024, 768);
    kit::use_recorder(nullptr);
    bool told = false;
    for (const kit::DrawCall& c : calls)
        told = told ||
               (c.kind == kit::DrawCall::Text && c.text == "右クリックでヘルプ表示をオフにします");
    EXPECT_TRUE(told);
}

TEST_F(PlayScreen, SpeedButtonsAndKeysDriveTheClock) {
    const int w = 1024;
    InputScript s;
    s.at(0).click(w - 158, 64);                           // play
    s.at(2).click(w - 132, 64).at(4).click(w - 132, 64);  // faster twice
    s.run(*g_, 6);
    EXPECT_EQ(g_->view.speed_setting, 4);
    EXPECT_EQ(g_->view.running_speed, 4);
    const int tick = g_->tick;
    InputScript t;
    t.at(0).click(w - 212, 64);  // stop
    t.run(*g_, 5);
    EXPECT_EQ(g_->view.running_speed, 0);
    EXPECT_LE(g_->tick - tick, 1);  // stopped: the clock stands still
    InputScript k;
    k.at(0).move(500, 500).key_down(kit::Key::Space).at(1).key_up(kit::Key::Space);
    k.at(2).key_down(kit::Key::Minus).at(3).key_up(kit::Key::Minus);
    k.run(*g_, 4);
    EXPECT_EQ(g_->view.speed_setting, 2);
    EXPECT_EQ(g_->view.running_speed, 2);
}

// At top speed a frame carries 64 ticks on one sample of the input: each
// press on the review's forward button turns exactly one page, in the frame
// it is made, and the clock still runs 64 ticks a frame.
TEST_F(PlayScreen, EveryPressTurnsOneReviewPageAtTopSpeed) {
    const int day = g_->day, tick = g_->tick;
    g_->tick = 79 * 64;  // after the autosave, far from the day's end
    show_month_review(*g_, 0, 0, 0);
    g_->view.review_page = kFirstGraphPage;
    g_->view.running_speed = 64;
    const Rect panel = review_panel(1024, 768);
    const Rect forward = review_layout().forward.moved(panel.x, panel.y);
    InputScript s;
    for (int k = 0; k < 8; ++k) s.at(2 * k).click(forward.x + 25, forward.y + 25);
    std::vector<int> pages, ticks;
    s.play([&] {
        LoopMemory memory;
        for (int f = 0; f < 17; ++f) {
            EXPECT_EQ(play_frame(*g_, memory), 0);
            pages.push_back(g_->view.review_page - kFirstGraphPage);
            ticks.push_back(g_->tick - 79 * 64);
        }
        return 0;
    });
    EXPECT_EQ(pages, (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 8}));
    for (int f = 0; f < 17; ++f) EXPECT_EQ(ticks[f], 64 * (f + 1)) << f;
    close_review(*g_);
    g_->day = day;
    g_->tick = tick;
}

TEST_F(PlayScreen, TitleButtonAsksBeforeLeaving) {
    front_.answer = 0;
    InputScript s;
    s.at(0).click(1024 - 42, 64);
    EXPECT_EQ(s.run(*g_, 3), 0);
    EXPECT_EQ(front_.questions, 1);
    front_.answer = 1;
    EXPECT_EQ(s.run(*g_, 3), 1);
}

TEST_F(PlayScreen, MapModeHidesWindowsFromThePointer) {
    open_window(g_->view, 2);
    InputScript s;
    s.at(0).click(button_x(11), 60);
    const Rect close = window_frame(win(2)).close;
    s.at(2).click(close.x + 11, close.y + 14);  // where its close box was
    s.run(*g_, 4);
    EXPECT_EQ(win(kMapToggle).open, 1);
    EXPECT_EQ(win(2).open, 1);
}

TEST_F(PlayScreen, ReleaseAnywhereDropsTheCarriedItem) {
    g_->view.carried_item = 12;
    g_->view.carry_kind = kCarryWeapon;
    InputScript s;
    s.at(0).move(300, 60).press().at(1).release();  // over the top bar
    s.run(*g_, 2);
    EXPECT_EQ(g_->view.carried_item, -1);
}

}  // namespace

namespace {

// The month end reaches the windows through the clock itself, so the game
// and the headless simulator agree on what is open.
TEST_F(PlayScreen, MonthEndOpensTheStaffWindowsThroughTheClock) {
    const int day = g_->day, tick = g_->tick;
    g_->day = 27;
    g_->tick = 10800 - 30;
    g_->view.running_speed = 64;
    InputScript().run(*g_, 1);
    for (int i = 3; i <= 5; ++i) EXPECT_EQ(win(i).open, 1) << i;
    EXPECT_EQ(g_->view.pay_view, 1);
    EXPECT_EQ(g_->view.running_speed, 0);
    EXPECT_EQ(g_->tick, 10800);  // the stop ends the frame: no tick runs past the prompt
    g_->day = day;
    g_->tick = tick;
    g_->view.pay_view = 0;
    g_->month_end_flag = 0;
}

}  // namespace
