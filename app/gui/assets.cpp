/*
 * Keeps every image, sound and colour handle of the game in one Assets table, which starts with
 * every slot at kit::kNone on first access. load_images frees the image tables before reloading
 * them, and load_sounds frees each old sound as it replaces it, so repeated loads release what
 * came before. Pictures and sheets are read lazily on first use. Effects go to the kit unless a
 * starter was set through set_effect_starter, and volumes follow the system record.
 */
#include "app/gui/assets.h"

#include <algorithm>

#include "app/gui/fonts.h"
#include "app/system_record.h"
#include "core/paths.h"

using namespace catalogue;

namespace {

// Every slot starts at kNone so that the free functions can tell an empty slot from a loaded one.
Assets& empty_tables(Assets& a) {
    for (auto& set : a.unit_sprites)
        for (auto& character : set)
            for (int& h : character) h = kit::kNone;
    for (int& h : a.emotion_icons) h = kit::kNone;
    for (int& h : a.weapon_icons) h = kit::kNone;
    for (int& h : a.icons) h = kit::kNone;
    for (int& h : a.move_frames) h = kit::kNone;
    a.map_image = kit::kNone;
    for (int& h : a.window_skin) h = kit::kNone;
    for (int& h : a.bitmap_font) h = kit::kNone;
    for (int& h : a.dot_font) h = kit::kNone;
    for (int& h : a.backgrounds) h = kit::kNone;
    for (int& h : a.balloons) h = kit::kNone;
    for (int& h : a.title_images) h = kit::kNone;
    for (int& h : a.intro_images) h = kit::kNone;
    for (int& h : a.sounds) h = kit::kNone;
    a.white = kit::rgb(255, 255, 255);
    a.black = kit::rgb(0, 0, 0);
    a.red = kit::rgb(255, 0, 0);
    a.blue = kit::rgb(0, 0, 255);
    return a;
}

// Resets each slot after freeing it, so a second call frees nothing twice.
template <int N>
void free_images(int (&handles)[N]) {
    for (int& h : handles) {
        if (h != kit::kNone) kit::free_image(h);
        h = kit::kNone;
    }
}

// Every picture is read when it is first drawn: the intro needs a few of
// the several hundred, and its first frame should not wait for the rest.
kit::ImageOptions on_first_use(kit::ImageOptions options = {}) {
    options.on_first_use = true;
    return options;
}

// The caller's options, such as a tint or inversion, are kept; only on_first_use is forced on.
int picture(const std::string& path, kit::ImageOptions options = {}) {
    return kit::load_image(content_path(path), on_first_use(options));
}

// Cuts one sheet into sheet.count tiles laid out in columns and rows; out must have room for
// sheet.count handles.
void load_sheet(const TileSheet& sheet, const std::string& path, int* out) {
    kit::load_image_tiles(content_path(path), sheet.count, sheet.columns, sheet.rows, sheet.tile_w,
                          sheet.tile_h, out, on_first_use());
}

// Null means play_effect goes straight to the kit.
EffectStarter effect_starter = nullptr;

}  // namespace

Assets& assets() {
    // Built once, on the first call, so the table is empty before any loader or free touches it.
    static Assets tables = [] {
        Assets a;
        return empty_tables(a);
    }();
    return tables;
}

// Frees every image handle and leaves kit::kNone in its slot.
static void free_image_tables(Assets& a) {
    // Sound handles are not touched here, so an image reload keeps the loaded effects.
    for (auto& set : a.unit_sprites)
        for (auto& character : set) free_images(character);
    free_images(a.emotion_icons);
    free_images(a.weapon_icons);
    free_images(a.icons);
    free_images(a.move_frames);
    if (a.map_image != kit::kNone) kit::free_image(a.map_image);
    a.map_image = kit::kNone;
    free_images(a.window_skin);
    free_images(a.bitmap_font);
    free_images(a.dot_font);
    free_images(a.backgrounds);
    free_images(a.balloons);
    free_images(a.title_images);
    free_images(a.intro_images);
}

void free_assets() {
    Assets& a = assets();
    free_image_tables(a);
    for (int& h : a.sounds) {
        if (h != kit::kNone) kit::free_sound(h);
        h = kit::kNone;
    }
}

int effect_level_from_percent(int percent) {
    // Within 0..100 first: the square of a larger value overflows an int.
    percent = std::clamp(percent, 0, 100);
    // Integer division: 20 % gives 400 * 255 / 10000 = 10, and 100 % gives 255.
    return percent * percent * 255 / 10000;
}

