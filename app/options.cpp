/*
 * Reads and writes the player's options as key=value text, and keeps the process-wide Options and
 * a one-shot notice in function-local statics. load_options resets to the defaults and reads the
 * file through read_file under kOptionsFileLimit. It then decodes the text into a scratch Options,
 * which replaces o only when every line passes. Otherwise the damaged file is moved aside and a
 * notice is left for take_options_notice to hand out once. save_options writes the text of
 * encode_options through write_file_atomically.
 */
#include "app/options.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <string_view>
#include <vector>

#include "app/interface_scale.h"
#include "app/system_record.h"
#include "core/binio.h"
#include "core/paths.h"

namespace {

// A function-local static, so the notice exists whichever of load_options or take_options_notice
// touches it first.
std::string& pending_notice() {
    static std::string notice;
    return notice;
}

// A whole decimal number in [lo, hi], nothing else on the value.
bool parse_int(std::string_view v, int lo, int hi, int* out) {
    int n = 0;
    // from_chars stops at the first character that is not a digit; comparing end with the view's
    // end refuses trailing text such as "1x". Example: "2" for pause_when_unfocused fails on n >
    // hi, and *out is left unchanged.
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || end != v.data() + v.size() || n < lo || n > hi) return false;
    *out = n;
    return true;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // '\r' is dropped at the end, so a file with CRLF line endings reads the same as one with LF.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Takes one "key=value" into o. False for a known key with a bad value.
bool take(std::string_view key, std::string_view value, Options& o) {
    if (key == "pause_when_unfocused") return parse_int(value, 0, 1, &o.pause_when_unfocused);
    if (key == "interface_scale") return parse_interface_scale(value, &o.interface_scale);
    return true;  // another build's option: not ours to judge
}

}  // namespace

Options& options() {
    static Options o;
    return o;
}

std::string encode_options(const Options& o) {
    std::string s = "# Zorvelan options (key=value)\n";
    s += "pause_when_unfocused=" + std::to_string(o.pause_when_unfocused) + "\n";
    s += "interface_scale=" + interface_scale_text(o.interface_scale) + "\n";
    return s;
}

bool decode_options(const std::string& text, Options& o) {
    if (text.size() > kOptionsFileLimit) return false;
    // Parsing goes into a default-built copy, so a file that fails halfway leaves o untouched, and
    // keys absent from the file take their defaults.
    Options read;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t nl = rest.find('\n');
        const std::string_view line = trim(rest.substr(0, nl));
        // With no newline left, the rest is taken whole, so a last line without a trailing newline
        // is still read.
        rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
        // Comment lines are skipped before the control-character check below, so only key=value
        // lines are held to it.
        if (line.empty() || line.front() == '#') continue;
        for (const char ch : line)
            if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t') return false;
        const std::size_t eq = line.find('=');
        // eq == 0 refuses an empty key such as "=1"; an empty value is passed on and judged by the
        // key's own parser.
        if (eq == std::string_view::npos || eq == 0) return false;
        if (!take(trim(line.substr(0, eq)), trim(line.substr(eq + 1)), read)) return false;
    }
    o = read;
    return true;
}

int load_options(Options& o) {
    o = Options{};
    const std::string path = player_path(kOptionsFileName);
    std::vector<std::uint8_t> bytes;
    if (read_file(path, &bytes, kOptionsFileLimit) &&
        decode_options(std::string(bytes.begin(), bytes.end()), o))
        return 1;
    struct stat st;
    // Only a path that does not exist counts as never written. lstat does not follow a final link,
    // so a dangling link, an unreadable file or a bad one all go on to be moved aside.
    if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) return -1;  // never written
    // Whatever is there is not an options file we can read: keep it under
    // another name, so that a hand-edited file is not lost to the defaults.
    if (move_aside(path))
        pending_notice() =
            "オプション設定が壊れていました--初期設定に戻し--元のファイルは別名で残しました";
    else
        pending_notice() = "オプション設定が壊れていました--初期設定で続けます";
    return -1;
}

int save_options(const Options& o) {
    const std::string text = encode_options(o);
    return write_file_atomically(player_path(kOptionsFileName), {text.begin(), text.end()}) ? 1
                                                                                            : -1;
}

std::string take_options_notice() {
    std::string notice;
    // Swapping empties the stored notice, so a second call returns an empty string.
    notice.swap(pending_notice());
    return notice;
}
