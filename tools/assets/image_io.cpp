#include "tools/assets/image_io.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <utility>

namespace assets {

namespace {

SDL_Surface* to_surface(const Image& im) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, im.w, im.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < im.h; ++y) {
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < im.w; ++x) {
            Rgba p = im.get(x, y);
            if (p.a == 0) p = kClear;
            row[4 * x + 0] = p.r;
            row[4 * x + 1] = p.g;
            row[4 * x + 2] = p.b;
            row[4 * x + 3] = p.a;
        }
    }
    return s;
}

bool has_transparency(const Image& im) {
    for (const Rgba& p : im.px)
        if (p.a != 255) return true;
    return false;
}

bool ends_with(const std::string& s, const char* tail) {
    std::string t = tail;
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

bool save_image(Output& out, const std::string& rel, const Image& im) {
    std::string path = out.path(rel);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SDL_Surface* s = to_surface(im);
    if (!s) return false;
    int rc = -1;
    if (ends_with(rel, ".png") || ends_with(rel, ".PNG")) {
        rc = IMG_SavePNG(s, path.c_str());
    } else if (ends_with(rel, ".jpg")) {
        // JPEG has no transparency: a hole in a scene would show as black.
        if (has_transparency(im))
            std::fprintf(stderr, "zorvelan-assets: warning: %s has transparent pixels\n",
                         rel.c_str());
        rc = IMG_SaveJPG(s, path.c_str(), 92);
    } else if (ends_with(rel, ".bmp")) {
        if (has_transparency(im)) {
            // 32-bit with an alpha mask; transparent pixels are also pure
            // black, for loaders that treat black as the transparent colour.
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            rc = argb ? SDL_SaveBMP(argb, path.c_str()) : -1;
            SDL_FreeSurface(argb);
        } else {
            SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_BGR24, 0);
            rc = rgb ? SDL_SaveBMP(rgb, path.c_str()) : -1;
            SDL_FreeSurface(rgb);
        }
    }
    SDL_FreeSurface(s);
    if (rc != 0) {
        std::fprintf(stderr, "zorvelan-assets: cannot write %s: %s\n", path.c_str(),
                     SDL_GetError());
        return false;
    }
    ++out.files;
    return true;
}

bool write_bytes(Output& out, const std::string& rel, const std::string& bytes) {
    std::string path = out.path(rel);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fclose(f) == 0 && ok;
    if (ok) ++out.files;
    return ok;
}

Image load_png(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return {};
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return {};
    Image im(c->w, c->h);
    for (int y = 0; y < c->h; ++y) {
        auto* row = static_cast<std::uint8_t*>(c->pixels) + y * c->pitch;
        for (int x = 0; x < c->w; ++x)
            im.set(x, y, Rgba(row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]));
    }
    SDL_FreeSurface(c);
    return im;
}

// ------------------------------------------------------------------- text

namespace {

std::string font_file(Face face) {
    static std::map<Face, std::string> found;
    auto it = found.find(face);
    if (it != found.end()) return it->second;
    std::string file;
    FcInit();
    const char* name = face == Face::Gothic ? "IPAGothic" : "IPAMincho";
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    if (match) {
        FcChar8* f = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &f) == FcResultMatch)
            file = reinterpret_cast<const char*>(f);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    found[face] = file;
    return file;
}

std::map<std::pair<int, int>, TTF_Font*>& font_cache() {
    static std::map<std::pair<int, int>, TTF_Font*> cache;
    return cache;
}

TTF_Font* get_font(Face face, int size) {
    if (!TTF_WasInit()) TTF_Init();
    auto key = std::make_pair(int(face), size);
    auto& cache = font_cache();
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(font_file(face).c_str(), size);
    if (!f) std::fprintf(stderr, "zorvelan-assets: no font: %s\n", TTF_GetError());
    cache[key] = f;
    return f;
}

}  // namespace

Image render_text(const std::string& utf8, int px_size, Rgba c, Face face, bool bold) {
    TTF_Font* f = get_font(face, px_size);
    if (!f || utf8.empty()) return Image(1, 1);
    TTF_SetFontStyle(f, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_SetFontStyle(f, TTF_STYLE_NORMAL);
    if (!s) return Image(1, 1);
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    Image im(conv->w, conv->h);
    for (int y = 0; y < conv->h; ++y) {
        auto* row = static_cast<std::uint8_t*>(conv->pixels) + y * conv->pitch;
        for (int x = 0; x < conv->w; ++x) {
            int a = row[4 * x + 3] * c.a / 255;
            if (a) im.set(x, y, with_alpha(c, a));
        }
    }
    SDL_FreeSurface(conv);
    return im;
}

int text_width(const std::string& utf8, int px_size, Face face) {
    TTF_Font* f = get_font(face, px_size);
    int w = 0, h = 0;
    if (f && !utf8.empty()) TTF_SizeUTF8(f, utf8.c_str(), &w, &h);
    return w;
}

Image render_outlined(const std::string& utf8, int px_size, Rgba fill, Rgba edge, int edge_px,
                      Face face, bool bold) {
    Image body = render_text(utf8, px_size, fill, face, bold);
    Image rim = render_text(utf8, px_size, edge, face, bold);
    Image out(body.w + 2 * edge_px, body.h + 2 * edge_px);
    for (int dy = -edge_px; dy <= edge_px; ++dy)
        for (int dx = -edge_px; dx <= edge_px; ++dx)
            if (dx * dx + dy * dy <= edge_px * edge_px + 1)
                blit(out, rim, edge_px + dx, edge_px + dy);
    blit(out, body, edge_px, edge_px);
    return out;
}

void close_fonts() {
    for (auto& [key, f] : font_cache())
        if (f) TTF_CloseFont(f);
    font_cache().clear();
    if (TTF_WasInit()) TTF_Quit();
}

}  // namespace assets
