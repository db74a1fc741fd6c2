// Images: loading (with inversion and hue rotation), tiles and drawing.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"

namespace kit::detail {
namespace {

// A file named with ImageOptions::on_first_use and not read yet: the whole
// file as one image, or a sheet of tiles, each tile a handle of its own.
struct Deferred {
    std::string path;
    ImageOptions options;
    int columns = 0, rows = 0, tile_w = 0, tile_h = 0;  // tile_w 0: the whole file
    std::vector<int> handles;                           // by tile
};

// Tiles cut from one file share its texture; the texture goes when the last
// of them is freed.
struct Image {
    std::shared_ptr<SDL_Texture> texture;
    SDL_Rect rect{};      // the image's part of the texture
    bool opaque = false;  // every pixel of rect has full alpha: drawn by copying, not blending
    std::shared_ptr<Deferred> deferred;  // the file still to be read, until first use
    bool unreadable = false;             // its file failed on first use: draws nothing
    bool taken() const { return texture || deferred || unreadable; }
};
std::vector<Image> images;
int lowest_free = 0;  // no slot below this one is free

void settle(const std::shared_ptr<Deferred>& d);

const Image* find(int handle) {
    if (handle < 0 || handle >= int(images.size())) return nullptr;
    if (images[handle].deferred) settle(std::shared_ptr<Deferred>(images[handle].deferred));
    return images[handle].texture ? &images[handle] : nullptr;
}

int add(Image image) {
    int slot = lowest_free;
    while (slot < int(images.size()) && images[slot].taken()) ++slot;
    if (slot == int(images.size())) images.emplace_back();
    images[slot] = std::move(image);
    lowest_free = slot + 1;
    return slot;
}

int add(std::shared_ptr<SDL_Texture> texture, const SDL_Rect& rect, bool opaque = false) {
    Image image;
    image.texture = std::move(texture);
    image.rect = rect;
    image.opaque = opaque;
    return add(std::move(image));
}

// Whether every pixel of `rect` of a 32-bit surface with alpha is opaque.
// Large opaque pictures (the map, backgrounds, panel centres) are then
// copied instead of blended, which the software renderer does many times
// faster.
bool opaque_part(SDL_Surface* s, const SDL_Rect& rect) {
    if (!s || s->format->BytesPerPixel != 4 || !s->format->Amask) return false;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    bool opaque = true;
    const Uint32 amask = s->format->Amask;
    for (int y = rect.y; y < rect.y + rect.h && y < s->h && opaque; ++y) {
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = rect.x; x < rect.x + rect.w && x < s->w; ++x)
            if ((row[x] & amask) != amask) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return opaque;
}

std::shared_ptr<SDL_Texture> share(SDL_Texture* texture) {
    return std::shared_ptr<SDL_Texture>(texture, SDL_DestroyTexture);
}

// Rotates the hue of an RGB colour by `degrees` through HSV; saturation and
// value stay as they were.
void rotate_hue(Uint8& r, Uint8& g, Uint8& b, double degrees) {
    const double rf = r / 255.0, gf = g / 255.0, bf = b / 255.0;
    const double max = std::max({rf, gf, bf}), min = std::min({rf, gf, bf});
    const double chroma = max - min;
    if (chroma <= 0) return;  // greys have no hue
    double hue;
    if (max == rf)
        hue = 60.0 * std::fmod((gf - bf) / chroma, 6.0);
    else if (max == gf)
        hue = 60.0 * ((bf - rf) / chroma + 2.0);
    else
        hue = 60.0 * ((rf - gf) / chroma + 4.0);
    hue = std::fmod(hue + degrees, 360.0);
    if (hue < 0) hue += 360.0;
    const double h6 = hue / 60.0;
    const double x = chroma * (1.0 - std::fabs(std::fmod(h6, 2.0) - 1.0));
    double r1 = 0, g1 = 0, b1 = 0;
    switch (int(h6) % 6) {
        case 0:
            r1 = chroma, g1 = x;
            break;
        case 1:
            r1 = x, g1 = chroma;
            break;
        case 2:
            g1 = chroma, b1 = x;
            break;
        case 3:
            g1 = x, b1 = chroma;
            break;
        case 4:
            r1 = x, b1 = chroma;
            break;
        default:
            r1 = chroma, b1 = x;
            break;
    }
    const double m = max - chroma;
    r = Uint8(std::lround((r1 + m) * 255.0));
    g = Uint8(std::lround((g1 + m) * 255.0));
    b = Uint8(std::lround((b1 + m) * 255.0));
}

// Applies the load-time colour changes to an ARGB8888 surface in place.
void apply_options(SDL_Surface* s, const ImageOptions& options) {
    if (!options.invert && options.hue_degrees % 360 == 0) return;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = row[x];
            Uint8 r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            if (options.invert) r = 255 - r, g = 255 - g, b = 255 - b;
            if (options.hue_degrees % 360 != 0) rotate_hue(r, g, b, options.hue_degrees);
            row[x] = (p & 0xff000000u) | (Uint32(r) << 16) | (Uint32(g) << 8) | b;
        }
    }
    SDL_UnlockSurface(s);
}

