// Emotion marks (File/system/emo.bmp): 20 pieces of 14 x 18, 5 across and
// 4 down, each a small white bubble with a sign, shown over a figure's head.
//   0 !   1 ?   2 heart   3 anger   4 sweat   5 note   6 ...   7 idea
//   8 tears   9 sparkle   10 steam   11/12/13 the three stages of a thought
//   ("...", "..", ".", shown 13 -> 12 -> 11)   14..19 condition faces:
//   splendid, good, normal, poor, tired, resting.
#include <cmath>

#include "tools/assets/families.h"
#include "tools/assets/palette.h"

namespace assets {

namespace {

using namespace pal;
// Size of each mark; the sheet is 5 × 4 of them, 70 × 72 pixels.
constexpr int W = 14, H = 18;

// The round body fills the top 14 rows around (7, 7), and the triangular tail reaches down to y
// 16.5 in the 18-pixel-high cell.
void bubble(Image& im, Rgba fill) {
    fill_ellipse(im, 7, 7, 6.5, 6.5, fill);
    fill_polygon(im, {{5, 12}, {9, 12}, {6, 16.5}}, fill);
}

// Centres the glyph across the width and within the 14-pixel bubble body rather than the whole
// cell; dy then lifts or lowers it.
void text_mark(Image& im, const char* t, Rgba c, int size, int dy = 0) {
    Image g = render_text(t, size, c, Face::Gothic, true);
    blit(im, g, (W - g.w) / 2, (14 - g.h) / 2 + dy);
}

// A filled disc with two 2 × 2 eyes. Mouth 0 to 3 picks big smile, smile, flat or frown; any other
// value draws the open tired mouth.
void face(Image& im, Rgba c, int mouth) {
    fill_circle(im, 7, 7, 5.5, c);
    fill_rect(im, 4, 5, 2, 2, ink);
    fill_rect(im, 8, 5, 2, 2, ink);
    switch (mouth) {
        case 0:
            fill_polygon(im, {{3.5, 8}, {10.5, 8}, {7, 11.5}}, red_dark);
            break;  // big smile
        case 1:
            line(im, 4, 9, 6, 10, ink);
            line(im, 7, 10, 9, 9, ink);
            break;  // smile
        case 2:
            fill_rect(im, 5, 9, 4, 1, ink);
            break;  // flat
        case 3:
            line(im, 4, 10, 6, 9, ink);
            line(im, 7, 9, 9, 10, ink);
            break;  // frown
        default:
            fill_rect(im, 5, 9, 4, 2, ink);
            break;  // open, tired
    }
}

Image mark(int i) {
    Image im(W, H);
    // Marks 0 to 13 sit in the white bubble; the condition faces from 14 on are drawn without one.
    if (i < 14) bubble(im, white);
    switch (i) {
        case 0:
            text_mark(im, "!", red, 12);
            break;
        case 1:
            text_mark(im, "?", blue, 12);
            break;
        case 2:
            fill_circle(im, 5, 6, 2.3, pink);
            fill_circle(im, 9, 6, 2.3, pink);
            fill_polygon(im, {{2.7, 7}, {11.3, 7}, {7, 11.5}}, pink);
            break;
        case 3:  // anger vein
            for (int k = 0; k < 4; ++k) {
                // Four strokes at 45°, 135°, 225° and 315°, each from radius 1.5 to radius 4
                // around the bubble centre.
                double a = k * M_PI / 2 + M_PI / 4;
                thick_line(im, int(7 + 1.5 * std::cos(a)), int(7 + 1.5 * std::sin(a)),
                           int(7 + 4 * std::cos(a)), int(7 + 4 * std::sin(a)), 2, red);
            }
            break;
        case 4:  // sweat drop
            fill_polygon(im, {{8, 2.5}, {10.5, 8}, {5.5, 8}}, sky);
            fill_circle(im, 8, 8.5, 2.6, sky);
            // A single white pixel as the drop's highlight.
            im.set(7, 8, white);
            break;
        case 5:  // a note
            fill_circle(im, 5.5, 9.5, 2, purple);
            fill_rect(im, 7, 3, 1, 7, purple);
            fill_rect(im, 7, 3, 3, 2, purple);
            break;
        case 6:
            // Mark 6 draws three ink dots at x 3, 6 and 9. Marks 11 to 13 repeat the pattern in
            // steel with three, two and one dots.
            for (int x = 3; x <= 9; x += 3) fill_rect(im, x, 7, 2, 2, ink);
            break;
        case 7:  // idea
            fill_circle(im, 7, 6, 3.5, gold);
            fill_rect(im, 6, 9, 3, 2, steel_dark);
            im.set(6, 5, gold_light);
            break;
        case 8:  // tears
            fill_rect(im, 3, 5, 3, 1, ink);
            fill_rect(im, 8, 5, 3, 1, ink);
            fill_rect(im, 4, 6, 1, 5, sky);
            fill_rect(im, 9, 6, 1, 5, sky);
            break;
        case 9:  // sparkle
            fill_polygon(im,
                         {{7, 1.5},
                          {8.3, 5.7},
                          {12.5, 7},
                          {8.3, 8.3},
                          {7, 12.5},
                          {5.7, 8.3},
                          {1.5, 7},
                          {5.7, 5.7}},
                         gold);
            break;
        case 10:  // steam puffs
            fill_circle(im, 5, 8, 2.5, steel_light);
            fill_circle(im, 9, 6, 3, steel);
            break;
        case 11:
            for (int x = 3; x <= 9; x += 3) fill_rect(im, x, 7, 2, 2, steel_dark);
            break;
        case 12:
            // Two dots at x 4 and 7, so the pair spans 4..8 around the centre.
            for (int x = 4; x <= 7; x += 3) fill_rect(im, x, 7, 2, 2, steel_dark);
            break;
        case 13:
            fill_rect(im, 6, 7, 2, 2, steel_dark);
            break;
        case 14:
            face(im, gold, 0);
            break;
        case 15:
            face(im, gold_light, 1);
            break;
        case 16:
            face(im, white, 2);
            break;
        case 17:
            face(im, sky_light, 3);
            break;
        case 18:
            face(im, Rgba(200, 200, 220), 4);
            fill_circle(im, 12, 3, 1.5, sky);
            break;
        // Any index of 19 or more gets this face. The clear pixels remove the lower row of the
        // left eye, and the z is raised 5 pixels above the text centre.
        default:  // resting: a sleeping face with z
            face(im, Rgba(220, 220, 236), 2);
            fill_rect(im, 4, 6, 2, 1, kClear);
            text_mark(im, "z", blue, 8, -5);
            break;
    }
    // The outline is drawn last, so it traces the finished bubble or face together with its sign.
    outline(im, ink);
    return im;
}

}  // namespace

void make_emotions(Output& out) {
    Image sheet(5 * W, 4 * H);
    // Mark i goes to column i % 5 and row i / 5; mark 7, for example, lands at (28, 18).
    for (int i = 0; i < 20; ++i) blit(sheet, mark(i), (i % 5) * W, (i / 5) * H);
    save_image(out, "system/emo.bmp", sheet);
}

}  // namespace assets
