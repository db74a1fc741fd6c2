#include "core/paths.h"

#include <unistd.h>

#include <filesystem>

namespace {
std::string& folder_storage() {
    static std::string folder;
    return folder;
}
}  // namespace

void set_program_folder(const std::string& folder) {
    folder_storage() = folder;
}
const std::string& program_folder() {
    return folder_storage();
}

bool enter_program_folder() {
    return folder_storage().empty() || ::chdir(folder_storage().c_str()) == 0;
}

std::string executable_folder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec).string();
    return exe.parent_path().string();
}
