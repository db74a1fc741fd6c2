/*
 * Turns the canvas Image into the packed 32-bit pixel form used by kit and writes it in a format
 * chosen from the file extension; it also writes raw bytes, loads pictures back by unpacking the
 * same layout, and renders text through kit. Text pixels are built by taking each kit pixel's low
 * byte as coverage and scaling the requested colour's alpha by it. render_outlined stamps an
 * edge-coloured copy of the text at every offset inside a disc and then the fill copy on top.
 * Every successful write increments Output::files.
 */
#include "tools/assets/image_io.h"

#include <cstdio>
#include <filesystem>

#include "kit/kit.h"

namespace assets {

namespace {

// Fully transparent pixels are written as transparent black, whatever colour
// the drawing left in them, so that the files do not depend on it.
kit::Pixels to_pixels(const Image& im) {
    // Packs each pixel as R in the top byte down to A in the bottom byte, so Rgba(255,128,0,255)
    // becomes 0xFF8000FF; load_png undoes exactly this layout.
    kit::Pixels p;
    p.width = im.w;
    p.height = im.h;
    p.rgba.reserve(im.px.size());
    for (Rgba c : im.px) {
        if (c.a == 0) c = kClear;
        p.rgba.push_back(std::uint32_t(c.r) << 24 | std::uint32_t(c.g) << 16 |
                         std::uint32_t(c.b) << 8 | c.a);
    }
    return p;
}

// Any alpha below 255 counts, partial as well as zero; an image with no pixels returns false.
bool has_transparency(const Image& im) {
    for (const Rgba& p : im.px)
        if (p.a != 255) return true;
    return false;
}

// Case-sensitive; a tail longer than s returns false rather than reading out of range.
bool ends_with(const std::string& s, const char* tail) {
    std::string t = tail;
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

bool save_image(Output& out, const std::string& rel, const Image& im) {
    std::string path = out.path(rel);
    // This overload of create_directories throws on failure instead of returning false.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    kit::PixelFile kind;
    // Only PNG accepts an upper-case extension; ".JPG" or ".Bmp" fall through to the no-format
    // branch.
    if (ends_with(rel, ".png") || ends_with(rel, ".PNG")) {
        kind = kit::PixelFile::Png;
    } else if (ends_with(rel, ".jpg")) {
        // JPEG has no transparency: a hole in a scene would show as black.
        if (has_transparency(im))
            std::fprintf(stderr, "zorvelan-assets: warning: %s has transparent pixels\n",
                         rel.c_str());
        // The warning does not stop the write.
        kind = kit::PixelFile::Jpeg;
    } else if (ends_with(rel, ".bmp")) {
        // With transparency: 32-bit with an alpha mask, transparent pixels
        // also pure black, for loaders that treat black as the transparent
        // colour.
        kind = has_transparency(im) ? kit::PixelFile::Bmp32 : kit::PixelFile::Bmp24;
    } else {
        std::fprintf(stderr, "zorvelan-assets: no image format for %s\n", path.c_str());
        return false;
    }
    std::string error;
    // On failure the error text is printed as kit filled it in.
    if (!kit::write_pixels(path, to_pixels(im), kind, 92, &error)) {
        std::fprintf(stderr, "zorvelan-assets: cannot write %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    // Only successful writes are counted, so the total printed by the tool counts files actually
    // written.
    ++out.files;
    return true;
}

bool write_bytes(Output& out, const std::string& rel, const std::string& bytes) {
    std::string path = out.path(rel);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose is checked too, because buffered data is only flushed on close; either failure gives
    // false. A failed fopen returns false without a message.
    ok = std::fclose(f) == 0 && ok;
    if (ok) ++out.files;
    return ok;
}

// Any read failure yields a default-constructed Image.
Image load_png(const std::string& path) {
    kit::Pixels p;
    if (!kit::read_pixels(path, &p)) return {};
    Image im(p.width, p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            // Row-major index, widened to size_t before multiplying.
            const std::uint32_t v = p.rgba[std::size_t(y) * p.width + x];
            im.set(x, y, Rgba(v >> 24, (v >> 16) & 255, (v >> 8) & 255, v & 255));
        }
    return im;
}

// ------------------------------------------------------------------- text

namespace {

kit::Face kit_face(Face face) {
    // Every face other than Gothic maps to Mincho.
    return face == Face::Gothic ? kit::Face::Gothic : kit::Face::Mincho;
}

}  // namespace

Image render_text(const std::string& utf8, int px_size, Rgba c, Face face, bool bold) {
    kit::Pixels p;
    // On failure this returns a 1×1 image, not an empty one.
    if (!kit::text_pixels(utf8, kit_face(face), px_size, bold, &p)) return Image(1, 1);
    Image im(p.width, p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            // Coverage is the low byte of the kit pixel scaled by c.a; coverage 128 with c.a 200
            // gives 128*200/255 = 100. Zero-coverage pixels are left as the new Image holds them.
            const int a = int(p.rgba[std::size_t(y) * p.width + x] & 255) * c.a / 255;
            if (a) im.set(x, y, with_alpha(c, a));
        }
    return im;
}

int text_width(const std::string& utf8, int px_size, Face face) {
    return kit::text_pixels_width(utf8, kit_face(face), px_size);
}

Image render_outlined(const std::string& utf8, int px_size, Rgba fill, Rgba edge, int edge_px,
                      Face face, bool bold) {
    Image body = render_text(utf8, px_size, fill, face, bold);
    Image rim = render_text(utf8, px_size, edge, face, bold);
    // The canvas grows by edge_px on every side so the rim never clips.
    Image out(body.w + 2 * edge_px, body.h + 2 * edge_px);
    // The +1 widens the disc: with edge_px 1, dx²+dy² ≤ 2 takes all nine offsets (a full 3×3
    // square); with edge_px 2, ≤ 5 admits (1,2) but not (2,2).
    for (int dy = -edge_px; dy <= edge_px; ++dy)
        for (int dx = -edge_px; dx <= edge_px; ++dx)
            if (dx * dx + dy * dy <= edge_px * edge_px + 1)
                blit(out, rim, edge_px + dx, edge_px + dy);
    // Drawn last, at the centre offset, so the fill covers the inner part of the rim.
    blit(out, body, edge_px, edge_px);
    return out;
}

void close_fonts() {
    kit::close_text_pixel_fonts();
}

}  // namespace assets
