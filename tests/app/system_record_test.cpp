/*
 * Checks the settings record kept at File/save/system.sys: its fixed 8422-byte little-endian
 * layout, the round trip through save_system_record and load_system_record, and how loading treats
 * a missing, wrong-sized, unreadable or out-of-range file. Two builders feed the tests.
 * numbered_record gives every field a distinct value so that a misplaced offset shows;
 * sound_record gives in-range values that check_system_record leaves alone. Each file test makes
 * its own TempProgramFolder and then inspects folder.path()/File/save, where the record is read
 * and written. After a load the tests call take_settings_notice, which yields a notice once and
 * then an empty string.
 */
#include "app/system_record.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>

#include "core/binio.h"
#include "support/test_support.h"

namespace {

// Fills every stored field with a distinct value derived from its position.
SystemRecord numbered_record() {
    // Counting from 1 across the arrays in file order makes each stored int distinct, so a field
    // written at the wrong offset reads back as a neighbour's number.
    SystemRecord r;
    int n = 1;
    for (auto& v : r.help_pages_read) v = n++;
    r.reserved = n++;
    r.bonus_code_entered = n++;
    for (auto& v : r.medal_earned) v = n++;
    // Negated so that the sign bit of these totals also reaches the file.
    for (auto& v : r.all_time) v = -(n++);
    for (auto& row : r.mode_records)
        for (auto& v : row) v = n++;
    for (auto& v : r.tactic_uses) v = n++;
    for (auto& v : r.weapon_best_improvement) v = n++;
    for (auto& v : r.weapon_units_made) v = n++;
    for (auto& v : r.weapon_times_developed) v = n++;
    r.best_difficulty_won = 3;
    // 0xFE on even modes is outside the 0 or 1 a flag holds; the encoder stores the raw byte, as
    // the check of bytes[8320] expects.
    for (int i = 0; i < 18; ++i) r.mode_unlocked[i] = std::uint8_t(i % 2 ? 1 : 0xFE);
    // The offset makes all four bytes nonzero and unequal, so a swapped byte order cannot pass.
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
    // The top byte is widened to unsigned before the shift, so 0xFF << 24 cannot overflow a signed
    // int; the cast back restores negatives such as the all_time values.
    return std::int32_t(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
                        (std::uint32_t(b[at + 3]) << 24));
}

// A settings record as the game writes it: every value within its range.
SystemRecord sound_record() {
    // Every value here lies in the range check_system_record accepts, so the out-of-range test can
    // damage one field at a time and see only that field change.
    SystemRecord r;
    for (int i = 0; i < 19; ++i) r.help_pages_read[i] = i % 2;
    r.reserved = -77;
    r.bonus_code_entered = 1;
    for (int i = 0; i < 100; ++i) r.medal_earned[i] = i % 3;
    for (int i = 0; i < kAllTimeCount; ++i) r.all_time[i] = 1000 * i;
    for (int m = 0; m < 18; ++m) {
        for (int c = 0; c < 17; ++c) r.mode_records[m][c] = m * 100 + c;
        // Column 17 holds a difficulty: the tests take 0 to 4 as valid and 5 as out of range.
        r.mode_records[m][17] = m % 5;
    }
    r.mode_records[18][0] = -5;  // the unused row may hold anything
    for (int i = 0; i < 300; ++i) r.tactic_uses[i] = i;
    for (int i = 0; i < 400; ++i) {
        r.weapon_best_improvement[i] = -i;  // only shown, never checked
        r.weapon_units_made[i] = i;
        r.weapon_times_developed[i] = i % 7;
    }
    r.best_difficulty_won = 4;
    // Mode 0 comes out unlocked, as the loader requires; a record with it locked is repaired to 1.
    for (int m = 0; m < 18; ++m) r.mode_unlocked[m] = m % 3 == 0 ? 1 : 0;
    for (int i = 0; i < 14; ++i) r.wins_by_type[i] = i;
    r.window_width = 1600;
    r.window_height = 900;
    r.bgm_volume = 100;
    r.se_volume = 0;
    r.full_screen = 1;
    r.use_video_ram = 1;
    // 64 is an accepted speed; 3 and INT_MAX are not.
    r.speed_setting = 64;
    return r;
}

void expect_default_settings(const SystemRecord& r) {
    EXPECT_EQ(r.window_width, 1024);
    EXPECT_EQ(r.window_height, 768);
    EXPECT_EQ(r.bgm_volume, 50);
    EXPECT_EQ(r.se_volume, 50);
    EXPECT_EQ(r.full_screen, 0);
    EXPECT_EQ(r.use_video_ram, 0);
    EXPECT_EQ(r.speed_setting, 32);
    // 64 is music_level_from_percent(50), the level of the default volume.
    EXPECT_EQ(r.music_level, 64);
    EXPECT_EQ(r.mode_unlocked[0], 1);
    EXPECT_EQ(r.mode_unlocked[1], 0);
    EXPECT_EQ(r.help_pages_read[0], 0);
}

// The files in the save folder whose names begin with `prefix`.
std::vector<std::filesystem::path> files_named(const TempProgramFolder& folder,
                                               const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    // rfind at position 0 is a starts-with test, so an empty prefix lists every entry.
    for (const auto& e : std::filesystem::directory_iterator(folder.path() / "File/save"))
        if (e.path().filename().string().rfind(prefix, 0) == 0) found.push_back(e.path());
    return found;
}

}  // namespace

