// Shared set-up for the tactics tests: a fresh state on the heap whose
// tactics cost nothing and have no conditions until a test says otherwise,
// and a recorder for sounds.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/random.h"
#include "support/recording_frontend.h"
#include "tactics/catalogue.h"
#include "world/game_state.h"
#include "world/profile.h"

class TacticsTest : public ::testing::Test {
protected:
    static constexpr int kPlayer = 0;
    static constexpr int kRival = 1;

    void SetUp() override {
        state = make_game_state();
        g().frontend = &front;
        g().profile = &profile;
        seed_random(g().rng, 2024);
        g().day = 10;
        for (int t = 0; t < kTacticCount; ++t)
            g().data.tactics[t].name = "戦術" + std::to_string(t);
        for (int w = 0; w < kWeaponCount; ++w)
            g().data.weapons[w].name = "武器" + std::to_string(w);
    }
    GameState& g() { return *state; }
    Shop& shop(int s = kPlayer) { return g().shops[s]; }

    // Reserves t for the shop with a use left and carries it out.
    int use(int t, int s = kPlayer) {
        if (shop(s).tactic_uses_left[t] < 1) shop(s).tactic_uses_left[t] = 1;
        shop(s).reserved_tactic = t;
        return use_tactic(g(), s, t);
    }

    // Makes pool member m an employee of shop s.
    void employ(int m, int s) {
        g().staff[m].state = kStaffEmployed;
        g().staff[m].shop = s;
    }

    std::unique_ptr<GameState> state;
    RecordingFrontend front;
    SystemRecord profile;  // what the play-through counts into
};
