#include "app/simulator.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/careful_autopilot.h"
#include "app/clock.h"
#include "app/game_data.h"
#include "app/invariants.h"
#include "app/new_game.h"
#include "company/mode_texts.h"
#include "company/modes.h"
#include "company/recruitment.h"
#include "company/victory.h"
#include "core/binio.h"
#include "core/money_text.h"
#include "core/paths.h"
#include "core/random.h"
#include "data/names.h"
#include "frontend/save_file.h"
#include "tactics/catalogue.h"
#include "ui/story_triggers.h"
#include "world/calendar.h"
#include "world/game_state.h"
#include "world/rivals.h"

namespace fs = std::filesystem;

void seed_day(GameState& g, std::uint32_t seed, int day) {
    // Distinct, well-mixed seeds for each day and each generator.
    std::uint64_t x = (std::uint64_t(seed) << 32) ^ std::uint32_t(day + 1);
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    x ^= x >> 31;
    seed_random(g.rng, std::uint32_t(x));
    seed_kit_random(g.rng, std::uint32_t(x >> 32));
}

namespace {

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
    va_list args, again;
    va_start(args, fmt);
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, args);
    va_end(args);
    std::string out(n > 0 ? size_t(n) : 0, '\0');
    if (n > 0) std::vsnprintf(out.data(), out.size() + 1, fmt, again);
    va_end(again);
    return out;
}

constexpr const char* kScratchPrefix = "zorvelan-sim.";
constexpr const char* kScratchLock = ".lock";
// A scratch folder that never got its lock is left alone this long, in case
// its run is just starting (or is an older build that took no lock).
constexpr auto kUnlockedScratchGrace = std::chrono::hours(1);

// The lock of every scratch folder this process made, held until the folder
// is removed. The kernel drops a lock when its process ends however it
// ends, which is what tells the next run that a folder is stale.
struct HeldLock {
    std::string folder;
    int fd;
};
std::vector<HeldLock>& held_locks() {
    static std::vector<HeldLock> locks;
    return locks;
}

std::string os_error(int err) {
    return std::strerror(err);
}

// Takes the folder's lock. The lock file is locked under another name and
// then renamed into place, so nobody ever sees an unlocked lock file of a
// live run. Returns the descriptor, or -1 with errno set.
int lock_scratch_folder(const fs::path& root) {
    const std::string pending = (root / ".lock.new").string();
    const int fd =
        ::open(pending.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        std::rename(pending.c_str(), (root / kScratchLock).c_str()) != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

bool scratch_is_stale(const fs::path& folder) {
    const std::string lock = (folder / kScratchLock).string();
    const int fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        // Free lock: its process has ended. Locks are per open file, so
        // this process's own folders read as busy too.
        const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return free;
    }
    // A lock we may not read (another user's run) says nothing: leave it.
    if (errno != ENOENT) return false;
    std::error_code ec;
    const auto written = fs::last_write_time(folder, ec);
    return !ec && fs::file_time_type::clock::now() - written > kUnlockedScratchGrace;
}

}  // namespace

int remove_stale_scratch_folders(const std::string& temp_folder) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(temp_folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (!p.filename().string().starts_with(kScratchPrefix)) continue;
        // Only real folders: a link of our naming is somebody else's.
        std::error_code status_ec;
        if (!fs::is_directory(fs::symlink_status(p, status_ec)) || !scratch_is_stale(p)) continue;
        std::error_code remove_ec;
        fs::remove_all(p, remove_ec);
        removed += !remove_ec;
    }
    return removed;
}

