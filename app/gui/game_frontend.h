// The front end the game installs for the simulation: sounds through the
// effect table, messages through the modal message box.
#pragma once

#include "world/frontend.h"

class GameFrontend : public Frontend {
public:
    void play_sound(int effect) override;
    int message_box(const std::string& text, int buttons) override;
    // Until the staff windows and the result screen are built, the month-end
    // prompt and the result are shown as message boxes.
    void month_end_prompt(GameState& g) override;
    int confirm_victory(GameState& g) override;
    // The top bar's option and help buttons: the configuration dialog and
    // the help index over the play screen.
    void open_configuration(GameState& g) override;
    void open_help_menu(GameState& g) override;
};

// The game's one front end (installed by the main run with set_frontend).
GameFrontend& game_frontend();
