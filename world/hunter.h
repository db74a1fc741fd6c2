// One hunter of the region: a customer of the weapon shops who fights in
// the dungeons, levels up, buys and wears out weapons and may die.
#pragma once

constexpr int kHunterSlots = 10000;
constexpr int kHunterWeapons = 8;

// Activity states.
enum HunterState {
    kHunterIdle = 0,
    kHunterWaiting = 1,
    kHunterShopping = 2,
    kHunterClaiming = 3,
    kHunterLeaving = 4,
    kHunterWalking = 5,
};

// What every tick reads and writes of a hunter. Each field is a column of
// its own (GameState::hunter_status): the tick walks all 10 000 hunters up to
// 64 times a frame, and in columns it tests and moves four hunters with a
// few vector instructions, where whole records, over 300 bytes each, or even
// one 28-byte entry per hunter would be read field by field.
struct HunterStatusTable {
    int life[kHunterSlots] = {};  // > 0 while alive
    int state[kHunterSlots] = {};
    int timer[kHunterSlots] = {};  // ticks left in the current activity
    int shop[kHunterSlots] = {};   // shop of the current or last visit
    int street_x[kHunterSlots] = {};
    int street_y[kHunterSlots] = {};
    int street_dir[kHunterSlots] = {};

    // One hunter's status, read and written through its columns.
    template <class Int>
    struct Row {
        Int& life;
        Int& state;
        Int& timer;
        Int& shop;
        Int& street_x;
        Int& street_y;
        Int& street_dir;
    };
    Row<int> operator[](int i) {
        return {life[i], state[i], timer[i], shop[i], street_x[i], street_y[i], street_dir[i]};
    }
    Row<const int> operator[](int i) const {
        return {life[i], state[i], timer[i], shop[i], street_x[i], street_y[i], street_dir[i]};
    }
};
// A hunter's status: references into the table, passed by value.
using HunterStatus = HunterStatusTable::Row<int>;
using HunterStatusView = HunterStatusTable::Row<const int>;

// The rest of a hunter: stats, weapons, feelings toward the shops and the
// details of a visit that only the shop's own code reads.
struct Hunter {
    int id = 0;      // the slot's own index
    int temper = 0;  // 0..100
    int served_state = 0;
    int timer_start = 0;
    int clerk = 0;
    int level = 0;
    int exp = 0;  // experience not yet turned into levels
    int job = 0;  // JobDef index
    int max_hp = 0;
    int attack = 0;
    int defence = 0;
    int agility = 0;
    int hp = 0;
    int special = 0;   // battle special code; 0 for every hunter
    int category = 0;  // preferred weapon category 0 sword .. 3 bow
    int class_changed = 0;
    int deepest = 1;  // deepest dungeon level reached, 1..99
    int money = 0;
    int weapon_count = 0;  // 0..8
    double weapon_attack[kHunterWeapons] = {};
    int weapon_durability[kHunterWeapons] = {};
    int weapon_shop[kHunterWeapons] = {};
    int liking[5] = {};
    int affinity[5] = {};
    int mood[5] = {};  // percent boost toward each shop, 100 none
    int pref_strong = 0;
    int pref_stylish = 0;
    int pref_value = 0;
    int discount_card[5] = {};
};
