// The money and strategy screens on the headless kit: their handlers driven
// by pointer values exactly where the drawers put things, and a picture of
// each screen (ui_shots/moneywin/ in the folder ZV_TEST_PICTURES names, for
// a person to look at).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/game_data.h"
#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/screen_fixture.h"
#include "app/gui/toolkit.h"
#include "app/input.h"
#include "app/new_game.h"
#include "app/system_record.h"
#include "company/finance_view.h"
#include "company/gui/finance_window.h"
#include "company/gui/result_screen.h"
#include "company/gui/review_screen.h"
#include "company/review_view.h"
#include "core/paths.h"
#include "core/random.h"
#include "kit/kit.h"
#include "support/test_pictures.h"
#include "tactics/catalogue.h"
#include "tactics/gui/encyclopedia.h"
#include "tactics/gui/tactics_window.h"
#include "tactics/tactic_list.h"
#include "tactics/tactic_view.h"
#include "world/game_state.h"
#include "world/presenter.h"

namespace fs = std::filesystem;

namespace {

constexpr int kW = 1024, kH = 768;

class Session : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(start_headless_screen(kW, kH)); }
    void TearDown() override { stop_headless_screen(); }
};
const auto* session = ::testing::AddGlobalTestEnvironment(new Session);

class Sounds : public Presenter {
public:
    // Listens to the game the test plays while it lives.
    explicit Sounds(GameState& game) : game_(game) { game_.frontend = this; }
    ~Sounds() override { game_.frontend = silent_presenter(); }
    void play_sound(int e) override { played.push_back(e); }
    std::vector<int> played;

private:
    GameState& game_;
};

// A game in its third year with five shops' records that rise and fall.
std::unique_ptr<GameState> mid_game() {
    set_program_folder(ZV_BUILD_DIR);
    auto g = make_game_state();
    seed_random(g->rng, 5);
    load_data_files(*g);
    new_game(*g, 1, 1);
    g->day = 2 * 336 + 5 * 28 + 3;
    g->tick = 6000;
    for (int s = 0; s < kShopCount; ++s) {
        Shop& shop = g->shops[s];
        for (int m = 0; m <= g->day / 28; ++m) {
            const double wave = 1.0 + 0.3 * std::sin(m * 0.7 + s);
            shop.month_units_sold[m] = static_cast<int>((120 + 15 * m + 20 * s) * wave);
            shop.month_sales[m] = shop.month_units_sold[m] * (9000 + 500 * s);
            for (int c = 0; c < 4; ++c)
                shop.month_category_sales[m][c] = shop.month_sales[m] / 4 + (c - s) * 20000;
            shop.month_customers[m] = shop.month_units_sold[m] * 3;
            shop.month_produced[m] = shop.month_units_sold[m] - 5;
            shop.month_production_cost[m] = -shop.month_sales[m] / 3;
            shop.month_salaries[m] = -400000 - 20000 * m;
            shop.month_management_cost[m] = -50000 * (m % 3);
            shop.month_tax_interest[m] = -shop.month_sales[m] / 6 + 30000;
            shop.month_profit[m] = shop.month_sales[m] + shop.month_production_cost[m] +
                                   shop.month_salaries[m] + shop.month_tax_interest[m] +
                                   shop.month_management_cost[m];
            shop.month_total_funds[m] = 3000000 + shop.month_profit[m] * (m + 1);
            shop.month_stock_price[m] = 10000 + 150 * m - 300 * s;
        }
        for (int d = 0; d <= g->day; ++d) {
            shop.day_units_sold[d] = 4 + (d + s) % 7;
            shop.day_sales[d] = shop.day_units_sold[d] * 9000;
            shop.day_customers[d][0] = 10 + d % 5;
            shop.day_produced[d] = 3;
            shop.day_production_cost[d] = -12000;
        }
    }
    for (int m = 0; m <= g->day / 28; ++m) {
        g->hunters_by_month[m] = 300 + 40 * m;
        g->hunter_deaths_by_month[m] = 10 + m % 4;
    }
    // Tactics: the player can afford a few and has reserved none.
    Shop& me = g->shops[g->player_shop];
    me.mp = 84.5;
    for (int t : {2, 3, 7, 12, 61, 62, 121, 122, 181, 182, 183, 241, 242}) {
        me.tactic_uses_left[t] = std::max(me.tactic_uses_left[t], 1);
        me.tactic_available[t] = 1;
    }
    me.tactic_available_since[3] = g->day;
    me.dept_exp[0] = 300;
    me.dept_level[3] = 2;
    rebuild_tactic_list(*g);
    return g;
}

void shoot(const std::string& name) {
    EXPECT_EQ(kit::save_screenshot_png(test_picture_path("ui_shots/moneywin/" + name + ".png")), 1);
}

