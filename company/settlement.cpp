#include "company/settlement.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "company/company_status.h"
#include "company/pay.h"
#include "company/recruitment.h"
#include "company/staff.h"
#include "core/random.h"
#include "core/saturate.h"
#include "tactics/tactic_id.h"
#include "world/calendar.h"
#include "world/game_state.h"
#include "world/profile.h"
#include "world/rivals.h"
#include "world/shops.h"

namespace {

constexpr int kMinQuota = 10;

// Money in whole Ｇ, truncated toward zero (and kept finite).
long long whole(double v) {
    return (long long)std::clamp(v, -9e18, 9e18);
}

// The month records being settled: the slots of the month that just ended
// (a scratch book before the first month, which nothing settles).
struct MonthBook {
    Shop& s;
    int m;
    int scratch[kMonthRecordCount] = {};
    std::int64_t scratch_beyond = 0;
    MonthBook(Shop& shop, int month) : s(shop), m(month >= 0 ? month_slot(month) : -1) {}
    int& operator[](int k) { return m >= 0 ? month_record(s, k)[m] : scratch[k]; }
    std::int64_t& sales_beyond() { return m >= 0 ? s.month_sales_beyond[m] : scratch_beyond; }
    // The month's sales in full, where the record may have stopped at the top.
    long long sales() { return (long long)(*this)[kMonthSales] + sales_beyond(); }
    void add_sales(long long v) { add_saturating((*this)[kMonthSales], sales_beyond(), v); }
};

// The month that has just ended when the month processing runs.
int ended_month(const GameState& g) {
    return g.month_index - 1;
}

void mark_periodic_tactics(RandomSource& rng, Shop& s, int n) {
    int* used = s.tactic_times_used;
    used[kTacticMonthlyMagazine] = 1;
    if (n % 3 == 1) used[kTacticQuarterlyMagazine] = 1;
    if (random(rng, 11) == 0) used[kTacticOccasionalMagazine] = 1;
    for (int k = 0; k < 4; ++k) used[kTacticSeasonFirst + k] = n % 12 == (3 * k + 3) % 12 ? 1 : 0;
}

int deliver_pickaxes(GameState& g, Shop& s, MonthBook& book) {
    const int quota = s.pickaxe_quota;
    int delivered;
    if (s.stock[kPickaxe] < quota) {
        delivered = s.stock[kPickaxe];
        s.pickaxe_quota = std::max(quota - s.quota_step, kMinQuota);
    } else {
        delivered = quota;
        s.pickaxe_quota = quota + s.quota_step;
    }
    delivered = std::max(delivered, 0);
    s.stock[kPickaxe] -= delivered;
    s.total_stock -= delivered;
    const long long income = (long long)delivered * pickaxe_price(g);
    s.funds += income;
    book.add_sales(income);
    book[kMonthPickaxesDelivered] = delivered;
    if (s.index == g.player_shop) count_lifetime(g, kAllPickaxesDelivered, delivered);
    return delivered;
}

void book_interest(Shop& s, MonthBook& book) {
    long long amount;
    if (s.funds > 0)
        amount = whole(s.funds / 100 * s.interest_rate_pct / 100);
    else
        amount = -whole(std::fabs(s.funds) * 3 / 100 * s.debt_rate_pct / 100);
    s.funds += amount;
    add_saturating(book[kMonthTaxInterest], amount);
}

void book_dividends(const GameState& g, Shop& s, MonthBook& book) {
    long long v = 0;
    for (int k = 1; k < kCompanies; ++k) v += whole(s.holdings[k] * g.company_share_price[k] / 50);
    s.funds += v;
    add_saturating(book[kMonthTaxInterest], v);
}

// A fifth of the amount at the shop's tax rate (negative amounts refund).
long long tax_on(long long amount, const Shop& s) {
    return amount / 5 * s.tax_rate_pct / 100;
}

void settle_profit(Shop& s, MonthBook& book) {
    // Taxed on what was sold, in full, even where the month's record has
    // stopped at the top of its 32 bits.
    const long long t1 = tax_on(book.sales(), s);
    const long long interest = book[kMonthTaxInterest];
    s.funds -= t1;
    add_saturating(book[kMonthTaxInterest], -t1);

    // The whole month in one sum; what the workshop booked into the profit
    // during the month is replaced.
    const long long profit = book.sales() + book[kMonthProductionCost] + book[kMonthSalaries] +
                             interest - t1 + book[kMonthManagementCost];
    const long long t2 = tax_on(profit, s);
    s.funds -= t2;
    add_saturating(book[kMonthTaxInterest], -t2);
    book[kMonthProfit] = saturate_int(profit - t2);
}

void book_total_funds(const GameState& g, const Shop& s, MonthBook& book) {
    long long stock_value = 0;
    for (int w = 0; w < kShopWeapons; ++w)
        stock_value += 100LL * g.data.weapons[w].price * s.stock[w];
    book[kMonthTotalFunds] = 0;
    add_saturating(book[kMonthTotalFunds], whole(s.funds) + stock_value);
}

void update_stock_price(Shop& s, MonthBook& book) {
    const long long profit = book[kMonthProfit];
    s.stock_price += double((profit / 10 + profit) / std::max(s.shares_outstanding, 1));
    if (s.stock_price < 0) s.stock_price = 0;
}

// The average tenure is the staff averages' `avg_months`, fresh from the
// start of the settlement.
void update_blackness(Shop& s) {
    const double tenure_term = 50 - std::trunc(2 * s.avg_months);
    s.blackness = std::clamp(s.blackness / 2 + (tenure_term + s.incident_points) / 2, 0.0, 100.0);
}

// The pay of the month in percent of the wage, with the tactics' effects.
long long month_pay_percent(StaffMember& e, Shop& s) {
    const int* u = s.tactic_times_used;
    long long w =
        (long long)e.days_worked * 100 / std::max(kDaysPerMonth - s.holidays_per_month, 1);
    // Issuing new shares also leaves a newcomer's first month unpaid.
    if (u[kTacticIssueShares] > 0 && e.months_employed == 1) {
        w = 0;
        e.company_spirit += 10;
    }
    if (u[kTacticInspirationPay] > 0 && e.role == kCraftsman) {
        w += 20LL * e.feat;
        e.stress -= 5;
        e.company_spirit -= 5;
    }
    if (u[kTacticDismissalPay] > 0 && e.pay_action == kPayDismiss) w *= 2;
    if (u[kTacticHalfYearBonus] > 0 && e.months_employed % 6 == 0) {
        const int cuts = u[kTacticBonusCuts] + u[kTacticBonusCuts + 1] + u[kTacticBonusCuts + 2];
        w += 300 - 30LL * cuts - 15LL * u[kTacticBonusCutSmall];
        e.stress -= 10;
        e.company_spirit -= 10;
    }
    if (u[kTacticNewcomerPay] > 0 && e.months_employed < 6) {
        w = w * 2 / 3;
        e.company_spirit += 5;
    }
    if (u[kTacticPayInShares] > 0) {
        w = w * 9 / 10;
        add_saturating(s.shares_outstanding, whole(double(e.wage) * w / (s.stock_price + 1) / 10));
    }
    return w;
}

void change_pay(StaffMember& e) {
    const int r = std::max(e.wage / 10, 30);
    if (e.pay_action == kPayRaise) {
        e.wage += r;
        e.stress -= 5;
        e.company_spirit -= 5;
        e.motivation += 10;
        e.seniority -= 2;
    } else if (e.pay_action == kPayCut) {
        e.wage = std::max(e.wage - r, 0);  // a cut never makes the member pay the shop
        e.stress += 5;
        e.company_spirit += 5;
        e.motivation -= 10;
        e.seniority += 2;
    }
}

void leaving_check(GameState& g, int member) {
    StaffMember& e = g.staff[member];
    if (e.story_member) return;
    const int q = e.pay_action == kPayRaise ? 0 : dissatisfaction(g, member);
    const bool burnt_out = e.stress > e.guts;
    const bool dismissed = e.pay_action == kPayDismiss;
    const bool leaves = random(g.rng, 1000) < q || burnt_out || dismissed || e.days_off >= 14;
    if (burnt_out) e.job_hunts = 10;
    if (leaves) leave(g, member, dismissed);
}

// The monthly step of one pool member.
void monthly_step(GameState& g, int member) {
    StaffMember& m = g.staff[member];
    switch (m.state) {
        case kStaffSeeker:
            place_job_seeker(g, member);
            break;
        case kStaffOffered:
            if (m.shop >= 0 && m.shop < g.shop_count) take_up_offer(g, member);
            break;
        case kStaffAway:
            // 0 means the person never returns.
            if (m.away_months > 0) {
                m.away_months -= 1;
                if (m.away_months == 1) {
                    m.state = kStaffSeeker;
                    place_job_seeker(g, member);
                }
            }
            break;
        case kStaffEmployed:
            pay_employee(g, member);
            break;
        default:
            break;
    }
}

}  // namespace

