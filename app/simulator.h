// The headless simulator: plays a game with no window, a day at a time,
// optionally letting the rivals' own decisions also run the player's shop,
// and records the five shops month by month. zorvelan-sim, the determinism
// and soak tests and the benchmarks drive games through these functions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "world/shop.h"

struct GameState;

// The game's generators (g.rng) are reseeded at the start of every day from the run's seed
// and the day, because a save file holds no generator state: a game loaded
// from a save made at the start of a day then draws exactly what the
// uninterrupted game drew. Day -1 seeds the new-game set-up.
void seed_day(GameState& g, std::uint32_t seed, int day);

// Points the program folder at a fresh scratch folder in the temporary
// directory whose File/data is the given data folder, so that whatever the
// game writes while simulating (settings, autosaves) never lands beside the
// real game. Returns the scratch folder, or "" with the reason in *error
// when it cannot be made. remove_scratch_folder deletes it again.
//
// A scratch folder holds a lock for as long as its process lives; folders
// of runs that were killed before they could clean up are removed here, at
// the start of the next run (remove_stale_scratch_folders).
std::string use_scratch_program_folder(const std::string& data_folder,
                                       std::string* error = nullptr);
void remove_scratch_folder(const std::string& folder);
// Removes the scratch folders in `temp_folder` whose process has ended: its
// lock is free, or it never got one and is over an hour old. A folder of a
// run that is still going is left alone. Returns how many were removed.
int remove_stale_scratch_folders(const std::string& temp_folder);

// What the game is created with beyond mode, difficulty and seed: the screen
// size, on which the region's map is laid out, so a different size plays a
// different region. The default is the game's default window, so the
// simulator and a freshly installed game play the same region.
struct SimSettings {
    int screen_width = 1024;
    int screen_height = 768;
};

// Sets up a new game as the main run does: data files, the new-game set-up
// for the mode and difficulty, and the staff names. Returns 1, or -1 with
// a message in *error when the data files or name lists cannot be read.
int sim_new_game(GameState& g, int mode, int difficulty, std::uint32_t seed, std::string* error,
                 const SimSettings& settings = {});

// Writes the game to a save file (through a temporary file). 1 or -1.
int sim_save(const GameState& g, const std::string& path, std::string* error);
// Reads a save file: sets up a new game of the file's mode and difficulty
// and reads the file over it, as the main run does. The game is left as it
// was when the file cannot be read or fails its checks. 1 or -1.
int sim_load(GameState& g, const std::string& path, std::uint32_t seed, std::string* error,
             const SimSettings& settings = {});

// The player's shop run by the rivals' rules for a day: the product plan
// and posts, hiring and the day's tactic.
void autopilot_day(GameState& g);

// Runs the rest of the current day and its rollover, resuming every pause
// (month-end prompt, month review) on its own. At the start of a day
// (07:00) the generators are reseeded first and, with autopilot, the
// player's shop decides its day. Returns -1 when a victory ended the
// play-through, 1 otherwise.
int sim_run_day(GameState& g, std::uint32_t seed, bool autopilot);

// One shop's line of the month table.
struct ShopMonth {
    double funds = 0;
    int sales = 0;
    int customers = 0;
    int produced = 0;
    int staff = 0;
    double blackness = 0;
    double stock_price = 0;
};

struct MonthRow {
    int month = 0;  // 1-based month of the play-through
    int day = 0;    // the day the row was taken (the new month's first day)
    int population = 0;
    int victory_code = -1;
    ShopMonth shops[kShopCount];
};

// The row of the month that has just ended (call when g.day is a multiple
// of 28); a partial month's row when called mid-month.
MonthRow month_row(const GameState& g);

// What a run of several days gave: the month rows, the day a result came,
// and whether the invariants held.
struct SimPlayResult {
    std::vector<MonthRow> rows;           // one a month, plus the partial month at the end
    int victory_day = -1;                 // the day the stored result came in this run, else -1
    int failed_day = -1;                  // with checks: the first day that failed them, else -1
    std::vector<std::string> violations;  // what failed on that day
    bool stopped = false;                 // should_stop ended the run early
};

// Plays `days` days from the current one. With `check` the invariants are
// tested after every day and the run stops at the first day that fails them
// (a broken game would only repeat its fault). `should_stop` is asked after
// every day; `progress` is told the days done of the total. With `careful`
// the careful autopilot runs the player's shop instead of the rivals' rules.
SimPlayResult sim_play(GameState& g, std::uint32_t seed, int days, bool autopilot, bool check,
                       const std::function<bool()>& should_stop = {},
                       const std::function<void(int, int)>& progress = {}, bool careful = false);

// The result of the play-through in words: which shop won, by which goal
// and on which day, or "the player went bankrupt". `day` is the day the
// result came (-1 when it is not known, e.g. decided before a loaded save).
std::string describe_result(const GameState& g, int victory_code, int day);

// Texts for the table and for machines. `victory_day` is the day the stored
// result came, -1 when unknown.
std::string format_table(const GameState& g, const std::vector<MonthRow>& rows,
                         int victory_day = -1);
std::string format_json(const GameState& g, const std::vector<MonthRow>& rows, std::uint32_t seed,
                        int victory_day = -1);
