/*
 * Turns the player's shop and the tactic catalogue into view data for the tactics window and the
 * encyclopedia. A tab press changes view.tactic_filter or the toggle and calls
 * rebuild_tactic_list. tactic_entries then lays that list out as icon rows under department
 * headers. tactic_icon, tactic_box and mp_gauge describe single pieces. The encyclopedia functions
 * read a per-tactic lifetime use count and hide tactics that were never used. An out-of-range
 * tactic index yields a default-built result.
 */
#include "tactics/tactic_view.h"

#include <algorithm>
#include <cmath>

#include "core/sjis.h"
#include "tactics/catalogue.h"
#include "tactics/tactic_list.h"
#include "world/game_state.h"
#include "world/presenter.h"
#include "world/sounds.h"

namespace {

// tactic_icon shows the new mark only while tactic_available_since equals g.day, and
// mark_tactic_seen stores this value to break that match.
constexpr int kNewMarkCleared = -100;

const Shop& player(const GameState& g) {
    return g.shops[g.player_shop];
}

// Guards every index into the shop's and catalogue's per-tactic arrays.
bool valid(int t) {
    return t >= 0 && t < kShopTactics;
}

}  // namespace

// --- Tabs ---------------------------------------------------------------------

std::vector<TacticTab> tactic_tabs(const GameState& g) {
    std::vector<TacticTab> tabs;
    for (int i = 0; i < kTacticTabs; ++i) {
        TacticTab t;
        t.tab = i;
        t.department = i < kDepartments ? i : -1;
        // Tab 6 reflects the toggle, and tabs 0..5 are selected when the filter equals them, with
        // 5 meaning every department.
        t.selected = i == kToggleTab ? g.view.tactic_list_toggle == 1 : g.view.tactic_filter == i;
        tabs.push_back(t);
    }
    return tabs;
}

void select_tactic_tab(GameState& g, int tab) {
    // Ids 6 and 7 both belong to the wide toggle tab, so both flip the toggle.
    if (tab < 0 || tab > kToggleTab + 1) return;
    if (tab <= kAllDepartmentsTab)
        g.view.tactic_filter = tab;
    else
        g.view.tactic_list_toggle = g.view.tactic_list_toggle == 1 ? 0 : 1;
    rebuild_tactic_list(g);
    g.frontend->play_sound(kSoundSelect);
}

// --- MP gauge -----------------------------------------------------------------

MpGauge mp_gauge(const GameState& g) {
    const Shop& s = player(g);
    MpGauge m;
    m.mp = s.mp;
    // A reserved_tactic of 0 or below counts as no reservation, so reserved_cost stays 0 and no
    // red bar is drawn.
    if (s.reserved_tactic > 0 && valid(s.reserved_tactic))
        m.reserved_cost = effective_mp_cost(s, s.reserved_tactic);
    // MP is a double, and the cast truncates it before the clamp: 250.7 MP fills all 226 pixels,
    // and negative MP draws nothing.
    m.blue_width = std::clamp(static_cast<int>(s.mp), 0, kMpGaugeWidth);
    m.red_width = std::clamp(m.reserved_cost, 0, kMpGaugeWidth);
    // Truncation goes toward zero, so negative is set only for a shortfall of at least 0.1: MP
    // 4.96 against a cost of 5 gives -0.4, which truncates to 0.
    m.left_tenths = static_cast<long long>(std::trunc((s.mp - m.reserved_cost) * 10));
    m.negative = m.left_tenths < 0;
    m.recovery_tenths = static_cast<long long>(std::trunc(s.mp_recovery * 10));
    return m;
}

// --- Tactic icon --------------------------------------------------------------

