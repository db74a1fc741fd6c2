// The drawing operations that give every screen the same look: shadowed
// text, "--"-separated multi-line text, the two pixel fonts, bitmap numbers
// with thousands marks, nine-piece panels from the window skin, highlight
// bars, the modal message box and the help tooltip. Positions are screen
// pixels from the top-left corner; everything goes to the back buffer.
// Text positions are the text's top-left corner; the positions of pixel-font
// glyphs and bitmap digits are the glyph's centre.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/kit.h"

// ------------------------------------------------------------------- text
// Draws text with font 0..2 in `shadow` at (x + 1, y + 1), then in `colour`
// at (x, y).
void draw_text(int x, int y, std::string_view text, kit::Color colour, kit::Color shadow,
               int font_index);
// Splits text at every "--" and draws the pieces 25 pixels apart.
void draw_lines(int x, int y, std::string_view text, kit::Color colour, kit::Color shadow,
                int font_index);
// An icon of the sheet centred on (cx, cy), scaled and turned by angle
// radians; a number outside the sheet draws nothing.
void draw_icon(int number, int cx, int cy, double scale = 1.0, double angle = 0.0);
// A flat box with an edge, w x h from (x, y): the look of a panel in two
// fills, for what a window draws dozens of times a frame.
void draw_flat_box(int x, int y, int w, int h, kit::Color fill, kit::Color edge);
// Bitmap-font label in capitals: at most 30 characters, character i at
// x + trunc(7 i scale), magnified by scale. Letters, "+", "-", "?" and "*"
// have glyphs; other characters leave their cell empty.
void draw_label(int x, int y, std::string_view text, double scale);
// Dot-font text, at most `count` characters (a growing count types it out).
// Character i sits at x + trunc(6 i scale); capitals are drawn 1.5 times
// larger; "(" draws the emblem and ends the text.
void draw_dot_text(int x, int y, std::string_view text, double scale, int count);
// One line in font 2, black, whose digits are drawn as bitmap digits.
void draw_digit_text(int x, int y, std::string_view text);
// draw_digit_text for each "--"-separated piece, 20 pixels apart.
void draw_digit_lines(int x, int y, std::string_view text);

// The text as it fits `max_width` pixels in font 0..2: whole when it fits,
// else its longest start (whole characters) followed by "…", so that the
// reader sees something was cut.
std::string fit_text(std::string_view text, int max_width, int font_index);

// The pieces of a text split at every "--" (a text without one is one piece).
std::vector<std::string_view> split_lines(std::string_view text);

// ---------------------------------------------------------------- numbers
// |value| right-aligned so that its last digit starts at x, with a
// thousands mark every three digits and a "-" before a negative value.
// Screens pass scale 2, style 0, spacing 7.
void draw_number(int x, int y, double scale, long long value, int style, int spacing);
// A number with one decimal place: its last digit small at (x, y + 3), the
// others large to its left, at least one of them (a large 0 below 10).
void draw_number_small_last(int x, int y, long long value, int style, int spacing);

// ----------------------------------------------------------------- shapes
// Nine-piece panel of style 0..10 covering (x, y, w, h).
void draw_panel(int x, int y, int w, int h, int style);
// Filled bar with clipped corners. Returns -1 and draws nothing when w < 3
// or h < 3, else 1.
int draw_bar(int x, int y, int w, int h, int r, int g, int b);

// ---------------------------------------------------------------- dialogs
// Modal message box over the current screen: "--" separates lines. With
// ok_only only an OK button, else OK and Cancel. Runs its own loop until a
// button is pressed: 1 OK, 0 Cancel, -1 quit requested.
int message_box(std::string_view text, bool ok_only);

// Where the help tooltip goes and how large it is.
struct TooltipBox {
    int x, y, w, h;
    int lines;
};
// The tooltip's box for a text ("@" ends each line, at most 10 lines) with
// the pointer at (mouse_x, mouse_y): its size from the text alone (width
// from the lines' Shift-JIS byte lengths, 20 pixels a line under the
// heading), moved left / up when it would leave the screen.
TooltipBox tooltip_box(std::string_view text, int mouse_x, int mouse_y, int screen_w, int screen_h);
// Draws the help tooltip at the pointer: a panel of `style`, the heading
// "HELP" and the text's lines.
void help_tooltip(std::string_view text, int style);