// A window frame as the window manager draws it, then its contents.
ContentArea frame(int window, int x, int y, int w, int h, int scroll = 0) {
    draw_panel(x, y, w, 32, 5);
    draw_panel(x, y + 28, w, h - 28, 3);
    ContentArea a;
    a.x = x;
    a.y = y + 28;
    a.width = w;
    a.height = h - 28;
    a.scroll = scroll;
    a.window = window;
    kit::set_clip(a.x, a.y, a.x + a.width, a.y + a.height);
    return a;
}

constexpr int kBodyWidth = 315;  // the windows' body width in these tests

ContentPointer press(int x, int y, int scroll = 0) {
    ContentPointer p;
    p.x = x;
    p.y = y;
    p.scroll = scroll;
    p.width = kBodyWidth;
    p.pressed = true;
    p.held = true;
    return p;
}

class Screens : public ::testing::Test {
protected:
    void SetUp() override {
        g = mid_game();
        load_images(g->data);
    }
    void TearDown() override { kit::clear_clip(); }
    void background() {
        kit::clear_clip();
        kit::draw_box(0, 0, kW, kH, kit::rgb(150, 170, 140), true);
    }
    std::unique_ptr<GameState> g;
};

TEST_F(Screens, FinanceWindowSwitchesPeriodAndDateAndOpensTheReview) {
    Sounds sounds(*g);
    // The three periods, each as a player sees it.
    const char* names[3] = {"finance-year", "finance-month", "finance-day"};
    for (int period = 0; period < 3; ++period) {
        finance_window_input(*g, press(7 + 36 * period + 5, 20));
        EXPECT_EQ(g->view.finance_period, period);
        background();
        const ContentArea a = frame(8, 40, 110, 300, 540);
        const int h = draw_finance_window(*g, a);
        EXPECT_GT(h, 400);
        shoot(names[period]);
    }
    // The day stepper: back one day, then the month stepper forward.
    finance_window_input(*g, press(170, 75));
    EXPECT_EQ(g->view.finance_now, 0);
    EXPECT_EQ(g->view.finance_day, g->day - 1);
    finance_window_input(*g, press(110, 50));
    EXPECT_EQ(g->view.finance_day, g->day - 1 + 28);  // past today: a month with no data yet
    EXPECT_FALSE(finance_view(*g).has_data);
    // Holding the year stepper repeats every 20 frames, whatever the speed.
    g->view.running_speed = 64;
    ContentPointer hold;
    hold.x = 40;
    hold.y = 75;
    hold.held = true;
    hold.hold_count = 20;
    finance_window_input(*g, hold);
    EXPECT_EQ(g->view.finance_day, g->day - 1 + 28 - 336);  // a year back
    // "NOW" follows today again.
    finance_window_input(*g, press(240, 60));
    EXPECT_EQ(g->view.finance_now, 1);
    // Hovering a row gives its tooltip id.
    ContentPointer over;
    over.x = 100;
    over.y = 85 + 30 * 12 + 5;
    finance_window_input(*g, over);
    EXPECT_EQ(g->view.hover_id, 17);
    EXPECT_EQ(finance_window_tooltip(*g, 17), "トータルの利益@");
    // The detail button is off for days; on for months.
    finance_window_input(*g, press(240, 20));
    EXPECT_EQ(g->view.review_open, 0);
    finance_window_input(*g, press(50, 20));
    g->view.running_speed = 8;
    finance_window_input(*g, press(240, 20));
    EXPECT_EQ(g->view.review_open, 1);
    EXPECT_EQ(g->view.running_speed, 0);
}