std::string use_scratch_program_folder(const std::string& data_folder, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::string();
    };
    std::error_code ec;
    const fs::path data = fs::absolute(data_folder, ec);
    if (ec) return fail("cannot find the data folder " + data_folder + ": " + ec.message());
    const fs::path temp = fs::temp_directory_path(ec);
    if (ec) return fail("no temporary directory: " + ec.message());
    remove_stale_scratch_folders(temp.string());

    std::string pattern = (temp / (std::string(kScratchPrefix) + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return fail("cannot make a scratch folder in " + temp.string() + ": " + os_error(errno));
    const fs::path root = pattern;
    const int fd = lock_scratch_folder(root);
    if (fd < 0) {
        const std::string why = os_error(errno);
        fs::remove_all(root, ec);
        return fail("cannot lock the scratch folder " + root.string() + ": " + why);
    }
    held_locks().push_back({root.string(), fd});
    fs::create_directories(root / "File" / "save", ec);
    if (!ec) fs::create_directory_symlink(data, root / "File" / "data", ec);
    if (ec) {
        const std::string why = ec.message();
        remove_scratch_folder(root.string());
        return fail("cannot set up the scratch folder " + root.string() + ": " + why);
    }
    set_program_folder(root.string());
    return root.string();
}

void remove_scratch_folder(const std::string& folder) {
    if (folder.empty()) return;
    std::error_code ec;
    // remove_all does not follow the symlink to the real data folder.
    fs::remove_all(folder, ec);
    auto& locks = held_locks();
    for (auto it = locks.begin(); it != locks.end(); ++it) {
        if (it->folder != folder) continue;
        ::close(it->fd);
        locks.erase(it);
        break;
    }
}

namespace {

// Everything a game is created with besides mode, difficulty and seed is
// handed over here and nowhere else. The map is laid out on the screen's
// height when the game is set up and again when a play-through is
// prepared, so both read the size given here.
void apply_settings(GameState& g, const SimSettings& settings) {
    g.screen_width = settings.screen_width;
    g.screen_height = settings.screen_height;
}

// The data files and the new-game set-up, before anything is read over it.
int fresh_game(GameState& g, int mode, int difficulty, std::uint32_t seed,
               const SimSettings& settings, std::string* error) {
    seed_day(g, seed, -1);
    apply_settings(g, settings);
    if (load_data_files(g) != 1) {
        *error = "cannot read the data files in " + program_folder() + "/File/data";
        return -1;
    }
    NameLists names;
    if (read_name_lists(names) != 1) {
        *error = "cannot read the name lists in " + program_folder() + "/File/data";
        return -1;
    }
    g.game_mode = mode;
    g.difficulty = difficulty;
    g.save_slot = 0;
    new_game(g, mode, difficulty);
    return 1;
}

}  // namespace

int sim_new_game(GameState& g, int mode, int difficulty, std::uint32_t seed, std::string* error,
                 const SimSettings& settings) {
    if (fresh_game(g, mode, difficulty, seed, settings, error) != 1) return -1;
    prepare_play_through(g, -1);
    g.view.running_speed = 1;
    return 1;
}

int sim_save(const GameState& g, const std::string& path, std::string* error) {
    const std::vector<std::uint8_t> bytes = encode_save(g);
    if (bytes.empty()) {
        *error = "saving is not available in this build";
        return -1;
    }
    errno = 0;
    if (!write_file_atomically(path, bytes)) {
        const int err = errno;
        *error = "cannot write the save file " + path + (err ? ": " + os_error(err) : "");
        return -1;
    }
    return 1;
}

int sim_load(GameState& g, const std::string& path, std::uint32_t seed, std::string* error,
             const SimSettings& settings) {
    // Only a regular file is read: a folder, a device or a pipe is refused
    // by name before anything is opened.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec) {
        *error = "cannot read the save file " + path + ": " + ec.message();
        return -1;
    }
    if (!fs::is_regular_file(status)) {
        *error = "cannot read the save file " + path + ": not a regular file";
        return -1;
    }
    std::vector<std::uint8_t> bytes;
    errno = 0;
    if (!read_file(path, &bytes)) {
        const int err = errno;
        *error = "cannot read the save file " + path + (err ? ": " + os_error(err) : "");
        return -1;
    }
    // The file begins with the player's shop, difficulty and mode: the game
    // is set up for that mode and difficulty before the file is read over it.
    ByteReader header(bytes.data(), bytes.size());
    header.i32();
    const int difficulty = header.i32();
    const int mode = header.i32();
    const std::string refused = "the save file " + path + " is damaged or not a save file (";
    if (header.failed()) {
        *error =
            refused + format("%zu bytes, too short to hold even its header); nothing was loaded",
                             bytes.size());
        return -1;
    }
    if (mode < 0 || mode > 17 || difficulty < 0 || difficulty > 3) {
        *error = refused + format(
                               "it names game mode %d and difficulty %d; the game has modes "
                               "0 to 17 and difficulties 0 to 3); nothing was loaded",
                               mode, difficulty);
        return -1;
    }
    auto scratch = std::make_unique<GameState>(g);
    if (fresh_game(*scratch, mode, difficulty, seed, settings, error) != 1) return -1;
    if (!decode_save(bytes, *scratch)) {
        *error = refused + format(
                               "%zu bytes: its length, a value outside its range or a list "
                               "that disagrees with its count fails the save's checks); "
                               "nothing was loaded",
                               bytes.size());
        return -1;
    }
    prepare_play_through(*scratch, 0);
    scratch->view.running_speed = 1;
    g = std::move(*scratch);
    return 1;
}

