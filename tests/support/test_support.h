// Helpers shared by the app tests.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/paths.h"

// A fresh temporary folder that acts as the program's folder for one test
// and is removed afterwards.
class TempProgramFolder {
public:
    TempProgramFolder() {
        path_ = std::filesystem::temp_directory_path() /
                ("zorvelan-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(path_);
        set_program_folder(path_.string());
    }
    ~TempProgramFolder() {
        std::error_code ec;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
        std::filesystem::remove_all(path_, ec);
        set_program_folder("");
    }
    const std::filesystem::path& path() const { return path_; }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path path_;
};
