// zorvelan-content: compiles the UTF-8 content sources into the game's data
// files and name lists.
//
//   zorvelan-content <content-dir> <out-dir>
//
// Reads <content-dir>/data/*.tsv (format in content/FORMAT.md) and
// <content-dir>/names/{otoko,onnna}.txt and writes wep.dat, job.dat,
// menber.dat, enemy.dat, tactics.dat, event.dat, medal.dat, otoko.txt and
// onnna.txt into <out-dir>, and the story scenes of <content-dir>/scenes
// into scene.dat. Everything is built in memory first; a malformed
// source line is reported as "file:line: reason" and then nothing is
// written, so a bad edit never leaves half-made data files behind.
//
//   zorvelan-content --dialogue <content-dir>
//
// prints every scene's lines, the tutorial's scenes in the order they play,
// so a writer can read the whole story on one page.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/binio.h"
#include "core/sjis.h"
#include "tools/content/scenes.h"

namespace {

// --- Table layouts -----------------------------------------------------------

struct ColumnSpec {
    // Column name as it must appear in a source file's header row.
    const char* name;
    // min and max bound a number column; the defaults, 0..255, make a one-byte column.
    long long min = 0;
    long long max = 255;
    // -1 marks a number column; min and max are then checked and text_limit is not.
    int text_limit = -1;  // >= 0: a text of at most this many Shift-JIS bytes
};

ColumnSpec byte_col(const char* name) {
    return {name};
}
ColumnSpec num_col(const char* name, long long min, long long max) {
    return {name, min, max};
}
ColumnSpec text_col(const char* name, int limit) {
    return {name, 0, 0, limit};
}

struct Value {
    long long number = 0;
    std::string sjis;
};

struct TableLayout;

// One table as read: every record (rows not given stay zero and empty).
struct Table {
    const TableLayout* layout = nullptr;
    // Sized to the layout's record count before reading, so num and text can be asked for any
    // index, including records the source never lists.
    std::vector<std::vector<Value>> records;  // [record][column]

