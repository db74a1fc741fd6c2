// The title menu's rules: which item the pointer is on at the edges of each
// row, which items and modes each profile has opened, the mode cells and
// difficulty rows, and the bonus code.
#include "frontend/title_menu.h"

#include <gtest/gtest.h>

#include "app/system_record.h"

namespace {

// This default record opens only mode 0 and difficulty 0, as NewGameChoice checks.
SystemRecord fresh_profile() {
    SystemRecord r;
    return r;
}

// Unlocking mode 1 alone is enough to make items 9 to 12 and 16 appear in the tests below.
SystemRecord opened_profile() {
    SystemRecord r;
    r.mode_unlocked[1] = 1;
    return r;
}

}  // namespace

TEST(TitleMenu, ItemUnderThePointerAtTheEdgesOfEachRow) {
    // At height 1000 a pixel is a thousandth: row i covers Y in [50 i - 10, 50 i + 40).
    const SystemRecord sys = opened_profile();
    // Row 6 covers Y from 290 to 339, so 289, 339 and 340 sit on the edges of New Game and
    // Continue. Rows 8, 13 and 18 hold no item. Only X from 41 to 399 hits a row; 40 and 400 miss.
    struct Case {
        int x, y, item;
    } cases[] = {
        {100, 290, title::kNewGame},
        {100, 339, title::kNewGame},
        {100, 340, title::kContinue},
        {100, 289, title::kNoItem},
        {100, 389, title::kContinue},
        {100, 390, title::kNoItem},
        {100, 440, title::kWeaponCatalogue},
        {100, 790, title::kBonusCode},
        {100, 840, title::kQuit},
        {100, 889, title::kQuit},
        {100, 890, title::kNoItem},
        {100, 640, title::kNoItem},  // row 13 is a gap
        {40, 300, title::kNoItem},
        {41, 300, title::kNewGame},
        {399, 300, title::kNewGame},
        {400, 300, title::kNoItem},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(title::item_at(c.x, c.y, 1000, sys), c.item) << c.x << "," << c.y;
    }
    // The same rows scale with the screen height (768: row 6 from 223 px).
    EXPECT_EQ(title::item_at(100, 223, 768, sys), title::kNewGame);
    EXPECT_EQ(title::item_at(100, 222, 768, sys), title::kNoItem);
}

TEST(TitleMenu, LockedItemsAreNeitherShownNorChosen) {
    const SystemRecord fresh = fresh_profile();
    SystemRecord entered = opened_profile();
    entered.bonus_code_entered = 1;
    const SystemRecord opened = opened_profile();
    // Y = 50 × item falls inside that item's row, so a hidden item must not be hit even where it
    // would be drawn.
    for (int item : {9, 10, 11, 12, 16}) {
        EXPECT_FALSE(title::item_shown(item, fresh)) << item;
        EXPECT_EQ(title::item_at(100, 50 * item, 1000, fresh), title::kNoItem) << item;
        EXPECT_TRUE(title::item_shown(item, opened)) << item;
    }
    for (int item : {6, 7, 14, 15, 17}) EXPECT_TRUE(title::item_shown(item, fresh)) << item;
    // Entering the code hides the bonus code item on row 16, while other items stay shown.
    EXPECT_FALSE(title::item_shown(title::kBonusCode, entered));
    EXPECT_TRUE(title::item_shown(title::kMedals, entered));
}

TEST(TitleMenu, NothingIsChosenBeforeTheMenuHasAppeared) {
    const SystemRecord sys = fresh_profile();
    // The first argument must reach 420 before anything can be chosen, even with the pointer on
    // New Game's row.
    EXPECT_EQ(title::choosable_item_at(0, 100, 300, 1000, sys), title::kNoItem);
    EXPECT_EQ(title::choosable_item_at(419, 100, 300, 1000, sys), title::kNoItem);
    EXPECT_EQ(title::choosable_item_at(420, 100, 300, 1000, sys), title::kNewGame);
}

TEST(NewGameChoice, ModesAndDifficultiesFollowTheProfile) {
    SystemRecord sys = fresh_profile();
    EXPECT_TRUE(title::mode_open(0, sys));
    for (int m = 1; m < 18; ++m) EXPECT_FALSE(title::mode_open(m, sys)) << m;
    EXPECT_TRUE(title::difficulty_open(0, sys));
    EXPECT_FALSE(title::difficulty_open(1, sys));
    EXPECT_EQ(title::mode_name_text(3, sys), "？？？？");
    EXPECT_EQ(title::mode_description_text(-1, sys), "モードを選択してください--");
    EXPECT_EQ(title::difficulty_label(1, sys), "???");

    // With best_difficulty_won at 2, difficulties 0 to 2 open and 3 stays shut. Mode 18 and
    // difficulty 4 lie past their ranges and are never open.
    sys.mode_unlocked[3] = 1;
    sys.best_difficulty_won = 2;
    EXPECT_TRUE(title::mode_open(3, sys));
    EXPECT_EQ(title::mode_name_text(3, sys), "拝金主義");
    EXPECT_EQ(title::mode_description_text(3, sys), "お金をたくさん集めよう！");
    EXPECT_TRUE(title::difficulty_open(2, sys));
    EXPECT_FALSE(title::difficulty_open(3, sys));
    EXPECT_FALSE(title::mode_open(18, sys));
    EXPECT_FALSE(title::difficulty_open(4, sys));
    // The question takes the mode and difficulty directly, with no profile to check them against.
    EXPECT_EQ(title::new_game_question(1, 1), "自由経済　Hard--これでゲームを始めますか？");
}

