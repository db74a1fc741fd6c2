// Pictures and text as plain pixels, with no window and no started backend:
// what the content generator needs to write the game's image files.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <map>
#include <utility>

#include "kit/internal.h"
#include "kit/kit.h"

namespace kit {
namespace {

// A surface in the byte order R, G, B, A, whatever the machine's.
SDL_Surface* surface_of(const Pixels& p) {
    // Rejects an empty picture, or a word count other than width times height, before anything is
    // allocated. For example, 3x2 pixels need exactly 6 words, because the copy below reads rgba
    // by that count.
    if (p.width <= 0 || p.height <= 0 ||
        p.rgba.size() != std::size_t(p.width) * std::size_t(p.height))
        return nullptr;
    // RGBA32 stores the bytes R, G, B, A in memory on any machine, so writing one byte at a time
    // keeps the result independent of endianness.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, p.width, p.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < p.height; ++y) {
        // Rows advance by pitch rather than 4*width, because SDL may pad each row.
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        const std::uint32_t* from = p.rgba.data() + std::size_t(y) * p.width;
        for (int x = 0; x < p.width; ++x) {
            // Each word is packed as 0xRRGGBBAA. For 0x11223344, red is 0x11 from the top byte and
            // alpha is 0x44 from the bottom byte.
            row[4 * x + 0] = std::uint8_t(from[x] >> 24);
            row[4 * x + 1] = std::uint8_t(from[x] >> 16);
            row[4 * x + 2] = std::uint8_t(from[x] >> 8);
            row[4 * x + 3] = std::uint8_t(from[x]);
        }
    }
    return s;
}

// Takes the pixels of any surface; frees it.
bool take_surface(SDL_Surface* s, Pixels* out) {
    *out = {};
    if (!s) return false;
    // Conversion lets a surface in any loaded format be read with one byte layout. The source is
    // freed whether or not the conversion works, so the caller never frees it.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return false;
    out->width = c->w;
    out->height = c->h;
    // Because *out was cleared on entry, every failure above leaves empty Pixels.
    out->rgba.resize(std::size_t(c->w) * std::size_t(c->h));
    for (int y = 0; y < c->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(c->pixels) + y * c->pitch;
        std::uint32_t* to = out->rgba.data() + std::size_t(y) * c->w;
        for (int x = 0; x < c->w; ++x)
            to[x] = std::uint32_t(row[4 * x]) << 24 | std::uint32_t(row[4 * x + 1]) << 16 |
                    std::uint32_t(row[4 * x + 2]) << 8 | row[4 * x + 3];
    }
    SDL_FreeSurface(c);
    return true;
}

// Writes a surface in another pixel format (BMP takes the surface's own).
int save_bmp_as(SDL_Surface* s, Uint32 format, const char* path) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, format, 0);
    const int rc = converted ? SDL_SaveBMP(converted, path) : -1;
    SDL_FreeSurface(converted);
    return rc;
}

// Fonts of text_pixels, by face and size. They hold their own reference on
// SDL_ttf, so a backend stopping in between does not close them.
std::map<std::pair<int, int>, TTF_Font*> pixel_fonts;
bool ttf_held = false;

TTF_Font* pixel_font(Face face, int size) {
    if (size <= 0) return nullptr;
    // Fonts are cached per face and point size, so Gothic at 12 and Gothic at 14 are separate
    // entries.
    const auto key = std::make_pair(int(face), size);
    auto it = pixel_fonts.find(key);
    if (it != pixel_fonts.end()) return it->second;
    // TTF_Init runs at most once here, and close_text_pixel_fonts calls TTF_Quit only when this
    // flag is set, which keeps SDL_ttf's init count balanced.
    if (!ttf_held) {
        if (TTF_Init() != 0) {
            std::fprintf(stderr, "kit: no fonts: %s\n", TTF_GetError());
            return nullptr;
        }
        ttf_held = true;
    }
    const detail::FontFile& file = detail::face_file(face);
    TTF_Font* f =
        file.path.empty() ? nullptr : TTF_OpenFontIndex(file.path.c_str(), size, file.index);
    if (!f && !file.path.empty())
        std::fprintf(stderr, "kit: font %s: %s\n", file.path.c_str(), TTF_GetError());
    pixel_fonts[key] = f;  // a failure is remembered too: asked once
    return f;
}

}  // namespace

bool write_pixels(const std::string& path, const Pixels& pixels, PixelFile kind, int jpeg_quality,
                  std::string* error) {
    SDL_Surface* s = surface_of(pixels);
    if (!s) {
        if (error) *error = "no pixels to write";
        return false;
    }
    // Loaders for PNG and JPEG are requested on each call without checking the result, so a
    // missing format shows up as a failed save with SDL's error.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    int rc = -1;
    switch (kind) {
        case PixelFile::Png:
            rc = IMG_SavePNG(s, path.c_str());
            break;
        case PixelFile::Jpeg:
            rc = IMG_SaveJPG(s, path.c_str(), jpeg_quality);
            break;
        case PixelFile::Bmp24:
            rc = save_bmp_as(s, SDL_PIXELFORMAT_BGR24, path.c_str());
            break;
        case PixelFile::Bmp32:
            rc = save_bmp_as(s, SDL_PIXELFORMAT_ARGB8888, path.c_str());
            break;
    }
    SDL_FreeSurface(s);
    // The error text is SDL's last error message, set by whichever save call failed.
    if (rc != 0 && error) *error = SDL_GetError();
    return rc == 0;
}

bool read_pixels(const std::string& path, Pixels* out) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return take_surface(IMG_Load(path.c_str()), out);
}

bool text_pixels(const std::string& text, Face face, int size, bool bold, Pixels* out) {
    *out = {};
    TTF_Font* f = pixel_font(face, size);
    if (!f || text.empty()) return false;
    // The style is set on a shared cached font. It is restored to normal right after rendering, so
    // later text and text_pixels_width measure unbolded glyphs.
    TTF_SetFontStyle(f, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    // Text renders white, with glyph coverage in alpha, so the caller can tint the pixels
    // afterwards.
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_SetFontStyle(f, TTF_STYLE_NORMAL);
    return take_surface(s, out);
}

int text_pixels_width(const std::string& text, Face face, int size) {
    TTF_Font* f = pixel_font(face, size);
    int w = 0, h = 0;
    // Returns 0 for empty text, a missing font, or a failed measurement; the height is ignored.
    if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

void close_text_pixel_fonts() {
    // Cached failures are null and are skipped. Every font is closed before TTF_Quit, and a later
    // pixel_font call initialises SDL_ttf again.
    for (auto& [key, f] : pixel_fonts)
        if (f) TTF_CloseFont(f);
    pixel_fonts.clear();
    if (ttf_held) TTF_Quit();
    ttf_held = false;
}

}  // namespace kit
