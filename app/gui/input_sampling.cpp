#include "app/gui/input_sampling.h"

#include <algorithm>

#include "app/input.h"
#include "app/interface_scale.h"
#include "app/system_record.h"
#include "kit/kit.h"

int sample_input() {
    int x = 0, y = 0;
    kit::mouse_position(&x, &y);
    int wheel = kit::take_wheel_notches();
    int buttons = kit::mouse_buttons();
    const SystemRecord& sys = system_record();
    // The screens read the pointer on their logical screen, the map on the
    // screen itself.
    const double s = kit::ui_scale();
    InputState& in = input();
    apply_input_sample(in, kit::unscaled(x, s), kit::unscaled(y, s), wheel, buttons,
                       logical_size(sys.screen_width, s), logical_size(sys.screen_height, s));
    in.screen_x = std::clamp(x, 0, std::max(0, sys.screen_width));
    in.screen_y = std::clamp(y, 0, std::max(0, sys.screen_height));
    return 1;
}

int quit_requested() {
    InputState& in = input();
    // Once asked, the window is not pumped again: the answer is latched.
    if (in.quitting) return -1;
    return latch_quit(in, !kit::process_events() || kit::key_down(kit::Key::Escape));
}