int pickaxe_price(const GameState& g) {
    return 100 * g.data.weapons[kPickaxe].price;
}

void settle(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    const int m = ended_month(g);
    MonthBook book(s, m);

    update_staff_averages(g, shop);
    shop_monthly_steps(g, shop);

    s.mp += double(s.mp_per_employee) * s.staff_count;
    mark_periodic_tactics(g.rng, s, m + 1);

    deliver_pickaxes(g, s, book);
    book_interest(s, book);
    book_dividends(g, s, book);
    update_blackness(s);
}

void close_books(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    MonthBook book(s, ended_month(g));
    settle_profit(s, book);
    book_total_funds(g, s, book);
    update_stock_price(s, book);
    shareholder_bonuses(g, shop);
}

void pay_employee(GameState& g, int member) {
    StaffMember& e = g.staff[member];
    if (e.shop < 0 || e.shop >= kShopCount) return;
    // The shop that pays: the member may leave below and still be paid.
    const int shop = e.shop;
    Shop& s = g.shops[shop];
    const int* u = s.tactic_times_used;
    MonthBook book(s, ended_month(g));

    note_long_leave(g, member);

    const long long w = month_pay_percent(e, s);
    change_pay(e);
    // The pay's effects can carry the spirit past its range, and the daily
    // update would bring it back only tomorrow: the month's checks and
    // screens must see it in range.
    e.company_spirit = std::clamp(e.company_spirit, 0.0, 100.0);
    // A leaver is paid the month's wage, not what it asks for as a job
    // seeker, and its months count no further.
    const int wage = e.wage;
    leaving_check(g, member);
    const bool stayed = e.state == kStaffEmployed && e.shop == shop;

    if (stayed) e.months_employed += 1;
    e.seniority += 1;
    dissatisfaction(g, member);
    if (u[kTacticMentalCare] > 0) e.stress -= 5;

    int f = 10;
    if (u[kTacticPayInShares] > 0) {
        f = 7;
        add_saturating(s.shares_outstanding, whole(wage * 3.0 * w / (s.stock_price + 1)));
    }
    const long long salary = (long long)wage * f * w;
    s.funds -= double(salary);
    add_saturating(book[kMonthSalaries], -salary);
    if (shop == g.player_shop) count_lifetime(g, kAllSalaries, (long long)wage * 10 * w);

    e.days_worked = 0;
    e.feat = 0;
    e.motivation += e.wage * 40 / std::max(e.desired_wage, 1) - 30;
}

