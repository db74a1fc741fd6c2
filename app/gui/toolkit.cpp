#include "app/gui/toolkit.h"

#include <algorithm>
#include <string>

#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/input_sampling.h"
#include "app/gui/modal.h"
#include "app/gui/ui_scale.h"
#include "app/input.h"
#include "app/system_record.h"
#include "core/sjis.h"

using namespace catalogue;

namespace {

// Draws a glyph magnified by scale and centred on (cx, cy). Every position
// the pixel-font and number drawers are given is a glyph's centre: the
// screens' coordinates line a magnified digit up with the text beside it
// that way (a digit at y + 7 sits in the middle of a 14-pixel line).
void draw_glyph(int handle, int cx, int cy, double scale) {
    int w = 0, h = 0;
    kit::image_size(handle, &w, &h);
    const int dw = int(w * scale), dh = int(h * scale);
    const int x = cx - dw / 2, y = cy - dh / 2;
    kit::draw_image_stretched(handle, x, y, x + dw, y + dh);
}

int bitmap_glyph(int glyph) {
    return assets().bitmap_font[glyph];
}

int digit_glyph(int style, int digit) {
    return bitmap_glyph(kGlyphDigit0 + 10 * std::clamp(style, 0, 2) + digit);
}

// The bitmap-font glyph of a label character, or -1 for an empty cell.
int label_glyph(char c) {
    if (c >= 'A' && c <= 'Z') return kGlyphLetterA + (c - 'A');
    if (c >= 'a' && c <= 'z') return kGlyphLetterA + (c - 'a');
    switch (c) {
        case '+':
            return kGlyphPlus;
        case '-':
            return kGlyphMinus;
        case '?':
            return kGlyphQuestion;
        case '*':
            return kGlyphThousands;
        default:
            return -1;
    }
}

// The lines of a tooltip text: each ends with "@"; what follows the last
// "@" is not shown; at most 10 lines.
constexpr int kTooltipMaxLines = 10;
int tooltip_lines(std::string_view text, std::string_view* out) {
    int n = 0;
    for (size_t at = text.find('@'); at != std::string_view::npos && n < kTooltipMaxLines;
         at = text.find('@')) {
        out[n++] = text.substr(0, at);
        text.remove_prefix(at + 1);
    }
    return n;
}

bool inside(const InputState& in, int x1, int y1, int x2, int y2) {
    return in.mouse_x >= x1 && in.mouse_x <= x2 && in.mouse_y >= y1 && in.mouse_y <= y2;
}

// A message-box button: style 10, style 2 while the pointer is over it.
// Returns true when it was pressed in this pass.
// A dialog's button, drawn when `draw`; true when it was pressed.
bool dialog_button(int x, int y, const InputState& in, bool draw) {
    const bool over = inside(in, x, y, x + 150, y + 30);
    if (draw) draw_panel(x, y, 150, 30, 10);
    if (draw && over) draw_panel(x, y, 150, 30, 2);
    return over && in.left_pressed == 1;
}

}  // namespace

std::string fit_text(std::string_view text, int max_width, int font_index) {
    const int f = font(font_index);
    std::string whole(text);
    if (kit::text_width(whole, f) <= max_width) return whole;
    // Where each character starts: a cut never splits a UTF-8 sequence.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    if (starts.empty()) return "…";
    auto cut = [&](std::size_t k) { return whole.substr(0, starts[k]) + "…"; };
    // The most characters that still leave room for the mark.
    std::size_t lo = 0, hi = starts.size() - 1;
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (kit::text_width(cut(mid), f) <= max_width)
            lo = mid;
        else
            hi = mid - 1;
    }
    return cut(lo);
}

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t at = text.find("--"); at != std::string_view::npos; at = text.find("--")) {
        lines.push_back(text.substr(0, at));
        text.remove_prefix(at + 2);
    }
    lines.push_back(text);
    return lines;
}

void draw_text(int x, int y, std::string_view text, kit::Color colour, kit::Color shadow,
               int font_index) {
    const std::string s(text);
    kit::draw_text(x + 1, y + 1, s, shadow, font(font_index));
    kit::draw_text(x, y, s, colour, font(font_index));
}

void draw_icon(int number, int cx, int cy, double scale, double angle) {
    if (number < 0 || number >= catalogue::kIconCount) return;
    kit::draw_image_rotated(assets().icons[number], cx, cy, scale, angle);
}

