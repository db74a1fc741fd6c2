// Window 8 (収支情報): the finance tables of the player's shop.
#pragma once

#include <string>

#include "ui/gui/window_table.h"

int draw_finance_window(const GameState& g, const ContentArea& area);
void finance_window_input(GameState& g, const ContentPointer& p);
std::string finance_window_tooltip(const GameState& g, int hover_id);
// The small icon beside a finance row, in the window and in the month review.
int finance_row_icon(int row);
