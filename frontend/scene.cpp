/*
 * Plays a story scene as plain state. scene_start resets a SceneState, then scene_frame is called
 * once per frame: it reads the buttons, runs the next script step through run_command when no
 * wait, walk or missing advance holds it back, and moves walkers and the fade with animate.
 * Commands change actors directly, and balloons are laid out on demand by balloon_layout inside
 * the fixed rectangle from scene_stage. scene_first_misfit runs the same command code on a state
 * with no screen, finishing each step's walks at once, to find a say whose balloon leaves the
 * stage or covers another. The remaining helpers turn the state into what is drawn: brightness,
 * picture and emote.
 */
#include "frontend/scene.h"

#include <algorithm>
#include <cstdlib>

#include "core/sjis.h"
#include "world/game_state.h"

namespace {

// Fade value a location change starts from; scene_brightness maps fade to |255 - fade|, so 255 is
// black and the picture brightens as animate counts it down.
constexpr int kFadeStart = 255;
// Frames an emote step holds before the next step may run; scene_shown_emote shrinks the thought
// bubble over the last 20 of them.
constexpr int kEmoteWait = 30;

bool anyone_walking(const SceneState& s) {
    for (const SceneActor& a : s.actors)
        if (a.walking()) return true;
    return false;
}

// Zero width makes speaking() false, which is what hides a balloon; the lines are emptied too, so
// a new balloon with fewer lines keeps none of the old ones.
void close_balloon(SceneActor& a) {
    a.balloon_width = 0;
    a.balloon_height = 0;
    for (std::string& l : a.lines) l.clear();
}

// Each direction owns three sprite frames, and the middle one, 3 x direction + 1, is the standing
// pose: direction 2 gives frame 7.
int standing_frame(const SceneActor& a) {
    return 3 * a.direction + 1;
}

// One movement step of every walker: straight toward the target, never past it.
void walk(SceneState& s) {
    // Each axis moves by at most speed and never overshoots. A dx of 10 at speed 4 takes steps of
    // 4, 4 and 2 and ends at dx 0, which ends walking().
    for (SceneActor& a : s.actors) {
        if (!a.walking()) continue;
        const int sx = std::min(std::abs(a.dx), a.speed);
        const int sy = std::min(std::abs(a.dy), a.speed);
        const int mx = a.dx > 0 ? sx : -sx;
        const int my = a.dy > 0 ? sy : -sy;
        a.x += mx;
        a.y += my;
        a.dx -= mx;
        a.dy -= my;
        // walk_counter / 6 switches the stepping frame every six movement steps; once dx and dy
        // reach 0 the actor drops back to its standing frame.
        a.walk_counter += 1;
        // The two stepping frames alternate while walking; the middle one stands.
        a.frame = a.walking() ? 3 * a.direction + ((a.walk_counter / 6) % 2 == 0 ? 0 : 2)
                              : standing_frame(a);
    }
}

// Fast mode (right button held) runs three movement steps a frame and drains the fade three times
// quicker. The picture on screen follows location only while fade is 1..255, that is while the
// scene is dark or brightening again; fade 0 is the resting state.
void animate(SceneState& s, bool fast) {
    for (int i = 0; i < (fast ? 3 : 1); ++i) walk(s);
    if (s.fade > 0 && s.fade <= 2 * kFadeStart) {
        if (s.fade <= kFadeStart) s.shown_location = s.location;
        // Example: from 255 a normal frame leaves 251 (brightness 4), and a fast one leaves 243.
        s.fade -= fast ? 12 : 4;
        if (s.fade < 0) s.fade = 0;
    }
}

// Rebuilds the balloon from text. Each line is cut to kSceneLineBytes, the widest measured line is
// padded by 5 percent plus 20 pixels, and the height is 25 plus 21 per line. Lines of 180 and 120
// pixels give width 209, and three lines give height 88. Empty text leaves the balloon closed.
void set_balloon(SceneActor& a, const std::string& text, const SceneTextWidth& width) {
    close_balloon(a);
    std::vector<std::string> lines = balloon_lines(text);
    if (lines.empty()) return;
    int w = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        a.lines[i] = sjis_cut(lines[i], kSceneLineBytes);
        w = std::max(w, width(a.lines[i]) * 21 / 20 + 20);
    }
    // Kept at least 1 so speaking() holds for every opened balloon.
    a.balloon_width = std::max(w, 1);
    a.balloon_height = 25 + 21 * int(lines.size());
}

