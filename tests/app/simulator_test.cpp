// The headless simulator: determinism and save fidelity, a short soak with
// the invariant checker, the checker itself, results in words, the screen
// size, scratch folders, and the fuzzers' regressions.
#include "app/simulator.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/clock.h"
#include "app/invariants.h"
#include "company/settlement.h"
#include "core/binio.h"
#include "core/paths.h"
#include "frontend/save_file.h"
#include "fuzz/fuzz_checks.h"
#include "tests/support/scratch_folder_test.h"
#include "world/calendar.h"
#include "world/dungeons.h"
#include "world/game_state.h"

namespace fs = std::filesystem;

namespace {

class SimTest : public ScratchFolderTest {
protected:
    std::unique_ptr<GameState> new_game(int mode, int difficulty, std::uint32_t seed) {
        auto g = make_game_state();
        std::string error;
        EXPECT_EQ(sim_new_game(*g, mode, difficulty, seed, &error), 1) << error;
        return g;
    }
    static void play_until(GameState& g, int day, std::uint32_t seed, bool autopilot) {
        while (g.day < day) ASSERT_EQ(sim_run_day(g, seed, autopilot), 1);
    }
    static bool saving_built() { return !encode_save(*make_game_state()).empty(); }
};

TEST_F(SimTest, SameSeedGivesTheSameGameAndAnotherSeedAnother) {
    auto a = new_game(1, 1, 7);
    auto b = new_game(1, 1, 7);
    auto c = new_game(1, 1, 8);
    play_until(*a, 40, 7, true);
    play_until(*b, 40, 7, true);
    play_until(*c, 40, 8, true);
    const std::vector<MonthRow> rows_a{month_row(*a)}, rows_b{month_row(*b)}, rows_c{month_row(*c)};
    EXPECT_EQ(format_json(*a, rows_a, 7), format_json(*b, rows_b, 7));
    EXPECT_NE(format_json(*a, rows_a, 7), format_json(*c, rows_c, 7));
    if (!saving_built()) GTEST_SKIP() << "save files are not in this build";
    EXPECT_TRUE(encode_save(*a) == encode_save(*b));
    EXPECT_FALSE(encode_save(*a) == encode_save(*c));
}

// Each game draws from its own generators: two games of one seed played
// day by day in turn, with nothing reseeded after their set-up, end exactly
// as a third played alone.
TEST_F(SimTest, GamesOfOneSeedPlayedInTurnMatchOnePlayedAlone) {
    if (!saving_built()) GTEST_SKIP() << "save files are not in this build";
    auto play_day = [](GameState& g) {
        for (const int day = g.day; g.day == day;) {
            ASSERT_EQ(run_tick(g), 1);
            g.view.running_speed = 1;
        }
    };
    auto alone = new_game(1, 1, 5);
    for (int day = 0; day < 30; ++day) play_day(*alone);
    auto first = new_game(1, 1, 5);
    auto second = new_game(1, 1, 5);
    for (int day = 0; day < 30; ++day) {
        play_day(*first);
        play_day(*second);
    }
    const std::vector<std::uint8_t> expected = encode_save(*alone);
    EXPECT_TRUE(encode_save(*first) == expected);
    EXPECT_TRUE(encode_save(*second) == expected);
}

// The strongest check of the save file: a game saved at the start of a day,
// loaded and played on matches the game that was never interrupted, byte
// for byte, across a month end.
TEST_F(SimTest, SavedLoadedAndContinuedMatchesTheUninterruptedRun) {
    if (!saving_built()) GTEST_SKIP() << "save files are not in this build";
    struct Case {
        int mode, difficulty, save_day, end_day;
    };
    for (const Case& c : {Case{1, 0, 20, 45}, Case{0, 2, 27, 33}, Case{9, 3, 1, 30}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " save day " + std::to_string(c.save_day));
        const std::uint32_t seed = 99;
        auto whole = new_game(c.mode, c.difficulty, seed);
        play_until(*whole, c.save_day, seed, true);
        const std::string path = scratch_ + "/File/save/k.dat";
        std::string error;
        ASSERT_EQ(sim_save(*whole, path, &error), 1) << error;
        play_until(*whole, c.end_day, seed, true);

        auto resumed = make_game_state();
        ASSERT_EQ(sim_load(*resumed, path, seed, &error), 1) << error;
        EXPECT_EQ(resumed->day, c.save_day);
        play_until(*resumed, c.end_day, seed, true);
        const std::vector<std::uint8_t> x = encode_save(*whole), y = encode_save(*resumed);
        ASSERT_EQ(x.size(), y.size());
        size_t first = 0;
        while (first < x.size() && x[first] == y[first]) ++first;
        EXPECT_EQ(first, x.size()) << "the saves first differ at byte " << first;
    }
}

// A game past its fifth year goes on counting: every month after day 1680
// is booked in its own slot, its sales the sum of its days' sales and its
// pickaxes, and a game saved past day 1680 loads and plays on as it was.
class SixYearGame : public SimTest {
protected:
    static constexpr std::uint32_t kSeed = 3;
    void SetUp() override {
        SimTest::SetUp();
        game_ = new_game(1, 0, kSeed);
    }
    std::unique_ptr<GameState> game_;
};

TEST_F(SixYearGame, BooksEveryMonthPastTheFifthYear) {
    play_until(*game_, 1848, kSeed, true);
    const Shop& s = game_->shops[game_->player_shop];
    std::vector<int> sales;
    for (int m = 58; m < 66; ++m) {
        const int slot = month_slot(m);
        long long days = 0;
        for (int d = m * 28; d < (m + 1) * 28; ++d) days += s.day_sales[day_slot(d)];
        days += (long long)s.month_pickaxes_delivered[slot] * pickaxe_price(*game_);
        EXPECT_EQ(s.month_sales[slot], days) << "month " << m;
        EXPECT_NE(s.month_salaries[slot], 0) << "month " << m;
        sales.push_back(s.month_sales[slot]);
    }
    std::sort(sales.begin(), sales.end());
    EXPECT_EQ(std::unique(sales.begin(), sales.end()) - sales.begin(), 8);
}

// The save is made after the computer shops have counted an employee on
// long leave (their hiring reads the count): the loaded game must hire as
// the saved one did.
TEST_F(SixYearGame, SavedPastTheFifthYearResumesExactly) {
    if (!saving_built()) GTEST_SKIP() << "save files are not in this build";
    play_until(*game_, 1800, kSeed, true);
    ASSERT_GT(game_->long_leave_count, 0);
    const std::string path = scratch_ + "/File/save/six.dat";
    std::string error;
    ASSERT_EQ(sim_save(*game_, path, &error), 1) << error;
    play_until(*game_, 2016, kSeed, true);
    auto resumed = make_game_state();
    ASSERT_EQ(sim_load(*resumed, path, kSeed, &error), 1) << error;
    play_until(*resumed, 2016, kSeed, true);
    EXPECT_TRUE(encode_save(*game_) == encode_save(*resumed));
}

TEST_F(SimTest, LoadRefusesMissingAndDamagedFilesAndKeepsTheGame) {
    auto g = new_game(1, 0, 3);
    play_until(*g, 2, 3, false);
    std::string error;
    // Each refusal names its cause.
    EXPECT_EQ(sim_load(*g, scratch_ + "/nothing.dat", 3, &error), -1);
    EXPECT_NE(error.find("cannot read the save file"), std::string::npos);
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    EXPECT_EQ(sim_load(*g, scratch_ + "/File", 3, &error), -1);
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    const std::pair<std::vector<std::uint8_t>, const char*> files[] = {
        {{}, "0 bytes, too short"},
        {std::vector<std::uint8_t>(27, 0), "27 bytes: its length, a value outside its range"},
        {{0, 0, 0, 0, 1, 0, 0, 0, 99, 0, 0, 0, 0, 0, 0, 0}, "game mode 99 and difficulty 1"},
    };
    for (const auto& [bytes, cause] : files) {
        const std::string path = scratch_ + "/bad.dat";
        ASSERT_TRUE(write_file_atomically(path, bytes));
        EXPECT_EQ(sim_load(*g, path, 3, &error), -1);
        EXPECT_NE(error.find(cause), std::string::npos) << error;
        EXPECT_EQ(g->day, 2);
    }
}

// A few modes at every difficulty for two months each, the player's shop
// on autopilot, every invariant checked at the end of every day.
TEST_F(SimTest, ShortSoakKeepsEveryInvariant) {
    for (int mode : {0, 1, 6, 17}) {
        const int difficulty = mode % 4;
        SCOPED_TRACE("mode " + std::to_string(mode));
        auto g = new_game(mode, difficulty, 1000 + mode);
        ASSERT_TRUE(check_invariants(*g).empty());
        while (g->day < 2 * kDaysPerMonth + 2) {
            ASSERT_EQ(sim_run_day(*g, 1000 + mode, true), 1);
            const std::vector<std::string> v = check_invariants(*g, 5);
            ASSERT_TRUE(v.empty()) << "day " << g->day << ": " << v[0];
        }
    }
}

// The soak's first find: a hunter killed in battle was brought back to
// life by the level-up that followed, uncounted among the living.
TEST_F(SimTest, HunterKilledInBattleStaysDead) {
    auto g = new_game(1, 0, 11);
    int dead = 0;
    for (int i = 0; i < g->hunter_slots_used && dead < 20; ++i) {
        Hunter& h = g->hunters[i];
        HunterStatus st = g->hunter_status[i];
        if (st.life <= 0) continue;
        st.life = 1;  // the next lost battle is the last
        h.exp = 50000;
        h.max_hp = h.hp = 1;
        h.attack = h.defence = h.agility = 0;
        h.weapon_count = 0;
        dungeon_battle(*g, i, 90);
        if (st.life <= 0) ++dead;
        EXPECT_TRUE(check_invariants(*g).empty()) << "hunter " << i;
    }
    EXPECT_GT(dead, 0);
}

// The checker finds each kind of fault it is meant to find.
TEST_F(SimTest, InvariantCheckerFindsBrokenGames) {
    auto base = new_game(1, 0, 5);
    play_until(*base, 3, 5, true);
    ASSERT_TRUE(check_invariants(*base).empty());
    auto first_hunter = [](GameState& g) {
        for (int i = 0; i < g.hunter_slots_used; ++i)
            if (g.hunter_status[i].life > 0) return i;
        return 0;
    };
    struct Fault {
        const char* expected;
        void (*apply)(GameState&, int);
    };
    const Fault faults[] = {
        {"staff hp", [](GameState& g, int) { g.staff[499].hp = 100.5; }},
        {"company spirit", [](GameState& g, int) { g.staff[499].company_spirit = -1; }},
        {"staff level", [](GameState& g, int) { g.staff[499].level = 0; }},
        {"stress not a number", [](GameState& g, int) { g.staff[499].stress = std::nan(""); }},
        {"negative stock", [](GameState& g, int) { g.shops[2].stock[5] = -1; }},
        {"shop value not a number", [](GameState& g, int) { g.shops[1].funds = std::nan(""); }},
        {"employee listed",
         [](GameState& g, int) {
             g.staff[499].state = kStaffEmployed;
             g.staff[499].shop = 3;
         }},
        {"listed member not employed",
         [](GameState& g, int) {
             g.shops[4].staff_list[g.shops[4].staff_count++] = 498;
             g.staff[498].state = kStaffSeeker;
         }},
        {"customer count differs", [](GameState& g, int) { g.shops[0].customers_now += 1; }},
        {"visiting hunter missing",
         [](GameState& g, int h) {
             g.hunter_status[h].state = kHunterWaiting;
             for (int& e : g.shops[g.hunter_status[h].shop].customer_list)
                 if (e == h) e = -1;
         }},
        {"living hunters differ", [](GameState& g, int) { g.hunters_alive += 1; }},
    };
    for (const Fault& f : faults) {
        auto g = std::make_unique<GameState>(*base);
        f.apply(*g, first_hunter(*g));
        const std::vector<std::string> v = check_invariants(*g);
        bool found = false;
        for (const std::string& line : v) found |= line.find(f.expected) != std::string::npos;
        EXPECT_TRUE(found) << f.expected;
    }
}

// A run with checks stops on the first day that breaks an invariant and
// says which day and what; without checks it plays on.
TEST_F(SimTest, CheckedRunStopsOnTheFirstBrokenDay) {
    auto g = new_game(1, 0, 5);
    play_until(*g, 3, 5, true);
    g->hunters_alive += 1;  // stays wrong through the next day
    auto unchecked = std::make_unique<GameState>(*g);
    const SimPlayResult checked = sim_play(*g, 5, 10, true, true);
    EXPECT_EQ(checked.failed_day, 3);
    EXPECT_EQ(g->day, 4);
    ASSERT_FALSE(checked.violations.empty());
    EXPECT_NE(checked.violations[0].find("living hunters differ"), std::string::npos);
    const SimPlayResult free_run = sim_play(*unchecked, 5, 10, true, false);
    EXPECT_EQ(free_run.failed_day, -1);
    EXPECT_EQ(unchecked->day, 13);
}

// The result in words and in the JSON: which shop, which goal, which day,
// and a bankruptcy told as the player's.
TEST_F(SimTest, ResultsAreToldInWordsAndNumbers) {
    auto g = new_game(1, 0, 2);
    const std::string rival = "shop 3 (" + g->shops[3].name + ")";
    struct Case {
        int mode, code, day;
        const char* expected;
    };
    const Case cases[] = {
        {1, 309, 136, " won by funds (goal 30,000,000) on day 136 (month 5)"},
        {1, 2, 30,
         "shop 0 (%s), the player's, won by total sales (goal 50,000,000) on day 30 (month 2)"},
        {1, 512, 196, "the player went bankrupt on day 196 (month 8): the debts of shop 0"},
        {1, 300, -1, " won by customers (goal 5,000) before the loaded day"},
        {1, -1, -1, "no shop has reached a goal by day 0"},
        {0, -1, -1, "the tutorial has no goals"},
        {1, 99, 5, "an unknown result (code 99)"},
    };
    for (const Case& c : cases) {
        g->game_mode = c.mode;
        std::string expected = c.expected;
        if (const size_t at = expected.find("%s"); at != std::string::npos)
            expected.replace(at, 2, g->shops[0].name);
        const std::string text = describe_result(*g, c.code, c.day);
        EXPECT_NE(text.find(expected), std::string::npos) << text;
        if (c.code == 309) {
            EXPECT_EQ(text.rfind(rival, 0), 0u) << text;
        }
    }
    g->game_mode = 1;
    g->victory_code = 512;
    const std::string bankrupt = format_json(*g, {month_row(*g)}, 2, 196);
    EXPECT_NE(bankrupt.find("\"victory_code\":512"), std::string::npos);
    EXPECT_NE(bankrupt.find("\"outcome\":{\"code\":512,\"shop\":0,\"winner\":null,"
                            "\"result\":\"bankruptcy\",\"day\":196,"),
              std::string::npos)
        << bankrupt;
    g->victory_code = 309;
    const std::string won = format_json(*g, {month_row(*g)}, 2, 136);
    EXPECT_NE(won.find("\"winner\":3,\"result\":\"funds\",\"day\":136"), std::string::npos);
    g->victory_code = -1;
    EXPECT_NE(format_json(*g, {month_row(*g)}, 2).find("\"outcome\":null"), std::string::npos);
}

// The map is laid out on the screen: by default the game's default window,
// so the simulator plays the region a new player's game plays; another size
// is another region.
TEST_F(SimTest, ScreenSizeShapesTheRegionAndDefaultsToTheGamesWindow) {
    auto map_of = [&](const SimSettings* settings) {
        auto g = make_game_state();
        std::string error;
        EXPECT_EQ(settings ? sim_new_game(*g, 1, 0, 4, &error, *settings)
                           : sim_new_game(*g, 1, 0, 4, &error),
                  1);
        std::vector<int> xy;
        for (const Dungeon& d : g->dungeons) {
            xy.push_back(d.map_x);
            xy.push_back(d.map_y);
        }
        return xy;
    };
    const SimSettings window{1024, 768}, wide{1280, 720}, tall{1920, 1200};
    const std::vector<int> by_default = map_of(nullptr);
    EXPECT_EQ(by_default, map_of(&window));
    EXPECT_NE(by_default, map_of(&wide));
    EXPECT_NE(by_default, map_of(&tall));
    for (size_t i = 1; i < by_default.size(); i += 2) {
        EXPECT_GE(by_default[i], kMapTop);
        EXPECT_LE(by_default[i], 768);
    }
}

// The simulator's scratch folders: a killed run's folder (lock free) goes
// at the next start; a live run's, a link and other names stay.
TEST_F(SimTest, StaleScratchFoldersAreRemovedAndLiveOnesKept) {
    const fs::path temp = fs::path(scratch_) / "tmp";
    const fs::path outside = fs::path(scratch_) / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "keep") << "x";
    auto make = [&](const char* name, bool lock_file) {
        fs::create_directories(temp / name / "File");
        if (lock_file) std::ofstream(temp / name / ".lock") << "";
        return temp / name;
    };
    const fs::path stale = make("zorvelan-sim.dead01", true);
    const fs::path live = make("zorvelan-sim.live01", true);
    const fs::path starting = make("zorvelan-sim.new001", false);
    const fs::path other = make("somebody-else", true);
    fs::create_directory_symlink(outside, temp / "zorvelan-sim.link01");
    fs::create_directory_symlink(outside, stale / "File" / "data");
    const int fd = ::open((live / ".lock").c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);

