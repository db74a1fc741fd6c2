// Where tests put the pictures (and other files) they write. A run leaves
// nothing behind in the build folder: files go to a temporary folder of the
// test process, removed when it ends, unless ZV_TEST_PICTURES names a folder
// to keep them in for a person to look at.
//
//   kit::save_screenshot_png(test_picture_path("moneywin/finance.png"));
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace test_pictures_detail {

struct Folder {
    std::filesystem::path path;
    bool temporary = false;
    Folder() {
        const char* keep = std::getenv("ZV_TEST_PICTURES");
        if (keep && *keep) {
            path = keep;
        } else {
            path = std::filesystem::temp_directory_path() /
                   ("zorvelan-test-pictures-" + std::to_string(::getpid()));
            temporary = true;
        }
    }
    ~Folder() {
        std::error_code ec;
        if (temporary) std::filesystem::remove_all(path, ec);
    }
};

inline Folder& folder() {
    static Folder f;
    return f;
}

}  // namespace test_pictures_detail

// The path for a file `name` (which may hold subfolders); its folder exists.
inline std::string test_picture_path(const std::string& name) {
    const std::filesystem::path p = test_pictures_detail::folder().path / name;
    std::error_code ec;
    std::filesystem::create_directories(p.parent_path(), ec);
    return p.string();
}
