// Every file the game loads from File/, with its size and how the game cuts
// it into pieces. The asset generator writes exactly these files and the
// catalogue test checks them, so both read this one table.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/icon_numbers.h"

namespace assets {

enum class FileKind { Image, Wave, Mp3 };

// A numbered family of files: pattern is a printf format taking the number
// (or, for units, the character number). A file that is not numbered has
// count 1 and a pattern without a conversion.
struct CatalogueEntry {
    const char* pattern;
    int first;  // first number
    int count;  // how many files
    FileKind kind;
    int width;  // whole-image size in pixels (0 for sounds)
    int height;
    int tile_w;  // piece size when the game cuts the image into tiles (0: whole)
    int tile_h;
};

// Sizes chosen for this game's art. Pieces are fixed by the game's loader;
// whole images are drawn at their own size, so these only need to stay
// consistent with the screens that draw them.
constexpr int kUnitCharacters = 40;          // File/unit/NN_{r,g,b}.bmp
constexpr int kGeneralIcons = icon::kCount;  // File/icon2/s_NNN.png
constexpr int kGeneralIconSize = 16;
constexpr int kWeaponIconSize = 24;
constexpr int kDefaultWeaponIcons = 100;  // w_001 .. w_100 always exist
constexpr int kMoveFrames = 18;
constexpr int kMoveFrameSize = 24;
constexpr int kMapW = 1024, kMapH = 672;
constexpr int kSceneW = 224, kSceneH = 160;  // interiors, backgrounds, exteriors
constexpr int kTitleW = 1024, kTitleH = 768;
constexpr int kLogoW = 560, kLogoH = 190;
constexpr int kCaptionW = 240, kCaptionH = 36;
constexpr int kBalloonW = 16, kBalloonH = 16;
constexpr int kSlideW = 960, kSlideH = 680;

// The music loops: whole bars of 4/4 at a tempo, so that the loop point
// falls exactly on a bar line.
struct MusicLoop {
    const char* file;
    double bpm;
    int bars;
    double seconds() const { return bars * 4 * 60.0 / bpm; }
};
constexpr MusicLoop kTitleMusic = {"music/c18.mp3", 92, 48};
constexpr MusicLoop kPlayMusic = {"music/v4.mp3", 128, 68};

// Help topics and their slide counts (File/tutorial/TT/スライドK.PNG).
constexpr int kHelpTopics = 19;
constexpr int kHelpSlides[kHelpTopics] = {7, 2, 6, 5, 4, 4, 2, 5, 3, 5, 6, 3, 3, 3, 4, 5, 5, 1, 1};

inline const std::vector<CatalogueEntry>& catalogue() {
    using K = FileKind;
    static const std::vector<CatalogueEntry> table = {
        {"unit/%02d_r.bmp", 0, kUnitCharacters, K::Image, 48, 64, 16, 16},
        {"unit/%02d_g.bmp", 0, kUnitCharacters, K::Image, 48, 64, 16, 16},
        {"unit/%02d_b.bmp", 0, kUnitCharacters, K::Image, 48, 64, 16, 16},
        {"system/emo.bmp", 0, 1, K::Image, 70, 72, 14, 18},
        {"icon/w_%03d.png", 1, kDefaultWeaponIcons, K::Image, kWeaponIconSize, kWeaponIconSize, 0,
         0},
        {"icon2/s_%03d.png", 0, kGeneralIcons, K::Image, kGeneralIconSize, kGeneralIconSize, 0, 0},
        {"system/move_%02d.png", 0, kMoveFrames, K::Image, kMoveFrameSize, kMoveFrameSize, 0, 0},
        {"system/map.bmp", 0, 1, K::Image, kMapW, kMapH, 0, 0},
        {"system/winskin.bmp", 0, 1, K::Image, 30, 330, 10, 10},
        {"system/font.bmp", 0, 1, K::Image, 100, 60, 10, 10},
        {"system/dot_font.bmp", 0, 1, K::Image, 80, 64, 8, 8},
        {"system/内装%02d.jpg", 1, 3, K::Image, kSceneW, kSceneH, 0, 0},
        {"system/背景%02d.jpg", 4, 7, K::Image, kSceneW, kSceneH, 0, 0},
        {"system/huki_%02d.bmp", 0, 2, K::Image, kBalloonW, kBalloonH, 0, 0},
        {"system/title%d.jpg", 1, 10, K::Image, kTitleW, kTitleH, 0, 0},
        {"system/外観%02d.jpg", 1, 5, K::Image, kSceneW, kSceneH, 0, 0},
        {"system/title.png", 0, 1, K::Image, kLogoW, kLogoH, 0, 0},
        {"system/t_sub%d.png", 0, 10, K::Image, kCaptionW, kCaptionH, 0, 0},
        {"sound/coin05.wav", 0, 1, K::Wave, 0, 0, 0, 0},
        {"sound/coin06.wav", 0, 1, K::Wave, 0, 0, 0, 0},
        {"sound/pyoro68.wav", 0, 1, K::Wave, 0, 0, 0, 0},
        {"sound/kachi11.wav", 0, 1, K::Wave, 0, 0, 0, 0},
        {"sound/paper00.wav", 0, 1, K::Wave, 0, 0, 0, 0},
        {"sound/eco03.wav", 0, 1, K::Wave, 0, 0, 0, 0},
        {"sound/weapon00.wav", 0, 1, K::Wave, 0, 0, 0, 0},
        {"sound/tm2_bird002.wav", 0, 1, K::Wave, 0, 0, 0, 0},
        {"sound/voice006.wav", 0, 1, K::Wave, 0, 0, 0, 0},
        {"sound/coin04.wav", 0, 1, K::Wave, 0, 0, 0, 0},
        {"sound/pyoro33.wav", 0, 1, K::Wave, 0, 0, 0, 0},
        {"music/c18.mp3", 0, 1, K::Mp3, 0, 0, 0, 0},
        {"music/v4.mp3", 0, 1, K::Mp3, 0, 0, 0, 0},
    };
    return table;
}

// The name of file i (0-based) of an entry, relative to File/.
inline std::string catalogue_name(const CatalogueEntry& e, int i) {
    char buf[256];
    std::snprintf(buf, sizeof buf, e.pattern, e.first + i);
    return buf;
}

// Help slide k (from 1) of topic t, relative to File/.
inline std::string help_slide_name(int topic, int slide) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "tutorial/%02d/スライド%d.PNG", topic, slide);
    return buf;
}

