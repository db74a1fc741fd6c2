// The platform layer, through its headless backend.
#include "kit/kit.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "kit/internal.h"
#include "support/test_pictures.h"

namespace {

const std::string kOut = test_picture_path("kit/test_kit_");

class Kit : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(kit::start(config(320, 120)), 1); }
    void TearDown() override {
        kit::use_fake_input(nullptr);
        kit::use_recorder(nullptr);
        kit::stop();
    }
    static kit::Config config(int w, int h, bool audio = false) {
        kit::Config c;
        c.backend = kit::Backend::Headless;
        c.width = w;
        c.height = h;
        c.clear_color = kit::rgb(255, 255, 255);
        c.audio = audio;
        return c;
    }
    // Counts the pixels in a rectangle that differ from the clear colour.
    static int inked(int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) n += kit::screen_pixel(x, y) != kit::rgb(255, 255, 255);
        return n;
    }
    // Writes a PNG of the given RGBA pixels through the backend itself.
    static std::string write_png(const std::string& name, int w, int h,
                                 const std::vector<std::uint32_t>& rgba) {
        const std::string path = kOut + name;
        kit::clear_screen();
        const int img = kit::make_image(w, h, rgba.data());
        kit::draw_image(img, 0, 0);
        kit::free_image(img);
        EXPECT_EQ(kit::save_screenshot_png(path), 1);
        return path;
    }
};

TEST_F(Kit, DrawsBoxesImagesAndJapaneseTextToPng) {
    const int gothic = kit::create_font(kit::Face::Gothic, 24);
    const int mincho = kit::create_font(kit::Face::Mincho, 24);
    ASSERT_NE(gothic, kit::kNone);
    ASSERT_NE(mincho, kit::kNone);
    EXPECT_GT(kit::text_width("ゾルベラン", gothic), 0);
    EXPECT_GE(kit::font_height(gothic), 24);

    kit::clear_screen();
    kit::draw_box(0, 0, 40, 30, kit::rgb(200, 0, 0), true);
    std::vector<std::uint32_t> blue(16 * 16, 0x0000ffff);
    const int img = kit::make_image(16, 16, blue.data());
    kit::draw_image(img, 50, 5);
    kit::draw_text(4, 40, "漢字とかなゾルベラン～Ｇ", kit::rgb(0, 0, 0), gothic);
    kit::draw_text(4, 80, "武器屋の明朝体", kit::rgb(0, 0, 128), mincho);
    ASSERT_EQ(kit::save_screenshot_png(kOut + "text.png"), 1);

    EXPECT_EQ(kit::screen_pixel(39, 29), kit::rgb(200, 0, 0));
    EXPECT_EQ(kit::screen_pixel(40, 30), kit::rgb(255, 255, 255));
    EXPECT_EQ(kit::screen_pixel(57, 12), kit::rgb(0, 0, 255));
    EXPECT_GT(inked(0, 36, 320, 70), 600);
    EXPECT_GT(inked(0, 76, 320, 110), 400);

    // Missing glyphs would all be the same box: two different kanji must
    // leave different marks.
    auto glyph = [&](const char* text) {
        kit::clear_screen();
        kit::draw_text(0, 0, text, kit::rgb(0, 0, 0), gothic);
        std::vector<kit::Color> px;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) px.push_back(kit::screen_pixel(x, y));
        return px;
    };
    EXPECT_NE(glyph("漢"), glyph("字"));
    EXPECT_NE(glyph("ゾ"), glyph("ン"));
}

// Marks that sit low in the line (an underscore in a file name, a comma)
// are drawn, in every text size the game uses.
TEST_F(Kit, LowMarksAreDrawn) {
    for (const int size : {14, 18, 24}) {
        SCOPED_TRACE(size);
        const int font = kit::create_font(kit::Face::Gothic, size);
        for (const char* text : {"_", "a_b", "g,y"}) {
            kit::clear_screen();
            kit::draw_text(4, 4, text, kit::rgb(0, 0, 0), font);
            EXPECT_GT(inked(0, 0, 320, 120), 0) << text;
            if (std::string(text) == "a_b") {
                kit::clear_screen();
                kit::draw_text(4, 4, "a b", kit::rgb(0, 0, 0), font);
                const int spaced = inked(0, 0, 320, 120);
                kit::clear_screen();
                kit::draw_text(4, 4, text, kit::rgb(0, 0, 0), font);
                EXPECT_GT(inked(0, 0, 320, 120), spaced) << "the underscore left no mark";
            }
        }
        kit::free_font(font);
    }
}

TEST_F(Kit, TextCacheKeepsOneTexturePerStringAndColourAndStaysBounded) {
    const int font = kit::create_font(kit::Face::Gothic, 14);
    for (int i = 0; i < 100; ++i) kit::draw_text(0, 0, "ゾルベラン", kit::rgb(200, 0, 0), font);
    EXPECT_EQ(kit::text_cache_size(), 1);
    kit::draw_text(0, 0, "ゾルベラン", kit::rgb(0, 0, 0), font);
    EXPECT_EQ(kit::text_cache_size(), 2);
    EXPECT_GT(kit::text_width("ゾルベラン", font), 0);
    for (int i = 0; i < 2500; ++i) kit::draw_text(0, 0, std::to_string(i), 0, font);
    EXPECT_LE(kit::text_cache_size(), 2048);
    EXPECT_GT(kit::text_cache_size(), 100);
    kit::free_font(font);
    EXPECT_EQ(kit::text_cache_size(), 0);
}

// The quick paths for text and pictures must land every pixel where the
// plain ones would: text blended from just its inked part, and a picture
// stretched to a whole multiple of its size from an enlarged copy.
TEST_F(Kit, TextAndWholeStretchesLandWhereThePlainDrawingWould) {
    const int font = kit::create_font(kit::Face::Gothic, 24);
    kit::Pixels ink;
    ASSERT_TRUE(kit::text_pixels("Ｇ漢字 , 12", kit::Face::Gothic, 24, false, &ink));
    kit::clear_screen();
    kit::draw_text(9, 7, "Ｇ漢字 , 12", kit::rgb(0, 0, 0), font);
    int differ = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 320; ++x) {
            const int ix = x - 9, iy = y - 7;
            const bool inside = ix >= 0 && iy >= 0 && ix < ink.width && iy < ink.height;
            const bool inked_there = inside && (ink.rgba[iy * ink.width + ix] & 0xFF) != 0;
            differ += inked_there != (kit::screen_pixel(x, y) != kit::rgb(255, 255, 255));
        }
    EXPECT_EQ(differ, 0);

    // A 3 x 2 picture with a transparent corner, stretched to 2 and 3 times
    // its size.
    const std::vector<std::uint32_t> small = {0xFF0000FFu, 0x00FF00FFu, 0x0000FFFFu,
                                              0x00000000u, 0x808080FFu, 0xFFFF00FFu};
    const int img = kit::make_image(3, 2, small.data());
    for (int scale : {2, 3}) {
        SCOPED_TRACE(scale);
        const int w = 3 * scale, h = 2 * scale;
        kit::clear_screen();
        kit::draw_image_stretched(img, 20, 10, 20 + w, 10 + h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint32_t p = small[(y * 2 / h) * 3 + x * 3 / w];
                const kit::Color want = (p & 0xFF)
                                            ? kit::rgb(p >> 24, (p >> 16) & 255, (p >> 8) & 255)
                                            : kit::rgb(255, 255, 255);
                ASSERT_EQ(kit::screen_pixel(20 + x, 10 + y), want) << x << "," << y;
            }
        EXPECT_EQ(inked(0, 0, 320, 120), w * h - (w / 3) * (h / 2));
    }
}

