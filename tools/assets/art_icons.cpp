// The general icon set (File/icon2/s_NNN.png): pictures of 16 x 16, each
// drawn for the role app/icon_numbers.h gives its number. Every icon is built
// from a few shapes and then gets the common ink outline, so the set reads
// as one family at 1x and 2x.
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include "app/icon_numbers.h"
#include "tools/assets/catalogue.h"
#include "tools/assets/families.h"
#include "tools/assets/palette.h"

namespace assets {

namespace {

using namespace pal;
// Side of every general icon in pixels. The glyph centring and general_icon's copy and border
// loops use S, but the shape coordinates below are fixed numbers written for the 16-pixel square
// named in the file's opening comment, so changing kGeneralIconSize alone would move only part of
// each drawing.
constexpr int S = kGeneralIconSize;

// ---------------------------------------------------------------- helpers

void coin(Image& im, double cx, double cy, double r) {
    // The full disc is drawn in gold_dark, then a disc one pixel smaller is shifted half a pixel
    // up and left over it, so a dark crescent stays along the lower right as the coin's rim.
    fill_circle(im, cx, cy, r, gold_dark);
    fill_circle(im, cx - 0.5, cy - 0.5, r - 1, gold);
    // The slot is one pixel wide and int(r) tall, starting at int(cy - r/2); int() truncates, so
    // coin(im, 6, 10, 5) puts it at x=5 on rows 7 to 11 and the highlight pixel below at (3, 7).
    fill_rect(im, int(cx - 1), int(cy - r / 2), 1, int(r), gold_dark);
    im.set(int(cx - r / 2), int(cy - r / 2), gold_light);
}

// Renders the text in the Gothic face at the given pixel size and centres it in the S-square
// before adding dx, dy. Integer division rounds down, so a 9-pixel-wide render lands at x =
// (16-9)/2 = 3, half a pixel left of true centre.
void glyph(Image& im, const char* text, Rgba c, int size, int dx = 0, int dy = 0) {
    Image g = render_text(text, size, c, Face::Gothic, true);
    blit(im, g, (S - g.w) / 2 + dx, (S - g.h) / 2 + dy);
}

// A round token that fills most of the square: a radius-7 disc in shade(c, 0.75) lies behind a
// radius-6.3 disc of c set 0.4 pixels up and left, so the first shows mainly as a rim at the lower
// right. The glyph-based role, help and event icons and weekday draw on it.
void badge(Image& im, Rgba c) {
    fill_circle(im, 8, 8, 7, shade(c, 0.75));
    fill_circle(im, 7.6, 7.6, 6.3, c);
}

// A white sheet with one-pixel steel rules on every second row, inset two pixels on each side.
// Rules start three rows down and continue while j < y+h-2, so page(im, 2, 1, 12, 14) rules rows
// 4, 6, 8, 10 and 12 across x 4 to 11.
void page(Image& im, int x, int y, int w, int h) {
    fill_rect(im, x, y, w, h, white);
    for (int j = y + 3; j < y + h - 2; j += 2) fill_rect(im, x + 2, j, w - 4, 1, steel);
}

// Shoulders are drawn first, then the skin disc and the hair, so the head sits on top of the body.
// Callers pass (x, y) as the top-left of a bust about 10 pixels wide and 12 tall.
void person(Image& im, int x, int y, Rgba body, Rgba hair) {
    // A bust: head at (x+3..x+7, y..y+4), shoulders below.
    fill_ellipse(im, x + 5, y + 8.5, 5, 3.5, body);
    fill_rect(im, x, y + 8, 10, 4, body);
    fill_circle(im, x + 5, y + 3.5, 3, skin);
    fill_rect(im, x + 2, y, 6, 2, hair);
    // These two single hair pixels sit one row below the hair strip, at its outer columns, and
    // frame the sides of the face.
    im.set(x + 2, y + 2, hair);
    im.set(x + 7, y + 2, hair);
}

// A seven-point polygon pointing right: a shaft from x=2 to 8 between mid-2 and mid+3, and a head
// from x=8 to the tip at (14, mid+0.5) that spans y0 to y1+1. With the defaults, mid = (3+12)/2 =
// 7, so the shaft covers y 5 to 10 and the head y 3 to 13.
void arrow_right(Image& im, Rgba c, int y0 = 3, int y1 = 12) {
    int mid = (y0 + y1) / 2;
    fill_polygon(im,
                 {{2, mid - 2.0},
                  {8, mid - 2.0},
                  {8, double(y0)},
                  {14, mid + 0.5},
                  {8, double(y1 + 1)},
                  {8, mid + 3.0},
                  {2, mid + 3.0}},
                 c);
}

// A two-pixel blade runs from lower left to upper right, with a one-pixel steel_light edge drawn
// over it. A crossguard in the hilt colour crosses the blade's base, and a wood_dark grip points
// toward the lower-left corner. The category, attack-key and attack-stat icons pass different
// blade and hilt colours.
void sword_shape(Image& im, Rgba blade, Rgba hilt) {
    thick_line(im, 4, 11, 12, 3, 2, blade);
    line(im, 5, 11, 12, 4, steel_light);
    thick_line(im, 2, 9, 6, 13, 2, hilt);
    thick_line(im, 2, 13, 4, 11, 2, wood_dark);
}

// The rim polygon is drawn first. The inner polygon, 1.5 pixels in on the top and sides with its
// point raised from 14.5 to 12.8, then covers it, leaving only a band of rim colour.
void shield_shape(Image& im, Rgba c, Rgba rim) {
    fill_polygon(im, {{2, 2}, {14, 2}, {14, 8}, {8, 14.5}, {2, 8}}, rim);
    fill_polygon(im, {{3.5, 3.5}, {12.5, 3.5}, {12.5, 8}, {8, 12.8}, {3.5, 8}}, c);
}

// The red and blue ribbon strips are drawn first so that the disc centred at (8, 10.5) covers
// their lower ends. The five-pointed star in shade(c, 1.35) is a fixed ten-vertex polygon laid on
// the inner disc.
void medal(Image& im, Rgba c) {
    fill_polygon(im, {{4, 0}, {7, 0}, {9, 6}, {6, 6}}, red);
    fill_polygon(im, {{9, 0}, {12, 0}, {10, 6}, {7, 6}}, blue);
    fill_circle(im, 8, 10.5, 5, shade(c, 0.7));
    fill_circle(im, 7.7, 10.2, 4, c);
    fill_polygon(im,
                 {{7.7, 7.5},
                  {8.6, 9.6},
                  {10.6, 9.8},
                  {9.0, 11.0},
                  {9.6, 13.0},
                  {7.7, 11.8},
                  {5.8, 13.0},
                  {6.4, 11.0},
                  {4.8, 9.8},
                  {6.8, 9.6}},
                 shade(c, 1.35));
}

// Ten vertices alternate between radius r and 0.45·r in 36-degree steps, starting straight up at
// angle -π/2 because y grows downward. For r = 8, as in kFeatured, the points reach 8 pixels out
// and the notches 3.6.
void star(Image& im, double cx, double cy, double r, Rgba c) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + i * M_PI / 5;
        double rr = i % 2 ? r * 0.45 : r;
        pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    fill_polygon(im, pts, c);
}

// Three overlapping discs make the puffs, and a flat rectangle 11 wide and 3 tall under them gives
// a straight base. (x, y) is a reference corner; the middle puff reaches up to y-1.
void cloud(Image& im, double x, double y, Rgba c) {
    fill_circle(im, x + 4, y + 4, 3, c);
    fill_circle(im, x + 8, y + 2.5, 3.5, c);
    fill_circle(im, x + 11, y + 4.5, 2.5, c);
    fill_rect(im, int(x + 2), int(y + 4), 11, 3, c);
}

// The shackle is a steel ring centred at (8, 6). The body rectangle starts at row 6 and covers the
// ring's lower half, so only the arch shows above it. A lighter top row and a two-by-three ink
// keyhole follow.
void padlock(Image& im, Rgba body) {
    ring(im, 8, 6, 4.5, 2.5, steel);
    fill_rect(im, 3, 6, 10, 8, body);
    fill_rect(im, 3, 6, 10, 1, shade(body, 1.3));
    fill_rect(im, 7, 9, 2, 3, ink);
}

// Eight tooth discs of radius 1.8 sit at 45-degree steps on a 5.5-pixel circle, so the teeth reach
// about 7.3 pixels from the centre. The radius-5 body and the hub in shade(c, 0.55) are drawn
// after the teeth so they cover the teeth's inner halves.
void gear(Image& im, Rgba c) {
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        fill_circle(im, 8 + 5.5 * std::cos(a), 8 + 5.5 * std::sin(a), 1.8, c);
    }
    fill_circle(im, 8, 8, 5, c);
    fill_circle(im, 8, 8, 2, shade(c, 0.55));
}