void draw_flat_box(int x, int y, int w, int h, kit::Color fill, kit::Color edge) {
    kit::draw_box(x, y, x + w, y + h, fill, true);
    kit::draw_box(x, y, x + w, y + h, edge, false);
}

void draw_lines(int x, int y, std::string_view text, kit::Color colour, kit::Color shadow,
                int font_index) {
    int line_y = y;
    for (std::string_view line : split_lines(text)) {
        draw_text(x, line_y, line, colour, shadow, font_index);
        line_y += 25;
    }
}

void draw_label(int x, int y, std::string_view text, double scale) {
    const int n = std::min<int>(int(text.size()), 30);
    for (int i = 0; i < n; ++i) {
        const int glyph = label_glyph(text[i]);
        if (glyph >= 0) draw_glyph(bitmap_glyph(glyph), x + int(7 * i * scale), y, scale);
    }
}

void draw_dot_text(int x, int y, std::string_view text, double scale, int count) {
    const Assets& a = assets();
    const int n = std::min<int>(int(text.size()), count);
    for (int i = 0; i < n; ++i) {
        const char c = text[i];
        const int cx = x + int(6 * i * scale);
        if (c >= 'A' && c <= '[') {
            draw_glyph(a.dot_font[10 + (c - 'A')], cx, y, 1.5 * scale);
        } else if (c >= 'a' && c <= '{') {
            draw_glyph(a.dot_font[40 + (c - 'a')], cx, y, scale);
        } else if (c >= '0' && c <= 'J') {
            draw_glyph(a.dot_font[c - '0'], cx, y, scale);
        } else if (c == '(') {
            for (int k = 0; k < 6; ++k)
                draw_glyph(a.dot_font[kDotEmblem[k]], cx + int(kDotEmblemOffset[k] * scale), y,
                           scale);
            return;
        }
    }
}

void draw_digit_text(int x, int y, std::string_view text) {
    // Each digit is drawn as a bitmap digit and leaves two blanks in the
    // text, so the font's own text keeps its place around it.
    std::string rest;
    rest.reserve(text.size() * 2);
    int pen = x;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            draw_glyph(digit_glyph(0, c - '0'), pen + 6, y + 7, 2.0);
            rest += "  ";
            pen += 14;
            ++i;
            continue;
        }
        // One whole UTF-8 character; the pen moves 7 per Shift-JIS byte.
        size_t len = 1;
        while (i + len < text.size() && (static_cast<unsigned char>(text[i + len]) & 0xC0) == 0x80)
            ++len;
        const std::string_view ch = text.substr(i, len);
        rest += ch;
        pen += 7 * sjis_length(ch);
        i += len;
    }
    kit::draw_text(x, y, rest, assets().black, font(2));
}

void draw_digit_lines(int x, int y, std::string_view text) {
    int line_y = y;
    for (std::string_view line : split_lines(text)) {
        draw_digit_text(x, line_y, line);
        line_y += 20;
    }
}

void draw_number(int x, int y, double scale, long long value, int style, int spacing) {
    unsigned long long v = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                     : static_cast<unsigned long long>(value);
    int g = 0;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) {
            draw_glyph(bitmap_glyph(kGlyphThousands), x - int((g - 2) * scale), y, scale);
            g += 3;
        }
        draw_glyph(digit_glyph(style, int(v % 10)), x - int(g * scale), y, scale);
        g += spacing;
        ++digits;
        v /= 10;
    } while (v > 0);
    if (value < 0) draw_glyph(bitmap_glyph(kGlyphMinus), x - int((g - 2) * scale), y, scale);
}

void draw_number_small_last(int x, int y, long long value, int style, int spacing) {
    unsigned long long v = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                     : static_cast<unsigned long long>(value);
    draw_glyph(digit_glyph(style, int(v % 10)), x, y + 3, 1.0);
    v /= 10;
    int j = 0;
    do {
        draw_glyph(digit_glyph(style, int(v % 10)), x - 2 * spacing * j - spacing - 5, y, 2.0);
        ++j;
        v /= 10;
    } while (v > 0);
    if (value < 0) draw_glyph(bitmap_glyph(kGlyphMinus), x - 2 * spacing * j - 16, y, 2.0);
}

