/*
 * Holds one observer and, when it is set, passes it each reported operation and argument.
 */
#include "world/pending.h"

#include "world/game_state.h"

namespace {
PendingObserver observer = nullptr;
// Does nothing while no observer is set.
void note(const char* operation, int arg = -1) {
    if (observer) observer(operation, arg);
}
}  // namespace

void set_pending_observer(PendingObserver o) {
    observer = o;
}
