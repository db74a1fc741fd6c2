// Primitives, drawing states (blend, tint, clip) and the call recorder.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

ScaleState& scale_state() {
    static ScaleState s;
    return s;
}

int screen_length(int v) {
    const double s = scale_state().s;
    return s == 1.0 ? v : std::max(1, int(std::lround(v * s)));
}

DrawCall on_screen(const DrawCall& call) {
    const double s = scale_state().s;
    if (s == 1.0) return call;
    DrawCall c = map_points(call, [s](int& x, int& y) {
        x = kit::scaled(x, s);
        y = kit::scaled(y, s);
    });
    if (c.kind == DrawCall::Circle) c.x2 = screen_length(call.x2);  // a radius, not a point
    c.scale *= s;  // ImageRotated: its own scale times the interface's
    return c;
}

bool record(const DrawCall& call) {
    if (recorder) recorder->push_back(on_screen(call));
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
    const int t = detail::screen_length(1);  // an outline's thickness
    const int sx1 = detail::screen_x(x1), sy1 = detail::screen_y(y1);
    const SDL_Rect rect{sx1, sy1, detail::screen_x(x2) - sx1, detail::screen_y(y2) - sy1};
    if (filled || t == 1) {
        if (filled)
            SDL_RenderFillRect(r, &rect);
        else
            SDL_RenderDrawRect(r, &rect);
        return;
    }
    // A scaled outline keeps its weight: four bands, the sides between the
    // top and bottom so that no pixel is blended twice.
    const int band_h = std::min(t, rect.h);
    const SDL_Rect bands[4] = {
        {rect.x, rect.y, rect.w, band_h},
        {rect.x, rect.y + rect.h - band_h, rect.w, band_h},
        {rect.x, rect.y + band_h, std::min(t, rect.w), std::max(rect.h - 2 * band_h, 0)},
        {rect.x + rect.w - std::min(t, rect.w), rect.y + band_h, std::min(t, rect.w),
         std::max(rect.h - 2 * band_h, 0)}};
    SDL_RenderFillRects(r, bands, rect.h > band_h ? 4 : 1);
}

void draw_line(int x1, int y1, int x2, int y2, Color c) {
    if (record(make_call(DrawCall::Line, 0, x1, y1, x2, y2, c))) return;
    SDL_Renderer* r = prepare_primitive(c);
    if (!r) return;
    if (detail::scale_state().s == 1.0) {
        const detail::ScaleState& t = detail::scale_state();
        x1 -= t.origin_x, y1 -= t.origin_y, x2 -= t.origin_x, y2 -= t.origin_y;
        if (x1 == x2 || y1 == y2) {
            SDL_RenderDrawLine(r, x1, y1, x2, y2);
            return;
        }
        // SDL cuts a slanted line at the clip before stepping along it, so
        // the pixels it keeps depend on the clip. Its points, worked out
        // here along the whole line as SDL steps an uncut one, are the same
        // whatever clip or picture edge cuts them.
        static std::vector<SDL_Point> points;
        points.clear();
        const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
        const bool flat = dx >= dy;
        const int major = flat ? dx : dy, minor = flat ? dy : dx;
        const int step_x = x1 < x2 ? 1 : -1, step_y = y1 < y2 ? 1 : -1;
        for (int i = 0, x = x1, y = y1, d = 2 * minor - major; i <= major; ++i) {
            points.push_back({x, y});
            if (d >= 0) {
                d += 2 * (minor - major);
                x += step_x, y += step_y;
            } else {
                d += 2 * minor;
                if (flat)
                    x += step_x;
                else
                    y += step_y;
            }
        }
        SDL_RenderDrawPoints(r, points.data(), int(points.size()));
        return;
    }
    // Scaled, a line is its logical pixels, each a scaled dot: as heavy as
    // the rest of the picture, and the same wherever it is drawn.
    static std::vector<SDL_Rect> dots;
    dots.clear();
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int step_x = x1 < x2 ? 1 : -1, step_y = y1 < y2 ? 1 : -1;
    for (int x = x1, y = y1, err = dx + dy;;) {
        const int px = detail::screen_x(x), py = detail::screen_y(y);
        dots.push_back({px, py, detail::screen_x(x + 1) - px, detail::screen_y(y + 1) - py});
        if (x == x2 && y == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x += step_x;
        if (e2 <= dx) err += dx, y += step_y;
    }
    SDL_RenderFillRects(r, dots.data(), int(dots.size()));
}

void draw_circle(int cx, int cy, int radius, Color c, bool filled) {
    if (record(make_call(DrawCall::Circle, filled ? 1 : 0, cx, cy, radius, 0, c))) return;
    if (radius < 0) return;
    SDL_Renderer* r = prepare_primitive(c);
    if (!r) return;
    cx = detail::screen_x(cx);
    cy = detail::screen_y(cy);
    if (radius > 0) radius = detail::screen_length(radius);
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
    SDL_Renderer* r = prepare_primitive(c);
    if (!r) return;
    if (detail::scale_state().s == 1.0) {
        SDL_RenderDrawPoint(r, x - detail::scale_state().origin_x,
                            y - detail::scale_state().origin_y);
        return;
    }
    const int px = detail::screen_x(x), py = detail::screen_y(y);
    const SDL_Rect dot{px, py, detail::screen_x(x + 1) - px, detail::screen_y(y + 1) - py};
    SDL_RenderFillRect(r, &dot);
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
    const int sx1 = detail::screen_x(x1), sy1 = detail::screen_y(y1);
    SDL_Rect rect{sx1, sy1, detail::screen_x(x2) - sx1, detail::screen_y(y2) - sy1};
    // SDL takes an empty rectangle as "no clipping"; an empty clip must hide
    // everything instead, so it becomes one pixel off the drawing area.
    if (rect.w <= 0 || rect.h <= 0) rect = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(r, &rect);
}

void set_ui_scale(double scale) {
    detail::scale_state().s = scale > 1.0 ? scale : 1.0;
}

double ui_scale() {
    return detail::scale_state().s;
}

void clear_clip() {
    if (record(make_call(DrawCall::ClearClip, 0, 0, 0, 0, 0, 0))) return;
    if (SDL_Renderer* r = detail::renderer()) SDL_RenderSetClipRect(r, nullptr);
}

}  // namespace kit
