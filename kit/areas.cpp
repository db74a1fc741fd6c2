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
// the clipped edge. (Lines are stepped along whole, whatever cuts them.)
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

// Where each of an area's calls may draw, worked out once for a frame that
// draws parts of the picture again: every part looks at every call.
struct Reach {
    SDL_Rect box;
    bool exact;
};
std::vector<Reach> reach;
std::vector<SDL_Rect> frame_parts;  // the parts a frame draws again

void find_reach(const std::vector<DrawCall>& calls) {
    reach.resize(calls.size());
    for (std::size_t k = 0; k < calls.size(); ++k) {
        reach[k] = {{0, 0, 0, 0}, true};  // a drawing state draws nothing
        if (!is_state(calls[k])) reach[k].box = call_bounds(calls[k], &reach[k].exact);
    }
}

// Draws calls kept relative to an area's corner with that corner at (x, y),
// clipped to the part `limit` of the area's w x h whatever clip the calls
// set (the whole area when limit is null). Calls that cannot reach the
// limit (as `reach` says, when it is given) are left out.
void replay_all(const std::vector<DrawCall>& calls, int x, int y, int w, int h,
                const SDL_Rect* limit = nullptr, const std::vector<Reach>* reaches = nullptr) {
    std::vector<DrawCall>* recorder = swap_recorder(nullptr);  // seen once, when collected
    const SDL_Rect within = limit ? *limit : SDL_Rect{0, 0, w, h};
    for (std::size_t k = 0; k < calls.size(); ++k) {
        const DrawCall& c = calls[k];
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
            const SDL_Rect b = reaches ? (*reaches)[k].box : call_bounds(c, &exact);
            if (!overlap(b, within)) continue;
        }
        replay(moved(c, -x, -y));
    }
    swap_recorder(recorder);
}

// Pairs off the calls two lists share, in order, and passes each call left
// over (of either list) to `changed`, which may stop the search by
// returning false. A run of calls that differ is passed over by finding
// the nearest place where both lists go on alike for a few calls: first
// within a few calls on each side (values changed in place, a call or two
// more or fewer), then anywhere further on in one list only (a block of
// rows added or taken away). Calls that pair off draw alike; any pairing
// in order is right, a closer one only leaves fewer calls over.
template <class F>
bool pair_calls(const DrawCall* was, std::size_t n_was, const DrawCall* is, std::size_t n_is,
                F&& changed) {
    constexpr std::size_t kNear = 24, kRun = 3;
    // Whether was[i..] and is[j..] go on alike for kRun calls or to both ends.
    auto alike = [&](std::size_t i, std::size_t j) {
        for (std::size_t r = 0; r < kRun; ++r, ++i, ++j) {
            if (i == n_was || j == n_is) return i == n_was && j == n_is;
            if (!(was[i] == is[j])) return false;
        }
        return true;
    };
    std::size_t i = 0, j = 0;
    while (i < n_was && j < n_is) {
        if (was[i] == is[j]) {
            ++i, ++j;
            continue;
        }
        std::size_t skip_was = n_was - i, skip_is = n_is - j;  // unless they meet again
        bool met = false;
        for (std::size_t d = 1; d <= kNear && !met; ++d) {
            // The most even split first: a value changed in place skips one of each.
            for (std::size_t k = 0; k <= 2 * d && !met; ++k) {
                const std::ptrdiff_t a = std::ptrdiff_t(d / 2) + (k % 2 ? std::ptrdiff_t(k + 1) / 2
                                                                        : -std::ptrdiff_t(k / 2));
                if (a < 0 || a > std::ptrdiff_t(d)) continue;
                const std::size_t b = d - std::size_t(a);
                if (i + a > n_was || j + b > n_is || !alike(i + a, j + b)) continue;
                skip_was = std::size_t(a), skip_is = b, met = true;
            }
        }
        for (std::size_t b = kNear + 1; !met && j + b < n_is; ++b)
            if (alike(i, j + b)) skip_was = 0, skip_is = b, met = true;
        for (std::size_t a = kNear + 1; !met && i + a < n_was; ++a)
            if (alike(i + a, j)) skip_was = a, skip_is = 0, met = true;
        for (std::size_t k = 0; k < skip_was; ++k)
            if (!changed(was[i + k])) return false;
        for (std::size_t k = 0; k < skip_is; ++k)
            if (!changed(is[j + k])) return false;
        i += skip_was, j += skip_is;
    }
    for (; i < n_was; ++i)
        if (!changed(was[i])) return false;
    for (; j < n_is; ++j)
        if (!changed(is[j])) return false;
    return true;
}

// Parts closer than this (pixels) are drawn as one; at most this many are
// kept apart: each part is one more pass over the area's calls.
constexpr int kPartGap = 2;
constexpr std::size_t kMostParts = 32;

bool near(const SDL_Rect& a, const SDL_Rect& b) {
    const SDL_Rect grown{a.x - kPartGap, a.y - kPartGap, a.w + 2 * kPartGap, a.h + 2 * kPartGap};
    return overlap(grown, b);
}