TEST_F(Kit, TilesAreCutRowByRow) {
    // 3 x 2 tiles of 4 x 2 pixels, each its own colour.
    std::vector<std::uint32_t> sheet(12 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 12; ++x)
            sheet[y * 12 + x] = (0x10000000u * (y / 2 * 3 + x / 4 + 1)) | 0xff;
    ASSERT_EQ(kit::start(config(12, 4)), 1);
    const std::string small = write_png("tiles.png", 12, 4, sheet);

    int tiles[6];
    ASSERT_EQ(kit::load_image_tiles(small, 6, 3, 2, 4, 2, tiles), 1);
    for (int i = 0; i < 6; ++i) {
        int w = 0, h = 0;
        ASSERT_EQ(kit::image_size(tiles[i], &w, &h), 1);
        EXPECT_EQ(w, 4);
        EXPECT_EQ(h, 2);
        kit::clear_screen();
        kit::draw_image(tiles[i], 0, 0);
        EXPECT_EQ(kit::screen_pixel(3, 1), kit::rgb((i + 1) * 16, 0, 0)) << "tile " << i;
    }
    // Asking for more tiles than the sheet holds leaves the extra ones kNone.
    int more[8];
    EXPECT_EQ(kit::load_image_tiles(small, 8, 3, 3, 4, 2, more), -1);
    EXPECT_NE(more[5], kit::kNone);
    EXPECT_EQ(more[6], kit::kNone);
    EXPECT_EQ(kit::load_image_tiles(kOut + "missing.png", 2, 2, 1, 4, 2, more), -1);
    EXPECT_EQ(more[0], kit::kNone);
}

TEST_F(Kit, PicturesReadOnFirstUseDrawAsThoseReadUpFront) {
    // A 12 x 4 sheet of 3 x 2 tiles of 4 x 2, with translucent pixels in the
    // second tile (blended, not copied) and colours for the options to move.
    kit::Pixels p{12, 4, std::vector<std::uint32_t>(48)};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 12; ++x)
            p.rgba[y * 12 + x] = (0x20000000u * (y / 2 * 3 + x / 4 + 1)) | 0x6040FF;
    p.rgba[5] = p.rgba[6] = 0x30A05080;
    const std::string sheet = kOut + "first_use.png";
    ASSERT_TRUE(kit::write_pixels(sheet, p, kit::PixelFile::Png));
    ASSERT_EQ(kit::start(config(12, 4)), 1);
    // What a handle draws over a grey ground, pixel by pixel, and its size.
    const auto drawn = [](int image) {
        kit::set_clear_color(kit::rgb(90, 90, 90));
        kit::clear_screen();
        kit::draw_image(image, 1, 1);
        int w = -1, h = -1;
        std::vector<kit::Color> pixels{kit::Color(kit::image_size(image, &w, &h)), kit::Color(w),
                                       kit::Color(h)};
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 12; ++x) pixels.push_back(kit::screen_pixel(x, y));
        return pixels;
    };
    for (kit::ImageOptions options :
         {kit::ImageOptions{}, kit::ImageOptions{true, 0}, kit::ImageOptions{false, 120}}) {
        SCOPED_TRACE(testing::Message() << options.invert << " " << options.hue_degrees);
        kit::ImageOptions later = options;
        later.on_first_use = true;
        const int whole = kit::load_image(sheet, options);
        const int whole_later = kit::load_image(sheet, later);
        ASSERT_NE(whole_later, kit::kNone);
        EXPECT_EQ(drawn(whole_later), drawn(whole));
        // Eight tiles asked of six: the last two are outside the file.
        int tiles[8], tiles_later[8];
        EXPECT_EQ(kit::load_image_tiles(sheet, 8, 3, 3, 4, 2, tiles, options), -1);
        EXPECT_EQ(kit::load_image_tiles(sheet, 8, 3, 3, 4, 2, tiles_later, later), 1);
        // Measured before it is drawn, as a layout does.
        int w = 0, h = 0;
        EXPECT_EQ(kit::image_size(tiles_later[4], &w, &h), 1);
        EXPECT_EQ(w * 10 + h, 42);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(drawn(tiles_later[i]), drawn(tiles[i])) << i;
    }
}

TEST_F(Kit, PicturesReadOnFirstUseFailAsHarmlesslyAsAtOnce) {
    kit::ImageOptions later;
    later.on_first_use = true;
    int tiles[4] = {0, 0, 0, 0};
    EXPECT_EQ(kit::load_image(kOut + "missing.png", later), kit::kNone);
    EXPECT_EQ(kit::load_image_tiles(kOut + "missing.png", 4, 2, 2, 4, 2, tiles, later), -1);
    EXPECT_EQ(tiles[0] + tiles[3], 2 * kit::kNone);
    // A damaged file is found out when first drawn: it then draws nothing
    // and measures nothing, like kNone.
    std::ofstream(kOut + "damaged.png") << "\x89PNG\r\n\x1a\n and no more";
    const std::uint32_t px = 0xff;
    const int before = kit::make_image(1, 1, &px);
    const int damaged = kit::load_image(kOut + "damaged.png", later);
    ASSERT_NE(damaged, kit::kNone);
    ASSERT_EQ(kit::load_image_tiles(kOut + "damaged.png", 4, 2, 2, 4, 2, tiles, later), 1);
    for (int image : {damaged, tiles[0], tiles[3]}) {
        kit::draw_image(image, 0, 0);
        kit::draw_image_stretched(image, 0, 0, 40, 40);
        int w = 1, h = 1;
        EXPECT_EQ(kit::image_size(image, &w, &h), -1);
        EXPECT_EQ(w + h, 0);
    }
    EXPECT_EQ(inked(0, 0, 320, 120), 0);
    // A damaged picture keeps its handle until freed: no other picture
    // loaded meanwhile takes it.
    kit::free_image(before);
    EXPECT_EQ(kit::make_image(1, 1, &px), before);
    EXPECT_NE(kit::make_image(1, 1, &px), damaged);

    // A tile freed before the sheet is read stays free, and a picture that
    // took its slot is not overwritten when the rest of the sheet is read.
    const std::string sheet =
        write_png("first_use_free.png", 8, 4, std::vector<std::uint32_t>(32, 0xff));
    ASSERT_EQ(kit::load_image_tiles(sheet, 4, 2, 2, 4, 2, tiles, later), 1);
    kit::free_image(tiles[1]);
    const std::uint32_t red = 0xff0000ff;
    ASSERT_EQ(kit::make_image(1, 1, &red), tiles[1]);
    kit::clear_screen();
    kit::draw_image(tiles[0], 0, 0);
    EXPECT_EQ(kit::screen_pixel(3, 1), kit::rgb(0, 0, 0));
    kit::draw_image(tiles[1], 0, 0);
    EXPECT_EQ(kit::screen_pixel(0, 0), kit::rgb(255, 0, 0));
    EXPECT_EQ(kit::image_size(tiles[1], nullptr, nullptr), 1);
}

