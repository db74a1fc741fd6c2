// Modal screens (message boxes, the month-end review, the result screen,
// story scenes, menus, help) are plain records with two free functions,
// found by overload on the record's type:
//
//   int  modal_step(Screen& s, const InputState& in);  // one pass of input:
//                                                     // 0 go on, 1 done, -1 quit
//   void modal_draw(const Screen& s);                   // one frame
//
// run_modal drives any of them with the real input; a test steps the record
// directly with made-up InputState values, or runs run_modal under the
// scripted input of tests/support, exactly as a player would click.
#pragma once

#include "app/gui/input_sampling.h"
#include "app/input.h"
#include "kit/kit.h"

template <class Screen>
int run_modal(Screen& s) {
    for (;;) {
        sample_input();
        if (quit_requested() == -1) return -1;
        const int r = modal_step(s, input());
        if (r != 0) return r;
        modal_draw(s);
        kit::present();
    }
}
