// The region's hundred dungeons: their generation, the map with its paths,
// the daily exploration that opens paths, and the battle a hunter fights on
// each trip, with its bosses.
#pragma once

struct GameState;

constexpr int kDungeonPaths = 114;
constexpr int kMapTop = 96;             // the map starts below the top bar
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

// Adds a path from one dungeon to another in the first free path slot of
// its start (a sixth path is dropped): the larger the design value, the
// longer the path and the more explored its start must be before it opens.
void add_dungeon_path(GameState& g, int from, int to, int value);

// One battle of hunter h in the dungeon of level L, with all its results.
void dungeon_battle(GameState& g, int hunter, int level);

// Both sides of a battle, 0 the hunter and 1 the enemy, with everything
// the turns need: set up by battle_sides, fought by battle_turns.
struct BattleSides {
    int hp[2];
    int attack[2];
    int defence[2];
    int agility[2];
    int actions[2];
    int special[2];
    int critical[2];
    int hit[2];
    int damage[2];
    int first;  // side that opens the battle
};
struct Hunter;
// The sides of hunter h against enemy e (EnemyDef index) in the dungeon of
// level L; a boss brings the dungeon's remaining boss HP.
BattleSides battle_sides(const GameState& g, const Hunter& h, int level, int enemy, bool boss);
// Fights the turns until one side is beaten or the hunter flees, drawing
// from the game's generators.
struct RandomSource;
void battle_turns(RandomSource& rng, BattleSides& b, int hunter_max_hp);

// The values of the dungeon panel shown while the pointer is on a marker.
struct DungeonPanel {
    int level;         // "ＬＶ"
    int level_bar;     // 2 x level
    int unexplored;    // "未開度", also the bar width
    int boss_percent;  // "ボス", also the bar width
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
