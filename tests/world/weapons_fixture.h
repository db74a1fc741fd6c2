// A small state for the weapon and customer windows: a hand-made weapon
// catalogue, five shops with their new-game values and plain factors, and
// a front end that records the sounds played.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "world/game_state.h"
#include "world/presenter.h"
#include "world/shops.h"

class SoundLog : public Presenter {
public:
    std::vector<int> sounds;
    void play_sound(int effect) override { sounds.push_back(effect); }
};

class WeaponsTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = make_game_state();
        log.sounds.clear();
        for (int w = 0; w < kWeaponCount; ++w) {
            WeaponDef& d = g().data.weapons[w];
            d.name = "武器" + std::to_string(w);
            d.category = w / 100;
            d.appeal[0] = 10;
            d.price = 100;
            d.cost_rate = 40;
            d.attack = 20;
            d.durability = 30;
            d.work_time = 200;
            d.dev_cost = 5400;
        }
        for (int s = 0; s < kShopCount; ++s) {
            init_shop(g(), s);
            Shop& sh = g().shops[s];
            for (int w = 0; w < kShopWeapons; ++w) {
                sh.appeal_factor[w] = sh.attack_factor[w] = sh.durability_factor[w] = 1.0;
                sh.unit_cost_mult[w] = sh.unit_time_mult[w] = 1.0;
            }
        }
        g().player_shop = 0;
        g().day = 3;
        g().frontend = &log;
    }

    GameState& g() { return *state; }
    Shop& shop() { return g().shops[0]; }
    // Puts weapons into a folder directly (the set-up's way).
    void fill(int folder, std::vector<int> weapons) {
        for (int w : weapons) {
            shop().weapon_state[w] = kWeaponDeveloped;
            g().view.folder[folder][g().view.folder_count[folder]++] = w;
        }
    }
    std::vector<int> folder(int f) {
        return std::vector<int>(g().view.folder[f], g().view.folder[f] + g().view.folder_count[f]);
    }

    std::unique_ptr<GameState> state;
    SoundLog log;
};
