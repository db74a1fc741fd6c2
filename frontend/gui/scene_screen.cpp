/*
 * Draws a scene over the dimmed play screen and passes it the mouse buttons; the engine's
 * scene_frame decides everything that moves. scene_screen_start points the SceneScreen at the game
 * and a script and starts its SceneState at the current screen size. modal_step turns each frame's
 * InputState into a SceneInput, and modal_draw paints from the state alone. scene_book reads every
 * script on first use, and scene_at_balloon drives modal_step with made-up clicks and never draws.
 */
#include "frontend/gui/scene_screen.h"

#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/modal.h"
#include "app/gui/toolkit.h"
#include "app/system_record.h"
#include "kit/kit.h"
#include "ui/gui/play_screen.h"
#include "world/game_state.h"

namespace {

// Passed to scene_frame to measure balloon text, in font 0, the same font draw_balloon uses for
// the lines.
int line_width(const std::string& text) {
    return kit::text_width(text, font(0));
}

void draw_scaled(int image, int cx, int cy) {
    kit::draw_image_rotated(image, cx, cy, 2.0, 0.0);
}

// The box and the name tag each get a one-pixel black frame just outside them. The pointer image
// is picked by balloon_below, text lines sit 20 pixels apart, and empty lines are skipped.
void draw_balloon(const SceneActor& a, int screen_w, int screen_h) {
    const Assets& art = assets();
    const BalloonLayout l = balloon_layout(a, screen_w, screen_h);
    const SceneRect& b = l.box;
    kit::draw_box(b.left - 1, b.top - 1, b.right + 1, b.bottom + 1, art.black, false);
    draw_panel(b.left, b.top, b.right - b.left, b.bottom - b.top, 6);
    kit::draw_image_rotated(art.balloons[a.balloon_below ? 1 : 0], a.x, l.pointer_y, 1.0, 0.0);

    const SceneRect& t = l.tag;
    kit::draw_box(t.left - 1, t.top - 1, t.right + 1, t.bottom + 1, art.black, true);
    kit::draw_box(t.left, t.top, t.right, t.bottom, art.white, true);
    kit::draw_text(l.name_x, l.name_y, a.name, art.black, font(2));
    for (int i = 0; i < kSceneBalloonLines; ++i)
        if (!a.lines[i].empty())
            kit::draw_text(l.text_x, l.text_y + 20 * i, a.lines[i], art.black, font(0));
}

}  // namespace

const SceneBook& scene_book() {
    static SceneBook book;
    static bool loaded = false;
    if (!loaded) {
        load_scene_book(&book);  // a missing book leaves every scene empty: each ends at once
        // Set whether or not the load worked, so a failed read is not tried again during the run.
        loaded = true;
    }
    return book;
}

void scene_screen_start(SceneScreen& s, GameState& g, const SceneScript& script, int index) {
    s.game = &g;
    s.script = &script;
    scene_start(s.state, index, kit::screen_width(), kit::screen_height());
}

int modal_step(SceneScreen& s, const InputState& in) {
    SceneInput buttons;
    buttons.left_pressed = in.left_pressed != 0;
    buttons.left_held = in.left_held != 0;
    buttons.right_held = in.right_held != 0;
    return scene_frame(s.state, *s.script, *s.game, buttons, line_width);
}

// Works on a copy. Each emote becomes the one on show and the timing counters are zeroed, so two
// states that differ only in those counters give the same record.
SceneState modal_picture(const SceneScreen& s) {
    SceneState p = s.state;
    // The wait shows only through the emotes it turns into.
    for (SceneActor& a : p.actors) a.emote = scene_shown_emote(s.state, a);
    p.wait = p.frames = p.advance = 0;
    return p;
}

// Layers in this order: the play screen, a black box blended at alpha 100, the scene panel, then
// inside a clip the location picture and the figures, both tinted by scene_brightness, with the
// name box between them left untinted. Emotes and balloons come after the clip is cleared, so they
// can reach past the panel's edge.
void modal_draw(const SceneScreen& s) {
    const SceneState& st = s.state;
    const Assets& art = assets();
    const int c = st.screen_width / 2, d = st.screen_height / 2;

    // The play screen stays visible behind the scene, as it was, with no
    // pointer over it.
    InputState away;
    away.mouse_x = away.mouse_y = -100;
    draw_play_screen(*s.game, away, system_record().screen_width, system_record().screen_height,
                     true);
    kit::set_blend(kit::Blend::Alpha, 100);
    kit::draw_box(0, 0, st.screen_width, st.screen_height, art.black, true);
    kit::set_blend(kit::Blend::None, 0);

    draw_panel(c - 212, d - 162, 456, 324, 3);
    kit::set_clip(c - 208, d - 158, c + 238, d + 156);
    const int light = scene_brightness(st);
    kit::set_tint(light, light, light);
    const ScenePicture pic = scene_picture(*s.game, st.shown_location);
    if (pic.exterior) {
        if (pic.index >= 0 && pic.index < catalogue::kTitleImageCount)
            draw_scaled(art.title_images[pic.index], c + 14, d + 16);
    } else if (pic.index > 0 && pic.index < catalogue::kBackgroundCount) {
        draw_scaled(art.backgrounds[pic.index], c + 14, d);
    }
    kit::set_tint(255, 255, 255);
    if (!st.location_name.empty()) {
        draw_panel(c - 202, d - 152, st.name_box_width, 30, 3);
        kit::draw_text(c - 196, d - 146, st.location_name, art.black, font(0));
    }
    kit::set_tint(light, light, light);
    for (const SceneActor& a : st.actors)
        if (a.placed()) draw_scaled(unit_frame(a.figure, a.frame), a.x, a.y);
    kit::set_tint(255, 255, 255);
    kit::clear_clip();

    for (const SceneActor& a : st.actors) {
        const int e = scene_shown_emote(st, a);
        if (a.placed() && e >= 0 && e < catalogue::kEmotionIcons.count)
            draw_scaled(art.emotion_icons[e], a.x, a.y - 30);
    }
    for (const SceneActor& a : st.actors)
        if (a.placed() && a.speaking()) draw_balloon(a, st.screen_width, st.screen_height);
}

// Sends a click on every 40th frame (n = 39, 79, ...) and, each time the script step changes, adds
// the number of speaking actors. With balloon 2 and one speaker per step, it stops on the second
// step once nobody walks and the fade is 0. It returns 0 after 20000 frames, or as soon as
// modal_step reports that the scene has ended.
int scene_at_balloon(SceneScreen& s, int balloon) {
    InputState none, click;
    click.left_pressed = click.left_held = 1;
    int seen = 0, last_step = -1;
    for (int n = 0; n < 20000; ++n) {
        if (modal_step(s, n % 40 == 39 ? click : none) != 0) return 0;
        if (s.state.step != last_step) {
            last_step = s.state.step;
            for (const SceneActor& a : s.state.actors) seen += a.speaking();
        }
        bool walking = false;
        for (const SceneActor& a : s.state.actors) walking = walking || a.walking();
        if (seen >= balloon && !walking && s.state.fade == 0) return 1;
    }
    return 0;
}

int run_scene_screen(GameState& g, int index) {
    // An index outside the book plays nothing and returns 1, as a finished scene does.
    if (index < 0 || index >= kSceneCount) return 1;
    SceneScreen s;
    scene_screen_start(s, g, scene_book().scenes[index], index);
    return run_modal(s) == -1 ? -1 : 1;
}
