// The content compiler, run as the build runs it: tiny sources in a temporary
// folder, compiled and read back with the game's own loader.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "core/binio.h"
#include "data/loader.h"
#include "data/names.h"
#include "tests/data/file_builder.h"

namespace fs = std::filesystem;

namespace {

// The seven source tables, in the order compile writes them; each needs a header in the project's
// content folder for SetUp to read.
const char* const kTables[] = {"weapons", "jobs",   "staff", "enemies",
                               "tactics", "events", "medals"};
// Output names in the parsers' order, because RoundTripsThroughTheLoader feeds kOutputs[k] to
// kDataFileParsers[k]; the failing-build test checks that none of the nine appears.
const char* const kOutputs[] = {"wep.dat",   "job.dat",   "menber.dat", "enemy.dat", "tactics.dat",
                                "event.dat", "medal.dat", "otoko.txt",  "onnna.txt"};

// Reads a whole file as raw bytes; a file that cannot be opened gives an empty string, not an
// error.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The column names of a table, from the project's own content header.
std::vector<std::string> real_header(const std::string& table) {
    // Reading the header from ZV_SOURCE_DIR keeps the fixture in step with the real columns, so a
    // column added there gets a default here. The first line that is neither empty nor a # comment
    // is the header; a file with none gives an empty header.
    std::istringstream in(slurp(fs::path(ZV_SOURCE_DIR) / "content/data" / (table + ".tsv")));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> names;
        std::istringstream fields(line);
        std::string f;
        while (std::getline(fields, f, '\t')) names.push_back(f);
        return names;
    }
    return {};
}

// Only these columns default to empty text in row; every other missing column gets "0".
bool is_text_column(const std::string& name) {
    return name == "name" || name == "description" || name == "summary" || name == "effect";
}

std::string join(const std::vector<std::string>& fields) {
    std::string s;
    // Fields are joined with tabs, none before the first or after the last: {"a","b"} becomes
    // "a\tb".
    for (size_t k = 0; k < fields.size(); ++k) s += (k ? "\t" : "") + fields[k];
    return s;
}

// A source row in the order of `header`: the given values, every other
// number 0 and every other text empty.
std::string row(const std::vector<std::string>& header,
                const std::map<std::string, std::string>& values) {
    std::vector<std::string> fields;
    for (const std::string& name : header) {
        auto it = values.find(name);
        // A value whose name is not in header is dropped without notice, so a misspelt key leaves
        // that column at its default.
        fields.push_back(it != values.end() ? it->second : is_text_column(name) ? "" : "0");
    }
    return join(fields);
}

