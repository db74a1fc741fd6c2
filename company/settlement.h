// The month end: every shop's settlement (pickaxe delivery, interest,
// dividends, blackness), every pool member's monthly step with the
// employees' pay, then every shop's books closed on the whole month (sales
// tax, profit with the wages just paid, profit tax, stock price), and the
// month records these fill.
//
// The month records are rings of the latest 60 months (see record_month):
// a play-through may run as long as the player likes, and every month is
// settled in its own slot.
#pragma once

struct GameState;

// The month processing at the rollover into a new month (the day counter
// a positive multiple of 28), before the staff's daily updates.
void month_processing(GameState& g);
// One shop's settlement of the month that just ended, before the wages.
void settle(GameState& g, int shop);
// One shop's books of the month that just ended, after its wages: sales tax,
// profit (the plain sum of the month's rows), profit tax, total funds and
// the stock price.
void close_books(GameState& g, int shop);
// An employee's month end: pay change, leaving check, salary.
void pay_employee(GameState& g, int member);
// 18:00 on a month's last day: every employee of the player's shop who is
// dissatisfied with the pay is put in the raise folder, the others in none.
void propose_raises(GameState& g);

// Sales price of a pickaxe in Ｇ.
int pickaxe_price(const GameState& g);
