// Renders scenes at a balloon, and the play screen right after a story
// unlock, to build/ui_shots/ with the headless kit, for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/pending_screens.h"
#include "app/simulator.h"
#include "app/system_record.h"
#include "core/paths.h"
#include "frontend/gui/scene_screen.h"
#include "kit/kit.h"
#include "ui/story_triggers.h"
#include "world/game_state.h"

namespace fs = std::filesystem;

namespace {

constexpr int kW = 1024, kH = 768;

class SceneShots : public ::testing::Test {
protected:
    // Each test starts its own headless kit at 1024 by 768 and builds a new game in a scratch copy
    // of the data. TearDown stops the kit and resets the program folder.
    void SetUp() override {
        kit::Config config;
        config.backend = kit::Backend::Headless;
        config.audio = false;
        config.width = kW;
        config.height = kH;
        ASSERT_EQ(kit::start(config), 1);
        SystemRecord& sys = system_record();
        set_default_settings(sys);
        sys.screen_width = kW;
        sys.screen_height = kH;
        create_fonts(kH);

        const std::string scratch = use_scratch_program_folder(std::string(ZV_BUILD_DIR) + "/File/data");
        ASSERT_FALSE(scratch.empty());
        g_ = make_game_state();
        std::string error;
        ASSERT_EQ(sim_new_game(*g_, 0, 0, 5, &error), 1) << error;
        remove_scratch_folder(scratch);
        set_program_folder(ZV_BUILD_DIR);
        ASSERT_EQ(load_images(g_->data), 1);
        out_ = std::string(ZV_BUILD_DIR) + "/ui_shots";
        fs::create_directories(out_);
    }
    void TearDown() override {
        free_assets();
        kit::stop();
        set_program_folder("");
    }

    // Clicks through scene `scene` until its `balloon`-th balloon is open
    // and every walker has stopped, then draws that frame.
    void shoot(int scene, int balloon) {
        SceneScreen s;
        scene_screen_start(s, *g_, scene_book().scenes[scene], scene);
        int seen = 0, last_step = -1;
        InputState none, click;
        // The click has the button both pressed and held in the same step.
        click.left_pressed = click.left_held = 1;
        for (int n = 0; n < 20000; ++n) {
            // A click every 40 steps advances the scene. A nonzero modal_step means the scene
            // ended, which fails the shot.
            ASSERT_EQ(modal_step(s, n % 40 == 39 ? click : none), 0) << "scene " << scene << " ended early";
            // Speaking actors are counted only when the scene step changes, so a balloon that
            // stays open over many loop passes counts once.
            if (s.state.step != last_step) {
                last_step = s.state.step;
                for (const SceneActor& a : s.state.actors) seen += a.speaking();
            }
            bool walking = false;
            for (const SceneActor& a : s.state.actors) walking = walking || a.walking();
            // The loop stops once enough balloons have opened, no actor walks and the fade is
            // done. After 20000 steps it draws whatever frame it reached.
            if (seen >= balloon && !walking && s.state.fade == 0) break;
        }
        modal_draw(s);
        char name[64];
        // The file name pads the scene number to two digits, as in scene-00.png and scene-25.png.
        std::snprintf(name, sizeof name, "/scene-%02d.png", scene);
        EXPECT_EQ(kit::save_screenshot_png(out_ + name), 1);
    }

    std::unique_ptr<GameState> g_;
    std::string out_;
};

TEST_F(SceneShots, ThreeScenesAtABalloonAndThePlayScreenAfterAnUnlock) {
    shoot(0, 3);
    shoot(25, 9);
    shoot(38, 6);
    shoot(22, 2);  // the shop from outside
    shoot(31, 2);  // the town hall
    shoot(33, 2);  // the office
    // After the six scene shots, story event 22 is applied on day 0 and the play screen is saved
    // as play-after-unlock.png.
    g_->day = 0;
    apply_story_event(*g_, 22);
    draw_play_screen(*g_);
    EXPECT_EQ(kit::save_screenshot_png(out_ + "/play-after-unlock.png"), 1);
}

}  // namespace
