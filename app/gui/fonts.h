// The five fonts every screen draws with.
//   0: default face 18   1: default face 24   2: default face 14
//   3: 明朝 screen_height/8   4: 明朝 screen_height/20
#pragma once

constexpr int kFontCount = 5;

void create_fonts(int screen_height);
// Frees and re-creates fonts 0..2 (the image reload after a screen-mode
// change does this).
void create_text_fonts();
// Handle of font 0..4 (kit::kNone before create_fonts).
int font(int index);
