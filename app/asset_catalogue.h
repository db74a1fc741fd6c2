// Every image, sound effect and music file the game loads: file names,
// how image sheets are cut into tiles, and which table index means what.
// The game's loaders (app/gui/assets.cpp) and the asset generator
// (tools/assets) both read this one table, so a file the generator writes is
// always the file the game looks for. Header only, no kit dependency.
//
// All paths are relative to the program's folder. Image tables whose names
// follow a numbered pattern have a path function; sheets that are cut into
// tiles have a TileSheet record (tiles are taken row by row, `columns`
// across and `rows` down).
//
// Transparency: the kit has no colour key, so every picture drawn over
// something else (the unit sheets, emo, winskin, font, dot_font, huki, the
// icons and move frames) carries its own alpha channel: 32-bit BMPs with an
// alpha mask, PNGs with alpha.
#pragma once

#include <cstdio>
#include <string>

#include "app/icon_numbers.h"
#include "world/sounds.h"

namespace catalogue {

struct TileSheet {
    const char* path;  // nullptr for the per-character unit sheets (see unit_sprite_path)
    int count;         // tiles in the sheet
    int columns;       // tiles across
    int rows;          // tiles down
    int tile_w;
    int tile_h;
};

// ---------------------------------------------------------------- figures
// Walking figures and portraits: 3 colour sets x 40 characters, one sheet
// each, 12 frames of 16 x 16 (3 across: the walking steps, 4 down: the
// directions). Frame 1 (first row, middle column) is the standing portrait.
// A figure's appearance value a picks colour set a / 100 and character
// a % 100; each set has room for 100 characters, 40 of them exist.
constexpr int kUnitColourSets = 3;
constexpr int kUnitCharacterSlots = 100;
constexpr int kUnitCharacters = 40;
constexpr int kUnitFrames = 12;
constexpr int kPortraitFrame = 1;
constexpr TileSheet kUnitSheet = {nullptr, kUnitFrames, 3, 4, 16, 16};
constexpr const char* kUnitColourSuffix[kUnitColourSets] = {"r", "g", "b"};

inline std::string unit_sprite_path(int colour_set, int character) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "File/unit/%d%d_%s.bmp", (character / 10) % 10, character % 10,
                  kUnitColourSuffix[colour_set]);
    return buf;
}

// ------------------------------------------------------------ tile sheets
// Condition and mood marks of staff and customers.
constexpr TileSheet kEmotionIcons = {"File/system/emo.bmp", 20, 5, 4, 14, 18};
// Panel skin: 11 styles of 9 pieces each (top-left, top, top-right, left,
// centre, right, bottom-left, bottom, bottom-right); style s is pieces
// 9s .. 9s+8, one row of 3 pieces per sheet row.
constexpr TileSheet kWindowSkin = {"File/system/winskin.bmp", 99, 3, 33, 10, 10};
constexpr int kPanelStyles = 11;
// Bitmap font: 0..25 the letters A to Z, 26 "+", 27 "-", 28 "?", 29 the
// thousands mark, 30..39 the digits 0..9 in style 0, 40..49 style 1,
// 50..59 style 2. Glyphs sit at 7-pixel spacing inside the 10 x 10 cells.
constexpr TileSheet kBitmapFont = {"File/system/font.bmp", 60, 10, 6, 10, 10};
constexpr int kGlyphLetterA = 0;
constexpr int kGlyphPlus = 26;
constexpr int kGlyphMinus = 27;
constexpr int kGlyphQuestion = 28;
constexpr int kGlyphThousands = 29;
constexpr int kGlyphDigit0 = 30;  // + 10 x style + digit
// Dot font: 0..9 the digits, 10..35 the capitals A..Z and 36 "[", 40..65
// the small letters a..z and 66 "{"; 37, 66, 68, 76 and 77 also serve as
// the pieces of the six-glyph emblem (76, 66, 68, 37, 68, 77).
constexpr TileSheet kDotFont = {"File/system/dot_font.bmp", 80, 10, 8, 8, 8};
constexpr int kDotEmblem[6] = {76, 66, 68, 37, 68, 77};
constexpr int kDotEmblemOffset[6] = {0, 5, 10, 15, 22, 28};

