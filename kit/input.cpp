// Events, mouse, keyboard, the number field and the fake input for tests.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"

namespace kit::detail {
namespace {

struct NumberField {
    bool open = false;
    int x = 0, y = 0, max_digits = 1, font = kNone;
    Color color = 0;
    std::string text;
    int state = 0;  // 0 editing, 1 confirmed, -1 cancelled
    int opened_order = 0;
};

struct Input {
    FakeInput* fake = nullptr;
    bool closed = false;
    double wheel = 0;  // notches not yet taken, fractions included
    std::vector<NumberField> fields;
    int open_count = 0;
    // Keys pressed since the last pump and buttons pressed since the last
    // mouse_buttons(), so that a tap shorter than a frame is still seen
    // once (a click even when a screen that closed pumped once more before
    // the next screen's first look); keys a number field took, hidden until
    // released (Escape that cancels a field must not also quit).
    int tapped_keys = 0;
    int tapped_buttons = 0;
    int swallowed_keys = 0;
    bool focused = true;
    bool minimised = false;
    // What this pump gave the game beyond the held state, for the observer.
    double pump_wheel = 0;
    std::string pump_typed;
    std::function<void(const InputPump&)> observer;
};
Input in;

bool window_backend() {
    const Backend& b = backend();
    return b.started && b.window;
}

// The field that takes the keyboard: the newest one still editing.
NumberField* focused_field() {
    NumberField* best = nullptr;
    for (NumberField& f : in.fields)
        if (f.open && f.state == 0 && (!best || f.opened_order > best->opened_order)) best = &f;
    return best;
}

void type_digit(char32_t ch) {
    NumberField* f = focused_field();
    if (!f) return;
    if (ch >= U'０' && ch <= U'９') ch = U'0' + (ch - U'０');  // full-width digits from an IME
    if (ch >= U'0' && ch <= U'9' && int(f->text.size()) < f->max_digits) {
        f->text += char('0' + (ch - U'0'));
        in.pump_typed += char('0' + (ch - U'0'));
    }
}

// Enter, Escape and Backspace for the focused field. Returns whether a
// field took the key.
bool field_key(SDL_Keycode key) {
    NumberField* f = focused_field();
    if (!f) return false;
    if (key == SDLK_BACKSPACE && !f->text.empty()) f->text.pop_back();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) f->state = 1;
    if (key == SDLK_ESCAPE) f->state = -1;
    if (key == SDLK_BACKSPACE) in.pump_typed += '\b';
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) in.pump_typed += '\n';
    if (key == SDLK_ESCAPE) in.pump_typed += '\x1b';
    return key == SDLK_BACKSPACE || key == SDLK_RETURN || key == SDLK_KP_ENTER ||
           key == SDLK_ESCAPE;
}

// Decodes UTF-8 text input one character at a time.
void type_text(const char* s) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
    while (*p) {
        char32_t ch = *p;
        int extra = ch >= 0xF0 ? 3 : ch >= 0xE0 ? 2 : ch >= 0xC0 ? 1 : 0;
        ch &= extra == 0 ? 0x7F : (0x3F >> extra);
        ++p;
        for (; extra > 0 && (*p & 0xC0) == 0x80; --extra, ++p) ch = (ch << 6) | (*p & 0x3F);
        type_digit(ch);
    }
}

void fake_typing(std::string& typed) {
    for (char ch : typed) {
        if (ch == '\b')
            field_key(SDLK_BACKSPACE);
        else if (ch == '\n' || ch == '\r')
            field_key(SDLK_RETURN);
        else if (ch == '\x1b')
            field_key(SDLK_ESCAPE);
        else
            type_digit(char32_t(ch));
    }
    typed.clear();
}

SDL_Scancode scancode(Key k) {
    switch (k) {
        case Key::Escape:
            return SDL_SCANCODE_ESCAPE;
        case Key::Enter:
            return SDL_SCANCODE_RETURN;
        case Key::Backspace:
            return SDL_SCANCODE_BACKSPACE;
        case Key::Left:
            return SDL_SCANCODE_LEFT;
        case Key::Right:
            return SDL_SCANCODE_RIGHT;
        case Key::Up:
            return SDL_SCANCODE_UP;
        case Key::Down:
            return SDL_SCANCODE_DOWN;
        case Key::Space:
            return SDL_SCANCODE_SPACE;
        case Key::Plus:
            return SDL_SCANCODE_EQUALS;  // "=" and "+" share a key; the keypad's counts too
        case Key::Minus:
            return SDL_SCANCODE_MINUS;
    }
    return SDL_SCANCODE_UNKNOWN;
}

