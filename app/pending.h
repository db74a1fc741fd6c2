// Operations the simulation calls whose subsystems are still to be built.
// Each is empty until its subsystem lands; the subsystem then declares it
// in its own header and removes it from here and from pending.cpp.
#pragma once

struct GameState;

// Every placeholder reports its call here (operation name and its first
// number argument, -1 when it has none), so that tests can see when the
// simulation reaches the operations that are still to be built.
using PendingObserver = void (*)(const char* operation, int arg);
void set_pending_observer(PendingObserver observer);

// Tick clock.
void customers_tick(GameState& g);
void workshop_tick(GameState& g);
void check_story_triggers(GameState& g);
void explore_step(GameState& g);
void propose_raises(GameState& g);

// Day rollover.
void shop_daily_first(GameState& g, int shop);
void shop_daily_second(GameState& g, int shop);
void month_processing(GameState& g);
void finance_view_today(GameState& g);
void build_tactic_summaries(GameState& g);
void refresh_weapon_lists(GameState& g);
void rebuild_tactic_list(GameState& g);
void rebuild_applicant_list(GameState& g);
void bonus_list(GameState& g);

// Staff.
void update_staff_averages(GameState& g, int shop);
void hire(GameState& g, int member, int shop);
int is_rotation_holiday(GameState& g, int member);

// Hunters: the market's visit states and the dungeon battle.
int choose_shop(GameState& g, int hunter);
void update_liking(GameState& g, int hunter, int shop);
void arrive(GameState& g, int hunter);
void wait_over(GameState& g, int hunter);
void serve_done(GameState& g, int hunter);
void leave_shop(GameState& g, int hunter);
void dungeon_battle(GameState& g, int hunter, int level);

// Market and tactics: the publicity push and the department level-up.
void publicity(GameState& g, int shop, int reach, int strength);
void check_department_level_up(GameState& g, int shop, int dept);
