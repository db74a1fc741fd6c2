// The options file: what a text reads as, and how a damaged file is set
// aside while the defaults are used.
#include "app/options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/simulator.h"
#include "core/paths.h"
#include "support/scratch_folder_test.h"

namespace fs = std::filesystem;

TEST(OptionsText, ReadsWhatItWritesAndRefusesDamage) {
    Options on;
    on.pause_when_unfocused = 1;
    for (const double scale : {1.0, 1.5, 2.0}) {
        on.interface_scale = scale;
        Options back;
        // Encoding and decoding each of the three scales must reproduce it exactly.
        ASSERT_TRUE(decode_options(encode_options(on), back));
        EXPECT_EQ(back.pause_when_unfocused, 1);
        EXPECT_EQ(back.interface_scale, scale);
    }
    Options back;

    struct Case {
        const char* text;
        bool ok;
        int pause;
        double scale;
    };
    // Each case is a text, whether it is accepted, and the pause and scale it must leave; an
    // unknown key is skipped, but pause takes only 0 or 1 and a key or value that is missing or
    // has trailing characters is refused.
    const Case cases[] = {
        {"", true, 0, 1},
        {"# only a comment\n\n", true, 0, 1},
        {"pause_when_unfocused = 1\r\n", true, 1, 1},
        {"interface_scale=2\npause_when_unfocused=1", true, 1, 2},
        {"interface_scale = 1.5\n", true, 0, 1.5},
        {"zoom=3\npause_when_unfocused=1", true, 1, 1},  // another build's key
        {"pause_when_unfocused=2\n", false, 0, 1},
        {"pause_when_unfocused=1x\n", false, 0, 1},
        {"pause_when_unfocused=\n", false, 0, 1},
        {"pause_when_unfocused\n", false, 0, 1},
        {"=1\n", false, 0, 1},
        {"pause_when_unfocused=1\n\x01\x02\n", false, 0, 1},
        // Only the three scales, written as the game writes them.
        {"interface_scale=3\n", false, 0, 1},
        {"interface_scale=1.50\n", false, 0, 1},
        {"interface_scale=0.5\n", false, 0, 1},
        {"interface_scale=\n", false, 0, 1},
    };
    for (const Case& c : cases) {
        Options o;
        // The value 7 in both fields shows a refused text leaves them untouched; an accepted text
        // resets any key it lacks to the default, so the empty text leaves pause 0 and scale 1.
        o.pause_when_unfocused = 7;  // a refused text leaves it alone
        o.interface_scale = 7;
        EXPECT_EQ(decode_options(c.text, o), c.ok) << c.text;
        EXPECT_EQ(o.pause_when_unfocused, c.ok ? c.pause : 7) << c.text;
        EXPECT_EQ(o.interface_scale, c.ok ? c.scale : 7) << c.text;
    }
    // One byte over kOptionsFileLimit is refused even when every byte is a comment.
    EXPECT_FALSE(decode_options(std::string(kOptionsFileLimit + 1, '#'), back));
}

using OptionsFile = ScratchFolderTest;

TEST_F(OptionsFile, SavedLoadsBackMissingGivesDefaults) {
    Options o;
    o.pause_when_unfocused = 1;
    // With no file, loading returns -1 and resets the options to the defaults.
    EXPECT_EQ(load_options(o), -1);  // never written
    EXPECT_EQ(o.pause_when_unfocused, 0);
    EXPECT_EQ(take_options_notice(), "");
    o.pause_when_unfocused = 1;
    // A save returns 1 and the next load returns 1 with the saved value.
    ASSERT_EQ(save_options(o), 1);
    Options back;
    EXPECT_EQ(load_options(back), 1);
    EXPECT_EQ(back.pause_when_unfocused, 1);
}

TEST_F(OptionsFile, DamagedIsSetAsideWithANotice) {
    {
        // The scale line is valid, but the pause value is not.
        std::ofstream(player_path(kOptionsFileName))
            << "interface_scale=2\npause_when_unfocused=yes please\n";
    }
    Options o;
    o.pause_when_unfocused = 1;
    // The whole file is rejected: even the valid scale 2 gives way to the default 1.0.
    EXPECT_EQ(load_options(o), -1);
    EXPECT_EQ(o.pause_when_unfocused, 0);
    EXPECT_EQ(o.interface_scale, 1.0);
    // The notice is delivered once; the second call returns empty.
    EXPECT_NE(take_options_notice(), "");
    EXPECT_EQ(take_options_notice(), "");  // said once
    // The damaged file is moved aside: the original name is gone and exactly one file carries the
    // damaged- prefix.
    EXPECT_FALSE(fs::exists(player_path(kOptionsFileName)));
    int aside = 0;
    for (const auto& e : fs::directory_iterator(player_folder()))
        aside += e.path().filename().string().starts_with("options.txt.damaged-");
    EXPECT_EQ(aside, 1);
}
