// A test whose game runs in a scratch program folder holding the build's
// data files, so that nothing the game writes (saves, settings, records)
// lands in the build. Subclasses that set up more call SetUp() first.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/paths.h"

class ScratchFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = use_scratch_program_folder(std::string(ZV_BUILD_DIR) + "/File/data");
        ASSERT_FALSE(scratch_.empty());
    }
    void TearDown() override {
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        remove_scratch_folder(scratch_);
        set_program_folder("");
    }

    std::string scratch_;
};