void draw_panel(int x, int y, int w, int h, int style) {
    if (style < 0 || style >= kPanelStyles) return;
    const int* p = &assets().window_skin[9 * style];
    const int right = x + w - 10, bottom = y + h - 10;
    kit::draw_image(p[0], x, y);
    kit::draw_image(p[2], right, y);
    kit::draw_image(p[6], x, bottom);
    kit::draw_image(p[8], right, bottom);
    kit::draw_image_stretched(p[1], x + 10, y, right, y + 10);
    kit::draw_image_stretched(p[7], x + 10, bottom, right, bottom + 10);
    kit::draw_image_stretched(p[3], x, y + 10, x + 10, bottom);
    kit::draw_image_stretched(p[5], right, y + 10, right + 10, bottom);
    kit::draw_image_stretched(p[4], x + 10, y + 10, right, bottom);
}

int draw_bar(int x, int y, int w, int h, int r, int g, int b) {
    if (w < 3 || h < 3) return -1;
    const kit::Color c = kit::rgb(r, g, b);
    // A box over columns x + 2 .. x + w - 3 and rows y + 1 .. y + h - 2, and
    // one column on each side two rows shorter, which clips the corners. The
    // kit's lines include their end point, hence y + h - 3; a bar too low
    // for them (h < 5) is the box alone. At w = 3 the box's edges cross and
    // it covers the one column between them.
    kit::draw_box(x + 2, y + 1, x + w - 2, y + h - 1, c, true);
    if (h >= 5) {
        kit::draw_line(x + 1, y + 2, x + 1, y + h - 3, c);
        kit::draw_line(x + w - 2, y + 2, x + w - 2, y + h - 3, c);
    }
    return 1;
}

int message_box(std::string_view text, bool ok_only) {
    const Assets& a = assets();
    const int cx = ui_width() / 2, cy = ui_height() / 2;
    // The box lies over whatever the screen showed: it is drawn again only
    // when the pointer or a button can have changed how its buttons look.
    bool drawn = false;
    InputState last;
    for (;;) {
        sample_input();
        const InputState& in = input();
        const bool redraw = !drawn || !same_picture_input(in, last);
        bool ok = false, cancel = false;
        if (redraw) {
            draw_panel(cx - 175, cy - 100, 350, 180, 1);
            draw_lines(cx - 135, cy - 70, text, a.white, a.black, 0);
        }
        if (ok_only) {
            ok = dialog_button(cx - 75, cy + 25, in, redraw);
            if (redraw) draw_text(cx - 25, cy + 30, "ＯＫ", a.black, a.white, 0);
        } else {
            ok = dialog_button(cx - 155, cy + 25, in, redraw);
            cancel = dialog_button(cx + 5, cy + 25, in, redraw);
            if (redraw) {
                draw_text(cx - 95, cy + 30, "ＯＫ", a.black, a.white, 0);
                draw_text(cx + 35, cy + 30, "キャンセル", a.black, a.white, 0);
            }
        }
        if (ok) return 1;
        if (cancel) return 0;
        if (redraw) {
            kit::present();
            last = in;
            drawn = true;
        } else {
            kit::present_unchanged();
        }
        if (quit_requested() == -1) return -1;
    }
}

TooltipBox tooltip_box(std::string_view text, int mouse_x, int mouse_y, int screen_w,
                       int screen_h) {
    // Every tooltip is sized by one rule: the heading's room and 20 pixels
    // a line (the last line ends 6 pixels above the bottom edge), at least
    // as wide as the heading and as the longest line with its margins.
    std::string_view lines[kTooltipMaxLines];
    TooltipBox box{mouse_x, mouse_y, 80, 32, tooltip_lines(text, lines)};
    for (int j = 0; j < box.lines; ++j) {
        box.h += 20;
        box.w = std::max(box.w, sjis_length(lines[j]) * 9 + 13);
    }
    if (mouse_x >= screen_w - box.w) box.x -= box.w;
    if (mouse_y >= screen_h - box.h) box.y -= box.h;
    return box;
}

void help_tooltip(std::string_view text, int style) {
    const InputState& in = input();
    const Assets& a = assets();
    const TooltipBox box = tooltip_box(text, in.mouse_x, in.mouse_y, ui_width(), ui_height());
    draw_panel(box.x, box.y, box.w, box.h, style);
    draw_label(box.x + 16, box.y + 16, "HELP", 2);
    std::string_view lines[kTooltipMaxLines];
    tooltip_lines(text, lines);
    for (int j = 0; j < box.lines; ++j)
        draw_text(box.x + 6, box.y + 26 + 20 * j, lines[j], a.white, a.black, 0);
}
