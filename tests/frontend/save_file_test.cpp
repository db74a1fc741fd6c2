#include "frontend/save_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/clock.h"
#include "app/system_record.h"
#include "company/staff.h"
#include "company/victory.h"
#include "core/binio.h"
#include "frontend/slot_list.h"
#include "support/saves_fixture.h"
#include "support/test_support.h"
#include "world/calendar.h"
#include "world/event_log.h"
#include "world/hunters.h"

namespace {

constexpr int kShopBlock = 37140;

int read_i32(const std::vector<std::uint8_t>& b, std::size_t at) {
    ByteReader r(b.data() + at, 4);
    return r.i32();
}

// Start of shop k's block of values (section 4).
std::size_t shop_block(const GameState& g, int k) {
    return 3936 + 320 * std::size_t(g.hunter_slots_used) +
           5 * (48 * std::size_t(saved_days(g.day)) + 64 * std::size_t(saved_months(g.day))) +
           std::size_t(k) * kShopBlock;
}

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = game_with_data();
        seed_random(g().rng, 777);
        folder = std::make_unique<TempProgramFolder>();
        g().slot_list = &slots;
    }
    void TearDown() override { g().slot_list = nullptr; }

    // A fresh game saving into and loading from the fixture's list.
    std::unique_ptr<GameState> with_slots(std::unique_ptr<GameState> fresh) {
        fresh->slot_list = &slots;
        return fresh;
    }

    // A game several days in: hunters, employees of every shop, logged
    // events, open windows and values in every section.
    void play_a_few_days() {
        GameState& s = g();
        s.game_mode = 1;
        s.difficulty = 2;
        s.player_shop = 2;
        set_goals(s, 1, 2);
        s.day = 0;
        s.tick = kDayStartTick;
        for (int i = 0; i < 300; ++i) create_hunter(s, i % 5, -1);
        for (int m = 0; m < 40; ++m) {
            StaffMember& member = s.staff[m];
            Shop& shop = s.shops[m % kShopCount];
            member.state = kStaffEmployed;
            member.shop = m % kShopCount;
            shop.staff_list[shop.staff_count++] = m;
        }
        for (int k = 0; k < kShopCount; ++k) {
            s.shops[k].funds = 1234567.25 * (k + 1);
            s.shops[k].lifetime_customers = 100 + k;
            s.shops[k].weapon_state[k] = kWeaponDeveloped;
            s.shops[k].day_sales[0] = 1000 * k;
        }
        add_log(s, "雇用：テスト太郎", 1, s.player_shop);
        add_log(s, "「ブロンズソード」開発可!", 1003, s.player_shop);
        s.view.windows[3].open = 1;
        s.view.windows[3].x = 321;
        s.view.window_stack[0] = 3;
        s.view.window_stack[3] = 0;
        s.data.weapons[17].price = 4321;
        s.data.events[9].day = 99;
        for (int day = 0; day < 3; ++day) {
            for (int t = kDayStartTick; t < kDayEndTick; ++t) run_tick(s);
        }
    }

    GameState& g() { return *state; }
    std::unique_ptr<GameState> state;
    std::unique_ptr<TempProgramFolder> folder;
    SlotList slots;
};

TEST_F(SaveFileTest, SizeFollowsDaysMonthsHuntersAndLog) {
    struct Case {
        int day, n, m;
    } cases[] = {{0, 1, 1}, {27, 28, 1}, {28, 29, 2}};
    for (const Case& c : cases) {
        g().day = c.day;
        g().hunter_slots_used = 7;
        add_log(g(), "テスト", 0, 0);
        EXPECT_EQ(saved_days(c.day), c.n);
        EXPECT_EQ(saved_months(c.day), c.m);
        const std::int64_t expected = 3936 + 320 * 7 + 5 * (48 * c.n + 64 * c.m) + 185700 + 156000 +
                                      11600 + 1600 + 191280 + 8 + 76 * log_count(g()) + 1600;
        EXPECT_EQ(save_file_size(c.day, 7, log_count(g())), expected);
        EXPECT_EQ(std::int64_t(encode_save(g()).size()), expected) << "day " << c.day;
    }
}

