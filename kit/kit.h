// kit: the game's own thin platform layer over SDL2, SDL2_image, SDL2_mixer
// and SDL2_ttf. Everything that draws, plays sound or reads the mouse goes
// through these functions; nothing else in the tree includes SDL.
//
// Two backends share this API:
//   - Backend::Window: a real window (the game);
//   - Backend::Headless: an offscreen surface drawn by SDL's software
//     renderer, no display needed (tests and tools); it can be saved as PNG.
//
// Handles are small ints. -1 (kit::kNone) is the invalid handle: drawing or
// playing an invalid handle does nothing, so a missing file never crashes.
// Text is UTF-8 throughout.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kit {

constexpr int kNone = -1;
struct DrawCall;

using Color = std::uint32_t;  // 0xRRGGBB
constexpr Color rgb(int r, int g, int b) {
    return (Color(r & 255) << 16) | (Color(g & 255) << 8) | Color(b & 255);
}

// ---------------------------------------------------------------- lifetime
enum class Backend { Window, Headless };

struct Config {
    Backend backend = Backend::Window;
    int width = 1024;
    int height = 768;
    std::string caption;
    bool accelerated = false;          // GPU renderer; false = software renderer
    Color clear_color = rgb(0, 0, 0);  // colour that clear_screen() fills with
    bool audio = true;                 // false: no audio device is opened
    // Window backend: cover the whole desktop (borderless) and scale the
    // drawing area onto it; the drawing area keeps width x height.
    bool full_screen = false;
};

// Starts the backend. Returns 1 on success, -1 on failure (nothing usable).
int start(const Config& config);
// Frees every handle and closes the window and audio. Safe to call twice.
void stop();
bool started();

// Desktop size in pixels (the headless backend reports 1920 x 1080).
void desktop_size(int* width, int* height);
// Shows a message in a window of its own, for a program that cannot start
// its game window (it waits until the player closes it). False when there
// is no display to show it on.
bool show_error_window(const std::string& title, const std::string& text);
// Current drawing-area size, in the logical pixels drawing calls take (the
// screen's pixels divided by the interface scale, rounded down).
int screen_width();
int screen_height();
// Changes the window (and drawing-area) size at run time.
void resize(int width, int height);

// Pumps the window system's events. Returns false once the window was closed
// (and from then on, until the next start()).
bool process_events();

// Fills the back buffer with the clear colour.
void clear_screen();
void set_clear_color(Color c);
// Shows the back buffer. Waits for the display's retrace where it paces the
// flip, and otherwise keeps to about 60 frames a second on its own. The
// headless backend has nothing to show and returns at once.
void present();
// Waits for the next frame like present() but shows nothing new: for loops
// whose picture has not changed. Shows the last frame again when the window
// needs it (uncovered, resized).
void present_unchanged();
// How many frames present() showed since start(), the headless backend
// counting too; present_unchanged() adds none. Tests read it to see that a
// screen left alone is not drawn again.
int frames_presented();
// Saves the back buffer (what has been drawn since the last clear) as a PNG.
// Returns 1 on success, -1 on failure.
int save_screenshot_png(const std::string& path);
// Colour of one pixel of the back buffer (0 outside it or before start()).
// Tests and tools read the screen with it.
Color screen_pixel(int x, int y);

// Milliseconds since start().
std::uint32_t millis();

// ------------------------------------------------------------------ images
struct ImageOptions {
    bool invert = false;  // invert every colour channel at load
    int hue_degrees = 0;  // rotate the hue by this many degrees at load (-180..180)
    // Read the file when the image is first drawn or measured, not now: a
    // game that names hundreds of pictures at start-up shows its first
    // frame at once and keeps only the pictures it has shown. A missing
    // file still gives kNone at once; a file that turns out unreadable (or
    // a tile outside it) draws nothing and measures 0 x 0, as kNone does.
    bool on_first_use = false;
};

// Loads a BMP, JPEG or PNG file. Returns kNone when it cannot be read.
int load_image(const std::string& path, const ImageOptions& options = {});
// Loads a file and cuts it into count tiles of tile_w x tile_h, taken row by
// row, columns tiles a row. Writes count handles into out (kNone for every
// tile when the file cannot be read). Returns 1 or -1 (on first use: 1 when
// the file is there, whatever its tiles turn out to be).
int load_image_tiles(const std::string& path, int count, int columns, int rows, int tile_w,
                     int tile_h, int* out, const ImageOptions& options = {});
