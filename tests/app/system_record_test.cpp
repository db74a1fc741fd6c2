#include "app/system_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "core/binio.h"
#include "test_support.h"

namespace {

// Fills every stored field with a distinct value derived from its position.
SystemRecord numbered_record() {
    SystemRecord r;
    int n = 1;
    for (auto& v : r.help_pages_read) v = n++;
    r.reserved = n++;
    r.bonus_code_entered = n++;
    for (auto& v : r.medal_earned) v = n++;
    for (auto& v : r.all_time) v = -(n++);
    for (auto& row : r.mode_records)
        for (auto& v : row) v = n++;
    for (auto& v : r.tactic_uses) v = n++;
    for (auto& v : r.weapon_best_improvement) v = n++;
    for (auto& v : r.weapon_units_made) v = n++;
    for (auto& v : r.weapon_times_developed) v = n++;
    r.best_difficulty_won = 3;
    for (int i = 0; i < 18; ++i) r.mode_unlocked[i] = std::uint8_t(i % 2 ? 1 : 0xFE);
    for (auto& v : r.wins_by_type) v = 0x01020304 + n++;
    r.window_width = 1920;
    r.window_height = 1080;
    r.bgm_volume = 70;
    r.se_volume = 30;
    r.full_screen = 1;
    r.use_video_ram = 1;
    r.speed_setting = 16;
    return r;
}

std::int32_t le32(const std::vector<std::uint8_t>& b, size_t at) {
    return std::int32_t(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24));
}

}  // namespace

TEST(SystemRecordFile, EncodesEveryFieldAtItsOffset) {
    SystemRecord r = numbered_record();
    std::vector<std::uint8_t> bytes = encode_system_record(r);
    ASSERT_EQ(bytes.size(), 8422u);
    EXPECT_EQ(le32(bytes, 0), r.help_pages_read[0]);
    EXPECT_EQ(le32(bytes, 400), r.reserved);
    EXPECT_EQ(le32(bytes, 404), r.bonus_code_entered);
    EXPECT_EQ(le32(bytes, 808), r.all_time[kAllUnitsSold]);
    EXPECT_EQ(le32(bytes, 872), r.all_time[kAllBurnouts]);
    EXPECT_EQ(le32(bytes, 876 + 4 * 19), r.mode_records[1][1]);
    EXPECT_EQ(le32(bytes, 2316), r.tactic_uses[0]);
    EXPECT_EQ(le32(bytes, 3516), r.weapon_best_improvement[0]);
    EXPECT_EQ(le32(bytes, 5116), r.weapon_units_made[0]);
    EXPECT_EQ(le32(bytes, 6716), r.weapon_times_developed[0]);
    EXPECT_EQ(le32(bytes, 8316), 3);
    EXPECT_EQ(bytes[8320], 0xFE);  // mode_unlocked[0], single bytes
    EXPECT_EQ(bytes[8321], 1);
    EXPECT_EQ(le32(bytes, 8338), r.wins_by_type[0]);  // straight after the 18 flags
    EXPECT_EQ(le32(bytes, 8394), 1920);
    EXPECT_EQ(le32(bytes, 8398), 1080);
    EXPECT_EQ(le32(bytes, 8402), 70);
    EXPECT_EQ(le32(bytes, 8406), 30);
    EXPECT_EQ(le32(bytes, 8410), 1);
    EXPECT_EQ(le32(bytes, 8414), 1);
    EXPECT_EQ(le32(bytes, 8418), 16);
}

TEST(SystemRecordFile, RoundTripsEveryFieldThroughTheFile) {
    TempProgramFolder folder;
    SystemRecord written = numbered_record();
    ASSERT_EQ(save_system_record(written), 1);
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "File/save/system.sys"), 8422u);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "File/save/system.sys.tmp"));

    SystemRecord read;
    ASSERT_EQ(load_system_record(read), 1);
    EXPECT_EQ(encode_system_record(read), encode_system_record(written));
    EXPECT_EQ(read.music_level, 70 * 70 * 256 / 10000);
}

TEST(SystemRecordFile, AllZeroRecordStillWritesTheFullSize) {
    SystemRecord zero;
    std::memset(zero.mode_unlocked, 0, sizeof zero.mode_unlocked);
    EXPECT_EQ(encode_system_record(zero).size(), 8422u);
}

TEST(SystemRecordFile, MissingOrWrongSizedFileGivesTheDefaults) {
    for (int size : {-1, 0, 100, 8421, 8423}) {  // -1: no file at all
        SCOPED_TRACE(size);
        TempProgramFolder folder;
        if (size >= 0) {
            std::filesystem::create_directories(folder.path() / "File/save");
            std::ofstream(folder.path() / "File/save/system.sys", std::ios::binary)
                << std::string(size_t(size), '\x7f');
        }
        SystemRecord r;
        EXPECT_EQ(load_system_record(r), -1);
        EXPECT_EQ(r.window_width, 1024);
        EXPECT_EQ(r.window_height, 768);
        EXPECT_EQ(r.bgm_volume, 50);
        EXPECT_EQ(r.se_volume, 50);
        EXPECT_EQ(r.full_screen, 0);
        EXPECT_EQ(r.use_video_ram, 0);
        EXPECT_EQ(r.speed_setting, 32);
        EXPECT_EQ(r.music_level, 64);
        EXPECT_EQ(r.mode_unlocked[0], 1);
        EXPECT_EQ(r.mode_unlocked[1], 0);
        EXPECT_EQ(r.help_pages_read[0], 0);
    }
}

TEST(SystemRecordFile, UnwritableFolderFailsWithoutDamagingAnything) {
    TempProgramFolder folder;
    // A plain file where the save folder should be makes the write impossible.
    std::filesystem::create_directories(folder.path() / "File");
    std::ofstream(folder.path() / "File/save") << "not a folder";
    EXPECT_EQ(save_system_record(SystemRecord{}), -1);
}

TEST(MusicLevel, FollowsTheSquareLaw) {
    EXPECT_EQ(music_level_from_percent(0), 0);
    EXPECT_EQ(music_level_from_percent(50), 64);
    EXPECT_EQ(music_level_from_percent(100), 256);
}

TEST(ScreenSize, DerivesFromSettingsAndDesktop) {
    struct Case {
        int width, height, full, desktop_w, desktop_h;
        int screen_w, screen_h, wide;
    };
    const Case cases[] = {
        {1024, 768, 0, 1920, 1080, 1024, 768, 0},
        {1280, 720, 0, 1920, 1080, 1280, 720, 1},
        {1920, 1080, 0, 1600, 900, 1600, 900, 1},   // clamped to the desktop, each side alone
        {1920, 1440, 0, 1600, 900, 1600, 900, 1},
        {1024, 768, 1, 1366, 768, 1366, 768, 1},    // full screen takes the desktop
        {1024, 768, 1, 1600, 1200, 1600, 1200, 0},
        {0, 0, 0, 1920, 1080, 1024, 768, 0},        // a damaged profile opens the default window
    };
    for (const Case& c : cases) {
        SystemRecord r;
        r.window_width = c.width;
        r.window_height = c.height;
        r.full_screen = c.full;
        derive_screen_size(r, c.desktop_w, c.desktop_h);
        EXPECT_EQ(r.screen_width, c.screen_w) << c.width << "x" << c.height;
        EXPECT_EQ(r.screen_height, c.screen_h) << c.width << "x" << c.height;
        EXPECT_EQ(r.wide_aspect, c.wide) << c.width << "x" << c.height;
    }
}
