// zorvelan-sim: plays a game headless and prints the five shops month by
// month. See tools/sim/README.md.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/careful_autopilot.h"
#include "app/clock.h"
#include "app/invariants.h"
#include "core/paths.h"
#include "app/simulator.h"
#include "world/game_state.h"

namespace {

struct Options {
    int mode = 1;
    int difficulty = 0;
    std::uint32_t seed = 1;
    int days = kDaysPerYear;
    bool autopilot = false;
    bool careful = false;
    bool json = false;
    bool check = false;
    std::string save_path;
    std::string load_path;
    std::string data_dir;
};

const char* kUsage =
    "usage: zorvelan-sim [--mode N] [--difficulty N] [--seed N] [--days N] [--autopilot] [--careful]\n"
    "                    [--save FILE] [--load FILE] [--data DIR] [--json] [--check]\n"
    "  --mode N        game mode 0..17 (default 1)\n"
    "  --difficulty N  0..3 (default 0)\n"
    "  --seed N        random seed 0..4294967295 (default 1)\n"
    "  --days N        days to play (default 336, one year); with --load, days after the loaded day\n"
    "  --autopilot     the rivals' planning, hiring and tactics also run the player's shop\n"
    "  --careful       the careful autopilot runs the player's shop (spares money when it runs short)\n"
    "  --save FILE     write the game in the save format at the end\n"
    "  --load FILE     start from a save file instead of a new game\n"
    "  --data DIR      folder with the data files (default: File/data beside the executable)\n"
    "  --json          print JSON instead of the table\n"
    "  --check         check the game's invariants every day; exit 3 on a violation\n";

int fail(const std::string& message, int code) {
    std::fprintf(stderr, "zorvelan-sim: %s\n", message.c_str());
    return code;
}

bool parse_number(const char* text, long long lo, long long hi, long long* out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    *out = v;
    return true;
}

// Returns 0 when the options are fine, else prints why and returns 2.
int parse_options(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        long long n = 0;
        auto number = [&](long long lo, long long hi) {
            if (!parse_number(value, lo, hi, &n)) {
                fail(arg + " needs a whole number from " + std::to_string(lo) + " to " +
                         std::to_string(hi),
                     2);
                return false;
            }
            ++i;
            return true;
        };
        auto text = [&](std::string* out) {
            if (!value || !*value) {
                fail(arg + " needs a value", 2);
                return false;
            }
            *out = value;
            ++i;
            return true;
        };
        bool ok = true;
        if (arg == "--mode") {
            if ((ok = number(0, 17))) o.mode = int(n);
        } else if (arg == "--difficulty") {
            if ((ok = number(0, 3))) o.difficulty = int(n);
        } else if (arg == "--seed") {
            if ((ok = number(0, 4294967295LL))) o.seed = std::uint32_t(n);
        } else if (arg == "--days") {
            if ((ok = number(0, 100000))) o.days = int(n);
        } else if (arg == "--autopilot") {
            o.autopilot = true;
        } else if (arg == "--careful") {
            o.careful = true;
        } else if (arg == "--json") {
            o.json = true;
        } else if (arg == "--check") {
            o.check = true;
        } else if (arg == "--save") {
            ok = text(&o.save_path);
        } else if (arg == "--load") {
            ok = text(&o.load_path);
        } else if (arg == "--data") {
            ok = text(&o.data_dir);
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else {
            fail("unknown option " + arg, 2);
            ok = false;
        }
        if (!ok) {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    return 0;
}

// Progress on stderr once a run has taken a few seconds.
struct Progress {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    bool shown = false;
    void update(int done, int total) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (seconds < 3 || (done % 7 != 0 && done != total)) return;
        std::fprintf(stderr, "\rday %d of %d (%.0f s)", done, total, seconds);
        shown = true;
    }
    ~Progress() {
        if (shown) std::fputc('\n', stderr);
    }
};

std::string absolute(const std::string& path) {
    std::error_code ec;
    const auto p = std::filesystem::absolute(path, ec);
    return ec ? path : p.string();
}

int run(const Options& o) {
    auto game = make_game_state();
    GameState& g = *game;
    std::string error;
    if (!o.load_path.empty()) {
        if (sim_load(g, o.load_path, o.seed, &error) != 1) return fail(error, 1);
    } else if (sim_new_game(g, o.mode, o.difficulty, o.seed, &error) != 1) {
        return fail(error, 1);
    }

    std::vector<MonthRow> rows;
    int violations = 0;
    Progress progress;
    const int last_day = g.day + o.days;
    while (g.day < last_day) {
        if (o.careful && g.tick == kDayStartTick) {
            seed_day(o.seed, g.day);
            careful_autopilot_day(g);
        }
        if (sim_run_day(g, o.seed, o.autopilot && !o.careful) == -1) break;
        if (g.day % kDaysPerMonth == 0) rows.push_back(month_row(g));
        if (o.check && violations == 0) {
            for (const std::string& v : check_invariants(g, 20)) {
                std::fprintf(stderr, "day %d: %s\n", g.day, v.c_str());
                ++violations;
            }
        }
        progress.update(o.days - (last_day - g.day), o.days);
    }
    if (g.day % kDaysPerMonth != 0 || rows.empty()) rows.push_back(month_row(g));

    if (!o.save_path.empty() && sim_save(g, o.save_path, &error) != 1) return fail(error, 1);
    const std::string out = o.json ? format_json(g, rows, o.seed) : format_table(g, rows);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return violations > 0 ? 3 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (parse_options(argc, argv, o) != 0) return 2;
    if (!o.save_path.empty()) o.save_path = absolute(o.save_path);
    if (!o.load_path.empty()) o.load_path = absolute(o.load_path);
    std::string data = o.data_dir.empty() ? executable_folder() + "/File/data" : o.data_dir;
    if (!std::filesystem::is_directory(data))
        return fail("no data folder at " + data + " (use --data DIR)", 1);

    const std::string scratch = use_scratch_program_folder(data);
    if (scratch.empty()) return fail("cannot make a scratch folder", 1);
    enter_program_folder();
    const int result = run(o);
    remove_scratch_folder(scratch);
    return result;
}
