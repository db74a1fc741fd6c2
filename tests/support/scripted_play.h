// Scripted input: a list of timed pointer and key events played into the
// kit's fake input while the game's own loops run on the headless backend.
// The script moves on one step each time a loop pumps the window system
// (kit::process_events, once per pass of every loop: the play loop, message
// boxes, the title's menus, modal screens), so a script clicks through a
// window, the question it asks and whatever screen follows, exactly as a
// player does:
//
//   InputScript s;
//   s.at(0).move(100, 60).press().at(1).release();
//   s.run(g, 5);                                  // passes of the play loop
//
//   s.at(0).click(x, y).at(4).click(ok_x, ok_y);  // a button, then its question
//   const int r = s.play([&] { return load_dialog(g, &requested); });
//
// Step 0 is what the first pass sees; step n what the pass after the n-th
// pump sees. A loop that never ends fails the test: after `max_passes`
// pumps the script holds Escape, which every loop obeys, and a loop that
// ignores even that is stopped with an exception.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "app/gui/main_run.h"
#include "app/input.h"
#include "kit/kit.h"

class InputScript {
public:
    // Events after this call happen at step `frame` (0 = the first pass).
    InputScript& at(int frame) {
        frame_ = frame;
        return *this;
    }
    InputScript& move(int x, int y) { return add({frame_, Event::Move, x, y}); }
    InputScript& press(int button = 1) { return add({frame_, Event::Press, button}); }
    InputScript& release(int button = 1) { return add({frame_, Event::Release, button}); }
    InputScript& wheel(int notches) { return add({frame_, Event::Wheel, notches}); }
    InputScript& key_down(kit::Key k) { return add({frame_, Event::KeyDown, int(k)}); }
    InputScript& key_up(kit::Key k) { return add({frame_, Event::KeyUp, int(k)}); }
    // The window loses (false) or gets back (true) the focus.
    InputScript& focus(bool focused) { return add({frame_, Event::Focus, focused ? 1 : 0}); }
    // Move, press at this frame and release at the next one.
    InputScript& click(int x, int y, int button = 1) {
        move(x, y).press(button);
        const int f = frame_;
        at(f + 1).release(button);
        return at(f);
    }
    // Press at (x1, y1) now, move to (x2, y2) over the next frames, release.
    InputScript& drag(int x1, int y1, int x2, int y2, int frames = 4) {
        const int f = frame_;
        move(x1, y1).press();
        for (int k = 1; k <= frames; ++k)
            at(f + k).move(x1 + (x2 - x1) * k / frames, y1 + (y2 - y1) * k / frames);
        at(f + frames + 1).release();
        return at(f);
    }

    // Calls `body` (any front-end function: a screen, a dialog, the title,
    // the whole main run) with the script playing, and returns its result.
    template <class Body>
    auto play(Body&& body, int max_passes = kMaxPasses) {
        // Every script starts with the buttons up, whatever an earlier one left.
        input() = InputState{};
        kit::FakeInput fake;
        passes_ = 0;
        apply_step(fake, 0);
        fake.on_pump = [this, max_passes](kit::FakeInput& f) {
            ++passes_;
            apply_step(f, passes_);
            if (passes_ == max_passes + 1)
                ADD_FAILURE() << "the loops were still running after " << max_passes
                              << " passes: leaving with Escape";
            if (passes_ > max_passes) f.escape = true;
            if (passes_ > max_passes + kPassesToObeyEscape)
                throw std::runtime_error("a loop ignores Escape");
        };
        kit::use_fake_input(&fake);
        struct Uninstall {
            ~Uninstall() { kit::use_fake_input(nullptr); }
        } uninstall;
        return body();
    }

    // Runs `frames` passes of the play loop. Returns what the loop body
    // returned last (0 still playing, 1 left, 2 ended by a victory) and
    // stops early when it is not 0. Windows the play screen opens on top
    // (questions, dialogs) take passes of their own.
    int run(GameState& g, int frames) {
        return play(
            [&] {
                LoopMemory memory;
                int r = 0;
                for (int f = 0; f < frames && r == 0; ++f) r = play_frame(g, memory);
                return r;
            },
            frames + kMaxPasses);
    }

    // Pumps the last run or play took.
    int passes() const { return passes_; }

    static constexpr int kMaxPasses = 5000;

private:
    struct Event {
        int frame;
        enum Kind { Move, Press, Release, Wheel, KeyDown, KeyUp, Focus } kind;
        int a = 0, b = 0;
    };
    InputScript& add(Event e) {
        events_.push_back(e);
        return *this;
    }
    void apply_step(kit::FakeInput& f, int step) const {
        for (const Event& e : events_)
            if (e.frame == step) apply(f, e);
    }
    static void apply(kit::FakeInput& f, const Event& e) {
        switch (e.kind) {
            case Event::Move:
                f.mouse_x = e.a, f.mouse_y = e.b;
                break;
            case Event::Press:
                f.buttons |= e.a;
                break;
            case Event::Release:
                f.buttons &= ~e.a;
                break;
            case Event::Wheel:
                f.wheel += e.a;
                break;
            case Event::KeyDown:
                f.keys |= 1 << e.a;
                break;
            case Event::KeyUp:
                f.keys &= ~(1 << e.a);
                break;
            case Event::Focus:
                f.focused = e.a != 0;
                break;
        }
    }
    static constexpr int kPassesToObeyEscape = 100;
    int frame_ = 0;
    int passes_ = 0;
    std::vector<Event> events_;
};