void month_processing(GameState& g) {
    for (int s = 0; s < g.shop_count; ++s) settle(g, s);

    int shares[kShopCount];
    for (int s = 0; s < kShopCount; ++s) shares[s] = g.shops[s].shares_outstanding;

    for (int member = 0; member < kPoolSize; ++member) monthly_step(g, member);

    // Salary paid in shares dilutes the price.
    for (int s = 0; s < kShopCount; ++s) {
        Shop& shop = g.shops[s];
        shop.stock_price = shares[s] * shop.stock_price / std::max(shop.shares_outstanding, 1);
    }

    // The books close once the month's wages are paid: the profit, its tax
    // and the stock price see every cost of the month.
    for (int s = 0; s < g.shop_count; ++s) close_books(g, s);

    for (int s = 0; s < g.shop_count; ++s) update_staff_averages(g, s);
    // The population of the month that ended, as every other month record.
    if (ended_month(g) >= 0) g.hunters_by_month[month_slot(ended_month(g))] = g.hunters_alive;
    reveal_all(g);
    g.growth += 1;
}

void propose_raises(GameState& g) {
    Shop& s = g.shops[g.player_shop];
    for (int i = 0; i < std::clamp(s.staff_count, 0, kPoolSize); ++i) {
        const int member = s.staff_list[i];
        g.staff[member].pay_action = dissatisfaction(g, member) > 0 ? kPayRaise : kPayNone;
    }
    rebuild_pay_folders(g);
}
