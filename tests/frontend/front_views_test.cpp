// Records rows, the medal grid, the configuration's steps and the help
// pages' turning, as the screens' handlers see them.
#include "frontend/front_views.h"

#include <gtest/gtest.h>

#include "app/interface_scale.h"
#include "app/system_record.h"
#include "data/tables.h"

// Maps a pointer position to a row of the records list on a 1024 x 768 screen whose 800 x 648
// panel is centred, so x0 = 112 and y0 = 60. The last argument is the current selection, which
// comes back whenever the point lies on no row.
TEST(RecordsScreen, PointingSelectsAndStaysWithinTheNineteenRows) {
    const int w = 1024, h = 768, x0 = (w - 800) / 2, y0 = (h - 648) / 2;
    EXPECT_EQ(records_row_at(x0 + 100, y0 + 11, w, h, 5), 0);
    EXPECT_EQ(records_row_at(x0 + 100, y0 + 40, w, h, 5), 1);
    EXPECT_EQ(records_row_at(x0 + 100, y0 + 579, w, h, 5), 18);
    // Just below the last row the band would name row 19, which is no row.
    EXPECT_EQ(records_row_at(x0 + 100, y0 + 580, w, h, 5), 18);
    EXPECT_EQ(records_row_at(x0 + 100, y0 + 609, w, h, 5), 18);
    // Off the list the last selection is kept.
    EXPECT_EQ(records_row_at(x0 + 100, y0 + 610, w, h, 7), 7);
    EXPECT_EQ(records_row_at(x0 + 10, y0 + 100, w, h, 7), 7);
    EXPECT_EQ(records_row_at(x0 + 260, y0 + 100, w, h, 7), 7);
    // A kept selection past the list is still held to the last row, so 40 comes back as 18.
    EXPECT_EQ(records_row_at(0, 0, w, h, 40), 18);
}

// record_list gives 19 rows, the first being the overall record. A locked row shows ？？？？ in place
// of its name.
TEST(RecordsScreen, RowsAndLinesForAProfile) {
    SystemRecord sys;
    sys.mode_unlocked[2] = 1;
    const std::vector<RecordListRow> rows = record_list(sys);
    ASSERT_EQ(rows.size(), 19u);
    EXPECT_EQ(rows[0].name, "総合記録");
    EXPECT_EQ(rows[1].name, "初めての武器屋");
    EXPECT_FALSE(rows[1].locked);
    EXPECT_TRUE(rows[2].locked);
    EXPECT_EQ(rows[2].name, "？？？？");
    EXPECT_EQ(rows[3].name, "メダルの王");

    // The overall page adds the four weapon sales into its total line, 10 + 20 + 30 + 40 = 100,
    // with the sword figure alone on the next line.
    sys.all_time[kAllSwordSales] = 10;
    sys.all_time[kAllSpearSales] = 20;
    sys.all_time[kAllAxeSales] = 30;
    sys.all_time[kAllBowSales] = 40;
    sys.all_time[kAllBurnouts] = 3;
    sys.all_time[kAllPromotions] = 9;
    const std::vector<RecordLine> overall = record_lines(sys, 0);
    ASSERT_EQ(overall.size(), 18u);
    EXPECT_EQ(overall[2].label, "売り上げ-合計");
    EXPECT_EQ(overall[2].value, 100);
    EXPECT_EQ(overall[3].value, 10);
    EXPECT_EQ(overall[12].value, 9);
    EXPECT_EQ(overall[17].value, 3);
    EXPECT_EQ(overall[17].label, "廃人化数");
    EXPECT_TRUE(overall[17].text.empty());

    sys.mode_records[2][11] = 777;
    sys.mode_records[2][17] = 2;
    const std::vector<RecordLine> mode = record_lines(sys, 3);
    EXPECT_EQ(mode[11].label, "株価");
    EXPECT_EQ(mode[11].value, 777);
    EXPECT_EQ(mode[10].label, "つるはし製造");
    EXPECT_EQ(mode[17].text, "Hard");
    EXPECT_EQ(record_lines(sys, 1)[17].text, "NOT CLEARD");
    sys.mode_records[0][17] = 99;  // out of range in the file
    EXPECT_EQ(record_lines(sys, 1)[17].text, "Death March");
}

