// The player's profile and settings, kept in "File/save/system.sys": window,
// sound and speed settings, help pages seen, medals, lifetime statistics, the
// best results per game mode, unlocked modes and per-tactic and per-weapon
// lifetime counters. The file is a flat 8 422-byte little-endian record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kSystemFileSize = 8422;
constexpr const char* kSystemFilePath = "File/save/system.sys";

// The order of the all_time counters.
enum AllTime {
    kAllUnitsSold, kAllCustomers, kAllSwordSales, kAllSpearSales, kAllAxeSales, kAllBowSales,
    kAllUnitsProduced, kAllProductionCost, kAllSalaries, kAllPickaxesDelivered,
    kAllWeaponsDeveloped, kAllPromotions, kAllDaysManaged, kAllHires, kAllDismissals,
    kAllResignations, kAllBurnouts, kAllTimeCount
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

// The process-wide settings record.
SystemRecord& system_record();

// Serialises the record into exactly kSystemFileSize bytes, field by field.
std::vector<std::uint8_t> encode_system_record(const SystemRecord& r);
// Reads a record from file bytes. Returns false, leaving r untouched, unless
// the buffer is exactly kSystemFileSize bytes long.
bool decode_system_record(const std::vector<std::uint8_t>& bytes, SystemRecord& r);

// The defaults of a first start (or of an unreadable file): 1024 x 768 window,
// volumes 50 %, speed 32.
void set_default_settings(SystemRecord& r);

// Checks every stored field against the values the game can give it; one
// out of range (a hand-edited or damaged file) falls back to its default on
// its own, the rest of the record is kept. Returns how many values fell back.
int check_system_record(SystemRecord& r);

// Loads "File/save/system.sys" from the program's folder, first removing
// stale temporary files that killed writes left in "File/save" (this is the
// first file the program touches). Returns 1 after a
// successful load (values checked as above). When the file is missing, the
// display and sound defaults are set and -1 is returned. A file that is
// there but cannot be used (wrong size, not a regular file, unreadable)
// holds the player's medals and records: it is moved aside as
// "system.sys.damaged-<date>-<time>" before anything can write over it,
// the defaults are set, a notice for the player is left for
// take_settings_notice() and -1 is returned. If it cannot be moved aside,
// save_system_record refuses to write over it for the rest of the run.
int load_system_record(SystemRecord& r);
// Writes the file (through a temporary file and a rename). 1 or -1.
int save_system_record(const SystemRecord& r);
// The notice the last load left for the player (empty if none); cleared by
// the call, so that it is shown once.
std::string take_settings_notice();

// Music level for the kit from a volume in percent: v^2 * 256 / 10000, the
// volume taken within 0..100 first.
int music_level_from_percent(int percent);

// Derives screen_width, screen_height and wide_aspect from the stored window
// settings and the desktop size.
void derive_screen_size(SystemRecord& r, int desktop_width, int desktop_height);
