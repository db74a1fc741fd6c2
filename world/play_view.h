// The play screen's own state, kept with the game: the twelve window records
// (index 11 is the map toggle, not a real window), their stacking order, the
// drags in progress, the tooltip key, the carried item and the game speed.
// The simulation owns these types so that a save holds them and the clock can
// stop the game; the window manager in ui/ reads and changes them.
#pragma once

constexpr int kWindowCount = 12;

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

    // Speed (not saved): 0 stopped, n >= 1 ticks simulated per drawn frame.
    int running_speed = 1;
    int speed_setting = 1;  // 1, 2, 4 ... 64: what play resumes at
    int stop_reason = 0;    // why the game last stopped (StopReason)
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
