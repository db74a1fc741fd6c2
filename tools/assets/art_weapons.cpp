// Weapon icons (File/icon/w_NNN.png, 24 x 24). Each icon is drawn from the
// first weapon that uses it: its category and name pick a family shape
// (a rapier is a thin blade with a cup guard, a katana a curved edge with a
// round guard, a halberd an axe head on a pole, a crossbow a stock and a
// short bow ...) and a material (bronze, iron, steel, black steel, silver,
// mithril, adamantite, orichalcum, bone, dragon scale, gold, the crystal
// elements ...), so that a folder of forty swords reads at a glance. The
// game rotates each icon's hue at load for the variants sharing it, so
// grips, jewels and coloured metals shift while plain steel stays grey.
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

// Six accent colours, picked by icon number modulo 6 for grips, pommels, gems and fletching.
constexpr Rgba kAccents[6] = {red, blue, green, purple, orange, teal};

// ---- Materials -----------------------------------------------------------

struct Material {
    // Three tones of the metal: dark for the spine and shadow lines, mid for the fill, light for
    // the lit edge.
    Rgba dark, mid, light;
    Rgba trim;    // guard, ferrule, fittings
    bool specks;  // star iron: light flecks in the metal
    bool glow;    // a bright core line (crystals, holy metals)
};

// Order must match the rows of kMaterials, since material_of() results index that table directly.
enum MaterialId {
    kIron,
    kBronze,
    kSteel,
    kBlackSteel,
    kSilver,
    kMithril,
    kAdaman,
    kOrichalcum,
    kStarIron,
    kBone,
    kDragon,
    kGold,
    kFire,
    kThunder,
    kIce,
    kWind,
    kCursed,
    kHoly,
    kWood,
    kMaterialCount
};

// One row per MaterialId in enum order; the trailing comment names each row.
const Material kMaterials[kMaterialCount] = {
    {{96, 96, 104}, {140, 140, 148}, {196, 196, 204}, wood_dark, false, false},   // iron
    {{132, 76, 36}, {192, 120, 60}, {236, 176, 108}, wood_dark, false, false},    // bronze
    {steel_dark, steel, steel_light, gold_dark, false, false},                    // steel
    {{44, 44, 56}, {76, 78, 92}, {140, 144, 160}, red_dark, false, false},        // black steel
    {{150, 156, 168}, {210, 214, 224}, {255, 255, 255}, blue, false, false},      // silver
    {{84, 128, 176}, {140, 196, 228}, {220, 244, 255}, teal, false, true},        // mithril
    {{60, 44, 84}, {104, 84, 132}, {170, 150, 200}, gold_dark, false, false},     // adamantite
    {{176, 132, 52}, {232, 200, 112}, {255, 244, 196}, red, false, true},         // orichalcum
    {{28, 36, 72}, {56, 68, 120}, {150, 170, 230}, gold, true, false},            // star iron
    {{176, 160, 128}, {226, 214, 184}, {250, 246, 232}, brown, false, false},     // bone
    {{28, 96, 60}, {64, 156, 92}, {156, 216, 120}, red_dark, false, false},       // dragon
    {gold_dark, gold, gold_light, red, false, false},                             // gold
    {{156, 36, 28}, {236, 96, 40}, {255, 212, 96}, gold_dark, false, true},       // fire
    {{168, 140, 20}, {244, 216, 56}, {255, 252, 200}, blue_dark, false, true},    // thunder
    {{80, 144, 196}, {164, 220, 244}, {240, 252, 255}, blue, false, true},        // ice
    {{60, 140, 96}, {140, 212, 160}, {220, 250, 224}, green_dark, false, false},  // wind
    {{64, 24, 80}, {120, 48, 140}, {200, 120, 220}, red, false, true},            // cursed
    {{200, 184, 120}, {250, 240, 196}, {255, 255, 255}, gold, false, true},       // holy
    {wood_dark, wood, wood_light, steel_dark, false, false},                      // wood
};

// Plain substring test on the UTF-8 bytes, so a word matches anywhere inside the name.
bool has(const std::string& name, const char* word) {
    return name.find(word) != std::string::npos;
}

// True if any of the words occurs; false for an empty list.
bool has_any(const std::string& name, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (has(name, w)) return true;
    return false;
}

// The material a weapon's name speaks of; plain names are iron or steel by
// the icon number so neighbouring icons differ.
MaterialId material_of(const std::string& name, int number) {
    // The tests run top to bottom and the first match wins. A name containing both 竜 and 炎 is
    // fire, because the fire test comes before the dragon test. Likewise 聖銀 is caught as mithril
    // before the later 聖 (holy) and 銀 (silver) tests.
    if (has_any(name, {"星鉄", "星弓", "シリウス", "スター"})) return kStarIron;
    if (has_any(name, {"オリハルコン", "神鉄", "天剣", "天槍", "天斧", "天弓", "黄金の鉞"}))
        return kOrichalcum;
    if (has_any(name, {"アダマン"})) return kAdaman;
    if (has_any(name, {"ミスリル", "聖銀"})) return kMithril;
    if (has_any(name, {"黒鋼"})) return kBlackSteel;
    if (has_any(name, {"ブロンズ", "青銅", "古代"})) return kBronze;
    if (has_any(name, {"炎", "紅蓮", "レーヴァ", "ヘルファイア", "獄"})) return kFire;
    if (has_any(name, {"雷", "電撃", "ヴァジュラ", "ミョルニル"})) return kThunder;
    if (has_any(name, {"氷", "凍", "零度", "極光"})) return kIce;
    if (has_any(name, {"風", "エアロ", "グリフォン", "怪鳥"})) return kWind;
    if (has_any(name, {"竜", "ドラゴン"})) return kDragon;
    if (has_any(name, {"ボーン", "骨", "牙", "ファング", "角", "甲殻", "鋼殻", "魔甲"}))
        return kBone;
    if (has_any(name, {"魔剣", "魔槍", "魔斧", "魔弓", "妖刀", "呪", "ファントム", "鬼", "ラセツ",
                       "アポカリプス", "ダーイン", "ティルフィ"}))
        return kCursed;
    if (has_any(name, {"黄金", "宝石", "至宝", "金翼", "芸術", "飾り", "王女", "女王", "貴婦人"}))
        return kGold;
    if (has_any(name, {"聖", "神", "天使", "祝福", "巡礼", "司祭", "女神", "破魔", "光", "勇者",
                       "英雄", "覇者", "アポロン", "アルテミス"}))
        return kHoly;
    if (has_any(name, {"シルバー", "銀", "月光", "エルフ", "星明"})) return kSilver;
    if (has_any(name, {"ウッド", "樫", "木", "イチイ", "百年", "和弓", "重籐"})) return kWood;
    if (has_any(name, {"アイアン", "鉄", "兵士", "量産"})) return kIron;
    if (has_any(name, {"スチール", "鋼"})) return kSteel;
    // Fallback for names with no material word, including empty names: numbers divisible by 3 are
    // iron, the rest steel (9 iron, 10 and 11 steel).
    return number % 3 == 0 ? kIron : kSteel;
}