TEST_F(SaveFileTest, WorldValuesAndShopBlocksSitAtTheirOffsets) {
    g().player_shop = 3;
    g().difficulty = 1;
    g().game_mode = 7;
    g().day = 30;
    g().tick = 4800;
    g().shop_count = 4;
    g().claim_rate = 140;
    g().goals[kGoalPickaxes] = 2000;
    g().dungeon_time[11] = 1234;
    g().shops[2].lifetime_customers = 54321;
    g().shops[2].dept_ai_bias[4] = 77;
    const std::vector<std::uint8_t> b = encode_save(g());
    EXPECT_EQ(read_i32(b, 0), 3);
    EXPECT_EQ(read_i32(b, 4), 1);
    EXPECT_EQ(read_i32(b, 8), 7);
    EXPECT_EQ(read_i32(b, 12), 30);
    EXPECT_EQ(read_i32(b, 32), 4800);
    EXPECT_EQ(read_i32(b, 536), 4);
    EXPECT_EQ(read_i32(b, 2140), 140);
    EXPECT_EQ(read_i32(b, 3836 + 4 * kGoalPickaxes), 2000);
    EXPECT_EQ(read_i32(b, 3888 + 44), 1234);
    // The shop block ends with the two customer totals, the festival and
    // dungeon scores, the unlock levels, the event member and the biases.
    const std::size_t end = shop_block(g(), 3);
    EXPECT_EQ(read_i32(b, end - 4), 77);
    EXPECT_EQ(read_i32(b, end - 108), 54321);
    EXPECT_EQ(read_i32(b, end - 84), 54321);
}

// The rivals' long-leave count sits in the first world word nothing else
// uses: 0 there leaves the file as it always was, and a count no game of
// the file's length can have reached (one a month per pool member) is
// refused.
TEST_F(SaveFileTest, RivalsLongLeaveCountRoundTripsInTheFirstSpareWorldWord) {
    g().day = 0;
    const std::vector<std::uint8_t> before = encode_save(g());
    EXPECT_EQ(read_i32(before, 2156), 0);
    EXPECT_EQ(read_i32(before, 2160), 0);

    g().day = 60;  // two month ends behind it
    g().long_leave_count = 37;
    g().reserved_word = 5;
    std::vector<std::uint8_t> b = encode_save(g());
    EXPECT_EQ(read_i32(b, 2156), 37);
    EXPECT_EQ(read_i32(b, 2160), 5);
    auto loaded = make_game_state();
    ASSERT_TRUE(decode_save(b, *loaded));
    EXPECT_EQ(loaded->long_leave_count, 37);
    EXPECT_EQ(loaded->reserved_word, 5);

    const struct {
        int count;
        bool loads;
    } cases[] = {{0, true}, {kPoolSize * 3, true}, {kPoolSize * 3 + 1, false}, {-1, false}};
    for (const auto& c : cases) {
        ByteWriter w;
        w.i32(c.count);
        std::memcpy(b.data() + 2156, w.bytes().data(), 4);
        auto scratch = make_game_state();
        EXPECT_EQ(decode_save(b, *scratch), c.loads) << c.count;
        if (c.loads) {
            EXPECT_EQ(scratch->long_leave_count, c.count);
        }
    }
}

TEST_F(SaveFileTest, LifetimeCustomersIsWrittenTwiceAndBothCopiesMustAgree) {
    g().day = 0;
    for (int k = 0; k < kShopCount; ++k) g().shops[k].lifetime_customers = 1000 + k;
    std::vector<std::uint8_t> b = encode_save(g());
    for (int k = 0; k < kShopCount; ++k) {
        const std::size_t end = shop_block(g(), k + 1);
        EXPECT_EQ(read_i32(b, end - 108), 1000 + k);
        EXPECT_EQ(read_i32(b, end - 84), 1000 + k);
    }
    auto scratch = make_game_state();
    EXPECT_TRUE(decode_save(b, *scratch));
    b[shop_block(g(), 1) - 84] ^= 1;
    EXPECT_FALSE(decode_save(b, *scratch));
}