void run_command(SceneState& s, const SceneCommand& c, const GameState& g,
                 const SceneTextWidth& width) {
    // A command naming an actor outside the array does nothing.
    if (c.actor < 0 || c.actor >= kSceneActors) return;
    SceneActor& a = s.actors[c.actor];
    switch (c.op) {
        case kScenePlace: {
            // Positions are offsets from a point fixed relative to the screen centre: on 1024x768,
            // c.a 0 and c.b 0 put the figure at 286, 206.
            a.x = s.screen_width / 2 + c.a - 226;
            a.y = s.screen_height / 2 + c.b - 178;
            a.direction = std::clamp(c.c, 0, 3);
            a.frame = standing_frame(a);
            a.emote = -1;
            a.dx = a.dy = 0;
            // c.d 1, which the compiler uses by default and for "above", gives balloon_below 0.
            a.balloon_below = 1 - c.d;
            const int member = kSceneActorMember[c.actor];
            // An actor with no pool member keeps its name and the figure scene_start gave it.
            if (member >= 0 && member < kPoolSize) {
                a.name = g.staff[member].name;
                a.figure = g.staff[member].appearance;
            }
            // Nine pixels per Shift-JIS byte, the same advance scene_nominal_text_width uses.
            a.name_width = 9 * sjis_length(a.name);
            break;
        }
        case kSceneMove: {
            a.dx = c.a;
            a.dy = c.b;
            a.speed = std::max(1, c.c);
            // Later tests win, so vertical motion sets the direction when both axes move: c.a 64
            // with c.b -32 faces up (1).
            if (c.a > 0) a.direction = 3;
            if (c.a < 0) a.direction = 2;
            if (c.b > 0) a.direction = 0;
            if (c.b < 0) a.direction = 1;
            a.frame = standing_frame(a);
            // With the advance flag, this makes the next step run by itself after the walk, and
            // scene_frame also holds the step while anyone walks. Example: c.a 64, c.b 0 at speed
            // 2 waits 32 frames.
            s.wait = std::abs(c.a + c.b) / a.speed;
            s.advance = 1;
            break;
        }
        case kSceneFace:
            a.direction = std::clamp(c.a, 0, 3);
            a.frame = standing_frame(a);
            break;
        case kSceneEmote:
            // An emote closes every open balloon, not only this actor's, and advances by itself
            // after kEmoteWait frames.
            for (SceneActor& other : s.actors) close_balloon(other);
            a.emote = c.a;
            s.wait = kEmoteWait;
            s.advance = 1;
            break;
        case kSceneSay:
            // A say sets no wait or advance, so the scene stays on the balloon until the player
            // presses left or holds right.
            set_balloon(a, c.text, width);
            break;
        case kSceneBalloonSide:
            a.balloon_below = 1 - c.a;
            break;
        case kSceneLocation:
            // An unknown location is ignored and the previous one stays.
            if (!scene_location_exists(c.a)) break;
            s.location = c.a;
            s.location_name = scene_location_name(c.a);
            // Nine pixels per Shift-JIS byte plus 14 of padding.
            s.name_box_width = sjis_length(s.location_name) * 9 + 14;
            // Only a fade starts the brightness animation; a cut changes location without touching
            // fade.
            if (c.b == 1) s.fade = kFadeStart;
            break;
        case kSceneEnd:
            s.done = 1;
            break;
        default:
            break;
    }
}

}  // namespace

// Every field returns to its default, so all actors are off stage. Until placement, figure holds
// each actor's pool member. advance starts at 1 so the first frame runs step 0.
void scene_start(SceneState& s, int index, int screen_width, int screen_height) {
    s = SceneState{};
    s.scene = index;
    s.screen_width = screen_width;
    s.screen_height = screen_height;
    for (int i = 0; i < kSceneActors; ++i) s.actors[i].figure = kSceneActorMember[i];
    s.advance = 1;
}