// Wooden caps at the top and bottom, a six-point glass shape pinched at row 8 between x 7.5 and
// 8.5, then one sand triangle in the upper bulb and one in the lower.
void hourglass(Image& im) {
    fill_rect(im, 3, 1, 10, 2, wood);
    fill_rect(im, 3, 13, 10, 2, wood);
    fill_polygon(im, {{4, 3}, {12, 3}, {8.5, 8}, {12, 13}, {4, 13}, {7.5, 8}}, sky_light);
    fill_polygon(im, {{5, 4}, {11, 4}, {8, 7}}, sand);
    fill_polygon(im, {{8, 10}, {11, 13}, {5, 13}}, sand);
}

// Two lobes of radius 0.6·r sit half of r left and right of cx and 0.2·r above cy, over a triangle
// from just outside the lobes down to (cx, cy + r). heart(im, 8, 7, 6, …) gives lobes at x 5 and
// 11, y 5.8, radius 3.6, and the point at (8, 13).
void heart(Image& im, double cx, double cy, double r, Rgba c) {
    fill_circle(im, cx - r * 0.5, cy - r * 0.2, r * 0.6, c);
    fill_circle(im, cx + r * 0.5, cy - r * 0.2, r * 0.6, c);
    fill_polygon(im, {{cx - r * 1.05, cy}, {cx + r * 1.05, cy}, {cx, cy + r}}, c);
}

// The tip is at (8, 1), the head's base runs across row 7 from x 2 to 14, and the 5-pixel shaft
// continues down to row 14.
void arrow_up(Image& im, Rgba c) {
    fill_polygon(im, {{8, 1}, {14, 7}, {10.5, 7}, {10.5, 14}, {5.5, 14}, {5.5, 7}, {2, 7}}, c);
}

// Same outline as arrow_up with every y replaced by 16 - y, so the tip lands on row 15 and the
// shaft runs up to row 2.
void arrow_down(Image& im, Rgba c) {
    fill_polygon(im, {{8, 15}, {14, 9}, {10.5, 9}, {10.5, 2}, {5.5, 2}, {5.5, 9}, {2, 9}}, c);
}

// An orange outer tongue with a notch in its left side, then a gold core drawn second so it stays
// on top; kTrend and kGuts both use it.
void flame(Image& im) {
    fill_polygon(im, {{8, 1}, {12, 6}, {13, 10}, {11, 14}, {5, 14}, {3, 10}, {5, 5}, {7, 7}},
                 orange);
    fill_polygon(im, {{8, 6}, {10.5, 10}, {9.5, 13}, {6.5, 13}, {5.5, 10}}, gold);
}

// Two three-pixel diagonals from corner to corner; the second is drawn over the first where they
// cross.
void cross_mark(Image& im, Rgba c) {
    thick_line(im, 3, 3, 12, 12, 3, c);
    thick_line(im, 12, 3, 3, 12, 3, c);
}

// White panel, pale grid columns at x 3, 6, 9 and 12, and a three-segment line in line_c that dips
// at (9, 9) before rising to (13, 4).
void chart(Image& im, Rgba line_c) {
    fill_rect(im, 1, 2, 14, 12, white);
    for (int x = 3; x < 14; x += 3) fill_rect(im, x, 3, 1, 10, sky_light);
    thick_line(im, 2, 11, 6, 8, 2, line_c);
    thick_line(im, 6, 8, 9, 9, 2, line_c);
    thick_line(im, 9, 9, 13, 4, 2, line_c);
}

// The wall comes first, then a roof triangle from x 0.5 to 15.5 whose base at y 7.5 overlaps the
// wall's top row, then a door and two windows painted over the wall.
void building(Image& im, Rgba wall, Rgba roof) {
    fill_rect(im, 2, 7, 12, 8, wall);
    fill_polygon(im, {{0.5, 7.5}, {8, 1}, {15.5, 7.5}}, roof);
    fill_rect(im, 7, 10, 3, 5, wood_dark);
    fill_rect(im, 3, 9, 3, 3, sky);
    fill_rect(im, 11, 9, 2, 3, sky);
}

// The wooden handle is drawn first so that the steel head, a curved bar across the top, lies over
// the handle's upper end. kPickaxeQuota draws it on top of a crate.
void pickaxe_shape(Image& im) {
    thick_line(im, 4, 13, 11, 5, 2, wood);
    fill_polygon(im, {{3, 4}, {7, 1.5}, {12, 2}, {15, 6}, {14, 7}, {11, 4.5}, {7, 3.8}, {4, 5.5}},
                 steel);
}

