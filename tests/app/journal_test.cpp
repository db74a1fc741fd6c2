// The journal's format: what is written reads back the same, a start is
// checked whole, records cut off at the end are dropped while damage is
// refused, and a year of play stays small.
#include "app/journal.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

std::vector<std::uint8_t> with_records(const JournalStart& s, JournalEncoder& e) {
    std::vector<std::uint8_t> out = encode_journal_start(s);
    const std::vector<std::uint8_t> r = e.take();
    out.insert(out.end(), r.begin(), r.end());
    return out;
}

JournalStart loaded_start() {
    JournalStart s;
    s.screen_width = 1920;
    s.screen_height = 1080;
    s.interface_scale = 1.5;
    s.game_mode = 5;
    s.difficulty = 2;
    s.seed = 0x7fffffff;
    s.kit_seed = 0xdeadbeef;
    s.loaded = true;
    s.input_state.mouse_x = 17;
    s.input_state.left_held = 1;
    s.input_state.left_hold_count = 40;
    s.settings.assign(8422, 0);
    s.settings[100] = 7;
    s.save.assign(600000, 0);
    for (std::size_t i = 0; i < s.save.size(); i += 997) s.save[i] = std::uint8_t(i);
    return s;
}

TEST(JournalFormat, ReadsBackWhatWasWritten) {
    const JournalStart s = loaded_start();
    JournalEncoder e;
    JournalInput in;
    in.mouse_x = 3, in.mouse_y = 4;
    e.input(0, in, 0, "", 4200);
    in.mouse_x = 1919, in.mouse_y = 1070;  // a long move
    e.input(1, in, 0.25, "", 4200);
    in.buttons = 1, in.keys = 1 << 8;
    e.input(40, in, 0, "12\b\n", 4239);  // a press after a gap that needs a number
    e.seconds(40, 3600);
    in.focused = false, in.closed = true, in.buttons = 0;
    e.input(5000000000LL, in, -3, "", 11098);
    e.save(5000000000LL, 11098, 0x0123456789abcdefull);

    Journal j;
    std::string why;
    ASSERT_TRUE(decode_journal(with_records(s, e), &j, &why)) << why;
    EXPECT_FALSE(j.cut_short);
    EXPECT_EQ(j.start.save, s.save);
    EXPECT_EQ(j.start.settings, s.settings);
    EXPECT_EQ(j.start.kit_seed, s.kit_seed);
    EXPECT_EQ(j.start.game_mode, 5);
    // The pointer is kept in screen pixels: the scale maps it as it did.
    EXPECT_EQ(j.start.interface_scale, 1.5);
    EXPECT_EQ(j.start.input_state.left_hold_count, 40);
    ASSERT_EQ(j.records.size(), 9u);
    using K = JournalRecord::Kind;
    const K kinds[] = {K::Move,    K::Move,    K::Wheel, K::Buttons, K::Typed,
                       K::Seconds, K::Buttons, K::Wheel, K::Save};
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(j.records[i].kind, kinds[i]) << i;
    EXPECT_EQ(j.records[1].input.mouse_x, 1919);
    EXPECT_EQ(j.records[2].wheel, 0.25);
    EXPECT_EQ(j.records[3].pump, 40);
    EXPECT_EQ(j.records[3].tick, 4239);
    EXPECT_EQ(j.records[3].input.keys, 1 << 8);
    EXPECT_EQ(j.records[4].typed, "12\b\n");
    EXPECT_EQ(j.records[5].seconds, 3600);
    EXPECT_TRUE(j.records[6].input.closed);
    EXPECT_FALSE(j.records[6].input.focused);
    EXPECT_EQ(j.records[7].wheel, -3);
    EXPECT_EQ(j.records[8].pump, 5000000000LL);
    EXPECT_EQ(j.records[8].save_print, 0x0123456789abcdefull);
    // The loaded save, mostly zeros, takes little room.
    EXPECT_LT(encode_journal_start(s).size(), 10000u);
}

TEST(JournalFormat, CutOffRecordsEndItDamageIsRefused) {
    JournalStart s;
    s.settings.assign(8422, 0);
    JournalEncoder e;
    JournalInput in;
    for (int p = 1; p <= 50; ++p) {
        in.mouse_x = p * 9 % 700;
        in.mouse_y = p * 13 % 500;
        in.buttons = p % 7 == 0;
        e.input(p, in, 0, "", 4200 + p);
    }
    e.save(51, 4251, 99);  // ends in 9 bytes: cut anywhere inside it
    const std::vector<std::uint8_t> whole = with_records(s, e);
    Journal j;
    std::string why;
    ASSERT_TRUE(decode_journal(whole, &j, &why)) << why;
    const std::size_t records = j.records.size();
    for (std::size_t cut = 1; cut <= 9; ++cut) {
        std::vector<std::uint8_t> b(whole.begin(), whole.end() - long(cut));
        ASSERT_TRUE(decode_journal(b, &j, &why)) << cut << ": " << why;
        EXPECT_TRUE(j.cut_short);
        EXPECT_EQ(j.records.size(), records - 1);
        EXPECT_EQ(j.records.back().input.mouse_x, 50 * 9 % 700);
    }

    const std::size_t first_record = encode_journal_start(s).size();
    struct Case {
        const char* what;
        std::size_t at;
        std::uint8_t value;
    };
    const Case cases[] = {
        {"another magic", 0, 'X'},
        {"a start longer than the file", 6, 0xff},
        {"a start byte changed", 12, 0x55},
        {"a fingerprint byte changed", first_record - 1, 0x55},
        {"a kind no record has", first_record, 7},
        {"a move off the screen", first_record + 1, 0x01},  // x -1 from 0
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> b = whole;
        b[c.at] = c.value;
        EXPECT_FALSE(decode_journal(b, &j, &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

// A year of ordinary play: three hours at the screen at 60 passes a
// second plus the fast-forwarded rest of the 2.3 million ticks, the pointer
// moving a third of the time, a click every few seconds, the play time
// every second and a save every morning.
TEST(JournalFormat, AYearOfPlayIsWellUnderAMegabyte) {
    JournalEncoder e;
    JournalInput in;
    std::size_t bytes = encode_journal_start(loaded_start()).size();
    std::srand(5);
    const long long frames = 3LL * 3600 * 60, ticks = 336LL * 6900;
    const long long passes_per_frame = ticks / frames + 1;
    for (long long f = 0; f < frames; ++f) {
        const long long pump = f * passes_per_frame;
        if (f % 90 < 30) {  // strokes of half a second, a third of the time
            in.mouse_x = std::clamp(in.mouse_x + std::rand() % 15 - 7, 0, 1023);
            in.mouse_y = std::clamp(in.mouse_y + std::rand() % 15 - 7, 0, 767);
        }
        if (f % 240 == 100) in.buttons = 1;
        if (f % 240 == 106) in.buttons = 0;
        e.input(pump, in, 0, "", int(pump % 6900));
        if (f % 60 == 0) e.seconds(pump, int(f / 60));
        if (f % (frames / 336) == 0) e.save(pump, 4200, std::uint64_t(f) * 7919);
        bytes += e.take().size();
    }
    RecordProperty("year_bytes", int(bytes));
    EXPECT_LT(bytes, 700'000u) << bytes;
}

}  // namespace