    // Linear lookup by column name; an unknown name is a mismatch between a writer and its layout,
    // so it ends the program with exit code 2 instead of returning.
    int column(std::string_view name) const;
    long long num(int record, std::string_view name) const {
        return records[record][column(name)].number;
    }
    const std::string& text(int record, std::string_view name) const {
        return records[record][column(name)].sjis;
    }
};

using Writer = void (*)(const Table&, ByteWriter&);

// source and output name the two files of one table. records fixes how many records are written
// whatever the source lists. write decides the output byte order, which need not follow the order
// of columns here.
struct TableLayout {
    const char* source;  // under <content-dir>/data
    const char* output;  // under <out-dir>
    int records;
    // Index positions in columns are the column numbers that Table::column returns and that Value
    // vectors use.
    std::vector<ColumnSpec> columns;  // "index" is implied and comes first
    Writer write;
};

int Table::column(std::string_view name) const {
    for (size_t k = 0; k < layout->columns.size(); ++k)
        if (name == layout->columns[k].name) return int(k);
    std::fprintf(stderr, "zorvelan-content: internal error: no column %.*s in %s\n",
                 int(name.size()), name.data(), layout->source);
    std::exit(2);
}

// Byte columns, one byte per record, in the order given.
void byte_columns(const Table& t, ByteWriter& out, std::initializer_list<const char*> names) {
    // Column-major: all records' bytes for the first name, then all records' bytes for the next.
    // The layout's 0..255 range makes each narrowing exact.
    for (const char* name : names) {
        int k = t.column(name);
        for (const auto& rec : t.records) out.u8(std::uint8_t(rec[k].number));
    }
}

// For each record in turn, the named texts with one-byte length prefixes.
void short_texts(const Table& t, ByteWriter& out, std::initializer_list<const char*> names) {
    // Record-major: each record's texts come together, each with a one-byte length, so only
    // columns with a limit of at most 255 may be passed here.
    for (int r = 0; r < int(t.records.size()); ++r) {
        for (const char* name : names) {
            const std::string& s = t.text(r, name);
            out.u8(std::uint8_t(s.size()));
            out.raw(s);
        }
    }
}

void write_weapons(const Table& t, ByteWriter& out) {
    byte_columns(t, out,
                 {"inspiration_difficulty", "attack", "durability", "appeal_stylish",
                  "appeal_strong", "appeal_value", "price", "cost_rate", "work_time", "dev_cost",
                  "level_req_0", "level_req_1", "level_req_2"});
    // The unlocking tactic is stored as two bytes whose sum it is.
    for (int r = 0; r < int(t.records.size()); ++r)
        out.u8(std::uint8_t(std::min(t.num(r, "unlock_tactic"), 255LL)));
    // Example: 300 is written as 255 in the first block and 45 in this one; 100 is written as 100
    // and 0. The layout's 0..510 range keeps both parts within a byte.
    for (int r = 0; r < int(t.records.size()); ++r) {
        long long v = t.num(r, "unlock_tactic");
        out.u8(std::uint8_t(v - std::min(v, 255LL)));
    }
    byte_columns(
        t, out,
        {"icon_number", "spare", "icon_hue", "featured_category_bonus", "featured_kind_bonus"});
    short_texts(t, out, {"name", "description"});
}

void write_jobs(const Table& t, ByteWriter& out) {
    byte_columns(t, out,
                 {"weapon_category", "spare", "class_change_level", "branch_a", "sprite_source",
                  "branch_b", "base_hp", "hp_growth", "base_attack", "attack_growth",
                  "base_defence", "defence_growth", "base_agility", "agility_growth"});
    short_texts(t, out, {"name"});
}

void write_staff(const Table& t, ByteWriter& out) {
    // appearance = low + 100 x high; the high byte tops out at 255, the
    // low byte carries the rest (up to 255 + 100 x 255).
    auto high = [&](int r) { return std::min(t.num(r, "appearance") / 100, 255LL); };
    // Example: 1234 gives a high byte of 12 and a low byte of 34; 25755 caps the high byte at 255
    // and leaves 255 for the low byte.
    for (int r = 0; r < int(t.records.size()); ++r)
        out.u8(std::uint8_t(t.num(r, "appearance") - 100 * high(r)));
    for (int r = 0; r < int(t.records.size()); ++r) out.u8(std::uint8_t(high(r)));
    byte_columns(
        t, out,
        {"role", "spirit_column", "base_guts", "start_level", "eff_stamina", "eff_skill_a",
         "eff_skill_b", "growth_0", "growth_1", "growth_2", "trait", "growth_type", "away_months"});
    short_texts(t, out, {"name"});
}

void write_enemies(const Table& t, ByteWriter& out) {
    byte_columns(t, out,
                 {"special", "hp", "attack", "defence", "agility", "exp_reward", "money_reward"});
    short_texts(t, out, {"name"});
}

void write_tactics(const Table& t, ByteWriter& out) {
    byte_columns(t, out,
                 {"dept_level_req", "mp_cost", "money_cost", "condition_x", "condition_mode",
                  "bw_change", "uses", "list_flag"});
    short_texts(t, out, {"name", "summary", "effect"});
}

void write_events(const Table& t, ByteWriter& out) {
    byte_columns(t, out,
                 {"param_0", "param_1", "param_2", "param_3", "param_4", "param_5", "year", "month",
                  "day_of_month", "hour"});
}

void write_medals(const Table& t, ByteWriter& out) {
    // Each record's grade and goal are written as a pair of 32-bit values; the layout's INT32
    // range makes both casts exact.
    for (int r = 0; r < int(t.records.size()); ++r) {
        out.i32(std::int32_t(t.num(r, "grade")));
        out.i32(std::int32_t(t.num(r, "goal")));
    }
    // Texts here take 32-bit length prefixes, since their limit of 999 bytes does not fit one
    // byte.
    for (int r = 0; r < int(t.records.size()); ++r) {
        for (const char* name : {"name", "description"}) {
            const std::string& s = t.text(r, name);
            out.i32(std::int32_t(s.size()));
            out.raw(s);
        }
    }
}

// Built once on first call and shared after that. Source column order is free, because the header
// row maps it onto these lists.
const std::vector<TableLayout>& table_layouts() {
    static const std::vector<TableLayout> layouts = {
        {"weapons.tsv",
         "wep.dat",
         400,
         {text_col("name", 255),
          byte_col("inspiration_difficulty"),
          byte_col("attack"),
          byte_col("durability"),
          byte_col("appeal_strong"),
          byte_col("appeal_stylish"),
          byte_col("appeal_value"),
          byte_col("price"),
          byte_col("cost_rate"),
          byte_col("work_time"),
          byte_col("dev_cost"),
          byte_col("level_req_0"),
          byte_col("level_req_1"),
          byte_col("level_req_2"),
          num_col("unlock_tactic", 0, 510),
          byte_col("icon_number"),
          byte_col("spare"),
          byte_col("icon_hue"),
          byte_col("featured_category_bonus"),
          byte_col("featured_kind_bonus"),
          text_col("description", 255)},
         write_weapons},
        {"jobs.tsv",
         "job.dat",
         50,
         {text_col("name", 23), byte_col("weapon_category"), byte_col("spare"),
          byte_col("class_change_level"), byte_col("branch_a"), byte_col("sprite_source"),
          byte_col("branch_b"), byte_col("base_hp"), byte_col("hp_growth"), byte_col("base_attack"),
          byte_col("attack_growth"), byte_col("base_defence"), byte_col("defence_growth"),
          byte_col("base_agility"), byte_col("agility_growth")},
         write_jobs},
        {"staff.tsv",
         "menber.dat",
         500,
         {text_col("name", 254), num_col("appearance", 0, 25755), byte_col("role"),
          byte_col("spirit_column"), byte_col("base_guts"), byte_col("start_level"),
          byte_col("eff_stamina"), byte_col("eff_skill_a"), byte_col("eff_skill_b"),
          byte_col("growth_0"), byte_col("growth_1"), byte_col("growth_2"), byte_col("trait"),
          byte_col("growth_type"), byte_col("away_months")},
         write_staff},
        {"enemies.tsv",
         "enemy.dat",
         50,
         {text_col("name", 23), byte_col("special"), byte_col("hp"), byte_col("attack"),
          byte_col("defence"), byte_col("agility"), byte_col("exp_reward"),
          byte_col("money_reward")},
         write_enemies},
        {"tactics.tsv",
         "tactics.dat",
         300,
         {text_col("name", 255), byte_col("dept_level_req"), byte_col("mp_cost"),
          byte_col("money_cost"), byte_col("condition_x"), byte_col("condition_mode"),
          byte_col("bw_change"), byte_col("uses"), byte_col("list_flag"), text_col("summary", 255),
          text_col("effect", 255)},
         write_tactics},
        {"events.tsv",
         "event.dat",
         400,
         {byte_col("param_0"), byte_col("param_1"), byte_col("param_2"), byte_col("param_3"),
          byte_col("param_4"), byte_col("param_5"), byte_col("year"), byte_col("month"),
          byte_col("day_of_month"), byte_col("hour")},
         write_events},
        {"medals.tsv",
         "medal.dat",
         100,
         {num_col("grade", INT32_MIN, INT32_MAX), num_col("goal", INT32_MIN, INT32_MAX),
          text_col("name", 999), text_col("description", 999)},
         write_medals},
    };
    return layouts;
}

// --- Reading sources ------------------------------------------------------------

// Reports "file:line: reason" on stderr.
void report(const std::string& file, int line, const std::string& reason) {
    std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), line, reason.c_str());
}

