// The play screen: the region map, the top bar, the windows over them and
// the tooltip; and the input pass that drives them.
#pragma once

struct GameState;
struct InputState;

// Keys that speed up play (edges, seen once per press).
struct PlayKeys {
    bool toggle_speed = false;  // Space: stop or resume
    bool faster = false;        // +
    bool slower = false;        // -
};

// One input pass over a w x h screen. Returns -1 when the player confirmed
// leaving to the title, else 1.
int handle_play_input(GameState& g, const InputState& in, const PlayKeys& keys, int w, int h);
// One frame. Stores each open window's content height as its drawer
// reports it (it sizes the scroll bar and the fold).
void draw_play_screen(GameState& g, const InputState& in, int w, int h);

// The pictures the kit keeps between frames (kit::begin_cached_area): the
// body of window i under id i, the region map under kMapArea.
constexpr int kMapArea = 32;

// Parts of the frame, for the screens drawn over the play screen.
void draw_region_map(const GameState& g, int w, int h);
void draw_top_bar(const GameState& g, int w);
