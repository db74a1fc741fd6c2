// The interface scale: how much larger than its own pixels the play
// screen's top bar, windows, tooltips and dialogs are drawn, apart from the
// map, which always fills the screen at its own size. The windows are laid
// out on a logical screen of the screen's size divided by the scale; the
// rules and the save never see it.
#pragma once

#include <string>
#include <string_view>

// The scales a player can choose, smallest first.
constexpr double kInterfaceScales[] = {1.0, 1.5, 2.0};
constexpr int kInterfaceScaleCount = 3;

// The smallest logical screen the play screen is laid out for: the top
// bar closes up to fit 960 pixels, and the tallest dialog of a
// play-through (the help index, the month-end review) needs 540 lines.
// So a 1920 x 1080 screen takes the interface at twice its size.
constexpr int kInterfaceMinWidth = 960;
constexpr int kInterfaceMinHeight = 540;

// Logical pixels of a screen length at a scale (whole ones only).
int logical_size(int screen_pixels, double scale);

// The largest choosable scale at most `chosen` at which a screen of
// screen_w x screen_h still holds need_w x need_h logical pixels; 1 when
// none larger does.
double fitting_scale(double chosen, int screen_w, int screen_h, int need_w = kInterfaceMinWidth,
                     int need_h = kInterfaceMinHeight);

// "1", "1.5" or "2": how the options file and the configuration write a
// scale (the nearest choice for another value).
std::string interface_scale_text(double scale);
// Reads one of those texts exactly. False, *scale untouched, otherwise.
bool parse_interface_scale(std::string_view text, double* scale);
// The position of a scale among the choices (0 for one that is not).
int interface_scale_index(double scale);
