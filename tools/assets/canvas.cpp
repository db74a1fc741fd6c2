/*
 * Draws pixel art into RGBA Image buffers: colour arithmetic, shape rasterising, whole-image
 * passes such as outline and bevel, and copy, scale, crop and flip transforms. Most drawing
 * routines send each pixel through Image::blend, so translucent colours are composited over
 * existing content, while erase_rect, outline, bevel_shading and the transforms write with set and
 * replace pixels. Every computed channel goes through clamp255. Passes that read neighbouring
 * pixels work from a copy of the image so that their own writes do not feed back into later tests.
 */
#include "tools/assets/canvas.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {
// Rounds to nearest and then clamps, so 255.6 becomes 255 and -0.4 becomes 0.
int clamp255(double v) {
    return std::clamp(int(std::lround(v)), 0, 255);
}
}  // namespace

// Interpolates each channel, alpha included: t=0 gives a and t=1 gives b. For a.r=100, b.r=200 and
// t=0.25 the result is 125; a t outside 0..1 extrapolates and is then clamped.
Rgba mix(Rgba a, Rgba b, double t) {
    return Rgba(clamp255(a.r + (b.r - a.r) * t), clamp255(a.g + (b.g - a.g) * t),
                clamp255(a.b + (b.b - a.b) * t), clamp255(a.a + (b.a - a.a) * t));
}

// An f up to 1 darkens by scaling; above 1, f-1 is the fraction of the way to white. For r=100 and
// f=1.5 the result is 100+155*0.5=177.5, which rounds to 178. Alpha is kept.
Rgba shade(Rgba c, double f) {
    if (f <= 1) return Rgba(clamp255(c.r * f), clamp255(c.g * f), clamp255(c.b * f), c.a);
    double t = f - 1;  // towards white
    return Rgba(clamp255(c.r + (255 - c.r) * t), clamp255(c.g + (255 - c.g) * t),
                clamp255(c.b + (255 - c.b) * t), c.a);
}

Rgba with_alpha(Rgba c, int a) {
    return Rgba(c.r, c.g, c.b, a);
}

// Source-over compositing on unpremultiplied colour. A fully transparent source is skipped, and an
// opaque source or an empty destination is copied straight. For source alpha 128 over an opaque
// pixel, oa=1 and each channel is about half of each colour.
void Image::blend(int x, int y, Rgba c) {
    if (!inside(x, y) || c.a == 0) return;
    Rgba& d = px[size_t(y) * w + x];
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    double sa = c.a / 255.0, da = d.a / 255.0;
    double oa = sa + da * (1 - sa);
    auto ch = [&](int s, int dd) { return clamp255((s * sa + dd * da * (1 - sa)) / oa); };
    d = Rgba(ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), clamp255(oa * 255));
}

// Clips the loops to the image first, so a negative or zero w or h draws nothing.
void fill_rect(Image& im, int x, int y, int w, int h, Rgba c) {
    for (int j = std::max(0, y); j < std::min(im.h, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(im.w, x + w); ++i) im.blend(i, j, c);
}

// Draws a one-pixel border and relies on blend's inside check for clipping.
void frame_rect(Image& im, int x, int y, int w, int h, Rgba c) {
    for (int i = x; i < x + w; ++i) {
        im.blend(i, y, c);
        im.blend(i, y + h - 1, c);
    }
    for (int j = y + 1; j < y + h - 1; ++j) {
        im.blend(x, j, c);
        im.blend(x + w - 1, j, c);
    }
}

// Uses set rather than blend, so the pixels become kClear instead of being composited.
void erase_rect(Image& im, int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) im.set(i, j, kClear);
}

