// What the goals window shows: the mode, the difficulty and, for each goal
// the mode sets, how far each shop has come toward it.
#pragma once

#include <vector>

#include "world/game_state.h"

struct GoalChart {
    int goal;                      // Goal index 0..11
    const char* label;             // "総来客数" ...
    double per_mille[kShopCount];  // each shop's value per mille of the goal, 0 when negative
    long long player_value;        // the player's shop's value
    long long target;              // the goal
};

struct GoalsView {
    const char* mode;
    const char* difficulty;
    const char* motto;  // "--"-separated lines
    std::vector<GoalChart> charts;
    // The window's geometry follows the charts.
    int content_height;
    int min_height;
    int max_height;
};

GoalsView goals_view(const GameState& g);
// The value shop s has reached toward goal `goal`.
double goal_value(const GameState& g, int shop, int goal);
// Bar length in pixels for a per-mille value on the 296-pixel lane (no cap).
inline int goal_bar_width(double per_mille) {
    return int(per_mille) * 296 / 1000;
}
