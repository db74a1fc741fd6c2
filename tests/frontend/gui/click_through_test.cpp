// The title's dialogs clicked through on the headless backend with scripted
// input, their own loops and message boxes running as for a player: deleting
// a save with its two questions, and the configuration's volume and size
// changes left with OK, Cancel, the close box or the right button; the title
// menu itself (a new game in mode 1 at Hard, continuing the newest save,
// quitting); and the close boxes of the title's dialogs, drawn where they
// close.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/asset_catalogue.h"
#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/screen_fixture.h"
#include "app/gui/text_bounds.h"
#include "app/gui/ui_scale.h"
#include "app/icon_numbers.h"
#include "app/interface_scale.h"
#include "app/options.h"
#include "app/system_record.h"
#include "company/modes.h"
#include "frontend/front_views.h"
#include "frontend/gui/front_screens.h"
#include "frontend/gui/title_screen.h"
#include "frontend/save_file.h"
#include "frontend/title_menu.h"
#include "kit/kit.h"
#include "support/scripted_play.h"
#include "world/game_state.h"
#include "world/presenter.h"

namespace fs = std::filesystem;

namespace {

constexpr int kW = 1024, kH = 768, kCx = kW / 2, kCy = kH / 2;
// The message box's buttons.
constexpr int kYesX = kCx - 80, kNoX = kCx + 80, kAnswerY = kCy + 40;

std::string read_bytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class FrontClicks : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        fixture_ = new ScreenFixture;
        ASSERT_TRUE(open_screen_fixture(*fixture_, ZV_BUILD_DIR, kW, kH, 1, 0, &error)) << error;
        // The game writes into its scratch folder; the pictures it reloads
        // after a size change come from the build's.
        for (const auto& e : fs::directory_iterator(fs::path(ZV_BUILD_DIR) / "File")) {
            const fs::path link = fs::path(fixture_->scratch) / "File" / e.path().filename();
            if (!fs::exists(link)) fs::create_directory_symlink(fs::absolute(e.path()), link);
        }
    }
    static void TearDownTestSuite() {
        close_screen_fixture(*fixture_);
        delete fixture_;
        fixture_ = nullptr;
    }
    void SetUp() override {
        g_ = fixture_->game.get();
        g_->frontend = silent_presenter();
        SystemRecord& sys = system_record();
        set_default_settings(sys);
        sys.screen_width = kW;
        sys.screen_height = kH;
        if (kit::screen_width() != kW || kit::screen_height() != kH) {
            kit::resize(kW, kH);
            create_fonts(kH);
            load_images(g_->data);
        }
        for (const auto& e : fs::directory_iterator(saves())) fs::remove(e.path());
        ASSERT_EQ(save_system_record(sys), 1);
    }

    static fs::path saves() { return fs::path(fixture_->scratch) / kSaveFolder; }
    static fs::path settings_file() { return fs::path(fixture_->scratch) / kSystemFilePath; }
    static std::vector<std::string> save_names() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(saves()))
            if (e.path().extension() == ".dat") names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static inline ScreenFixture* fixture_ = nullptr;
    GameState* g_ = nullptr;
};

// ------------------------------------------------------------ the title