// Integer Bresenham with dy kept negative. It blends every pixel from start to end inclusive, once
// each.
void line(Image& im, int x0, int y0, int x1, int y1, Rgba c) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        im.blend(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// Samples the segment about every half pixel (steps = 2*length) and stamps a width-by-width square
// at each rounded sample. A width of 3 spans -1..1 and a width of 4 spans -1..2.
void thick_line(Image& im, int x0, int y0, int x1, int y1, int width, Rgba c) {
    double len = std::hypot(x1 - x0, y1 - y0);
    int steps = std::max(1, int(len * 2));
    for (int s = 0; s <= steps; ++s) {
        double t = double(s) / steps;
        double cx = x0 + (x1 - x0) * t, cy = y0 + (y1 - y0) * t;
        int r0 = -(width - 1) / 2, r1 = width / 2;
        for (int j = r0; j <= r1; ++j)
            for (int i = r0; i <= r1; ++i) {
                int px = int(std::lround(cx)) + i, py = int(std::lround(cy)) + j;
                // Skips pixels that already equal c exactly.
                if (im.inside(px, py) && !(im.get(px, py) == c)) im.blend(px, py, c);
            }
    }
}

// Tests each pixel centre against the normalised ellipse equation over a bounding box padded by
// one pixel.
void fill_ellipse(Image& im, double cx, double cy, double rx, double ry, Rgba c) {
    for (int y = int(cy - ry - 1); y <= int(cy + ry + 1); ++y)
        for (int x = int(cx - rx - 1); x <= int(cx + rx + 1); ++x) {
            double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) im.blend(x, y, c);
        }
}

void fill_circle(Image& im, double cx, double cy, double r, Rgba c) {
    fill_ellipse(im, cx, cy, r, r, c);
}

// Fills pixels whose centre distance lies in (r_in, r_out].
void ring(Image& im, double cx, double cy, double r_out, double r_in, Rgba c) {
    for (int y = int(cy - r_out - 1); y <= int(cy + r_out + 1); ++y)
        for (int x = int(cx - r_out - 1); x <= int(cx + r_out + 1); ++x) {
            double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d <= r_out && d > r_in) im.blend(x, y, c);
        }
}

// Even-odd scanline fill sampled at pixel centres (y+0.5).
void fill_polygon(Image& im, const std::vector<std::pair<double, double>>& pts, Rgba c) {
    if (pts.size() < 3) return;
    double miny = pts[0].second, maxy = miny;
    for (auto& p : pts) {
        miny = std::min(miny, p.second);
        maxy = std::max(maxy, p.second);
    }
    // Only the rows are clipped here; columns are clipped by blend.
    for (int y = std::max(0, int(std::floor(miny))); y <= std::min(im.h - 1, int(maxy)); ++y) {
        double sy = y + 0.5;
        std::vector<double> xs;
        for (size_t i = 0; i < pts.size(); ++i) {
            auto a = pts[i], b = pts[(i + 1) % pts.size()];
            // With a half-open edge test, a vertex lying on the scanline is counted once and
            // horizontal edges never are.
            if ((a.second <= sy && b.second > sy) || (b.second <= sy && a.second > sy))
                xs.push_back(a.first +
                             (sy - a.second) / (b.second - a.second) * (b.first - a.first));
        }
        std::sort(xs.begin(), xs.end());
        // Sorted crossings are paired. A pixel is filled when its centre x+0.5 lies within a pair,
        // so xa=2.3 and xb=5.5 fill x=2..5.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = int(std::ceil(xs[i] - 0.5)); x <= int(std::floor(xs[i + 1] - 0.5)); ++x)
                im.blend(x, y, c);
    }
}

void vgradient(Image& im, int x, int y, int w, int h, Rgba top, Rgba bottom) {
    for (int j = 0; j < h; ++j) {
        // Dividing by h-1 makes the first row exactly top and the last row exactly bottom. When h
        // is 1, the row is top.
        Rgba c = mix(top, bottom, h > 1 ? double(j) / (h - 1) : 0);
        fill_rect(im, x, y + j, w, 1, c);
    }
}

Rgba dither(Rgba a, Rgba b, double t, int x, int y) {
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The threshold is (index+0.5)/16, ranging from 0.03125 to 0.96875. So t=0 always gives a, t=1
    // always gives b, and b appears in about a fraction t of the cells.
    double threshold = (bayer[y & 3][x & 3] + 0.5) / 16.0;
    return t > threshold ? b : a;
}

