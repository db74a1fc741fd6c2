// Scripted input for the real play screen: a list of timed pointer and key
// events played into the kit's fake input while the game's own loop body
// (play_frame: input sampling, the play screen's input pass, the tick, the
// drawing on the headless backend) runs frame by frame. Tests click through
// windows exactly as a player does:
//
//   InputScript s;
//   s.at(0).move(100, 60).press().at(1).release();
//   s.run(g, 5);
#pragma once

#include <vector>

#include "app/gui/main_run.h"
#include "app/input.h"
#include "kit/kit.h"

class InputScript {
public:
    // Events after this call happen at pass `frame` (0 = the first pass).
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

    // Runs `frames` passes of the play loop. Returns what the loop body
    // returned last (0 still playing, 1 left, 2 ended by a victory) and
    // stops early when it is not 0.
    int run(GameState& g, int frames) {
        // Every script starts with the buttons up, whatever an earlier one left.
        input() = InputState{};
        kit::FakeInput fake;
        kit::use_fake_input(&fake);
        LoopMemory memory;
        int r = 0;
        for (int f = 0; f < frames && r == 0; ++f) {
            for (const Event& e : events_)
                if (e.frame == f) apply(fake, e);
            r = play_frame(g, memory);
        }
        kit::use_fake_input(nullptr);
        return r;
    }

private:
    struct Event {
        int frame;
        enum Kind { Move, Press, Release, Wheel, KeyDown, KeyUp } kind;
        int a = 0, b = 0;
    };
    InputScript& add(Event e) {
        events_.push_back(e);
        return *this;
    }
    static void apply(kit::FakeInput& f, const Event& e) {
        switch (e.kind) {
            case Event::Move: f.mouse_x = e.a, f.mouse_y = e.b; break;
            case Event::Press: f.buttons |= e.a; break;
            case Event::Release: f.buttons &= ~e.a; break;
            case Event::Wheel: f.wheel += e.a; break;
            case Event::KeyDown: f.keys |= 1 << e.a; break;
            case Event::KeyUp: f.keys &= ~(1 << e.a); break;
        }
    }
    int frame_ = 0;
    std::vector<Event> events_;
};
