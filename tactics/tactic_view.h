// The tactics window (window 9) and the tactic encyclopedia: what they show
// of the player's shop and of the catalogue. tactics/gui/ lays it out.
#pragma once

#include <string>
#include <vector>

struct GameState;

// --- Tabs ---------------------------------------------------------------------
constexpr int kTacticTabs = 7;  // five departments, all, the wide toggle tab
constexpr int kAllDepartmentsTab = 5;
constexpr int kToggleTab = 6;

struct TacticTab {
    int tab = 0;
    int department = -1;  // 0..4, -1 for the "all" and toggle tabs
    bool selected = false;
};
std::vector<TacticTab> tactic_tabs(const GameState& g);
// A press on tab 0..7 (6 and 7 are the wide tab): tabs 0..5 choose the
// department filter, the wide tab switches the listing of tactics that
// still lack their rank; the list is rebuilt and sound 6 plays.
void select_tactic_tab(GameState& g, int tab);

// --- MP gauge -----------------------------------------------------------------
struct MpGauge {
    double mp = 0;
    int reserved_cost = 0;      // effective MP cost of the reserved tactic
    int blue_width = 0;         // mp in pixels, at most the gauge
    int red_width = 0;          // reserved cost in pixels, at most the gauge
    long long left_tenths = 0;  // (mp - reserved cost) x 10
    bool negative = false;
    long long recovery_tenths = 0;  // mp_recovery x 10
};
constexpr int kMpGaugeWidth = 226;  // pixels of bar inside the gauge panel
MpGauge mp_gauge(const GameState& g);

// --- Tactic icon (four modes) -------------------------------------------------
enum TacticIconMode { kIconList = 0, kIconUsed = 1, kIconReserved = 2, kIconEncyclopedia = 3 };
enum TacticNumber { kNumberNone = 0, kNumberRank, kNumberLevel, kNumberMp };

struct TacticIcon {
    int tactic = 0;
    int grey = 200;         // box grey: 200 no condition, 255 upper bound only, 50 lower bound
    bool reserved = false;  // rose box over it
    bool locked = false;    // the shop lacks the department rank: the rank icon
    int department = 0;
    int dept_icon = 0;       // the catalogue's department icon number
    bool list_mark = false;  // the list flag mark
    std::string short_name;  // first four Shift-JIS bytes of the name ("" in mode 2)
    bool new_mark = false;
    int number_kind = kNumberNone;
    int number = 0;
};
TacticIcon tactic_icon(const GameState& g, int t, int mode);

// --- The list -----------------------------------------------------------------
struct TacticEntry {
    bool header = false;
    int department = 0;
    int tactic = -1;   // icons
    int x = 0, y = 0;  // content position below the list's top
    // Headers.
    int level = 0;
    int exp_width = 0;  // experience bar, 200 pixels when full
};
constexpr int kTacticHeaderHeight = 30;
constexpr int kTacticHeaderGap = 8;
constexpr int kTacticCell = 40;
constexpr int kTacticRowWidth = 280;
// The list in encyclopedia order with its department headers: with "all",
// every department gets its header (also one without listed tactics).
std::vector<TacticEntry> tactic_entries(const GameState& g);
// Height of the list (its last entry's bottom).
int tactic_list_height(const std::vector<TacticEntry>& entries);

// --- Tooltip box ---------------------------------------------------------------
struct TacticBox {
    int tactic = 0;
    std::string name;
    bool reserved = false;
    int mp_cost = 0;
    long long money_cost = 0;
    const char* bw_label = "No Color";
    int bw_tenths = 0;  // |bw_change| x 10
    std::string summary;
};
TacticBox tactic_box(const GameState& g, int t);
// Texts of the window's hover ids: tabs (3000..3007), MP (2000),
// departments (1000..1004); tactics have the tactic box instead.
std::string tactics_tooltip(const GameState& g, int hover_id);

// --- Encyclopedia ----------------------------------------------------------------
constexpr const char* kUnknownTactic = "？？？？";
constexpr int kEncyclopediaRows = 20;

struct EncyclopediaRow {
    int tactic = 0;
    bool used = false;  // the player has used it in some game
    std::string name;   // its name, or "？？？？"
    bool list_mark = false;
};
// Department d's tactics in encyclopedia order; `uses` is the player's
// lifetime count per tactic (300 entries).
std::vector<EncyclopediaRow> encyclopedia_rows(const GameState& g, int d, const int* uses);

struct EncyclopediaValue {
    const char* label = "";
    long long value = 0;
    int gauge = 0;     // 0..255
    std::string text;  // "???" for an unknown tactic
};
struct EncyclopediaDetail {
    int tactic = 0;
    bool used = false;
    std::string name;
    EncyclopediaValue rows[6];
    int bw_lower = -100, bw_upper = 100;  // the black/white ramp's ends
    std::string detail;
};
EncyclopediaDetail encyclopedia_detail(const GameState& g, int t, const int* uses);
// Looking at a used tactic in the encyclopedia clears its "new" mark.
void mark_tactic_seen(GameState& g, int t);
