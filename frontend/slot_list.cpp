/*
 * Builds the continue list from a folder of save files without loading any game. read_slot_list
 * reads each "*.dat" file's first 48 bytes and its size, and lets summarise_slot fill in the
 * summary and mark damaged files. slot_name_time turns each file name into a sortable start time,
 * so the list runs oldest first. slot_rows then walks that list backwards into display rows,
 * newest first, and each row keeps its index into the list.
 */
#include "frontend/slot_list.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "company/modes.h"
#include "core/paths.h"
#include "core/sjis.h"
#include "world/hunter.h"
#include "world/shop.h"

namespace {

// The summary is seven 32-bit values at offsets 0..24 and the hunter slot count at offset 44; a
// file with fewer bytes than this is damaged.
constexpr std::size_t kHeadBytes = 48;

// Little-endian: bytes FF FF FF FF give -1 once cast back to int, which is the victory code's
// undecided value.
int read_i32(const unsigned char* p) {
    std::uint32_t v = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) |
                      (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
    return static_cast<int>(v);
}

// Reads "%d" from s at *i; false unless at least one digit is there.
bool read_number(const std::string& s, std::size_t* i, int max_digits, long long* out) {
    long long v = 0;
    int digits = 0;
    // The digit cap makes a fixed-width field stop at its width; digits past the cap are left for
    // the caller, which then finds no separator.
    while (*i < s.size() && s[*i] >= '0' && s[*i] <= '9' && digits < max_digits) {
        v = v * 10 + (s[*i] - '0');
        ++*i;
        ++digits;
    }
    *out = v;
    return digits > 0;
}

// "%2d": a blank and one digit, or two digits.
bool read_two(const std::string& s, std::size_t* i, long long* out) {
    if (*i + 2 > s.size()) return false;
    const char a = s[*i], b = s[*i + 1];
    if (b < '0' || b > '9') return false;
    // " 9" and "09" both give 9; "9 " fails because the second character must be a digit.
    if (a == ' ') {
        *out = b - '0';
    } else if (a >= '0' && a <= '9') {
        *out = (a - '0') * 10 + (b - '0');
    } else {
        return false;
    }
    *i += 2;
    return true;
}

}  // namespace

namespace {

// "2026-12-16_183507.dat", the names this build gives: the real month.
long long dashed_name_time(const std::string& name) {
    // The form yyyy-mm-dd_hhmmss is 17 characters, and ".dat" brings the name to 21.
    if (name.size() != 21 || name[4] != '-' || name[7] != '-' || name[10] != '_') return -1;
    long long v[6];
    const std::size_t at[6] = {0, 5, 8, 11, 13, 15}, width[6] = {4, 2, 2, 2, 2, 2};
    for (int k = 0; k < 6; ++k) {
        std::size_t i = at[k];
        // Requiring i to land exactly at the field's end rejects a field that holds a blank or a
        // sign, because read_number stops at the first non-digit.
        if (!read_number(name, &i, int(width[k]), &v[k]) || i != at[k] + width[k]) return -1;
    }
    if (name.compare(17, std::string::npos, ".dat") != 0) return -1;
    // This form counts months from 1, so storing month - 1 makes it comparable with the older
    // form, whose month starts at 0; a name with month 03 is stored as 2.
    const long long month = v[1] - 1;
    if (month < 0 || month > 11 || v[2] < 1 || v[2] > 31 || v[3] > 23 || v[4] > 59 || v[5] > 60)
        return -1;
    // Each field takes two decimal places below the year, so comparing two numbers compares year,
    // then month, day, hour, minute and second.
    return ((((v[0] * 100 + month) * 100 + v[2]) * 100 + v[3]) * 100 + v[4]) * 100 + v[5];
}

// A file name as the list can show it: the name is the player's or the
// file system's, not ours, so bytes that are no text (a control character,
// broken UTF-8) become '?', and a long name is cut to the row.
std::string shown_file_name(const std::string& name) {
    constexpr int kShownBytes = 44;
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        // The lead byte gives the sequence length; C0, C1 and F5..FF start no UTF-8 sequence and
        // become '?'.
        std::size_t len = c < 0x80                ? 1
                          : c >= 0xC2 && c < 0xE0 ? 2
                          : c >= 0xE0 && c < 0xF0 ? 3
                          : c >= 0xF0 && c < 0xF5 ? 4
                                                  : 0;
        // Each following byte must be 10xxxxxx and lie inside the name; otherwise only the lead
        // byte turns into '?' and the rest are judged again on their own.
        for (std::size_t k = 1; k < len; ++k)
            if (i + k >= name.size() || (static_cast<unsigned char>(name[i + k]) & 0xC0) != 0x80)
                len = 0;
        if (len == 0 || (len == 1 && (c < 0x20 || c == 0x7F))) {
            out += '?';
            ++i;
        } else {
            out.append(name, i, len);
            i += len;
        }
    }
    // The name is measured with sjis_length against 44; a longer one is cut to 42 so that the
    // ellipsis still fits the row.
    if (sjis_length(out) <= kShownBytes) return out;
    return sjis_cut(out, kShownBytes - 2) + "…";
}

}  // namespace