int load_images(const DataTables& data) {
    Assets& a = assets();
    // A reload (after a screen-mode change) replaces every image.
    free_image_tables(a);

    // Only fonts 0..2 are re-created; fonts 3 and 4 stay as they are.
    create_text_fonts();

    // Only the first kUnitCharacters of each set are loaded; the other slots keep kNone.
    for (int set = 0; set < kUnitColourSets; ++set)
        for (int c = 0; c < kUnitCharacters; ++c)
            load_sheet(kUnitSheet, unit_sprite_path(set, c), a.unit_sprites[set][c]);
    load_sheet(kEmotionIcons, kEmotionIcons.path, a.emotion_icons);

    for (int w = 0; w < kWeaponCount; ++w) {
        const WeaponDef& weapon = data.weapons[w];
        // Icon number 0 means no icon, so the slot keeps the kNone left by the free above.
        if (weapon.icon_number == 0) continue;
        kit::ImageOptions tint;
        tint.hue_degrees = icon_hue_degrees(weapon.icon_hue);
        a.weapon_icons[w] = picture(weapon_icon_path(weapon.icon_number), tint);
    }
    for (int i = 0; i < kIconCount; ++i) a.icons[i] = picture(icon_path(i));
    for (int i = 0; i < kMoveFrameCount; ++i) a.move_frames[i] = picture(move_frame_path(i));
    a.map_image = picture(kMapImage);
    load_sheet(kWindowSkin, kWindowSkin.path, a.window_skin);
    load_sheet(kBitmapFont, kBitmapFont.path, a.bitmap_font);
    load_sheet(kDotFont, kDotFont.path, a.dot_font);
    // Starts at 1, so backgrounds[0] is never loaded and stays kNone.
    for (int i = 1; i < kBackgroundCount; ++i) a.backgrounds[i] = picture(kBackgrounds[i]);
    for (int i = 0; i < kBalloonCount; ++i) a.balloons[i] = picture(kBalloons[i]);
    for (int i = 0; i < kTitleImageCount; ++i) a.title_images[i] = picture(kTitleImages[i]);
    kit::ImageOptions inverted;
    inverted.invert = true;
    for (int i = 0; i < kIntroImageCount; ++i)
        a.intro_images[i] = picture(intro_image_path(i), inverted);
    return 1;
}

int load_sounds() {
    Assets& a = assets();
    for (int i = 0; i < kSoundCount; ++i) {
        if (a.sounds[i] != kit::kNone) kit::free_sound(a.sounds[i]);
        // Frees the old handle before replacing it, so reloading does not leak.
        a.sounds[i] = kit::load_sound(content_path(kSounds[i]), kSoundVoices, true);
    }
    return 1;
}

int apply_effect_volume() {
    const int level = effect_level_from_percent(system_record().se_volume);
    // Slots that hold kNone are passed to the kit as well.
    for (int h : assets().sounds) kit::set_sound_volume(h, level);
    return 1;
}

int play_effect(int index) {
    // A volume at or below 0 starts nothing, not even through the test starter.
    if (system_record().se_volume <= 0) return 1;
    // An index outside the table is ignored but still returns 1.
    if (index < 0 || index >= kSoundCount) return 1;
    const int handle = assets().sounds[index];
    if (effect_starter) {
        effect_starter(handle);
    } else {
        kit::play_sound(handle);
    }
    return 1;
}

void play_music(int track) {
    // Other track numbers start nothing, yet the music level is still set below.
    if (track == 0 || track == 1) kit::play_music(content_path(kMusic[track]), true);
    SystemRecord& sys = system_record();
    sys.music_level = music_level_from_percent(sys.bgm_volume);
    kit::set_music_volume(sys.music_level);
}

int unit_frame(int appearance, int frame) {
    // For example, appearance 312 gives set 3 and character 12; % 100 keeps the character below
    // 100.
    const int set = appearance / 100, character = appearance % 100;
    if (appearance < 0 || set >= kUnitColourSets || frame < 0 || frame >= kUnitFrames)
        return kit::kNone;
    return assets().unit_sprites[set][character][frame];
}

int portrait(int appearance) {
    // The portrait is always frame kPortraitFrame of the unit's sheet.
    return unit_frame(appearance, kPortraitFrame);
}

void set_effect_starter(EffectStarter starter) {
    effect_starter = starter;
}