TEST_F(FrontClicks, FromTheTitleMenu) {
    // The menu counts passes here, not time; a press skips the intro (or
    // falls on nothing once an earlier test has seen it through).
    use_title_clock(nullptr);
    struct KitClockAfter {
        ~KitClockAfter() { use_title_clock(&kit::millis); }
    } kit_clock_after;
    const int menu_opens = title::kChoosableFrame - title::kIntroFrames + 2;
    auto centre = [](const Rect& r) { return std::pair{r.x + r.w / 2, r.y + r.h / 2}; };
    const auto mode1 = centre(title::mode_cell_rect(1, kCx, kCy));
    const auto hard = centre(title::difficulty_row_rect(1, kCx, kCy));
    const auto newest = centre(title::load_row_rect(0, kCx, kCy));
    const int item_x = 150;
    auto item_y = [](int item) { return int(50 * item * kH / 1000.0) + 10; };
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> clicks;  // from the menu on, a click every third pass
        int result, mode, difficulty, load_requested;
    };
    const Case cases[] = {
        {"new game, mode 1 at Hard",
         {{item_x, item_y(title::kNewGame)}, mode1, hard, {kYesX, kAnswerY}},
         1,
         1,
         1,
         0},
        {"continue the newest save",
         {{item_x, item_y(title::kContinue)}, newest, {kYesX, kAnswerY}},
         1,
         1,
         2,
         1},
        {"quit", {{item_x, item_y(title::kQuit)}}, -1, -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SystemRecord& sys = system_record();
        sys.mode_unlocked[1] = 1;
        sys.best_difficulty_won = 1;
        // Two saves of mode 1; the newer one at a difficulty of its own.
        g_->game_mode = 1;
        g_->difficulty = 0;
        ASSERT_EQ(save_game(*g_, add_slot(*g_->slot_list)), 1);
        g_->difficulty = 2;
        ASSERT_EQ(save_game(*g_, add_slot(*g_->slot_list)), 1);
        g_->game_mode = g_->difficulty = -1;

        InputScript s;
        s.at(0).click(kW - 20, kH - 20);
        int step = menu_opens;
        for (const auto& [x, y] : c.clicks) {
            s.at(step).click(x, y);
            step += 3;
        }
        int requested = 0;
        EXPECT_EQ(s.play([&] { return title_screen(*g_, &requested); }), c.result);
        if (c.result != 1) continue;
        EXPECT_EQ(g_->game_mode, c.mode);
        EXPECT_EQ(g_->difficulty, c.difficulty);
        EXPECT_EQ(requested, c.load_requested);
        ASSERT_GE(g_->save_slot, 0);
        ASSERT_LT(g_->save_slot, g_->slot_list->size());
        // A new game has a slot of its own; a continued one is the newest file.
        EXPECT_EQ(g_->save_slot, c.load_requested ? 1 : 2);
    }
}

// With the interface at twice its size on a 1920 x 1080 screen the title's
// dialogs are drawn at that size, and a press lands where they are drawn:
// the menu itself stays at the screen's own pixels.
TEST_F(FrontClicks, TheTitlesDialogsAnswerAtTheInterfaceScale) {
    use_title_clock(nullptr);
    struct Restore {
        ~Restore() {
            use_title_clock(&kit::millis);
            options().interface_scale = 1.0;
        }
    } restore;
    constexpr int kBigW = 1920, kBigH = 1080;
    SystemRecord& sys = system_record();
    sys.screen_width = kBigW;
    sys.screen_height = kBigH;
    sys.mode_unlocked[1] = 1;
    sys.best_difficulty_won = 1;
    kit::resize(kBigW, kBigH);
    create_fonts(kBigH);
    load_images(g_->data);
    options().interface_scale = 2.0;
    // The dialogs' logical screen is 960 x 540, drawn twice as large.
    const int cx = kBigW / 4, cy = kBigH / 4;
    auto scaled_centre = [](const Rect& r) { return std::pair{2 * r.x + r.w, 2 * r.y + r.h}; };
    const auto mode1 = scaled_centre(title::mode_cell_rect(1, cx, cy));
    const auto hard = scaled_centre(title::difficulty_row_rect(1, cx, cy));
    const std::pair yes{2 * (cx - 80), 2 * (cy + 40)};
    const int menu_opens = title::kChoosableFrame - title::kIntroFrames + 2;
    InputScript s;
    s.at(0).click(kBigW - 20, kBigH - 20);
    s.at(menu_opens).click(150, int(50 * title::kNewGame * kBigH / 1000.0) + 10);
    s.at(menu_opens + 3).click(mode1.first, mode1.second);
    s.at(menu_opens + 6).click(hard.first, hard.second);
    s.at(menu_opens + 9).click(yes.first, yes.second);
    int requested = 0;
    EXPECT_EQ(s.play([&] { return title_screen(*g_, &requested); }), 1);
    EXPECT_EQ(g_->game_mode, 1);
    EXPECT_EQ(g_->difficulty, 1);
    EXPECT_EQ(kit::ui_scale(), 1.0) << "the title's scale is back to the screen's";
}

