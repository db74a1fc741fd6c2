// The tick clock: one tick of the simulation with the day's landmarks
// (08:00 autosave, hourly story triggers, dungeon steps every 100 ticks from
// 08:00 to 17:00, the 18:00 month-end prompt, the 18:30 day end).
#pragma once

struct GameState;

constexpr int kTicksPerHour = 600;
constexpr int kDayStartTick = 4200;   // 07:00
constexpr int kWorkStartTick = 4800;  // 08:00
constexpr int kLastDungeonTick = 10200;  // 17:00
constexpr int kMonthEndTick = 10800;  // 18:00
constexpr int kDayEndTick = 11100;    // 18:30
constexpr int kDaysPerMonth = 28;
constexpr int kDaysPerYear = 336;

// Runs one tick. Returns -1 when a victory was accepted and the play-through
// has ended (the game was saved), 1 otherwise.
int run_tick(GameState& g);

// One pass of the in-game loop after input handling: runs a tick unless
// paused (a result screen the player left with "まだ戻らない" does not keep
// it paused), and says whether this pass draws a
// frame (every pass while paused, else when tick is a multiple of the
// speed). Returns -1 when a victory ended the play-through, 1 otherwise.
int play_pass(GameState& g, bool* draw_frame);

// The victory scan at day end: every shop in index order; each result is
// confirmed by the front end. Returns -1 when the player ended the game.
int day_end_victory_scan(GameState& g);