// ---- Geometry ------------------------------------------------------------

// Points along the icon's diagonal: t = 0 at the bottom-left, 1 at the
// top-right; off moves across it (positive toward the bottom-right).
std::pair<double, double> diag(double t, double off = 0) {
    // The diagonal runs 18 pixels on each axis: t = 0 gives (3, 21), t = 0.5 gives (12, 12), t = 1
    // gives (21, 3).
    double x = 3 + 18 * t, y = 21 - 18 * t;
    // 0.7071 is 1/√2, so off is a true pixel distance perpendicular to the diagonal. Example: t =
    // 0.5, off = 2 gives about (13.41, 13.41).
    return {x + off * 0.7071, y + off * 0.7071};
}

// Ends are rounded to the nearest pixel before drawing, unlike the truncation used by blade() and
// guard_bar().
void shaft(Image& im, double t0, double t1, Rgba c, int width = 2, double off = 0) {
    auto a = diag(t0, off), b = diag(t1, off);
    thick_line(im, int(std::lround(a.first)), int(std::lround(a.second)), int(std::lround(b.first)),
               int(std::lround(b.second)), width, c);
}

void wrap_marks(Image& im, double t0, double t1, Rgba c) {
    // One dot every 0.06 of t, starting half a step in, set just off the centre line to suggest
    // wrapping.
    for (double t = t0 + 0.03; t < t1; t += 0.06) {
        auto p = diag(t, -0.5);
        im.set(int(p.first), int(p.second), c);
    }
}

// A 2 x 2 square with its top-left pixel brightened as a highlight; x and y are truncated.
void gem(Image& im, double x, double y, Rgba c) {
    fill_rect(im, int(x), int(y), 2, 2, c);
    im.set(int(x), int(y), shade(c, 1.5));
}

// A blade along the diagonal from t0 to the tip: half-width w(s) and a
// sideways bend b(s) for s = 0..1, filled in the material with a light
// edge on one side and a darker spine on the other.
template <class Width, class Bend>
void blade(Image& im, double t0, double t1, Width w, Bend b, const Material& m,
           bool fuller = true) {
    // Seventeen samples (n = 16) on each side. The polygon runs up the left side and back down the
    // right, so the outline closes without crossing.
    Pts left, right;
    const int n = 16;
    for (int i = 0; i <= n; ++i) {
        double s = double(i) / n, t = t0 + (t1 - t0) * s;
        double half = w(s), bend = b(s);
        left.push_back(diag(t, bend - half));
        right.push_back(diag(t, bend + half));
    }
    Pts poly = left;
    for (int i = n; i >= 0; --i) poly.push_back(right[i]);
    // The edge lines are drawn after the fill so that they stay visible on top of it.
    fill_polygon(im, poly, m.mid);
    // The lit edge (upper left) and the spine shade (lower right).
    for (int i = 0; i < n; ++i) {
        line(im, int(left[i].first), int(left[i].second), int(left[i + 1].first),
             int(left[i + 1].second), m.light);
        line(im, int(right[i].first), int(right[i].second), int(right[i + 1].first),
             int(right[i + 1].second), m.dark);
    }
    if (fuller) {
        // The centre line runs from sample 1 to sample 11 (n·3/4 = 12 is excluded), so it stops
        // short of the tip. Glowing materials draw it white.
        for (int i = 1; i < n * 3 / 4; ++i) {
            double s = double(i) / n, t = t0 + (t1 - t0) * s;
            auto p = diag(t, b(s));
            im.set(int(p.first), int(p.second), m.glow ? white : m.light);
        }
    }
    if (m.specks) {
        // The seed comes from the blade span, so the same blade always gets the same flecks.
        // Example: t0 = 0.3, t1 = 1.0 gives 300 + 77 = 377.
        Rng r(unsigned(t0 * 1000 + t1 * 77));
        for (int i = 0; i < 6; ++i) {
            double s = 0.1 + 0.8 * r.unit(), t = t0 + (t1 - t0) * s;
            auto p = diag(t, b(s) + (r.unit() - 0.5) * w(s));
            im.set(int(p.first), int(p.second), white);
        }
    }
}

// A width or bend that does not vary along the blade.
auto constant(double v) {
    return [v](double) { return v; };
}
// Full width along most of the blade, narrowing to a point at the end.
auto pointed(double half, double taper = 0.25) {
    // Example: half 1.8, taper 0.25 keeps 1.8 up to s = 0.75, gives 0.9 at s = 0.875 and 0 at the
    // tip.
    return [half, taper](double s) { return s < 1 - taper ? half : half * (1 - s) / taper; };
}

// A crosswise bar centred on the diagonal at t, from -reach to +reach; the ends are truncated
// rather than rounded.
void guard_bar(Image& im, double t, double reach, Rgba c, int width = 2) {
    auto a = diag(t, -reach), b = diag(t, reach);
    thick_line(im, int(a.first), int(a.second), int(b.first), int(b.second), width, c);
}