// Icon numbers used by the weapon table (content/data/weapons.tsv): one
// entry per weapon row whose icon_number is 1..999, in file order.
struct WeaponIconUse {
    int weapon;  // weapon index (category * 100 + ...; 99 is the pickaxe)
    int icon_number;
    std::string name;  // the weapon's name (UTF-8), which picks its shape and material
};

inline std::vector<WeaponIconUse> weapon_icon_uses(const std::string& weapons_tsv) {
    std::vector<WeaponIconUse> uses;
    std::ifstream in(weapons_tsv);
    std::string text;
    int col_index = -1, col_icon = -1, col_name = -1;
    bool header = true;
    while (std::getline(in, text)) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty() || text[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream ss(text);
        std::string cell;
        while (std::getline(ss, cell, '\t')) cells.push_back(cell);
        if (header) {
            header = false;
            for (size_t i = 0; i < cells.size(); ++i) {
                if (cells[i] == "index") col_index = int(i);
                if (cells[i] == "icon_number") col_icon = int(i);
                if (cells[i] == "name") col_name = int(i);
            }
            if (col_index < 0 || col_icon < 0) break;
            continue;
        }
        if (int(cells.size()) <= std::max(col_index, col_icon)) continue;
        int icon = std::atoi(cells[col_icon].c_str());
        std::string name = col_name >= 0 && col_name < int(cells.size()) ? cells[col_name] : "";
        if (icon > 0 && icon <= 999)
            uses.push_back({std::atoi(cells[col_index].c_str()), icon, name});
    }
    return uses;
}

}  // namespace assets