TEST_F(SaveFileTest, RoundTripRestoresEverySavedField) {
    play_a_few_days();
    ASSERT_GE(g().day, 3);
    ASSERT_GT(g().hunter_slots_used, 0);
    const std::vector<std::uint8_t> first = encode_save(g());
    EXPECT_EQ(std::int64_t(first.size()),
              save_file_size(g().day, g().hunter_slots_used, log_count(g())));

    slots.slots.push_back({});
    slots.slots[0].file_name = "round_trip.dat";
    ASSERT_EQ(save_game(g(), 0), 1);

    auto loaded = with_slots(make_game_state());
    loaded->save_slot = 0;
    ASSERT_EQ(load_game(*loaded, 0), 0);
    EXPECT_EQ(encode_save(*loaded), first);

    const GameState& a = g();
    const GameState& b = *loaded;
    EXPECT_EQ(b.day, a.day);
    EXPECT_EQ(b.tick, a.tick);
    EXPECT_EQ(b.player_shop, 2);
    EXPECT_EQ(b.hunter_slots_used, a.hunter_slots_used);
    EXPECT_EQ(b.hunters[17].weapon_attack[0], a.hunters[17].weapon_attack[0]);
    EXPECT_EQ(b.hunter_status[17].street_y, a.hunter_status[17].street_y);
    EXPECT_EQ(b.hunter_status[17].street_dir, a.hunter_status[17].street_dir);
    EXPECT_EQ(b.shops[4].funds, a.shops[4].funds);
    EXPECT_EQ(b.shops[1].staff_count, a.shops[1].staff_count);
    EXPECT_EQ(b.shops[3].day_sales[0], 3000);
    EXPECT_EQ(b.staff[7].stress, a.staff[7].stress);
    EXPECT_EQ(b.staff[7].hp, a.staff[7].hp);
    EXPECT_EQ(b.dungeons[9].link_length[2], a.dungeons[9].link_length[2]);
    EXPECT_EQ(b.view.windows[3].x, 321);
    EXPECT_EQ(b.view.window_stack[0], 3);
    EXPECT_EQ(b.data.weapons[17].price, 4321);
    EXPECT_EQ(b.data.events[9].day, 99);
    EXPECT_EQ(b.goals[kGoalCustomers], 15000);
    ASSERT_EQ(log_count(b), log_count(a));
    for (int i = 0; i < log_count(a); ++i) {
        EXPECT_EQ(log_entry(b, i).text, log_entry(a, i).text);
        EXPECT_EQ(log_entry(b, i).type, log_entry(a, i).type);
        EXPECT_EQ(log_entry(b, i).day, log_entry(a, i).day);
    }
    EXPECT_EQ(log_entry(b, 0).text, "雇用：テスト太郎");

    // Saving the loaded game again writes the same bytes.
    slots.slots[0].file_name = "second.dat";
    ASSERT_EQ(save_game(*loaded, 0), 1);
    std::vector<std::uint8_t> again;
    ASSERT_TRUE(read_file((folder->path() / "File/save/second.dat").string(), &again));
    EXPECT_EQ(again, first);
}

TEST_F(SaveFileTest, SaveWritesTheSettingsFileAndKeepsThePreviousSaveWhenItCannotWrite) {
    slots.slots.push_back({});
    slots.slots[0].file_name = "kept.dat";
    g().day = 5;
    SystemRecord profile;
    g().profile = &profile;
    ASSERT_EQ(save_game(g(), 0), 1);
    EXPECT_TRUE(std::filesystem::exists(folder->path() / kSystemFilePath));
    std::vector<std::uint8_t> before;
    ASSERT_TRUE(read_file((folder->path() / "File/save/kept.dat").string(), &before));

    // The disk fills up half-way through the temporary file (a file size
    // limit does the same): the save fails, the old file stays, and no
    // temporary file is left behind.
    struct rlimit old_limit;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old_limit;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    g().day = 6;
    const int result = save_game(g(), 0);
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_EQ(result, -1);
    std::vector<std::uint8_t> after;
    ASSERT_TRUE(read_file((folder->path() / "File/save/kept.dat").string(), &after));
    EXPECT_EQ(after, before);
    int entries = 0;
    for ([[maybe_unused]] const auto& e :
         std::filesystem::directory_iterator(folder->path() / "File/save"))
        ++entries;
    EXPECT_EQ(entries, 2);             // the save and the settings file
    EXPECT_EQ(save_game(g(), 3), -1);  // no such slot
}

