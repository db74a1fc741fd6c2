// The weapon window's contents (window 1) and the weapon catalogue screen.
#pragma once

#include <string>

#include "ui/gui/window_table.h"

struct GameState;

// Zones of the weapon window in content coordinates. The key row stays put;
// everything from the bars down scrolls (its rectangles are unscrolled).
struct WeaponLayout {
    Rect key_strip;  // across the body, above the scrolling part
    Rect keys[6];
    Rect bars;  // the hover zone of the two bars
    Rect kind_bar, stock_bar;
    Rect folder[7];  // icon box and content box together
    Rect icon_box[7];
    Rect content_box[7];
    int height = 0;  // of the whole contents
};
WeaponLayout weapon_layout(const GameState& g, int body_width);
// The tile rectangle of the i-th weapon of folder f, and the whole grid cell
// around it that takes the pointer.
Rect weapon_tile_rect(const WeaponLayout& l, int f, int i);
Rect weapon_cell_rect(const WeaponLayout& l, int f, int i);

int draw_weapon_window(const GameState& g, const ContentArea& a);
void weapon_window_input(GameState& g, const ContentPointer& p);
std::string weapon_window_tooltip(const GameState& g, int hover_id);
void draw_weapon_window_tooltip(const GameState& g, int hover_id, int mouse_x, int mouse_y);
// The detailed tooltip of one weapon at the pointer.
void draw_weapon_tooltip(const GameState& g, int weapon, int mouse_x, int mouse_y);
// A weapon's icon centred at (cx, cy), scaled (the carried weapon uses 1.5).
void draw_weapon_icon(int weapon, int cx, int cy, double scale);

// ------------------------------------------------------------- catalogue
// The title menu's weapon catalogue: every weapon by category with what the
// player's lifetime profile knows of it.
struct CatalogueScreen {
    const GameState* game = nullptr;
    int tab = 0;
    int scroll = 0;
    int hovered = -1;       // row under the pointer, -1 none
    bool dragging = false;  // the scroll bar is held
    int hovered_tab = -1;
};
struct InputState;
int modal_step(CatalogueScreen& s, const InputState& in);
void modal_draw(const CatalogueScreen& s);
// Runs the screen: 1 when the player leaves it with the right button, -1
// when the program is asked to quit.
int weapon_catalogue(const GameState& g);
