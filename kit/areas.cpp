// Cached areas: parts of the screen drawn into a picture of their own that
// is kept while the calls that drew it stay the same.
//
// The software renderer pays for every pixel of every blended copy. A window
// full of rows is hundreds of small copies (text, icons, bars) that, frame
// after frame, come out the same; collecting the calls and comparing them is
// far cheaper than drawing them, so an unchanged area costs one copy.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"

namespace kit::detail {
namespace {

struct Area {
    SDL_Texture* picture = nullptr;
    int picture_width = 0, picture_height = 0;
    int width = 0, height = 0;       // the area's size when `calls` were collected
    double scale = 1.0;              // the interface scale they were drawn at
    int corner_x = 0, corner_y = 0;  // where the picture was drawn (logical)
    std::vector<DrawCall> calls;     // what drew the picture, relative to its corner
    unsigned handles_freed = 0;      // handles_freed() when they were collected
    bool drawn = false;              // `calls` are what the picture shows
    int changes = 0;                 // frames in a row whose calls differed
};

struct Collecting {
    int depth = 0;  // nested begins; only the outermost collects
    int id = -1;
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<DrawCall> calls;
    bool canvas_clipped = false;  // the screen's clip when the area began
    SDL_Rect canvas_clip{};
    bool clip_set = false;  // the clip the calls leave, in screen coordinates
    SDL_Rect clip{};
};

std::vector<Area> areas;
Collecting now;
bool enabled = true;
int redraws = 0;

// The logical rectangle whose screen pixels cover a screen rectangle.
SDL_Rect logical_rect(const SDL_Rect& r) {
    const double s = scale_state().s;
    if (s == 1.0) return r;
    const int x1 = int(std::ceil(r.x / s)), y1 = int(std::ceil(r.y / s));
    return {x1, y1, int(std::ceil((r.x + r.w) / s)) - x1, int(std::ceil((r.y + r.h) / s)) - y1};
}

// Moves a call by (-dx, -dy): calls are kept relative to the area's corner.
DrawCall moved(const DrawCall& c, int dx, int dy) {
    return map_points(c, [&](int& x, int& y) { x -= dx, y -= dy; });
}

// Draws one collected call (the public functions do the work).
void replay(const DrawCall& c) {
    switch (c.kind) {
        case DrawCall::Image:
            draw_image(c.handle, c.x, c.y);
            break;
        case DrawCall::ImagePart:
            draw_image_part(c.handle, c.x, c.y, c.src_x, c.src_y, c.x2 - c.x, c.y2 - c.y);
            break;
        case DrawCall::ImageStretched:
            draw_image_stretched(c.handle, c.x, c.y, c.x2, c.y2);
            break;
        case DrawCall::ImageRotated:
            draw_image_rotated(c.handle, c.x, c.y, c.scale, c.angle);
            break;
        case DrawCall::Box:
            draw_box(c.x, c.y, c.x2, c.y2, c.color, c.handle != 0);
            break;
        case DrawCall::Line:
            draw_line(c.x, c.y, c.x2, c.y2, c.color);
            break;
        case DrawCall::Circle:
            draw_circle(c.x, c.y, c.x2, c.color, c.handle != 0);
            break;
        case DrawCall::Pixel:
            draw_pixel(c.x, c.y, c.color);
            break;
        case DrawCall::Text:
            draw_text(c.x, c.y, c.text, c.color, c.handle);
            break;
        case DrawCall::SetClip:
            set_clip(c.x, c.y, c.x2, c.y2);
            break;
        case DrawCall::ClearClip:
            clear_clip();
            break;
        case DrawCall::SetBlend:
            set_blend(Blend(c.handle), c.x);
            break;
        case DrawCall::SetTint:
            set_tint(c.x, c.y, c.x2);
            break;
    }
}

// The state the area's first call meets, as calls: part of what is compared.
void opening_state(std::vector<DrawCall>& calls) {
    const DrawState& s = draw_state();
    calls.push_back(make_call(DrawCall::SetBlend, int(s.blend), s.param, 0, 0, 0));
    calls.push_back(make_call(DrawCall::SetTint, 0, s.tint_r, s.tint_g, s.tint_b, 0));
    if (now.canvas_clipped) {
        const SDL_Rect c = logical_rect(now.canvas_clip);
        calls.push_back(
            moved(make_call(DrawCall::SetClip, 0, c.x, c.y, c.x + c.w, c.y + c.h), now.x, now.y));
    } else {
        calls.push_back(make_call(DrawCall::ClearClip, 0, 0, 0, 0, 0));
    }
}

bool ready_picture(Area& a, SDL_Renderer* r, int width, int height) {
    if (a.picture && a.picture_width == width && a.picture_height == height) return true;
    if (a.picture) SDL_DestroyTexture(a.picture);
    a.picture =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    a.picture_width = a.picture_height = 0;
    if (!a.picture) return false;
    SDL_SetTextureBlendMode(a.picture, SDL_BLENDMODE_NONE);
    a.picture_width = width;
    a.picture_height = height;
    return true;
}

// Draws calls kept relative to an area's corner with that corner at (x, y),
// clipped to the area's w x h whatever clip the calls set.
void replay_all(const std::vector<DrawCall>& calls, int x, int y, int w, int h) {
    std::vector<DrawCall>* recorder = swap_recorder(nullptr);  // seen once, when collected
    for (const DrawCall& c : calls) {
        if (c.kind == DrawCall::SetClip || c.kind == DrawCall::ClearClip) {
            int x1 = 0, y1 = 0, x2 = w, y2 = h;
            if (c.kind == DrawCall::SetClip) {
                x1 = std::max(c.x, 0), y1 = std::max(c.y, 0);
                x2 = std::min(c.x2, w), y2 = std::min(c.y2, h);
            }
            set_clip(x + x1, y + y1, x + x2, y + y2);
        } else {
            replay(moved(c, -x, -y));
        }
    }
    swap_recorder(recorder);
}

// Draws the collected calls into the area's picture, as they would land on
// the screen with the area's corner at (x, y): the picture's origin is that
// corner's screen pixel, so a scaled picture rounds its edges as the screen
// would.
void draw_picture(Area& a, SDL_Renderer* r, int x, int y) {
    SDL_Texture* screen = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, a.picture);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    ScaleState& t = scale_state();
    t.origin_x = screen_x(x);
    t.origin_y = screen_y(y);
    replay_all(a.calls, x, y, a.width, a.height);
    t.origin_x = t.origin_y = 0;
    SDL_SetRenderTarget(r, screen);
    a.corner_x = x;
    a.corner_y = y;
    a.drawn = true;
    ++redraws;
}

}  // namespace

