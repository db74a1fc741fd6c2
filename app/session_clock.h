// Time played in one session, from the kit's millisecond clock. That clock
// is 32 bits wide and wraps after 49.7 days; a count that adds each step
// since the last reading goes on past the wrap as long as the game reads
// it more often than that (every frame).
#pragma once

#include <cstdint>

class SessionClock {
public:
    explicit SessionClock(std::uint32_t now) : last_(now) {}

    // Whole seconds since the session began, given the clock's reading now.
    long long seconds(std::uint32_t now) {
        elapsed_ms_ += std::uint32_t(now - last_);  // modular: right across a wrap
        last_ = now;
        return elapsed_ms_ / 1000;
    }

private:
    std::uint32_t last_;
    long long elapsed_ms_ = 0;
};
