// The window manager's rules that need no screen: layout, sanitising of
// records read from a file, folding, stacking, the scroll bar, the top
// bar's zones, the speed control and the goals window's view.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "app/clock.h"
#include "company/goals_view.h"
#include "ui/top_bar.h"
#include "ui/windows.h"
#include "world/game_state.h"

namespace {

// Builds a game state and applies the new-game window layout, so each test starts from the same
// positions and stack and owns its state through the returned pointer.
std::unique_ptr<GameState> fresh() {
    auto g = make_game_state();
    reset_window_layout(*g);
    return g;
}

// Checks that window_stack holds each index from 0 to kWindowCount - 1 exactly once, with the map
// toggle last. It then checks every window before kMapToggle against a screen of sw by sh: the
// window lies within the width, starts below the top bar, keeps its title bar above the bottom,
// and has a height, scroll and open flag within their ranges.
void expect_reachable(const PlayView& v, int sw, int sh) {
    // A repeated index sets an already set flag here, which is how duplicates in the stack are
    // caught.
    bool seen[kWindowCount] = {};
    for (int p = 0; p < kWindowCount; ++p) {
        const int i = v.window_stack[p];
        ASSERT_GE(i, 0);
        ASSERT_LT(i, kWindowCount);
        EXPECT_FALSE(seen[i]) << "window " << i << " twice in the stack";
        seen[i] = true;
    }
    EXPECT_EQ(v.window_stack[kWindowCount - 1], kMapToggle);
    for (int i = 0; i < kMapToggle; ++i) {
        const GameWindow& w = v.windows[i];
        EXPECT_GE(w.x, 0) << i;
        EXPECT_LE(w.x + w.width, sw) << i;
        EXPECT_GE(w.y, kTopBarHeight) << i;
        // Only the title bar has to stay above the screen's bottom, so the body of a tall window
        // may hang below it.
        EXPECT_LE(w.y + kTitleBarHeight, sh) << i;
        EXPECT_GE(w.height, w.min_height) << i;
        EXPECT_LE(w.height, w.max_height) << i;
        EXPECT_GE(w.scroll, 0) << i;
        // The scroll limit is content_height - height + 38, floored at 0. For example, contents of
        // 472 in a height of 400 allow scrolling up to 110.
        EXPECT_LE(w.scroll, std::max(0, w.content_height - w.height + 38)) << i;
        EXPECT_TRUE(w.open == 0 || w.open == 1) << i;
    }
}

TEST(WindowRules, NewGameLayout) {
    auto g = fresh();
    const PlayView& v = g->view;
    // These values pin what reset_window_layout produces; for windows 10, height and min_height
    // are equal at 400.
    EXPECT_EQ(v.windows[1].width, 350);
    EXPECT_EQ(v.windows[1].min_height, 110);
    EXPECT_EQ(v.windows[8].max_height, 540);
    EXPECT_EQ(v.windows[8].content_height, 472);
    EXPECT_EQ(v.windows[10].height, 400);
    EXPECT_EQ(v.windows[10].min_height, 400);
    EXPECT_EQ(v.windows[3].x, 150);
    EXPECT_EQ(v.windows[3].y, 250);
    for (int i = 0; i < kWindowCount; ++i) {
        EXPECT_EQ(v.window_stack[i], i);
        EXPECT_EQ(v.windows[i].open, 0);
    }
}

// A damaged or hostile save must never leave a window out of reach.
TEST(WindowRules, SanitiseMakesEveryWindowReachable) {
    // Each case pairs a label with a plain function pointer; the lambdas below capture nothing, so
    // they convert to it.
    struct Case {
        const char* what;
        void (*damage)(PlayView&);
    };
    const Case cases[] = {
        {"far off screen",
         [](PlayView& v) {
             for (auto& w : v.windows) w.x = w.y = INT_MIN;
         }},
        {"beyond the right edge",
         [](PlayView& v) {
             for (auto& w : v.windows) w.x = w.y = INT_MAX;
         }},
        {"negative heights",
         [](PlayView& v) {
             for (auto& w : v.windows) w.height = -5;
         }},
        {"huge heights and limits",
         [](PlayView& v) {
             for (auto& w : v.windows) w.height = w.max_height = INT_MAX;
         }},
        {"limit below the minimum",
         [](PlayView& v) {
             for (auto& w : v.windows) w.max_height = -7;
         }},
        {"scroll past the contents",
         [](PlayView& v) {
             // A negative content height with the largest scroll forces the scroll down to the
             // limit computed in expect_reachable.
             for (auto& w : v.windows) w.scroll = INT_MAX, w.content_height = -3;
         }},
        {"stack with repeats",
         [](PlayView& v) { std::fill(std::begin(v.window_stack), std::end(v.window_stack), 3); }},
        {"stack out of range",
         [](PlayView& v) {
             // 99 lies outside 0 to kWindowCount - 1 in every slot, so the sanitiser has to
             // rebuild the whole stack.
             for (int& s : v.window_stack) s = 99;
         }},
        {"open flags of 7",
         [](PlayView& v) {
             for (auto& w : v.windows) w.open = 7;
         }},
    };
    // Each case starts from a fresh layout so one case's damage cannot carry into the next, and
    // SCOPED_TRACE tags any failure with the case's label.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = fresh();
        c.damage(g->view);
        sanitize_windows(g->view, 1024, 768);
        expect_reachable(g->view, 1024, 768);
    }
}

