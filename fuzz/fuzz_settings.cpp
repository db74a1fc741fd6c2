// libFuzzer target for the settings-file reader.
//
// Not built by default. Build and run from the repository root with clang:
//
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I. fuzz/fuzz_settings.cpp \
//       app/system_record.cpp app/binio.cpp app/paths.cpp -o build/fuzz_settings
//   build/fuzz_settings -max_len=9000 -max_total_time=60
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/system_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    SystemRecord r;
    // A file that is read must write back to the same bytes.
    if (decode_system_record(bytes, r) && encode_system_record(r) != bytes) __builtin_trap();
    return 0;
}
