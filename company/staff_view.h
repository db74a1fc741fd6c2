// What the applicant, clerk and craftsman windows show, computed from the
// game without drawing anything: the groups and folders with their members
// in order, the value under each icon, the tooltip texts and the member's
// status panel. The drawers lay these out; the handlers find in them what
// the pointer is over.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GameState;
struct StaffMember;

// Hover ids of the three windows besides the member slots 0..499.
constexpr int kHoverApplicantGroup = 1000;  // + role
constexpr int kHoverApplicantTab = 1002;    // + tab
constexpr int kHoverLine = 1000;            // + production line (craftsman window)
constexpr int kHoverCounter = 1400;         // + sales counter (clerk window)
constexpr int kHoverStaffTab = 2000;        // + tab 0..7
constexpr int kHoverNewWeapons = 2008;      // the craftsman window's new-weapon folder
constexpr int kHoverHours = 2009;
constexpr int kHoverPayFolder = 2010;  // + pay action
constexpr int kHoverNewWeapon = 3000;  // + weapon, a tile of the new-weapon folder

// ------------------------------------------------------------- applicants
struct ApplicantIcon {
    int member = -1;
    int appearance = 0;
    int role = 0;
    std::string value;  // the selected tab's value, "???" when unknown
    bool offered = false;
};
struct ApplicantGroup {
    int role = 0;
    std::vector<ApplicantIcon> icons;
};
// The two groups, clerks then craftsmen, in the list's order. Entries that
// are no longer applicants of the player's shop are left out.
std::vector<ApplicantGroup> applicant_groups(const GameState& g);
std::string applicant_value(const GameState& g, const StaffMember& m, int tab);
std::string applicant_tooltip(const GameState& g, int hover_id);

// ------------------------------------------------------ clerks, craftsmen
struct StaffIcon {
    int member = -1;
    int appearance = 0;
    std::string value;
    int colour = -1;        // -1 plain, else 0xRRGGBB (the satisfaction rank)
    bool resting = false;   // on a day off or sick leave
    bool levelled = false;  // a level-up is being highlighted
};
enum FolderKind { kFolderCounter, kFolderLine, kFolderPay, kFolderNewWeapons };
struct StaffFolder {
    FolderKind kind = kFolderCounter;
    int target = 0;          // counter 0..3, line weapon, or pay action 0..3
    int hover_id = 0;        // the header's tooltip key
    bool deletable = false;  // a line nobody works on
    std::vector<StaffIcon> icons;
    std::vector<int> weapons;  // the new-weapon folder's tiles
    int count() const { return int(kind == kFolderNewWeapons ? weapons.size() : icons.size()); }
};
struct WorkingHours {
    int end_hour = 17, end_minute = 0;  // today's closing
    int next_end_hour = 17, next_end_minute = 0;
    int bar = 0, next_bar = 0;  // pixels: hours x 3
    int trend = 0;              // -1 shorter next week, 1 longer, 0 same
    bool adjustable = false;    // the arrows work
};
struct StaffWindowView {
    int role = 0;
    bool pay_view = false;
    bool toggle_shown = false;  // month end: the shift / pay switch is offered
    int tab = 0;
    WorkingHours hours;
    std::vector<StaffFolder> folders;
};
StaffWindowView staff_window_view(const GameState& g, int role);
// The value under a member's icon for tab 0..6.
std::string staff_value(const StaffMember& m, int tab);
// The weapons of the craftsman window's lines: the production list, then
// any weapon a craftsman works on that the list lacks.
std::vector<int> craftsman_lines(const GameState& g);
std::string staff_tooltip(const GameState& g, int role, int hover_id);

// Pay dissatisfaction (per mille) from the member's current desired wage,
// as the satisfaction figures show it.
int shown_dissatisfaction(const GameState& g, const StaffMember& m);

// ----------------------------------------------------------- status panel
struct StatusRow {
    std::string label;
    std::string value;
    int bar = 0;       // pixels
    int overlay = -1;  // the employee's share of the bar (hp, stress), -1 none
    std::string note;  // the last row's second figure
    int colour = -1;   // 0xRRGGBB of the value, -1 plain
    char mark = 0;     // the spirit bar's 'B' or 'W'
};
struct StatusPanel {
    int member = -1;
    std::string name;
    int appearance = 0;
    std::string level;  // "L12" or "EVE"
    bool story = false;
    std::string condition;  // 絶好調! ... 求職中 or 内定中
    int condition_tint = 0;
    int role = 0;
    std::string trait_name, trait_description;
    std::vector<StatusRow> rows;  // five for an applicant, eight for an employee
    std::string hint;             // an applicant's: how to offer or withdraw the offer
};
StatusPanel status_panel(const GameState& g, int member);
// The applicant's hint line before and after the offer.
constexpr const char* kOfferHint = "クリックで内定を出す（翌朝から店で働きます）";
constexpr const char* kWithdrawHint = "内定中：もう一度クリックで取り消せます";

// --- Words and ratings of the status panel ---------------------------------
const char* condition_word(const StaffMember& m);
// 1 yellow (a high), -1 grey (a slump), 0 untinted.
int condition_tint(const StaffMember& m);
// "L" and the level, or "EVE" for a story member (drawn in yellow).
std::string level_label(const StaffMember& m);
// The value shown in the 体力 row.
int stamina_rating(const StaffMember& m);
const char* spirit_text(double company_spirit);
// The company-spirit bar: marked 'B' above 50, else 'W', with its length.
struct SpiritBar {
    char mark;
    int length;
};
SpiritBar spirit_bar(double company_spirit);

struct PayMood {
    const char* text;
    char rank;  // S, A, B, C, D, F
    std::uint8_t r, g, b;
    int bar;  // bar length, max(d, 0)
};
// The pay mood for a dissatisfaction value.
PayMood pay_mood(int dissatisfaction);
