// The game's random numbers. Two Mersenne Twisters (standard MT19937): the
// game's own, drawn by random(), and a second one for the draws that belong
// to the platform side (sound variation, decoration) so that they never shift
// the game's own sequence. Each game owns its pair (GameState::rng), so two
// games in one process never draw from each other's sequence, and a headless
// run seeded explicitly repeats exactly.
#pragma once

#include <cstdint>

// The standard MT19937, giving exactly the numbers of std::mt19937. The
// library's engine tempers each number as it is drawn and renews its 624
// words of state one at a time; this one renews the state and tempers all
// 624 outputs at once, four words at a time with SSE2, so that a draw is a
// read from the block. A wave of battles at noon draws tens of thousands.
class Twister {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;
    explicit Twister(std::uint32_t seed = kDefaultSeed) { reseed(seed); }
    void reseed(std::uint32_t seed);
    std::uint32_t operator()() {
        if (next_ == kWords) refill();
        return out_[next_++];
    }

private:
    static constexpr int kWords = 624;
    void refill();
    std::uint32_t state_[kWords];
    std::uint32_t out_[kWords];
    int next_ = kWords;
};

struct RandomSource {
    Twister game;  // default seed 5489: a draw before seeding uses it
    Twister kit;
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
