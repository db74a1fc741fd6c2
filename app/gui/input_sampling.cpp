#include "app/gui/input_sampling.h"

#include "app/input.h"
#include "app/system_record.h"
#include "kit/kit.h"

int sample_input() {
    int x = 0, y = 0;
    kit::mouse_position(&x, &y);
    int wheel = kit::take_wheel_notches();
    int buttons = kit::mouse_buttons();
    const SystemRecord& sys = system_record();
    apply_input_sample(input(), x, y, wheel, buttons, sys.screen_width, sys.screen_height);
    return 1;
}

int quit_requested() {
    InputState& in = input();
    // Once asked, the window is not pumped again: the answer is latched.
    if (in.quitting) return -1;
    return latch_quit(in, !kit::process_events() || kit::key_down(kit::Key::Escape));
}