TEST(SystemRecordFile, EncodesEveryFieldAtItsOffset) {
    SystemRecord r = numbered_record();
    std::vector<std::uint8_t> bytes = encode_system_record(r);
    // The layout is packed: the 18 one-byte unlock flags at 8320 leave every later int at an
    // offset that is not a multiple of four, ending with speed_setting in bytes 8418 to 8421.
    ASSERT_EQ(bytes.size(), 8422u);
    EXPECT_EQ(le32(bytes, 0), r.help_pages_read[0]);
    // The help flags fill bytes 0 to 399, so reserved sits at 400.
    EXPECT_EQ(le32(bytes, 400), r.reserved);
    EXPECT_EQ(le32(bytes, 404), r.bonus_code_entered);
    EXPECT_EQ(le32(bytes, 808), r.all_time[kAllUnitsSold]);
    EXPECT_EQ(le32(bytes, 872), r.all_time[kAllBurnouts]);
    // Rows of mode_records are 18 ints long: [1][1] is element 19, 76 bytes past the table's start
    // at 876.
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
    SystemRecord written = sound_record();
    written.bgm_volume = 70;
    ASSERT_EQ(save_system_record(written), 1);
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "File/save/system.sys"), 8422u);
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(files_named(folder, "").size(), 1u);

    SystemRecord read;
    ASSERT_EQ(load_system_record(read), 1);
    EXPECT_EQ(encode_system_record(read), encode_system_record(written));
    // music_level is derived on load, not stored: 70 percent gives 70*70*256/10000 =
    // 1254400/10000, truncated to 125.
    EXPECT_EQ(read.music_level, 70 * 70 * 256 / 10000);
}

TEST(SystemRecordFile, AllZeroRecordStillWritesTheFullSize) {
    SystemRecord zero;
    // Even with every unlock flag cleared the encoding keeps its fixed size; content never changes
    // the length.
    std::memset(zero.mode_unlocked, 0, sizeof zero.mode_unlocked);
    EXPECT_EQ(encode_system_record(zero).size(), 8422u);
}

TEST(SystemRecordFile, MissingFileGivesTheDefaultsQuietly) {
    TempProgramFolder folder;
    SystemRecord r;
    // -1 marks a load that used no file; the defaults are filled in all the same.
    EXPECT_EQ(load_system_record(r), -1);
    expect_default_settings(r);
    // An absent file counts as a first start, so no notice is queued.
    EXPECT_EQ(take_settings_notice(), "");
    EXPECT_EQ(save_system_record(r), 1);  // created at exit
}

// A settings file one byte too long or short still holds the player's
// medals and records: it is put aside before anything can write over it,
// the player is told once, and play starts from the defaults.
TEST(SystemRecordFile, WrongSizedFileIsPutAsideNeverOverwritten) {
    // Sizes on both sides of 8422, including empty; growing pads with 0x7f.
    for (int size : {0, 100, 8421, 8423}) {
        SCOPED_TRACE(size);
        TempProgramFolder folder;
        std::vector<std::uint8_t> bytes = encode_system_record(numbered_record());
        bytes.resize(size_t(size), 0x7f);
        std::filesystem::create_directories(folder.path() / "File/save");
        std::ofstream(folder.path() / "File/save/system.sys", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));

        SystemRecord r;
        EXPECT_EQ(load_system_record(r), -1);
        expect_default_settings(r);
        EXPECT_NE(take_settings_notice(), "");
        EXPECT_EQ(take_settings_notice(), "");  // once

        ASSERT_EQ(save_system_record(r), 1);  // the exit write
        // Exactly one copy put aside, holding the original bytes: the file was moved away before
        // the exit write, so that write could not destroy it.
        const auto aside = files_named(folder, "system.sys.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        std::vector<std::uint8_t> kept;
        ASSERT_TRUE(read_file(aside[0].string(), &kept));
        EXPECT_EQ(kept, bytes);
    }
}

