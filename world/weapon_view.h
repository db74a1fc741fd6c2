// The weapon window and the weapon catalogue, as the simulation sees them:
// the seven folders of the player's products, the value keys and their
// sorting, the tiles and the detailed tooltip, the daily refresh of the
// lists, and the rows of the catalogue screen. No drawing here: the screens
// in world/gui/ lay these rows out.
#pragma once

#include <cstdint>
#include <string>

struct GameState;

// The folders of the weapon window.
enum WeaponFolder {
    kFolderFeatured = 0,
    kFolderNew = 1,
    kFolderSwords = 2,  // 2..5: one per category
    kFolderDiscontinued = 6,
};
constexpr int kWeaponKeys = 6;  // attack, durability, appeal, time, price, margin
constexpr int kFolderTilesPerRow = 7;
constexpr int kFolderRowHeight = 40;

// Hover ids of the weapon window (a weapon is its own index).
constexpr int kHoverWeaponFolder = 1000;  // + folder
constexpr int kHoverWeaponKey = 2000;     // + key
constexpr int kHoverWeaponBars = 2006;

// ------------------------------------------------------------ the folders
// At a new game or a load: every weapon the player's shop can develop or
// has developed goes into "new" in index order, the other folders empty;
// the inspiration list gets the weapons not developed yet.
void rebuild_weapon_folders(GameState& g);
// Appends a weapon that has just become available to "new", unless some
// folder holds it already. Returns 1 when it was added.
int add_new_weapon(GameState& g, int weapon);
// The day's refresh of the player's lists: weapons that are no longer
// waiting for development leave the inspiration list and newly found ones
// join it; weapons available but in no folder go to "new"; the
// recently-sold marks fade.
void refresh_weapon_lists(GameState& g);
// Folder holding the weapon, -1 when none does.
int folder_of(const GameState& g, int weapon);
// Whether `folder` would take `weapon` now: the featured folder only while
// it has a free place, a category folder only weapons of its category.
bool folder_accepts(const GameState& g, int folder, int weapon);
// Moves a weapon (which must sit in some folder) to the end of `folder`.
// 1 moved (sound 3), 0 refused (no sound).
int move_weapon_to_folder(GameState& g, int weapon, int folder);
// Drawn height of a folder holding `count` weapons: 40 per started row of
// seven, at least 40.
int weapon_folder_height(int count);

// ----------------------------------------------------------------- values
struct TileValue {
    int shown = 0;    // the number on the tile
    int sort = 0;     // the number the folders sort by
    int colour = -1;  // appeal key: the appeal kind 0..2 whose colour the number takes
};
TileValue tile_value(const GameState& g, int weapon, int key);
// A press on key button `key` (sound 6): selects it, or sorts every folder
// by it when it is selected already. The key is kept in 0..5.
void press_weapon_key(GameState& g, int key);
// Sorts every folder by the key's sort value, highest first; equal values
// keep their order and weapons valued 0 or less stay where they are.
void sort_folders(GameState& g, int key);

// One tile of a folder.
struct WeaponTile {
    int weapon = 0;
    bool developed = false;
    int stock = 0;
    TileValue value;
    bool show_value = true;  // keys 0..2 show nothing on an undeveloped weapon
    int progress = 0;        // 0..128 steps of the progress frame
    bool worked_on = false;  // some craftsman works on it (a stronger frame)
    int sold_mark = 0;       // the recently-sold mark
    int shade = 255;         // background (shade, 255, shade)
};
// The tiles of a folder in order (at most 400; writes into `out`).
int folder_tiles(const GameState& g, int folder, WeaponTile* out);

// The composition and warehouse bars, each 210 pixels in all.
struct WeaponBars {
    int kinds = 0;
    int kind_width[4] = {};  // kinds per category
    int total_stock = 0;
    int capacity = 0;
    int over_capacity = 0;    // units past the capacity: the bar warns
    int stock_width[5] = {};  // units per category (pickaxes out of swords), pickaxes
};
WeaponBars weapon_bars(const GameState& g);

// ---------------------------------------------------------------- tooltip
// Rows in order: price, cost, time, attack, durability, appeal (the
// pickaxe: quota), improvement level (undeveloped: development rate).
struct TooltipRow {
    std::string label;
    long long shop = 0;  // the shop's value
    long long base = 0;  // the weapon's base value
    int change = 0;      // per mille, signed
};
struct WeaponTooltip {
    std::string name;
    int weapon = 0;
    bool developed = false;
    std::string category_label;  // SWD LNC AXE ARW, ETC for the pickaxe
    int category = 0;            // 0..3, 4 the pickaxe
    int dev_cost = 0;            // shown for an undeveloped weapon (dev_cost / 54)
    int stock = 0;
    TooltipRow rows[7];
    int featured_category = 0;  // tenths of a percent
    int featured_kind = 0;
};
WeaponTooltip weapon_tooltip(const GameState& g, int weapon);
// Help text of a non-weapon hover id of the weapon window ("" for none).
std::string weapon_window_text(int hover_id);

// -------------------------------------------------------------- catalogue
// What the catalogue needs of the lifetime profile.
struct CatalogueProfile {
    const std::int32_t* units_made = nullptr;        // per weapon
    const std::int32_t* best_improvement = nullptr;  // per weapon
    const std::int32_t* times_developed = nullptr;   // per weapon
    int medals = 0;                                  // sum of the medal counts
};
constexpr int kCatalogueRows = 20;
constexpr int kCatalogueMaxScroll = 80;

struct CatalogueRow {
    int weapon = 0;
    bool known = false;  // made at least once: name and icon
    std::string text;    // the name or "？？？？"
};
// Rows of a category tab at a scroll position (both kept in range).
int catalogue_rows(const GameState& g, const CatalogueProfile& p, int tab, int scroll,
                   CatalogueRow out[kCatalogueRows]);
// Scroll position for a drag of the scroll bar at `dy` below the top.
int catalogue_scroll_for_drag(int dy);
int clamp_catalogue_scroll(int scroll);
int clamp_catalogue_tab(int tab);

struct CatalogueDetailRow {
    const char* label;
    long long value;
    long long full;  // the value of a full bar
};
constexpr int kCatalogueDetailRows = 16;
struct CatalogueDetail {
    bool known = false;
    std::string title;  // the name, or "????"
    std::string category_label;
    int category = 0;  // 0..3, 4 the pickaxe
    int appeal_kind = 3;
    CatalogueDetailRow rows[kCatalogueDetailRows];
    std::string condition;  // the special condition line
};
CatalogueDetail catalogue_detail(const GameState& g, const CatalogueProfile& p, int weapon);
// The special condition line; `medal_test` hides the tactic of a weapon
// whose difficulty the player's medals do not reach yet.
std::string special_condition(const GameState& g, int weapon, int medals, bool medal_test);
