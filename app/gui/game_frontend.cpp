#include "app/gui/game_frontend.h"

#include "app/gui/assets.h"
#include "app/gui/toolkit.h"

void GameFrontend::play_sound(int effect) {
    play_effect(effect);
}

int GameFrontend::message_box(const std::string& text, int buttons) {
    return ::message_box(text, buttons == 0);
}

GameFrontend& game_frontend() {
    static GameFrontend instance;
    return instance;
}
