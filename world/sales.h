// Sales: a lower price for a number of days that works as publicity while
// the discount is deep, the lasting discount and the rainy-day sale.
#pragma once

struct GameState;

// Starts (or deepens and lengthens) a sale: never raises the ratio, never
// shortens the days left.
void start_sale(GameState& g, int shop, int ratio, int days);
// Reach and strength of the publicity a deep sale makes today.
int sale_reach(const GameState& g, int shop);
int sale_strength(const GameState& g, int shop);
// The daily sale step of the shop's second daily update.
void sale_daily(GameState& g, int shop);
