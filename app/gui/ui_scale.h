// The interface scale as the screens use it: the kit draws everything
// between set_ui_scale calls that much larger, and the screens lay out on
// the logical screen that leaves. The play-through runs at the player's
// chosen scale (fitted to the screen); the map under it at 1; the title and
// its menus, which follow the screen's size already, at 1.
#pragma once

// The play screen's scale for the screen as it is now: the chosen one, or
// the largest smaller one whose logical screen still holds the play screen.
double play_ui_scale();
// The scale for a screen of a fixed size drawn during the play-through: the
// kit's scale now, or the largest smaller one at which the screen fits.
double fixed_screen_scale(int need_w, int need_h);

// The logical screen at the kit's scale now.
int ui_width();
int ui_height();

struct GameState;
// Gives the windows the logical screen a screen_w x screen_h screen has at
// the play scale (the screen the pointer is read on).
void set_windows_screen(GameState& g, int screen_w, int screen_h);
// Does that for the screen as it is now and keeps every window whole on it
// (after a load, a new screen size or scale).
void lay_out_windows(GameState& g);

// Draws at another scale while alive; the one before comes back after.
class UiScaleScope {
public:
    explicit UiScaleScope(double scale);
    ~UiScaleScope();
    UiScaleScope(const UiScaleScope&) = delete;
    UiScaleScope& operator=(const UiScaleScope&) = delete;

private:
    double previous_;
};
