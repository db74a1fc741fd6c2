/*
 * Turns the system record and data tables into the rows, lines and counts the front screens draw,
 * and maps pointer positions to records rows, medals, settings, help topics and slides. Each hit
 * test recomputes, from the screen size or centre, the same layout its drawer uses, so the two
 * must change together. The configuration functions edit a ConfigChoice that reaches the settings
 * only through store_config.
 */
#include "frontend/front_views.h"

#include <algorithm>
#include <cstdio>

#include "app/interface_scale.h"
#include "app/system_record.h"
#include "company/modes.h"
#include "data/tables.h"

namespace {

// Label and unit of one record line.
struct LineName {
    const char* label;
    const char* unit;
};

// One entry per line, in the order of the values array in record_lines; mode rows keep only the
// first eleven.
constexpr LineName kOverallLines[kRecordLines] = {
    {"販売数", "個"},      {"来客数", "人"},      {"売り上げ-合計", "Ｇ"}, {"売り上げ-剣", "Ｇ"},
    {"売り上げ-槍", "Ｇ"}, {"売り上げ-斧", "Ｇ"}, {"売り上げ-弓", "Ｇ"},   {"製造数", "個"},
    {"製造費", "Ｇ"},      {"人件費", "Ｇ"},      {"つるはし製造", "個"},  {"開発回数", "回"},
    {"宣伝回数", "回"},    {"経営日数", "日"},    {"雇用人数", "人"},      {"解雇人数", "人"},
    {"辞職人数", "人"},    {"廃人化数", "人"},
};
constexpr LineName kModeLines[7] = {
    {"株価", "Ｇ"}, {"開発数", "個"},     {"クリア日数", "日"}, {"人口", "人"},
    {"資金", "Ｇ"}, {"クリア回数", "回"}, {"難易度", ""},
};
// Indexed by a mode record's value 17, clamped to 0..4.
constexpr const char* kClearedNames[5] = {"NOT CLEARD", "Normal", "Hard", "Maniac", "Death March"};

struct Topic {
    const char* title;
    int slides;
};
// Slide counts bound help_turn and the "/ count" shown under each slide.
constexpr Topic kTopics[kHelpTopics] = {
    {"はじめに", 7},       {"つるはし", 2},
    {"店員、客と接客", 6}, {"職人、武器開発・改良", 5},
    {"従業員の雇用", 4},   {"ハンターについて", 4},
    {"ログとイベント", 2}, {"月末・税金・納品", 5},
    {"ブラック度", 3},     {"ライバル店", 5},
    {"経営戦術", 6},       {"財務部", 3},
    {"工事部", 3},         {"開発部", 3},
    {"宣伝部", 4},         {"フリーモード", 5},
    {"タイトル画面", 5},   {"ゲームオーバー", 1},
    {"提供", 1},
};

}  // namespace

// --------------------------------------------------------------- records

int records_row_at(int px, int py, int screen_w, int screen_h, int current) {
    // The list sits in an 800 x 648 area centred on the screen; rows are 30 pixels tall from 10
    // below its top, so py = y0 + 105 gives row 3.
    const int x0 = (screen_w - 800) / 2, y0 = (screen_h - 648) / 2;
    int row = current;
    // Off the list the row stays current, so only hovering changes the selection.
    if (px > x0 + 10 && px < x0 + 260 && py > y0 + 10 && py < y0 + 610) row = (py - y0 - 10) / 30;
    // The band under the last row would name a twentieth row.
    return std::clamp(row, 0, kRecordRows - 1);
}

std::vector<RecordListRow> record_list(const SystemRecord& sys) {
    std::vector<RecordListRow> rows(kRecordRows);
    rows[0].name = "総合記録";
    for (int i = 1; i < kRecordRows; ++i) {
        const int mode = i - 1;
        // Row i shows mode i - 1; mode 0 is never locked, the others while their mode_unlocked
        // entry is 0.
        rows[i].locked = mode != 0 && sys.mode_unlocked[mode] == 0;
        rows[i].name = rows[i].locked ? "？？？？" : kModeNames[mode];
    }
    return rows;
}

