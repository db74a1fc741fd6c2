// What the records, medal, configuration, help and credits screens show and
// how they answer the pointer, without drawing. The drawers in frontend/gui
// lay these rows out; the handlers act only through these functions.
#pragma once

#include <string>
#include <vector>

struct SystemRecord;
struct DataTables;

// --------------------------------------------------------------- records
constexpr int kRecordRows = 19;  // the overall record and the 18 modes
constexpr int kRecordLines = 18;

// The row pointed at on the records screen, or `current` when the pointer
// is off the list (pointing alone selects). Always 0..18.
int records_row_at(int px, int py, int screen_w, int screen_h, int current);
struct RecordListRow {
    std::string name;  // "総合記録", a mode name or "？？？？"
    bool locked = false;
};
std::vector<RecordListRow> record_list(const SystemRecord& sys);
struct RecordLine {
    std::string label;
    std::string unit;
    long long value = 0;
    std::string text;  // set instead of a number: the difficulty name
};
// The 18 lines for a row (0 the overall record from the lifetime counters,
// 1..18 the best results of mode row - 1).
std::vector<RecordLine> record_lines(const SystemRecord& sys, int row);

// ---------------------------------------------------------------- medals
// The medal under the pointer (0..99) or -1.
int medal_at(int px, int py, int screen_w, int screen_h);
// Medals earned per grade (gold, silver, bronze).
struct MedalCounts {
    int by_grade[3] = {};
};
MedalCounts medal_counts(const SystemRecord& sys, const DataTables& data);

// --------------------------------------------------------- configuration
struct ConfigChoice {
    int size = 0;         // 0..4: 1024, 1280, 1440, 1600, 1920 wide
    int wide = 0;         // 1 for 16:9
    int full = 0;         // full screen
    int video = 0;        // video memory (next start)
    int music = 50;       // percent
    int effects = 50;     // percent
    int focus_pause = 0;  // the clock stops while the window is in the background
    int scale = 0;        // the interface scale: its position among kInterfaceScales
};
int config_width(int size);
int config_height(int size, int wide);
ConfigChoice config_from(const SystemRecord& sys);
// What a press did: 0 nothing, 1 a value changed, 2 OK, 3 cancel (the
// close box, the Cancel button or the right button).
enum ConfigPress { kConfigNothing, kConfigChanged, kConfigOk, kConfigCancel };
ConfigPress config_press(ConfigChoice& c, int px, int py, bool left, bool right, int cx, int cy);
// Writes the choice into the stored settings (the derived screen size is
// the caller's: it depends on the desktop).
void store_config(const ConfigChoice& c, SystemRecord& sys);

// ------------------------------------------------------------------ help
constexpr int kHelpTopics = 19;
int help_slide_count(int topic);
const char* help_title(int topic);
// "File/tutorial/07/スライド2.PNG" for topic 7, slide 2.
std::string help_slide_path(int topic, int slide);
// The index's topic under the pointer (0..18) or -1.
int help_topic_at(int px, int py, int cx, int cy);
bool help_topic_read(int topic, const SystemRecord& sys);
// The slide a press leads to (1..count): the right button goes back, the
// left button goes back on the "previous" arrow and on anywhere else.
int help_turn(int slide, int count, int px, int py, bool left, bool right, int cx, int cy);
bool help_close_at(int px, int py, int cx, int cy);
bool help_index_close_at(int px, int py, int cx, int cy);

// --------------------------------------------------------------- credits
struct CreditsText {
    std::string maker;
    std::vector<std::pair<std::string, std::string>> materials;  // category, source
    std::vector<std::string> testers;  // none yet: the screen then leaves the grid out
};
const CreditsText& credits_text();
