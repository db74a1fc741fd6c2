/*
 * Tests the player's tactic list and the text shown for tactics. encyclopedia_order sorts one
 * department by level requirement, then by index. rebuild_tactic_list copies the shop's listable
 * tactics into view.tactic_list, applying the view's filter and toggle. build_tactic_summaries
 * fills each tactic's summary from the player shop's figures, and summary_number formats the
 * numbers in it.
 */
#include "tactics/summaries.h"
#include "tactics/tactic_list.h"
#include "tactics_fixture.h"

using ListTest = TacticsTest;

// Copies the first tactic_list_count entries of the view's list into a vector so that a test can
// compare the whole list in one expectation.
std::vector<int> listed(const GameState& g) {
    return std::vector<int>(g.view.tactic_list, g.view.tactic_list + g.view.tactic_list_count);
}

TEST_F(ListTest, EncyclopediaOrderByLevelThenIndex) {
    g().data.tactics[61].dept_level_req = 3;
    g().data.tactics[62].dept_level_req = 1;
    g().data.tactics[97].dept_level_req = 1;
    g().data.tactics[70].dept_level_req = 2;
    // 62 and 97 share level 1 and keep index order, 70 is alone at level 2 and 61 at level 3. The
    // 33 others from 63 to 96 follow at level 4, giving 4 + 33 = 37 entries, with 63 in slot 4 and
    // 96 in slot 36.
    for (int t = 63; t <= 96; ++t) {
        if (t != 70) g().data.tactics[t].dept_level_req = 4;
    }
    // The array is sized for a whole department; encyclopedia_order returns how many slots it
    // filled.
    int order[kTacticsPerDepartment];
    const int n = encyclopedia_order(g(), 1, order);
    ASSERT_EQ(n, 37);
    EXPECT_EQ(std::vector<int>(order, order + 4), (std::vector<int>{62, 97, 70, 61}));
    EXPECT_EQ(order[4], 63);
    EXPECT_EQ(order[36], 96);
}

TEST_F(ListTest, FilterToggleAndBounds) {
    for (int t : {3, 37, 62, 130, 250}) {
        shop().tactic_uses_left[t] = 1;
        shop().tactic_available[t] = 1;
    }
    shop().tactic_uses_left[38] = 1;  // lacks its level: listed only with the toggle
    shop().tactic_uses_left[5] = 0;
    shop().tactic_available[5] = 1;      // no uses left: never listed
    // The list keeps 62 with an upper bound of 50 and leaves out 130 with a lower bound of 51,
    // while the availability refresh at the end drops 62 at that same bound of 50.
    g().data.tactics[62].bw_upper = 50;  // both bounds inclusive
    g().data.tactics[130].bw_lower = 51;
    rebuild_tactic_list(g());
    EXPECT_EQ(listed(g()), (std::vector<int>{3, 37, 62, 250}));

    // The toggle adds tactics that have uses left but are not available, here 38; 5 stays out
    // because it has no uses.
    g().view.tactic_list_toggle = 1;
    rebuild_tactic_list(g());
    EXPECT_EQ(listed(g()), (std::vector<int>{3, 37, 38, 62, 250}));

    // Filter 0 keeps one department, which holds 3, 37 and 38 but neither 62 nor 250.
    g().view.tactic_filter = 0;
    rebuild_tactic_list(g());
    EXPECT_EQ(listed(g()), (std::vector<int>{3, 37, 38}));

    // The player's refresh rebuilds the list; a rival's does not.
    g().view.tactic_filter = 5;
    g().view.tactic_list_toggle = 0;
    // The rival's refresh leaves the filter-0 list of three in place, even though the filter and
    // the toggle have changed since it was built.
    refresh_tactic_availability(g(), kRival);
    EXPECT_EQ(g().view.tactic_list_count, 3);
    refresh_tactic_availability(g(), kPlayer);
    // 38 is available now; 62 is not, as availability keeps its bounds strict.
    EXPECT_EQ(listed(g()), (std::vector<int>{3, 37, 38, 250}));
}

