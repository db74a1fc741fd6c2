/*
 * Starts one headless kit screen for the whole test program and stops it when all tests end,
 * through a gtest global environment. install_test_glyphs fills the window skin and both font
 * tables with freshly made 10 x 10 images, so index_in can map a recorded handle back to its slot.
 * A Recording sends the kit's draw calls into its own vector while it lives. TempProgramFolder
 * points the program folder at a new temporary directory and removes it afterwards.
 */
#include "kit_session.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/screen_fixture.h"
#include "app/input.h"
#include "app/system_record.h"
#include "core/paths.h"

namespace {

class KitSession : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(start_headless_screen(kTestScreenW, kTestScreenH)); }
    void TearDown() override { stop_headless_screen(); }
};

// Registering during static initialisation hands the environment to gtest, which runs its SetUp
// before the first test.
const auto* session = ::testing::AddGlobalTestEnvironment(new KitSession);

int make_test_tile(int n) {
    std::uint32_t pixels[100];
    // The top byte of every pixel varies with n.
    for (auto& p : pixels) p = (std::uint32_t(n * 3 & 255) << 24) | 0x8040ffu;
    return kit::make_image(10, 10, pixels);
}

}  // namespace

void install_test_glyphs() {
    Assets& a = assets();
    int n = 0;
    // n keeps counting across all three tables, so no two slots get the same tile number.
    for (int& h : a.window_skin) h = make_test_tile(n++);
    for (int& h : a.bitmap_font) h = make_test_tile(n++);
    for (int& h : a.dot_font) h = make_test_tile(n++);
}

int index_in(const int* table, int n, int handle) {
    for (int i = 0; i < n; ++i)
        if (table[i] == handle) return i;
    return -1;
}

Recording::Recording() {
    // The kit writes every draw call into this vector until the destructor detaches it, so only
    // one Recording should be alive at a time.
    kit::use_recorder(&calls);
}
Recording::~Recording() {
    kit::use_recorder(nullptr);
}

std::vector<kit::DrawCall> Recording::of_kind(kit::DrawCall::Kind kind) const {
    std::vector<kit::DrawCall> out;
    for (const auto& c : calls)
        if (c.kind == kind) out.push_back(c);
    return out;
}

TempProgramFolder::TempProgramFolder() {
    // mkdtemp replaces the XXXXXX in place, which is why the pattern is a writable array.
    char pattern[] = "/tmp/zv_toolkit_XXXXXX";
    path = mkdtemp(pattern);
    std::filesystem::create_directories(path + "/File");
    set_program_folder(path);
}

TempProgramFolder::~TempProgramFolder() {
    std::error_code ec;
    // Passing the error_code makes a failed removal silent instead of throwing from the
    // destructor.
    std::filesystem::remove_all(path, ec);
    set_program_folder("");
}
