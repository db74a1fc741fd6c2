#include "core/random.h"

void seed_random(RandomSource& r, std::uint32_t seed) {
    r.game.seed(seed);
}
void seed_kit_random(RandomSource& r, std::uint32_t seed) {
    r.kit.seed(seed);
}

int kit_random(RandomSource& r, int n) {
    if (n < 0) n = 0;
    std::uint64_t next = r.kit();
    return int((next * std::uint64_t(n + 1)) >> 32);
}