TEST_F(SaveFileTest, SlotFileNamesHoldTheRealMonthZeroPadded) {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 1;
    t.tm_mday = 3;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    EXPECT_EQ(slot_file_name(t), "2026-02-03_090507.dat");
    t.tm_mon = 11;
    t.tm_mday = 16;
    t.tm_hour = 18;
    t.tm_min = 35;
    t.tm_sec = 7;
    EXPECT_EQ(slot_file_name(t), "2026-12-16_183507.dat");

    // Games confirmed within the same second still get files of their own.
    EXPECT_EQ(add_slot(slots), 0);
    EXPECT_EQ(add_slot(slots), 1);
    EXPECT_EQ(add_slot(slots), 2);
    EXPECT_NE(slots.slots[0].file_name, slots.slots[1].file_name);
    EXPECT_NE(slots.slots[1].file_name, slots.slots[2].file_name);
    EXPECT_NE(slots.slots[0].file_name, slots.slots[2].file_name);
    EXPECT_EQ(slots.slots[1].file_name.substr(slots.slots[1].file_name.size() - 4), ".dat");
}

TEST_F(SaveFileTest, ListReadsTheSummaryAndDeleteRebuildsIt) {
    slots.slots.push_back({});
    slots.slots[0].file_name = "a.dat";
    g().player_shop = 4;
    g().difficulty = 3;
    g().game_mode = 12;
    g().day = 40;
    g().play_seconds = 3661;
    g().victory_code = 105;
    ASSERT_EQ(save_game(g(), 0), 1);
    std::ofstream(folder->path() / "File/save/notes.txt") << "not a save";

    list_slots(slots);
    ASSERT_EQ(slots.slots.size(), 1u);
    const SAVE_RABEL::DATA& d = slots.slots[0];
    EXPECT_EQ(d.file_name, "a.dat");
    EXPECT_EQ(d.player_shop, 4);
    EXPECT_EQ(d.difficulty, 3);
    EXPECT_EQ(d.game_mode, 12);
    EXPECT_EQ(d.day, 40);
    EXPECT_EQ(d.play_seconds, 3661);
    EXPECT_EQ(d.victory_code, 105);
    EXPECT_EQ(d.damaged, 0);

    // A deleted save takes its journal with it.
    std::ofstream(folder->path() / "File/save/a.journal") << "ZVJ1";
    EXPECT_EQ(delete_slot(slots, 0), 1);
    EXPECT_TRUE(slots.slots.empty());
    EXPECT_FALSE(std::filesystem::exists(folder->path() / "File/save/a.journal"));
    EXPECT_EQ(delete_slot(slots, 0), -1);
}

// Files named by older builds ("%d_%d_%d_%2d%2d%2d.dat", the month from 0)
// sit beside the new names: both are listed and load.
TEST_F(SaveFileTest, OldAndNewFileNamesBothListAndLoad) {
    play_a_few_days();
    const std::vector<std::uint8_t> good = encode_save(g());
    const std::filesystem::path dir = folder->path() / "File/save";
    const char* names[] = {"2026_11_16_1835 7.dat", "2026-12-16_183508.dat"};
    for (const char* name : names) ASSERT_TRUE(write_file_atomically((dir / name).string(), good));

    for (auto list : {&list_slots, &list_slots_quickly}) {
        list(slots);
        ASSERT_EQ(slots.slots.size(), 2u);
        for (const SAVE_RABEL::DATA& d : slots.slots) EXPECT_EQ(d.damaged, 0) << d.file_name;
    }
    // The old name read the month from 0: both start on 16 December, one
    // second apart, the old one first.
    EXPECT_EQ(slots.slots[0].file_name, names[0]);
    EXPECT_EQ(slot_name_time(names[0]) + 1, slot_name_time(names[1]));
    for (int slot = 0; slot < 2; ++slot) {
        auto fresh = with_slots(game_with_data());
        fresh->save_slot = slot;
        EXPECT_EQ(load_game(*fresh, slot), 0) << slots.slots[slot].file_name;
        EXPECT_EQ(encode_save(*fresh), good);
    }
}

