// Windows 3 to 7 on the real play screen (headless backend), with a company
// of 30 staff after 60 days: scripted clicks and drags through the frame as
// a player makes them, and pictures of every tab (staffwin_shots/ in the
// folder ZV_TEST_PICTURES names, for a person to look at).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/gui/screen_fixture.h"
#include "app/gui/toolkit.h"
#include "app/input.h"
#include "company/applicant_list.h"
#include "company/company_status.h"
#include "company/company_view.h"
#include "company/gui/staff_windows.h"
#include "company/pay.h"
#include "company/recruitment.h"
#include "company/staff_moves.h"
#include "company/staff_view.h"
#include "kit/kit.h"
#include "support/test_pictures.h"
#include "tests/support/play_screen_suite.h"
#include "tests/support/scripted_play.h"
#include "ui/gui/play_screen.h"
#include "ui/windows.h"
#include "world/game_state.h"
#include "world/presenter.h"

namespace {

class StaffScreen : public PlayScreenSuite<60> {
protected:
    static void SetUpTestSuite() {
        PlayScreenSuite::SetUpTestSuite();
        GameState& g = *fixture_->game;
        // Top the player's company up to 30 people from the job seekers.
        const int shop = g.player_shop;
        for (int i = 100; i < kPoolSize && g.shops[shop].staff_count < 30; ++i) {
            if (g.staff[i].state != kStaffSeeker) continue;
            g.staff[i].shop = shop;
            hire(g, i, shop);
        }
        rebuild_applicant_list(g);
        bonus_list(g);
    }
    void SetUp() override {
        PlayScreenSuite::SetUp();
        g_->month_end_flag = 0;
        g_->view.pay_view = 0;
    }

    // Opens window i alone at its new-game place, in front.
    GameWindow& show(int i) {
        for (GameWindow& w : g_->view.windows) w.open = 0;
        open_window(g_->view, i);
        GameWindow& w = g_->view.windows[i];
        w.height = 600;
        w.y = 120;
        return w;
    }
    // Screen position of content point (cx, cy) of window i.
    int sx(int i, int cx) { return g_->view.windows[i].x + cx; }
    int sy(int i, int cy) { return g_->view.windows[i].y + 28 + cy; }

