// The help tooltip's placement and the modal message box under scripted
// input.
#include <gtest/gtest.h>

#include <tuple>

#include "app/gui/assets.h"
#include "app/gui/game_frontend.h"
#include "app/gui/toolkit.h"
#include "app/input.h"
#include "app/system_record.h"
#include "kit_session.h"
#include "world/presenter.h"

namespace {

using Kind = kit::DrawCall::Kind;

TEST(TooltipBox, WidthFromShiftJisBytesAndHeightPerLine) {
    // "あいう" is 6 bytes -> 67; "abc" 3 bytes -> 40; the heading's 80 wins.
    TooltipBox box = tooltip_box("あいう@abc@", 10, 10, 1024, 768);
    EXPECT_EQ(box.lines, 2);
    EXPECT_EQ(std::tie(box.x, box.y, box.w, box.h), std::make_tuple(10, 10, 80, 72));
    // 13 double-byte characters: 26 bytes x 9 + 13 = 247.
    box = tooltip_box("武器屋の店員を雇いましょう@x@", 10, 10, 1024, 768);
    EXPECT_EQ(box.w, 247);
}

// help_tooltip writes line j at y + 26 + 20 j, 20 pixels tall, from x + 6:
// every line must end inside the box, whatever the count and the length.
TEST(TooltipBox, EveryLineEndsInsideTheBox) {
    for (int n = 1; n <= 10; ++n) {
        std::string text;
        for (int j = 0; j < n; ++j) text += std::string(size_t(2 * j + 1), 'w') + "@";
        const TooltipBox box = tooltip_box(text, 0, 0, 1024, 768);
        EXPECT_LE(26 + 20 * n, box.h) << n << " lines";
        EXPECT_LE(6 + (2 * n - 1) * 9, box.w) << n << " lines";
    }
}

TEST(TooltipBox, OpensUpAndLeftNearTheBottomRightCorner) {
    struct Case {
        int mx, my, x, y;
    };
    // Box 80 x 72 on a 1024 x 768 screen.
    const Case cases[] = {
        {1000, 750, 920, 678},  // both moved
        {944, 696, 864, 624},   // exactly at the limits: moved
        {943, 695, 943, 695},   // one pixel inside: stays at the pointer
        {1000, 10, 920, 10},    // only left
        {10, 760, 10, 688},     // only up
    };
    for (const Case& c : cases) {
        const TooltipBox box = tooltip_box("a@b@", c.mx, c.my, 1024, 768);
        EXPECT_EQ(std::tie(box.x, box.y), std::tie(c.x, c.y)) << c.mx << "," << c.my;
    }
}

TEST(TooltipBox, LinesEndWithAtSignAndStopAtTen) {
    EXPECT_EQ(tooltip_box("no separator", 0, 0, 1024, 768).lines, 0);
    EXPECT_EQ(tooltip_box("a@trailing text not shown", 0, 0, 1024, 768).lines, 1);
    std::string many;
    for (int i = 0; i < 12; ++i) many += "x@";
    const TooltipBox box = tooltip_box(many, 0, 0, 1024, 768);
    EXPECT_EQ(box.lines, 10);
    EXPECT_EQ(box.h, 32 + 200);
}

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override {
        install_test_glyphs();
        input() = InputState{};
        kit::use_fake_input(&fake);
    }
    void TearDown() override { kit::use_fake_input(nullptr); }
    void point(int x, int y, int buttons) {
        fake.mouse_x = x;
        fake.mouse_y = y;
        fake.buttons = buttons;
    }
    kit::FakeInput fake;
};

TEST_F(Dialogs, TooltipWithoutLinesShowsOnlyTheHeading) {
    point(100, 100, 0);
    input().mouse_x = 100;
    input().mouse_y = 100;
    Recording rec;
    help_tooltip("nothing to show", 4);
    EXPECT_TRUE(rec.of_kind(Kind::Text).empty());
    int label_glyphs = 0;
    for (const auto& c : rec.calls)
        if (index_in(assets().bitmap_font, 60, c.handle) >= 0) ++label_glyphs;
    EXPECT_EQ(label_glyphs, 4);  // H E L P
}

