#include "world/frontend.h"

Frontend* silent_frontend() {
    // It holds no state, so one serves every game.
    static Frontend silent;
    return &silent;
}
