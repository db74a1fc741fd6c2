// zorvelan-balance: plays every game mode at every difficulty with a few
// seeds, the player's shop run by the careful autopilot, on several cores at
// once (one child process per game, so each has its own generators), and
// prints one table of the results plus a summary against the balance
// targets; the same figures go to a JSON file. See tools/balance/README.md.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/careful_autopilot.h"
#include "app/clock.h"
#include "app/simulator.h"
#include "company/victory.h"
#include "core/paths.h"
#include "world/game_state.h"

namespace fs = std::filesystem;

namespace {

// Indexed by the goal kind that victory_kind returns, and in the same order as the measures in
// progress_of, so the three must stay aligned.
const char* kGoalNames[12] = {"customers", "market", "sales",    "swords",
                              "spears",    "axes",   "bows",     "pickaxes",
                              "developed", "funds",  "festival", "dungeons"};

// One game of the sweep: mode, difficulty and seed are set before it runs, and the rest comes back
// from the child process through encode and decode.
struct Run {
    int mode = 0, difficulty = 0;
    unsigned seed = 1;
    // Filled by the game.
    int day = 0;
    int victory = -1;  // the stored result code, -1 none
    int player = 0;
    bool active[kShopCount] = {};
    double funds[kShopCount] = {};
    double progress[kShopCount] = {};  // best share of any goal reached, 1 = reached
    bool failed = false;
};

// A shop's progress: the largest share of a goal it has reached.
double progress_of(GameState& g, int shop) {
    victory_check(g, shop);  // refreshes the derived measures
    const Shop& s = g.shops[shop];
    const double values[12] = {double(s.lifetime_customers),
                               double(s.market_value),
                               double(s.lifetime_sales),
                               double(s.lifetime_category_sales[0]),
                               double(s.lifetime_category_sales[1]),
                               double(s.lifetime_category_sales[2]),
                               double(s.lifetime_category_sales[3]),
                               double(s.pickaxes_made),
                               double(s.developed_count),
                               double(s.funds_whole),
                               double(s.festival_score),
                               double(s.dungeon_score)};
    double best = 0;
    // Goals of zero or less are not part of the mode and are skipped. With a sales goal of 1000
    // and 250 sold, the share is 0.25; the share can exceed 1.
    for (int k = 0; k < 12; ++k)
        if (g.goals[k] > 0) best = std::max(best, values[k] / g.goals[k]);
    return best;
}

// Plays one game in this process and fills the run.
void play(Run& r, int days, const std::string& data) {
    // Each game gets its own scratch copy of the data folder, which is removed on every exit path
    // below; an empty name marks the game failed.
    const std::string scratch = use_scratch_program_folder(data);
    if (scratch.empty()) {
        r.failed = true;
        return;
    }
    auto game = make_game_state();
    GameState& g = *game;
    std::string error;
    // Any result other than 1 counts as a failed start.
    if (sim_new_game(g, r.mode, r.difficulty, r.seed, &error) != 1) {
        r.failed = true;
        remove_scratch_folder(scratch);
        return;
    }
    while (g.day < days && g.victory_code == -1) {
        // At the first tick of each day, the day's generators are seeded from the run's seed and
        // the day, then the autopilot decides before the day is simulated.
        if (g.tick == kDayStartTick) {
            seed_day(g, r.seed, g.day);
            careful_autopilot_day(g);
        }
        // A result of -1 ends the game early; the figures reached so far still count.
        if (sim_run_day(g, r.seed, false) == -1) break;
    }
    r.day = g.day;
    r.victory = g.victory_code;
    r.player = g.player_shop;
    for (int s = 0; s < kShopCount; ++s) {
        // The player's shop counts as active even when its index is at or past shop_count.
        r.active[s] = s < g.shop_count || s == g.player_shop;
        r.funds[s] = g.shops[s].funds;
        r.progress[s] = r.active[s] ? progress_of(g, s) : 0;
    }
    remove_scratch_folder(scratch);
}

std::string encode(const Run& r) {
    std::ostringstream o;
    // Seventeen significant digits let every double come back unchanged through decode.
    o.precision(17);
    o << r.failed << ' ' << r.day << ' ' << r.victory << ' ' << r.player;
    for (int s = 0; s < kShopCount; ++s)
        o << ' ' << r.active[s] << ' ' << r.funds[s] << ' ' << r.progress[s];
    return o.str();
}

bool decode(const std::string& text, Run& r) {
    std::istringstream in(text);
    in >> r.failed >> r.day >> r.victory >> r.player;
    for (int s = 0; s < kShopCount; ++s) in >> r.active[s] >> r.funds[s] >> r.progress[s];
    return bool(in);
}

// Runs every game, at most `jobs` at a time, each in a child process that
// writes its figures to a file of the work folder.
void run_all(std::vector<Run>& runs, int days, int jobs, const std::string& data) {
    // The folder is named after this process's id, so two sweeps running at once use different
    // folders.
    const fs::path work =
        fs::temp_directory_path() / ("zorvelan-balance." + std::to_string(getpid()));
    fs::create_directories(work);
    std::map<pid_t, size_t> running;
    size_t next = 0, done = 0;
    const auto start = std::chrono::steady_clock::now();
    auto reap = [&]() {
        int status = 0;
        // Waits for whichever child ends first; the map gives the run it was playing, and that
        // run's result file is named by its index.
        const pid_t pid = wait(&status);
        if (pid <= 0) return;
        const size_t i = running[pid];
        running.erase(pid);
        std::ifstream in(work / std::to_string(i));
        std::string line;
        // A missing or unreadable line, an abnormal end or a non-zero exit marks the run failed.
        if (!std::getline(in, line) || !decode(line, runs[i]) || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0)
            runs[i].failed = true;
        ++done;
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::fprintf(stderr, "\r%zu of %zu games (%.0f s)", done, runs.size(), s);
    };
    // Starts a child while fewer than jobs are running and runs remain, and otherwise waits for
    // one; the loop ends only once every run has been started and reaped.
    while (next < runs.size() || !running.empty()) {
        if (next < runs.size() && int(running.size()) < jobs) {
            // Pending buffered output is flushed first, so the child does not write the parent's
            // text a second time.
            std::fflush(nullptr);
            const pid_t pid = fork();
            // In the child, the game changes only the child's copy of the run, so the figures must
            // travel back through the file.
            if (pid == 0) {
                Run& r = runs[next];
                play(r, days, data);
                std::ofstream out(work / std::to_string(next));
                out << encode(r) << '\n';
                out.close();
                // std::_Exit leaves without running destructors or exit handlers, so the stream is
                // closed by hand first; its state becomes the exit status that reap checks.
                std::_Exit(out ? 0 : 1);
            }
            // A failed fork marks the run failed and moves on without waiting.
            if (pid < 0) {
                runs[next].failed = true;
                ++next;
                continue;
            }
            running[pid] = next++;
        } else {
            reap();
        }
    }
    // The processor time of all the games, which says how long the sweep
    // takes on free cores whatever else the machine was doing.
    rusage usage{};
    // Counts only children that have been waited for, which by now is every game.
    getrusage(RUSAGE_CHILDREN, &usage);
    const double cpu = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "\n%.0f s of processor time, %.0f s on the clock\n", cpu, wall);
    std::error_code ec;
    fs::remove_all(work, ec);
}

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Text longer than 1023 characters is cut short.
std::string format(const char* fmt, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    return buffer;
}

