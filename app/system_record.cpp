#include "app/system_record.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "core/binio.h"
#include "core/paths.h"

namespace {
// The files the game writes into its save folder: the settings and the
// saves. Anything else there belongs to the player.
bool is_game_file(const std::string& name) {
    const std::string ext = ".dat";
    return name == kSystemFileName ||
           (name.size() > ext.size() &&
            name.compare(name.size() - ext.size(), ext.size(), ext) == 0);
}
// The bytes the settings file holds as far as this run knows (empty when
// unknown), and where that file is: a save writes the file only when the
// record differs.
struct KnownFile {
    std::string path;
    std::vector<std::uint8_t> bytes;
};
KnownFile& known_file() {
    static KnownFile known;
    return known;
}
void remember_file(std::vector<std::uint8_t> bytes) {
    known_file() = {system_record_path(), std::move(bytes)};
}
}  // namespace

SystemRecord& system_record() {
    static SystemRecord record;
    return record;
}

std::vector<std::uint8_t> encode_system_record(const SystemRecord& r) {
    ByteWriter w;
    w.i32s(r.help_pages_read);
    w.i32(r.reserved);
    w.i32(r.bonus_code_entered);
    w.i32s(r.medal_earned);
    w.i32s(r.all_time);
    for (const auto& row : r.mode_records) w.i32s(row);
    w.i32s(r.tactic_uses);
    w.i32s(r.weapon_best_improvement);
    w.i32s(r.weapon_units_made);
    w.i32s(r.weapon_times_developed);
    w.i32(r.best_difficulty_won);
    for (std::uint8_t v : r.mode_unlocked) w.u8(v);
    w.i32s(r.wins_by_type);
    w.i32(r.window_width);
    w.i32(r.window_height);
    w.i32(r.bgm_volume);
    w.i32(r.se_volume);
    w.i32(r.full_screen);
    w.i32(r.use_video_ram);
    w.i32(r.speed_setting);
    return w.bytes();
}

bool decode_system_record(const std::vector<std::uint8_t>& bytes, SystemRecord& out) {
    if (bytes.size() != size_t(kSystemFileSize)) return false;
    SystemRecord r = out;
    ByteReader in(bytes);
    in.i32s(r.help_pages_read);
    r.reserved = in.i32();
    r.bonus_code_entered = in.i32();
    in.i32s(r.medal_earned);
    in.i32s(r.all_time);
    for (auto& row : r.mode_records) in.i32s(row);
    in.i32s(r.tactic_uses);
    in.i32s(r.weapon_best_improvement);
    in.i32s(r.weapon_units_made);
    in.i32s(r.weapon_times_developed);
    r.best_difficulty_won = in.i32();
    for (std::uint8_t& v : r.mode_unlocked) v = in.u8();
    in.i32s(r.wins_by_type);
    r.window_width = in.i32();
    r.window_height = in.i32();
    r.bgm_volume = in.i32();
    r.se_volume = in.i32();
    r.full_screen = in.i32();
    r.use_video_ram = in.i32();
    r.speed_setting = in.i32();
    if (in.failed()) return false;
    out = r;
    return true;
}

void set_default_settings(SystemRecord& r) {
    r.window_width = 1024;
    r.window_height = 768;
    r.bgm_volume = 50;
    r.se_volume = 50;
    r.full_screen = 0;
    r.use_video_ram = 0;
    r.speed_setting = 32;
    r.music_level = music_level_from_percent(50);
}

int music_level_from_percent(int percent) {
    const int p = std::clamp(percent, 0, 100);
    return p * p * 256 / 10000;
}

namespace {

// Counts the values of a check that fell back to their defaults.
struct Checker {
    int reset = 0;
    void field(std::int32_t& v, bool ok, std::int32_t fallback) {
        if (!ok) {
            v = fallback;
            ++reset;
        }
    }
    // Each value of an array on its own: one bad counter does not cost the
    // player the others.
    template <size_t N, class Ok>
    void each(std::int32_t (&a)[N], Ok ok) {
        for (std::int32_t& v : a) field(v, ok(v), 0);
    }
};

bool flag(std::int32_t v) {
    return v == 0 || v == 1;
}
bool count(std::int32_t v) {
    return v >= 0;
}

// The widths the configuration screen offers, each with its 4:3 and 16:9
// heights.
bool offered_width(std::int32_t w) {
    return w == 1024 || w == 1280 || w == 1440 || w == 1600 || w == 1920;
}

bool power_of_two_speed(std::int32_t v) {
    return v >= 1 && v <= 64 && (v & (v - 1)) == 0;
}

// The best-results columns that hold a difficulty (1 + index, 0 = never).
constexpr int kRecordDifficultyColumn = 17;
constexpr int kUnusedRecordRow = 18;

std::string& pending_notice() {
    static std::string notice;
    return notice;
}

// Set when a damaged settings file could not be moved aside: writing the
// defaults over it would lose what it holds.
bool& keep_damaged_file() {
    static bool keep = false;
    return keep;
}

}  // namespace