void scene_run_step(SceneState& s, const SceneScript& script, const GameState& g,
                    const SceneTextWidth& width) {
    // Commands are filtered by step in script order, so the commands of one step run in the order
    // they were written.
    for (const SceneCommand& c : script.commands)
        if (c.step == s.step) run_command(s, c, g, width);
}

int scene_frame(SceneState& s, const SceneScript& script, const GameState& g, const SceneInput& in,
                const SceneTextWidth& width) {
    // Nothing to play (or a script that would run past its steps): the
    // scene ends at once instead of leaving an empty window open.
    if (script.empty() || s.step >= script.steps) s.done = 1;
    if (s.done) return 1;
    // Holding both buttons ends the scene at once and marks it skipped, without running any
    // remaining step.
    if (in.left_held && in.right_held) {
        s.skipped = 1;
        return 1;
    }
    // Holding right fast-forwards: the wait drops by 10 per frame, plus 1 below. After more than 9
    // held frames with no wait left the next step is requested, so a say moves on about every ten
    // frames.
    if (in.right_held) {
        if (s.wait > 0) s.wait -= 10;
        s.frames += 1;
        if (s.wait <= 0 && s.frames > 9) {
            s.advance = 1;
            s.frames = 0;
        }
    }
    // A fresh left press advances only when no wait is left; otherwise each frame takes one from
    // the wait.
    if (in.left_pressed && s.wait <= 0) {
        s.advance = 1;
        s.frames = 0;
    } else if (s.wait > 0) {
        s.wait -= 1;
    }
    // A step runs only when the wait is spent, an advance was requested and every walk has ended.
    // The old step's emotes and balloons are cleared first, and step counts up even when the step
    // has no commands.
    if (s.wait <= 0 && s.advance == 1 && !anyone_walking(s)) {
        s.advance = 0;
        for (SceneActor& a : s.actors) {
            a.emote = -1;
            close_balloon(a);
        }
        scene_run_step(s, script, g, width);
        s.step += 1;
    }
    animate(s, in.right_held);
    return s.done ? 1 : 0;
}

// On 1024x768 the stage spans 304, 226 to 750, 540.
SceneRect scene_stage(int screen_width, int screen_height) {
    const int c = screen_width / 2, d = screen_height / 2;
    return {c - 208, d - 158, c + 238, d + 156};
}

BalloonLayout balloon_layout(const SceneActor& a, int screen_width, int screen_height) {
    // The band above the lines holds the tag 4 pixels below the top, so the
    // panel is 4 pixels taller than its lines need.
    constexpr int kBand = 4, kTagInset = 6, kTagHeight = 20;
    const SceneRect stage = scene_stage(screen_width, screen_height);
    BalloonLayout l;
    // At least as wide as the name tag plus 6 pixels on each side: a name_width of 72 needs 93.
    const int w = std::max(a.balloon_width, kTagInset + a.name_width + 9 + kTagInset);
    const int h = a.balloon_height + kBand;
    // Slide inside the stage, keeping the outline's pixel on it too.
    const int left = std::max(stage.left + 1, std::min(a.x - w / 2, stage.right - 1 - w));
    // Below the figure the panel starts 25 pixels under its centre; above it, the panel ends 28
    // pixels over it.
    const int top = a.balloon_below ? a.y + 25 : a.y - 28 - h;
    // Example on 1024x768: x 320 with width 209 gives x - w/2 = 216, which the stage's left edge
    // raises to 305.
    l.box = {left, top, left + w, top + h};
    l.tag = {left + kTagInset, top + kBand, left + kTagInset + a.name_width + 8,
             top + kBand + kTagHeight};
    l.name_x = l.tag.left + 4;
    l.name_y = l.tag.top + 4;
    l.text_x = left + 8;
    l.text_y = top + kBand + 23;
    l.pointer_y = a.balloon_below ? a.y + 26 : a.y - 24;
    // The box is grown by its one-pixel outline before the test, so a panel touching the stage
    // edge does not fit.
    l.fits = stage.contains({l.box.left - 1, l.box.top - 1, l.box.right + 1, l.box.bottom + 1});
    return l;
}