// Makes an image from 32-bit RGBA pixels (row-major, width*height values of
// 0xRRGGBBAA). Tools and tests use it.
int make_image(int width, int height, const std::uint32_t* rgba);
void free_image(int image);
// Size of an image; 0 x 0 for an invalid handle. Returns 1 or -1.
int image_size(int image, int* width, int* height);

// Draws an image with its top-left corner at (x, y); alpha is respected.
void draw_image(int image, int x, int y);
// Draws the part (src_x, src_y, w, h) of an image at (x, y).
void draw_image_part(int image, int x, int y, int src_x, int src_y, int w, int h);
// Stretches an image onto the rectangle (x1, y1)-(x2, y2), x2/y2 exclusive.
void draw_image_stretched(int image, int x1, int y1, int x2, int y2);
// Draws an image centred on (cx, cy), scaled and rotated by angle radians.
void draw_image_rotated(int image, int cx, int cy, double scale, double angle);

// -------------------------------------------------------------- primitives
// Boxes cover x1 <= x < x2, y1 <= y < y2.
void draw_box(int x1, int y1, int x2, int y2, Color c, bool filled);
void draw_line(int x1, int y1, int x2, int y2, Color c);
void draw_circle(int cx, int cy, int r, Color c, bool filled);
void draw_pixel(int x, int y, Color c);

// --------------------------------------------------------- drawing states
enum class Blend { None, Alpha, Add };
// Blend mode for everything drawn afterwards; param 0..255 is the alpha
// (Alpha) or the strength (Add). Blend::None ignores param.
void set_blend(Blend mode, int param);
// Multiplies the colour of everything drawn afterwards (255,255,255 = off).
void set_tint(int r, int g, int b);
// Restricts drawing to x1 <= x < x2, y1 <= y < y2.
void set_clip(int x1, int y1, int x2, int y2);
void clear_clip();

// -------------------------------------------------------- interface scale
// Everything drawn afterwards is given in logical pixels and lands on the
// screen multiplied by `scale` (1 is off; below 1 counts as 1): positions
// and box edges are scaled (so boxes that touch still touch), images are
// stretched, and text is drawn from a font of the scaled size, sharp rather
// than stretched. text_width and font_height answer in logical pixels
// (rounded up), so text laid out with them still fits. Cached areas scale
// their rectangles; screen_width/height answer in logical pixels; the mouse,
// screen_pixel and screenshots stay in screen pixels. The game draws its windows scaled and
// its map at 1.
void set_ui_scale(double scale);
double ui_scale();
// Where logical coordinate v lands on the screen at a scale: floor(v * scale).
inline int scaled(int v, double scale) {
    return int(std::floor(v * scale));
}
// The logical coordinate whose pixels hold screen pixel p: the inverse of
// scaled() (every p between scaled(v) and scaled(v + 1) - 1 gives v).
inline int unscaled(int p, double scale) {
    return int(std::ceil((p + 1) / scale)) - 1;
}

// ------------------------------------------------------------ cached areas
// Drawing between begin_cached_area() and end_cached_area() is collected
// instead of drawn. At the end the collected calls (and the blend, tint and
// clip they start from) are compared with those the same id collected last
// time: when nothing differs, the picture kept from then is copied to the
// screen; otherwise the calls are drawn into that picture first. A window
// whose contents did not change since the last frame then costs one copy
// instead of hundreds of small blended ones. Calls are kept relative to the
// area's corner, so an area that only moved is copied too. An area whose
// calls differ two frames in a row is drawn directly until they settle.
// - Everything drawn inside is clipped to the area (x1 <= x < x2, y1 <= y < y2).
// - An area is opaque: its picture starts black and replaces what lies
//   beneath, so its first calls should cover it with an opaque ground (a
//   window's panels). On that ground the picture is pixel for pixel what
//   drawing directly gives.
// - Nested areas are drawn as part of the outer one.
// - A recorder installed with use_recorder() sees the calls as they are made,
//   in screen coordinates, whether or not they are drawn.
// - Freeing an image or a font redraws every area.
void begin_cached_area(int id, int x1, int y1, int x2, int y2);
void end_cached_area();
// The next frame draws each area afresh (as if every one had changed).
void forget_cached_areas();
// Off: areas are drawn directly, as if begin/end were not there (the
// pictures of both ways are compared by tests). On by default.
void use_cached_areas(bool on);
// How many times an area was drawn afresh (into its picture or directly,
// not copied) since start(); tests read it.
int cached_area_redraws();
// How many pixels of areas were drawn afresh since start(): a whole area,
// or only the part of its picture that changed.
long long cached_area_pixels_redrawn();

