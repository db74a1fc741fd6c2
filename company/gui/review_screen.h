// The month-end review drawn over the play screen while g.view.review_open
// is set: its report page and its sixteen graph pages. The window manager
// calls review_input instead of every other handler while it is open, with
// the pointer relative to the panel's corner (screen centre - (300, 250)).
#pragma once

#include <string>

#include "ui/gui/window_table.h"

constexpr int kReviewWidth = 600;
constexpr int kReviewHeight = 520;

void draw_review(const GameState& g);
void review_input(GameState& g, const ContentPointer& p);
// The panel's corner on a screen of the given size.
Rect review_panel(int screen_w, int screen_h);
