// Interface pictures: the window skin (11 panel styles), the bitmap font, the
// dot font, the speech-balloon tails and the map markers.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/icon_numbers.h"
#include "tools/assets/catalogue.h"
#include "tools/assets/families.h"
#include "tools/assets/palette.h"

namespace assets {

namespace {

using namespace pal;

// ------------------------------------------------------------ window skin
//
// A style is drawn as one 30 x 30 model panel; its nine 10 x 10 pieces are
// the skin's pieces in reading order. Edges and centre are stretched by the
// game, so they stay uniform along their stretched direction.
struct PanelStyle {
    const char* use;
    Rgba body;
    Rgba border;    // outermost line
    Rgba inner;     // line just inside the border
    // Radius in pixels of the rounded corners, passed to inside_round.
    int radius;     // corner rounding
    // Only the sign is read: it swaps which shade factors go to the lit and the dim side of the
    // bevel band.
    int bevel;      // +1 raised, -1 inset, 0 flat
    // Blended into the body over rows 2 to 8. Those rows fall inside the top pieces, which are
    // stretched only sideways, so the band stays uniform.
    Rgba top_band;  // a band along the top edge (alpha 0: none)
};

// The index is the style number: style s fills rows 30·s to 30·s + 29 of the skin, and panel()
// picks a style by style % 11, so this order is the layout the skin file exposes.
const PanelStyle kStyles[11] = {
    {"dark dialog", Rgba(44, 40, 72, 235), ink, gold, 4, 0, kClear},
    {"message box", Rgba(40, 64, 140, 235), ink, white, 4, 0, kClear},
    {"button (hover / normal)", gold_light, gold_dark, white, 3, 1, kClear},
    {"window body", paper, wood_dark, wood_light, 3, 0, kClear},
    {"info box / highlighted button", Rgba(60, 64, 96, 230), ink, steel_dark, 2, -1, kClear},
    {"title strip", Rgba(56, 88, 168), ink, sky, 4, 0, Rgba(120, 160, 232)},
    {"small box, cell, balloon", white, ink, white, 2, 0, kClear},
    {"command button, label", steel_light, steel_dark, white, 3, 1, kClear},
    {"tab", Rgba(176, 168, 156), wood_dark, Rgba(208, 200, 188), 2, 1, kClear},
    {"tab selected", Rgba(255, 214, 150), orange, gold_light, 2, 1, kClear},
    {"button", Rgba(236, 220, 170), wood, white, 3, 1, kClear},
};

bool inside_round(int x, int y, int w, int h, int r) {
    auto corner = [&](int cx, int cy) {
        double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        return dx * dx + dy * dy <= r * r;
    };
    if (x < r && y < r) return corner(r, r);
    if (x >= w - r && y < r) return corner(w - r, r);
    if (x < r && y >= h - r) return corner(r, h - r);
    if (x >= w - r && y >= h - r) return corner(w - r, h - r);
    return x >= 0 && y >= 0 && x < w && y < h;
}

// Paints in layers, each overwriting the last: body, top band, bevel, inner line, border. Pixels
// outside the rounded outline are skipped and keep the blank image's initial value.
Image panel_model(const PanelStyle& s) {
    const int N = 30;
    Image im(N, N);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            if (!inside_round(x, y, N, N, s.radius)) continue;
            // Outer ring: an inside pixel with at least one 4-neighbour outside the rounded shape.
            bool edge1 = !inside_round(x - 1, y, N, N, s.radius) ||
                         !inside_round(x + 1, y, N, N, s.radius) ||
                         !inside_round(x, y - 1, N, N, s.radius) ||
                         !inside_round(x, y + 1, N, N, s.radius);
            // Second ring: pixels not on the outer ring that have a pixel two steps away outside
            // the shape. This gives a one-pixel inner line that follows the rounded corners.
            bool edge2 = !edge1 && (!inside_round(x - 2, y, N, N, s.radius) ||
                                    !inside_round(x + 2, y, N, N, s.radius) ||
                                    !inside_round(x, y - 2, N, N, s.radius) ||
                                    !inside_round(x, y + 2, N, N, s.radius));
            Rgba c = s.body;
            // The blend factor (y - 2) / 7 runs from 0 at row 2 to 6/7 at row 8. Rows 0 and 1 are
            // covered by the two outline rings anyway.
            if (s.top_band.a && y >= 2 && y < 9) c = mix(s.top_band, s.body, (y - 2) / 7.0);
            if (s.bevel) {
                // A two-pixel band inside the border: light on the lit side.
                bool band = x >= 2 && y >= 2 && x < N - 2 && y < N - 2 &&
                            (x < 4 || y < 4 || x >= N - 4 || y >= N - 4);
                if (band) {
                    // Band pixels on both a top/left side and a bottom/right side count as neither
                    // lit nor dim, so they keep the body colour. For example (27, 2) lies on both
                    // the right and the top side.
                    bool lit = (x < 4 || y < 4) && !(x >= N - 4 || y >= N - 4);
                    bool dim = (x >= N - 4 || y >= N - 4) && !(x < 4 || y < 4);
                    // Raised styles brighten the top and left sides (×1.35) and darken the others
                    // (×0.78). Inset styles use 0.72 and 1.2, which flips the lighting.
                    double up = s.bevel > 0 ? 1.35 : 0.72, down = s.bevel > 0 ? 0.78 : 1.2;
                    if (lit) c = shade(s.body, up);
                    if (dim) c = shade(s.body, down);
                }
            }
            // The inner line gets the larger of its own alpha and the body's alpha, so it is never
            // more see-through than the panel it sits on.
            if (edge2) c = with_alpha(s.inner, std::max<int>(s.inner.a, s.body.a));
            if (edge1) c = s.border;
            im.set(x, y, c);
        }
    return im;
}

// Builds a 30-wide strip with the 11 models stacked from top to bottom.
void make_winskin(Output& out) {
    Image skin(30, 30 * 11);
    for (int s = 0; s < 11; ++s) blit(skin, panel_model(kStyles[s]), 0, 30 * s);
    save_image(out, "system/winskin.bmp", skin);
}

// ------------------------------------------------------------ bitmap font
//
// 5 x 7 letter shapes shared by the bitmap font and the dot font.
const char* const kUpper[27][7] = {
    {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // A
    {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."},
    {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."},
    {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."},
    {"#####", "#....", "#....", "####.", "#....", "#....", "#####"},
    {"#####", "#....", "#....", "####.", "#....", "#....", "#...."},
    {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"},
    {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},
    {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {"..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##.."},
    {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"},
    {"#....", "#....", "#....", "#....", "#....", "#....", "#####"},
    {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"},
    {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"},
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."},
    {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"},
    {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},
    {".####", "#....", "#....", ".###.", "....#", "....#", "####."},
    {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."},
    {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."},
    {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."},
    {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"},
    {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."},
    {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"},
    {".###.", ".#...", ".#...", ".#...", ".#...", ".#...", ".###."},  // [
};
// Shared by both fonts. Row 0 is the top of the glyph and '#' marks a set pixel.
const char* const kDigits[10][7] = {
    {".###.", "#..##", "#.#.#", "#.#.#", "##..#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {"####.", "....#", "....#", ".###.", "....#", "....#", "####."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."},
};
const char* const kPlus[7] = {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."};
const char* const kMinus[7] = {".....", ".....", ".....", "#####", ".....", ".....", "....."};
const char* const kQuestion[7] = {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."};
// Used as glyph 29, the thousands mark.
const char* const kComma[7] = {".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."};

// Draws a 5 x 7 shape with a one-pixel outline (8 neighbours) into a tile.
void outlined_glyph(Image& im, int ox, int oy, const char* const rows[7], Rgba fill, Rgba edge,
                    Rgba low) {
    // Reads only inside the 5 × 7 grid. The loops below step one pixel past every side, so
    // out-of-range cells must report off rather than read past the strings.
    auto on = [&](int x, int y) { return x >= 0 && y >= 0 && x < 5 && y < 7 && rows[y][x] == '#'; };
    // Scanning from −1 to 7 and −1 to 5 covers the 7 × 9 area that the outline can reach around
    // the shape.
    for (int y = -1; y <= 7; ++y)
        for (int x = -1; x <= 5; ++x) {
            if (on(x, y)) {
                // The two bottom rows of the shape take the low colour, giving each letter a
                // darker foot.
                im.set(ox + x, oy + y, y >= 5 ? low : fill);
                continue;
            }
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) near = near || on(x + dx, y + dy);
            if (near) im.set(ox + x, oy + y, edge);
        }
}

// The sheet is 10 cells of 10 × 10 per row, and 60 glyphs fill 6 rows.
void make_bitmap_font(Output& out) {
    // Glyphs: 0..25 A-Z, 26 +, 27 -, 28 ?, 29 thousands mark, 30..59 the
    // digits in styles 0 (white), 1 (gold) and 2 (pale red).
    Image sheet(100, 60);
    auto cell = [&](int g, const char* const rows[7], Rgba fill, Rgba low) {
        // Glyph g goes to column g % 10 and row g / 10, drawn 2 pixels right and 1 pixel down in
        // its cell so the outline stays inside it. Example: g = 29 has its origin at (92, 21), and
        // its outline spans x 91–97 and y 20–28.
        outlined_glyph(sheet, (g % 10) * 10 + 2, (g / 10) * 10 + 1, rows, fill, ink, low);
    };
    // Only the first 26 shapes of kUpper are used here; entry 26 is not drawn into this font.
    for (int i = 0; i < 26; ++i) cell(i, kUpper[i], white, steel_light);
    cell(26, kPlus, white, steel_light);
    cell(27, kMinus, white, steel_light);
    cell(28, kQuestion, white, steel_light);
    cell(29, kComma, white, steel_light);
    // Each style pairs a main fill with the colour of the two bottom rows.
    const Rgba fills[3][2] = {
        {white, steel_light}, {gold_light, gold}, {Rgba(255, 190, 180), pink}};
    for (int style = 0; style < 3; ++style)
        for (int d = 0; d < 10; ++d)
            cell(30 + 10 * style + d, kDigits[d], fills[style][0], fills[style][1]);
    save_image(out, "system/font.bmp", sheet);
}

// --------------------------------------------------------------- dot font
//
// 8 x 8 cells: 0..9 digits, 10..36 "A".."[", 40..66 "a".."{", and the
// emblem pieces 76, 66, 68, 37, 68, 77 (left wing, star, spark, jewel, spark,
// right wing). Lower-case letters sit on the same baseline as the digits.
const char* const kLower[26][8] = {
    {".....", ".....", ".###.", "....#", ".####", "#...#", ".####", "....."},  // a
    {"#....", "#....", "####.", "#...#", "#...#", "#...#", "####.", "....."},
    {".....", ".....", ".###.", "#....", "#....", "#....", ".###.", "....."},
    {"....#", "....#", ".####", "#...#", "#...#", "#...#", ".####", "....."},
    {".....", ".....", ".###.", "#...#", "#####", "#....", ".###.", "....."},
    {"..##.", ".#...", "####.", ".#...", ".#...", ".#...", ".#...", "....."},
    {".....", ".....", ".####", "#...#", "#...#", ".####", "....#", ".###."},
    {"#....", "#....", "####.", "#...#", "#...#", "#...#", "#...#", "....."},
    {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###.", "....."},
    {"...#.", ".....", "..##.", "...#.", "...#.", "...#.", "#..#.", ".##.."},
    {"#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "....."},
    {".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###.", "....."},
    {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#", "....."},
    {".....", ".....", "####.", "#...#", "#...#", "#...#", "#...#", "....."},
    {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###.", "....."},
    {".....", ".....", "####.", "#...#", "#...#", "####.", "#....", "#...."},
    {".....", ".....", ".####", "#...#", "#...#", ".####", "....#", "....#"},
    {".....", ".....", "#.##.", "##...", "#....", "#....", "#....", "....."},
    {".....", ".....", ".####", "#....", ".###.", "....#", "####.", "....."},
    {".#...", ".#...", "####.", ".#...", ".#...", ".#..#", "..##.", "....."},
    {".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#", "....."},
    {".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#..", "....."},
    {".....", ".....", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#.", "....."},
    {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "....."},
    {".....", ".....", "#...#", "#...#", "#...#", ".####", "....#", ".###."},
    {".....", ".....", "#####", "...#.", "..#..", ".#...", "#####", "....."},
};

// Draws a shape without an outline, starting 1 pixel into its 8 × 8 cell. The last two rows of the
// shape are shaded to 85 %. For 7-row shapes those are rows 5 and 6; for the 8-row lower case they
// are rows 6 and 7, which holds the descenders.
void dot_glyph(Image& im, int g, const char* const* rows, int n_rows, Rgba c) {
    int ox = (g % 10) * 8 + 1, oy = (g / 10) * 8;
    for (int y = 0; y < n_rows; ++y)
        for (int x = 0; x < 5; ++x)
            if (rows[y][x] == '#') im.set(ox + x, oy + y, y >= n_rows - 2 ? shade(c, 0.85) : c);
}

// 10 columns by 8 rows of 8 × 8 cells, 80 cells in all.
void make_dot_font(Output& out) {
    Image sheet(80, 64);
    Rgba c = white;
    for (int d = 0; d < 10; ++d) dot_glyph(sheet, d, kDigits[d], 7, c);
    // All 27 upper shapes, the bracket included, fill cells 10 to 36.
    for (int i = 0; i < 27; ++i) dot_glyph(sheet, 10 + i, kUpper[i], 7, c);
    // 26 lower-case letters fill cells 40 to 65.
    for (int i = 0; i < 26; ++i) dot_glyph(sheet, 40 + i, kLower[i], 8, c);
    // The emblem: wing, star, spark, jewel, spark, wing.
    auto cell_origin = [](int g) { return std::make_pair((g % 10) * 8, (g / 10) * 8); };
    // Cell 76 starts at (48, 56).
    auto [wx, wy] = cell_origin(76);
    draw_ascii(sheet, wx, wy,
               {"........", "##......", "####....", "######..", ".#######", "..######", "...#####",
                "....###."},
               {{'#', gold}});
    // Cell 77 starts at (56, 56), the mirror image of the left wing.
    auto [rx, ry] = cell_origin(77);
    draw_ascii(sheet, rx, ry,
               {"........", "......##", "....####", "..######", "#######.", "######..", "#####...",
                ".###...."},
               {{'#', gold}});
    // Cell 66 starts at (48, 48).
    auto [sx, sy] = cell_origin(66);
    draw_ascii(sheet, sx, sy,
               {"...#....", "...#....", "..###...", "#######.", "..###...", ".##.##..", ".#...#..",
                "........"},
               {{'#', gold_light}});
    // Cell 68 starts at (64, 48). The spark is drawn once; the emblem order uses it on both sides
    // of the jewel.
    auto [px, py] = cell_origin(68);
    draw_ascii(sheet, px, py,
               {"........", "........", "...#....", "..#.#...", "...#....", "........", "........",
                "........"},
               {{'#', sky_light}});
    // Cell 37 starts at (56, 24), just after the last upper-case shape.
    auto [jx, jy] = cell_origin(37);
    draw_ascii(sheet, jx, jy,
               {"..####..", ".#LLLL#.", "#LLRRRR#", "#LRRRRR#", "#RRRRRD#", ".#RRDD#.", "..#DD#..",
                "...##..."},
               {{'#', gold}, {'L', Rgba(255, 160, 160)}, {'R', red}, {'D', red_dark}});
    save_image(out, "system/dot_font.bmp", sheet);
}

// --------------------------------------------------------------- balloons
void make_balloons(Output& out) {
    // Tails of the speech balloons: 0 points down (balloon above the
    // figure), 1 points up (balloon below). Open on the balloon's side.
    Image down(kBalloonW, kBalloonH);
    // The triangle's wide side lies along row 0, where it meets the balloon. Its point is at (6,
    // 13).
    fill_polygon(down, {{3, 0}, {12, 0}, {6, 13}}, white);
    // Only the two slanted sides are outlined, so the top stays open into the balloon.
    line(down, 3, 0, 6, 13, ink);
    line(down, 12, 0, 7, 13, ink);
    // A second line one pixel to the left thickens the left side to two pixels.
    line(down, 2, 0, 5, 13, ink);
    save_image(out, "system/huki_00.bmp", down);
    Image up(kBalloonW, kBalloonH);
    // Vertical flip: row y of the upward tail copies row kBalloonH − 1 − y of the downward one, so
    // its open side ends up at the bottom.
    for (int y = 0; y < kBalloonH; ++y)
        for (int x = 0; x < kBalloonW; ++x) up.set(x, y, down.get(x, kBalloonH - 1 - y));
    save_image(out, "system/huki_01.bmp", up);
}

// ------------------------------------------------------------ map markers
//
// Kinds: 0 town, 1 forest, 2 cave, 3 ruins, 4 tower, 5 mountain, 6 volcano,
// 7 castle (every tenth level), 8 boss.
void marker_shape(Image& im, int kind) {
    // Any kind from 8 upward falls through to the default skull.
    switch (kind) {
        case 0:  // town: three houses
            fill_rect(im, 3, 12, 7, 8, paper);
            fill_polygon(im, {{2, 12.5}, {6.5, 7}, {11, 12.5}}, red);
            fill_rect(im, 12, 10, 8, 10, paper);
            fill_polygon(im, {{11, 10.5}, {16, 4}, {21, 10.5}}, blue);
            fill_rect(im, 5, 15, 2, 5, wood_dark);
            fill_rect(im, 15, 14, 2, 6, wood_dark);
            break;
        case 1:  // forest
            for (int i = 0; i < 3; ++i) {
                // The middle tree stands 3 pixels higher and is drawn in lighter green than its
                // neighbours.
                double x = 6 + i * 6, y = i == 1 ? 5 : 8;
                fill_polygon(im, {{x, y}, {x + 5, y + 10}, {x - 5, y + 10}},
                             i == 1 ? green : green_dark);
                // A 2-pixel trunk hangs under the centre of each triangle's base line.
                fill_rect(im, int(x) - 1, int(y) + 10, 2, 3, wood);
            }
            break;
        case 2:  // cave
            fill_polygon(im, {{1, 21}, {5, 8}, {12, 3}, {19, 8}, {23, 21}}, stone);
            fill_ellipse(im, 12, 18, 5, 7, night);
            break;
        case 3:  // ruins
            fill_rect(im, 3, 8, 4, 13, stone);
            fill_rect(im, 17, 5, 4, 16, stone);
            fill_rect(im, 10, 14, 4, 7, stone);
            fill_rect(im, 2, 6, 7, 2, steel);
            fill_rect(im, 16, 3, 7, 2, steel);
            break;
        case 4:  // tower
            fill_rect(im, 8, 6, 8, 16, steel);
            fill_polygon(im, {{6, 7}, {12, 0}, {18, 7}}, purple);
            fill_rect(im, 11, 10, 2, 3, night);
            fill_rect(im, 10, 17, 4, 5, wood_dark);
            break;
        case 5:  // mountain
            fill_polygon(im, {{0, 21}, {9, 5}, {14, 12}, {17, 8}, {24, 21}}, brown);
            fill_polygon(im, {{9, 5}, {12, 10}, {6, 10}}, white);
            break;
        case 6:  // volcano
            fill_polygon(im, {{0, 21}, {8, 7}, {16, 7}, {24, 21}}, Rgba(96, 64, 60));
            fill_polygon(im, {{8, 7}, {16, 7}, {14, 11}, {10, 11}}, orange);
            fill_circle(im, 12, 4, 2.5, steel);
            fill_circle(im, 15, 2, 2, steel_light);
            break;
        case 7:  // castle
            fill_rect(im, 3, 9, 18, 12, steel_light);
            // Battlements at x = 3, 7, 11, 15 and 19, each 2 pixels wide.
            for (int x = 3; x < 21; x += 4) fill_rect(im, x, 7, 2, 2, steel_light);
            fill_rect(im, 9, 3, 6, 6, steel_light);
            fill_rect(im, 11, 0, 1, 4, wood_dark);
            fill_polygon(im, {{12, 0}, {16, 1.5}, {12, 3}}, red);
            fill_ellipse(im, 12, 18, 3, 4, night);
            break;
        default:  // boss: a horned skull
            fill_polygon(im, {{2, 2}, {7, 8}, {5, 10}}, paper);
            fill_polygon(im, {{22, 2}, {17, 8}, {19, 10}}, paper);
            fill_circle(im, 12, 11, 8, white);
            fill_rect(im, 8, 17, 8, 5, white);
            fill_rect(im, 7, 9, 4, 4, red);
            fill_rect(im, 13, 9, 4, 4, red);
            fill_rect(im, 10, 18, 1, 4, steel);
            fill_rect(im, 13, 18, 1, 4, steel);
            break;
    }
}

// Each kind yields two pictures from the same shape, so the discovered and undiscovered markers
// have matching silhouettes.
void make_markers(Output& out) {
    for (int kind = 0; kind < 9; ++kind) {
        Image shown(kMoveFrameSize, kMoveFrameSize);
        marker_shape(shown, kind);
        // Shading comes before the outline, so the ink outline keeps its colour.
        bevel_shading(shown);
        outline(shown, ink);
        // Undiscovered: the same outline as a fog-grey silhouette with a "?".
        Image fog(kMoveFrameSize, kMoveFrameSize);
        marker_shape(fog, kind);
        // Every pixel with any coverage becomes one flat grey, which removes the shape's colours.
        // The bevel shading is not applied to this copy.
        for (Rgba& p : fog.px)
            if (p.a) p = Rgba(120, 124, 140);
        outline(fog, ink);
        Image q = render_outlined("?", 14, white, ink, 1, Face::Gothic, true);
        // Integer centring, moved 2 pixels down.
        blit(fog, q, (kMoveFrameSize - q.w) / 2, (kMoveFrameSize - q.h) / 2 + 2);
        char name[64];
        // Discovered and undiscovered markers are numbered from two separate bases, each offset by
        // kind and zero-padded to two digits.
        std::snprintf(name, sizeof name, "system/move_%02d.png",
                      marker_image::kDiscoveredFirst + kind);
        save_image(out, name, shown);
        std::snprintf(name, sizeof name, "system/move_%02d.png",
                      marker_image::kUndiscoveredFirst + kind);
        save_image(out, name, fog);
    }
}

}  // namespace

// Rebuilds a w × h panel from a style's 30 × 30 model the way the game stretches a nine-piece
// skin. It can be used to preview a panel at any size.
Image panel(int style, int w, int h) {
    // Nine pieces as the game draws them: corners as they are, edges and
    // centre stretched.
    Image model = panel_model(kStyles[style % 11]);
    Image out(w, h);
    auto piece_px = [&](int px, int py) {
        // Left 10 columns copy model columns 0–9, the right 10 copy 20–29, and the middle scales
        // into 10–19. Example for w = 50: px 25 gives 10 + 15·10/30 = 15, and px 45 gives 20 + 5 =
        // 25. max(1, …) avoids division by zero when w = 20. When w < 20 the left test wins first:
        // for w = 15, px 12 gives 20 + 7 = 27.
        int sx = px < 10        ? px
                 : px >= w - 10 ? 20 + (px - (w - 10))
                                : 10 + (px - 10) * 10 / std::max(1, w - 20);
        int sy = py < 10        ? py
                 : py >= h - 10 ? 20 + (py - (h - 10))
                                : 10 + (py - 10) * 10 / std::max(1, h - 20);
        return model.get(sx, sy);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.set(x, y, piece_px(x, y));
    return out;
}

// The five generators write separate files and none reads another's output.
void make_interface(Output& out) {
    make_winskin(out);
    make_bitmap_font(out);
    make_dot_font(out);
    make_balloons(out);
    make_markers(out);
}

}  // namespace assets
