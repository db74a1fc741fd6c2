// Shared set-up for the company tests: a fresh state on the heap, a fixed
// seed, cleared lifetime counters, a front end that keeps its messages and
// the placeholder recorder of the world tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../world/world_fixture.h"
#include "app/frontend.h"
#include "app/system_record.h"
#include "world/game_state.h"

class MessageFrontend : public Frontend {
public:
    int message_box(const std::string& text, int) override {
        messages.push_back(text);
        return 1;
    }
    std::vector<std::string> messages;
};

class CompanyTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = make_game_state();
        seed_random(4242);
        for (int& c : system_record().all_time) c = 0;
        set_frontend(&front);
    }
    void TearDown() override { set_frontend(nullptr); }

    GameState& g() { return *state; }
    Shop& shop(int s = 0) { return g().shops[s]; }

    // Puts a pool member into the shop as an employee: craftsmen at the
    // front of the list, clerks at the end, as hiring does.
    StaffMember& employ(int member, int s, int role = kClerk) {
        StaffMember& m = g().staff[member];
        Shop& sh = shop(s);
        m.state = kStaffEmployed;
        m.shop = s;
        m.role = role;
        m.name = "member" + std::to_string(member);
        if (role == kCraftsman) {
            for (int i = sh.staff_count; i > 0; --i) sh.staff_list[i] = sh.staff_list[i - 1];
            sh.staff_list[0] = member;
            sh.craftsman_count += 1;
        } else {
            sh.staff_list[sh.staff_count] = member;
        }
        sh.staff_count += 1;
        sh.hire_count += 1;
        return m;
    }

    // The month that has just ended when the month processing of the new
    // month `month` runs.
    void start_month(int month) {
        g().day = month * 28;
        g().month_index = month;
    }

    std::unique_ptr<GameState> state;
    MessageFrontend front;
};
