/*
 * Gives each operation defined here a body that only reports its name, and the member or shop
 * index it takes, to the observer set by set_pending_observer. is_rotation_holiday always answers
 * 0. The observer is one process-wide pointer, null until set, and while it is null every report
 * does nothing.
 */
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

void check_story_triggers(GameState&) {
    note("check_story_triggers");
}
void propose_raises(GameState&) {
    note("propose_raises");
}

void month_processing(GameState&) {
    note("month_processing");
}
void finance_view_today(GameState&) {
    note("finance_view_today");
}
void refresh_weapon_lists(GameState&) {
    note("refresh_weapon_lists");
}
void rebuild_applicant_list(GameState&) {
    note("rebuild_applicant_list");
}
void bonus_list(GameState&) {
    note("bonus_list");
}

int is_rotation_holiday(GameState&, int member) {
    note("is_rotation_holiday", member);
    return 0;
}

void reset_window_layout(GameState&) {
    note("reset_window_layout");
}

void construction_finished(GameState&, int shop) {
    note("construction_finished", shop);
}
void shareholder_bonuses(GameState&, int shop) {
    note("shareholder_bonuses", shop);
}
