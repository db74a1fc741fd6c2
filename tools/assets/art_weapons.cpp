// Weapon icons (File/icon/w_NNN.png, 24 x 24). An icon shows its weapon's
// category; the icon number picks the variant (blade shape, size, grip and
// jewel). The game rotates each icon's hue at load, so grips, jewels and
// trims are saturated colours while steel stays grey.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "tools/assets/catalogue.h"
#include "tools/assets/families.h"
#include "tools/assets/palette.h"

namespace assets {

namespace {

using namespace pal;
using Pts = std::vector<std::pair<double, double>>;

constexpr Rgba kAccents[6] = {red, blue, green, purple, orange, teal};

// Points along the icon's diagonal: t = 0 at the bottom-left, 1 at the top-right.
std::pair<double, double> diag(double t, double off = 0) {
    double x = 3 + 18 * t, y = 21 - 18 * t;
    return {x + off * 0.7071, y + off * 0.7071};
}

void handle(Image& im, double t0, double t1, Rgba c, int width = 2) {
    auto a = diag(t0), b = diag(t1);
    thick_line(im, int(a.first), int(a.second), int(b.first), int(b.second), width, c);
}

void gem(Image& im, double x, double y, Rgba c) {
    fill_rect(im, int(x), int(y), 2, 2, c);
    im.set(int(x), int(y), shade(c, 1.5));
}

void sword(Image& im, int v) {
    Rgba accent = kAccents[v % 6];
    int shape = (v / 6) % 4;  // straight, broad, slim, curved
    double len = 0.72 + 0.06 * (v % 3);
    double half = shape == 1 ? 2.4 : shape == 2 ? 1.1 : 1.7;
    Pts blade;
    double t0 = 0.3;
    auto p0l = diag(t0, -half), p0r = diag(t0, half);
    auto tip = diag(std::min(1.0, t0 + len));
    if (shape == 3) tip.second += 2;  // a curved blade ends lower
    blade = {p0l, {tip.first - 1, tip.second}, tip, {tip.first, tip.second + 1}, p0r};
    fill_polygon(im, blade, steel);
    // The fuller: a light line along the blade.
    auto f0 = diag(t0 + 0.05), f1 = diag(t0 + len - 0.12);
    line(im, int(f0.first), int(f0.second), int(f1.first), int(f1.second), steel_light);
    // Cross-guard and grip.
    auto g0 = diag(t0, -4), g1 = diag(t0, 4);
    thick_line(im, int(g0.first), int(g0.second), int(g1.first), int(g1.second), 2, accent);
    handle(im, 0.08, 0.28, wood_dark);
    auto pommel = diag(0.05);
    fill_circle(im, pommel.first, pommel.second, 1.6, accent);
    if (v % 4 == 1) gem(im, diag(t0).first - 1, diag(t0).second - 1, gold_light);
}

void spear(Image& im, int v) {
    Rgba accent = kAccents[v % 6];
    int shape = (v / 6) % 4;  // leaf, long point, trident, halberd
    handle(im, 0.0, 0.66, wood);
    auto base = diag(0.62), tip = diag(1.0);
    if (shape == 0) {
        fill_polygon(im, {diag(0.62, -2.2), diag(0.8, -2.8), tip, diag(0.8, 2.8), diag(0.62, 2.2)},
                     steel);
    } else if (shape == 1) {
        fill_polygon(im, {diag(0.6, -1.5), tip, diag(0.6, 1.5)}, steel);
    } else if (shape == 2) {
        fill_polygon(im, {diag(0.62, -1.2), tip, diag(0.62, 1.2)}, steel);
        fill_polygon(im, {diag(0.62, -4), diag(0.86, -3.5), diag(0.7, -1.5)}, steel);
        fill_polygon(im, {diag(0.62, 4), diag(0.86, 3.5), diag(0.7, 1.5)}, steel);
    } else {
        fill_polygon(im, {diag(0.62, -1.2), tip, diag(0.62, 1.2)}, steel);
        fill_polygon(im, {diag(0.6, 1), diag(0.58, 6), diag(0.76, 6.5), diag(0.74, 1)}, steel);
    }
    line(im, int(base.first), int(base.second), int(tip.first) - 1, int(tip.second) + 1,
         steel_light);
    auto ring_at = diag(0.6);
    fill_circle(im, ring_at.first, ring_at.second, 1.8, accent);
    if (v % 3 == 0) {  // a pennant
        fill_polygon(im, {diag(0.52, 0), diag(0.45, -5), diag(0.56, -4)}, accent);
    }
}

void axe(Image& im, int v) {
    Rgba accent = kAccents[v % 6];
    int shape = (v / 6) % 3;  // single blade, double blade, broad blade
    handle(im, 0.0, 0.9, wood);
    // A crescent blade beside the top of the haft (negative offsets lie to
    // the upper left of the diagonal).
    double reach = shape == 2 ? 9.5 : 8;
    auto blade_side = [&](double sign) {
        Pts pts = {diag(0.72, 0),
                   diag(0.66, sign * reach * 0.55),
                   diag(0.58, sign * reach),
                   diag(0.70, sign * (reach + 1.5)),
                   diag(0.82, sign * (reach + 1.8)),
                   diag(0.94, sign * (reach + 1.2)),
                   diag(1.02, sign * reach),
                   diag(0.94, sign * reach * 0.55),
                   diag(0.88, 0)};
        fill_polygon(im, pts, steel);
        // The sharpened edge is lighter.
        Pts edge = {diag(0.58, sign * reach),         diag(0.70, sign * (reach + 1.5)),
                    diag(0.82, sign * (reach + 1.8)), diag(0.94, sign * (reach + 1.2)),
                    diag(1.02, sign * reach),         diag(0.94, sign * (reach - 1)),
                    diag(0.70, sign * (reach - 0.5))};
        fill_polygon(im, edge, steel_light);
    };
    blade_side(-1);
    if (shape == 1) blade_side(1);
    auto c = diag(0.8);
    fill_circle(im, c.first, c.second, 1.7, accent);
    auto grip = diag(0.12);
    fill_circle(im, grip.first, grip.second, 1.5, accent);
}

void bow(Image& im, int v) {
    Rgba accent = kAccents[v % 6];
    int shape = (v / 6) % 3;  // short bow, long bow, crossbow
    if (shape == 2) {
        handle(im, 0.05, 0.8, wood, 3);
        auto c = diag(0.72);
        for (int i = -7; i <= 7; ++i) {
            double bend = std::abs(i) * 0.35;
            im.set(int(c.first + i * 0.7071 - bend * 0.7), int(c.second + i * 0.7071 + bend * 0.7),
                   steel_dark);
            im.set(int(c.first + i * 0.7071 - bend * 0.7) + 1,
                   int(c.second + i * 0.7071 + bend * 0.7), steel);
        }
        line(im, int(c.first - 5), int(c.second - 5), int(c.first + 5), int(c.second + 5), white);
        fill_circle(im, diag(0.3).first, diag(0.3).second, 1.8, accent);
        return;
    }
    // The string runs from the top-left to the bottom-right; the limb bows
    // out toward the top-right corner; an arrow is nocked across it.
    const double ax = shape == 1 ? 2 : 4, ay = ax, bx = 23 - ax, by = 23 - ay;
    const double nx = 0.7071, ny = -0.7071, bulge = shape == 1 ? 7.5 : 6.5;
    auto limb = [&](double s) {
        double b = bulge * std::sin(M_PI * s);
        return std::make_pair(ax + (bx - ax) * s + nx * b, ay + (by - ay) * s + ny * b);
    };
    line(im, int(ax), int(ay), int(bx), int(by), white);
    auto mid = limb(0.5);
    auto m0 = std::make_pair((ax + bx) / 2, (ay + by) / 2);
    // The arrow: fletching outside the string, point beyond the limb.
    thick_line(im, int(m0.first - nx * 5), int(m0.second - ny * 5), int(mid.first + nx * 3),
               int(mid.second + ny * 3), 1, steel_dark);
    fill_polygon(im,
                 {{mid.first + nx * 6, mid.second + ny * 6},
                  {mid.first + 2.5, mid.second + 1},
                  {mid.first - 1, mid.second - 2.5}},
                 steel_light);
    fill_polygon(im,
                 {{m0.first - nx * 5 - 2, m0.second - ny * 5},
                  {m0.first - nx * 3, m0.second - ny * 3},
                  {m0.first - nx * 5, m0.second - ny * 5 + 2}},
                 accent);
    for (int i = 0; i <= 40; ++i) {
        auto p = limb(i / 40.0);
        int x = int(std::lround(p.first - 0.5)), y = int(std::lround(p.second - 0.5));
        fill_rect(im, x, y, 2, 2, wood);
        im.set(x + 1, y, wood_light);
    }
    fill_circle(im, mid.first - 0.5, mid.second - 0.5, 1.7, accent);
    for (double s : {0.0, 1.0}) {
        auto p = limb(s);
        fill_rect(im, int(p.first) - 1, int(p.second) - 1, 2, 2, gold);
    }
}

void pickaxe(Image& im, int v) {
    handle(im, 0.0, 0.8, wood, 2);
    auto c = diag(0.76);
    fill_polygon(im,
                 {{c.first - 9, c.second - 2},
                  {c.first - 3, c.second - 5},
                  {c.first + 2, c.second - 3},
                  {c.first + 5, c.second + 2},
                  {c.first + 9, c.second + 10},
                  {c.first + 1, c.second},
                  {c.first - 3, c.second - 2}},
                 v % 2 ? steel : steel_dark);
    fill_circle(im, c.first, c.second, 1.6, kAccents[v % 6]);
}

}  // namespace

Image weapon_icon(int number, int category) {
    Image im(kWeaponIconSize, kWeaponIconSize);
    int v = number;
    switch (category) {
        case kSword:
            sword(im, v);
            break;
        case kSpear:
            spear(im, v);
            break;
        case kAxe:
            axe(im, v);
            break;
        case kBow:
            bow(im, v);
            break;
        default:
            pickaxe(im, v);
            break;
    }
    bevel_shading(im, 1.2, 0.8);
    outline(im, ink);
    return im;
}

std::vector<WeaponIcon> weapon_icon_list(const std::string& weapons_tsv) {
    // Icon numbers outside the table get a category by blocks of ten
    // (1-10 swords, 11-20 spears, 21-30 axes, 31-40 bows, then again), so
    // every number of the default range has a picture.
    std::map<int, int> category_of;
    for (const WeaponIconUse& use : weapon_icon_uses(weapons_tsv))
        if (!category_of.count(use.icon_number))
            category_of[use.icon_number] =
                use.weapon == 99 ? kPickaxe : std::clamp(use.weapon / 100, 0, 3);
    std::vector<WeaponIcon> icons;
    for (int n = 1; n <= kDefaultWeaponIcons; ++n)
        if (!category_of.count(n)) icons.push_back({n, ((n - 1) / 10) % 4});
    for (auto& [n, cat] : category_of) icons.push_back({n, cat});
    return icons;
}

void make_weapon_icons(Output& out, const std::vector<WeaponIcon>& icons) {
    for (const WeaponIcon& s : icons) {
        char name[64];
        std::snprintf(name, sizeof name, "icon/w_%03d.png", s.number);
        save_image(out, name, weapon_icon(s.number, s.category));
    }
}

}  // namespace assets
