// What persists across play-throughs: the best results per game mode, the
// hundred medals and the game modes they unlock. All of it lives in the
// settings record.
#pragma once

class Presenter;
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

// Raises the current mode's best results to this play-through's values.
void raise_best_values(const GameState& g, SystemRecord& r);
// The same and, when the player has won, counts the win (as the result
// screen closes).
void update_records(const GameState& g, SystemRecord& r);
// The value medal i is measured by.
int medal_value(const SystemRecord& r, const DataTables& data, int medal);
// The goal medal i must reach (the file's, but fixed for the win-count
// medals and clamped to a difficulty for the per-mode medals).
int medal_goal(const DataTables& data, int medal);
// Awards every medal not yet earned whose value reaches its goal, showing
// each award and the modes it unlocks on the front end. Returns the number
// awarded; the caller writes the settings file when it is above 0.
int award_medals(SystemRecord& r, const DataTables& data, Presenter& front);
// The same for a game: its medal table, shown on its front end.
int check_medals(const GameState& g, SystemRecord& r);

// A play-through ends (leaving to the title): its best values count for its
// mode whether or not anybody won (a win was counted when the result screen
// closed), then the medals are checked. Returns the number awarded.
int end_play_through(const GameState& g, SystemRecord& r);
