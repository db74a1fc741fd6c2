// Shared set-up for the market tests: a fresh state on the heap with a
// small hand-made weapon catalogue, five open shops with their new-game
// values, and helpers for hunters and clerks.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/random.h"
#include "support/recording_frontend.h"
#include "world/game_state.h"
#include "world/profile.h"
#include "world/shops.h"

class MarketTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = make_game_state();
        seed_random(g().rng, 4242);
        seed_kit_random(g().rng, 4242);
        for (int w = 0; w < kWeaponCount; ++w) {
            WeaponDef& def = g().data.weapons[w];
            def.category = w / 100;
            def.appeal_kind = 0;
            def.appeal[0] = 100;
            def.price = 100;  // 10 000 G at full price
            def.attack = 50;
            def.durability = 40;
        }
        for (int s = 0; s < kShopCount; ++s) init_shop(g(), s);
        g().shop_count = 5;
        g().player_shop = 0;
        g().day = 3;
        g().claim_rate = 0;
        g().frontend = &front;
        g().profile = &profile;
    }

    GameState& g() { return *state; }
    Shop& shop(int s) { return g().shops[s]; }
    HunterStatus status(int i = 0) { return g().hunter_status[i]; }

    // A living sword hunter in slot i with money and feelings for every shop.
    Hunter& hunter(int i = 0) {
        Hunter& h = g().hunters[i];
        g().hunter_status[i].life = 20;
        h.level = 5;
        h.category = 0;
        h.money = 1000000;
        h.temper = 40;
        h.attack = 10;
        h.pref_strong = 100;
        h.pref_stylish = 100;
        h.pref_value = 100;
        for (int s = 0; s < kShopCount; ++s) {
            h.affinity[s] = 100;
            h.mood[s] = 100;
            h.liking[s] = 1000;
        }
        g().hunter_slots_used = std::max(g().hunter_slots_used, i + 1);
        g().hunters_alive = std::max(g().hunters_alive, i + 1);
        return h;
    }

    // Puts weapon w on shop s's shelf, developed.
    void stock(int s, int w, int units) {
        Shop& sh = shop(s);
        sh.weapon_state[w] = kWeaponDeveloped;
        if (sh.stock[w] == 0 && units > 0) {
            sh.kinds_in_stock += 1;
            sh.kinds_per_category[w / 100] += 1;
        }
        sh.total_stock += units - sh.stock[w];
        sh.stock[w] = units;
    }

    // Employs pool member m in shop s in the role, at the counter.
    StaffMember& employ(int m, int s, int role, int post = 0) {
        StaffMember& st = g().staff[m];
        st.state = kStaffEmployed;
        st.shop = s;
        st.role = role;
        st.post = post;
        st.skill_a = 100;
        st.skill_b = 100;
        st.stamina = 100;
        st.eff_stamina = 100;
        st.motivation = 100;
        st.level = 1;
        st.hp = 100;
        Shop& sh = shop(s);
        if (role == kCraftsman) {
            for (int i = sh.staff_count; i > sh.craftsman_count; --i)
                sh.staff_list[i] = sh.staff_list[i - 1];
            sh.staff_list[sh.craftsman_count++] = m;
        } else {
            sh.staff_list[sh.staff_count] = m;
        }
        sh.staff_count += 1;
        return st;
    }

    std::unique_ptr<GameState> state;
    RecordingFrontend front;
    SystemRecord profile;  // what the play-through counts into
};