void pommel(Image& im, double t, double r, Rgba c) {
    auto p = diag(t);
    fill_circle(im, p.first, p.second, r, c);
}

// ---- Swords --------------------------------------------------------------

enum SwordForm {
    kStraight,
    kShort,
    kMachete,
    kLong,
    kGreat,
    kBroad,
    kFalchion,
    kRapier,
    kSabre,
    kKatana,
    kWavy,
    kFang,
    kBoneBlade,
    kMech,
    kHollow,
    kSwordForms
};

// The first matching test wins, so order matters: ショート is checked before every other form. A name
// that matches no form is kStraight. Only an empty name falls back to number % kSwordForms; for
// example, 17 gives form 2, kMachete.
SwordForm sword_form(const std::string& n, int number) {
    if (has_any(n, {"ショート"})) return kShort;
    if (has_any(n, {"マチェット", "山刀"})) return kMachete;
    if (has_any(n, {"クレイモア", "ツヴァイ", "剛剣", "大剣", "ベルセルク"})) return kGreat;
    if (has_any(n, {"レイピア", "エストック"})) return kRapier;
    if (has_any(n, {"サーベル"})) return kSabre;
    if (has_any(n, {"カタナ", "ムラマサ", "刀", "影打", "天叢雲", "布都", "写し"})) return kKatana;
    if (has_any(n, {"フランベルジュ", "レーヴァ"})) return kWavy;
    if (has_any(n, {"ファング", "牙", "狼"})) return kFang;
    if (has_any(n, {"ボーン", "骨"})) return kBoneBlade;
    if (has_any(n, {"からくり", "伸縮", "電撃", "雷鳴"})) return kMech;
    if (has_any(n, {"溝", "軽合金", "エアロ"})) return kHollow;
    if (has_any(n, {"ファルシオン", "開拓"})) return kFalchion;
    if (has_any(n, {"ブロード", "兵士", "量産", "教本", "指南", "協会", "狩人"})) return kBroad;
    if (has_any(n, {"ロング", "バスタード", "長剣", "騎士", "英雄", "勇者", "覇者", "聖剣"}))
        return kLong;
    if (n.empty()) return SwordForm(number % kSwordForms);
    return kStraight;
}

