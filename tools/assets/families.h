// One generator per asset family. Each lives in its own source file (named
// after the family) so that one picture is easy to find and change.
#pragma once

#include <string>
#include <vector>

#include "tools/assets/canvas.h"
#include "tools/assets/image_io.h"

namespace assets {

// Weapon categories as the weapon index gives them (index / 100), and the
// pickaxe (weapon 99).
enum WeaponCategory { kSword = 0, kSpear = 1, kAxe = 2, kBow = 3, kPickaxe = 4 };

struct WeaponIcon {
    int number;        // icon file number 1..999
    int category;      // WeaponCategory
    std::string name;  // first weapon using the icon ("" for spare numbers)
};

// Icon numbers the weapon table uses, with the category of the first weapon
// using each, plus the default range; read from content/data/weapons.tsv.
std::vector<WeaponIcon> weapon_icon_list(const std::string& weapons_tsv);

// Pictures also reused by the help slides and the contact sheets.
Image general_icon(int number);                   // 16 x 16
Image weapon_icon(int number, int category);      // 24 x 24
Image weapon_icon(const WeaponIcon& icon);        // shape and material from the name
Image unit_sheet(int character, int colour_set);  // 48 x 64, 12 frames
Image panel(int style, int w, int h);             // a window-skin panel
// The launcher's icon, a multiple of 32 pixels square, and the icon theme's
// folders (<size>x<size>/apps/zorvelan.png) written at every size below.
constexpr int kAppIconSizes[] = {64, 128, 256};
Image app_icon(int size);
int make_app_icons(const std::string& folder);

void make_units(Output& out);                                               // unit/NN_{r,g,b}.bmp
void make_emotions(Output& out);                                            // system/emo.bmp
void make_general_icons(Output& out);                                       // icon2/s_NNN.png
void make_weapon_icons(Output& out, const std::vector<WeaponIcon>& icons);  // icon/w_NNN.png
void make_interface(Output& out);  // winskin, font, dot_font, balloons, map markers
void make_map(Output& out);        // system/map.bmp
void make_scenery(Output& out);    // interiors, backgrounds, exteriors
void make_title_art(Output& out);  // title pictures, logo, menu captions
void make_sounds(Output& out);     // sound/*.wav
void make_music(Output& out);      // music/*.mp3
bool make_help_slides(Output& out, const std::string& help_dir);  // tutorial/TT/スライドK.PNG

// Lays every generated picture of file_dir out on labelled pages.
int make_contact_sheets(const std::string& file_dir, const std::string& sheet_dir);

}  // namespace assets
