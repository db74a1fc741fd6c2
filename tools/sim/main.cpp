// zorvelan-sim: plays a game headless and prints the five shops month by
// month. See tools/sim/README.md.
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/careful_autopilot.h"
#include "app/clock.h"
#include "app/gui/replay.h"
#include "app/simulator.h"
#include "company/mode_texts.h"
#include "company/modes.h"
#include "company/victory.h"
#include "core/paths.h"
#include "world/game_state.h"

namespace {

// Settings read from the command line by parse_options, starting from the defaults the usage text
// names: mode 1, difficulty 0, seed 1 and one year of days. An empty path means its option was not
// given. A non-empty replay_path makes main skip the simulation entirely.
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
    std::string replay_path;
    SimSettings settings;
};

// Printed alone to stderr after a bad option; usage_text appends the mode and difficulty lists to
// it for --help.
const char* kUsage =
    "usage: zorvelan-sim [--mode N] [--difficulty N] [--seed N] [--days N] [--autopilot] "
    "[--careful]\n"
    "                    [--screen WxH] [--save FILE] [--load FILE] [--data DIR] [--json] "
    "[--check]\n"
    "       zorvelan-sim --replay JOURNAL [--save FILE] [--check]\n"
    "Plays a game with no window and prints the five shops month by month.\n"
    "  --mode N        game mode 0..17 (default 1, listed below)\n"
    "  --difficulty N  0..3 (default 0, listed below)\n"
    "  --seed N        random seed 0..4294967295 (default 1)\n"
    "  --days N        days to play (default 336, one year); with --load, days after the loaded "
    "day\n"
    "  --autopilot     the rivals' planning, hiring and tactics also run the player's shop\n"
    "                  (without it the player's shop does nothing)\n"
    "  --careful       the careful autopilot runs the player's shop (spares money when short, "
    "plays for the goal)\n"
    "  --screen WxH    the game's screen size, on which the region's map is laid out\n"
    "                  (default 1024x768, the game's default window)\n"
    "  --save FILE     write the game in the save format at the end\n"
    "  --load FILE     start from a save file instead of a new game\n"
    "  --data DIR      folder with the data files (default: File/data beside the executable,\n"
    "                  or the installed game's)\n"
    "  --json          print JSON instead of the table\n"
    "  --check         check the game's invariants every day; stop at the first day that\n"
    "                  fails them and exit 3\n"
    "  --replay JOURNAL  play a player's journal (File/save/*.journal) back through the game's\n"
    "                  own screens, headless; --save writes the save the game wrote where the\n"
    "                  journal ends. Exit 4 when the journal is refused (damaged, or its\n"
    "                  play-back leaves it)\n"
    "Exit codes: 0 done, 1 a file could not be read or written, 2 bad options, 3 an invariant "
    "failed,\n4 a journal refused.\n";

// The modes and difficulties as the title menu names them, with what each
// mode asks to win (taken from the rules, so it cannot drift) and how it is
// opened.
std::string usage_text() {
    std::string out = kUsage;
    out +=
        "\nGame modes (--mode N), by their names on the title menu. A shop wins when it\n"
        "reaches any one of its mode's goals (shown at Normal; harder difficulties raise them);\n"
        "the player loses when the shop's debts exceed its market value (bankruptcy).\n";
    for (int m = 0; m < kModeCount; ++m) {
        // Numbers below 10 get one more space so the names line up, e.g. "  3  " against "  12 ".
        // Goals are listed at difficulty 0, which is Normal.
        out += "  " + std::to_string(m) + (m < 10 ? "  " : " ") + mode_name(m) + ": goals " +
               mode_goals_text(m, 0) + (m == 0 ? " (the tutorial, with story scenes)" : "") +
               "\n      opened by: " + mode_opened_by(m) + "\n";
    }
    out +=
        "\nDifficulties (--difficulty N): Normal is open from the start; each win opens the "
        "next.\n";
    // Four difficulties, 0 to 3, the same range parse_options accepts. The scaling described for
    // each is fixed text here, not read from the rules.
    for (int d = 0; d < 4; ++d) {
        out += "  " + std::to_string(d) + "  " + difficulty_name(d);
        out += d == 0   ? ": the goals as above\n"
               : d == 1 ? ": goals doubled, market value x1.2\n"
               : d == 2 ? ": goals tripled, market value x1.4\n"
                        : ": goals x4, market value x1.6\n";
    }
    return out;
}