// The bit (1 << int(Key)) of a scancode, 0 for keys the game does not ask about.
int key_bit(SDL_Scancode code) {
    if (code == SDL_SCANCODE_KP_ENTER) code = SDL_SCANCODE_RETURN;
    if (code == SDL_SCANCODE_KP_PLUS) code = SDL_SCANCODE_EQUALS;
    if (code == SDL_SCANCODE_KP_MINUS) code = SDL_SCANCODE_MINUS;
    for (int k = 0; k <= int(Key::Minus); ++k)
        if (scancode(Key(k)) == code) return 1 << k;
    return 0;
}

}  // namespace

void input_event(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            in.closed = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The renderer lost what was drawn into pictures: draw them again.
            free_all_areas();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) in.closed = true;
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_RESTORED ||
                e.window.event == SDL_WINDOWEVENT_SHOWN)
                backend().repaint = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) in.focused = false;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) in.focused = true;
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) in.minimised = true;
            if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                in.minimised = false;
            break;
        case SDL_MOUSEWHEEL: {
            const double notches = e.wheel.preciseY;
            const double turned = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches;
            in.wheel += turned;
            in.pump_wheel += turned;
            break;
        }
        case SDL_TEXTINPUT:
            type_text(e.text.text);
            break;
        case SDL_KEYDOWN:
            if ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                (e.key.keysym.mod & KMOD_ALT)) {
                if (!e.key.repeat) toggle_full_screen();
                break;
            }
            if (field_key(e.key.keysym.sym))
                in.swallowed_keys |= key_bit(e.key.keysym.scancode);
            else
                in.tapped_keys |= key_bit(e.key.keysym.scancode);
            break;
        case SDL_KEYUP:
            in.swallowed_keys &= ~key_bit(e.key.keysym.scancode);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) in.tapped_buttons |= 1;
            if (e.button.button == SDL_BUTTON_RIGHT) in.tapped_buttons |= 2;
            break;
        default:
            break;
    }
}

void reset_input() {
    if (in.open_count > 0 && window_backend()) SDL_StopTextInput();
    FakeInput* fake = in.fake;  // a test's fake outlives a restart
    auto observer = std::move(in.observer);
    in = Input{};
    in.fake = fake;
    in.observer = std::move(observer);
}

}  // namespace kit::detail

