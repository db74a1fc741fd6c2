#include "world/presenter.h"

Presenter* silent_presenter() {
    // It holds no state, so one serves every game.
    static Presenter silent;
    return &silent;
}