// ------------------------------------------------------------------- text
enum class Face { Gothic, Mincho };
// Creates a font of a face and pixel size; thickness is kept for callers
// that ask for it (the faces have one weight). Returns kNone when no font of
// the face is found. The file is opened when the font is first used; one
// that then fails to open draws nothing and measures 0, as kNone does.
int create_font(Face face, int size, int thickness = 5);
void free_font(int font);
// Draws one line of UTF-8 text with its top-left corner at (x, y). Rendered
// strings are cached, so drawing the same text every frame is cheap.
void draw_text(int x, int y, const std::string& text, Color c, int font);
// Width in pixels of a line of text; 0 for an invalid font.
int text_width(const std::string& text, int font);
// Height of a line of the font in pixels.
int font_height(int font);
// Width and height in screen pixels of a recorded Text call, as it was
// drawn at the interface scale it records.
int drawn_text_width(const DrawCall& text);
int drawn_text_height(const DrawCall& text);
// Number of rendered strings held in the text cache (tests read it).
int text_cache_size();

// ------------------------------------------------------------ pixel files
// Pictures as plain pixels, without a screen or a started backend: the
// content generator draws into memory and writes the game's image files with
// these, and reads back what it wrote. Pixels are row-major 0xRRGGBBAA
// values, as for make_image.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgba;
};

enum class PixelFile {
    Png,    // RGBA, alpha kept
    Jpeg,   // RGB (alpha dropped), quality from write_pixels
    Bmp24,  // RGB, alpha dropped
    Bmp32,  // ARGB with an alpha mask
};
// Writes the pixels as a file of the given kind. Returns false (and says why
// in *error when given) when the file cannot be written.
bool write_pixels(const std::string& path, const Pixels& pixels, PixelFile kind,
                  int jpeg_quality = 92, std::string* error = nullptr);
// Reads a BMP, JPEG or PNG file. Returns false, leaving *out empty, when it
// cannot be read.
bool read_pixels(const std::string& path, Pixels* out);

// One line of UTF-8 text in white, its edges in the alpha channel; the face
// is looked up as for create_font. Returns false (and 0 x 0 pixels) for empty
// text or when no font can be opened.
bool text_pixels(const std::string& text, Face face, int size, bool bold, Pixels* out);
// Width in pixels of a line of text at a size, as text_pixels would draw it
// (not bold); 0 when no font can be opened.
int text_pixels_width(const std::string& text, Face face, int size);
// Closes the fonts text_pixels opened. Safe to call at any time.
void close_text_pixel_fonts();

// ------------------------------------------------------------------ sound
// Loads a WAV effect that can overlap with itself up to `voices` times (1..16);
// playing it once more restarts its oldest voice. Without an audio device a
// file that exists still gets a handle, which plays nothing. On first use
// the file is read when the effect is first played (a missing file still
// gives kNone at once; one that cannot be read plays nothing).
int load_sound(const std::string& path, int voices = 3, bool on_first_use = false);
void free_sound(int sound);
// Volume 0..255 for one effect (255 at load); at 0 play_sound does nothing.
void set_sound_volume(int sound, int volume);
void play_sound(int sound);

// Streams a music file (MP3), looping forever when loop is true. Replaces
// whatever music plays. Returns 1 or -1.
int play_music(const std::string& path, bool loop = true);
void stop_music();
// Music volume 0..255 (256 and above count as full volume).
void set_music_volume(int volume);

// ------------------------------------------------------------------ input
// Mouse position in drawing-area coordinates (mapped back when the window
// shows the drawing area stretched).
void mouse_position(int* x, int* y);
// Bit 0 left button, bit 1 right button: held now, or pressed since the
// last call (a click shorter than a frame is seen by exactly one call).
int mouse_buttons();
// Whole wheel notches turned since the last call (positive away from the
// user); fractions of a notch are kept for the next call.
int take_wheel_notches();

enum class Key { Escape, Enter, Backspace, Left, Right, Up, Down, Space, Plus, Minus };
// Whether a key is held, or was tapped since the last process_events (a tap
// shorter than a frame still counts once; mouse_buttons does the same for
// clicks). Keys an open number field took read as up until released.
bool key_down(Key k);