// Colours fully transparent pixels that have a 4-neighbour with alpha above 128. Because
// neighbours are read from src, new outline pixels never spread further.
void outline(Image& im, Rgba c) {
    Image src = im;
    for (int y = 0; y < im.h; ++y)
        for (int x = 0; x < im.w; ++x) {
            if (src.get(x, y).a != 0) continue;
            bool near = src.get(x - 1, y).a > 128 || src.get(x + 1, y).a > 128 ||
                        src.get(x, y - 1).a > 128 || src.get(x, y + 1).a > 128;
            if (near) im.set(x, y, c);
        }
}

// For pixels with alpha of at least 200, an edge above or to the left lightens and an edge below
// or to the right darkens. Pixels with both kinds of edge, or neither, are unchanged.
void bevel_shading(Image& im, double light, double dark) {
    Image src = im;
    for (int y = 0; y < im.h; ++y)
        for (int x = 0; x < im.w; ++x) {
            Rgba p = src.get(x, y);
            if (p.a < 200) continue;
            bool top_edge = src.get(x, y - 1).a < 128 || src.get(x - 1, y).a < 128;
            bool bottom_edge = src.get(x, y + 1).a < 128 || src.get(x + 1, y).a < 128;
            if (top_edge && !bottom_edge) im.set(x, y, shade(p, light));
            if (bottom_edge && !top_edge) im.set(x, y, shade(p, dark));
        }
}

void blit(Image& dst, const Image& src, int x, int y) {
    for (int j = 0; j < src.h; ++j)
        for (int i = 0; i < src.w; ++i) dst.blend(x + i, y + j, src.get(i, j));
}

// Integer upscale in which each source pixel becomes an f-by-f block.
Image scale_nearest(const Image& src, int f) {
    Image out(src.w * f, src.h * f);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) out.set(x, y, src.get(x / f, y / f));
    return out;
}

Image scale_smooth(const Image& src, int w, int h) {
    // Box filter: every target pixel averages the source area it covers.
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Maps the target cell to the source range [x0,x1) using integer division, always
            // covering at least one pixel. For src.w=10, w=4 and x=1, the range is 2..5.
            int x0 = x * src.w / w, x1 = std::max(x0 + 1, (x + 1) * src.w / w);
            int y0 = y * src.h / h, y1 = std::max(y0 + 1, (y + 1) * src.h / h);
            double r = 0, g = 0, b = 0, a = 0;
            for (int j = y0; j < y1; ++j)
                for (int i = x0; i < x1; ++i) {
                    Rgba p = src.get(i, j);
                    // Weights colour by alpha so that transparent texels do not darken the
                    // average. Alpha itself is averaged over n.
                    r += p.r * p.a;
                    g += p.g * p.a;
                    b += p.b * p.a;
                    a += p.a;
                }
            int n = (x1 - x0) * (y1 - y0);
            // When the covered area is fully transparent, the pixel is not written.
            if (a > 0)
                out.set(x, y,
                        Rgba(clamp255(r / a), clamp255(g / a), clamp255(b / a), clamp255(a / n)));
        }
    return out;
}

Image crop(const Image& src, int x, int y, int w, int h) {
    Image out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.set(i, j, src.get(x + i, y + j));
    return out;
}

Image flip_h(const Image& src) {
    Image out(src.w, src.h);
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) out.set(x, y, src.get(src.w - 1 - x, y));
    return out;
}

void draw_ascii(Image& im, int x, int y, const std::vector<std::string>& rows,
                const std::vector<Key>& keys) {
    for (size_t j = 0; j < rows.size(); ++j)
        for (size_t i = 0; i < rows[j].size(); ++i) {
            char ch = rows[j][i];
            // '.' and space are transparent. The first matching key is used, and characters with
            // no key draw nothing.
            if (ch == '.' || ch == ' ') continue;
            for (const Key& k : keys)
                if (k.ch == ch) {
                    im.blend(x + int(i), y + int(j), k.c);
                    break;
                }
        }
}

}  // namespace assets