long long slot_name_time(const std::string& name) {
    // The dashed form is tried first; only a name it refuses is read as the older form.
    if (const long long t = dashed_name_time(name); t >= 0) return t;
    // The older "%d_%d_%d_%2d%2d%2d.dat", the month from 0.
    std::size_t i = 0;
    long long year, month, day, h, m, s;
    if (!read_number(name, &i, 6, &year) || i >= name.size() || name[i++] != '_') return -1;
    if (!read_number(name, &i, 2, &month) || i >= name.size() || name[i++] != '_') return -1;
    if (!read_number(name, &i, 2, &day) || i >= name.size() || name[i++] != '_') return -1;
    if (!read_two(name, &i, &h) || !read_two(name, &i, &m) || !read_two(name, &i, &s)) return -1;
    if (name.compare(i, std::string::npos, ".dat") != 0) return -1;
    // No subtraction here: this month already counts from 0, so 11 is the last one.
    if (month > 11 || day < 1 || day > 31 || h > 23 || m > 59 || s > 60) return -1;
    return ((((year * 100 + month) * 100 + day) * 100 + h) * 100 + m) * 100 + s;
}

void summarise_slot(SAVE_RABEL::DATA& d, const unsigned char* head, std::size_t head_size,
                    long long file_size) {
    // The file is marked damaged first, so every early return leaves it that way; only a check
    // that passes to the end clears the mark.
    d.damaged = 1;
    if (head_size < kHeadBytes) return;
    d.player_shop = read_i32(head + 0);
    d.difficulty = read_i32(head + 4);
    d.game_mode = read_i32(head + 8);
    d.day = read_i32(head + 12);
    d.play_seconds = read_i32(head + 16);
    d.victory_code = read_i32(head + 20);
    d.reserved = read_i32(head + 24);
    // Offsets 28..43 are not part of the summary.
    const int hunter_slots = read_i32(head + 44);
    const bool bounded = d.player_shop >= 0 && d.player_shop < 5 && d.difficulty >= 0 &&
                         d.difficulty < kDifficultyCount && d.game_mode >= 0 &&
                         d.game_mode < kModeCount && d.day >= 0 && d.day <= kMaxSaveDay &&
                         d.play_seconds >= 0 && d.play_seconds <= kMaxPlaySeconds &&
                         d.victory_code >= -1 && hunter_slots >= 0 && hunter_slots <= kHunterSlots;
    if (!bounded) {
        // Nothing of a damaged summary is shown.
        d.player_shop = d.difficulty = d.game_mode = d.day = d.play_seconds = 0;
        d.victory_code = -1;
        return;
    }
    // The size is fixed by the summary up to the log, whose entries all
    // have the same size.
    const long long base = save_file_size(d.day, hunter_slots, 0);
    // entry is the size one more log entry adds, so a file with k entries is base + k * entry
    // long; with base 1000 and entry 12, a size of 1036 passes and 1040 fails.
    const long long entry = save_file_size(d.day, hunter_slots, 1) - base;
    if (file_size < base || entry <= 0 || (file_size - base) % entry != 0) {
        d.player_shop = d.difficulty = d.game_mode = d.day = d.play_seconds = 0;
        d.victory_code = -1;
        return;
    }
    d.damaged = 0;
}