namespace kit {

using detail::in;

void use_fake_input(FakeInput* input) {
    in.fake = input;
}

namespace {
// The buttons held now and those tapped since the last mouse_buttons(),
// without taking the taps: the observer looks, the game takes.
int buttons_seen() {
    if (in.fake) return in.fake->buttons;
    const Uint32 state = detail::window_backend() ? SDL_GetMouseState(nullptr, nullptr) : 0;
    return ((state & SDL_BUTTON_LMASK) ? 1 : 0) | ((state & SDL_BUTTON_RMASK) ? 2 : 0) |
           in.tapped_buttons;
}
}  // namespace

bool process_events() {
    in.pump_wheel = 0;
    in.pump_typed.clear();
    if (in.fake) {
        if (in.fake->on_pump) in.fake->on_pump(*in.fake);
        // The wheel turned by this pump is taken in now, as the window
        // system's events are, so that the observer sees it.
        in.wheel += in.fake->wheel;
        in.pump_wheel = in.fake->wheel;
        in.fake->wheel = 0;
        detail::fake_typing(in.fake->typed);
        if (in.fake->window_closed) in.closed = true;
    } else {
        in.tapped_keys = 0;
        SDL_Event e;
        if (detail::window_backend())
            while (SDL_PollEvent(&e)) detail::input_event(e);
    }
    if (in.observer) {
        InputPump p;
        mouse_position(&p.mouse_x, &p.mouse_y);
        p.buttons = buttons_seen();
        for (int k = 0; k <= int(Key::Minus); ++k)
            if (key_down(Key(k))) p.keys |= 1 << k;
        p.wheel = in.pump_wheel;
        p.typed = in.pump_typed;
        p.closed = in.closed;
        p.focused = window_focused();
        in.observer(p);
    }
    return !in.closed;
}

bool window_focused() {
    if (in.fake) return in.fake->focused;
    return in.focused && !in.minimised;
}

void set_input_observer(std::function<void(const InputPump&)> observer) {
    in.observer = std::move(observer);
}

void mouse_position(int* x, int* y) {
    int mx = 0, my = 0;
    if (in.fake) {
        mx = in.fake->mouse_x;
        my = in.fake->mouse_y;
    } else if (detail::window_backend()) {
        SDL_GetMouseState(&mx, &my);
        // The drawing area is scaled into the window: map back to it. The
        // view is in renderer pixels, the mouse in window points (they
        // differ on high-density displays).
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(detail::backend().window, &ww, &wh);
        SDL_GetRendererOutputSize(detail::backend().renderer, &ow, &oh);
        const SDL_Rect v = detail::view_rect();
        if (ww > 0 && wh > 0 && v.w > 0 && v.h > 0) {
            const long long px = (long long)mx * ow / ww, py = (long long)my * oh / wh;
            const int w = detail::backend().width, h = detail::backend().height;
            mx = int((px - v.x) * w / v.w);
            my = int((py - v.y) * h / v.h);
            mx = std::clamp(mx, 0, w - 1);
            my = std::clamp(my, 0, h - 1);
        }
    }
    if (x) *x = mx;
    if (y) *y = my;
}

int mouse_buttons() {
    const int buttons = buttons_seen();
    if (!in.fake) in.tapped_buttons = 0;
    return buttons;
}

int take_wheel_notches() {
    if (in.fake) {
        in.wheel += in.fake->wheel;
        in.fake->wheel = 0;
    }
    const double whole = std::trunc(in.wheel);
    in.wheel -= whole;
    return int(whole);
}

bool key_down(Key k) {
    if (in.fake) return (in.fake->keys >> int(k) & 1) || (k == Key::Escape && in.fake->escape);
    const int bit = 1 << int(k);
    if (in.swallowed_keys & bit) return false;
    if (in.tapped_keys & bit) return true;
    if (!detail::window_backend()) return false;
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    if (k == Key::Enter && keys[SDL_SCANCODE_KP_ENTER]) return true;
    return keys[detail::scancode(k)] != 0;
}

int open_number_field(int x, int y, int max_digits, int font, Color c) {
    int slot = 0;
    while (slot < int(in.fields.size()) && in.fields[slot].open) ++slot;
    if (slot == int(in.fields.size())) in.fields.emplace_back();
    static int order = 0;
    detail::NumberField& f = in.fields[slot];
    f = {true, x, y, std::max(1, max_digits), font, c, {}, 0, ++order};
    if (in.open_count++ == 0 && detail::window_backend()) SDL_StartTextInput();
    return slot;
}

namespace {

detail::NumberField* field(int handle) {
    if (handle < 0 || handle >= int(in.fields.size()) || !in.fields[handle].open) return nullptr;
    return &in.fields[handle];
}

}  // namespace

int number_field_state(int handle) {
    const detail::NumberField* f = field(handle);
    return f ? f->state : -1;
}

std::string number_field_text(int handle) {
    const detail::NumberField* f = field(handle);
    return f ? f->text : std::string();
}

void draw_number_field(int handle) {
    const detail::NumberField* f = field(handle);
    if (!f) return;
    const int w = text_width(std::string(f->max_digits, '0'), f->font) + 10;
    const int h = font_height(f->font) + 4;
    draw_box(f->x, f->y, f->x + w, f->y + h, f->color, false);
    draw_text(f->x + 4, f->y + 2, f->text, f->color, f->font);
    // The caret blinks while the field is being edited.
    if (f->state == 0 && millis() / 500 % 2 == 0) {
        const int cx = f->x + 5 + text_width(f->text, f->font);
        draw_line(cx, f->y + 3, cx, f->y + h - 4, f->color);
    }
}

void close_number_field(int handle) {
    detail::NumberField* f = field(handle);
    if (!f) return;
    f->open = false;
    if (--in.open_count == 0 && detail::window_backend()) SDL_StopTextInput();
}

}  // namespace kit