TEST(WindowRules, SanitiseKeepsAValidStackOrder) {
    auto g = fresh();
    // A stack holding each index once with 11 last must come back unchanged: the sanitiser may not
    // reorder a stack that is already valid.
    const int order[kWindowCount] = {4, 2, 9, 0, 1, 3, 5, 6, 7, 8, 10, 11};
    std::copy(std::begin(order), std::end(order), g->view.window_stack);
    sanitize_windows(g->view, 1024, 768);
    EXPECT_TRUE(std::equal(std::begin(order), std::end(order), g->view.window_stack));
}

TEST(WindowRules, FoldTogglesBetweenContentsAndMinimum) {
    GameWindow w;
    w.min_height = 50;
    w.max_height = 1024;
    w.content_height = 300;
    w.height = 200;
    fold_window(w);
    // The unfolded height is content_height plus 40, that is 300 + 40; when the contents are 2000,
    // the same sum is cut to max_height.
    EXPECT_EQ(w.height, 340);  // grows to the contents
    fold_window(w);
    EXPECT_EQ(w.height, 50);  // folds
    w.content_height = 2000;
    fold_window(w);
    EXPECT_EQ(w.height, 1024);  // no taller than its limit
    fold_window(w);
    EXPECT_EQ(w.height, 50);

    auto g = fresh();
    fold_window(g->view.windows[kGoalsWindow]);
    // The new-game goals window has a height of 400 and a min_height of 400, and its first fold
    // leaves it at 400.
    EXPECT_EQ(g->view.windows[kGoalsWindow].height, 400);
}

TEST(WindowRules, RaiseMovesToTheFrontAndKeepsTheMapToggleLast) {
    auto g = fresh();
    // Raising 7 puts it in front and shifts 0 to 6 back by one, so 0 moves to slot 1 and 6 to slot
    // 7; the entries behind 7 keep their places.
    raise_window(g->view, 7);
    EXPECT_EQ(g->view.window_stack[0], 7);
    EXPECT_EQ(g->view.window_stack[1], 0);
    EXPECT_EQ(g->view.window_stack[7], 6);
    // Raising 11 leaves it in the last slot, so the map toggle stays at the back even when raised.
    raise_window(g->view, 11);
    EXPECT_EQ(g->view.window_stack[11], 11);
}

TEST(WindowRules, ScrollThumbStaysInItsTrackForTallContents) {
    GameWindow w;
    w.min_height = 50;
    w.height = 700;
    w.content_height = 2000000000;
    // This is the largest scroll expect_reachable accepts, so the thumb sits at the far end of its
    // track.
    w.scroll = w.content_height - w.height + 38;
    const ScrollThumb t = scroll_thumb(w);
    ASSERT_TRUE(t.shown);
    EXPECT_GE(t.offset, 0);
    EXPECT_LE(t.offset + t.length, w.height - 38);
    // With contents this tall the computed length would round to 0, and the thumb keeps a length
    // of 1.
    EXPECT_EQ(t.length, 1);

    w.content_height = 1000;
    w.scroll = 0;
    // The length is (700 - 38) × (700 - 45) / 1000 = 662 × 655 / 1000 = 433 with integer division.
    EXPECT_EQ(scroll_thumb(w).length, (700 - 38) * (700 - 45) / 1000);
    w.height = w.min_height;
    EXPECT_FALSE(scroll_thumb(w).shown);  // a folded window shows no bar
    // A thumb dragged by half the track scrolls half the contents.
    w.height = 544;
    EXPECT_EQ(thumb_drag_scroll(w, 250, 0, 0), 500);
    w.content_height = 2000000000;
    EXPECT_GT(thumb_drag_scroll(w, 400, 0, 0), 0);  // no wrap-around
}

