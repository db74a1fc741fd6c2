// Modal screens (message boxes, the month-end review, the result screen,
// story scenes, menus, help) are plain records with two free functions,
// found by overload on the record's type:
//
//   int  modal_step(Screen& s, const InputState& in);  // one pass of input:
//                                                     // 0 go on, 1 done, -1 quit
//   void modal_draw(const Screen& s);                   // one frame
//
// A screen whose picture moves on its own (an intro, a story scene) also
// has
//
//   Picture modal_picture(const Screen& s);  // what the frame shows, comparable
//
// run_modal drives any of them with the real input at the display's pace,
// drawing only when the picture can have changed: the pointer moved, a
// button or the wheel was used, or modal_picture differs from the drawn
// one. Otherwise the frame is waited for without drawing, so a screen left
// alone costs next to nothing. A test steps the record directly with
// made-up InputState values, or runs run_modal under the scripted input of
// tests/support, exactly as a player would click.
#pragma once

#include <type_traits>
#include <utility>

#include "app/gui/input_sampling.h"
#include "app/input.h"
#include "kit/kit.h"

// Whether two passes' input leave a screen looking the same: the pointer
// where it was, nothing pressed, released or turned.
inline bool same_picture_input(const InputState& a, const InputState& b) {
    return a.mouse_x == b.mouse_x && a.mouse_y == b.mouse_y && a.wheel == 0 && b.wheel == 0 &&
           !a.left_pressed && !a.left_released && !a.right_pressed && !b.left_pressed &&
           !b.right_pressed && a.left_held == b.left_held && a.right_held == b.right_held;
}

namespace modal {
// The picture of a screen that changes only with the input.
struct Still {
    bool operator==(const Still&) const = default;
};
}  // namespace modal

template <class Screen>
modal::Still modal_picture(const Screen&) {
    return {};
}

template <class Screen>
int run_modal(Screen& s) {
    bool drawn = false;
    InputState last;
    std::decay_t<decltype(modal_picture(s))> shown{};
    for (;;) {
        sample_input();
        if (quit_requested() == -1) return -1;
        const int r = modal_step(s, input());
        if (r != 0) return r;
        std::decay_t<decltype(modal_picture(s))> picture = modal_picture(s);
        if (drawn && picture == shown && same_picture_input(input(), last)) {
            kit::present_unchanged();
            continue;
        }
        modal_draw(s);
        kit::present();
        last = input();
        shown = std::move(picture);
        drawn = true;
    }
}