// ----------------------------------------------------------- whole images
constexpr int kWeaponIconNumbers = 1000;  // icon numbers 001..999 (0: no icon)
inline std::string weapon_icon_path(int icon_number) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "File/icon/w_%03d.png", icon_number % 1000);
    return buf;
}

// The general icon set; other screens refer to an icon by this number.
constexpr int kIconCount = icon::kCount;
inline std::string icon_path(int number) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "File/icon2/s_%03d.png", number % 1000);
    return buf;
}

// Animated marks of the top bar.
constexpr int kMoveFrameCount = 18;
inline std::string move_frame_path(int number) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "File/system/move_%02d.png", number % 100);
    return buf;
}

constexpr const char* kMapImage = "File/system/map.bmp";

// Shop interiors (1..3) and backgrounds (4..10); entry 0 is never loaded.
constexpr int kBackgroundCount = 11;
constexpr const char* kBackgrounds[kBackgroundCount] = {
    nullptr,
    "File/system/内装01.jpg",
    "File/system/内装02.jpg",
    "File/system/内装03.jpg",
    "File/system/背景04.jpg",
    "File/system/背景05.jpg",
    "File/system/背景06.jpg",
    "File/system/背景07.jpg",
    "File/system/背景08.jpg",
    "File/system/背景09.jpg",
    "File/system/背景10.jpg",
};

// Speech-balloon frames.
constexpr int kBalloonCount = 2;
constexpr const char* kBalloons[kBalloonCount] = {"File/system/huki_00.bmp",
                                                  "File/system/huki_01.bmp"};

// Title pictures 0..9, the five shop exteriors 10..14, the title logo 15.
constexpr int kTitleImageCount = 16;
constexpr int kTitleExteriorFirst = 10;
constexpr int kTitleLogo = 15;
constexpr const char* kTitleImages[kTitleImageCount] = {
    "File/system/title1.jpg",  "File/system/title2.jpg", "File/system/title3.jpg",
    "File/system/title4.jpg",  "File/system/title5.jpg", "File/system/title6.jpg",
    "File/system/title7.jpg",  "File/system/title8.jpg", "File/system/title9.jpg",
    "File/system/title10.jpg", "File/system/外観01.jpg", "File/system/外観02.jpg",
    "File/system/外観03.jpg",  "File/system/外観04.jpg", "File/system/外観05.jpg",
    "File/system/title.png",
};

// Intro pictures; the game inverts their colours when it loads them, so the
// files hold the negatives of what is shown.
constexpr int kIntroImageCount = 10;
inline std::string intro_image_path(int number) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "File/system/t_sub%d.png", number % 10);
    return buf;
}

// ------------------------------------------------------------------ sound
// Sound effects by index (named in world/sounds.h); each is loaded with 3
// playback buffers.
constexpr int kSoundVoices = 3;
constexpr const char* kSounds[kSoundCount] = {
    "File/sound/coin05.wav",   "File/sound/coin06.wav",      "File/sound/pyoro68.wav",
    "File/sound/kachi11.wav",  "File/sound/paper00.wav",     "File/sound/eco03.wav",
    "File/sound/weapon00.wav", "File/sound/tm2_bird002.wav", "File/sound/voice006.wav",
    "File/sound/coin04.wav",   "File/sound/pyoro33.wav",
};

// Music tracks, both looped: 0 title, 1 play.
constexpr int kMusicCount = 2;
constexpr const char* kMusic[kMusicCount] = {"File/music/c18.mp3", "File/music/v4.mp3"};

}  // namespace catalogue
