#include "app/system_record.h"

#include <algorithm>

#include "core/binio.h"
#include "core/paths.h"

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

int music_level_from_percent(int percent) { return percent * percent * 256 / 10000; }

int load_system_record(SystemRecord& r) {
    enter_program_folder();
    std::vector<std::uint8_t> bytes;
    // A file of the wrong size is treated like a missing one: reading a
    // truncated profile field by field would leave the window at 0 x 0.
    if (!read_file(kSystemFilePath, &bytes) || !decode_system_record(bytes, r)) {
        set_default_settings(r);
        return -1;
    }
    r.music_level = music_level_from_percent(r.bgm_volume);
    return 1;
}

int save_system_record(const SystemRecord& r) {
    enter_program_folder();
    return write_file_atomically(kSystemFilePath, encode_system_record(r)) ? 1 : -1;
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
