#include "world/game_state.h"

std::unique_ptr<GameState> make_game_state() { return std::make_unique<GameState>(); }

GameState& game() {
    static std::unique_ptr<GameState> state = make_game_state();
    return *state;
}
