// The scene engine stepped frame by frame with made-up buttons, as a player
// clicks through a scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/sjis.h"
#include "frontend/scene.h"
#include "world/game_state.h"

namespace {

// Eight pixels per Shift-JIS byte: wide enough to tell lines apart.
int width_of(const std::string& s) {
    return 8 * sjis_length(s);
}

class SceneEngine : public ::testing::Test {
protected:
    void SetUp() override {
        g_ = make_game_state();
        g_->staff[1].name = "アルド";
        g_->staff[1].appearance = 2;
        g_->staff[3].name = "リズ";
        g_->staff[3].appearance = 17;
    }
    SceneScript script(const std::string& src) {
        SceneActorNames names;
        names[0] = "アルド";
        names[2] = "リズ";
        SceneScript s;
        std::string error;
        EXPECT_TRUE(compile_scene_source(src, "test.txt", names, &s, &error)) << error;
        return s;
    }
    // One frame with the given buttons; returns the frame's result.
    int frame(const SceneScript& sc, bool click = false, bool right = false,
              bool left_held = false) {
        SceneInput in;
        in.left_pressed = click;
        in.left_held = click || left_held;
        in.right_held = right;
        return scene_frame(s_, sc, *g_, in, width_of);
    }
    // Clicks once every `every` frames until the scene ends; returns the
    // frames taken, or -1 when it does not end within `limit`.
    int play_by_clicks(const SceneScript& sc, int every, int limit = 5000) {
        for (int n = 1; n <= limit; ++n)
            if (frame(sc, n % every == 0) == 1) return n;
        return -1;
    }