void sword(Image& im, SwordForm f, const Material& m, Rgba accent, int v) {
    // Odd icon numbers get a dark wood grip; even numbers get a darkened accent.
    const Rgba grip = v % 2 ? wood_dark : shade(accent, 0.6);
    switch (f) {
        case kShort:
            blade(im, 0.34, 0.78, pointed(1.8, 0.3), constant(0), m);
            guard_bar(im, 0.33, 3, m.trim);
            shaft(im, 0.14, 0.32, grip);
            pommel(im, 0.12, 1.5, accent);
            break;
        case kMachete:
            blade(
                im, 0.3, 0.86,
                [](double s) { return 1.4 + 1.6 * s - (s > 0.85 ? (s - 0.85) * 14 : 0); },
                [](double s) { return 0.9 * s; }, m, false);
            shaft(im, 0.08, 0.3, wood);
            wrap_marks(im, 0.08, 0.3, wood_dark);
            break;
        case kGreat:
            blade(im, 0.36, 1.0, pointed(2.6, 0.15), constant(0), m);
            guard_bar(im, 0.34, 5.5, m.trim, 3);
            shaft(im, 0.0, 0.33, grip, 2);
            wrap_marks(im, 0.02, 0.32, accent);
            pommel(im, 0.0, 1.6, m.trim);
            break;
        case kBroad:
            blade(im, 0.3, 0.95, pointed(2.6, 0.12), constant(0), m);
            guard_bar(im, 0.29, 4.5, m.trim);
            shaft(im, 0.08, 0.28, grip);
            pommel(im, 0.06, 1.7, accent);
            break;
        case kFalchion:
            blade(
                im, 0.3, 0.94, [](double s) { return 1.5 + 1.2 * s * (s < 0.8 ? 1 : (1 - s) * 5); },
                [](double s) { return 0.8 * s * s; }, m);
            guard_bar(im, 0.29, 3.5, m.trim);
            shaft(im, 0.08, 0.28, grip);
            pommel(im, 0.06, 1.4, accent);
            break;
        case kRapier: {
            blade(im, 0.3, 1.0, pointed(0.8, 0.4), constant(0), m, false);
            auto c = diag(0.3);
            // The cup guard: a ring at the blade's base, filled with a slightly darker disc.
            ring(im, c.first, c.second, 3.6, 2.2, m.trim);
            fill_circle(im, c.first + 0.5, c.second + 0.5, 2.2, shade(m.trim, 0.8));
            shaft(im, 0.1, 0.27, grip);
            pommel(im, 0.08, 1.6, accent);
            break;
        }
        case kSabre:
            blade(
                im, 0.28, 0.98, pointed(1.3, 0.2), [](double s) { return 3.2 * s * s; }, m, false);
            // A knuckle bow from the guard to the pommel.
            for (double t = 0.08; t <= 0.28; t += 0.02) {
                // The offset follows a half sine from 1 at both ends to 3.8 in the middle, so the
                // bow arcs out to the bottom-right of the grip.
                auto p = diag(t, 2.8 * std::sin((t - 0.08) / 0.2 * M_PI) + 1);
                fill_rect(im, int(p.first), int(p.second), 1, 1, m.trim);
            }
            guard_bar(im, 0.27, 2.5, m.trim);
            shaft(im, 0.08, 0.26, grip);
            break;
        case kKatana: {
            blade(
                im, 0.34, 1.0, pointed(1.2, 0.12), [](double s) { return 2.4 * s * s; }, m, false);
            auto c = diag(0.33);
            fill_ellipse(im, c.first, c.second, 2.6, 2.6, m.trim);
            // The ink grip with white wrap marks sets the katana apart. It is the only form
            // excluded from the guard gem below.
            shaft(im, 0.02, 0.31, ink, 2);
            wrap_marks(im, 0.02, 0.31, white);
            break;
        }
        case kWavy:
            blade(
                im, 0.3, 1.0,
                [](double s) {
                    // Width oscillates as sin(20·s), about three waves, around 1.6, and tapers
                    // linearly to 0 over the last fifth.
                    return (1.6 + 0.5 * std::sin(s * 20)) * (s > 0.8 ? (1 - s) * 5 : 1);
                },
                constant(0), m);
            guard_bar(im, 0.29, 5, m.trim);
            gem(im, diag(0.29).first - 1, diag(0.29).second - 1, accent);
            shaft(im, 0.08, 0.28, grip);
            pommel(im, 0.06, 1.7, m.trim);
            break;
        case kFang: {
            blade(im, 0.3, 0.95, pointed(1.8, 0.2), constant(0), m, false);
            // Teeth at t = 0.36, 0.45 and so on up to 0.81. Each step puts a lit tooth on the
            // upper-left edge and a mid-tone tooth slightly further along on the other edge.
            for (double t = 0.36; t < 0.85; t += 0.09) {
                fill_polygon(im, {diag(t, -1.6), diag(t + 0.03, -3.6), diag(t + 0.06, -1.6)},
                             m.light);
                fill_polygon(im, {diag(t + 0.04, 1.6), diag(t + 0.07, 3.6), diag(t + 0.1, 1.6)},
                             m.mid);
            }
            shaft(im, 0.08, 0.29, wood_dark);
            wrap_marks(im, 0.08, 0.29, accent);
            break;
        }
        case kBoneBlade:
            blade(
                im, 0.32, 0.92, [](double s) { return 1.6 + 0.6 * std::sin(s * 9); }, constant(0),
                m, false);
            fill_circle(im, diag(0.31, -1.8).first, diag(0.31, -1.8).second, 1.6, m.light);
            fill_circle(im, diag(0.31, 1.8).first, diag(0.31, 1.8).second, 1.6, m.mid);
            shaft(im, 0.08, 0.29, brown);
            wrap_marks(im, 0.08, 0.29, accent);
            break;
        case kMech:
            blade(im, 0.32, 0.96, pointed(1.7, 0.2), constant(0), m);
            // Cross bars at t = 0.48, 0.64 and 0.80 mark the segments of the blade.
            for (double t = 0.48; t < 0.9; t += 0.16) guard_bar(im, t, 1.8, m.dark, 1);
            fill_rect(im, int(diag(0.3).first) - 2, int(diag(0.3).second) - 2, 5, 5, m.trim);
            fill_circle(im, diag(0.3).first, diag(0.3).second, 1.2, accent);
            shaft(im, 0.08, 0.27, grip);
            break;
        case kHollow: {
            blade(im, 0.3, 0.98, pointed(2.0, 0.2), constant(0), m, false);
            auto a = diag(0.38), b = diag(0.8);
            // kClear cuts a transparent slot through the blade; the dark line one pixel right
            // gives the slot a shadowed side.
            line(im, int(a.first), int(a.second), int(b.first), int(b.second), kClear);
            line(im, int(a.first) + 1, int(a.second), int(b.first) + 1, int(b.second), m.dark);
            guard_bar(im, 0.29, 3.5, m.trim);
            shaft(im, 0.08, 0.28, grip);
            pommel(im, 0.06, 1.4, accent);
            break;
        }
        case kLong:
            blade(im, 0.3, 1.0, pointed(1.8, 0.15), constant(0), m);
            guard_bar(im, 0.29, 4.5, m.trim);
            shaft(im, 0.04, 0.28, grip);
            pommel(im, 0.03, 1.6, accent);
            break;
        default:
            blade(im, 0.32, 0.92, pointed(1.9, 0.2), constant(0), m);
            guard_bar(im, 0.31, 4, m.trim);
            shaft(im, 0.1, 0.3, grip);
            pommel(im, 0.08, 1.6, accent);
            break;
    }
    // Icon numbers 1, 5, 9 and so on get a gold gem at the guard, except katanas.
    if (v % 4 == 1 && f != kKatana) gem(im, diag(0.3).first - 1, diag(0.3).second - 1, gold_light);
}

// ---- Spears --------------------------------------------------------------

enum SpearForm {
    kLeaf,
    kLongPoint,
    kTrident,
    kHalberd,
    kLance,
    kJavelin,
    kGlaive,
    kWinged,
    kHook,
    kHornPoint,
    kSpearForms
};

// The first matching test wins; unmatched names are kLeaf. Only empty names cycle through the
// forms by number % kSpearForms.
SpearForm spear_form(const std::string& n, int number) {
    if (has_any(n, {"トライデント", "三叉", "ブリューナク"})) return kTrident;
    if (has_any(n, {"ハルバード", "方天", "画戟"})) return kHalberd;
    if (has_any(n, {"ランス", "突撃"})) return kLance;
    if (has_any(n, {"ジャベリン", "グングニル", "投げ"})) return kJavelin;
    if (has_any(n, {"グレイブ", "薙刀", "巴形", "蛇矛"})) return kGlaive;
    if (has_any(n, {"ウイング", "翼", "パルチザン", "近衛", "騎士"})) return kWinged;
    if (has_any(n, {"鉤", "捕獲", "猪狩り"})) return kHook;
    if (has_any(n, {"角", "一角", "ボーン", "骨", "牙"})) return kHornPoint;
    if (has_any(n, {"ロング", "パイク", "長槍", "蜻蛉"})) return kLongPoint;
    if (n.empty()) return SpearForm(number % kSpearForms);
    return kLeaf;
}

