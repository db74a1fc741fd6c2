// The tactics window and the encyclopedia as views.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tactics/catalogue.h"
#include "tactics/tactic_list.h"
#include "tactics/tactic_view.h"
#include "world/game_state.h"
#include "world/presenter.h"

namespace {

// A fixture on a fresh heap state at day 50, where every shop tactic is named by its index, needs
// level 1 and costs 10 MP. Tactics 2, 5, 190 and 250 are open, and 70 has a use but needs level 4.
class TacticViews : public ::testing::Test {
protected:
    void SetUp() override {
        state = make_game_state();
        g().day = 50;
        for (int t = 0; t < kShopTactics; ++t) {
            g().data.tactics[t].name = "戦術" + std::to_string(t);
            g().data.tactics[t].dept_level_req = 1;
            me().tactic_mp_cost[t] = 10;
        }
        // Available today: 2 and 5 (経営), 100 (開発), 250 (宣伝); 70 (財務)
        // has uses but lacks its rank.
        for (int t : {2, 5, 190, 250}) open(t);
        me().tactic_uses_left[70] = 1;
        g().data.tactics[70].dept_level_req = 4;
    }
    // Gives t one use and marks it available, the two conditions under which the list shows a
    // tactic without the toggle.
    void open(int t) {
        me().tactic_uses_left[t] = 1;
        me().tactic_available[t] = 1;
    }
    GameState& g() { return *state; }
    Shop& me() { return g().shops[g().player_shop]; }
    // Rebuilds first, so each call reflects the current filter and toggle. It then flattens
    // tactic_entries, writing headers as -1 - department, so department 0 reads -1 and department
    // 4 reads -5.
    std::vector<int> listed() {
        rebuild_tactic_list(g());
        std::vector<int> out;
        for (const TacticEntry& e : tactic_entries(g()))
            out.push_back(e.header ? -1 - e.department : e.tactic);
        return out;
    }
    std::unique_ptr<GameState> state;
};

// Headers show as -1 - department.
TEST_F(TacticViews, ListForEachFilterAndTheToggle) {
    g().view.tactic_filter = 5;
    // Filter 5 shows all five departments, each with its header even when empty: 190 falls under
    // department 3 and 250 under department 4.
    EXPECT_EQ(listed(), (std::vector<int>{-1, 2, 5, -2, -3, -4, 190, -5, 250}));
    g().view.tactic_list_toggle = 1;  // tactics lacking their rank show as well
    // With the toggle on, 70 appears under department 1's header.
    EXPECT_EQ(listed(), (std::vector<int>{-1, 2, 5, -2, 70, -3, -4, 190, -5, 250}));
    g().view.tactic_list_toggle = 0;
    g().view.tactic_filter = 0;
    EXPECT_EQ(listed(), (std::vector<int>{-1, 2, 5}));
    g().view.tactic_filter = 1;
    EXPECT_EQ(listed(), (std::vector<int>{-2}));  // its header even when empty
    g().view.tactic_filter = 3;
    EXPECT_EQ(listed(), (std::vector<int>{-4, 190}));
    g().view.tactic_filter = 4;
    EXPECT_EQ(listed(), (std::vector<int>{-5, 250}));
}

TEST_F(TacticViews, IconsWrapAtTheRowWidth) {
    // Opening 1 to 9 gives nine tactics in department 0 (2 and 5 were already open); with the
    // header that makes ten entries.
    for (int t = 1; t <= 9; ++t) open(t);
    g().view.tactic_filter = 0;
    rebuild_tactic_list(g());
    const auto e = tactic_entries(g());
    ASSERT_EQ(e.size(), 10u);
    EXPECT_EQ(e[1].x, 6);
    // Columns step by 40 px from x 6, so the seventh icon sits at 6 + 6 × 40 = 246 and the eighth
    // wraps to the next row.
    EXPECT_EQ(e[7].x, 246);  // seven to a row
    EXPECT_EQ(e[8].x, 6);
    EXPECT_EQ(e[8].y, e[1].y + kTacticCell);
    // The list's height ends at the bottom of the last row of icons.
    EXPECT_EQ(tactic_list_height(e), e[8].y + kTacticCell);
}

TEST_F(TacticViews, TabsSelectTheFilterOrSwitchTheToggle) {
    std::vector<int> sounds;
    struct S : Presenter {
        std::vector<int>* out;
        void play_sound(int e) override { out->push_back(e); }
    } front;
    front.out = &sounds;
    g().frontend = &front;
    // Choosing a filter tab also rebuilds the list: filter 3 holds only 190, and tactic_list
    // counts no headers.
    select_tactic_tab(g(), 3);
    EXPECT_EQ(g().view.tactic_filter, 3);
    EXPECT_EQ(g().view.tactic_list_count, 1);
    select_tactic_tab(g(), 7);  // the wide tab's right half
    EXPECT_EQ(g().view.tactic_list_toggle, 1);
    select_tactic_tab(g(), 6);
    EXPECT_EQ(g().view.tactic_list_toggle, 0);
    // Tab 8 changes nothing and plays no sound, so only three sounds of effect 6 are recorded.
    select_tactic_tab(g(), 8);  // beyond the tabs: nothing
    // Resets the frontend so the state no longer points at the local presenter once that presenter
    // goes out of scope.
    g().frontend = silent_presenter();
    EXPECT_EQ(sounds, (std::vector<int>{6, 6, 6}));
    const auto tabs = tactic_tabs(g());
    ASSERT_EQ(tabs.size(), 7u);
    EXPECT_TRUE(tabs[3].selected);
    EXPECT_FALSE(tabs[6].selected);
}

TEST_F(TacticViews, MpGaugeShowsTheReservedCostAndANegativeRemainder) {
    me().mp = 12.5;
    me().mp_recovery = 5.3;
    me().reserved_tactic = 5;
    me().tactic_mp_cost[5] = 40;
    // A cost of 40 at a rate of 50 gives 20, and 12.5 - 20 = -7.5 MP, which the gauge holds as -75
    // tenths.
    me().dept_mp_rate[0] = 50;  // effective 20
    MpGauge m = mp_gauge(g());
    EXPECT_EQ(m.reserved_cost, 20);
    EXPECT_EQ(m.left_tenths, -75);
    EXPECT_TRUE(m.negative);
    EXPECT_EQ(m.recovery_tenths, 53);
    // Once MP covers the reserved cost, negative clears along with the clamp on the bar.
    me().mp = 9000;  // the bar stays inside its gauge
    m = mp_gauge(g());
    EXPECT_EQ(m.blue_width, kMpGaugeWidth);
    EXPECT_FALSE(m.negative);
}

TEST_F(TacticViews, IconInItsFourModes) {
    TacticDef& d = g().data.tactics[5];
    d.name = "大安売り宣言";
    d.bw_lower = 10;
    d.list_flag = 1;
    me().reserved_tactic = 5;
    // A tactic that became available today sets new_mark on its list icon.
    me().tactic_available_since[5] = g().day;
    me().tactic_times_used[5] = 3;
    TacticIcon ic = tactic_icon(g(), 5, kIconList);
    EXPECT_EQ(ic.grey, 50);
    EXPECT_TRUE(ic.reserved);
    EXPECT_TRUE(ic.new_mark);
    EXPECT_TRUE(ic.list_mark);
    // The short name keeps the first two characters of the full name.
    EXPECT_EQ(ic.short_name, "大安");
    EXPECT_EQ(ic.number_kind, kNumberMp);
    EXPECT_EQ(ic.number, 10);
    // Used mode shows the number of times used as a level number and drops the reserved mark.
    ic = tactic_icon(g(), 5, kIconUsed);
    EXPECT_FALSE(ic.reserved);
    EXPECT_EQ(ic.number_kind, kNumberLevel);
    EXPECT_EQ(ic.number, 3);
    ic = tactic_icon(g(), 5, kIconReserved);
    EXPECT_TRUE(ic.reserved);
    EXPECT_EQ(ic.short_name, "");
    EXPECT_EQ(ic.number_kind, kNumberNone);
    // 70 needs level 4, so its list icon is locked and shows that rank as its number; its
    // encyclopedia icon is neither locked nor numbered.
    ic = tactic_icon(g(), 70, kIconList);  // lacks its rank
    EXPECT_TRUE(ic.locked);
    EXPECT_EQ(ic.grey, 200);
    EXPECT_EQ(ic.number_kind, kNumberRank);
    EXPECT_EQ(ic.number, 4);
    ic = tactic_icon(g(), 70, kIconEncyclopedia);
    EXPECT_FALSE(ic.locked);
    EXPECT_EQ(ic.number_kind, kNumberNone);
    g().data.tactics[2].bw_upper = 40;
    EXPECT_EQ(tactic_icon(g(), 2, kIconList).grey, 255);
}

TEST_F(TacticViews, TooltipsAndTheTacticBox) {
    EXPECT_EQ(tactics_tooltip(g(), 3004), "表示戦術種類切り替え@");
    EXPECT_EQ(tactics_tooltip(g(), 2000), "現在MP/毎日の回復量@");
    me().dept_exp[2] = 250;
    // A department experience of 250 shows as 25 in the tooltip with id 1002, which reads
    // department 2.
    EXPECT_EQ(tactics_tooltip(g(), 1002), "工事系戦術@EXP 25 / 50@");
    g().data.tactics[190].bw_change = -2.5;
    g().data.tactics[190].summary = "職人の開発力が上がる";
    me().reserved_tactic = 190;
    // A bw_change of -2.5 gives the White label, with its size in tenths, 25.
    const TacticBox b = tactic_box(g(), 190);
    EXPECT_TRUE(b.reserved);
    EXPECT_STREQ(b.bw_label, "White");
    EXPECT_EQ(b.bw_tenths, 25);
    EXPECT_EQ(b.mp_cost, 10);
    EXPECT_EQ(b.summary, "職人の開発力が上がる");
}

TEST_F(TacticViews, EncyclopediaOrderAndUnknownTactics) {
    g().data.tactics[3].dept_level_req = 3;
    g().data.tactics[1].dept_level_req = 2;
    int uses[kShopTactics] = {};
    uses[3] = 2;
    const auto rows = encyclopedia_rows(g(), 0, uses);
    // Department 0 yields 50 rows: 48 at rank 1 (2, then 4 to 50), followed by 1 at rank 2 and 3
    // at rank 3.
    ASSERT_EQ(rows.size(), 50u);
    // Rank 1 first in index order, then rank 2, then rank 3.
    EXPECT_EQ(rows[0].tactic, 2);
    EXPECT_EQ(rows[47].tactic, 50);
    EXPECT_EQ(rows[48].tactic, 1);
    EXPECT_EQ(rows[49].tactic, 3);
    // Tactic 1 has no recorded uses and hides its name; tactic 3, used twice, shows its name.
    EXPECT_EQ(rows[48].name, "？？？？");
    EXPECT_EQ(rows[49].name, "戦術3");
    EXPECT_EQ(encyclopedia_rows(g(), 1, uses).size(), 37u);
    EXPECT_EQ(encyclopedia_rows(g(), 2, uses).size(), 26u);
    EXPECT_EQ(encyclopedia_rows(g(), 3, uses).size(), 33u);
    EXPECT_EQ(encyclopedia_rows(g(), 4, uses).size(), 36u);
    // Department 5 yields no rows at all.
    EXPECT_TRUE(encyclopedia_rows(g(), 5, uses).empty());

    EncyclopediaDetail d = encyclopedia_detail(g(), 1, uses);
    EXPECT_EQ(d.name, "？？？？");
    for (const auto& r : d.rows) EXPECT_EQ(r.text, "???");
    g().data.tactics[3].bw_lower = -300;
    g().data.tactics[3].bw_change = 4;
    me().tactic_money_cost[3] = 20000;
    d = encyclopedia_detail(g(), 3, uses);
    EXPECT_EQ(d.name, "戦術3");
    // Rows 1, 2 and 5 carry the money cost, the bw_change and the use count.
    EXPECT_EQ(d.rows[1].value, 20000);
    EXPECT_EQ(d.rows[2].value, 4);
    EXPECT_EQ(d.rows[5].value, 2);
    EXPECT_EQ(d.bw_lower, -100);  // clamped to the ramp
    // Row 0's gauge works out as 10 × 255 / 200, which is 12 after integer division, where 10 is
    // the MP cost from SetUp.
    EXPECT_EQ(d.rows[0].gauge, 10 * 255 / 200);
    me().tactic_money_cost[64] = 20000;  // a share trade: priced by the market
    uses[64] = 1;
    // Tactic 64 reports 0 money even though its cost is set to 20000.
    EXPECT_EQ(encyclopedia_detail(g(), 64, uses).rows[1].value, 0);
    mark_tactic_seen(g(), 3);
    // Marking a tactic seen moves tactic_available_since back to -100, away from today's day 50.
    EXPECT_EQ(me().tactic_available_since[3], -100);
}

}  // namespace
