// Help slides (File/tutorial/TT/スライドK.PNG, 960 x 680) rendered from the
// UTF-8 texts in content/help/TT.txt. A text file holds one topic:
//
//   # topic title
//   == slide title
//   Body text; a blank line starts a new paragraph.
//   @icons 53 54 55      general icons shown under the text
//   @units 0 10 13       figures (character numbers), standing
//   @weapons 1:0 11:1    weapon icons as number:category
//   @topbar              the play screen's top bar, as an illustration
//   @picture system/外観01.jpg 1   a generated picture (path under File/,
//                        magnification; below 1 shrinks), skipped if absent
//
// The game draws its close mark in the top-right corner and its arrows and
// page counter in the bottom-right corner, so those stay free.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/assets/catalogue.h"
#include "tools/assets/families.h"
#include "tools/assets/palette.h"

namespace assets {

namespace {

using namespace pal;

// The play screen's top bar drawn from the generated skin and icons, with
// sample values, so the slide shows what the player sees.
Image top_bar_illustration() {
    const int W = 860;
    Image im(W, 96);
    blit(im, panel(5, W, 32), 0, 0);
    blit(im, panel(3, W, 64), 0, 32);
    struct Box {
        int x, w, icon;
        const char* text;
    };
    const Box boxes[] = {{10, 172, 56, "200年 1月 1日"}, {186, 72, 77, " 7:00"},
                         {264, 64, 18, "晴天"},          {334, 64, 11, "営業"},
                         {404, 64, 35, "なし"},          {524, 120, 5, " 1234人"},
                         {656, 190, 53, " 50000 Ｇ"}};
    for (const Box& b : boxes) {
        blit(im, panel(4, b.w, 20), b.x, 5);
        blit(im, general_icon(b.icon), b.x + 2, 7);
        blit(im, render_outlined(b.text, 14, white, ink, 1), b.x + 20, 6);
    }
    blit(im, general_icon(25), 160, 7);
    const int window_icons[12] = {5, 6, 95, 8, 9, 10, 11, 12, 13, 14, 86, 98};
    static const char* const names[12] = {"来客", "武器", "店舗", "求人", "店員", "職人",
                                          "会社", "ログ", "収支", "経営", "目標", "地図"};
    for (int i = 0; i < 12; ++i) {
        int x = 44 * i + 10;
        fill_rect(im, x + 5, 55, 18, 18, white);
        frame_rect(im, x + 5, 55, 18, 18, steel);
        blit(im, general_icon(window_icons[i]), x + 6, 56);
        blit(im, render_text(names[i], 11, ink), x + 3, 38);
    }
    int cx = W - 250;
    const int commands[5] = {89, 55, 58, 54, 59};
    blit(im, panel(7, 36, 36), cx, 46);
    blit(im, scale_nearest(general_icon(commands[0]), 2), cx + 2, 48);
    blit(im, panel(7, 108, 36), cx + 46, 46);
    for (int i = 1; i < 5; ++i) blit(im, general_icon(commands[i]), cx + 46 + 8 + (i - 1) * 26, 56);
    blit(im, panel(7, 36, 36), cx + 160, 46);
    blit(im, scale_nearest(general_icon(79), 2), cx + 162, 48);
    blit(im, panel(7, 36, 36), cx + 206, 46);
    blit(im, scale_nearest(general_icon(65), 2), cx + 208, 48);
    return im;
}

struct Slide {
    std::string title;
    std::vector<std::string> paragraphs;
    std::vector<Image> pictures;
};

struct Topic {
    std::string title;
    std::vector<Slide> slides;
};

std::vector<int> numbers(std::istringstream& in) {
    std::vector<int> v;
    std::string tok;
    while (in >> tok) v.push_back(std::atoi(tok.c_str()));
    return v;
}

bool read_topic(const std::string& path, const std::string& file_dir, Topic& topic) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    bool new_paragraph = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("# ", 0) == 0) {
            topic.title = line.substr(2);
        } else if (line.rfind("== ", 0) == 0) {
            topic.slides.push_back({line.substr(3), {}, {}});
            new_paragraph = true;
        } else if (topic.slides.empty()) {
            continue;
        } else if (line.rfind("@", 0) == 0) {
            std::istringstream words(line);
            std::string kind;
            words >> kind;
            Slide& s = topic.slides.back();
            if (kind == "@icons") {
                for (int n : numbers(words))
                    s.pictures.push_back(scale_nearest(general_icon(n), 4));
            } else if (kind == "@units") {
                for (int n : numbers(words))
                    s.pictures.push_back(
                        scale_nearest(crop(unit_sheet(n % 100, n / 100), 16, 0, 16, 16), 4));
            } else if (kind == "@topbar") {
                s.pictures.push_back(top_bar_illustration());
            } else if (kind == "@picture") {
                std::string rel;
                double scale = 1;
                words >> rel >> scale;
                Image pic = load_png(file_dir + "/" + rel);
                if (pic.w > 0 && scale >= 1) s.pictures.push_back(scale_nearest(pic, int(scale)));
                if (pic.w > 0 && scale < 1 && scale > 0)
                    s.pictures.push_back(scale_smooth(pic, int(pic.w * scale), int(pic.h * scale)));
            } else if (kind == "@weapons") {
                std::string tok;
                while (words >> tok) {
                    int number = std::atoi(tok.c_str()), category = 0;
                    size_t colon = tok.find(':');
                    if (colon != std::string::npos) category = std::atoi(tok.c_str() + colon + 1);
                    s.pictures.push_back(scale_nearest(weapon_icon(number, category), 3));
                }
            }
        } else if (line.empty()) {
            new_paragraph = true;
        } else {
            Slide& s = topic.slides.back();
            if (new_paragraph || s.paragraphs.empty())
                s.paragraphs.push_back(line);
            else
                s.paragraphs.back() += line;
            new_paragraph = false;
        }
    }
    return true;
}

