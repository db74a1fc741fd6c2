// The game's asset table (app/asset_catalogue.h) and the generator's
// (tools/assets/catalogue.h) must name the same files and cut the sheets the
// same way, or the game would look for files the build never makes.
// (This file includes no game header that declares the function assets(),
// which the generator's namespace of the same name would clash with.)
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/asset_catalogue.h"
#include "tools/assets/catalogue.h"

namespace {

using namespace catalogue;

// Every file the game loads (weapon icons aside: they follow the weapon
// table), with its sheet when it is cut into tiles.
std::map<std::string, const TileSheet*> game_files() {
    std::map<std::string, const TileSheet*> files;
    for (int set = 0; set < kUnitColourSets; ++set)
        for (int c = 0; c < kUnitCharacters; ++c) files[unit_sprite_path(set, c)] = &kUnitSheet;
    for (const TileSheet* s : {&kEmotionIcons, &kWindowSkin, &kBitmapFont, &kDotFont})
        files[s->path] = s;
    for (int i = 0; i < kIconCount; ++i) files[icon_path(i)] = nullptr;
    for (int i = 0; i < kMoveFrameCount; ++i) files[move_frame_path(i)] = nullptr;
    files[kMapImage] = nullptr;
    for (int i = 1; i < kBackgroundCount; ++i) files[kBackgrounds[i]] = nullptr;
    for (const char* p : kBalloons) files[p] = nullptr;
    for (const char* p : kTitleImages) files[p] = nullptr;
    for (int i = 0; i < kIntroImageCount; ++i) files[intro_image_path(i)] = nullptr;
    for (const char* p : kSounds) files[p] = nullptr;
    for (const char* p : kMusic) files[p] = nullptr;
    return files;
}

TEST(CatalogueAgreement, GameAndGeneratorNameTheSameFilesAndTiles) {
    const auto game = game_files();
    std::set<std::string> generated;
    for (const auto& e : assets::catalogue()) {
        for (int i = 0; i < e.count; ++i) {
            const std::string name = "File/" + assets::catalogue_name(e, i);
            generated.insert(name);
            if (name.rfind("File/icon/w_", 0) == 0) continue;
            const auto it = game.find(name);
            ASSERT_NE(it, game.end()) << name << " is generated but the game never loads it";
            const TileSheet* sheet = it->second;
            if (!sheet) {
                EXPECT_EQ(e.tile_w, 0) << name;
                continue;
            }
            EXPECT_EQ(e.tile_w, sheet->tile_w) << name;
            EXPECT_EQ(e.tile_h, sheet->tile_h) << name;
            EXPECT_EQ(e.width, sheet->columns * sheet->tile_w) << name;
            EXPECT_EQ(e.height, sheet->rows * sheet->tile_h) << name;
        }
    }
    for (const auto& [name, sheet] : game)
        EXPECT_TRUE(generated.count(name)) << name << " is loaded but never generated";
    EXPECT_TRUE(generated.count(weapon_icon_path(1)));
}

}  // namespace