// The configuration opened from the title darkens the menu as it was: its
// logo is drawn behind every frame of the dialog, not the bare picture.
TEST_F(FrontClicks, ConfigurationDarkensTheTitleMenuAsItWas) {
    use_title_clock(nullptr);
    struct KitClockAfter {
        ~KitClockAfter() { use_title_clock(&kit::millis); }
    } kit_clock_after;
    const int menu_opens = title::kChoosableFrame - title::kIntroFrames + 2;
    const int item_y = int(50 * title::kConfiguration * kH / 1000.0) + 10;
    const int quit_y = int(50 * title::kQuit * kH / 1000.0) + 10;
    InputScript s;
    s.at(0).click(kW - 20, kH - 20);
    s.at(menu_opens).click(150, item_y);
    // The dialog draws again when the pointer moves; the right button
    // cancels it.
    s.at(menu_opens + 3).move(kW - 9, kH - 9).at(menu_opens + 4).move(kW - 5, kH - 5);
    s.at(menu_opens + 6).click(kW - 5, kH - 5, 2);
    s.at(menu_opens + 9).click(150, quit_y);
    std::vector<kit::DrawCall> calls;
    kit::use_recorder(&calls);
    int requested = 0;
    EXPECT_EQ(s.play([&] { return title_screen(*g_, &requested); }), -1);
    kit::use_recorder(nullptr);
    const int logo = assets().title_images[catalogue::kTitleLogo];
    auto is_text = [](const kit::DrawCall& c, const char* t) {
        return c.kind == kit::DrawCall::Text && c.text == t;
    };
    // A frame of the dialog ends with its cancel button's label; the next
    // one draws what lies behind, then the dialog's heading.
    int frames = 0;
    for (size_t i = 0; i < calls.size(); ++i) {
        if (!is_text(calls[i], "キャンセル")) continue;
        size_t j = i + 1;
        bool logo_drawn = false;
        for (; j < calls.size() && !is_text(calls[j], "設定変更"); ++j)
            logo_drawn =
                logo_drawn || (calls[j].kind == kit::DrawCall::Image && calls[j].handle == logo);
        if (j == calls.size()) break;
        ++frames;
        EXPECT_TRUE(logo_drawn) << "frame " << frames;
    }
    EXPECT_GT(frames, 0);
}

// A script that never leaves its dialog fails the test rather than hang it.
// The title is drawn again only when what it shows changes: a letter of the
// intro appears, the fade or a wipe moves on. Steps with the same picture
// draw the same pixels, so skipping them changes nothing on the screen.
TEST_F(FrontClicks, TheTitleIsDrawnOnlyWhenItsPictureChanges) {
    TitleScreen t;  // no clock: a frame a step
    InputState rest;
    rest.mouse_x = kW - 20;
    rest.mouse_y = kH - 20;
    int intro_changes = 0, last_change = 0;
    TitlePicture last = modal_picture(t);
    while (t.frame < title::kSettledFrame + 60) {
        modal_step(t, rest);
        const TitlePicture p = modal_picture(t);
        if (p == last) continue;
        intro_changes += t.frame < title::kIntroFrames;
        last_change = t.frame;
        last = p;
    }
    EXPECT_LE(intro_changes, 14);                      // the letters and the emblem
    EXPECT_GT(last_change, title::kIntroFrames + 85);  // the fade's end at least
    EXPECT_LE(last_change, title::kSettledFrame);
    auto shot = [&](int frame) {
        t.frame = frame;
        modal_draw(t);
        const fs::path file = fs::path(fixture_->scratch) / "title_shot.png";
        EXPECT_EQ(kit::save_screenshot_png(file.string()), 1);
        return read_bytes(file);
    };
    EXPECT_TRUE(shot(last_change) == shot(title::kSettledFrame + 60));
    EXPECT_TRUE(shot(45) == shot(55));  // between two letters of the intro
    // While the menu fades in, each frame looks different.
    EXPECT_FALSE(shot(title::kIntroFrames + 10) == shot(title::kIntroFrames + 11));
}

TEST_F(FrontClicks, AScriptThatNeverLeavesFailsInsteadOfHanging) {
    InputScript s;
    s.at(0).click(kCx, kCy);
    int requested = 0, r = 0;
    EXPECT_NONFATAL_FAILURE(r = s.play([&] { return load_dialog(*g_, &requested); }, 50),
                            "still running after 50 passes");
    EXPECT_EQ(r, -1);
    EXPECT_EQ(s.passes(), 51);
}

// ------------------------------------------------------------ delete a save

