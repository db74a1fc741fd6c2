/*
 * Turns a scene's plain-text script into SceneCommand records and stores every scene in one binary
 * book. Compiler reads the source line by line: each nonblank line not starting with '#' is a new
 * step unless it starts with '+', command turns the line into one command, and run then checks
 * that step 0 sets a location and appends an end if the writer left it out. balloon_lines splits
 * balloon text on the break marker for both the compiler and the player. write_scene_book and
 * read_scene_book store scripts as 32-bit fields plus Shift-JIS text, and reading rechecks every
 * command with valid_command.
 */
#include "frontend/scene_script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "core/binio.h"
#include "core/paths.h"
#include "core/sjis.h"

namespace {

// Indexed by location number; an empty name marks an unused slot, which scene_location_exists
// rejects.
constexpr const char* kLocationNames[kSceneLocationSlots] = {"店外",   "店内", "",    "",    "",
                                                             "事務所", "広場", "Bar", "役場"};
// The full-width marker that starts a new balloon line.
constexpr const char* kBalloonBreak = "＠";
constexpr char kMagic[4] = {'Z', 'V', 'S', 'C'};
constexpr int kVersion = 1;
constexpr int kMaxCommands = 4000;  // per scene; far above any real script
constexpr int kMaxSpeed = 32;
// 64 tiles of 32 pixels; parse_tiles and valid_command both use this bound.
constexpr int kMaxOffset = 32 * 64;  // positions and walks, in pixels

// Emotes by the words a writer uses; numbers work too.
struct EmoteWord {
    const char* word;
    int emote;
};
// Searched after the numeric parse, so a matching word overrides any number.
constexpr EmoteWord kEmoteWords[] = {
    {"びっくり", 0}, {"はてな", 1},   {"ハート", 2}, {"怒り", 3},     {"汗", 4},    {"音符", 5},
    {"沈黙", 6},     {"ひらめき", 7}, {"涙", 8},     {"キラキラ", 9}, {"湯気", 10}, {"考え中", 13},
};

struct DirectionWord {
    const char* word;
    int direction;
};
// Numbers follow SceneActor: 0 down, 1 up, 2 left, 3 right, with both English and Japanese words.
constexpr DirectionWord kDirectionWords[] = {
    {"down", 0}, {"up", 1}, {"left", 2}, {"right", 3}, {"下", 0}, {"上", 1}, {"左", 2}, {"右", 3},
};

// Only spaces, tabs and carriage returns are stripped, so CRLF sources parse like LF ones.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Splits off the first whitespace-separated word.
std::string_view next_word(std::string_view& rest) {
    // Returns an empty word once rest is used up, which ends the argument loop in command.
    rest = trim(rest);
    size_t end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : trim(rest.substr(end));
    return word;
}

bool parse_int(std::string_view word, int* out) {
    // At most 9 characters keeps the value inside int (999999999 at most). Trailing characters, as
    // in "3x", are rejected.
    if (word.empty() || word.size() > 9) return false;
    std::string s(word);
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (*end != '\0') return false;
    *out = int(v);
    return true;
}

// A number of tiles (fractions allowed) turned into pixels.
bool parse_tiles(std::string_view word, int* pixels) {
    // Example: "1.5" gives 48 pixels and "-0.25" gives -8. The length limit and isfinite keep out
    // long strings, inf and nan, and a result past kMaxOffset (64 tiles) fails.
    if (word.empty() || word.size() > 12) return false;
    std::string s(word);
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v)) return false;
    double px = std::round(v * 32.0);
    if (std::fabs(px) > kMaxOffset) return false;
    *pixels = int(px);
    return true;
}

// Text passes only if converting it to Shift-JIS and back returns it unchanged, because the book
// stores Shift-JIS.
bool sjis_safe(const std::string& text) {
    return sjis_to_utf8(utf8_to_sjis(text)) == text;
}

