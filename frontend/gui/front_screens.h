// The title menu's full screens and the dialogs the play screen opens too:
// records, medals, credits, configuration, the help slides and the help
// index. Each is a record stepped with the input and drawn on its own; the
// run functions drive them at the display's pace.
#pragma once

#include "app/input.h"
#include "frontend/front_views.h"

struct GameState;

struct RecordsScreen {
    int row = 0;  // kept between visits by records_screen()
};
int modal_step(RecordsScreen& s, const InputState& in);  // 1 on the right button
void modal_draw(const RecordsScreen& s);

struct MedalsScreen {
    const GameState* g = nullptr;
    int hovered = -1;
};
int modal_step(MedalsScreen& s, const InputState& in);
void modal_draw(const MedalsScreen& s);

struct CreditsScreen {};
int modal_step(CreditsScreen& s, const InputState& in);
void modal_draw(const CreditsScreen& s);

struct ConfigScreen {
    ConfigChoice choice;
    ConfigChoice entry;       // what was set on entry, restored by Cancel
    int hovered_button = -1;  // 0 OK, 1 Cancel
    // Draws what lies under the dialog, which is then darkened; null draws
    // the title's picture alone.
    void (*behind)() = nullptr;
};
// 0 go on, 1 OK, 2 cancelled. Volume changes are heard at once.
int modal_step(ConfigScreen& s, const InputState& in);
void modal_draw(const ConfigScreen& s);

struct HelpSlides {
    int topic = 0;
    int slide = 1;
    int picture = -1;  // the loaded slide picture
    int picture_slide = 0;
};
int modal_step(HelpSlides& s, const InputState& in);  // 1 when closed
void modal_draw(const HelpSlides& s);

struct HelpIndex {
    int hovered = -1;
    int chosen = -1;
};
int modal_step(HelpIndex& s, const InputState& in);  // 1 closed, 2 a read topic chosen
void modal_draw(const HelpIndex& s);

// The runs: 1 back, -1 quit.
int records_screen();
int medals_screen(GameState& g);
int credits_screen();
// Applies the settings on OK (window size and mode at once, volumes, the
// settings file keeps them). `redraw_behind` draws what lies under the
// dialog; null draws the title picture.
int configuration_screen(void (*redraw_behind)() = nullptr);
// Shows a topic's slides; without force only while the topic is unread.
int show_help(int topic, bool force, void (*redraw_behind)() = nullptr);
int help_index(void (*redraw_behind)() = nullptr);
void show_help_once(int topic);

// Whether the last configuration_screen changed the screen size (the play
// screen then lays out its map again).
bool screen_size_changed();
