// The scene window over the darkened play screen: the location picture and
// its name box, the figures, their emotes and balloons. A modal screen: the
// scene engine (frontend/scene.h) does the work, this only draws its record
// and feeds it the buttons.
#pragma once

#include "app/input.h"
#include "frontend/scene.h"

struct GameState;

struct SceneScreen {
    GameState* game = nullptr;
    const SceneScript* script = nullptr;
    SceneState state;
};

// Sets the screen up for scene `index` of the book on the current screen.
void scene_screen_start(SceneScreen& s, GameState& g, const SceneScript& script, int index);
int modal_step(SceneScreen& s, const InputState& in);
void modal_draw(const SceneScreen& s);
// What the scene shows: its state without the counters that only time the
// next step. Figures walk and the picture fades without any input.
SceneState modal_picture(const SceneScreen& s);

// Clicks through the scene (a click every 40 frames) until its `balloon`-th
// balloon is open and nobody walks; for screenshots. 1, or 0 when the scene
// ended first.
int scene_at_balloon(SceneScreen& s, int balloon);

// The scripts of every scene, read from File/data/scene.dat the first time.
const SceneBook& scene_book();
// Plays scene `index` to its end (or until skipped). 1, or -1 on quit.
int run_scene_screen(GameState& g, int index);