std::vector<RecordLine> record_lines(const SystemRecord& sys, int row) {
    row = std::clamp(row, 0, kRecordRows - 1);
    std::vector<RecordLine> lines(kRecordLines);
    for (int j = 0; j < kRecordLines; ++j) {
        const LineName& n = (row > 0 && j > 10) ? kModeLines[j - 11] : kOverallLines[j];
        lines[j].label = n.label;
        lines[j].unit = n.unit;
    }
    if (row == 0) {
        const std::int32_t* a = sys.all_time;
        // The four sales counters are 32-bit; summing them as long long keeps the total from
        // overflowing.
        const long long total =
            (long long)a[kAllSwordSales] + a[kAllSpearSales] + a[kAllAxeSales] + a[kAllBowSales];
        const long long values[kRecordLines] = {
            a[kAllUnitsSold],  a[kAllCustomers],         total,
            a[kAllSwordSales], a[kAllSpearSales],        a[kAllAxeSales],
            a[kAllBowSales],   a[kAllUnitsProduced],     a[kAllProductionCost],
            a[kAllSalaries],   a[kAllPickaxesDelivered], a[kAllWeaponsDeveloped],
            a[kAllPromotions], a[kAllDaysManaged],       a[kAllHires],
            a[kAllDismissals], a[kAllResignations],      a[kAllBurnouts]};
        for (int j = 0; j < kRecordLines; ++j) lines[j].value = values[j];
        return lines;
    }
    const std::int32_t* r = sys.mode_records[row - 1];
    for (int j = 0; j < kRecordLines; ++j) lines[j].value = r[j];
    const int cleared = std::clamp(int(r[17]), 0, 4);
    lines[17].text = kClearedNames[cleared];
    return lines;
}

// ---------------------------------------------------------------- medals

int medal_at(int px, int py, int screen_w, int screen_h) {
    // Medals form a 10 x 10 grid of 40-pixel cells, 8 pixels inside a 420 x 708 area; px = x0 +
    // 93, py = y0 + 138 gives column 2, row 3, medal 32.
    const int x0 = (screen_w - 420) / 2, y0 = (screen_h - 708) / 2;
    if (!(px > x0 + 8 && px < x0 + 408 && py > y0 + 8 && py < y0 + 408)) return -1;
    return (px - x0 - 8) / 40 + 10 * ((py - y0 - 8) / 40);
}

MedalCounts medal_counts(const SystemRecord& sys, const DataTables& data) {
    MedalCounts c;
    for (int i = 0; i < kMedalCount; ++i) {
        const int grade = data.medals[i].grade;
        // Medals whose grade lies outside 0..2 are not counted.
        if (sys.medal_earned[i] > 0 && grade >= 0 && grade < 3) ++c.by_grade[grade];
    }
    return c;
}

// --------------------------------------------------------- configuration

int config_width(int size) {
    static constexpr int kWidths[5] = {1024, 1280, 1440, 1600, 1920};
    return kWidths[std::clamp(size, 0, 4)];
}

int config_height(int size, int wide) {
    const int w = config_width(size);
    // 1280 wide gives 720 at 16:9; 1024 gives 768 at 4:3.
    return wide ? w / 16 * 9 : w / 4 * 3;
}

ConfigChoice config_from(const SystemRecord& sys) {
    ConfigChoice c;
    const int w = sys.window_width;
    // A width is rounded up to the next offered size: 1300 gives size 2 (1440).
    c.size = w <= 1024 ? 0 : w <= 1280 ? 1 : w <= 1440 ? 2 : w <= 1600 ? 3 : 4;
    c.wide = sys.wide_aspect ? 1 : 0;
    // 16:9 starts at size 1, the same floor config_press keeps with c.wide.
    if (c.wide && c.size < 1) c.size = 1;
    c.full = sys.full_screen ? 1 : 0;
    c.video = sys.use_video_ram ? 1 : 0;
    c.music = std::clamp(int(sys.bgm_volume), 0, 100);
    c.effects = std::clamp(int(sys.se_volume), 0, 100);
    return c;
}

