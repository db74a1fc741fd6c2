#include <gtest/gtest.h>

#include "app/clock.h"
#include "support/workshop_fixture.h"
#include "world/dungeons.h"

namespace {

// One working day through the tick clock: the workshop works from 08:00 to
// the end of the player's hours, the map is explored every 100 ticks from
// 08:00 to 17:00.
TEST_F(WorkshopTest, ADayOfWorkAndExploration) {
    g().tick = kDayStartTick;
    shop().weapon_state[150] = kWeaponDeveloped;
    g().data.weapons[150].work_time = 1000000;  // no unit finished today
    craftsman(10, 150, 1, 0);
    compute_workforce(g(), 0);

    Dungeon& d = g().dungeons[5];
    d.explored = 1;
    d.link_target[0] = 6;
    d.link_length[0] = 1000;
    d.link_threshold[0] = 0;

    while (g().tick < kDayEndTick - 1) run_tick(g());

    EXPECT_EQ(shop().work_progress[150], 10200 - 4800 + 1);
    EXPECT_EQ(d.link_progress[0], 1 + 3 * 54);  // started, then 54 more steps
    EXPECT_EQ(g().dungeons[6].explored, 0);
}

}  // namespace
