// What the company window (the player's company at a glance, the tactics it
// has used, its bonuses) and the log window show, computed without drawing.
#pragma once

#include <string>
#include <vector>

struct GameState;

// Company window hover ids besides the rows 0..16.
constexpr int kHoverTacticGroup = 2000;  // + department
constexpr int kHoverUsedTactic = 1000;   // + tactic

struct UsedTacticGroup {
    int department = 0;
    std::string name;
    std::vector<int> tactics;  // used at least once and listed, in slot order
    std::vector<int> times;    // how often each was used
};
// The five department groups of the tactics the player's shop has used.
std::vector<UsedTacticGroup> used_tactic_groups(const GameState& g);
std::string company_tooltip(const GameState& g, int hover_id);

// Log window.
constexpr int kHoverLogTab = 1000;  // + tab
struct LogTab {
    int shop = -1;  // -1 every entry
    std::string label;
};
// Tab 0 every entry, tab 1 the player's shop, then the other active shops
// in index order.
std::vector<LogTab> log_tabs(const GameState& g);
struct LogRow {
    int entry = 0;  // index in the log
    std::string date;
    std::string text;
    int shop = 0;
};
// The log indices of the selected tab's entries, newest first.
std::vector<int> log_shown(const GameState& g);
LogRow log_row(const GameState& g, int entry);
// The selected tab's entries, newest first.
std::vector<LogRow> log_rows(const GameState& g);
// " year/ month/ day" of a day number.
std::string log_date(int day);
// A press on log tab `tab`: only the tabs of existing shops are taken.
// Returns 1 when the tab changed the selection or was already selected.
int press_log_tab(GameState& g, int tab);
std::string log_tooltip(const GameState& g, int hover_id);
// Hover ids of the log rows: the row itself, except that rows from 1000 on,
// which would read as tabs, count from 10000.
int log_row_hover_id(int row);
// The row a hover id stands for, or -1 (a tab or nothing).
int log_row_of_hover(int hover_id);
