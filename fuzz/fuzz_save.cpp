// libFuzzer target for the save-file reader: the input is read as a whole
// save file over a game state.
//
// Not built by default. Build and run from the repository root with clang
// (the reader needs the whole simulation library's sources):
//
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I. fuzz/fuzz_save.cpp \
//       $(ls app/*.cpp data/*.cpp world/*.cpp company/*.cpp frontend/*.cpp \
//            tactics/*.cpp ui/*.cpp 2>/dev/null) -o build/fuzz_save
//   build/fuzz_save -max_len=1200000 -max_total_time=60
//
// A useful seed is any save the game wrote (File/save/*.dat): random bytes
// rarely get past the world values.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "frontend/save_file.h"
#include "world/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static std::unique_ptr<GameState> state = make_game_state();
    std::vector<std::uint8_t> bytes(data, data + size);
    // A file that passes must write back to the same bytes.
    if (decode_save(bytes, *state) && encode_save(*state) != bytes) __builtin_trap();
    return 0;
}
