#include "app/pending.h"

#include "world/game_state.h"

void customers_tick(GameState&) {}
void workshop_tick(GameState&) {}
int save_game(GameState&, int) { return -1; }
void check_story_triggers(GameState&) {}
void explore_step(GameState&) {}
void propose_raises(GameState&) {}
int victory_check(GameState&, int) { return -1; }

void shop_daily_first(GameState&, int) {}
void shop_daily_second(GameState&, int) {}
void month_processing(GameState&) {}
void finance_view_today(GameState&) {}
int company_event(GameState&, int) { return 0; }
void build_tactic_summaries(GameState&) {}
void refresh_weapon_lists(GameState&) {}
void rebuild_tactic_list(GameState&) {}
void rebuild_applicant_list(GameState&) {}
void bonus_list(GameState&) {}

void update_staff_averages(GameState&, int) {}
void hire(GameState&, int, int) {}
int is_rotation_holiday(GameState&, int) { return 0; }

// No market yet: a hunter who wants to shop finds no shop and works.
int choose_shop(GameState&, int) { return 3; }
void update_liking(GameState&, int, int) {}
void arrive(GameState&, int) {}
void wait_over(GameState&, int) {}
void serve_done(GameState&, int) {}
void leave_shop(GameState&, int) {}
void dungeon_battle(GameState&, int, int) {}