// Reads an image file into an ARGB8888 surface with the options applied.
SDL_Surface* load_surface(const std::string& path, const ImageOptions& options) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (argb) apply_options(argb, options);
    return argb;
}

}  // namespace

bool file_exists(const std::string& path) {
    // Cheaper than opening it: the game names several hundred files at once.
    return ::access(path.c_str(), R_OK) == 0;
}

SDL_Texture* texture_from_surface(SDL_Surface* surface) {
    SDL_Renderer* r = renderer();
    if (!r || !surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, surface);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

namespace {

// The part of a w x h file that tile i of a sheet takes (columns tiles a
// row, rows rows); false when the tile is not wholly inside the file.
bool tile_rect(int i, int columns, int rows, int tile_w, int tile_h, int w, int h, SDL_Rect* rect) {
    *rect = {(i % columns) * tile_w, (i / columns) * tile_h, tile_w, tile_h};
    return i / columns < rows && rect->x + tile_w <= w && rect->y + tile_h <= h;
}

// Reads a deferred file and gives each of its handles that still waits for
// it (not freed meanwhile) its picture, or marks it unreadable.
void settle(const std::shared_ptr<Deferred>& d) {
    SDL_Surface* s = load_surface(d->path, d->options);
    SDL_Texture* t = texture_from_surface(s);
    const std::shared_ptr<SDL_Texture> shared = t ? share(t) : nullptr;
    for (std::size_t i = 0; i < d->handles.size(); ++i) {
        Image& img = images[d->handles[i]];
        if (img.deferred != d) continue;
        img.deferred.reset();
        SDL_Rect rect{0, 0, s ? s->w : 0, s ? s->h : 0};
        const bool inside =
            shared && (d->tile_w == 0 || tile_rect(int(i), d->columns, d->rows, d->tile_w,
                                                   d->tile_h, s->w, s->h, &rect));
        img.unreadable = !inside;
        if (!inside) continue;
        img.texture = shared;
        img.rect = rect;
        img.opaque = opaque_part(s, rect);
    }
    if (s) SDL_FreeSurface(s);
}

// Names a file to be read on first use: count handles into out (one for a
// whole image, tile_w 0). -1, and no handle, when the file is not there.
int defer(const std::string& path, const ImageOptions& options, int count, int columns, int rows,
          int tile_w, int tile_h, int* out) {
    if (!file_exists(path)) return -1;
    auto d = std::make_shared<Deferred>();
    d->path = path;
    d->options = options;
    d->columns = columns;
    d->rows = rows;
    d->tile_w = tile_w;
    d->tile_h = tile_h;
    for (int i = 0; i < count; ++i) {
        Image image;
        image.deferred = d;
        out[i] = add(std::move(image));
        d->handles.push_back(out[i]);
    }
    return 1;
}

}  // namespace

// Copies of images at the size they are drawn stretched or enlarged to
// (portraits and icons at two or three times their size, window panels,
// the region's map): the software renderer blends an unscaled copy several
// times faster than it scales while blending, and an unscaled copy draws
// the same pixels whatever clip cuts it, so a kept area can draw part of
// itself again. At most kResizedPixels pixels are kept; beyond that (a
// window dragged to ever new sizes) the copies are all made anew.
struct Resized {
    SDL_Texture* texture;
    long long pixels;
};
std::unordered_map<long long, Resized> resized;  // key: handle, width, height
long long resized_pixels = 0;
unsigned resized_epoch = 0;

void forget_resized() {
    for (auto& e : resized) SDL_DestroyTexture(e.second.texture);
    resized.clear();
    resized_pixels = 0;
}

// The image at w x h, made on first use; nullptr when it cannot be made.
SDL_Texture* resized_copy(int handle, const Image& img, int w, int h) {
    if (resized_epoch != handles_freed()) {
        forget_resized();
        resized_epoch = handles_freed();
    }
    if (w <= 0 || h <= 0 || w > 0xFFFF || h > 0xFFFF) return nullptr;
    const long long key =
        (static_cast<long long>(handle) << 32) | (static_cast<long long>(w) << 16) | h;
    if (auto it = resized.find(key); it != resized.end()) return it->second.texture;
    const long long pixels = 1LL * w * h;
    if (pixels > kResizedPixels) return nullptr;
    if (resized_pixels + pixels > kResizedPixels) forget_resized();
    SDL_Renderer* r = renderer();
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(r);
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(r);
    SDL_RenderGetClipRect(r, &clip);
    SDL_SetRenderTarget(r, t);
    SDL_SetTextureBlendMode(img.texture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(img.texture.get(), 255);
    SDL_SetTextureColorMod(img.texture.get(), 255, 255, 255);
    const SDL_Rect dst{0, 0, w, h};
    SDL_RenderCopy(r, img.texture.get(), &img.rect, &dst);
    SDL_SetRenderTarget(r, target);
    SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    resized.emplace(key, Resized{t, pixels});
    resized_pixels += pixels;
    return t;
}

// Where a logical rectangle (x, y, w, h) lands on the screen.
SDL_FRect screen_rect(int x, int y, int w, int h) {
    const int sx = screen_x(x), sy = screen_y(y);
    return {float(sx), float(sy), float(screen_x(x + w) - sx), float(screen_y(y + h) - sy)};
}

void free_all_images() {
    forget_resized();
    images.clear();
    lowest_free = 0;
}

}  // namespace kit::detail

namespace kit {

using detail::record;

int load_image(const std::string& path, const ImageOptions& options) {
    if (!detail::renderer()) return kNone;
    if (options.on_first_use) {
        int handle = kNone;
        detail::defer(path, options, 1, 1, 1, 0, 0, &handle);
        return handle;
    }
    SDL_Surface* s = detail::load_surface(path, options);
    if (!s) return kNone;
    SDL_Texture* t = detail::texture_from_surface(s);
    const SDL_Rect rect{0, 0, s->w, s->h};
    const bool opaque = detail::opaque_part(s, rect);
    SDL_FreeSurface(s);
    return t ? detail::add(detail::share(t), rect, opaque) : kNone;
}

int load_image_tiles(const std::string& path, int count, int columns, int rows, int tile_w,
                     int tile_h, int* out, const ImageOptions& options) {
    if (!out || count <= 0) return -1;
    std::fill(out, out + count, kNone);
    if (columns <= 0 || rows <= 0 || tile_w <= 0 || tile_h <= 0 || !detail::renderer()) return -1;
    if (options.on_first_use)
        return detail::defer(path, options, count, columns, rows, tile_w, tile_h, out);
    SDL_Surface* s = detail::load_surface(path, options);
    if (!s) return -1;
    SDL_Texture* t = detail::texture_from_surface(s);
    const int w = s->w, h = s->h;
    if (!t) {
        SDL_FreeSurface(s);
        return -1;
    }
    std::shared_ptr<SDL_Texture> shared = detail::share(t);
    int result = 1;
    for (int i = 0; i < count; ++i) {
        SDL_Rect rect;
        // A tile that is not wholly inside the file stays kNone.
        if (!detail::tile_rect(i, columns, rows, tile_w, tile_h, w, h, &rect)) {
            result = -1;
            continue;
        }
        out[i] = detail::add(shared, rect, detail::opaque_part(s, rect));
    }
    SDL_FreeSurface(s);
    return result;
}

int make_image(int width, int height, const std::uint32_t* rgba) {
    if (!detail::renderer() || !rgba || width <= 0 || height <= 0) return kNone;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(rgba), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA8888);
    if (!s) return kNone;
    SDL_Texture* t = detail::texture_from_surface(s);
    SDL_FreeSurface(s);
    return t ? detail::add(detail::share(t), {0, 0, width, height}) : kNone;
}

void free_image(int image) {
    if (image < 0 || image >= int(detail::images.size()) || !detail::images[image].taken()) return;
    detail::images[image] = {};
    detail::lowest_free = std::min(detail::lowest_free, image);
    ++detail::handles_freed();
}

int image_size(int image, int* width, int* height) {
    const detail::Image* img = detail::find(image);
    if (width) *width = img ? img->rect.w : 0;
    if (height) *height = img ? img->rect.h : 0;
    return img ? 1 : -1;
}

void draw_image(int image, int x, int y) {
    if (record(detail::make_call(DrawCall::Image, image, x, y, 0, 0))) return;
    if (const detail::Image* img = detail::find(image))
        detail::draw_texture(img->texture.get(), img->rect,
                             detail::screen_rect(x, y, img->rect.w, img->rect.h), 0, SDL_FLIP_NONE,
                             0xFFFFFF, img->opaque);
}

void draw_image_part(int image, int x, int y, int src_x, int src_y, int w, int h) {
    DrawCall call = detail::make_call(DrawCall::ImagePart, image, x, y, x + w, y + h);
    call.src_x = src_x;
    call.src_y = src_y;
    if (record(call)) return;
    const detail::Image* img = detail::find(image);
    if (!img || w <= 0 || h <= 0) return;
    // Keep the part inside the image, moving the destination with it.
    SDL_Rect src{src_x, src_y, w, h};
    const SDL_Rect bounds{0, 0, img->rect.w, img->rect.h};
    SDL_Rect inside;
    if (!SDL_IntersectRect(&src, &bounds, &inside)) return;
    x += inside.x - src.x;
    y += inside.y - src.y;
    inside.x += img->rect.x;
    inside.y += img->rect.y;
    detail::draw_texture(img->texture.get(), inside, detail::screen_rect(x, y, inside.w, inside.h),
                         0, SDL_FLIP_NONE, 0xFFFFFF, img->opaque);
}

void draw_image_stretched(int image, int x1, int y1, int x2, int y2) {
    if (record(detail::make_call(DrawCall::ImageStretched, image, x1, y1, x2, y2))) return;
    const detail::Image* img = detail::find(image);
    if (!img) return;
    // A rectangle given right to left (or bottom to top) mirrors the image.
    int flip = SDL_FLIP_NONE;
    if (x2 < x1) std::swap(x1, x2), flip |= SDL_FLIP_HORIZONTAL;
    if (y2 < y1) std::swap(y1, y2), flip |= SDL_FLIP_VERTICAL;
    const SDL_FRect dst = detail::screen_rect(x1, y1, x2 - x1, y2 - y1);
    const int w = int(dst.w), h = int(dst.h);
    if (flip == SDL_FLIP_NONE && (w != img->rect.w || h != img->rect.h)) {
        if (SDL_Texture* t = detail::resized_copy(image, *img, w, h)) {
            const SDL_Rect src{0, 0, w, h};
            detail::draw_texture(t, src, dst, 0, SDL_FLIP_NONE, 0xFFFFFF, img->opaque);
            return;
        }
    }
    detail::draw_texture(img->texture.get(), img->rect, dst, 0, SDL_RendererFlip(flip), 0xFFFFFF,
                         img->opaque);
}

void draw_image_rotated(int image, int cx, int cy, double scale, double angle) {
    DrawCall call = detail::make_call(DrawCall::ImageRotated, image, cx, cy, 0, 0);
    call.scale = scale;
    call.angle = angle;
    if (record(call)) return;
    const detail::Image* img = detail::find(image);
    if (!img || scale <= 0) return;
    scale *= detail::scale_state().s;
    cx = detail::screen_x(cx);
    cy = detail::screen_y(cy);
    const float w = float(img->rect.w * scale), h = float(img->rect.h * scale);
    const int whole = int(scale);
    if (angle == 0 && whole == scale && whole >= 2 && whole <= 4) {
        if (SDL_Texture* t =
                detail::resized_copy(image, *img, img->rect.w * whole, img->rect.h * whole)) {
            const SDL_Rect src{0, 0, img->rect.w * whole, img->rect.h * whole};
            detail::draw_texture(t, src, {cx - w / 2, cy - h / 2, w, h}, 0, SDL_FLIP_NONE, 0xFFFFFF,
                                 img->opaque);
            return;
        }
    }
    constexpr double kDegreesPerRadian = 57.29577951308232;
    // A turned picture leaves corners that must stay transparent.
    detail::draw_texture(img->texture.get(), img->rect, {cx - w / 2, cy - h / 2, w, h},
                         angle * kDegreesPerRadian, SDL_FLIP_NONE, 0xFFFFFF,
                         img->opaque && angle == 0);
}

}  // namespace kit
