// A month played through the real play screen with its journal kept, then
// played back headless: the play-back writes the very saves the game wrote.
// A journal cut short by a crash still plays up to its last whole record;
// a damaged one is refused.
#include "app/gui/replay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "app/game_data.h"
#include "app/gui/assets.h"
#include "app/gui/game_frontend.h"
#include "app/gui/main_run.h"
#include "app/gui/screen_fixture.h"
#include "app/journal.h"
#include "app/options.h"
#include "app/simulator.h"
#include "app/system_record.h"
#include "company/staff_view.h"
#include "core/binio.h"
#include "core/paths.h"
#include "frontend/save_file.h"
#include "kit/kit.h"
#include "tactics/tactic_view.h"
#include "ui/gui/play_screen.h"
#include "world/game_state.h"

namespace fs = std::filesystem;

namespace {

// The month: left after twelve days, loaded again and played past the
// month's end (day 28).
constexpr int kFirstPartDays = 12;
constexpr int kLastDay = 29;

// A player at the play screen: `act` is asked at every pump what the
// pointer and keys do next, and may look at the game to aim.
using Player = std::function<void(int step, kit::FakeInput& f, const GameState& g)>;

void play(GameState& g, bool load, const Player& act) {
    input() = InputState{};
    kit::FakeInput fake;
    int step = 0;
    fake.on_pump = [&](kit::FakeInput& f) { act(++step, f, g); };
    kit::use_fake_input(&fake);
    play_through(g, load);
    kit::use_fake_input(nullptr);
}

void click(kit::FakeInput& f, int step, int at, int x, int y, int button = 1) {
    if (step == at) f.mouse_x = x, f.mouse_y = y, f.buttons |= button;
    if (step == at + 1) f.buttons &= ~button;
}

// Presses the key at `at` and lets it go at the next pump.
void tap(kit::FakeInput& f, int step, int at, kit::Key k) {
    if (step == at) f.keys |= 1 << int(k);
    if (step == at + 1) f.keys &= ~(1 << int(k));
}

// Content point (cx, cy) of window i on the screen.
int sx(const GameState& g, int i, int cx) {
    return g.view.windows[i].x + cx;
}
int sy(const GameState& g, int i, int cy) {
    return g.view.windows[i].y + 28 + cy;
}

// Things the month's play does, remembered for the checks.
struct Done {
    int offered = -1;          // the applicant offered a post
    int reserved_tactic = -1;  // the tactic reserved
    int dragged_from_x = 0;    // where the applicants' window was before its drag
    int max_speed = 0;
    int stopped_ticks = -1;
};

// A pause the script did not ask for (the month's end question, the
// month's review, the clock stopped for the month's decisions) is answered
// after a while: a click in the middle, then Space to play on.
void unstick(kit::FakeInput& f, int step, const GameState& g, int* last_tick, int* since) {
    if (step - *since == 261) f.keys &= ~(1 << int(kit::Key::Space));
    if (g.tick != *last_tick) {
        *last_tick = g.tick;
        *since = step;
        return;
    }
    const int waited = step - *since;
    if (waited == 200) f.mouse_x = 512, f.mouse_y = 420, f.buttons |= 1;
    if (waited == 201) f.buttons &= ~1;
    tap(f, step, *since + 260, kit::Key::Space);
    if (waited == 262) *since = step;
}

// A script that has not left after this many pumps leaves with Escape.
constexpr int kMaxSteps = 600000;

class Replay : public testing::Test {
protected:
    static void SetUpTestSuite() {
        GameState& g = set_up_game(1024, 768);
        const std::string save = player_path(g.slot_list->slots[g.save_slot].file_name);
        const std::string journal = journal_path(g.slot_list->slots[g.save_slot].file_name);

        // Twelve days: windows opened and dragged, a hire, a tactic, the
        // speed up, stopped and resumed, then leaving (the game saves).
        int last_tick = -1, since = 0;
        play(g, false, [&](int step, kit::FakeInput& f, const GameState& s) {
            for (int k = 0; k < 6; ++k) tap(f, step, 2 + 2 * k, kit::Key::Plus);
            done_.max_speed = std::max(done_.max_speed, s.view.running_speed);
            click(f, step, 20, 48 * 3 + 24, 60);  // the applicants' window
            if (step == 30) done_.dragged_from_x = s.view.windows[3].x;
            if (step >= 30 && step <= 35) {
                const Rect bar = window_frame(s.view.windows[3]).title_bar;
                if (step == 30)
                    f.mouse_x = bar.x + 60, f.mouse_y = bar.y + bar.h / 2, f.buttons = 1;
                if (step > 30) f.mouse_x += 20, f.mouse_y += 6;
                if (step == 35) f.buttons = 0;
            }
            if (step == 50) {
                const auto groups = applicant_groups(s);
                const int role = groups[0].icons.empty() ? 1 : 0;
                if (!groups[std::size_t(role)].icons.empty()) {
                    done_.offered = groups[std::size_t(role)].icons[0].member;
                    int cy = 44 + 30 + 20;
                    if (role == 1)
                        cy +=
                            30 +
                            (groups[0].icons.empty() ? 1 : (int(groups[0].icons.size()) + 6) / 7) *
                                40 +
                            4;
                    click(f, step, 50, sx(s, 3, 24), sy(s, 3, cy));
                }
            }
            click(f, step, 70, 48 * 9 + 24, 60);  // the tactics window
            if (step == 90) {
                for (const TacticEntry& e : tactic_entries(s)) {
                    if (e.header) continue;
                    done_.reserved_tactic = e.tactic;
                    click(f, step, 90, sx(s, 9, e.x + 18), sy(s, 9, 84 + e.y + 18));
                    break;
                }
            }
            if (step == 91) f.buttons = 0;
            tap(f, step, 110, kit::Key::Space);  // stop
            if (step == 112) done_.stopped_ticks = s.tick;
            if (step == 140) done_.stopped_ticks = s.tick - done_.stopped_ticks;
            tap(f, step, 140, kit::Key::Space);  // and on again
            if (step > 150) unstick(f, step, s, &last_tick, &since);
            f.escape = s.day >= kFirstPartDays || step > kMaxSteps;
            steps1_ = step;
        });
        read_file(save, &save1_);
        read_file(journal, &journal1_);
        offer_state_ = g.staff[std::max(done_.offered, 0)].state;

        // Loaded again, the rest of the month and the month's end: the
        // finance window opened and closed, the wheel over it, the speed.
        last_tick = -1;
        play(g, true, [&](int step, kit::FakeInput& f, const GameState& s) {
            for (int k = 0; k < 6; ++k) tap(f, step, 2 + 2 * k, kit::Key::Plus);
            click(f, step, 20, 48 * 8 + 24, 60);
            if (step == 30) f.mouse_x = sx(s, 8, 100), f.mouse_y = sy(s, 8, 100), f.wheel = -2;
            if (step == 40) {
                const Rect close = window_frame(s.view.windows[8]).close;
                click(f, step, 40, close.x + 11, close.y + 14);
            }
            if (step == 41) f.buttons = 0;
            tap(f, step, 60, kit::Key::Minus);
            if (step > 70) unstick(f, step, s, &last_tick, &since);
            f.escape = s.day >= kLastDay || step > kMaxSteps;
            steps2_ = step;
        });
        read_file(save, &save2_);
        read_file(journal, &journal2_);
        day2_ = g.day;
        g.slot_list = nullptr;
        stop_headless_screen();
    }
    // A game of mode 1 on a headless screen of w x h, its help read, with a
    // save slot of its own in a scratch folder.
    static GameState& set_up_game(int w, int h) {
        set_program_folder(ZV_BUILD_DIR);
        EXPECT_TRUE(start_headless_screen(w, h));
        GameState& g = game();
        EXPECT_EQ(load_data_files(g), 1);
        load_images(g.data);
        std::string error;
        scratch_ = use_scratch_game_folder(ZV_BUILD_DIR, &error);
        EXPECT_FALSE(scratch_.empty()) << error;
        g.frontend = &game_frontend();
        g.profile = &system_record();
        // The help a first game shows is read: the script starts at once.
        for (auto& read : system_record().help_pages_read) read = 1;
        static SlotList slots;
        slots.slots.clear();
        g.slot_list = &slots;
        list_slots(slots);
        g.game_mode = 1;
        g.difficulty = 0;
        g.save_slot = add_slot(slots);
        return g;
    }
    static void TearDownTestSuite() {
        fs::current_path(fs::temp_directory_path());
        remove_scratch_folder(scratch_);
        set_program_folder("");
    }