TEST(TopBar, ZonesForBothWidths) {
    auto g = fresh();
    struct Case {
        int w, x, y, zone;
        BarAction action;
    };
    // At y 10 and y 50 the zones are information areas with no action. At y 60 are the window
    // buttons, the speed buttons, help, option and title; -1 means nothing was hit. The same point
    // can land in different zones at different widths, as the 960-pixel cases show.
    const Case cases[] = {
        {1024, 20, 10, 20, BarAction::None},
        {1024, 1000, 10, 26, BarAction::None},
        {1024, 650, 50, 27, BarAction::None},
        {1024, 735, 50, -1, BarAction::None},
        {1280, 800, 50, 27, BarAction::None},
        {1024, 1000, 60, 12, BarAction::Title},
        {1024, 930, 60, 13, BarAction::Option},
        {1024, 890, 60, 14, BarAction::Faster},
        {1024, 860, 60, 14, BarAction::Play},
        {1024, 840, 60, 14, BarAction::Slower},
        {1024, 800, 60, 14, BarAction::Stop},
        {1024, 760, 60, 15, BarAction::Help},
        {1280, 1240, 60, 12, BarAction::Title},
        {1024, 100, 60, 2, BarAction::Window},
        {1024, 540, 60, 11, BarAction::Window},
        {1024, 1010, 60, -1, BarAction::None},
        // A 1600-pixel screen at 1.5x: the short fame meter, the help button free.
        {1066, 800, 60, 15, BarAction::Help},
        {1066, 700, 50, 27, BarAction::None},
        // 960 pixels (1920 at 2x): the boxes close up, the buttons move right.
        {960, 920, 10, 26, BarAction::None},
        {960, 640, 10, 25, BarAction::None},
        {960, 600, 50, 27, BarAction::None},
        {960, 700, 60, 15, BarAction::Help},
        {960, 940, 60, 12, BarAction::Title},
        {960, 540, 60, 11, BarAction::Window},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " " << c.x << "," << c.y);
        const BarHit h = top_bar_hit(g->view, c.x, c.y, c.w);
        EXPECT_EQ(h.zone, c.zone);
        EXPECT_EQ(h.action, c.action);
    }
    // Case {1024, 100, 60} above hits zone 2; turning window 2's button off removes its zone
    // instead of leaving an inert one.
    g->view.window_enabled[2] = 0;  // a locked button is no zone at all
    EXPECT_EQ(top_bar_hit(g->view, 100, 60, 1024).zone, -1);
    EXPECT_EQ(top_bar_tooltip(26), "自社の資金@");
    EXPECT_EQ(top_bar_tooltip(17), "");
}

// Whatever the width, the bar's parts keep their order and never cover
// one another or leave the screen.
TEST(TopBar, PartsNeverOverlapAtAnyWidth) {
    for (const int w : {960, 1000, 1023, 1024, 1066, 1199, 1200, 1280, 1365, 1920}) {
        SCOPED_TRACE(w);
        const TopBarLayout l = top_bar_layout(w);
        int end = 0;
        // Boxes are laid out left to right. Each must start strictly after the previous one ends,
        // so neighbours are at least one pixel apart. The store-room warning is placed between box
        // 4 and box 5.
        for (int i = 0; i < kInfoBoxCount; ++i) {
            EXPECT_GT(l.info_x[i], end) << "info box " << i;
            if (i == 5) {  // the store-room warning stands before the hunters
                EXPECT_GT(l.warning_x, end);
                end = l.warning_x + kStoreRoomWarningWidth;
                EXPECT_GT(l.info_x[i], end);
            }
            end = l.info_x[i] + kInfoBoxWidths[i];
        }
        // The last box ends at least 8 pixels before the screen's right edge.
        EXPECT_LE(end, w - 8);
        // The fame zone starts after 48 pixels for each window button, and the fame meter, 104
        // pixels wide when short or 304 when long, must fit inside it.
        EXPECT_GE(l.fame_zone_x1, 48 * kWindowCount) << "window buttons";
        EXPECT_GE(l.fame_x, l.fame_zone_x1);
        EXPECT_LE(l.fame_x + (l.fame_short ? 104 : 304), l.fame_zone_x2);
        EXPECT_LE(l.fame_zone_x2, l.right - 280) << "the help button";
        EXPECT_LE(l.right - 24, w) << "the title button";
    }
}

