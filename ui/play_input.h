// What a window's input handler may change of the play screen's own state:
// the tooltip key and the carried item. Handlers call these instead of
// writing the fields, so every gesture goes through one place.
#pragma once

#include "world/game_state.h"

// The pointer is over the thing `id` of the window whose contents are being
// handled (the window manager has already set the key's kind).
inline void set_hover(GameState& g, int id) {
    g.view.hover_id = id;
}
inline void set_hover(GameState& g, int kind, int id) {
    g.view.hover_kind = kind;
    g.view.hover_id = id;
}
// Starts carrying an item (a weapon, a clerk, a craftsman or a line).
inline void pick_up(GameState& g, CarryKind kind, int item) {
    g.view.carry_kind = kind;
    g.view.carried_item = item;
}
inline bool carrying(const GameState& g, CarryKind kind) {
    return g.view.carried_item >= 0 && g.view.carry_kind == kind;
}
