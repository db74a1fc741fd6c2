// Clicks and drags through the applicant, clerk and craftsman windows, the
// way the window manager hands them to the windows' handlers: the pointer
// in content coordinates with this pass's button edges.
#include <gtest/gtest.h>

#include "company/applicant_list.h"
#include "company/gui/company_windows.h"
#include "company/gui/staff_windows.h"
#include "company/pay.h"
#include "company/staff_moves.h"
#include "company/staff_view.h"
#include "staffwin_fixture.h"
#include "ui/play_input.h"

namespace {

class WindowInputTest : public StaffWindowTest {
protected:
    ContentPointer at(int x, int y) {
        ContentPointer p;
        p.x = x;
        p.y = y;
        p.width = 350;
        p.height = 600;
        return p;
    }
    ContentPointer press(int x, int y) {
        ContentPointer p = at(x, y);
        p.pressed = p.held = true;
        return p;
    }
    ContentPointer release(int x, int y) {
        ContentPointer p = at(x, y);
        p.released = true;
        return p;
    }
    // One pass of the window manager over window `window` with pointer p.
    void pass(void (*handler)(GameState&, const ContentPointer&), int window,
              const ContentPointer& p) {
        g().view.hover_kind = window + 1;
        g().view.hover_id = -1;
        handler(g(), p);
        if (p.released) {  // the manager drops the carried item after the handlers
            g().view.carried_item = -1;
            g().view.carry_kind = kCarryNone;
        }
    }
    // Press on one point of a window, release on another (of the same or
    // another window).
    void drag(void (*from)(GameState&, const ContentPointer&), int fx, int fy,
              void (*to)(GameState&, const ContentPointer&), int tx, int ty) {
        pass(from, 4, press(fx, fy));
        pass(to, 4, release(tx, ty));
    }
};

// Staff window geometry: folders from y 78, 40-pixel rows, 4 pixels apart,
// member icons from x 40.
constexpr int kFolder0 = 95, kFolder1 = 140, kFolder2 = 185, kFolder3 = 230;
constexpr int kIcon0 = 60, kIcon1 = 100;

TEST_F(WindowInputTest, AnOfferIsMadeAndTakenBackByClicking) {
    applicant(300, kClerk, 100, 3, true);
    applicant(301, kClerk, 100, 1, true);
    rebuild_applicant_list(g());
    // The clerks' header row is 44..73; the first icon row 74..113 from x 4.
    pass(applicant_window_input, 3, at(30, 60));
    EXPECT_EQ(g().view.hover_id, kHoverApplicantGroup + kClerk);
    pass(applicant_window_input, 3, press(24, 94));
    EXPECT_EQ(g().view.hover_id, 300);
    EXPECT_EQ(m(300).state, kStaffOffered);
    EXPECT_EQ(front.sounds.back(), 6);
    pass(applicant_window_input, 3, press(24, 94));
    EXPECT_EQ(m(300).state, kStaffSeeker);
    EXPECT_EQ(front.sounds.back(), 3);
    pass(applicant_window_input, 3, press(64, 94));
    EXPECT_EQ(m(301).state, kStaffOffered);
    // A press that hits nobody changes nothing.
    pass(applicant_window_input, 3, press(280, 300));
    EXPECT_EQ(m(300).state, kStaffSeeker);
    EXPECT_EQ(m(301).state, kStaffOffered);
    // Tabs: the second press on a tab sorts by it.
    const Rect tab = staff_tab_rect(2);
    pass(applicant_window_input, 3, press(tab.x + 5, tab.y + 13));
    EXPECT_EQ(g().view.applicant_tab, 2);
    EXPECT_EQ(g().view.hover_id, kHoverApplicantTab + 2);
}

TEST_F(WindowInputTest, AClerkIsDraggedToAnotherCounter) {
    pass(clerk_window_input, 4, press(kIcon0, kFolder1));
    EXPECT_EQ(g().view.carried_item, 200);
    EXPECT_EQ(g().view.carry_kind, kCarryClerk);
    pass(clerk_window_input, 4, release(kIcon1 + 80, kFolder0));
    EXPECT_EQ(m(200).next_post, 0);
    EXPECT_EQ(g().view.grouping_count[kShopWeapons + 0], 1);
    EXPECT_EQ(g().view.carried_item, -1);
}

TEST_F(WindowInputTest, ACraftsmanIsPutOnAnotherWeaponLine) {
    // Line 0 (weapon 0: 210, 211), line 1 (weapon 100: 212), then new weapons.
    g().view.new_weapon_list[0] = 150;
    g().view.new_weapon_count = 1;
    drag(craftsman_window_input, kIcon0, kFolder1, craftsman_window_input, 200, kFolder0);
    EXPECT_EQ(m(212).next_post, 0);
    // Line 1 is empty now; line 0 holds three: the new-weapon folder is third.
    drag(craftsman_window_input, kIcon0, kFolder0, craftsman_window_input, kIcon0, kFolder2);
    EXPECT_EQ(m(210).next_post, 150);
    EXPECT_EQ(g().view.production_line[2], 150);
}

TEST_F(WindowInputTest, MembersGoIntoTheRaiseAndDismissFoldersInThePayView) {
    g().month_end_flag = 1;
    g().view.pay_view = 1;
    // Clerks' none folder: 200, 201, 202.
    drag(clerk_window_input, kIcon0, kFolder0, clerk_window_input, 200, kFolder1);
    EXPECT_EQ(m(200).pay_action, kPayRaise);
    drag(clerk_window_input, kIcon0, kFolder0, clerk_window_input, 200, kFolder3);
    EXPECT_EQ(m(201).pay_action, kPayDismiss);
    EXPECT_EQ(m(202).pay_action, kPayNone);
    EXPECT_EQ(m(201).next_post, 2) << "the pay view leaves the shifts alone";
    // The toggle tab brings the shifts back.
    const Rect toggle = staff_tab_rect(kPayToggleTab);
    pass(clerk_window_input, 4, press(toggle.x + 5, toggle.y + 13));
    EXPECT_EQ(g().view.pay_view, 0);
}

TEST_F(WindowInputTest, InvalidDropsChangeNothing) {
    auto snapshot = [&] {
        std::vector<int> v;
        for (int id : {200, 201, 202, 210, 211, 212}) {
            v.push_back(m(id).next_post);
            v.push_back(m(id).pay_action);
        }
        return v;
    };
    const auto before = snapshot();
    // A clerk dropped on the craftsmen's window.
    drag(clerk_window_input, kIcon0, kFolder1, craftsman_window_input, 200, kFolder0);
    // A craftsman dropped on the clerks' window.
    drag(craftsman_window_input, kIcon0, kFolder0, clerk_window_input, 200, kFolder0);
    // A drop beside the folders and one below the last.
    drag(clerk_window_input, kIcon0, kFolder1, clerk_window_input, 335, kFolder0);
    drag(clerk_window_input, kIcon0, kFolder1, clerk_window_input, 100, 600);
    EXPECT_EQ(snapshot(), before);
    // A member who left while carried.
    pass(clerk_window_input, 4, press(kIcon0, kFolder2));
    ASSERT_EQ(g().view.carried_item, 201);
    leave(g(), 201, false);
    pass(clerk_window_input, 4, release(200, kFolder0));
    EXPECT_NE(m(201).next_post, 0);
    EXPECT_EQ(g().view.grouping_count[kShopWeapons], 0);
    // An undeveloped weapon whose team is full refuses another craftsman.
    for (int id : {210, 211, 212}) m(id).next_post = 210;
    g().shops[0].weapon_state[210] = kWeaponDevelopable;
    applicant(213, kCraftsman, 90, 1, true);
    hire(g(), 213, 0);
    const int post = m(213).next_post;
    pick_up(g(), kCarryWeapon, 210);
    pass(craftsman_window_input, 5, release(kIcon0, kFolder0));
    EXPECT_EQ(m(213).next_post, post);
}

TEST_F(WindowInputTest, AClickOnAMemberLeavesTheFolderAsItWas) {
    const std::vector<int> before(g().view.grouping[0],
                                  g().view.grouping[0] + g().view.grouping_count[0]);
    drag(craftsman_window_input, kIcon0, kFolder0, craftsman_window_input, kIcon0, kFolder0);
    EXPECT_EQ(
        std::vector<int>(g().view.grouping[0], g().view.grouping[0] + g().view.grouping_count[0]),
        before);
    EXPECT_EQ(m(210).next_post, 0);
}

TEST_F(WindowInputTest, WorkshopHoursArrowsStepWithinTheBounds) {
    Shop& s = g().shops[0];
    s.next_workshop_hours = 54;
    const Rect up = workshop_hours_arrow(+1), down = workshop_hours_arrow(-1);
    pass(craftsman_window_input, 5, press(up.x + 15, up.y + 19));
    EXPECT_EQ(s.next_workshop_hours, 57);
    pass(craftsman_window_input, 5, press(up.right() - 1, up.bottom() - 1));
    EXPECT_EQ(s.next_workshop_hours, 57) << "the ceiling";
    pass(craftsman_window_input, 5, press(down.right() - 1, down.y));
    EXPECT_EQ(s.next_workshop_hours, 54);
    pass(craftsman_window_input, 5, press(down.x - 1, down.y + 19));  // beside the arrows
    EXPECT_EQ(s.next_workshop_hours, 54);
    EXPECT_EQ(g().view.hover_id, kHoverHours);
    g().view.window_enabled[9] = 0;  // before the tactics window: fixed hours
    pass(craftsman_window_input, 5, press(down.x + 9, down.y + 19));
    EXPECT_EQ(s.next_workshop_hours, 54);
    EXPECT_EQ(g().view.hover_id, kHoverHours);
}

TEST_F(WindowInputTest, LineHeadersCarryTheLineAndSwapOnDrop) {
    pass(craftsman_window_input, 5, press(20, kFolder0));
    EXPECT_EQ(g().view.carried_item, kHoverLine + 0);
    EXPECT_EQ(g().view.carry_kind, kCarryCraftsman);
    pass(craftsman_window_input, 5, release(20, kFolder1));
    EXPECT_EQ(g().view.production_line[0], 100);
    EXPECT_EQ(g().view.production_line[1], 0);
    // An empty line loses its delete mark's press only when empty.
    pass(craftsman_window_input, 5, press(310, 78 + 10));  // line of weapon 100: 212 works there
    EXPECT_EQ(g().view.production_line[0], 100);
    m(212).next_post = 0;
    pass(craftsman_window_input, 5, press(310, 78 + 10));
    EXPECT_EQ(g().view.production_line[0], 0);
    EXPECT_EQ(g().view.production_line[1], -1);
}

TEST_F(WindowInputTest, LogTabsAndRows) {
    add_log(g(), "一", 0, 0);
    add_log(g(), "二", 0, 1);
    ContentPointer p = press(6 + 45 * 2 + 5, 20);  // six tabs share 300 pixels
    p.width = 300;
    pass(log_window_input, 7, p);
    EXPECT_EQ(g().view.log_shop_filter, 2);
    EXPECT_EQ(g().view.hover_id, 1002);
    ContentPointer row = at(100, 44 + 5);
    row.width = 300;
    pass(log_window_input, 7, row);
    EXPECT_EQ(g().view.hover_id, 0);
}

}  // namespace
