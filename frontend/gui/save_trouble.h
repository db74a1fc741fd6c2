// What the play screen shows when saves fail. The notice along the bottom
// of the screen while they fail (and on the day they work again), and the
// question after a failed save at the end of a play-through: try again (the
// player may have freed space or fixed the folder meanwhile) or leave
// without saving. Nothing is lost without the player's word.
#pragma once

struct GameState;

#include "app/input.h"
#include "frontend/save_report.h"
#include "ui/layout.h"

struct SaveFailedDialog {
    SaveFailedQuestion question;
    int screen_w = 1024, screen_h = 768;
    bool escape_up = false;  // Escape was let go since the dialog opened
};

// The dialog's panel and its two buttons, for the drawer and the handler.
Rect save_failed_panel(int screen_w, int screen_h);
Rect save_failed_retry_rect(int screen_w, int screen_h);
Rect save_failed_give_up_rect(int screen_w, int screen_h);

// 0 go on, 1 try again, 2 leave without saving.
int modal_step(SaveFailedDialog& d, const InputState& in);
void modal_draw(const SaveFailedDialog& d);

// Asks until answered: 1 try again, 0 leave without saving. The dialog
// opens while the game is quitting, so the latched quit does not close it;
// a fresh press of Escape answers "leave without saving".
int ask_after_failed_save(const SaveOutcome& outcome, bool quitting);

// The notice strip (nothing when there is no notice), and where it goes.
Rect save_notice_rect(int screen_w, int screen_h);
void draw_save_notice(const GameState& g, int screen_w, int screen_h);
