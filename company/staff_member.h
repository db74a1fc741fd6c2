// One person of the 500-slot staff pool: a job seeker, an employee of one
// of the shops, or away from the job market.
#pragma once

#include <string>

#include "company/trait_type.h"

constexpr int kPoolSize = 500;

// Member states.
enum StaffState {
    kStaffSeeker = 0,  // 求職中
    kStaffEmployed = 1,
    kStaffOffered = 2,  // offer accepted; joins at the next rollover
    kStaffAway = 3,
};

enum StaffRole { kClerk = 0, kCraftsman = 1 };

// Information rows a shop can know about a person.
enum KnownRow { kKnowStamina = 0, kKnowSkillA, kKnowSkillB, kKnowGuts, kKnowTrait, kKnownRows };

struct StaffMember {
    std::string name;
    int name_index = 0;  // < 10000 male list line, else 10000 + female list line
    int slot = 0;
    int appearance = 0;  // character class + 100 x variant
    int shop = -1;
    int interest[5] = {};
    int state = kStaffAway;
    int known[kKnownRows][5] = {};  // [row][shop]
    int reveal_threshold[kKnownRows] = {};
    int role = kClerk;
    int post = 0;  // clerk: counter 0..3; craftsman: weapon (99 pickaxes)
    int next_post = 0;
    double stress = 0;
    int level = 1;        // 1..100
    int away_months = 0;  // 0: never returns
    int experience = 0;
    double hp = 100;             // percent 0..100
    int motivation = 100;        // 100 neutral
    double company_spirit = 70;  // 社会人度 0..100
    int guts = 0;
    int base_guts = 0;
    int days_off = 0;  // >= 2 sick leave, 1 day off, <= 0 at work
    int wage = 150;    // thousands of G a month
    int desired_wage = 150;
    int seniority = 0;
    int wage_base = 100;
    int pay_action = 0;  // 0 none, 1 raise, 2 cut, 3 dismissal
    int stamina = 0;
    int skill_a = 0;
    int skill_b = 0;
    int eff_stamina = 0;
    int eff_skill_a = 0;
    int eff_skill_b = 0;
    int growth[3] = {};   // chance out of 256 per roll: stamina, skill_a, skill_b
    int trait = 0;        // TraitType
    int growth_type = 0;  // 0..4
    int service_timer = 0;
    int months_employed = 0;
    int days_worked = 0;
    int rotation_group = 0;  // 0..11
    int feat = 0;            // craftsman inspiration points, clerk sales amount
    int story_member = 0;
    int streak = 0;  // > 0 days of a high left, < 0 days of a slump left
    int motivation_drift = 0;
    int job_hunts = 0;

    // Not saved: set to 100 by a level-up; the staff windows run it down
    // to highlight the member.
    int levelup_timer = 0;
};
