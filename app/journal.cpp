/*
 * Writes and reads the journal's bytes. encode_journal_start frames the start with the magic, a
 * four-byte little-endian body length and the body's fingerprint. JournalEncoder appends records,
 * each a head byte of kind and pump gap, with the pointer and buttons stored as changes from the
 * previous pump. decode_journal checks the frame and fingerprint, reads the start's fields in the
 * order they were written, then replays the records and rebuilds the whole input after each.
 * Encoder and decoder must therefore agree field for field, and a record that runs past the end
 * stops the reading instead of failing it.
 */
#include "app/journal.h"

#include <array>
#include <cstring>

#include "app/interface_scale.h"
#include "core/paths.h"
#include "frontend/save_file.h"

namespace {

constexpr char kMagic[4] = {'Z', 'V', 'J', '1'};
// Written first in the start's body; the decoder refuses any other value.
constexpr int kFormat = 2;  // 2: the interface scale
// A start holds a settings record and at most one save: far below this.
constexpr std::uint32_t kStartLimit = 64u << 20;
// Longer typed text is split into several Typed records, and the decoder refuses counts outside 1
// to this.
constexpr int kTypedLimit = 64;

// The head byte: the kind in the low three bits, the pumps since the
// previous record above them (31: a number follows).
constexpr int kKindMoveSmall = 0, kKindMove = 1, kKindButtons = 2, kKindWheel = 3, kKindTyped = 4,
              kKindSeconds = 5, kKindSave = 6;
// The head's upper five bits hold gaps 0 to 30 directly; 31 means a varint of gap minus 31
// follows, so a gap of 40 stores 31 and then 9.
constexpr int kGapInline = 31;

// Seven bits per byte, low bits first, with the high bit set on every byte but the last: 300
// becomes 0xAC 0x02.
void put_varint(std::vector<std::uint8_t>& out, std::uint64_t v) {
    while (v >= 0x80) {
        out.push_back(std::uint8_t(v | 0x80));
        v >>= 7;
    }
    out.push_back(std::uint8_t(v));
}

// Maps -1 to 1, 1 to 2 and -2 to 3, so small deltas of either sign stay one varint byte.
std::uint64_t zigzag(std::int64_t v) {
    return (std::uint64_t(v) << 1) ^ std::uint64_t(v >> 63);
}
// The inverse: 3 gives 1 XOR all-ones, which is -2.
std::int64_t unzigzag(std::uint64_t v) {
    return std::int64_t(v >> 1) ^ -std::int64_t(v & 1);
}

// Little-endian, always eight bytes.
void put_u64(std::vector<std::uint8_t>& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

// Saves and settings are mostly zeros: a zero byte is followed by how many
// more zeros come after it.
void put_packed(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& bytes) {
    // The length comes first so the reader knows when to stop. {5,0,0,0,7} becomes 5, 5, 0, 2, 7,
    // and a lone zero is followed by a run of 0.
    put_varint(out, bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        out.push_back(bytes[i]);
        if (bytes[i++] != 0) continue;
        std::size_t run = 0;
        while (i < bytes.size() && bytes[i] == 0) ++run, ++i;
        put_varint(out, run);
    }
}

// The encoder and the decoder both walk this list, so its order is the order of the fields in the
// file.
template <class State>
auto input_fields(State& in) {
    return std::array{&in.mouse_x,         &in.mouse_y,       &in.wheel,
                      &in.left_pressed,    &in.left_released, &in.left_held,
                      &in.left_hold_count, &in.right_pressed, &in.right_held};
}

// Buttons in bits 0-1, ten key bits in 2-11, closed in 12 and focused in 13; the decoder refuses
// values of 1 << 14 or more.
int button_bits(const JournalInput& in) {
    return (in.buttons & 3) | (in.keys & 0x3ff) << 2 | (in.closed ? 1 << 12 : 0) |
           (in.focused ? 1 << 13 : 0);
}

// Reads the bytes front to back; any read past the end marks it short.
struct Reader {
    const std::uint8_t* p;
    const std::uint8_t* end;
    bool short_read = false;

    // Past the end it keeps returning 0, so a caller can make several reads and check short_read
    // once.
    std::uint8_t u8() {
        if (p == end) {
            short_read = true;
            return 0;
        }
        return *p++;
    }
    std::uint64_t varint() {
        std::uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t b = u8();
            v |= std::uint64_t(b & 0x7f) << shift;
            if (!(b & 0x80) || short_read) return v;
        }
        // Ten bytes that all have the continuation bit give 0 and count as a short read.
        short_read = true;  // longer than any number we write
        return 0;
    }
    std::uint64_t u64() {
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= std::uint64_t(u8()) << (8 * i);
        return v;
    }
    // The length is checked against limit before reserve, so a damaged length cannot set the size
    // of the allocation.
    bool packed(std::vector<std::uint8_t>& out, std::size_t limit) {
        const std::uint64_t n = varint();
        if (short_read || n > limit) return false;
        out.clear();
        out.reserve(n);
        while (out.size() < n) {
            const std::uint8_t b = u8();
            if (short_read) return false;
            out.push_back(b);
            if (b != 0) continue;
            const std::uint64_t run = varint();
            // A run may not carry the output past the declared length.
            if (short_read || run > n - out.size()) return false;
            out.insert(out.end(), run, 0);
        }
        return true;
    }
};

}  // namespace

