// What persists across play-throughs: the best results per game mode, the
// hundred medals and the game modes they unlock. All of it lives in the
// settings record.
#pragma once

struct GameState;
struct SystemRecord;
struct DataTables;

constexpr int kModeRecordColumns = 18;
// Columns of a mode's row of best results.
enum ModeRecord {
    kRecUnitsSold = 0,
    kRecCustomers,
    kRecTotalSales,
    kRecSwordSales,
    kRecSpearSales,
    kRecAxeSales,
    kRecBowSales,
    kRecUnitsProduced,
    kRecProductionCost,
    kRecSalaries,
    kRecPickaxes,
    kRecStockPrice,
    kRecDeveloped,
    kRecClearDay,
    kRecPopulation,
    kRecFunds,
    kRecWins,
    kRecBestDifficulty,
};

// Raises the current mode's best results to this play-through's values and,
// when the player has won, counts the win.
void update_records(const GameState& g, SystemRecord& r);
// The value medal i is measured by.
int medal_value(const SystemRecord& r, const DataTables& data, int medal);
// The goal medal i must reach (the file's, but fixed for the win-count
// medals and clamped to a difficulty for the per-mode medals).
int medal_goal(const DataTables& data, int medal);
// Awards every medal not yet earned whose value reaches its goal, showing
// each award and the modes it unlocks. Returns the number awarded.
int award_medals(SystemRecord& r, const DataTables& data);

// The same on the process's settings record; a check that awarded a medal
// writes the settings file.
void update_records(const GameState& g);
int check_medals(const GameState& g);
