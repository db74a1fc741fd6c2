// Review pages: every picture under File/ laid out with its file name, small
// ones magnified, large ones shrunk, one section per folder.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "tools/assets/families.h"
#include "tools/assets/palette.h"

namespace assets {

namespace {

namespace fs = std::filesystem;

constexpr int kPageW = 1600, kPageH = 1200;

bool is_picture(const fs::path& p) {
    std::string e = p.extension().string();
    std::transform(e.begin(), e.end(), e.begin(), ::tolower);
    return e == ".png" || e == ".bmp" || e == ".jpg";
}

// Picture as shown on the sheet: small pictures are magnified so pixel art
// can be judged, large ones shrunk to a thumbnail.
Image thumbnail(const Image& im) {
    // Small art is magnified by a whole factor, so a 16x16 icon becomes 48x48 and a 48x64 unit
    // sheet becomes 96x128; anything over 380x290 shrinks to fit, so a 1024x768 title gets f =
    // min(0.371, 0.378) and becomes 380x285.
    if (im.w <= 24 && im.h <= 24) return scale_nearest(im, 3);
    if (im.w <= 80 && im.h <= 80) return scale_nearest(im, 2);
    int max_w = 380, max_h = 290;
    if (im.w <= max_w && im.h <= max_h) return im;
    double f = std::min(double(max_w) / im.w, double(max_h) / im.h);
    return scale_smooth(im, std::max(1, int(im.w * f)), std::max(1, int(im.h * f)));
}

// The placing cursor: x and y are where the next cell goes, and row_h is the tallest cell so far
// in the current row, added to y when a row is closed.
struct Page {
    Image im{kPageW, kPageH, Rgba(96, 96, 104)};
    int x = 8, y = 8, row_h = 0;
};

Image stretch(const Image& src, int w, int h) {
    Image out(std::max(0, w), std::max(0, h));
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) out.set(x, y, src.get(x * src.w / w, y * src.h / h));
    return out;
}

// The panel styles as the game draws them: nine pieces, edges stretched.
Image panel_preview(const Image& skin) {
    Image page(kPageW, 400, Rgba(96, 96, 104));
    // Each style is a 30-pixel band of the skin cut into a 3x3 grid of 10-pixel pieces, so all 11
    // styles need a skin at least 330 pixels tall. They sit four to a row in three rows, and the
    // last row ends at y 358, inside the 400-pixel page.
    for (int s = 0; s < 11 && skin.h >= 330; ++s) {
        int x = 8 + (s % 4) * 390, y = 8 + (s / 4) * 130, w = 360, h = 90;
        auto piece = [&](int i) { return crop(skin, (i % 3) * 10, 30 * s + (i / 3) * 10, 10, 10); };
        blit(page, piece(0), x, y);
        blit(page, stretch(piece(1), w - 20, 10), x + 10, y);
        blit(page, piece(2), x + w - 10, y);
        blit(page, stretch(piece(3), 10, h - 20), x, y + 10);
        blit(page, stretch(piece(4), w - 20, h - 20), x + 10, y + 10);
        blit(page, stretch(piece(5), 10, h - 20), x + w - 10, y + 10);
        blit(page, piece(6), x, y + h - 10);
        blit(page, stretch(piece(7), w - 20, 10), x + 10, y + h - 10);
        blit(page, piece(8), x + w - 10, y + h - 10);
        Image label = render_text("style " + std::to_string(s), 18, pal::ink);
        // The white copy is drawn one pixel down and right first, so it shows as a shadow behind
        // the dark label.
        Image shadow = render_text("style " + std::to_string(s), 18, pal::white);
        blit(page, shadow, x + 15, y + 15);
        blit(page, label, x + 14, y + 14);
    }
    return page;
}

}  // namespace

int make_contact_sheets(const std::string& file_dir, const std::string& sheet_dir) {
    std::map<std::string, std::vector<fs::path>> by_folder;
    std::error_code ec;
    // The error_code overload stops the walk at the first error instead of throwing, so a missing
    // file_dir gives an empty map and a single blank page.
    for (auto it = fs::recursive_directory_iterator(file_dir, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && is_picture(it->path()))
            by_folder[fs::relative(it->path().parent_path(), file_dir).string()].push_back(
                it->path());
    fs::create_directories(sheet_dir);
    int pages = 0;
    Page page;
    auto flush = [&] {
        char name[64];
        std::snprintf(name, sizeof name, "sheet_%02d.png", ++pages);
        Output out{sheet_dir};
        save_image(out, name, page.im);
        // A fresh Page resets the cursor to (8, 8), so a folder's files go on after a page break
        // at the top of the next sheet.
        page = Page();
    };
    auto place = [&](const Image& thumb, const std::string& label) {
        Image text = render_text(label, 11, pal::white);
        // A cell is as wide as its picture or its label, with the label counted at most 200
        // pixels, plus a 10-pixel gap.
        int w = std::max(thumb.w, std::min(text.w, 200)) + 10;
        int h = thumb.h + text.h + 8;
        if (page.x + w > kPageW) {
            page.x = 8;
            page.y += page.row_h;
            page.row_h = 0;
        }
        if (page.y + h > kPageH) flush();
        // A checkerboard behind each picture shows its transparency.
        for (int y = 0; y < thumb.h; ++y)
            for (int x = 0; x < thumb.w; ++x)
                page.im.set(page.x + x, page.y + y,
                            ((x / 6 + y / 6) % 2) ? Rgba(200, 200, 200) : Rgba(232, 232, 232));
        blit(page.im, thumb, page.x, page.y);
        // Labels wider than the cell are cut off rather than wrapped.
        blit(page.im, crop(text, 0, 0, std::min(text.w, w - 4), text.h), page.x,
             page.y + thumb.h + 2);
        page.x += w;
        page.row_h = std::max(page.row_h, h);
    };
    Image skin = load_png(file_dir + "/system/winskin.bmp");
    // When the skin loads, its panel preview fills the top 400 pixels of the first sheet.
    if (skin.w) {
        Image preview = panel_preview(skin);
        blit(page.im, preview, 0, 0);
        page.y = preview.h;
    }
    for (auto& [folder, files] : by_folder) {
        std::sort(files.begin(), files.end());
        // Each folder starts on a new row with its name.
        page.x = 8;
        page.y += page.row_h;
        page.row_h = 0;
        Image heading = render_text(folder, 16, pal::gold_light, Face::Gothic, true);
        // A heading needs 40 pixels below it for the folder's first row, or the folder starts a
        // new page.
        if (page.y + heading.h + 40 > kPageH) flush();
        blit(page.im, heading, 8, page.y);
        page.y += heading.h + 4;
        for (const fs::path& p : files) {
            Image im = load_png(p.string());
            if (im.w == 0) continue;
            place(thumbnail(im), p.filename().string());
        }
    }
    // The last page is always saved, so the count returned is at least one.
    flush();
    return pages;
}

}  // namespace assets
