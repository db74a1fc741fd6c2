// Shared set-up for the tactics tests: a fresh state on the heap whose
// tactics cost nothing and have no conditions until a test says otherwise,
// a recorder for the placeholder operations and one for sounds.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "world/frontend.h"
#include "world/pending.h"
#include "core/random.h"
#include "tactics/catalogue.h"
#include "world/game_state.h"

// Records every placeholder call (operation and first argument) while alive.
class PendingCalls {
public:
    PendingCalls() {
        calls().clear();
        set_pending_observer(&PendingCalls::record);
    }
    ~PendingCalls() { set_pending_observer(nullptr); }
    static std::vector<std::pair<std::string, int>>& calls() {
        static std::vector<std::pair<std::string, int>> list;
        return list;
    }
    static int count(const std::string& operation, int arg) {
        int n = 0;
        for (const auto& c : calls()) n += c.first == operation && c.second == arg;
        return n;
    }

private:
    static void record(const char* operation, int arg) { calls().push_back({operation, arg}); }
};

class SoundRecorder : public Frontend {
public:
    SoundRecorder() { set_frontend(this); }
    ~SoundRecorder() override { set_frontend(nullptr); }
    void play_sound(int effect) override { sounds.push_back(effect); }
    std::vector<int> sounds;
};

class TacticsTest : public ::testing::Test {
protected:
    static constexpr int kPlayer = 0;
    static constexpr int kRival = 1;

    void SetUp() override {
        state = make_game_state();
        seed_random(2024);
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
};
