// The mouse as the screens see it: sampled once per loop pass into one
// shared snapshot. Presses are edges: a press is seen by exactly one sample.
#pragma once

struct InputState {
    // On the screens' logical screen (the screen divided by the interface
    // scale), clamped to 0..width / 0..height inclusive.
    int mouse_x = 0, mouse_y = 0;
    int screen_x = 0, screen_y = 0;  // the same in screen pixels: where it is on the map
    int wheel = 0;                   // whole notches since the previous sample
    int left_pressed = 0;
    int left_released = 0;
    int left_held = 0;
    int left_hold_count = 0;
    int right_pressed = 0;
    int right_held = 0;
    // The window was closed or Escape pressed: once asked, the answer stays
    // until the state is reset, because every loop up the chain checks again
    // on its way out and a quick tap of Escape is seen by one pump only.
    bool quitting = false;
};

InputState& input();

// Applies one raw sample (pointer, whole wheel notches, button bits: bit 0
// left, bit 1 right) to the state.
void apply_input_sample(InputState& s, int x, int y, int wheel_notches, int buttons,
                        int screen_width, int screen_height);

// Takes in whether a quit was asked for this pass. -1 once any pass asked
// (the latch above), 1 otherwise.
int latch_quit(InputState& s, bool asked);