void spear(Image& im, SpearForm f, const Material& m, Rgba accent, int v) {
    // A javelin's pole is light wood and starts at t = 0.1 to leave room for its fletching. Other
    // poles alternate wood tones by icon parity.
    const Rgba pole = f == kJavelin ? wood_light : (v % 2 ? wood : wood_dark);
    const double pole_end = f == kJavelin ? 0.1 : 0.0;
    // Every form shares this pole up to t = 0.66; the heads below overlap its end.
    shaft(im, pole_end, 0.66, pole);
    // A leaf-shaped head. Its width climbs from half of `half` to the full `half` at s = 0.4, then
    // falls linearly to 0. At s = 0.4 both pieces give exactly `half`, so the outline has no step.
    auto point = [&](double t0, double half) {
        blade(
            im, t0, 1.0,
            [half](double s) { return half * (s < 0.4 ? 0.5 + s * 1.25 : (1 - s) / 0.6); },
            constant(0), m);
    };
    switch (f) {
        case kLongPoint:
            // A long narrow point tapering over its last 60 %, reaching just past the corner at t
            // = 1.02.
            blade(im, 0.6, 1.02, pointed(1.3, 0.6), constant(0), m);
            break;
        case kTrident:
            blade(im, 0.62, 1.0, pointed(1.1, 0.4), constant(0), m, false);
            // The side prongs are the same blade shape, shifted 3.4 pixels to each side and
            // shorter than the centre prong.
            blade(im, 0.66, 0.9, pointed(0.9, 0.4), constant(-3.4), m, false);
            blade(im, 0.66, 0.9, pointed(0.9, 0.4), constant(3.4), m, false);
            guard_bar(im, 0.63, 3.8, m.dark);
            break;
        case kHalberd:
            blade(im, 0.62, 1.0, pointed(1.0, 0.5), constant(0), m, false);
            fill_polygon(im, {diag(0.6, 0.8), diag(0.56, 6.2), diag(0.78, 6.8), diag(0.74, 0.8)},
                         m.mid);
            line(im, int(diag(0.56, 6.2).first), int(diag(0.56, 6.2).second),
                 int(diag(0.78, 6.8).first), int(diag(0.78, 6.8).second), m.light);
            fill_polygon(im, {diag(0.64, -0.8), diag(0.68, -4.5), diag(0.72, -0.8)}, m.dark);
            break;
        case kLance:
            blade(
                im, 0.5, 1.02, [](double s) { return 2.8 * (1 - s) + 0.2; }, constant(0), m);
            fill_ellipse(im, diag(0.5).first, diag(0.5).second, 3.4, 3.4, m.trim);
            // The pole is redrawn three pixels wide over the shared one, as far as the hand guard.
            shaft(im, 0.0, 0.48, pole, 3);
            break;
        case kJavelin:
            blade(im, 0.72, 1.0, pointed(1.4, 0.6), constant(0), m);
            // Two fletching triangles at the butt, in the accent colour and a darker shade of it.
            fill_polygon(im, {diag(0.1, 0), diag(0.0, -2.5), diag(0.2, 0)}, accent);
            fill_polygon(im, {diag(0.1, 0), diag(0.0, 2.5), diag(0.2, 0)}, shade(accent, 0.7));
            break;
        case kGlaive:
            // The negative bend, −2.6·s², sweeps the curved blade toward the upper-left.
            blade(
                im, 0.6, 1.0, [](double s) { return 1.2 + 1.0 * std::sin(s * M_PI * 0.9); },
                [](double s) { return -2.6 * s * s; }, m, false);
            guard_bar(im, 0.6, 2, m.trim);
            break;
        case kWinged:
            point(0.64, 2.4);
            // Two lugs below the head, lit on one side and dark on the other. Even icon numbers
            // also get an accent tassel under them.
            fill_polygon(im, {diag(0.62, -0.6), diag(0.58, -4.8), diag(0.66, -1)}, m.light);
            fill_polygon(im, {diag(0.62, 0.6), diag(0.58, 4.8), diag(0.66, 1)}, m.dark);
            if (v % 2 == 0)
                fill_polygon(im, {diag(0.6, 0), diag(0.5, -3), diag(0.46, 1), diag(0.56, 2)},
                             accent);
            break;
        case kHook:
            point(0.64, 1.8);
            // Ten points trace a half-sine hook, 1.5 to 4.5 pixels out, curving back down the
            // shaft below the head.
            for (double k = 0; k < 1; k += 0.1) {
                auto p = diag(0.66 - k * 0.1, 1.5 + 3 * std::sin(k * M_PI));
                fill_rect(im, int(p.first), int(p.second), 2, 1, m.dark);
            }
            break;
        case kHornPoint:
            blade(
                im, 0.58, 1.02, [](double s) { return 2.0 * (1 - s) + 0.3; },
                [](double s) { return 1.2 * s; }, m, false);
            // The ridge bars shrink toward the tip: reach 1.376 at t = 0.62, about 0.64 at t =
            // 0.86.
            for (double t = 0.62; t < 0.95; t += 0.08)
                guard_bar(im, t, 1.6 * (1.05 - t) * 2, m.dark, 1);
            break;
        default:
            point(0.6, 2.6);
            break;
    }
    // A collar at t = 0.6 on every form except the lance, whose hand guard sits there instead.
    // Winged spears use the material trim rather than the accent.
    if (f != kLance) {
        auto ring_at = diag(0.6);
        fill_circle(im, ring_at.first, ring_at.second, 1.7, f == kWinged ? m.trim : accent);
    }
    // Leaf spears whose icon number is divisible by 3 carry a pennant.
    if (f == kLeaf && v % 3 == 0)  // a pennant
        fill_polygon(im, {diag(0.52, 0), diag(0.44, -5), diag(0.56, -4)}, accent);
}

// ---- Axes ----------------------------------------------------------------

enum AxeForm {
    kHandAxe,
    kBattleAxe,
    kGreatAxe,
    kBardiche,
    kWoodAxe,
    kTomahawk,
    kBearded,
    kPoleAxe,
    kSawAxe,
    kHammer,
    kAxeForms
};