TEST_F(Screens, ReviewPagesThroughEveryGraphByItsButtonsAndCloses) {
    Sounds sounds(*g);
    g->view.finance_period = kPeriodMonth;
    open_review_from_finance(*g);
    background();
    draw_review(*g);
    shoot("review-report");
    // A press on the 利益 row opens its graph.
    const ReviewLayout& l = review_layout();
    review_input(*g, press(200, l.row(13).y + 10));
    EXPECT_EQ(g->view.review_page, kFirstGraphPage + 12);
    background();
    draw_review(*g);
    shoot("review-graph-profit");
    // The forward button visits all sixteen graphs and wraps.
    std::vector<int> pages;
    for (int i = 0; i < 16; ++i) {
        review_input(*g, press(l.forward.x + 25, l.forward.y + 25));
        pages.push_back(g->view.review_page);
    }
    EXPECT_EQ(pages.back(), kFirstGraphPage + 12);
    EXPECT_EQ(*std::min_element(pages.begin(), pages.end()), kFirstGraphPage);
    EXPECT_EQ(*std::max_element(pages.begin(), pages.end()), kLastGraphPage);
    review_input(*g, press(l.back.x + 25, l.back.y + 25));
    EXPECT_EQ(g->view.review_page, kFirstGraphPage + 11);
    background();
    draw_review(*g);
    shoot("review-graph-tax");
    g->view.review_page = kLastGraphPage;
    background();
    draw_review(*g);
    shoot("review-graph-population");
    // A press on a graph returns to the report; the close button closes.
    review_input(*g, press(l.panel.x + 300, l.panel.y + 300));
    EXPECT_EQ(g->view.review_page, kReportPage);
    review_input(*g, press(l.close.x + 25, l.close.y + 25));
    EXPECT_EQ(g->view.review_open, 0);
    EXPECT_EQ(g->view.running_speed, 0);
    // A right press anywhere closes as well.
    show_month_review(*g, 0, 0, 28);
    ContentPointer right;
    right.right_pressed = true;
    review_input(*g, right);
    EXPECT_EQ(g->view.review_open, 0);
}

// A graph page drawn with one month of records shows one dot per series and
// no line; with five years it shows a line through every month, no dots,
// and only the five year labels, each shop's line ending as high as its
// last month's sales rank it.
TEST_F(Screens, ReviewGraphWithOneMonthAndWithFiveYears) {
    auto record = [&](std::vector<kit::DrawCall>* calls) {
        background();
        kit::use_recorder(calls);
        draw_review(*g);
        kit::use_recorder(nullptr);
    };
    // Calls of a kind and colour inside the graph area (the frame around it
    // may share a shop's colour).
    const Rect panel = review_panel(kW, kH);
    const Rect plot = review_layout().plot.moved(panel.x, panel.y);
    auto count = [&](const std::vector<kit::DrawCall>& calls, kit::DrawCall::Kind kind,
                     std::uint32_t colour) {
        int n = 0;
        for (const kit::DrawCall& c : calls)
            n += c.kind == kind && c.color == kit::Color(colour) && plot.contains(c.x, c.y);
        return n;
    };
    constexpr int kRow = 1;

    show_month_review(*g, 0, 0, 28);
    g->view.review_page = kFirstGraphPage + kRow;
    std::vector<kit::DrawCall> calls;
    record(&calls);
    shoot("review-graph-one-month");
    GraphView v = graph_view(*g, kRow);
    ASSERT_EQ(v.month_labels.size(), 1u);
    ASSERT_FALSE(v.series.empty());
    for (const GraphSeries& series : v.series) {
        SCOPED_TRACE(series.name);
        EXPECT_EQ(count(calls, kit::DrawCall::Circle, series.colour), 1);
        EXPECT_EQ(count(calls, kit::DrawCall::Line, series.colour), 0);
    }

    g->day = kRecordDays - 1;
    for (int s = 0; s < kShopCount; ++s)
        for (int m = 0; m < kRecordMonths; ++m)
            g->shops[s].month_sales[m] = 1000000 * (m + 1) + s * 777777;
    show_month_review(*g, 4, 11, g->day);
    g->view.review_page = kFirstGraphPage + kRow;
    calls.clear();
    record(&calls);
    shoot("review-graph-five-years");
    v = graph_view(*g, kRow);
    const int months = int(v.month_labels.size());
    ASSERT_EQ(months, kRecordMonths);
    std::vector<int> last_y;  // where each series' line ends
    for (const GraphSeries& series : v.series) {
        SCOPED_TRACE(series.name);
        EXPECT_EQ(count(calls, kit::DrawCall::Circle, series.colour), 0);
        // Two pixels thick between every two months.
        EXPECT_EQ(count(calls, kit::DrawCall::Line, series.colour), 2 * (months - 1));
        int end_x = -1, end_y = 0;
        for (const kit::DrawCall& c : calls) {
            if (c.kind != kit::DrawCall::Line || c.color != kit::Color(series.colour) ||
                !plot.contains(c.x, c.y))
                continue;
            if (c.x2 > end_x) end_x = c.x2, end_y = c.y2;
        }
        last_y.push_back(end_y);
    }
    for (std::size_t i = 1; i < last_y.size(); ++i) {
        const long long before = v.series[i - 1].values.back(), now = v.series[i].values.back();
        if (now > before) {
            EXPECT_LT(last_y[i], last_y[i - 1]) << i;
        } else if (now < before) {
            EXPECT_GT(last_y[i], last_y[i - 1]) << i;
        }
    }
    std::set<std::string> years;  // a shadowed text is drawn twice
    for (const kit::DrawCall& c : calls) {
        if (c.kind == kit::DrawCall::Text && c.text.size() > 3 &&
            c.text.compare(c.text.size() - 3, 3, "年") == 0 &&
            c.text.find("月") == std::string::npos)
            years.insert(c.text);
    }
    EXPECT_EQ(years, (std::set<std::string>{"200年", "201年", "202年", "203年", "204年"}));
}

