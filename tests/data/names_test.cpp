/*
 * Tests turning the raw bytes of a name list into names, and reading the male and female lists
 * from the program folder. parse_name_list is checked on in-memory byte cases. The NameFolder
 * fixture points the program folder at a fresh scratch folder, so the files written with write are
 * the ones read_name_lists finds, and it points the folder back before removing it.
 */
#include "data/names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/binio.h"
#include "core/paths.h"
#include "tests/data/file_builder.h"

namespace {

std::vector<std::uint8_t> bytes_of(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST(NameList, LinesBecomeNames) {
    std::string ken128;
    // Each kSjisKen is two Shift-JIS bytes that the expected names show decoding to 剣, so 128 of
    // them fill 256 bytes, one more than the 255 bytes a single name holds.
    for (int k = 0; k < 128; ++k) ken128 += kSjisKen;  // 256 bytes
    std::string ken127_utf8;
    // 127 characters take 254 bytes and the 128th would end at byte 256, so it starts the next
    // name whole rather than being cut in half.
    for (int k = 0; k < 127; ++k) ken127_utf8 += "剣";
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> names;
    } cases[] = {
        {"LF lines", "a\nb\n", {"a", "b"}},
        {"CR LF lines", "a\r\nb\r\n", {"a", "b"}},
        {"no final newline", "a\nb", {"a", "b"}},
        {"empty line keeps its place", "a\n\nb\n", {"a", "", "b"}},
        {"empty file", "", {}},
        {"Shift-JIS", kSjisKen + kSjisShi + "\r\n", {"剣士"}},
        {"255 bytes is one name", std::string(255, 'x') + "\n", {std::string(255, 'x')}},
        {"longer line splits",
         std::string(300, 'x') + "\nz",
         {std::string(255, 'x'), std::string(45, 'x'), "z"}},
        {"split between characters", ken128 + "\n", {ken127_utf8, "剣"}},
        {"a zero byte ends the name", std::string("ab\0c\nd", 6), {"ab", "d"}},
    };
    // A zero byte ends the name and drops the rest of its line, as c is dropped, while the next
    // line still gives d.
    for (const Case& c : cases) EXPECT_EQ(parse_name_list(bytes_of(c.bytes)), c.names) << c.what;
}

class NameFolder : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fresh_test_folder("zv_names_");
        set_program_folder(dir_.string());
    }
    void TearDown() override {
        set_program_folder("");
        std::filesystem::remove_all(dir_);
    }
    void write(const char* path, const std::string& s) {
        ASSERT_TRUE(write_file_atomically((dir_ / path).string(), bytes_of(s)));
    }
    std::filesystem::path dir_;
};

TEST_F(NameFolder, ReadsBothLists) {
    write(kMaleNamesFile, kSjisKen + "\r\nb\r\n");
    write(kFemaleNamesFile, "c");
    NameLists lists;
    EXPECT_EQ(read_name_lists(lists), 1);
    EXPECT_EQ(lists.male, (std::vector<std::string>{"剣", "b"}));
    EXPECT_EQ(lists.female, (std::vector<std::string>{"c"}));
}

TEST_F(NameFolder, AMissingListChangesNothing) {
    write(kMaleNamesFile, "a\n");
    NameLists lists;
    lists.male = {"old"};
    // read_name_lists returns -1 when either file is missing and leaves lists as it was, even the
    // male list whose file is present.
    EXPECT_EQ(read_name_lists(lists), -1);
    EXPECT_EQ(lists.male, std::vector<std::string>{"old"});
    EXPECT_TRUE(lists.female.empty());
}

}  // namespace