TEST_F(Kit, InversionAndHueRotationAtLoad) {
    ASSERT_EQ(kit::start(config(2, 1)), 1);
    const std::string path = write_png("colours.png", 2, 1, {0xff0000ff, 0x0a141eff});
    struct Case {
        kit::ImageOptions options;
        kit::Color first, second;
    };
    const Case cases[] = {
        {{false, 0}, kit::rgb(255, 0, 0), kit::rgb(10, 20, 30)},
        {{true, 0}, kit::rgb(0, 255, 255), kit::rgb(245, 235, 225)},
        {{false, 120}, kit::rgb(0, 255, 0), kit::rgb(30, 10, 20)},
        {{false, -120}, kit::rgb(0, 0, 255), kit::rgb(20, 30, 10)},
        {{true, 180}, kit::rgb(255, 0, 0), kit::rgb(225, 235, 245)},
    };
    for (const Case& c : cases) {
        const int img = kit::load_image(path, c.options);
        ASSERT_NE(img, kit::kNone);
        kit::clear_screen();
        kit::draw_image(img, 0, 0);
        EXPECT_EQ(kit::screen_pixel(0, 0), c.first) << c.options.invert << c.options.hue_degrees;
        EXPECT_EQ(kit::screen_pixel(1, 0), c.second) << c.options.invert << c.options.hue_degrees;
    }
}

TEST_F(Kit, PrimitivesStatesAndClipping) {
    const kit::Color white = kit::rgb(255, 255, 255), black = 0;
    kit::clear_screen();
    kit::draw_box(2, 2, 5, 5, black, true);  // x2, y2 exclusive
    EXPECT_EQ(kit::screen_pixel(4, 4), black);
    EXPECT_EQ(kit::screen_pixel(5, 5), white);
    kit::draw_box(10, 10, 20, 20, black, false);
    EXPECT_EQ(kit::screen_pixel(19, 15), black);
    EXPECT_EQ(kit::screen_pixel(15, 15), white);

    kit::draw_circle(100, 50, 10, black, true);
    EXPECT_EQ(kit::screen_pixel(100, 50), black);
    EXPECT_EQ(kit::screen_pixel(110, 50), black);
    EXPECT_EQ(kit::screen_pixel(108, 58), white);
    kit::draw_circle(200, 50, 10, black, false);
    EXPECT_EQ(kit::screen_pixel(200, 40), black);
    EXPECT_EQ(kit::screen_pixel(200, 50), white);

    kit::set_tint(255, 0, 0);
    kit::draw_pixel(0, 0, white);
    EXPECT_EQ(kit::screen_pixel(0, 0), kit::rgb(255, 0, 0));
    kit::set_tint(255, 255, 255);

    kit::set_blend(kit::Blend::Alpha, 128);
    kit::draw_pixel(1, 0, black);
    const kit::Color half = kit::screen_pixel(1, 0);
    EXPECT_NEAR(int(half & 255), 127, 2);
    kit::set_blend(kit::Blend::Add, 255);
    kit::draw_box(30, 0, 31, 1, kit::rgb(0, 0, 0), true);
    kit::draw_pixel(1, 0, kit::rgb(100, 0, 0));
    EXPECT_EQ(kit::screen_pixel(1, 0) >> 16, std::min(255u, (half >> 16) + 100));
    kit::set_blend(kit::Blend::None, 0);

    kit::set_clip(50, 0, 60, 10);
    kit::draw_box(40, 0, 70, 10, black, true);
    EXPECT_EQ(kit::screen_pixel(55, 5), black);
    EXPECT_EQ(kit::screen_pixel(45, 5), white);
    EXPECT_EQ(kit::screen_pixel(60, 5), white);
    kit::set_clip(0, 0, 0, 0);  // an empty clip hides everything
    kit::draw_box(0, 100, 10, 110, black, true);
    EXPECT_EQ(kit::screen_pixel(5, 105), white);
    kit::clear_clip();
    kit::draw_box(0, 100, 10, 110, black, true);
    EXPECT_EQ(kit::screen_pixel(5, 105), black);
}

TEST_F(Kit, InvalidHandlesAndMissingFilesAreHarmless) {
    EXPECT_EQ(kit::load_image(kOut + "missing.png"), kit::kNone);
    EXPECT_EQ(kit::load_sound(kOut + "missing.wav"), kit::kNone);
    EXPECT_EQ(kit::play_music(kOut + "missing.mp3"), -1);
    for (int bad : {kit::kNone, 7, 100000}) {
        kit::draw_image(bad, 0, 0);
        kit::draw_image_part(bad, 0, 0, 0, 0, 5, 5);
        kit::draw_image_stretched(bad, 0, 0, 9, 9);
        kit::draw_image_rotated(bad, 5, 5, 2.0, 1.0);
        kit::draw_text(0, 0, "あ", 0, bad);
        EXPECT_EQ(kit::text_width("あ", bad), 0);
        EXPECT_EQ(kit::font_height(bad), 0);
        int w = 1, h = 1;
        EXPECT_EQ(kit::image_size(bad, &w, &h), -1);
        EXPECT_EQ(w + h, 0);
        kit::free_image(bad);
        kit::free_font(bad);
        kit::play_sound(bad);
        kit::set_sound_volume(bad, 100);
        kit::free_sound(bad);
        EXPECT_EQ(kit::number_field_state(bad), -1);
        kit::draw_number_field(bad);
        kit::close_number_field(bad);
    }
    EXPECT_EQ(inked(0, 0, 20, 20), 0);
    // A freed image is gone; freeing it again does nothing.
    const std::uint32_t px = 0xff;
    const int img = kit::make_image(1, 1, &px);
    kit::free_image(img);
    kit::free_image(img);
    kit::draw_image(img, 0, 0);
    EXPECT_EQ(kit::screen_pixel(0, 0), kit::rgb(255, 255, 255));

    // Stopped: everything still answers, and the backend starts again.
    kit::stop();
    kit::stop();
    kit::draw_box(0, 0, 5, 5, 0, true);
    EXPECT_EQ(kit::create_font(kit::Face::Gothic, 12), kit::kNone);
    EXPECT_EQ(kit::load_image(kOut + "missing.png"), kit::kNone);
    EXPECT_EQ(kit::save_screenshot_png(kOut + "none.png"), -1);
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(kit::start(config(64, 64, i % 2 == 0)), 1);
        const int font = kit::create_font(kit::Face::Gothic, 12);
        kit::draw_text(0, 0, "再開", 0, font);
        EXPECT_EQ(kit::text_cache_size(), 1);
        kit::stop();
    }
    ASSERT_EQ(kit::start(config(64, 64)), 1);
    int w = 0, h = 0;
    kit::desktop_size(&w, &h);
    EXPECT_EQ(w, 1920);
    EXPECT_EQ(h, 1080);
}

