// Keeping the journal of the running play-through, and playing a journal
// back on the headless backend.
#pragma once

#include <cstdint>
#include <string>

#include "app/journal.h"

struct GameState;
struct SystemRecord;

// The start of a play-through the main run is setting up: the settings it
// takes, the title's mode and difficulty and the generators' seeds.
JournalStart journal_start(const GameState& g, const SystemRecord& sys, std::uint32_t seed,
                           std::uint32_t kit_seed);
// Opens the journal beside the play-through's save (replacing the one of
// an earlier play-through there) and notes from then on every pump's input
// and every save. A loaded play-through keeps the file it was loaded from
// in its start. Without a journal (it cannot be written) the game plays on.
void start_journal(const GameState& g, JournalStart start, bool loaded);
void stop_journal();
// The play time for this pass of the play loop, given what the clock
// measured: noted while a journal is kept, read from the journal during a
// replay.
int journal_play_seconds(int measured);

// Points the program folder at a fresh scratch folder holding the game's
// files of `folder` (File/data and every other folder of File/ linked) and
// an empty File/save: what a play-back writes lands there. "" with the
// reason in *error when it cannot be made; remove_scratch_folder deletes it.
std::string use_scratch_game_folder(const std::string& folder, std::string* error);

struct ReplayRequest {
    std::string journal;   // the journal's path
    std::string save_out;  // where to write the save ("" for none)
    std::string folder;    // the program folder with the game's File/ (data, pictures, fonts)
    bool check = false;    // check the game's invariants at every new day
};
struct ReplayResult {
    int saves_matched = 0;  // saves equal to the ones the game wrote
    int last_tick = 0, last_day = 0;
    std::int64_t pumps = 0;
    bool cut_short = false;  // the journal ended in a record cut off by a crash
};
// Plays the journal back: 0 done (the save written), 1 a file could not be
// read or written, 3 an invariant failed, 4 the journal is refused (not a
// journal, damaged, or the play-back left it). *message says why.
int replay_journal(const ReplayRequest& request, ReplayResult* result, std::string* message);
