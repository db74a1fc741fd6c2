// Leaving a play-through whose save fails, clicked through with scripted
// input: the question comes up, "もう一度試す" tries again (and asks again
// while it still fails), "保存せずに終了" or a fresh Escape leaves without
// the save, and the old file is never touched.
#include "frontend/gui/save_trouble.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/gui/main_run.h"
#include "app/gui/screen_fixture.h"
#include "app/system_record.h"
#include "core/binio.h"
#include "frontend/save_file.h"
#include "frontend/save_report.h"
#include "support/scripted_play.h"
#include "world/event_log.h"
#include "world/game_state.h"
#include "world/presenter.h"

namespace fs = std::filesystem;

namespace {

constexpr int kW = 1024, kH = 768;

class SaveTrouble : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        fixture_ = new ScreenFixture;
        ASSERT_TRUE(open_screen_fixture(*fixture_, ZV_BUILD_DIR, kW, kH, 1, 0, &error)) << error;
    }
    static void TearDownTestSuite() {
        close_screen_fixture(*fixture_);
        delete fixture_;
        fixture_ = nullptr;
    }
    void SetUp() override {
        g_ = fixture_->game.get();
        g_->frontend = silent_presenter();
        g_->profile = &system_record();
        SystemRecord& sys = system_record();
        sys.screen_width = kW;
        sys.screen_height = kH;
        fixture_->slots.slots.assign(1, {});
        fixture_->slots.slots[0].file_name = "2026-12-16_183507.dat";
        g_->save_slot = 0;
        reset_save_reports();
        ASSERT_EQ(save_game(*g_, 0), 1);
        ASSERT_TRUE(read_file(saved().string(), &old_save_));
        // The folder turns into a file: no save can be written, even by root.
        fs::rename(saves(), away());
        std::ofstream(saves()) << "not a folder";
    }
    void TearDown() override {
        fs::remove(saves());
        fs::rename(away(), saves());
        reset_save_reports();
    }
    static fs::path saves() { return fs::path(fixture_->scratch) / kSaveFolder; }
    static fs::path away() { return fs::path(fixture_->scratch) / "File/away"; }
    static fs::path saved() { return saves() / "2026-12-16_183507.dat"; }
    int told() const {
        int n = 0;
        for (int i = 0; i < log_count(*g_); ++i)
            n += log_entry(*g_, i).text.rfind("セーブできません", 0) == 0;
        return n;
    }

    static inline ScreenFixture* fixture_ = nullptr;
    GameState* g_ = nullptr;
    std::vector<std::uint8_t> old_save_;
};

TEST_F(SaveTrouble, LeavingAfterAFailedSaveAsksUntilAnswered) {
    const Rect retry = save_failed_retry_rect(kW, kH), give_up = save_failed_give_up_rect(kW, kH);
    const int before = told();
    InputScript s;
    s.at(2).click(retry.x + 10, retry.y + 10);      // tries again: fails, asks again
    s.at(6).click(give_up.x + 10, give_up.y + 10);  // leaves without the save
    const int passes_at_least = 6;
    testing::internal::CaptureStderr();
    EXPECT_EQ(s.play([&] { return save_on_leaving(*g_, 1); }), -1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_GE(s.passes(), passes_at_least);
    EXPECT_EQ(told(), before + 1);  // told once, not at every try
    EXPECT_NE(said.find(saves().string()), std::string::npos) << said;
    EXPECT_TRUE(saves_failing());
    std::vector<std::uint8_t> still;
    ASSERT_TRUE(read_file((away() / "2026-12-16_183507.dat").string(), &still));
    EXPECT_EQ(still, old_save_);
}

TEST_F(SaveTrouble, AFreshEscapeLeavesWithoutSavingButAHeldOneDoesNot) {
    InputScript s;
    // Escape still held from the quit that ended the game: no answer yet.
    s.at(0).key_down(kit::Key::Escape).at(3).key_up(kit::Key::Escape);
    s.at(6).key_down(kit::Key::Escape);
    testing::internal::CaptureStderr();
    EXPECT_EQ(s.play([&] { return save_on_leaving(*g_, 1); }), -1);
    testing::internal::GetCapturedStderr();
    EXPECT_GE(s.passes(), 6);
}

TEST_F(SaveTrouble, ASavedVictoryLeavesWithoutAQuestion) {
    fs::remove(saves());
    fs::rename(away(), saves());
    InputScript s;
    EXPECT_EQ(s.play([&] { return save_on_leaving(*g_, 2); }), 1);
    EXPECT_EQ(s.passes(), 0);
    EXPECT_EQ(s.play([&] { return save_on_leaving(*g_, 1); }), 1);
    fs::rename(saves(), away());
    std::ofstream(saves()) << "not a folder";
}

}  // namespace
