// The title's records stepped with made-up input as a player would click:
// the intro skipped, a new game in mode 1 at Hard, backing out with the
// right button, the continue list newest first with the wheel, and every
// full screen left with the right button.
#include <gtest/gtest.h>

#include "app/system_record.h"
#include "frontend/gui/front_screens.h"
#include "frontend/gui/title_screen.h"
#include "frontend/save_file.h"
#include "frontend/title_menu.h"

namespace {

struct Profile {
    SystemRecord saved;
    Profile() {
        saved = system_record();
        SystemRecord& sys = system_record();
        sys = SystemRecord{};
        sys.screen_width = 1024;
        sys.screen_height = 768;
    }
    ~Profile() { system_record() = saved; }
};

InputState at(int x, int y) {
    InputState in;
    in.mouse_x = x;
    in.mouse_y = y;
    return in;
}

InputState left_at(int x, int y) {
    InputState in = at(x, y);
    in.left_pressed = 1;
    in.left_held = 1;
    return in;
}

InputState right_press() {
    InputState in;
    in.right_pressed = 1;
    return in;
}

}  // namespace

TEST(TitleSteps, APressDuringTheIntroSkipsItAndChoosesNothing) {
    Profile p;
    TitleScreen t;
    // The press lands over "new game".
    const InputState press = left_at(100, 240);
    EXPECT_EQ(modal_step(t, press), 0);
    EXPECT_EQ(t.frame, title::kIntroFrames);
    EXPECT_EQ(t.chosen, -1);
    // Still too early for the menu to answer.
    EXPECT_EQ(modal_step(t, press), 0);
    EXPECT_EQ(t.hovered, -1);
    while (t.frame < title::kChoosableFrame - 1) modal_step(t, at(100, 240));
    EXPECT_EQ(modal_step(t, press), 1);
    EXPECT_EQ(t.chosen, title::kNewGame);
    // The menu still fades in when it first answers; it is still later.
    const TitlePicture fading = modal_picture(t);
    t.frame = title::kSettledFrame;
    modal_step(t, at(100, 240));
    const TitlePicture settled = modal_picture(t);
    EXPECT_FALSE(fading == settled);
    modal_step(t, at(100, 240));
    EXPECT_TRUE(modal_picture(t) == settled);
}

static std::uint32_t g_now_ms = 0;
static std::uint32_t test_clock() {
    return g_now_ms;
}

// With a clock, the menu's frame is the clock's count of frames (60 a
// second) since the first pass, however few passes a busy machine makes;
// it never moves less than a frame a pass, and makes up for a stall by a
// second at most.
TEST(TitleSteps, TheIntroKeepsToTheClockNotToThePasses) {
    Profile p;
    struct Case {
        std::uint32_t ms_per_pass;
        int passes;
        int frame;  // after the passes
    } const cases[] = {
        {0, 10, 10},            // faster than the clock: a frame a pass
        {50, 10, 9 * 3},        // 20 passes a second
        {100, 71, 70 * 6},      // 10 a second: the menu opens after 7 s
        {5000, 3, 1 + 2 * 60},  // stalls
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms_per_pass);
        TitleScreen t;
        t.clock = &test_clock;
        g_now_ms = 0xffffffffu - 1000;  // the clock wraps round on the way
        for (int k = 0; k < c.passes; ++k) {
            modal_step(t, at(100, 240));
            g_now_ms += c.ms_per_pass;
        }
        EXPECT_EQ(t.frame, c.frame);
    }
    // A press still skips the intro, and time goes on from there.
    TitleScreen t;
    t.clock = &test_clock;
    modal_step(t, left_at(100, 240));
    EXPECT_EQ(t.frame, title::kIntroFrames);
    g_now_ms += 1000;
    modal_step(t, at(100, 240));
    EXPECT_EQ(t.frame, title::kChoosableFrame);
    EXPECT_EQ(t.hovered, title::kNewGame);
}

