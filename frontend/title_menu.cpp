/*
 * Answers the title screen's questions without drawing: which menu row or dialog zone is under the
 * pointer, which items, modes and difficulties the profile has opened, and what the dialogs' boxes
 * say. Each *_at function is the contains test of the *_rect function the drawers also use. The
 * bonus code is one value shared at file scope, and load_bonus_code or set_bonus_code must store a
 * code there before bonus_code_matches accepts any entry.
 */
#include "frontend/title_menu.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/system_record.h"
#include "company/modes.h"
#include "core/paths.h"

namespace title {

namespace {

// Wrapped ("--") where a line is wider than the description box in its font.
constexpr const char* kModeDescriptions[kModeCount] = {
    "武器屋を開こう！--チュートリアル兼--世界観の説明です",
    "５つの武器屋で一番になろう！",
    "勲章が多いと有利になるよ！",
    "お金をたくさん集めよう！",
    "お客さんを一杯集めよう！",
    "時価総額を上げよう",
    "武器を売って売って売りまくろう",
    "世は鉱山時代、--つるはしを沢山作ろう",
    "ゾルベランを開拓しよう",
    "斧を作ろう！",
    "槍を作ろう！",
    "剣を作ろう！",
    "弓を作ろう！",
    "何かを極めよう！",
    "就職氷河期、雇う側が有利",
    "どんどん武器を閃くぞ",
    "ハンターがとても多い",
    "ハンターが増えないぞ",
};

// Wrapped with "--" like the mode descriptions and indexed by difficulty 0..3.
constexpr const char* kDifficultyDescriptions[kDifficultyCount] = {
    "ノーマル！--まったり経営しよう",
    "ハード！--しっかり経営しよう",
    "マニアック！--シビアに経営しよう",
    "デスマーチ！--経営理論上可能",
};

// Resolved through content_path, relative to the program's folder.
constexpr const char* kBonusCodeFile = "File/system/bonus_code.txt";

// No code until the file has been read: without it the prompt accepts
// nothing rather than some number hidden in the program.
int g_bonus_code = -1;

}  // namespace

int caption_image(int item) {
    // Gives the item's position in drawing order; kWeaponCatalogue (9) gives 2.
    for (int i = 0; i < 10; ++i) {
        if (kMenuItems[i] == item) return i;
    }
    return -1;
}

bool item_shown(int item, const SystemRecord& sys) {
    if (caption_image(item) < 0) return false;
    // Unlocking mode 1 is what brings the encyclopedias, records, medals and bonus code onto the
    // menu.
    const bool opened = sys.mode_unlocked[1] != 0;
    switch (item) {
        case kWeaponCatalogue:
        case kTacticEncyclopedia:
        case kRecords:
        case kMedals:
            return opened;
        case kBonusCode:
            return opened && sys.bonus_code_entered == 0;
        default:
            return true;
    }
}

int item_at(int px, int py, int screen_height, const SystemRecord& sys) {
    if (screen_height <= 0) return kNoItem;
    // Coordinates are scaled to thousandths of the screen height, so the same numbers fit any
    // window; with height 600, the pointer at (100, 300) gives X ≈ 167 and Y = 500.
    const double x = double(px) / screen_height * 1000.0;
    const double y = double(py) / screen_height * 1000.0;
    if (!(x > 40 && x < 400)) return kNoItem;
    // The +10 shifts each band up 10, so Y from 490 to just under 540 is row 10, the tactic
    // encyclopedia; integer division truncates toward zero, so a Y slightly above the screen still
    // gives row 0, which is no item.
    const int row = int(std::trunc(y + 10)) / 50;
    return item_shown(row, sys) ? row : kNoItem;
}

int choosable_item_at(int frame, int px, int py, int screen_height, const SystemRecord& sys) {
    // Before kChoosableFrame the intro is still running and the pointer chooses nothing.
    return frame >= kChoosableFrame ? item_at(px, py, screen_height, sys) : kNoItem;
}

bool mode_open(int mode, const SystemRecord& sys) {
    // The range check runs before mode_unlocked is indexed.
    if (mode < 0 || mode >= kModeCount) return false;
    return mode == 0 || sys.mode_unlocked[mode] != 0;
}

bool difficulty_open(int d, const SystemRecord& sys) {
    // A best_difficulty_won of 1 opens difficulties 0 and 1; an out-of-range d is refused, which
    // keeps the callers below in range when they index the name and description tables.
    return d >= 0 && d < kDifficultyCount && d <= sys.best_difficulty_won;
}

Rect mode_cell_rect(int cell, int cx, int cy) {
    return grid_cell(cx - 184, cy - 184, 9, 40, 40, cell);
}

Rect difficulty_row_rect(int d, int cx, int cy) {
    return {cx - 142, cy - 182 + 30 * d, 284, 30};
}

Rect mode_close_rect(int cx, int cy) {
    return {cx + 165, cy - 235, 30, 30};
}

Rect difficulty_close_rect(int cx, int cy) {
    return {cx + 115, cy - 235, 30, 30};
}

int mode_cell_at(int px, int py, int cx, int cy) {
    // The first cell that contains the point wins.
    for (int i = 0; i < kModeCount; ++i) {
        if (mode_cell_rect(i, cx, cy).contains(px, py)) return i;
    }
    return -1;
}

int difficulty_row_at(int px, int py, int cx, int cy) {
    for (int d = 0; d < kDifficultyCount; ++d) {
        if (difficulty_row_rect(d, cx, cy).contains(px, py)) return d;
    }
    return -1;
}

bool mode_close_at(int px, int py, int cx, int cy) {
    return mode_close_rect(cx, cy).contains(px, py);
}

bool difficulty_close_at(int px, int py, int cx, int cy) {
    return difficulty_close_rect(cx, cy).contains(px, py);
}

std::string mode_name_text(int hovered, const SystemRecord& sys) {
    if (hovered < 0 || hovered >= kModeCount) return "";
    // A locked mode shows question marks instead of its name.
    return mode_open(hovered, sys) ? kModeNames[hovered] : "？？？？";
}

std::string mode_description_text(int hovered, const SystemRecord& sys) {
    if (hovered < 0 || hovered >= kModeCount) return "モードを選択してください--";
    return mode_open(hovered, sys) ? kModeDescriptions[hovered] : "？？？？";
}

std::string difficulty_label(int d, const SystemRecord& sys) {
    return difficulty_open(d, sys) ? kDifficultyNames[d] : "???";
}

std::string difficulty_description_text(int hovered, const SystemRecord& sys) {
    // Wrapped: the line is wider than the description box in its font.
    if (!difficulty_open(hovered, sys)) return "難易度を選択して--ください";
    return kDifficultyDescriptions[hovered];
}

std::string new_game_question(int mode, int difficulty) {
    return std::string(mode_name(mode)) + "　" + difficulty_name(difficulty) +
           "--これでゲームを始めますか？";
}

int bonus_code() {
    return g_bonus_code;
}

void set_bonus_code(int code) {
    g_bonus_code = code;
}

bool parse_bonus_code(const std::string& text, int* code) {
    // Surrounding whitespace, such as a file's final newline, is trimmed first.
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    // Exactly four digits are needed: "0042" gives 42, while "42" and "12345" are refused, and
    // *code changes only on success.
    if (e - b != 4) return false;
    int value = 0;
    for (std::size_t i = b; i < e; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    *code = value;
    return true;
}

int load_bonus_code() {
    std::ifstream in(content_path(kBonusCodeFile), std::ios::binary);
    if (!in) return -1;
    std::ostringstream text;
    text << in.rdbuf();
    int code = 0;
    // A file longer than 64 bytes is refused before parsing; on any refusal the code already held
    // stays unchanged.
    if (text.str().size() > 64 || !parse_bonus_code(text.str(), &code)) return -1;
    g_bonus_code = code;
    return 1;
}

bool bonus_code_matches(const std::string& entry) {
    // With no code loaded (a negative value) nothing matches; an empty entry or one longer than
    // four characters is refused before its digits are read.
    if (g_bonus_code < 0 || entry.empty() || entry.size() > 4) return false;
    int value = 0;
    for (char c : entry) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // Entries are compared as numbers, so with code 42 both "42" and "0042" match.
    return value == g_bonus_code;
}

}  // namespace title

namespace title {

Rect load_row_rect(int row, int cx, int cy) {
    return {cx - 300, cy - 240 + 36 + 40 * row, 600, 40};
}

Rect load_button_rect(int cx, int cy) {
    return {cx - 300 + 6, cy - 240 + 6, 100, 26};
}

Rect delete_button_rect(int cx, int cy) {
    return {cx - 300 + 116, cy - 240 + 6, 100, 26};
}

Rect load_close_rect(int cx, int cy) {
    return {cx + 265, cy - 275, 30, 30};
}

int load_row_at(int px, int py, int cx, int cy) {
    for (int r = 0; r < kLoadRows; ++r) {
        if (load_row_rect(r, cx, cy).contains(px, py)) return r;
    }
    return -1;
}

bool load_button_at(int px, int py, int cx, int cy) {
    return load_button_rect(cx, cy).contains(px, py);
}

bool delete_button_at(int px, int py, int cx, int cy) {
    return delete_button_rect(cx, cy).contains(px, py);
}

bool load_close_at(int px, int py, int cx, int cy) {
    return load_close_rect(cx, cy).contains(px, py);
}

int clamp_scroll(int scroll, int count) {
    // With 14 files the scroll can reach 4, showing rows 4..13; with ten files or fewer it stays
    // at 0.
    const int most = count > kLoadRows ? count - kLoadRows : 0;
    return scroll < 0 ? 0 : (scroll > most ? most : scroll);
}

}  // namespace title
