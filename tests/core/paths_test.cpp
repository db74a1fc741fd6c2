/*
 * Checks where the program's files go. choose_player_folder picks the player folder from three
 * environment values, and make_private_folder creates it. find_program_folder searches for the
 * shipped content, and content_path and player_path join names onto the folders last set.
 * set_program_folder and set_player_folder change shared state that later path calls read, so each
 * expectation in the last test depends on the calls before it.
 */
#include "core/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/test_support.h"

namespace fs = std::filesystem;

TEST(PlayerFolder, EnvironmentChoosesTheFolder) {
    struct Case {
        // The three values in priority order; a null pointer stands for an unset variable.
        const char *zorvelan_home, *xdg, *home, *want;
    } cases[] = {
        {nullptr, nullptr, "/home/ann", "/home/ann/.local/share/zorvelan"},
        {nullptr, "/data/xdg", "/home/ann", "/data/xdg/zorvelan"},
        {nullptr, "", "/home/ann", "/home/ann/.local/share/zorvelan"},
        // A relative XDG_DATA_HOME is invalid and ignored.
        {nullptr, "rel/xdg", "/home/ann", "/home/ann/.local/share/zorvelan"},
        {"/portable/profile", "/data/xdg", "/home/ann", "/portable/profile"},
        {"", "/data/xdg", "/home/ann", "/data/xdg/zorvelan"},
        {"/p/./two//", nullptr, nullptr, "/p/two/"},
        {nullptr, nullptr, nullptr, ""},
        {nullptr, nullptr, "relative", ""},
    };
    // An empty or relative value is passed over, except a relative first value. An unusable home
    // gives an empty result, and the chosen path is normalized but keeps a trailing slash.
    for (const Case& c : cases) {
        EXPECT_EQ(choose_player_folder(c.zorvelan_home, c.xdg, c.home), c.want)
            << (c.zorvelan_home ? c.zorvelan_home : "-") << " " << (c.xdg ? c.xdg : "-") << " "
            << (c.home ? c.home : "-");
    }
    // A relative ZORVELAN_HOME is taken from where the game was started.
    EXPECT_EQ(choose_player_folder("profile", nullptr, nullptr),
              (fs::current_path() / "profile").string());
}

TEST(PlayerFolder, MadePrivateWithItsParents) {
    TempProgramFolder t;
    const fs::path folder = t.path() / "share" / "zorvelan";
    std::string error;
    ASSERT_TRUE(make_private_folder(folder.string(), &error)) << error;
    struct stat st;
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    // Only the permission bits are compared: a new folder is owner-only.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // An existing folder is used as it is.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_TRUE(make_private_folder(folder.string(), &error));
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0750u);
    // A file in the way is refused with its name.
    std::ofstream(t.path() / "plain") << "x";
    EXPECT_FALSE(make_private_folder((t.path() / "plain").string(), &error));
    EXPECT_NE(error.find("plain"), std::string::npos);
}

// looked records each File folder tried, the binary's folder first, then share under its parent. A
// folder qualifies only with File/data and the content marker.
TEST(ProgramFolder, FoundInBuildAndInstalledTrees) {
    TempProgramFolder t;
    auto with_content = [](const fs::path& folder) {
        fs::create_directories(folder / "File" / "data");
        std::ofstream(folder / kContentMarker) << "x";
    };
    const fs::path build = t.path() / "build", prefix = t.path() / "usr";
    fs::create_directories(build);
    fs::create_directories(prefix / "bin");
    std::vector<std::string> looked;
    EXPECT_EQ(find_program_folder((prefix / "bin").string(), &looked), "");
    ASSERT_EQ(looked.size(), 2u);
    EXPECT_EQ(looked[0], (prefix / "bin" / "File").string());
    EXPECT_EQ(looked[1], (prefix / "share" / "zorvelan" / "File").string());

    with_content(prefix / "share" / "zorvelan");
    EXPECT_EQ(find_program_folder((prefix / "bin").string(), nullptr),
              (prefix / "share" / "zorvelan").string());
    with_content(build);
    EXPECT_EQ(find_program_folder(build.string(), nullptr), build.string());
}

TEST(ProgramFolder, PathsAreBuiltFromTheFolders) {
    set_program_folder("/opt/z");
    EXPECT_EQ(content_path("File/data/wep.dat"), "/opt/z/File/data/wep.dat");
    // With no player folder set in this test, player files fall under the program folder's
    // File/save.
    EXPECT_EQ(player_path("system.sys"), "/opt/z/File/save/system.sys");
    set_player_folder("/home/ann/.local/share/zorvelan");
    EXPECT_EQ(player_path("a.dat"), "/home/ann/.local/share/zorvelan/a.dat");
    EXPECT_EQ(content_path("File/data/wep.dat"), "/opt/z/File/data/wep.dat");
    // An empty program folder leaves paths relative.
    set_program_folder("");
    EXPECT_EQ(player_path("system.sys"), "File/save/system.sys");
}
