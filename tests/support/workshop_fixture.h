// Shared set-up for the workshop and dungeon tests: the world fixture with
// a small weapon and enemy table, craftsmen to hire, and a front end that
// remembers the sounds it was asked to play.
#pragma once

#include "company/workshop.h"
#include "support/world_fixture.h"

class WorkshopTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        for (int w = 0; w < kWeaponCount; ++w) {
            WeaponDef& d = g().data.weapons[w];
            d.name = "W" + std::to_string(w);
            d.dev_cost = 5400;
            d.work_time = 10;
            d.cost_rate = 2;
            d.price = 50;
            d.inspiration_difficulty = 10;
            d.icon_number = w + 1;
        }
        for (Shop& s : g().shops) {
            for (int w = 0; w < kShopWeapons; ++w) {
                s.unit_cost_mult[w] = 1.0;
                s.unit_time_mult[w] = 1.0;
            }
        }
    }

    Shop& shop(int s = 0) { return g().shops[s]; }

    // Employs pool member `member` as a craftsman of the shop on weapon w.
    StaffMember& craftsman(int member, int w, int skill_a, int skill_b, int trait = 0, int s = 0) {
        StaffMember& m = g().staff[member];
        m.role = kCraftsman;
        m.state = kStaffEmployed;
        m.shop = s;
        m.post = w;
        m.days_off = 0;
        m.eff_skill_a = skill_a;
        m.eff_skill_b = skill_b;
        m.eff_stamina = 100;
        m.trait = trait;
        Shop& sh = shop(s);
        sh.staff_list[sh.staff_count++] = member;
        sh.craftsman_count += 1;
        return m;
    }
};
