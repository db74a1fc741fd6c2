/*
 * Keeps the play screen's window rows in one fixed array and the month-end review overlay in a
 * static, and hands both out by reference so they stay valid for the whole run. window_entry
 * clamps any index outside 0..11 to the last row, so a lookup never reads past the array.
 * restore_body_clip rebuilds a body's clip rectangle from its ContentArea.
 */
#include "ui/gui/window_table.h"

#include "app/gui/assets.h"
#include "app/gui/toolkit.h"
#include "company/gui/company_windows.h"
#include "company/gui/finance_window.h"
#include "company/gui/goals_window.h"
#include "company/gui/review_screen.h"
#include "company/gui/staff_windows.h"
#include "kit/kit.h"
#include "tactics/gui/tactics_window.h"
#include "world/game_state.h"
#include "world/gui/customer_windows.h"
#include "world/gui/weapon_window.h"
#include "world/play_view.h"

namespace {

// One row per window, in window index order. Index 11 is the map toggle:
// only its names and icon are used.
const WindowEntry kWindows[kWindowCount] = {
    {"来客情報", "来客", 5, draw_customer_window, customer_window_input, customer_window_tooltip,
     draw_customer_window_tooltip},
    {"武器情報", "武器", 6, draw_weapon_window, weapon_window_input, weapon_window_tooltip,
     draw_weapon_window_tooltip},
    {"店舗風景", "店舗", 95, draw_shop_front, shop_front_input, shop_front_tooltip, nullptr},
    {"求人情報", "求人", 8, draw_applicant_window, applicant_window_input, applicant_window_tooltip,
     draw_applicant_tooltip},
    {"店員情報", "店員", 9, draw_clerk_window, clerk_window_input, clerk_window_tooltip,
     draw_clerk_tooltip},
    {"職人情報", "職人", 10, draw_craftsman_window, craftsman_window_input,
     craftsman_window_tooltip, draw_craftsman_tooltip},
    {"会社情報", "会社", 11, draw_company_window, company_window_input, company_window_tooltip,
     nullptr},
    {"経営ログ", "ログ", 12, draw_log_window, log_window_input, log_window_tooltip, nullptr},
    {"収支情報", "収支", 13, draw_finance_window, finance_window_input, finance_window_tooltip,
     nullptr},
    {"経営戦略", "経営", 14, draw_tactics_window, tactics_window_input, tactics_window_tooltip,
     draw_tactics_tooltip},
    {"経営目標", "目標", 86, draw_goals_window, nullptr, nullptr, nullptr},
    {"地図表示", "地図", 98, nullptr, nullptr, nullptr, nullptr},
};

const Overlay kReview = {draw_review, review_input};

}  // namespace

const Overlay& review_overlay() {
    return kReview;
}

const WindowEntry& window_entry(int index) {
    // Both -1 and 12 give row 11, the map toggle, whose draw, input and tooltip pointers are all
    // null; callers must test a row's pointers before calling them.
    if (index < 0 || index >= kWindowCount) index = kWindowCount - 1;
    return kWindows[index];
}

void restore_body_clip(const ContentArea& a) {
    // The clip is given as two corners, so width and height are added to the origin: an area at
    // (10, 40) of 200 x 100 clips to (10, 40)-(210, 140).
    kit::set_clip(a.x, a.y, a.x + a.width, a.y + a.height);
}
