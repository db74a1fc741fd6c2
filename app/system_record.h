// The player's profile and settings, kept in system.sys in the player's folder: window,
// sound and speed settings, help pages seen, medals, lifetime statistics, the
// best results per game mode, unlocked modes and per-tactic and per-weapon
// lifetime counters. The file is a flat 8 422-byte little-endian record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/profile.h"

constexpr int kSystemFileSize = 8422;
// The settings file in the player's folder, and where it lies inside a
// program folder that keeps the player's files beside the content.
constexpr const char* kSystemFileName = "system.sys";
constexpr const char* kSystemFilePath = "File/save/system.sys";

// The process-wide settings record.
SystemRecord& system_record();

// Serialises the record into exactly kSystemFileSize bytes, field by field.
std::vector<std::uint8_t> encode_system_record(const SystemRecord& r);
// Reads a record from file bytes. Returns false, leaving r untouched, unless
// the buffer is exactly kSystemFileSize bytes long.
bool decode_system_record(const std::vector<std::uint8_t>& bytes, SystemRecord& r);

// The defaults of a first start (or of an unreadable file): 1024 x 768 window,
// volumes 50 %, speed 32.
void set_default_settings(SystemRecord& r);

// Checks every stored field against the values the game can give it; one
// out of range (a hand-edited or damaged file) falls back to its default on
// its own, the rest of the record is kept. Returns how many values fell back.
int check_system_record(SystemRecord& r);

// Loads system.sys from the player's folder, first removing stale
// temporary files that killed writes left there (this is the
// first file the program touches). Returns 1 after a
// successful load (values checked as above). When the file is missing, the
// display and sound defaults are set and -1 is returned. A file that is
// there but cannot be used (wrong size, not a regular file, unreadable)
// holds the player's medals and records: it is moved aside as
// "system.sys.damaged-<date>-<time>" before anything can write over it,
// the defaults are set, a notice for the player is left for
// take_settings_notice() and -1 is returned. If it cannot be moved aside,
// save_system_record refuses to write over it for the rest of the run.
int load_system_record(SystemRecord& r);
// Writes the file (through a temporary file and a rename). 1 or -1.
int save_system_record(const SystemRecord& r);
// The file's bytes for r when they differ from what was last read from or
// written to the file (false, and nothing to write, when they do not or
// when a damaged file must be kept). Saves write the settings only then.
bool system_record_changed(const SystemRecord& r, std::vector<std::uint8_t>* bytes);
// The file's full path (for a writer that must not depend on the working
// folder), and the note that the file there now holds these bytes (written
// elsewhere, by the background save writer).
std::string system_record_path();
void note_system_record_written(const std::string& path, const std::vector<std::uint8_t>& bytes);
// The notice the last load left for the player (empty if none); cleared by
// the call, so that it is shown once.
std::string take_settings_notice();

// Moves a file that failed to load to "<path>.damaged-<date>-<time>" beside
// it (a later free name when that is taken), so that nothing writes over
// what it holds. False when it cannot be moved.
bool move_aside(const std::string& path);

// Music level for the kit from a volume in percent: v^2 * 256 / 10000, the
// volume taken within 0..100 first.
int music_level_from_percent(int percent);

// Derives screen_width, screen_height and wide_aspect from the stored window
// settings and the desktop size.
void derive_screen_size(SystemRecord& r, int desktop_width, int desktop_height);
