// libFuzzer target for the settings file (File/save/system.sys). Built and
// run by fuzz/run.sh.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzz_check_settings(std::vector<std::uint8_t>(data, data + size));
    return 0;
}
