/*
 * Converts screen lengths to logical pixels at the choosable scales, picks the largest scale that
 * still fits, and maps scales to and from their option-file texts.
 */
#include "app/interface_scale.h"

int logical_size(int screen_pixels, double scale) {
    // Scales of 1 or less leave the length unchanged; others truncate, e.g. 1366 at 1.5 gives 910.
    return scale > 1.0 ? int(screen_pixels / scale) : screen_pixels;
}

double fitting_scale(double chosen, int screen_w, int screen_h, int need_w, int need_h) {
    double best = 1.0;
    // The list is ascending, so the last passing scale wins: chosen 2 on 1600 x 900 fails at 2
    // (800 < 960) and passes at 1.5 (1066 x 600).
    for (const double s : kInterfaceScales)
        if (s <= chosen && logical_size(screen_w, s) >= need_w &&
            logical_size(screen_h, s) >= need_h)
            best = s;
    return best;
}

namespace {
constexpr const char* kTexts[kInterfaceScaleCount] = {"1", "1.5", "2"};
}

int interface_scale_index(double scale) {
    for (int i = 0; i < kInterfaceScaleCount; ++i)
        if (kInterfaceScales[i] == scale) return i;
    return 0;
}

std::string interface_scale_text(double scale) {
    int best = 0;
    for (int i = 1; i < kInterfaceScaleCount; ++i)
        if (scale >= (kInterfaceScales[i - 1] + kInterfaceScales[i]) / 2) best = i;
    return kTexts[best];
}

bool parse_interface_scale(std::string_view text, double* scale) {
    for (int i = 0; i < kInterfaceScaleCount; ++i)
        if (text == kTexts[i]) {
            *scale = kInterfaceScales[i];
            return true;
        }
    return false;
}