void autopilot_day(GameState& g) {
    const int player = g.player_shop;
    // The rivals' decisions leave the player's shop alone; for the length
    // of this call another shop plays the player's part.
    g.player_shop = (player + 1) % kShopCount;
    ProductPlan plan;
    plan_products(g, player, plan);
    assign_posts(g, player, plan);
    hire_for(g, player);
    choose_rival_tactic(g, player);
    g.player_shop = player;
}

int sim_run_day(GameState& g, std::uint32_t seed, bool autopilot) {
    const int day = g.day;
    if (g.tick == kDayStartTick) {
        seed_day(g, seed, day);
        if (autopilot) autopilot_day(g);
    }
    while (g.day == day) {
        if (run_tick(g) == -1) return -1;
        // Nobody answers the month-end prompt or reads the review here.
        g.view.running_speed = 1;
        if (tutorial_finished(g)) return -1;  // the last story event ends the play-through
    }
    return 1;
}

SimPlayResult sim_play(GameState& g, std::uint32_t seed, int days, bool autopilot, bool check,
                       const std::function<bool()>& should_stop,
                       const std::function<void(int, int)>& progress, bool careful) {
    SimPlayResult out;
    const int last_day = g.day + days;
    while (g.day < last_day) {
        if (should_stop && should_stop()) {
            out.stopped = true;
            break;
        }
        const int day = g.day;
        const bool undecided = g.victory_code < 0;
        if (careful && g.tick == kDayStartTick) {
            seed_day(g, seed, g.day);
            careful_autopilot_day(g);
        }
        const int played = sim_run_day(g, seed, autopilot && !careful);
        if (undecided && g.victory_code >= 0) out.victory_day = day;
        if (played == -1) break;
        if (g.day % kDaysPerMonth == 0) out.rows.push_back(month_row(g));
        if (check) {
            out.violations = check_invariants(g, 20);
            if (!out.violations.empty()) {
                out.failed_day = day;
                break;
            }
        }
        if (progress) progress(days - (last_day - g.day), days);
    }
    // A partial month's row, and a last row whenever the result came after
    // the month's row was taken (the tutorial ends on a month's first morning).
    if (g.day % kDaysPerMonth != 0 || out.rows.empty() ||
        out.rows.back().victory_code != g.victory_code)
        out.rows.push_back(month_row(g));
    return out;
}

MonthRow month_row(const GameState& g) {
    MonthRow row;
    row.day = g.day;
    row.month = g.day / kDaysPerMonth;
    if (g.day % kDaysPerMonth != 0 || row.month == 0) row.month += 1;
    row.population = g.hunters_alive;
    row.victory_code = g.victory_code;
    const int m = month_slot(row.month - 1);
    for (int s = 0; s < kShopCount; ++s) {
        const Shop& shop = g.shops[s];
        ShopMonth& out = row.shops[s];
        out.funds = shop.funds;
        out.sales = shop.month_sales[m];
        out.customers = shop.month_customers[m];
        out.produced = shop.month_produced[m];
        out.staff = shop.staff_count;
        out.blackness = shop.blackness;
        out.stock_price = shop.stock_price;
    }
    return row;
}

namespace {

// JSON has no NaN or infinity: such a value is written as null.
std::string json_number(double v) {
    if (!std::isfinite(v)) return "null";
    return format("%.2f", v);
}

std::string json_string(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\')
            out += format("\\%c", c);
        else if (c < 0x20)
            out += format("\\u%04x", c);
        else
            out += char(c);
    }
    return out + "\"";
}

bool shop_active(const GameState& g, int s) {
    return s < g.shop_count || s == g.player_shop;
}

}  // namespace

std::string describe_result(const GameState& g, int victory_code, int day) {
    if (g.game_mode == 0 && victory_code == kTutorialClearedCode) return "tutorial finished";
    if (victory_code < 0) {
        if (g.game_mode == 0) return "the tutorial has no goals: nobody wins or loses";
        return format("no shop has reached a goal by day %d", g.day);
    }
    const int shop = victory_shop(victory_code);
    const int kind = victory_kind(victory_code);
    if (shop < 0 || shop >= kShopCount || kind < 0 || kind > kBankruptcy)
        return format("an unknown result (code %d)", victory_code);
    const std::string when = day >= 0
                                 ? format(" on day %d (month %d)", day, day / kDaysPerMonth + 1)
                                 : " before the loaded day";
    const std::string name = format("shop %d (%s)", shop, g.shops[shop].name.c_str());
    if (kind == kBankruptcy)
        return "the player went bankrupt" + when + ": the debts of " + name +
               " exceeded its market value";
    return name + (shop == g.player_shop ? ", the player's," : "") + " won by " +
           result_kind_name(kind) + " (goal " + with_separators(g.goals[kind]) + ")" + when;
}

