// The continue list from a folder of good, damaged, empty and foreign
// files: order by the time in the name, summaries from the heads, damaged
// files marked, and the rows a player reads.
#include "frontend/slot_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "frontend/save_file.h"

namespace {

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        char pattern[] = "/tmp/zv_slots_XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void put32(std::vector<unsigned char>& b, int at, int v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(std::uint32_t(v) >> (8 * i));
}

// A file with a plausible head and the size such a save has.
std::vector<unsigned char> save_image(int shop, int difficulty, int mode, int day, int seconds,
                                      int victory, int hunters = 3, int log_entries = 2) {
    std::vector<unsigned char> b(std::size_t(save_file_size(day, hunters, log_entries)), 0);
    put32(b, 0, shop);
    put32(b, 4, difficulty);
    put32(b, 8, mode);
    put32(b, 12, day);
    put32(b, 16, seconds);
    put32(b, 20, victory);
    put32(b, 44, hunters);
    return b;
}

void write(const std::filesystem::path& p, const std::vector<unsigned char>& b) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

}  // namespace

TEST(SlotNames, TheStartTimeIsReadFromTheName) {
    EXPECT_EQ(slot_name_time("2026_1_3_ 9 5 7.dat"), 20260103090507LL);
    EXPECT_EQ(slot_name_time("2026_11_28_235959.dat"), 20261128235959LL);
    EXPECT_LT(slot_name_time("2026_1_3_ 9 5 7.dat"), slot_name_time("2026_1_3_10 0 0.dat"));
    EXPECT_LT(slot_name_time("2026_9_30_235959.dat"), slot_name_time("2026_10_1_ 0 0 0.dat"));
    // Today's names hold the real month; the time reads the same either way.
    EXPECT_EQ(slot_name_time("2026-02-03_090507.dat"), 20260103090507LL);
    EXPECT_EQ(slot_name_time("2026-12-16_183507.dat"), 20261116183507LL);
    EXPECT_LT(slot_name_time("2026_11_16_1835 7.dat"), slot_name_time("2026-12-16_183508.dat"));
    for (const char* foreign :
         {"notes.dat", "2026_1_3.dat", "2026_12_3_ 9 5 7.dat", "2026_1_3_ 9 5 7.dat.bak",
          "2026_1_3_ 9 5x7.dat", "", "2026-13-01_000000.dat", "2026-00-01_000000.dat",
          "2026-2-03_090507.dat", "2026-02-03_09057.dat", "2026-02-03_0905 7.dat",
          "2026-02-03_090507.dat.bak"})
        EXPECT_EQ(slot_name_time(foreign), -1) << foreign;
}

TEST(SlotList, NewestLastInTheListAndFirstInTheRows) {
    TempFolder dir;
    // Written in an order unlike the times, so the file system's order
    // cannot be what sorts them.
    write(dir.path / "2026_5_1_12 0 0.dat", save_image(2, 1, 3, 40, 3725, -1));
    write(dir.path / "2025_11_20_ 8 3 9.dat", save_image(0, 0, 0, 5, 60, -1));
    write(dir.path / "2026_0_9_23 1 1.dat", save_image(4, 2, 1, 2000, 100, 401));
    write(dir.path / "notes.txt", {1, 2, 3});

    const std::vector<SAVE_RABEL::DATA> slots = read_slot_list(dir.path.string());
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0].file_name, "2025_11_20_ 8 3 9.dat");
    EXPECT_EQ(slots[1].file_name, "2026_0_9_23 1 1.dat");
    EXPECT_EQ(slots[2].file_name, "2026_5_1_12 0 0.dat");
    EXPECT_EQ(slots[2].player_shop, 2);
    EXPECT_EQ(slots[2].difficulty, 1);
    EXPECT_EQ(slots[2].game_mode, 3);
    EXPECT_EQ(slots[2].day, 40);
    EXPECT_EQ(slots[2].damaged, 0);
    EXPECT_EQ(slots[1].day, 2000);  // a game past its fifth year lists as any other
    EXPECT_EQ(slots[1].damaged, 0);

    const std::vector<SlotRow> rows = slot_rows(slots);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].slot, 2);
    EXPECT_EQ(rows[0].mode_name, "拝金主義");
    EXPECT_EQ(rows[0].difficulty, "Hard");
    EXPECT_EQ(rows[0].day, "41日目");
    EXPECT_EQ(rows[0].play_time, "1:2:5");
    EXPECT_FALSE(rows[0].decided);
    EXPECT_FALSE(rows[0].saved_at.empty());
    EXPECT_EQ(rows[1].slot, 1);
    EXPECT_TRUE(rows[1].decided);
    EXPECT_EQ(rows[2].slot, 0);
}

