// A front end for tests: remembers every sound, message, month-end prompt,
// month review and result screen the rules asked for, and answers the result
// screen with `accept`. A test points its game at it (g.frontend = &front).
#pragma once

#include <string>
#include <vector>

#include "world/game_state.h"
#include "world/presenter.h"

class RecordingFrontend : public Presenter {
public:
    void play_sound(int effect) override { sounds.push_back(effect); }
    int message_box(const std::string& text, int) override {
        messages.push_back(text);
        return 1;
    }
    void month_end_prompt(GameState& g) override { prompt_days.push_back(g.day); }
    int confirm_victory(GameState& g) override {
        results.push_back(g.victory_code);
        return accept;
    }
    void month_review(GameState&, int year, int month, int day) override {
        reviews.push_back({year, month, day});
    }

    // How often the effect was played.
    int count(int effect) const {
        int n = 0;
        for (int s : sounds) n += s == effect;
        return n;
    }

    std::vector<int> sounds;
    std::vector<std::string> messages;
    std::vector<int> prompt_days;
    std::vector<int> results;  // victory codes shown on the result screen
    struct Review {
        int year, month, day;
    };
    std::vector<Review> reviews;
    int accept = 0;  // the result screen's answer: 1 back to the title
};
