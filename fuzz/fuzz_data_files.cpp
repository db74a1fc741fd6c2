// libFuzzer target for the data-file readers: the input is handed to every
// parser as a whole file. Built and run by fuzz/run.sh; a useful seed
// corpus is the build's own File/data/*.dat.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    // An exactly sized copy, so that any read past the end is caught.
    fuzz_check_data_files(std::vector<std::uint8_t>(data, data + size));
    return 0;
}
