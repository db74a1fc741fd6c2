/*
 * Checks the company status steps against fixed numbers: the daily construction countdown with its
 * completion log and tactic bonuses, shareholder bonuses and trading costs derived from the
 * holdings, and the text rows of the bonus list and the company window. Every test starts from the
 * CompanyTest fixture's fresh state. The expected values therefore rest on new-game defaults, such
 * as a construction counter of -1 and the player owning 501 shares.
 */
#include "company/company_status.h"

#include "company_fixture.h"
#include "world/event_log.h"

namespace {

class ConstructionTest : public CompanyTest {
protected:
    struct Run {
        int closed_days = 0;  // days the shop stayed closed before the end
        // -1 means no completion has been logged yet, and the loop in run_construction keeps going
        // only while it stays negative.
        int finished_on = -1;
    };
    // Runs the shop's daily closing countdown and construction step until
    // the work completes (the completion is logged).
    Run run_construction(int counter) {
        Shop& s = shop();
        s.construction_days = counter;
        Run r;
        // The 200-day cap ends the loop with finished_on still -1 if a construction never logs its
        // completion, instead of hanging the test.
        for (int day = 1; day <= 200 && r.finished_on < 0; ++day) {
            // The closed-day countdown runs before the step, as the daily order does. The day is
            // counted as closed only if closed_days is still above zero after the step. For a
            // counter of 30, this gives 29 closed days and completion on day 30.
            if (s.closed_days > 0) s.closed_days -= 1;
            construction_step(g(), 0);
            // Completion is the first day on which the log stops being empty; a fresh state starts
            // with no entries.
            if (log_count(g()) > 0) r.finished_on = day;
            if (s.closed_days > 0) r.closed_days += 1;
        }
        return r;
    }
};

TEST_F(ConstructionTest, CountersOneThirtyAndHundredThirty) {
    struct Case {
        int counter, closed_days, finished_on;
        bool publicity;
    };
    // A counter of 1 finishes on day 1 with no closed day. Counters of 30 and 130 both finish on
    // day 30 after 29 closed days, and only 130 counts a promotion into the profile.
    for (Case c : {Case{1, 0, 1, false}, {30, 29, 30, false}, {130, 29, 30, true}}) {
        // TEST_F runs SetUp once, so it is called again for each case. This replaces the state and
        // resets the profile so the cases do not share counters or log entries.
        SetUp();
        const Run r = run_construction(c.counter);
        SCOPED_TRACE(c.counter);
        EXPECT_EQ(r.closed_days, c.closed_days);
        EXPECT_EQ(r.finished_on, c.finished_on);
        // The player's publicity pushes are counted.
        EXPECT_EQ(profile.all_time[kAllPromotions], c.publicity ? 1 : 0);
        EXPECT_EQ(shop().sale_days, 0);
        EXPECT_EQ(shop().construction_days, 0);
        EXPECT_EQ(log_entry(g(), 0).text, "工事が完了しました");
        EXPECT_EQ(log_entry(g(), 0).type, 12);
        // Nothing more happens afterwards.
        construction_step(g(), 0);
        EXPECT_EQ(log_count(g()), 1);
        EXPECT_EQ(shop().closed_days, 0);
    }
}

TEST_F(ConstructionTest, NoConstructionAtANewGame) {
    // A new game marks "no construction" with -1, and construction_step leaves that value, the
    // closed days and the log untouched.
    EXPECT_EQ(shop().construction_days, -1);
    construction_step(g(), 0);
    EXPECT_EQ(shop().construction_days, -1);
    EXPECT_EQ(shop().closed_days, 0);
    EXPECT_EQ(log_count(g()), 0);
}

TEST_F(ConstructionTest, CompletionBonusesOfTheTactics) {
    StaffMember& a = employ(1, 0);
    StaffMember& b = employ(2, 0, kCraftsman);
    a.motivation = b.motivation = 100;
    // With these two tactic counters set, completion raises the motivation of both the clerk and
    // the craftsman by 3. It also starts a sale at ratio 80 lasting 7 days.
    shop().tactic_times_used[135] = 1;
    shop().tactic_times_used[268] = 1;
    run_construction(3);
    EXPECT_EQ(a.motivation, 103);
    EXPECT_EQ(b.motivation, 103);
    EXPECT_EQ(shop().sale_ratio, 80);
    EXPECT_EQ(shop().sale_days, 7);
}

// --- Shares --------------------------------------------------------------------

TEST_F(CompanyTest, ShareholderBonusesFollowTheChangeOfTheHoldings) {
    Shop& s = shop();
    shareholder_bonuses(g(), 0);
    // A new game's 501 of 1000 own shares: 50 points at the first step.
    EXPECT_DOUBLE_EQ(s.mp_recovery, 5.5);
    // holding_pct is the share of the outstanding shares as a percentage, so 501 shares give 50.1.
    EXPECT_DOUBLE_EQ(s.holding_pct[0], 50.1);
    shareholder_bonuses(g(), 0);
    EXPECT_DOUBLE_EQ(s.mp_recovery, 5.5);  // no change, no bonus

    s.holdings[1] = 100;  // 20 points of the association
    s.holdings[2] = 100;
    s.holdings[3] = 50;  // 10 points
    s.holdings[4] = 25;  // 5 points: 0.5, truncated to nothing
    shareholder_bonuses(g(), 0);
    EXPECT_EQ(s.awareness_base, 10);
    EXPECT_EQ(s.production_cost_pct, 98);
    EXPECT_EQ(s.improve_rate, 101);
    EXPECT_EQ(s.advertising_power, 100);

    s.holdings[1] = 0;  // sold again: the bonus goes
    shareholder_bonuses(g(), 0);
    EXPECT_EQ(s.awareness_base, 0);
}

TEST_F(CompanyTest, TradingTacticsCostTheLotAtTodaysPrice) {
    Shop& s = shop();
    // Tactic 61's cost truncates the fractional price (12345.9 becomes 12345) before multiplying
    // by the lot of 60. Tactic 63 uses company_share_price[2] instead.
    s.stock_price = 12345.9;
    s.trading_lot = 60;
    g().company_share_price[2] = 800;
    shareholder_bonuses(g(), 0);
    EXPECT_EQ(s.tactic_money_cost[61], 60 * 12345);
    EXPECT_EQ(s.tactic_money_cost[62], 60 * 10000);
    EXPECT_EQ(s.tactic_money_cost[63], 60 * 800);
}

TEST_F(CompanyTest, EmptyShareTotalsDivideByOne) {
    // With zero shares outstanding the divisor becomes 1, so 3 held shares read as 300 percent.
    shop().shares_outstanding = 0;
    shop().holdings[0] = 3;
    shareholder_bonuses(g(), 0);
    EXPECT_DOUBLE_EQ(shop().holding_pct[0], 300);
}

// --- The player's company values --------------------------------------------------

TEST_F(CompanyTest, BonusList) {
    Shop& s = shop();
    // Rates are shown as their distance from 100: 130 gives +30%, 115 gives +15.0% with one
    // decimal, and 90 gives +-10%, with the plus sign kept in front of the negative number.
    s.dev_rate = 115;
    s.production_rate = 130;
    s.motivation_rate = 90;
    bonus_list(g());
    ASSERT_EQ(g().view.bonus_line_count, 14);
    const std::string expected[14] = {"職人のやる気上昇ボーナス",
                                      "判別率　20％",
                                      "店舗の大きさ Lv0",
                                      "倉庫容量 500 個",
                                      "製造力 ＋30％",
                                      "回復力 ＋0％",
                                      "接客力 ＋0％",
                                      "開発力 ＋15.0％",
                                      "客捌力 ＋0％",
                                      "ストレス回復 ＋0％",
                                      "宣伝効果 ＋0％",
                                      "社会人度変化 ＋0％",
                                      "経験値 ＋0％",
                                      "やる気上昇 ＋-10％"};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(g().view.bonus_lines[i], expected[i]) << i;

    // Eleven craftsmen switch the first line from the bonus text to the no-bonus text.
    s.craftsman_count = 11;
    bonus_list(g());
    EXPECT_EQ(g().view.bonus_lines[0], "職人のやる気上昇ノーボーナス");
}

TEST_F(CompanyTest, CompanyWindowRows) {
    // The rows read the player's shop, so shop 1 is filled here.
    g().player_shop = 1;
    Shop& s = shop(1);
    s.name = "武器屋";
    // Negative funds are truncated toward zero, grouped with commas and flagged red: -1234.5
    // becomes -1,234.
    s.funds = -1234.5;
    s.blackness = 42.25;
    s.stock[kPickaxe] = 12;
    // The detail shows weekly_holiday while a weekly holiday is set, and holidays_per_month (6)
    // once it is -1.
    s.weekly_holiday = 2;
    s.holidays_per_month = 6;
    s.tech_level[1] = 2;
    s.tech_points[1] = 3600 * 9 / 7;  // just at the next level
    s.holding_pct[0] = 50.0;
    s.stock_price = 10500.7;

    EXPECT_EQ(company_row(g(), 0).label, "武器屋");
    const CompanyRow funds = company_row(g(), 1);
    EXPECT_EQ(funds.label, "資金");
    EXPECT_EQ(funds.value, "-1,234");  // as the top bar and the finance window write it
    EXPECT_EQ(funds.unit, "Ｇ");
    EXPECT_TRUE(funds.red);
    EXPECT_EQ(company_row(g(), 3).value, "42.2");
    EXPECT_EQ(company_row(g(), 5).value, "12/30");
    const CompanyRow holiday = company_row(g(), 6);
    EXPECT_EQ(holiday.value, "水曜日");
    EXPECT_EQ(holiday.detail, "2");
    s.weekly_holiday = -1;
    EXPECT_EQ(company_row(g(), 6).value, "定休無し");
    EXPECT_EQ(company_row(g(), 6).detail, "6");
    const CompanyRow tech = company_row(g(), 9);
    EXPECT_EQ(tech.label, "錬鉄");
    EXPECT_EQ(tech.value, "LV2");
    EXPECT_NEAR(tech.bar, 140.0 / 144, 0.001);
    const CompanyRow own = company_row(g(), 12);
    EXPECT_EQ(own.label, "自社株");
    EXPECT_DOUBLE_EQ(own.bar, 72);
    // The stock price is truncated, so 10500.7 shows as 10500.
    EXPECT_EQ(own.value, "10500");
    EXPECT_EQ(company_row(g(), 16).value, "10000");
    EXPECT_EQ(company_row(g(), 11).value, "");
}

}  // namespace