TEST_F(FrontClicks, DeletingASaveTakesTwoYesAnswers) {
    struct Case {
        const char* name;
        std::vector<int> answers;  // the buttons pressed in the questions, in turn
        bool deleted;
    };
    const Case cases[] = {
        {"yes, yes", {kYesX, kYesX}, true},
        {"no", {kNoX}, false},
        {"yes, then no", {kYesX, kNoX}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : fs::directory_iterator(saves())) fs::remove(e.path());
        // Two saves: the newer is listed first.
        for (int k = 0; k < 2; ++k) ASSERT_EQ(save_game(*g_, add_slot(*g_->slot_list)), 1);
        const std::vector<std::string> before = save_names();
        ASSERT_EQ(before.size(), 2u);
        const std::string newest = g_->slot_list->slots.back().file_name;

        InputScript s;
        const Rect del = title::delete_button_rect(kCx, kCy);
        const Rect first = title::load_row_rect(0, kCx, kCy);
        s.at(0).click(del.x + 50, del.y + 13);
        s.at(3).click(first.x + 300, first.y + 20);
        int step = 6;
        for (int x : c.answers) {
            s.at(step).click(x, kAnswerY);
            step += 3;
        }
        s.at(step).click(kCx, kCy, 2);  // the right button leaves the list
        int requested = 0;
        EXPECT_EQ(s.play([&] { return load_dialog(*g_, &requested); }), 0);
        EXPECT_EQ(requested, 0);
        std::vector<std::string> expected = before;
        if (c.deleted) expected.erase(std::find(expected.begin(), expected.end(), newest));
        EXPECT_EQ(save_names(), expected);
    }
}

// ------------------------------------------------------ the configuration

TEST_F(FrontClicks, ConfigurationKeepsOnlyWhatOkConfirms) {
    // Rows of the configuration at 1024 x 768: a step up is pressed right of
    // the value's middle.
    constexpr int kUpX = kCx + 130, kSizeY = kCy - 130, kMusicY = kCy + 30, kScaleY = kCy + 150;
    constexpr int kButtonsY = kCy + 188;
    struct Leave {
        const char* name;
        int x, y, button;
        bool applies;
    };
    const Leave leaves[] = {
        {"OK", kCx - 115, kButtonsY, 1, true},
        {"Cancel", kCx + 90, kButtonsY, 1, false},
        {"close box", kCx + 203, kCy - 180, 1, false},
        {"right button", kCx, kCy, 2, false},
    };
    struct Change {
        const char* name;
        int row_y;
    };
    const Change changes[] = {
        {"music volume", kMusicY}, {"window size", kSizeY}, {"interface scale", kScaleY}};
    for (const Change& change : changes) {
        for (const Leave& leave : leaves) {
            SCOPED_TRACE(std::string(change.name) + ", " + leave.name);
            SetUp();
            options().interface_scale = 1.0;
            const SystemRecord entry = system_record();
            const std::string file_before = read_bytes(settings_file());

            InputScript s;
            s.at(0).click(kUpX, change.row_y).at(3).click(kUpX, change.row_y);
            s.at(6).click(leave.x, leave.y, leave.button);
            EXPECT_EQ(s.play([] { return configuration_screen(); }), 1);

            const SystemRecord& sys = system_record();
            SystemRecord stored;
            ASSERT_EQ(load_system_record(stored), 1);
            // The scale goes to the options file.
            Options kept;
            load_options(kept);
            const double scale = change.row_y == kScaleY && leave.applies ? 2.0 : 1.0;
            EXPECT_EQ(options().interface_scale, scale);
            EXPECT_EQ(kept.interface_scale, scale);
            if (!leave.applies) {
                EXPECT_EQ(read_bytes(settings_file()), file_before);
                EXPECT_EQ(sys.bgm_volume, entry.bgm_volume);
                EXPECT_EQ(sys.music_level, entry.music_level);
                EXPECT_EQ(sys.window_width, entry.window_width);
                EXPECT_EQ(kit::screen_width(), kW);
                EXPECT_FALSE(screen_size_changed());
                continue;
            }
            if (change.row_y == kScaleY) {
                EXPECT_EQ(sys.window_width, kW);
                EXPECT_FALSE(screen_size_changed());
            } else if (change.row_y == kMusicY) {
                EXPECT_EQ(sys.bgm_volume, 70);
                EXPECT_EQ(sys.music_level, music_level_from_percent(70));
                EXPECT_EQ(stored.bgm_volume, 70);
                EXPECT_EQ(sys.window_width, kW);
                EXPECT_FALSE(screen_size_changed());
            } else {
                // Two steps from 1024 x 768: 1440 x 1080, at once and in the file.
                EXPECT_EQ(stored.window_width, 1440);
                EXPECT_EQ(stored.window_height, 1080);
                EXPECT_EQ(stored.bgm_volume, entry.bgm_volume);
                EXPECT_EQ(sys.screen_width, 1440);
                EXPECT_EQ(kit::screen_width(), 1440);
                EXPECT_EQ(kit::screen_height(), 1080);
                EXPECT_TRUE(screen_size_changed());
            }
        }
    }
}