// Holds one compile: the current source line for messages, which actors have been placed so far
// and whether end has been seen. out and error are written through.
struct Compiler {
    std::string_view file;
    const SceneActorNames& names;
    SceneScript* out;
    std::string* error;
    int line = 0;
    bool placed[kSceneActors] = {};
    bool ended = false;

    // Returns false so callers can write return fail(...); the message reads file:line: reason.
    bool fail(const std::string& reason) {
        *error = std::string(file) + ":" + std::to_string(line) + ": " + reason;
        return false;
    }

    // A number is taken as an index first, so an all-digit name never matches; otherwise the first
    // nonempty matching name wins.
    bool actor(std::string_view word, int* a) {
        if (word.empty()) return fail("missing actor");
        int n = 0;
        if (parse_int(word, &n)) {
            if (n < 0 || n >= kSceneActors)
                return fail("actor " + std::string(word) + " out of range (0.." +
                            std::to_string(kSceneActors - 1) + ")");
            *a = n;
            return true;
        }
        for (int i = 0; i < kSceneActors; ++i) {
            if (!names[i].empty() && names[i] == word) {
                *a = i;
                return true;
            }
        }
        return fail("unknown actor " + std::string(word));
    }

    bool placed_actor(std::string_view word, int* a) {
        if (!actor(word, a)) return false;
        // Placement is tracked in source order, so the actor needs a place on some earlier line.
        if (!placed[*a]) return fail("actor " + std::string(word) + " is used before it is placed");
        return true;
    }

    bool direction(std::string_view word, int* d) {
        if (parse_int(word, d) && *d >= 0 && *d <= 3) return true;
        for (const DirectionWord& w : kDirectionWords)
            if (word == w.word) return *d = w.direction, true;
        return fail("unknown direction '" + std::string(word) + "' (down, up, left or right)");
    }

    bool side(std::string_view word, int* above) {
        // "above" stores 1, which run_command turns into balloon_below 0.
        if (word == "above" || word == "上") return *above = 1, true;
        if (word == "below" || word == "下") return *above = 0, true;
        return fail("balloon side must be above or below, not '" + std::string(word) + "'");
    }

    bool balloon_text(std::string_view text) {
        std::string t(text);
        if (!sjis_safe(t)) return fail("text has a character Shift-JIS cannot hold");
        std::vector<std::string> lines = balloon_lines(t);
        // Breaks are counted over the whole text because balloon_lines stops at kSceneBalloonLines
        // and would silently drop an extra line. Each kept line must also fit kSceneLineBytes.
        size_t count = 1;
        for (size_t p = t.find(kBalloonBreak); p != std::string::npos;
             p = t.find(kBalloonBreak, p + 1))
            ++count;
        if (count > size_t(kSceneBalloonLines)) return fail("a balloon holds at most three lines");
        for (const std::string& l : lines)
            if (sjis_length(l) > kSceneLineBytes)
                return fail("balloon line longer than " + std::to_string(kSceneLineBytes) +
                            " Shift-JIS bytes: " + l);
        return true;
    }

