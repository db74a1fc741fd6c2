// Scene pictures of 224 x 160, drawn twice size in the story scenes:
//   内装01..03  the shop's interior at size levels 0, 1, 2
//   背景04 workshop, 05 office (事務所), 06 plaza (広場), 07 bar, 08 town
//   hall (役場), 09 dungeon entrance, 10 festival night (victory)
//   外観01..05  the shop from the street at size levels 0..4
#include <cmath>
#include <cstdio>

#include "tools/assets/catalogue.h"
#include "tools/assets/families.h"
#include "tools/assets/palette.h"
#include "tools/assets/scene_kit.h"

namespace assets {

namespace {
using namespace pal;
// All scene coordinates below are in pixels of this picture size.
constexpr int W = kSceneW, H = kSceneH;

// A room: back wall, floor, skirting. Returns the floor line.
int room(Image& im, Rgba wall, Rgba floor, std::uint32_t seed) {
    // The floor starts 3/5 of the way down. For a height of 160 that is row 96.
    int fl = H * 3 / 5;
    for (int y = 0; y < fl; ++y)
        for (int x = 0; x < W; ++x)
            im.set(x, y, dither(wall, shade(wall, 0.92), fbm(x * 0.1, y * 0.1, seed, 2), x, y));
    for (int y = fl; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Planks 8 rows high. Vertical joints every 28 pixels move 13 pixels right on each
            // plank row, so they stagger. In the first row joints are at x = 0, 28, …; in the
            // second, where (x + 13) % 28 = 0, they are at x = 15, 43, ….
            bool seam = (y - fl) % 8 == 0 || (x + ((y - fl) / 8) * 13) % 28 == 0;
            im.set(x, y, seam ? shade(floor, 0.8) : floor);
        }
    // Skirting board in the 3 rows just above the floor line.
    fill_rect(im, 0, fl - 3, W, 3, wood_dark);
    // Callers place furniture relative to this line.
    return fl;
}

// A 2-pixel dark frame goes around the pane, and one horizontal and one vertical bar cross at its
// centre.
void window_frame(Image& im, int x, int y, int w, int h, Rgba outside) {
    fill_rect(im, x - 2, y - 2, w + 4, h + 4, wood_dark);
    fill_rect(im, x, y, w, h, outside);
    fill_rect(im, x, y + h / 2, w, 1, wood_dark);
    fill_rect(im, x + w / 2, y, 1, h, wood_dark);
}

// Top and bottom rails 26 pixels apart. One weapon stands every 8 pixels, and the four kinds cycle
// by i % 4. Weapons reach up to 17 pixels above the top rail.
void weapon_rack(Image& im, int x, int y, int n) {
    fill_rect(im, x, y, n * 8 + 4, 3, wood);
    fill_rect(im, x, y + 26, n * 8 + 4, 3, wood);
    for (int i = 0; i < n; ++i) {
        int wx = x + 4 + i * 8;
        switch (i % 4) {
            case 0:
                fill_rect(im, wx, y - 6, 2, 26, steel);
                fill_rect(im, wx - 2, y + 14, 6, 2, gold);
                break;
            case 1:
                fill_rect(im, wx, y - 10, 1, 36, wood_light);
                fill_polygon(im, {{wx - 2.0, y - 10.0}, {wx + 0.5, y - 17.0}, {wx + 3.0, y - 10.0}},
                             steel);
                break;
            case 2:
                fill_rect(im, wx, y - 4, 2, 30, wood);
                fill_ellipse(im, wx + 4, y, 4, 5, steel);
                break;
            default:
                ring(im, wx - 4, y + 10, 12, 10.5, wood_light);
                break;
        }
    }
}

// A shop counter standing on the floor: top board, panelled front, shadow.
void counter(Image& im, int x, int y, int w) {
    // A translucent shadow sits under the front's bottom edge, 2 pixels to the right.
    fill_rect(im, x + 2, y + 26, w, 3, Rgba(0, 0, 0, 60));
    fill_rect(im, x, y, w, 5, wood_light);
    fill_rect(im, x, y + 4, w, 1, wood_dark);
    fill_rect(im, x, y + 5, w, 21, wood);
    // 14-wide panels every 18 pixels, added while a panel still ends 2 pixels short of the right
    // edge. For x = 24 and w = 96 the panels start at 28, 46, 64, 82 and 100.
    for (int i = x + 4; i + 14 <= x + w - 2; i += 18) {
        frame_rect(im, i, y + 9, 14, 13, wood_dark);
        fill_rect(im, i + 1, y + 10, 12, 1, wood_light);
    }
    // The frame is drawn last so it stays on top of the board and the front.
    frame_rect(im, x, y, w, 26, wood_dark);
}

// A display board on the wall with real weapon icons hung on it.
void display_board(Image& im, int x, int y, int columns, int first_icon) {
    // A dark rim surrounds a lighter 28-pixel-high inner board. Each column holds one icon at a
    // 26-pixel pitch.
    int w = columns * 26 + 6;
    fill_rect(im, x, y, w, 32, wood_dark);
    fill_rect(im, x + 2, y + 2, w - 4, 28, Rgba(120, 84, 56));
    for (int i = 0; i < columns; ++i) {
        // Icon numbers step by 7. The second argument to weapon_icon groups numbers by tens: n =
        // 15 gives 1, n = 32 gives 3, n = 42 gives 0.
        int n = first_icon + i * 7;
        blit(im, weapon_icon(n, ((n - 1) / 10) % 4), x + 4 + i * 26, y + 4);
    }
}

void barrel(Image& im, int x, int y) {
    fill_rect(im, x, y, 14, 18, wood);
    fill_rect(im, x + 1, y, 12, 18, wood_light);
    fill_rect(im, x, y + 4, 14, 2, steel_dark);
    fill_rect(im, x, y + 12, 14, 2, steel_dark);
    frame_rect(im, x, y, 14, 18, wood_dark);
}

void table(Image& im, int x, int y) {
    fill_ellipse(im, x, y, 14, 4, wood_light);
    fill_rect(im, x - 1, y + 2, 3, 12, wood_dark);
    fill_ellipse(im, x, y + 14, 6, 2, wood_dark);
}

// Level must be 0, 1 or 2, because it indexes walls. Higher levels get a paler wall, more icons
// per board, a second board, a wider counter and an extra barrel. Level 2 swaps the weapon rack
// for a carpet and three lamps.
Image interior(int level) {
    Image im(W, H);
    static const Rgba walls[3] = {Rgba(216, 196, 160), Rgba(224, 212, 184), Rgba(236, 228, 212)};
    int fl = room(im, walls[level], level == 2 ? Rgba(180, 128, 96) : wood_light, 30 + level);
    window_frame(im, 16, 18, 26, 24, sky);
    // Columns grow as 3 + level, and the first icon moves with the level. The second board always
    // starts at icon 4.
    display_board(im, 58, 14, 3 + level, 1 + level);
    if (level >= 1) display_board(im, 58, 52, 3 + level, 4);
    if (level < 2) weapon_rack(im, 176, 40, 3);
    if (level == 2) {
        fill_rect(im, 30, fl + 30, 164, 30, red_dark);  // a carpet
        fill_rect(im, 33, fl + 33, 158, 24, red);
        // Lamps at x = 60, 112 and 164, each hanging from a short cord.
        for (int x = 60; x <= 164; x += 52) {  // lamps
            line(im, x, 0, x, 6, wood_dark);
            fill_circle(im, x, 8, 3, gold_light);
        }
    } else {
        line(im, W / 2, 0, W / 2, 4, wood_dark);
        fill_circle(im, W / 2, 6, 3, gold_light);
    }
    counter(im, 24, fl + 6, 96 + level * 30);
    // The cash box on the counter and barrels of spears.
    fill_rect(im, 34, fl + 1, 12, 6, gold_dark);
    fill_rect(im, 35, fl + 2, 10, 2, gold);
    barrel(im, W - 32, fl + 20);
    // Three shafts lean 2 pixels leftward from the barrel's top up to just above the floor line.
    // For i = 0 the shaft runs from (W − 29, fl + 20) to (W − 31, fl − 2).
    for (int i = 0; i < 3; ++i)
        line(im, W - 29 + 4 * i, fl + 20, W - 31 + 4 * i, fl - 2, wood_light);
    if (level >= 1) barrel(im, W - 50, fl + 26);
    return im;
}

// Cases 4 to 9 are drawn explicitly. Any other number, 10 in make_scenery, gets the festival
// night.
Image background(int n) {
    Image im(W, H);
    switch (n) {
        case 4: {  // workshop: forge and anvil
            int fl = room(im, Rgba(150, 128, 112), Rgba(120, 104, 96), 41);
            // Forge block on the floor with a glowing mouth, and a flue rising from the top edge
            // of the picture to the block.
            fill_rect(im, 20, fl - 50, 50, 50, stone);
            fill_ellipse(im, 45, fl - 14, 16, 10, orange);
            fill_ellipse(im, 45, fl - 12, 10, 6, gold_light);
            fill_rect(im, 35, 0, 20, fl - 50, steel_dark);
            // Anvil: a trapezoid top on a narrower steel post.
            fill_polygon(im,
                         {{110, fl + 10.0}, {140, fl + 10.0}, {134, fl + 16.0}, {116, fl + 16.0}},
                         steel_dark);
            fill_rect(im, 120, fl + 16, 10, 14, steel_dark);
            weapon_rack(im, 160, 40, 6);
            break;
        }
        case 5: {  // office
            int fl = room(im, Rgba(212, 216, 200), Rgba(168, 140, 108), 51);
            window_frame(im, 150, 18, 40, 30, sky);
            for (int i = 0; i < 3; ++i) {
                // Three shelves 22 pixels apart, each holding four rows of files in alternating
                // colours.
                fill_rect(im, 14 + i * 22, 24, 18, fl - 24, wood_dark);
                for (int s = 0; s < 4; ++s)
                    fill_rect(im, 16 + i * 22, 28 + s * 14, 14, 8, s % 2 ? paper_dark : red_dark);
            }
            fill_rect(im, 90, fl + 10, 70, 8, wood);
            fill_rect(im, 95, fl + 18, 4, 20, wood_dark);
            fill_rect(im, 150, fl + 18, 4, 20, wood_dark);
            fill_rect(im, 110, fl + 4, 16, 6, white);
            break;
        }
        case 6: {  // plaza with a fountain
            paint_sky(im, 80, sky, sky_light);
            clouds(im, 5, 40, 61, white);
            house(im, {10, 40, 40, 40, paper, red});
            house(im, {170, 36, 44, 44, Rgba(230, 220, 200), blue});
            house(im, {60, 46, 30, 34, Rgba(220, 208, 180), green_dark});
            // Ground below row 80: a checkerboard of 8-pixel paving tiles in two sand tones.
            for (int y = 80; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    im.set(x, y, ((x / 8 + y / 8) % 2) ? sand : Rgba(208, 188, 136));
            fill_ellipse(im, 112, 118, 40, 14, stone);
            fill_ellipse(im, 112, 116, 34, 10, water);
            fill_rect(im, 109, 92, 6, 24, stone);
            fill_circle(im, 112, 90, 5, sky_light);
            tree(im, 150, 88, 20, green);
            break;
        }
        case 7: {  // bar
            int fl = room(im, Rgba(120, 80, 60), wood_dark, 71);
            // Eight bottles with colours cycling by i % 3: a 6 × 14 body with a 2 × 4 neck above
            // it. Their bottoms at row 44 sit on the shelf drawn next.
            for (int i = 0; i < 8; ++i) {
                Rgba b = i % 3 == 0 ? green : i % 3 == 1 ? red_dark : gold_dark;
                fill_rect(im, 20 + i * 12, 30, 6, 14, b);
                fill_rect(im, 22 + i * 12, 26, 2, 4, b);
            }
            fill_rect(im, 14, 45, 110, 3, wood_light);
            counter(im, 10, fl + 4, 130);
            table(im, 180, fl + 20);
            fill_circle(im, 60, 8, 4, gold_light);
            fill_circle(im, 160, 8, 4, gold_light);
            break;
        }
        case 8: {  // town hall
            paint_sky(im, 110, sky, sky_light);
            clouds(im, 3, 30, 81, white);
            fill_rect(im, 30, 40, 164, 70, Rgba(232, 224, 204));
            fill_polygon(im, {{24, 42}, {112, 12}, {200, 42}}, blue_dark);
            // Eight columns at x = 40, 60, …, 180.
            for (int x = 40; x < 190; x += 20) fill_rect(im, x, 48, 8, 62, white);
            fill_rect(im, 100, 80, 24, 30, wood_dark);
            fill_circle(im, 112, 28, 6, gold);
            grass_field(im, 110, green_light, grass, 83);
            // A sandy path runs from the door to the bottom edge.
            fill_rect(im, 96, 110, 32, 50, sand);
            break;
        }
        case 9: {  // dungeon entrance in the wilds
            paint_sky(im, 80, Rgba(120, 110, 150), Rgba(200, 170, 160));
            hills(im, 70, 30, 0.02, 91, Rgba(100, 90, 100), Rgba(130, 120, 130));
            grass_field(im, 110, Rgba(120, 140, 80), Rgba(90, 110, 70), 93);
            fill_polygon(im, {{60, 130}, {80, 60}, {112, 40}, {144, 60}, {164, 130}}, stone);
            // The dark cave mouth is drawn over the rock, with two red dots inside it.
            fill_ellipse(im, 112, 120, 22, 34, night);
            fill_circle(im, 104, 104, 2, red);
            fill_circle(im, 120, 104, 2, red);
            tree(im, 30, 130, 26, green_dark);
            tree(im, 196, 134, 22, green_dark);
            break;
        }
        default: {  // festival night
            paint_sky(im, 120, night, blue_dark);
            Rng r(101);
            // Sixty stars in the top 100 rows, placed from a fixed seed.
            for (int i = 0; i < 60; ++i) im.set(r.range(W), r.range(100), white);
            for (int k = 0; k < 3; ++k) {
                // Bursts at x = 50, 112 and 174, with heights alternating 30, 46, 30.
                int cx = 50 + k * 62, cy = 30 + (k % 2) * 16;
                Rgba c = k == 0 ? gold : k == 1 ? pink : sky;
                for (int a = 0; a < 12; ++a) {
                    // Twelve rays 30° apart, each 14 pixels long.
                    double t = a * M_PI / 6;
                    line(im, cx, cy, int(cx + 14 * std::cos(t)), int(cy + 14 * std::sin(t)), c);
                }
            }
            house(im, {20, 90, 40, 30, Rgba(200, 180, 150), red_dark});
            house(im, {150, 84, 50, 36, Rgba(200, 180, 150), blue_dark});
            grass_field(im, 120, Rgba(60, 80, 70), Rgba(44, 60, 56), 103);
            for (int x = 0; x < W; x += 12)
                fill_circle(im, x + 6, 80 + (x / 12 % 2) * 3, 2.5, x % 24 ? orange : gold_light);
            // The lantern string, drawn over the tops of the lanterns.
            line(im, 0, 78, W, 78, wood_dark);
            break;
        }
    }
    return im;
}

}  // namespace

// Interiors are numbered 01–03 and backgrounds by their case number 04–10. Shop fronts are
// numbered by level + 1, 01–05.
void make_scenery(Output& out) {
    char name[64];
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "system/内装%02d.jpg", i + 1);
        save_image(out, name, interior(i));
    }
    for (int n = 4; n <= 10; ++n) {
        std::snprintf(name, sizeof name, "system/背景%02d.jpg", n);
        save_image(out, name, background(n));
    }
    for (int level = 0; level < 5; ++level) {
        Image im(W, H);
        shop_front(im, level, false);
        std::snprintf(name, sizeof name, "system/外観%02d.jpg", level + 1);
        save_image(out, name, im);
    }
}

}  // namespace assets
