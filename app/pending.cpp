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
void check_story_triggers(GameState&) {
    note("check_story_triggers");
}
void explore_step(GameState&) {
    note("explore_step");
}
void propose_raises(GameState&) {
    note("propose_raises");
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
void hire(GameState&, int member, int) {
    note("hire", member);
}
int is_rotation_holiday(GameState&, int member) {
    note("is_rotation_holiday", member);
    return 0;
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

void publicity(GameState&, int shop, int, int) {
    note("publicity", shop);
}
void check_department_level_up(GameState&, int shop, int) {
    note("check_department_level_up", shop);
}
