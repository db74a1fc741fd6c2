// The month end: every shop's settlement (pickaxe delivery, interest,
// dividends, taxes, profit, stock price, blackness), every pool member's
// monthly step with the employees' pay, and the month records these fill.
//
// The record arrays hold five years (1680 days, 60 months), which is also
// all a save can hold. A play-through may run longer: it then keeps its
// money, staff and prices moving but records no new day or month, and the
// last recorded period stands as the latest.
#pragma once

struct GameState;

// The month processing at the rollover into a new month (the day counter
// a positive multiple of 28), before the staff's daily updates.
void month_processing(GameState& g);
// One shop's settlement of the month that just ended.
void settle(GameState& g, int shop);
// An employee's month end: pay change, leaving check, salary.
void pay_employee(GameState& g, int member);
// 18:00 on a month's last day: every employee of the player's shop who is
// dissatisfied with the pay is put in the raise folder, the others in none.
void propose_raises(GameState& g);

// Sales price of a pickaxe in Ｇ.
int pickaxe_price(const GameState& g);
