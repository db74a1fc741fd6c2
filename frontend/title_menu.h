// The title screen's rules without drawing: which menu item is under the
// pointer, which items and modes a player has opened, the cells of the mode
// choice and the rows of the difficulty choice, and the bonus code check.
// The drawers in frontend/gui lay these out and the input handlers only act
// on what these functions answer, so a press always means what is drawn.
#pragma once

#include <string>

#include "ui/layout.h"

struct SystemRecord;

namespace title {

// Menu items, numbered by their row (row i sits at 50 i / 1000 of the screen
// height).
enum Item {
    kNoItem = -1,
    kNewGame = 6,
    kContinue = 7,
    kWeaponCatalogue = 9,
    kTacticEncyclopedia = 10,
    kRecords = 11,
    kMedals = 12,
    kCredits = 14,
    kConfiguration = 15,
    kBonusCode = 16,
    kQuit = 17,
};

// Frames of the intro ("Presented By" and the emblem); the title picture
// fades in after it, and items answer the pointer only from kChoosableFrame.
constexpr int kIntroFrames = 360;
constexpr int kChoosableFrame = 420;
// From this frame on nothing on the title moves any more: the fade takes 85
// frames, the logo's wipe (10 px a frame) and the menu's (2 px a frame past
// its left edge) have uncovered pictures up to 1000 and 500 pixels wide by
// then.
constexpr int kSettledFrame = kIntroFrames + 400;

// The menu rows in drawing order, and the caption image each one uses.
constexpr int kMenuItems[10] = {6, 7, 9, 10, 11, 12, 14, 15, 16, 17};
int caption_image(int item);  // 0..9, -1 for a number that is no item

// Whether an item is on the menu for this profile: the encyclopedias, the
// records and the medals need mode 1 opened; the bonus code also needs it,
// and goes away once the code has been accepted.
bool item_shown(int item, const SystemRecord& sys);
// The row under the pointer: only in the band 40 < X < 400 (X, Y in
// thousandths of the screen height), row trunc(Y + 10) / 50; kNoItem
// elsewhere. Rows that are no item or are not shown also give kNoItem.
int item_at(int px, int py, int screen_height, const SystemRecord& sys);
// item_at, but only once the menu can be chosen from (frame >= 420).
int choosable_item_at(int frame, int px, int py, int screen_height, const SystemRecord& sys);

// ------------------------------------------------------------ new game
// Whether a mode can be started: mode 0 always, the others once unlocked.
bool mode_open(int mode, const SystemRecord& sys);
// Difficulty d can be chosen once the level below it has been won.
bool difficulty_open(int d, const SystemRecord& sys);

// The zones of the two dialogs centred at (cx, cy), drawn and hit-tested
// alike: mode cell i (0..17, 40 x 40 in rows of nine), difficulty row d, and
// the dialogs' close boxes.
Rect mode_cell_rect(int cell, int cx, int cy);
Rect difficulty_row_rect(int d, int cx, int cy);
Rect mode_close_rect(int cx, int cy);
Rect difficulty_close_rect(int cx, int cy);
// The mode cell under the pointer: 0..17, or -1.
int mode_cell_at(int px, int py, int cx, int cy);
// The difficulty row under the pointer: 0..3, or -1. Only the four drawn
// rows answer; the band below the last row chooses nothing.
int difficulty_row_at(int px, int py, int cx, int cy);
bool mode_close_at(int px, int py, int cx, int cy);
bool difficulty_close_at(int px, int py, int cx, int cy);

// What the mode choice's two boxes say for the hovered cell (-1 none).
std::string mode_name_text(int hovered, const SystemRecord& sys);
std::string mode_description_text(int hovered, const SystemRecord& sys);
// The difficulty choice's row label and the description box.
std::string difficulty_label(int d, const SystemRecord& sys);
std::string difficulty_description_text(int hovered, const SystemRecord& sys);
// "mode　difficulty--これでゲームを始めますか？"
std::string new_game_question(int mode, int difficulty);

// ------------------------------------------------------------ bonus code
// The code the prompt accepts, a four-digit number. It is a setting of the
// build kept in the content ("content/settings/bonus_code.txt", copied to
// "File/system/bonus_code.txt"), read from the program's folder; a missing
// or unreadable file keeps the built-in default.
int bonus_code();
// Sets the code the prompt accepts (tests; the file loader).
void set_bonus_code(int code);
// Reads the code from a text holding one four-digit decimal number.
// Returns false, leaving *code alone, for anything else.
bool parse_bonus_code(const std::string& text, int* code);
// Loads the code file from the program's folder. 1 after a load, -1 when
// the default was kept.
int load_bonus_code();
// Whether an entry (the digits typed) is the code.
bool bonus_code_matches(const std::string& entry);

}  // namespace title

namespace title {

// ------------------------------------------------------------ load list
constexpr int kLoadRows = 10;
// The continue list centred at (cx, cy): its zones (row 0..9 from the top,
// the load and delete buttons, the close box), drawn and hit-tested alike;
// then the row under the pointer (-1 none), the buttons and the close box.
Rect load_row_rect(int row, int cx, int cy);
Rect load_button_rect(int cx, int cy);
Rect delete_button_rect(int cx, int cy);
Rect load_close_rect(int cx, int cy);
int load_row_at(int px, int py, int cx, int cy);
bool load_button_at(int px, int py, int cx, int cy);
bool delete_button_at(int px, int py, int cx, int cy);
bool load_close_at(int px, int py, int cx, int cy);
// The scroll position kept within 0..count - 10 (0 for ten files or fewer).
int clamp_scroll(int scroll, int count);

}  // namespace title
