// The journal of a play-through: where it started and everything the player
// gave the game on the way, so that the play-through can be played again
// exactly and a player's bug report can carry it.
//
// The game reads its input once per pump of the window system; the journal
// keeps, pump by pump, what changed of it (pointer, buttons and keys,
// wheel, digits typed into a number field, the window's focus, the window
// closed), with the tick of every press and release, the play time as it
// passes and a fingerprint of every save written. Played into the same
// build's loops from the same start, it gives the same game.
//
// The file: "ZVJ1", the start's length (4 bytes), the start, its 64-bit
// fingerprint, then the records, appended as they happen. A record cut
// short by a crash ends the journal where the last whole one ends; anything
// else that does not read is damage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/input.h"

// Where a play-through started: the settings it was played with and the
// set-up the main run made (a loaded play-through also holds the save it was
// loaded from, as it was then; the game writes over that file as it goes).
struct JournalStart {
    int screen_width = 1024, screen_height = 768;
    int pause_when_unfocused = 0;
    double interface_scale = 1.0;  // the pointer maps to the windows through it
    int game_mode = 0, difficulty = 0;
    std::uint32_t seed = 0, kit_seed = 0;
    bool loaded = false;
    InputState input_state;              // what the screens last read (its edges carry on)
    std::vector<std::uint8_t> settings;  // the settings record as the game had it
    std::vector<std::uint8_t> save;      // the save it was loaded from (loaded only)
};

// The input as the game reads it after a pump.
struct JournalInput {
    int mouse_x = 0, mouse_y = 0;
    int buttons = 0;  // bit 0 left, bit 1 right
    int keys = 0;     // bit 1 << key
    bool closed = false;
    bool focused = true;
    bool operator==(const JournalInput&) const = default;
};

struct JournalRecord {
    enum Kind { Move, Buttons, Wheel, Typed, Seconds, Save };
    std::int64_t pump = 0;  // pumps done when it happened (0: before the first)
    Kind kind = Move;
    JournalInput input;            // Move, Buttons: the whole input from then on
    int tick = 0;                  // Buttons, Save
    double wheel = 0;              // Wheel: notches turned during the pump
    std::string typed;             // Typed: digits, '\b', '\n', '\x1b'
    int seconds = 0;               // Seconds: the play time from then on
    std::uint64_t save_print = 0;  // Save: fingerprint of the bytes written
};

// FNV-1a, 64 bits.
std::uint64_t fingerprint(const std::vector<std::uint8_t>& bytes);

std::vector<std::uint8_t> encode_journal_start(const JournalStart& s);

// Builds records into bytes, each relative to the one before.
class JournalEncoder {
public:
    // The records for one pump's input, given the previous one.
    void input(std::int64_t pump, const JournalInput& now, double wheel, const std::string& typed,
               int tick);
    void seconds(std::int64_t pump, int seconds);
    void save(std::int64_t pump, int tick, std::uint64_t print);
    // The bytes built since the last take.
    std::vector<std::uint8_t> take();

private:
    void head(int kind, std::int64_t pump);
    void varint(std::uint64_t v);
    std::vector<std::uint8_t> out_;
    std::int64_t last_pump_ = 0;
    JournalInput last_;
};

struct Journal {
    JournalStart start;
    std::vector<JournalRecord> records;
    bool cut_short = false;  // the last record was cut off (a crash while writing)
};

// Reads a whole journal. False with the reason (in the player's words, for
// the command line) when it is not a journal or is damaged.
bool decode_journal(const std::vector<std::uint8_t>& bytes, Journal* out, std::string* why);

// "File/save/<save name without .dat>.journal": beside its save.
std::string journal_path(const std::string& save_file_name);
