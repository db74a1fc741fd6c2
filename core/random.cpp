#include "core/random.h"

RandomSource& random_source() {
    static RandomSource source;
    return source;
}

void seed_random(std::uint32_t seed) {
    random_source().game.seed(seed);
}
void seed_kit_random(std::uint32_t seed) {
    random_source().kit.seed(seed);
}

int random(int n) {
    if (n < 0) n = 0;
    std::uint32_t next = random_source().game();
    return int((next >> 1) % std::uint32_t(n + 1));
}

int kit_random(int n) {
    if (n < 0) n = 0;
    std::uint64_t next = random_source().kit();
    return int((next * std::uint64_t(n + 1)) >> 32);
}
