// Reading the seven data files of File/data into DataTables.
//
// Every file is read whole into memory first and then parsed from the byte
// buffer, so a short or damaged file can never make the reader run past its
// data: whatever is missing reads as zero (or as an empty text) and the file
// is reported as malformed. Texts are Shift-JIS on disk and UTF-8 in memory.
#pragma once

#include <cstdint>
#include <vector>

#include "data/tables.h"

// The data files, relative to the program folder, in the order they load.
inline constexpr const char* kDataFiles[] = {
    "File/data/wep.dat",     "File/data/job.dat",   "File/data/menber.dat", "File/data/enemy.dat",
    "File/data/tactics.dat", "File/data/event.dat", "File/data/medal.dat",
};
inline constexpr int kDataFileCount = 7;

// Longest texts the formats allow, in Shift-JIS bytes.
inline constexpr int kShortNameLimit = 23;   // job and enemy names
inline constexpr int kStaffNameLimit = 254;  // staff names
inline constexpr int kMedalTextLimit = 999;  // medal names and descriptions

// Icon of each department's tactics (all the same small icon for now).
inline constexpr int kDepartmentIcon[5] = {0, 0, 0, 0, 0};

// Reads the seven files in order from the program folder. Returns 1 when all
// seven were read and well formed. Returns -1 as soon as one cannot be
// opened: the files before it are loaded, its tables and the later ones keep
// what they held. A file that opens but is short, too long or carries an
// over-long text is still loaded as far as it goes (missing values zero,
// long texts cut) and makes the result -1 once all files are read.
int read_data_files(DataTables& t);

// Parse one file's bytes into its tables (and the per-shop values it
// carries). Each rebuilds its tables from scratch, so parsing the same bytes
// twice gives the same tables. Returns 1 for a well-formed file, -1 for a
// short or over-long file or an over-long text.
int parse_weapons(const std::vector<std::uint8_t>& bytes, DataTables& t);
int parse_jobs(const std::vector<std::uint8_t>& bytes, DataTables& t);
int parse_staff(const std::vector<std::uint8_t>& bytes, DataTables& t);
int parse_enemies(const std::vector<std::uint8_t>& bytes, DataTables& t);
int parse_tactics(const std::vector<std::uint8_t>& bytes, DataTables& t);
int parse_events(const std::vector<std::uint8_t>& bytes, DataTables& t);
int parse_medals(const std::vector<std::uint8_t>& bytes, DataTables& t);

// The parser of data file k (0..6, in kDataFiles order).
using DataFileParser = int (*)(const std::vector<std::uint8_t>&, DataTables&);
extern const DataFileParser kDataFileParsers[kDataFileCount];

// Turns the raw file values of weapon `index` (attack, durability, appeal,
// price, work_time, dev_cost, level_req and unlock_tactic as stored in the
// file) into the game's values: category, appeal kind, unlock tactic (-1 for
// none), the scaled attributes, prices, costs, times and featured bonuses.
// Must run exactly once on raw values.
void derive_weapon(int index, WeaponDef& w);

// Development state every shop starts with for a weapon whose file
// unlock_tactic is `raw_unlock_tactic`: 0 developable, -1 locked until the
// tactic is used.
int starting_dev_state(int raw_unlock_tactic);

// The black/white condition of a tactic from its file values: condition
// value x, mode m and change value (tenths). Mode 0 no condition, 1 "at
// least x", 2 "at most x" (the change is then negated); any other mode keeps
// x and m as the raw bounds.
void derive_tactic_condition(int x, int mode, int change_tenths, TacticDef& d);

// Absolute day of an event date (year, month and day of month from 1).
int event_day(int year, int month, int day_of_month);

// Hue rotation in degrees (-180..178) applied to a weapon icon.
int icon_hue_degrees(int icon_hue);

// Starting values a staff record gives its pool member: experience from the
// file's starting level (the member then levels up from 1 by experience),
// and the fixed starting pay and attitude.
int starting_experience(int start_level);
inline constexpr int kStartingLevel = 1;
inline constexpr int kStartingWage = 150;  // thousands of G, also the desired wage
inline constexpr int kStartingWageBase = 100;
inline constexpr double kStartingCompanySpirit = 70.0;
