#include "core/random.h"

#include <gtest/gtest.h>

#include <random>

TEST(Random, DrawsAreTheTwisterOutputShiftedAndReduced) {
    RandomSource r;
    seed_random(r, 12345);
    std::mt19937 reference(12345);
    for (int n : {0, 1, 2, 6, 99, 1000, 2147483646}) {
        std::uint32_t next = reference();
        EXPECT_EQ(random(r, n), int((next >> 1) % std::uint32_t(n + 1))) << n;
    }
}

TEST(Random, NegativeRangeCountsAsZeroAndStillDraws) {
    RandomSource r;
    seed_random(r, 7);
    std::mt19937 reference(7);
    EXPECT_EQ(random(r, -5), 0);
    reference();
    EXPECT_EQ(random(r, 1000), int((reference() >> 1) % 1001u));
}

TEST(Random, KitGeneratorScalesTheOutput) {
    RandomSource r;
    seed_kit_random(r, 99);
    std::mt19937 reference(99);
    for (int n : {0, 1, 10, 255}) {
        std::uint64_t next = reference();
        EXPECT_EQ(kit_random(r, n), int((next * std::uint64_t(n + 1)) >> 32)) << n;
    }
}

TEST(Random, DrawsStayInRange) {
    RandomSource r;
    seed_random(r, 1);
    for (int i = 0; i < 10000; ++i) {
        int v = random(r, 3);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 3);
    }
}

// An unseeded source draws from the standard seed 5489, and draws from the
// second generator, or from another source, never shift the game's sequence.
TEST(Random, UnseededSourceStartsFrom5489AndKeepsItsOwnSequence) {
    RandomSource r, other;
    std::mt19937 standard(5489);
    for (int i = 0; i < 5; ++i) {
        kit_random(r, 100);
        random(other, 100);
        EXPECT_EQ(random(r, 1000), int((standard() >> 1) % 1001u)) << i;
    }
}

// The generator renews its state a block at a time: several blocks, and a
// reseed in the middle of one, give exactly the standard engine's numbers.
TEST(Random, TwisterMatchesTheStandardEngineAcrossBlocks) {
    for (std::uint32_t seed : {0u, 1u, 5489u, 0x7fffffffu, 0xffffffffu}) {
        Twister t(seed);
        std::mt19937 reference(seed);
        for (int i = 0; i < 3 * 624 + 5; ++i) ASSERT_EQ(t(), reference()) << seed << " " << i;
        t.reseed(seed + 1);
        reference.seed(seed + 1);
        for (int i = 0; i < 700; ++i) ASSERT_EQ(t(), reference()) << seed << " reseeded " << i;
    }
    Twister unseeded;
    std::mt19937 standard;
    for (int i = 0; i < 10000; ++i) ASSERT_EQ(unseeded(), standard()) << i;
}