// The shaft ends at (10, 6), and a steel point with a steel_light half is laid on its end. The
// two-by-two gold collar at (8, 6) covers the joint.
void spear_shape(Image& im) {
    thick_line(im, 2, 14, 10, 6, 2, wood);
    fill_polygon(im, {{9, 5}, {15, 1}, {11, 7}}, steel);
    fill_polygon(im, {{9, 5}, {13, 3}, {11, 7}}, steel_light);
    fill_rect(im, 8, 6, 2, 2, gold);
}

// The handle is drawn first, then the blade polygon over its upper end and a steel_light strip
// along the blade's left edge.
void axe_shape(Image& im) {
    thick_line(im, 5, 14, 12, 2, 2, wood);
    fill_polygon(im, {{10, 4}, {7, 1}, {3, 1}, {1, 5}, {2, 9}, {5, 11}, {9, 8}}, steel);
    fill_polygon(im, {{3, 1}, {1, 5}, {2, 9}, {3.5, 9}, {2.8, 5}, {4, 1.5}}, steel_light);
}

// The limb is plotted point by point rather than with a curve call: 21 samples of t from -1.2 to
// 1.2 radians, with x = round(1 + 8·cos t) and y = round(8 + 7·sin t). The middle sample lands at
// (9, 8) and the ends near x 4 on rows 1 and 15. Each sample also sets the pixel to its right in
// wood_light, making the limb two pixels wide.
void bow_shape(Image& im) {
    for (int i = 0; i <= 20; ++i) {
        double t = -1.2 + 2.4 * i / 20;
        int x = int(std::lround(4 + 8 * std::cos(t) - 3));
        int y = int(std::lround(8 + 7 * std::sin(t)));
        im.set(x, y, wood);
        im.set(x + 1, y, wood_light);
    }
    // The string runs straight down x = 3 between the limb's ends. The arrow shaft, head and red
    // fletching are drawn after it, so they cross over it.
    line(im, 3, 1, 3, 14, white);
    thick_line(im, 3, 8, 14, 8, 1, steel_dark);
    fill_polygon(im, {{12, 6}, {15, 8}, {12, 10}}, steel);
    fill_rect(im, 3, 7, 2, 3, red);
}

// i must be 0 to 6, because it indexes both seven-entry tables. Indices 5 and 6 get a solid blue
// or red badge with a white glyph. Indices 0 to 4 get a white badge whose inner disc is refilled
// with mix(white, colours[i], 0.35), with an ink glyph on top.
void weekday(Image& im, int i) {
    static const char* names[7] = {"月", "火", "水", "木", "金", "土", "日"};
    static const Rgba colours[7] = {paper, red, sky, green, gold, blue, red};
    Rgba c = colours[i];
    badge(im, i == 5 ? blue : i == 6 ? red : white);
    if (i < 5) fill_circle(im, 7.6, 7.6, 6.3, mix(white, c, 0.35));
    glyph(im, names[i], i >= 5 ? white : ink, 11, 0, 0);
}

// A shield in c with rim shade(c, 0.55), plus a mark chosen by shop. draw_icon passes only 0 to 4.
// Shop 4 falls to the default X. It is also the one draw_icon pairs with night, and the only one
// given a steel_light mark instead of white.
void emblem(Image& im, Rgba c, int shop) {
    shield_shape(im, c, shade(c, 0.55));
    Rgba m = shop == 4 ? steel_light : white;
    switch (shop) {
        case 0:
            star(im, 8, 7.5, 3.6, m);
            break;
        case 1:
            fill_circle(im, 8, 7.5, 2.6, m);
            break;
        case 2:
            fill_polygon(im, {{8, 4}, {11, 7.5}, {8, 11}, {5, 7.5}}, m);
            break;
        case 3:
            fill_rect(im, 7, 4, 2, 7, m);
            fill_rect(im, 5, 6, 6, 2, m);
            break;
        default:
            thick_line(im, 5, 5, 11, 10, 2, m);
            thick_line(im, 11, 5, 5, 10, 2, m);
            break;
    }
}

// -------------------------------------------------------- the icon roles