    // The first member of a staff window folder and where its icon is.
    struct Found {
        int member = -1, folder = -1, cx = 0, cy = 0;
    };
    Found first_in(int role, int folder_kind, int except_target = -1) {
        const StaffWindowView v = staff_window_view(*g_, role);
        int y = 78;
        for (std::size_t f = 0; f < v.folders.size(); ++f) {
            const StaffFolder& fo = v.folders[f];
            if (fo.kind == folder_kind && !fo.icons.empty() && fo.target != except_target)
                return {fo.icons[0].member, int(f), 60, y + 20};
            y += folder_height_for(fo.count()) + 4;
        }
        return {};
    }
    // Content y of the middle of folder index f's first row.
    int folder_y(int role, int f) {
        const StaffWindowView v = staff_window_view(*g_, role);
        int y = 78;
        for (int k = 0; k < f; ++k) y += folder_height_for(v.folders[std::size_t(k)].count()) + 4;
        return y + 20;
    }
};

TEST_F(StaffScreen, TheCompanyHasThirtyStaffAndApplicants) {
    EXPECT_EQ(g_->shops[g_->player_shop].staff_count, 30);
    EXPECT_GT(g_->view.applicant_count, 0) << "the daily rebuild fills the applicant list";
    for (int i = 0; i < g_->view.applicant_count; ++i)
        EXPECT_TRUE(is_player_applicant(*g_, g_->staff[g_->view.applicant_list[i]]));
}

TEST_F(StaffScreen, AnOfferIsMadeAndTakenBack) {
    show(3);
    const auto groups = applicant_groups(*g_);
    const int role = groups[0].icons.empty() ? 1 : 0;
    ASSERT_FALSE(groups[std::size_t(role)].icons.empty());
    const int member = groups[std::size_t(role)].icons[0].member;
    // The first icon of the group: below the 30-pixel header of each group
    // before it (an empty group keeps one row).
    int cy = 44 + 30 + 20;
    if (role == 1)
        cy += 30 + (groups[0].icons.empty() ? 1 : (int(groups[0].icons.size()) + 6) / 7) * 40 + 4;
    InputScript s;
    s.at(0).click(sx(3, 24), sy(3, cy));
    s.run(*g_, 3);
    EXPECT_EQ(g_->staff[member].state, kStaffOffered);
    InputScript t;
    t.at(0).click(sx(3, 24), sy(3, cy));
    t.run(*g_, 3);
    EXPECT_EQ(g_->staff[member].state, kStaffSeeker);
}

TEST_F(StaffScreen, AClerkMovesToAnotherCounter) {
    show(4);
    const Found c = first_in(kClerk, kFolderCounter);
    ASSERT_GE(c.member, 0);
    const int to = (g_->staff[c.member].next_post + 1) % 4;
    InputScript s;
    s.at(0).drag(sx(4, c.cx), sy(4, c.cy), sx(4, 300), sy(4, folder_y(kClerk, to)));
    s.run(*g_, 8);
    EXPECT_EQ(g_->staff[c.member].next_post, to);
    EXPECT_EQ(g_->view.carried_item, -1);
}

TEST_F(StaffScreen, ACraftsmanMovesToAnotherWeaponLine) {
    show(5);
    const Found c = first_in(kCraftsman, kFolderLine);
    ASSERT_GE(c.member, 0);
    // Another line whose weapon takes him.
    const StaffWindowView v = staff_window_view(*g_, kCraftsman);
    int target = -1;
    for (std::size_t f = 0; f < v.folders.size(); ++f) {
        const StaffFolder& fo = v.folders[f];
        if (fo.kind == kFolderLine && int(f) != c.folder &&
            weapon_takes_craftsman(*g_, fo.target, c.member))
            target = int(f);
    }
    if (target < 0) {  // one line only: give him a second one first
        ASSERT_EQ(add_production_line(*g_, kPickaxe), 1);
        target = int(staff_window_view(*g_, kCraftsman).folders.size()) - 2;
    }
    const int weapon = staff_window_view(*g_, kCraftsman).folders[std::size_t(target)].target;
    InputScript s;
    s.at(0).drag(sx(5, c.cx), sy(5, c.cy), sx(5, 300), sy(5, folder_y(kCraftsman, target)));
    s.run(*g_, 8);
    EXPECT_EQ(g_->staff[c.member].next_post, weapon);
}

TEST_F(StaffScreen, MonthEndRaiseAndDismissal) {
    open_month_end_windows(*g_);
    g_->view.running_speed = 0;
    show(4);
    const Found a = first_in(kClerk, kFolderPay);
    ASSERT_GE(a.member, 0);
    const int raise_y = folder_y(kClerk, kPayRaise);
    InputScript s;
    s.at(0).drag(sx(4, a.cx), sy(4, a.cy), sx(4, 300), sy(4, raise_y));
    s.run(*g_, 8);
    EXPECT_EQ(g_->staff[a.member].pay_action, kPayRaise);
    const Found b = first_in(kClerk, kFolderPay);
    ASSERT_GE(b.member, 0);
    ASSERT_NE(b.member, a.member);
    InputScript t;
    t.at(0).drag(sx(4, b.cx), sy(4, b.cy), sx(4, 300), sy(4, folder_y(kClerk, kPayDismiss)));
    t.run(*g_, 8);
    EXPECT_EQ(g_->staff[b.member].pay_action, kPayDismiss);
    // Back to the shifts with the toggle tab, and nothing moved there.
    InputScript u;
    const Rect toggle = staff_tab_rect(kPayToggleTab);
    u.at(0).click(sx(4, toggle.x + 10), sy(4, toggle.y + 13));
    u.run(*g_, 3);
    EXPECT_EQ(g_->view.pay_view, 0);
}

TEST_F(StaffScreen, InvalidDropsChangeNothing) {
    // A clerk carried from window 4 and dropped on the craftsmen's window 5.
    GameWindow& w4 = show(4);
    w4.x = 0;
    open_window(g_->view, 5);
    GameWindow& w5 = g_->view.windows[5];
    w5.x = 420;
    w5.y = 120;
    w5.height = 600;
    const Found c = first_in(kClerk, kFolderCounter);
    ASSERT_GE(c.member, 0);
    const int post = g_->staff[c.member].next_post, pay = g_->staff[c.member].pay_action;
    InputScript s;
    s.at(0).drag(sx(4, c.cx), sy(4, c.cy), sx(5, 200), sy(5, folder_y(kCraftsman, 0)));
    s.run(*g_, 8);
    EXPECT_EQ(g_->staff[c.member].next_post, post);
    EXPECT_EQ(g_->staff[c.member].pay_action, pay);
    // Dropped beside the folders of its own window.
    InputScript t;
    t.at(0).drag(sx(4, c.cx), sy(4, c.cy), sx(4, 335), sy(4, folder_y(kClerk, (post + 1) % 4)));
    t.run(*g_, 8);
    EXPECT_EQ(g_->staff[c.member].next_post, post);
    EXPECT_EQ(g_->view.carried_item, -1);
}

void save(const std::string& name) {
    EXPECT_EQ(kit::save_screenshot_png(test_picture_path("staffwin_shots/" + name + ".png")), 1);
}

bool drawn(const std::vector<kit::DrawCall>& calls, const std::string& text) {
    for (const kit::DrawCall& c : calls)
        if (c.kind == kit::DrawCall::Text && c.text == text) return true;
    return false;
}

// The text drawn whole, or its start followed by the mark of a cut line.
bool drawn_or_cut(const std::vector<kit::DrawCall>& calls, const std::string& text) {
    const std::string mark = "…";
    for (const kit::DrawCall& c : calls) {
        if (c.kind != kit::DrawCall::Text) continue;
        if (c.text == text) return true;
        const std::size_t kept = c.text.size() - std::min(c.text.size(), mark.size());
        if (kept > 0 && c.text.compare(kept, std::string::npos, mark) == 0 &&
            text.compare(0, kept, c.text, 0, kept) == 0)
            return true;
    }
    return false;
}

// Every tab of windows 3 to 7 as the play screen draws them: each shows the
// values its view gives for the tab (the first folder's members at least),
// the pay toggle names the view it switches to, and each log tab shows its
// newest entry. The pictures are kept for a person to look at.
TEST_F(StaffScreen, PicturesOfEveryTab) {
    std::vector<kit::DrawCall> calls;
    auto frame = [&] {
        calls.clear();
        kit::use_recorder(&calls);
        draw_play_screen(*g_, input(), 1024, 768);
        kit::use_recorder(nullptr);
    };
    for (GameWindow& w : g_->view.windows) w.open = 0;
    const int xs[5] = {0, 316, 672, 0, 310};
    for (int i = 3; i <= 5; ++i) {
        open_window(g_->view, i);
        GameWindow& w = g_->view.windows[i];
        w.x = xs[i - 3];
        w.y = 100;
        w.height = 660;
    }
    for (int tab = 0; tab < 7; ++tab) {
        for (int pay = 0; pay < 2; ++pay) {
            g_->view.applicant_tab = tab;
            g_->view.staff_tab = tab;
            g_->view.pay_view = pay;
            g_->month_end_flag = pay;
            frame();
            SCOPED_TRACE("tab " + std::to_string(tab) + (pay ? " pay" : ""));
            for (int role : {kClerk, kCraftsman}) {
                const StaffWindowView v = staff_window_view(*g_, role);
                if (v.toggle_shown) {
                    EXPECT_TRUE(drawn(calls, v.pay_view ? "勤務" : "給与"));
                }
                ASSERT_FALSE(v.folders.empty());
                const auto first = std::find_if(v.folders.begin(), v.folders.end(),
                                                [](const StaffFolder& f) { return f.count() > 0; });
                ASSERT_NE(first, v.folders.end()) << role;
                for (const StaffIcon& icon : first->icons) {
                    if (!icon.value.empty()) {
                        EXPECT_TRUE(drawn(calls, icon.value)) << role;
                    }
                }
            }
            const std::vector<ApplicantGroup> groups = applicant_groups(*g_);
            for (std::size_t k = 0; !groups.empty() && k < groups[0].icons.size(); ++k) {
                if (!groups[0].icons[k].value.empty()) {
                    EXPECT_TRUE(drawn(calls, groups[0].icons[k].value));
                }
            }
            save("staff-tab" + std::to_string(tab) + (pay ? "-pay" : ""));
        }
    }
    for (GameWindow& w : g_->view.windows) w.open = 0;
    for (int i = 6; i <= 7; ++i) {
        open_window(g_->view, i);
        GameWindow& w = g_->view.windows[i];
        w.x = xs[i - 3];
        w.y = 100;
        w.height = 660;
    }
    for (int tab = 0; tab < 6; ++tab) {
        g_->view.log_shop_filter = tab;
        frame();
        const std::vector<int> rows = log_shown(*g_);
        if (!rows.empty()) {
            EXPECT_TRUE(drawn_or_cut(calls, log_row(*g_, rows[0]).text)) << tab;
        }
        draw_status_panel(*g_, g_->shops[g_->player_shop].staff_list[0], 640, 120);
        if (g_->view.applicant_count > 0)
            draw_status_panel(*g_, g_->view.applicant_list[0], 640, 440);
        save("company-log-tab" + std::to_string(tab));
    }
}

}  // namespace