// The first match wins, so 鉞 makes a great axe even though material_of() may call the same name
// orichalcum. Unmatched names are hand axes; only empty names cycle by number % kAxeForms.
AxeForm axe_form(const std::string& n, int number) {
    if (has_any(n, {"ミョルニル", "槌"})) return kHammer;
    if (has_any(n, {"バルディッシュ", "ギロチン"})) return kBardiche;
    if (has_any(n, {"バトル", "ラブリュス", "双刃", "両刃"})) return kBattleAxe;
    if (has_any(n, {"グレート", "大斧", "剛斧", "巨神", "鉞", "斧王"})) return kGreatAxe;
    if (has_any(n, {"トマホーク", "携帯", "多機能"})) return kTomahawk;
    if (has_any(n, {"ヴァイキング", "北海", "北方", "戦斧"})) return kBearded;
    if (has_any(n, {"ポール", "儀礼", "紋章"})) return kPoleAxe;
    if (has_any(n, {"鋸", "甲殻", "鋼殻", "魔甲", "牙"})) return kSawAxe;
    if (has_any(n, {"木こり", "伐採", "手斧", "鉱夫", "山男", "開拓", "樫", "柄"})) return kWoodAxe;
    if (n.empty()) return AxeForm(number % kAxeForms);
    return kHandAxe;
}

// An axe head beside the haft around t: reach across, height along the
// haft, a curved edge. sign -1 puts it on the upper-left side.
void axe_head(Image& im, double t, double reach, double height, double sign, const Material& m,
              bool saw = false) {
    // One unit of t spans 18·√2, about 25.5 pixels along the diagonal, so dividing by 25 roughly
    // turns a pixel height into t units.
    const double h = height / 25.0;  // along-diagonal units
    // The outline starts at the haft, runs out along the head's back corner, follows the edge, and
    // returns to the haft on the other side.
    Pts pts = {diag(t - h * 0.25, 0), diag(t - h * 0.5, sign * reach * 0.6),
               diag(t - h * 0.8, sign * reach)};
    for (int i = 0; i <= 8; ++i) {
        double a = -0.8 + 1.6 * i / 8;
        // The edge bulges by 1.6·cos(1.9·a): a full 1.6 pixels beyond reach at the centre, almost
        // nothing at a = ±0.8, which rounds the cutting edge.
        pts.push_back(diag(t + h * a, sign * (reach + 1.6 * std::cos(a * 1.9))));
    }
    pts.push_back(diag(t + h * 0.5, sign * reach * 0.6));
    pts.push_back(diag(t + h * 0.25, 0));
    fill_polygon(im, pts, m.mid);
    for (int i = 0; i < 8; ++i) {
        double a0 = -0.8 + 1.6 * i / 8, a1 = -0.8 + 1.6 * (i + 1) / 8;
        auto p = diag(t + h * a0, sign * (reach + 1.6 * std::cos(a0 * 1.9)));
        auto q = diag(t + h * a1, sign * (reach + 1.6 * std::cos(a1 * 1.9)));
        // With saw set, every other edge segment is dark, so the edge reads as teeth.
        line(im, int(p.first), int(p.second), int(q.first), int(q.second),
             saw && i % 2 ? m.dark : m.light);
    }
    // A dark dot partway out on the head.
    auto c = diag(t, sign * reach * 0.45);
    im.set(int(c.first), int(c.second), m.dark);
}

void axe(Image& im, AxeForm f, const Material& m, Rgba accent, int v) {
    // Pole axe and bardiche hafts are always dark wood; the others alternate tones by icon parity.
    const Rgba haft = f == kPoleAxe || f == kBardiche ? wood_dark : (v % 2 ? wood : wood_light);
    switch (f) {
        case kHandAxe:
            shaft(im, 0.12, 0.86, haft);
            axe_head(im, 0.76, 6, 6, -1, m);
            break;
        case kBattleAxe:
            shaft(im, 0.02, 0.92, haft);
            axe_head(im, 0.78, 7, 9, -1, m);
            // The second head uses sign +1, so the two heads mirror each other across the haft.
            axe_head(im, 0.78, 7, 9, 1, m);
            break;
        case kGreatAxe:
            shaft(im, 0.0, 0.92, haft, 3);
            axe_head(im, 0.74, 9.5, 13, -1, m);
            break;
        case kBardiche:
            shaft(im, 0.0, 0.98, haft);
            axe_head(im, 0.7, 5.5, 16, -1, m);
            break;
        case kWoodAxe:
            shaft(im, 0.04, 0.88, haft);
            fill_polygon(im,
                         {diag(0.74, 1), diag(0.72, -3), diag(0.66, -7.5), diag(0.9, -7.5),
                          diag(0.84, -3), diag(0.84, 1)},
                         m.mid);
            line(im, int(diag(0.66, -7.5).first), int(diag(0.66, -7.5).second),
                 int(diag(0.9, -7.5).first), int(diag(0.9, -7.5).second), m.light);
            break;
        case kTomahawk:
            shaft(im, 0.14, 0.9, haft);
            axe_head(im, 0.8, 5, 5, -1, m);
            fill_polygon(im, {diag(0.84, 1), diag(0.8, 3.5), diag(0.86, 3.5)}, m.dark);
            fill_polygon(im, {diag(0.3, 0.5), diag(0.22, 4), diag(0.34, 3.5)}, accent);
            break;
        case kBearded:
            shaft(im, 0.02, 0.9, haft);
            fill_polygon(im,
                         {diag(0.84, 0), diag(0.86, -6), diag(0.92, -8), diag(0.6, -8.5),
                          diag(0.66, -5), diag(0.76, 0)},
                         m.mid);
            line(im, int(diag(0.92, -8).first), int(diag(0.92, -8).second),
                 int(diag(0.6, -8.5).first), int(diag(0.6, -8.5).second), m.light);
            break;
        case kPoleAxe:
            shaft(im, 0.0, 0.9, haft);
            axe_head(im, 0.74, 5.5, 7, -1, m);
            // A dark block on the opposite side of the haft, behind the head, with a spike added
            // beyond the head.
            fill_rect(im, int(diag(0.74, 3).first) - 1, int(diag(0.74, 3).second) - 1, 3, 3,
                      m.dark);
            blade(im, 0.82, 1.02, pointed(1.2, 0.7), constant(0), m, false);
            break;
        case kSawAxe:
            shaft(im, 0.06, 0.88, haft);
            axe_head(im, 0.75, 7.5, 9, -1, m, true);
            for (double a = -0.3; a <= 0.3; a += 0.15) {
                // Light points just beyond the toothed edge, spread over the middle of the head's
                // height.
                auto p = diag(0.75 + a * 9 / 25.0, -9.5);
                im.set(int(p.first), int(p.second), m.light);
            }
            break;
        case kHammer: {
            shaft(im, 0.1, 0.74, haft, 2);
            // A rectangle 10 pixels across the haft and about 0.26 of t along it; light on one
            // long side, dark on the other.
            Pts head = {diag(0.66, -5), diag(0.92, -5), diag(0.92, 5), diag(0.66, 5)};
            fill_polygon(im, head, m.mid);
            line(im, int(diag(0.66, -5).first), int(diag(0.66, -5).second),
                 int(diag(0.92, -5).first), int(diag(0.92, -5).second), m.light);
            line(im, int(diag(0.66, 5).first), int(diag(0.66, 5).second), int(diag(0.92, 5).first),
                 int(diag(0.92, 5).second), m.dark);
            break;
        }
        default:
            break;
    }
    // Star iron and the glowing materials get a gem on the head: white for glowing ones, gold for
    // star iron.
    if (m.specks || m.glow) {
        auto c = diag(0.78, -3);
        gem(im, c.first - 1, c.second - 1, m.glow ? white : gold_light);
    }
    // The accent knob at the butt sits higher on the short-hafted tomahawk and hand axe.
    auto grip = diag(f == kTomahawk || f == kHandAxe ? 0.16 : 0.1);
    fill_circle(im, grip.first, grip.second, 1.4, accent);
}

