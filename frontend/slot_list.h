// The continue list: the save files in the player's folder summarised from their
// first values, newest first, without reading whole games.
//
// A file's name holds the local time its game was started
// ("2026-02-03_090507.dat", or "2026_1_3_ 9 5 7.dat" from older builds), so
// the list is ordered by that time rather than by whatever order the file
// system returns. Each file is judged from its
// first 48 bytes and its size: a summary outside its bounds, or a size no
// save with that summary can have, marks the file damaged. The whole file
// is checked again when it is loaded.
#pragma once

#include <string>
#include <vector>

#include "frontend/save_file.h"

// The start time a slot file's name holds, as one comparable number
// (yyyy mm dd hh mm ss); -1 for a name not made by the game.
long long slot_name_time(const std::string& file_name);

// Judges one file from its size and first bytes (at least 48 of them when
// the file has that many): fills the summary fields and `damaged`.
void summarise_slot(SAVE_RABEL::DATA& d, const unsigned char* head, std::size_t head_size,
                    long long file_size);

// The "*.dat" files of a folder, summarised from their heads, oldest first
// (foreign names before all the game's own), so the newest is last.
std::vector<SAVE_RABEL::DATA> read_slot_list(const std::string& folder);
// Rebuilds a slot list from the player's folder that way.
void list_slots_quickly(SlotList& list);

// One row of the continue list as the player reads it.
struct SlotRow {
    int slot = -1;         // index into the slot list
    bool damaged = false;  // shown, never loaded
    bool decided = false;  // "end"
    int mode = 0;          // icon and name
    int player_shop = 0;   // emblem
    std::string mode_name;
    std::string difficulty;  // "Normal" ...
    std::string day;         // "12日目"
    std::string play_time;   // "1:2:3"
    std::string saved_at;    // "2026/02/03 09:05"
    // A damaged file's name, so that the player knows which one to restore
    // or remove (empty for a sound save).
    std::string file_name;
};
// The rows newest first.
std::vector<SlotRow> slot_rows(const std::vector<SAVE_RABEL::DATA>& slots);
