/*
 * Procedural drawing helpers for painted scenes, ending in shop_front, which composes them into a
 * street view of the shop at one of five levels or under construction. A hashed integer lattice
 * gives value_noise, whose octaves sum into fbm, which shapes the hill outlines and the grass
 * texture. Clouds come from a seeded Rng, so equal seeds give equal pixels. Scenes are painted
 * back to front, and each later call overwrites what is already there.
 */
#include "tools/assets/scene_kit.h"

#include <cmath>

#include "tools/assets/palette.h"

namespace assets {

using namespace pal;

namespace {
// Mixes both coordinates and the seed by multiplication, with unsigned wrap-round, then applies
// xor-shifts and keeps 16 bits, giving a value in [0,1]; equal inputs always give the same value.
double lattice(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffff) / 65535.0;
}
// Smoothstep: 0→0, 0.5→0.5, 1→1, with zero slope at both ends so neighbouring cells join without
// creases.
double smooth(double t) {
    return t * t * (3 - 2 * t);
}
}  // namespace

// Bilinear blend of the four surrounding lattice values with smoothed weights, so the result stays
// in [0,1]. floor makes negative inputs work: x=-0.3 gives xi=-1 and tx=smooth(0.7).
double value_noise(double x, double y, std::uint32_t seed) {
    int xi = int(std::floor(x)), yi = int(std::floor(y));
    double tx = smooth(x - xi), ty = smooth(y - yi);
    double a = lattice(xi, yi, seed), b = lattice(xi + 1, yi, seed);
    double c = lattice(xi, yi + 1, seed), d = lattice(xi + 1, yi + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Each octave doubles the frequency, halves the weight and offsets the seed by 101 so layers
// differ; dividing by the weight total (0.875 for three octaves) keeps the result in [0,1]. Needs
// at least one octave, since norm is the divisor.
double fbm(double x, double y, std::uint32_t seed, int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * value_noise(x, y, seed + o * 101);
        norm += amp;
        x *= 2;
        y *= 2;
        amp *= 0.5;
    }
    return sum / norm;
}

// Only rows above the horizon are painted; each pixel passes dither the gradient colour at its row
// and the colour four rows lower, clamped at the bottom.
void paint_sky(Image& im, int horizon, Rgba top, Rgba bottom) {
    for (int y = 0; y < horizon; ++y)
        for (int x = 0; x < im.w; ++x)
            im.set(x, y,
                   dither(mix(top, bottom, double(y) / horizon),
                          mix(top, bottom, std::min(1.0, (y + 4.0) / horizon)), 0.5, x, y));
}

void clouds(Image& im, int count, int max_y, std::uint32_t seed, Rgba c) {
    Rng r(seed);
    for (int i = 0; i < count; ++i) {
        // y runs from 4 upward; the max keeps the range bound at least 1 when max_y is 8 or less.
        int x = r.range(im.w), y = 4 + r.range(std::max(1, max_y - 8));
        int w = 10 + r.range(24);
        fill_ellipse(im, x, y, w * 0.5, 3, c);
        fill_ellipse(im, x - w * 0.2, y - 2, w * 0.25, 3, c);
        fill_ellipse(im, x + w * 0.15, y - 3, w * 0.22, 3.5, c);
        fill_rect(im, x - w / 2, y + 1, w, 1, shade(c, 0.92));
    }
}

void hills(Image& im, int base, int amplitude, double scale, std::uint32_t seed, Rgba fill,
           Rgba rim) {
    for (int x = 0; x < im.w; ++x) {
        // Noise is sampled along one fixed row, giving a one-dimensional ridge that rises up to
        // amplitude above base; e.g. fbm 0.5 with amplitude 14 puts the top 7 rows above base.
        // When top is negative, no rim row is drawn.
        int top = base - int(amplitude * fbm(x * scale, 0.5, seed, 3));
        for (int y = std::max(0, top); y < im.h; ++y) im.set(x, y, y == top ? rim : fill);
    }
}

void tree(Image& im, int x, int y, int size, Rgba leaf) {
    // The trunk reaches size/2 above y; three circles follow for the crown: a dark back, the main
    // body slightly left, and a small highlight up and to the left.
    fill_rect(im, x - 1, y - size / 2, 2, size / 2, wood_dark);
    fill_circle(im, x, y - size * 0.8, size * 0.45, shade(leaf, 0.75));
    fill_circle(im, x - 0.5, y - size * 0.85, size * 0.36, leaf);
    fill_circle(im, x - size * 0.15, y - size, size * 0.15, shade(leaf, 1.2));
}

void grass_field(Image& im, int top, Rgba light, Rgba dark, std::uint32_t seed) {
    for (int y = top; y < im.h; ++y)
        for (int x = 0; x < im.w; ++x) {
            // y is scaled more than x, so patches stretch sideways; the noise is spread to
            // [-0.1,1.1] before dithering.
            double n = fbm(x * 0.08, y * 0.12, seed, 3);
            im.set(x, y, dither(light, dark, n * 1.2 - 0.1, x, y));
        }
}

// h.x,h.y is the top-left of the wall, and the roof rises above h.y. The order matters: windows
// and door are drawn over the frame beams.
void house(Image& im, const House& h) {
    int wall_h = h.h;
    fill_rect(im, h.x, h.y, h.w, wall_h, h.wall);
    // Timber frame.
    fill_rect(im, h.x, h.y, h.w, 1, wood_dark);
    fill_rect(im, h.x, h.y + wall_h - 1, h.w, 1, wood_dark);
    // With a 56-pixel wall and two floors, the beam sits 28 rows down.
    for (int f = 1; f < h.floors; ++f)
        fill_rect(im, h.x, h.y + wall_h * f / h.floors, h.w, 2, wood_dark);
    fill_rect(im, h.x, h.y, 1, wall_h, wood_dark);
    fill_rect(im, h.x + h.w - 1, h.y, 1, wall_h, wood_dark);
    // Roof.
    int rh = std::max(6, h.w / 3);
    fill_polygon(im,
                 {{h.x - 3.0, double(h.y + 1)},
                  {h.x + h.w / 2.0, double(h.y - rh)},
                  {h.x + h.w + 3.0, double(h.y + 1)}},
                 h.roof);
    // Every third roof row is darkened, but only pixels still exactly the roof colour, so sky and
    // anything already there stay as they are.
    for (int y = h.y - rh + 2; y < h.y; y += 3)
        for (int x = h.x - 3; x <= h.x + h.w + 3; ++x)
            if (im.get(x, y) == h.roof) im.set(x, y, shade(h.roof, 0.82));
    line(im, h.x - 3, h.y + 1, h.x + h.w / 2, h.y - rh, shade(h.roof, 0.6));
    line(im, h.x + h.w / 2, h.y - rh, h.x + h.w + 3, h.y + 1, shade(h.roof, 0.6));
    // Windows on every floor, a door on the ground floor.
    int fh = wall_h / h.floors;
    for (int f = 0; f < h.floors; ++f) {
        int wy = h.y + f * fh + fh / 4;
        // Windows sit every 8 pixels while they fit 2 pixels short of the right post; a 30-wide
        // house gets windows at offsets 3, 11 and 19.
        for (int wx = h.x + 3; wx + 4 < h.x + h.w - 2; wx += 8) {
            // f counts from the top, so this is the ground floor; windows within 5 pixels of the
            // centre are skipped to leave room for the door.
            if (f == h.floors - 1 && std::abs(wx + 2 - (h.x + h.w / 2)) < 5) continue;
            fill_rect(im, wx, wy, 4, 4, sky_light);
            fill_rect(im, wx, wy + 2, 4, 1, wood_dark);
            fill_rect(im, wx + 2, wy, 1, 4, wood_dark);
        }
    }
    // The door height is capped at 8 and at two rows less than a floor.
    int dw = 5, dh = std::min(8, fh - 2);
    fill_rect(im, h.x + h.w / 2 - dw / 2, h.y + wall_h - dh, dw, dh, wood_dark);
    fill_rect(im, h.x + h.w / 2 - dw / 2 + 1, h.y + wall_h - dh + 1, dw - 2, dh - 1, wood);
    if (h.sign) {
        int sx = h.x + h.w / 2 + 5, sy = h.y + wall_h - fh + 2;
        line(im, sx, sy, sx + 6, sy, wood_dark);
        fill_rect(im, sx + 3, sy + 1, 7, 5, paper_dark);
        line(im, sx + 4, sy + 5, sx + 9, sy + 2, steel_dark);
    }
}

// Posts and ledgers every 6 pixels, and diagonal braces every 12.
void scaffold(Image& im, int x, int y, int w, int h) {
    for (int px = x; px <= x + w; px += 6) fill_rect(im, px, y, 1, h, wood_light);
    for (int py = y; py <= y + h; py += 6) fill_rect(im, x, py, w + 1, 1, wood_light);
    for (int px = x; px + 6 <= x + w; px += 12) line(im, px, y + h, px + 6, y, wood);
}

// level indexes five-entry tables and must be 0–4; the street starts three quarters of the way
// down.
void shop_front(Image& im, int level, bool construction) {
    int W = im.w, H = im.h;
    int street = H * 3 / 4;
    paint_sky(im, street, sky, sky_light);
    clouds(im, 4, street / 2, 7 + level, white);
    hills(im, street - 10, 14, 0.03, 3, Rgba(140, 184, 120), Rgba(164, 204, 140));
    // Neighbouring houses.
    house(im, {4, street - 30, 30, 30, Rgba(232, 220, 196), Rgba(120, 120, 150)});
    house(im, {W - 36, street - 34, 32, 34, Rgba(224, 212, 188), Rgba(150, 100, 80)});
    // The street: cobbles.
    for (int y = street; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // A joint runs along every fifth row; vertical joints every 8 pixels shift by 3 per
            // course, giving a staggered bond.
            bool joint = (y - street) % 5 == 0 || (x + ((y - street) / 5) * 3) % 8 == 0;
            im.set(x, y, joint ? Rgba(150, 140, 128) : Rgba(196, 184, 160));
        }
    // The shop grows with its level: wider, more floors, grander roof.
    static const int widths[5] = {52, 64, 84, 104, 128};
    static const int heights[5] = {30, 40, 56, 66, 78};
    static const int floors[5] = {1, 1, 2, 2, 3};
    static const Rgba roofs[5] = {Rgba(150, 100, 80), red, red_dark, blue_dark, purple};
    // Level 2, for example: 84 wide, 56 tall, two floors, a dark red roof and a paper wall, since
    // only levels 3 and up get the paler wall.
    int w = widths[level], h = heights[level];
    House shop{W / 2 - w / 2, street - h,    w,   h, level >= 3 ? Rgba(240, 232, 210) : paper,
               roofs[level],  floors[level], true};
    // The construction view returns early, with no awning, board, barrels, rack or flags.
    if (construction) {
        shop.wall = Rgba(210, 196, 170);
        house(im, shop);
        scaffold(im, shop.x - 4, shop.y - 8, w + 8, h + 8);
        // Planks and a barrier in front.
        fill_rect(im, shop.x - 6, street + 4, w + 12, 3, gold);
        for (int x = shop.x - 6; x < shop.x + w + 6; x += 8)
            fill_rect(im, x, street + 4, 4, 3, ink);
        fill_rect(im, shop.x + 2, street - 4, 12, 3, wood_light);
        return;
    }
    house(im, shop);
    // Awning over the counter and a shop board.
    int aw = w - 8, ax = W / 2 - aw / 2, ay = street - h / floors[level] + 2;
    for (int x = 0; x < aw; ++x) {
        // Stripes are 4 pixels wide, alternating red and white, with one pixel hanging below each
        // stripe's middle.
        Rgba c = (x / 4) % 2 ? white : red;
        fill_rect(im, ax + x, ay, 1, 4, c);
        if (x % 4 == 2) im.set(ax + x, ay + 4, c);
    }
    // The board widens by 6 per level, capped at w-10: 30 pixels at level 0 and 54 at level 4.
    int bw = std::min(w - 10, 30 + level * 6);
    // On multi-floor shops the board sits two rows lower.
    fill_rect(im, W / 2 - bw / 2, street - h - 2 + (floors[level] > 1 ? 4 : 2), bw, 7, wood_dark);
    fill_rect(im, W / 2 - bw / 2 + 1, street - h - 1 + (floors[level] > 1 ? 4 : 2), bw - 2, 5,
              wood_light);
    line(im, W / 2 - 6, street - h + (floors[level] > 1 ? 7 : 5), W / 2 + 6,
         street - h + (floors[level] > 1 ? 4 : 2), steel_light);
    // Barrels and a weapon rack at the door.
    fill_rect(im, shop.x + 2, street - 7, 6, 7, wood);
    fill_rect(im, shop.x + 2, street - 5, 6, 1, wood_dark);
    for (int i = 0; i < 3; ++i)
        line(im, shop.x + w - 10 + 3 * i, street - 1, shop.x + w - 8 + 3 * i, street - 10, steel);
    // Gold pennants on both roof corners from level 2 upward.
    if (level >= 2) {
        // Flags on the roof corners.
        for (int s = -1; s <= 1; s += 2) {
            int fx = W / 2 + s * (w / 2 - 2);
            fill_rect(im, fx, street - h - 12, 1, 10, wood_dark);
            fill_polygon(im,
                         {{fx + 1.0, street - h - 12.0},
                          {fx + 7.0, street - h - 10.0},
                          {fx + 1.0, street - h - 8.0}},
                         gold);
        }
    }
}

}  // namespace assets