TEST(SlotList, DamagedEmptyAndForeignFilesAreListedAsDamaged) {
    TempFolder dir;
    std::vector<unsigned char> bad_mode = save_image(0, 0, 18, 10, 0, -1);
    std::vector<unsigned char> bad_shop = save_image(5, 0, 1, 10, 0, -1);
    std::vector<unsigned char> bad_hunters = save_image(0, 0, 1, 10, 0, -1);
    put32(bad_hunters, 44, -4);
    std::vector<unsigned char> truncated = save_image(0, 0, 1, 10, 0, -1);
    truncated.resize(truncated.size() - 1000);
    std::vector<unsigned char> half_entry = save_image(0, 0, 1, 10, 0, -1);
    half_entry.push_back(0);
    write(dir.path / "2026_1_1_ 1 0 0.dat", bad_mode);
    write(dir.path / "2026_1_1_ 2 0 0.dat", bad_shop);
    write(dir.path / "2026_1_1_ 3 0 0.dat", bad_hunters);
    write(dir.path / "2026_1_1_ 4 0 0.dat", truncated);
    write(dir.path / "2026_1_1_ 5 0 0.dat", half_entry);
    write(dir.path / "2026_1_1_ 6 0 0.dat", {});
    write(dir.path / "2026_1_1_ 7 0 0.dat", save_image(1, 0, 1, 10, 0, -1));
    write(dir.path / "foreign.dat", save_image(1, 0, 1, 10, 0, -1));
    write(dir.path / "2026_1_1_ 8 0 0.dat", save_image(1, 0, 1, 10, 2147483647, -1));
    // Things named like a save that are no file: listed, never opened.
    std::filesystem::create_directory(dir.path / "2026_1_1_ 9 0 0.dat");
    ASSERT_EQ(::mkfifo((dir.path / "2026_1_1_10 0 0.dat").c_str(), 0600), 0);

    const std::vector<SAVE_RABEL::DATA> slots = read_slot_list(dir.path.string());
    ASSERT_EQ(slots.size(), 11u);
    EXPECT_EQ(slots[0].file_name, "foreign.dat");  // no time: listed as the oldest
    EXPECT_EQ(slots[0].damaged, 0);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(slots[i].damaged, 1) << slots[i].file_name;
        // Nothing of a damaged head reaches the list.
        EXPECT_EQ(slots[i].game_mode, 0);
        EXPECT_EQ(slots[i].player_shop, 0);
    }
    EXPECT_EQ(slots[7].damaged, 0);
    for (int i = 8; i <= 10; ++i) EXPECT_EQ(slots[i].damaged, 1) << slots[i].file_name;
    // Rows come newest first: the FIFO, the folder, the unreachable play
    // time, the sound save, then the six damaged files.
    const std::vector<SlotRow> rows = slot_rows(slots);
    ASSERT_EQ(rows.size(), 11u);
    for (int k : {0, 1, 2, 4, 5, 6, 7, 8, 9}) {
        EXPECT_TRUE(rows[k].damaged) << k;
        EXPECT_EQ(rows[k].mode_name, "壊れたデータ");
        EXPECT_EQ(rows[k].file_name, slots[rows[k].slot].file_name);  // which file to restore
        EXPECT_TRUE(rows[k].day.empty());
    }
    EXPECT_FALSE(rows[3].damaged);
    EXPECT_TRUE(rows[3].file_name.empty());
    EXPECT_FALSE(rows[10].damaged);  // foreign.dat, the oldest
}

TEST(SlotList, ADamagedFilesNameIsShownAsText) {
    SAVE_RABEL::DATA d;
    d.damaged = 1;
    const struct {
        std::string name, shown;
    } cases[] = {
        {"保存 1.dat", "保存 1.dat"},
        {"a\x01"
         "b\xff.dat",
         "a?b?.dat"},
        {"\xe4\xbf.dat", "??.dat"},  // a character cut short
        {std::string(60, 'x') + ".dat", std::string(42, 'x') + "…"},
    };
    for (const auto& c : cases) {
        d.file_name = c.name;
        EXPECT_EQ(slot_rows({d})[0].file_name, c.shown);
    }
}

TEST(SlotList, AMissingFolderIsAnEmptyList) {
    EXPECT_TRUE(read_slot_list("/nonexistent/zorvelan/save").empty());
    EXPECT_TRUE(slot_rows({}).empty());
}
