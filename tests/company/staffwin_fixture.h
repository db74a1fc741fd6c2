// A small fixed company for the staff window tests: the player's shop 0 with
// three clerks and three craftsmen of known abilities, a few applicants, and
// a front end that records the sounds it is asked to play.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/system_record.h"
#include "company/recruitment.h"
#include "core/random.h"
#include "world/game_state.h"
#include "world/presenter.h"

class SoundFrontend : public Presenter {
public:
    void play_sound(int effect) override { sounds.push_back(effect); }
    int message_box(const std::string&, int) override { return 1; }
    std::vector<int> sounds;
};

class StaffWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = make_game_state();
        seed_random(g().rng, 777);
        for (int& c : system_record().all_time) c = 0;
        state->frontend = &front;
        GameState& s = g();
        s.player_shop = 0;
        s.shop_count = 5;
        for (int i = 0; i < kShopCount; ++i) s.shops[i].name = "店" + std::to_string(i);
        for (int w : {0, 100, kPickaxe}) s.shops[0].weapon_state[w] = kWeaponDeveloped;
        s.shops[0].weapon_state[150] = kWeaponDevelopable;  // developable, not developed
        s.shops[0].weapon_state[210] = kWeaponDevelopable;
        s.view.production_line[0] = 0;
        s.view.production_line[1] = 100;
        // Clerks 200..202, craftsmen 210..212 (hired in this order).
        clerk(200, 120, 3);
        clerk(201, 300, 9);
        clerk(202, 80, 5);
        craftsman(210, 100, 0);
        craftsman(211, 250, 0);
        craftsman(212, 180, 100);
    }

    GameState& g() { return *state; }
    StaffMember& m(int id) { return g().staff[id]; }

    StaffMember& person(int id, int role, int stamina, int level) {
        StaffMember& p = m(id);
        p.role = role;
        p.name = "人" + std::to_string(id);
        p.appearance = id % 40;
        p.stamina = stamina;
        p.skill_a = stamina / 2 + id % 7;
        p.skill_b = stamina / 3;
        p.level = level;
        p.base_guts = p.guts = 40 + id % 10;
        p.desired_wage = p.wage = 150 + id % 20;
        p.state = kStaffSeeker;
        p.shop = 0;
        return p;
    }
    void clerk(int id, int stamina, int level) {
        person(id, kClerk, stamina, level);
        hire(g(), id, 0);
    }
    void craftsman(int id, int stamina, int weapon) {
        person(id, kCraftsman, stamina, 2);
        hire(g(), id, 0);
        // hire() puts him on the first line with room; the fixture decides.
        remove_from_staff_folders(g(), id);
        m(id).next_post = m(id).post = weapon;
        add_to_staff_folders(g(), id);
    }
    // A job seeker applying to shop `shop`; known rows as given.
    StaffMember& applicant(int id, int role, int stamina, int level, bool known_all, int shop = 0) {
        StaffMember& p = person(id, role, stamina, level);
        p.shop = shop;
        for (int k = 0; k < kKnownRows; ++k) p.known[k][shop] = known_all ? 1 : 0;
        return p;
    }

    std::unique_ptr<GameState> state;
    SoundFrontend front;
};
