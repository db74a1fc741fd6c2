// State shared by the kit's services. Only kit/*.cpp include this.
#pragma once

#include <SDL.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "kit/kit.h"

namespace kit::detail {

// One backend's worth of state. Both backends draw into `canvas`, a render
// target of the drawing-area size: the window backend copies it onto the
// window in present(), the headless one simply keeps it. A screenshot reads
// the canvas, so it works in both and at any time.
struct Backend {
    bool started = false;
    kit::Backend kind = kit::Backend::Headless;
    SDL_Window* window = nullptr;
    SDL_Surface* offscreen = nullptr;  // headless: the surface the renderer is bound to
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* canvas = nullptr;
    bool vsync = false;
    bool repaint = false;  // the window was exposed or resized since the last present  // the
                           // renderer accepted vsync (the display may still not pace it)
    int width = 0, height = 0;
    int frames_presented = 0;
    Color clear_color = 0;
    bool video_inited = false;
    bool audio_inited = false;
    std::chrono::steady_clock::time_point start_time{};
};
Backend& backend();

// Where the drawing area lands in the window: scaled uniformly to fit and
// centred, so a resized, maximised or full-screen window keeps the game's
// shape. The whole canvas for the headless backend.
SDL_Rect view_rect();
// Alt+Enter: between a window and the whole desktop.
void toggle_full_screen();

// Drawing states set by set_blend / set_tint / set_clip.
struct DrawState {
    Blend blend = Blend::None;
    int param = 255;
    int tint_r = 255, tint_g = 255, tint_b = 255;
};
DrawState& draw_state();

// The interface scale (set_ui_scale): every drawing call's coordinates are
// logical pixels, multiplied by `s` to land on the screen, less an origin
// that a cached area's picture moves to its own corner. Edges are scaled,
// not sizes, so boxes that touch stay touching.
struct ScaleState {
    double s = 1.0;
    int origin_x = 0, origin_y = 0;
};
ScaleState& scale_state();
inline int screen_x(int v) {
    const ScaleState& t = scale_state();
    return (t.s == 1.0 ? v : kit::scaled(v, t.s)) - t.origin_x;
}
inline int screen_y(int v) {
    const ScaleState& t = scale_state();
    return (t.s == 1.0 ? v : kit::scaled(v, t.s)) - t.origin_y;
}
// Applies f(x, y) to each point of a call: its corner, line start or
// centre, and its second corner or end where it has one.
template <class F>
DrawCall map_points(DrawCall c, F f) {
    switch (c.kind) {
        case DrawCall::Box:
        case DrawCall::Line:
        case DrawCall::ImagePart:
        case DrawCall::ImageStretched:
        case DrawCall::SetClip:
            f(c.x2, c.y2);
            [[fallthrough]];
        case DrawCall::Image:
        case DrawCall::ImageRotated:
        case DrawCall::Circle:
        case DrawCall::Pixel:
        case DrawCall::Text:
            f(c.x, c.y);
            break;
        case DrawCall::ClearClip:
        case DrawCall::SetBlend:
        case DrawCall::SetTint:
            break;
    }
    return c;
}
// A length in logical pixels as screen pixels, at least 1.
int screen_length(int v);
// The call as it lands on the screen (what a recorder keeps).
DrawCall on_screen(const DrawCall& call);

// The renderer when drawing is possible, nullptr otherwise.
SDL_Renderer* renderer();

// Appends a call to the installed recorder (if any). Returns true when an
// open cached area collected the call: the caller then draws nothing now
// (and changes no renderer state).
bool record(const DrawCall& call);
// Counts frees of images and fonts: a handle may come back as another
// picture, so cached areas drawn before a free are drawn again.
unsigned& handles_freed();
// Installs another recorder and returns the one it replaces.
std::vector<DrawCall>* swap_recorder(std::vector<DrawCall>* calls);
// The cached areas (areas.cpp): whether one is collecting, and taking a call.
bool collecting();
void collect(const DrawCall& call);
void free_all_areas();
void stop_areas();  // stop(): the pictures go with the renderer
DrawCall make_call(DrawCall::Kind kind, int handle, int x, int y, int x2, int y2, Color c = 0);

// Draws a texture region with the current blend mode and tint; `color`
// multiplies it further (text is rendered white and coloured here).
// An opaque source drawn without alpha or additive blending is copied.
void draw_texture(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                  double degrees = 0, SDL_RendererFlip flip = SDL_FLIP_NONE, Color color = 0xFFFFFF,
                  bool opaque = false);

// Where draw_text(0, 0, text, c, font) puts ink: the inked part of the
// rendered string (rendering it now if need be). False when it draws nothing.
bool text_ink(int font, Color c, const std::string& text, SDL_Rect* ink);

// The most pixels of resized copies the images keep: an image stretched to
// no more than this (and not mirrored) is drawn unscaled from its copy.
constexpr long long kResizedPixels = 6LL << 20;

// Whether a file is there to be read.
bool file_exists(const std::string& path);

// Makes a texture from a surface (any format); nullptr without a renderer.
SDL_Texture* texture_from_surface(SDL_Surface* surface);

// The font file of a face, looked up once per run: the named IPA face, else
// the best Japanese-capable font of that style, else any Japanese font. An
// empty path when there is none.
struct FontFile {
    std::string path;
    int index = 0;
};
const FontFile& face_file(Face face);

// Service shutdowns, called by stop() before the renderer goes away.
void free_all_images();
void free_all_fonts();
void free_all_sounds();
void reset_input();

// Event hooks used by process_events.
void input_event(const SDL_Event& e);

}  // namespace kit::detail
