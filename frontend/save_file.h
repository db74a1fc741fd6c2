// Save files: one binary file per play-through in the player's folder, the list of
// them that the title screen shows, and writing and reading a game.
//
// The file has no header or checksum, so the reader checks every count and
// index it reads against its bounds and parses into a scratch copy of the
// game; only a file that passes is copied over the running game.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "core/paths.h"

struct GameState;

namespace SAVE_RABEL {
// One listed save file: its first seven values and its name.
struct DATA {
    int day = 0;
    int game_mode = 0;
    int player_shop = 0;
    int difficulty = 0;
    int play_seconds = 0;
    int victory_code = -1;
    int reserved = 0;
    std::string file_name;  // inside the player's folder
    // 1 when the file could not be read or failed the checks: the title
    // screen shows it as damaged and does not offer to load it.
    int damaged = 0;
    // When the file was last written (seconds since the epoch), -1 unknown.
    long long saved_time = -1;
};
}  // namespace SAVE_RABEL

// The save files of the player's folder as the continue list shows them. A
// game's save_slot indexes the list its slot_list points at: the main run
// keeps the one list of a program run and hands it to the title screen and
// to every play-through, and a test keeps its own.
struct SlotList {
    std::vector<SAVE_RABEL::DATA> slots;
    int size() const { return int(slots.size()); }
    bool valid(int slot) const { return slot >= 0 && slot < size(); }
};

// Where the saves lie inside a program folder that keeps them beside the
// content (a build tree of old, a test's scratch folder).
constexpr const char* kSaveFolder = kFolderBesideContent;

// Bytes a save of a game on `day` with the given hunter slots and log
// entries takes.
std::int64_t save_file_size(int day, int hunter_slots, int log_entries);
// The latest day a save may hold. A game may go on past the five years its
// records keep; the record arrays are then rings (see record_day).
constexpr int kMaxSaveDay = 1000000;
// Day and month records a save holds: day + 1 and day / 28 + 1, bounded by
// the record arrays (1680 days, 60 months), written slot by slot.
int saved_days(int day);
int saved_months(int day);

// The file image of a game.
std::vector<std::uint8_t> encode_save(const GameState& g);
// Reads a file image over `g`. Everything the file does not hold keeps its
// value. Returns false when the image is short, too long or holds a value
// outside its bounds; `g` may then be half-written, so parse into a scratch
// copy.
bool decode_save(const std::vector<std::uint8_t>& bytes, GameState& g);

// The most play time a save may hold: over 31 years of a window kept open
// day and night, and far enough below the 32-bit limit that the seconds of
// any session still add to it without overflowing.
constexpr int kMaxPlaySeconds = 1000000000;

// The slot file name for a local time: "2026-12-16_183507.dat", the year,
// the month (January is 01), the day, hour, minute and second, each
// zero-padded. Older builds named files "%d_%d_%d_%2d%2d%2d.dat" with the
// month from 0 and blanks for padding; the dashes keep the two apart, and
// those files load and list as before.
std::string slot_file_name(const std::tm& local_time);

// Rebuilds the list from the "*.dat" files in the player's folder, reading each
// file's first seven values and checking it whole.
void list_slots(SlotList& list);
// Appends a slot for a new game named by the current local time (a later
// second when that name is taken); returns its index. The file is written at
// the first save.
int add_slot(SlotList& list);
// Saving and loading use the game's slot_list; a game without one (a
// simulated game, a test of the rules) has no file and returns -1.
//
// Writes the game to the slot's file (through a temporary file and a
// rename), then the settings file if the settings changed since it was last
// written. Waits first for an autosave still being written. Returns 1, or
// -1 when it cannot be written (the previous file is left as it was); a
// failure is reported to the player (see save_report.h).
int save_game(GameState& g, int slot);
// The daily autosave without the wait: encodes the game now and leaves the
// file work (the same temporary file, fsync and rename as save_game) to a
// background writer. An autosave still being written is waited for first,
// so two writes never overlap. Returns 1 when handed over, -1 when there is
// no file to write to or the program's folder cannot be reached.
int start_autosave(GameState& g, int slot);
// Takes in a finished background write, if there is one, and reports its
// outcome; costs nothing while the write goes on. Called every tick.
void collect_autosave(GameState& g);
// Waits for the background write, if any, and reports its outcome. 0 when
// none was pending, 1 when it was written, -1 when it failed.
int finish_autosave(GameState& g);
// Called with the bytes of every save written (the journal notes each one).
std::function<void(const GameState&, const std::vector<std::uint8_t>&)>& save_observer();
// Reads the slot's file over the game (the main run calls it when the title
// screen chose a file to go on with). Returns -1 when the file cannot be read or
// fails the checks (the game is left untouched; a damaged file is marked and
// the game is given a new slot so that it never overwrites that file; only
// a file that is gone leaves its name to the game). Only a regular file of
// exactly the size its own day, hunter slots and log count give is read.
// Returns 0 after a load.
int load_game(GameState& g, int slot);
// Deletes the slot's file and rebuilds the list on success. 1 or -1.
int delete_slot(SlotList& list, int slot);