std::vector<SAVE_RABEL::DATA> read_slot_list(const std::string& folder) {
    struct Found {
        long long time;
        SAVE_RABEL::DATA d;
    };
    std::vector<Found> found;
    std::error_code ec;
    // The error_code overloads end the walk at the first error instead of throwing, so a folder
    // that can't be opened gives an empty list.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::filesystem::path& p = it->path();
        if (p.extension() != ".dat") continue;
        Found f;
        f.d.file_name = p.filename().string();
        // A name in neither form gives -1, so such files sort before all the game's own.
        f.time = slot_name_time(f.d.file_name);
        unsigned char head[kHeadBytes];
        std::size_t got = 0;
        long long size = -1;
        // A folder, FIFO or device named like a save is shown as damaged
        // and never opened (a FIFO would block the read).
        if (it->is_regular_file(ec)) {
            std::ifstream in(p, std::ios::binary);
            if (in) {
                in.read(reinterpret_cast<char*>(head), kHeadBytes);
                // For a file shorter than 48 bytes, gcount is below 48 and the read sets failbit,
                // so tellg then gives -1; the head size alone already marks the file damaged.
                got = std::size_t(in.gcount());
                in.seekg(0, std::ios::end);
                size = static_cast<long long>(in.tellg());
            }
        }
        summarise_slot(f.d, head, got, size);
        struct stat st {};
        if (::stat(p.c_str(), &st) == 0) f.d.saved_time = st.st_mtime;
        found.push_back(std::move(f));
    }
    // When times are equal, as for all foreign names, the file name decides, so the order does not
    // depend on the file system.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.time != b.time) return a.time < b.time;
        return a.d.file_name < b.d.file_name;
    });
    std::vector<SAVE_RABEL::DATA> out;
    out.reserve(found.size());
    for (Found& f : found) out.push_back(std::move(f.d));
    return out;
}

void list_slots_quickly(SlotList& list) {
    // Replaces the whole list, so rows built from the old list point at wrong entries until they
    // are rebuilt.
    list.slots = read_slot_list(player_folder());
}

std::vector<SlotRow> slot_rows(const std::vector<SAVE_RABEL::DATA>& slots) {
    std::vector<SlotRow> rows;
    // Runs from the last, newest entry to the first; slot keeps the list index so that a chosen
    // row can find its file.
    for (int i = int(slots.size()) - 1; i >= 0; --i) {
        const SAVE_RABEL::DATA& d = slots[i];
        SlotRow r;
        r.slot = i;
        r.damaged = d.damaged != 0;
        const long long t = slot_name_time(d.file_name);
        // The modification time is preferred; the name's start time is used only when saved_time
        // is negative.
        if (d.saved_time >= 0) {
            const std::time_t when = static_cast<std::time_t>(d.saved_time);
            std::tm local{};
            localtime_r(&when, &local);
            char at[40];
            std::snprintf(at, sizeof at, "%04d/%02d/%02d %02d:%02d", local.tm_year + 1900,
                          local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
            r.saved_at = at;
        } else if (t >= 0) {
            char at[40];
            // Unpacks the slot_name_time number: t / 10^10 is the year, each later field sits two
            // decimal places lower, and the month gets its 1 back.
            std::snprintf(at, sizeof at, "%04lld/%02lld/%02lld %02lld:%02lld", t / 10000000000LL,
                          t / 100000000 % 100 + 1, t / 1000000 % 100, t / 10000 % 100,
                          t / 100 % 100);
            r.saved_at = at;
        }
        if (!r.damaged) {
            r.decided = d.victory_code != -1;
            r.mode = d.game_mode;
            r.player_shop = d.player_shop;
            r.mode_name = mode_name(d.game_mode);
            r.difficulty = difficulty_name(d.difficulty);
            // The day is stored from 0, so a stored 0 shows as day 1.
            r.day = std::to_string(d.day + 1) + "日目";
            char pt[40];
            // 3723 seconds show as "1:2:3"; hours are taken modulo 60.
            std::snprintf(pt, sizeof pt, "%d:%d:%d", d.play_seconds / 3600 % 60,
                          d.play_seconds / 60 % 60, d.play_seconds % 60);
            r.play_time = pt;
        } else {
            r.mode_name = "壊れたデータ";
            r.file_name = shown_file_name(d.file_name);
        }
        rows.push_back(std::move(r));
    }
    return rows;
}