bool move_aside(const std::string& path) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".damaged-" + stamp;
    for (int n = 1; n < 100; ++n) {
        const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
        struct stat st;
        if (::lstat(name.c_str(), &st) == 0 || errno != ENOENT) continue;
        return std::rename(path.c_str(), name.c_str()) == 0;
    }
    return false;
}

int check_system_record(SystemRecord& r) {
    Checker c;
    // `reserved` is never read by the game and may hold anything; so may
    // `weapon_best_improvement`, which the game only shows.
    c.each(r.help_pages_read, flag);
    c.field(r.bonus_code_entered, flag(r.bonus_code_entered), 0);
    c.each(r.medal_earned, count);
    c.each(r.all_time, count);
    for (int row = 0; row < 20; ++row) {
        if (row == kUnusedRecordRow) continue;
        for (int col = 0; col < 18; ++col) {
            std::int32_t& v = r.mode_records[row][col];
            const bool ok = col == kRecordDifficultyColumn ? v >= 0 && v <= 4 : v >= 0;
            c.field(v, ok, 0);
        }
    }
    c.each(r.tactic_uses, count);
    c.each(r.weapon_units_made, count);
    c.each(r.weapon_times_developed, count);
    c.field(r.best_difficulty_won, r.best_difficulty_won >= 0 && r.best_difficulty_won <= 4, 0);
    for (int m = 0; m < 18; ++m) {
        // Mode 0 is always open: a profile without it would offer no game.
        const std::uint8_t fallback = m == 0 ? 1 : 0;
        const bool ok = m == 0 ? r.mode_unlocked[m] == 1 : r.mode_unlocked[m] <= 1;
        if (!ok) {
            r.mode_unlocked[m] = fallback;
            ++c.reset;
        }
    }
    c.each(r.wins_by_type, count);

    c.field(r.window_width, offered_width(r.window_width), 1024);
    const std::int32_t w = r.window_width;
    c.field(r.window_height, r.window_height == w / 4 * 3 || r.window_height == w / 16 * 9,
            w / 4 * 3);
    c.field(r.bgm_volume, r.bgm_volume >= 0 && r.bgm_volume <= 100, 50);
    c.field(r.se_volume, r.se_volume >= 0 && r.se_volume <= 100, 50);
    c.field(r.full_screen, flag(r.full_screen), 0);
    c.field(r.use_video_ram, flag(r.use_video_ram), 0);
    c.field(r.speed_setting, power_of_two_speed(r.speed_setting), 32);
    return c.reset;
}

int load_system_record(SystemRecord& r) {
    keep_damaged_file() = false;
    known_file() = {};
    remove_stale_temporary_files(player_folder(), &is_game_file);
    const std::string path = system_record_path();
    std::vector<std::uint8_t> bytes;
    // Never more than the format holds: a link to a device that never ends
    // must not fill the memory.
    if (read_file(path, &bytes, kSystemFileSize) && decode_system_record(bytes, r)) {
        check_system_record(r);
        r.music_level = music_level_from_percent(r.bgm_volume);
        remember_file(std::move(bytes));
        return 1;
    }
    set_default_settings(r);
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) return -1;  // a first start
    // Something is there and it is not a settings file we can read. It may
    // still hold the player's medals and records (cut short, one byte too
    // many): keep it under another name, never write over it.
    if (move_aside(path)) {
        pending_notice() =
            "設定ファイルが壊れていました--初期設定で始めます--元のファイルは別名で残しました";
    } else {
        keep_damaged_file() = true;
        pending_notice() =
            "設定ファイルが壊れていました--元のファイルを守るため--今回の設定は保存しません";
    }
    return -1;
}

int save_system_record(const SystemRecord& r) {
    if (keep_damaged_file()) return -1;
    std::vector<std::uint8_t> bytes = encode_system_record(r);
    if (!write_file_atomically(system_record_path(), bytes)) return -1;
    remember_file(std::move(bytes));
    return 1;
}

bool system_record_changed(const SystemRecord& r, std::vector<std::uint8_t>* bytes) {
    if (keep_damaged_file()) return false;
    *bytes = encode_system_record(r);
    return *bytes != known_file().bytes || system_record_path() != known_file().path;
}

std::string system_record_path() {
    return player_path(kSystemFileName);
}

void note_system_record_written(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    known_file() = {path, bytes};
}

std::string take_settings_notice() {
    std::string notice;
    notice.swap(pending_notice());
    return notice;
}

void derive_screen_size(SystemRecord& r, int desktop_width, int desktop_height) {
    if (r.full_screen == 1) {
        r.screen_width = desktop_width;
        r.screen_height = desktop_height;
    } else {
        // A profile holding no usable size (hand-edited or damaged) opens the
        // default window rather than one of zero pixels.
        int w = r.window_width > 0 ? r.window_width : 1024;
        int h = r.window_height > 0 ? r.window_height : 768;
        r.screen_width = std::min(w, desktop_width);
        r.screen_height = std::min(h, desktop_height);
    }
    r.wide_aspect = (r.screen_width / 4 != r.screen_height / 3) ? 1 : 0;
}
