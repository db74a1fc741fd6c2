/*
 * Turns the simulator's printed run back into a SimRun of per-shop monthly series. read_sim_output
 * clears the result and looks at the first non-whitespace byte: '{' sends the text through
 * JsonReader into a Json tree, which read_json then maps onto shops and months; anything else goes
 * to read_table, which scans the table line by line by its prefixes. Both readers add all shops
 * before filling months, and each month appends exactly one funds and one sales value to every
 * shop, using NaN where the source gives none, so each series is as long as months. A run with no
 * month is rejected after either reader.
 */
#include "tools/chart/sim_output.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>

namespace {

// A small JSON reader: enough for the simulator's output, and careful with
// anything else (depth and input are bounded, every failure is reported).
struct Json {
    // kind says which one of number, boolean, text, items or fields holds the value; the others
    // keep their defaults.
    enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
    double number = 0;
    bool boolean = false;
    std::string text;
    std::vector<Json> items;
    std::map<std::string, Json> fields;

    // Returns null for a missing key and for any node that is not an object, so callers can probe
    // any node without checking its kind first.
    const Json* get(const std::string& key) const {
        auto it = fields.find(key);
        return kind == Object && it != fields.end() ? &it->second : nullptr;
    }
    // The NaN fallback turns a missing or non-numeric field into a gap in the chart.
    double num(const std::string& key, double fallback = NAN) const {
        const Json* v = get(key);
        return v && v->kind == Number ? v->number : fallback;
    }
    std::string str(const std::string& key) const {
        const Json* v = get(key);
        return v && v->kind == String ? v->text : "";
    }
};

// A recursive-descent reader with a single cursor pos_: each routine starts on the first byte of
// its value and leaves pos_ just past it. It keeps a reference to the text, so the string must
// outlive the reader.
class JsonReader {
public:
    explicit JsonReader(const std::string& s) : s_(s) {}
    bool read(Json* out) {
        if (!value(out, 0)) return false;
        skip();
        // After the one top-level value only whitespace may follow.
        return pos_ == s_.size() || fail("text after the end");
    }
    // The byte offset is where reading stopped, which for a failure is at or just after the
    // offending byte.
    std::string error() const { return error_ + " at byte " + std::to_string(pos_); }

private:
    bool fail(const std::string& why) {
        // Only the first reason is kept, so when an outer routine fails again after an inner
        // failure the more precise message wins. For example, an unterminated key reports
        // "unterminated string" rather than "expected a key".
        if (error_.empty()) error_ = why;
        return false;
    }
    void skip() {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\n' || s_[pos_] == '\r' || s_[pos_] == '\t'))
            ++pos_;
    }
    bool literal(const char* word) {
        const std::string w = word;
        // compare clips at the end of the text, so a word cut short by the end of input also fails
        // here.
        if (s_.compare(pos_, w.size(), w) != 0) return fail("unknown word");
        pos_ += w.size();
        return true;
    }
    bool value(Json* out, int depth) {
        // Nesting deeper than 32 levels is refused before recursing further.
        if (depth > 32) return fail("nested too deeply");
        skip();
        if (pos_ >= s_.size()) return fail("unexpected end");
        const char c = s_[pos_];
        if (c == '{') return object(out, depth);
        if (c == '[') return array(out, depth);
        if (c == '"') {
            out->kind = Json::String;
            return string(&out->text);
        }
        if (c == 't' || c == 'f') {
            out->kind = Json::Bool;
            out->boolean = c == 't';
            return literal(c == 't' ? "true" : "false");
        }
        if (c == 'n') {
            out->kind = Json::Null;
            return literal("null");
        }
        // Anything else is read as a number by strtod; c_str guarantees a terminator, so strtod
        // stops at the end of the text at the latest. If no byte is consumed, the value is
        // rejected.
        const char* start = s_.c_str() + pos_;
        char* end = nullptr;
        out->number = std::strtod(start, &end);
        if (end == start) return fail("not a value");
        out->kind = Json::Number;
        pos_ += size_t(end - start);
        return true;
    }
    bool string(std::string* out) {
        // Precondition: pos_ is on the opening quote.
        ++pos_;  // the opening quote
        while (pos_ < s_.size() && s_[pos_] != '"') {
            char c = s_[pos_++];
            if (c != '\\') {
                *out += c;
                continue;
            }
            // A backslash as the very last byte ends the loop, and the check below reports the
            // string as unterminated.
            if (pos_ >= s_.size()) break;
            c = s_[pos_++];
            if (c == 'u') {
                if (pos_ + 4 > s_.size()) return fail("short \\u escape");
                const unsigned long cp = std::strtoul(s_.substr(pos_, 4).c_str(), nullptr, 16);
                pos_ += 4;
                // Only what the simulator escapes (control characters) comes
                // this way; anything else is kept as UTF-8 of its code.
                if (cp < 0x80) {
                    *out += char(cp);
                } else if (cp < 0x800) {
                    *out += char(0xC0 | (cp >> 6));
                    *out += char(0x80 | (cp & 0x3F));
                } else {
                    *out += char(0xE0 | (cp >> 12));
                    *out += char(0x80 | ((cp >> 6) & 0x3F));
                    *out += char(0x80 | (cp & 0x3F));
                }
            } else {
                *out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
            }
        }
        if (pos_ >= s_.size()) return fail("unterminated string");
        ++pos_;
        return true;
    }
    bool array(Json* out, int depth) {
        out->kind = Json::Array;
        ++pos_;
        skip();
        // An empty array is accepted here, before any element is read.
        if (pos_ < s_.size() && s_[pos_] == ']') return ++pos_, true;
        while (true) {
            // The element is created first and parsed in place, so nested values are written
            // straight into the vector.
            out->items.emplace_back();
            if (!value(&out->items.back(), depth + 1)) return false;
            skip();
            if (pos_ < s_.size() && s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < s_.size() && s_[pos_] == ']') return ++pos_, true;
            return fail("expected , or ]");
        }
    }
    bool object(Json* out, int depth) {
        out->kind = Json::Object;
        ++pos_;
        skip();
        if (pos_ < s_.size() && s_[pos_] == '}') return ++pos_, true;
        while (true) {
            skip();
            std::string key;
            if (pos_ >= s_.size() || s_[pos_] != '"' || !string(&key))
                return fail("expected a key");
            skip();
            if (pos_ >= s_.size() || s_[pos_] != ':') return fail("expected :");
            ++pos_;
            // fields[key] creates the entry before the value is parsed into it.
            if (!value(&out->fields[key], depth + 1)) return false;
            skip();
            if (pos_ < s_.size() && s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < s_.size() && s_[pos_] == '}') return ++pos_, true;
            return fail("expected , or }");
        }
    }

