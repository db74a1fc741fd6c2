#include "company/settlement.h"

#include <cstring>
#include <tuple>
#include <vector>

#include "app/clock.h"
#include "company/finance_view.h"
#include "company/pay.h"
#include "company/review_view.h"
#include "company_fixture.h"
#include "core/saturate.h"
#include "world/calendar.h"
#include "world/event_log.h"
#include "world/rivals.h"

namespace {

class SettlementTest : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        start_month(1);                        // settles month 0
        g().data.weapons[kPickaxe].price = 5;  // 500 G a pickaxe
        // No money moves unless a case asks for it.
        shop().funds = 0;
        shop().holdings[0] = 0;
    }
    // One shop's whole settlement where no wages are paid between its halves.
    void settle_month(int s = 0) {
        settle(g(), s);
        close_books(g(), s);
    }
    // Member 4 as the only employee of the pool, working the whole month
    // and never leaving; every other member is away for good.
    StaffMember& only_worker() {
        for (int i = 0; i < kPoolSize; ++i) g().staff[i].state = kStaffAway;
        StaffMember& m = employ(4, 0);
        m.days_worked = 24;
        m.story_member = 1;
        return m;
    }
};

TEST_F(SettlementTest, PickaxeQuotaMetOrMissed) {
    struct Case {
        int stock, quota, delivered, next_quota;
    };
    for (Case c : {Case{30, 30, 30, 33},  // met exactly: rises by the step
                   {29, 30, 29, 27},      // one short: all delivered, quota falls
                   {50, 30, 30, 33},
                   {0, 12, 0, 10},  // never below 10
                   {3, 10, 3, 10}}) {
        SetUp();
        Shop& s = shop();
        s.stock[kPickaxe] = c.stock;
        s.total_stock = c.stock + 7;
        s.pickaxe_quota = c.quota;
        settle_month();
        SCOPED_TRACE(c.stock * 100 + c.quota);
        EXPECT_EQ(s.month_pickaxes_delivered[0], c.delivered);
        EXPECT_EQ(s.pickaxe_quota, c.next_quota);
        EXPECT_EQ(s.stock[kPickaxe], c.stock - c.delivered);
        EXPECT_EQ(s.total_stock, c.stock + 7 - c.delivered);
        EXPECT_EQ(s.month_sales[0], 500 * c.delivered);
        EXPECT_EQ(profile.all_time[kAllPickaxesDelivered], c.delivered);
    }
}

TEST_F(SettlementTest, AQuotaOfTwelveMissedTwiceEndsAtTen) {
    shop().pickaxe_quota = 12;
    settle_month();
    start_month(2);
    settle_month();
    EXPECT_EQ(shop().pickaxe_quota, 10);
}

TEST_F(SettlementTest, InterestOnSavingsAndOnDebt) {
    struct Case {
        double funds;
        int interest_pct, debt_pct, booked;
    };
    for (Case c : {Case{-1000000, 100, 100, -30000},
                   {-1000000, 100, 50, -15000},
                   {1000000, 100, 100, 10000},
                   {1000000, 200, 100, 20000},
                   {0, 100, 100, 0}}) {
        SetUp();
        Shop& s = shop();
        s.tax_rate_pct = 0;  // the interest alone
        s.funds = c.funds;
        s.interest_rate_pct = c.interest_pct;
        s.debt_rate_pct = c.debt_pct;
        settle_month();
        EXPECT_EQ(s.month_tax_interest[0], c.booked) << c.funds;
        EXPECT_DOUBLE_EQ(s.funds, c.funds + c.booked);
    }
}

TEST_F(SettlementTest, SalesTaxProfitTaxProfitAndStockPrice) {
    Shop& s = shop();
    s.month_sales[0] = 100000;
    s.month_profit[0] = -777;  // what the workshop booked is replaced
    settle_month();
    // Sales tax 20 000, profit 80 000, profit tax 16 000.
    EXPECT_EQ(s.month_tax_interest[0], -36000);
    EXPECT_EQ(s.month_profit[0], 64000);
    EXPECT_DOUBLE_EQ(s.funds, -36000);
    EXPECT_DOUBLE_EQ(s.stock_price, 10000 + (6400 + 64000) / 1000);
}

