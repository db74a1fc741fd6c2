#include "world/frontend.h"

namespace {
Frontend silent;
Frontend* current = &silent;
}  // namespace

Frontend& frontend() { return *current; }
void set_frontend(Frontend* f) { current = f ? f : &silent; }