// The expectations fit six significant digits with trailing zeros and the point dropped:
// 10526.315789 becomes 10526.3 and 30.0 becomes 30.
TEST(SummaryNumber, GeneralNotation) {
    EXPECT_EQ(summary_number(0.2), "0.2");
    EXPECT_EQ(summary_number(1.5), "1.5");
    EXPECT_EQ(summary_number(30.0), "30");
    EXPECT_EQ(summary_number(5.1000000000000005), "5.1");
    EXPECT_EQ(summary_number(10526.315789), "10526.3");
    EXPECT_EQ(summary_number(-7), "-7");
}

TEST_F(ListTest, SummariesShowThePlayersValues) {
    // Shop 2 becomes the player's shop, so the summaries read shop 2 and not kPlayer.
    g().player_shop = 2;
    Shop& s = shop(2);
    s.holidays_per_month = 6;
    s.working_hours_ceiling = 57;
    s.stock_price = 10526.315789;
    s.shares_outstanding = 950;
    s.mp_recovery = 5.2;
    s.advertising_power = 110;
    s.recovery_power = 115;
    g().company_share_price[3] = 12000;
    s.holdings[3] = 100;
    // Two of shop 2's staff have negative streaks, while staff 2 works for shop 0 and is not
    // counted, so summary 10 reads 2 × 10 = 20.
    employ(0, 2);
    g().staff[0].streak = -1;
    employ(1, 2);
    g().staff[1].streak = -4;
    employ(2, kPlayer);
    g().staff[2].streak = -4;
    build_tactic_summaries(g());
    auto summary = [&](int t) { return g().data.tactics[t].summary; };
    EXPECT_EQ(summary(1), "社員の休日を増やす--休日　6日 → 8日--MP回復量＋0.2");
    EXPECT_EQ(summary(2), "社員の休日を減らす--休日　6日 → 4日--MP回復量－0.2");
    EXPECT_EQ(summary(3), "労働時間上限　9時間 → 10時間");
    EXPECT_EQ(
        summary(10),
        "暗黒期の社員の数×10のＭＰが回復する。--この戦術は一度しか使えない。--ＭＰ回復量 → 20");
    // The stock price passes through summary_number, so 10526.315789 prints as 10526.3.
    EXPECT_EQ(summary(61), "自社株を償却します。--株価　10526.3 Ｇ × 50株償却--株数　501／950");
    EXPECT_EQ(summary(64), "発明所の株を購入する。--株価　12000 Ｇ × 50株購入--株数　100／500");
    EXPECT_EQ(summary(95), "発明所の株を売却する。--株価　12000 Ｇ × 50株売却--株数　100／500");
    EXPECT_EQ(summary(75), "借り入れ金の利息が1／2。--利息　100％ → 50％");
    EXPECT_EQ(summary(122),
              "倉庫容量を200増やす。--在庫が溢れると、毎日超過数×10Gの資金を消費する。--倉庫容量 "
              "500 個 → 700個");
    // A recovery_power of 115 shows as ＋15％, the part above 100.
    EXPECT_EQ(summary(124), "厨房を強化し再生力を高める。--回復力 ＋15％ → ＋20％");
    EXPECT_EQ(summary(130), "礼拝堂リフォーム--社会人度変化 ＋0％ → ＋10％");
    EXPECT_EQ(summary(133), "社長室を強化し経営力を高める。--ＭＰ回復 ＋5.2 → ＋5.3");
    // Each advertising summary scales the advertising_power of 110: 110, 440, 1100 and 220 for
    // tactics 241, 245, 246 and 256.
    EXPECT_EQ(summary(241), "チラシを配って宣伝する。--命中率27--好感度110");
    EXPECT_EQ(summary(245), "季刊・俺の武器に広告を載せる。--好感度440");
    EXPECT_EQ(summary(246), "不定期・武器防具論に広告を載せる。--命中率1--好感度1100");
    EXPECT_EQ(summary(256), "武器をたくさん持っているハンターに宣伝効果。--命中率50--好感度220");
    EXPECT_EQ(summary(4), "");  // not a summary with values
}