void draw_icon(Image& im, int n) {
    // One case per icon number; within each case, later calls paint over earlier ones. A number
    // that matches no case and lies outside the weekday and shop-emblem ranges draws nothing, so
    // general_icon returns the image as it was constructed.
    switch (n) {
        case icon::kDeptManagement:  // a briefcase
            // The handle is a filled block with its middle erased, leaving a three-sided loop that
            // rises from the top of the case body.
            fill_rect(im, 5, 2, 6, 3, wood_dark);
            erase_rect(im, 6, 3, 4, 2);
            fill_rect(im, 1, 5, 14, 9, wood);
            fill_rect(im, 1, 8, 14, 1, wood_dark);
            fill_rect(im, 7, 7, 2, 3, gold);
            break;
        case icon::kDeptFinance:  // stacks of coins and a rising line
            // The left stack gets three coins at y 13, 10.5 and 8, alternating gold_dark and gold.
            // The second loop adds two more coins at 5.5 and 3 to the right stack only, so the
            // stacks rise like a bar chart. Each stack's top coin then gets a gold_light ellipse
            // as its face.
            for (int i = 0; i < 3; ++i) {
                fill_ellipse(im, 4.5, 13 - 2.5 * i, 3.5, 1.6, i % 2 ? gold : gold_dark);
                fill_ellipse(im, 11.5, 13 - 2.5 * i, 3.5, 1.6, i % 2 ? gold : gold_dark);
            }
            for (int i = 3; i < 5; ++i)
                fill_ellipse(im, 11.5, 13 - 2.5 * i, 3.5, 1.6, i % 2 ? gold : gold_dark);
            fill_ellipse(im, 11.5, 2.8, 3.5, 1.5, gold_light);
            fill_ellipse(im, 4.5, 7.8, 3.5, 1.5, gold_light);
            break;
        case icon::kDeptConstruction:  // a hard hat and a hammer
            // The ellipse's lower half is erased from row 9 down to leave a dome, and the brim
            // rectangle is laid along the cut. The hammer comes last, so it lies over the hat's
            // right side.
            fill_ellipse(im, 7, 9, 6.5, 5.5, gold);
            erase_rect(im, 0, 9, 16, 7);
            fill_rect(im, 0, 9, 15, 2, gold_dark);
            fill_rect(im, 6, 3, 2, 6, gold_light);
            thick_line(im, 9, 15, 14, 9, 2, wood);
            fill_polygon(im, {{11, 7}, {15, 9.5}, {14, 11.5}, {10, 9}}, steel);
            break;
        case icon::kDeptDevelopment:  // a flask
            fill_rect(im, 6, 1, 4, 5, sky_light);
            fill_polygon(im, {{6, 5}, {10, 5}, {14, 14}, {2, 14}}, sky_light);
            // The liquid starts at row 10 and sits just inside the glass walls, keeping a sliver
            // of sky_light at each side.
            fill_polygon(im, {{4.2, 10}, {11.8, 10}, {14, 14}, {2, 14}}, green_light);
            im.set(7, 11, white);
            im.set(9, 12, white);
            break;
        case icon::kAllTactics:  // a fan of cards
            // Three cards from back to front, each shifted two pixels right and one or two up, so
            // the white front card hides most of the other two.
            fill_rect(im, 2, 4, 8, 11, blue);
            fill_rect(im, 4, 3, 8, 11, green);
            fill_rect(im, 6, 1, 8, 12, white);
            star(im, 10, 7, 3, red);
            break;
        case icon::kDeptPromotion:  // a megaphone
            // The red rectangle covers the narrow end of the cone as a mouthpiece, and the
            // steel_dark block below it is the grip.
            fill_polygon(im, {{2, 6}, {6, 6}, {13, 2}, {13, 14}, {6, 10}, {2, 10}}, orange);
            fill_rect(im, 2, 6, 4, 4, red);
            fill_rect(im, 4, 10, 2, 4, steel_dark);
            break;
        case icon::kHunters:  // two adventurers
            // The figure at (6, 3) is drawn first, so the figure at (0, 4) overlaps it and reads
            // as standing in front.
            person(im, 6, 3, blue, brown);
            person(im, 0, 4, red, wood_dark);
            break;
        case icon::kWeapons:  // crossed swords
            // Two blades run corner to corner, and one-pixel gold guards cross each blade near its
            // lower end.
            thick_line(im, 2, 13, 13, 2, 2, steel);
            thick_line(im, 13, 13, 2, 2, 2, steel_light);
            thick_line(im, 1, 10, 5, 14, 1, gold);
            thick_line(im, 14, 10, 10, 14, 1, gold);
            break;
        case icon::kApplicants:  // a notice with a figure
            // The figure is drawn over the ruled page, hiding the rules behind it.
            page(im, 2, 1, 12, 14);
            person(im, 3, 4, green, brown);
            break;
        case icon::kClerks:  // a clerk with an apron
            person(im, 3, 2, white, wood_dark);
            // The apron covers the lower half of the white body. The second, wider rectangle
            // spreads its hem to the body's full width.
            fill_rect(im, 5, 11, 6, 4, green);
            fill_rect(im, 3, 13, 10, 2, green);
            break;
        case icon::kCraftsmen:  // anvil and hammer
            // The anvil body is steel_dark with a steel top face row. The hammer handle is drawn
            // before its head so the head covers the handle's end.
            fill_polygon(im,
                         {{1, 8}, {14, 8}, {12, 11}, {10, 11}, {11, 14}, {4, 14}, {5, 11}, {3, 11}},
                         steel_dark);
            fill_rect(im, 1, 8, 13, 1, steel);
            thick_line(im, 9, 6, 14, 1, 2, wood);
            fill_rect(im, 5, 2, 5, 4, steel);
            break;
        case icon::kCompany:
            building(im, paper, red);
            break;
        case icon::kLog:  // an open book
            // The cover polygon dips to row 4 at the spine and drops to 14 below it. The two white
            // pages leave the spine column x=8 showing, and rules fill rows 5, 7, 9 and 11 of both
            // pages.
            fill_polygon(im, {{1, 3}, {8, 4}, {15, 3}, {15, 13}, {8, 14}, {1, 13}}, wood_dark);
            fill_rect(im, 2, 3, 6, 10, white);
            fill_rect(im, 9, 3, 5, 10, white);
            for (int y = 5; y < 12; y += 2) {
                fill_rect(im, 3, y, 4, 1, steel);
                fill_rect(im, 10, y, 3, 1, steel);
            }
            break;
        case icon::kFinance:  // a ledger with a coin
            // The coin is drawn after the page, so it hides the page's lower-right rules.
            page(im, 1, 1, 11, 14);
            coin(im, 11, 11, 4);
            break;
        case icon::kTactics:  // a chess knight
            // An eleven-point knight silhouette, a darker base band across its foot, and a single
            // white pixel for the eye.
            fill_polygon(im,
                         {{4, 14},
                          {12, 14},
                          {11, 11},
                          {10, 8},
                          {12, 6},
                          {10, 2},
                          {6, 2},
                          {3, 6},
                          {4, 8},
                          {7, 8},
                          {5, 11}},
                         purple);
            fill_rect(im, 3, 13, 10, 2, shade(purple, 0.7));
            im.set(8, 4, white);
            break;
        case icon::kMedalBronze:
            // Bronze and silver have no palette entry here, so their colours are given inline.
            // Gold uses the palette's gold.
            medal(im, Rgba(200, 120, 64));
            break;
        case icon::kMedalSilver:
            medal(im, Rgba(200, 204, 216));
            break;
        case icon::kMedalGold:
            medal(im, gold);
            break;
        case icon::kWeatherFirst:  // clear
            // Eight rays run from radius 5 to 7 at 45-degree steps, with int() truncating each
            // end. At a = π/4, the ray goes from (11, 11) to (12, 12); at 3π/4, it goes from (4,
            // 11) to (3, 12).
            for (int i = 0; i < 8; ++i) {
                double a = i * M_PI / 4;
                thick_line(im, int(8 + 5 * std::cos(a)), int(8 + 5 * std::sin(a)),
                           int(8 + 7 * std::cos(a)), int(8 + 7 * std::sin(a)), 1, orange);
            }
            fill_circle(im, 8, 8, 4.2, gold);
            fill_circle(im, 7, 7, 1.5, gold_light);
            break;
        case icon::kWeatherFirst + 1:  // cloudy
            // The sun is drawn first so both clouds cover it. The steel_light cloud sits two rows
            // below the white one, giving the white cloud a shaded underside.
            fill_circle(im, 10, 5, 3, gold);
            cloud(im, 1, 6, white);
            cloud(im, 1, 8, steel_light);
            break;
        case icon::kWeatherFirst + 2:  // rain
            cloud(im, 1, 2, steel);
            // Drops start at x 3, 6, 9 and 12, each slanting from (x+1, 10) down to (x, 13).
            for (int x = 3; x < 14; x += 3) thick_line(im, x + 1, 10, x, 13, 1, blue);
            break;
        case icon::kWeatherFirst + 3:  // storm
            cloud(im, 1, 1, steel_dark);
            // The bolt polygon lies over the dark cloud, and one rain stroke sits at each side of
            // it.
            fill_polygon(im, {{9, 6}, {6, 11}, {8, 11}, {6, 15}, {11, 9}, {9, 9}, {11, 6}}, gold);
            thick_line(im, 3, 10, 2, 13, 1, blue);
            thick_line(im, 13, 10, 12, 13, 1, blue);
            break;
        case icon::kNew:
            fill_rect(im, 0, 3, 16, 10, red);
            // The red band spans the full width, so general_icon's border pass turns its columns 0
            // and 15 to ink on rows 3 to 12.
            glyph(im, "NEW", white, 8, 0, 0);
            break;
        case icon::kMode:  // sword on a shield: a play-through
            shield_shape(im, blue, blue_dark);
            // A vertical blade on the shield with a gold guard across it at row 9.
            thick_line(im, 8, 3, 8, 11, 2, steel_light);
            fill_rect(im, 5, 9, 7, 1, gold);
            break;
        case icon::kFeatured:  // a star with "目"
            // With r = 8, the star's points reach the square's edges. The glyph sits one row low
            // to centre it in the star's body rather than its bounding box.
            star(im, 8, 8.5, 8, gold);
            glyph(im, "目", red_dark, 8, 0, 1);
            break;
        case icon::kCategorySword:
            sword_shape(im, steel, gold);
            break;
        case icon::kCategorySpear:
            spear_shape(im);
            break;
        case icon::kCategoryAxe:
            axe_shape(im);
            break;
        case icon::kCategoryBow:
            bow_shape(im);
            break;
        case icon::kCategoryPickaxe:
            pickaxe_shape(im);
            break;
        case icon::kTrend:  // flame of fashion
            flame(im);
            break;
        case icon::kNewWeapons:  // a crate with a sparkle
            // The sparkle is drawn after the crate, so it overlaps the crate's top-right corner.
            fill_rect(im, 1, 6, 12, 9, wood_light);
            fill_rect(im, 1, 9, 12, 1, wood);
            star(im, 12, 4, 4, gold_light);
            break;
        case icon::kDiscontinued:  // a crate with a cross
            // The red cross is drawn over the crate, from its top row down past its bottom.
            fill_rect(im, 1, 5, 14, 10, wood);
            fill_rect(im, 1, 8, 14, 1, wood_dark);
            thick_line(im, 4, 6, 12, 14, 2, red);
            thick_line(im, 12, 6, 4, 14, 2, red);
            break;
        case icon::kInspiration:  // a light bulb
            // Bulb glass with a white highlight up and to the left, and a steel base with one
            // darker band.
            fill_circle(im, 8, 6.5, 5, gold_light);
            fill_circle(im, 7, 5.5, 2, white);
            fill_rect(im, 6, 11, 4, 3, steel);
            fill_rect(im, 6, 12, 4, 1, steel_dark);
            break;
        case icon::kKeyAttack:
            sword_shape(im, steel_light, red);
            break;
        case icon::kKeyDurability:
            shield_shape(im, steel, steel_dark);
            break;
        case icon::kKeyAppeal:
            heart(im, 8, 7, 6, pink);
            break;
        case icon::kKeyTime:
            hourglass(im);
            break;
        case icon::kKeyPrice:  // a price tag
            // The tag tip points down-left. The ink dot at (11, 5) is the hole, and the glyph is
            // moved one pixel left and two down, onto the tag's wider part.
            fill_polygon(im, {{1, 8}, {7, 2}, {14, 2}, {14, 9}, {8, 15}}, gold_light);
            fill_circle(im, 11, 5, 1.3, ink);
            glyph(im, "G", gold_dark, 7, -1, 2);
            break;
        case icon::kKeyMargin:  // a coin with an up arrow
            // The up arrow shares its outline with kCost's down arrow: the tip is at row 1 here
            // and at row 10 there.
            coin(im, 6, 10, 5);
            fill_polygon(im,
                         {{12, 1}, {15.5, 5}, {13.5, 5}, {13.5, 9}, {10.5, 9}, {10.5, 5}, {8.5, 5}},
                         green);
            break;
        case icon::kUnknownWeapon:
            fill_rect(im, 2, 2, 12, 12, steel_dark);
            glyph(im, "?", white, 12, 0, 0);
            break;
        case icon::kClosedSign:  // a hanging "休" board
            // Two cords meet at (8, 0) above the board. The glyph is moved down one row into the
            // board below them.
            line(im, 4, 1, 8, 0, wood_dark);
            line(im, 12, 1, 8, 0, wood_dark);
            fill_rect(im, 1, 3, 14, 11, wood_light);
            glyph(im, "休", red_dark, 10, 0, 1);
            break;
        case icon::kRankLocked:
            padlock(im, purple);
            break;
        case icon::kRoleClerk:
            badge(im, green);
            glyph(im, "T", white, 11, 0, 0);
            break;
        case icon::kRoleCraftsman:
            badge(im, orange);
            glyph(im, "S", white, 11, 0, 0);
            break;
        case icon::kStock:  // stacked crates
            // Two lower crates with a taller one set on top, and a dark seam across both lower
            // crates at row 11.
            fill_rect(im, 1, 8, 7, 7, wood_light);
            fill_rect(im, 8, 8, 7, 7, wood);
            fill_rect(im, 4, 2, 8, 6, wood_light);
            fill_rect(im, 4, 4, 8, 1, wood);
            fill_rect(im, 1, 11, 14, 1, wood_dark);
            break;
        case icon::kFunds:  // a money bag
            // The bag body, a flared neck polygon, a tie row at 5, and the glyph moved two rows
            // down onto the bag's widest part.
            fill_circle(im, 8, 10, 5.5, wood_light);
            fill_polygon(im, {{5, 2}, {11, 2}, {9.5, 5}, {6.5, 5}}, wood_light);
            fill_rect(im, 6, 5, 4, 1, wood_dark);
            glyph(im, "G", gold_dark, 8, 0, 2);
            break;
        case icon::kPlay:
            fill_polygon(im, {{4, 2}, {13, 8}, {4, 14}}, green);
            break;
        case icon::kStop:
            fill_rect(im, 3, 3, 4, 10, red);
            fill_rect(im, 9, 3, 4, 10, red);
            break;
        case icon::kCalendar:
            // A red header band with two ring stubs rising above it. The marks sit at x 3, 6, 9
            // and 12 on rows 8, 10 and 12, twelve in all.
            fill_rect(im, 1, 3, 14, 12, white);
            fill_rect(im, 1, 3, 14, 4, red);
            fill_rect(im, 4, 1, 2, 4, steel_dark);
            fill_rect(im, 10, 1, 2, 4, steel_dark);
            for (int y = 8; y < 14; y += 2)
                for (int x = 3; x < 14; x += 3) fill_rect(im, x, y, 2, 1, steel_dark);
            break;
        case icon::kLocked:
            padlock(im, gold_dark);
            break;
        case icon::kSlower:
            // Two left-pointing triangles; the second starts at x 7 and overlaps the first by one
            // column. kFaster mirrors this to the right.
            fill_polygon(im, {{1, 8}, {8, 2}, {8, 14}}, blue);
            fill_polygon(im, {{7, 8}, {14, 2}, {14, 14}}, blue);
            break;
        case icon::kFaster:
            fill_polygon(im, {{15, 8}, {8, 2}, {8, 14}}, orange);
            fill_polygon(im, {{9, 8}, {2, 2}, {2, 14}}, orange);
            break;
        case icon::kStatHp:
            heart(im, 8, 7, 6, red);
            break;
        case icon::kStatAttack:
            sword_shape(im, steel_light, wood);
            break;
        case icon::kStatDefence:
            shield_shape(im, blue, blue_dark);
            break;
        case icon::kStatAgility:  // a winged boot
            // A boot polygon with a white wing polygon drawn on its shaft.
            fill_polygon(im, {{4, 2}, {9, 2}, {9, 10}, {14, 11}, {14, 14}, {3, 14}}, wood);
            fill_polygon(im, {{9, 4}, {15, 1}, {13, 5}, {15, 6}, {9, 8}}, white);
            break;
        case icon::kStatBudget:
            coin(im, 8, 8, 6);
            break;
        case icon::kTitle:  // a door out
            // A dark frame, a lighter door panel inset two pixels, and a gold knob.
            fill_rect(im, 3, 1, 10, 14, wood_dark);
            fill_rect(im, 5, 3, 6, 12, wood_light);
            fill_rect(im, 9, 8, 1, 2, gold);
            break;
        case icon::kCost:  // a coin with a down arrow
            coin(im, 6, 10, 5);
            // The down arrow's tip is at (12, 10), beside the coin and level with its centre.
            fill_polygon(
                im, {{12, 10}, {15.5, 6}, {13.5, 6}, {13.5, 1}, {10.5, 1}, {10.5, 6}, {8.5, 6}},
                red);
            break;
        case icon::kImproveLevel:  // hammer and up arrow
            // The handle runs to (8, 7), the steel head crosses its end, and the green arrow sits
            // at the upper right.
            thick_line(im, 2, 14, 8, 7, 2, wood);
            fill_polygon(im, {{5, 4}, {10, 8}, {8.5, 10}, {3.5, 6}}, steel);
            fill_polygon(
                im, {{12, 1}, {15.5, 5}, {13.5, 5}, {13.5, 10}, {10.5, 10}, {10.5, 5}, {8.5, 5}},
                green);
            break;
        case icon::kDevRate:
            // kOption draws the same gear in steel_dark.
            gear(im, steel);
            break;
        case icon::kCategoryBonus:  // the four categories in a grid
            // Four 6-by-6 squares with a two-pixel gap between them.
            fill_rect(im, 1, 1, 6, 6, red);
            fill_rect(im, 9, 1, 6, 6, green);
            fill_rect(im, 1, 9, 6, 6, blue);
            fill_rect(im, 9, 9, 6, 6, gold);
            break;
        case icon::kKindBonus:  // the three appeal kinds
            fill_circle(im, 5, 5, 3.5, Rgba(150, 150, 255));
            fill_circle(im, 11, 5, 3.5, Rgba(255, 150, 150));
            fill_circle(im, 8, 11, 3.5, Rgba(150, 255, 150));
            break;
        case icon::kDevCost:  // a flask and a coin
            // The flask leans against the left edge, and the coin is drawn after it at the lower
            // right, covering the flask's corner.
            fill_polygon(im, {{3, 1}, {7, 1}, {7, 5}, {10, 12}, {0, 12}, {3, 5}}, sky_light);
            coin(im, 11, 11, 4);
            break;
        case icon::kInspirationDifficulty:  // a light bulb with a question mark
            // The bulb is drawn without the white highlight, so the glyph, raised two rows, stands
            // out on plain glass.
            fill_circle(im, 8, 6.5, 5, gold_light);
            fill_rect(im, 6, 11, 4, 3, steel);
            glyph(im, "?", gold_dark, 9, 0, -2);
            break;
        case icon::kFold:
            fill_rect(im, 3, 7, 10, 3, steel_dark);
            break;
        case icon::kNextArrow:
            arrow_right(im, orange);
            break;
        case icon::kMp:  // a blue crystal
            // A blue diamond first, then a narrower sky facet down its middle, then a sky_light
            // triangle over the upper part as the crown.
            fill_polygon(im, {{8, 1}, {13, 6}, {8, 15}, {3, 6}}, blue);
            fill_polygon(im, {{8, 1}, {10, 6}, {8, 15}, {6, 6}}, sky);
            fill_polygon(im, {{3, 6}, {13, 6}, {8, 1}}, sky_light);
            break;
        case icon::kClose:
            cross_mark(im, red);
            break;
        case icon::kClock:
            fill_circle(im, 8, 8, 7, white);
            // The ring over the white face is the bezel. The hands run from the centre to (8, 4)
            // and to (11, 9).
            ring(im, 8, 8, 7, 5.8, steel_dark);
            thick_line(im, 8, 8, 8, 4, 1, ink);
            thick_line(im, 8, 8, 11, 9, 1, ink);
            break;
        case icon::kFame:  // a trumpet with a star
            // The star sits in the space above the narrow end of the horn.
            fill_polygon(im, {{1, 9}, {6, 9}, {13, 5}, {13, 14}, {6, 11}, {1, 11}}, gold);
            star(im, 5, 4, 4, gold_light);
            break;
        case icon::kOption:
            gear(im, steel_dark);
            break;
        case icon::kConfigFirst:  // window size: a monitor
            // The screen is inset one pixel in the frame, and the stand runs below it.
            fill_rect(im, 1, 2, 14, 10, steel_dark);
            fill_rect(im, 2, 3, 12, 8, sky);
            fill_rect(im, 6, 12, 4, 3, steel_dark);
            break;
        case icon::kConfigFirst + 1:  // aspect ratio
            // A wide frame with a square panel in its middle; the panel's width against the
            // frame's shows the proportion.
            fill_rect(im, 1, 4, 14, 8, steel_dark);
            fill_rect(im, 2, 5, 12, 6, sky_light);
            fill_rect(im, 5, 5, 6, 6, sky);
            break;
        case icon::kConfigFirst + 2:  // screen mode: expand arrows
            fill_rect(im, 2, 2, 12, 12, sky);
            // Four ink corner triangles point outward from a sky square.
            fill_polygon(im, {{1, 1}, {6, 1}, {1, 6}}, ink);
            fill_polygon(im, {{15, 15}, {10, 15}, {15, 10}}, ink);
            fill_polygon(im, {{15, 1}, {10, 1}, {15, 6}}, ink);
            fill_polygon(im, {{1, 15}, {6, 15}, {1, 10}}, ink);
            break;
        case icon::kConfigFirst + 3:  // video RAM: a chip
            fill_rect(im, 3, 3, 10, 10, green_dark);
            // Pins at x 4, 6, 8, 10 and 12, five above and five below the chip.
            for (int i = 4; i < 13; i += 2) {
                fill_rect(im, i, 1, 1, 2, steel);
                fill_rect(im, i, 13, 1, 2, steel);
            }
            glyph(im, "V", white, 8, 0, 0);
            break;
        case icon::kConfigFirst + 4:  // music
            // Two note heads with stems on their right, joined by a slanted beam polygon at the
            // top.
            fill_circle(im, 4.5, 12, 2.5, blue);
            fill_circle(im, 11.5, 10.5, 2.5, blue);
            fill_rect(im, 6, 2, 1, 10, blue);
            fill_rect(im, 13, 1, 1, 10, blue);
            fill_polygon(im, {{6, 2}, {14, 0.5}, {14, 3}, {6, 4.5}}, blue);
            break;
        case icon::kConfigFirst + 5:  // sound effects: a speaker
            // The speaker is drawn, then the wave ring, then columns 5 to 8 are erased to cut away
            // the ring's left side. That erase also removes part of the speaker, so the same
            // polygon is drawn again to restore it.
            fill_polygon(im, {{1, 6}, {4, 6}, {9, 2}, {9, 14}, {4, 10}, {1, 10}}, steel_dark);
            ring(im, 9, 8, 6, 4.8, orange);
            erase_rect(im, 5, 0, 4, 16);
            fill_polygon(im, {{1, 6}, {4, 6}, {9, 2}, {9, 14}, {4, 10}, {1, 10}}, steel_dark);
            break;
        case icon::kGoals:  // a flag
            // A pole at x 3 to 4 with a red pennant from it to (14, 4.5).
            fill_rect(im, 3, 1, 2, 14, wood_dark);
            fill_polygon(im, {{5, 2}, {14, 4.5}, {5, 8}}, red);
            break;
        case icon::kListMark:  // a pin
            // The pin head is drawn first, so the needle below it only shows beneath the head. A
            // white pixel marks the highlight.
            fill_circle(im, 9, 5, 4, red);
            thick_line(im, 7, 8, 3, 14, 1, steel_dark);
            im.set(8, 3, white);
            break;
        case icon::kShares:  // a share certificate
            // A paper sheet with an inset gold frame, and the glyph centred inside the frame.
            fill_rect(im, 1, 3, 14, 10, paper);
            frame_rect(im, 2, 4, 12, 8, gold_dark);
            glyph(im, "株", red_dark, 8, 0, 0);
            break;
        case icon::kHelp:
            badge(im, blue);
            glyph(im, "?", white, 12, 0, 0);
            break;
        case icon::kStaffLevel:
            fill_rect(im, 1, 3, 14, 10, blue_dark);
            glyph(im, "LV", white, 8, 0, 0);
            break;
        case icon::kStaffWage:  // a pay envelope
            // The paper_dark triangle is the envelope flap. The glyph is moved three rows down to
            // clear the flap's point at row 8.
            fill_rect(im, 1, 3, 14, 10, paper);
            fill_polygon(im, {{1, 3}, {15, 3}, {8, 8}}, paper_dark);
            glyph(im, "給", red_dark, 7, 0, 3);
            break;
        case icon::kStaffSpirit:  // a necktie
            // A single seven-point polygon: the knot at the top, narrowing at row 3, then widening
            // to the blade.
            fill_polygon(im, {{6, 1}, {10, 1}, {9, 3}, {11, 12}, {8, 15}, {5, 12}, {7, 3}}, blue);
            break;
        case icon::kStaffSatisfaction:  // a smiling face
            // Two square eyes and a red triangle mouth pointing down, on a gold face.
            fill_circle(im, 8, 8, 7, gold);
            fill_rect(im, 5, 5, 2, 2, ink);
            fill_rect(im, 10, 5, 2, 2, ink);
            fill_polygon(im, {{4, 9}, {12, 9}, {8, 12.5}}, red_dark);
            break;
        case icon::kStaffSkill:  // a scroll
            // The wooden rods at the top and bottom overlap the paper's ends. Text rules fill rows
            // 5, 7, 9 and 11.
            fill_rect(im, 3, 2, 10, 12, paper);
            fill_rect(im, 2, 1, 12, 2, wood);
            fill_rect(im, 2, 13, 12, 2, wood);
            for (int y = 5; y < 12; y += 2) fill_rect(im, 5, y, 6, 1, steel_dark);
            break;
        case icon::kShopFront:  // a shop front with an awning
            fill_rect(im, 1, 6, 14, 9, paper);
            // Four stripe pairs at x 0, 4, 8 and 12, each two red and two white columns, cover
            // rows 2 to 6. They are drawn after the wall, so the awning overlaps the wall's top
            // row.
            for (int x = 0; x < 16; x += 4) {
                fill_rect(im, x, 2, 2, 5, red);
                fill_rect(im, x + 2, 2, 2, 5, white);
            }
            fill_rect(im, 6, 9, 4, 6, wood_dark);
            fill_rect(im, 2, 9, 3, 3, sky);
            fill_rect(im, 11, 9, 3, 3, sky);
            break;
        case icon::kStockPrice:
            // Same chart helper as elsewhere, with a red line.
            chart(im, red);
            break;
        case icon::kBlackness:  // a dark cloud with a frown
            // Red eyes and a steel mouth on the night-coloured cloud.
            cloud(im, 1, 3, night);
            fill_rect(im, 5, 7, 2, 1, red);
            fill_rect(im, 10, 7, 2, 1, red);
            fill_rect(im, 6, 9, 5, 1, steel);
            break;
        case icon::kMap:  // a folded map
            // The map's outline zigzags at the top and bottom to show folds. The middle panel is
            // painted darker, and the red route ends in a dot at (12, 5).
            fill_polygon(
                im, {{1, 3}, {5, 1}, {10, 3}, {15, 1}, {15, 13}, {10, 15}, {5, 13}, {1, 15}}, sand);
            fill_polygon(im, {{5, 1}, {10, 3}, {10, 15}, {5, 13}}, paper_dark);
            thick_line(im, 3, 11, 12, 5, 1, red);
            fill_circle(im, 12, 5, 1.5, red);
            break;
        case icon::kRivals:  // three shops
            // The side shops are lower than the middle one. Their roofs run half a pixel past the
            // image edges, at -0.5 and 16.5, so the outer slopes reach the border.
            fill_rect(im, 0, 8, 5, 7, paper);
            fill_polygon(im, {{-0.5, 8.5}, {2.5, 5}, {5.5, 8.5}}, green);
            fill_rect(im, 5, 6, 6, 9, paper);
            fill_polygon(im, {{4.5, 6.5}, {8, 2}, {11.5, 6.5}}, red);
            fill_rect(im, 11, 8, 5, 7, paper);
            fill_polygon(im, {{10.5, 8.5}, {13.5, 5}, {16.5, 8.5}}, blue);
            break;
        case icon::kBoss:  // a skull
            // The cranium disc and jaw block are white; ink squares make the eyes, and two steel
            // columns split the teeth.
            fill_circle(im, 8, 7, 6, white);
            fill_rect(im, 5, 11, 6, 4, white);
            fill_rect(im, 4, 6, 3, 3, ink);
            fill_rect(im, 9, 6, 3, 3, ink);
            fill_rect(im, 7, 12, 1, 3, steel);
            fill_rect(im, 9, 12, 1, 3, steel);
            break;
        case icon::kDungeon:  // a cave mouth
            // The night ellipse is centred on row 13 with vertical radius 6, so its lower half
            // runs off the image and only the arch of the cave mouth shows.
            fill_polygon(im, {{0, 15}, {3, 5}, {8, 1}, {13, 5}, {16, 15}}, stone);
            fill_ellipse(im, 8, 13, 4, 6, night);
            break;
        case icon::kPayRaise:
            // The arrow spans x 2 to 14 and is drawn after the coin, so it lies across the coin's
            // right half. kPayCut does the same with the down arrow.
            coin(im, 6, 9, 5);
            arrow_up(im, green);
            break;
        case icon::kPayCut:
            coin(im, 6, 9, 5);
            arrow_down(im, red);
            break;
        case icon::kDismissal:
            // The red cross goes over the whole figure.
            person(im, 3, 2, steel, brown);
            cross_mark(im, red);
            break;
        case icon::kTax:  // a stamped tax note
            page(im, 2, 1, 12, 14);
            // The seal is centred at (10, 10), and the glyph offset (2, 2) moves its centre from 8
            // to 10 so it sits on the seal.
            fill_circle(im, 10, 10, 3.5, red);
            glyph(im, "税", white, 6, 2, 2);
            break;
        case icon::kEvent:
            badge(im, orange);
            glyph(im, "!", white, 12, 0, 0);
            break;
        case icon::kPickaxeQuota:  // pickaxe on a crate
            // The crate is drawn first, so the pickaxe lies over it.
            fill_rect(im, 1, 9, 14, 6, wood_light);
            fill_rect(im, 1, 11, 14, 1, wood);
            pickaxe_shape(im);
            break;
        case icon::kHoliday:  // a calendar page with "休"
            // A blue header band, with the glyph moved two rows down into the white area below it.
            fill_rect(im, 1, 2, 14, 13, white);
            fill_rect(im, 1, 2, 14, 3, blue);
            glyph(im, "休", red, 9, 0, 2);
            break;
        case icon::kHeal:  // a red cross
            // The white square stops one pixel short of each edge, and the red arms are four
            // pixels thick.
            fill_rect(im, 1, 1, 14, 14, white);
            fill_rect(im, 6, 3, 4, 10, red);
            fill_rect(im, 3, 6, 10, 4, red);
            break;
        case icon::kGuts:  // a fist of flame
            // The skin block covers the lower part of the flame, leaving the flame's tip visible
            // above it.
            flame(im);
            fill_rect(im, 5, 9, 6, 5, skin);
            fill_rect(im, 5, 9, 6, 1, skin_dark);
            break;
        case icon::kTrophy:
            // A cup polygon, handles as rings centred on the cup's upper corners, a stem, and a
            // wooden base.
            fill_polygon(im, {{3, 1}, {13, 1}, {12, 7}, {9, 9}, {7, 9}, {4, 7}}, gold);
            ring(im, 3, 4, 3, 1.5, gold_dark);
            ring(im, 13, 4, 3, 1.5, gold_dark);
            fill_rect(im, 7, 9, 2, 3, gold_dark);
            fill_rect(im, 4, 12, 8, 3, wood);
            break;
        case icon::kConfigFocusPause:  // a window left behind, paused
            // A window frame with a blue title bar on row 3, and two ink pause bars in the pane.
            fill_rect(im, 1, 2, 14, 11, steel_dark);
            fill_rect(im, 2, 5, 12, 7, sky_light);
            fill_rect(im, 2, 3, 12, 1, blue);
            fill_rect(im, 5, 6, 2, 5, ink);
            fill_rect(im, 9, 6, 2, 5, ink);
            break;
        case icon::kConfigScale:  // a magnifying glass
            // The handle is drawn first so the lens rim disc covers its inner end. The ink plus
            // sign marks the lens.
            thick_line(im, 10, 10, 14, 14, 1.5, wood_dark);
            fill_circle(im, 6.5, 6.5, 5.5, steel_dark);
            fill_circle(im, 6.5, 6.5, 4.2, sky_light);
            fill_rect(im, 4, 6, 5, 1, ink);
            fill_rect(im, 6, 4, 1, 5, ink);
            break;
        default:
            // Weekdays take seven consecutive numbers from kWeekdayFirst, and the offset is passed
            // as the index 0 to 6. For example, kWeekdayFirst + 5 gets the solid blue badge.
            if (n >= icon::kWeekdayFirst && n < icon::kWeekdayFirst + 7) {
                weekday(im, n - icon::kWeekdayFirst);
            } else if (n >= icon::kShopEmblemFirst && n < icon::kShopEmblemFirst + 5) {
                // The same offset, 0 to 4, picks the colour and is passed as shop, so the table's
                // order must match the mark order in emblem.
                static const Rgba shop_colours[5] = {red, green, orange, blue, night};
                emblem(im, shop_colours[n - icon::kShopEmblemFirst], n - icon::kShopEmblemFirst);
            }
            break;
    }
}

}  // namespace

