// The shops: their new-game values, the two daily steps of every shop in
// their fixed order, the staff averages and the per-weapon factors that
// turn improvements and featured products into customer appeal.
#pragma once

#include <cstdint>

struct DataTables;
struct GameState;
struct Shop;

// The shop's name, its favourite tactic department (the one a computer-run
// shop likes more every day) and its colour (0xRRGGBB) for graphs and markers.
const char* shop_name(int index);
int favourite_department(int index);

// Whether the shop takes part in this play-through: the player's, and the
// first shop_count shops (some modes leave rivals out of the market).
bool shop_open(const GameState& g, int shop);
std::uint32_t shop_colour(int index);

// The weapon states and the tactic costs and uses a shop starts with, as
// the data files give them.
void copy_shop_file_values(const DataTables& data, Shop& s);

// Every value of a new game. The per-shop weapon states and tactic costs
// and uses come from the loaded data tables.
void init_shop(GameState& g, int shop);

// The day rollover's two steps for a shop (before the month end and the
// staff updates, and after them).
void shop_daily_first(GameState& g, int shop);
void shop_daily_second(GameState& g, int shop);

// Average level, wage and tenure of the shop's staff.
void update_staff_averages(GameState& g, int shop);

// The featured-weapon multipliers per category and appeal kind, and the
// per-weapon appeal, attack, durability, cost and time factors.
void compute_featured_mult(GameState& g, int shop);
void compute_factors(GameState& g, int shop);

// Parts of the second daily step, each on its own.
// Every department's liking grows, the favourite one more.
void grow_department_liking(GameState& g, int shop);
// Overflowing stock costs money; with warehouse rental free places earn it.
void warehouse_charge(GameState& g, int shop);
// Notes when the store room begins to overflow: the player's shop gets one
// log line on that day, however long the overflow lasts; once the stock fits
// again a later overflow is told anew.
void watch_store_room(GameState& g, int shop);
// The log line of an overflowing store room.
constexpr const char* kStoreRoomOverflowLog = "倉庫があふれました！超過1個につき毎日10Ｇかかります";
// A pending staff call brings up to two people back to the job market.
void answer_staff_call(GameState& g, int shop);
// The player's featured list follows the weapon window's featured folder.
void refill_featured(GameState& g, int shop);