TEST(TitleSteps, NewGameInModeOneAtHard) {
    Profile p;
    system_record().mode_unlocked[1] = 1;
    system_record().best_difficulty_won = 1;
    const int cx = 512, cy = 384;
    NewGameDialog d;
    // A locked mode does not react.
    EXPECT_EQ(modal_step(d, left_at(cx - 182 + 40 * 2 + 5, cy - 180)), 0);
    EXPECT_EQ(d.mode, -1);
    EXPECT_EQ(modal_step(d, left_at(cx - 182 + 40 + 5, cy - 180)), 0);
    EXPECT_EQ(d.mode, 1);
    // Right button: back to the modes, not out.
    EXPECT_EQ(modal_step(d, right_press()), 0);
    EXPECT_EQ(d.mode, -1);
    modal_step(d, left_at(cx - 182 + 40 + 5, cy - 180));
    // A locked difficulty and the band under the rows choose nothing.
    EXPECT_EQ(modal_step(d, left_at(cx, cy - 182 + 60 + 5)), 0);
    EXPECT_EQ(modal_step(d, left_at(cx, cy + 5)), 0);
    EXPECT_EQ(d.difficulty, -1);
    EXPECT_EQ(modal_step(d, left_at(cx, cy - 182 + 30 + 5)), 1);
    EXPECT_EQ(d.mode, 1);
    EXPECT_EQ(d.difficulty, 1);
}

TEST(TitleSteps, BackingOutOfTheModeChoice) {
    Profile p;
    const int cx = 512, cy = 384;
    NewGameDialog d;
    EXPECT_EQ(modal_step(d, right_press()), 2);
    EXPECT_EQ(d.mode, -2);
    NewGameDialog e;
    EXPECT_EQ(modal_step(e, left_at(cx + 170, cy - 230)), 2);
}

TEST(TitleSteps, ContinueListNewestFirstWithTheWheel) {
    Profile p;
    SlotList list;
    std::vector<SAVE_RABEL::DATA>& slots = list.slots;
    slots.assign(12, SAVE_RABEL::DATA{});
    const int cx = 512, cy = 384, y0 = cy - 240;
    LoadDialog d;
    d.list = &list;
    EXPECT_EQ(modal_step(d, left_at(cx, y0 + 36 + 5)), 1);
    EXPECT_EQ(d.pressed_slot, 11);  // the newest
    InputState wheel = at(cx, y0 + 36 + 5);
    wheel.wheel = -2;  // two notches toward the player
    modal_step(d, wheel);
    EXPECT_EQ(d.scroll, 2);
    wheel.wheel = -5;
    modal_step(d, wheel);
    EXPECT_EQ(d.scroll, 2);
    EXPECT_EQ(modal_step(d, left_at(cx, y0 + 36 + 9 * 40 + 5)), 1);
    EXPECT_EQ(d.pressed_slot, 0);  // the oldest at the bottom
    // Delete mode, then the right button backs out and makes Load active.
    EXPECT_EQ(modal_step(d, left_at(cx - 300 + 120, y0 + 10)), 0);
    EXPECT_TRUE(d.deleting);
    EXPECT_EQ(modal_step(d, right_press()), 2);
    EXPECT_FALSE(d.deleting);
    // Pressing below the files of a short list chooses nothing.
    slots.assign(2, SAVE_RABEL::DATA{});
    LoadDialog e;
    e.list = &list;
    EXPECT_EQ(modal_step(e, left_at(cx, y0 + 36 + 2 * 40 + 5)), 0);
}

TEST(TitleSteps, EveryFullScreenIsLeftWithTheRightButton) {
    Profile p;
    RecordsScreen r;
    EXPECT_EQ(modal_step(r, at(0, 0)), 0);
    EXPECT_EQ(modal_step(r, right_press()), 1);
    MedalsScreen m;
    EXPECT_EQ(modal_step(m, right_press()), 1);
    CreditsScreen c;
    EXPECT_EQ(modal_step(c, right_press()), 1);
    HelpSlides h;
    EXPECT_EQ(modal_step(h, right_press()), 0);  // the right button turns back a slide
    EXPECT_EQ(modal_step(h, left_at(512 + 460, 384 - 325)), 1);
    HelpIndex i;
    EXPECT_EQ(modal_step(i, right_press()), 1);
    ConfigScreen s;
    s.choice = s.entry = config_from(system_record());
    EXPECT_EQ(modal_step(s, right_press()), 2);
}

TEST(TitleSteps, TheHelpIndexOpensOnlyReadTopics) {
    Profile p;
    system_record().help_pages_read[2] = 1;
    const int cx = 512, cy = 384;
    HelpIndex i;
    EXPECT_EQ(modal_step(i, left_at(cx - 200, cy - 210 + 36 + 5)), 0);  // topic 1, unread
    EXPECT_EQ(modal_step(i, left_at(cx - 200, cy - 210 + 72 + 5)), 2);
    EXPECT_EQ(i.chosen, 2);
}