bool bankrupt(const Run& r) {
    // A bankruptcy code ends the game but names no winner, so the two functions below leave it
    // out.
    return r.victory >= 0 && victory_kind(r.victory) == kBankruptcy;
}
bool player_won(const Run& r) {
    return r.victory >= 0 && !bankrupt(r) && victory_shop(r.victory) == r.player;
}
int winner(const Run& r) {
    // Gives -1 for an open game or a bankruptcy.
    return r.victory >= 0 && !bankrupt(r) ? victory_shop(r.victory) : -1;
}

std::string result_text(const Run& r) {
    if (r.failed) return "failed";
    if (r.victory < 0) return "open";
    if (bankrupt(r)) return "bankrupt";
    if (r.mode == 0) return "tutorial over";  // the tutorial has no goals: its story ends it
    const int shop = victory_shop(r.victory), kind = victory_kind(r.victory);
    // Gives text such as "won 2 sales"; a kind outside the 12 named goals prints as a question
    // mark.
    return format("%s %d %s", shop == r.player ? "won" : "lost", shop,
                  kind >= 0 && kind < 12 ? kGoalNames[kind] : "?");
}

// The player's progress over the best rival progress (the winner's when a
// shop won): 1 or more means level with or ahead of the field.
double player_share(const Run& r) {
    double best = 0;
    const int w = winner(r);
    // When a shop has won, only the winner is compared; otherwise the best active rival is. A
    // player at 0.6 against a winner at 1.2 gives 0.5.
    for (int s = 0; s < kShopCount; ++s)
        if (r.active[s] && s != r.player && (w < 0 || s == w)) best = std::max(best, r.progress[s]);
    // When no rival has made any progress, the player counts as level, 1.0.
    return best > 0 ? r.progress[r.player] / best : 1.0;
}