int scene_nominal_text_width(const std::string& text) {
    return 9 * sjis_length(text);
}

const SceneCommand* scene_first_misfit(const SceneScript& script, const SceneActorNames& names,
                                       const SceneTextWidth& width) {
    constexpr int kW = 1024, kH = 768;  // the stage sits at the centre: any size gives the same
    // The game state only carries the names into the staff pool, where kScenePlace reads them.
    auto g = make_game_state();
    for (int i = 0; i < kSceneActors; ++i) {
        const int member = kSceneActorMember[i];
        if (member >= 0 && member < kPoolSize) g->staff[member].name = names[i];
    }
    SceneState s;
    scene_start(s, -1, kW, kH);
    // The say command that last opened each actor's balloon, returned as the culprit.
    const SceneCommand* opened_by[kSceneActors] = {};
    // Every open balloon, where its speaker stands and where a walk takes it.
    auto misfit = [&]() -> const SceneCommand* {
        for (int i = 0; i < kSceneActors; ++i) {
            SceneActor a = s.actors[i];
            if (!a.speaking()) continue;
            const bool here = balloon_layout(a, kW, kH).fits;
            // The balloon is checked where the speaker stands now and where its unfinished walk
            // ends.
            a.x += a.dx;
            a.y += a.dy;
            if (!here || !balloon_layout(a, kW, kH).fits) return opened_by[i];
        }
        // Balloons spoken together must each be readable: none may lie over
        // another (outlines included).
        for (int i = 0; i < kSceneActors; ++i) {
            if (!s.actors[i].speaking()) continue;
            const SceneRect a = balloon_layout(s.actors[i], kW, kH).box;
            for (int j = i + 1; j < kSceneActors; ++j) {
                if (!s.actors[j].speaking()) continue;
                const SceneRect b = balloon_layout(s.actors[j], kW, kH).box;
                // overlaps also counts a shared edge, so balloons must be at least one pixel
                // apart; the later actor's say is blamed.
                if (a.overlaps(b)) return opened_by[j];
            }
        }
        return nullptr;
    };
    // A step is checked when the next one begins, so the test sees the end of a whole step before
    // its walks are finished and its balloons closed.
    int step = -1;
    for (const SceneCommand& c : script.commands) {
        if (c.step != step) {
            if (const SceneCommand* m = misfit()) return m;
            // As in play: the walks end and the balloons close before a step.
            for (SceneActor& a : s.actors) {
                a.x += a.dx;
                a.y += a.dy;
                a.dx = a.dy = 0;
                close_balloon(a);
            }
            step = c.step;
        }
        run_command(s, c, *g, width);
        if (c.op == kSceneSay && c.actor >= 0 && c.actor < kSceneActors) opened_by[c.actor] = &c;
    }
    // The last step has no next step to start its check.
    return misfit();
}

int scene_brightness(const SceneState& s) {
    // Example: fade 255 gives 0 and fade 55 gives 200; outside the fade range the picture is at
    // full brightness.
    if (s.fade > 0 && s.fade <= 2 * kFadeStart) return std::abs(kFadeStart - s.fade);
    return 255;
}

ScenePicture scene_picture(const GameState& g, int location) {
    // The player's shop index is clamped, so any value picks a real shop.
    const int size = g.shops[std::clamp(g.player_shop, 0, kShopCount - 1)].shop_size_level;
    // Location 0 shows an exterior title image by shop size (10..14), location 1 an interior
    // background by size (1..3), and any other location its own background number.
    if (location == 0) return {true, 10 + std::clamp(size, 0, 4)};
    if (location == 1) return {false, 1 + std::clamp(size, 0, 2)};
    return {false, location};
}

int scene_shown_emote(const SceneState& s, const SceneActor& a) {
    // Thought bubble 13 shows as itself for wait 30..21, as 12 down to 11 and as 11 for the last
    // ten; 12 alone turns into 11 at the end.
    if (a.emote == 13 && s.wait <= 10) return 11;
    if (a.emote == 13 && s.wait <= 20) return 12;
    if (a.emote == 12 && s.wait <= 10) return 11;
    return a.emote;
}