TEST_F(Kit, FakeInputWheelFractionsAndNumberField) {
    kit::FakeInput fake;
    kit::use_fake_input(&fake);
    fake.mouse_x = 12;
    fake.mouse_y = 34;
    fake.buttons = 2;
    int x = 0, y = 0;
    kit::mouse_position(&x, &y);
    EXPECT_EQ(x * 100 + y, 1234);
    EXPECT_EQ(kit::mouse_buttons(), 2);

    // Fractions of a notch are carried to later takes, in both directions.
    const double turns[] = {0.4, 0.4, 0.4, -1.5, -0.3, 2.0};
    const int taken[] = {0, 0, 1, -1, 0, 1};
    for (int i = 0; i < 6; ++i) {
        fake.wheel += turns[i];
        EXPECT_EQ(kit::take_wheel_notches(), taken[i]) << i;
    }

    fake.keys = 1 << int(kit::Key::Enter);
    EXPECT_TRUE(kit::key_down(kit::Key::Enter));
    EXPECT_FALSE(kit::key_down(kit::Key::Escape));
    fake.escape = true;
    EXPECT_TRUE(kit::key_down(kit::Key::Escape));

    const int font = kit::create_font(kit::Face::Gothic, 14);
    const int field = kit::open_number_field(10, 10, 4, font, 0);
    fake.typed = "12a3\b45678";
    EXPECT_TRUE(kit::process_events());
    EXPECT_EQ(kit::number_field_text(field), "1245");
    EXPECT_EQ(kit::number_field_state(field), 0);
    kit::clear_screen();
    kit::draw_number_field(field);
    EXPECT_GT(inked(10, 10, 60, 40), 30);
    fake.typed = "\n";
    kit::process_events();
    EXPECT_EQ(kit::number_field_state(field), 1);
    kit::close_number_field(field);
    const int other = kit::open_number_field(0, 0, 3, font, 0);
    fake.typed = "9\x1b";
    kit::process_events();
    EXPECT_EQ(kit::number_field_state(other), -1);

    // The pump hook runs once per pump of an installed fake, before the
    // typed characters are taken: what it types arrives in that same pump.
    int pumps = 0;
    const int third = kit::open_number_field(0, 0, 3, font, 0);
    fake.on_pump = [&](kit::FakeInput& f) { f.typed += char('0' + ++pumps); };
    kit::process_events();
    EXPECT_EQ(kit::number_field_text(third), "1");
    kit::process_events();
    EXPECT_EQ(kit::number_field_text(third), "12");
    kit::use_fake_input(nullptr);
    kit::process_events();
    kit::use_fake_input(&fake);
    EXPECT_EQ(pumps, 2);
    fake.on_pump = nullptr;

    fake.window_closed = true;
    EXPECT_FALSE(kit::process_events());
    fake.window_closed = false;
    EXPECT_FALSE(kit::process_events());  // a closed window stays closed
}

// The window system's events, fed straight to the input service.
TEST_F(Kit, WindowEventsReachTheInputFunctions) {
    auto send = [](SDL_Event e) { kit::detail::input_event(e); };
    auto wheel = [&](float notches, Uint32 direction) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseY = notches;
        e.wheel.direction = direction;
        send(e);
    };
    auto key = [&](Uint32 type, SDL_Scancode code, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = sym;
        send(e);
    };
    wheel(0.5f, SDL_MOUSEWHEEL_NORMAL);
    EXPECT_EQ(kit::take_wheel_notches(), 0);
    wheel(0.5f, SDL_MOUSEWHEEL_NORMAL);
    EXPECT_EQ(kit::take_wheel_notches(), 1);
    wheel(1.0f, SDL_MOUSEWHEEL_FLIPPED);
    EXPECT_EQ(kit::take_wheel_notches(), -1);

    // A key tapped shorter than a frame is seen until the next pump; a
    // click by exactly one look at the buttons, however many pumps come
    // first (a screen that closes pumps once more before the next looks).
    key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    send(click);
    EXPECT_TRUE(kit::key_down(kit::Key::Escape));
    EXPECT_TRUE(kit::process_events());
    EXPECT_FALSE(kit::key_down(kit::Key::Escape));
    EXPECT_TRUE(kit::process_events());
    EXPECT_EQ(kit::mouse_buttons(), 1);
    EXPECT_EQ(kit::mouse_buttons(), 0);
    // An observer of the pumps (the replay journal) sees the click too, and
    // leaves it for the game's own look.
    int observed = 0;
    kit::set_input_observer([&observed](const kit::InputPump& p) { observed |= p.buttons; });
    send(click);
    EXPECT_TRUE(kit::process_events());
    EXPECT_EQ(observed, 1);
    EXPECT_EQ(kit::mouse_buttons(), 1);
    kit::set_input_observer(nullptr);

    // Keys an open field takes are not also keys for the game.
    const int field = kit::open_number_field(0, 0, 5, kit::kNone, 0);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "１2x３");
    send(text);
    EXPECT_EQ(kit::number_field_text(field), "123");
    key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    EXPECT_EQ(kit::number_field_state(field), -1);
    EXPECT_FALSE(kit::key_down(kit::Key::Escape));
    key(SDL_KEYUP, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    EXPECT_TRUE(kit::key_down(kit::Key::Escape));  // the field is done: the game's again

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    send(quit);
    EXPECT_FALSE(kit::process_events());
}

