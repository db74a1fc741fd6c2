// The tactic encyclopedia as a modal screen: department tabs, the list in
// encyclopedia order (twenty rows at a time) and the detail panel.
#pragma once

#include "app/input.h"
#include "ui/layout.h"

struct GameState;

struct EncyclopediaScreen {
    GameState* game = nullptr;
    const int* uses = nullptr;  // the player's lifetime count per tactic
    int department = 0;
    int scroll = 0;       // first row shown, a multiple of 20
    int highlighted = 0;  // row index in the department's list
};

EncyclopediaScreen make_encyclopedia(GameState& g, const int* uses);
int modal_step(EncyclopediaScreen& s, const InputState& in);
void modal_draw(const EncyclopediaScreen& s);

// Zones on a screen of the given size.
struct EncyclopediaLayout {
    Rect area, list, detail, strip;
    Rect tab(int d) const { return {list.x + 8 + 44 * d, list.y + 8, 38, 38}; }
    Rect row(int i) const { return {list.x + 8, list.y + 56 + 30 * i, list.w - 30, 30}; }
};
EncyclopediaLayout encyclopedia_layout(int screen_w, int screen_h);
