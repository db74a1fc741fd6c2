// Fonts (found with fontconfig) and text drawing with a cache of rendered
// strings.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"

namespace kit::detail {
namespace {

// Whether a matched font can show Japanese: it must have kana and kanji.
bool covers_japanese(FcPattern* font) {
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
    return FcCharSetHasChar(chars, 0x30BE) && FcCharSetHasChar(chars, 0x3042) &&
           FcCharSetHasChar(chars, 0x6F22) && FcCharSetHasChar(chars, 0xFF5E);
}

// Asks fontconfig for the best font for a pattern such as "IPAGothic:lang=ja".
FontFile match_font(const char* pattern) {
    FontFile result;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return result;
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult status;
    FcPattern* font = FcFontMatch(nullptr, pat, &status);
    FcChar8* file = nullptr;
    if (font && covers_japanese(font) &&
        FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) {
        result.path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(font, FC_INDEX, 0, &result.index);
    }
    if (font) FcPatternDestroy(font);
    FcPatternDestroy(pat);
    return result;
}

}  // namespace

const FontFile& face_file(Face face) {
    static FontFile files[2];
    static bool looked[2] = {false, false};
    const int i = face == Face::Mincho ? 1 : 0;
    if (!looked[i]) {
        looked[i] = true;
        if (!FcInit()) return files[i];
        const char* tries[2][3] = {{"IPAGothic:lang=ja", "sans-serif:lang=ja", ":lang=ja"},
                                   {"IPAMincho:lang=ja", "serif:lang=ja", ":lang=ja"}};
        for (const char* pattern : tries[i]) {
            files[i] = match_font(pattern);
            if (!files[i].path.empty()) break;
        }
        if (files[i].path.empty()) std::fprintf(stderr, "kit: no Japanese font found\n");
    }
    return files[i];
}

namespace {

// A font and the larger sizes of it that interface scales asked for. The
// file is opened when the font is first used: a start-up that creates its
// fonts before its first frame need not wait for them.
struct Font {
    bool used = false;
    bool opened = false;  // the file was opened (or failed to open: font stays nullptr)
    TTF_Font* font = nullptr;
    Face face = Face::Gothic;
    int size = 0;
    std::vector<std::pair<int, TTF_Font*>> larger;  // (size, font)
};
std::vector<Font> fonts;

// The font's file at a size; nullptr (said on standard error) when it fails.
TTF_Font* open_font(Face face, int size) {
    const FontFile& file = face_file(face);
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), size, file.index);
    if (!font) std::fprintf(stderr, "kit: font %s: %s\n", file.path.c_str(), TTF_GetError());
    return font;
}

TTF_Font* find(int handle) {
    if (handle < 0 || handle >= int(fonts.size())) return nullptr;
    Font& f = fonts[handle];
    if (f.used && !f.opened) {
        f.opened = true;
        f.font = open_font(f.face, f.size);
    }
    return f.font;
}

// The size a font is drawn at under a scale.
int scaled_size(int handle, double scale) {
    return scale == 1.0 ? fonts[handle].size : int(std::lround(fonts[handle].size * scale));
}

// The font opened at the size it has under a scale (the font itself at 1);
// the font at its own size when the larger one cannot be opened.
TTF_Font* find_scaled(int handle, double scale) {
    TTF_Font* base = find(handle);
    if (!base || scale == 1.0) return base;
    Font& f = fonts[handle];
    const int size = scaled_size(handle, scale);
    for (const auto& [s, font] : f.larger)
        if (s == size) return font ? font : base;
    TTF_Font* font = open_font(f.face, size);
    f.larger.emplace_back(size, font);
    return font ? font : base;
}

void close_font(Font& f) {
    if (f.font) TTF_CloseFont(f.font);
    for (auto& l : f.larger)
        if (l.second) TTF_CloseFont(l.second);
    f = Font{};
}

// Rendered strings keyed by font, colour and text. Each is rendered in its
// own colour: the software renderer blends a plain texture several times
// faster than one it must also colour while blending. Least recently used
// strings go first once the cache is full.
constexpr std::size_t kCacheLimit = 2048;
struct CachedText {
    SDL_Texture* texture = nullptr;
    SDL_Rect ink{};  // the part with any ink: the rows above and below the
                     // glyphs and the bearings are left out of every blend
    std::list<std::string>::iterator age;
};
std::unordered_map<std::string, CachedText> cache;
std::list<std::string> recent;  // most recently drawn first

