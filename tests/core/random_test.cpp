#include "core/random.h"

#include <gtest/gtest.h>

TEST(Random, DrawsAreTheTwisterOutputShiftedAndReduced) {
    seed_random(12345);
    std::mt19937 reference(12345);
    for (int n : {0, 1, 2, 6, 99, 1000, 2147483646}) {
        std::uint32_t next = reference();
        EXPECT_EQ(random(n), int((next >> 1) % std::uint32_t(n + 1))) << n;
    }
}

TEST(Random, NegativeRangeCountsAsZeroAndStillDraws) {
    seed_random(7);
    std::mt19937 reference(7);
    EXPECT_EQ(random(-5), 0);
    reference();
    EXPECT_EQ(random(1000), int((reference() >> 1) % 1001u));
}

TEST(Random, KitGeneratorScalesTheOutput) {
    seed_kit_random(99);
    std::mt19937 reference(99);
    for (int n : {0, 1, 10, 255}) {
        std::uint64_t next = reference();
        EXPECT_EQ(kit_random(n), int((next * std::uint64_t(n + 1)) >> 32)) << n;
    }
}

TEST(Random, DrawsStayInRange) {
    seed_random(1);
    for (int i = 0; i < 10000; ++i) {
        int v = random(3);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 3);
    }
}

TEST(Random, UnseededGeneratorStartsFrom5489) {
    std::mt19937 fresh;
    std::mt19937 standard(5489);
    EXPECT_EQ(fresh(), standard());
}
