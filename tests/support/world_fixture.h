// Shared set-up for the world tests: a fresh state on the heap with a small
// hand-made job table, a recording front end and a profile of its own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/random.h"
#include "support/recording_frontend.h"
#include "world/game_state.h"
#include "world/profile.h"

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = make_game_state();
        g().frontend = &front;
        g().profile = &profile;
        seed_random(g().rng, 12345);
        // Starting jobs 0, 4, ..., 28, each with its three class-change
        // targets behind it.
        for (int j = 0; j < kJobCount; ++j) {
            JobDef& job = g().data.jobs[j];
            job.base_hp = 10 + j;
            job.base_attack = 5;
            job.base_defence = 4;
            job.base_agility = 3;
            job.hp_growth = 100;
            job.attack_growth = 50;
            job.defence_growth = 50;
            job.agility_growth = 50;
            job.weapon_category = (j / 4) % 4;
            job.class_change_level = 20;
            job.branch_a = 0;
            job.branch_b = 1;
        }
    }
    GameState& g() { return *state; }
    std::unique_ptr<GameState> state;
    RecordingFrontend front;
    SystemRecord profile;  // what the play-through counts into
};
