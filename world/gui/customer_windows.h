// The customer window (window 0) and the shop-front view (window 2).
#pragma once

#include <string>

#include "ui/gui/window_table.h"

struct GameState;

int draw_customer_window(const GameState& g, const ContentArea& a);
void customer_window_input(GameState& g, const ContentPointer& p);
std::string customer_window_tooltip(const GameState& g, int hover_id);
void draw_customer_window_tooltip(const GameState& g, int hover_id, int mouse_x, int mouse_y);
// The detail panel of one hunter at the pointer.
void draw_customer_detail(const GameState& g, int hunter, int mouse_x, int mouse_y);

int draw_shop_front(const GameState& g, const ContentArea& a);
void shop_front_input(GameState& g, const ContentPointer& p);
std::string shop_front_tooltip(const GameState& g, int hover_id);
