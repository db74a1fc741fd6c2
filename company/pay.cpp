/*
 * Works out which days each employee of a shop rests, records shift and pay choices for employed
 * members, moves a member who leaves back into the job-seeker pool, keeps the workshop hours, and
 * refills the player's pay folders. is_rotation_holiday turns today into a week of a four-week
 * cycle and an open-day number, then asks rotation_day by the shop's rotation holidays and the
 * member's group. leave undoes what hire in recruitment.cpp set up and ends by calling
 * place_job_seeker. Hours chosen with step_next_workshop_hours take effect only when
 * weekly_workshop_hours runs on a day that is a multiple of seven.
 */
#include "company/pay.h"

#include <algorithm>
#include <cstdio>

#include "company/recruitment.h"
#include "company/staff.h"
#include "tactics/tactic_id.h"
#include "world/calendar.h"
#include "world/game_state.h"
#include "world/presenter.h"
#include "world/profile.h"

namespace {

constexpr int kLogLeft = 0;
constexpr int kKeptAway = -10000;  // interest that keeps a leaver from applying again soon

// The two days a month of a rotation pair: (week q, first day) and
// (week q + 2, second day), by the member's group within six.
bool monthly_pair(int group6, int q, int wk, int wd, int last) {
    // A -1 entry stands for `last`, the highest open-day number that week. For example, group6 0
    // with q 1 rests on week 1 day 2 and week 3 day 4.
    static constexpr int kFirst[6] = {2, 3, 4, -1, 0, 1};  // -1: the last day
    static constexpr int kSecond[6] = {4, -1, 0, 1, 2, 3};
    const int a = kFirst[group6] < 0 ? last : kFirst[group6];
    const int b = kSecond[group6] < 0 ? last : kSecond[group6];
    return (wk == q && wd == a) || (wk == q + 2 && wd == b);
}

// Picks the days off by h, the rotation holidays a month. With 1 or fewer there are none. With 2
// or 3, the group's monthly pair uses group g % 6 and starting week g / 6, so groups 0..11 spread
// over weeks 0 to 3. With 4 to 7, the group rests one fixed weekday every week, with group 5
// resting on `last`, and 6 adds the monthly pair on top.
bool rotation_day(int h, int g, int wk, int wd, int last) {
    if (h <= 1) return false;
    if (h <= 3) return monthly_pair(g % 6, g / 6, wk, wd, last);
    if (h <= 7) {
        const int fixed = g % 6 == 5 ? last : g % 6;
        if (wd == fixed) return true;
        return h == 6 && monthly_pair(g % 6, g / 6, wk, wd, last);
    }
    // Groups with an even g % 4 rest days 0, 2 and 4 every week. Odd ones rest days 1 and 3, plus
    // `last` in alternate weeks. For example, g 1 takes `last` in weeks 0 and 2, and g 3 takes it
    // in weeks 1 and 3.
    if (h == 12) {
        if (g % 4 % 2 == 0) return wd == 0 || wd == 2 || wd == 4;
        if (wd == 1 || wd == 3) return true;
        return wd == last && ((g % 4) / 2 + wk) % 2 == 0;
    }
    // Every other h gives a weekly pair by (g % 6) % 3: days 0 and 3, days 1 and 4, or day 2 and
    // `last`. An h of 10 adds two days. For example, g 4 is pair 1 with w 1, so it also rests week
    // 1 day 2 and week 3 day 5.
    const int pair = (g % 6) % 3;
    static constexpr int kWeekly[3][2] = {{0, 3}, {1, 4}, {2, -1}};
    const int second = kWeekly[pair][1] < 0 ? last : kWeekly[pair][1];
    if (wd == kWeekly[pair][0] || wd == second) return true;
    if (h != 10) return false;
    static constexpr int kExtra[3][2] = {{1, 4}, {2, 5}, {0, 3}};
    const int w = (g % 6) / 3;
    return (wk == w && wd == kExtra[pair][0]) || (wk == w + 2 && wd == kExtra[pair][1]);
}

bool valid_member(int member) {
    return member >= 0 && member < kPoolSize;
}

bool employed(const GameState& g, int member) {
    if (!valid_member(member)) return false;
    const StaffMember& m = g.staff[member];
    return m.state == kStaffEmployed && m.shop >= 0 && m.shop < kShopCount;
}

// Takes the member out of the shop's staff list, keeping the others' order.
void remove_from_staff(Shop& s, const StaffMember& m) {
    // The count is clamped so that std::remove never reads past the list. std::remove shifts the
    // later entries forward, which keeps the craftsmen at the front.
    const int n = std::clamp(s.staff_count, 0, kPoolSize);
    int* end = std::remove(s.staff_list, s.staff_list + n, m.slot);
    if (end == s.staff_list + n) return;  // not listed
    s.staff_list[n - 1] = 0;
    s.staff_count = n - 1;
    if (m.role == kCraftsman) s.craftsman_count = std::max(s.craftsman_count - 1, 0);
}

}  // namespace

bool has_weekly_holiday(const Shop& s) {
    return s.weekly_holiday >= 0 && s.weekly_holiday <= 6;
}

