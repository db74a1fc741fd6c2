/*
 * Computes what the company and log windows show, reading GameState without drawing anything.
 * used_tactic_groups and company_tooltip cover the company window, whose hover ids are rows 0..16,
 * used tactics from kHoverUsedTactic and department groups from kHoverTacticGroup. The log
 * functions share the tab list from log_tabs. The selected tab is stored in
 * g.view.log_shop_filter, which log_shown turns into the entry indices that log_rows and
 * log_tooltip use. Log hover ids put tabs from kHoverLogTab and rows below it or from ten times
 * it.
 */
#include "company/company_view.h"

#include <algorithm>
#include <cstdio>

#include "tactics/catalogue.h"
#include "world/calendar.h"
#include "world/event_log.h"
#include "world/game_state.h"

namespace {

constexpr int kMonthDays = 28;

// "--" separates the lines of a data text; a tooltip ends each line with "@".
std::string as_tooltip_lines(const std::string& text) {
    std::string out;
    std::size_t from = 0;
    while (true) {
        // Each "--" becomes "@" and a final "@" is added. "a--b" gives "a@b@", and text without
        // "--" gives "text@".
        const std::size_t at = text.find("--", from);
        out += text.substr(from, at == std::string::npos ? std::string::npos : at - from);
        out += "@";
        if (at == std::string::npos) break;
        from = at + 2;
    }
    return out;
}

}  // namespace

std::vector<UsedTacticGroup> used_tactic_groups(const GameState& g) {
    const Shop& s = g.shops[g.player_shop];
    std::vector<UsedTacticGroup> groups(kDepartments);
    for (int d = 0; d < kDepartments; ++d) {
        groups[std::size_t(d)].department = d;
        groups[std::size_t(d)].name = department_name(d);
        for (int t = d * kTacticsPerDepartment; t < (d + 1) * kTacticsPerDepartment; ++t) {
            // Tactics that were never used, or whose list_flag is not 1, are left out of their
            // department's group.
            if (s.tactic_times_used[t] < 1 || g.data.tactics[t].list_flag != 1) continue;
            groups[std::size_t(d)].tactics.push_back(t);
            groups[std::size_t(d)].times.push_back(s.tactic_times_used[t]);
        }
    }
    return groups;
}

std::string company_tooltip(const GameState& g, int id) {
    static constexpr const char* kRows[17] = {
        "社名@",
        "総資金@",
        "平均LV@",
        "ブラック度@",
        "知名度@",
        "現在数/必要数@",
        "休日数@定休日＆ローテーション休日数@",
        "技術レベル@バーが満タンでLVUP@",
        "研磨レベル@",
        "錬鉄レベル@",
        "細工レベル@",
        "株保持率と株価@保持率につきボーナス、50%超でボーナス２倍@",
        "自社株@株主ボーナス:ＭＰ回復+0.1/10%@",
        "狩人協会株@株主ボーナス:新米ハンター好感度+5/10%@",
        "鉱山開発株@株主ボーナス:製造コスト-1%/10%@",
        "魔獣研究所株@株主ボーナス:改良経験+1%/10%@",
        "新聞社株@株主ボーナス:宣伝効果+1%/10%@",
    };
    if (id >= 0 && id < 17) return kRows[id];
    // The department range is tested before the used-tactic range, and both come after rows 0..16.
    if (id >= kHoverTacticGroup && id < kHoverTacticGroup + kDepartments)
        return department_tooltip(g.shops[g.player_shop], id - kHoverTacticGroup);
    if (id >= kHoverUsedTactic && id < kHoverUsedTactic + kShopTactics) {
        const int t = id - kHoverUsedTactic;
        const TacticDef& def = g.data.tactics[t];
        return def.name + "@" + as_tooltip_lines(def.summary) + "使用回数 " +
               std::to_string(g.shops[g.player_shop].tactic_times_used[t]) + "@";
    }
    return {};
}

std::vector<LogTab> log_tabs(const GameState& g) {
    std::vector<LogTab> tabs;
    tabs.push_back({-1, "全て"});
    tabs.push_back({g.player_shop, "自社"});
    // At least one shop is covered, and never more than kShopCount.
    const int active = std::clamp(g.shop_count, 1, kShopCount);
    for (int s = 0; s < active; ++s) {
        if (s != g.player_shop) tabs.push_back({s, g.shops[s].name});
    }
    return tabs;
}

std::string log_date(int day) {
    char text[48];
    const int d = std::max(day, 0);
    // Day 0 shows as day 1 of its month; each month has 28 days here.
    std::snprintf(text, sizeof text, " %d/ %d/ %d", year_shown(d), month_of_year(d / kMonthDays),
                  d % kMonthDays + 1);
    return text;
}

std::vector<int> log_shown(const GameState& g) {
    const std::vector<LogTab> tabs = log_tabs(g);
    // A filter outside the current tabs falls back to tab 0, which shows every entry.
    const int tab = g.view.log_shop_filter >= 0 && g.view.log_shop_filter < int(tabs.size())
                        ? g.view.log_shop_filter
                        : 0;
    const int shop = tabs[std::size_t(tab)].shop;
    std::vector<int> shown;
    shown.reserve(std::size_t(log_count(g)));
    // The log is walked from its last index down, so the newest entries come first.
    for (int i = log_count(g) - 1; i >= 0; --i) {
        if (shop < 0 || log_entry(g, i).shop == shop) shown.push_back(i);
    }
    return shown;
}

LogRow log_row(const GameState& g, int entry) {
    const LOG::LOGG& e = log_entry(g, entry);
    return {entry, log_date(e.day), e.text, e.shop};
}

std::vector<LogRow> log_rows(const GameState& g) {
    std::vector<LogRow> rows;
    for (int i : log_shown(g)) rows.push_back(log_row(g, i));
    return rows;
}

int press_log_tab(GameState& g, int tab) {
    if (tab < 0 || tab >= int(log_tabs(g).size())) return 0;
    g.view.log_shop_filter = tab;
    return 1;
}

std::string log_tooltip(const GameState& g, int id) {
    const std::vector<LogTab> tabs = log_tabs(g);
    if (id >= kHoverLogTab && id < kHoverLogTab + int(tabs.size())) {
        const int tab = id - kHoverLogTab;
        if (tab == 0) return "全てのログ@様々な情報がログで表示されます@";
        if (tab == 1) return "自社のログ@";
        return tabs[std::size_t(tab)].label + "のログ@";
    }
    const int row = log_row_of_hover(id);
    if (row >= 0 && row < log_count(g)) {
        const std::vector<int> shown = log_shown(g);
        // row has passed the log_count check, but the filtered list can be shorter, so it is
        // tested again.
        if (row < int(shown.size())) {
            const LogRow r = log_row(g, shown[std::size_t(row)]);
            return r.date + "@" + r.text + "@";
        }
    }
    return "様々な情報がログで表示されます@";
}

int log_row_hover_id(int row) {
    // Row 5 gives 5, and row 1200 gives 11200 so it does not collide with the tab ids.
    // log_row_of_hover reverses both cases.
    return row < kHoverLogTab ? row : 10 * kHoverLogTab + row;
}

int log_row_of_hover(int id) {
    if (id >= 0 && id < kHoverLogTab) return id;
    if (id >= 10 * kHoverLogTab) return id - 10 * kHoverLogTab;
    return -1;
}