// A one-line field that takes digits only (the bonus code and other number
// prompts). Draw it with draw_number_field; it reads the keyboard while open.
int open_number_field(int x, int y, int max_digits, int font, Color c);
// 0 still editing, 1 confirmed with Enter, -1 cancelled with Escape (and
// for a closed or invalid field). The newest field still editing takes the
// keys; full-width digits typed through an input method count as digits.
int number_field_state(int field);
// The digits typed so far.
std::string number_field_text(int field);
void draw_number_field(int field);
void close_number_field(int field);

// Whether the game's window has the keyboard focus and is not minimised
// (always true for the headless backend).
bool window_focused();

// What the game can read of the input after one process_events: the values
// mouse_position, mouse_buttons, key_down (bit 1 << int(Key)) and
// window_focused give until the next pump, the wheel turned and the
// characters a number field took during it ('\b', '\n' and '\x1b' for the
// keys it took), and whether the window was closed. Played into a FakeInput
// pump by pump, it gives the game exactly the same input again.
struct InputPump {
    int mouse_x = 0, mouse_y = 0;
    int buttons = 0;
    int keys = 0;
    double wheel = 0;
    std::string typed;
    bool closed = false;
    bool focused = true;
};
// Called at the end of every process_events (a FakeInput's too); nullptr
// removes it.
void set_input_observer(std::function<void(const InputPump&)> observer);

// -------------------------------------------------------------- test hooks
// Test input: while a fake input is installed, the input functions above
// read it instead of the window system.
struct FakeInput {
    int mouse_x = 0, mouse_y = 0;
    int buttons = 0;
    double wheel = 0;  // notches added since the last take (may be fractional)
    bool escape = false;
    bool window_closed = false;  // process_events returns false from then on
    int keys = 0;                // held keys: bit (1 << int(Key)) per key
    // Characters typed, taken by the next process_events: digits go to the
    // open number field, '\b' is Backspace, '\n' Enter and '\x1b' Escape.
    std::string typed;
    // Called once at the start of every process_events while this fake is
    // installed, before the typed characters are taken. Every loop of the
    // game (the play loop, message boxes, menus, modal screens) pumps once
    // per pass, so a test's script moves on by one step per pass of
    // whichever loop is running, however deeply the loops are nested.
    std::function<void(FakeInput&)> on_pump;
    // The window has the keyboard focus and is not minimised.
    bool focused = true;
};
// nullptr goes back to the real one. The fake stays installed across
// stop() and start().
void use_fake_input(FakeInput* input);

// A record of the drawing calls made, for tests that check screen code by
// the calls it makes. While a recorder is installed every drawing call is
// appended to it (and still drawn).
// Calls are recorded even when the backend is not started, so screen code can
// be checked without drawing anything.
// The drawing states are recorded too, in order among the drawing calls:
// SetClip (x, y, x2, y2 as given), ClearClip, SetBlend (handle: the Blend
// mode, x: its parameter after clamping) and SetTint (x, y, x2: red, green,
// blue after clamping).
// Under an interface scale the recorder sees where the calls land on the
// screen: scaled coordinates and Circle's radius, and `scale` multiplied by
// the interface scale (for every call but ImageRotated it is then that
// scale).
struct DrawCall {
    enum Kind {
        Image,
        ImagePart,
        ImageStretched,
        ImageRotated,
        Box,
        Line,
        Circle,
        Pixel,
        Text,
        SetClip,
        ClearClip,
        SetBlend,
        SetTint
    };
    Kind kind = Image;
    int handle = 0;            // image or font handle; Box and Circle: 1 filled, 0 outline
    int x = 0, y = 0;          // top-left corner, line start, or centre (ImageRotated, Circle)
    int x2 = 0, y2 = 0;        // Box, Line, ImageStretched: second corner or end;
                               // ImagePart: x + w, y + h; Circle: x2 is the radius
    int src_x = 0, src_y = 0;  // source corner of a part
    Color color = 0;           // primitives and text
    double scale = 1.0, angle = 0.0;  // ImageRotated: as passed (angle in radians);
                                      // recorded: times the interface scale
    std::string text;
    bool operator==(const DrawCall&) const = default;
};
void use_recorder(std::vector<DrawCall>* calls);  // nullptr stops recording

}  // namespace kit
