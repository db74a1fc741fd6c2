// The company (6) and log (7) windows: drawers, input handlers and tooltips
// for the window table.
#pragma once

#include "ui/gui/window_table.h"

int draw_company_window(const GameState& g, const ContentArea& area);
void company_window_input(GameState& g, const ContentPointer& p);
std::string company_window_tooltip(const GameState& g, int hover_id);

int draw_log_window(const GameState& g, const ContentArea& area);
void log_window_input(GameState& g, const ContentPointer& p);
std::string log_window_tooltip(const GameState& g, int hover_id);
