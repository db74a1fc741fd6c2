// Fonts (found with fontconfig) and text drawing with a cache of rendered
// strings.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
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

struct Font {
    TTF_Font* font = nullptr;
};
std::vector<Font> fonts;

TTF_Font* find(int handle) {
    if (handle < 0 || handle >= int(fonts.size())) return nullptr;
    return fonts[handle].font;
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

void make_key(std::string& key, int font, Color colour, const std::string& text) {
    key.assign(reinterpret_cast<const char*>(&font), sizeof font);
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

const CachedText* cached(int font, Color colour, const std::string& text, bool render) {
    static std::string key;
    make_key(key, font, colour, text);
    auto it = cache.find(key);
    if (it != cache.end()) {
        recent.splice(recent.begin(), recent, it->second.age);
        return &it->second;
    }
    if (!render) return nullptr;
    const SDL_Color c{Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour), 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(find(font), text.c_str(), c);
    if (!s) return nullptr;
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
    const CachedText* t = cached(font, c & 0xFFFFFF, text, true);
    if (!t || t->ink.w == 0) return false;
    *ink = t->ink;
    return true;
}

void free_all_fonts() {
    while (!cache.empty()) drop(cache.begin());
    widths.clear();
    for (Font& f : fonts)
        if (f.font) TTF_CloseFont(f.font);
    fonts.clear();
}

}  // namespace kit::detail

namespace kit {

int create_font(Face face, int size, int /*thickness*/) {
    if (!started() || !TTF_WasInit() || size <= 0) return kNone;
    const detail::FontFile& file = detail::face_file(face);
    if (file.path.empty()) return kNone;
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), size, file.index);
    if (!font) {
        std::fprintf(stderr, "kit: font %s: %s\n", file.path.c_str(), TTF_GetError());
        return kNone;
    }
    int slot = 0;
    while (slot < int(detail::fonts.size()) && detail::fonts[slot].font) ++slot;
    if (slot == int(detail::fonts.size())) detail::fonts.emplace_back();
    detail::fonts[slot].font = font;
    return slot;
}

void free_font(int font) {
    if (!detail::find(font)) return;
    detail::forget_font(font);
    ++detail::handles_freed();
    TTF_CloseFont(detail::fonts[font].font);
    detail::fonts[font].font = nullptr;
}

void draw_text(int x, int y, const std::string& text, Color c, int font) {
    DrawCall call = detail::make_call(DrawCall::Text, font, x, y, 0, 0, c);
    call.text = text;
    if (detail::record(call)) return;
    if (text.empty() || !detail::find(font) || !detail::renderer()) return;
    const detail::CachedText* t = detail::cached(font, c & 0xFFFFFF, text, true);
    if (!t || t->ink.w == 0) return;
    const SDL_Rect& ink = t->ink;
    detail::draw_texture(t->texture, ink,
                         {float(x + ink.x), float(y + ink.y), float(ink.w), float(ink.h)});
}

int text_width(const std::string& text, int font) {
    TTF_Font* f = detail::find(font);
    if (!f || text.empty()) return 0;
    static std::string key;
    detail::make_key(key, font, 0, text);
    if (auto it = detail::widths.find(key); it != detail::widths.end()) return it->second;
    int w = 0;
    if (TTF_SizeUTF8(f, text.c_str(), &w, nullptr) != 0) return 0;
    if (detail::widths.size() >= detail::kWidthLimit) detail::widths.clear();
    detail::widths.emplace(key, w);
    return w;
}

int font_height(int font) {
    TTF_Font* f = detail::find(font);
    return f ? TTF_FontHeight(f) : 0;
}

int text_cache_size() {
    return int(detail::cache.size());
}

}  // namespace kit