TEST_F(Kit, RecorderRecordsEveryDrawingCall) {
    std::vector<kit::DrawCall> calls;
    kit::use_recorder(&calls);
    kit::draw_box(1, 2, 3, 4, kit::rgb(1, 2, 3), true);
    kit::draw_image_part(5, 10, 20, 30, 40, 8, 9);
    kit::draw_text(7, 8, "店", kit::rgb(9, 9, 9), 3);
    kit::draw_circle(50, 60, 7, 0, false);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, kit::DrawCall::Box);
    EXPECT_EQ(calls[0].handle, 1);
    EXPECT_EQ(calls[0].x2, 3);
    EXPECT_EQ(calls[0].color, kit::rgb(1, 2, 3));
    EXPECT_EQ(calls[1].kind, kit::DrawCall::ImagePart);
    EXPECT_EQ(calls[1].x2, 18);
    EXPECT_EQ(calls[1].src_y, 40);
    EXPECT_EQ(calls[2].text, "店");
    EXPECT_EQ(calls[2].handle, 3);
    EXPECT_EQ(calls[3].x2, 7);
    kit::use_recorder(nullptr);
    kit::draw_pixel(0, 0, 0);
    EXPECT_EQ(calls.size(), 4u);
}

// The window tests check clipping, blending, tint and rotated drawing by
// the calls as well.
TEST_F(Kit, RecorderRecordsTheDrawingStatesAndRotation) {
    std::vector<kit::DrawCall> calls;
    kit::use_recorder(&calls);
    kit::set_clip(10, 20, 110, 220);
    kit::set_blend(kit::Blend::Alpha, 300);  // clamped to 255
    kit::set_tint(255, -4, 128);
    kit::draw_image_rotated(5, 40, 50, 1.5, 0.25);
    kit::set_blend(kit::Blend::None, 0);
    kit::set_tint(255, 255, 255);
    kit::clear_clip();
    kit::use_recorder(nullptr);
    using K = kit::DrawCall;
    ASSERT_EQ(calls.size(), 7u);
    const K::Kind kinds[] = {K::SetClip,  K::SetBlend, K::SetTint,  K::ImageRotated,
                             K::SetBlend, K::SetTint,  K::ClearClip};
    for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].kind, kinds[i]) << i;
    EXPECT_EQ(calls[0].x, 10);
    EXPECT_EQ(calls[0].y2, 220);
    EXPECT_EQ(calls[1].handle, int(kit::Blend::Alpha));
    EXPECT_EQ(calls[1].x, 255);
    EXPECT_EQ(calls[2].x, 255);
    EXPECT_EQ(calls[2].y, 0);
    EXPECT_EQ(calls[2].x2, 128);
    EXPECT_EQ(calls[3].handle, 5);
    EXPECT_DOUBLE_EQ(calls[3].scale, 1.5);
    EXPECT_DOUBLE_EQ(calls[3].angle, 0.25);
    EXPECT_EQ(calls[4].handle, int(kit::Blend::None));
}

// Writes a mono 16-bit WAV of a one-second tone.
std::string write_wav(const std::string& name) {
    const std::string path = kOut + name;
    const int rate = 22050, samples = rate;
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f << "RIFF";
    u32(36 + samples * 2);
    f << "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    f << "data";
    u32(samples * 2);
    for (int i = 0; i < samples; ++i) u16(std::uint16_t(i % 50 < 25 ? 8000 : -8000));
    return path;
}

// A small scene of everything an area may hold: an opaque ground, clipped
// and translucent boxes, a tinted image, text, a line and a circle, and a
// clip left set at the end. `shade` changes one colour.
void draw_scene(int image, int font, int dx, int shade) {
    kit::draw_box(10 + dx, 10, 150 + dx, 100, kit::rgb(40, 60, 80), true);
    kit::set_clip(20 + dx, 20, 140 + dx, 90);
    kit::set_blend(kit::Blend::Alpha, 128);
    kit::draw_box(dx, 0, 400 + dx, 50, kit::rgb(255, 200, 0), true);
    kit::set_blend(kit::Blend::None, 255);
    kit::set_tint(200, 255, 100);
    kit::draw_image(image, 30 + dx, 30);
    kit::set_tint(255, 255, 255);
    kit::draw_text(60 + dx, 40, "店", kit::rgb(shade, 255, 255), font);
    kit::draw_line(20 + dx, 85, 140 + dx, 60, kit::rgb(0, 255, 0));
    kit::draw_circle(120 + dx, 70, 9, kit::rgb(255, 0, 255), false);
    kit::clear_clip();
    kit::set_clip(dx, 0, 200 + dx, 110);
}

std::vector<kit::Color> screen_pixels(int w, int h) {
    std::vector<kit::Color> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px.push_back(kit::screen_pixel(x, y));
    return px;
}

// A kept picture draws a part again under a clip around that part, so a
// line must put the same pixels inside a clip as it does uncut, blended or
// not, whichever way it runs and wherever the clip cuts it.
TEST_F(Kit, SlantedLinesKeepTheirPixelsUnderAClip) {
    const struct {
        int x1, y1, x2, y2;
    } lines[] = {{5, 7, 300, 110}, {290, 3, 11, 97}, {40, 115, 61, 2}, {200, 100, 197, 5}};
    const SDL_Rect clips[] = {{30, 20, 47, 33}, {101, 0, 13, 120}, {0, 61, 320, 9}};
    for (const kit::Blend blend : {kit::Blend::None, kit::Blend::Alpha}) {
        kit::set_blend(blend, 150);
        for (const auto& l : lines) {
            kit::clear_screen();
            kit::draw_line(l.x1, l.y1, l.x2, l.y2, kit::rgb(200, 0, 0));
            const std::vector<kit::Color> whole = screen_pixels(320, 120);
            EXPECT_GT(inked(0, 0, 320, 120), std::abs(l.x2 - l.x1));
            for (const SDL_Rect& c : clips) {
                kit::clear_screen();
                kit::set_clip(c.x, c.y, c.x + c.w, c.y + c.h);
                kit::draw_line(l.x1, l.y1, l.x2, l.y2, kit::rgb(200, 0, 0));
                kit::clear_clip();
                int differ = 0;
                for (int y = c.y; y < c.y + c.h; ++y)
                    for (int x = c.x; x < c.x + c.w; ++x)
                        differ += kit::screen_pixel(x, y) != whole[y * 320 + x];
                EXPECT_EQ(differ, 0) << l.x1 << "," << l.y1 << " to " << l.x2 << "," << l.y2
                                     << " cut at " << c.x << "," << c.y;
            }
        }
    }
    kit::set_blend(kit::Blend::None, 0);
}