    // Writes the journal to a file of its own and plays it back.
    static int replay(const std::vector<std::uint8_t>& journal, std::vector<std::uint8_t>* save,
                      ReplayResult* result, std::string* message) {
        const fs::path dir =
            fs::temp_directory_path() / ("zv-replay-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        ReplayRequest r;
        r.journal = (dir / "game.journal").string();
        r.save_out = (dir / "game.dat").string();
        r.folder = ZV_BUILD_DIR;
        r.check = true;
        write_file_atomically(r.journal, journal);
        const int code = replay_journal(r, result, message);
        if (save) read_file(r.save_out, save);
        fs::remove_all(dir);
        return code;
    }

    // Where the records of the first journal begin: after the magic, the
    // start's length, the start and its fingerprint.
    static std::size_t records_start() {
        std::uint32_t n = 0;
        for (int i = 0; i < 4; ++i) n |= std::uint32_t(journal1_[4 + std::size_t(i)]) << (8 * i);
        return 8 + n + 8;
    }

    static inline std::string scratch_;
    static inline std::vector<std::uint8_t> save1_, save2_, journal1_, journal2_;
    static inline Done done_;
    static inline int offer_state_ = -1, day2_ = 0, steps1_ = 0, steps2_ = 0;
};

TEST_F(Replay, AMonthPlayedBackWritesTheGamesSaves) {
    // The script did what it set out to do.
    ASSERT_FALSE(save1_.empty());
    ASSERT_FALSE(journal1_.empty());
    EXPECT_GE(done_.offered, 0);
    EXPECT_NE(offer_state_, kStaffSeeker);
    EXPECT_GE(done_.reserved_tactic, 0);
    EXPECT_EQ(done_.max_speed, 64);
    EXPECT_EQ(done_.stopped_ticks, 0);
    EXPECT_GE(day2_, kLastDay);
    EXPECT_LT(steps1_, kMaxSteps);
    EXPECT_LT(steps2_, kMaxSteps);

    for (const auto* pair : {&journal1_, &journal2_}) {
        const bool first = pair == &journal1_;
        SCOPED_TRACE(first ? "before the load" : "after the load");
        std::vector<std::uint8_t> save;
        ReplayResult result;
        std::string message;
        ASSERT_EQ(replay(*pair, &save, &result, &message), 0) << message;
        EXPECT_FALSE(result.cut_short);
        EXPECT_GE(result.saves_matched, first ? 12 : 17);  // the daily autosaves and the last
        EXPECT_TRUE(save == (first ? save1_ : save2_)) << message;
    }
    // Small: a month of play, the loaded journal carrying its save.
    EXPECT_LT(journal1_.size(), 100'000u);
    RecordProperty("journal_bytes",
                   std::to_string(journal1_.size()) + " and " + std::to_string(journal2_.size()));
}

TEST_F(Replay, AJournalCutShortPlaysToItsLastRecord) {
    Journal whole;
    std::string why;
    ASSERT_TRUE(decode_journal(journal1_, &whole, &why)) << why;
    // Cut inside the records, a third of the way, as a crash while writing
    // leaves it.
    std::vector<std::uint8_t> cut = journal1_;
    cut.resize(records_start() + (cut.size() - records_start()) / 3);
    Journal part;
    ASSERT_TRUE(decode_journal(cut, &part, &why)) << why;
    ASSERT_FALSE(part.records.empty());
    int last_save_tick = -1, saves = 0;
    for (const JournalRecord& r : part.records)
        if (r.kind == JournalRecord::Save) last_save_tick = r.tick, ++saves;
    ReplayResult result;
    std::string message;
    ASSERT_EQ(replay(cut, nullptr, &result, &message), 0) << message;
    EXPECT_EQ(result.saves_matched, saves);
    EXPECT_GT(result.last_tick + result.last_day * 100000, last_save_tick);
    EXPECT_GE(result.pumps, part.records.back().pump);
}

TEST_F(Replay, DamagedJournalsAreRefused) {
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
    };
    Journal j;
    std::string why;
    ASSERT_TRUE(decode_journal(journal1_, &j, &why));
    const std::size_t start_end = records_start();
    const Case cases[] = {
        {"not a journal",
         [](auto& b) {
             b.assign({'h', 'e', 'l', 'l', 'o', 0, 0, 0, 0});
         }},
        {"a start changed", [](auto& b) { b[20] ^= 0x10; }},
        {"a start cut short", [](auto& b) { b.resize(30); }},
        {"an unknown record", [&](auto& b) { b.insert(b.begin() + long(start_end), 7); }},
        // The very first press said to come on another tick: the play-back
        // leaves the journal's path and says so.
        {"a press on another tick",
         [&](auto& b) {
             b.insert(b.begin() + long(start_end), {2, 0x81, 0x40, 0x01});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> bytes = journal1_;
        c.damage(bytes);
        ReplayResult result;
        std::string message;
        EXPECT_EQ(replay(bytes, nullptr, &result, &message), 4);
        EXPECT_NE(message.find("refused"), std::string::npos) << message;
    }
}

// The windows at twice their size on a 2048 x 1152 screen: the journal
// keeps the pointer in screen pixels and its start the scale, so the
// play-back reads every press on the windows as the game did.
class ScaledReplay : public Replay {
protected:
    static void SetUpTestSuite() {
        options().interface_scale = 2.0;
        GameState& g = set_up_game(2048, 1152);
        const std::string name = g.slot_list->slots[g.save_slot].file_name;
        play(g, false, [&](int step, kit::FakeInput& f, const GameState& s) {
            for (int k = 0; k < 6; ++k) tap(f, step, 2 + 2 * k, kit::Key::Plus);
            click(f, step, 20, 2 * (48 * 3 + 24), 2 * 60);  // the applicants' window
            if (step == 30) moved_from_ = s.view.windows[3].x;
            if (step >= 30 && step <= 35) {
                const Rect bar = window_frame(s.view.windows[3]).title_bar;
                if (step == 30)
                    f.mouse_x = 2 * (bar.x + 60), f.mouse_y = 2 * bar.y + bar.h, f.buttons = 1;
                if (step > 30) f.mouse_x += 41, f.mouse_y += 13;  // odd screen pixels
                if (step == 35) f.buttons = 0;
            }
            if (step == 36) moved_to_ = s.view.windows[3].x;
            f.escape = s.day >= 1 || step > kMaxSteps;
        });
        read_file(player_path(name), &save1_);
        read_file(journal_path(name), &journal1_);
        g.slot_list = nullptr;
        stop_headless_screen();
        options().interface_scale = 1.0;
    }
    static inline int moved_from_ = 0, moved_to_ = 0;
};

TEST_F(ScaledReplay, APlayThroughAtTwiceTheSizeWritesTheSameSave) {
    ASSERT_FALSE(save1_.empty());
    // Moved by the logical pixels the screen pixels make: 4 x 41 / 2.
    EXPECT_EQ(moved_to_ - moved_from_, 82);
    Journal j;
    std::string why;
    ASSERT_TRUE(decode_journal(journal1_, &j, &why)) << why;
    EXPECT_EQ(j.start.interface_scale, 2.0);
    std::vector<std::uint8_t> save;
    ReplayResult result;
    std::string message;
    ASSERT_EQ(replay(journal1_, &save, &result, &message), 0) << message;
    EXPECT_TRUE(save == save1_) << message;
    EXPECT_EQ(options().interface_scale, 2.0) << "the play-back took the journal's scale";
    options().interface_scale = 1.0;
}

}  // namespace
