// A play-through driven to its end headless: the day-end victory scan shows
// the real result screen, and a click on each of its buttons (through the
// kit's fake input, exactly as a player clicks) ends the play-through or
// lets the game run on at its speed. The month review opens by itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/clock.h"
#include "app/gui/game_frontend.h"
#include "app/gui/screen_fixture.h"
#include "app/input.h"
#include "app/simulator.h"
#include "app/system_record.h"
#include "company/gui/result_screen.h"
#include "company/review_view.h"
#include "company/victory.h"
#include "core/paths.h"
#include "frontend/save_file.h"
#include "kit/kit.h"
#include "tests/support/scratch_folder_test.h"
#include "world/game_state.h"

namespace fs = std::filesystem;

namespace {

// The game's own front end, except that message boxes (medals earned on the
// way) answer OK at once instead of waiting for a click.
class PlayFrontend : public GameFrontend {
public:
    explicit PlayFrontend(GameState& game) : game_(game) { game_.frontend = this; }
    ~PlayFrontend() override { game_.frontend = silent_presenter(); }
    void play_sound(int) override {}
    int message_box(const std::string&, int) override { return 1; }

private:
    GameState& game_;
};

class VictoryFlow : public ScratchFolderTest {
protected:
    // The result screen runs on the headless screen; a suite that ran
    // before in this program may have stopped it.
    static void SetUpTestSuite() {
        if (kit::started()) return;
        ASSERT_TRUE(start_headless_screen(1024, 768));
        own_screen_ = true;
    }
    static void TearDownTestSuite() {
        if (own_screen_) stop_headless_screen();
        own_screen_ = false;
    }
    static inline bool own_screen_ = false;

    void SetUp() override {
        ScratchFolderTest::SetUp();
        if (HasFatalFailure()) return;
        g = make_game_state();
        std::string error;
        ASSERT_EQ(sim_new_game(*g, 1, 0, 77, &error), 1) << error;
        input() = InputState{};
        // The result screen's help was seen before: these clicks are meant
        // for the result screen itself.
        system_record().help_pages_read[17] = 1;
    }
    void TearDown() override {
        kit::use_fake_input(nullptr);
        ScratchFolderTest::TearDown();
        // The other tests of this program read the build's folder.
        set_program_folder(ZV_BUILD_DIR);
    }
    // Only the player's shop has reached the customers goal; the day ends on
    // the next tick.
    void winning_evening() {
        for (int& goal : g->goals) goal = 0;
        g->goals[kGoalCustomers] = 50;
        g->shops[g->player_shop].lifetime_customers = 60;
        g->tick = kDayEndTick - 1;
    }
    // The pointer rests on a result button and the left button goes down.
    void click_on(int button) {
        const Rect r = result_button(button, kit::screen_width(), kit::screen_height());
        fake.mouse_x = r.x + r.w / 2;
        fake.mouse_y = r.y + r.h / 2;
        fake.buttons = 1;
        kit::use_fake_input(&fake);
    }
    std::unique_ptr<GameState> g;
    kit::FakeInput fake;
};

TEST_F(VictoryFlow, KeepPlayingRunsOnAtTheSpeedItHad) {
    PlayFrontend front(*g);
    winning_evening();
    g->view.running_speed = 4;
    const int day = g->day;
    click_on(1);  // まだ戻らない
    bool draw = false;
    EXPECT_EQ(play_pass(*g, &draw), 1);
    EXPECT_EQ(victory_shop(g->victory_code), g->player_shop);
    EXPECT_EQ(victory_kind(g->victory_code), kGoalCustomers);
    EXPECT_EQ(g->day, day + 1);
    EXPECT_EQ(g->view.running_speed, 4);
    // Time goes on, and no result is shown again.
    const int tick = g->tick;
    EXPECT_EQ(play_pass(*g, &draw), 1);
    EXPECT_EQ(g->tick, tick + 1);
}

TEST_F(VictoryFlow, BackToTitleEndsThePlayThroughAndSavesIt) {
    PlayFrontend front(*g);
    winning_evening();
    g->view.running_speed = 2;
    SlotList slots;
    g->slot_list = &slots;
    g->save_slot = add_slot(slots);  // as the title does for a new game
    click_on(0);                     // タイトルへ戻る
    bool draw = true;
    EXPECT_EQ(play_pass(*g, &draw), -1);
    EXPECT_FALSE(draw);
    bool saved = false;
    for (const auto& f : fs::directory_iterator(fs::path(scratch_) / "File" / "save"))
        saved = saved || f.path().extension() == ".dat";
    EXPECT_TRUE(saved);
}

TEST_F(VictoryFlow, TheMonthReviewOpensByItselfForTheMonthJustEnded) {
    PlayFrontend front(*g);
    for (int& goal : g->goals) goal = 0;
    g->day = 27;
    g->tick = kDayEndTick - 1;
    g->view.running_speed = 8;
    bool draw = false;
    play_pass(*g, &draw);
    EXPECT_EQ(g->day, 28);
    EXPECT_EQ(g->view.review_open, 1);
    EXPECT_EQ(g->view.review_page, kReportPage);
    EXPECT_EQ(g->view.review_year, 0);
    EXPECT_EQ(g->view.review_month, 0);
    EXPECT_EQ(g->view.review_flag, 0);  // a month
    EXPECT_EQ(g->view.running_speed, 0);
}

}  // namespace
