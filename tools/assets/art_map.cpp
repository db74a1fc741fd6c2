// The region map (File/system/map.bmp) behind the play screen. The town and
// the first dungeons lie in the top-left corner; the land grows wilder
// toward the bottom-right: meadows, forests, hills, mountains, then the
// volcanic waste. Drawn at a quarter size and magnified for crisp pixels.
#include <algorithm>
#include <cmath>

#include "tools/assets/catalogue.h"
#include "tools/assets/families.h"
#include "tools/assets/palette.h"
#include "tools/assets/scene_kit.h"

namespace assets {

namespace {
using namespace pal;

Rgba terrain(int x, int y, int w, int h) {
    double wild = std::hypot(double(x) / w, double(y) / h * 0.9) / 1.3;  // 0 at the town
    double n = fbm(x * 0.035, y * 0.035, 11, 5);
    double m = fbm(x * 0.05 + 40, y * 0.05, 23, 4);
    double level = wild * 0.75 + n * 0.45;
    // Lakes and a river.
    double river = std::abs(y - (h * 0.25 + x * 0.45 + 18 * std::sin(x * 0.07)));
    if ((m < 0.26 && wild > 0.15 && level < 0.8) || river < 1.6)
        return n < 0.45 ? water : Rgba(80, 140, 200);
    if (m < 0.29 && wild > 0.15 && level < 0.8) return sand;
    if (level < 0.35) return dither(green_light, grass, n * 1.4 - 0.2, x, y);
    if (level < 0.52) return dither(grass, green, (level - 0.35) * 6, x, y);
    if (level < 0.64) return m > 0.55 ? green_dark : Rgba(108, 148, 72);
    if (level < 0.76) return dither(Rgba(156, 132, 92), brown, (level - 0.64) * 8, x, y);
    if (level < 0.86)
        return n > 0.72 ? dither(stone, Rgba(228, 232, 240), (n - 0.72) * 12, x, y) : stone;
    return dither(Rgba(92, 60, 56), Rgba(140, 56, 40), m, x, y);
}

}  // namespace

void make_map(Output& out) {
    const int f = 4, w = kMapW / f, h = kMapH / f;
    Image small(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) small.set(x, y, terrain(x, y, w, h));
    // Trees on forest ground, peaks on mountain ground.
    Rng r(5);
    for (int i = 0; i < 900; ++i) {
        int x = r.range(w), y = r.range(h);
        Rgba g = small.get(x, y);
        if (g == green_dark || g == Rgba(108, 148, 72)) {
            fill_polygon(small, {{x + 0.5, y - 3.0}, {x + 2.5, y + 1.0}, {x - 1.5, y + 1.0}},
                         shade(green_dark, 0.8));
            small.set(x, y - 2, green);
        } else if (g == stone || g == brown) {
            fill_polygon(small, {{x + 0.5, y - 3.0}, {x + 3.5, y + 1.0}, {x - 2.5, y + 1.0}},
                         shade(stone, 0.8));
            small.set(x, y - 2, white);
        }
    }
    // A faint vignette so markers and windows stand out from the edges.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double e = std::min({x, y, w - 1 - x, h - 1 - y}) / 10.0;
            if (e < 1) small.set(x, y, shade(small.get(x, y), 0.75 + 0.25 * e));
        }
    save_image(out, "system/map.bmp", scale_nearest(small, f));
}

}  // namespace assets
