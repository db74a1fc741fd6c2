// Primitives, drawing states (blend, tint, clip) and the call recorder.
#include <SDL.h>

#include <algorithm>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"

namespace kit::detail {
namespace {

std::vector<DrawCall>* recorder = nullptr;

SDL_BlendMode sdl_blend(Blend mode) {
    switch (mode) {
        case Blend::Alpha:
            return SDL_BLENDMODE_BLEND;
        case Blend::Add:
            return SDL_BLENDMODE_ADD;
        default:
            return SDL_BLENDMODE_NONE;
    }
}

int modulate(int channel, int tint) {
    return channel * tint / 255;
}

// Sets the renderer's draw colour and blend mode for a primitive in colour c.
SDL_Renderer* prepare_primitive(Color c) {
    SDL_Renderer* r = renderer();
    if (!r) return nullptr;
    const DrawState& s = draw_state();
    SDL_SetRenderDrawBlendMode(r, sdl_blend(s.blend));
    const int alpha = s.blend == Blend::None ? 255 : std::clamp(s.param, 0, 255);
    SDL_SetRenderDrawColor(r, modulate((c >> 16) & 255, s.tint_r),
                           modulate((c >> 8) & 255, s.tint_g), modulate(c & 255, s.tint_b), alpha);
    return r;
}

}  // namespace

DrawCall make_call(DrawCall::Kind kind, int handle, int x, int y, int x2, int y2, Color c) {
    DrawCall call{};
    call.kind = kind;
    call.handle = handle;
    call.x = x;
    call.y = y;
    call.x2 = x2;
    call.y2 = y2;
    call.color = c;
    return call;
}

namespace {

// The midpoint circle algorithm: visits (x, y) for one octant of a circle
// of radius r, from (r, 0) until x meets y; the other octants are mirrors.
template <class Visit>
void midpoint_octant(int r, Visit&& visit) {
    int x = r, y = 0, d = 1 - r;
    while (x >= y) {
        visit(x, y);
        ++y;
        if (d < 0) {
            d += 2 * y + 1;
        } else {
            --x;
            d += 2 * (y - x) + 1;
        }
    }
}

// Half-widths of a circle's rows: half[dy + r] is the largest |dx| of the
// outline on row dy.
void circle_rows(int r, std::vector<int>& half) {
    half.assign(2 * r + 1, -1);
    midpoint_octant(r, [&](int x, int y) {
        half[r + y] = std::max(half[r + y], x);
        half[r - y] = std::max(half[r - y], x);
        half[r + x] = std::max(half[r + x], y);
        half[r - x] = std::max(half[r - x], y);
    });
}

// The outline's points, each once so that a translucent outline has no
// darker dots where octants meet.
void circle_outline(int cx, int cy, int r, std::vector<SDL_Point>& points) {
    points.clear();
    midpoint_octant(r, [&](int x, int y) {
        const SDL_Point octants[8] = {{cx + x, cy + y}, {cx - x, cy + y}, {cx + x, cy - y},
                                      {cx - x, cy - y}, {cx + y, cy + x}, {cx - y, cy + x},
                                      {cx + y, cy - x}, {cx - y, cy - x}};
        points.insert(points.end(), octants, octants + 8);
    });
    auto less = [](const SDL_Point& a, const SDL_Point& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    };
    auto same = [](const SDL_Point& a, const SDL_Point& b) { return a.x == b.x && a.y == b.y; };
    std::sort(points.begin(), points.end(), less);
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
}

}  // namespace

DrawState& draw_state() {
    static DrawState s;
    return s;
}

bool record(const DrawCall& call) {
    if (recorder) recorder->push_back(call);
    if (!collecting()) return false;
    collect(call);
    return true;
}

std::vector<DrawCall>* swap_recorder(std::vector<DrawCall>* calls) {
    std::swap(recorder, calls);
    return calls;
}

unsigned& handles_freed() {
    static unsigned n = 0;
    return n;
}

void draw_texture(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double degrees,
                  SDL_RendererFlip flip, Color color, bool opaque) {
    SDL_Renderer* r = renderer();
    if (!r || !texture) return;
    const DrawState& s = draw_state();
    // Images keep their own transparency in every mode; Alpha and Add scale it.
    SDL_SetTextureBlendMode(texture, s.blend == Blend::Add              ? SDL_BLENDMODE_ADD
                                     : opaque && s.blend == Blend::None ? SDL_BLENDMODE_NONE
                                                                        : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, s.blend == Blend::None ? 255 : std::clamp(s.param, 0, 255));
    SDL_SetTextureColorMod(texture, modulate((color >> 16) & 255, s.tint_r),
                           modulate((color >> 8) & 255, s.tint_g), modulate(color & 255, s.tint_b));
    if (degrees == 0 && flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(r, texture, &src, &dst);
    else
        SDL_RenderCopyExF(r, texture, &src, &dst, degrees, nullptr, flip);
}

}  // namespace kit::detail

namespace kit {

using detail::make_call;
using detail::prepare_primitive;
using detail::record;

void use_recorder(std::vector<DrawCall>* calls) {
    detail::recorder = calls;
}

void draw_box(int x1, int y1, int x2, int y2, Color c, bool filled) {
    if (record(make_call(DrawCall::Box, filled ? 1 : 0, x1, y1, x2, y2, c))) return;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    SDL_Renderer* r = prepare_primitive(c);
    if (!r) return;
    const SDL_Rect rect{x1, y1, x2 - x1, y2 - y1};
    if (filled)
        SDL_RenderFillRect(r, &rect);
    else
        SDL_RenderDrawRect(r, &rect);
}

void draw_line(int x1, int y1, int x2, int y2, Color c) {
    if (record(make_call(DrawCall::Line, 0, x1, y1, x2, y2, c))) return;
    if (SDL_Renderer* r = prepare_primitive(c)) SDL_RenderDrawLine(r, x1, y1, x2, y2);
}

void draw_circle(int cx, int cy, int radius, Color c, bool filled) {
    if (record(make_call(DrawCall::Circle, filled ? 1 : 0, cx, cy, radius, 0, c))) return;
    if (radius < 0) return;
    SDL_Renderer* r = prepare_primitive(c);
    if (!r) return;
    if (filled) {
        static std::vector<int> half;
        static std::vector<SDL_Rect> rows;
        detail::circle_rows(radius, half);
        rows.clear();
        for (int i = 0; i <= 2 * radius; ++i)
            rows.push_back({cx - half[i], cy - radius + i, 2 * half[i] + 1, 1});
        SDL_RenderFillRects(r, rows.data(), int(rows.size()));
    } else {
        static std::vector<SDL_Point> points;
        detail::circle_outline(cx, cy, radius, points);
        SDL_RenderDrawPoints(r, points.data(), int(points.size()));
    }
}

void draw_pixel(int x, int y, Color c) {
    if (record(make_call(DrawCall::Pixel, 0, x, y, 0, 0, c))) return;
    if (SDL_Renderer* r = prepare_primitive(c)) SDL_RenderDrawPoint(r, x, y);
}

void set_blend(Blend mode, int param) {
    detail::draw_state().blend = mode;
    detail::draw_state().param = std::clamp(param, 0, 255);
    record(make_call(DrawCall::SetBlend, int(mode), detail::draw_state().param, 0, 0, 0, 0));
}

void set_tint(int r, int g, int b) {
    detail::DrawState& s = detail::draw_state();
    s.tint_r = std::clamp(r, 0, 255);
    s.tint_g = std::clamp(g, 0, 255);
    s.tint_b = std::clamp(b, 0, 255);
    record(make_call(DrawCall::SetTint, 0, s.tint_r, s.tint_g, s.tint_b, 0, 0));
}

void set_clip(int x1, int y1, int x2, int y2) {
    if (record(make_call(DrawCall::SetClip, 0, x1, y1, x2, y2, 0))) return;
    SDL_Renderer* r = detail::renderer();
    if (!r) return;
    SDL_Rect rect{x1, y1, x2 - x1, y2 - y1};
    // SDL takes an empty rectangle as "no clipping"; an empty clip must hide
    // everything instead, so it becomes one pixel off the drawing area.
    if (rect.w <= 0 || rect.h <= 0) rect = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(r, &rect);
}

void clear_clip() {
    if (record(make_call(DrawCall::ClearClip, 0, 0, 0, 0, 0, 0))) return;
    if (SDL_Renderer* r = detail::renderer()) SDL_RenderSetClipRect(r, nullptr);
}

}  // namespace kit
