// Stopping the clock while the game's window is in the background (an
// option): the speed it had is kept and given back when the window returns.
#pragma once

#include "world/game_state.h"

struct FocusPause {
    int held_speed = -1;  // the speed to go on at; -1 while not stopped by us
};

// Called every pass of the play loop with the window's state. With the
// option on, losing the focus stops the clock; getting it back restores the
// speed, unless the player set one meanwhile. With it off nothing happens
// (a pause already held is still given back).
inline void follow_focus(GameState& g, FocusPause& p, bool focused, bool option_on) {
    if (!focused && option_on && p.held_speed < 0) {
        p.held_speed = g.view.running_speed;
        g.view.running_speed = 0;
    } else if (focused && p.held_speed >= 0) {
        if (g.view.running_speed == 0) g.view.running_speed = p.held_speed;
        p.held_speed = -1;
    }
}
