// The generated File/ tree: every catalogued file exists and decodes with
// the size and tile layout the game cuts it into; sounds and music carry
// valid headers; generation is repeatable byte for byte.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/assets/catalogue.h"

namespace {

namespace fs = std::filesystem;
const std::string kFileDir = std::string(ZV_BUILD_DIR) + "/File/";

std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::uint32_t le32(const std::string& b, size_t at) {
    return std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8 | std::uint8_t(b[at + 2]) << 16 |
           std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

std::uint32_t be32(const std::string& b, size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) << 24 | std::uint8_t(b[at + 1]) << 16 |
           std::uint8_t(b[at + 2]) << 8 | std::uint8_t(b[at + 3]);
}

struct Picture {
    int w = 0, h = 0;
    SDL_Surface* s = nullptr;
    explicit Picture(const std::string& path) {
        SDL_Surface* raw = IMG_Load(path.c_str());
        if (!raw) return;
        s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        if (s) w = s->w, h = s->h;
    }
    ~Picture() { SDL_FreeSurface(s); }
    SDL_Color at(int x, int y) const {
        auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + 4 * x;
        return {p[0], p[1], p[2], p[3]};
    }
};

void check_wave(const std::string& path) {
    std::string b = read_all(path);
    ASSERT_GE(b.size(), 44u) << path;
    EXPECT_EQ(b.substr(0, 4), "RIFF") << path;
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ") << path;
    EXPECT_EQ(le32(b, 20) & 0xffff, 1u) << path << ": not PCM";
    EXPECT_EQ(b.substr(36, 4), "data") << path;
    EXPECT_GT(le32(b, 40), 0u) << path;
    EXPECT_EQ(le32(b, 40) + 44, b.size()) << path;
}

void check_mp3(const std::string& path) {
    std::string b = read_all(path);
    ASSERT_GE(b.size(), 1000u) << path;
    // The first frame: sync bits, MPEG-1 layer III, and its info tag with
    // the frame count, which gives the length of the loop.
    EXPECT_EQ(std::uint8_t(b[0]), 0xFF) << path;
    EXPECT_EQ(std::uint8_t(b[1]) & 0xFE, 0xFA) << path;
    size_t tag = b.find("Info", 0);
    if (tag == std::string::npos || tag > 200) tag = b.find("Xing", 0);
    ASSERT_LT(tag, 200u) << path << ": no info tag";
    ASSERT_TRUE(be32(b, tag + 4) & 1) << path;
    double seconds = be32(b, tag + 8) * 1152.0 / 44100.0;
    // Long enough not to wear out in hours of play, short enough to stay a
    // small part of the build.
    EXPECT_GE(seconds, 120.0) << path;
    EXPECT_LE(seconds, 180.0) << path;
}

TEST(AssetCatalogue, EveryFileExistsAndDecodesWithItsLayout) {
    int checked = 0;
    for (const assets::CatalogueEntry& e : assets::catalogue())
        for (int i = 0; i < e.count; ++i) {
            std::string path = kFileDir + assets::catalogue_name(e, i);
            ASSERT_TRUE(fs::exists(path)) << path;
            ++checked;
            if (e.kind == assets::FileKind::Wave) {
                check_wave(path);
            } else if (e.kind == assets::FileKind::Mp3) {
                check_mp3(path);
            } else {
                Picture p(path);
                ASSERT_NE(p.s, nullptr) << path << ": " << IMG_GetError();
                EXPECT_EQ(p.w, e.width) << path;
                EXPECT_EQ(p.h, e.height) << path;
                if (e.tile_w) {
                    EXPECT_EQ(p.w % e.tile_w, 0) << path;
                    EXPECT_EQ(p.h % e.tile_h, 0) << path;
                }
            }
        }
    EXPECT_GT(checked, 400);
}

TEST(AssetCatalogue, WeaponTableIconsAndHelpSlidesExist) {
    for (const assets::WeaponIconUse& use :
         assets::weapon_icon_uses(std::string(ZV_SOURCE_DIR) + "/content/data/weapons.tsv")) {
        char name[32];
        std::snprintf(name, sizeof name, "icon/w_%03d.png", use.icon_number);
        EXPECT_TRUE(fs::exists(kFileDir + name)) << name << " for weapon " << use.weapon;
    }
    for (int t = 0; t < assets::kHelpTopics; ++t)
        for (int k = 1; k <= assets::kHelpSlides[t]; ++k) {
            Picture p(kFileDir + assets::help_slide_name(t, k));
            ASSERT_NE(p.s, nullptr) << assets::help_slide_name(t, k);
            EXPECT_EQ(p.w, assets::kSlideW);
            EXPECT_EQ(p.h, assets::kSlideH);
        }
}

// Transparent pixels are also pure black, for loaders that key black; the
// menu captions are dark on transparency so that the load-time inversion
// turns them white, ready to be tinted red or black.
TEST(AssetCatalogue, TransparencyAndCaptionsSuitTheLoader) {
    for (const char* name : {"unit/00_r.bmp", "system/emo.bmp", "icon2/s_057.png"}) {
        Picture p(kFileDir + name);
        ASSERT_NE(p.s, nullptr) << name;
        int transparent = 0;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                SDL_Color c = p.at(x, y);
                if (c.a == 0) {
                    ++transparent;
                    EXPECT_EQ(c.r + c.g + c.b, 0) << name << " at " << x << "," << y;
                }
            }
        EXPECT_GT(transparent, 0) << name;
    }
    for (int i = 0; i < 10; ++i) {
        Picture p(kFileDir + "system/t_sub" + std::to_string(i) + ".png");
        ASSERT_NE(p.s, nullptr);
        long opaque = 0, light = 0;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                SDL_Color c = p.at(x, y);
                if (c.a < 128) continue;
                ++opaque;
                if (c.r + c.g + c.b > 3 * 60) ++light;
            }
        EXPECT_GT(opaque, 100) << "caption " << i;
        EXPECT_EQ(light, 0) << "caption " << i;
    }
}

