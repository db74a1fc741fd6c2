/*
 * Checks the Shift-JIS helpers the data files rely on. sjis_length counts encoded bytes, sjis_cut
 * trims to a byte limit without splitting a character, and the two converters round-trip text.
 */
#include "core/sjis.h"

#include <gtest/gtest.h>

TEST(ShiftJis, LengthCountsBytesAsTheFilesStoreThem) {
    struct Case {
        const char* text;
        int bytes;
    };
    const Case cases[] = {
        {"", 0},    {"Select Mode", 11}, {"武器屋", 6}, {"ｿﾞﾙﾍﾞﾗﾝ", 7}, {"資金１２Ｇ", 10},
        {"A😀B", 3},  // a character Shift-JIS lacks becomes one '?'
    };
    for (const Case& c : cases) EXPECT_EQ(sjis_length(c.text), c.bytes) << c.text;
}

TEST(ShiftJis, CutStopsOnACharacterBoundary) {
    // Five bytes hold two two-byte characters; a third would need six.
    EXPECT_EQ(sjis_cut("武器屋ゾルベラン", 5), "武器");
    EXPECT_EQ(sjis_cut("AB武器", 3), "AB");
    EXPECT_EQ(sjis_cut("AB武器", 4), "AB武");
    EXPECT_EQ(sjis_cut("abc", 10), "abc");
}

TEST(ShiftJis, RoundTripsThroughTheFileEncoding) {
    const std::string text = "ゾルベラン～武器屋①Ｇ";
    const std::string bytes = utf8_to_sjis(text);
    EXPECT_EQ(int(bytes.size()), sjis_length(text));
    EXPECT_EQ(sjis_to_utf8(bytes), text);
}
