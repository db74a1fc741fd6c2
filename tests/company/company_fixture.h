// Shared set-up for the company tests: a fresh state on the heap, a fixed
// seed, a profile of its own and a front end that keeps its messages.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "company/recruitment.h"
#include "support/world_fixture.h"
#include "world/game_state.h"

class CompanyTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = make_game_state();
        seed_random(g().rng, 4242);
        profile = SystemRecord{};
        g().frontend = &front;
        g().profile = &profile;
    }

    GameState& g() { return *state; }
    Shop& shop(int s = 0) { return g().shops[s]; }

    // Hires a pool member into the shop (craftsmen at the front of the
    // staff list, clerks at the end).
    StaffMember& employ(int member, int s, int role = kClerk) {
        StaffMember& m = g().staff[member];
        m.role = role;
        m.name = "member" + std::to_string(member);
        hire(g(), member, s);
        return m;
    }

    // The month that has just ended when the month processing of the new
    // month `month` runs.
    void start_month(int month) {
        g().day = month * 28;
        g().month_index = month;
    }

    std::unique_ptr<GameState> state;
    RecordingFrontend front;
    SystemRecord profile;  // what the play-through counts into
};
