// The modal loop draws only when the picture can have changed.
#include "app/gui/modal.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/gui/screen_fixture.h"
#include "app/input.h"
#include "kit_session.h"

namespace {

// A screen that ends after `passes` steps and counts what was drawn.
struct Counter {
    int passes = 60;
    int step = 0;
    mutable int draws = 0;
};
int modal_step(Counter& s, const InputState&) {
    return ++s.step >= s.passes ? 1 : 0;
}
void modal_draw(const Counter& s) {
    ++s.draws;
}

// The same screen, its picture moving on by itself every tenth step.
struct Ticker : Counter {};
int modal_step(Ticker& s, const InputState& in) {
    return modal_step(static_cast<Counter&>(s), in);
}
void modal_draw(const Ticker& s) {
    ++s.draws;
}
int modal_picture(const Ticker& s) {
    return s.step / 10;
}

struct Counts {
    int draws, frames;
};

// Runs a screen for its passes with the pointer moved at the given pumps of
// the window system (pump n ends pass n - 1, so pass n sees it).
template <class Screen>
Counts run_counted(const std::vector<int>& moves_at) {
    kit::FakeInput fake;
    int pumps = 0;
    fake.on_pump = [&](kit::FakeInput& f) {
        ++pumps;
        for (int m : moves_at)
            if (m == pumps) f.mouse_x += 5;
    };
    input() = InputState{};
    kit::use_fake_input(&fake);
    Screen s;
    const int before = kit::frames_presented();
    EXPECT_EQ(run_modal(s), 1);
    kit::use_fake_input(nullptr);
    return {s.draws, kit::frames_presented() - before};
}

// The kit counts the frames shown only while it runs, and a play-screen
// suite before these in the same program stops the session's screen when it
// ends: start one again if it is gone.
class RunModal : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!kit::started()) own_screen_ = start_headless_screen(kTestScreenW, kTestScreenH);
    }
    static void TearDownTestSuite() {
        if (own_screen_) stop_headless_screen();
        own_screen_ = false;
    }
    static inline bool own_screen_ = false;
};

TEST_F(RunModal, DrawsWhenThePointerMovesOrThePictureMovesOn) {
    // 60 passes: steps 1..59 are drawn or not; the 60th ends the screen.
    const Counts still = run_counted<Counter>({});
    EXPECT_EQ(still.draws, 1);
    EXPECT_EQ(still.frames, 1);
    const Counts moved = run_counted<Counter>({10, 11, 30});
    EXPECT_EQ(moved.draws, 4);
    // Pictures 0..5 of the ticker, drawn at passes 0, 9, 19, ..., 49; of the
    // two moves, the first comes at pass 29, when the picture moves on too.
    const Counts ticking = run_counted<Ticker>({29, 45});
    EXPECT_EQ(ticking.draws, 6 + 1);
    EXPECT_EQ(ticking.frames, ticking.draws);
}

TEST_F(RunModal, QuitsWithoutDrawingAgain) {
    kit::FakeInput fake;
    int pumps = 0;
    fake.on_pump = [&pumps](kit::FakeInput& f) { f.escape = ++pumps >= 5; };
    input() = InputState{};
    kit::use_fake_input(&fake);
    Counter s;
    EXPECT_EQ(run_modal(s), -1);
    kit::use_fake_input(nullptr);
    EXPECT_EQ(s.draws, 1);
}

}  // namespace
