#include "app/pending.h"

#include "world/game_state.h"

namespace {
PendingObserver observer = nullptr;
void note(const char* operation, int arg = -1) {
    if (observer) observer(operation, arg);
}
}  // namespace

void set_pending_observer(PendingObserver o) {
    observer = o;
}

void customers_tick(GameState&) {
    note("customers_tick");
}
void workshop_tick(GameState&) {
    note("workshop_tick");
}
int save_game(GameState&, int slot) {
    note("save_game", slot);
    return -1;
}
void check_story_triggers(GameState&) {
    note("check_story_triggers");
}
void explore_step(GameState&) {
    note("explore_step");
}
void propose_raises(GameState&) {
    note("propose_raises");
}
int victory_check(GameState&, int shop) {
    note("victory_check", shop);
    return -1;
}

void shop_daily_first(GameState&, int shop) {
    note("shop_daily_first", shop);
}
void shop_daily_second(GameState&, int shop) {
    note("shop_daily_second", shop);
}
void month_processing(GameState&) {
    note("month_processing");
}
void finance_view_today(GameState&) {
    note("finance_view_today");
}
int company_event(GameState&, int shop) {
    note("company_event", shop);
    return 0;
}
void build_tactic_summaries(GameState&) {
    note("build_tactic_summaries");
}
void refresh_weapon_lists(GameState&) {
    note("refresh_weapon_lists");
}
void rebuild_tactic_list(GameState&) {
    note("rebuild_tactic_list");
}
void rebuild_applicant_list(GameState&) {
    note("rebuild_applicant_list");
}
void bonus_list(GameState&) {
    note("bonus_list");
}

void update_staff_averages(GameState&, int shop) {
    note("update_staff_averages", shop);
}
int is_rotation_holiday(GameState&, int member) {
    note("is_rotation_holiday", member);
    return 0;
}

void init_shop(GameState&, int shop) {
    note("init_shop", shop);
}
void generate_dungeons(GameState&) {
    note("generate_dungeons");
}
void build_dungeon_map(GameState&, bool add_paths) {
    note("build_dungeon_map", add_paths ? 1 : 0);
}
void recount_stock(GameState&, int shop) {
    note("recount_stock", shop);
}
void reset_window_layout(GameState&) {
    note("reset_window_layout");
}

// No market yet: a hunter who wants to shop finds no shop and works.
int choose_shop(GameState&, int hunter) {
    note("choose_shop", hunter);
    return 3;
}
void update_liking(GameState&, int hunter, int) {
    note("update_liking", hunter);
}
void arrive(GameState&, int hunter) {
    note("arrive", hunter);
}
void wait_over(GameState&, int hunter) {
    note("wait_over", hunter);
}
void serve_done(GameState&, int hunter) {
    note("serve_done", hunter);
}
void leave_shop(GameState&, int hunter) {
    note("leave_shop", hunter);
}
void dungeon_battle(GameState&, int, int level) {
    note("dungeon_battle", level);
}