// Keys hold the font's handle first, then the size it is drawn at.
void make_key(std::string& key, int font, int size, Color colour, const std::string& text) {
    key.assign(reinterpret_cast<const char*>(&font), sizeof font);
    key.append(reinterpret_cast<const char*>(&size), sizeof size);
    key.append(reinterpret_cast<const char*>(&colour), sizeof colour);
    key += text;
}

void drop(std::unordered_map<std::string, CachedText>::iterator it) {
    SDL_DestroyTexture(it->second.texture);
    recent.erase(it->second.age);
    cache.erase(it);
}

// The smallest rectangle holding every pixel of a rendered string that is
// not wholly transparent; empty when there is none. A line of digits is
// about half as tall as the font's line, and blending costs by the pixel.
SDL_Rect inked_part(SDL_Surface* s) {
    if (s->format->BytesPerPixel != 4 || !s->format->Amask) return {0, 0, s->w, s->h};
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return {0, 0, s->w, s->h};
    const Uint32 amask = s->format->Amask;
    int x1 = s->w, y1 = s->h, x2 = 0, y2 = 0;
    for (int y = 0; y < s->h; ++y) {
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if (!(row[x] & amask)) continue;
            x1 = std::min(x1, x), x2 = std::max(x2, x + 1);
            y1 = std::min(y1, y), y2 = y + 1;
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (x2 <= x1) return {0, 0, 0, 0};
    return {x1, y1, x2 - x1, y2 - y1};
}

// SDL_ttf's hinting rounds away the font's one-pixel underscore at some
// sizes (16 to 20 pixels among them), so a file name "a_b" read "a b".
// Where an underscore stands and its row below the baseline holds no ink,
// the line is drawn into the rendered string.
void ink_underscores(TTF_Font* f, const std::string& text, SDL_Surface* s, SDL_Color c) {
    if (text.find('_') == std::string::npos || s->format->BytesPerPixel != 4) return;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
    const int y = std::min(TTF_FontAscent(f) + 1, s->h - 1);
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    const Uint32 ink = SDL_MapRGBA(s->format, c.r, c.g, c.b, 255);
    for (std::size_t at = text.find('_'); at != std::string::npos; at = text.find('_', at + 1)) {
        int x1 = 0, x2 = 0;
        if (TTF_SizeUTF8(f, text.substr(0, at).c_str(), &x1, nullptr) != 0 ||
            TTF_SizeUTF8(f, text.substr(0, at + 1).c_str(), &x2, nullptr) != 0)
            continue;
        x1 = std::clamp(x1, 0, s->w), x2 = std::clamp(x2, x1, s->w);
        bool inked = false;
        for (int x = x1; x < x2; ++x) inked = inked || (row[x] & s->format->Amask) != 0;
        if (!inked)
            for (int x = x1; x < x2; ++x) row[x] = ink;
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

const CachedText* cached(int font, double scale, Color colour, const std::string& text,
                         bool render) {
    static std::string key;
    make_key(key, font, scaled_size(font, scale), colour, text);
    auto it = cache.find(key);
    if (it != cache.end()) {
        recent.splice(recent.begin(), recent, it->second.age);
        return &it->second;
    }
    if (!render) return nullptr;
    const SDL_Color c{Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour), 255};
    TTF_Font* f = find_scaled(font, scale);
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), c);
    if (!s) return nullptr;
    ink_underscores(f, text, s, c);
    SDL_Texture* t = texture_from_surface(s);
    const SDL_Rect ink = inked_part(s);
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    while (cache.size() >= kCacheLimit) drop(cache.find(recent.back()));
    recent.push_front(key);
    return &(cache[key] = {t, ink, recent.begin()});
}

// Widths of strings, keyed like the rendered ones without a colour. A
// screen whose pictures are kept (cached areas) measures its texts every
// frame without drawing them, and measuring means shaping the string anew.
constexpr std::size_t kWidthLimit = 8192;
std::unordered_map<std::string, int> widths;

