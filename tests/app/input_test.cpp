/*
 * Checks apply_input_sample, which folds one sample of pointer position, wheel notches and a
 * button mask into an InputState, clamping the pointer to the given screen size. Per button, a
 * sample yields one-sample pressed and released edges, a held flag and, for the left button, a
 * count of consecutive held samples that resets to 0 on release. latch_quit is tested separately:
 * once a quit is seen it keeps returning -1 until the state is replaced.
 */
#include "app/input.h"

#include <gtest/gtest.h>

namespace {
// Bit values in the button mask passed as the fifth argument.
constexpr int kLeft = 1, kRight = 2;
}

TEST(InputSampling, LeftButtonEdgesAndHoldCount) {
    InputState s;
    struct Step {
        int buttons, pressed, released, held, count;
    };
    // Each row is buttons, then the expected pressed, released, held and count after that sample:
    // three held samples count 1, 2, 3, release gives one released edge and count 0, and a new
    // press starts again at 1.
    const Step steps[] = {
        {kLeft, 1, 0, 1, 1}, {kLeft, 0, 0, 1, 2}, {kLeft, 0, 0, 1, 3},
        {0, 0, 1, 0, 0},     {0, 0, 0, 0, 0},     {kLeft, 1, 0, 1, 1},
    };
    for (const Step& step : steps) {
        apply_input_sample(s, 10, 10, 0, step.buttons, 1024, 768);
        EXPECT_EQ(s.left_pressed, step.pressed);
        EXPECT_EQ(s.left_released, step.released);
        EXPECT_EQ(s.left_held, step.held);
        EXPECT_EQ(s.left_hold_count, step.count);
    }
}

TEST(InputSampling, RightButtonHasItsOwnEdge) {
    InputState s;
    apply_input_sample(s, 0, 0, 0, kRight | kLeft, 1024, 768);
    EXPECT_EQ(s.right_pressed, 1);
    EXPECT_EQ(s.left_pressed, 1);
    // Dropping left while right stays down gives a left release without disturbing right's held
    // state.
    apply_input_sample(s, 0, 0, 0, kRight, 1024, 768);
    EXPECT_EQ(s.right_pressed, 0);
    EXPECT_EQ(s.right_held, 1);
    EXPECT_EQ(s.left_released, 1);
    apply_input_sample(s, 0, 0, 0, 0, 1024, 768);
    EXPECT_EQ(s.right_held, 0);
}

TEST(InputSampling, PointerIsClampedToTheInclusiveScreenEdges) {
    struct Case {
        int x, y, want_x, want_y;
    };
    // The edges are inclusive: 1024 x 768 stays as given on a 1024 by 768 screen, while 5000 is
    // cut to it and negatives go to 0.
    const Case cases[] = {
        {-5, -7, 0, 0}, {5000, 5000, 1024, 768}, {1024, 768, 1024, 768}, {512, 10, 512, 10}};
    for (const Case& c : cases) {
        InputState s;
        apply_input_sample(s, c.x, c.y, 0, 0, 1024, 768);
        EXPECT_EQ(s.mouse_x, c.want_x);
        EXPECT_EQ(s.mouse_y, c.want_y);
    }
}

TEST(InputSampling, WheelNotchesAreReportedForOneSampleOnly) {
    InputState s;
    apply_input_sample(s, 0, 0, -2, 0, 1024, 768);
    EXPECT_EQ(s.wheel, -2);
    apply_input_sample(s, 0, 0, 0, 0, 1024, 768);
    EXPECT_EQ(s.wheel, 0);
}

TEST(InputSampling, QuitIsLatchedInTheStateAndGoneWithAFreshOne) {
    InputState s;
    // 1 with no quit asked; after a quit, -1 even when the next call passes false.
    EXPECT_EQ(latch_quit(s, false), 1);
    EXPECT_EQ(latch_quit(s, true), -1);
    EXPECT_EQ(latch_quit(s, false), -1);  // a released Escape still quits every loop
    s = InputState{};                     // a new run of the loops
    EXPECT_EQ(latch_quit(s, false), 1);
}