// Decoded the way the game plays them: every effect loads, and the music
// tracks last exactly their whole bars (the decoder trims the encoder's
// delay and padding, so the loop point falls on the bar line).
TEST(AssetCatalogue, SoundsDecodeAndMusicLoopsLastWholeBars) {
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    for (const assets::CatalogueEntry& e : assets::catalogue()) {
        if (e.kind != assets::FileKind::Wave) continue;
        Mix_Chunk* c = Mix_LoadWAV((kFileDir + e.pattern).c_str());
        ASSERT_NE(c, nullptr) << e.pattern << ": " << Mix_GetError();
        EXPECT_GT(c->alen, 1000u) << e.pattern;
        Mix_FreeChunk(c);
    }
    for (const assets::MusicLoop& loop : {assets::kTitleMusic, assets::kPlayMusic}) {
        Mix_Music* m = Mix_LoadMUS((kFileDir + loop.file).c_str());
        ASSERT_NE(m, nullptr) << loop.file << ": " << Mix_GetError();
        EXPECT_NEAR(Mix_MusicDuration(m), loop.seconds(), 0.002) << loop.file;
        Mix_FreeMusic(m);
    }
    Mix_CloseAudio();
}

TEST(AssetGenerator, SameSourcesGiveTheSameBytes) {
    fs::path base = fs::temp_directory_path() / ("zv_assets_" + std::to_string(::getpid()));
    std::string tool = std::string(ZV_BUILD_DIR) + "/zorvelan-assets";
    std::string content = std::string(ZV_SOURCE_DIR) + "/content";
    for (const char* run : {"a", "b"}) {
        std::string cmd = tool + " " + content + " " + (base / run).string() +
                          " icons interface sounds scenery > /dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    int compared = 0;
    for (const auto& f : fs::recursive_directory_iterator(base / "a")) {
        if (!f.is_regular_file()) continue;
        fs::path other = base / "b" / fs::relative(f.path(), base / "a");
        EXPECT_EQ(read_all(f.path().string()), read_all(other.string())) << f.path();
        ++compared;
    }
    EXPECT_GT(compared, 150);
    fs::remove_all(base);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_Init(SDL_INIT_AUDIO);
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    int rc = RUN_ALL_TESTS();
    IMG_Quit();
    SDL_Quit();
    return rc;
}