// Draws a frame directly, then through the kept picture `id` over `area`,
// and checks that both look the same. Returns the pixels the kept picture
// drew afresh.
long long drawn_afresh(int id, const SDL_Rect& area, const std::function<void()>& draw,
                       const char* what) {
    kit::use_cached_areas(false);
    kit::clear_screen();
    draw();
    const std::vector<kit::Color> direct = screen_pixels(320, 120);

    kit::use_cached_areas(true);
    kit::clear_screen();
    const long long before = kit::cached_area_pixels_redrawn();
    kit::begin_cached_area(id, area.x, area.y, area.x + area.w, area.y + area.h);
    draw();
    kit::end_cached_area();
    const long long drawn = kit::cached_area_pixels_redrawn() - before;
    const std::vector<kit::Color> cached = screen_pixels(320, 120);
    int differ = 0, first = -1;
    for (std::size_t k = 0; k < direct.size(); ++k)
        if (cached[k] != direct[k] && differ++ == 0) first = int(k);
    EXPECT_EQ(differ, 0) << what << ", first at " << first % 320 << "," << first / 320;
    return drawn;
}

TEST_F(Kit, CachedAreasLookTheSameAndRedrawOnlyWhatChanged) {
    const int font = kit::create_font(kit::Face::Gothic, 20);
    std::vector<std::uint32_t> rgba(16 * 16, 0x3080C0FFu);
    for (int i = 0; i < 16; ++i) rgba[i * 17] = 0;  // a transparent diagonal
    const int image = kit::make_image(16, 16, rgba.data());

    struct Case {
        const char* what;
        int dx, shade;
        int redraws;  // areas drawn afresh by this frame
        int redraws_at_one_and_a_half;
    } cases[] = {
        {"first frame", 0, 0, 1, 1},
        {"same calls", 0, 0, 0, 0},
        {"moved area", 30, 0, 0, 0},
        {"one colour changed", 30, 90, 1, 1},
        // At 1.5 a move by an odd amount rounds the edges otherwise.
        {"moved by one", 31, 90, 0, 1},
    };
    // The picture kept is the picture drawn, at every interface scale.
    for (const double scale : {1.0, 1.5, 2.0}) {
        const int area = int(scale * 2);
        for (const Case& c : cases) {
            const std::string what = std::string(c.what) + " at " + std::to_string(scale);
            kit::set_ui_scale(scale);
            kit::use_cached_areas(false);
            kit::clear_screen();
            draw_scene(image, font, c.dx, c.shade);
            kit::draw_box(0, 0, 160, 60, kit::rgb(255, 0, 0), false);  // the clip left set holds
            const std::vector<kit::Color> direct = screen_pixels(320, 120);

            kit::use_cached_areas(true);
            kit::clear_clip();
            kit::clear_screen();
            const int before = kit::cached_area_redraws();
            std::vector<kit::DrawCall> seen;
            kit::use_recorder(&seen);
            kit::begin_cached_area(area, 10 + c.dx, 10, 150 + c.dx, 100);
            draw_scene(image, font, c.dx, c.shade);
            kit::end_cached_area();
            kit::use_recorder(nullptr);
            kit::draw_box(0, 0, 160, 60, kit::rgb(255, 0, 0), false);
            EXPECT_EQ(kit::cached_area_redraws() - before,
                      scale == 1.5 ? c.redraws_at_one_and_a_half : c.redraws)
                << what;
            const std::vector<kit::Color> cached = screen_pixels(320, 120);
            int differ = 0, first = -1;
            for (size_t k = 0; k < direct.size(); ++k)
                if (cached[k] != direct[k]) {
                    ++differ;
                    if (first < 0) first = int(k);
                }
            EXPECT_EQ(differ, 0) << what << " first at " << first % 320 << "," << first / 320
                                 << (first >= 0 ? " direct " + std::to_string(direct[first]) +
                                                      " cached " + std::to_string(cached[first])
                                                : "");
            // The recorder saw the calls as made, in screen coordinates.
            ASSERT_EQ(seen.size(), 13u) << what;
            EXPECT_EQ(seen[0].x, kit::scaled(10 + c.dx, scale)) << what;
            kit::clear_clip();
        }
    }
    kit::set_ui_scale(1);
    // Freeing a handle may bring another picture back under the same number.
    kit::free_image(kit::make_image(1, 1, rgba.data()));
    const int before = kit::cached_area_redraws();
    kit::begin_cached_area(2, 40, 10, 180, 100);
    draw_scene(image, font, 30, 90);
    kit::end_cached_area();
    EXPECT_EQ(kit::cached_area_redraws() - before, 1);
}

TEST_F(Kit, InterfaceScaleMultipliesEdgesAndDrawsTextFromALargerFont) {
    const int small = kit::create_font(kit::Face::Gothic, 20);
    const int large = kit::create_font(kit::Face::Gothic, 40);
    const kit::Color red = kit::rgb(255, 0, 0), ink = kit::rgb(0, 0, 0);
    // The larger font at 1: what the smaller one must look like at 2.
    kit::clear_screen();
    kit::draw_text(10, 10, "店員", ink, large);
    const std::vector<kit::Color> sharp = screen_pixels(160, 120);
    const int large_width = kit::text_width("店員", large);

    kit::set_ui_scale(2);
    kit::clear_screen();
    std::vector<kit::DrawCall> seen;
    kit::use_recorder(&seen);
    kit::draw_text(5, 5, "店員", ink, small);
    kit::use_recorder(nullptr);
    EXPECT_EQ(screen_pixels(160, 120), sharp) << "drawn from the 40-pixel font, not stretched";
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].x, 10);
    EXPECT_EQ(seen[0].y, 10);
    EXPECT_EQ(seen[0].scale, 2.0);
    EXPECT_EQ(kit::drawn_text_width(seen[0]), large_width);
    // Widths answer in logical pixels, rounded up, so layouts still fit.
    EXPECT_EQ(kit::text_width("店員", small), (large_width + 1) / 2);

    // Boxes that touch at 1 still touch: (10..13) and (13..20) at 1.5.
    kit::set_ui_scale(1.5);
    kit::clear_screen();
    kit::draw_box(10, 10, 13, 20, red, true);
    kit::draw_box(13, 10, 20, 20, ink, true);
    kit::set_ui_scale(1);
    EXPECT_EQ(kit::screen_pixel(14, 15), kit::rgb(255, 255, 255));
    EXPECT_EQ(kit::screen_pixel(15, 15), red);
    EXPECT_EQ(kit::screen_pixel(18, 15), red);
    EXPECT_EQ(kit::screen_pixel(19, 15), ink) << "13 * 1.5 = 19.5: the next box starts at 19";
    EXPECT_EQ(kit::screen_pixel(29, 29), ink);
    EXPECT_EQ(kit::screen_pixel(30, 29), kit::rgb(255, 255, 255));
    EXPECT_EQ(kit::screen_pixel(29, 30), kit::rgb(255, 255, 255));
    // Every screen pixel maps back to the logical pixel that covers it.
    for (const double scale : {1.0, 1.5, 2.0})
        for (int v = -3; v < 40; ++v)
            for (int p = kit::scaled(v, scale); p < kit::scaled(v + 1, scale); ++p)
                EXPECT_EQ(kit::unscaled(p, scale), v) << p << " at " << scale;
}

