// Which interface scale a screen gets.
#include "app/interface_scale.h"

#include <gtest/gtest.h>

TEST(InterfaceScale, FallsBackToTheLargestThatHoldsTheScreen) {
    struct Case {
        double chosen;
        int w, h;
        double got;
    } cases[] = {
        {1.0, 1920, 1080, 1.0},  // a choice is never exceeded
        {1.5, 1920, 1080, 1.5},  // 1280 x 720
        {2.0, 1920, 1080, 2.0},  // 960 x 540, the smallest
        {2.0, 1600, 900, 1.5},   // 800 wide would cut the top bar
        {2.0, 2560, 1440, 2.0},  // 1280 x 720
        {2.0, 3840, 2160, 2.0}, {1.5, 1024, 768, 1.0},  {1.5, 1600, 900, 1.5},  // 1066 x 600
        {1.5, 1440, 1080, 1.5},                                                 // 960 wide
        {1.5, 1280, 720, 1.0},                                                  // 853 wide
        {2.0, 1919, 1080, 1.5}, {2.0, 1920, 1079, 1.5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitting_scale(c.chosen, c.w, c.h), c.got) << c.chosen << " " << c.w << "x" << c.h;
    // A screen of its own size: the help slides need 980 x 720.
    EXPECT_EQ(fitting_scale(1.5, 1920, 1080, 980, 720), 1.5);
    EXPECT_EQ(fitting_scale(1.5, 1600, 900, 980, 720), 1.0);
}
