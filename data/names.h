// The two name lists that name the generated staff members: one Shift-JIS
// name a line, read into UTF-8 in file order (a member's name_index is the
// line number).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char* kMaleNamesFile = "File/data/otoko.txt";
inline constexpr const char* kFemaleNamesFile = "File/data/onnna.txt";
// A name is read with a 256-byte buffer: a longer line gives several names.
inline constexpr int kNameReadLimit = 255;

struct NameLists {
    std::vector<std::string> male;
    std::vector<std::string> female;
};

// Splits a list's bytes into names: every line (ended by LF or CR LF, the
// last one also by the end of the file) gives one name, an empty line an
// empty name; a line longer than kNameReadLimit bytes is split into several
// names of at most that many bytes, never inside a two-byte character.
std::vector<std::string> parse_name_list(const std::vector<std::uint8_t>& bytes);

// Reads one list (path relative to the program folder). Returns 1, or -1
// when the file cannot be opened (the list is then left unchanged).
int read_name_list(const char* path, std::vector<std::string>* names);

// Reads both lists. Returns 1, or -1 when either file cannot be opened; then
// neither list is changed.
int read_name_lists(NameLists& lists);