// The lines of a UTF-8 source file, without line ends (LF or CR LF) and
// without a leading byte-order mark.
std::vector<std::string> split_lines(const std::vector<std::uint8_t>& bytes) {
    // The view aliases bytes, and each line is copied out before the function returns.
    std::string_view rest(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
    std::vector<std::string> lines;
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // A final line without a newline is still kept, and a trailing newline adds no empty line:
        // "a\r\nb\n" gives "a" and "b". Empty lines in between stay, so indices match line
        // numbers.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}

// Always returns at least one field: "a\t\tb" gives "a", "", "b", and a trailing tab gives an
// empty last field.
std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

bool is_blank(const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

// Converts UTF-8 to Shift-JIS; on failure returns false and names the first
// character that has no Shift-JIS form.
bool to_sjis(const std::string& utf8, std::string* sjis, std::string* why) {
    *sjis = utf8_to_sjis(utf8);
    // The converter writes '?' for what it cannot convert, and '?' never
    // appears inside a two-byte Shift-JIS character.
    auto count_q = [](const std::string& s) { return std::count(s.begin(), s.end(), '?'); };
    // Equal counts of '?' mean every character converted, including any '?' written in the source.
    if (count_q(*sjis) == count_q(utf8)) return true;
    for (size_t i = 0; i < utf8.size();) {
        size_t len = 1;
        // Steps over one UTF-8 character: its lead byte plus the continuation bytes that follow
        // it.
        while (i + len < utf8.size() && (static_cast<unsigned char>(utf8[i + len]) & 0xC0) == 0x80)
            ++len;
        std::string ch = utf8.substr(i, len);
        // Each character is converted alone, so the first one that turns into '?' is the one
        // named.
        if (ch != "?" && utf8_to_sjis(ch) == "?") {
            *why = "text has a character with no Shift-JIS (CP932) form: \"" + ch + "\"";
            return false;
        }
        i += len;
    }
    *why = "text is not valid UTF-8";
    return false;
}

// Undoes the escapes of a text field: \n (line break, CR LF), \t, \\.
bool unescape(const std::string& field, std::string* out, std::string* why) {
    out->clear();
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out->push_back(field[i]);
            continue;
        }
        // A backslash at the end sees '\0', which takes the lone-backslash error below.
        char next = i + 1 < field.size() ? field[i + 1] : '\0';
        if (next == 'n') {
            // Example: the field a\nb becomes "a", CR, LF, "b".
            out->append("\r\n");
        } else if (next == 't') {
            out->push_back('\t');
        } else if (next == '\\') {
            out->push_back('\\');
        } else {
            *why =
                next ? std::string("unknown escape \\") + next : "text ends with a lone backslash";
            return false;
        }
        ++i;
    }
    return true;
}

// from_chars accepts no spaces and no '+', and must consume the whole field; values beyond long
// long fail with an error code instead of wrapping.
bool parse_number(const std::string& field, long long* v) {
    const char* end = field.data() + field.size();
    auto [p, ec] = std::from_chars(field.data(), end, *v);
    return ec == std::errc() && p == end && !field.empty();
}

// Converts one field into its value; returns an empty string or the reason
// it is malformed.
std::string read_field(const ColumnSpec& c, const std::string& field, Value* v) {
    std::string why;
    // A text limit counts Shift-JIS bytes after unescaping, not characters, so one kanji uses two
    // bytes of it.
    if (c.text_limit >= 0) {
        std::string utf8;
        if (!unescape(field, &utf8, &why) || !to_sjis(utf8, &v->sjis, &why))
            return "column " + std::string(c.name) + ": " + why;
        if (int(v->sjis.size()) > c.text_limit)
            return "column " + std::string(c.name) + ": text is " + std::to_string(v->sjis.size()) +
                   " bytes in Shift-JIS, at most " + std::to_string(c.text_limit) + " allowed";
        return {};
    }
    if (!parse_number(field, &v->number))
        return "column " + std::string(c.name) + ": \"" + field + "\" is not a whole number";
    // The bounds are inclusive: for a byte column, 0 and 255 both pass and 256 fails.
    if (v->number < c.min || v->number > c.max)
        return "column " + std::string(c.name) + ": " + field + " is out of range " +
               std::to_string(c.min) + ".." + std::to_string(c.max);
    return {};
}

// Reads one table source into `t`. Returns false after reporting the first
// malformed line.
bool read_table(const std::string& path, const TableLayout& layout, Table* t) {
    t->layout = &layout;
    // Every record starts zero and empty; records the source omits keep those values.
    t->records.assign(layout.records, std::vector<Value>(layout.columns.size()));
    std::vector<std::uint8_t> bytes;
    if (!read_file(path, &bytes)) {
        report(path, 0, "cannot be read");
        return false;
    }
    std::vector<std::string> lines = split_lines(bytes);
    // One entry per source field, in header order: its layout column, or -1 for index.
    std::vector<int> column_of;  // source field -> layout column (-1: index)
    bool have_header = false;
    // -1 lets the first row use index 0; after that every index must exceed the one before it, so
    // each record is set at most once and rows are in ascending order.
    long long previous = -1;
    for (int n = 0; n < int(lines.size()); ++n) {
        const std::string& line = lines[n];
        const int line_no = n + 1;
        // Lines are comments only when '#' is the very first byte; blank lines are skipped both
        // before and after the header.
        if (is_blank(line) || line[0] == '#') continue;
        std::vector<std::string> fields = split_tabs(line);
        if (!have_header) {
            // Slot 0 stands for index and slot k+1 for layout column k, so the -1 of index fits
            // the same array.
            std::vector<bool> seen(layout.columns.size() + 1, false);
            for (const std::string& name : fields) {
                int k = -2;
                if (name == "index") k = -1;
                for (size_t c = 0; c < layout.columns.size(); ++c)
                    if (name == layout.columns[c].name) k = int(c);
                if (k == -2) return report(path, line_no, "unknown column \"" + name + "\""), false;
                if (seen[k + 1])
                    return report(path, line_no, "column \"" + name + "\" appears twice"), false;
                seen[k + 1] = true;
                column_of.push_back(k);
            }
            // Every layout column and index must appear exactly once; a missing one is reported at
            // the header line.
            for (size_t k = 0; k < seen.size(); ++k) {
                if (!seen[k]) {
                    std::string name = k == 0 ? "index" : layout.columns[k - 1].name;
                    return report(path, line_no, "missing column \"" + name + "\""), false;
                }
            }
            have_header = true;
            continue;
        }
        // Every data row must have exactly as many fields as the header.
        if (fields.size() != column_of.size())
            return report(path, line_no,
                          "expected " + std::to_string(column_of.size()) + " columns, found " +
                              std::to_string(fields.size())),
                   false;
        // The header check guarantees an index column, so this 0 is always overwritten.
        long long index = 0;
        for (size_t f = 0; f < fields.size(); ++f) {
            if (column_of[f] != -1) continue;
            if (!parse_number(fields[f], &index))
                return report(path, line_no, "index \"" + fields[f] + "\" is not a whole number"),
                       false;
        }
        // Example: with 50 records, index 50 is rejected as out of range 0..49.
        if (index < 0 || index >= layout.records)
            return report(path, line_no,
                          "index " + std::to_string(index) + " is out of range 0.." +
                              std::to_string(layout.records - 1)),
                   false;
        if (index <= previous)
            return report(path, line_no,
                          "index " + std::to_string(index) + " does not follow index " +
                              std::to_string(previous)),
                   false;
        previous = index;
        // Fields are converted into the record chosen by index; the first bad field stops reading
        // the file.
        for (size_t f = 0; f < fields.size(); ++f) {
            if (column_of[f] == -1) continue;
            std::string why = read_field(layout.columns[column_of[f]], fields[f],
                                         &t->records[index][column_of[f]]);
            if (!why.empty()) return report(path, line_no, why), false;
        }
    }
    if (!have_header) return report(path, int(lines.size()), "no header line"), false;
    return true;
}

// A name list: one UTF-8 name a line, written as Shift-JIS lines ending in
// CR LF. A missing source gives an empty list.
bool read_names(const std::string& path, std::vector<std::uint8_t>* out) {
    std::vector<std::uint8_t> bytes;
    // A missing file is not an error: it produces an empty list and a note.
    if (!read_file(path, &bytes)) {
        std::fprintf(stderr, "zorvelan-content: note: %s not found, writing an empty name list\n",
                     path.c_str());
        out->clear();
        return true;
    }
    std::vector<std::string> lines = split_lines(bytes);
    ByteWriter w;
    for (int n = 0; n < int(lines.size()); ++n) {
        std::string sjis, why;
        // An empty line inside the list fails here; the trailing newline of the last name makes no
        // empty line, because split_lines drops it.
        if (lines[n].empty()) return report(path, n + 1, "empty name"), false;
        if (!to_sjis(lines[n], &sjis, &why)) return report(path, n + 1, why), false;
        // The game reads a name with a 256-byte buffer; a longer one would
        // turn into two names and shift every later one.
        if (sjis.size() > 255)
            return report(path, n + 1,
                          "name is " + std::to_string(sjis.size()) +
                              " bytes in Shift-JIS, at most 255 allowed"),
                   false;
        // Each name is written as Shift-JIS followed by CR LF.
        w.raw(sjis);
        w.raw("\r\n");
    }
    *out = w.bytes();
    return true;
}

// Scene actors are called by their characters' names from the staff table.
SceneActorNames actor_names(const Table& staff) {
    SceneActorNames names;
    for (int i = 0; i < kSceneActors; ++i) {
        // kSceneActorMember gives each actor's staff record; a record number past the table leaves
        // that actor's name empty.
        const int member = kSceneActorMember[i];
        if (member < int(staff.records.size())) names[i] = sjis_to_utf8(staff.text(member, "name"));
        // Several actors can share a character: the first keeps the name.
        for (int j = 0; j < i; ++j)
            if (names[j] == names[i]) names[i].clear();
    }
    return names;
}

// The tutorial's scenes in the order they play: by the day and hour of
// their story events.
std::vector<int> play_order(const Table& events) {
    struct When {
        long long at;
        int scene;
    };
    std::vector<When> whens;
    // Event record i stands for scene i, and only records below kSceneCount are considered.
    for (int i = 0; i < int(events.records.size()) && i < kSceneCount; ++i) {
        const long long year = events.num(i, "year");
        // A year of 0, or of 100 or more, gives the scene no place in the order, so it is left
        // out.
        if (year == 0 || year >= 100) continue;
        // Counts 336-day years and 28-day months. Example: year 1, month 2, day 3 gives day 0 + 28
        // + 2 = 30, and hour 9 then gives a sort key of 3009.
        const long long day = (year - 1) * 336 + (events.num(i, "month") - 1) * 28 +
                              events.num(i, "day_of_month") - 1;
        whens.push_back({day * 100 + events.num(i, "hour"), i});
    }
    // stable_sort keeps scenes with the same day and hour in record order.
    std::stable_sort(whens.begin(), whens.end(),
                     [](const When& a, const When& b) { return a.at < b.at; });
    std::vector<int> order;
    for (const When& w : whens) order.push_back(w.scene);
    return order;
}

}  // namespace

