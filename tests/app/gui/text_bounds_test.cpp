// The text-in-box check of the screenshot tour, over hand-made call records:
// which box a text belongs to and when it counts as leaving it.
#include "app/gui/text_bounds.h"

#include <gtest/gtest.h>

namespace {

using kit::DrawCall;

// Every character 10 pixels wide, every line 14 tall.
int width_10(const DrawCall& c) {
    // Width counts bytes of the text, so "0123456789" measures 100 pixels and "abc" 30.
    return 10 * int(c.text.size());
}
int height_14(const DrawCall&) {
    // Height ignores the text, so a text at y 24 ends at y 38.
    return 14;
}
// Only this handle is passed to the check as a ground image, so boxes drawn with any other handle
// are not grounds.
constexpr int kGround = 77;  // a panel's middle image

// Only the stretched middle image is recorded, 10 pixels in on every side; the check gives the
// panel back its 10-pixel margin, so panel(10, 10, 100, 40) owns x 10 to 110 although its ground
// spans 20 to 100.
DrawCall panel(int x, int y, int w, int h) {
    DrawCall c;
    c.kind = DrawCall::ImageStretched;
    c.handle = kGround;
    c.x = x + 10, c.y = y + 10, c.x2 = x + w - 10, c.y2 = y + h - 10;
    return c;
}
// A plain box under handle 1, its edges exactly the given rectangle: box(10, 10, 200, 24) ends at
// y 34.
DrawCall box(int x, int y, int w, int h) {
    DrawCall c;
    c.kind = DrawCall::Box;
    c.handle = 1;
    c.x = x, c.y = y, c.x2 = x + w, c.y2 = y + h;
    return c;
}
// A clip keeps the same x, y, x2, y2 corner form as a box.
DrawCall clip(int x, int y, int w, int h) {
    DrawCall c;
    c.kind = DrawCall::SetClip;
    c.x = x, c.y = y, c.x2 = x + w, c.y2 = y + h;
    return c;
}
DrawCall text(int x, int y, const std::string& s) {
    DrawCall c;
    c.kind = DrawCall::Text;
    c.x = x, c.y = y, c.text = s;
    return c;
}

// A call as the recorder keeps it at an interface scale: its margins are
// the game's pixels, scaled with it.
DrawCall at_scale(DrawCall c, double scale) {
    // Only the scale field changes, so the same pixel rectangle at 2x carries margins twice as
    // wide.
    c.scale = scale;
    return c;
}

std::vector<TextOutsideBox> check(const std::vector<DrawCall>& calls) {
    // A 400 by 300 screen, with kGround as the only ground image and the fixed 10 by 14 measures.
    return texts_outside_boxes(calls, {kGround}, 400, 300, {&width_10, &height_14});
}

TEST(TextBounds, TextsAgainstTheirBoxes) {
    struct Case {
        const char* what;
        std::vector<DrawCall> calls;
        int outside;
    };
    // Worked edges: the white box ends at y 34 and a text at 24 ends at 38, 4 past; at y 23 it is
    // 3 past, counted at 1x but not at 2x; text 175 plus 30 ends at 205, 5 past a panel owning up
    // to 200, yet inside the 210 it owns at 2x.
    const Case cases[] = {
        {"inside a panel", {panel(10, 10, 200, 40), text(20, 20, "0123456789")}, 0},
        {"past a panel's right edge", {panel(10, 10, 100, 40), text(20, 20, "0123456789")}, 1},
        {"below a white box", {box(10, 10, 200, 24), text(20, 24, "abc")}, 1},
        {"the newest box holds it",
         {box(0, 0, 400, 300), box(10, 10, 50, 30), text(20, 15, "0123456789")},
         1},
        {"a badge on an icon's ground belongs to the panel under it",
         {panel(0, 0, 200, 60), box(20, 20, 14, 16), text(30, 30, "T")},
         0},
        {"past the screen with no box", {text(390, 10, "abc")}, 1},
        {"cut by its clip's side",
         {panel(0, 0, 400, 200), clip(10, 10, 100, 100), text(80, 20, "0123456789")},
         1},
        {"a row scrolled past its clip's bottom",
         {panel(0, 0, 200, 100), clip(10, 10, 180, 80), text(20, 84, "abc")},
         0},
        {"wholly outside its clip", {clip(0, 0, 100, 100), text(150, 150, "abcdefghijklmnop")}, 0},
        {"three pixels past a box at 1x", {box(10, 10, 200, 24), text(20, 23, "abc")}, 1},
        {"three pixels past a box at 2x",
         {box(10, 10, 200, 24), at_scale(text(20, 23, "abc"), 2)},
         0},
        {"five pixels past a panel at 1x", {panel(0, 0, 200, 80), text(175, 20, "abc")}, 1},
        {"a panel reaches 10 of the game's pixels past its ground, 20 at 2x",
         {at_scale(panel(0, 0, 200, 80), 2), at_scale(text(175, 20, "abc"), 2)},
         0},
        {"a shadow and its text count once",
         {panel(10, 10, 60, 40), text(21, 21, "0123456789"), text(20, 20, "0123456789")},
         1},
    };
    // Each case's description goes into the failure message, so a failing row names itself.
    for (const Case& c : cases) EXPECT_EQ(int(check(c.calls).size()), c.outside) << c.what;
}

TEST(TextBounds, NamesTheTextAndTheBoxItLeaves) {
    const auto out = check({panel(10, 10, 100, 40), text(20, 20, "0123456789")});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].text, "0123456789");
    // The text box's right edge is 20 plus 100 pixels of width.
    EXPECT_EQ(out[0].text_box.right(), 120);
    // The panel's ground ends at 100, and its 10-pixel margin puts the owner's right edge at 110,
    // 10 short of the text.
    EXPECT_EQ(out[0].owner.right(), 110);
}

}  // namespace