    EXPECT_EQ(remove_stale_scratch_folders(temp.string()), 1);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(starting));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(fs::is_symlink(temp / "zorvelan-sim.link01"));
    EXPECT_TRUE(fs::exists(outside / "keep"));  // the link inside was not followed
    ::close(fd);
    EXPECT_EQ(remove_stale_scratch_folders(temp.string()), 1);  // its run has ended
    EXPECT_FALSE(fs::exists(live));

    // This test's own scratch folder is live: a scan of the real temporary
    // directory leaves it.
    remove_stale_scratch_folders(fs::path(scratch_).parent_path().string());
    EXPECT_TRUE(fs::exists(fs::path(scratch_) / "File" / "save"));
}

// Every input a fuzzer once crashed on stays harmless.
TEST(FuzzRegressions, EveryKeptInputIsReadSafely) {
    const fs::path root = fs::path(ZV_SOURCE_DIR) / "fuzz" / "regressions";
    const std::pair<const char*, void (*)(const std::vector<std::uint8_t>&)> targets[] = {
        {"data_files", fuzz_check_data_files},
        {"names", fuzz_check_name_list},
        {"save", fuzz_check_save},
        {"settings", fuzz_check_settings},
    };
    for (const auto& [name, check] : targets) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(root / name, ec)) {
            SCOPED_TRACE(entry.path().string());
            std::vector<std::uint8_t> bytes;
            ASSERT_TRUE(read_file(entry.path().string(), &bytes));
            check(bytes);
        }
    }
}

}  // namespace