// Part p takes in every part near it, and those near what it became.
void absorb_near(std::vector<SDL_Rect>& parts, std::size_t p) {
    for (bool took = true; took;) {
        took = false;
        for (std::size_t q = 0; q < parts.size(); ++q) {
            if (q == p || !near(parts[p], parts[q])) continue;
            unite(parts[p], parts[q]);
            parts.erase(parts.begin() + std::ptrdiff_t(q));
            if (q < p) --p;
            took = true;
            break;
        }
    }
}

// Adds a rectangle to the parts: into one it lies near, or as a part of its
// own, or, when there are enough parts, into the one it grows least.
void add_part(std::vector<SDL_Rect>& parts, const SDL_Rect& r) {
    if (r.w <= 0 || r.h <= 0) return;
    std::size_t best = parts.size();
    long long least = 0;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        if (near(parts[p], r)) {
            best = p;
            break;
        }
        SDL_Rect u = parts[p];
        unite(u, r);
        const long long growth = 1LL * u.w * u.h - 1LL * parts[p].w * parts[p].h;
        if (best == parts.size() || growth < least) best = p, least = growth;
    }
    if (best == parts.size() || (parts.size() < kMostParts && !near(parts[best], r))) {
        parts.push_back(r);
        return;
    }
    unite(parts[best], r);
    absorb_near(parts, best);
}

// The parts of an area that two lists of calls draw differently, when they
// are small enough to draw again alone: the calls the lists share, in
// order, are paired off and the calls left over, of both lists, bounded;
// bounds that lie apart stay apart (a count in one corner and a bar in
// another are two small parts, not the rectangle across both). False when
// a drawing state changed in between (what follows may all look
// otherwise) or the parts cover more than three quarters of the area
// (drawing them and copying the whole picture would cost about as much as
// drawing it all). A part grows to take in every call that crosses its
// edge and might draw otherwise when cut. Needs `reach` for `is`.
bool changed_parts(const std::vector<DrawCall>& was, const std::vector<DrawCall>& is, int w, int h,
                   std::vector<SDL_Rect>* parts) {
    parts->clear();
    const SDL_Rect area{0, 0, w, h};
    const bool paired =
        pair_calls(was.data(), was.size(), is.data(), is.size(), [&](const DrawCall& c) {
            if (is_state(c)) return false;
            bool exact;
            SDL_Rect b = call_bounds(c, &exact);
            if (SDL_IntersectRect(&b, &area, &b)) add_part(*parts, b);
            return true;
        });
    if (!paired) return false;
    for (bool grew = !parts->empty(); grew;) {
        grew = false;
        for (SDL_Rect& p : *parts)
            for (const Reach& r : reach) {
                if (r.exact || r.box.w <= 0 || !overlap(r.box, p) || contains(p, r.box)) continue;
                const SDL_Rect before = p;
                unite(p, r.box);
                SDL_IntersectRect(&p, &area, &p);  // what lies outside the area never shows
                grew = grew || !SDL_RectEquals(&before, &p);
            }
        if (grew)
            for (std::size_t p = 0; p < parts->size(); ++p) absorb_near(*parts, p);
    }
    long long covered = 0;
    for (const SDL_Rect& p : *parts) covered += 1LL * p.w * p.h;
    return 4 * covered <= 3LL * w * h;
}

// Draws the collected calls into the area's picture, as they would land on
// the screen with the area's corner at (x, y): the picture's origin is that
// corner's screen pixel, so a scaled picture rounds its edges as the screen
// would. All of it, or only `parts` of it (the rest stays as it was; each
// part is drawn whole in turn, so parts that overlap are still right).
void draw_picture(Area& a, SDL_Renderer* r, int x, int y,
                  const std::vector<SDL_Rect>* parts = nullptr) {
    SDL_Texture* screen = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, a.picture);
    ScaleState& t = scale_state();
    t.origin_x = screen_x(x);
    t.origin_y = screen_y(y);
    if (parts) {
        for (const SDL_Rect& p : *parts) {
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            SDL_RenderSetClipRect(r, &p);
            SDL_RenderFillRect(r, &p);
            replay_all(a.calls, x, y, a.width, a.height, &p, &reach);
            pixels_redrawn += 1LL * p.w * p.h;
        }
    } else {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        replay_all(a.calls, x, y, a.width, a.height);
        pixels_redrawn += 1LL * a.width * a.height;
    }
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
    // the calls before: only their parts are drawn again. At an interface
    // scale a part's edges would round otherwise than the whole picture's,
    // so a scaled area is drawn whole.
    bool part_drawn = false;
    if (!same && alike && scale == 1.0 && enabled && a.drawn && a.picture) {
        find_reach(now.calls);
        if (changed_parts(a.calls, now.calls, now.width, now.height, &frame_parts)) {
            a.calls.swap(now.calls);
            if (!frame_parts.empty()) draw_picture(a, r, now.x, now.y, &frame_parts);
            part_drawn = true;
        }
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
