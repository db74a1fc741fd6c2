// The player's profile: the settings record that outlives every play-through
// (medals, lifetime counters, best results per mode, unlocked modes, the
// window and sound settings). The game keeps one and writes it to the
// settings file; a play-through counts into the one its state points at.
#pragma once

#include <cstdint>

// The order of the all_time counters.
enum AllTime {
    kAllUnitsSold,
    kAllCustomers,
    kAllSwordSales,
    kAllSpearSales,
    kAllAxeSales,
    kAllBowSales,
    kAllUnitsProduced,
    kAllProductionCost,
    kAllSalaries,
    kAllPickaxesDelivered,
    kAllWeaponsDeveloped,
    kAllPromotions,
    kAllDaysManaged,
    kAllHires,
    kAllDismissals,
    kAllResignations,
    kAllBurnouts,
    kAllTimeCount
};

struct SystemRecord {
    // --- stored in the file, in file order ---
    std::int32_t help_pages_read[100] = {};
    std::int32_t reserved = 0;
    std::int32_t bonus_code_entered = 0;
    std::int32_t medal_earned[100] = {};
    std::int32_t all_time[kAllTimeCount] = {};
    std::int32_t mode_records[20][18] = {};
    std::int32_t tactic_uses[300] = {};
    std::int32_t weapon_best_improvement[400] = {};
    std::int32_t weapon_units_made[400] = {};
    std::int32_t weapon_times_developed[400] = {};
    std::int32_t best_difficulty_won = 0;
    std::uint8_t mode_unlocked[18] = {1};
    std::int32_t wins_by_type[14] = {};
    std::int32_t window_width = 0;
    std::int32_t window_height = 0;
    std::int32_t bgm_volume = 0;
    std::int32_t se_volume = 0;
    std::int32_t full_screen = 0;
    std::int32_t use_video_ram = 0;
    std::int32_t speed_setting = 0;

    // --- derived at start-up, not stored ---
    int screen_width = 0;
    int screen_height = 0;
    int wide_aspect = 0;
    int music_level = 0;  // the kit's music volume, 0..256
};