// A list window's body: rows of text and icons scaled by a fraction, a
// mirrored picture in a corner, a picture enlarged by a fraction over rows
// 1 to 3 and a slanted line across two rows.
struct ListFrame {
    int rows = 6, changed_row = -1, tint = 255;
};
void draw_list(int image, int font, const ListFrame& f) {
    kit::draw_box(10, 10, 250, 118, kit::rgb(240, 228, 196), true);
    kit::draw_image_stretched(image, 237, 12, 200, 40);  // mirrored
    for (int i = 0; i < f.rows; ++i) {
        if (i == 3) kit::set_tint(f.tint, 255, 255);
        kit::draw_image_stretched(image, 14, 14 + 14 * i, 38, 28 + 14 * i);
        const std::string text = "行" + std::to_string(i) + (i == f.changed_row ? " 変" : " 元");
        kit::draw_text(42, 14 + 14 * i, text, kit::rgb(40, 28, 16), font);
        if (i == 3) kit::set_tint(255, 255, 255);
    }
    kit::draw_image_rotated(image, 75, 52, 2.5, 0);
    kit::draw_line(40, 20, 200, 58, kit::rgb(200, 0, 0));
}

TEST_F(Kit, CachedAreasDrawAgainOnlyThePartThatChanged) {
    const int font = kit::create_font(kit::Face::Gothic, 12);
    std::vector<std::uint32_t> rgba(16 * 16, 0x3080C0FFu);
    for (int i = 0; i < 16; ++i) rgba[i * 17] = 0;
    const int image = kit::make_image(16, 16, rgba.data());
    constexpr int kArea = 240 * 108;
    struct Case {
        const char* what;
        ListFrame frame;
        long long most, least;  // pixels drawn afresh
    } cases[] = {
        {"first frame", {}, kArea, kArea},
        {"same calls", {}, 0, 0},
        {"one row's text", {6, 5, 255}, kArea / 8, 1},
        {"a row added at the end", {7, 5, 255}, kArea / 4, 1},
        {"the row's text back", {7, -1, 255}, kArea / 8, 1},
        // The line is cut like any other call; the enlarged picture is
        // drawn whole with any row it lies over.
        {"a row the line crosses", {7, 0, 255}, kArea / 8, 1},
        {"a row under the enlarged picture", {7, 1, 255}, kArea / 4, kArea / 16},
        {"a tint in the middle", {7, 1, 120}, kArea, kArea},
        {"two rows under the tint", {7, 2, 120}, kArea / 4, kArea / 16},
    };
    for (const Case& c : cases) {
        const long long drawn = drawn_afresh(
            5, {10, 10, 240, 108}, [&] { draw_list(image, font, c.frame); }, c.what);
        EXPECT_LE(drawn, c.most) << c.what;
        EXPECT_GE(drawn, c.least) << c.what;
    }
}

// A grid of tiles like the weapon window's: each with a ground, a value and
// as many progress marks along its top as it has, under a translucent band.
struct TileGrid {
    int value[48] = {};
    int marks[48] = {};
};
void draw_grid(int font, const TileGrid& g) {
    kit::draw_box(10, 10, 298, 106, kit::rgb(246, 240, 224), true);
    for (int i = 0; i < 48; ++i) {
        const int x = 10 + 24 * (i % 12), y = 10 + 24 * (i / 12);
        kit::draw_box(x + 1, y + 1, x + 23, y + 23, kit::rgb(200, 255, 200), true);
        for (int m = 0; m < g.marks[i]; ++m)
            kit::draw_box(x + 1 + 7 * m, y + 1, x + 7 + 7 * m, y + 3, kit::rgb(255, 120, 0), true);
        kit::draw_text(x + 3, y + 8, std::to_string(g.value[i]), kit::rgb(30, 30, 30), font);
    }
    kit::set_blend(kit::Blend::Alpha, 90);
    kit::draw_box(10, 50, 298, 70, kit::rgb(0, 0, 200), true);
    kit::set_blend(kit::Blend::None, 0);
}

TEST_F(Kit, CachedAreasDrawFarApartChangesAsPartsOfTheirOwn) {
    const int font = kit::create_font(kit::Face::Gothic, 12);
    constexpr long long kArea = 288 * 96, kTile = 24 * 24;
    TileGrid g;
    struct Case {
        const char* what;
        std::function<void(TileGrid&)> change;
        long long most, least;  // pixels drawn afresh
    } cases[] = {
        {"first frame", [](TileGrid&) {}, kArea, kArea},
        {"values in two far corners", [](TileGrid& t) { t.value[0] = 7, t.value[47] = 7; },
         2 * kTile, 1},
        {"marks added between them, a corner's value back",
         [](TileGrid& t) { t.marks[20] = 2, t.marks[30] = 1, t.value[0] = 0; }, 2 * kTile, 1},
        {"marks taken away, the next tile's value",
         [](TileGrid& t) { t.marks[20] = 0, t.value[21] = 12; }, 2 * kTile, 1},
        {"a value under the translucent band", [](TileGrid& t) { t.value[25] = 3; }, kTile, 1},
        {"every tile's value and marks",
         [](TileGrid& t) {
             for (int i = 0; i < 48; ++i) t.value[i] = i * 37 % 100, t.marks[i] = i % 3;
         },
         kArea, 1},
    };
    for (const Case& c : cases) {
        c.change(g);
        const long long drawn = drawn_afresh(
            6, {10, 10, 288, 96}, [&] { draw_grid(font, g); }, c.what);
        EXPECT_LE(drawn, c.most) << c.what;
        EXPECT_GE(drawn, c.least) << c.what;
    }
}

