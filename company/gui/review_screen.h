// The month-end review drawn over the play screen while g.view.review_open
// is set: its report page and its sixteen graph pages. The window manager
// calls review_input instead of every other handler while it is open, with
// the pointer relative to the panel's corner (`review_panel`).
#pragma once

#include <string>

#include "ui/gui/window_table.h"

constexpr int kReviewWidth = 600;
constexpr int kReviewHeight = 520;

// Zones relative to the panel's corner (the button strip lies above it),
// shared by the drawer and the handler.
struct ReviewLayout {
    static constexpr int kRowTop = 10, kRowHeight = 30, kStripHeight = 50;
    Rect strip_band{0, -50, kReviewWidth, 51};  // everything above the panel
    Rect back{75, -50, 51, 51};
    Rect forward{475, -50, 51, 51};
    Rect close{545, -50, 51, 51};
    Rect strip{100, -50, 401, 51};
    Rect panel{0, 0, kReviewWidth, kReviewHeight};
    Rect hover_panel{40, 10, 540, 510};
    Rect plot{92, 56, 480, 320};  // the graph area inside the panel
    // Row r of the report page, and the row a panel y falls in.
    Rect row(int r) const { return {0, kRowTop + kRowHeight * r, kReviewWidth, kRowHeight}; }
    int row_at(int y) const { return (y - kRowTop) / kRowHeight; }
};
const ReviewLayout& review_layout();

void draw_review(const GameState& g);
void review_input(GameState& g, const ContentPointer& p);
// The panel on a screen of the given size: centred, the strip above it on
// the screen; cut at the screen's bottom when the screen is too short.
Rect review_panel(int screen_w, int screen_h);