// UTF-8 code points of a text.
std::vector<std::string> characters(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// Breaks a paragraph into lines no wider than width; closing punctuation
// never starts a line.
std::vector<std::string> wrap(const std::string& text, int size, int width) {
    static const std::string no_start =
        "、。，．）」』！？ー…・ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    std::vector<std::string> lines;
    std::string cur;
    for (const std::string& ch : characters(text)) {
        std::string next = cur + ch;
        if (!cur.empty() && text_width(next, size) > width &&
            no_start.find(ch) == std::string::npos) {
            lines.push_back(cur);
            cur = ch == " " ? "" : ch;
        } else {
            cur = next;
        }
    }
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

// The opening words of a paragraph, up to its first comma or full stop and
// at most a dozen characters: the label of its row in the window picture.
std::string short_label(const std::string& paragraph) {
    std::string out;
    int n = 0;
    for (const std::string& ch : characters(paragraph)) {
        if (ch == "、" || ch == "。" || ch == "，" || ch == "．" || ch == "（") break;
        if (++n > 12) {
            out += "…";
            break;
        }
        out += ch;
    }
    return out;
}

// A circled number marking a paragraph and the row it explains.
void marker(Image& im, int cx, int cy, int k) {
    fill_circle(im, cx, cy, 13, red);
    ring(im, cx, cy, 13, 11.5, white);
    Image digit = render_text(std::to_string(k), 18, white, Face::Gothic, true);
    blit(im, digit, cx - digit.w / 2, cy - digit.h / 2);
}

void arrow(Image& im, int x0, int y0, int x1, int y1, Rgba c) {
    thick_line(im, x0, y0, x1, y1, 3, c);
    double dx = x1 - x0, dy = y1 - y0, len = std::max(1.0, std::hypot(dx, dy));
    dx /= len, dy /= len;
    fill_polygon(im,
                 {{double(x1), double(y1)},
                  {x1 - dx * 14 - dy * 8, y1 - dy * 14 + dx * 8},
                  {x1 - dx * 14 + dy * 8, y1 - dy * 14 - dx * 8}},
                 c);
}

// Fits a picture into a box, shrinking it (never enlarging past 1:1 of
// what the text file asked for).
Image fit(const Image& p, int w, int h) {
    if (p.w <= w && p.h <= h) return p;
    double k = std::min(double(w) / p.w, double(h) / p.h);
    return scale_smooth(p, std::max(1, int(p.w * k)), std::max(1, int(p.h * k)));
}

// A slide: the paragraphs down the left, numbered; on the right a picture of
// the window the slide explains, one row for each paragraph with its
// pictures, grey lines standing for the window's text and the paragraph's
// opening words as the row's label, and an arrow from each paragraph's
// number to its row. Pictures wider than the right column (the top bar) go
// across the whole slide under the text instead.
Image render_slide(const Topic& topic, const Slide& s, int number) {
    const int W = kSlideW, H = kSlideH;
    Image im(W, H, paper);
    // Parchment texture and a wooden frame.
    Rng r(1000 + number);
    for (int i = 0; i < 2500; ++i) im.set(r.range(W), r.range(H), shade(paper, 0.96));
    frame_rect(im, 0, 0, W, H, wood_dark);
    frame_rect(im, 1, 1, W - 2, H - 2, wood);
    frame_rect(im, 2, 2, W - 4, H - 4, wood_light);
    // Header: topic name over the slide title.
    vgradient(im, 3, 3, W - 6, 84, Rgba(56, 88, 168), Rgba(36, 60, 132));
    fill_rect(im, 3, 87, W - 6, 3, gold);
    Image topic_name = render_text(topic.title, 20, gold_light, Face::Gothic, true);
    blit(im, topic_name, 32, 12);
    Image title = render_outlined(s.title, 36, white, ink, 2, Face::Gothic, true);
    blit(im, title, 30, 38);

    std::vector<const Image*> wide, narrow;
    for (const Image& p : s.pictures) (p.w > 380 ? wide : narrow).push_back(&p);
    const int bottom = H - 64;  // the game's arrows and page counter sit below
    int wide_h = 0;
    for (const Image* p : wide) wide_h += std::min(p->h, 200) + 24;
    const int body_bottom = bottom - wide_h;
    const int paragraphs = std::max(1, int(s.paragraphs.size()));

    // Text column.
    // The largest type whose lines fit above the wide pictures.
    const int left = 80, text_w = 430;
    int size = 28, line_h = 43;
    for (; size > 16; size -= 2, line_h = size * 3 / 2 + 1) {
        int h = 0;
        for (const std::string& p : s.paragraphs)
            h += int(wrap(p, size, text_w).size()) * line_h + 18;
        if (118 + h <= body_bottom) break;
    }
    int y = 118;
    std::vector<int> para_y;
    for (size_t k = 0; k < s.paragraphs.size(); ++k) {
        para_y.push_back(y + 14);
        marker(im, 52, y + 15, int(k) + 1);
        for (const std::string& l : wrap(s.paragraphs[k], size, text_w)) {
            blit(im, render_text(l, size, ink), left, y);
            y += line_h;
        }
        y += 18;
    }

    // The window picture.
    const int wx = 560, ww = W - 40 - wx, wy = 112;
    const int wh = std::max(160, body_bottom - wy);
    fill_rect(im, wx + 6, wy + 6, ww, wh, Rgba(0, 0, 0, 60));
    blit(im, panel(3, ww, wh), wx, wy);
    blit(im, panel(5, ww, 30), wx, wy);
    blit(im, render_outlined(short_label(s.title), 16, white, ink, 1, Face::Gothic, true), wx + 10,
         wy + 6);
    fill_rect(im, wx + ww - 26, wy + 8, 14, 14, red_dark);
    line(im, wx + ww - 23, wy + 11, wx + ww - 16, wy + 18, white);
    line(im, wx + ww - 16, wy + 11, wx + ww - 23, wy + 18, white);
    const int rows_top = wy + 40, row_h = (wh - 50) / paragraphs;
    size_t next_picture = 0;
    const int per_row = narrow.empty() ? 0 : int((narrow.size() + paragraphs - 1) / paragraphs);
    for (int k = 0; k < paragraphs; ++k) {
        const int ry = rows_top + k * row_h, rh = row_h - 8;
        fill_rect(im, wx + 10, ry, ww - 20, rh, k % 2 ? shade(paper, 1.04) : white);
        frame_rect(im, wx + 10, ry, ww - 20, rh, paper_dark);
        // The row's pictures side by side, then its label and text lines.
        int px = wx + 18;
        const int pic_h = std::min(rh - 34, 150);
        // A tall row with few pictures shows them twice as large.
        int pictures_w = 0, pictures_h = 0;
        for (size_t i = next_picture; i < next_picture + per_row && i < narrow.size(); ++i) {
            pictures_w += narrow[i]->w + 8;
            pictures_h = std::max(pictures_h, narrow[i]->h);
        }
        const int room_w = ww - 40;
        const int zoom =
            pictures_w > 0 && 2 * pictures_w <= room_w && 2 * pictures_h <= pic_h ? 2 : 1;
        for (int i = 0; i < per_row && next_picture < narrow.size(); ++i, ++next_picture) {
            const Image& src = *narrow[next_picture];
            Image p = fit(zoom > 1 ? scale_nearest(src, zoom) : src,
                          std::min(150, (ww - 40) / std::max(1, per_row) - 8), std::max(16, pic_h));
            blit(im, p, px, ry + 6 + (std::max(pic_h, rh - 40) - p.h) / 2);
            px += p.w + 8;
        }
        if (k < int(s.paragraphs.size())) {
            std::string label = short_label(s.paragraphs[k]);
            int lx = per_row ? wx + 18 : wx + 46, ly = per_row ? ry + rh - 26 : ry + 8;
            blit(im, render_text(label, 16, ink, Face::Gothic, true), lx, ly);
            if (!per_row) marker(im, wx + 30, ry + 18, k + 1);
        }
        for (int g = 0; g < 3; ++g) {
            int gx = per_row ? px + 8 : wx + 46, gy = ry + (per_row ? 10 : 36) + g * 12;
            int gw = wx + ww - 30 - gx - g * 24;
            if (gw > 20 && gy + 6 < ry + rh - (per_row ? 28 : 4))
                fill_rect(im, gx, gy, gw, 5, Rgba(200, 196, 184));
        }
        // The arrow from the paragraph's number to its row.
        if (k < int(para_y.size()))
            arrow(im, left + text_w + 12, para_y[k], wx - 4, ry + rh / 2, Rgba(220, 56, 56, 200));
    }

    // Wide pictures across the slide.
    int py = body_bottom + 14;
    for (const Image* p : wide) {
        Image q = fit(*p, W - 96, 200);
        int x = (W - q.w) / 2;
        fill_rect(im, x - 6, py - 6, q.w + 12, q.h + 12, white);
        frame_rect(im, x - 6, py - 6, q.w + 12, q.h + 12, paper_dark);
        blit(im, q, x, py);
        py += q.h + 24;
    }
    return im;
}

}  // namespace

bool make_help_slides(Output& out, const std::string& help_dir) {
    bool ok = true;
    for (int t = 0; t < kHelpTopics; ++t) {
        char file[64];
        std::snprintf(file, sizeof file, "/%02d.txt", t);
        Topic topic;
        if (!read_topic(help_dir + file, out.root, topic) ||
            int(topic.slides.size()) != kHelpSlides[t]) {
            std::fprintf(stderr, "zorvelan-assets: %s%s must hold %d slides (found %d)\n",
                         help_dir.c_str(), file, kHelpSlides[t], int(topic.slides.size()));
            ok = false;
        }
        // Every slide file exists even when its text is missing.
        while (int(topic.slides.size()) < kHelpSlides[t])
            topic.slides.push_back({topic.title, {}, {}});
        for (int k = 1; k <= kHelpSlides[t]; ++k)
            save_image(out, help_slide_name(t, k),
                       render_slide(topic, topic.slides[k - 1], t * 10 + k));
    }
    return ok;
}

}  // namespace assets