// Prints the message with the tool's prefix and hands back the code, so callers can write return
// fail(...).
int fail(const std::string& message, int code) {
    std::fprintf(stderr, "zorvelan-sim: %s\n", message.c_str());
    return code;
}

// Succeeds only if the whole text is one base-10 number within lo..hi. Null or empty text,
// trailing characters ("12x"), overflow (strtoll sets ERANGE) and values out of range all fail,
// and out is then left untouched.
bool parse_number(const char* text, long long lo, long long hi, long long* out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    // strtoll sets errno only on error, so a stale value must be cleared first.
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    *out = v;
    return true;
}

// "1280x720" (an x or an X between the numbers).
bool parse_screen(const char* text, SimSettings* out) {
    if (!text) return false;
    const std::string t = text;
    // Splits at the first x or X: "1280x720" gives width 1280 and height 720. "x720" or
    // "1280x720x2" fail because one side is empty or has trailing text.
    const size_t x = t.find_first_of("xX");
    if (x == std::string::npos) return false;
    long long w = 0, h = 0;
    if (!parse_number(t.substr(0, x).c_str(), 320, 16384, &w) ||
        !parse_number(t.substr(x + 1).c_str(), 240, 16384, &h))
        return false;
    // Both sides are bounded to 16384 by parse_number, so they fit in int.
    out->screen_width = int(w);
    out->screen_height = int(h);
    return true;
}

// Returns 0 when the options are fine, else prints why and returns 2.
int parse_options(int argc, char** argv, Options& o) {
    // Each option looks at the next argument as its value, but only the lambdas below consume it,
    // by advancing i.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        long long n = 0;
        // Parses value into n within lo..hi. On success it skips past the value; on failure it
        // prints the allowed range.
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
        // Takes any non-empty next argument as the value, so "--save --json" stores "--json" as
        // the path.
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
            // The full range of a 32-bit unsigned seed.
            if ((ok = number(0, 4294967295LL))) o.seed = std::uint32_t(n);
        } else if (arg == "--days") {
            if ((ok = number(0, 100000))) o.days = int(n);
        } else if (arg == "--screen") {
            // parse_screen fails on a null value, so a trailing --screen is reported with the size
            // message.
            if (!(ok = parse_screen(value, &o.settings)))
                fail("--screen needs a size like 1024x768 (width 320..16384, height 240..16384)",
                     2);
            else
                ++i;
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
        } else if (arg == "--replay") {
            ok = text(&o.replay_path);
        } else if (arg == "--help" || arg == "-h") {
            // --help prints the full text and exits at once with 0, ignoring any options after it.
            const std::string usage = usage_text();
            std::fputs(usage.c_str(), stdout);
            std::exit(0);
        } else {
            fail("unknown option " + arg, 2);
            ok = false;
        }
        // The first bad option ends parsing; the short usage follows the specific message.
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
        // Silent for the first three seconds, then shown on every seventh day and on the last: at
        // day 14 of 336 it prints, at day 15 it does not.
        if (seconds < 3 || (done % 7 != 0 && done != total)) return;
        // The carriage return rewrites the same line each time.
        std::fprintf(stderr, "\rday %d of %d (%.0f s)", done, total, seconds);
        shown = true;
    }
    ~Progress() {
        // Ends the progress line so later stderr output starts on a fresh line.
        if (shown) std::fputc('\n', stderr);
    }
};

std::string absolute(const std::string& path) {
    std::error_code ec;
    const auto p = std::filesystem::absolute(path, ec);
    // Falls back to the path as given if it cannot be resolved.
    return ec ? path : p.string();
}

// A run stopped by SIGINT, SIGTERM or SIGHUP finishes its day, removes its
// scratch folder and then dies of the same signal, so whoever stopped it
// sees why. A second signal kills it at once (the handler resets itself);
// the next run removes what was left.
volatile std::sig_atomic_t stop_signal = 0;

void on_stop_signal(int sig) {
    // The handler only records the signal; sim_play polls it through the stop callback.
    stop_signal = sig;
}

void catch_stop_signals() {
    struct sigaction action {};
    action.sa_handler = on_stop_signal;
    // SA_RESETHAND restores the default action after the first delivery, which is what lets a
    // second signal kill at once.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaction(sig, &action, nullptr);
}

