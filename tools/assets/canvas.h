// A plain RGBA picture and the small set of pixel-art drawing helpers every
// asset family uses. Fully transparent pixels are always stored as (0,0,0,0),
// so a loader that keys black as transparent sees the same picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr Rgba() = default;
    constexpr Rgba(int r_, int g_, int b_, int a_ = 255)
        : r(std::uint8_t(r_)), g(std::uint8_t(g_)), b(std::uint8_t(b_)), a(std::uint8_t(a_)) {}
    bool operator==(const Rgba&) const = default;
};

constexpr Rgba kClear{0, 0, 0, 0};

Rgba mix(Rgba a, Rgba b, double t);  // a..b, t in 0..1 (alpha mixed too)
Rgba shade(Rgba c, double f);        // f < 1 darker, > 1 lighter, alpha kept
Rgba with_alpha(Rgba c, int a);

struct Image {
    int w = 0, h = 0;
    std::vector<Rgba> px;

    Image() = default;
    Image(int w_, int h_, Rgba fill = kClear) : w(w_), h(h_), px(size_t(w_) * h_, fill) {}
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    Rgba get(int x, int y) const { return inside(x, y) ? px[size_t(y) * w + x] : kClear; }
    void set(int x, int y, Rgba c) {
        if (inside(x, y)) px[size_t(y) * w + x] = c;
    }
    void blend(int x, int y, Rgba c);  // source-over
};

// Deterministic little generator for texture noise (never the game's one).
struct Rng {
    std::uint32_t s;
    explicit Rng(std::uint32_t seed) : s(seed * 2654435761u + 12345u) {}
    std::uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    int range(int n) { return n <= 0 ? 0 : int(next() % std::uint32_t(n)); }  // 0..n-1
    double unit() { return (next() & 0xffffff) / double(0x1000000); }
};

// Shapes. Rectangles are (x, y, w, h); every shape is clipped to the image.
void fill_rect(Image& im, int x, int y, int w, int h, Rgba c);
void frame_rect(Image& im, int x, int y, int w, int h, Rgba c);
void erase_rect(Image& im, int x, int y, int w, int h);  // makes the area transparent
void line(Image& im, int x0, int y0, int x1, int y1, Rgba c);
void thick_line(Image& im, int x0, int y0, int x1, int y1, int width, Rgba c);
void fill_circle(Image& im, double cx, double cy, double r, Rgba c);
void ring(Image& im, double cx, double cy, double r_out, double r_in, Rgba c);
void fill_ellipse(Image& im, double cx, double cy, double rx, double ry, Rgba c);
void fill_polygon(Image& im, const std::vector<std::pair<double, double>>& pts, Rgba c);
void vgradient(Image& im, int x, int y, int w, int h, Rgba top, Rgba bottom);
// Ordered 4x4 dither between two colours: t in 0..1 is the share of b.
Rgba dither(Rgba a, Rgba b, double t, int x, int y);

// Puts a one-pixel outline of colour c around every opaque pixel (into the
// transparent neighbours, four-connected).
void outline(Image& im, Rgba c);
// Lightens the top-left and darkens the bottom-right edge of opaque shapes.
void bevel_shading(Image& im, double light = 1.25, double dark = 0.7);

// Copies src onto dst at (x, y), source-over.
void blit(Image& dst, const Image& src, int x, int y);
Image scale_nearest(const Image& src, int factor);
Image scale_smooth(const Image& src, int w, int h);
Image crop(const Image& src, int x, int y, int w, int h);
Image flip_h(const Image& src);

// A small picture written as rows of characters; each character is looked up
// in the key string ("k=colour" pairs are given as parallel arrays).
// '.' and ' ' are transparent.
struct Key {
    char ch;
    Rgba c;
};
void draw_ascii(Image& im, int x, int y, const std::vector<std::string>& rows,
                const std::vector<Key>& keys);

}  // namespace assets