ConfigPress config_press(ConfigChoice& c, int px, int py, bool left, bool right, int cx, int cy) {
    if (right) return kConfigCancel;
    if (!left) return kConfigNothing;
    if (px >= cx + 183 && px <= cx + 223 && py >= cy - 200 && py <= cy - 160) return kConfigCancel;
    if (py <= cy - 150) return kConfigNothing;
    const int step = (px >= cx && px < cx + 90) ? -1 : (px >= cx + 90 && px < cx + 180) ? 1 : 0;
    switch ((py - cy + 150) / 40) {
        case 0:
            if (step == 0) return kConfigNothing;
            // The lower bound c.wide keeps 16:9 from reaching size 0.
            c.size = std::clamp(c.size + step, c.wide, 4);
            return kConfigChanged;
        case 1:
            c.wide = 1 - c.wide;
            // Turning 16:9 on lifts size 0 to 1.
            if (c.size < c.wide) c.size = c.wide;
            return kConfigChanged;
        case 2:
            c.full = 1 - c.full;
            return kConfigChanged;
        case 3:
            c.video = 1 - c.video;
            return kConfigChanged;
        case 4:
            if (step == 0) return kConfigNothing;
            // Volumes move in steps of 10 within 0..100.
            c.music = std::clamp(c.music + 10 * step, 0, 100);
            return kConfigChanged;
        case 5:
            if (step == 0) return kConfigNothing;
            c.effects = std::clamp(c.effects + 10 * step, 0, 100);
            return kConfigChanged;
        case 6:
            c.focus_pause = 1 - c.focus_pause;
            return kConfigChanged;
        case 7:
            if (step == 0) return kConfigNothing;
            c.scale = std::clamp(c.scale + step, 0, kInterfaceScaleCount - 1);
            return kConfigChanged;
        // Row 8 (cy + 170 onward) is the button row: OK on the left, Cancel on the right.
        case 8:
            if (px >= cx - 215 && px <= cx - 25) return kConfigOk;
            if (px >= cx - 5 && px <= cx + 185) return kConfigCancel;
            return kConfigNothing;
        default:
            return kConfigNothing;
    }
}

// focus_pause and scale are not stored here; the caller keeps them in the options.
void store_config(const ConfigChoice& c, SystemRecord& sys) {
    sys.window_width = config_width(c.size);
    sys.window_height = config_height(c.size, c.wide);
    sys.wide_aspect = c.wide;
    sys.full_screen = c.full;
    sys.use_video_ram = c.video;
    sys.bgm_volume = c.music;
    sys.se_volume = c.effects;
}

// ------------------------------------------------------------------ help

int help_slide_count(int topic) {
    return topic >= 0 && topic < kHelpTopics ? kTopics[topic].slides : 0;
}

const char* help_title(int topic) {
    return topic >= 0 && topic < kHelpTopics ? kTopics[topic].title : "";
}

std::string help_slide_path(int topic, int slide) {
    char path[96];
    // The topic is zero-padded to two digits, the slide number is not.
    std::snprintf(path, sizeof path, "File/tutorial/%02d/スライド%d.PNG", topic, slide);
    return path;
}

int help_topic_at(int px, int py, int cx, int cy) {
    // Two columns of ten 36-pixel rows from cy - 210; py = cy - 130 is row 2, and px = cx + 100
    // then gives topic 12.
    if (py < cy - 210 || py >= cy + 150) return -1;
    const int row = (py - cy + 210) / 36;
    if (px >= cx - 280 && px <= cx + 20) return row;
    // The right column's last row would be topic 19, so it answers -1.
    if (px >= cx + 30 && px <= cx + 330 && row + 10 < kHelpTopics) return row + 10;
    return -1;
}

bool help_topic_read(int topic, const SystemRecord& sys) {
    return topic >= 0 && topic < kHelpTopics && sys.help_pages_read[topic] != 0;
}

int help_turn(int slide, int count, int px, int py, bool left, bool right, int cx, int cy) {
    int next = slide;
    if (right) {
        next = slide - 1;
    } else if (left) {
        const bool previous = px > cx + 340 && px < cx + 380 && py > cy + 325 && py < cy + 365;
        next = previous ? slide - 1 : slide + 1;
    }
    // The clamp stops at either end: slide 7 of 7 stays 7 on a forward press; a count of 0 still
    // gives slide 1.
    return std::clamp(next, 1, std::max(1, count));
}

bool help_close_at(int px, int py, int cx, int cy) {
    return px > cx + 440 && px < cx + 480 && py > cy - 345 && py < cy - 305;
}

bool help_index_close_at(int px, int py, int cx, int cy) {
    return px >= cx + 258 && px <= cx + 298 && py >= cy - 280 && py <= cy - 240;
}

// --------------------------------------------------------------- credits

const CreditsText& credits_text() {
    // Built once on first call; the empty tester list makes the credits screen leave out its grid.
    static const CreditsText text = {
        "ゾルベラン開発チーム",
        {
            {"キャラ、マップチップ等", "ゾルベラン開発チーム（自作）"},
            {"武器アイコン等", "ゾルベラン開発チーム（自作）"},
            {"システムアイコン", "ゾルベラン開発チーム（自作）"},
            {"効果音", "ゾルベラン開発チーム（自作）"},
            {"ＢＧＭ", "ゾルベラン開発チーム（自作）"},
            {"マルチメディアライブラリ", "SDL2 (zlib License)"},
        },
        {},
    };
    return text;
}