// ---- Bows ----------------------------------------------------------------

enum BowForm {
    kShortBow,
    kLongBow,
    kCrossbow,
    kRecurve,
    kGreatBow,
    kOrnateBow,
    kWingBow,
    kBowForms
};

// The first match wins; unmatched names are short bows, and only empty names cycle by number %
// kBowForms.
BowForm bow_form(const std::string& n, int number) {
    if (has_any(n, {"クロスボウ", "機械", "連弩", "連射"})) return kCrossbow;
    if (has_any(n, {"ロング", "長弓", "和弓", "重籐", "イチイ", "雷上動", "天鹿児"}))
        return kLongBow;
    if (has_any(n, {"コンポジット", "合成", "エルフ", "月光", "星明", "ボーン", "骨", "竜"}))
        return kRecurve;
    if (has_any(n, {"グレート", "剛弓", "ガーンデーヴァ"})) return kGreatBow;
    if (has_any(n, {"天使", "グリフォン", "怪鳥", "雷鳥", "熾"})) return kWingBow;
    if (has_any(n, {"装飾", "貴婦人", "王女", "女王", "黄金", "宝石", "芸術", "至宝", "飾り",
                    "アポロン", "アルテミス"}))
        return kOrnateBow;
    if (n.empty()) return BowForm(number % kBowForms);
    return kShortBow;
}

void bow(Image& im, BowForm f, const Material& m, Rgba accent, int v) {
    const Rgba limb_c = m.mid, limb_light = m.light;
    // The crossbow is drawn separately and returns early: a stock along the diagonal and a bent
    // bow crosswise at t = 0.72.
    if (f == kCrossbow) {
        shaft(im, 0.05, 0.78, wood, 3);
        auto c = diag(0.72);
        // Fifteen steps across the diagonal, each pushed back by 0.35 per step from the centre, so
        // the bow's arms sweep back toward the stock.
        for (int i = -7; i <= 7; ++i) {
            double bend = std::abs(i) * 0.35;
            int x = int(c.first + i * 0.7071 - bend * 0.7),
                y = int(c.second + i * 0.7071 + bend * 0.7);
            im.set(x, y, m.dark);
            im.set(x + 1, y, m.mid);
        }
        line(im, int(c.first - 5), int(c.second - 5), int(c.first + 5), int(c.second + 5), white);
        // The bolt is always drawn in steel, whatever the weapon's material.
        blade(im, 0.72, 0.96, pointed(0.8, 0.4), constant(0), kMaterials[kSteel], false);
        fill_rect(im, int(diag(0.35).first) - 1, int(diag(0.35).second), 2, 3, m.trim);
        fill_circle(im, diag(0.2).first, diag(0.2).second, 1.6, accent);
        return;
    }
    // The string runs from the top-left to the bottom-right; the limbs bow
    // out toward the top-right corner; an arrow is nocked across it.
    const double ax = f == kLongBow || f == kGreatBow ? 1.5 : f == kShortBow ? 5 : 3;
    // ax is how far the string ends sit in from the top-left and bottom-right corners: 1.5 for
    // long and great bows, 5 for short bows, 3 otherwise.
    const double ay = ax, bx = 23 - ax, by = 23 - ay;
    // The unit normal toward the top-right corner, the direction the limbs bow out.
    const double nx = 0.7071, ny = -0.7071;
    const double bulge = f == kLongBow ? 6 : f == kShortBow ? 6.5 : 7.5;
    // Maps s = 0..1 along the string to a point on the limb, pushed out by a half sine. Example: a
    // long bow at s = 0.5 is (11.5, 11.5) + 6·(0.7071, −0.7071), about (15.74, 7.26).
    auto limb = [&](double s) {
        double b = bulge * std::sin(M_PI * s);
        // Adds −3.2 at the tips and nothing at the middle, so the recurve's ends bend back past
        // the string line.
        if (f == kRecurve) b -= 3.2 * std::pow(std::abs(2 * s - 1), 6);  // tips curl back
        return std::make_pair(ax + (bx - ax) * s + nx * b, ay + (by - ay) * s + ny * b);
    };
    auto string_end = [&](double s) {
        auto p = limb(s);
        return std::make_pair(p.first, p.second);
    };
    // The string runs between the limb's end points; for a recurve these are the curled-back tips.
    auto s0 = string_end(0.0), s1 = string_end(1.0);
    line(im, int(s0.first), int(s0.second), int(s1.first), int(s1.second), white);
    auto mid = limb(0.5);
    auto m0 = std::make_pair((s0.first + s1.first) / 2, (s0.second + s1.second) / 2);
    // The arrow shaft runs from 5 pixels behind the string's midpoint to 3 pixels past the limb's
    // middle, at right angles to the string.
    thick_line(im, int(m0.first - nx * 5), int(m0.second - ny * 5), int(mid.first + nx * 3),
               int(mid.second + ny * 3), 1, wood_dark);
    // The arrowhead triangle sits beyond the bow's grip point.
    fill_polygon(im,
                 {{mid.first + nx * 6, mid.second + ny * 6},
                  {mid.first + 2.5, mid.second + 1},
                  {mid.first - 1, mid.second - 2.5}},
                 steel_light);
    // The accent fletching sits at the arrow's rear end, behind the string.
    fill_polygon(im,
                 {{m0.first - nx * 5 - 2, m0.second - ny * 5},
                  {m0.first - nx * 3, m0.second - ny * 3},
                  {m0.first - nx * 5, m0.second - ny * 5 + 2}},
                 accent);
    const int thick = f == kGreatBow ? 3 : 2;
    // Forty-nine squares along the limb, each with its top-right pixel in the light tone. The
    // great bow's three-pixel squares make its limbs heavier.
    for (int i = 0; i <= 48; ++i) {
        auto p = limb(i / 48.0);
        int x = int(std::lround(p.first - 0.5)), y = int(std::lround(p.second - 0.5));
        fill_rect(im, x, y, thick, thick, limb_c);
        im.set(x + thick - 1, y, limb_light);
    }
    if (f == kWingBow) {
        for (double s : {0.2, 0.8}) {
            auto p = limb(s);
            fill_polygon(
                im, {{p.first, p.second}, {p.first + 4, p.second - 5}, {p.first + 5, p.second - 1}},
                white);
        }
    }
    if (f == kOrnateBow) {
        for (double s : {0.25, 0.75}) {
            auto p = limb(s);
            gem(im, p.first, p.second, accent);
        }
    }
    // The grip is drawn last, over the limbs and arrow: dark wood on long bows, the accent colour
    // otherwise.
    fill_rect(im, int(mid.first) - 1, int(mid.second) - 1, 3, 3,
              f == kLongBow ? wood_dark : accent);
    for (double s : {0.0, 1.0}) {
        auto p = limb(s);
        fill_rect(im, int(p.first) - 1, int(p.second) - 1, 2, 2, m.trim);
    }
    (void)v;
}

