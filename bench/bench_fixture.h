// Shared set-up for the benchmarks: plain job tables, so that hunters can be
// created and levelled without reading the data files.
#pragma once

#include "world/game_state.h"

inline void fill_bench_jobs(GameState& g) {
    for (int j = 0; j < kJobCount; ++j) {
        JobDef& job = g.data.jobs[j];
        job.base_hp = 20 + j;
        job.base_attack = job.base_defence = job.base_agility = 5 + j % 7;
        job.hp_growth = 120;
        job.attack_growth = job.defence_growth = job.agility_growth = 40;
        job.weapon_category = (j / 4) % 4;
        job.class_change_level = 20;
        job.branch_a = 0;
        job.branch_b = 1;
    }
}
