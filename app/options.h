// The player's options that the settings file has no room for, kept in a
// small text file of our own beside it ("File/save/options.txt"): one
// "key=value" a line, '#' starting a comment. A key this build does not know
// is passed over (a newer build may have written it); a known key with a
// value outside its range, a line that is not "key=value", or a file that is
// too long or not text makes the whole file damaged: it is moved aside and
// the defaults are used.
#pragma once

#include <string>

constexpr const char* kOptionsFileName = "options.txt";  // in the player's folder
// Far more than the file ever holds: a longer one is not ours.
constexpr std::size_t kOptionsFileLimit = 4096;

struct Options {
    // The clock stops while the game's window has lost the focus or is
    // minimised, and goes on at its speed when it comes back.
    int pause_when_unfocused = 0;
    // How much larger the play screen's windows and dialogs are drawn than
    // the map: 1, 1.5 or 2 ("interface_scale=1.5").
    double interface_scale = 1.0;
};

// The process-wide options.
Options& options();

std::string encode_options(const Options& o);
// Reads the text over a copy of the defaults. False (o untouched) when the
// text is damaged as above.
bool decode_options(const std::string& text, Options& o);

// Loads the file from the program's folder. 1 after a load; -1 with the
// defaults set when it is missing or damaged (a damaged one is moved aside
// and a notice left for take_options_notice()).
int load_options(Options& o);
// Writes the file (through a temporary file and a rename). 1 or -1.
int save_options(const Options& o);
// The notice the last load left for the player (empty if none), once.
std::string take_options_notice();
