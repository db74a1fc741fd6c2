// Lifetime of the two backends, the back buffer, present and the clock.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "kit/internal.h"
#include "kit/kit.h"

namespace kit::detail {

Backend& backend() {
    static Backend b;
    return b;
}

SDL_Renderer* renderer() {
    return backend().started ? backend().renderer : nullptr;
}

namespace {

constexpr int kHeadlessDesktopW = 1920;
constexpr int kHeadlessDesktopH = 1080;
constexpr double kFrameMs = 1000.0 / 60.0;

// The frame limiter's memory: when the next frame is due, and when the last
// present() returned.
struct Pacing {
    double next_due_ms = 0;
    double last_end_ms = -1e9;
    long long passes = 0;  // present() and present_unchanged() since start()
};
Pacing pacing;

bool debugging() {
    static const bool on = std::getenv("KIT_DEBUG") != nullptr;
    return on;
}

double now_ms() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now() - backend().start_time).count();
}

// Frame limiter. A display that paces the flip makes each frame take a
// whole refresh from one present() to the next; then nothing is added.
// Otherwise (software renderer, vsync refused or ignored, a virtual
// display) frames are held to 60 a second against a running deadline,
// sleeping rather than spinning.
void pace(double after) {
    Pacing& p = pacing;
    // Measuring scripts divide the processor time by the passes made, as
    // a busy machine lets the game make fewer of them than 60 a second.
    if (++p.passes % 60 == 0 && debugging())
        std::fprintf(stderr, "kit: %lld passes, %d frames shown\n", p.passes,
                     backend().frames_presented);
    const double busy = after - p.last_end_ms;
    if (busy >= kFrameMs - 1.5 || after > p.next_due_ms + kFrameMs) {
        p.next_due_ms = after + kFrameMs;  // paced, or slow: no waiting, no catching up
    } else {
        if (after < p.next_due_ms) SDL_Delay(Uint32(p.next_due_ms - after));
        p.next_due_ms += kFrameMs;
    }
    p.last_end_ms = now_ms();
}

bool init_video() {
    Backend& b = backend();
    if (b.video_inited) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "kit: no video: %s\n", SDL_GetError());
        return false;
    }
    b.video_inited = true;
    return true;
}

