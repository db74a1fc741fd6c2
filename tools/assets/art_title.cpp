// Title-screen art: the ten title pictures (1024 x 768, drawn at a quarter
// size), the logo and the ten menu captions.
//   title1 dawn, title2 forest road, title3 THE TITLE SCREEN (light on the
//   left, where the menu is drawn), title4 mountains, title5 cave, title6
//   castle, title7 night town, title8 coast, title9 / title10 building sites
//   of a small and a larger shop (shown while the shop is being extended).
// Captions are black text on transparency: the game inverts them at load
// (to white) and then tints them red or black when drawing the menu.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/assets/catalogue.h"
#include "tools/assets/families.h"
#include "tools/assets/palette.h"
#include "tools/assets/scene_kit.h"

namespace assets {

namespace {
using namespace pal;
constexpr int W = kTitleW / 4, H = kTitleH / 4;

struct Landscape {
    Rgba sky_top, sky_bottom, far_hill, near_hill, ground_light, ground_dark;
    int horizon;
    std::uint32_t seed;
    int trees;
};

Image landscape(const Landscape& l) {
    Image im(W, H);
    paint_sky(im, l.horizon + 30, l.sky_top, l.sky_bottom);
    clouds(im, 6, l.horizon - 20, l.seed, shade(l.sky_bottom, 1.5));
    hills(im, l.horizon, 40, 0.012, l.seed + 1, l.far_hill, shade(l.far_hill, 1.15));
    hills(im, l.horizon + 28, 26, 0.02, l.seed + 2, l.near_hill, shade(l.near_hill, 1.2));
    grass_field(im, l.horizon + 40, l.ground_light, l.ground_dark, l.seed + 3);
    Rng r(l.seed);
    for (int i = 0; i < l.trees; ++i) {
        int x = r.range(W), y = l.horizon + 36 + r.range(H - l.horizon - 36);
        tree(im, x, y, 8 + (y - l.horizon) / 4, shade(l.ground_dark, 0.8));
    }
    return im;
}

Image title_picture(int n) {
    switch (n) {
        case 1:
            return landscape({Rgba(250, 170, 120), Rgba(255, 226, 170), Rgba(180, 130, 150),
                              Rgba(120, 140, 110), green_light, grass, 110, 11, 6});
        case 2:
            return landscape(
                {sky, sky_light, Rgba(90, 140, 100), green_dark, grass, green_dark, 90, 21, 40});
        case 3: {
            Image im =
                landscape({Rgba(150, 200, 248), Rgba(236, 246, 255), Rgba(176, 196, 220),
                           Rgba(150, 200, 130), Rgba(196, 228, 150), green_light, 120, 31, 5});
            // The town on the right: the weapon shop among its neighbours.
            // A low rise for the town to stand on, blending into the meadow.
            for (int x = 124; x < W; ++x) {
                double t = std::min(1.0, (x - 124) / 40.0);
                int top = 160 - int(std::lround(16 * std::sin(t * M_PI / 2)));
                for (int y = top; y < 160; ++y)
                    im.set(x, y,
                           y == top ? Rgba(190, 226, 160)
                                    : dither(Rgba(176, 218, 146), Rgba(150, 200, 130),
                                             (y - top) / 16.0, x, y));
            }
            house(im, {150, 122, 26, 24, paper, blue});
            house(im, {186, 114, 36, 32, Rgba(244, 236, 214), red, 2, true});
            house(im, {228, 124, 24, 22, paper, green_dark});
            // A pale plate behind the menu keeps the black captions legible.
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < 118; ++x) {
                    double edge = std::min(1.0, (118 - x) / 16.0);
                    im.set(x, y, mix(im.get(x, y), Rgba(252, 250, 240), 0.72 * edge));
                }
            return im;
        }
        case 4:
            return landscape({Rgba(110, 150, 220), sky_light, Rgba(140, 140, 160), stone,
                              Rgba(150, 170, 120), Rgba(110, 130, 90), 80, 41, 8});
        case 5: {  // inside a cave: stalactites, glowing crystals, a torch-lit path
            Image im(W, H);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    double glow =
                        std::max(0.0, 1 - std::hypot(x - W / 2.0, (y - H * 0.7) * 1.6) / 150);
                    Rgba base = mix(Rgba(36, 32, 48), Rgba(110, 88, 80), glow);
                    im.set(x, y,
                           dither(base, shade(base, 1.15), fbm(x * 0.06, y * 0.06, 51), x, y));
                }
            Rng r(52);
            for (int i = 0; i < 26; ++i) {  // stalactites from the ceiling
                int x = r.range(W), len = 10 + r.range(30);
                fill_polygon(im, {{x - 4.0, 0.0}, {x + 4.0, 0.0}, {x + 0.5, double(len)}},
                             Rgba(70, 62, 84));
            }
            fill_polygon(im,
                         {{W / 2 - 20.0, H * 0.55},
                          {W / 2 + 20.0, H * 0.55},
                          {W - 40.0, double(H)},
                          {40.0, double(H)}},
                         Rgba(120, 100, 84));
            for (int i = 0; i < 16; ++i) {
                int x = r.range(W), y = 70 + r.range(H - 70);
                if (std::abs(x - W / 2) < 50 + (y - 100)) continue;
                fill_polygon(im, {{x + 0.0, y - 14.0}, {x + 4.0, y + 0.0}, {x - 4.0, y + 0.0}},
                             i % 2 ? sky : purple);
                im.set(x, y - 10, white);
            }
            for (int s = -1; s <= 1; s += 2) {  // torches
                int x = W / 2 + s * 60;
                fill_rect(im, x, 96, 2, 10, wood_dark);
                fill_circle(im, x + 1, 93, 4, orange);
                fill_circle(im, x + 1, 93, 2, gold_light);
            }
            return im;
        }
        case 6: {
            Image im = landscape({Rgba(120, 160, 220), sky_light, Rgba(150, 160, 190),
                                  Rgba(120, 160, 110), green_light, grass, 120, 61, 10});
            fill_rect(im, 90, 50, 76, 70, steel_light);
            for (int x = 90; x < 166; x += 8) fill_rect(im, x, 44, 5, 6, steel_light);
            fill_rect(im, 112, 20, 32, 30, steel_light);
            fill_polygon(im, {{108, 22}, {128, 2}, {148, 22}}, blue_dark);
            fill_ellipse(im, 128, 110, 10, 14, night);
            return im;
        }
        case 7: {
            Image im = landscape({night, blue_dark, Rgba(50, 50, 90), Rgba(40, 56, 70),
                                  Rgba(50, 70, 70), Rgba(36, 50, 56), 120, 71, 4});
            Rng r(72);
            for (int i = 0; i < 70; ++i) im.set(r.range(W), r.range(100), white);
            fill_circle(im, 200, 30, 12, gold_light);
            for (int i = 0; i < 5; ++i) {
                House h{20 + i * 46,      110 - (i % 2) * 8,   30,
                        26 + (i % 2) * 8, Rgba(120, 110, 110), Rgba(70, 60, 90)};
                house(im, h);
                fill_rect(im, h.x + 4, h.y + 6, 4, 4, gold);
            }
            return im;
        }
        case 8: {
            Image im(W, H);
            paint_sky(im, 100, sky, sky_light);
            clouds(im, 5, 70, 81, white);
            for (int y = 100; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    im.set(x, y,
                           dither(water, Rgba(80, 140, 200), fbm(x * 0.1, y * 0.3, 82), x, y));
            fill_polygon(im, {{0, 150}, {90, 130}, {160, 160}, {160, 192}, {0, 192}}, sand);
            fill_polygon(im, {{180, 96}, {230, 96}, {220, 104}, {188, 104}}, wood);
            fill_polygon(im, {{204, 60}, {204, 94}, {228, 94}}, white);
            return im;
        }
        default: {  // building sites: 9 a small shop, 10 a larger one
            Image im(W, H);
            shop_front(im, n == 9 ? 0 : 2, true);
            return im;
        }
    }
}

Image logo() {
    Image im(kLogoW, kLogoH);
    // Name in a heavy Mincho with a golden gradient and a dark rim.
    // The largest size at which the name fits the logo's width.
    int size = 112;
    while (size > 40 && text_width("ゾルベラン", size, Face::Mincho) > kLogoW - 50) size -= 4;
    Image name = render_text("ゾルベラン", size, white, Face::Mincho, true);
    Image gold_name(name.w, name.h);
    for (int y = 0; y < name.h; ++y)
        for (int x = 0; x < name.w; ++x) {
            Rgba p = name.get(x, y);
            if (!p.a) continue;
            Rgba c = mix(gold_light, gold_dark, double(y) / name.h);
            gold_name.set(x, y, with_alpha(c, p.a));
        }
    Image rim = render_text("ゾルベラン", size, ink, Face::Mincho, true);
    int nx = (kLogoW - name.w) / 2, ny = 4;
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx)
            if (dx * dx + dy * dy <= 17) blit(im, rim, nx + dx, ny + dy + 2);
    blit(im, gold_name, nx, ny);
    // Subtitle on a ribbon, with a sword under the name.
    Image sword(kLogoW, 30);
    thick_line(sword, 40, 14, 528, 14, 4, steel_light);
    line(sword, 40, 15, 528, 15, steel);
    fill_polygon(sword, {{528, 10}, {552, 14.5}, {528, 19}}, steel_light);
    fill_rect(sword, 36, 3, 6, 23, gold);
    thick_line(sword, 10, 14, 36, 14, 5, wood_dark);
    fill_circle(sword, 9, 14.5, 4, gold);
    outline(sword, ink);
    blit(im, sword, 0, 124);
    Image sub =
        render_outlined("武器屋経営シミュレーション", 26, white, ink, 2, Face::Gothic, true);
    blit(im, sub, (kLogoW - sub.w) / 2, 150);
    return im;
}

// Menu items 6, 7, 9, 10, 11, 12, 14, 15, 16, 17 in that order.
const char* const kCaptions[10] = {"はじめから", "つづきから", "武器図鑑", "戦術図鑑",   "記録",
                                   "勲章",       "クレジット", "設定",     "パスワード", "終了"};

Image caption(int i) {
    Image im(kCaptionW, kCaptionH);
    Image t = render_text(kCaptions[i], 28, Rgba(0, 0, 0), Face::Gothic, true);
    blit(im, t, 4, (kCaptionH - t.h) / 2);
    return im;
}

}  // namespace

void make_title_art(Output& out) {
    char name[64];
    for (int n = 1; n <= 10; ++n) {
        std::snprintf(name, sizeof name, "system/title%d.jpg", n);
        save_image(out, name, scale_nearest(title_picture(n), 4));
    }
    save_image(out, "system/title.png", logo());
    for (int i = 0; i < 10; ++i) {
        std::snprintf(name, sizeof name, "system/t_sub%d.png", i);
        save_image(out, name, caption(i));
    }
}

}  // namespace assets