    std::unique_ptr<GameState> g_;
    SceneState s_;
};

const char* kShort =
    "location 店内\n"
    "+ place アルド 4 7 right\n"
    "+ place リズ 8 7 left\n"
    "アルド: 戻ったぞ\n"
    "リズ: おかえり＠店番してたよ\n"
    "end\n";

TEST_F(SceneEngine, AShortScenePlaysToItsEndWithClicks) {
    const SceneScript sc = script(kShort);
    scene_start(s_, 23, 1024, 768);
    EXPECT_EQ(frame(sc), 0);  // step 0 runs at once: the stage is set
    EXPECT_EQ(s_.step, 1);
    EXPECT_EQ(s_.location_name, "店内");
    EXPECT_EQ(s_.name_box_width, 4 * 9 + 14);
    const SceneActor& aldo = s_.actors[0];
    EXPECT_EQ(aldo.x, 512 + 128 - 226);
    EXPECT_EQ(aldo.y, 384 + 224 - 178);
    EXPECT_EQ(aldo.name, "アルド");
    EXPECT_EQ(aldo.figure, 2);
    EXPECT_EQ(aldo.name_width, 54);
    EXPECT_EQ(aldo.frame, 10);  // facing right, standing

    for (int i = 0; i < 40; ++i) frame(sc);  // nobody clicks: nothing happens
    EXPECT_EQ(s_.step, 1);
    frame(sc, true);
    EXPECT_EQ(aldo.lines[0], "戻ったぞ");
    EXPECT_EQ(aldo.balloon_height, 25 + 21);
    EXPECT_EQ(aldo.balloon_width, 64 * 21 / 20 + 20);
    frame(sc, true);
    EXPECT_EQ(aldo.balloon_width, 0);  // a new step closes the last balloon
    const SceneActor& liz = s_.actors[2];
    EXPECT_EQ(liz.lines[1], "店番してたよ");
    EXPECT_EQ(liz.balloon_height, 25 + 2 * 21);
    EXPECT_EQ(frame(sc, true), 1);
    EXPECT_EQ(s_.done, 1);
    EXPECT_EQ(s_.skipped, 0);
}

TEST_F(SceneEngine, BothButtonsSkipAtAnyStep) {
    const SceneScript sc = script(kShort);
    for (int clicks = 0; clicks < 3; ++clicks) {
        scene_start(s_, 23, 1024, 768);
        frame(sc);
        for (int c = 0; c < clicks; ++c) frame(sc, true);
        EXPECT_EQ(frame(sc, false, true, true), 1) << clicks;
        EXPECT_EQ(s_.skipped, 1);
        EXPECT_EQ(s_.done, 0);  // ended by the player, not by the script
    }
}

TEST_F(SceneEngine, WalkersStopExactlyAtTheirTargetsBeforeTheNextStep) {
    // 3.3 tiles = 106 pixels: not a multiple of the speed.
    const SceneScript walk = script(
        "location 店内\n+ place アルド 2 7 right\n+ place リズ 9 8 up\n"
        "move アルド 3.3 0 4\n+ move リズ 0 -1.5 3\nアルド: 着いた\n");
    scene_start(s_, 22, 800, 600);
    frame(walk);
    const int x0 = s_.actors[0].x, y1 = s_.actors[2].y;
    frame(walk, true);  // starts the walk
    EXPECT_EQ(s_.actors[0].direction, 3);
    EXPECT_EQ(s_.actors[2].direction, 1);
    // Clicking during the walk (27 frames for アルド) does not hurry the next step.
    for (int n = 0; n < 20; ++n) frame(walk, true);
    EXPECT_TRUE(s_.actors[0].lines[0].empty());
    EXPECT_TRUE(s_.actors[0].walking());
    for (int n = 0; n < 30; ++n) frame(walk);
    EXPECT_EQ(s_.actors[0].x, x0 + 106);
    EXPECT_EQ(s_.actors[0].dx, 0);
    EXPECT_EQ(s_.actors[2].y, y1 - 48);
    EXPECT_EQ(s_.actors[0].frame, 10);  // standing again
    EXPECT_EQ(s_.actors[0].lines[0], "着いた");
}

TEST_F(SceneEngine, TheNextStepWaitsForEveryWalkerAndTheWait) {
    const SceneScript sc =
        script("location 店内\n+ place アルド 2 7 right\nmove アルド 5 0 2\nアルド: 着いた\n");
    scene_start(s_, 22, 1024, 768);
    frame(sc);
    frame(sc, true);  // the walk: 160 pixels at 2 a frame, wait 80
    int frames = 0;
    while (s_.actors[0].lines[0].empty() && frames < 500) {
        frame(sc, true);
        ++frames;
    }
    EXPECT_GE(frames, 79);
    EXPECT_LE(frames, 82);
}

TEST_F(SceneEngine, FadeReturnsToFullBrightnessAndSwitchesThePicture) {
    const SceneScript sc = script(
        "location 店内\n+ place アルド 2 7 right\nlocation 役場 cut\nlocation 事務所\nend\n");
    scene_start(s_, 31, 1024, 768);
    EXPECT_EQ(scene_brightness(s_), 255);
    frame(sc);
    EXPECT_LT(scene_brightness(s_), 10);  // the fade starts from black
    EXPECT_EQ(s_.shown_location, 1);
    int n = 0;
    while (scene_brightness(s_) < 255 && n < 200) frame(sc), ++n;
    EXPECT_EQ(scene_brightness(s_), 255);
    EXPECT_EQ(s_.fade, 0);
    EXPECT_NEAR(n, 64, 2);  // 255 / 4 frames

    frame(sc, true);  // a cut changes the name at once, the picture waits
    EXPECT_EQ(s_.location_name, "役場");
    EXPECT_EQ(s_.shown_location, 1);
    frame(sc, true);  // the next fade shows the latest location
    EXPECT_EQ(s_.shown_location, 5);
    EXPECT_EQ(s_.location_name, "事務所");
}

TEST_F(SceneEngine, ASceneWithNoScriptEndsAtOnce) {
    scene_start(s_, 20, 1024, 768);
    EXPECT_EQ(frame(SceneScript{}), 1);
}

TEST_F(SceneEngine, HoldingTheRightButtonPlaysATenFrameStep) {
    const SceneScript sc = script(kShort);
    scene_start(s_, 23, 1024, 768);
    int n = 1;
    while (frame(sc, false, true) == 0 && n < 200) ++n;
    EXPECT_GE(n, 30);  // three steps after the stage, ten frames each
    EXPECT_LE(n, 40);
    EXPECT_EQ(s_.done, 1);
}

TEST_F(SceneEngine, EmoteWaitsThenClosesAndThinkingShrinks) {
    const SceneScript sc = script(
        "location 店内\n+ place アルド 2 7 right\nアルド: うーん\nemote アルド 考え中\nアルド: "
        "そうだ\n");
    scene_start(s_, 22, 1024, 768);
    frame(sc);
    frame(sc, true);
    frame(sc, true);  // the emote closes the balloon and waits 30 frames
    EXPECT_EQ(s_.actors[0].balloon_width, 0);
    EXPECT_EQ(scene_shown_emote(s_, s_.actors[0]), 13);
    for (int i = 0; i < 12; ++i) frame(sc, true);
    EXPECT_EQ(scene_shown_emote(s_, s_.actors[0]), 12);
    for (int i = 0; i < 10; ++i) frame(sc, true);
    EXPECT_EQ(scene_shown_emote(s_, s_.actors[0]), 11);
    for (int i = 0; i < 10; ++i) frame(sc);
    EXPECT_EQ(s_.actors[0].lines[0], "そうだ");  // the emote advances by itself
    EXPECT_EQ(s_.actors[0].emote, -1);
}

TEST_F(SceneEngine, PicturesFollowTheShopSize) {
    g_->shops[0].shop_size_level = 2;
    EXPECT_TRUE(scene_picture(*g_, 0).exterior);
    EXPECT_EQ(scene_picture(*g_, 0).index, 12);
    EXPECT_EQ(scene_picture(*g_, 1).index, 3);
    EXPECT_EQ(scene_picture(*g_, 7).index, 7);
}

}  // namespace
