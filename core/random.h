// The game's random numbers. Two Mersenne Twisters (standard MT19937): the
// game's own, drawn by random(n), and a second one for the draws that belong
// to the platform side (sound variation, decoration) so that they never shift
// the game's own sequence. Both can be seeded explicitly so that a headless
// run with a given seed repeats exactly.
#pragma once

#include <cstdint>
#include <random>

struct RandomSource {
    std::mt19937 game;  // default seed 5489: a draw before seeding uses it
    std::mt19937 kit;
};

RandomSource& random_source();

// Seeds the game's generator (the main run passes the millisecond counter
// masked to 31 bits).
void seed_random(std::uint32_t seed);
// Seeds the second generator.
void seed_kit_random(std::uint32_t seed);

// Uniform integer 0..n inclusive; a negative n counts as 0.
int random(int n);
// Same contract, from the second generator: (next * (n + 1)) >> 32.
int kit_random(int n);
