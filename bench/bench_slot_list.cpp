// Opening the continue list: 20 save files of a long game (day 600, 3000
// hunters, a full log), one of them damaged, listed from their heads and
// turned into rows. Target: <= 50 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/save_file.h"
#include "frontend/slot_list.h"

namespace {

struct SaveFolder {
    std::filesystem::path path;
    SaveFolder() {
        char pattern[] = "/tmp/zv_bench_slots_XXXXXX";
        path = mkdtemp(pattern);
        const int day = 600, hunters = 3000, log = 2000;
        std::vector<char> image(std::size_t(save_file_size(day, hunters, log)), 0);
        auto put = [&](int at, int v) {
            for (int i = 0; i < 4; ++i) image[at + i] = char(std::uint32_t(v) >> (8 * i));
        };
        put(0, 1);
        put(8, 1);
        put(12, day);
        put(20, -1);
        put(44, hunters);
        for (int k = 0; k < 20; ++k) {
            char name[64];
            std::snprintf(name, sizeof name, "2026_%d_%d_%2d%2d%2d.dat", k % 12, 1 + k, k, 10, 5);
            std::ofstream out(path / name, std::ios::binary);
            // One file is cut short, as after a crash while writing.
            const std::size_t size = k == 7 ? image.size() / 2 : image.size();
            out.write(image.data(), std::streamsize(size));
        }
    }
    ~SaveFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void BM_ContinueListOf20Saves(benchmark::State& state) {
    SaveFolder folder;
    for (auto _ : state) {
        std::vector<SAVE_RABEL::DATA> slots = read_slot_list(folder.path.string());
        std::vector<SlotRow> rows = slot_rows(slots);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_ContinueListOf20Saves)->Unit(benchmark::kMillisecond);

}  // namespace
