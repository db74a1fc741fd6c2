// Asset tables: volume levels, effects at volume 0, the icon tint, missing
// and damaged files and reloads.
#include "app/gui/assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "app/gui/game_frontend.h"
#include "app/system_record.h"
#include "kit_session.h"
#include "world/game_state.h"

namespace {

// Unit sprite paths put the character as two digits and the colour set as a suffix, so set 1 with
// character 7 gives 07_g.
TEST(Catalogue, NumberedFileNames) {
    using namespace catalogue;
    EXPECT_EQ(unit_sprite_path(0, 0), "File/unit/00_r.bmp");
    EXPECT_EQ(unit_sprite_path(1, 7), "File/unit/07_g.bmp");
    EXPECT_EQ(unit_sprite_path(2, 39), "File/unit/39_b.bmp");
    EXPECT_EQ(weapon_icon_path(5), "File/icon/w_005.png");
    EXPECT_EQ(weapon_icon_path(123), "File/icon/w_123.png");
    EXPECT_EQ(icon_path(116), "File/icon2/s_116.png");
    EXPECT_EQ(move_frame_path(17), "File/system/move_17.png");
    EXPECT_EQ(intro_image_path(9), "File/system/t_sub9.png");
    EXPECT_STREQ(kTitleImages[9], "File/system/title10.jpg");
    EXPECT_STREQ(kTitleImages[kTitleLogo], "File/system/title.png");
    EXPECT_STREQ(kBackgrounds[4], "File/system/背景04.jpg");
    EXPECT_STREQ(kSounds[kSoundConfirm], "File/sound/kachi11.wav");
}

TEST(Volume, LevelsFromPercent) {
    struct Case {
        int percent, effect, music;
    };
    // The two scales differ at the top: 50 percent gives 63 for effects but 64 for music, and 100
    // gives 255 against 256.
    const Case cases[] = {{0, 0, 0}, {10, 2, 2}, {50, 63, 64}, {90, 206, 207}, {100, 255, 256}};
    for (const Case& c : cases) {
        EXPECT_EQ(effect_level_from_percent(c.percent), c.effect) << c.percent;
        EXPECT_EQ(music_level_from_percent(c.percent), c.music) << c.percent;
    }
}

// The music level comes from bgm_volume even when no track can start, as the two calls below show.
TEST(Volume, PlayMusicAppliesTheMusicLevel) {
    SystemRecord& sys = system_record();
    sys.bgm_volume = 50;
    play_music(7);  // no such track: nothing starts, the level is still set
    EXPECT_EQ(sys.music_level, 64);
    sys.bgm_volume = 100;
    play_music(0);  // the file is missing here: plays nothing
    EXPECT_EQ(sys.music_level, 256);
    kit::stop_music();
}

// Collects every handle passed to the effect starter, so the test sees which sounds would have
// started without any audio output.
std::vector<int> started;
void record_start(int handle) {
    started.push_back(handle);
}

TEST(Effects, NoEffectIsStartedAtVolumeZero) {
    // The starter hook is swapped in here and reset to nullptr at the end, so later tests start
    // sounds the normal way.
    set_effect_starter(record_start);
    started.clear();
    assets().sounds[3] = 1234;  // a stand-in handle; only its identity matters
    SystemRecord& sys = system_record();

    sys.se_volume = 0;
    play_effect(3);
    game_frontend().play_sound(3);
    // At volume 0 neither play_effect nor the frontend's play_sound starts anything.
    EXPECT_TRUE(started.empty());

    sys.se_volume = 10;
    play_effect(3);
    game_frontend().play_sound(3);
    play_effect(11);  // out of the table: nothing
    play_effect(-1);
    // One start from each of the two paths at volume 10; indices 11 and -1 fall outside the table
    // and start nothing.
    EXPECT_EQ(started, (std::vector<int>{1234, 1234}));

    // Assets and the system record are shared by all tests, so the handle and volume are put back.
    assets().sounds[3] = kit::kNone;
    sys.se_volume = 50;
    set_effect_starter(nullptr);
}

TEST(IconHue, DegreesFromTheStoredValue) {
    struct Case {
        int value, degrees;
    };
    // 124 gives 178 but 125 gives -180, and negative values keep scaling past -180: -200 gives
    // -288.
    const Case cases[] = {
        {0, 0},     {25, 36},     {124, 178},   {125, -180},  {255, 7},
        {-10, -14}, {-100, -144}, {-125, -180}, {-128, -184}, {-200, -288},
    };
    for (const Case& c : cases) EXPECT_EQ(icon_hue_degrees(c.value), c.degrees) << c.value;
}

TEST(Portrait, AppearancePicksColourSetCharacterAndFrame) {
    Assets& a = assets();
    a.unit_sprites[0][7][1] = 501;
    a.unit_sprites[2][39][1] = 502;
    a.unit_sprites[1][5][4] = 503;
    // An appearance number holds the colour set in its hundreds and the character below, and a
    // portrait is frame 1: 239 reads set 2, character 39.
    EXPECT_EQ(portrait(7), 501);
    EXPECT_EQ(portrait(239), 502);
    EXPECT_EQ(unit_frame(105, 4), 503);
    // Out-of-range appearances (300, -1) and frames (12) give kit::kNone rather than reading
    // outside the table.
    EXPECT_EQ(portrait(300), kit::kNone);
    EXPECT_EQ(portrait(-1), kit::kNone);
    EXPECT_EQ(unit_frame(7, 12), kit::kNone);
    a.unit_sprites[0][7][1] = a.unit_sprites[2][39][1] = a.unit_sprites[1][5][4] = kit::kNone;
}

// Reads the whole file as raw bytes, so screenshots can be compared exactly.
std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Draws a picture of coloured boxes and saves the screen as a PNG file.
void write_picture(const std::string& path) {
    kit::clear_screen();
    kit::draw_box(0, 0, 40, 40, kit::rgb(200, 40, 40), true);
    kit::draw_box(40, 0, 80, 40, kit::rgb(40, 200, 90), true);
    // A failed ASSERT here only returns from this helper; the calling test goes on.
    ASSERT_EQ(kit::save_screenshot_png(path), 1);
}

// Clears the screen, draws an image at the origin and saves the screen.
std::string screen_with(int image, const std::string& path) {
    kit::clear_screen();
    kit::draw_image(image, 0, 0);
    kit::save_screenshot_png(path);
    return file_bytes(path);
}

// Each test gets a fresh program folder, and TearDown frees the assets so no handle outlives the
// test.
class Loading : public ::testing::Test {
protected:
    void TearDown() override { free_assets(); }
    TempProgramFolder folder;
    std::unique_ptr<GameState> g = make_game_state();
};

// With no files at all, loading still returns 1, every handle is kit::kNone and the colours are
// set anyway.
TEST_F(Loading, MissingFilesLeaveInvalidHandlesThatDrawNothing) {
    g->data.weapons[0].icon_number = 5;
    EXPECT_EQ(load_images(g->data), 1);
    EXPECT_EQ(load_sounds(), 1);
    EXPECT_EQ(apply_effect_volume(), 1);
    const Assets& a = assets();
    EXPECT_EQ(a.weapon_icons[0], kit::kNone);
    EXPECT_EQ(a.window_skin[0], kit::kNone);
    EXPECT_EQ(a.unit_sprites[0][0][1], kit::kNone);
    EXPECT_EQ(a.map_image, kit::kNone);
    EXPECT_EQ(a.sounds[0], kit::kNone);
    EXPECT_EQ(play_effect(0), 1);
    EXPECT_EQ(a.white, kit::rgb(255, 255, 255));
    EXPECT_EQ(a.blue, kit::rgb(0, 0, 255));
}

TEST_F(Loading, DamagedFilesDrawNothingWhenTheirTurnComes) {
    // The map is not a picture at all; the first icon is cut short.
    std::filesystem::create_directories(folder.path + "/File/system");
    std::filesystem::create_directories(folder.path + "/File/icon2");
    std::ofstream(folder.path + "/File/system/map.bmp") << "not a picture";
    write_picture(folder.path + "/whole.png");
    const std::string whole = file_bytes(folder.path + "/whole.png");
    std::ofstream(folder.path + "/File/icon2/s_000.png", std::ios::binary)
        << whole.substr(0, whole.size() / 2);
    ASSERT_EQ(load_images(g->data), 1);
    const std::string blank = screen_with(kit::kNone, folder.path + "/blank.png");
    // Drawing a damaged image leaves the screen just as drawing kit::kNone does.
    for (int image : {assets().map_image, assets().icons[0]}) {
        EXPECT_EQ(screen_with(image, folder.path + "/damaged.png"), blank);
        // Both start at 1, so a sum of 0 shows image_size wrote zero to each.
        int w = 1, h = 1;
        EXPECT_EQ(kit::image_size(image, &w, &h), -1);
        EXPECT_EQ(w + h, 0);
    }
}

TEST_F(Loading, IconTintIsTheSameAfterAReload) {
    const std::string dir = folder.path + "/File/icon";
    std::filesystem::create_directories(dir);
    write_picture(dir + "/w_012.png");
    g->data.weapons[3].icon_number = 12;
    g->data.weapons[3].icon_hue = 60;  // 86 degrees
    g->data.weapons[4].icon_number = 12;
    ASSERT_EQ(load_images(g->data), 1);
    ASSERT_NE(assets().weapon_icons[3], kit::kNone);
    EXPECT_EQ(assets().weapon_icons[0], kit::kNone);  // icon number 0: no icon
    const std::string tinted = screen_with(assets().weapon_icons[3], folder.path + "/a.png");
    // Weapon 4 uses the same picture with no hue, so any difference comes from the tint.
    const std::string plain = screen_with(assets().weapon_icons[4], folder.path + "/b.png");
    EXPECT_NE(tinted, plain);

    // Reloading must tint from the stored value again, giving the same picture and leaving
    // icon_hue unchanged.
    ASSERT_EQ(load_images(g->data), 1);
    EXPECT_EQ(screen_with(assets().weapon_icons[3], folder.path + "/c.png"), tinted);
    EXPECT_EQ(g->data.weapons[3].icon_hue, 60);
}

TEST_F(Loading, IntroPicturesAreInverted) {
    // Inverting twice gives the picture back: store the negative, load it.
    const std::string original = folder.path + "/original.png";
    write_picture(original);
    kit::ImageOptions invert;
    invert.invert = true;
    // Loading with invert makes the negative that is then saved as the intro file.
    const int negative = kit::load_image(original, invert);
    ASSERT_NE(negative, kit::kNone);
    std::filesystem::create_directories(folder.path + "/File/system");
    screen_with(negative, folder.path + "/File/system/t_sub0.png");
    kit::free_image(negative);

    ASSERT_EQ(load_images(g->data), 1);
    ASSERT_NE(assets().intro_images[0], kit::kNone);
    EXPECT_EQ(screen_with(assets().intro_images[0], folder.path + "/shown.png"),
              file_bytes(original));
}

}  // namespace
