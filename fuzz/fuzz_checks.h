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

// The settings file: one that is read writes back to the same bytes.
inline void fuzz_check_settings(const std::vector<std::uint8_t>& bytes) {
    SystemRecord r;
    if (decode_system_record(bytes, r) && encode_system_record(r) != bytes) __builtin_trap();
}