// A month that sold more than its 32-bit record holds is taxed on all of
// it; only the records stop at the top.
TEST_F(SettlementTest, SalesBeyondTheRecordsTopAreTaxedInFull) {
    struct Case {
        const char* what;
        long long sold;  // booked in sales of 1 000 000 G (their money is elsewhere)
        int pickaxes;    // delivered at the month end, 500 G each
        int sales_record;
        long long taxes;  // sales tax + profit tax (tax rate 100 %)
        int profit_record;
    };
    const Case cases[] = {
        {"below the top", 100000000, 0, 100000000, 36000000, 64000000},
        {"three thousand million", 3000000000LL, 0, INT_MAX, 1080000000, 1920000000},
        {"pickaxes pass the top", 2147000000LL, 1000, INT_MAX, 773100000, 1374400000},
        {"far beyond", 20000000000LL, 0, INT_MAX, 7200000000LL, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Shop& s = shop();
        for (long long sold = 0; sold < c.sold; sold += 1000000)
            add_saturating(s.month_sales[0], s.month_sales_beyond[0], 1000000);
        s.stock[kPickaxe] = c.pickaxes;
        s.pickaxe_quota = c.pickaxes;
        s.interest_rate_pct = 0;  // the pickaxes' money earns nothing
        settle_month();
        EXPECT_EQ(s.month_sales[0], c.sales_record);
        EXPECT_DOUBLE_EQ(s.funds, double(500LL * c.pickaxes - c.taxes));
        EXPECT_EQ(s.month_tax_interest[0], saturate_int(-c.taxes));
        EXPECT_EQ(s.month_profit[0], c.profit_record);
    }
}

TEST_F(SettlementTest, ALossGivesANegativeProfitTax) {
    Shop& s = shop();
    s.month_production_cost[0] = -100000;
    s.month_management_cost[0] = -50000;
    settle_month();
    EXPECT_EQ(s.month_profit[0], -120000);  // -150 000 less a refund of 30 000
    EXPECT_EQ(s.month_tax_interest[0], 30000);
    EXPECT_DOUBLE_EQ(s.funds, 30000);
    EXPECT_DOUBLE_EQ(s.stock_price, 10000 + (-12000 - 120000) / 1000);
}

TEST_F(SettlementTest, StockPriceNeverBelowZero) {
    Shop& s = shop();
    s.stock_price = 5;
    s.month_production_cost[0] = -100000000;
    settle_month();
    EXPECT_DOUBLE_EQ(s.stock_price, 0);
}

TEST_F(SettlementTest, DividendsFromOutsideHoldingsOnly) {
    Shop& s = shop();
    s.tax_rate_pct = 0;
    s.holdings[0] = 900;  // own shares pay nothing
    s.holdings[1] = 50;
    s.holdings[4] = 10;
    g().company_share_price[4] = 12345;
    settle_month();
    EXPECT_EQ(s.month_tax_interest[0], 50 * 10000 / 50 + 10 * 12345 / 50);
}

TEST_F(SettlementTest, TotalFundsCountTheStockAtSalesPrice) {
    Shop& s = shop();
    s.tax_rate_pct = 0;
    s.funds = 1234.9;  // interest 12
    s.pickaxe_quota = 100;
    s.stock[kPickaxe] = 0;
    s.stock[3] = 4;
    g().data.weapons[3].price = 20;
    settle_month();
    EXPECT_EQ(s.month_total_funds[0], 1246 + 4 * 2000);
}

TEST_F(SettlementTest, BlacknessFollowsTenureAndIncidents) {
    Shop& s = shop();
    s.blackness = 50;
    s.former_staff_months = 10;
    s.hire_count = 6;
    employ(1, 0).months_employed = 5;  // (10 + 5) / 6 = 2.5 months
    s.hire_count = 6;
    s.incident_points = 10;
    settle_month();
    EXPECT_DOUBLE_EQ(s.blackness, 25 + (45 + 10) / 2.0);
    EXPECT_DOUBLE_EQ(s.incident_points, 10);

    s.incident_points = 500;
    settle_month();
    EXPECT_DOUBLE_EQ(s.blackness, 100);
}

TEST_F(SettlementTest, MonthlyMpAndPeriodicTacticMarks) {
    Shop& s = shop();
    s.mp_per_employee = 5;
    employ(1, 0);
    employ(2, 0);
    s.tactic_times_used[41] = 1;
    start_month(3);
    settle_month();
    EXPECT_DOUBLE_EQ(s.mp, 10);
    EXPECT_EQ(s.tactic_times_used[244], 1);
    EXPECT_EQ(s.tactic_times_used[245], 0);
    EXPECT_EQ(s.tactic_times_used[40], 1);
    EXPECT_EQ(s.tactic_times_used[41], 0);

    start_month(4);
    settle_month();
    EXPECT_EQ(s.tactic_times_used[245], 1);
    EXPECT_EQ(s.tactic_times_used[40], 0);
    start_month(12);
    settle_month();
    EXPECT_EQ(s.tactic_times_used[43], 1);
}

TEST_F(SettlementTest, ComputerShopsHireAgainAtTheMonthEnd) {
    for (int s : {0, 2}) {
        StaffMember& m = g().staff[10 + s];
        m.state = kStaffSeeker;
        m.shop = s;
        m.role = kClerk;
        settle(g(), s);
    }
    EXPECT_EQ(g().staff[10].state, kStaffSeeker);  // the player decides alone
    EXPECT_EQ(g().staff[12].state, kStaffOffered);
}

// --- Pay ---------------------------------------------------------------------

class PayTest : public SettlementTest {
protected:
    StaffMember& worker(int wage = 150) {
        StaffMember& m = employ(7, 0);
        m.wage = wage;
        m.desired_wage = wage;
        m.wage_base = -1000;  // a small desired wage: satisfied, never leaves by chance
        m.guts = 100;
        m.days_worked = 24;  // the whole month at 4 holidays
        m.company_spirit = 50;
        return m;
    }
};

TEST_F(PayTest, AFullMonthPaysTheWage) {
    StaffMember& m = worker();
    m.feat = 40;
    m.motivation = 100;
    pay_employee(g(), 7);
    EXPECT_DOUBLE_EQ(shop().funds, -150000);
    EXPECT_EQ(shop().month_salaries[0], -150000);
    EXPECT_EQ(profile.all_time[kAllSalaries], 150000);
    EXPECT_EQ(m.days_worked, 0);
    EXPECT_EQ(m.feat, 0);
    EXPECT_EQ(m.months_employed, 1);
    EXPECT_EQ(m.seniority, 1);
    EXPECT_EQ(m.state, kStaffEmployed);
    EXPECT_EQ(m.motivation, 100 + 150 * 40 / m.desired_wage - 30);
}

TEST_F(PayTest, RaisesAndCuts) {
    struct Case {
        int wage, action, after;
    };
    for (Case c : {Case{250, kPayRaise, 280},
                   {500, kPayRaise, 550},
                   {250, kPayCut, 220},
                   {500, kPayCut, 450},
                   {20, kPayCut, 0},  // a cut never turns into a charge
                   {250, kPayNone, 250}}) {
        SetUp();
        StaffMember& m = worker(c.wage);
        m.pay_action = c.action;
        m.story_member = 1;  // stays, whatever the pay
        pay_employee(g(), 7);
        EXPECT_EQ(m.wage, c.after) << c.wage << " " << c.action;
        // The new wage is paid this month.
        EXPECT_DOUBLE_EQ(shop().funds, -1000.0 * c.after);
    }
}

TEST_F(PayTest, ZeroDaysWorkedPaysNothingButStillFacesTheLeavingCheck) {
    StaffMember& m = worker();
    m.days_worked = 0;
    m.days_off = 20;  // on long sick leave
    pay_employee(g(), 7);
    EXPECT_DOUBLE_EQ(shop().funds, 0);
    EXPECT_EQ(m.state, kStaffSeeker);
    EXPECT_EQ(shop().staff_count, 0);
    ASSERT_EQ(front.messages.size(), 1u);
    EXPECT_EQ(front.messages[0], "member7が辞職しました！！！");
}

TEST_F(PayTest, LeavingReasons) {
    struct Case {
        const char* reason;
        double stress;
        int days_off, pay_action, story, hunts;
        bool leaves;
    };
    for (Case c : {Case{"content", 0, 0, kPayNone, 0, 0, false},
                   {"stress over guts", 101, 0, kPayNone, 0, 10, true},
                   {"14 days off", 0, 14, kPayNone, 0, 0, true},
                   {"13 days off", 0, 13, kPayNone, 0, 0, false},
                   {"dismissed", 0, 0, kPayDismiss, 0, 0, true},
                   {"story member dismissed", 101, 20, kPayDismiss, 1, 0, false}}) {
        SetUp();
        StaffMember& m = worker();
        m.stress = c.stress;
        m.days_off = c.days_off;
        m.pay_action = c.pay_action;
        m.story_member = c.story;
        pay_employee(g(), 7);
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(m.state != kStaffEmployed, c.leaves);
        EXPECT_EQ(m.job_hunts, c.hunts + (c.leaves ? 1 : 0));  // a leaver looks for work
        // Whoever leaves is still paid for the month.
        EXPECT_LT(shop().funds, 0);
    }
}

TEST_F(PayTest, ALeaverIsPaidTheMonthsWageAndServesNoLonger) {
    StaffMember& m = worker(150);
    m.pay_action = kPayDismiss;
    m.months_employed = 5;
    pay_employee(g(), 7);
    EXPECT_EQ(m.state, kStaffSeeker);
    EXPECT_EQ(m.wage, 100);  // what the job seeker now asks for
    EXPECT_DOUBLE_EQ(shop().funds, -150000);
    EXPECT_EQ(m.months_employed, 0);
    EXPECT_EQ(shop().former_staff_months, 5);
}

TEST_F(PayTest, DissatisfiedMembersLeaveByChance) {
    int left = 0;
    for (int i = 0; i < 200; ++i) {
        SetUp();
        seed_random(g().rng, 100 + i);
        StaffMember& m = worker(100);
        m.wage_base = 100;
        m.level = 30;
        m.seniority = 100;  // wants far more than 100: about half leave
        pay_employee(g(), 7);
        left += m.state != kStaffEmployed;
    }
    EXPECT_GT(left, 40);
    EXPECT_LT(left, 200);
}

TEST_F(PayTest, TacticEffectsOnThePay) {
    struct Case {
        const char* name;
        int tactic, months, pay_action, role, feat;
        long long salary;  // Ｇ paid for a full month of a 150 wage
    };
    for (Case c : {Case{"newcomer unpaid", 71, 1, kPayNone, kClerk, 0, 0},
                   {"newcomer unpaid, later month", 71, 2, kPayNone, kClerk, 0, 150000},
                   {"inspiration pay", 67, 2, kPayNone, kCraftsman, 5, 300000},
                   {"inspiration pay, clerk", 67, 2, kPayNone, kClerk, 5, 150000},
                   {"dismissal pay", 72, 2, kPayDismiss, kClerk, 0, 300000},
                   {"half-year bonus", 70, 6, kPayNone, kClerk, 0, 600000},
                   {"half-year bonus, off month", 70, 7, kPayNone, kClerk, 0, 150000},
                   {"newcomer pay", 78, 5, kPayNone, kClerk, 0, 99000},
                   {"newcomer pay, veteran", 78, 6, kPayNone, kClerk, 0, 150000},
                   {"pay in shares", 77, 2, kPayNone, kClerk, 0, 94500}}) {
        SetUp();
        StaffMember& m = worker();
        m.months_employed = c.months;
        m.pay_action = c.pay_action;
        m.role = c.role;
        m.feat = c.feat;
        m.story_member = 1;
        shop().tactic_times_used[c.tactic] = 1;
        pay_employee(g(), 7);
        EXPECT_DOUBLE_EQ(shop().funds, -double(c.salary)) << c.name;
    }
}

// Unpaid first month, newcomer pay and a cut add 20 to the spirit; the
// month end keeps it within 0..100 (and a bonus and a raise within 0).
TEST_F(PayTest, PayEffectsKeepTheSpiritInRange) {
    for (auto [spirit, action, expected] :
         {std::tuple{95.0, kPayCut, 100.0}, std::tuple{85.0, kPayCut, 100.0},
          std::tuple{2.0, kPayRaise, 0.0}}) {
        SetUp();
        StaffMember& m = worker();
        m.months_employed = action == kPayCut ? 1 : 6;
        m.story_member = 1;
        m.company_spirit = spirit;
        m.pay_action = action;
        for (int t : action == kPayCut ? std::vector{71, 78} : std::vector{70})
            shop().tactic_times_used[t] = 1;
        pay_employee(g(), 7);
        EXPECT_DOUBLE_EQ(m.company_spirit, expected) << spirit;
    }
}

TEST_F(PayTest, HalfYearBonusIsCutByTheBonusCutTactics) {
    StaffMember& m = worker();
    m.months_employed = 12;
    m.story_member = 1;
    shop().tactic_times_used[70] = 1;
    shop().tactic_times_used[79] = 2;
    shop().tactic_times_used[73] = 1;
    pay_employee(g(), 7);
    // 100 % + 300 - 60 - 15 = 325 %
    EXPECT_DOUBLE_EQ(shop().funds, -150.0 * 10 * 325);
}

TEST_F(PayTest, PayInSharesIssuesShares) {
    StaffMember& m = worker();
    m.story_member = 1;
    shop().stock_price = 999;
    shop().tactic_times_used[77] = 1;
    pay_employee(g(), 7);
    // w = 90: 150 x 90 / 1000 / 10 = 1 share, then 150 x 3 x 90 / 1000 = 40.
    EXPECT_EQ(shop().shares_outstanding, 1000 + 1 + 40);
}

TEST_F(PayTest, ComputerShopsCountLongLeaves) {
    StaffMember& m = employ(9, 2);
    m.story_member = 1;
    m.days_off = 14;
    pay_employee(g(), 9);
    StaffMember& p = worker();
    p.days_off = 14;
    p.story_member = 1;
    pay_employee(g(), 7);
    EXPECT_EQ(g().long_leave_count, 1);
}

TEST_F(SettlementTest, ProposedRaisesForTheDissatisfied) {
    StaffMember& unhappy = employ(1, 0);
    unhappy.wage = 100;
    unhappy.wage_base = 200;
    StaffMember& happy = employ(2, 0);
    happy.wage = 900;
    happy.pay_action = kPayCut;
    StaffMember& rival = employ(3, 1);
    rival.wage = 100;
    rival.wage_base = 200;
    propose_raises(g());
    EXPECT_EQ(unhappy.pay_action, kPayRaise);
    EXPECT_EQ(happy.pay_action, kPayNone);
    EXPECT_EQ(rival.pay_action, kPayNone);
    // The pay folders: clerks' "none" (0) and "raise" (1).
    ASSERT_EQ(g().view.pay_grouping_count[1], 1);
    EXPECT_EQ(g().view.pay_grouping[1][0], 1);
    ASSERT_EQ(g().view.pay_grouping_count[0], 1);
    EXPECT_EQ(g().view.pay_grouping[0][0], 2);
}

TEST_F(SettlementTest, The18OClockPromptOfTheMonthsLastDayProposesRaises) {
    StaffMember& unhappy = employ(1, 0);
    unhappy.wage = 100;
    unhappy.wage_base = 200;
    g().game_mode = 1;
    g().day = 27;
    g().tick = kMonthEndTick - 1;
    run_tick(g());
    EXPECT_EQ(unhappy.pay_action, kPayRaise);
    EXPECT_EQ(g().view.running_speed, 0);  // paused for the player's decisions

    unhappy.pay_action = kPayNone;
    g().day = 26;
    g().tick = kMonthEndTick - 1;
    run_tick(g());
    EXPECT_EQ(unhappy.pay_action, kPayNone);
}

// --- The month processing ------------------------------------------------------

TEST_F(SettlementTest, MonthlyStepOfEveryPoolMember) {
    g().shop_count = 3;
    g().hunters_alive = 321;
    StaffMember& worker = only_worker();
    StaffMember& seeker = g().staff[0];
    seeker.state = kStaffSeeker;
    StaffMember& offered = g().staff[1];
    offered.state = kStaffOffered;
    offered.shop = 0;
    offered.name = "Offered";
    offered.pay_action = kPayDismiss;
    StaffMember& away = g().staff[2];
    away.state = kStaffAway;
    away.away_months = 2;
    StaffMember& gone = g().staff[3];
    gone.state = kStaffAway;
    gone.away_months = 0;

    month_processing(g());

    EXPECT_EQ(seeker.job_hunts, 1);  // placed
    EXPECT_EQ(offered.state, kStaffEmployed);
    EXPECT_EQ(offered.pay_action, kPayNone);
    EXPECT_EQ(shop().staff_list[shop().staff_count - 1], 1);
    ASSERT_EQ(log_count(g()), 1);
    EXPECT_EQ(log_entry(g(), 0).text, "雇用：Offered");
    EXPECT_EQ(away.state, kStaffSeeker);
    EXPECT_EQ(away.job_hunts, 1);
    EXPECT_EQ(gone.away_months, 0);
    EXPECT_EQ(gone.state, kStaffAway);
    EXPECT_EQ(worker.months_employed, 1);
    // The population is the month's that ended, as every month record.
    EXPECT_EQ(g().hunters_by_month[0], 321);
    EXPECT_EQ(g().hunters_by_month[1], 0);
    EXPECT_EQ(g().growth, 31);
}

// The month's report adds up: its profit is the plain sum of the rows above
// it, the wages paid at that month end included, and the profit tax and the
// stock price see those wages too.
TEST_F(SettlementTest, TheMonthReportsProfitIsTheSumOfItsRowsWithTheWages) {
    Shop& s = shop();
    s.funds = 1000000;  // 10 000 interest
    s.month_sales[0] = 1851700;
    s.month_production_cost[0] = -765306;
    s.month_management_cost[0] = -464860;
    only_worker().wage = 500;  // 500 000 a month
    month_processing(g());

    ASSERT_EQ(s.month_salaries[0], -500000);
    // Sales tax 370 340; profit before its tax 1 851 700 - 765 306 - 500 000
    // - 464 860 + 10 000 - 370 340 = -238 806, refunded a fifth: 47 761.
    EXPECT_EQ(s.month_tax_interest[0], 10000 - 370340 + 47761);
    EXPECT_EQ(s.month_profit[0], -238806 + 47761);
    EXPECT_DOUBLE_EQ(s.funds, 1000000 + 10000 - 500000 - 370340 + 47761);
    EXPECT_DOUBLE_EQ(s.stock_price, 10000 + (-19104 - 191045) / 1000);

    show_month_review(g(), 0, 0, 0);
    const ReportView v = report_view(g());
    long long rows = 0;
    for (int row :
         {kRowSales, kRowProductionCost, kRowSalaries, kRowManagementCost, kRowTaxInterest})
        rows += v.rows[row].value;
    EXPECT_EQ(v.rows[kRowSalaries].value, -500000);
    EXPECT_EQ(v.rows[kRowProfit].value, rows);
}

TEST_F(SettlementTest, SharesPaidAsSalaryDiluteTheStockPrice) {
    Shop& s = shop();
    s.tax_rate_pct = 0;
    s.tactic_times_used[77] = 1;
    StaffMember& m = only_worker();
    m.wage = 1000;
    s.stock_price = 999;
    month_processing(g());
    // 1000 x 90 / 1000 / 10 = 9 shares, then 1000 x 3 x 90 / 1000 = 270.
    EXPECT_EQ(s.shares_outstanding, 1279);
    // Diluted first; then the month's profit, the wages of 1000 x 7 x 90
    // and nothing else, moves the price per share of the new count.
    EXPECT_DOUBLE_EQ(s.stock_price, 1000 * 999.0 / 1279 + (-63000 - 630000) / 1279);
}

// --- Beyond five years ----------------------------------------------------------

// Copies of every record array of a shop, to see that nothing was written.
struct Records {
    int day[6][kRecordDays];
    int month[kMonthRecordCount][kRecordMonths];
    int category[kRecordMonths][4];
    explicit Records(const Shop& s) {
        std::memcpy(day[0], s.day_units_sold, sizeof day[0]);
        std::memcpy(day[1], s.day_sales, sizeof day[1]);
        std::memcpy(day[2], s.day_produced, sizeof day[2]);
        std::memcpy(day[3], s.day_production_cost, sizeof day[3]);
        for (int d = 0; d < kRecordDays; ++d) {
            day[4][d] = s.day_customers[d][0] + s.day_customers[d][3];
            day[5][d] = s.day_category_sales[d][0] + s.day_category_sales[d][3];
        }
        for (int k = 0; k < kMonthRecordCount; ++k)
            std::memcpy(month[k], month_record(s, k), sizeof month[k]);
        std::memcpy(category, s.month_category_sales, sizeof category);
    }
    bool operator==(const Records& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};

// Every month is settled in its own slot of the ring, the fifth year's last
// and the months after it alike, and no other month's records move.
TEST_F(SettlementTest, MonthsPastFiveYearsAreSettledInTheirOwnSlots) {
    struct Case {
        int new_month, slot;
    };
    for (Case c : {Case{60, 59}, {61, 0}, {100, 39}}) {
        SCOPED_TRACE(c.new_month);
        SetUp();
        start_month(c.new_month);
        g().hunters_alive = 4321;
        Shop& s = shop();
        s.month_sales[c.slot] = 1000;
        s.stock[kPickaxe] = 40;
        only_worker();
        Records expected(s);
        month_processing(g());
        const Records after(s);
        for (int k = 0; k < kMonthRecordCount; ++k)
            expected.month[k][c.slot] = after.month[k][c.slot];
        EXPECT_TRUE(after == expected);
        EXPECT_EQ(s.month_salaries[c.slot], -150000);
        EXPECT_EQ(s.month_pickaxes_delivered[c.slot], 30);
        EXPECT_EQ(s.month_sales[c.slot], 1000 + 30 * 500);
        EXPECT_NE(s.month_profit[c.slot], 0);
        EXPECT_EQ(g().hunters_by_month[c.slot], 4321);
    }
}

TEST_F(SettlementTest, RivalsHireByTheirLastFortnightsCustomersAfterFiveYears) {
    for (int i = 0; i < 20; ++i) {
        StaffMember& m = g().staff[200 + i];
        m.state = kStaffSeeker;
        m.shop = 2;
        m.role = kClerk;
    }
    g().day = 1685;
    shop(2).day_customers[day_slot(1680)][0] = 2000;  // slot 0, in the fortnight
    shop(2).day_customers[day_slot(1671)][0] = 5000;  // a day too old
    hire_for(g(), 2);
    int offers = 0;
    for (int i = 0; i < 20; ++i) offers += g().staff[200 + i].state == kStaffOffered;
    EXPECT_EQ(offers, 2000 / 200 + 2);
}

// Rolling over the fifth year's end takes over only the slots of the new
// days and the new month: every older record stays as it was.
TEST_F(SettlementTest, DailyRolloversPastFiveYearsKeepTheOlderRecords) {
    g().day = 1676;
    g().month_index = 59;
    g().trend_days = 100;
    for (int i = 0; i < kPoolSize; ++i) g().staff[i].state = kStaffAway;
    Shop& s = shop();
    for (int d = 0; d < kRecordDays; ++d) s.day_sales[d] = s.day_units_sold[d] = 77;
    for (int k = 0; k < kMonthRecordCount; ++k)
        for (int m = 0; m < kRecordMonths; ++m) month_record(s, k)[m] = 77;
    const Records before(s);
    for (int i = 0; i < 40; ++i) day_rollover(g());  // through days 1680 and 1708
    EXPECT_EQ(g().day, 1716);
    const Records after(s);
    // Days 1676..1716 wrote slots 1676..1679 and 0..36; months 59 (settled at
    // day 1680), 60 and 61 slots 59, 0 and 1.
    Records expected = before;
    for (int k = 0; k < 6; ++k) {
        for (int d = 0; d <= 36; ++d) expected.day[k][d] = after.day[k][d];
        for (int d = 1676; d < kRecordDays; ++d) expected.day[k][d] = after.day[k][d];
    }
    for (int k = 0; k < kMonthRecordCount; ++k)
        for (int m : {59, 0, 1}) expected.month[k][m] = after.month[k][m];
    for (int m : {59, 0, 1})
        for (int c = 0; c < 4; ++c) expected.category[m][c] = after.category[m][c];
    EXPECT_TRUE(after == expected);
    // Month 60's slot was emptied before the month began to write to it.
    EXPECT_EQ(s.month_sales[0], 0);
    EXPECT_EQ(s.month_salaries[0], 0);
}

}  // namespace

namespace {

// Five years and more of whole days: the staff lists stay consistent with
// the members, and the company values stay within their ranges.
TEST_F(SettlementTest, YearsOfRolloversKeepTheCompaniesConsistent) {
    start_month(0);
    g().day = -1;
    g().trend_days = 10;
    for (int i = 0; i < 40; ++i) {
        StaffMember& m = employ(100 + i, i % 5, i % 3 == 0 ? kCraftsman : kClerk);
        m.wage = 100 + 10 * (i % 7);
        m.wage_base = 60 + 5 * i;
        m.guts = m.base_guts = 40;
        m.eff_stamina = m.stamina = 100;
    }
    for (int day = 0; day < 1800; ++day) {
        day_rollover(g());
        if (day % 300 != 0 && day != 1799) continue;
        for (int s = 0; s < kShopCount; ++s) {
            const Shop& sh = shop(s);
            int craftsmen = 0;
            for (int i = 0; i < sh.staff_count; ++i) {
                const StaffMember& m = g().staff[sh.staff_list[i]];
                ASSERT_EQ(m.shop, s);
                ASSERT_EQ(m.state, kStaffEmployed);
                craftsmen += m.role == kCraftsman;
                // Craftsmen first.
                if (i > 0 && m.role == kCraftsman) {
                    ASSERT_EQ(g().staff[sh.staff_list[i - 1]].role, kCraftsman);
                }
            }
            ASSERT_EQ(craftsmen, sh.craftsman_count);
            ASSERT_GE(sh.blackness, 0);
            ASSERT_LE(sh.blackness, 100);
            ASSERT_GE(sh.stock_price, 0);
            ASSERT_GE(sh.pickaxe_quota, 10);
        }
    }
    EXPECT_EQ(g().month_index, 64);
    EXPECT_EQ(g().growth, 30 + 64);
    EXPECT_GT(profile.all_time[kAllResignations], 0);  // people did leave
}

}  // namespace
