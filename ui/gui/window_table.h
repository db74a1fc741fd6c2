// The table of the twelve play-screen windows: names, icon, and the
// functions that draw and handle each window's contents. Adding a window is
// one row in ui/gui/window_table.cpp and one file for its contents.
//
// Contract for a window's contents:
//  - The drawer gets the body's place on screen and draws content point
//    (cx, cy) at (area.x + cx, area.y + cy - area.scroll) (a fixed header
//    such as a tab row may ignore the scroll). The window manager has
//    already clipped drawing to the body; a drawer that changes the clip
//    restores it with restore_body_clip(area). It returns the height of its
//    contents in pixels, which sizes the scroll bar and the fold.
//  - The handler gets the pointer in content coordinates (scroll not added)
//    with this pass's button edges. It sets the tooltip key with set_hover,
//    starts drags with pick_up, reads a drop from `released` while
//    g.view.carried_item is still set (the manager clears it after the
//    handler), and changes the game only through named operations.
//  - The tooltip gives the text for a hover id of this window: lines each
//    ended by "@", as the help tooltip draws them; empty for none. A window
//    with a richer tooltip (pictures, bars) gives draw_tooltip instead,
//    drawing at the pointer.
#pragma once

#include <string>

#include "ui/layout.h"

struct GameState;

struct ContentArea {
    int x = 0, y = 0;  // screen position of content point (0, 0) before scrolling
    int width = 0;     // body width (the window's width)
    int height = 0;    // visible body height (window height - 28)
    int scroll = 0;    // the window's scroll offset
    int window = 0;    // window index
    Rect body() const { return {x, y, width, height}; }
};

struct ContentPointer {
    int x = 0, y = 0;  // pointer minus the content origin (window y + 28)
    int scroll = 0;
    int width = 0, height = 0;  // body size
    bool pressed = false;       // left button went down this pass
    bool released = false;      // left button went up this pass
    bool held = false;
    int hold_count = 0;  // passes the left button has been held
    bool right_pressed = false;
    int wheel = 0;
    int screen_x = 0, screen_y = 0;
};

using ContentDrawer = int (*)(const GameState&, const ContentArea&);
using ContentHandler = void (*)(GameState&, const ContentPointer&);
using TooltipText = std::string (*)(const GameState&, int hover_id);
using TooltipDrawer = void (*)(const GameState&, int hover_id, int mouse_x, int mouse_y);

struct WindowEntry {
    const char* long_name;
    const char* short_name;
    int icon;                    // small-icon table index
    ContentDrawer draw;          // nullptr: nothing to draw
    ContentHandler input;        // nullptr: the contents react to nothing
    TooltipText tooltip;         // nullptr: no tooltip text
    TooltipDrawer draw_tooltip;  // nullptr: the text tooltip
};

// A screen drawn over the play screen (the month-end review): its handler
// gets the pointer relative to the panel's top-left corner, the panel being
// 600 x 520 centred on the screen.
struct Overlay {
    void (*draw)(const GameState&);
    ContentHandler input;
};
const Overlay& review_overlay();

// Row `index` (0..11) of the table.
const WindowEntry& window_entry(int index);

// Clips drawing to the window body again (for drawers that change the clip).
void restore_body_clip(const ContentArea& area);