// Drawn for any category other than the four weapon kinds. It ignores the name and material,
// varying only by icon parity and accent.
void pickaxe(Image& im, int v) {
    shaft(im, 0.0, 0.8, wood, 2);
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

// Material and accent are chosen once, from the name and the icon number, and passed to the
// category's drawer. Category values outside the four weapon cases draw a pickaxe.
Image weapon_icon(const WeaponIcon& icon) {
    Image im(kWeaponIconSize, kWeaponIconSize);
    const int v = icon.number;
    const Material& m = kMaterials[material_of(icon.name, v)];
    // Cycles through the six accents: number 8 gives index 2, green.
    const Rgba accent = kAccents[v % 6];
    switch (icon.category) {
        case kSword:
            sword(im, sword_form(icon.name, v), m, accent, v);
            break;
        case kSpear:
            spear(im, spear_form(icon.name, v), m, accent, v);
            break;
        case kAxe:
            axe(im, axe_form(icon.name, v), m, accent, v);
            break;
        case kBow:
            bow(im, bow_form(icon.name, v), m, accent, v);
            break;
        default:
            pickaxe(im, v);
            break;
    }
    // The shading runs over the finished drawing, before the ink outline goes on.
    bevel_shading(im, 1.2, 0.8);
    outline(im, ink);
    return im;
}

// With an empty name, the material falls back to iron or steel by number % 3, and each drawer
// picks its form from the number.
Image weapon_icon(int number, int category) {
    return weapon_icon(WeaponIcon{number, category, ""});
}

std::vector<WeaponIcon> weapon_icon_list(const std::string& weapons_tsv) {
    // Icon numbers outside the table get a category by blocks of ten
    // (1-10 swords, 11-20 spears, 21-30 axes, 31-40 bows, then again), so
    // every number of the default range has a picture.
    std::map<int, WeaponIcon> used;
    // Only the first use of each icon number counts; later weapons sharing the number do not
    // change its picture. Weapon 99 gets the pickaxe category; others use weapon / 100, clamped to
    // 0..3, so weapon 215 gives 2 and 450 gives 3.
    for (const WeaponIconUse& use : weapon_icon_uses(weapons_tsv))
        if (!used.count(use.icon_number))
            used[use.icon_number] = {
                use.icon_number, use.weapon == 99 ? kPickaxe : std::clamp(use.weapon / 100, 0, 3),
                use.name};
    // The result lists the unused default numbers in ascending order, then every used number in
    // ascending map order, including numbers above kDefaultWeaponIcons.
    std::vector<WeaponIcon> icons;
    for (int n = 1; n <= kDefaultWeaponIcons; ++n)
        if (!used.count(n)) icons.push_back({n, ((n - 1) / 10) % 4, ""});
    for (auto& [n, icon] : used) icons.push_back(icon);
    return icons;
}

void make_weapon_icons(Output& out, const std::vector<WeaponIcon>& icons) {
    for (const WeaponIcon& s : icons) {
        char name[64];
        // Numbers are zero-padded to three digits: 7 gives "icon/w_007.png".
        std::snprintf(name, sizeof name, "icon/w_%03d.png", s.number);
        save_image(out, name, weapon_icon(s));
    }
}

}  // namespace assets
