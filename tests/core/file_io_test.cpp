// Reading and writing whole files: what read_file refuses, how
// write_file_atomically keeps away from links and leaves nothing behind,
// and the clean-up of temporary files that killed writes left.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "app/system_record.h"
#include "core/binio.h"
#include "core/paths.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> bytes_of(const std::string& s) {
    return {s.begin(), s.end()};
}

std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void make_old(const fs::path& p, int seconds) {
    struct timeval times[2];
    times[0].tv_sec = times[1].tv_sec = std::time(nullptr) - seconds;
    times[0].tv_usec = times[1].tv_usec = 0;
    ASSERT_EQ(::lutimes(p.c_str(), times), 0) << p;
}

}  // namespace

TEST(ReadFile, TakesOnlyRegularFilesUpToTheLimit) {
    TempProgramFolder folder;
    const fs::path dir = folder.path();
    std::ofstream(dir / "ten") << "0123456789";
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero");
    fs::create_symlink(dir / "ten", dir / "link");
    fs::create_directories(dir / "folder");

    std::vector<std::uint8_t> out;
    EXPECT_TRUE(read_file((dir / "ten").string(), &out, 10));
    EXPECT_EQ(out, bytes_of("0123456789"));
    EXPECT_FALSE(read_file((dir / "ten").string(), &out, 9));
    EXPECT_TRUE(read_file((dir / "link").string(), &out, 10));  // a link to a file is that file
    EXPECT_FALSE(read_file((dir / "fifo").string(), &out));     // and does not hang
    EXPECT_FALSE(read_file((dir / "zero").string(), &out));     // nor grow without end
    EXPECT_FALSE(read_file((dir / "folder").string(), &out));
    EXPECT_FALSE(read_file((dir / "missing").string(), &out));
}

// A link planted where an older build put its fixed temporary file, or at
// the target itself, must never make a write land outside the folder.
TEST(WriteFileAtomically, NeverWritesThroughALink) {
    TempProgramFolder folder;
    const fs::path dir = folder.path() / "File/save";
    fs::create_directories(dir);
    const fs::path outside = folder.path() / "outside.txt";
    std::ofstream(outside) << "keep me";
    fs::create_symlink(outside, dir / "system.sys.tmp");
    fs::create_symlink(outside, dir / "a.dat");

    ASSERT_TRUE(write_file_atomically((dir / "system.sys").string(), bytes_of("settings")));
    ASSERT_TRUE(write_file_atomically((dir / "a.dat").string(), bytes_of("save")));

    EXPECT_EQ(contents(outside), "keep me");
    EXPECT_EQ(contents(dir / "system.sys"), "settings");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "a.dat")));  // the link is replaced
    EXPECT_EQ(contents(dir / "a.dat"), "save");
    // Only the two files and the planted link remain: no temporary file.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 3);
    EXPECT_EQ(fs::status(dir / "a.dat").permissions() & fs::perms::others_read,
              fs::perms::others_read);
}

TEST(WriteFileAtomically, FailureLeavesTheOldFileAndNoTemporary) {
    TempProgramFolder folder;
    const fs::path dir = folder.path() / "File/save";
    fs::create_directories(dir / "taken.dat");  // a folder at the target: the rename fails
    std::ofstream(dir / "taken.dat/inside") << "x";
    EXPECT_FALSE(write_file_atomically((dir / "taken.dat").string(), bytes_of("new")));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(TemporaryFiles, OnlyOurOwnStaleOnesAreRemovedAtStartUp) {
    EXPECT_TRUE(is_temporary_file_name("2026_0_1_ 9 5 7.dat.tmp-a1B2c3"));
    EXPECT_TRUE(is_temporary_file_name("system.sys.tmp-ZZZZZZ"));
    EXPECT_TRUE(is_temporary_file_name("system.sys.tmp"));  // the older fixed name
    EXPECT_FALSE(is_temporary_file_name("system.sys"));
    EXPECT_FALSE(is_temporary_file_name("a.dat"));
    EXPECT_FALSE(is_temporary_file_name("a.dat.tmp-abc"));
    EXPECT_FALSE(is_temporary_file_name("a.dat.tmp-abc-ef"));
    EXPECT_FALSE(is_temporary_file_name(".tmp-abcdef"));

    TempProgramFolder folder;
    const fs::path dir = folder.path() / "File/save";
    fs::create_directories(dir);
    const fs::path outside = folder.path() / "outside.txt";
    std::ofstream(outside) << "keep me";
    const char* stale[] = {"a.dat.tmp-Xy12Ab", "system.sys.tmp-000000", "b.dat.tmp",
                           "system.sys.tmp"};
    // Old temporary-looking files that are not ours: a player's notes, a
    // temporary file of some other program.
    const char* foreign[] = {"notes.tmp", "notes.txt.tmp-abc123", "system.sys.bak.tmp"};
    for (const char* name : foreign) {
        std::ofstream(dir / name) << "the player's";
        make_old(dir / name, 3600);
    }
    for (const char* name : stale) {
        std::ofstream(dir / name) << "half a file";
        make_old(dir / name, 3600);
    }
    fs::create_symlink(outside, dir / "c.dat.tmp-linkxx");
    make_old(dir / "c.dat.tmp-linkxx", 3600);
    std::ofstream(dir / "d.dat.tmp-fresh1") << "being written by a second copy";
    std::ofstream(dir / "e.dat") << "a save";
    make_old(dir / "e.dat", 3600);
    fs::create_directories(dir / "f.dat.tmp-folder");
    make_old(dir / "f.dat.tmp-folder", 3600);

    SystemRecord r;
    load_system_record(r);

    for (const char* name : stale) EXPECT_FALSE(fs::exists(fs::symlink_status(dir / name))) << name;
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "c.dat.tmp-linkxx")));
    EXPECT_EQ(contents(outside), "keep me");  // the link went, not what it named
    EXPECT_TRUE(fs::exists(dir / "d.dat.tmp-fresh1"));
    EXPECT_TRUE(fs::exists(dir / "e.dat"));
    EXPECT_TRUE(fs::exists(dir / "f.dat.tmp-folder"));
    for (const char* name : foreign) EXPECT_TRUE(fs::exists(dir / name)) << name;
}

// Every file is named by an absolute path: whatever the working directory,
// the settings land in the player's folder and nowhere else.
TEST(ProgramFolder, WorkingDirectoryNeverDecidesWhereFilesGo) {
    TempProgramFolder folder;
    const fs::path elsewhere = folder.path() / "elsewhere", home = folder.path() / "home";
    fs::create_directories(elsewhere);
    fs::current_path(elsewhere);
    set_player_folder(home.string());
    SystemRecord r;
    set_default_settings(r);
    r.bgm_volume = 17;
    ASSERT_EQ(save_system_record(r), 1);
    EXPECT_EQ(fs::file_size(home / kSystemFileName), std::uintmax_t(kSystemFileSize));
    EXPECT_TRUE(fs::is_empty(elsewhere));
    EXPECT_FALSE(fs::exists(folder.path() / "File"));
    SystemRecord back;
    ASSERT_EQ(load_system_record(back), 1);
    EXPECT_EQ(back.bgm_volume, 17);
}
