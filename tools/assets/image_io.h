// Writing pictures, text rendering and the output folder shared by all
// asset families.
#pragma once

#include <string>

#include "tools/assets/canvas.h"

namespace assets {

// Where the files go; every writer creates missing folders. Paths are
// relative to File/.
struct Output {
    std::string root;  // the File/ folder
    int files = 0;
    std::string path(const std::string& rel) const { return root + "/" + rel; }
};

// Format follows the extension: .png/.PNG (alpha kept), .bmp (32-bit with
// alpha when the picture has transparency, else 24-bit), .jpg (quality 92).
// Returns false when the file could not be written.
bool save_image(Output& out, const std::string& rel, const Image& im);
bool write_bytes(Output& out, const std::string& rel, const std::string& bytes);
Image load_png(const std::string& path);  // empty image when unreadable

// Japanese text with the IPA Gothic face (or Mincho), found as the game
// finds its fonts. Returns the text as a picture in colour c with alpha edges.
enum class Face { Gothic, Mincho };
Image render_text(const std::string& utf8, int px_size, Rgba c, Face face = Face::Gothic,
                  bool bold = false);
// Width in pixels of a text at a size, without rendering it.
int text_width(const std::string& utf8, int px_size, Face face = Face::Gothic);
// Text with a one-pixel (or wider) outline, for captions over pictures.
Image render_outlined(const std::string& utf8, int px_size, Rgba fill, Rgba edge, int edge_px,
                      Face face = Face::Gothic, bool bold = false);
void close_fonts();

}  // namespace assets
