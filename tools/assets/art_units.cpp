// Walking figures (File/unit/NN_r.bmp, NN_g.bmp, NN_b.bmp): 40 characters in
// three colour sets. A sheet is 3 x 4 frames of 16 x 16: rows walk down, up,
// left, right; columns step, stand, other step. Frame 1 (down, standing) is
// also the portrait. Every figure comes from the same body templates; a
// character is a "look" (hair, skin, outfit, headgear) and the colour set
// recolours the outfit.
#include <cstdio>

#include "tools/assets/catalogue.h"
#include "tools/assets/families.h"
#include "tools/assets/palette.h"

namespace assets {

namespace {

using namespace pal;

// Body templates, fills only (the ink outline is added afterwards).
// H hair, h hair shade, S skin, s skin shade, E eye, C cloth, c cloth shade,
// A trim, P legs, B boots.
using Rows = std::vector<std::string>;

// Head template for the down-facing view, painted into its own 16 x 16 image at rows 0 to 8. The
// two empty top rows are where the helmet, cap, horns and wizard hat reach above the hair. E marks
// the two eyes on row 6.
const Rows kHeadDown = {
    "................", "................", ".....HHHHHH.....",
    "....HHHHHHHH....", "....HHHHHHHH....", "....HSSSSSSH....",
    "....SESSSSES....", "....SSSSSSSS....", ".....SSssSS.....",
};
// Back of the head for the up-facing view: hair fills the face area, only skin shows at the sides
// of row 7, and h gives the nape a shade.
const Rows kHeadUp = {
    "................", "................", ".....HHHHHH.....",
    "....HHHHHHHH....", "....HHHHHHHH....", "....HHHHHHHH....",
    "....HHHHHHHH....", "....SHHHHHHS....", ".....hHHHHh.....",
};
// Side view of the head, facing left: the face and single eye are on the left and hair covers the
// back. Right-facing frames reuse it through the mirror in figure().
const Rows kHeadLeft = {
    "................", "................", ".....HHHHHH.....",
    "....HHHHHHHH....", "....HHHHHHHH....", "....SSSHHHHH....",
    "....ESSSHHHH....", "....SSSSSHHH....", ".....SssSSh.....",
};
// Front torso, painted at row 8 so it fills rows 8 to 11. The S cells at the row ends are the
// hands, and A marks the trim at the collar and belt.
const Rows kBodyFront = {
    "....cCAAAACc....",
    "...cCCCCCCCCc...",
    "...S.CCCCCC.S...",
    ".....cAAAAc.....",
};
// Side torso for left and right frames: narrower than the front, with one hand (S) showing in
// front.
const Rows kBodySide = {
    ".....cCCCCc.....",
    ".....CCCCCC.....",
    ".....CSCCCC.....",
    ".....cAAAAc.....",
};
// Legs for the three columns: step, stand, other step (rows 12 to 14).
const Rows kLegsFront[3] = {
    {".....PP..PP.....", ".....PP..BB.....", ".....BB........."},
    {".....PP..PP.....", ".....PP..PP.....", ".....BB..BB....."},
    {".....PP..PP.....", ".....BB..PP.....", ".........BB....."},
};
// Side legs for the three columns, painted at rows 12 to 14. The outer entries spread the feet
// apart and the middle one keeps them together.
const Rows kLegsSide[3] = {
    {"......PPPP......", ".....PP..PP.....", "....BB....BB...."},
    {"......PPPP......", "......PPPP......", "......BBBB......"},
    {"......PPPP......", "......PP.PP.....", ".....BB..BB....."},
};

// Extra shapes that headgear() draws over the painted head; kBare draws nothing.
enum Headgear { kBare, kHelmet, kHood, kWizardHat, kBandana, kLongHair, kCap, kHorned };
// Selects the colour overrides in colours_for(); kRobe also adds a skirt over the legs in
// figure().
enum Outfit { kTunic, kArmour, kRobe, kApron, kLeather };

// Everything that sets one character apart; kLooks holds one per character, and the colour set is
// chosen separately.
struct Look {
    // Must be 0..7, the size of kHairColours.
    int hair;  // index into hair colours
    int skin;  // 0..2
    Headgear head;
    Outfit outfit;
    // Second index into kSetColours, so one look keeps the same brightness in the r, g and b
    // sheets.
    int shade;  // 0..2: light, middle, dark outfit within the colour set
};

// Eight hair colours; the hair shade is derived from them at 0.72 brightness.
constexpr Rgba kHairColours[8] = {{112, 72, 40},   {52, 44, 56},   {236, 204, 112}, {196, 76, 44},
                                  {208, 212, 224}, {72, 108, 196}, {236, 140, 180}, {84, 148, 84}};
// Three skin tones, indexed by Look::skin.
constexpr Rgba kSkins[3] = {{248, 208, 168}, {224, 172, 124}, {164, 112, 76}};

// The 40 characters: 0..9 townsfolk and staff, 10..39 hunters of all kinds.
const Look kLooks[kUnitCharacters] = {
    {0, 0, kBare, kTunic, 0},      {1, 0, kLongHair, kApron, 1},  {2, 1, kBare, kApron, 0},
    {3, 0, kLongHair, kTunic, 1},  {4, 0, kCap, kApron, 2},       {1, 2, kBare, kTunic, 2},
    {6, 0, kLongHair, kApron, 0},  {0, 1, kCap, kLeather, 1},     {5, 0, kLongHair, kTunic, 0},
    {2, 0, kBandana, kApron, 1},   {0, 0, kHelmet, kArmour, 0},   {1, 1, kBandana, kLeather, 1},
    {3, 0, kHood, kLeather, 2},    {2, 0, kWizardHat, kRobe, 0},  {4, 1, kHelmet, kArmour, 1},
    {7, 0, kHood, kRobe, 2},       {0, 2, kHorned, kLeather, 0},  {6, 0, kLongHair, kLeather, 1},
    {1, 0, kWizardHat, kRobe, 2},  {3, 1, kBandana, kTunic, 0},   {5, 0, kHelmet, kArmour, 2},
    {2, 2, kHood, kLeather, 0},    {0, 0, kHorned, kArmour, 1},   {4, 0, kLongHair, kRobe, 1},
    {1, 1, kCap, kTunic, 2},       {7, 0, kBandana, kLeather, 2}, {3, 0, kWizardHat, kRobe, 1},
    {2, 1, kHelmet, kLeather, 0},  {6, 1, kHood, kTunic, 1},      {0, 2, kBare, kArmour, 2},
    {5, 0, kLongHair, kArmour, 0}, {4, 2, kHorned, kArmour, 2},   {1, 0, kHood, kRobe, 0},
    {2, 0, kBandana, kArmour, 1},  {3, 1, kCap, kLeather, 2},     {7, 1, kWizardHat, kRobe, 2},
    {0, 1, kLongHair, kTunic, 2},  {6, 0, kHelmet, kArmour, 1},   {1, 2, kBandana, kRobe, 0},
    {4, 0, kHorned, kLeather, 1},
};

// Colour sets: r, g, b families, three shades each.
constexpr Rgba kSetColours[3][3] = {
    {{228, 72, 64}, {184, 48, 72}, {140, 40, 40}},
    {{88, 176, 80}, {56, 140, 100}, {44, 100, 52}},
    {{72, 120, 220}, {72, 88, 180}, {48, 64, 140}},
};
// Default trim per colour set; armour, apron and leather outfits replace it.
constexpr Rgba kSetTrim[3] = {{248, 196, 48}, {236, 228, 140}, {200, 220, 248}};

// Resolved colours for one figure, one field per template letter except E, which is always ink.
struct Colours {
    Rgba hair, hair_shade, skin, skin_shade, cloth, cloth_shade, trim, legs, boots;
};

// Starts from the colour set and the look, then lets the outfit override fields. Example: look 12
// {3, 0, kHood, kLeather, 2} in set 1 gets cloth wood_light instead of the set's green, trim (44,
// 100, 52) from kSetColours[1][2], and legs at 0.6 of that green.
Colours colours_for(const Look& look, int set) {
    Colours c;
    c.hair = kHairColours[look.hair];
    c.hair_shade = shade(c.hair, 0.72);
    c.skin = kSkins[look.skin];
    c.skin_shade = shade(c.skin, 0.82);
    c.cloth = kSetColours[set][look.shade];
    c.cloth_shade = shade(c.cloth, 0.72);
    c.trim = kSetTrim[set];
    c.legs = Rgba(88, 96, 140);
    c.boots = wood_dark;
    switch (look.outfit) {
        // Mixing 30 % of the set colour into steel keeps the r, g and b armour sheets
        // distinguishable while the armour still reads as metal.
        case kArmour:  // steel tinted toward the colour set, so sets stay apart
            c.cloth = mix(steel, kSetColours[set][look.shade], 0.3);
            c.cloth_shade = mix(steel_dark, kSetColours[set][look.shade], 0.3);
            c.trim = kSetColours[set][look.shade];
            c.legs = steel_dark;
            break;
        case kRobe:
            // Legs in the cloth shade make the robe look floor-length; the boots are darkened
            // further, to 0.55.
            c.legs = c.cloth_shade;
            c.boots = shade(c.cloth, 0.55);
            break;
        case kApron:
            c.trim = white;
            c.legs = Rgba(96, 84, 120);
            break;
        case kLeather:
            c.trim = kSetColours[set][look.shade];
            c.cloth = wood_light;
            c.cloth_shade = wood;
            c.legs = shade(kSetColours[set][look.shade], 0.6);
            break;
        case kTunic:
            break;
    }
    return c;
}

// The values match the row order of the sheet in unit_sheet(), so row r shows direction r.
enum Dir { kDown = 0, kUp = 1, kLeft = 2, kRight = 3 };

// Draws the templates from column 0, so every template row must be 16 characters wide. y0 is the
// image row where the template's first row lands.
void paint(Image& im, const Rows& rows, int y0, const Colours& c) {
    // Maps each template letter to its resolved colour; E always uses ink, whatever the look.
    const std::vector<Key> keys = {
        {'H', c.hair},  {'h', c.hair_shade},  {'S', c.skin}, {'s', c.skin_shade}, {'E', ink},
        {'C', c.cloth}, {'c', c.cloth_shade}, {'A', c.trim}, {'P', c.legs},       {'B', c.boots}};
    draw_ascii(im, 0, y0, rows, keys);
}

// Draws in the 16 x 16 head image before figure() shifts it up one row, so row 0 here ends up one
// row above the frame's top. Side views are drawn facing left only.
void headgear(Image& im, Headgear g, Dir d, const Colours& c) {
    bool side = d == kLeft || d == kRight;  // drawn facing left; mirrored later
    switch (g) {
        case kBare:
            break;
        case kHelmet:
            fill_rect(im, 4, 2, 8, 3, steel);
            fill_rect(im, 5, 1, 6, 1, steel);
            fill_rect(im, 4, 4, 8, 1, steel_dark);
            if (d != kUp) fill_rect(im, side ? 4 : 3, 5, side ? 1 : 1, 3, steel);
            if (d == kDown) fill_rect(im, 12, 5, 1, 3, steel);
            // From behind, the helmet also covers the back of the head down to row 7.
            if (d == kUp) fill_rect(im, 4, 5, 8, 3, steel);
            im.set(7, 1, c.trim);
            im.set(8, 1, c.trim);
            break;
        case kHood:
            fill_rect(im, 4, 2, 8, 3, c.cloth_shade);
            fill_rect(im, 5, 1, 6, 1, c.cloth_shade);
            fill_rect(im, 3, 4, 1, 5, c.cloth_shade);
            if (!side) fill_rect(im, 12, 4, 1, 5, c.cloth_shade);
            // In side view the hood covers the back of the head, columns 8 to 12, which is on the
            // right because the figure faces left.
            if (side) fill_rect(im, 8, 4, 5, 5, c.cloth_shade);
            // From behind, the hood fills the whole head area, leaving no face visible.
            if (d == kUp) fill_rect(im, 4, 4, 8, 5, c.cloth_shade);
            break;
        case kWizardHat:
            fill_rect(im, 3, 3, 10, 1, c.cloth_shade);
            fill_polygon(im, {{5, 3}, {11, 3}, {9, 0}, {7, -1}}, c.cloth);
            im.set(10, 0, c.cloth);
            im.set(8, 2, c.trim);
            break;
        case kBandana:
            fill_rect(im, 4, 3, 8, 1, c.trim);
            if (d != kDown) {
                // Bandana tails hang at the back of the head: at the right in side views and at
                // the centre seen from behind.
                im.set(side ? 12 : 7, 4, c.trim);
                im.set(side ? 13 : 8, 5, c.trim);
            }
            break;
        case kLongHair:
            if (d == kDown) {
                fill_rect(im, 3, 5, 1, 6, c.hair);
                fill_rect(im, 12, 5, 1, 6, c.hair);
            } else if (d == kUp) {
                fill_rect(im, 4, 7, 8, 3, c.hair);
            } else {
                // Side view: the long hair falls behind the head, on the right of a left-facing
                // figure.
                fill_rect(im, 9, 5, 4, 5, c.hair);
            }
            break;
        case kCap:
            fill_rect(im, 4, 2, 8, 2, c.trim);
            if (d == kDown) fill_rect(im, 4, 4, 8, 1, shade(c.trim, 0.7));
            // The cap brim points left, the facing direction, in side views.
            if (side) fill_rect(im, 2, 4, 4, 1, shade(c.trim, 0.7));
            break;
        case kHorned:
            fill_rect(im, 4, 2, 8, 2, steel_dark);
            fill_rect(im, 3, 0, 1, 3, paper);
            if (!side)
                fill_rect(im, 12, 0, 1, 3, paper);
            else
                fill_rect(im, 10, 0, 1, 2, paper);
            break;
    }
}

// Builds one 16 x 16 frame. step must be 0..2 because it indexes the three-entry leg arrays; 1 is
// the standing pose.
Image figure(const Look& look, int set, Dir d, int step) {
    Colours c = colours_for(look, set);
    // A right-facing frame is drawn fully as a left-facing one, headgear included, and mirrored at
    // the end.
    Dir draw_dir = d == kRight ? kLeft : d;  // right is the mirrored left
    bool side = draw_dir == kLeft;
    const Rows& head_rows = draw_dir == kDown ? kHeadDown : draw_dir == kUp ? kHeadUp : kHeadLeft;
    // Head and headgear are drawn on their own and placed one row up, so
    // the legs get two rows.
    Image head(16, 16);
    // The head is painted before the headgear so that the hats and hair shapes overwrite it.
    paint(head, head_rows, 0, c);
    headgear(head, look.head, draw_dir, c);
    Image im(16, 16);
    // Layers go from back to front: legs, the robe skirt, the torso at rows 8 to 11, then the head
    // over the top.
    paint(im, side ? kLegsSide[step] : kLegsFront[step], 12, c);
    // The robe skirt covers leg row 12, and also row 13 when standing, in columns 5 to 10.
    if (look.outfit == kRobe) fill_rect(im, 5, 12, 6, step == 1 ? 2 : 1, c.cloth_shade);
    paint(im, side ? kBodySide : kBodyFront, 8, c);
    blit(im, head, 0, -1);
    // The outline is added only after compositing, so one ink rim surrounds the whole figure and
    // not each part.
    outline(im, ink);
    return d == kRight ? flip_h(im) : im;
}

}  // namespace

// Lays out 12 frames of 16 x 16 in a 48 x 64 sheet: column = step, row = direction. Example: the
// left-facing second step is at (32, 32). character wraps modulo kUnitCharacters; colour_set is
// used as an index and must be 0..2.
Image unit_sheet(int character, int colour_set) {
    const Look& look = kLooks[character % kUnitCharacters];
    Image sheet(48, 64);
    const Dir rows[4] = {kDown, kUp, kLeft, kRight};
    for (int r = 0; r < 4; ++r)
        for (int step = 0; step < 3; ++step)
            blit(sheet, figure(look, colour_set, rows[r], step), 16 * step, 16 * r);
    return sheet;
}

void make_units(Output& out) {
    // Index s is the colour set passed to unit_sheet(), so r, g and b files hold sets 0, 1 and 2.
    static const char* sets[3] = {"r", "g", "b"};
    for (int ch = 0; ch < kUnitCharacters; ++ch)
        for (int s = 0; s < 3; ++s) {
            char name[64];
            // Example: character 7, set 2 gives "unit/07_b.bmp".
            std::snprintf(name, sizeof name, "unit/%02d_%s.bmp", ch, sets[s]);
            save_image(out, name, unit_sheet(ch, s));
        }
}

}  // namespace assets