int run(const Options& o) {
    auto game = make_game_state();
    GameState& g = *game;
    std::string error;
    // sim_load and sim_new_game both return 1 on success and otherwise leave the reason in error.
    if (!o.load_path.empty()) {
        if (sim_load(g, o.load_path, o.seed, &error, o.settings) != 1) return fail(error, 1);
    } else if (sim_new_game(g, o.mode, o.difficulty, o.seed, &error, o.settings) != 1) {
        return fail(error, 1);
    }

    Progress progress;
    // The stop callback lets the play end between days once a signal has arrived; progress is
    // reported through the second callback.
    const SimPlayResult played = sim_play(
        g, o.seed, o.days, o.autopilot, o.check, [] { return stop_signal != 0; },
        [&](int done, int total) { progress.update(done, total); }, o.careful);
    // 128 plus the signal number, the shell's convention. Nothing is saved or printed for a
    // stopped run.
    if (played.stopped) return 128 + stop_signal;
    // Violations come from --check and are printed before the table, so the failing day reads
    // first.
    for (const std::string& v : played.violations)
        std::fprintf(stderr, "zorvelan-sim: day %d fails the check: %s\n", played.failed_day,
                     v.c_str());

    // The save and the output are written even when a check failed, so the state at the failing
    // day can be inspected.
    if (!o.save_path.empty() && sim_save(g, o.save_path, &error) != 1) return fail(error, 1);
    const std::string out = o.json ? format_json(g, played.rows, o.seed, played.victory_day)
                                   : format_table(g, played.rows, played.victory_day);
    std::fwrite(out.data(), 1, out.size(), stdout);
    // A non-negative failed_day means --check found a violation. The exit code 3 comes after the
    // output.
    if (played.failed_day >= 0)
        return fail("stopped after day " + std::to_string(played.failed_day) +
                        ": the game's invariants failed (listed above)",
                    3);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (parse_options(argc, argv, o) != 0) return 2;
    // Resolved against the directory the tool was started in, before anything else runs.
    if (!o.save_path.empty()) o.save_path = absolute(o.save_path);
    if (!o.load_path.empty()) o.load_path = absolute(o.load_path);
    // Beside the program in a build folder, under share/zorvelan once installed.
    const std::string found = find_program_folder(executable_folder(), nullptr);
    // When no program folder is found, the executable's own folder is used.
    const std::string program = found.empty() ? executable_folder() : found;
    // A replay needs neither the data folder check, the signal handling nor the scratch folder
    // below.
    if (!o.replay_path.empty()) {
        // The play-back runs the game's own loops: it needs the pictures and
        // fonts beside the executable, not only the data.
        ReplayRequest request;
        request.journal = absolute(o.replay_path);
        request.save_out = o.save_path;
        request.folder = program;
        request.check = o.check;
        ReplayResult result;
        std::string message;
        const int code = replay_journal(request, &result, &message);
        // A non-zero code from the play-back becomes the exit status, with its message on stderr.
        if (code != 0) return fail(message, code);
        std::printf("%s\n", message.c_str());
        return 0;
    }
    // --data overrides the default File/data under the program folder.
    std::string data = o.data_dir.empty() ? program + "/File/data" : o.data_dir;
    std::error_code ec;
    // A missing folder and an error while checking both land here; ec adds the system's reason
    // when there is one.
    if (!std::filesystem::is_directory(data, ec))
        return fail(
            "no data folder at " + data + (ec ? ": " + ec.message() : "") + " (use --data DIR)", 1);

    // Handlers go in before the scratch folder is made, so a signal from then on still lets it be
    // removed.
    catch_stop_signals();
    std::string error;
    const std::string scratch = use_scratch_program_folder(data, &error);
    if (scratch.empty()) return fail(error, 1);
    // A signal that arrived before the run skips it and gives the same 128-plus-signal code.
    const int result = stop_signal != 0 ? 128 + stop_signal : run(o);
    // Removed on every path that created it, stopped or not.
    remove_scratch_folder(scratch);
    if (stop_signal != 0) {
        // Restoring the default action and raising the signal again makes the process end by that
        // signal rather than with an exit code.
        std::signal(stop_signal, SIG_DFL);
        std::raise(stop_signal);
    }
    return result;
}