std::string format_table(const GameState& g, const std::vector<MonthRow>& rows, int victory_day) {
    std::string out = format("mode %d %s, difficulty %d %s, player's shop %d, %d shops\n",
                             g.game_mode, mode_name(g.game_mode), g.difficulty,
                             difficulty_name(g.difficulty), g.player_shop, g.shop_count);
    out += "goals: " + mode_goals_text(g.game_mode, g.difficulty) + "\n";
    for (int s = 0; s < kShopCount; ++s)
        out +=
            format("  shop %d%s %s\n", s, s == g.player_shop ? "*" : " ", g.shops[s].name.c_str());
    int shown = -1;
    for (const MonthRow& row : rows) {
        out += format("\nmonth %d (day %d)  population %d", row.month, row.day, row.population);
        // The result is told once, on the month it came in.
        if (row.victory_code >= 0 && row.victory_code != shown) {
            out += "  " + describe_result(g, row.victory_code, victory_day);
            shown = row.victory_code;
        }
        out += "\nshop         funds      sales  customers  units  staff  blackness  stock price\n";
        for (int s = 0; s < kShopCount; ++s) {
            if (!shop_active(g, s)) continue;
            const ShopMonth& m = row.shops[s];
            out += format("%d%-2s %14lld %10d %10d %6d %6d %10.1f %12.1f\n", s,
                          s == g.player_shop ? "*" : "", whole_gold(m.funds), m.sales, m.customers,
                          m.produced, m.staff, m.blackness, m.stock_price);
        }
    }
    out += "\nresult: " + describe_result(g, g.victory_code, victory_day) + "\n";
    return out;
}

std::string format_json(const GameState& g, const std::vector<MonthRow>& rows, std::uint32_t seed,
                        int victory_day) {
    std::string out = format("{\"mode\":%d,\"difficulty\":%d,\"seed\":%u,\"day\":%d,", g.game_mode,
                             g.difficulty, seed, g.day);
    out += format("\"mode_name\":%s,\"difficulty_name\":%s,",
                  json_string(mode_name(g.game_mode)).c_str(),
                  json_string(difficulty_name(g.difficulty)).c_str());
    out += format("\"player_shop\":%d,\"shop_count\":%d,\"victory_code\":%d,", g.player_shop,
                  g.shop_count, g.victory_code);
    // The result decoded: the shop the code names, the winner (none for a
    // bankruptcy), the goal's name and the day it came.
    const int shop = victory_shop(g.victory_code), kind = victory_kind(g.victory_code);
    if (g.victory_code >= 0 && shop >= 0 && shop < kShopCount && kind >= 0 && kind <= kBankruptcy) {
        out += format(
            "\"outcome\":{\"code\":%d,\"shop\":%d,\"winner\":%s,\"result\":%s,"
            "\"day\":%s,\"text\":%s},",
            g.victory_code, shop, kind == kBankruptcy ? "null" : std::to_string(shop).c_str(),
            json_string(result_kind_name(kind)).c_str(),
            victory_day >= 0 ? std::to_string(victory_day).c_str() : "null",
            json_string(describe_result(g, g.victory_code, victory_day)).c_str());
    } else {
        out += format("\"outcome\":null,");
    }
    // The goals of this play-through by name (the difficulty applied).
    out += "\"goals\":{";
    for (int k = 0, n = 0; k < kGoalCount; ++k)
        if (g.goals[k] > 0)
            out += format("%s%s:%d", n++ ? "," : "", json_string(result_kind_name(k)).c_str(),
                          g.goals[k]);
    out += "},\"shops\":[";
    for (int s = 0; s < kShopCount; ++s) {
        out += format("%s{\"index\":%d,\"name\":%s,\"active\":%s}", s ? "," : "", s,
                      json_string(g.shops[s].name).c_str(), shop_active(g, s) ? "true" : "false");
    }
    out += "],\"months\":[";
    for (size_t i = 0; i < rows.size(); ++i) {
        const MonthRow& row = rows[i];
        out +=
            format("%s{\"month\":%d,\"day\":%d,\"population\":%d,\"victory_code\":%d,\"shops\":[",
                   i ? "," : "", row.month, row.day, row.population, row.victory_code);
        for (int s = 0; s < kShopCount; ++s) {
            const ShopMonth& m = row.shops[s];
            out += format(
                "%s{\"funds\":%s,\"sales\":%d,\"customers\":%d,\"units_made\":%d,"
                "\"staff\":%d,\"blackness\":%s,\"stock_price\":%s}",
                s ? "," : "", json_number(m.funds).c_str(), m.sales, m.customers, m.produced,
                m.staff, json_number(m.blackness).c_str(), json_number(m.stock_price).c_str());
        }
        out += "]}";
    }
    return out + "]}\n";
}