    // One command (without a leading "+").
    bool command(std::string_view text, int step) {
        // Example: "Taro: hello" becomes a say by Taro, while in "say Taro a:b" a space comes
        // before the colon, so the keyword form parses it.
        SceneCommand c;
        c.step = step;
        c.line = line;
        std::string_view rest = text;
        std::string_view word = next_word(rest);

        // "Name: text" is a say.
        std::string_view head = trim(text);
        // find returns npos, the largest size_t, when a colon is absent, so min picks whichever
        // colon comes first.
        size_t colon = std::min(head.find(':'), head.find("："));
        size_t space = head.find_first_of(" \t");
        if (colon != std::string_view::npos && (space == std::string_view::npos || colon < space)) {
            std::string_view who = head.substr(0, colon);
            // The full-width colon takes three bytes in UTF-8 and the ASCII one takes a single
            // byte.
            size_t skip = head.compare(colon, 3, "：") == 0 ? 3 : 1;
            std::string_view said = trim(head.substr(colon + skip));
            c.op = kSceneSay;
            if (!placed_actor(who, &c.actor) || !balloon_text(said)) return false;
            c.text = std::string(said);
            out->commands.push_back(c);
            return true;
        }

        std::vector<std::string_view> args;
        // Say is handled before the argument split, so its text keeps its spaces.
        if (word == "say") {
            c.op = kSceneSay;
            std::string_view who = next_word(rest);
            if (!placed_actor(who, &c.actor) || !balloon_text(rest)) return false;
            c.text = std::string(rest);
            out->commands.push_back(c);
            return true;
        }
        for (std::string_view a = next_word(rest); !a.empty(); a = next_word(rest))
            args.push_back(a);
        // Checks the argument count; when it is wrong, the message gives the allowed range and the
        // count found.
        auto want = [&](size_t lo, size_t hi) {
            if (args.size() >= lo && args.size() <= hi) return true;
            return fail(std::string(word) + " takes " + std::to_string(lo) +
                        (hi > lo ? " to " + std::to_string(hi) : std::string()) +
                        " arguments, not " + std::to_string(args.size()));
        };

        if (word == "place") {
            c.op = kScenePlace;
            // With no fifth argument the balloon goes above (d 1).
            c.d = 1;
            if (!want(4, 5) || !actor(args[0], &c.actor)) return false;
            if (!parse_tiles(args[1], &c.a) || !parse_tiles(args[2], &c.b))
                return fail("place needs tile positions, not '" + std::string(args[1]) + " " +
                            std::string(args[2]) + "'");
            if (!direction(args[3], &c.c)) return false;
            if (args.size() == 5 && !side(args[4], &c.d)) return false;
            // Marked here so later lines may use this actor; nothing unplaces it.
            placed[c.actor] = true;
        } else if (word == "move") {
            c.op = kSceneMove;
            // Speed is 2 pixels per movement step when none is given; unlike positions, it is not
            // converted from tiles.
            c.c = 2;
            if (!want(3, 4) || !placed_actor(args[0], &c.actor)) return false;
            if (!parse_tiles(args[1], &c.a) || !parse_tiles(args[2], &c.b))
                return fail("move needs tile distances, not '" + std::string(args[1]) + " " +
                            std::string(args[2]) + "'");
            if (args.size() == 4 && (!parse_int(args[3], &c.c) || c.c < 1 || c.c > kMaxSpeed))
                return fail("move speed must be 1.." + std::to_string(kMaxSpeed));
        } else if (word == "face") {
            c.op = kSceneFace;
            if (!want(2, 2) || !placed_actor(args[0], &c.actor) || !direction(args[1], &c.a))
                return false;
        } else if (word == "emote") {
            c.op = kSceneEmote;
            if (!want(2, 2) || !placed_actor(args[0], &c.actor)) return false;
            // A number 0..kSceneEmotes-1 passes, and a word in kEmoteWords overrides it.
            bool known = parse_int(args[1], &c.a) && c.a >= 0 && c.a < kSceneEmotes;
            for (const EmoteWord& w : kEmoteWords)
                if (args[1] == w.word) c.a = w.emote, known = true;
            if (!known) return fail("unknown emote '" + std::string(args[1]) + "'");
        } else if (word == "balloon") {
            c.op = kSceneBalloonSide;
            if (!want(2, 2) || !placed_actor(args[0], &c.actor) || !side(args[1], &c.a))
                return false;
        } else if (word == "location") {
            c.op = kSceneLocation;
            // Fade is the default transition.
            c.b = 1;
            if (!want(1, 2)) return false;
            c.a = -1;
            int n = 0;
            if (parse_int(args[0], &n) && scene_location_exists(n)) c.a = n;
            // The name loop runs after the numeric parse, so a matching name decides.
            for (int i = 0; i < kSceneLocationSlots; ++i)
                if (scene_location_exists(i) && args[0] == kLocationNames[i]) c.a = i;
            if (c.a < 0) return fail("unknown location '" + std::string(args[0]) + "'");
            if (args.size() == 2) {
                if (args[1] == "fade")
                    c.b = 1;
                else if (args[1] == "cut")
                    c.b = 0;
                else
                    return fail("location takes fade or cut, not '" + std::string(args[1]) + "'");
            }
        } else if (word == "end") {
            c.op = kSceneEnd;
            if (!want(0, 0)) return false;
            // Recorded so run rejects any later nonblank line.
            ended = true;
        } else {
            return fail("unknown command '" + std::string(word) + "'");
        }
        out->commands.push_back(c);
        return true;
    }

