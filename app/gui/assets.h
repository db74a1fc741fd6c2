// The loaded images, sound effects and music: kit handles in fixed tables,
// addressed by the indices of app/asset_catalogue.h. A file that is missing
// leaves kit::kNone in its slot, which draws and plays nothing.
#pragma once

#include "app/asset_catalogue.h"
#include "data/loader.h"  // icon_hue_degrees
#include "data/tables.h"
#include "kit/kit.h"

struct Assets {
    // [colour set][character][frame]; characters 40..99 stay empty.
    int unit_sprites[catalogue::kUnitColourSets][catalogue::kUnitCharacterSlots]
                    [catalogue::kUnitFrames];
    int emotion_icons[catalogue::kEmotionIcons.count];
    int weapon_icons[kWeaponCount];  // by weapon index; kNone when its icon number is 0
    int icons[catalogue::kIconCount];
    int move_frames[catalogue::kMoveFrameCount];
    int map_image;
    int window_skin[catalogue::kWindowSkin.count];
    int bitmap_font[catalogue::kBitmapFont.count];
    int dot_font[catalogue::kDotFont.count];
    int backgrounds[catalogue::kBackgroundCount];
    int balloons[catalogue::kBalloonCount];
    int title_images[catalogue::kTitleImageCount];
    int intro_images[catalogue::kIntroImageCount];
    int sounds[kSoundCount];

    // The standard colours (white and black are the text colours).
    kit::Color white, black, red, blue;
};

// The game's asset tables (every slot kit::kNone until loaded).
Assets& assets();

// Frees every image and effect handle and empties the tables.
void free_assets();
// Makes the program's folder the working directory, makes the colours,
// re-creates fonts 0..2 and (re)loads every image table. Weapon icons are
// loaded for every weapon with an icon number, tinted by its icon_hue.
// Each file is read when its picture is first drawn or measured (a missing
// one leaves kNone at once). Returns 1.
int load_images(const DataTables& data);
// Loads the 11 sound effects, 3 playback buffers each, each file read when
// its effect is first played. Returns 1.
int load_sounds();
// Sets every effect to the level of the se_volume setting. Returns 1.
int apply_effect_volume();
// Plays effect `index` once from its start, unless se_volume is 0, in which
// case no effect is started at all. Returns 1.
int play_effect(int index);
// Starts music track 0 (title) or 1 (play) looping, stopping the other; any
// other track starts nothing. Then sets the music volume from bgm_volume.
void play_music(int track);

// Kit effect level for a volume in percent: v^2 * 255 / 10000 (50 % -> 63).
int effect_level_from_percent(int percent);

// Handle of frame `frame` of the figure with appearance value a (kNone when
// out of range); the standing portrait is frame 1.
int unit_frame(int appearance, int frame);
int portrait(int appearance);

// Test hook: while set, play_effect hands the effect's handle to this
// function instead of the kit, so a test can see which effects were started.
using EffectStarter = void (*)(int sound_handle);
void set_effect_starter(EffectStarter starter);  // nullptr: the kit again