// Draws one icon and gives it the ink outline. The result is always S by S whatever number is
// passed; for a number with no drawing, it is the constructed image passed through the outline
// step.
Image general_icon(int number) {
    Image im(S, S);
    draw_icon(im, number);
    // Keep a one-pixel margin free for the outline.
    Image framed(S, S);
    // Copies every pixel of the drawn image into framed, which then takes the outline.
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) framed.set(x, y, im.get(x, y));
    // After outline, the loop below sets every border pixel with non-zero alpha to ink, whether it
    // came from a shape or from the outline. For example, kNew's red band ends with columns 0 and
    // 15 in ink on rows 3 to 12.
    outline(framed, ink);
    // Shapes that touch the border get their outline on the border pixels.
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x)
            if ((x == 0 || y == 0 || x == S - 1 || y == S - 1) && framed.get(x, y).a)
                framed.set(x, y, ink);
    return framed;
}

// Writes one file per number from 0 to kGeneralIcons - 1. The name is zero-padded to three digits,
// so n = 7 becomes icon2/s_007.png. Numbers without a drawing still produce a file.
void make_general_icons(Output& out) {
    for (int n = 0; n < kGeneralIcons; ++n) {
        // The 64-byte buffer holds any name this pattern produces; snprintf cuts the text rather
        // than writing past sizeof name.
        char name[64];
        std::snprintf(name, sizeof name, "icon2/s_%03d.png", n);
        save_image(out, name, general_icon(n));
    }
}

}  // namespace assets
