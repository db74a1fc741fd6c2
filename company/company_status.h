// Company-wide values of a shop: construction work on the building, share
// holdings and what they bring, the list of the player's company bonuses,
// and the rows of the company window.
#pragma once

#include <string>

struct GameState;
struct Shop;

constexpr int kCompanies = 5;  // own company, then the four listed outside companies
constexpr int kCompanyRows = 17;

// The shop's daily construction countdown: a shop under construction is
// closed; the counter reaching 0 (or 100, after an extension) ends the work.
void construction_step(GameState& g, int shop);
void construction_finished(GameState& g, int shop);

// Total shares and share price of company k (0 = the shop's own company).
int company_share_total(const GameState& g, int shop, int company);
double company_price(const GameState& g, int shop, int company);
// Recomputes the holding percentages and turns their change since the last
// time into the shareholder bonuses; sets the money costs of the trading
// tactics to the trading lot at today's prices. Daily and at the month end.
void shareholder_bonuses(GameState& g, int shop);

// Rebuilds the player's company bonus lines (GameState::bonus_lines).
void bonus_list(GameState& g);

// "月曜日" .. "日曜日" for a weekly holiday, "定休無し" without one.
const char* holiday_name(const Shop& s);

// One row of the company window for the player's shop.
struct CompanyRow {
    std::string label;
    std::string value;   // empty for headings
    std::string detail;  // the rotation holidays of the 休日 row
    std::string unit;
    bool red = false;  // funds below zero
    double bar = 0;    // technique rows: stretch of the 144-pixel bar; share rows: pixels
};
CompanyRow company_row(const GameState& g, int row);
