// The views and operations behind the applicant, clerk, craftsman, company
// and log windows, without any drawing.
#include "company/staff_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "company/applicant_list.h"
#include "company/company_view.h"
#include "company/pay.h"
#include "company/staff.h"
#include "company/staff_moves.h"
#include "staffwin_fixture.h"
#include "world/event_log.h"

namespace {

// Collects the member ids of a group's icons in display order, so a whole group can be compared
// with a plain Ids list.
std::vector<int> members_of(const ApplicantGroup& grp) {
    std::vector<int> out;
    for (const ApplicantIcon& i : grp.icons) out.push_back(i.member);
    return out;
}

// The same for a staff folder; the order compared is the order in which the view built the icons.
std::vector<int> members_of(const StaffFolder& f) {
    std::vector<int> out;
    for (const StaffIcon& i : f.icons) out.push_back(i.member);
    return out;
}

using Ids = std::vector<int>;

// ------------------------------------------------------------- applicants

class ApplicantListTest : public StaffWindowTest {
protected:
    void SetUp() override {
        StaffWindowTest::SetUp();
        // Each applicant tests one filter or sort key: 302 has every known row cleared for shop 0,
        // 303 is already offered, 304 applies to shop 2, 305 is away, and 300 and 305 are the only
        // craftsmen; the clerks and craftsmen 200 to 212 are already employed.
        applicant(300, kCraftsman, 90, 4, true);
        applicant(301, kClerk, 150, 2, true);
        applicant(302, kClerk, 400, 7, false);  // stamina unknown to the shop
        applicant(303, kClerk, 150, 9, true).state = kStaffOffered;
        applicant(304, kClerk, 500, 1, true, 2);  // applies elsewhere
        applicant(305, kCraftsman, 120, 4, true).state = kStaffAway;
    }
};

// Of the six, 304 (shop 2) and 305 (away) are left out; the clerks follow by level 9, 7, 2, then
// the only remaining craftsman, 300. An offered applicant such as 303 stays on the list.
TEST_F(ApplicantListTest, RebuildKeepsThePlayersApplicantsClerksFirstLargestFirst) {
    rebuild_applicant_list(g());  // tab 0: level
    const Ids list(g().view.applicant_list, g().view.applicant_list + g().view.applicant_count);
    EXPECT_EQ(list, (Ids{303, 302, 301, 300}));
}

TEST_F(ApplicantListTest, EachTabSortsByItsValueUnknownValuesCountAsZero) {
    rebuild_applicant_list(g());
    struct Case {
        int tab;
        Ids clerks;
    } cases[] = {
        // HP: 302's stamina is unknown, so it sorts as 0; 301 and 303 tie
        // and keep the order they had.
        {1, {303, 301, 302}},
        {0, {303, 302, 301}},
    };
    // applicant_tab is set directly, not pressed, so each sort_applicants call works on the list
    // the previous case left: the tab-0 case turns the HP order 303, 301, 302 back into level
    // order. groups[0] holds the clerks and groups[1] the craftsmen, where 300 is alone in every
    // case.
    for (const Case& c : cases) {
        g().view.applicant_tab = c.tab;
        sort_applicants(g());
        const auto groups = applicant_groups(g());
        EXPECT_EQ(members_of(groups[0]), c.clerks) << "tab " << c.tab;
        EXPECT_EQ(members_of(groups[1]), (Ids{300})) << "tab " << c.tab;
    }
}

TEST_F(ApplicantListTest, AnotherTabOnlySelectsTheSelectedOneSorts) {
    rebuild_applicant_list(g());
    // The order before any tab is pressed, to show that merely selecting a tab leaves it as it
    // was.
    const Ids before(g().view.applicant_list, g().view.applicant_list + g().view.applicant_count);
    // Raising 301's level after the build must change nothing until a sort actually runs.
    m(301).level = 50;
    // Pressing a tab other than the selected one returns 1 and only selects it.
    EXPECT_EQ(press_applicant_tab(g(), 6), 1);
    EXPECT_EQ(g().view.applicant_tab, 6);
    EXPECT_EQ(Ids(g().view.applicant_list, g().view.applicant_list + g().view.applicant_count),
              before);
    // Going from 6 back to 0 is again only a selection, so the stale level order remains.
    press_applicant_tab(g(), 0);
    EXPECT_EQ(Ids(g().view.applicant_list, g().view.applicant_list + g().view.applicant_count),
              before);
    press_applicant_tab(g(), 0);  // the selected tab again: sorted by level now
    EXPECT_EQ(g().view.applicant_list[0], 301);
    // Tabs run from 0 to 6; 7 and -1 return 0 and leave the selected tab unchanged.
    EXPECT_EQ(press_applicant_tab(g(), 7), 0);  // no such tab
    EXPECT_EQ(press_applicant_tab(g(), -1), 0);
    EXPECT_EQ(g().view.applicant_tab, 0);
}

TEST_F(ApplicantListTest, ValuesShowQuestionMarksForWhatTheShopDoesNotKnow) {
    // These are references, so the trait set through m(301) below is seen through known.
    const StaffMember& known = m(301);
    const StaffMember& hidden = m(302);
    m(301).trait = kTraitSoundSleeper;  // 快眠
    // The level tab prints "L" and the level, 2 for 301. person() gives 301 a desired wage of 150
    // + 301 % 20 = 151, which tab 6 prints in tenths.
    EXPECT_EQ(applicant_value(g(), known, 0), "L2");
    EXPECT_EQ(applicant_value(g(), known, 1), std::to_string(stamina_rating(known)));
    EXPECT_EQ(applicant_value(g(), known, 4), "快眠");
    EXPECT_EQ(applicant_value(g(), known, 6), "15.1");  // desired wage 151 -> 15.1 (万)
    // All of 302's known rows were cleared for shop 0, so tabs 1 to 5 hide their values.
    for (int tab = 1; tab <= 5; ++tab) EXPECT_EQ(applicant_value(g(), hidden, tab), "???") << tab;
    EXPECT_EQ(applicant_value(g(), hidden, 0), "L7");  // the level is always known
}

TEST_F(ApplicantListTest, StaleEntriesAndOffersInTheView) {
    // Built while 301 is still a seeker, so the stored list still holds it.
    rebuild_applicant_list(g());
    m(301).state = kStaffEmployed;  // hired since the list was built
    // applicant_groups checks every stored id again and drops 301, now employed; the remaining
    // clerks keep the level order 303, 302.
    const auto groups = applicant_groups(g());
    EXPECT_EQ(members_of(groups[0]), (Ids{303, 302}));
    // The offered flag follows the member's state, and only 303 was set to kStaffOffered.
    EXPECT_TRUE(groups[0].icons[0].offered);
    EXPECT_FALSE(groups[0].icons[1].offered);
}

TEST_F(ApplicantListTest, ApplicantStatusPanelHasFiveRowsWithUnknownsHidden) {
    const StatusPanel p = status_panel(g(), 302);
    ASSERT_EQ(p.rows.size(), 5u);
    EXPECT_EQ(p.condition, "求職中");
    EXPECT_EQ(p.rows[0].value, "???");
    EXPECT_EQ(p.rows[0].bar, 0);
    EXPECT_EQ(p.trait_name, "？？？");
    EXPECT_EQ(p.trait_description, "どんな特徴があるか分からない");
    EXPECT_EQ(p.rows[4].label, "給料");
    // The panel says how to offer, and once offered, how to withdraw.
    EXPECT_EQ(p.hint, kOfferHint);
    // The hint and the condition text both switch on 303's offered state.
    EXPECT_EQ(status_panel(g(), 303).hint, kWithdrawHint);
    EXPECT_EQ(status_panel(g(), 303).condition, "内定中");
}

// ------------------------------------------------------ clerks, craftsmen

TEST_F(StaffWindowTest, ClerkShiftViewHasTheFourCountersInOrder) {
    // After the fixture's hires, clerks 200, 201 and 202 sit on counters 1, 2 and 3. Folder i
    // holds counter i, so folder 0 is empty.
    const StaffWindowView v = staff_window_view(g(), kClerk);
    ASSERT_EQ(v.folders.size(), 4u);
    EXPECT_EQ(members_of(v.folders[0]), Ids{});
    EXPECT_EQ(members_of(v.folders[1]), (Ids{200}));
    EXPECT_EQ(members_of(v.folders[2]), (Ids{201}));
    EXPECT_EQ(members_of(v.folders[3]), (Ids{202}));
    // A counter folder hovers as kHoverCounter plus its counter, and staff_tooltip turns that id
    // back into the counter's tooltip.
    EXPECT_EQ(v.folders[2].hover_id, kHoverCounter + 2);
    EXPECT_EQ(staff_tooltip(g(), kClerk, v.folders[2].hover_id), "シフト・斧売り場@");
}

TEST_F(StaffWindowTest, CraftsmanShiftViewFollowsTheProductOrderThenNewWeapons) {
    // 100 is listed to show that a weapon that is already a production line gets no new-weapons
    // entry.
    g().view.new_weapon_list[0] = 150;
    g().view.new_weapon_list[1] = 100;  // already a line: not offered again
    g().view.new_weapon_count = 2;
    const StaffWindowView v = staff_window_view(g(), kCraftsman);
    // One folder for each production line (0 and 100), then one last folder for the new weapons
    // that remain.
    ASSERT_EQ(v.folders.size(), 3u);
    EXPECT_EQ(v.folders[0].target, 0);
    EXPECT_EQ(members_of(v.folders[0]), (Ids{210, 211}));  // in the order they joined
    EXPECT_EQ(v.folders[1].target, 100);
    EXPECT_EQ(members_of(v.folders[1]), (Ids{212}));
    EXPECT_EQ(v.folders[2].kind, kFolderNewWeapons);
    EXPECT_EQ(v.folders[2].weapons, (Ids{150}));
}

TEST_F(StaffWindowTest, MovingAClerkChangesItsNextPostAndFolderOnly) {
    // post is today's counter; next_post is the one that applies from the next day.
    const int today = m(200).post;
    EXPECT_EQ(move_to_post(g(), 200, 3), 1);
    EXPECT_EQ(m(200).next_post, 3);
    EXPECT_EQ(m(200).post, today);  // today's counter stays until the next day
    // The view groups by next_post, so 200 leaves folder 1 and is appended after 202 in folder 3.
    const StaffWindowView v = staff_window_view(g(), kClerk);
    EXPECT_EQ(members_of(v.folders[1]), Ids{});
    EXPECT_EQ(members_of(v.folders[3]), (Ids{202, 200}));
    // Clerk groupings sit after the weapon slots, at kShopWeapons plus the counter; counter 3 now
    // holds two members.
    EXPECT_EQ(g().view.grouping_count[kShopWeapons + 3], 2);
}

TEST_F(StaffWindowTest, RefusedMovesChangeNothing) {
    struct Case {
        const char* why;
        int member, post;
    } cases[] = {
        {"no such counter", 200, 4},          {"a locked weapon", 210, 300},
        {"not an employee", 302, 1},          {"outside the pool", 900, 1},
        {"a weapon past the last", 210, 400},
    };
    for (const Case& c : cases) {
        // Ids of kPoolSize or more have no StaffMember to read, so next_post is checked only for
        // members inside the pool.
        const int before = c.member < kPoolSize ? m(c.member).next_post : 0;
        EXPECT_EQ(move_to_post(g(), c.member, c.post), 0) << c.why;
        if (c.member < kPoolSize) {
            EXPECT_EQ(m(c.member).next_post, before) << c.why;
        }
    }
    // A member of another shop is not the player's to move.
    applicant(320, kClerk, 100, 1, true, 1);
    // 320 applies to shop 1 and is hired by shop 1, so the player's window refuses both a move and
    // a pay drop for it.
    hire(g(), 320, 1);
    EXPECT_EQ(move_to_post(g(), 320, 0), 0);
    EXPECT_EQ(move_to_pay_folder(g(), 320, kPayDismiss), 0);
    EXPECT_EQ(m(320).pay_action, kPayNone);
}

TEST_F(StaffWindowTest, AnUndevelopedWeaponTakesThreeCraftsmenADevelopedOneAny) {
    // A fourth craftsman, hired by the player, so the team can be overfilled.
    applicant(213, kCraftsman, 90, 1, true);
    hire(g(), 213, 0);
    // 150 is only developable. The first craftsman moved onto it also adds it as a production
    // line.
    EXPECT_EQ(move_to_post(g(), 210, 150), 1);
    EXPECT_EQ(move_to_post(g(), 211, 150), 1);
    EXPECT_EQ(move_to_post(g(), 212, 150), 1);
    EXPECT_EQ(move_to_post(g(), 213, 150), 0) << "the team of an undeveloped weapon is full";
    // Only the three accepted moves count.
    EXPECT_EQ(craftsmen_on_weapon(g(), 150), 3);
    EXPECT_EQ(move_to_post(g(), 212, 150), 1) << "one already on it may stay";
    g().shops[0].weapon_state[150] = kWeaponDeveloped;
    EXPECT_EQ(move_to_post(g(), 213, 150), 1) << "a developed weapon takes anyone";
    // The weapon joined the production lines once, at the end.
    EXPECT_EQ(production_line_count(g()), 3);
    EXPECT_EQ(g().view.production_line[2], 150);
}

TEST_F(StaffWindowTest, LinesAreRemovedOnlyWhenEmptyAndSwap) {
    // A line is removed only while no craftsman has it as a post, and 212 still works on 100.
    EXPECT_EQ(remove_production_line(g(), 100), 0) << "212 still works on it";
    EXPECT_EQ(move_to_post(g(), 212, 0), 1);
    EXPECT_EQ(remove_production_line(g(), 100), 1);
    EXPECT_EQ(production_line_count(g()), 1);
    // The freed slot reads -1 and the count drops to one.
    EXPECT_EQ(g().view.production_line[1], -1);
    EXPECT_EQ(swap_production_lines(g(), 0, 150), 1);  // 150 joins, then swaps
    EXPECT_EQ(g().view.production_line[0], 150);
    EXPECT_EQ(g().view.production_line[1], 0);
}

TEST_F(StaffWindowTest, MovingALineToAWeaponKeepsTheTeamLimit) {
    applicant(213, kCraftsman, 90, 1, true);
    hire(g(), 213, 0);
    move_to_post(g(), 213, 0);
    applicant(214, kCraftsman, 90, 1, true);
    hire(g(), 214, 0);
    move_to_post(g(), 214, 0);
    // 210 and 211 from the fixture, plus 213 and 214, all work on weapon 0.
    EXPECT_EQ(craftsmen_on_weapon(g(), 0), 4);
    // The call returns how many craftsmen moved. Here three of the four go, and the fourth stays
    // on weapon 0.
    EXPECT_EQ(move_line_to_weapon(g(), 0, 210), 3);  // 210 is not developed: three at most
    EXPECT_EQ(craftsmen_on_weapon(g(), 210), 3);
    EXPECT_EQ(craftsmen_on_weapon(g(), 0), 1);
}

TEST_F(StaffWindowTest, APayDropSetsThePayActionAndItsFolder) {
    EXPECT_EQ(move_to_pay_folder(g(), 201, kPayRaise), 1);
    EXPECT_EQ(move_to_pay_folder(g(), 211, kPayDismiss), 1);
    // Pay folder 4 is refused, and 211's earlier dismissal is left in place.
    EXPECT_EQ(move_to_pay_folder(g(), 211, 4), 0);
    EXPECT_EQ(m(211).pay_action, kPayDismiss);
    // With pay_view set, staff_window_view builds each role's four pay folders, indexed by pay
    // action, in place of the shift folders.
    g().view.pay_view = 1;
    const StaffWindowView clerks = staff_window_view(g(), kClerk);
    ASSERT_EQ(clerks.folders.size(), 4u);
    EXPECT_EQ(members_of(clerks.folders[kPayRaise]), (Ids{201}));
    // Members without a pay action stay in the kPayNone folder, in hire order.
    EXPECT_EQ(members_of(clerks.folders[kPayNone]), (Ids{200, 202}));
    const StaffWindowView craftsmen = staff_window_view(g(), kCraftsman);
    EXPECT_EQ(members_of(craftsmen.folders[kPayDismiss]), (Ids{211}));
    EXPECT_EQ(craftsmen.folders[kPayDismiss].hover_id, kHoverPayFolder + 3);
}

TEST_F(StaffWindowTest, TabsSortTheCurrentViewAndTheToggleWorksOnlyAtMonthEnd) {
    // Clerks on one counter, sorted by level (tab 1) then by HP (tab 0).
    move_to_post(g(), 201, 0);
    // With 201 moved first, counter 0's grouping reads 201, 202, 200 before any sort.
    move_to_post(g(), 202, 0);
    move_to_post(g(), 200, 0);
    // The first press of a newly chosen tab only selects it, so the moving order stands.
    press_staff_tab(g(), kClerk, 1);  // select
    EXPECT_EQ(g().view.grouping[kShopWeapons][0], 201);
    press_staff_tab(g(), kClerk, 1);  // sort: levels 9, 5, 3
    EXPECT_EQ(Ids(g().view.grouping[kShopWeapons], g().view.grouping[kShopWeapons] + 3),
              (Ids{201, 202, 200}));
    press_staff_tab(g(), kClerk, 0);
    press_staff_tab(g(), kClerk, 0);  // stamina 300, 120, 80
    EXPECT_EQ(Ids(g().view.grouping[kShopWeapons], g().view.grouping[kShopWeapons] + 3),
              (Ids{201, 200, 202}));

    // The pay toggle is refused while month_end_flag is clear.
    press_staff_tab(g(), kClerk, kPayToggleTab);
    EXPECT_EQ(g().view.pay_view, 0) << "no pay view outside the month end";
    g().month_end_flag = 1;
    // Once the flag is set, the toggle works from either role's window.
    press_staff_tab(g(), kCraftsman, kPayToggleTab);
    EXPECT_EQ(g().view.pay_view, 1);
    // In the pay view the role's pay folders are sorted.
    press_staff_tab(g(), kCraftsman, 0);
    // Pay groupings take four slots per role. All three craftsmen have no pay action and sit at 4
    // × kCraftsman, sorted by stamina 250, 180, 100.
    const int none = 4 * kCraftsman;
    EXPECT_EQ(Ids(g().view.pay_grouping[none], g().view.pay_grouping[none] + 3),
              (Ids{211, 212, 210}));
    // A second toggle at the month end goes back to the shift view.
    press_staff_tab(g(), kCraftsman, kPayToggleTab);
    EXPECT_EQ(g().view.pay_view, 0);
    g().view.pay_view = 1;
    g().month_end_flag = 0;
    // With the flag cleared, any tab press drops the pay view.
    press_staff_tab(g(), kClerk, 3);
    EXPECT_EQ(g().view.pay_view, 0) << "the month is over: back to the shifts";
    // Tab 8 is not a valid tab and returns 0.
    EXPECT_EQ(press_staff_tab(g(), kClerk, 8), 0);
}

TEST_F(StaffWindowTest, SatisfactionSortUsesWageOverDesiredWage) {
    // Tab 6 sorts by wage × 10 / desired wage: 100 × 10 / 200 = 5.
    m(200).wage = 100;
    m(200).desired_wage = 200;  // 5
    m(201).wage = 300;
    m(201).desired_wage = 1;  // counts as 1: 3000
    m(202).wage = 150;
    m(202).desired_wage = 0;  // counts as 1
    EXPECT_EQ(staff_sort_value(m(200), 6), 5);
    EXPECT_EQ(staff_sort_value(m(201), 6), 3000);
    // 150 × 10 / 1 = 1500, as a desired wage of zero is treated as one.
    EXPECT_EQ(staff_sort_value(m(202), 6), 1500);
    // Tab 5 sorts by company spirit with the fraction dropped, so 70.9 gives 70.
    m(200).company_spirit = 70.9;
    EXPECT_EQ(staff_sort_value(m(200), 5), 70);
}

TEST_F(StaffWindowTest, MembersTheFoldersLostAreStillShownOnce) {
    // A folder list that lost a member and holds a stranger: the view shows
    // every employee once, in the folder of its post.
    g().view.grouping_count[kShopWeapons + 1] = 0;
    // A non-employee, 300, is written after 201 in counter 2's list, and that count is raised to
    // 2.
    g().view.grouping[kShopWeapons + 2][1] = 300;  // not an employee
    g().view.grouping_count[kShopWeapons + 2] = 2;
    // Counter 1's list was emptied, yet 200 is back in folder 1, and the stranger 300 is not
    // shown.
    const StaffWindowView v = staff_window_view(g(), kClerk);
    EXPECT_EQ(members_of(v.folders[1]), (Ids{200}));
    EXPECT_EQ(members_of(v.folders[2]), (Ids{201}));
}

TEST_F(StaffWindowTest, EmployeeStatusPanelHasEightRows) {
    // feat 37 shows as 3.7 in the last row's note, and days_worked fills that row's value.
    m(210).feat = 37;
    m(210).days_worked = 12;
    m(210).hp = 50;
    const StatusPanel p = status_panel(g(), 210);
    ASSERT_EQ(p.rows.size(), 8u);
    EXPECT_EQ(p.rows[1].label, "製造");
    EXPECT_EQ(p.rows[2].label, "開発");
    // With hp at 50, row 0's overlay is half its bar.
    EXPECT_EQ(p.rows[0].overlay, p.rows[0].bar / 2);
    EXPECT_EQ(p.rows[7].value, "12");
    EXPECT_EQ(p.rows[7].note, "閃き 3.7");
    const StatusPanel c = status_panel(g(), 200);
    // Clerks get their own labels for rows 1 and 2, and an employee's panel has no hint.
    EXPECT_EQ(c.rows[1].label, "客捌");
    EXPECT_EQ(c.rows[2].label, "接客");
    EXPECT_TRUE(c.hint.empty());
}

TEST_F(StaffWindowTest, WorkingHoursLine) {
    Shop& s = g().shops[0];
    // Hours count 10-minute steps from 8:00. 54 steps are 540 minutes, ending at 17:00; 57 steps
    // end at 17:30.
    s.workshop_hours = 54;       // 8:00 to 17:00
    s.next_workshop_hours = 57;  // 17:30 from next week
    const WorkingHours h = staff_window_view(g(), kCraftsman).hours;
    EXPECT_EQ(h.end_hour, 17);
    EXPECT_EQ(h.end_minute, 0);
    EXPECT_EQ(h.next_end_hour, 17);
    EXPECT_EQ(h.next_end_minute, 30);
    // next_bar is 3 × 57 = 171, and trend 1 marks next week's hours as longer.
    EXPECT_EQ(h.next_bar, 171);
    EXPECT_EQ(h.trend, 1);
    EXPECT_TRUE(h.adjustable);
    // With window_enabled[9] cleared, the craftsmen's hours tooltip gains a second line. The
    // clerks' tooltip is a single fixed line.
    g().view.window_enabled[9] = 0;
    EXPECT_EQ(staff_tooltip(g(), kCraftsman, kHoverHours), "工房稼動時間@変更出来ません@");
    EXPECT_EQ(staff_tooltip(g(), kClerk, kHoverHours), "営業時間は変更出来ません@");
}

// ---------------------------------------------------------- company, log

TEST_F(StaffWindowTest, CompanyTooltipsAndUsedTactics) {
    // company_tooltip maps a hover id to its text; ids 0, 6 and 16 have text, while 17 returns an
    // empty string.
    EXPECT_EQ(company_tooltip(g(), 0), "社名@");
    EXPECT_EQ(company_tooltip(g(), 6), "休日数@定休日＆ローテーション休日数@");
    EXPECT_EQ(company_tooltip(g(), 16), "新聞社株@株主ボーナス:宣伝効果+1%/10%@");
    EXPECT_EQ(company_tooltip(g(), 17), "");
    // Only tactic 61 is both listed and used, so it is the only one that appears.
    g().data.tactics[61].list_flag = 1;
    g().data.tactics[62].list_flag = 0;  // used but not listed
    g().data.tactics[61].name = "資金調達";
    g().data.tactics[61].summary = "お金を借りる--利子に注意";
    g().shops[0].tactic_times_used[61] = 2;
    g().shops[0].tactic_times_used[62] = 1;
    const auto groups = used_tactic_groups(g());
    // Used tactics come in five groups. Tactic 61 falls in group 1 with its use count of 2, and
    // group 0 is empty.
    ASSERT_EQ(groups.size(), 5u);
    EXPECT_EQ(groups[1].tactics, (Ids{61}));
    EXPECT_EQ(groups[1].times, (Ids{2}));
    EXPECT_TRUE(groups[0].tactics.empty());
    // The tooltip splits the summary at "--", ends each part with "@", and then adds the use
    // count.
    EXPECT_EQ(company_tooltip(g(), kHoverUsedTactic + 61),
              "資金調達@お金を借りる@利子に注意@使用回数 2@");
}

TEST_F(StaffWindowTest, LogTabsFilterByShopNewestFirst) {
    // Cleared so that only the four entries below are shown.
    g().log.clear();
    g().day = 0;
    // The last argument is the shop. Shop 5 is beyond shop_count 5, so "三" appears only under the
    // all tab.
    add_log(g(), "一", 0, 0);
    g().day = 29;
    add_log(g(), "二", 0, 2);
    add_log(g(), "三", 0, 5);
    g().day = 340;
    add_log(g(), "四", 0, 0);
    const auto tabs = log_tabs(g());
    // Tab 0 shows all, tab 1 the player's shop 0, and tabs 2 to 5 rival shops 1 to 4.
    ASSERT_EQ(tabs.size(), 6u);  // all, own, four rivals
    EXPECT_EQ(tabs[2].shop, 1);
    EXPECT_EQ(tabs[3].shop, 2);
    auto texts = [&] {
        std::vector<std::string> out;
        for (const LogRow& r : log_rows(g())) out.push_back(r.text);
        return out;
    };
    // log_rows lists the newest entry first.
    EXPECT_EQ(texts(), (std::vector<std::string>{"四", "三", "二", "一"}));
    EXPECT_EQ(press_log_tab(g(), 1), 1);
    // Tab 1 keeps only shop 0's entries.
    EXPECT_EQ(texts(), (std::vector<std::string>{"四", "一"}));
    press_log_tab(g(), 3);
    EXPECT_EQ(texts(), (std::vector<std::string>{"二"}));
    // The year is padded to four characters, and the month and day to two each.
    EXPECT_EQ(log_rows(g())[0].date, " 200/ 2/ 2");
    EXPECT_EQ(log_date(340), " 201/ 1/ 5");
    EXPECT_EQ(press_log_tab(g(), 6), 0) << "past the last shop";
    // log_shop_filter stores the tab index 3, not the shop 2 it shows. A refused press leaves it
    // unchanged.
    EXPECT_EQ(g().view.log_shop_filter, 3);
    // Rows from 1000 on would read as tabs: they hover from 10000.
    EXPECT_EQ(log_row_of_hover(log_row_hover_id(5)), 5);
    EXPECT_EQ(log_row_of_hover(log_row_hover_id(1003)), 1003);
    // A tab's hover id is not a row, so it maps to -1.
    EXPECT_EQ(log_row_of_hover(kHoverLogTab + 3), -1);
    press_log_tab(g(), 0);
    // Under the all tab, row 1 is the second-newest entry, "三" from day 29; the tooltip gives its
    // date and text, each ending in "@".
    EXPECT_EQ(log_tooltip(g(), log_row_hover_id(1)), " 200/ 2/ 2@三@");
    press_log_tab(g(), 3);
    g().shop_count = 1;  // a one-shop mode: all and own only
    // With a single shop, only the all and own tabs remain.
    EXPECT_EQ(log_tabs(g()).size(), 2u);
    EXPECT_EQ(texts(), (std::vector<std::string>{"四", "三", "二", "一"}))
        << "a stale tab shows all";
}

}  // namespace