bool collecting() {
    return now.depth > 0 && now.id >= 0;
}

void collect(const DrawCall& call) {
    const DrawCall c = moved(call, now.x, now.y);
    if (c.kind == DrawCall::SetClip) {
        now.clip_set = true;
        now.clip = {call.x, call.y, call.x2 - call.x, call.y2 - call.y};
    } else if (c.kind == DrawCall::ClearClip) {
        now.clip_set = false;
    }
    now.calls.push_back(c);
}

void free_all_areas() {
    for (Area& a : areas)
        if (a.picture) SDL_DestroyTexture(a.picture);
    areas.clear();
}

void stop_areas() {
    free_all_areas();
    now = Collecting{};
    redraws = 0;
}

}  // namespace kit::detail

namespace kit {

using namespace detail;

void begin_cached_area(int id, int x1, int y1, int x2, int y2) {
    if (now.depth++ > 0) return;  // inside another area: part of it
    SDL_Renderer* r = renderer();
    now.id = -1;
    if (!r || id < 0 || id > 255 || x2 <= x1 || y2 <= y1) return;
    now.id = id;
    now.x = x1;
    now.y = y1;
    now.width = x2 - x1;
    now.height = y2 - y1;
    now.canvas_clipped = SDL_RenderIsClipEnabled(r);
    SDL_RenderGetClipRect(r, &now.canvas_clip);
    now.clip_set = now.canvas_clipped;
    now.clip = logical_rect(now.canvas_clip);
    now.calls.clear();
    opening_state(now.calls);
}

void end_cached_area() {
    if (now.depth == 0) return;
    if (--now.depth > 0 || now.id < 0) return;
    const int id = now.id;
    now.id = -1;
    SDL_Renderer* r = renderer();
    if (!r) return;
    if (int(areas.size()) <= id) areas.resize(id + 1);
    Area& a = areas[id];
    // The picture's size on the screen.
    const double scale = scale_state().s;
    const int left = screen_x(now.x), top = screen_y(now.y);
    const int width = screen_x(now.x + now.width) - left;
    const int height = screen_y(now.y + now.height) - top;
    // At a scale that is not whole, a picture moved by an odd amount would
    // round its edges otherwise than drawing there does.
    const bool whole_move =
        std::floor((now.x - a.corner_x) * scale) == (now.x - a.corner_x) * scale &&
        std::floor((now.y - a.corner_y) * scale) == (now.y - a.corner_y) * scale;
    const bool same = a.width == now.width && a.height == now.height && a.scale == scale &&
                      (whole_move || !a.drawn) && a.handles_freed == handles_freed() &&
                      a.calls == now.calls;
    a.changes = same ? 0 : a.changes + 1;
    if (!same) {
        a.calls.swap(now.calls);
        a.width = now.width;
        a.height = now.height;
        a.scale = scale;
        a.handles_freed = handles_freed();
        a.drawn = false;
    }
    // An area that changes frame after frame (a running clock, a moving
    // figure) is drawn directly: a picture would be drawn and copied for
    // nothing. Once its calls stay the same for a frame it gets one again.
    if (!enabled || a.changes >= 2 || (!a.drawn && !ready_picture(a, r, width, height))) {
        // No picture: the calls go straight onto the screen, within the
        // area all the same.
        replay_all(a.calls, now.x, now.y, now.width, now.height);
        ++redraws;
    } else {
        if (!a.drawn) draw_picture(a, r, now.x, now.y);
        // Copy the picture inside the clip the area began with.
        SDL_RenderSetClipRect(r, now.canvas_clipped ? &now.canvas_clip : nullptr);
        SDL_SetTextureAlphaMod(a.picture, 255);
        SDL_SetTextureColorMod(a.picture, 255, 255, 255);
        const SDL_Rect src{0, 0, width, height}, dst{left, top, width, height};
        SDL_RenderCopy(r, a.picture, &src, &dst);
    }
    // Leave the clip the calls set, as drawing them directly would have.
    std::vector<DrawCall>* recorder = swap_recorder(nullptr);
    if (now.clip_set)
        set_clip(now.clip.x, now.clip.y, now.clip.x + now.clip.w, now.clip.y + now.clip.h);
    else
        clear_clip();
    swap_recorder(recorder);
}

void forget_cached_areas() {
    for (Area& a : areas) {
        a.calls.clear();
        a.drawn = false;
    }
}

void use_cached_areas(bool on) {
    enabled = on;
}

int cached_area_redraws() {
    return redraws;
}

}  // namespace kit
