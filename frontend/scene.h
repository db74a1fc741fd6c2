// The story scene engine: little figures in front of a location picture,
// walking, showing emotes and talking in balloons, one script step at a
// time. Everything here is plain state and arithmetic, so a test can play a
// scene frame by frame with made-up button states; the scene screen in
// frontend/gui only draws this record and feeds it the real buttons.
#pragma once

#include <functional>
#include <string>

#include "frontend/scene_script.h"

struct GameState;

constexpr int kOffStage = -1000;

struct SceneActor {
    int x = kOffStage, y = 0;  // screen position, centre of the figure
    int emote = -1;            // emotion icon shown above the figure, -1 none
    int dx = 0, dy = 0;        // pixels still to walk
    int speed = 4;             // pixels per movement step
    int frame = 1;             // sprite frame: 3 x direction + walking phase
    int direction = 0;         // 0 down, 1 up, 2 left, 3 right
    int figure = 0;            // staff member before placement, then its appearance
    int balloon_width = 0;     // 0: no balloon
    int balloon_height = 0;
    int balloon_below = 0;
    int name_width = 0;
    std::string lines[kSceneBalloonLines];
    std::string name;
    int walk_counter = 0;  // frames walked, for the alternating steps

    bool placed() const { return x != kOffStage; }
    bool walking() const { return dx != 0 || dy != 0; }
    bool speaking() const { return balloon_width > 0; }
    bool operator==(const SceneActor&) const = default;
};

struct SceneState {
    int scene = -1;
    int step = 0;
    int done = 0;
    int wait = 0;
    int advance = 0;
    int fade = 0;            // from 255 counts down; brightness |255 - fade|
    int location = 0;        // the location the script asked for
    int shown_location = 0;  // the picture on screen (changes at the darkest moment)
    std::string location_name;
    int name_box_width = 0;
    int frames = 0;   // frames since a step was started by the counter
    int skipped = 0;  // 1 when both buttons ended the scene early
    int screen_width = 1024;
    int screen_height = 768;
    SceneActor actors[kSceneActors];
    bool operator==(const SceneState&) const = default;
};

// The buttons of one frame.
struct SceneInput {
    bool left_pressed = false;  // went down this frame
    bool left_held = false;
    bool right_held = false;
};

// Width in pixels of a text line in the default font. The game measures with
// the kit; tests give a fixed width per character.
using SceneTextWidth = std::function<int(const std::string&)>;

// Resets the state for scene `index` on a screen of the given size: every
// actor off stage, standing for its story character (name and figure come
// from the staff pool when the actor is placed).
void scene_start(SceneState& s, int index, int screen_width, int screen_height);

// One frame: the buttons, the next script step when it may run, then the
// walking, fade and emote animation. Returns 1 when the scene has ended (its
// end command ran, or both buttons were held), 0 while it goes on. A scene
// with no script ends at the first frame.
int scene_frame(SceneState& s, const SceneScript& script, const GameState& g, const SceneInput& in,
                const SceneTextWidth& width);

// Runs one script step now (every command tagged with s.step), as the frame
// does when the step is due.
void scene_run_step(SceneState& s, const SceneScript& script, const GameState& g,
                    const SceneTextWidth& width);

// A rectangle in screen pixels, right and bottom exclusive.
struct SceneRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool contains(const SceneRect& r) const {
        return r.left >= left && r.top >= top && r.right <= right && r.bottom <= bottom;
    }
    bool overlaps(const SceneRect& r) const {
        return r.left <= right && left <= r.right && r.top <= bottom && top <= r.bottom;
    }
};

// The part of the scene window the stage is drawn in (the drawing clip).
SceneRect scene_stage(int screen_width, int screen_height);

// Where an open balloon is drawn. The balloon keeps to the stage: it slides
// sideways rather than cross an edge (its pointer stays at the figure), it is
// at least wide enough for its name tag, and the tag sits inside its top
// band, clear of the frame, above the lines.
struct BalloonLayout {
    SceneRect box;               // the panel; a one-pixel outline goes round it
    SceneRect tag;               // the white name tag; its outline goes round it
    int name_x = 0, name_y = 0;  // the name in the tag
    int text_x = 0, text_y = 0;  // the first line; each next one 20 pixels lower
    int pointer_y = 0;           // centre of the pointer picture, at the figure's x
    bool fits = false;           // the balloon with its outline lies on the stage
};
BalloonLayout balloon_layout(const SceneActor& a, int screen_width, int screen_height);

// The width a line is given when a script is checked before the game runs:
// the default font's advance, 9 pixels a Shift-JIS byte (a full-width
// character 18). The game measures with the font itself.
int scene_nominal_text_width(const std::string& text);

// Plays a script through without a screen, every walk finished at once, and
// returns the first say command whose balloon would not fit the stage, or
// would cover (or hide under) another balloon open in the same step
// (nullptr when every one fits), measuring lines with `width`. Placed actors
// are called by `names` for their name tags.
const SceneCommand* scene_first_misfit(const SceneScript& script, const SceneActorNames& names,
                                       const SceneTextWidth& width);

// Brightness 0..255 of the location picture and the figures.
int scene_brightness(const SceneState& s);
// The shop's exterior or interior picture, or the location's background:
// which picture a location shows for the player's shop.
struct ScenePicture {
    bool exterior = false;  // title_images entry; else backgrounds entry
    int index = 0;
};
ScenePicture scene_picture(const GameState& g, int location);
// The emote to draw: a thought bubble shrinks as the wait runs out.
int scene_shown_emote(const SceneState& s, const SceneActor& a);
