// The play screen's own state, kept with the game: the twelve window records
// (index 11 is the map toggle, not a real window), their stacking order, the
// drags in progress, the tooltip key, the carried item, the game speed, and
// what the windows select and list (tabs, review and finance dates, folders).
// The simulation owns these types so that a save holds them and the clock can
// stop the game; the window manager in ui/ reads and changes them.
#pragma once

#include <string>

#include "company/staff_member.h"
#include "world/shop.h"

constexpr int kWindowCount = 12;
constexpr int kWeaponFolders = 7;
constexpr int kStaffGroupings = 404;  // 400 weapon posts, then 4 sales counters
constexpr int kGroupingMembers = 100;
constexpr int kPayGroupings = 20;
constexpr int kBonusLines = 14;

struct GameWindow {
    int x = 0;
    int y = 0;
    int width = 300;
    int height = 400;  // including the 28-pixel title bar
    int max_height = 1024;
    int min_height = 50;
    int reserved = 0;  // kept in saves, read by nothing
    int scroll = 0;
    int scrollable = 1;
    int content_height = 600;
    int open = 0;
};

// At most one move (or scroll-thumb) drag and one resize drag at a time.
struct WindowDrag {
    int move_window = -1;  // window index, -1 none
    int thumb = 0;         // 1: the move drag is a scroll-thumb drag
    int grab_dx = 0;       // pointer minus window corner
    int grab_dy = 0;
    int grab_content_y = 0;  // thumb drag: content-relative y at the grab
    int grab_scroll = 0;     // thumb drag: scroll value at the grab
    int resize_window = -1;
    int resize_edge = 0;  // 0 top, 1 bottom
};

// Tooltip key kinds: 1..10 window contents (window index + 1; 9 also the
// month-end review), 11 a dungeon marker on the map, 12 frames and top bar.
constexpr int kHoverMapMarker = 11;
constexpr int kHoverFrame = 12;

// What is carried by a drag between lists.
enum CarryKind { kCarryNone = -1, kCarryWeapon = 2, kCarryClerk = 5, kCarryCraftsman = 6 };

struct PlayView {
    GameWindow windows[kWindowCount];
    int window_stack[kWindowCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};  // front first
    int window_enabled[kWindowCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    WindowDrag drag;
    int hover_kind = -1;  // tooltip key, reset at every input pass
    int hover_id = -1;
    int tooltips_on = 0;  // toggled by the right button
    int carried_item = -1;
    int carry_kind = kCarryNone;
    int review_open = 0;  // the month-end review is shown over the play screen
    // The logical screen the windows lie on (the screen divided by the
    // interface scale), set by the play screen; 0 until then: the game's
    // screen. Not saved.
    int ui_width = 0, ui_height = 0;

    // Speed (not saved): 0 stopped, n >= 1 ticks simulated per drawn frame.
    int running_speed = 1;
    int speed_setting = 1;  // 1, 2, 4 ... 64: what play resumes at
    int stop_reason = 0;    // why the game last stopped (StopReason)

    // Window selections and tabs.
    int log_shop_filter = 0;  // the log window's tab
    int weapon_key = 0;       // 0..5, the value shown on weapon tiles
    int applicant_tab = 0;    // 0..6
    int staff_tab = 0;        // 0..6, shared by the clerk and craftsman windows
    int pay_view = 0;         // 0 shifts, 1 pay folders
    int tactic_filter = 5;    // 0..4 one department, 5 all
    int tactic_list_toggle = 0;

    // Month-end review and finance view.
    int review_enabled = 1;
    int review_flag = 0;  // the review shows: 0 a month, 1 a year
    int review_year = 0;
    int review_month = 0;
    int review_day = 0;
    int review_graphs[13] = {};
    int review_page = 0;     // 0 the report, 19..34 the graph pages; not saved
    int finance_period = 0;  // 0 year, 1 month, 2 day
    int finance_year = 0;
    int finance_month = 0;
    int finance_day = 0;
    int finance_now = 1;  // the finance window follows today

    // Lists shown by the windows.
    int applicant_list[kPoolSize] = {};
    int applicant_count = 0;
    int inspiration_list[kShopWeapons] = {};  // developable weapons not developed yet
    int inspiration_count = 0;
    int tactic_list[kShopTactics] = {};
    int tactic_list_count = 0;
    int folder_height[kWeaponFolders] = {40, 40, 40, 40, 40, 40, 40};
    int folder_count[kWeaponFolders] = {};
    int folder[kWeaponFolders][kShopWeapons] = {};
    int grouping_height[kStaffGroupings] = {};
    int grouping_count[kStaffGroupings] = {};
    int grouping[kStaffGroupings][kGroupingMembers] = {};
    int production_line[kShopWeapons] = {};  // -1 ends the list
    int new_weapon_list[kShopWeapons] = {};  // the craftsmen window's "new" list
    int new_weapon_count = 0;
    int pay_grouping_height[kPayGroupings] = {};
    int pay_grouping_count[kPayGroupings] = {};
    int pay_grouping[kPayGroupings][kGroupingMembers] = {};
    int recently_sold[kShopWeapons] = {};  // weapon-tile mark, 10 per unit sold, at most 30

    // The player's company bonuses as the company window lists them;
    // rebuilt every day and after a load, so not saved.
    std::string bonus_lines[kBonusLines];
    int bonus_line_count = 0;
};

// Why the game stands still, told to the player with how to go on.
enum StopReason {
    kStopByPlayer = 0,    // the stop button or Space
    kStopMonthEnd = 1,    // 18:00 on a month's last day: the pay decisions
    kStopMonthStart = 2,  // a new month: its review was shown
    kStopReview = 3,      // a review opened from the finance window, now closed
    kStopScene = 4,       // the tutorial told a scene
    kStopTutorialEnd = 5,
    kStopResult = 6,  // a shop reached its goal
};

// Stops the game for `reason` (the speed it resumes at stays as it was).
inline void stop_game(PlayView& v, int reason) {
    v.running_speed = 0;
    v.stop_reason = reason;
}