int rotation_holidays(const Shop& s) {
    // The weekly closing day falls four times in the four-week cycle. For example, 6 holidays with
    // a weekly closing day leave 2 to rotate.
    return s.holidays_per_month - (has_weekly_holiday(s) ? 4 : 0);
}

int is_rotation_holiday(GameState& g, int member) {
    if (!valid_member(member)) return 0;
    const StaffMember& m = g.staff[member];
    if (m.shop < 0 || m.shop >= kShopCount) return 0;
    const Shop& s = g.shops[m.shop];
    const bool weekly = has_weekly_holiday(s);
    int wd = weekday(g.day);
    const int wk = (g.day / 7) % 4;
    // Without a closing day, weeks 0 and 1 open seven days numbered 0..6, so their last open day
    // is 6. Other weeks, and shops that close weekly, end at 5.
    const int last = weekly || wk >= 2 ? 5 : 6;
    if (weekly && wd == s.weekly_holiday) return 1;  // closed anyway
    // The open days are numbered 0..5 without the closing day, Sunday
    // included: otherwise, with a closing day before Sunday, no open day
    // would carry number 5 and the groups given day 5 would never rest.
    if (weekly && s.weekly_holiday < wd) wd -= 1;
    const int group = std::clamp(m.rotation_group, 0, 11);
    return rotation_day(rotation_holidays(s), group, wk, wd, last) ? 1 : 0;
}

int set_shift(GameState& g, int member, int post) {
    if (!employed(g, member)) return 0;
    StaffMember& m = g.staff[member];
    // Clerks choose among four sales counters, and craftsmen among the shop's weapons. The choice
    // is stored in next_post, not applied at once.
    const int posts = m.role == kClerk ? 4 : kShopWeapons;
    if (post < 0 || post >= posts) return 0;
    m.next_post = post;
    return 1;
}

int set_pay_action(GameState& g, int member, int action) {
    if (!employed(g, member) || action < kPayNone || action > kPayDismiss) return 0;
    g.staff[member].pay_action = action;
    return 1;
}

void leave(GameState& g, int member, bool dismissed) {
    if (!employed(g, member)) return;
    StaffMember& m = g.staff[member];
    const int shop = m.shop;
    Shop& s = g.shops[shop];

    // The trait effect is taken off and the member unlisted while the state still reads employed.
    // Setting the member's interest in this shop to kKeptAway makes the shop a poor choice at the
    // next placement.
    apply_trait_effect(g, member, false);
    remove_from_staff(s, m);
    m.interest[shop] = kKeptAway;

    if (shop == g.player_shop) {
        log_staff(g, m, dismissed ? "解雇：%s" : "辞職：%s", kLogLeft);
        char text[256];
        std::snprintf(text, sizeof text, dismissed ? "%sを解雇しました" : "%sが辞職しました！！！",
                      m.name.c_str());
        g.frontend->message_box(text, 0);
        count_lifetime(g, dismissed ? kAllDismissals : kAllResignations);
        remove_from_staff_folders(g, member);
    }

    m.seniority /= 2;
    s.former_staff_months += m.months_employed;
    m.months_employed = 0;
    // This undoes the quota that hire added for each use of the tactic.
    s.pickaxe_quota -= 2 * s.tactic_times_used[kTacticPickaxeQuota];

    // No longer tied to the shop, so that the placement keeps the shop's
    // low interest instead of resetting it as for an applicant.
    m.state = kStaffSeeker;
    m.shop = -1;
    place_job_seeker(g, member);
}

// Each use of the tactic lowers the floor by 12. For example, two uses give 24 hours.
int workshop_hours_floor(const Shop& s) {
    return 48 - 12 * s.tactic_times_used[kTacticShorterHours];
}

int workshop_hours_ceiling(const Shop& s) {
    return s.working_hours_ceiling;
}

void step_next_workshop_hours(GameState& g, int shop, int direction) {
    if (shop < 0 || shop >= kShopCount) return;
    Shop& s = g.shops[shop];
    const int hours = s.next_workshop_hours + (direction > 0 ? 3 : -3);
    // A step that would cross a bound is dropped whole rather than clamped. For example, 48 with a
    // floor of 48 and direction -1 stays at 48.
    if (hours < workshop_hours_floor(s) || hours > workshop_hours_ceiling(s)) return;
    s.next_workshop_hours = hours;
}

void weekly_workshop_hours(GameState& g, int shop) {
    if (g.day % 7 == 0) g.shops[shop].workshop_hours = g.shops[shop].next_workshop_hours;
}

// Every pay folder is emptied first, then each listed employee goes into folder 4 * role + pay
// action. Members beyond a full folder are left out.
void rebuild_pay_folders(GameState& g) {
    for (int p = 0; p < kPayGroupings; ++p) {
        g.view.pay_grouping_count[p] = 0;
        g.view.pay_grouping_height[p] = folder_height_for(0);
    }
    const Shop& s = g.shops[g.player_shop];
    for (int i = 0; i < std::clamp(s.staff_count, 0, kPoolSize); ++i) {
        const int member = s.staff_list[i];
        const int p = pay_grouping_of(g.staff[member]);
        int& count = g.view.pay_grouping_count[p];
        if (count >= kGroupingMembers) continue;
        g.view.pay_grouping[p][count++] = member;
        g.view.pay_grouping_height[p] = folder_height_for(count);
    }
}
