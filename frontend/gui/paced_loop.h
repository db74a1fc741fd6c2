// Runs a modal screen record (modal_step / modal_draw) at the display's
// pace, drawing only when the picture can have changed: while the screen
// says it is animating, or when the pointer moved or a button or the wheel
// was used. Otherwise the frame is waited for without drawing, so a screen
// left alone costs next to nothing.
#pragma once

#include "app/gui/input_sampling.h"
#include "app/input.h"
#include "kit/kit.h"

namespace paced {

inline bool same_picture_input(const InputState& a, const InputState& b) {
    return a.mouse_x == b.mouse_x && a.mouse_y == b.mouse_y && a.wheel == 0 && b.wheel == 0 &&
           !a.left_pressed && !a.left_released && !a.right_pressed && !b.left_pressed &&
           !b.right_pressed && a.left_held == b.left_held && a.right_held == b.right_held;
}

// Screens that animate say so with modal_animating; the others never do.
template <class Screen>
bool animating(const Screen&) {
    return false;
}

}  // namespace paced

// Like run_modal, paced. `animating(s)` is found by overload; a screen
// without animation passes a lambda returning false.
template <class Screen, class Animating>
int run_paced(Screen& s, Animating animating) {
    bool drawn = false;
    InputState last;
    for (;;) {
        sample_input();
        if (quit_requested() == -1) return -1;
        const int r = modal_step(s, input());
        if (r != 0) return r;
        if (drawn && !animating(s) && paced::same_picture_input(input(), last)) {
            kit::present_unchanged();
            continue;
        }
        modal_draw(s);
        kit::present();
        last = input();
        drawn = true;
    }
}

template <class Screen>
int run_paced(Screen& s) {
    return run_paced(s, [](const Screen&) { return false; });
}