    bool run(std::string_view source) {
        *out = SceneScript{};
        // step starts at -1 so the first plain line becomes step 0 and a leading '+' line is
        // rejected.
        int step = -1;
        int last_line = 0;
        while (!source.empty()) {
            size_t nl = source.find('\n');
            std::string_view raw = source.substr(0, nl);
            source = nl == std::string_view::npos ? std::string_view() : source.substr(nl + 1);
            // Blank and comment lines are counted too, so errors point at the real line.
            ++line;
            std::string_view text = trim(raw);
            if (text.empty() || text.front() == '#') continue;
            if (ended) return fail("nothing may follow end");
            last_line = line;
            bool same_step = text.front() == '+';
            if (same_step) {
                if (step < 0) return fail("'+' joins the step above, but there is none");
                text = trim(text.substr(1));
            } else {
                ++step;
            }
            if (!command(text, step)) return false;
        }
        // An empty source yields an empty script with steps 0, which scene_frame ends at once.
        if (out->commands.empty()) return true;  // a scene with no script
        bool located = false;
        for (const SceneCommand& c : out->commands)
            if (c.step == 0 && c.op == kSceneLocation) located = true;
        if (!located) {
            // The error is reported at the first command's line.
            line = out->commands.front().line;
            return fail("the first step sets no location (add: location 店内)");
        }
        // A script without end gets one in its own step after the last, at the last command's
        // line; read_scene_book drops any nonempty scene that has none.
        if (!ended) {
            SceneCommand end;
            end.op = kSceneEnd;
            end.step = step + 1;
            end.line = last_line;
            out->commands.push_back(end);
            ++step;
        }
        // steps covers indexes 0..step, and scene_frame ends the scene once s.step reaches it.
        out->steps = step + 1;
        return true;
    }
};

