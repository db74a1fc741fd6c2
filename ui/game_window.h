// The in-game windows: twelve fixed records (index 11 is the map toggle,
// not a real window), their stacking order and the drag in progress.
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
