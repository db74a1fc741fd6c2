/*
 * Keeps one process-wide mouse snapshot and folds each raw sample into it, turning held button
 * bits into one-sample press and release edges; a quit request, once made, stays latched.
 */
#include "app/input.h"

#include <algorithm>

InputState& input() {
    static InputState state;
    return state;
}

int latch_quit(InputState& s, bool asked) {
    s.quitting = s.quitting || asked;
    return s.quitting ? -1 : 1;
}

void apply_input_sample(InputState& s, int x, int y, int wheel_notches, int buttons,
                        int screen_width, int screen_height) {
    s.mouse_x = std::clamp(x, 0, std::max(0, screen_width));
    s.mouse_y = std::clamp(y, 0, std::max(0, screen_height));
    s.wheel = wheel_notches;

    if (buttons & 1) {
        // Only the first sample with the bit set is a press; left_hold_count is 1 on that sample
        // and counts up while held.
        s.left_pressed = s.left_held ? 0 : 1;
        s.left_held = 1;
        s.left_released = 0;
        s.left_hold_count += 1;
    } else {
        // Is 1 only on the first sample after a held one, so a release is seen once, like a press.
        s.left_released = s.left_held;
        s.left_pressed = 0;
        s.left_held = 0;
        s.left_hold_count = 0;
    }

    if (buttons & 2) {
        s.right_pressed = s.right_held ? 0 : 1;
        s.right_held = 1;
    } else {
        s.right_pressed = 0;
        s.right_held = 0;
    }
}