// Rechecks a command read from disk against the compiler's ranges, plus its step lying in
// 0..steps-1 and an actor index in range for every op.
bool valid_command(const SceneCommand& c, int steps) {
    if (c.step < 0 || c.step >= steps) return false;
    if (c.actor < 0 || c.actor >= kSceneActors) return false;
    auto dir = [](int d) { return d >= 0 && d <= 3; };
    auto flag = [](int f) { return f == 0 || f == 1; };
    auto offset = [](int px) { return px >= -kMaxOffset && px <= kMaxOffset; };
    switch (c.op) {
        case kScenePlace:
            return offset(c.a) && offset(c.b) && dir(c.c) && flag(c.d);
        case kSceneMove:
            return offset(c.a) && offset(c.b) && c.c >= 1 && c.c <= kMaxSpeed;
        case kSceneFace:
            return dir(c.a);
        case kSceneEmote:
            return c.a >= 0 && c.a < kSceneEmotes;
        case kSceneSay: {
            // Lengths are checked only on the lines balloon_lines keeps.
            std::vector<std::string> lines = balloon_lines(c.text);
            for (const std::string& l : lines)
                if (sjis_length(l) > kSceneLineBytes) return false;
            return true;
        }
        case kSceneBalloonSide:
            return flag(c.a);
        case kSceneLocation:
            return scene_location_exists(c.a) && flag(c.b);
        case kSceneEnd:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Slots 2 to 4 have empty names, so they fail like out-of-range numbers.
bool scene_location_exists(int location) {
    return location >= 0 && location < kSceneLocationSlots && kLocationNames[location][0] != '\0';
}

const char* scene_location_name(int location) {
    return scene_location_exists(location) ? kLocationNames[location] : "";
}

// Example: "A＠B" gives "A" and "B", and a trailing marker gives an empty last line. Once
// kSceneBalloonLines lines are collected the rest is dropped, and empty text gives no lines.
std::vector<std::string> balloon_lines(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    size_t start = 0;
    while (lines.size() < size_t(kSceneBalloonLines)) {
        size_t p = text.find(kBalloonBreak, start);
        lines.push_back(text.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) break;
        start = p + std::string_view(kBalloonBreak).size();
    }
    return lines;
}

// out is reset and filled as lines parse, so after a failure it holds the commands before the
// failing line, and error names that line.
bool compile_scene_source(std::string_view source, const std::string& file,
                          const SceneActorNames& names, SceneScript* out, std::string* error) {
    Compiler c{file, names, out, error};
    return c.run(source);
}

// Layout: four magic bytes, the version and the scene count, then for each scene its steps and
// command count, and for each command seven 32-bit fields and a length-prefixed Shift-JIS text.
std::vector<std::uint8_t> write_scene_book(const SceneBook& book) {
    ByteWriter w;
    w.raw(std::string_view(kMagic, 4));
    w.i32(kVersion);
    w.i32(kSceneCount);
    for (const SceneScript& s : book.scenes) {
        w.i32(s.steps);
        w.i32(int(s.commands.size()));
        for (const SceneCommand& c : s.commands) {
            for (int v : {c.op, c.step, c.actor, c.a, c.b, c.c, c.d}) w.i32(v);
            std::string sjis = utf8_to_sjis(c.text);
            w.i32(int(sjis.size()));
            w.raw(sjis);
        }
    }
    return w.bytes();
}

// Structural trouble (a wrong header, bad counts or lengths) empties the whole book and returns
// false; a command that only fails valid_command empties just its scene.
bool read_scene_book(const std::vector<std::uint8_t>& bytes, SceneBook* book) {
    *book = SceneBook{};
    ByteReader r(bytes);
    if (r.raw(4) != std::string(kMagic, 4) || r.i32() != kVersion || r.i32() != kSceneCount)
        return false;
    for (SceneScript& s : book->scenes) {
        int steps = r.i32();
        int count = r.i32();
        // count is bounded by kMaxCommands before any command is read.
        if (r.failed() || steps < 0 || count < 0 || count > kMaxCommands) {
            *book = SceneBook{};
            return false;
        }
        bool good = true;
        bool has_end = false;
        for (int i = 0; i < count; ++i) {
            SceneCommand c;
            for (int* v : {&c.op, &c.step, &c.actor, &c.a, &c.b, &c.c, &c.d}) *v = r.i32();
            int len = r.i32();
            // The length must fit the bytes left and at most kSceneBalloonLines lines of
            // kSceneLineBytes with two more bytes each for a break.
            if (r.failed() || len < 0 || size_t(len) > r.remaining() ||
                len > kSceneBalloonLines * (kSceneLineBytes + 2)) {
                *book = SceneBook{};
                return false;
            }
            c.text = sjis_to_utf8(r.raw(size_t(len)));
            // Checked against this scene's steps, which are read before its commands.
            good = good && valid_command(c, steps);
            has_end = has_end || c.op == kSceneEnd;
            s.commands.push_back(std::move(c));
        }
        s.steps = steps;
        // A damaged scene is dropped whole: half a script would strand its
        // actors on the stage. One that cannot end is damaged too.
        if (!good || (count > 0 && !has_end)) s = SceneScript{};
    }
    // Dropped scenes still count as a successful read; only a failed reader returns false here.
    return !r.failed();
}

bool load_scene_book(SceneBook* book) {
    // A missing file leaves an empty book and false; otherwise the whole file is read and parsed.
    std::ifstream in(content_path("File/data/scene.dat"), std::ios::binary);
    if (!in) {
        *book = SceneBook{};
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    return read_scene_book(bytes, book);
}
