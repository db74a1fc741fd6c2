// libFuzzer target for the save-file reader: the input is read as a whole
// save file over a game state. Built and run by fuzz/run.sh, with seeds that
// zorvelan-sim writes (random bytes rarely get past the world values).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzz_check_save(std::vector<std::uint8_t>(data, data + size));
    return 0;
}
