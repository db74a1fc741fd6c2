// One dungeon of the region's map (index = level 0..99).
#pragma once

constexpr int kDungeonCount = 100;
constexpr int kDungeonLinks = 5;

struct Dungeon {
    int kind = 0;  // map marker kind 0, 1, 2, 4, 5, 6 or 7
    int boss = 0;  // EnemyDef index of the boss
    int boss_hp_max = 0;
    int boss_hp = 0;      // 0 once defeated
    int progress = 0;     // +2 per won battle, 1000 after the boss kill
    int enemies[8] = {};  // EnemyDef indices met here
    int map_x = 0;
    int map_y = 0;
    int explored = -1;  // -1 hidden, 0 path opening, 1..100 open (percent explored)
    int link_target[kDungeonLinks] = {};  // 0: no path
    int link_length[kDungeonLinks] = {};
    int link_progress[kDungeonLinks] = {};   // 0: not started
    int link_threshold[kDungeonLinks] = {};  // -1 once open
};
