// The region's hundred dungeons: their generation, the map with its paths,
// the daily exploration that opens paths, and the battle a hunter fights on
// each trip, with its bosses.
#pragma once

struct GameState;

constexpr int kDungeonPaths = 114;
constexpr int kMapTop = 96;          // the map starts below the top bar
constexpr int kMaxBattleTurns = 10000;  // a battle where nobody can hurt anybody ends undecided

// Fills the dungeon table of a new game: markers, enemies, bosses, the open
// first level and the first path already nearly open.
void generate_dungeons(GameState& g);
// Places the markers for a screen height and, with add_paths, adds the
// paths between the dungeons (once per play-through).
void build_dungeon_map(GameState& g, bool add_paths, int screen_height);
// The same for the screen height of the settings record.
void build_dungeon_map(GameState& g, bool add_paths);

// Design point of a dungeon (map units, 1000 = the map's height).
struct DesignPoint {
    int x, y;
};
DesignPoint dungeon_design_point(int level);
// Path i (0..113) of the map: from, to and its design value.
struct DesignPath {
    int from, to, value;
};
DesignPath dungeon_design_path(int i);

// Every 100 ticks in the day: explored shares follow progress, paths start
// and open. Shops with the path-sale tactic start a sale when a path starts.
void explore_step(GameState& g);

// One battle of hunter h in the dungeon of level L, with all its results.
void dungeon_battle(GameState& g, int hunter, int level);

// The values of the dungeon panel shown while the pointer is on a marker.
struct DungeonPanel {
    int level;           // "ＬＶ"
    int level_bar;       // 2 x level
    int unexplored;      // "未開度", also the bar width
    int boss_percent;    // "ボス", also the bar width
};
DungeonPanel dungeon_panel(const GameState& g, int level);

// Drawing values of the map view.
// End of the road drawn along path l of dungeon j (centre to target centre,
// as far as the path has been opened).
struct MapPoint {
    int x, y;
};
MapPoint road_end(const GameState& g, int j, int l);
// Height of the strip of the undiscovered image that still covers a
// marker explored e percent.
int marker_cover_height(int explored);
// Height of the strip that covers a boss marker with hp of max_hp left.
int boss_cover_height(int hp, int max_hp);
