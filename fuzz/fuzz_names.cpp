// libFuzzer target for the name-list reader (File/data/otoko.txt and
// onnna.txt). Built and run by fuzz/run.sh.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    // An exactly sized copy, so that any read past the end is caught.
    fuzz_check_name_list(std::vector<std::uint8_t>(data, data + size));
    return 0;
}
