/*
 * Holds the program and player folders in one shared static and joins names onto them.
 * set_program_folder also resets the player folder, so set_player_folder has to come after it. The
 * other functions choose folders from the executable's location or the environment, or create a
 * private one.
 */
#include "core/paths.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
struct Folders {
    std::string program;
    std::string player = kFolderBesideContent;
};
// Built on first use, so the defaults hold even when read before any setter.
Folders& folders() {
    static Folders f;
    return f;
}

// An empty folder leaves the name relative to the working directory, and a trailing slash is not
// doubled.
std::string joined(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

bool set(const char* value) {
    return value != nullptr && value[0] != '\0';
}
}  // namespace

void set_program_folder(const std::string& folder) {
    folders().program = folder;
    folders().player = joined(folder, kFolderBesideContent);
}
const std::string& program_folder() {
    return folders().program;
}
std::string content_path(const std::string& relative) {
    return joined(folders().program, relative);
}

void set_player_folder(const std::string& folder) {
    folders().player = folder;
}
const std::string& player_folder() {
    return folders().player;
}
std::string player_path(const std::string& name) {
    return joined(folders().player, name);
}

std::string executable_folder() {
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    // Without /proc/self/exe the working directory is used instead; if that fails as well, the
    // result is empty.
    if (ec) return fs::current_path(ec).string();
    return exe.parent_path().string();
}

std::string choose_player_folder(const char* zorvelan_home, const char* xdg_data_home,
                                 const char* home) {
    // Only ZORVELAN_HOME may be relative, and it is resolved against the working directory; the
    // other two must start with '/'.
    if (set(zorvelan_home)) return fs::absolute(zorvelan_home).lexically_normal().string();
    if (set(xdg_data_home) && xdg_data_home[0] == '/')
        return (fs::path(xdg_data_home) / "zorvelan").lexically_normal().string();
    if (set(home) && home[0] == '/')
        return (fs::path(home) / ".local/share/zorvelan").lexically_normal().string();
    return "";
}

std::string player_folder_from_environment() {
    return choose_player_folder(std::getenv("ZORVELAN_HOME"), std::getenv("XDG_DATA_HOME"),
                                std::getenv("HOME"));
}

bool make_private_folder(const std::string& folder, std::string* error) {
    std::error_code ec;
    const fs::path path(folder);
    // An existing folder keeps its mode. Only a last component made here gets 0700, and parents
    // take create_directories' defaults. Accepting EEXIST covers a race with another creator.
    if (fs::is_directory(path, ec)) return true;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        *error = "cannot create " + folder + ": " + std::strerror(errno);
        return false;
    }
    if (!fs::is_directory(path, ec)) {
        *error = folder + " is not a folder";
        return false;
    }
    return true;
}

std::string find_program_folder(const std::string& executable_dir,
                                std::vector<std::string>* looked_in) {
    const fs::path exe(executable_dir);
    // The build-tree layout is tried before the installed one.
    for (const fs::path& candidate : {exe, exe.parent_path() / "share" / "zorvelan"}) {
        std::error_code ec;
        if (fs::is_regular_file(candidate / kContentMarker, ec)) return candidate.string();
        if (looked_in) looked_in->push_back((candidate / "File").string());
    }
    return "";
}