// XOR each byte in and then multiply, wrapping modulo 2^64; empty input gives the offset basis.
std::uint64_t fingerprint(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

// The field order here must match decode_journal's reads; the save is only present when loaded.
std::vector<std::uint8_t> encode_journal_start(const JournalStart& s) {
    std::vector<std::uint8_t> body;
    put_varint(body, kFormat);
    for (const int v :
         {s.screen_width, s.screen_height, s.pause_when_unfocused, s.game_mode, s.difficulty})
        put_varint(body, std::uint64_t(v));
    put_varint(body, std::uint64_t(interface_scale_index(s.interface_scale)));
    put_varint(body, s.seed);
    put_varint(body, s.kit_seed);
    put_varint(body, s.loaded ? 1 : 0);
    for (const int* v : input_fields(s.input_state)) put_varint(body, zigzag(*v));
    put_packed(body, s.settings);
    if (s.loaded) put_packed(body, s.save);

    std::vector<std::uint8_t> out(kMagic, kMagic + 4);
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(body.size() >> (8 * i)));
    out.insert(out.end(), body.begin(), body.end());
    put_u64(out, fingerprint(body));
    return out;
}

// The gap is taken from the previous record, or from 0 for the first one, and is treated as
// unsigned, so pumps must never go backwards.
void JournalEncoder::head(int kind, std::int64_t pump) {
    const std::uint64_t gap = std::uint64_t(pump - last_pump_);
    last_pump_ = pump;
    out_.push_back(std::uint8_t(kind | (gap < kGapInline ? gap : kGapInline) << 3));
    if (gap >= kGapInline) put_varint(out_, gap - kGapInline);
}

void JournalEncoder::varint(std::uint64_t v) {
    put_varint(out_, v);
}

// Writes a record only for what changed, in the order move, buttons, wheel, typed; an unchanged
// pump writes nothing.
void JournalEncoder::input(std::int64_t pump, const JournalInput& now, double wheel,
                           const std::string& typed, int tick) {
    const int dx = now.mouse_x - last_.mouse_x, dy = now.mouse_y - last_.mouse_y;
    if (dx != 0 || dy != 0) {
        // Each delta fits a nibble biased by 8: dx -3 and dy 5 give (5 << 4) | 13 = 0x5D.
        if (dx >= -8 && dx < 8 && dy >= -8 && dy < 8) {
            head(kKindMoveSmall, pump);
            out_.push_back(std::uint8_t((dx + 8) << 4 | (dy + 8)));
        } else {
            head(kKindMove, pump);
            varint(zigzag(dx));
            varint(zigzag(dy));
        }
    }
    if (button_bits(now) != button_bits(last_)) {
        head(kKindButtons, pump);
        varint(std::uint64_t(button_bits(now)));
        varint(std::uint64_t(tick));
    }
    if (wheel != 0) {
        head(kKindWheel, pump);
        std::uint64_t bits = 0;
        // The double's raw bits are stored, so a replay gets exactly the same value.
        std::memcpy(&bits, &wheel, sizeof bits);
        put_u64(out_, bits);
    }
    for (std::size_t at = 0; at < typed.size(); at += kTypedLimit) {
        const std::string part = typed.substr(at, kTypedLimit);
        head(kKindTyped, pump);
        varint(part.size());
        out_.insert(out_.end(), part.begin(), part.end());
    }
    // Only input updates last_, so seconds and save records leave the movement deltas alone.
    last_ = now;
}

