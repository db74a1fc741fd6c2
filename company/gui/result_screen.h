// The result screen at the end of a play-through, as a modal screen: the
// winner, how the race was decided, and "タイトルへ戻る" / "まだ戻らない".
#pragma once

#include "app/input.h"
#include "company/result_view.h"
#include "ui/layout.h"

struct GameState;

struct ResultScreen {
    const GameState* game = nullptr;
    ResultView view;
    int choice = -1;  // 1 back to the title, 0 keep playing
};

ResultScreen make_result_screen(const GameState& g);
int modal_step(ResultScreen& s, const InputState& in);
void modal_draw(const ResultScreen& s);

// The two buttons on a screen of the given size: [0] back to the title,
// [1] keep playing.
Rect result_button(int index, int screen_w, int screen_h);

// Shows the result (help topic 17 first, once per installation). Returns 1
// to go back to the title, 0 to play on, -1 when quitting.
int run_result_screen(const GameState& g);
