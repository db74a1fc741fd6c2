// The static tables read from the seven data files in File/data. Texts are
// kept as UTF-8 (converted from Shift-JIS when the files are read).
#pragma once

#include <cstdint>
#include <string>

constexpr int kWeaponCount = 400;
constexpr int kJobCount = 50;
constexpr int kStaffCount = 500;
constexpr int kEnemyCount = 50;
constexpr int kTacticCount = 300;
constexpr int kEventCount = 400;
constexpr int kMedalCount = 100;
constexpr int kPickaxe = 99;

struct WeaponDef {
    std::string name;
    std::string description;  // lines separated by "--"
    int category = 0;         // index / 100: 0 sword, 1 spear, 2 axe, 3 bow
    int appeal_kind = 0;      // 0 strong, 1 stylish, 2 value, 3 none
    int inspiration_difficulty = 0;
    int attack = 0;
    int durability = 0;
    int appeal[3] = {};  // strong, stylish, value
    int cost_rate = 0;
    int price = 0;  // in hundreds of G; the game changes it and saves keep it
    int base_price = 0;
    int dev_cost = 0;
    int work_time = 0;
    int level_req[3] = {};  // 研磨, 錬鉄, 細工
    int icon_hue = 0;
    int spare = 0;
    int icon_number = 0;  // 0: no icon
    int featured_category_bonus = 0;
    int featured_kind_bonus = 0;
    int unlock_tactic = -1;  // -1: none

    bool operator==(const WeaponDef&) const = default;
};

struct JobDef {
    std::string name;  // at most 23 Shift-JIS bytes
    int sprite = 0;
    int hp_growth = 0;
    int attack_growth = 0;
    int defence_growth = 0;
    int agility_growth = 0;
    int base_hp = 0;
    int base_attack = 0;
    int base_defence = 0;
    int base_agility = 0;
    int branch_a = 0;
    int sprite_source = 0;
    int branch_b = 0;
    int weapon_category = 0;
    int class_change_level = 0;
    int spare = 0;

    bool operator==(const JobDef&) const = default;
};

// One record of menber.dat as read, before it initialises a StaffMember.
struct StaffFileRecord {
    std::string name;
    int appearance = 0;     // low + 100 x high
    int role = 0;           // 0 clerk, 1 craftsman
    int spirit_column = 0;  // read, then every member gets 70.0
    int base_guts = 0;
    int start_level = 0;
    int eff_stamina = 0;
    int eff_skill_a = 0;
    int eff_skill_b = 0;
    int growth[3] = {};
    int trait = 0;
    int growth_type = 0;
    int away_months = 0;

    bool operator==(const StaffFileRecord&) const = default;
};

struct EnemyDef {
    std::string name;  // at most 23 Shift-JIS bytes
    int hp = 0;
    int attack = 0;
    int defence = 0;
    int agility = 0;
    int exp_reward = 0;
    int money_reward = 0;
    int special = 0;

    bool operator==(const EnemyDef&) const = default;
};

struct TacticDef {
    std::string name;
    std::string summary;
    std::string detail;            // summary + "--" + effect text
    std::string summary_template;  // the summary as read
    int dept_level_req = 0;
    int dept_icon = 0;
    int bw_upper = 99999;
    int bw_lower = -99999;
    double bw_change = 0;
    int department = 0;  // index / 60
    int list_flag = 0;

    bool operator==(const TacticDef&) const = default;
};

struct EventDef {
    int param[6] = {};
    int reserved = 0;
    int day = 0;
    int hour = 0;

    bool operator==(const EventDef&) const = default;
};

struct MedalDef {
    int grade = 0;  // 0 gold, 1 silver, 2 bronze
    int goal = 0;
    std::string name;
    std::string description;

    bool operator==(const MedalDef&) const = default;
};

// Everything the loader reads. The per-shop values (development state per
// weapon, tactic costs and uses) are the same for every shop when loaded and
// are copied into the five shops when the shops are set up.
struct DataTables {
    WeaponDef weapons[kWeaponCount];
    JobDef jobs[kJobCount];
    StaffFileRecord staff[kStaffCount];
    EnemyDef enemies[kEnemyCount];
    TacticDef tactics[kTacticCount];
    EventDef events[kEventCount];
    MedalDef medals[kMedalCount];

    int weapon_dev_state[kWeaponCount] = {};   // -1 locked by its tactic, 0 developable
    int tactic_mp_cost[kTacticCount] = {};     // file value x 5
    int tactic_money_cost[kTacticCount] = {};  // file value x 1000
    int tactic_uses[kTacticCount] = {};

    bool operator==(const DataTables&) const = default;
};
