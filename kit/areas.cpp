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
#include <cstdlib>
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
long long pixels_redrawn = 0;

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

bool is_state(const DrawCall& c) {
    return c.kind == DrawCall::SetClip || c.kind == DrawCall::ClearClip ||
           c.kind == DrawCall::SetBlend || c.kind == DrawCall::SetTint;
}

bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

void unite(SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) {
        a = b;
        return;
    }
    const int x2 = std::max(a.x + a.w, b.x + b.w), y2 = std::max(a.y + a.h, b.y + b.h);
    a.x = std::min(a.x, b.x), a.y = std::min(a.y, b.y);
    a.w = x2 - a.x, a.h = y2 - a.y;
}

// Where a drawing call may put pixels (a pixel to spare on every side for
// the renderer's rounding); an empty rectangle when it draws nothing.
// `exact` is cleared for calls whose pixels may come out otherwise when
// they are drawn under a clip that cuts them: pictures mirrored, turned or
// scaled by a fraction without a copy at their size are sampled afresh from
// the clipped edge, and slanted lines are cut to new end points.
SDL_Rect call_bounds(const DrawCall& c, bool* exact) {
    *exact = true;
    int w = 0, h = 0;
    SDL_Rect b{0, 0, 0, 0};
    switch (c.kind) {
        case DrawCall::Image:
            if (image_size(c.handle, &w, &h) == 1) b = {c.x, c.y, w, h};
            break;
        case DrawCall::ImagePart:
            b = {c.x, c.y, c.x2 - c.x, c.y2 - c.y};
            break;
        case DrawCall::ImageStretched: {
            b = {std::min(c.x, c.x2), std::min(c.y, c.y2), std::abs(c.x2 - c.x),
                 std::abs(c.y2 - c.y)};
            // Drawn unscaled from a copy at its size unless mirrored.
            *exact = c.x2 > c.x && c.y2 > c.y && 1LL * b.w * b.h <= kResizedPixels;
            break;
        }
        case DrawCall::ImageRotated: {
            if (image_size(c.handle, &w, &h) != 1 || c.scale <= 0) break;
            const double half = c.angle == 0 ? 0 : std::hypot(w, h) * c.scale / 2;
            const int hw = int(std::ceil(c.angle == 0 ? w * c.scale / 2 : half)) + 1;
            const int hh = int(std::ceil(c.angle == 0 ? h * c.scale / 2 : half)) + 1;
            b = {c.x - hw, c.y - hh, 2 * hw, 2 * hh};
            *exact = c.angle == 0 && c.scale == int(c.scale) && c.scale <= 4;
            break;
        }
        case DrawCall::Box:
            b = {std::min(c.x, c.x2), std::min(c.y, c.y2), std::abs(c.x2 - c.x),
                 std::abs(c.y2 - c.y)};
            break;
        case DrawCall::Line:
            b = {std::min(c.x, c.x2), std::min(c.y, c.y2), std::abs(c.x2 - c.x) + 1,
                 std::abs(c.y2 - c.y) + 1};
            *exact = c.x == c.x2 || c.y == c.y2;
            break;
        case DrawCall::Circle:
            b = {c.x - c.x2, c.y - c.x2, 2 * c.x2 + 1, 2 * c.x2 + 1};
            break;
        case DrawCall::Pixel:
            b = {c.x, c.y, 1, 1};
            break;
        case DrawCall::Text: {
            SDL_Rect ink;
            if (text_ink(c.handle, c.color, c.text, &ink))
                b = {c.x + ink.x, c.y + ink.y, ink.w, ink.h};
            break;
        }
        default:
            break;
    }
    if (b.w <= 0 || b.h <= 0) return {0, 0, 0, 0};
    return {b.x - 1, b.y - 1, b.w + 2, b.h + 2};
}

// Draws calls kept relative to an area's corner with that corner at (x, y),
// clipped to the part `limit` of the area's w x h whatever clip the calls
// set (the whole area when limit is null). Calls that cannot reach the
// limit are left out.
void replay_all(const std::vector<DrawCall>& calls, int x, int y, int w, int h,
                const SDL_Rect* limit = nullptr) {
    std::vector<DrawCall>* recorder = swap_recorder(nullptr);  // seen once, when collected
    const SDL_Rect within = limit ? *limit : SDL_Rect{0, 0, w, h};
    for (const DrawCall& c : calls) {
        if (c.kind == DrawCall::SetClip || c.kind == DrawCall::ClearClip) {
            int x1 = within.x, y1 = within.y, x2 = within.x + within.w, y2 = within.y + within.h;
            if (c.kind == DrawCall::SetClip) {
                x1 = std::max(c.x, x1), y1 = std::max(c.y, y1);
                x2 = std::min(c.x2, x2), y2 = std::min(c.y2, y2);
            }
            set_clip(x + x1, y + y1, x + x2, y + y2);
            continue;
        }
        if (limit && !is_state(c)) {
            bool exact;
            if (!overlap(call_bounds(c, &exact), within)) continue;
        }
        replay(moved(c, -x, -y));
    }
    swap_recorder(recorder);
}