TEST_F(Dialogs, TooltipLinesAreWhiteOverBlackShadow) {
    input().mouse_x = 1000;
    input().mouse_y = 750;
    Recording rec;
    help_tooltip("一行目@二行目@", 4);
    // Box 80 x 72 moved to (920, 678).
    const auto& first = rec.calls.front();
    EXPECT_EQ(index_in(assets().window_skin, 99, first.handle) / 9, 4);
    const auto texts = rec.of_kind(Kind::Text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(std::tie(texts[0].x, texts[0].y, texts[0].color),
              std::make_tuple(927, 705, kit::rgb(0, 0, 0)));
    EXPECT_EQ(std::tie(texts[1].x, texts[1].y, texts[1].color),
              std::make_tuple(926, 704, kit::rgb(255, 255, 255)));
    EXPECT_EQ(std::tie(texts[3].text, texts[3].y), std::make_tuple(std::string("二行目"), 724));
}

// Screen 1024 x 768: centre (512, 384); buttons at y 409..439.
TEST_F(Dialogs, MessageBoxAnswersLeftPressesOnItsButtons) {
    struct Case {
        bool ok_only;
        int x, y;
        int expected;
    };
    const Case cases[] = {
        {true, 512, 420, 1},   // OK
        {true, 437, 409, 1},   // OK's top-left corner
        {true, 587, 439, 1},   // OK's bottom-right corner
        {false, 400, 420, 1},  // OK of the two-button box
        {false, 600, 420, 0},  // Cancel
        {false, 667, 439, 0},  // Cancel's bottom-right corner
    };
    for (const Case& c : cases) {
        input() = InputState{};
        point(c.x, c.y, 1);
        EXPECT_EQ(message_box("確認", c.ok_only), c.expected) << c.x << "," << c.y;
    }
}

TEST_F(Dialogs, MessageBoxIgnoresEverythingElseUntilQuit) {
    struct Case {
        bool ok_only;
        int x, y, buttons;
        bool held_before;
    };
    const Case cases[] = {
        {true, 300, 300, 1, false},   // press outside the button
        {false, 512, 420, 1, false},  // press between the two buttons
        {true, 436, 420, 1, false},   // one pixel left of OK
        {true, 512, 420, 2, false},   // right button on OK
        {true, 512, 420, 1, true},    // held since before the box opened: no press edge
    };
    for (const Case& c : cases) {
        input() = InputState{};
        if (c.held_before) input().left_held = 1;
        point(c.x, c.y, c.buttons);
        fake.escape = true;
        EXPECT_EQ(message_box("確認", c.ok_only), -1) << c.x << "," << c.y;
        fake.escape = false;
    }
    point(512, 420, 0);
    fake.window_closed = true;
    EXPECT_EQ(message_box("確認", true), -1);
    fake.window_closed = false;
}

TEST_F(Dialogs, GameFrontendAsksThroughTheMessageBox) {
    point(600, 420, 1);  // on Cancel of a two-button box; the OK-only box has no button there
    EXPECT_EQ(game_frontend().message_box("はい/いいえ", 1), 0);
    input() = InputState{};
    fake.escape = true;
    EXPECT_EQ(game_frontend().message_box("OK only", 0), -1);
}

TEST_F(Dialogs, MessageBoxLayout) {
    point(0, 0, 0);
    fake.escape = true;
    Recording rec;
    EXPECT_EQ(message_box("月末です--待遇の変更--雇用の確認をしましょう", false), -1);
    const int* skin = assets().window_skin;
    // The frame: style 1 at (337, 284), 350 x 180.
    ASSERT_FALSE(rec.calls.empty());
    EXPECT_EQ(index_in(skin, 99, rec.calls[0].handle), 9);
    EXPECT_EQ(std::tie(rec.calls[0].x, rec.calls[0].y), std::make_tuple(337, 284));
    std::vector<std::tuple<std::string, int, int>> white;
    for (const auto& t : rec.of_kind(Kind::Text))
        if (t.color == kit::rgb(255, 255, 255)) white.emplace_back(t.text, t.x, t.y);
    EXPECT_EQ(white, (std::vector<std::tuple<std::string, int, int>>{
                         {"月末です", 377, 314},
                         {"待遇の変更", 377, 339},
                         {"雇用の確認をしましょう", 377, 364},
                         {"ＯＫ", 418, 415},  // white shadows of the black labels
                         {"キャンセル", 548, 415}}));
}

TEST_F(Dialogs, HoveredButtonIsDrawnAgainInStyleTwo) {
    point(600, 420, 0);  // over Cancel, not pressed
    fake.escape = true;
    Recording rec;
    message_box("x", false);
    std::vector<std::pair<int, int>> style2;  // top-left pieces of style 2
    for (const auto& c : rec.calls)
        if (index_in(assets().window_skin, 99, c.handle) == 18) style2.emplace_back(c.x, c.y);
    EXPECT_EQ(style2, (std::vector<std::pair<int, int>>{{517, 409}}));
}

// A box left waiting costs no drawing: a frame when it opens and one for each
// move of the pointer (the buttons light up under it), none while it rests.
TEST_F(Dialogs, MessageBoxWaitingIsDrawnOnlyWhenThePointerMoves) {
    point(300, 300, 0);
    int pumps = 0;
    fake.on_pump = [&pumps](kit::FakeInput& f) {
        ++pumps;
        if (pumps == 20) f.mouse_x = 600, f.mouse_y = 420;  // onto Cancel
        if (pumps == 40) f.buttons = 1;                     // Cancel pressed
    };
    const int frames = kit::frames_presented();
    Recording rec;
    EXPECT_EQ(message_box("x", false), 0);
    EXPECT_EQ(kit::frames_presented() - frames, 2);
    // Three pictures drawn: the box opening, the pointer on Cancel, and the
    // pressed frame the caller is left with.
    int frames_drawn = 0;
    for (const auto& c : rec.of_kind(Kind::Text)) frames_drawn += c.text == "キャンセル";
    EXPECT_EQ(frames_drawn, 3 * 2);  // each label drawn with its shadow
}

}  // namespace