TEST(NewGameChoice, ModeCellsAndTheirEdges) {
    const int cx = 512, cy = 384;
    // Cells are 40 pixels square, nine to a row, starting at cx - 184 and cy - 184. Cell 8 spans
    // cx + 136 to cx + 175, cell 9 starts the second row at cy - 144, and cell 17 ends at cy -
    // 105.
    struct Case {
        int x, y, cell;
    } cases[] = {
        {cx - 184, cy - 184, 0},  {cx - 185, cy - 184, -1}, {cx - 184, cy - 185, -1},
        {cx - 145, cy - 184, 0},  {cx - 144, cy - 184, 1},  {cx + 175, cy - 184, 8},
        {cx + 176, cy - 184, -1}, {cx - 184, cy - 144, 9},  {cx + 175, cy - 105, 17},
        {cx + 175, cy - 104, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(title::mode_cell_at(c.x, c.y, cx, cy), c.cell);
}

TEST(NewGameChoice, OnlyTheFourDrawnDifficultyRowsChoose) {
    const int cx = 512, cy = 384;
    // Rows are 30 pixels tall from cy - 182, so row 3 runs from cy - 92 to cy - 63. Across the
    // row, cx + 141 is inside, while cx - 143 and cx + 142 are outside.
    EXPECT_EQ(title::difficulty_row_at(cx, cy - 182, cx, cy), 0);
    EXPECT_EQ(title::difficulty_row_at(cx, cy - 183, cx, cy), -1);
    EXPECT_EQ(title::difficulty_row_at(cx, cy - 63, cx, cy), 3);
    // The band between the last row and cy + 13 would name a fifth row.
    for (int y = cy - 62; y < cy + 14; ++y) EXPECT_EQ(title::difficulty_row_at(cx, y, cx, cy), -1);
    EXPECT_EQ(title::difficulty_row_at(cx - 143, cy - 150, cx, cy), -1);
    EXPECT_EQ(title::difficulty_row_at(cx + 141, cy - 150, cx, cy), 1);
    EXPECT_EQ(title::difficulty_row_at(cx + 142, cy - 150, cx, cy), -1);
}

TEST(BonusCode, ReadFromItsSettingAndMatchedAsANumber) {
    int code = 0;
    // A trailing newline is accepted. Anything other than exactly four digits fails and leaves the
    // output untouched, as the loop checks with 7.
    EXPECT_TRUE(title::parse_bonus_code("4649\n", &code));
    EXPECT_EQ(code, 4649);
    for (const char* bad : {"", "464", "46491", "46a9", "-464", "4 49"}) {
        code = 7;
        EXPECT_FALSE(title::parse_bonus_code(bad, &code)) << bad;
        EXPECT_EQ(code, 7);
    }
    // A negative code matches nothing, not even zeros. Otherwise the text is matched as a number
    // of at most four characters: 42 and 0042 match, while 00042 and the empty text do not.
    title::set_bonus_code(-1);
    EXPECT_FALSE(title::bonus_code_matches("0000"));
    title::set_bonus_code(42);
    EXPECT_TRUE(title::bonus_code_matches("0042"));
    EXPECT_TRUE(title::bonus_code_matches("42"));
    EXPECT_FALSE(title::bonus_code_matches("4200"));
    EXPECT_FALSE(title::bonus_code_matches(""));
    EXPECT_FALSE(title::bonus_code_matches("00042"));
}

TEST(BonusCode, TheBuildsCodeFileIsAFourDigitNumber) {
    // ZV_SOURCE_DIR comes from the build, so this reads the settings file in the source tree. At
    // most 63 bytes of it reach the parser.
    const std::string path = std::string(ZV_SOURCE_DIR) + "/content/settings/bonus_code.txt";
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char buf[64] = {};
    const std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    int code = -1;
    EXPECT_TRUE(title::parse_bonus_code(std::string(buf, n), &code));
}

TEST(LoadList, RowsButtonsAndScroll) {
    const int cx = 512, cy = 384, x0 = cx - 300, y0 = cy - 240;
    // Ten rows start 36 pixels below y0, each 40 tall and 600 wide from x0. Row 9 ends at y0 +
    // 435, so y0 + 436 is outside.
    EXPECT_EQ(title::load_row_at(x0, y0 + 36, cx, cy), 0);
    EXPECT_EQ(title::load_row_at(x0, y0 + 35, cx, cy), -1);
    EXPECT_EQ(title::load_row_at(x0 + 599, y0 + 435, cx, cy), 9);
    EXPECT_EQ(title::load_row_at(x0, y0 + 436, cx, cy), -1);
    EXPECT_TRUE(title::load_button_at(x0 + 6, y0 + 6, cx, cy));
    EXPECT_TRUE(title::delete_button_at(x0 + 215, y0 + 31, cx, cy));
    EXPECT_FALSE(title::delete_button_at(x0 + 216, y0 + 31, cx, cy));
    // The result stays between 0 and the second argument less 10. With 8 entries everything fits,
    // giving 0; with 12 entries the largest value is 2.
    EXPECT_EQ(title::clamp_scroll(5, 8), 0);
    EXPECT_EQ(title::clamp_scroll(5, 12), 2);
    EXPECT_EQ(title::clamp_scroll(-3, 12), 0);
}
