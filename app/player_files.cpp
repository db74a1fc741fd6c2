/*
 * Copies the player's files from an old folder into a new, empty one and turns the outcome into
 * messages. copy_old_player_files takes the regular, non-temporary files of the old folder in
 * sorted order. It writes each one with write_file_atomically, reads it back to compare, and
 * checks the settings and .dat saves with the decoders the game loads them with. copy_notices and
 * copy_report then build the short in-game boxes and the full standard-error text from the three
 * name lists.
 */
#include "app/player_files.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/system_record.h"
#include "core/binio.h"
#include "frontend/save_file.h"
#include "world/game_state.h"

namespace fs = std::filesystem;

namespace {

// Far above any settings file or save; a link to a device must not fill the
// memory.
constexpr std::size_t kLargestCopy = 256u << 20;

// When the folder cannot be opened, a folder that does not exist counts as empty, and one that
// exists but cannot be listed counts as occupied.
bool folder_is_empty(const std::string& folder) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    return ec ? !fs::exists(folder, ec) : it == fs::directory_iterator();
}

// Whether the game could read the file it names: the settings and saves are
// checked as they are loaded; anything else is taken as it is.
bool reads_as_game_file(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    if (name == kSystemFileName) {
        SystemRecord r;
        return decode_system_record(bytes, r);
    }
    if (fs::path(name).extension() == ".dat") {
        // The save decoder needs a whole GameState to read into; this heap-built scratch one is
        // dropped after the check.
        std::unique_ptr<GameState> scratch = make_game_state();
        return decode_save(bytes, *scratch);
    }
    // Files of any other name are not checked, so they are never listed as damaged.
    return true;
}

std::string joined_names(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

}  // namespace

PlayerFilesCopy copy_old_player_files(const std::string& old_folder,
                                      const std::string& new_folder) {
    PlayerFilesCopy copy;
    std::error_code ec;
    // Copying only into an empty new folder makes a later start, which finds files there, do
    // nothing, so no file already in the new folder is overwritten.
    if (!fs::is_directory(old_folder, ec) || !folder_is_empty(new_folder)) return copy;
    // The same folder under two paths would copy every file over itself. On an error, equivalent
    // yields false and the copy goes on.
    if (fs::equivalent(old_folder, new_folder, ec)) return copy;
    std::vector<std::string> names;
    // Listing stops at the first iteration error; the names gathered so far are still copied.
    for (fs::directory_iterator it(old_folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(ec) && !is_temporary_file_name(name)) names.push_back(name);
    }
    // Sorting makes the lists, and so the first name each notice shows, the same on every run,
    // whatever order the folder lists them in.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        std::vector<std::uint8_t> bytes, back;
        const std::string target = (fs::path(new_folder) / name).string();
        // A file counts as copied only when it was read whole within kLargestCopy, written, read
        // back and found equal byte for byte; a failure at any step lists it as failed.
        if (!read_file((fs::path(old_folder) / name).string(), &bytes, kLargestCopy) ||
            !write_file_atomically(target, bytes) || !read_file(target, &back, kLargestCopy) ||
            back != bytes) {
            copy.failed.push_back(name);
            continue;
        }
        copy.copied.push_back(name);
        // The check runs on the original bytes, which equal the copy; a damaged file is listed
        // both as copied and as damaged.
        if (!reads_as_game_file(name, bytes)) copy.damaged.push_back(name);
    }
    return copy;
}

std::vector<std::string> copy_notices(const PlayerFilesCopy& copy, const std::string& new_folder,
                                      const std::string& home) {
    std::vector<std::string> notices;
    // any() leaves out damaged, since every damaged name is also in copied.
    if (!copy.any()) return notices;
    std::string shown = new_folder;
    // Home is shown as "~" only when a "/" follows it: with home "/home/a", "/home/a/x" becomes
    // "~/x", but "/home/ab/x" is left as it is.
    if (!home.empty() && shown.rfind(home + "/", 0) == 0) shown = "~" + shown.substr(home.size());
    // Three short lines each: the box is narrow.
    if (!copy.copied.empty())
        notices.push_back("セーブと設定を--" + shown + " へ--コピーしました(元も残っています)");
    // Only the count and the first name fit the box; copy_report lists every name.
    if (!copy.damaged.empty())
        notices.push_back("壊れたファイルが " + std::to_string(copy.damaged.size()) +
                          " 個あり--手を加えずにコピーしました--" + copy.damaged.front());
    if (!copy.failed.empty())
        notices.push_back("コピーできないファイルが " + std::to_string(copy.failed.size()) +
                          " 個--元の場所に残っています--" + copy.failed.front());
    return notices;
}

std::string copy_report(const PlayerFilesCopy& copy, const std::string& old_folder,
                        const std::string& new_folder) {
    std::string out;
    if (!copy.copied.empty())
        out += "zorvelan: your settings and saves now live in " + new_folder + "; copied from " +
               old_folder + " (left in place): " + joined_names(copy.copied) + "\n";
    if (!copy.damaged.empty())
        out += "zorvelan: damaged, copied as they were: " + joined_names(copy.damaged) + "\n";
    if (!copy.failed.empty())
        out += "zorvelan: could not copy (still in " + old_folder +
               "): " + joined_names(copy.failed) + "\n";
    return out;
}
