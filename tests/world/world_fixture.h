// Shared set-up for the world tests: a fresh state on the heap with a small
// hand-made job table, and a recorder for the placeholder operations.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "world/pending.h"
#include "core/random.h"
#include "world/game_state.h"

struct PendingCall {
    std::string operation;
    int arg;
};

// Records every placeholder call while it is alive.
class PendingRecorder {
public:
    PendingRecorder() {
        calls().clear();
        set_pending_observer(&PendingRecorder::record);
    }
    ~PendingRecorder() { set_pending_observer(nullptr); }
    static std::vector<PendingCall>& calls() {
        static std::vector<PendingCall> list;
        return list;
    }
    // Position of the first call of the operation with the argument (any
    // argument when arg is -2), or -1.
    static int position(const std::string& operation, int arg = -2) {
        for (std::size_t i = 0; i < calls().size(); ++i) {
            if (calls()[i].operation == operation && (arg == -2 || calls()[i].arg == arg))
                return int(i);
        }
        return -1;
    }
    static int count(const std::string& operation) {
        int n = 0;
        for (const PendingCall& c : calls()) n += c.operation == operation;
        return n;
    }

private:
    static void record(const char* operation, int arg) { calls().push_back({operation, arg}); }
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = make_game_state();
        seed_random(12345);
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
};