TEST_F(Screens, ResultScreenButtons) {
    for (const bool win : {true, false}) {
        g->victory_code = (win ? g->player_shop : (g->player_shop + 1) % 5) * 100 + 2;
        ResultScreen s = make_result_screen(*g);
        background();
        modal_draw(s);
        shoot(win ? "result-win" : "result-defeat");
        InputState in;
        in.left_pressed = 1;
        const Rect title = result_button(0, kW, kH), on = result_button(1, kW, kH);
        in.mouse_x = title.x + 10;
        in.mouse_y = title.y + 10;
        EXPECT_EQ(modal_step(s, in), 1);
        EXPECT_EQ(s.choice, 1);
        in.mouse_x = on.x + 10;
        in.mouse_y = on.y + 10;
        EXPECT_EQ(modal_step(s, in), 1);
        EXPECT_EQ(s.choice, 0);
        in.mouse_x = 5;  // outside both buttons
        EXPECT_EQ(modal_step(s, in), 0);
    }
}

TEST_F(Screens, TacticsWindowReservesAndCancelsByAPress) {
    Sounds sounds(*g);
    for (int filter : {5, 3}) {
        const Rect tab = tactics_tab_rect(filter);
        tactics_window_input(*g, press(tab.x + 4, tab.y + 12));
        EXPECT_EQ(g->view.tactic_filter, filter);
        background();
        const ContentArea a = frame(9, 60, 110, kBodyWidth, 480);
        draw_tactics_window(*g, a);
        shoot(filter == 5 ? "tactics-all" : "tactics-development");
    }
    // Find an icon where the drawer puts it and press it twice.
    const auto entries = tactic_entries(*g);
    const TacticEntry* first = nullptr;
    for (const auto& e : entries)
        if (!e.header) {
            first = &e;
            break;
        }
    ASSERT_NE(first, nullptr);
    const TacticEntry* icon = first;
    Shop& me = g->shops[g->player_shop];
    tactics_window_input(*g, press(icon->x + 10, 84 + icon->y + 10));
    EXPECT_EQ(me.reserved_tactic, icon->tactic);
    background();
    const ContentArea a = frame(9, 60, 110, kBodyWidth, 480);
    draw_tactics_window(*g, a);
    kit::clear_clip();
    draw_tactics_tooltip(*g, icon->tactic, 200, 300);
    shoot("tactics-reserved");
    tactics_window_input(*g, press(icon->x + 10, 84 + icon->y + 10));
    EXPECT_EQ(me.reserved_tactic, -1);
    EXPECT_EQ(sounds.played, (std::vector<int>{6, 6, 3, 6}));
    // The wide tab switches the toggle; the gauge hovers its tooltip.
    const Rect toggle = tactics_tab_rect(kToggleTab);
    tactics_window_input(*g, press(toggle.right() - 10, toggle.y + 12));
    EXPECT_EQ(g->view.tactic_list_toggle, 1);
    ContentPointer over;
    over.x = 100;
    over.y = 60;
    over.width = kBodyWidth;
    tactics_window_input(*g, over);
    EXPECT_EQ(g->view.hover_id, 2000);
}

TEST_F(Screens, EncyclopediaTabsRowsAndRightPress) {
    int uses[kShopTactics] = {};
    for (int t : {1, 2, 5, 61, 62, 130, 181}) uses[t] = 3;
    g->data.tactics[2].list_flag = 1;
    EncyclopediaScreen s = make_encyclopedia(*g, uses);
    background();
    modal_draw(s);
    shoot("encyclopedia");
    const EncyclopediaLayout l = encyclopedia_layout(kW, kH);
    InputState in;
    in.left_pressed = 1;
    in.mouse_x = l.tab(1).x + 5;
    in.mouse_y = l.tab(1).y + 5;
    EXPECT_EQ(modal_step(s, in), 0);
    EXPECT_EQ(s.department, 1);
    in.mouse_x = l.row(1).x + 20;
    in.mouse_y = l.row(1).y + 10;
    modal_step(s, in);
    EXPECT_EQ(s.highlighted, 1);
    background();
    modal_draw(s);
    shoot("encyclopedia-finance");
    InputState wheel;
    wheel.wheel = -1;
    modal_step(s, wheel);
    EXPECT_EQ(s.scroll, 20);
    InputState right;
    right.right_pressed = 1;
    EXPECT_EQ(modal_step(s, right), 1);
}

}  // namespace
