// The play screen: the region map, the top bar, the windows over them and
// the tooltip; and the input pass that drives them.
#pragma once

#include "ui/layout.h"

struct GameState;
struct GameWindow;
struct InputState;

// The zones of a window's frame on the screen, shared by the frame's drawer
// and the window manager's hit-test. A press is tested against them in this
// order: close, fold, scroll bar, top edge (resize), title bar (move),
// bottom edge (resize); anything else inside `whole` goes to the contents.
struct WindowFrame {
    Rect whole;
    Rect close, fold;
    Rect scroll_bar;  // empty when the window does not scroll
    Rect top_edge, title_bar, bottom_edge;
};
WindowFrame window_frame(const GameWindow& w);

// Keys that speed up play (edges, seen once per press).
struct PlayKeys {
    bool toggle_speed = false;  // Space: stop or resume
    bool faster = false;        // +
    bool slower = false;        // -
};

// One input pass over a screen of w x h screen pixels, whose windows lie on
// the logical screen of the interface scale (play_ui_scale) as `in` does.
// Returns -1 when the player confirmed leaving to the title, else 1.
int handle_play_input(GameState& g, const InputState& in, const PlayKeys& keys, int w, int h);
// One frame on a screen of w x h screen pixels: the map at its own size,
// the rest at the interface scale. Stores each open window's content
// height as its drawer reports it (it sizes the scroll bar and the fold).
// Under a story scene or a dialog the line saying why the game stands
// still and how to go on is left out: the scene or dialog has the player's
// attention, and Space does not answer there.
void draw_play_screen(GameState& g, const InputState& in, int w, int h, bool under_dialog = false);

// The pictures the kit keeps between frames (kit::begin_cached_area): the
// body of window i under id i, the region map under kMapArea, the top bar
// under kTopBarArea.
constexpr int kMapArea = 32;
constexpr int kTopBarArea = 33;

// Parts of the frame, for the screens drawn over the play screen.
void draw_region_map(const GameState& g, int w, int h);
void draw_top_bar(const GameState& g, int w);
