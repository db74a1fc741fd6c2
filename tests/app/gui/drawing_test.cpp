// The pixel-font, number, panel and bar drawers, checked by the calls they
// make to the kit.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/toolkit.h"
#include "kit_session.h"

namespace {

using Kind = kit::DrawCall::Kind;

// (glyph, centre x, centre y, drawn width) of one drawn glyph of a font
// table.
struct Glyph {
    // x and y are the centre of the drawn rectangle, so a glyph's place can be checked without
    // knowing how the drawer anchors it.
    int glyph, x, y, w;
    // The defaulted comparison checks all four fields, so comparing vectors of glyphs checks the
    // drawing order as well as places and widths.
    bool operator==(const Glyph&) const = default;
};

// Lets gtest print a mismatched glyph readably in failure messages.
std::ostream& operator<<(std::ostream& os, const Glyph& g) {
    return os << "{glyph " << g.glyph << " at " << g.x << "," << g.y << " w " << g.w << "}";
}

// Walks the recorded calls in order and keeps only those whose handle is in the first n entries of
// the table, so panels, text and other images are ignored. The centre uses integer halving: a call
// from x 490 to 510 gives w 20 and centre 500.
std::vector<Glyph> glyphs(const Recording& rec, const int* table, int n) {
    std::vector<Glyph> out;
    for (const auto& c : rec.calls) {
        const int g = index_in(table, n, c.handle);
        // index_in gives -1 for a handle that is not in the table.
        if (g < 0) continue;
        // Every glyph of a font table is expected to be drawn stretched, with both corners
        // recorded.
        EXPECT_EQ(c.kind, Kind::ImageStretched);
        const int w = c.x2 - c.x, h = c.y2 - c.y;
        out.push_back({g, c.x + w / 2, c.y + h / 2, w});
    }
    return out;
}

std::vector<Glyph> bitmap_glyphs(const Recording& rec) {
    // The first 60 entries of the bitmap font are searched; install_test_glyphs gives each of them
    // an image of its own.
    return glyphs(rec, assets().bitmap_font, 60);
}

class Drawing : public ::testing::Test {
protected:
    // The glyph images are installed again before every test, so each recorded handle still names
    // one glyph.
    void SetUp() override { install_test_glyphs(); }
};

TEST_F(Drawing, NumbersAreRightAlignedWithThousandsMarksAndSign) {
    // In the cases below, style 0 draws digits as glyphs 30 to 39, style 1 as 40 and up, and style
    // 2 as 50 and up. Glyph 27 is the minus and 29 the thousands mark. A digit steps 14 pixels
    // left (spacing 7 times scale 2). The mark and the minus sit 10 pixels from their neighbours:
    // for 1234567, 5 is at 472, the mark at 462 and 4 at 452.
    struct Case {
        long long value;
        int style;
        std::vector<Glyph> expected;
    };
    // Scale 2, spacing 7, last digit at x = 500.
    const Case cases[] = {
        {1234567,
         0,
         {{37, 500, 40, 20},
          {36, 486, 40, 20},
          {35, 472, 40, 20},
          {29, 462, 40, 20},
          {34, 452, 40, 20},
          {33, 438, 40, 20},
          {32, 424, 40, 20},
          {29, 414, 40, 20},
          {31, 404, 40, 20}}},
        {-5, 0, {{35, 500, 40, 20}, {27, 490, 40, 20}}},
        {0, 0, {{30, 500, 40, 20}}},
        {123, 1, {{43, 500, 40, 20}, {42, 486, 40, 20}, {41, 472, 40, 20}}},
        {-1000,
         2,
         {{50, 500, 40, 20},
          {50, 486, 40, 20},
          {50, 472, 40, 20},
          {29, 462, 40, 20},
          {51, 452, 40, 20},
          {27, 442, 40, 20}}},
    };
    for (const Case& c : cases) {
        Recording rec;
        // The arguments are x 500, y 40, scale 2 and spacing 7; each glyph is 20 wide, which is 10
        // times the scale.
        draw_number(500, 40, 2.0, c.value, c.style, 7);
        // The streamed value names the failing case in the message.
        EXPECT_EQ(bitmap_glyphs(rec), c.expected) << "value " << c.value;
    }
}

TEST_F(Drawing, NumberScaleIsTruncatedPerPosition) {
    Recording rec;
    // The glyph width of 15 is the 10-pixel glyph times 1.5.
    draw_number(100, 0, 1.5, 12, 0, 7);
    // g = 0 -> 100; g = 7 -> trunc(10.5) = 10 -> 90.
    EXPECT_EQ(bitmap_glyphs(rec), (std::vector<Glyph>{{32, 100, 0, 15}, {31, 90, 0, 15}}));
}

TEST_F(Drawing, SmallLastDigitNumbers) {
    struct Case {
        long long value;
        std::vector<Glyph> expected;
    };
    // x = 300, y = 40, spacing 7: small digit at (300, 43), large digits at
    // 300 - 14 j - 12, a minus at 300 - 14 n - 16.
    const Case cases[] = {
        {1234, {{34, 300, 43, 10}, {33, 288, 40, 20}, {32, 274, 40, 20}, {31, 260, 40, 20}}},
        {5, {{35, 300, 43, 10}, {30, 288, 40, 20}}},
        {-25, {{35, 300, 43, 10}, {32, 288, 40, 20}, {27, 270, 40, 20}}},
    };
    for (const Case& c : cases) {
        Recording rec;
        // No scale is passed: the expected widths show the large digits drawn 20 wide and the last
        // digit 10 wide. For -25, n is 1, so the minus is at 300 - 14 - 16 = 270.
        draw_number_small_last(300, 40, c.value, 0, 7);
        EXPECT_EQ(bitmap_glyphs(rec), c.expected) << "value " << c.value;
    }
}

TEST_F(Drawing, LabelIsDrawnInCapitalsWithEmptyCells) {
    Recording rec;
    draw_label(100, 50, "Select Mode", 2.0);
    // S E L E C T _ M O D E; the blank (cell 6) is empty.
    const int letters[] = {18, 4, 11, 4, 2, 19, 12, 14, 3, 4};
    // Cell 6, the space, is left out because nothing is drawn there, but it still takes its
    // 14-pixel step.
    const int cells[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10};
    std::vector<Glyph> expected;
    // At scale 2 each cell is 14 pixels wide: M in cell 7 is centred at 100 + 98 = 198.
    for (int i = 0; i < 10; ++i) expected.push_back({letters[i], 100 + 14 * cells[i], 50, 20});
    EXPECT_EQ(bitmap_glyphs(rec), expected);
}

// '+', '-', '?' and '*' are glyphs 26 to 29, each 7 pixels from the last at scale 1; '!' draws no
// glyph of the bitmap font.
TEST_F(Drawing, LabelSignsAndLengthLimit) {
    {
        Recording rec;
        draw_label(0, 0, "+-?*!", 1.0);
        EXPECT_EQ(
            bitmap_glyphs(rec),
            (std::vector<Glyph>{{26, 0, 0, 10}, {27, 7, 0, 10}, {28, 14, 0, 10}, {29, 21, 0, 10}}));
    }
    Recording rec;
    draw_label(0, 0, std::string(40, 'A'), 1.0);
    // Forty letters draw only 30 glyphs: the label stops after 30 characters.
    EXPECT_EQ(bitmap_glyphs(rec).size(), 30u);
}

TEST_F(Drawing, DotTextGlyphsScalesAndEmblem) {
    const int* dots = assets().dot_font;
    {
        Recording rec;
        // The last argument, 99, is more than the length of the text, so every character is drawn.
        // A is drawn wider (30) than the other glyphs, and the space draws nothing but moves the
        // next glyph on.
        draw_dot_text(10, 20, "Ab1 x", 2.0, 99);
        // The dot font table has 80 entries.
        EXPECT_EQ(glyphs(rec, dots, 80),
                  (std::vector<Glyph>{
                      {10, 10, 20, 30}, {41, 22, 20, 20}, {1, 34, 20, 20}, {63, 58, 20, 20}}));
    }
    {
        Recording rec;
        draw_dot_text(10, 20, "Ab1 x", 2.0, 2);  // the typewriter stops after two
        EXPECT_EQ(glyphs(rec, dots, 80).size(), 2u);
    }
    Recording rec;
    // From '(' onward, the function draws a fixed run of seven glyphs that begins with 'a' and
    // ends with glyph 77, and the "zzz" after it draws nothing.
    draw_dot_text(0, 0, "a(zzz", 1.0, 99);  // the emblem ends the text
    EXPECT_EQ(glyphs(rec, dots, 80), (std::vector<Glyph>{{40, 0, 0, 10},
                                                         {76, 6, 0, 10},
                                                         {66, 11, 0, 10},
                                                         {68, 16, 0, 10},
                                                         {37, 21, 0, 10},
                                                         {68, 28, 0, 10},
                                                         {77, 34, 0, 10}}));
}

TEST_F(Drawing, DigitTextDrawsDigitsAsBitmapsAndBlanksThem) {
    Recording rec;
    draw_digit_text(0, 100, "Lv12店");
    // Only the digits become bitmap glyphs, 14 pixels apart and 20 wide, centred 7 pixels below
    // the text's top.
    EXPECT_EQ(bitmap_glyphs(rec), (std::vector<Glyph>{{31, 20, 107, 20}, {32, 34, 107, 20}}));
    const auto texts = rec.of_kind(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    // Each digit is replaced by two spaces, so the other characters keep their places around the
    // bitmaps.
    EXPECT_EQ(texts[0].text, "Lv    店");
    EXPECT_EQ(texts[0].x, 0);
    EXPECT_EQ(texts[0].y, 100);
    EXPECT_EQ(texts[0].color, kit::rgb(0, 0, 0));
}

TEST_F(Drawing, DigitLinesAreTwentyPixelsApart) {
    Recording rec;
    // "--" separates the lines.
    draw_digit_lines(0, 100, "a--b--c");
    const auto texts = rec.of_kind(Kind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].y, 120);
    EXPECT_EQ(texts[2].y, 140);
}

TEST_F(Drawing, PanelHasNinePiecesOfItsStyle) {
    Recording rec;
    // Style 3 draws entries 27 to 35 of the window skin, one for each of the nine pieces.
    draw_panel(100, 200, 60, 40, 3);
    const int* skin = assets().window_skin;
    // (piece, x1, y1, x2, y2); corners are unscaled 10 x 10 pieces.
    using Piece = std::tuple<int, int, int, int, int>;
    std::vector<Piece> drawn;
    for (const auto& c : rec.calls) {
        // All 99 skin entries are searched; a call outside 27 to 35 fails the test.
        const int piece = index_in(skin, 99, c.handle);
        ASSERT_GE(piece, 27);
        ASSERT_LE(piece, 35);
        // A plain image call records only its top-left corner, so the test adds the corner's 10
        // pixels to get the far corner.
        if (c.kind == Kind::Image)
            drawn.emplace_back(piece - 27, c.x, c.y, c.x + 10, c.y + 10);
        else
            drawn.emplace_back(piece - 27, c.x, c.y, c.x2, c.y2);
    }
    // Sorting by piece makes the check independent of the order the pieces are drawn in.
    std::sort(drawn.begin(), drawn.end());
    // For a width of 60, the columns are 100-110, 110-150 and 150-160. For a height of 40, the
    // rows are 200-210, 210-230 and 230-240.
    EXPECT_EQ(drawn, (std::vector<Piece>{{0, 100, 200, 110, 210},
                                         {1, 110, 200, 150, 210},
                                         {2, 150, 200, 160, 210},
                                         {3, 100, 210, 110, 230},
                                         {4, 110, 210, 150, 230},
                                         {5, 150, 210, 160, 230},
                                         {6, 100, 230, 110, 240},
                                         {7, 110, 230, 150, 240},
                                         {8, 150, 230, 160, 240}}));
}

// The pixels a bar covers, as a picture of '#' and '.' around it.
std::string bar_picture(int x, int y, int w, int h) {
    // The background differs from the ink, so a '#' marks a pixel the bar set to exactly the red
    // it was given.
    const kit::Color background = kit::rgb(1, 2, 3), ink = kit::rgb(255, 0, 0);
    kit::set_clear_color(background);
    kit::clear_screen();
    draw_bar(x, y, w, h, 255, 0, 0);
    std::string picture;
    // The picture reaches one pixel past each edge of the bar, giving w + 2 columns and h + 2
    // rows.
    for (int py = y - 1; py <= y + h; ++py) {
        for (int px = x - 1; px <= x + w; ++px)
            picture += kit::screen_pixel(px, py) == ink ? '#' : '.';
        picture += '\n';
    }
    return picture;
}

TEST_F(Drawing, BarHasClippedCorners) {
    // No ink reaches the bar's outermost row or column. Inside them, each corner pixel of the
    // inner area is left out: for 8 x 5, row 22 is inked from x 11 to 16, and rows 21 and 23 only
    // from 12 to 15.
    EXPECT_EQ(bar_picture(10, 20, 8, 5),
              "..........\n"
              "..........\n"
              "...####...\n"
              "..######..\n"
              "...####...\n"
              "..........\n"
              "..........\n");
    // A 3-wide bar has a single inner column, which is inked in full.
    EXPECT_EQ(bar_picture(10, 20, 3, 4),
              ".....\n"
              ".....\n"
              "..#..\n"
              "..#..\n"
              ".....\n"
              ".....\n");
    // With a single inner row, cutting both of its corners leaves only x 12 and 13.
    EXPECT_EQ(bar_picture(10, 20, 6, 3),
              "........\n"
              "........\n"
              "...##...\n"
              "........\n"
              "........\n");
}

TEST_F(Drawing, BarRefusesBelowThree) {
    // A width or height under 3, including zero and negative sizes, gives -1 and records no draw
    // call at all.
    for (auto [w, h] : {std::pair{2, 12}, std::pair{50, 2}, std::pair{0, 0}, std::pair{-5, 10}}) {
        Recording rec;
        EXPECT_EQ(draw_bar(10, 20, w, h, 255, 0, 0), -1);
        EXPECT_TRUE(rec.calls.empty()) << w << " x " << h;
    }
    Recording rec;
    // The smallest accepted bar, 3 x 3, returns 1 and draws.
    EXPECT_EQ(draw_bar(10, 20, 3, 3, 255, 0, 0), 1);
    EXPECT_FALSE(rec.calls.empty());
}

TEST_F(Drawing, LinesSplitAtDoubleDashTwentyFivePixelsApart) {
    Recording rec;
    // The lines are drawn in the first colour; the second colour is used for the shadow.
    draw_lines(40, 60, "月末です--待遇の変更--雇用の確認をしましょう", kit::rgb(255, 255, 255),
               kit::rgb(0, 0, 0), 0);
    const auto texts = rec.of_kind(Kind::Text);
    ASSERT_EQ(texts.size(), 6u);  // each line: shadow, then text
    const char* lines[] = {"月末です", "待遇の変更", "雇用の確認をしましょう"};
    for (int i = 0; i < 3; ++i) {
        const auto& shadow = texts[2 * i];
        const auto& text = texts[2 * i + 1];
        EXPECT_EQ(text.text, lines[i]);
        EXPECT_EQ(std::tie(text.x, text.y), std::make_tuple(40, 60 + 25 * i));
        // Each shadow is drawn before its line, one pixel right and one down.
        EXPECT_EQ(std::tie(shadow.x, shadow.y), std::make_tuple(41, 61 + 25 * i));
        EXPECT_EQ(text.color, kit::rgb(255, 255, 255));
        EXPECT_EQ(shadow.color, kit::rgb(0, 0, 0));
    }
}

// A line too long for its room keeps whole characters from its start and
// ends in the mark; one character more would not have fitted.
TEST(FitText, CutsWholeCharactersAndEndsWithTheMark) {
    // Every character of the line is 3 bytes in UTF-8, so a cut on a character boundary keeps a
    // multiple of 3 bytes.
    const std::string line = "ゴランノスウェポンズの武器が勇者の手で伝説になった";  // 3 bytes each
    const std::string mark = "…";
    const int f = font(2);
    const int full = kit::text_width(line, f);
    ASSERT_GT(full, 0);
    // A line that fits its room exactly comes back unchanged.
    EXPECT_EQ(fit_text(line, full, 2), line);
    // An empty line with no room stays empty and gets no mark.
    EXPECT_EQ(fit_text("", 0, 2), "");
    // The rooms go from one pixel short of the full width down to zero.
    for (int room : {full - 1, full / 2, 20, 0}) {
        const std::string cut = fit_text(line, room, 2);
        ASSERT_GE(cut.size(), mark.size()) << room;
        const std::string kept = cut.substr(0, cut.size() - mark.size());
        EXPECT_EQ(cut.substr(kept.size()), mark) << room;
        EXPECT_EQ(line.compare(0, kept.size(), kept), 0) << room;
        EXPECT_EQ(kept.size() % 3, 0u) << room;
        // When nothing is kept, the mark alone may be wider than the room, so the width is checked
        // only when some text is kept.
        if (!kept.empty()) {
            EXPECT_LE(kit::text_width(cut, f), room) << room;
        }
        // Proves the cut is as long as it can be: keeping one more 3-byte character plus the mark
        // would overflow.
        EXPECT_GT(kit::text_width(line.substr(0, kept.size() + 3) + mark, f), room) << room;
    }
}

TEST(SplitLines, Pieces) {
    EXPECT_EQ(split_lines("abc"), (std::vector<std::string_view>{"abc"}));
    // A trailing "--" gives an empty last piece.
    EXPECT_EQ(split_lines("a--b--"), (std::vector<std::string_view>{"a", "b", ""}));
    // In "---" the first two dashes split the line, and the third dash stays with the next piece.
    EXPECT_EQ(split_lines("a---b"), (std::vector<std::string_view>{"a", "-b"}));
}

}  // namespace