std::string table(const std::vector<Run>& runs, int days) {
    std::string out = format(
        "zorvelan-balance: %zu games, %d days each, careful autopilot\n"
        "funds in millions of G, * the player's shop; share = player's progress "
        "toward the mode's goals / the winner's (open: the best rival's)\n\n",
        runs.size(), days);
    out +=
        "mode diff seed  result                 day      shop0      shop1      shop2      shop3    "
        "  shop4  share\n";
    for (const Run& r : runs) {
        out += format("%4d %4d %4u  %-20s %5d", r.mode, r.difficulty, r.seed,
                      result_text(r).c_str(), r.day);
        for (int s = 0; s < kShopCount; ++s) {
            // Inactive shops print as a dash padded to the column width.
            if (!r.active[s])
                out += "          -";
            else
                out += format(" %9.1f%s", r.funds[s] / 1e6, s == r.player ? "*" : " ");
        }
        out += format(" %5.2f\n", player_share(r));
    }
    // The balance targets, difficulty by difficulty (mode 0, the tutorial,
    // has no goals and is left out).
    out += "\ndiff games decided earliest player_won within20% bankrupt modes_won\n";
    for (int d = 0; d < 4; ++d) {
        int games = 0, decided = 0, earliest = -1, won = 0, close = 0, broke = 0;
        std::map<int, bool> mode_won;
        for (const Run& r : runs) {
            // Failed runs and the tutorial are left out of every count.
            if (r.difficulty != d || r.mode == 0 || r.failed) continue;
            ++games;
            if (r.victory >= 0) {
                ++decided;
                // earliest stays -1 when no game at this difficulty was decided.
                if (earliest < 0 || r.day < earliest) earliest = r.day;
            }
            won += player_won(r);
            // A close game is a win or, without bankruptcy, a share of at least 0.8.
            close += player_won(r) || (!bankrupt(r) && player_share(r) >= 0.8);
            broke += bankrupt(r);
            // A mode counts as won at this difficulty if any of its seeds was won.
            mode_won[r.mode] = mode_won[r.mode] || player_won(r);
        }
        // Difficulties that are not in the sweep print no row.
        if (games == 0) continue;
        int modes_won = 0;
        for (auto& [m, w] : mode_won) modes_won += w;
        out += format("%4d %5d %7d %8d %11d %9d %8d %6d/%zu\n", d, games, decided, earliest, won,
                      close, broke, modes_won, mode_won.size());
    }
    return out;
}

std::string json(const std::vector<Run>& runs, int days) {
    std::string out = format("{\"days\":%d,\"runs\":[", days);
    for (size_t i = 0; i < runs.size(); ++i) {
        const Run& r = runs[i];
        out += format(
            "%s\n{\"mode\":%d,\"difficulty\":%d,\"seed\":%u,\"result\":\"%s\",\"day\":%d,"
            "\"victory_code\":%d,\"winner\":%d,\"player_shop\":%d,\"bankrupt\":%s,"
            "\"player_share\":%.4f,\"shops\":[",
            i ? "," : "", r.mode, r.difficulty, r.seed, result_text(r).c_str(), r.day, r.victory,
            winner(r), r.player, bankrupt(r) ? "true" : "false", player_share(r));
        for (int s = 0; s < kShopCount; ++s)
            out += format("%s{\"active\":%s,\"funds\":%.0f,\"progress\":%.4f}", s ? "," : "",
                          r.active[s] ? "true" : "false",
                          std::isfinite(r.funds[s]) ? r.funds[s] : 0.0, r.progress[s]);
        out += "]}";
    }
    return out + "\n]}\n";
}

