// The goals window: the mode, the difficulty and a race chart of the five
// shops toward each goal of the mode.
#pragma once

#include "ui/gui/window_table.h"

int draw_goals_window(const GameState& g, const ContentArea& area);
