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
    // Once asked, the answer stays: every loop up the chain checks again on
    // its way out, and a quick tap of Escape is only seen by one pump.
    static bool quitting = false;
    if (!quitting) quitting = !kit::process_events() || kit::key_down(kit::Key::Escape);
    return quitting ? -1 : 1;
}
