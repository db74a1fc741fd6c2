// Company events: small daily strokes of luck for a shop, more frequent the
// less black the shop is.
#pragma once

struct GameState;

// Day from which the tutorial lets events happen.
constexpr int kTutorialEventDay = 56;

// Rolls the shop's daily event. Returns 1 when one happened (and logged its
// news), -1 when nothing happened (or events are not yet due).
int company_event(GameState& g, int shop);
// Runs event `window` of the chain (0..14) for the shop, as a roll landing
// in it would. Returns 1.
int run_company_event(GameState& g, int shop, int window);
// Which window of the chain a roll r lands in for the shop, or -1.
int company_event_window(const GameState& g, int shop, int r);
