#include "world/pending.h"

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

void finance_view_today(GameState&) {
    note("finance_view_today");
}
void refresh_weapon_lists(GameState&) {
    note("refresh_weapon_lists");
}
void rebuild_applicant_list(GameState&) {
    note("rebuild_applicant_list");
}

