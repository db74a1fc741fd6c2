// Saves that fail are told, once, and so is the first one that works
// again; the daily autosave's file work is done by a writer thread; the
// settings file is written only when the settings changed.
#include "frontend/save_report.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/clock.h"
#include "app/system_record.h"
#include "core/binio.h"
#include "frontend/save_file.h"
#include "support/saves_fixture.h"
#include "support/test_support.h"
#include "world/calendar.h"
#include "world/event_log.h"

namespace fs = std::filesystem;

namespace {

class SaveReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = game_with_data();
        seed_random(g().rng, 31);
        folder = std::make_unique<TempProgramFolder>();
        slots.slots.assign(1, {});
        slots.slots[0].file_name = "2026-12-16_183507.dat";
        g().slot_list = &slots;
        g().save_slot = 0;
        g().profile = &profile;
        g().tick = kDayStartTick;
        reset_save_reports();
    }
    void TearDown() override {
        finish_autosave(g());
        g().slot_list = nullptr;
        reset_save_reports();
    }

    GameState& g() { return *state; }
    SlotList slots;
    fs::path saves() const { return folder->path() / kSaveFolder; }
    fs::path save_file() const { return saves() / slots.slots[0].file_name; }
    std::vector<std::uint8_t> file_bytes(const fs::path& p) const {
        std::vector<std::uint8_t> b;
        read_file(p.string(), &b);
        return b;
    }
    // How many log entries begin with `text`.
    int logged(const std::string& text) {
        int n = 0;
        for (int i = 0; i < log_count(g()); ++i) n += log_entry(g(), i).text.rfind(text, 0) == 0;
        return n;
    }
    // Plays whole days from 07:00 (each holds one autosave at 08:00).
    void play_days(int days) {
        for (int d = 0; d < days; ++d)
            for (int t = kDayStartTick; t < kDayEndTick; ++t) run_tick(g());
    }
    // The save folder turns into a regular file: nothing can be written
    // into it, whoever the tests run as (permissions do not stop root).
    void block_the_folder() {
        fs::rename(saves(), folder->path() / "away");
        std::ofstream(saves()) << "not a folder";
    }
    void unblock_the_folder() {
        fs::remove(saves());
        fs::rename(folder->path() / "away", saves());
    }

    std::unique_ptr<GameState> state;
    std::unique_ptr<TempProgramFolder> folder;
    SystemRecord profile;
};

TEST_F(SaveReportTest, AFailingFolderIsToldOnceKeepsTheOldSaveAndItsRecoveryIsTold) {
    ASSERT_EQ(save_game(g(), 0), 1);
    const std::vector<std::uint8_t> old_save = file_bytes(save_file());
    EXPECT_EQ(logged("セーブ"), 0);  // a good save says nothing
    EXPECT_EQ(save_notice(g()), "");

    block_the_folder();
    testing::internal::CaptureStderr();
    play_days(3);  // three autosaves fail
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(saves_failing());
    EXPECT_EQ(logged("セーブできません"), 1);
    const std::string why = std::strerror(ENOTDIR);
    const std::string where = saves().string();
    EXPECT_EQ(said, "zorvelan: cannot save the game into " + where + ": " + why + "\n");
    const std::string notice = save_notice(g());
    EXPECT_NE(notice.find(where), std::string::npos) << notice;
    EXPECT_NE(notice.find(why), std::string::npos) << notice;
    EXPECT_EQ(save_game(g(), 0), -1);  // the save at leaving fails too, without a second word
    EXPECT_EQ(logged("セーブできません"), 1);
    EXPECT_EQ(file_bytes(folder->path() / "away" / slots.slots[0].file_name), old_save);

    unblock_the_folder();
    testing::internal::CaptureStderr();
    play_days(2);
    finish_autosave(g());  // the last day's file may still be being written
    EXPECT_NE(testing::internal::GetCapturedStderr().find("works again"), std::string::npos);
    EXPECT_FALSE(saves_failing());
    EXPECT_EQ(logged("セーブできるようになりました"), 1);
    EXPECT_EQ(logged("セーブできません"), 1);
    // The file holds the game as it was at the last day's autosave.
    auto loaded = game_with_data();
    ASSERT_TRUE(decode_save(file_bytes(save_file()), *loaded));
    EXPECT_EQ(loaded->day, g().day - 1);
    EXPECT_EQ(loaded->tick, kWorkStartTick);
}

TEST_F(SaveReportTest, TheRecoveryNoticeLastsItsDayAndAFolderThatCannotBeMadeIsAFailure) {
    // A folder that went away is made again; one under a plain file cannot be.
    std::ofstream(folder->path() / "plain") << "not a folder";
    const fs::path gone = folder->path() / "plain" / "gone";
    set_program_folder(gone.string());
    testing::internal::CaptureStderr();
    EXPECT_EQ(save_game(g(), 0), -1);
    testing::internal::GetCapturedStderr();
    EXPECT_NE(save_notice(g()).find(gone.string()), std::string::npos);
    set_program_folder(folder->path().string());
    testing::internal::CaptureStderr();
    EXPECT_EQ(save_game(g(), 0), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(save_notice(g()), "セーブできるようになりました");
    g().day += 1;  // shown on the day it happened
    EXPECT_EQ(save_notice(g()), "");
}

TEST_F(SaveReportTest, TheAutosaveWritesWhatTheFrameEncodedAndLeavingWaitsForIt) {
    g().play_seconds = 100;
    ASSERT_EQ(start_autosave(g(), 0), 1);
    const std::vector<std::uint8_t> handed_over = encode_save(g());
    g().play_seconds = 200;  // the game goes on while the file is written
    EXPECT_EQ(finish_autosave(g()), 1);
    EXPECT_EQ(file_bytes(save_file()), handed_over);
    EXPECT_EQ(finish_autosave(g()), 0);  // nothing pending any more

    // A second autosave, or a save, while one is pending waits for it:
    // the last one handed over is the file.
    ASSERT_EQ(start_autosave(g(), 0), 1);
    g().play_seconds = 300;
    ASSERT_EQ(start_autosave(g(), 0), 1);
    g().play_seconds = 400;
    ASSERT_EQ(save_game(g(), 0), 1);
    EXPECT_EQ(file_bytes(save_file()), encode_save(g()));
    int temporary = 0;
    for (const auto& e : fs::directory_iterator(saves()))
        temporary += is_temporary_file_name(e.path().filename().string());
    EXPECT_EQ(temporary, 0);
    EXPECT_EQ(start_autosave(g(), 5), -1);  // no such slot: nothing to write to
}

TEST_F(SaveReportTest, TheSettingsFileIsWrittenOnlyWhenTheSettingsChanged) {
    const fs::path settings = folder->path() / kSystemFilePath;
    auto inode = [&] {
        struct stat st {};
        ::stat(settings.c_str(), &st);
        return st.st_ino;
    };
    ASSERT_EQ(save_game(g(), 0), 1);
    ASSERT_TRUE(fs::exists(settings));
    const auto first = inode();  // every write renames a new file into place
    ASSERT_EQ(start_autosave(g(), 0), 1);
    ASSERT_EQ(finish_autosave(g()), 1);
    ASSERT_EQ(save_game(g(), 0), 1);
    EXPECT_EQ(inode(), first);

    profile.se_volume = 80;
    ASSERT_EQ(start_autosave(g(), 0), 1);
    ASSERT_EQ(finish_autosave(g()), 1);
    EXPECT_NE(inode(), first);
    SystemRecord read_back;
    ASSERT_EQ(load_system_record(read_back), 1);
    EXPECT_EQ(read_back.se_volume, 80);
}

}  // namespace