// Splits on commas and spaces; a token a-b adds every value from a to b, clipped to lo..hi. So
// 1-3,7 gives 1, 2, 3, 7, and a reversed range adds nothing.
std::vector<int> int_list(const char* text, int lo, int hi) {
    std::vector<int> v;
    std::string s = text;
    std::replace(s.begin(), s.end(), ',', ' ');
    std::istringstream in(s);
    std::string tok;
    while (in >> tok) {
        const size_t dash = tok.find('-');
        int a = std::atoi(tok.c_str()),
            b = dash == std::string::npos ? a : std::atoi(tok.c_str() + dash + 1);
        for (int x = std::max(a, lo); x <= std::min(b, hi); ++x) v.push_back(x);
    }
    return v;
}

const char* kUsage =
    "usage: zorvelan-balance [--days N] [--modes LIST] [--difficulties LIST] [--seeds LIST]\n"
    "                        [--jobs N] [--table FILE] [--json FILE] [--data DIR]\n"
    "  --days N            days each game is played at most (default 336, a year)\n"
    "  --modes LIST        game modes, e.g. 1-17 or 1,5,9 (default 0-17)\n"
    "  --difficulties LIST difficulties 0..3 (default 0-3)\n"
    "  --seeds LIST        seeds (default 1-3)\n"
    "  --jobs N            games played at once (default 2)\n"
    "  --table FILE        also write the table to FILE\n"
    "  --json FILE         write the figures as JSON to FILE\n"
    "  --data DIR          data folder (default File/data beside the executable,\n"
    "                      or the installed game's)\n";

}  // namespace

int main(int argc, char** argv) {
    int days = 336, jobs = 2;
    std::vector<int> modes = int_list("0-17", 0, 17), diffs = int_list("0-3", 0, 3),
                     seeds = int_list("1-3", 0, 1 << 30);
    std::string table_path, json_path, data;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Every option except help takes the next argument as its value.
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (!v) {
            std::fprintf(stderr, "zorvelan-balance: %s needs a value\n%s", a.c_str(), kUsage);
            return 2;
        }
        ++i;
        // Days and jobs are at least 1, so text that atoi reads as 0 still gives a usable count.
        if (a == "--days")
            days = std::max(1, std::atoi(v));
        else if (a == "--jobs")
            jobs = std::max(1, std::atoi(v));
        else if (a == "--modes")
            modes = int_list(v, 0, 17);
        else if (a == "--difficulties")
            diffs = int_list(v, 0, 3);
        else if (a == "--seeds")
            seeds = int_list(v, 0, 1 << 30);
        else if (a == "--table")
            table_path = v;
        else if (a == "--json")
            json_path = v;
        else if (a == "--data")
            data = v;
        else {
            std::fprintf(stderr, "zorvelan-balance: unknown option %s\n%s", a.c_str(), kUsage);
            return 2;
        }
    }
    if (data.empty()) {
        const std::string found = find_program_folder(executable_folder(), nullptr);
        // Without --data, the data folder is File/data under the found program folder, or under
        // the executable's folder when none is found.
        data = (found.empty() ? executable_folder() : found) + "/File/data";
    }
    if (!fs::is_directory(data)) {
        std::fprintf(stderr, "zorvelan-balance: no data folder at %s\n", data.c_str());
        return 1;
    }
    // Paths are made absolute against the starting folder before any game runs.
    data = fs::absolute(data).string();
    if (!table_path.empty()) table_path = fs::absolute(table_path).string();
    if (!json_path.empty()) json_path = fs::absolute(json_path).string();

    // One run for each mode, difficulty and seed; the defaults give 18 by 4 by 3, or 216 games.
    std::vector<Run> runs;
    for (int m : modes)
        for (int d : diffs)
            for (int s : seeds) runs.push_back({m, d, unsigned(s)});
    // An empty list, such as ranges lying wholly outside the allowed values, leaves nothing to
    // play.
    if (runs.empty()) {
        std::fprintf(stderr, "zorvelan-balance: nothing to play\n");
        return 2;
    }
    run_all(runs, days, jobs, data);

    const std::string t = table(runs, days);
    std::fwrite(t.data(), 1, t.size(), stdout);
    if (!table_path.empty()) std::ofstream(table_path) << t;
    if (!json_path.empty()) std::ofstream(json_path) << json(runs, days);
    // The exit status is 1 if any game failed, but only after the table and the JSON have been
    // written.
    for (const Run& r : runs)
        if (r.failed) return 1;
    return 0;
}