// A game loads only from a list the title gave it, and only a slot listed there.
TEST_F(SaveFileTest, LoadNeedsAListedSlot) {
    slots.slots.push_back({});
    slots.slots[0].file_name = "a.dat";
    g().day = 9;
    ASSERT_EQ(save_game(g(), 0), 1);
    auto fresh = make_game_state();
    EXPECT_EQ(load_game(*fresh, 0), -1);
    EXPECT_EQ(save_game(*fresh, 0), -1);
    EXPECT_EQ(fresh->day, -1);
    fresh->slot_list = &slots;
    EXPECT_EQ(load_game(*fresh, 1), -1);
    EXPECT_EQ(fresh->day, -1);
    EXPECT_EQ(load_game(*fresh, 0), 0);
    EXPECT_EQ(fresh->day, 9);
}

// Damaged files: each is refused whole, listed as damaged, and loading it
// leaves the game untouched and moves it to a new slot so that it never
// overwrites the file.
TEST_F(SaveFileTest, DamagedFilesAreRefusedWithoutTouchingTheGame) {
    play_a_few_days();
    const std::vector<std::uint8_t> good = encode_save(g());
    const std::size_t hunters = 3936;
    const std::size_t staff = shop_block(g(), 5);
    const std::size_t log = good.size() - 1600 - 76 * log_count(g()) - 8;

    struct Damage {
        const char* what;
        std::size_t at;  // offset of an int32 to replace, or npos
        int value;
        std::size_t new_size;  // npos keeps the size
    };
    const std::size_t keep = std::string::npos;
    const Damage cases[] = {
        {"empty file", keep, 0, 0},
        {"cut in the world values", keep, 0, 100},
        {"cut in the middle", keep, 0, good.size() / 2},
        {"one byte short", keep, 0, good.size() - 1},
        {"one byte too long", keep, 0, good.size() + 1},
        {"player shop 5", 0, 5, keep},
        {"game mode 18", 8, 18, keep},
        {"negative day", 12, -1, keep},
        {"huge day", 12, 2000000000, keep},
        {"tick past the day", 32, 20000, keep},
        {"too many hunter slots", 44, 10001, keep},
        {"negative hunter slots", 44, -3, keep},
        {"no shops", 536, 0, keep},
        {"hunter job out of the table", hunters + 12, 50, keep},
        {"hunter with nine weapons", hunters + 56, 9, keep},
        {"staff count above the pool", shop_block(g(), 0), 501, keep},
        {"staff member with trait 36", staff + 268, 36, keep},
        {"log count beyond the file", log, 1000000, keep},
        {"negative log count", log, -1, keep},
        {"log entry of shop 9", log + 12, 9, keep},
        {"story event done twice", 540 + 4 * 7, 2, keep},
        {"month-end flag 2", 2152, 2, keep},
        {"negative play time", 16, -1, keep},
        {"play time of 68 years", 16, 2147483647, keep},
        {"play time just past the bound", 16, kMaxPlaySeconds + 1, keep},
        {"hunter temper 101", hunters + 268, 101, keep},
        {"hunter class changed 2", hunters + 44, 2, keep},
        {"hunter walking sideways", hunters + 296, 2, keep},
        {"hunter discount card 3", hunters + 300, 3, keep},
        {"story event day far in the past", good.size() - 1600 + 4 * 9, -2147397969, keep},
        {"story event day before any date", good.size() - 1600, -366, keep},
    };
    auto scratch = make_game_state();
    ASSERT_TRUE(decode_save(good, *scratch));
    {
        // The ends of the ranges still pass: an unused event row (-365).
        std::vector<std::uint8_t> edge = good;
        ByteWriter w;
        w.i32(-365);
        std::memcpy(edge.data() + good.size() - 1600, w.bytes().data(), 4);
        EXPECT_TRUE(decode_save(edge, *scratch));
        w.i32(kMaxPlaySeconds);
        std::memcpy(edge.data() + 16, w.bytes().data() + 4, 4);
        EXPECT_TRUE(decode_save(edge, *scratch));
    }
    for (const Damage& c : cases) {
        std::vector<std::uint8_t> bad = good;
        if (c.at != keep) {
            ByteWriter w;
            w.i32(c.value);
            std::memcpy(bad.data() + c.at, w.bytes().data(), 4);
        }
        if (c.new_size != keep) bad.resize(c.new_size, 0);
        EXPECT_FALSE(decode_save(bad, *scratch)) << c.what;
    }

    // Bit flips over the whole file never crash the reader.
    for (std::size_t at = 0; at < good.size(); at += 997) {
        std::vector<std::uint8_t> flipped = good;
        flipped[at] ^= 0x80;
        decode_save(flipped, *scratch);
    }

    // Through the slot list and the load.
    std::vector<std::uint8_t> bad = good;
    bad.resize(good.size() - 5);
    ASSERT_TRUE(write_file_atomically((folder->path() / "File/save/bad.dat").string(), bad));
    list_slots(slots);
    ASSERT_EQ(slots.slots.size(), 1u);
    EXPECT_EQ(slots.slots[0].damaged, 1);

    auto fresh = with_slots(game_with_data());
    fresh->save_slot = 0;
    const std::vector<std::uint8_t> untouched = encode_save(*fresh);
    EXPECT_EQ(load_game(*fresh, 0), -1);
    EXPECT_EQ(encode_save(*fresh), untouched);
    EXPECT_EQ(fresh->save_slot, 1);
    ASSERT_EQ(save_game(*fresh, fresh->save_slot), 1);
    std::vector<std::uint8_t> still;
    ASSERT_TRUE(read_file((folder->path() / "File/save/bad.dat").string(), &still));
    EXPECT_EQ(still, bad);
}