    const std::string& s_;
    size_t pos_ = 0;
    std::string error_;
};

bool read_json(const std::string& text, SimRun* out, std::string* error) {
    Json root;
    JsonReader reader(text);
    if (!reader.read(&root)) {
        *error = "not valid JSON: " + reader.error();
        return false;
    }
    const Json* shops = root.get("shops");
    const Json* months = root.get("months");
    if (!shops || shops->kind != Json::Array || !months || months->kind != Json::Array) {
        *error = "the JSON has no \"shops\" and \"months\" lists: not zorvelan-sim output";
        return false;
    }
    // -1 when the run names no player shop.
    const int player = int(root.num("player_shop", -1));
    for (const Json& s : shops->items) {
        ShopSeries series;
        series.name = s.str("name");
        const Json* active = s.get("active");
        // A shop is active unless "active" is present as the boolean false.
        series.active = !active || active->kind != Json::Bool || active->boolean;
        series.player = int(s.num("index", -1)) == player;
        out->shops.push_back(series);
    }
    for (const Json& m : months->items) {
        // A month without a "month" number gets its 1-based position: the third entry becomes 3.
        out->months.push_back(int(m.num("month", double(out->months.size() + 1))));
        const Json* row = m.get("shops");
        for (size_t s = 0; s < out->shops.size(); ++s) {
            // A missing or short "shops" row gives NaN for that shop's funds and sales, so every
            // series still gains one value for this month.
            const Json* cell =
                row && row->kind == Json::Array && s < row->items.size() ? &row->items[s] : nullptr;
            out->shops[s].funds.push_back(cell ? cell->num("funds") : NAN);
            out->shops[s].sales.push_back(cell ? cell->num("sales") : NAN);
        }
    }
    char seed[32];
    // %.0f prints a whole-number seed without an exponent, so 1 gives "1"; a missing seed prints
    // 0.
    std::snprintf(seed, sizeof seed, "%.0f", root.num("seed", 0));
    out->title = "mode " + std::to_string(int(root.num("mode", -1))) + " " + root.str("mode_name") +
                 ", " + root.str("difficulty_name") + ", seed " + seed;
    // funds_goal stays 0 when goals or its funds field is absent.
    if (const Json* goals = root.get("goals")) out->funds_goal = goals->num("funds", 0);
    if (const Json* outcome = root.get("outcome"); outcome && outcome->kind == Json::Object)
        out->result = outcome->str("text");
    return true;
}

// Only lines with a known prefix count; every other line is ignored.
bool read_table(const std::string& text, SimRun* out, std::string* error) {
    std::istringstream in(text);
    std::string line;
    bool in_month = false;
    while (std::getline(in, line)) {
        int a = 0, b = 0;
        // Only the first line starting with "mode " becomes the title.
        if (out->title.empty() && line.rfind("mode ", 0) == 0) {
            out->title = line;
        } else if (line.rfind("  shop ", 0) == 0 && out->months.empty()) {
            // "  shop 2* name": index, the player's mark, the name.
            ShopSeries s;
            // In "  shop 2* name" the digit is at offset 7, the player's mark at 8 and the name
            // starts at 10; these fixed offsets fit a one-digit index.
            s.player = line.size() > 8 && line[8] == '*';
            s.name = line.size() > 10 ? line.substr(10) : "";
            // A shop listed in the header but never given a row stays inactive and is left out of
            // the chart and legend.
            s.active = false;  // until a month lists it
            out->shops.push_back(s);
        } else if (std::sscanf(line.c_str(), "month %d (day %d)", &a, &b) == 2) {
            out->months.push_back(a);
            for (ShopSeries& s : out->shops) {
                s.funds.push_back(NAN);
                s.sales.push_back(NAN);
            }
            in_month = true;
        } else if (line.rfind("result: ", 0) == 0) {
            out->result = line.substr(8);
        } else if (in_month && !line.empty() && line[0] >= '0' && line[0] <= '9') {
            int shop = 0, sales = 0;
            double funds = 0;
            char mark[3] = {};
            // Reads the shop index, one or two '*' or space characters, funds, then sales; a row
            // with an index outside the listed shops is skipped.
            if (std::sscanf(line.c_str(), "%d%2[* ]%lf %d", &shop, mark, &funds, &sales) == 4 &&
                shop >= 0 && shop < int(out->shops.size())) {
                // The row fills the newest month's slot.
                out->shops[shop].funds.back() = funds;
                out->shops[shop].sales.back() = sales;
                out->shops[shop].active = true;
            }
        }
    }
    if (out->shops.empty()) {
        *error = "no shops listed: not zorvelan-sim output";
        return false;
    }
    return true;
}

}  // namespace

bool read_sim_output(const std::string& text, SimRun* out, std::string* error) {
    *out = SimRun{};
    // The first non-whitespace byte picks the reader: '{' means JSON, anything else the table.
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        *error = "the input is empty";
        return false;
    }
    const bool ok = text[first] == '{' ? read_json(text, out, error) : read_table(text, out, error);
    if (!ok) return false;
    // Either reader can succeed without a month; nothing could be drawn from that, so it is
    // refused here.
    if (out->months.empty()) {
        *error = "the run holds no month";
        return false;
    }
    return true;
}