TacticIcon tactic_icon(const GameState& g, int t, int mode) {
    TacticIcon ic;
    if (!valid(t)) return ic;
    const Shop& s = player(g);
    const TacticDef& def = g.data.tactics[t];
    ic.tactic = t;
    ic.department = tactic_department(t);
    ic.dept_icon = def.dept_icon;
    // Box grey comes from the black/white bounds: 200 with no bound, 255 when only the upper bound
    // is set, and 50 whenever there is a lower bound.
    if (def.bw_lower == kNoLowerBound && def.bw_upper == kNoUpperBound)
        ic.grey = 200;
    else if (def.bw_lower == kNoLowerBound)
        ic.grey = 255;
    else
        ic.grey = 50;
    const bool window_mode = mode == kIconList || mode == kIconReserved;
    ic.reserved = window_mode && s.reserved_tactic == t;
    // A tactic is locked only outside the encyclopedia, and only when it still has uses left but
    // is not yet available.
    ic.locked =
        mode != kIconEncyclopedia && s.tactic_available[t] != 1 && s.tactic_uses_left[t] > 0;
    ic.list_mark = def.list_flag != 0;
    if (mode != kIconReserved) ic.short_name = sjis_cut(def.name, 4);
    ic.new_mark = window_mode && s.tactic_available_since[t] == g.day;
    // Only one number is shown. A locked icon shows the required rank, Used mode shows the times
    // used once there are two or more, and List mode shows the effective MP cost.
    if (ic.locked) {
        ic.number_kind = kNumberRank;
        ic.number = def.dept_level_req;
    } else if (mode == kIconUsed) {
        if (s.tactic_times_used[t] >= 2) {
            ic.number_kind = kNumberLevel;
            ic.number = s.tactic_times_used[t];
        }
    } else if (mode == kIconList) {
        ic.number_kind = kNumberMp;
        ic.number = effective_mp_cost(s, t);
    }
    return ic;
}

// --- The list -----------------------------------------------------------------

std::vector<TacticEntry> tactic_entries(const GameState& g) {
    const Shop& s = player(g);
    std::vector<TacticEntry> out;
    // x sits at the left margin of 6 whenever no icon row is open, which is what the header lambda
    // checks.
    int y = 0, x = 6;
    int last_header = -1;
    auto header = [&](int d) {
        if (x != 6) y += kTacticCell;  // close the open icon row
        y += kTacticHeaderGap;
        TacticEntry h;
        h.header = true;
        h.department = d;
        h.x = 0;
        h.y = y;
        h.level = s.dept_level[d];
        const int level = std::max(s.dept_level[d], 0);
        // Full experience is level²+4, capped at 40. At level 2, full is 8, so 400 experience
        // gives 800/8 = 100 pixels; from level 6 on, full stays 40.
        const int full = std::min(40, level * level + 4);
        h.exp_width = std::clamp(s.dept_exp[d] * 2 / std::max(full, 1), 0, 200);
        out.push_back(h);
        y += kTacticHeaderHeight;
        x = 6;
        last_header = d;
    };
    const bool all = g.view.tactic_filter == kAllDepartmentsTab;
    const int count = std::clamp(g.view.tactic_list_count, 0, kShopTactics);
    for (int i = 0; i < count; ++i) {
        const int t = g.view.tactic_list[i];
        if (!valid(t)) continue;
        const int d = tactic_department(t);
        // rebuild_tactic_list groups the list by department, so a change of department is where a
        // header goes.
        if (d != last_header) {
            // With "all", departments with nothing listed keep their header.
            if (all)
                for (int k = last_header + 1; k < d; ++k) header(k);
            header(d);
        }
        // Cells sit at x = 6, 46, …, 246. The next one, at 286, would end at 326, past 286, so
        // each row holds seven icons.
        if (x + kTacticCell > kTacticRowWidth + 6) {
            x = 6;
            y += kTacticCell;
        }
        TacticEntry e;
        e.department = d;
        e.tactic = t;
        e.x = x;
        e.y = y;
        out.push_back(e);
        x += kTacticCell;
    }
    // Under "all", departments after the last listed one still get headers. Under a
    // single-department filter with nothing listed, that department's header is still shown alone.
    if (all)
        for (int k = last_header + 1; k < kDepartments; ++k) header(k);
    else if (last_header < 0 && g.view.tactic_filter >= 0 && g.view.tactic_filter < kDepartments)
        header(g.view.tactic_filter);
    return out;
}

// The tallest bottom wins, and an empty list has height 0.
int tactic_list_height(const std::vector<TacticEntry>& entries) {
    int bottom = 0;
    for (const TacticEntry& e : entries)
        bottom = std::max(bottom, e.y + (e.header ? kTacticHeaderHeight : kTacticCell));
    return bottom;
}

// --- Tooltip box ---------------------------------------------------------------

