// Checks of the things that must hold in every game at any tick: values
// within their ranges, lists that agree with the records they point at,
// counts that match their lists and no NaN anywhere. The soak runs call it
// every day; a test can call it after any operation.
#pragma once

#include <string>
#include <vector>

struct GameState;

// One line for each violation found (empty when the game is sound). At most
// `limit` lines, so that a broken game does not flood the output.
std::vector<std::string> check_invariants(const GameState& g, int limit = 50);
