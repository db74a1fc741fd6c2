// The front end the game installs for the simulation: sounds through the
// effect table, messages through the modal message box.
#pragma once

#include "world/presenter.h"

class GameFrontend : public Presenter {
public:
    void play_sound(int effect) override;
    int message_box(const std::string& text, int buttons) override;
    // Until the staff windows are built, the month-end prompt is shown as a
    // message box.
    void month_end_prompt(GameState& g) override;
    // The result screen; 1 back to the title.
    int confirm_victory(GameState& g) override;
    // The top bar's option and help buttons: the configuration dialog and
    // the help index over the play screen.
    void open_configuration(GameState& g) override;
    void open_help_menu(GameState& g) override;
    // The story scene plays in its window over the play screen.
    void play_scene(GameState& g, int scene) override;
    void show_help(int topic, int force) override;
};

// The game's one front end (the main run points the game at it).
GameFrontend& game_frontend();
