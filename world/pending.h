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

