// The applicant (3), clerk (4) and craftsman (5) windows: drawers, input
// handlers and tooltips for the window table.
#pragma once

#include "ui/gui/window_table.h"

int draw_applicant_window(const GameState& g, const ContentArea& area);
void applicant_window_input(GameState& g, const ContentPointer& p);
std::string applicant_window_tooltip(const GameState& g, int hover_id);
void draw_applicant_tooltip(const GameState& g, int hover_id, int mouse_x, int mouse_y);

int draw_clerk_window(const GameState& g, const ContentArea& area);
void clerk_window_input(GameState& g, const ContentPointer& p);
std::string clerk_window_tooltip(const GameState& g, int hover_id);
void draw_clerk_tooltip(const GameState& g, int hover_id, int mouse_x, int mouse_y);

int draw_craftsman_window(const GameState& g, const ContentArea& area);
void craftsman_window_input(GameState& g, const ContentPointer& p);
std::string craftsman_window_tooltip(const GameState& g, int hover_id);
void draw_craftsman_tooltip(const GameState& g, int hover_id, int mouse_x, int mouse_y);

// Zones the drawers and the handlers of windows 3 to 5 share, in content
// coordinates: a tab of the tab row, and the craftsmen's arrows that move
// next week's workshop hours down (step < 0) or up.
Rect staff_tab_rect(int tab);
Rect workshop_hours_arrow(int step);

// The status panel of a pool member at the pointer.
void draw_status_panel(const GameState& g, int member, int mouse_x, int mouse_y);