int main(int argc, char** argv) {
    // Dialogue mode also needs exactly two arguments; any other count falls into the usage message
    // below.
    const bool dialogue = argc == 3 && std::string(argv[1]) == "--dialogue";
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: zorvelan-content <content-dir> <out-dir>\n"
                     "       zorvelan-content --dialogue <content-dir>\n");
        return 1;
    }
    const std::string content = dialogue ? argv[2] : argv[1];
    // Dialogue mode writes no files, so it needs no output folder.
    const std::string out_dir = dialogue ? "" : argv[2];

    // Every output is held in memory until all sources have passed, so a malformed source leaves
    // the output folder untouched.
    struct Output {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Output> outputs;
    bool ok = true;
    // Copies of the staff and event tables outlive the loop: scene compiling needs the names, and
    // dialogue mode needs the play order.
    Table staff, events;
    for (const TableLayout& layout : table_layouts()) {
        Table t;
        // A failed table does not stop the loop, so one run reports the first bad line of every
        // source file.
        if (!read_table(content + "/data/" + layout.source, layout, &t)) {
            ok = false;
            continue;
        }
        ByteWriter w;
        layout.write(t, w);
        outputs.push_back({layout.output, w.bytes()});
        if (std::string_view(layout.output) == "menber.dat") staff = t;
        if (std::string_view(layout.output) == "event.dat") events = t;
    }
    for (const char* list : {"otoko.txt", "onnna.txt"}) {
        Output o{list, {}};
        if (read_names(content + "/names/" + list, &o.bytes))
            outputs.push_back(std::move(o));
        else
            ok = false;
    }
    // Nothing is compiled or written after any source error.
    if (!ok) return 1;

    const SceneActorNames names = actor_names(staff);
    SceneBook book;
    // Scenes are compiled only after the tables, because actor names come from the staff table.
    if (!compile_scene_folder(content + "/scenes", names, &book)) return 1;
    // Dialogue mode prints and returns before any file is written, although every table has been
    // checked first.
    if (dialogue) {
        std::fputs(dialogue_text(book, names, play_order(events)).c_str(), stdout);
        return 0;
    }
    outputs.push_back({"scene.dat", write_scene_book(book)});

    for (const Output& o : outputs) {
        std::string path = out_dir + "/" + o.name;
        // Outputs are written one by one in list order; a failure stops at that file, and the
        // files before it have already been written.
        if (!write_file_atomically(path, o.bytes)) {
            std::fprintf(stderr, "zorvelan-content: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