TEST_F(Kit, SoundEffectsOverlapUpToTheirVoices) {
    ASSERT_EQ(kit::start(config(8, 8, true)), 1);
    const std::string tone = write_wav("tone.wav");
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) GTEST_SKIP() << "no audio device";
    // Read at once or when first played, an effect plays alike.
    for (bool on_first_use : {false, true}) {
        SCOPED_TRACE(on_first_use);
        EXPECT_EQ(kit::load_sound(kOut + "missing.wav", 3, on_first_use), kit::kNone);
        const int sound = kit::load_sound(tone, 3, on_first_use);
        ASSERT_NE(sound, kit::kNone);
        for (int i = 0; i < 5; ++i) kit::play_sound(sound);
        EXPECT_EQ(Mix_Playing(-1), 3);
        kit::free_sound(sound);
        EXPECT_EQ(Mix_Playing(-1), 0);

        // Set quiet before it was ever played, then loud again.
        const int quiet = kit::load_sound(tone, 2, on_first_use);
        kit::set_sound_volume(quiet, 0);
        kit::play_sound(quiet);
        EXPECT_EQ(Mix_Playing(-1), 0);
        kit::set_sound_volume(quiet, 255);
        kit::play_sound(quiet);
        EXPECT_EQ(Mix_Playing(-1), 1);
        kit::free_sound(quiet);
        // The level set before the first play is the one it plays at.
        const int soft = kit::load_sound(tone, 1, on_first_use);
        kit::set_sound_volume(soft, 128);
        kit::play_sound(soft);
        int level = -1;
        for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
            if (Mix_Playing(ch)) level = Mix_VolumeChunk(Mix_GetChunk(ch), -1);
        EXPECT_EQ(level, MIX_MAX_VOLUME / 2);
        kit::free_sound(soft);
    }

    // Music streams through the same decoders the game's MP3 tracks need.
    EXPECT_TRUE(Mix_HasMusicDecoder("MP3"));
    kit::set_music_volume(300);
    ASSERT_EQ(kit::play_music(kOut + "tone.wav"), 1);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    kit::set_music_volume(0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    kit::stop_music();
    EXPECT_FALSE(Mix_PlayingMusic());
}

// Pixel files need no backend: the content generator never starts one.
TEST(PixelFiles, EveryKindWritesAndReadsBack) {
    // Three rows: pure and mixed colours, then a row of alpha steps.
    kit::Pixels p;
    p.width = 4;
    p.height = 3;
    p.rgba = {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0x123456FF, 0xFFFFFFFF, 0x000000FF,
              0x808080FF, 0xFEDCBAFF, 0x10203000, 0x10203040, 0x102030C0, 0x102030FF};
    kit::Pixels opaque = p;
    for (int x = 0; x < 4; ++x) opaque.rgba[8 + x] |= 0xFF;
    struct Case {
        const char* name;
        kit::PixelFile kind;
        kit::Pixels expected;
    };
    const Case cases[] = {
        {"a.png", kit::PixelFile::Png, p},
        {"a32.bmp", kit::PixelFile::Bmp32, p},
        {"a24.bmp", kit::PixelFile::Bmp24, opaque},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = kOut + c.name;
        std::string error;
        ASSERT_TRUE(kit::write_pixels(path, p, c.kind, 92, &error)) << error;
        kit::Pixels back;
        ASSERT_TRUE(kit::read_pixels(path, &back));
        EXPECT_EQ(back.width, 4);
        EXPECT_EQ(back.height, 3);
        EXPECT_EQ(back.rgba, c.expected.rgba);
    }
    // JPEG is lossy: a flat picture comes back opaque and near its colour.
    kit::Pixels flat{16, 16, std::vector<std::uint32_t>(256, 0xC0402080)};
    ASSERT_TRUE(kit::write_pixels(kOut + "a.jpg", flat, kit::PixelFile::Jpeg));
    kit::Pixels back;
    ASSERT_TRUE(kit::read_pixels(kOut + "a.jpg", &back));
    ASSERT_EQ(back.rgba.size(), 256u);
    for (std::uint32_t v : back.rgba) {
        EXPECT_EQ(v & 0xFF, 0xFFu);
        EXPECT_NEAR(int(v >> 24), 0xC0, 6);
        EXPECT_NEAR(int((v >> 16) & 0xFF), 0x40, 6);
        EXPECT_NEAR(int((v >> 8) & 0xFF), 0x20, 6);
    }
}

TEST(PixelFiles, FailuresAreReportedNotWritten) {
    kit::Pixels p{2, 2, {0xFFFFFFFF, 0, 0, 0xFFFFFFFF}};
    std::string error;
    EXPECT_FALSE(
        kit::write_pixels(kOut + "no-such-folder/a.png", p, kit::PixelFile::Png, 92, &error));
    EXPECT_NE(error, "");
    // Pixels that disagree with their size are refused, never read past.
    kit::Pixels short_of{3, 3, {0xFFFFFFFF}};
    EXPECT_FALSE(kit::write_pixels(kOut + "short.png", short_of, kit::PixelFile::Png));
    EXPECT_FALSE(std::ifstream(kOut + "short.png").good());

    std::ofstream(kOut + "not-an-image.png") << "plain text";
    kit::Pixels back = p;
    EXPECT_FALSE(kit::read_pixels(kOut + "not-an-image.png", &back));
    EXPECT_EQ(back.width, 0);
    EXPECT_TRUE(back.rgba.empty());
    EXPECT_FALSE(kit::read_pixels(kOut + "missing.png", &back));
}

TEST(PixelFiles, TextRendersWhiteInkWithinItsWidth) {
    // A kit session started and stopped first must not close the fonts
    // text_pixels keeps, nor the other way round.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        kit::Pixels text;
        ASSERT_TRUE(kit::text_pixels("ゾルベラン武器店", kit::Face::Gothic, 24, false, &text));
        EXPECT_EQ(text.width, kit::text_pixels_width("ゾルベラン武器店", kit::Face::Gothic, 24));
        EXPECT_GT(text.width, 8 * 12);
        EXPECT_GE(text.height, 24);
        ASSERT_EQ(text.rgba.size(), std::size_t(text.width) * text.height);
        int inked = 0;
        for (std::uint32_t v : text.rgba) {
            if ((v & 0xFF) == 0) continue;
            ++inked;
            EXPECT_EQ(v >> 8, 0xFFFFFFu);
        }
        EXPECT_GT(inked, 100);
        kit::Pixels mincho;
        ASSERT_TRUE(kit::text_pixels("武器", kit::Face::Mincho, 24, true, &mincho));
        EXPECT_NE(mincho.rgba, text.rgba);

        kit::Config c;
        c.backend = kit::Backend::Headless;
        c.audio = false;
        ASSERT_EQ(kit::start(c), 1);
        ASSERT_NE(kit::create_font(kit::Face::Gothic, 24), kit::kNone);
        kit::stop();
    }
    kit::Pixels none{1, 1, {0}};
    EXPECT_FALSE(kit::text_pixels("", kit::Face::Gothic, 24, false, &none));
    EXPECT_EQ(none.width, 0);
    kit::close_text_pixel_fonts();
    kit::close_text_pixel_fonts();  // twice is harmless
    EXPECT_TRUE(kit::text_pixels("再び", kit::Face::Gothic, 16, false, &none));
    kit::close_text_pixel_fonts();
}

}  // namespace