void JournalEncoder::seconds(std::int64_t pump, int seconds) {
    head(kKindSeconds, pump);
    varint(std::uint64_t(seconds));
}

void JournalEncoder::save(std::int64_t pump, int tick, std::uint64_t print) {
    head(kKindSave, pump);
    varint(std::uint64_t(tick));
    put_u64(out_, print);
}

// last_ and last_pump_ are kept, so each take's bytes carry on from the previous take and must be
// appended after them.
std::vector<std::uint8_t> JournalEncoder::take() {
    std::vector<std::uint8_t> out;
    out.swap(out_);
    return out;
}

bool decode_journal(const std::vector<std::uint8_t>& bytes, Journal* out, std::string* why) {
    auto refuse = [&](const std::string& reason) {
        *why = reason;
        return false;
    };
    *out = Journal{};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kMagic, 4) != 0)
        return refuse("this is not a Zorvelan journal");
    std::uint32_t length = 0;
    for (int i = 0; i < 4; ++i) length |= std::uint32_t(bytes[4 + i]) << (8 * i);
    // The length cap is applied before any arithmetic, and the bytes must hold the 8-byte header,
    // the body and the 8-byte fingerprint.
    if (length > kStartLimit || bytes.size() < 8 + std::size_t(length) + 8)
        return refuse("the journal's start is cut short or damaged");
    const std::vector<std::uint8_t> body(bytes.begin() + 8, bytes.begin() + 8 + length);
    // After the fingerprint is read, this reader points at the first record, and it is reused
    // below.
    Reader print{bytes.data() + 8 + length, bytes.data() + bytes.size()};
    if (print.u64() != fingerprint(body))
        return refuse("the journal's start is damaged (its fingerprint does not match)");

    Reader r{body.data(), body.data() + body.size()};
    JournalStart& s = out->start;
    if (r.varint() != std::uint64_t(kFormat))
        return refuse("the journal was written by another version of the game");
    int* fields[] = {&s.screen_width, &s.screen_height, &s.pause_when_unfocused, &s.game_mode,
                     &s.difficulty};
    for (int* f : fields) *f = int(r.varint());
    const std::uint64_t scale = r.varint();
    if (scale < std::uint64_t(kInterfaceScaleCount)) s.interface_scale = kInterfaceScales[scale];
    s.seed = std::uint32_t(r.varint());
    s.kit_seed = std::uint32_t(r.varint());
    s.loaded = r.varint() == 1;
    for (int* v : input_fields(s.input_state)) *v = int(unzigzag(r.varint()));
    // Settings are capped at 1 MiB; the save is read only when loaded, because && stops early.
    const bool packed =
        r.packed(s.settings, 1 << 20) && (!s.loaded || r.packed(s.save, std::size_t(kStartLimit)));
    // The body must be used up exactly, and every value must lie in the ranges a start can have.
    if (!packed || r.short_read || r.p != r.end || s.screen_width < 320 || s.screen_width > 16384 ||
        s.screen_height < 240 || s.screen_height > 16384 || s.game_mode < 0 || s.game_mode > 17 ||
        s.difficulty < 0 || s.difficulty > 3 || s.pause_when_unfocused > 1 ||
        scale >= std::uint64_t(kInterfaceScaleCount))
        return refuse("the journal's start holds values no game starts from");

    Reader rec{print.p, print.end};
    // Starts from JournalInput's defaults, the same as the encoder's last_, so the deltas only
    // line up when the encoder also began fresh.
    JournalInput now;
    std::int64_t pump = 0;
    while (rec.p != rec.end) {
        const std::uint8_t* record_start = rec.p;
        JournalRecord x;
        const std::uint8_t headb = rec.u8();
        std::uint64_t gap = headb >> 3;
        if (gap == kGapInline) gap += rec.varint();
        const int kind = headb & 7;
        // Gaps of 2^40 or more count as damage.
        bool ok = gap < (std::uint64_t(1) << 40);
        x.pump = pump + std::int64_t(gap);
        switch (kind) {
            case kKindMoveSmall: {
                const std::uint8_t d = rec.u8();
                // Undoes the nibble bias: 0x5D gives 5 - 8 = -3 and 13 - 8 = 5.
                now.mouse_x += (d >> 4) - 8;
                now.mouse_y += (d & 15) - 8;
                x.kind = JournalRecord::Move;
                break;
            }
            case kKindMove:
                now.mouse_x += int(unzigzag(rec.varint()));
                now.mouse_y += int(unzigzag(rec.varint()));
                x.kind = JournalRecord::Move;
                break;
            case kKindButtons: {
                const std::uint64_t bits = rec.varint();
                ok = ok && bits < (1 << 14);
                now.buttons = int(bits & 3);
                now.keys = int(bits >> 2 & 0x3ff);
                now.closed = (bits >> 12 & 1) != 0;
                now.focused = (bits >> 13 & 1) != 0;
                x.kind = JournalRecord::Buttons;
                x.tick = int(rec.varint());
                break;
            }
            case kKindWheel: {
                const std::uint64_t bits = rec.u64();
                std::memcpy(&x.wheel, &bits, sizeof bits);
                // The self-comparison fails for NaN.
                ok = ok && x.wheel == x.wheel && x.wheel > -1e6 && x.wheel < 1e6;
                x.kind = JournalRecord::Wheel;
                break;
            }
            case kKindTyped: {
                const std::uint64_t n = rec.varint();
                ok = ok && n >= 1 && n <= std::uint64_t(kTypedLimit);
                for (std::uint64_t i = 0; ok && i < n; ++i) {
                    const char ch = char(rec.u8());
                    // Only digits, backspace, newline and escape are allowed; the loop stops at
                    // the first other character.
                    ok = (ch >= '0' && ch <= '9') || ch == '\b' || ch == '\n' || ch == '\x1b';
                    x.typed += ch;
                }
                x.kind = JournalRecord::Typed;
                break;
            }
            case kKindSeconds:
                x.seconds = int(rec.varint());
                x.kind = JournalRecord::Seconds;
                break;
            case kKindSave:
                x.tick = int(rec.varint());
                x.save_print = rec.u64();
                x.kind = JournalRecord::Save;
                break;
            default:
                ok = false;
        }
        // A short read is checked before the damage test, so a record that breaks off at the end
        // is dropped and not reported as damage.
        if (rec.short_read) {
            // Written up to here when the game stopped: keep what came before.
            out->cut_short = true;
            rec.p = record_start;
            break;
        }
        // The rebuilt pointer must stay within 0 to the screen's width and height, both ends
        // included.
        if (!ok || now.mouse_x < 0 || now.mouse_y < 0 || now.mouse_x > s.screen_width ||
            now.mouse_y > s.screen_height)
            return refuse("the journal is damaged after " + std::to_string(out->records.size()) +
                          " records");
        // Every record carries the whole input as of that point, not just the change.
        x.input = now;
        pump = x.pump;
        out->records.push_back(std::move(x));
    }
    return true;
}

std::string journal_path(const std::string& save_file_name) {
    std::string stem = save_file_name;
    // Only a name longer than ".dat" loses the suffix: "a.dat" becomes "a.journal", while ".dat"
    // becomes ".dat.journal".
    if (stem.size() > 4 && stem.ends_with(".dat")) stem.resize(stem.size() - 4);
    return player_path(stem + ".journal");
}
