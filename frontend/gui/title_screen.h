// The title screen and its dialogs: the intro and menu, the new-game choice
// of mode and difficulty, the continue list and the bonus-code prompt. Each
// is a modal record stepped with the input and drawn on its own; the rules
// (what is under the pointer, what is open) are in frontend/title_menu.h.
#pragma once

#include <cstdint>
#include <string>

#include "app/input.h"

struct GameState;
struct SlotList;

// The menu. `frame` counts frames on the title over the whole program run,
// so the intro plays once.
struct TitleScreen {
    int frame = 0;
    int hovered = -1;  // item under the pointer, -1 none
    int chosen = -1;   // item chosen by the last step
    // Where the time comes from. Without a clock every step is one frame;
    // with one, the intro, the fade and the wipes keep to 60 frames a second
    // of that clock, so a slow or busy machine that draws fewer frames does
    // not make the player wait longer for the menu. A step is never less
    // than one frame, and a stall is made up for by at most a second at once.
    std::uint32_t (*clock)() = nullptr;
    bool clock_read = false;
    std::uint32_t last_ms = 0;  // the clock at the last step
    long long owed = 0;         // time not yet turned into frames, in 1/3 ms
};
int modal_step(TitleScreen& s, const InputState& in);  // 1 when an item was chosen
void modal_draw(const TitleScreen& s);
// What the title shows at its frame: two steps with equal pictures look the
// same, so the intro is drawn again only when a letter appears and the menu
// only while it fades and wipes in (or the lit item changes).
struct TitlePicture {
    int letters = 0;      // intro: letters of "Presented By" shown
    bool emblem = false;  // intro: the emblem shown
    int brightness = -1;  // menu: the backdrop's brightness, -1 in the intro
    int logo_right = 0;   // menu: how far the logo's wipe has uncovered it
    int menu_right = 0;   // menu: the same for the captions
    int hovered = -1;
    bool operator==(const TitlePicture&) const = default;
};
TitlePicture modal_picture(const TitleScreen& s);

// Mode choice, then difficulty choice.
struct NewGameDialog {
    int mode = -1;        // -1 choosing, -2 backed out
    int difficulty = -1;  // -1 choosing
    int hovered = -1;     // cell or row under the pointer
};
// 0 go on, 1 both chosen (confirm next), 2 backed out of the mode choice.
int modal_step(NewGameDialog& s, const InputState& in);
void modal_draw(const NewGameDialog& s);

// The continue list over a slot list.
struct LoadDialog {
    const SlotList* list = nullptr;  // the files listed (none: an empty list)
    bool deleting = false;           // "Delete" is the active button
    int scroll = 0;
    int hovered = -1;       // row 0..9 under the pointer
    int pressed_slot = -1;  // the slot a press chose (load or delete)
};
// 0 go on, 1 a slot was pressed (pressed_slot), 2 backed out.
int modal_step(LoadDialog& s, const InputState& in);
void modal_draw(const LoadDialog& s);

// Runs the whole title: returns 1 with g.save_slot, g.game_mode and
// g.difficulty set (*load_requested 1 for a saved game), or -1 to quit.
int title_screen(GameState& g, int* load_requested);
// The clock title_screen's menu keeps time by (the kit's by default); null
// counts one frame a pass, for scripted tests that count passes.
void use_title_clock(std::uint32_t (*clock)());

// The new-game dialog and the continue list as the title runs them, over
// the game's slot list (g.slot_list, which must be set):
// 1 when a slot was chosen, 0 when backed out, -1 on quit.
int new_game_dialog(GameState& g);
int load_dialog(GameState& g, int* load_requested);
// The bonus-code prompt: 1 when the code was accepted.
int bonus_code_prompt();

// The title picture behind the dialogs (faded in, logo shown).
void draw_title_backdrop(int brightness);

// The encyclopedias of the title menu (the weapon catalogue and the tactic
// encyclopedia with the player's lifetime uses). 1 back, -1 quit.
int open_weapon_catalogue(GameState& g);
int open_tactic_encyclopedia(GameState& g);
