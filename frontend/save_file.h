// Save files: one binary file per play-through in "File/save", the list of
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
    std::string file_name;  // inside "File/save"
    // 1 when the file could not be read or failed the checks: the title
    // screen shows it as damaged and does not offer to load it.
    int damaged = 0;
};
}  // namespace SAVE_RABEL

constexpr const char* kSaveFolder = "File/save";

// Bytes a save of a game on `day` with the given hunter slots and log
// entries takes.
std::int64_t save_file_size(int day, int hunter_slots, int log_entries);
// Day and month records a save holds: day + 1 and day / 28 + 1, bounded by
// the record arrays (1680 days, 60 months).
int saved_days(int day);
int saved_months(int day);

// The file image of a game.
std::vector<std::uint8_t> encode_save(const GameState& g);
// Reads a file image over `g`. Everything the file does not hold keeps its
// value. Returns false when the image is short, too long or holds a value
// outside its bounds; `g` may then be half-written, so parse into a scratch
// copy.
bool decode_save(const std::vector<std::uint8_t>& bytes, GameState& g);

// The process's slot list (the title screen's data list).
std::vector<SAVE_RABEL::DATA>& save_slots();
// The title screen asks for a load (set when a file is chosen in the load
// list, cleared when a new game is confirmed).
void set_load_requested(bool requested);
bool load_requested();

// The slot file name for a local time: "%d_%d_%d_%2d%2d%2d.dat" with the
// four-digit year, the month from 0, the day, hour, minute and second.
std::string slot_file_name(const std::tm& local_time);

// Rebuilds the list from the "*.dat" files in "File/save", reading each
// file's first seven values and checking it whole.
void list_slots();
// Appends a slot for a new game named by the current local time (a later
// second when that name is taken); returns its index. The file is written at
// the first save.
int add_slot();
// Writes the game to the slot's file (through a temporary file and a
// rename), then the settings file. Returns 1, or -1 when it cannot be
// written (the previous file is left as it was).
int save_game(GameState& g, int slot);
// Called with the bytes of every save written (the journal notes each one).
std::function<void(const GameState&, const std::vector<std::uint8_t>&)>& save_observer();
// Returns -1 unless a load was requested or when the file cannot be read or
// fails the checks (the game is left untouched; a damaged file is marked and
// the game is given a new slot so that it never overwrites that file; only
// a file that is gone leaves its name to the game). Only a regular file of
// exactly the size its own day, hunter slots and log count give is read.
// Returns 0 after a load.
int load_game(GameState& g, int slot);
// Deletes the slot's file and rebuilds the list on success. 1 or -1.
int delete_slot(int slot);
