/*
 * Asks what to do after a failed save, on a centred panel with two buttons, and draws the notice
 * strip along the bottom of the screen. The three layout functions give the panel and button
 * rectangles to both modal_draw and modal_step, so a click lands where the button is drawn.
 * ask_after_failed_save fills a SaveFailedDialog with the question and the current screen size,
 * then steps and draws it each frame until it gets an answer.
 */
#include "frontend/gui/save_trouble.h"

#include "app/gui/assets.h"
#include "app/gui/input_sampling.h"
#include "app/gui/toolkit.h"
#include "app/system_record.h"
#include "kit/kit.h"

// Centred and 540 by 220: on a 1024 by 768 screen the panel spans x 242 to 782 and y 274 to 494.
Rect save_failed_panel(int w, int h) {
    return {w / 2 - 270, h / 2 - 110, 540, 220};
}

Rect save_failed_retry_rect(int w, int h) {
    const Rect p = save_failed_panel(w, h);
    return {p.x + 70, p.bottom() - 55, 150, 30};
}

// Mirrors the retry button. Both are 150 wide, so each sits 70 pixels in from its side of the
// panel and 55 pixels above its bottom.
Rect save_failed_give_up_rect(int w, int h) {
    const Rect p = save_failed_panel(w, h);
    return {p.right() - 220, p.bottom() - 55, 150, 30};
}

// Escape counts only after it has been seen up once since the dialog opened, so a key still held
// from the quit that led here does not answer at once. Only a left press of exactly 1 counts as a
// click, and a click outside both buttons changes nothing.
int modal_step(SaveFailedDialog& d, const InputState& in) {
    const bool escape = kit::key_down(kit::Key::Escape);
    if (!escape) d.escape_up = true;
    if (escape && d.escape_up) return 2;
    if (in.left_pressed != 1) return 0;
    if (save_failed_retry_rect(d.screen_w, d.screen_h).contains(in.mouse_x, in.mouse_y)) return 1;
    if (save_failed_give_up_rect(d.screen_w, d.screen_h).contains(in.mouse_x, in.mouse_y)) return 2;
    return 0;
}

void modal_draw(const SaveFailedDialog& d) {
    const Assets& a = assets();
    const InputState& in = input();
    const Rect p = save_failed_panel(d.screen_w, d.screen_h);
    draw_panel(p.x, p.y, p.w, p.h, 1);
    draw_text(p.x + 30, p.y + 28, d.question.heading, a.white, a.black, 0);
    draw_text(p.x + 30, p.y + 64, d.question.where, a.white, a.black, 0);
    draw_text(p.x + 30, p.y + 90, d.question.why, a.white, a.black, 0);
    const Rect buttons[2] = {save_failed_retry_rect(d.screen_w, d.screen_h),
                             save_failed_give_up_rect(d.screen_w, d.screen_h)};
    const std::string* labels[2] = {&d.question.retry, &d.question.give_up};
    for (int k = 0; k < 2; ++k) {
        const Rect& b = buttons[k];
        draw_panel(b.x, b.y, b.w, b.h, b.contains(in.mouse_x, in.mouse_y) ? 2 : 10);
        draw_text(b.x + 22, b.y + 6, *labels[k], a.black, a.white, 0);
    }
}

int ask_after_failed_save(const SaveOutcome& outcome, bool quitting) {
    SaveFailedDialog d;
    d.question = save_failed_question(outcome, quitting);
    // On the logical screen of the interface scale it is drawn at.
    d.screen_w = kit::screen_width();
    d.screen_h = kit::screen_height();
    for (;;) {
        sample_input();
        kit::process_events();  // the window stays answered; a quit is latched already
        const int r = modal_step(d, input());
        // The step's 2, from the button or from Escape, reaches the caller as 0.
        if (r != 0) return r == 1 ? 1 : 0;
        modal_draw(d);
        kit::present();
    }
}

Rect save_notice_rect(int w, int h) {
    return {8, h - 40, w - 16, 32};
}

void draw_save_notice(const GameState& g, int w, int h) {
    const std::string notice = save_notice(g);
    if (notice.empty()) return;
    const Assets& a = assets();
    const Rect r = save_notice_rect(w, h);
    draw_panel(r.x, r.y, r.w, r.h, 1);
    // A long folder is cut at the strip's end.
    draw_text(r.x + 16, r.y + 8, fit_text(notice, r.w - 32, 0), saves_failing() ? a.red : a.white,
              a.black, 0);
}
