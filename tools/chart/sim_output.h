// Reading what zorvelan-sim prints (its JSON or its table) back into the
// series a chart draws: each shop's funds at the end of every month and its
// sales in that month.
#pragma once

#include <string>
#include <vector>

struct ShopSeries {
    std::string name;
    bool active = true;
    bool player = false;
    std::vector<double> funds;  // one value a month; NaN where not known
    std::vector<double> sales;
};

struct SimRun {
    std::string title;        // mode, difficulty and seed in words
    std::string result;       // the result line, "" when not given
    double funds_goal = 0;    // the mode's funds goal, 0 when it has none or it is not known
    std::vector<int> months;  // 1-based month of each column
    std::vector<ShopSeries> shops;
};

// Reads the simulator's JSON (text starting with '{') or its table. Returns
// false with the reason in *error when the text is neither, or holds no
// month.
bool read_sim_output(const std::string& text, SimRun* out, std::string* error);
