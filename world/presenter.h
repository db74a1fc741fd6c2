// The few things the simulation asks of whatever shows it: play a sound,
// show a message, open a screen. A game reaches its front end through its
// state (g.frontend): the game points it at an implementation that draws;
// tests and the headless simulator keep the default one, which does nothing
// and answers every question with its default.
#pragma once

#include <string>

#include "world/sounds.h"

struct GameState;

class Presenter {
public:
    virtual ~Presenter() = default;
    virtual void play_sound(int /*effect*/) {}
    // buttons: 0 OK only, 1 yes/no. Returns 1 yes/OK, 0 no, -1 quit.
    virtual int message_box(const std::string& /*text*/, int /*buttons*/) { return 1; }
    // 18:00 on the last day of a month: open the staff windows in their
    // month-end view and show the month-end message.
    virtual void month_end_prompt(GameState&) {}
    virtual void month_end_prompt_done(GameState&) {}
    // A shop has won: show the result screen. 1 ends the play-through.
    virtual int confirm_victory(GameState&) { return 0; }
    // The play screen's option and help buttons.
    virtual void open_configuration(GameState&) {}
    virtual void open_help_menu(GameState&) {}
    // A month has ended: open its review screen.
    virtual void month_review(GameState&, int /*year*/, int /*month*/, int /*day*/) {}
    // A story event's time has come: play its scene to the end (or until the
    // player skips it). The event's changes follow in the simulation.
    virtual void play_scene(GameState&, int /*scene*/) {}
    // Opens help topic `topic`; with force 0 only when it has not been read.
    virtual void show_help(int /*topic*/, int /*force*/) {}
};

// The do-nothing front end every fresh state points at.
Presenter* silent_presenter();