// The part of an area that two lists of calls draw differently, when the
// change is small enough to draw again alone: the calls alike at both ends
// are passed over and the rest, of both lists, bounded. False when a
// drawing state changed in between (what follows may all look otherwise)
// or the part is more than three quarters of the area (drawing it and
// copying the whole picture would cost about as much as drawing it all). The part grows to take in
// every call that crosses its edge and might draw otherwise when cut.
bool changed_part(const std::vector<DrawCall>& was, const std::vector<DrawCall>& is, int w, int h,
                  SDL_Rect* part) {
    const std::size_t n_was = was.size(), n_is = is.size();
    std::size_t head = 0, tail = 0;
    while (head < n_was && head < n_is && was[head] == is[head]) ++head;
    while (tail < n_was - head && tail < n_is - head &&
           was[n_was - 1 - tail] == is[n_is - 1 - tail])
        ++tail;
    SDL_Rect p{0, 0, 0, 0};
    bool exact;
    auto take = [&](const DrawCall& c) {
        if (is_state(c)) return false;
        const SDL_Rect b = call_bounds(c, &exact);
        if (b.w > 0) unite(p, b);
        return true;
    };
    // As many calls as before (values changed in place): only the calls
    // that differ count, whatever lies between them.
    for (std::size_t i = head; i + tail < n_is; ++i)
        if (n_was != n_is || !(was[i] == is[i]))
            if (!take(is[i]) || (n_was == n_is && !take(was[i]))) return false;
    if (n_was != n_is)
        for (std::size_t i = head; i + tail < n_was; ++i)
            if (!take(was[i])) return false;
    const SDL_Rect area{0, 0, w, h};
    if (!SDL_IntersectRect(&p, &area, &p)) p = {0, 0, 0, 0};
    for (bool grew = p.w > 0; grew;) {
        grew = false;
        for (const DrawCall& c : is) {
            if (is_state(c)) continue;
            const SDL_Rect b = call_bounds(c, &exact);
            if (exact || !overlap(b, p) || contains(p, b)) continue;
            const SDL_Rect before = p;
            unite(p, b);
            SDL_IntersectRect(&p, &area, &p);  // what lies outside the area never shows
            grew = grew || !SDL_RectEquals(&before, &p);
        }
    }
    if (4LL * p.w * p.h > 3LL * w * h) return false;
    *part = p;
    return true;
}

// Draws the collected calls into the area's picture, as they would land on
// the screen with the area's corner at (x, y): the picture's origin is that
// corner's screen pixel, so a scaled picture rounds its edges as the screen
// would. All of it, or only `part` of it (the rest stays as it was).
void draw_picture(Area& a, SDL_Renderer* r, int x, int y, const SDL_Rect* part = nullptr) {
    SDL_Texture* screen = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, a.picture);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    if (part) {
        SDL_RenderSetClipRect(r, part);
        SDL_RenderFillRect(r, part);
    } else {
        SDL_RenderClear(r);
    }
    ScaleState& t = scale_state();
    t.origin_x = screen_x(x);
    t.origin_y = screen_y(y);
    replay_all(a.calls, x, y, a.width, a.height, part);
    t.origin_x = t.origin_y = 0;
    SDL_SetRenderTarget(r, screen);
    a.corner_x = x;
    a.corner_y = y;
    a.drawn = true;
    ++redraws;
    pixels_redrawn += part ? 1LL * part->w * part->h : 1LL * a.width * a.height;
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
    pixels_redrawn = 0;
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
    const bool alike = a.width == now.width && a.height == now.height && a.scale == scale &&
                       (whole_move || !a.drawn) && a.handles_freed == handles_freed();
    const bool same = alike && a.calls == now.calls;
    // A few rows changed (a count, a bar, a clock) in a picture that shows
    // the calls before: only their part is drawn again. At an interface
    // scale the part's edges would round otherwise than the whole picture's,
    // so a scaled area is drawn whole.
    SDL_Rect part;
    bool part_drawn = false;
    if (!same && alike && scale == 1.0 && enabled && a.drawn && a.picture &&
        changed_part(a.calls, now.calls, now.width, now.height, &part)) {
        a.calls.swap(now.calls);
        if (part.w > 0) draw_picture(a, r, now.x, now.y, &part);
        part_drawn = true;
    }
    const bool still = same || part_drawn;
    a.changes = still ? 0 : a.changes + 1;
    if (!still) {
        a.calls.swap(now.calls);
        a.width = now.width;
        a.height = now.height;
        a.scale = scale;
        a.handles_freed = handles_freed();
        a.drawn = false;
    }
    // An area that changes frame after frame (a running clock, a moving
    // figure) is drawn directly: a picture would be drawn and copied for
    // nothing. Once its calls stay the same for a frame it gets one again,
    // and every eighth frame it is drawn into one all the same, so that an
    // area whose changes are small goes on with drawing only those.
    const bool direct = a.changes >= 2 && a.changes % 8 != 0;
    if (!enabled || direct || (!a.drawn && !ready_picture(a, r, width, height))) {
        // No picture: the calls go straight onto the screen, within the
        // area all the same.
        replay_all(a.calls, now.x, now.y, now.width, now.height);
        ++redraws;
        pixels_redrawn += 1LL * now.width * now.height;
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

long long cached_area_pixels_redrawn() {
    return pixels_redrawn;
}

}  // namespace kit
