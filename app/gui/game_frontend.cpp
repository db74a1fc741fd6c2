#include "app/gui/game_frontend.h"

#include "app/gui/assets.h"
#include "app/gui/toolkit.h"
#include "app/gui/pending_screens.h"
#include "company/victory.h"
#include "frontend/gui/scene_screen.h"
#include "company/gui/result_screen.h"

void GameFrontend::play_sound(int effect) {
    play_effect(effect);
}

int GameFrontend::message_box(const std::string& text, int buttons) {
    return ::message_box(text, buttons == 0);
}

void GameFrontend::month_end_prompt(GameState&) {
    ::message_box("月末です--待遇の変更--雇用の確認をしましょう", true);
}

int GameFrontend::confirm_victory(GameState& g) {
    // Quitting from the result screen leaves the play-through to the quit
    // check of the loop, which saves it.
    return run_result_screen(g) == 1 ? 1 : 0;
}

void GameFrontend::play_scene(GameState& g, int scene) {
    // A quit during the scene is latched by the input sampling; the play
    // loop sees it on its next pass and leaves as usual.
    run_scene_screen(g, scene);
}

void GameFrontend::show_help(int topic, int) {
    show_help_once(topic);
}

GameFrontend& game_frontend() {
    static GameFrontend instance;
    return instance;
}