// The medal panel is 420 x 708 and centred, giving x0 = 302 and y0 = 30. Cells run ten to a row,
// so one row down from medal 0 is medal 10. Points just before the first cell or past the last
// give -1.
TEST(MedalScreen, GridAndCounts) {
    const int w = 1024, h = 768, x0 = (w - 420) / 2, y0 = (h - 708) / 2;
    EXPECT_EQ(medal_at(x0 + 9, y0 + 9, w, h), 0);
    EXPECT_EQ(medal_at(x0 + 8, y0 + 9, w, h), -1);
    EXPECT_EQ(medal_at(x0 + 48, y0 + 9, w, h), 1);
    EXPECT_EQ(medal_at(x0 + 407, y0 + 407, w, h), 99);
    EXPECT_EQ(medal_at(x0 + 408, y0 + 407, w, h), -1);
    EXPECT_EQ(medal_at(x0 + 9, y0 + 48, w, h), 10);

    SystemRecord sys;
    DataTables data;
    // Grades cycle 0, 1, 2 by index. An earned value above zero counts once whatever its size, so
    // medals 0 and 3 make two of grade 0, while medal 5 at -1 adds nothing to grade 2.
    for (int i = 0; i < kMedalCount; ++i) data.medals[i].grade = i % 3;
    sys.medal_earned[0] = 1;   // gold
    sys.medal_earned[3] = 2;   // gold
    sys.medal_earned[4] = 1;   // silver
    sys.medal_earned[8] = 1;   // bronze
    sys.medal_earned[5] = -1;  // not earned
    const MedalCounts c = medal_counts(sys, data);
    EXPECT_EQ(c.by_grade[0], 2);
    EXPECT_EQ(c.by_grade[1], 1);
    EXPECT_EQ(c.by_grade[2], 1);
}

TEST(Configuration, SizesAspectAndVolumesStayInRange) {
    const int cx = 512, cy = 384;
    SystemRecord sys;
    set_default_settings(sys);
    sys.wide_aspect = 0;
    ConfigChoice c = config_from(sys);
    EXPECT_EQ(c.size, 0);
    // Rows are placed from the centre, each pressed 5 px inside its top edge. left steps a value
    // down and right steps it up.
    const int size_row = cy - 150 + 5, aspect_row = cy - 110 + 5, music_row = cy + 10 + 5;
    const int left = cx + 10, right = cx + 100;
    // Smaller than the smallest stays.
    EXPECT_EQ(config_press(c, left, size_row, true, false, cx, cy), kConfigChanged);
    EXPECT_EQ(c.size, 0);
    // 16:9 from 1024 x 768 makes 1280 x 720, and it cannot go smaller.
    EXPECT_EQ(config_press(c, left, aspect_row, true, false, cx, cy), kConfigChanged);
    EXPECT_EQ(c.wide, 1);
    EXPECT_EQ(config_width(c.size), 1280);
    EXPECT_EQ(config_height(c.size, c.wide), 720);
    config_press(c, left, size_row, true, false, cx, cy);
    EXPECT_EQ(c.size, 1);
    // Six steps up stop at size 4 and eight at music 100, while twelve down stop at 0, so every
    // range clamps rather than wraps.
    for (int i = 0; i < 6; ++i) config_press(c, right, size_row, true, false, cx, cy);
    EXPECT_EQ(c.size, 4);
    EXPECT_EQ(config_height(4, 0), 1440);
    for (int i = 0; i < 8; ++i) config_press(c, right, music_row, true, false, cx, cy);
    EXPECT_EQ(c.music, 100);
    for (int i = 0; i < 12; ++i) config_press(c, left, music_row, true, false, cx, cy);
    EXPECT_EQ(c.music, 0);
    // A press in a stepping row outside both halves changes nothing.
    EXPECT_EQ(config_press(c, cx - 100, music_row, true, false, cx, cy), kConfigNothing);
    // The background pause row toggles, as the other on/off rows do.
    const int away_row = cy + 90 + 5;
    EXPECT_EQ(config_press(c, right, away_row, true, false, cx, cy), kConfigChanged);
    EXPECT_EQ(c.focus_pause, 1);
    config_press(c, left, away_row, true, false, cx, cy);
    EXPECT_EQ(c.focus_pause, 0);
    // The interface scale steps with the arrows within its choices.
    const int scale_row = cy + 130 + 5;
    for (int i = 0; i < 4; ++i) config_press(c, right, scale_row, true, false, cx, cy);
    EXPECT_EQ(c.scale, kInterfaceScaleCount - 1);
    for (int i = 0; i < 4; ++i) config_press(c, left, scale_row, true, false, cx, cy);
    EXPECT_EQ(c.scale, 0);
    EXPECT_EQ(config_press(c, cx - 100, scale_row, true, false, cx, cy), kConfigNothing);

    // Below the rows the left button is OK and the right one Cancel. The close box at the top
    // right and any right-button press also cancel.
    EXPECT_EQ(config_press(c, cx - 100, cy + 175, true, false, cx, cy), kConfigOk);
    EXPECT_EQ(config_press(c, cx + 100, cy + 175, true, false, cx, cy), kConfigCancel);
    EXPECT_EQ(config_press(c, cx + 200, cy - 180, true, false, cx, cy), kConfigCancel);
    EXPECT_EQ(config_press(c, 0, 0, false, true, cx, cy), kConfigCancel);

    // store_config turns size 4 with the wide aspect into 1920 x 1080 and copies music 0 into
    // bgm_volume.
    store_config(c, sys);
    EXPECT_EQ(sys.window_width, 1920);
    EXPECT_EQ(sys.window_height, 1080);
    EXPECT_EQ(sys.bgm_volume, 0);
}

