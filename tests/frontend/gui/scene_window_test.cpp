// The scene window drawn on the headless kit: the play screen darkened
// behind it, the picture, the balloon. (zorvelan-shots renders scenes for a
// person to look at; this checks what a person would check.)
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/modal.h"
#include "app/gui/screen_fixture.h"
#include "app/input.h"
#include "app/simulator.h"
#include "app/system_record.h"
#include "core/paths.h"
#include "frontend/gui/scene_screen.h"
#include "kit/kit.h"
#include "ui/gui/play_screen.h"
#include "ui/story_triggers.h"
#include "ui/top_bar.h"
#include "world/game_state.h"

namespace {

constexpr int kW = 1024, kH = 768;

class SceneWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(start_headless_screen(kW, kH));

        const std::string scratch =
            use_scratch_program_folder(std::string(ZV_BUILD_DIR) + "/File/data");
        ASSERT_FALSE(scratch.empty());
        g_ = make_game_state();
        std::string error;
        ASSERT_EQ(sim_new_game(*g_, 0, 0, 5, &error), 1) << error;
        remove_scratch_folder(scratch);
        set_program_folder(ZV_BUILD_DIR);
        ASSERT_EQ(load_images(g_->data), 1);
    }
    void TearDown() override {
        stop_headless_screen();
        set_program_folder("");
    }

    static int light(kit::Color c) {
        return int((c >> 16) & 255) + int((c >> 8) & 255) + int(c & 255);
    }

    std::unique_ptr<GameState> g_;
};

// The game stands still while a scene is told, but the line that says how
// to go on belongs to the play screen after it, not under the scene.
TEST_F(SceneWindow, TheStopLineWaitsUntilTheSceneIsOver) {
    stop_game(g_->view, kStopScene);
    const std::string line = stop_notice(g_->view);
    ASSERT_FALSE(line.empty());
    auto drawn = [&](const std::function<void()>& draw) {
        std::vector<kit::DrawCall> calls;
        kit::use_recorder(&calls);
        draw();
        kit::use_recorder(nullptr);
        for (const kit::DrawCall& c : calls)
            if (c.kind == kit::DrawCall::Text && c.text == line) return true;
        return false;
    };
    InputState away;
    away.mouse_x = away.mouse_y = -100;
    EXPECT_TRUE(drawn([&] { draw_play_screen(*g_, away, kW, kH); }));
    SceneScreen s;
    scene_screen_start(s, *g_, scene_book().scenes[25], 25);
    ASSERT_EQ(scene_at_balloon(s, 2), 1);
    EXPECT_FALSE(drawn([&] { modal_draw(s); }));
}

TEST_F(SceneWindow, TheSceneWindowDrawsOverTheDarkenedPlayScreen) {
    InputState away;
    away.mouse_x = away.mouse_y = -100;
    draw_play_screen(*g_, away, kW, kH);
    const int play_corner = light(kit::screen_pixel(40, kH - 40));

    SceneScreen s;
    scene_screen_start(s, *g_, scene_book().scenes[25], 25);
    ASSERT_EQ(scene_at_balloon(s, 2), 1);
    modal_draw(s);
    EXPECT_LT(light(kit::screen_pixel(40, kH - 40)), play_corner);  // darkened behind

    // The speaker's balloon: white inside, above the figure.
    const SceneActor* speaker = nullptr;
    for (const SceneActor& a : s.state.actors)
        if (a.speaking()) speaker = &a;
    ASSERT_NE(speaker, nullptr);
    EXPECT_GT(
        light(kit::screen_pixel(speaker->x + speaker->balloon_width / 2 - 6, speaker->y - 28 - 6)),
        3 * 220);
}

// A scene at rest, waiting for a click at its balloon, is not drawn again
// pass after pass: only when an emote changes as its wait runs out.
TEST_F(SceneWindow, ASceneWaitingForAClickIsNotDrawnAgain) {
    SceneScreen s;
    scene_screen_start(s, *g_, scene_book().scenes[25], 25);
    ASSERT_EQ(scene_at_balloon(s, 2), 1);
    kit::FakeInput fake;
    fake.mouse_x = fake.mouse_y = 10;
    int pumps = 0;
    fake.on_pump = [&pumps](kit::FakeInput& f) { f.escape = ++pumps > 100; };
    input() = InputState{};
    kit::use_fake_input(&fake);
    const int before = kit::frames_presented();
    EXPECT_EQ(run_modal(s), -1);
    kit::use_fake_input(nullptr);
    EXPECT_GE(kit::frames_presented() - before, 1);
    EXPECT_LE(kit::frames_presented() - before, 3);
}

// The content compiler refuses lines by the default font's nominal advance;
// the game measures with the font itself. Every line of the real book is
// no wider than the compiler assumed, and played with the real widths every
// balloon of the tutorial stays inside the scene window.
TEST_F(SceneWindow, EveryTutorialBalloonFitsWithTheRealFont) {
    const auto width = [](const std::string& s) { return kit::text_width(s, font(0)); };
    ASSERT_GT(width("剣"), 0);
    SceneActorNames names;
    for (int i = 0; i < kSceneActors; ++i) names[i] = g_->staff[kSceneActorMember[i]].name;
    for (int scene : kStoryEventList) {
        const SceneScript& script = scene_book().scenes[scene];
        for (const SceneCommand& c : script.commands) {
            if (c.op != kSceneSay) continue;
            for (const std::string& line : balloon_lines(c.text))
                EXPECT_LE(width(line), scene_nominal_text_width(line)) << line;
        }
        const SceneCommand* misfit = scene_first_misfit(script, names, width);
        EXPECT_EQ(misfit, nullptr) << "scene " << scene << ": " << (misfit ? misfit->text : "");
    }
}

}  // namespace
