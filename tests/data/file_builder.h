// Builds small data files in memory for the loader tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A column-wise data file: `records` records of `columns` byte columns and
// `texts` one-byte-prefixed texts each. Everything not set is zero/empty.
struct ColumnFile {
    ColumnFile(int records, int columns, int texts)
        : values(records, std::vector<int>(columns, 0)),
          strings(records, std::vector<std::string>(texts)) {}

    std::vector<std::vector<int>> values;           // [record][column]
    std::vector<std::vector<std::string>> strings;  // [record][text], Shift-JIS bytes

    std::vector<std::uint8_t> bytes() const {
        std::vector<std::uint8_t> out;
        for (size_t c = 0; c < values[0].size(); ++c)
            for (const auto& rec : values) out.push_back(std::uint8_t(rec[c]));
        for (const auto& rec : strings) {
            for (const std::string& s : rec) {
                out.push_back(std::uint8_t(s.size()));
                out.insert(out.end(), s.begin(), s.end());
            }
        }
        return out;
    }
};

// medal.dat: 100 (grade, goal) pairs, then 32-bit-prefixed name and description.
struct MedalFile {
    int grade[100] = {};
    int goal[100] = {};
    std::string name[100], description[100];

    static void i32(std::vector<std::uint8_t>& out, std::int32_t v) {
        for (int k = 0; k < 4; ++k) out.push_back(std::uint8_t(std::uint32_t(v) >> (8 * k)));
    }
    std::vector<std::uint8_t> bytes() const {
        std::vector<std::uint8_t> out;
        for (int i = 0; i < 100; ++i) {
            i32(out, grade[i]);
            i32(out, goal[i]);
        }
        for (int i = 0; i < 100; ++i) {
            for (const std::string* s : {&name[i], &description[i]}) {
                i32(out, std::int32_t(s->size()));
                out.insert(out.end(), s->begin(), s->end());
            }
        }
        return out;
    }
};

// Shift-JIS bytes used in the tests: "剣" (0x8C 0x95) and "士" (0x8E 0x6D).
inline const std::string kSjisKen = "\x8C\x95";
inline const std::string kSjisShi = "\x8E\x6D";

// A fresh, empty temporary folder named after the running test.
inline std::filesystem::path fresh_test_folder(const char* prefix) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        (prefix + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