// What sits at a slot's path may be no save at all: reading it must
// neither hang (a FIFO) nor fill the memory (a device without end), and the
// game then keeps away from that name.
TEST_F(SaveFileTest, OnlyRegularFilesOfTheRightSizeAreRead) {
    play_a_few_days();
    const std::vector<std::uint8_t> good = encode_save(g());
    const std::filesystem::path dir = folder->path() / "File/save";
    std::filesystem::create_directories(dir);
    ASSERT_EQ(::mkfifo((dir / "fifo.dat").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.dat");
    std::vector<std::uint8_t> longer = good;
    longer.resize(good.size() + 4096, 0);
    ASSERT_TRUE(write_file_atomically((dir / "longer.dat").string(), longer));
    // A link to a sound save elsewhere is that save.
    ASSERT_TRUE(write_file_atomically((folder->path() / "elsewhere.bin").string(), good));
    std::filesystem::create_symlink(folder->path() / "elsewhere.bin", dir / "linked.dat");

    std::filesystem::create_directories(dir / "folder.dat");

    list_slots(slots);
    // The FIFO, the device and the folder are listed as damaged, never read.
    ASSERT_EQ(slots.slots.size(), 5u);
    for (const SAVE_RABEL::DATA& d : slots.slots)
        EXPECT_EQ(d.damaged, d.file_name == "linked.dat" ? 0 : 1) << d.file_name;
    std::filesystem::remove(dir / "folder.dat");
    list_slots(slots);

    // Were they there when the list was made, and changed since:
    for (const char* name : {"fifo.dat", "zero.dat"}) {
        slots.slots.push_back({});
        slots.slots.back().file_name = name;
    }
    const int listed = int(slots.slots.size());  // each refusal adds a slot
    for (int slot = 0; slot < listed; ++slot) {
        const std::string name = slots.slots[slot].file_name;
        auto fresh = with_slots(game_with_data());
        fresh->save_slot = slot;
        const int result = load_game(*fresh, slot);
        if (name == "linked.dat") {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(encode_save(*fresh), good);
        } else {
            EXPECT_EQ(result, -1) << name;
            EXPECT_NE(fresh->save_slot, slot) << name;  // never written over
        }
    }
    std::vector<std::uint8_t> still;
    ASSERT_TRUE(read_file((dir / "longer.dat").string(), &still));
    EXPECT_EQ(still, longer);
}

// Saves are addressed by absolute paths: the working directory never
// receives one, whatever it is.
TEST_F(SaveFileTest, SavesGoToThePlayersFolderNotTheWorkingDirectory) {
    std::filesystem::current_path(folder->path());
    const std::filesystem::path home = folder->path() / "home";
    set_player_folder(home.string());
    slots.slots.push_back({});
    slots.slots[0].file_name = "a.dat";
    EXPECT_EQ(save_game(g(), 0), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(home / "a.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder->path() / "File"));
}

}  // namespace