// While alive, the settings folder cannot be written: read-only, and for a
// test run by root (who may rename in any folder) the process acts as an
// unprivileged user until the guard ends.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const std::filesystem::path& folder) : folder_(folder) {
        std::filesystem::permissions(folder_, std::filesystem::perms(0555));
        // Root ignores folder permissions, so the effective uid switches to 65534; if seteuid
        // fails, dropped_ stays false, unwritable() then reports the folder writable, and the
        // test's assertion stops it.
        if (::geteuid() == 0) dropped_ = ::seteuid(65534) == 0;
    }
    ~UnwritableFolder() {
        // Root is regained before the mode is restored, since the unprivileged uid may not be
        // allowed to change the folder's permissions.
        if (dropped_) {
            EXPECT_EQ(::seteuid(0), 0);
        }
        std::filesystem::permissions(folder_, std::filesystem::perms(0755));
    }
    // eaccess checks with the effective uid, so it reflects the drop made in the constructor.
    bool unwritable() const { return ::eaccess(folder_.c_str(), W_OK) != 0; }

private:
    std::filesystem::path folder_;
    bool dropped_ = false;
};

// A damaged settings file that cannot be moved aside is left exactly as it
// is: the game starts from the defaults, tells the player that this run's
// settings will not be kept, and never writes over the file, even once the
// folder could be written again.
TEST(SystemRecordFile, DamagedFileThatCannotBeMovedIsNeverWrittenOver) {
    TempProgramFolder folder;
    const std::filesystem::path save = folder.path() / "File/save";
    std::filesystem::create_directories(save);
    std::vector<std::uint8_t> bytes = encode_system_record(numbered_record());
    bytes.push_back(0x7f);  // one byte too many
    std::ofstream(save / "system.sys", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));

    SystemRecord r;
    {
        UnwritableFolder guard(save);
        ASSERT_TRUE(guard.unwritable());
        // The load runs inside the guard, so moving the file aside fails; the guard ends before
        // any later step runs.
        EXPECT_EQ(load_system_record(r), -1);
    }
    expect_default_settings(r);
    const std::string notice = take_settings_notice();
    // The notice must carry both phrases: the one for a damaged file and the one for not saving
    // this run's settings.
    EXPECT_NE(notice.find("設定ファイルが壊れていました"), std::string::npos) << notice;
    EXPECT_NE(notice.find("保存しません"), std::string::npos) << notice;
    EXPECT_EQ(take_settings_notice(), "");

    // Every later write of this run is refused: a medal earned, the exit.
    r.medal_earned[3] = 1;
    // Refused although the folder is writable again: the refusal holds for the rest of this run.
    EXPECT_EQ(save_system_record(r), -1);
    EXPECT_EQ(files_named(folder, "").size(), 1u);  // no copy, no temporary
    std::vector<std::uint8_t> kept;
    ASSERT_TRUE(read_file((save / "system.sys").string(), &kept));
    EXPECT_EQ(kept, bytes);

    // The next start, with the folder writable again, puts it aside as usual.
    SystemRecord next;
    // A new record and a new load act as the next start: the folder now allows the move, so the
    // file goes aside and the exit write succeeds.
    EXPECT_EQ(load_system_record(next), -1);
    EXPECT_NE(take_settings_notice(), "");
    EXPECT_EQ(save_system_record(next), 1);
    const auto aside = files_named(folder, "system.sys.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    ASSERT_TRUE(read_file(aside[0].string(), &kept));
    EXPECT_EQ(kept, bytes);
}

