// Finds texts that leave the box they are drawn in, from a record of the
// drawing calls of one frame. A text belongs to the newest panel or filled
// box drawn before it that holds its top-left corner and is at least one
// line tall with a little room (or to the screen when none does); it leaves its box when any
// part of it lies outside that box, or outside the clip it is drawn under.
// A text cut by the top or bottom of its clip is a row scrolled out of view
// and is not counted.
#pragma once

#include <string>
#include <vector>

#include "kit/kit.h"
#include "ui/layout.h"

struct TextOutsideBox {
    std::string text;
    Rect text_box;  // where the text lies
    Rect owner;     // the box it leaves
};

// Width and height in pixels of a recorded text call (the kit's font
// metrics by default; tests give fixed ones).
struct TextMeasure {
    int (*width)(const kit::DrawCall& text);
    int (*height)(const kit::DrawCall& text);
};
TextMeasure kit_text_measure();

// `panel_grounds` are the images that fill a panel's middle (one per panel
// style): a stretched one of them marks a panel reaching 10 of the game's pixels past it.
std::vector<TextOutsideBox> texts_outside_boxes(const std::vector<kit::DrawCall>& calls,
                                                const std::vector<int>& panel_grounds, int screen_w,
                                                int screen_h,
                                                TextMeasure measure = kit_text_measure());
// The panel grounds of the loaded window skin.
std::vector<int> skin_panel_grounds();
