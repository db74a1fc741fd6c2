// The game's random numbers. Two Mersenne Twisters (standard MT19937): the
// game's own, drawn by random(), and a second one for the draws that belong
// to the platform side (sound variation, decoration) so that they never shift
// the game's own sequence. Each game owns its pair (GameState::rng), so two
// games in one process never draw from each other's sequence, and a headless
// run seeded explicitly repeats exactly.
#pragma once

#include <cstdint>
#include <random>

struct RandomSource {
    std::mt19937 game;  // default seed 5489: a draw before seeding uses it
    std::mt19937 kit;
};

// Seeds the game's generator (a game started from the title passes the
// millisecond counter masked to 31 bits).
void seed_random(RandomSource& r, std::uint32_t seed);
// Seeds the second generator.
void seed_kit_random(RandomSource& r, std::uint32_t seed);

// Uniform integer 0..n inclusive from the game's generator; a negative n
// counts as 0. Inline: a battle draws a few numbers a blow, mostly with a
// constant range, whose remainder the compiler then takes without a division.
inline int random(RandomSource& r, int n) {
    if (n < 0) n = 0;
    const std::uint32_t next = r.game();
    return int((next >> 1) % std::uint32_t(n + 1));
}
// Same contract, from the second generator: (next * (n + 1)) >> 32.
int kit_random(RandomSource& r, int n);