// Width in screen pixels of a line drawn at a scale; 0 when it cannot be
// measured.
int screen_text_width(const std::string& text, int font, double scale) {
    TTF_Font* f = find_scaled(font, scale);
    if (!f || text.empty()) return 0;
    static std::string key;
    make_key(key, font, scaled_size(font, scale), 0, text);
    if (auto it = widths.find(key); it != widths.end()) return it->second;
    int w = 0;
    if (TTF_SizeUTF8(f, text.c_str(), &w, nullptr) != 0) return 0;
    if (widths.size() >= kWidthLimit) widths.clear();
    widths.emplace(key, w);
    return w;
}

int screen_font_height(int font, double scale) {
    TTF_Font* f = find_scaled(font, scale);
    return f ? TTF_FontHeight(f) : 0;
}

// Logical pixels that hold n screen pixels at a scale (rounded up).
int logical_length(int n, double scale) {
    return scale == 1.0 ? n : int(std::ceil(n / scale));
}

void forget_font(int font) {
    widths.clear();
    for (auto it = cache.begin(); it != cache.end();) {
        auto next = std::next(it);
        int owner;
        std::memcpy(&owner, it->first.data(), sizeof owner);
        if (owner == font) drop(it);
        it = next;
    }
}

}  // namespace

bool text_ink(int font, Color c, const std::string& text, SDL_Rect* ink) {
    if (text.empty() || !find(font) || !renderer()) return false;
    const CachedText* t = cached(font, 1.0, c & 0xFFFFFF, text, true);
    if (!t || t->ink.w == 0) return false;
    *ink = t->ink;
    return true;
}

void free_all_fonts() {
    while (!cache.empty()) drop(cache.begin());
    widths.clear();
    for (Font& f : fonts) close_font(f);
    fonts.clear();
}

}  // namespace kit::detail

namespace kit {

int create_font(Face face, int size, int /*thickness*/) {
    if (!started() || !TTF_WasInit() || size <= 0) return kNone;
    if (detail::face_file(face).path.empty()) return kNone;
    int slot = 0;
    while (slot < int(detail::fonts.size()) && detail::fonts[slot].used) ++slot;
    if (slot == int(detail::fonts.size())) detail::fonts.emplace_back();
    detail::fonts[slot].used = true;
    detail::fonts[slot].face = face;
    detail::fonts[slot].size = size;
    return slot;
}

void free_font(int font) {
    if (font < 0 || font >= int(detail::fonts.size()) || !detail::fonts[font].used) return;
    detail::forget_font(font);
    ++detail::handles_freed();
    detail::close_font(detail::fonts[font]);
}

void draw_text(int x, int y, const std::string& text, Color c, int font) {
    DrawCall call = detail::make_call(DrawCall::Text, font, x, y, 0, 0, c);
    call.text = text;
    if (detail::record(call)) return;
    if (text.empty() || !detail::find(font) || !detail::renderer()) return;
    const double scale = detail::scale_state().s;
    const detail::CachedText* t = detail::cached(font, scale, c & 0xFFFFFF, text, true);
    if (!t || t->ink.w == 0) return;
    // At its own size: a scaled text comes from the larger font, not
    // stretched. Only the inked part is blended.
    const SDL_Rect& ink = t->ink;
    detail::draw_texture(t->texture, ink,
                         {float(detail::screen_x(x) + ink.x), float(detail::screen_y(y) + ink.y),
                          float(ink.w), float(ink.h)});
}

int text_width(const std::string& text, int font) {
    const double scale = detail::scale_state().s;
    return detail::logical_length(detail::screen_text_width(text, font, scale), scale);
}

int font_height(int font) {
    const double scale = detail::scale_state().s;
    return detail::logical_length(detail::screen_font_height(font, scale), scale);
}

int drawn_text_width(const DrawCall& text) {
    return detail::screen_text_width(text.text, text.handle, text.scale);
}

int drawn_text_height(const DrawCall& text) {
    return detail::screen_font_height(text.handle, text.scale);
}

int text_cache_size() {
    return int(detail::cache.size());
}

}  // namespace kit