// Things at the settings path that are no file: reading them must neither
// hang (a FIFO) nor fill the memory (a device without end).
TEST(SystemRecordFile, FifoOrEndlessDeviceIsRefusedAndPutAside) {
    for (const char* kind : {"fifo", "link to /dev/zero", "folder"}) {
        SCOPED_TRACE(kind);
        TempProgramFolder folder;
        const std::filesystem::path path = folder.path() / "File/save/system.sys";
        std::filesystem::create_directories(path.parent_path());
        // Two letters are needed to tell "fifo" from "folder".
        if (kind[0] == 'f' && kind[1] == 'i') {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        } else if (kind[0] == 'l') {
            std::filesystem::create_symlink("/dev/zero", path);
        } else {
            std::filesystem::create_directories(path);
        }
        SystemRecord r;
        EXPECT_EQ(load_system_record(r), -1);
        expect_default_settings(r);
        EXPECT_NE(take_settings_notice(), "");
        EXPECT_EQ(files_named(folder, "system.sys.damaged-").size(), 1u);
        EXPECT_EQ(save_system_record(r), 1);
        // symlink_status looks at the path itself, so the link to /dev/zero must have been
        // replaced by a regular file, not written through.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    }
}

TEST(SystemRecordFile, ValuesOutOfRangeFallBackOneByOne) {
    {
        SystemRecord r = sound_record();
        // 0 comes back for a record needing no repair, and the encoding shows it left byte for
        // byte as it was.
        EXPECT_EQ(check_system_record(r), 0);
        EXPECT_EQ(encode_system_record(r), encode_system_record(sound_record()));
    }
    struct Case {
        const char* what;
        std::function<void(SystemRecord&)> damage;
        std::function<bool(const SystemRecord&)> fixed;
    };
    const Case cases[] = {
        {"window -5 x INT_MAX",
         [](SystemRecord& r) {
             // An invalid width, as here or 1366 below, resets both sides to 1024x768; with width
             // 1600, the bad height 901 below becomes 1200 instead.
             r.window_width = -5;
             r.window_height = 2147483647;
         },
         [](const SystemRecord& r) { return r.window_width == 1024 && r.window_height == 768; }},
        {"width not offered", [](SystemRecord& r) { r.window_width = 1366; },
         [](const SystemRecord& r) { return r.window_width == 1024 && r.window_height == 768; }},
        {"height of no aspect", [](SystemRecord& r) { r.window_height = 901; },
         [](const SystemRecord& r) { return r.window_width == 1600 && r.window_height == 1200; }},
        {"16:9 height kept",
         [](SystemRecord& r) {
             // 1280x720 is accepted as it stands.
             r.window_width = 1280;
             r.window_height = 720;
         },
         [](const SystemRecord& r) { return r.window_width == 1280 && r.window_height == 720; }},
        {"full_screen 7", [](SystemRecord& r) { r.full_screen = 7; },
         [](const SystemRecord& r) { return r.full_screen == 0; }},
        {"video ram -1", [](SystemRecord& r) { r.use_video_ram = -1; },
         [](const SystemRecord& r) { return r.use_video_ram == 0; }},
        {"speed INT_MAX", [](SystemRecord& r) { r.speed_setting = 2147483647; },
         [](const SystemRecord& r) { return r.speed_setting == 32; }},
        {"speed 3", [](SystemRecord& r) { r.speed_setting = 3; },
         [](const SystemRecord& r) { return r.speed_setting == 32; }},
        {"volumes 100000",
         [](SystemRecord& r) {
             r.bgm_volume = 100000;
             r.se_volume = -1;
         },
         [](const SystemRecord& r) {
             // music_level follows the repaired bgm_volume: 50 percent gives 64.
             return r.bgm_volume == 50 && r.se_volume == 50 && r.music_level == 64;
         }},
        {"unlock flag 255", [](SystemRecord& r) { r.mode_unlocked[5] = 255; },
         [](const SystemRecord& r) { return r.mode_unlocked[5] == 0 && r.mode_unlocked[3] == 1; }},
        {"mode 0 locked", [](SystemRecord& r) { r.mode_unlocked[0] = 0; },
         [](const SystemRecord& r) { return r.mode_unlocked[0] == 1; }},
        {"help flag 2", [](SystemRecord& r) { r.help_pages_read[3] = 2; },
         [](const SystemRecord& r) {
             return r.help_pages_read[3] == 0 && r.help_pages_read[1] == 1;
         }},
        {"bonus flag 9", [](SystemRecord& r) { r.bonus_code_entered = 9; },
         [](const SystemRecord& r) { return r.bonus_code_entered == 0; }},
        {"negative medal count", [](SystemRecord& r) { r.medal_earned[2] = -1; },
         [](const SystemRecord& r) { return r.medal_earned[2] == 0 && r.medal_earned[1] == 1; }},
        {"negative all-time total", [](SystemRecord& r) { r.all_time[kAllSalaries] = -3; },
         [](const SystemRecord& r) {
             // 13000 is what sound_record put in the kAllHires slot, showing the neighbouring
             // totals untouched.
             return r.all_time[kAllSalaries] == 0 && r.all_time[kAllHires] == 13000;
         }},
        {"record difficulty 5", [](SystemRecord& r) { r.mode_records[4][17] = 5; },
         [](const SystemRecord& r) {
             // 416 is sound_record's m*100+c for [4][16]: only the out-of-range column is reset.
             return r.mode_records[4][17] == 0 && r.mode_records[4][16] == 416;
         }},
        {"negative record", [](SystemRecord& r) { r.mode_records[2][3] = -9; },
         [](const SystemRecord& r) { return r.mode_records[2][3] == 0; }},
        {"best difficulty 9", [](SystemRecord& r) { r.best_difficulty_won = 9; },
         [](const SystemRecord& r) { return r.best_difficulty_won == 0; }},
        {"negative counters",
         [](SystemRecord& r) {
             r.tactic_uses[1] = -1;
             r.weapon_units_made[1] = -1;
             r.weapon_times_developed[1] = -1;
             r.wins_by_type[1] = -1;
         },
         [](const SystemRecord& r) {
             // tactic_uses[2] still at 2 shows that each negative counter is zeroed on its own.
             return r.tactic_uses[1] == 0 && r.weapon_units_made[1] == 0 &&
                    r.weapon_times_developed[1] == 0 && r.wins_by_type[1] == 0 &&
                    r.tactic_uses[2] == 2;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder folder;
        SystemRecord damaged = sound_record();
        c.damage(damaged);
        ASSERT_TRUE(write_file_atomically((folder.path() / "File/save/system.sys").string(),
                                          encode_system_record(damaged)));
        SystemRecord r;
        // A file of the right size loads with 1 despite bad values; they are repaired field by
        // field, and no notice is queued.
        EXPECT_EQ(load_system_record(r), 1);  // a well-sized file is kept
        EXPECT_TRUE(c.fixed(r));
        EXPECT_EQ(take_settings_notice(), "");
        // Everything else is as the file held it.
        SystemRecord expected = sound_record();
        // The expected record runs the same damage through check_system_record, so the loader's
        // repair must match it exactly.
        c.damage(expected);
        check_system_record(expected);
        EXPECT_EQ(encode_system_record(r), encode_system_record(expected));
        // These fields have no range rule: reserved, weapon_best_improvement and the row
        // mode_records[18] come back as written.
        EXPECT_EQ(r.reserved, -77);
        EXPECT_EQ(r.weapon_best_improvement[9], -9);
        EXPECT_EQ(r.mode_records[18][0], -5);
    }
}

TEST(SystemRecordFile, UnwritableFolderFailsWithoutDamagingAnything) {
    TempProgramFolder folder;
    // A plain file where the save folder should be makes the write impossible.
    std::filesystem::create_directories(folder.path() / "File");
    std::ofstream(folder.path() / "File/save") << "not a folder";
    // -1 because the save folder cannot be made while a plain file holds its name.
    EXPECT_EQ(save_system_record(SystemRecord{}), -1);
}

TEST(MusicLevel, FollowsTheSquareLaw) {
    EXPECT_EQ(music_level_from_percent(0), 0);
    // Beyond the range: no overflow of the square.
    EXPECT_EQ(music_level_from_percent(100000), 256);
    // Negative percents clamp to 0 and large ones to 256, the level at 100 percent.
    EXPECT_EQ(music_level_from_percent(-100000), 0);
    // 50 percent gives 50*50*256/10000 = 64.
    EXPECT_EQ(music_level_from_percent(50), 64);
    EXPECT_EQ(music_level_from_percent(100), 256);
}

TEST(ScreenSize, DerivesFromSettingsAndDesktop) {
    struct Case {
        int width, height, full, desktop_w, desktop_h;
        int screen_w, screen_h, wide;
    };
    // wide_aspect follows the final screen, not the stored window: 1920x1440 is 4:3, yet on a
    // 1600x900 desktop it becomes a wide 1600x900.
    const Case cases[] = {
        {1024, 768, 0, 1920, 1080, 1024, 768, 0},
        {1280, 720, 0, 1920, 1080, 1280, 720, 1},
        {1920, 1080, 0, 1600, 900, 1600, 900, 1},  // clamped to the desktop, each side alone
        {1920, 1440, 0, 1600, 900, 1600, 900, 1},
        {1024, 768, 1, 1366, 768, 1366, 768, 1},  // full screen takes the desktop
        {1024, 768, 1, 1600, 1200, 1600, 1200, 0},
        {0, 0, 0, 1920, 1080, 1024, 768, 0},  // a damaged profile opens the default window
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
