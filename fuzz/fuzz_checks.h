// What each fuzz target does with one input, shared with the regression
// test that replays every input the fuzzers once crashed on
// (fuzz/regressions/<target>/).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/loader.h"
#include "data/names.h"

// Every data-file parser reads the input as a whole file.
inline void fuzz_check_data_files(const std::vector<std::uint8_t>& bytes) {
    static auto tables = std::make_unique<DataTables>();
    for (DataFileParser parse : kDataFileParsers) parse(bytes, *tables);
}

// The name-list reader: every name it gives stays within the read limit.
inline void fuzz_check_name_list(const std::vector<std::uint8_t>& bytes) {
    for (const std::string& name : parse_name_list(bytes))
        if (name.size() > 4 * kNameReadLimit) __builtin_trap();  // UTF-8 of at most 255 CP932 bytes
}

#include "app/system_record.h"
#include "frontend/save_file.h"
#include "world/game_state.h"

// The save-file reader: a file that passes its checks writes back to the
// same bytes.
inline void fuzz_check_save(const std::vector<std::uint8_t>& bytes) {
    static std::unique_ptr<GameState> state = make_game_state();
    if (decode_save(bytes, *state) && encode_save(*state) != bytes) __builtin_trap();
}

// The settings file: one that is read writes back to the same bytes; its
// range checks leave a record that passes them again, and the volume and
// screen-size derivations the start-up makes from it stay within bounds
// (the build's UndefinedBehaviorSanitizer catches any overflow on the way).
inline void fuzz_check_settings(const std::vector<std::uint8_t>& bytes) {
    SystemRecord r;
    if (!decode_system_record(bytes, r)) return;
    if (encode_system_record(r) != bytes) __builtin_trap();
    check_system_record(r);
    if (check_system_record(r) != 0) __builtin_trap();
    const int level = music_level_from_percent(r.bgm_volume);
    if (level < 0 || level > 256) __builtin_trap();
    static const int desktops[][2] = {{1920, 1080}, {1024, 768}, {800, 600}, {7680, 4320}};
    for (const auto& d : desktops) {
        derive_screen_size(r, d[0], d[1]);
        if (r.screen_width <= 0 || r.screen_height <= 0) __builtin_trap();
        if (r.screen_width > d[0] || r.screen_height > d[1]) __builtin_trap();
        if (r.wide_aspect != 0 && r.wide_aspect != 1) __builtin_trap();
    }
}
