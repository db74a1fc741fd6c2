#include "app/player_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/simulator.h"
#include "app/system_record.h"
#include "core/binio.h"
#include "frontend/save_file.h"
#include "support/test_support.h"
#include "world/game_state.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> bytes_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The save of a game just begun, made once for the whole program.
const std::vector<std::uint8_t>& new_game_save() {
    static const std::vector<std::uint8_t> bytes = [] {
        const std::string scratch = use_scratch_program_folder(ZV_BUILD_DIR "/File/data");
        auto game = make_game_state();
        std::string error;
        EXPECT_EQ(sim_new_game(*game, 1, 0, 3, &error), 1) << error;
        remove_scratch_folder(scratch);
        set_program_folder("");
        return encode_save(*game);
    }();
    return bytes;
}

// The old place beside the executable, holding the settings, a good save, a
// save cut short and the leftover of an interrupted write.
class OldPlayerFiles : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(old_);
        SystemRecord r;
        set_default_settings(r);
        r.bgm_volume = 23;
        settings_ = encode_system_record(r);
        save_ = new_game_save();
        ASSERT_TRUE(decode_save(save_, *make_game_state()));
        put(old_ / "system.sys", settings_);
        put(old_ / "2026_1_2_030405.dat", save_);
        put(old_ / "cut.dat", std::vector<std::uint8_t>(save_.begin(), save_.begin() + 999));
        put(old_ / "old.dat.tmp-abc123", {1, 2, 3});
    }

    TempProgramFolder t_;
    fs::path old_ = t_.path() / "build" / "File" / "save";
    fs::path home_ = t_.path() / "home" / "zorvelan";
    std::vector<std::uint8_t> settings_, save_;
};

}  // namespace

TEST_F(OldPlayerFiles, CopiedCheckedAndLeftInPlace) {
    fs::create_directories(home_);
    const PlayerFilesCopy copy = copy_old_player_files(old_.string(), home_.string());
    EXPECT_EQ(copy.copied,
              (std::vector<std::string>{"2026_1_2_030405.dat", "cut.dat", "system.sys"}));
    EXPECT_EQ(copy.damaged, std::vector<std::string>{"cut.dat"});
    EXPECT_TRUE(copy.failed.empty());
    EXPECT_EQ(bytes_of(home_ / "system.sys"), settings_);
    EXPECT_EQ(bytes_of(home_ / "2026_1_2_030405.dat"), save_);
    // The damaged save is copied exactly as it was, never made into a new one.
    EXPECT_EQ(bytes_of(home_ / "cut.dat").size(), 999u);
    EXPECT_FALSE(fs::exists(home_ / "old.dat.tmp-abc123"));
    // The originals stay.
    EXPECT_EQ(bytes_of(old_ / "system.sys"), settings_);
    EXPECT_EQ(bytes_of(old_ / "cut.dat").size(), 999u);

    // The game then reads them from the new folder.
    set_player_folder(home_.string());
    SystemRecord r;
    EXPECT_EQ(load_system_record(r), 1);
    EXPECT_EQ(r.bgm_volume, 23);

    // Told once: where, and which file was damaged.
    const std::vector<std::string> notices = copy_notices(copy, home_.string(), t_.path().string());
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_NE(notices[0].find("~/home/zorvelan"), std::string::npos) << notices[0];
    EXPECT_NE(notices[1].find("cut.dat"), std::string::npos) << notices[1];
    const std::string report = copy_report(copy, old_.string(), home_.string());
    EXPECT_NE(report.find(home_.string()), std::string::npos);
    EXPECT_NE(report.find("damaged, copied as they were: cut.dat"), std::string::npos);
}

TEST_F(OldPlayerFiles, ASecondStartCopiesNothing) {
    fs::create_directories(home_);
    ASSERT_TRUE(copy_old_player_files(old_.string(), home_.string()).any());
    // Even once the settings are gone from the new folder (a damaged file
    // put aside), the old files are not copied over the player's new ones.
    fs::rename(home_ / "system.sys", home_ / "system.sys.damaged-1");
    put(old_ / "2026_9_9_090909.dat", save_);
    const PlayerFilesCopy again = copy_old_player_files(old_.string(), home_.string());
    EXPECT_FALSE(again.any());
    EXPECT_TRUE(copy_notices(again, home_.string(), "").empty());
    EXPECT_EQ(copy_report(again, old_.string(), home_.string()), "");
    EXPECT_FALSE(fs::exists(home_ / "system.sys"));
    EXPECT_FALSE(fs::exists(home_ / "2026_9_9_090909.dat"));
}

TEST_F(OldPlayerFiles, NothingToCopyWithoutTheOldPlace) {
    fs::create_directories(home_);
    EXPECT_FALSE(copy_old_player_files((t_.path() / "none").string(), home_.string()).any());
    // The same folder (a build run with ZORVELAN_HOME at its own File/save).
    EXPECT_FALSE(copy_old_player_files(old_.string(), old_.string()).any());
    EXPECT_TRUE(fs::is_empty(home_));
}
