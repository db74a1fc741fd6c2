// The window manager's rules that need no screen: the new-game layout,
// stacking, opening and folding, the clamps that keep every window
// reachable, the scroll bar's geometry and the month-end openings.
#pragma once

#include <cstdint>

#include "world/play_view.h"

struct GameState;

constexpr int kTitleBarHeight = 28;
constexpr int kTopBarHeight = 96;
constexpr int kMapToggle = 11;  // window_stack's last place, never a real window
constexpr int kGoalsWindow = 10;

// The new-game layout of the twelve windows: all closed, stacked in index
// order, staggered down the screen, with each window's own size limits.
void reset_window_layout(GameState& g);

// Brings window i to the front of the stack (the map toggle stays last).
void raise_window(PlayView& v, int i);
// Where window i opens on a sw x sh screen: a place the player (or an
// earlier opening) gave it stays while the window is whole on the screen;
// otherwise it goes where it is whole and covers the least of the other
// open windows. It is made no taller than the screen below the bar.
void place_opening_window(PlayView& v, int i, int sw, int sh);
// The top-bar button of window i: opens or closes it, placing and raising
// it when it opens. Plays the window sound. Nothing happens to a locked
// window.
void toggle_window(GameState& g, int i);
// Opens window i (if it is enabled or opened by the game itself) and raises it.
void open_window(PlayView& v, int i);
// Fold toggle: folded windows grow to their contents, others fold to their
// minimum height; the result always lies within the window's limits.
void fold_window(GameWindow& w);

// Keeps every real window below the top bar and inside a w x h screen
// (the clamp applied after moves and resizes).
void clamp_window_frames(PlayView& v, int screen_w, int screen_h);
// Keeps every scroll offset within the contents and every corner reachable
// (the clamp applied at the end of every input pass).
void clamp_window_scrolls(PlayView& v, int screen_w, int screen_h);
// Makes window records read from a file safe to use: limits inside sane
// bounds, heights within limits, frames on screen, scroll within contents,
// and a stacking order that is a permutation with the map toggle last.
void sanitize_windows(PlayView& v, int screen_w, int screen_h);

// The scroll bar of a window: whether it shows, and its thumb's offset from
// the track's top and length (computed in 64 bits: contents may be tall).
struct ScrollThumb {
    bool shown;
    int offset;
    int length;
};
ScrollThumb scroll_thumb(const GameWindow& w);
// The scroll offset for a thumb dragged to pointer content-y `py` after
// being grabbed at `grab_y` with the window at `grab_scroll`.
int thumb_drag_scroll(const GameWindow& w, int py, int grab_y, int grab_scroll);

// 18:00 on the last day of a month: the game stops and the staff windows
// open in front, in their pay view, for the month-end decisions.
void open_month_end_windows(GameState& g);
// The first day of a month: the month-end period is over and the staff
// windows return to their shift view (the review then opens over them).
void end_month_end_period(GameState& g);