// Creates the canvas (the drawing area) and makes it the render target.
bool make_canvas(int width, int height) {
    Backend& b = backend();
    if (b.canvas) SDL_DestroyTexture(b.canvas);
    b.canvas = SDL_CreateTexture(b.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 width, height);
    if (!b.canvas) {
        std::fprintf(stderr, "kit: no canvas: %s\n", SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(b.canvas, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(b.canvas, SDL_ScaleModeLinear);
    SDL_SetRenderTarget(b.renderer, b.canvas);
    b.width = width;
    b.height = height;
    return true;
}

bool start_headless() {
    Backend& b = backend();
    // The renderer needs a surface to be created on; everything is then
    // drawn into the canvas texture, so this one pixel is never looked at.
    b.offscreen = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!b.offscreen) return false;
    b.renderer = SDL_CreateSoftwareRenderer(b.offscreen);
    return b.renderer != nullptr;
}

// Whether a renderer is OpenGL drawn by the processor (Mesa's llvmpipe or
// softpipe, no GPU): every picture the game draws would then be blended by
// software GL, several times the cost of the software renderer.
bool software_gl(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = get_string ? get_string(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string gl(reinterpret_cast<const char*>(name));
    return gl.find("llvmpipe") != std::string::npos || gl.find("softpipe") != std::string::npos ||
           gl.find("Software Rasterizer") != std::string::npos;
}

bool start_window(const Config& config) {
    Backend& b = backend();
    if (!init_video()) return false;
    int w = config.width, h = config.height;
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
    if (config.full_screen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        desktop_size(&w, &h);
    }
    b.window = SDL_CreateWindow(config.caption.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!b.window) {
        std::fprintf(stderr, "kit: no window: %s\n", SDL_GetError());
        return false;
    }
    const Uint32 kind = config.accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE;
    const Uint32 tries[] = {kind | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE,
                            kind | SDL_RENDERER_TARGETTEXTURE,
                            SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE};
    bool no_gpu = false;
    for (Uint32 f : tries) {
        if (no_gpu && (f & SDL_RENDERER_ACCELERATED)) continue;
        // The software renderer draws into the window's own pixels. Left to
        // itself SDL would show those through an OpenGL texture, which
        // without a GPU is software GL (llvmpipe): several times the cost of
        // handing the pixels to the window system directly.
        if (f & SDL_RENDERER_SOFTWARE) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        b.renderer = SDL_CreateRenderer(b.window, -1, f);
        if (!b.renderer) continue;
        // Asked for the GPU where there is none: the software renderer
        // shows the same pictures for less.
        if ((f & SDL_RENDERER_ACCELERATED) && software_gl(b.renderer)) {
            SDL_DestroyRenderer(b.renderer);
            b.renderer = nullptr;
            no_gpu = true;
            continue;
        }
        break;
    }
    if (!b.renderer) {
        std::fprintf(stderr, "kit: no renderer: %s\n", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    b.vsync =
        SDL_GetRendererInfo(b.renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    if (debugging())
        std::fprintf(stderr, "kit: renderer %s, vsync %d, video %s\n", info.name, int(b.vsync),
                     SDL_GetCurrentVideoDriver());
    return true;
}

void open_audio(const Config& config) {
    Backend& b = backend();
    if (!config.audio) return;
    // The headless backend never makes a sound: it plays into the dummy
    // driver so that tests and tools exercise the same mixer code.
    const bool headless = config.backend == kit::Backend::Headless;
    if (headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    const int status = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (headless) SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // a later window backend chooses freely
    if (status != 0) {
        std::fprintf(stderr, "kit: no audio: %s\n", SDL_GetError());
        return;
    }
    b.audio_inited = true;
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "kit: audio device: %s\n", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        b.audio_inited = false;
        return;
    }
    Mix_AllocateChannels(16);
}

}  // namespace
}  // namespace kit::detail

namespace kit {

using detail::backend;

int start(const Config& config) {
    detail::Backend& b = backend();
    if (b.started) stop();
    b.kind = config.backend;
    b.start_time = std::chrono::steady_clock::now();
    b.clear_color = config.clear_color;
    detail::pacing = {};
    detail::draw_state() = {};
    detail::scale_state() = {};
    const bool ok = config.backend == Backend::Headless ? detail::start_headless()
                                                        : detail::start_window(config);
    if (!ok || !detail::make_canvas(std::max(1, config.width), std::max(1, config.height))) {
        b.started = true;  // so that stop() tears down what was made
        stop();
        return -1;
    }
    if (TTF_Init() != 0) std::fprintf(stderr, "kit: no fonts: %s\n", TTF_GetError());
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    detail::open_audio(config);
    b.started = true;
    clear_screen();
    return 1;
}

void stop() {
    detail::Backend& b = backend();
    if (!b.started && !b.video_inited) return;
    if (b.started) {
        detail::stop_areas();
        detail::free_all_images();
        detail::free_all_fonts();
        detail::free_all_sounds();
        detail::reset_input();
    }
    if (b.audio_inited) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        b.audio_inited = false;
    }
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    if (b.canvas) SDL_DestroyTexture(b.canvas);
    if (b.renderer) SDL_DestroyRenderer(b.renderer);
    if (b.window) SDL_DestroyWindow(b.window);
    if (b.offscreen) SDL_FreeSurface(b.offscreen);
    if (b.video_inited) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    b = detail::Backend{};
}

bool started() {
    return backend().started;
}

void desktop_size(int* width, int* height) {
    int w = detail::kHeadlessDesktopW, h = detail::kHeadlessDesktopH;
    const detail::Backend& b = backend();
    const bool headless = b.started && b.kind == Backend::Headless;
    SDL_DisplayMode mode;
    if (!headless && detail::init_video() && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        w = mode.w;
        h = mode.h;
    }
    if (width) *width = w;
    if (height) *height = h;
}

bool show_error_window(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) ==
           0;
}

int screen_width() {
    const double s = detail::scale_state().s;
    return s == 1.0 ? backend().width : int(backend().width / s);
}
int screen_height() {
    const double s = detail::scale_state().s;
    return s == 1.0 ? backend().height : int(backend().height / s);
}

void resize(int width, int height) {
    detail::Backend& b = backend();
    if (!b.started || width <= 0 || height <= 0) return;
    if (b.window && !(SDL_GetWindowFlags(b.window) & SDL_WINDOW_FULLSCREEN_DESKTOP))
        SDL_SetWindowSize(b.window, width, height);
    detail::make_canvas(width, height);
    clear_clip();
    clear_screen();
}

void clear_screen() {
    SDL_Renderer* r = detail::renderer();
    if (!r) return;
    const Color c = backend().clear_color;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, (c >> 16) & 255, (c >> 8) & 255, c & 255, 255);
    // Clearing ignores the clip rectangle, as a fresh frame should.
    SDL_RenderClear(r);
}

void set_clear_color(Color c) {
    backend().clear_color = c;
}

namespace detail {

SDL_Rect view_rect() {
    Backend& b = backend();
    SDL_Rect r{0, 0, b.width, b.height};
    if (!b.window || b.width <= 0 || b.height <= 0) return r;
    int ww = 0, wh = 0;
    SDL_GetRendererOutputSize(b.renderer, &ww, &wh);
    if (ww <= 0 || wh <= 0) return r;
    // The largest uniform scale that fits.
    if (std::int64_t(ww) * b.height > std::int64_t(wh) * b.width) {
        r.h = wh;
        r.w = int(std::int64_t(wh) * b.width / b.height);
    } else {
        r.w = ww;
        r.h = int(std::int64_t(ww) * b.height / b.width);
    }
    r.x = (ww - r.w) / 2;
    r.y = (wh - r.h) / 2;
    return r;
}

void toggle_full_screen() {
    Backend& b = backend();
    if (!b.window) return;
    const bool full = SDL_GetWindowFlags(b.window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(b.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace detail

void present() {
    detail::Backend& b = backend();
    if (!b.started) return;
    ++b.frames_presented;
    if (!b.window) return;  // headless: the canvas is the result
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(b.renderer);
    SDL_RenderGetClipRect(b.renderer, &clip);
    SDL_SetRenderTarget(b.renderer, nullptr);
    const SDL_Rect view = detail::view_rect();
    if (view.w != b.width || view.h != b.height || view.x != 0 || view.y != 0) {
        SDL_SetRenderDrawColor(b.renderer, 0, 0, 0, 255);
        SDL_RenderClear(b.renderer);  // the bars beside a scaled picture
    }
    SDL_RenderCopy(b.renderer, b.canvas, nullptr, &view);
    SDL_RenderPresent(b.renderer);
    const double after = detail::now_ms();
    SDL_SetRenderTarget(b.renderer, b.canvas);
    SDL_RenderSetClipRect(b.renderer, clipped ? &clip : nullptr);

    b.repaint = false;
    if (b.frames_presented <= 2 && detail::debugging()) {
        // Wall-clock time, so that a script can tell how long after the
        // launch the first pictures reached the screen, and the processor
        // time spent until then, which a busy machine does not stretch.
        using namespace std::chrono;
        const auto wall = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
        std::fprintf(stderr, "kit: frame %d at %lld ms since the epoch, %ld ms of processor\n",
                     b.frames_presented, static_cast<long long>(wall.count()),
                     long(std::clock() * 1000.0 / CLOCKS_PER_SEC));
    }
    detail::pace(after);
}

void present_unchanged() {
    detail::Backend& b = backend();
    if (!b.started || !b.window) return;
    if (b.repaint) {
        present();  // the window lost its picture: show the last frame again
        return;
    }
    detail::pace(detail::now_ms());
}

int frames_presented() {
    return backend().frames_presented;
}

int save_screenshot_png(const std::string& path) {
    detail::Backend& b = backend();
    if (!b.started) return -1;
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, b.width, b.height, 24, SDL_PIXELFORMAT_RGB24);
    if (!shot) return -1;
    int result = -1;
    if (SDL_RenderReadPixels(b.renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                             shot->pitch) == 0 &&
        IMG_SavePNG(shot, path.c_str()) == 0)
        result = 1;
    SDL_FreeSurface(shot);
    return result;
}

Color screen_pixel(int x, int y) {
    const detail::Backend& b = backend();
    if (!b.started || x < 0 || y < 0 || x >= b.width || y >= b.height) return 0;
    const SDL_Rect one{x, y, 1, 1};
    Uint32 pixel = 0;
    if (SDL_RenderReadPixels(b.renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) return 0;
    return pixel & 0xFFFFFF;
}

std::uint32_t millis() {
    using namespace std::chrono;
    static const steady_clock::time_point process_start = steady_clock::now();
    const steady_clock::time_point from = backend().started ? backend().start_time : process_start;
    return std::uint32_t(duration_cast<milliseconds>(steady_clock::now() - from).count());
}

}  // namespace kit
