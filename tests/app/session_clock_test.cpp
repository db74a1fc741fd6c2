// The play time of a session goes on past the millisecond clock's wrap.
#include "app/session_clock.h"

#include <gtest/gtest.h>

TEST(SessionClock, CountsOnAcrossTheClocksWrap) {
    const std::uint32_t start = 0xFFFFFFFFu - 2500;  // 2.5 s before the wrap
    SessionClock clock(start);
    EXPECT_EQ(clock.seconds(start + 999), 0);
    EXPECT_EQ(clock.seconds(start + 2000), 2);
    EXPECT_EQ(clock.seconds(std::uint32_t(start + 3500)), 3);  // past the wrap
    // Fifty days read a minute apart: past a whole turn of the clock.
    std::uint32_t now = std::uint32_t(start + 3500);
    long long seconds = 0;
    for (int minute = 0; minute < 50 * 24 * 60; ++minute) seconds = clock.seconds(now += 60000);
    EXPECT_EQ(seconds, 3 + 50LL * 24 * 3600);
}
