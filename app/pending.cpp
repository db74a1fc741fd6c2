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

int save_game(GameState&, int slot) {
    note("save_game", slot);
    return -1;
}
void check_story_triggers(GameState&) {
    note("check_story_triggers");
}
int victory_check(GameState&, int shop) {
    note("victory_check", shop);
    return -1;
}

void finance_view_today(GameState&) {
    note("finance_view_today");
}
int company_event(GameState&, int shop) {
    note("company_event", shop);
    return 0;
}
void refresh_weapon_lists(GameState&) {
    note("refresh_weapon_lists");
}
void rebuild_applicant_list(GameState&) {
    note("rebuild_applicant_list");
}

void reset_window_layout(GameState&) {
    note("reset_window_layout");
}