TEST(TopBar, SpeedControl) {
    auto g = fresh();
    PlayView& v = g->view;
    // Faster keeps a setting of 64 unchanged and slower keeps 1 unchanged. From a stop, either one
    // resumes at the setting.
    v.speed_setting = 64;
    v.running_speed = 0;
    speed_faster(*g);
    EXPECT_EQ(v.speed_setting, 64);
    EXPECT_EQ(v.running_speed, 64);  // faster also resumes
    v.speed_setting = 1;
    v.running_speed = 0;
    speed_slower(*g);
    EXPECT_EQ(v.speed_setting, 1);
    EXPECT_EQ(v.running_speed, 1);
    // From 1, two calls to faster double the speed to 2 and then 4. Stop clears only the running
    // speed, so the toggle can bring back 4.
    speed_faster(*g);
    speed_faster(*g);
    EXPECT_EQ(v.running_speed, 4);
    speed_stop(*g);
    EXPECT_EQ(v.running_speed, 0);
    EXPECT_EQ(v.speed_setting, 4);
    speed_toggle(*g);
    EXPECT_EQ(v.running_speed, 4);
    speed_toggle(*g);
    EXPECT_EQ(v.running_speed, 0);
}

TEST(TopBar, DayLightAndTexts) {
    EXPECT_EQ(daylight_level(4200), 55);
    EXPECT_EQ(daylight_level(4800), 255);
    EXPECT_EQ(daylight_level(10199), 255);
    EXPECT_EQ(daylight_level(10500), 155);
    EXPECT_EQ(daylight_level(10965), 0);
    EXPECT_EQ(date_text(0), "200年 1月 1日");
    // A year has 336 days and a month 28, so day 396 is 336 + 2 × 28 + 4: year 201, the third
    // month, the fifth day.
    EXPECT_EQ(date_text(336 + 28 * 2 + 4), "201年 3月 5日");
    auto g = fresh();
    Shop& s = g->shops[g->player_shop];
    s.construction_days = 13;
    s.closed_days = 1;
    EXPECT_STREQ(shop_state_text(*g).word, "工事中");  // construction wins over closing
    EXPECT_EQ(shop_state_text(*g).number, 3);
    s.construction_days = -1;
    s.sale_ratio = 80;
    s.closed_days = 0;
    EXPECT_STREQ(shop_state_text(*g).word, "割引");
    // With a sale_ratio of 80 the number shown is 20.
    EXPECT_EQ(shop_state_text(*g).number, 20);
}

TEST(GoalsView, ChartsAndGeometry) {
    auto g = fresh();
    g->game_mode = 0;
    GoalsView v = goals_view(*g);
    EXPECT_TRUE(v.charts.empty());
    EXPECT_EQ(v.content_height, 207);
    EXPECT_EQ(v.min_height, 200);
    EXPECT_EQ(v.max_height, 245);

    g->game_mode = 2;
    std::fill(std::begin(g->goals), std::end(g->goals), 0);
    g->goals[kGoalTotalSales] = 20000000;
    g->goals[kGoalFunds] = 1000000;
    g->shops[g->player_shop].lifetime_sales = 5000000;
    g->shops[1].funds = -300;
    v = goals_view(*g);
    // Only the two goals set to nonzero values produce charts; every other goal was zeroed above.
    ASSERT_EQ(v.charts.size(), 2u);
    EXPECT_STREQ(v.charts[0].label, "総販売額");
    // 5,000,000 of lifetime sales against a goal of 20,000,000 is 250 per mille, which
    // goal_bar_width draws as 74 pixels.
    EXPECT_DOUBLE_EQ(v.charts[0].per_mille[g->player_shop], 250.0);
    EXPECT_EQ(goal_bar_width(v.charts[0].per_mille[g->player_shop]), 74);
    EXPECT_EQ(v.charts[0].player_value, 5000000);
    EXPECT_EQ(v.charts[1].per_mille[1], 0.0);  // negative funds draw no bar
    EXPECT_EQ(v.content_height, 30 + 140 + 177);
}

// The month end changes the game in the clock, so the simulator and the
// window agree on what is open.
TEST(WindowRules, MonthEndOpensTheStaffWindowsAndTheReview) {
    auto g = fresh();
    g->game_mode = 1;
    g->day = 27;
    // The tick is one short of the month end on the last day of a month, with the game running at
    // speed 4.
    g->tick = kMonthEndTick - 1;
    g->view.running_speed = 4;
    open_month_end_windows(*g);
    for (int i = 3; i <= 5; ++i) EXPECT_EQ(g->view.windows[i].open, 1);
    // Windows 3 to 5 are opened, 5 ends in front, and the running speed drops to 0 so the game
    // stops.
    EXPECT_EQ(g->view.window_stack[0], 5);
    EXPECT_EQ(g->view.pay_view, 1);
    EXPECT_EQ(g->month_end_flag, 1);
    EXPECT_EQ(g->view.running_speed, 0);
    // Ending the period clears both pay_view and month_end_flag, which open_month_end_windows had
    // set.
    end_month_end_period(*g);
    EXPECT_EQ(g->view.pay_view, 0);
    EXPECT_EQ(g->month_end_flag, 0);
}

}  // namespace
