// libFuzzer target for the data-file readers and the name-list reader: the
// input is handed to every parser as a whole file.
//
// Not built by default. Build and run from the repository root with clang:
//
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I. \
//       fuzz/fuzz_data_files.cpp data/loader.cpp data/names.cpp \
//       app/sjis.cpp app/binio.cpp app/paths.cpp -o build/fuzz_data_files
//   build/fuzz_data_files -max_len=20000 -max_total_time=60
//
// A useful seed corpus is the build's own File/data/*.dat.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/loader.h"
#include "data/names.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static auto tables = std::make_unique<DataTables>();
    // An exactly sized copy, so that any read past the end is caught.
    std::vector<std::uint8_t> bytes(data, data + size);
    for (DataFileParser parse : kDataFileParsers) parse(bytes, *tables);
    parse_name_list(bytes);
    return 0;
}
