// GameState: the whole simulation of one play-through in one plain record.
// Operations take the state they work on, so tests and the headless
// simulator can run as many independent games as they like; the game itself
// owns exactly one (game()).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "company/staff_member.h"
#include "core/random.h"
#include "data/tables.h"
#include "world/dungeon.h"
#include "world/event_log.h"
#include "world/hunter.h"
#include "world/play_view.h"
#include "world/presenter.h"
#include "world/shop.h"

constexpr int kGoalCount = 12;
constexpr int kStoryEvents = 400;

// The goals in their fixed order (0 = the mode sets no such goal).
enum Goal {
    kGoalCustomers = 0,
    kGoalMarketValue,
    kGoalTotalSales,
    kGoalSwordSales,
    kGoalSpearSales,
    kGoalAxeSales,
    kGoalBowSales,
    kGoalPickaxes,
    kGoalDeveloped,
    kGoalFunds,
    kGoalFestival,
    kGoalDungeon,
};

struct SlotList;
struct SystemRecord;

struct GameState {
    // --- What the game around this play-through provides ------------------
    // Where sounds, messages and screens go; the do-nothing one by default.
    Presenter* frontend = silent_presenter();
    // The player's profile the play-through counts into (lifetime counters,
    // tactic and weapon counts); none by default, so a test or a simulated
    // game leaves every profile alone. Nothing in the rules reads it.
    SystemRecord* profile = nullptr;
    // The save files save_slot indexes (the title screen's list); none by
    // default, so a test or a simulated game writes no file.
    SlotList* slot_list = nullptr;
    // The logical screen the map is laid out on, copied from the settings
    // when a game is set up: the dungeon map's positions, and with them the
    // length of its paths, follow the screen height.
    int screen_width = 1024;
    int screen_height = 768;

    // This game's random numbers: seeded by whoever sets the game up (the
    // title from the clock, the simulator from its seed) and kept through
    // new_game(); a save holds none of them.
    RandomSource rng;

    // Static content from the data files (prices change in play and are saved).
    DataTables data;

    // --- Calendar and clock -------------------------------------------------
    int tick = 4200;        // 4200 (07:00) .. 11099 (18:29); 600 ticks an hour
    int day = -1;           // days since the start; -1 before the first day
    int month_index = 0;    // day / 28 after each rollover
    int play_seconds = 0;   // real seconds played
    int game_mode = 0;      // 0..17; 0 is the tutorial
    int difficulty = 0;     // 0..3
    int victory_code = -1;  // -1 while nobody has won, else shop * 100 + kind
    int save_slot = 0;
    int save_reserved = 0;  // the save file's seventh value, never used
    int days_played = 0;    // every rollover; a medal counter

    // --- Weather, trends, population -----------------------------------------
    int weather = 0;     // 0 clear, 1 cloudy, 2 rain, 3 heavy rain
    int trend = 0;       // 0..9
    int trend_days = 0;  // days left until a new trend is chosen
    int growth = 30;     // newcomer rate; +1 at every month end
    int hunters_alive = 0;
    int hunters_by_month[kRecordMonths] = {};
    int hunter_deaths = 0;
    int hunter_deaths_by_month[kRecordMonths] = {};
    int dungeon_time[12] = {1300, 1500, 1700, 1450, 1300, 1200,
                            1150, 1100, 1050, 1000, 900,  1100};  // base trip ticks by month

    // --- Hunters -------------------------------------------------------------
    Hunter hunters[kHunterSlots];
    HunterStatusTable hunter_status;  // same slots as `hunters`
    int hunter_slots_used = 0;        // one more than the highest slot ever filled

    // --- Shops ---------------------------------------------------------------
    Shop shops[kShopCount];
    int player_shop = 0;
    int shop_count = 5;                      // active shops
    int first_developer[kShopWeapons] = {};  // per weapon: -1 none, 5 known from the start
    // Rivals' long-leave count for their hiring: grows through a play-through,
    // starts at 0 with each new game. The save keeps it in the first of the
    // two world words nothing else uses, so a file stays as it was until a
    // rival's employee first counts (rarely before the fifth year).
    int long_leave_count = 0;

    // --- Staff pool ----------------------------------------------------------
    StaffMember staff[kPoolSize];
    int experience_rate = 100;  // percent
    int talent_rate = 100;      // percent

    // --- Dungeons ------------------------------------------------------------
    Dungeon dungeons[kDungeonCount];

    // --- Game-wide rates and settings ----------------------------------------
    int claim_rate = 100;           // 80 + 20 x difficulty at a new game
    int reserved_rate = 100;        // set by the new game, never read
    int inspiration_setting = 100;  // 150 - 10 x difficulty at a new game
    int month_end_flag = 0;         // from the month-end prompt to the month review
    int reserved_word = 0;          // the second of those two words, kept as read
    int reserved_trend_word = 0;
    int company_shares[5] = {500, 500, 500, 500, 500};  // total shares of each listed company
    double company_share_price[5] = {10000.0, 10000.0, 10000.0, 10000.0, 10000.0};
    int goals[kGoalCount] = {};
    int story_done[kStoryEvents] = {};  // story event i has been played (scene_seen)
    // The month (month_index) in which the tutorial told the player that the
    // pickaxes for the mine were all made; kept only in memory.
    int quota_met_told_month = -1;

    // --- Event log -----------------------------------------------------------
    std::vector<LOG::LOGG> log;

    // --- The play screen (windows, tooltips, drags, speed) -------------------
    PlayView view;
};

// A fresh state with every record at its initial value, its records
// numbered (hunter ids, shop indices, staff slots). On the heap: the record
// is large.
std::unique_ptr<GameState> make_game_state();

// The game's own state.
GameState& game();

// Adds n to the player's lifetime counter `counter` (AllTime) in the profile
// the play-through counts into, if it has one; a counter at the top of its
// range stays there.
void count_lifetime(const GameState& g, int counter, long long n = 1);