// Writes the content sources into a fresh temporary folder, runs the built compiler on them and
// keeps its stderr for the checks.
class ContentCompiler : public testing::Test {
public:
    // Each table is set before anything is added to it. So calling SetUp again inside a test
    // rebuilds exactly these rows, headers and name lists and drops the last case's edits;
    // fresh_test_folder also empties the folder.
    void SetUp() override {
        dir_ = fresh_test_folder("zv_content_");
        for (const char* table : kTables) header_[table] = real_header(table);
        // Weapons list their columns back to front: columns go by name.
        std::reverse(header_["weapons"].begin(), header_["weapons"].end());

        set("weapons", {{"index", "5"},
                        {"name", "鉄の剣"},
                        {"description", "一行目\\n二行目"},
                        {"attack", "100"},
                        {"appeal_strong", "10"},
                        {"price", "70"},
                        {"work_time", "100"},
                        {"dev_cost", "2"},
                        {"level_req_1", "8"},
                        {"unlock_tactic", "300"},
                        {"icon_number", "12"},
                        {"icon_hue", "200"}});
        // Row 99 gives no unlock tactic, which must come back as -1.
        add("weapons", {{"index", "99"}, {"name", "つるはし"}});
        set("jobs",
            {{"index", "4"}, {"name", "剣士"}, {"weapon_category", "2"}, {"agility_growth", "77"}});
        set("staff", {{"index", "300"},
                      {"name", "山田"},
                      {"appearance", "237"},
                      {"growth_2", "200"},
                      {"away_months", "9"}});
        set("enemies", {{"index", "49"}, {"name", "ドラゴン"}, {"money_reward", "255"}});
        set("tactics", {{"index", "185"},
                        {"name", "新技術"},
                        {"mp_cost", "4"},
                        {"money_cost", "250"},
                        {"condition_x", "40"},
                        {"condition_mode", "2"},
                        {"bw_change", "25"},
                        {"uses", "9"},
                        {"list_flag", "1"},
                        {"summary", "要約\\n二行"},
                        {"effect", "a\\\\b\\tc"}});
        set("events", {{"index", "21"},
                       {"year", "2"},
                       {"month", "3"},
                       {"day_of_month", "5"},
                       {"hour", "17"}});
        set("medals", {{"index", "3"},
                       {"grade", "2"},
                       {"goal", "123456789"},
                       {"name", "金"},
                       {"description", "長い\\n説明"}});
        // An appearance far above 255 that must still read back unchanged.
        add("staff", {{"index", "301"}, {"appearance", "25755"}});
        // A negative goal, which must survive as -5.
        add("medals", {{"index", "4"}, {"goal", "-5"}});
        // The male list ends with a newline and the female one does not; both must read back as
        // plain names.
        names_["otoko"] = "太郎\n次郎\n";
        names_["onnna"] = "花子";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Replaces a table's rows with a single row built from values.
    void set(const std::string& table, const std::map<std::string, std::string>& values) {
        rows_[table] = {row(header_[table], values)};
    }
    // Appends a row, which becomes the next line of the source after the existing rows.
    void add(const std::string& table, const std::map<std::string, std::string>& values) {
        rows_[table].push_back(row(header_[table], values));
    }

    // Writes the sources and runs the compiler; returns its exit code.
    int compile() {
        for (const char* table : kTables) {
            std::string text = "# test fixture\n" + join(header_[table]) + "\n";
            for (const std::string& r : rows_[table]) text += r + "\n";
            write(dir_ / "content/data" / (std::string(table) + ".tsv"), text);
        }
        // Each name list is written verbatim to its own file under content/names.
        for (auto& [list, text] : names_) write(dir_ / "content/names" / (list + ".txt"), text);
        // Paths are single-quoted for the shell, and stderr goes to a file so its messages can be
        // matched after the run.
        std::string cmd = std::string(ZV_BUILD_DIR) + "/zorvelan-content '" +
                          (dir_ / "content").string() + "' '" + out().string() + "' 2>'" +
                          (dir_ / "stderr.txt").string() + "'";
        // std::system returns a wait status, so the exit code is taken only after a normal exit; a
        // crash gives -1, which fails a check for 0 or 1.
        int status = std::system(cmd.c_str());
        // Read on success as well, so a failed ASSERT on the exit code prints the compiler's
        // messages.
        errors_ = slurp(dir_ / "stderr.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // ASSERT_TRUE inside this void helper returns only from write; the failure is still recorded
    // against the running test.
    static void write(const fs::path& p, const std::string& text) {
        ASSERT_TRUE(
            write_file_atomically(p.string(), std::vector<std::uint8_t>(text.begin(), text.end())));
    }
    fs::path out() const { return dir_ / "out"; }
    // Uses EXPECT, so a missing output gives empty bytes and the test goes on.
    std::vector<std::uint8_t> output(const char* name) const {
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE(read_file((out() / name).string(), &bytes)) << name;
        return bytes;
    }

    // Per-test temporary folder, with the sources under content and the compiled files under out.
    fs::path dir_;
    // Column names per table, in the order the source file lists them.
    std::map<std::string, std::vector<std::string>> header_;
    // Rows per table, already joined with tabs in header order.
    std::map<std::string, std::vector<std::string>> rows_;
    // Name-list file contents keyed by list name, without the .txt suffix.
    std::map<std::string, std::string> names_;
    // The compiler's stderr from the last compile.
    std::string errors_;
};

TEST_F(ContentCompiler, RoundTripsThroughTheLoader) {
    // ASSERT so that no output is read after a failed build; the message shows the compiler's
    // errors.
    ASSERT_EQ(compile(), 0) << errors_;
    auto t = std::make_unique<DataTables>();
    for (int k = 0; k < kDataFileCount; ++k)
        EXPECT_EQ(kDataFileParsers[k](output(kOutputs[k]), *t), 1) << kOutputs[k];

    // Records are placed by their index column, not row order, and SetUp reversed this header, so
    // a match here also shows that columns go by name.
    const WeaponDef& w = t->weapons[5];
    EXPECT_EQ(w.name, "鉄の剣");
    // The source's \n escape comes back as the loader's line-break marker "--".
    EXPECT_EQ(w.description, "一行目--二行目");
    EXPECT_EQ(w.unlock_tactic, 300);
    // A weapon with an unlock tactic starts out locked at -1.
    EXPECT_EQ(t->weapon_dev_state[5], -1);
    EXPECT_EQ(w.icon_number, 12);
    EXPECT_EQ(w.icon_hue, 200);
    EXPECT_EQ(w.level_req[1], 8);
    // Deriving the raw source values must give the loaded record exactly, so the compiler writes
    // raw columns and the loader does all the deriving.
    WeaponDef raw;
    raw.attack = 100;
    raw.appeal[0] = 10;
    raw.price = 70;
    raw.work_time = 100;
    raw.dev_cost = 2;
    raw.level_req[1] = 8;
    raw.unlock_tactic = 300;
    raw.name = w.name;
    raw.description = w.description;
    raw.icon_number = 12;
    raw.icon_hue = 200;
    derive_weapon(5, raw);
    EXPECT_TRUE(w == raw);
    EXPECT_EQ(t->weapons[99].name, "つるはし");
    EXPECT_EQ(t->weapons[99].unlock_tactic, -1);

    EXPECT_EQ(t->jobs[4].name, "剣士");
    EXPECT_EQ(t->jobs[4].weapon_category, 2);
    EXPECT_EQ(t->jobs[4].agility_growth, 77);
    EXPECT_EQ(t->staff[300].name, "山田");
    EXPECT_EQ(t->staff[300].appearance, 237);
    EXPECT_EQ(t->staff[300].growth[2], 200);
    EXPECT_EQ(t->staff[300].away_months, 9);
    EXPECT_EQ(t->staff[301].appearance, 25755);
    EXPECT_EQ(t->enemies[49].name, "ドラゴン");
    EXPECT_EQ(t->enemies[49].money_reward, 255);

    const TacticDef& d = t->tactics[185];
    EXPECT_EQ(d.name, "新技術");
    // Source costs 4 and 250 load as 20 and 250000.
    EXPECT_EQ(t->tactic_mp_cost[185], 20);
    EXPECT_EQ(t->tactic_money_cost[185], 250000);
    EXPECT_EQ(t->tactic_uses[185], 9);
    // Condition mode 2 with x 40 sets the upper bound to 40, and the change 25 loads as -2.5.
    EXPECT_EQ(d.bw_upper, 40);
    EXPECT_DOUBLE_EQ(d.bw_change, -2.5);
    EXPECT_EQ(d.list_flag, 1);
    EXPECT_EQ(d.detail, "要約--二行--a\\b\tc");

    // Year 2, month 3, day 5 gives event day 396.
    EXPECT_EQ(t->events[21].day, 396);
    EXPECT_EQ(t->events[21].hour, 17);
    EXPECT_EQ(t->medals[3].grade, 2);
    EXPECT_EQ(t->medals[3].goal, 123456789);
    EXPECT_EQ(t->medals[3].name, "金");
    EXPECT_EQ(t->medals[3].description, "長い--説明");
    EXPECT_EQ(t->medals[4].goal, -5);

    EXPECT_EQ(parse_name_list(output("otoko.txt")), (std::vector<std::string>{"太郎", "次郎"}));
    EXPECT_EQ(parse_name_list(output("onnna.txt")), std::vector<std::string>{"花子"});
}

TEST_F(ContentCompiler, MalformedLinesStopItAndWriteNothing) {
    // Twelve "剣" take 24 bytes in Shift-JIS, one more than the 23-byte name limit.
    std::string ken12;
    for (int k = 0; k < 12; ++k) ken12 += "剣";
    struct Case {
        std::function<void(ContentCompiler&)> edit;
        const char* where;   // "file:line:"
        const char* reason;  // part of the message
    };
    using C = ContentCompiler;
    // Each case edits a fresh fixture, then gives the file:line prefix and a fragment of the
    // message the compiler must print.
    const Case cases[] = {
        {[](C& c) { c.rows_["weapons"][0].resize(c.rows_["weapons"][0].rfind('\t')); },
         "weapons.tsv:3:", "columns, found"},
        {[](C& c) {
             c.set("weapons", {{"index", "1"}, {"attack", "12a"}});
         },
         "weapons.tsv:3:", "not a whole number"},
        {[](C& c) {
             c.add("weapons", {{"index", "100"}, {"attack", "256"}});
         },
         "weapons.tsv:5:", "out of range 0..255"},
        {[](C& c) {
             c.set("weapons", {{"index", "1"}, {"unlock_tactic", "511"}});
         },
         "weapons.tsv:3:", "out of range 0..510"},
        {[&](C& c) {
             c.set("jobs", {{"index", "1"}, {"name", ken12}});
         },
         "jobs.tsv:3:", "at most 23"},
        {[](C& c) {
             c.add("enemies", {{"index", "49"}});
         },
         "enemies.tsv:4:", "does not follow"},
        {[](C& c) {
             // Event indexes run from 0 to 399.
             c.set("events", {{"index", "400"}});
         },
         "events.tsv:3:", "out of range 0..399"},
        {[](C& c) {
             c.set("events", {{"index", ""}});
         },
         "events.tsv:3:", "not a whole number"},
        {[](C& c) {
             std::erase(c.header_["staff"], "trait");
             c.set("staff", {{"index", "1"}});
         },
         "staff.tsv:2:", "missing column \"trait\""},
        {[](C& c) {
             c.header_["medals"].push_back("colour");
             c.set("medals", {{"index", "1"}});
         },
         "medals.tsv:2:", "unknown column \"colour\""},
        {[](C& c) {
             // 2147483648 is one more than the largest signed 32-bit goal.
             c.add("medals", {{"index", "5"}, {"goal", "2147483648"}});
         },
         "medals.tsv:5:", "out of range"},
        {[](C& c) {
             // The emoji has no Shift-JIS encoding.
             c.set("tactics", {{"index", "1"}, {"name", "笑顔😀"}});
         },
         "tactics.tsv:3:", "Shift-JIS"},
        {[](C& c) {
             c.set("tactics", {{"index", "1"}, {"summary", "a\\qb"}});
         },
         "tactics.tsv:3:", "unknown escape"},
        {[](C& c) { c.names_["otoko"] = "太郎\n\n次郎\n"; }, "otoko.txt:2:", "empty name"},
    };
    // Each case starts from the valid fixture in an emptied folder.
    for (const Case& c : cases) {
        SetUp();
        // An earlier build's output must survive a failed one untouched.
        write(out() / "wep.dat", "old");
        c.edit(*this);
        // Exit code 1 means the compiler rejected its input.
        EXPECT_EQ(compile(), 1) << c.where;
        EXPECT_NE(errors_.find(c.where), std::string::npos)
            << "expected " << c.where << " in: " << errors_;
        EXPECT_NE(errors_.find(c.reason), std::string::npos)
            << "expected " << c.reason << " in: " << errors_;
        EXPECT_EQ(slurp(out() / "wep.dat"), "old");
        // A failed build must create none of the other outputs.
        for (const char* name : kOutputs) {
            if (std::string(name) == "wep.dat") continue;
            EXPECT_FALSE(fs::exists(out() / name)) << name << " after " << c.where;
        }
    }
}

// A balloon line that would leave the scene window stops the build, measured
// by the rule the scene lays its balloons out with: a line too wide wherever
// the speaker stands, or three lines over a speaker near the top. One
// character less, or the speaker lower, and the same scene compiles.
TEST_F(ContentCompiler, SceneBalloonThatCannotFitStopsIt) {
    // A text of n "剣", for probing the width limit one character at a time.
    auto ken = [](int n) {
        std::string s;
        for (int k = 0; k < n; ++k) s += "剣";
        return s;
    };
    struct Case {
        const char* where;  // the speaker's row and facing, and the balloon's side
        std::string text;
        bool fits;
    };
    // At row 9 facing down, 22 characters fit and 23 do not, even as the second line after "＠".
    // Three lines fit at row 5, but at row 2 even one line fails unless the balloon goes below.
    const Case cases[] = {
        {"9 down", ken(22), true},
        {"9 down", ken(23), false},
        {"9 down", "短い＠" + ken(23), false},
        {"5 down", "一＠二＠三", true},
        {"2 down", "一", false},
        {"2 down below", "一＠二＠三", true},
    };
    for (const Case& c : cases) {
        SetUp();
        // SetUp creates no scenes folder, so each case makes one.
        fs::create_directories(dir_ / "content/scenes");
        write(dir_ / "content/scenes/22.txt",
              "location 店内\n+ place 0 1 " + std::string(c.where) + "\n+ say 0 " + c.text + "\n");
        // The message names the failing case's placement and text.
        EXPECT_EQ(compile(), c.fits ? 0 : 1) << c.where << " " << c.text << ": " << errors_;
        if (!c.fits) {
            EXPECT_NE(errors_.find("22.txt:3: this balloon does not fit"), std::string::npos)
                << errors_;
        }
    }
}

// Two balloons shown in the same step may not overlap.
TEST_F(ContentCompiler, BalloonsSpokenTogetherMustNotCoverEachOther) {
    struct Case {
        int second_x;
        bool fits;
    };
    // The first speaker stands at column 3; the second speaks in the same step.
    for (const Case c : {Case{4, false}, Case{13, true}}) {
        // Each case starts from the valid fixture in an emptied folder.
        SetUp();
        fs::create_directories(dir_ / "content/scenes");
        write(dir_ / "content/scenes/41.txt",
              "location 店内\n+ place 0 3 9 down\n+ place 1 " + std::to_string(c.second_x) +
                  " 9 down\nsay 0 望むところです\n+ say 1 がんばりましょう！\n");
        EXPECT_EQ(compile(), c.fits ? 0 : 1) << c.second_x << ": " << errors_;
        if (!c.fits) {
            EXPECT_NE(errors_.find("41.txt:5: this balloon does not fit"), std::string::npos)
                << errors_;
        }
    }
}

}  // namespace
