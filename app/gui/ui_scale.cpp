/*
 * Derives the logical screen that windows and screens lay out on from the system record's screen
 * size and either the player's chosen scale or the kit's current one. lay_out_windows stores the
 * play-scale size in the view before sanitize_windows keeps the windows on it, and UiScaleScope
 * swaps the kit scale for the length of one block.
 */
#include "app/gui/ui_scale.h"

#include "app/interface_scale.h"
#include "app/options.h"
#include "app/system_record.h"
#include "kit/kit.h"
#include "ui/windows.h"
#include "world/game_state.h"

double play_ui_scale() {
    const SystemRecord& sys = system_record();
    return fitting_scale(options().interface_scale, sys.screen_width, sys.screen_height);
}

double fixed_screen_scale(int need_w, int need_h) {
    const SystemRecord& sys = system_record();
    return fitting_scale(kit::ui_scale(), sys.screen_width, sys.screen_height, need_w, need_h);
}

int ui_width() {
    return logical_size(system_record().screen_width, kit::ui_scale());
}

int ui_height() {
    return logical_size(system_record().screen_height, kit::ui_scale());
}

void set_windows_screen(GameState& g, int screen_w, int screen_h) {
    const double scale = play_ui_scale();
    g.view.ui_width = logical_size(screen_w, scale);
    g.view.ui_height = logical_size(screen_h, scale);
}

void lay_out_windows(GameState& g) {
    const SystemRecord& sys = system_record();
    set_windows_screen(g, sys.screen_width, sys.screen_height);
    sanitize_windows(g.view, g.view.ui_width, g.view.ui_height);
}

// The scale is captured before the new one is set, so the destructor brings back whatever was in
// force; nested scopes unwind in reverse order.
UiScaleScope::UiScaleScope(double scale) : previous_(kit::ui_scale()) {
    kit::set_ui_scale(scale);
}

UiScaleScope::~UiScaleScope() {
    kit::set_ui_scale(previous_);
}