TacticBox tactic_box(const GameState& g, int t) {
    TacticBox b;
    if (!valid(t)) return b;
    const Shop& s = player(g);
    const TacticDef& def = g.data.tactics[t];
    b.tactic = t;
    b.name = def.name;
    b.reserved = s.reserved_tactic == t;
    b.mp_cost = effective_mp_cost(s, t);
    b.money_cost = effective_money_cost(g, s, t);
    b.bw_label = bw_change_label(def.bw_change);
    // lround rounds halves away from zero: a change of -1.25 gives 12.5, which becomes 13.
    b.bw_tenths = static_cast<int>(std::lround(std::fabs(def.bw_change) * 10));
    b.summary = def.summary;
    return b;
}

std::string tactics_tooltip(const GameState& g, int id) {
    // Any other hover id, tactics included, gets an empty text.
    if (id >= 3000 && id <= 3007) return "表示戦術種類切り替え@";
    if (id == 2000) return "現在MP/毎日の回復量@";
    if (id >= 1000 && id < 1000 + kDepartments) return department_tooltip(player(g), id - 1000);
    return "";
}

// --- Encyclopedia ----------------------------------------------------------------

std::vector<EncyclopediaRow> encyclopedia_rows(const GameState& g, int d, const int* uses) {
    std::vector<EncyclopediaRow> rows;
    if (d < 0 || d >= kDepartments) return rows;
    int order[kTacticsPerDepartment];
    const int n = encyclopedia_order(g, d, order);
    for (int i = 0; i < n; ++i) {
        EncyclopediaRow r;
        r.tactic = order[i];
        r.used = uses != nullptr && uses[order[i]] > 0;
        r.name = r.used ? g.data.tactics[order[i]].name : kUnknownTactic;
        r.list_mark = r.used && g.data.tactics[order[i]].list_flag != 0;
        rows.push_back(r);
    }
    return rows;
}

EncyclopediaDetail encyclopedia_detail(const GameState& g, int t, const int* uses) {
    EncyclopediaDetail e;
    // Labels are filled before the index check, so even an invalid or unknown tactic shows its six
    // labels.
    static const char* const labels[6] = {"ＭＰ",     "費用",     "ＢＷ変化",
                                          "ＢＷ条件", "部門ＬＶ", "累計回数"};
    for (int i = 0; i < 6; ++i) e.rows[i].label = labels[i];
    if (!valid(t)) return e;
    e.tactic = t;
    // A null uses array counts as never used, which also keeps the uses[t] read below from running
    // on null.
    e.used = uses != nullptr && uses[t] >= 1;
    if (!e.used) {
        e.name = kUnknownTactic;
        e.detail = kUnknownTactic;
        for (EncyclopediaValue& v : e.rows) v.text = "???";
        return e;
    }
    const Shop& s = player(g);
    const TacticDef& def = g.data.tactics[t];
    e.name = def.name;
    e.detail = def.detail;
    // Value and gauge length (255 pixels at the divisor's full value).
    auto set = [&](int i, long long v, double full) {
        e.rows[i].value = v;
        const double len = static_cast<double>(v) * 255.0 / full;
        e.rows[i].gauge = static_cast<int>(std::clamp(std::trunc(len), 0.0, 255.0));
        e.rows[i].text = std::to_string(v);
    };
    set(0, s.tactic_mp_cost[t], 200);
    // The base money cost as the shop pays it at standard rates; share
    // trades are priced by the market, so they show none.
    const long long money = (t >= 61 && t <= 65) ? 0 : s.tactic_money_cost[t];
    set(1, money, 50000);
    // The BW change truncates toward zero, so -2.7 shows as -2. The gauge below is then recomputed
    // from its absolute value (2×255/10 = 51), because set would clamp a negative value to 0.
    const long long bw = static_cast<long long>(std::trunc(def.bw_change));
    set(2, bw, 10);
    e.rows[2].gauge = static_cast<int>(std::min<long long>(255, std::llabs(bw) * 255 / 10));
    // Bounds beyond ±100 are shown as the ramp's ends.
    e.bw_lower = std::max(def.bw_lower, -100);
    e.bw_upper = std::min(def.bw_upper, 100);
    e.rows[3].text = std::to_string(e.bw_lower) + " ～ " + std::to_string(e.bw_upper);
    set(4, def.dept_level_req, 10);
    set(5, uses[t], 100);
    return e;
}

void mark_tactic_seen(GameState& g, int t) {
    if (!valid(t)) return;
    g.shops[g.player_shop].tactic_available_since[t] = kNewMarkCleared;
}