TEST(HelpPages, TurningStaysWithinTheSlides) {
    const int cx = 512, cy = 384;
    // Topic 0 has seven slides and topic 17 one, while 19 lies past the last topic and has none.
    // Slide paths write the topic number in two digits.
    EXPECT_EQ(help_slide_count(0), 7);
    EXPECT_EQ(help_slide_count(17), 1);
    EXPECT_EQ(help_slide_count(19), 0);
    EXPECT_EQ(help_slide_path(7, 2), "File/tutorial/07/スライド2.PNG");
    // help_turn takes the current slide and the count. A right-button press goes back one but not
    // below 1, a left press elsewhere goes forward but not past the count, and a left press at cx
    // + 360, cy + 345 goes back.
    EXPECT_EQ(help_turn(1, 7, 0, 0, false, true, cx, cy), 1);
    EXPECT_EQ(help_turn(3, 7, 0, 0, false, true, cx, cy), 2);
    EXPECT_EQ(help_turn(3, 7, 100, 100, true, false, cx, cy), 4);
    EXPECT_EQ(help_turn(7, 7, 100, 100, true, false, cx, cy), 7);
    EXPECT_EQ(help_turn(3, 7, cx + 360, cy + 345, true, false, cx, cy), 2);
    EXPECT_TRUE(help_close_at(cx + 460, cy - 325, cx, cy));
    EXPECT_FALSE(help_close_at(cx + 440, cy - 325, cx, cy));

    // The index has two columns, topics 0 to 9 on the left and 10 to 18 on the right starting at
    // cx + 30. The tenth place on the right and the gap at cx + 25 give -1.
    EXPECT_EQ(help_topic_at(cx - 280, cy - 210, cx, cy), 0);
    EXPECT_EQ(help_topic_at(cx + 20, cy + 149, cx, cy), 9);
    EXPECT_EQ(help_topic_at(cx + 30, cy - 210, cx, cy), 10);
    EXPECT_EQ(help_topic_at(cx + 30, cy + 149, cx, cy), -1);  // there is no topic 19
    EXPECT_EQ(help_topic_at(cx + 25, cy, cx, cy), -1);
    SystemRecord sys;
    // help_topic_read reports the topic's flag in help_pages_read, which is set here only for
    // topic 4.
    sys.help_pages_read[4] = 1;
    EXPECT_TRUE(help_topic_read(4, sys));
    EXPECT_FALSE(help_topic_read(5, sys));
}