// ------------------------------------------------------------ close boxes

// Each dialog's close box carries the close mark (not the padlock of locked
// things) and is drawn inside the area a press closes it from.
TEST_F(FrontClicks, EveryCloseBoxShowsTheCloseMarkWhereItCloses) {
    NewGameDialog modes;
    NewGameDialog difficulties;
    difficulties.mode = 0;
    LoadDialog load;
    ConfigScreen config;
    config.choice = config.entry = config_from(system_record());
    HelpSlides slides;
    HelpIndex index;
    struct Screen {
        const char* name;
        std::function<void()> draw;
        std::function<bool(int, int)> closes;
    };
    const Screen screens[] = {
        {"mode choice", [&] { modal_draw(modes); },
         [](int x, int y) { return title::mode_close_at(x, y, kCx, kCy); }},
        {"difficulty choice", [&] { modal_draw(difficulties); },
         [](int x, int y) { return title::difficulty_close_at(x, y, kCx, kCy); }},
        {"continue list", [&] { modal_draw(load); },
         [](int x, int y) { return title::load_close_at(x, y, kCx, kCy); }},
        {"configuration", [&] { modal_draw(config); },
         [&](int x, int y) {
             ConfigChoice c = config.choice;
             return config_press(c, x, y, true, false, kCx, kCy) == kConfigCancel;
         }},
        {"help slides", [&] { modal_draw(slides); },
         [](int x, int y) { return help_close_at(x, y, kCx, kCy); }},
        {"help index", [&] { modal_draw(index); },
         [](int x, int y) { return help_index_close_at(x, y, kCx, kCy); }},
    };
    const int close_mark = assets().icons[icon::kClose];
    ASSERT_NE(close_mark, kit::kNone);
    ASSERT_NE(close_mark, assets().icons[icon::kLocked]);
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        std::vector<kit::DrawCall> calls;
        kit::use_recorder(&calls);
        screen.draw();
        kit::use_recorder(nullptr);
        int drawn = 0;
        for (const kit::DrawCall& c : calls) {
            if (c.handle != close_mark) continue;
            if (c.kind != kit::DrawCall::Image && c.kind != kit::DrawCall::ImageRotated) continue;
            ++drawn;
            int w = 0, h = 0;
            kit::image_size(close_mark, &w, &h);
            // Image calls give the top-left corner, rotated ones the centre.
            const int x = c.kind == kit::DrawCall::Image ? c.x + w / 2 : c.x;
            const int y = c.kind == kit::DrawCall::Image ? c.y + h / 2 : c.y;
            EXPECT_TRUE(screen.closes(x, y)) << "close mark at " << x << ", " << y;
        }
        EXPECT_EQ(drawn, 1);
    }
}

// The first dialog a new player reads: every mode's and difficulty's name
// and description stays inside its box, at 1x and at the largest interface
// scale (its text drawn from a larger font).
TEST_F(FrontClicks, EveryModeAndDifficultyTextFitsItsBox) {
    SystemRecord& sys = system_record();
    for (std::uint8_t& open : sys.mode_unlocked) open = 1;
    sys.best_difficulty_won = kDifficultyCount;
    for (const double scale : {1.0, 2.0}) {
        UiScaleScope interface(scale);
        const int lw = logical_size(kW, scale), lh = logical_size(kH, scale);
        for (int mode = -1; mode < kModeCount; ++mode) {
            for (int d = -2; d < kDifficultyCount; ++d) {
                if (d > -2 && mode < 0) continue;
                SCOPED_TRACE(testing::Message()
                             << scale << "x mode " << mode << " difficulty " << d);
                NewGameDialog dialog;
                dialog.mode = d == -2 ? -1 : mode;
                dialog.hovered = d == -2 ? mode : d;
                std::vector<kit::DrawCall> calls;
                kit::use_recorder(&calls);
                modal_draw(dialog);
                kit::use_recorder(nullptr);
                for (const TextOutsideBox& t :
                     texts_outside_boxes(calls, skin_panel_grounds(), kit::scaled(lw, scale),
                                         kit::scaled(lh, scale)))
                    ADD_FAILURE() << "「" << t.text << "」 leaves its box";
            }
        }
    }
}

}  // namespace
