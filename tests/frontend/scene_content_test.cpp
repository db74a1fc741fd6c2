// The game's own scene book, as compiled into the build: every scene of the
// tutorial has its script, and each one can be clicked through to its end.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/paths.h"
#include "core/sjis.h"
#include "frontend/scene.h"
#include "ui/story_triggers.h"
#include "world/game_state.h"

namespace {

int width_of(const std::string& s) {
    return 9 * sjis_length(s);
}

TEST(RealScenes, EveryTutorialScenePlaysToItsEndByClicks) {
    set_program_folder(ZV_BUILD_DIR);
    SceneBook book;
    ASSERT_TRUE(load_scene_book(&book));
    set_program_folder("");
    auto g = make_game_state();

    int balloons = 0;
    for (int scene : kStoryEventList) {
        const SceneScript& sc = book.scenes[scene];
        if (scene == 20) {
            EXPECT_TRUE(sc.empty());  // scheduled by nothing, and ends at once if it ever is
            continue;
        }
        ASSERT_FALSE(sc.empty()) << "scene " << scene << " has no script";
        SceneState s;
        scene_start(s, scene, 1024, 768);
        SceneInput click, none;
        click.left_pressed = click.left_held = true;
        int frames = 0, said = 0, last_step = -1;
        while (scene_frame(s, sc, *g, frames % 40 == 39 ? click : none, width_of) == 0 &&
               frames < 100000) {
            ++frames;
            if (s.step != last_step) {
                last_step = s.step;
                for (const SceneActor& a : s.actors) {
                    if (!a.speaking()) continue;
                    ++said;
                    // Speakers stand on the stage, their balloons on the screen.
                    EXPECT_GE(a.x, 512 - 208) << scene;
                    EXPECT_LE(a.x, 512 + 238) << scene;
                    EXPECT_GE(a.y - a.balloon_height - 28, 0) << scene << " step " << s.step;
                }
            }
        }
        EXPECT_EQ(s.done, 1) << "scene " << scene << " never ends";
        balloons += said;
    }
    std::cout << "[ scenes ] " << balloons << " balloons in the tutorial\n";
    EXPECT_GE(balloons, 300);
}

}  // namespace
