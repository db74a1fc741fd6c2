/*
 * Builds the tactics window's list of the player's tactics. encyclopedia_order gathers a
 * department's real slots and sorts them by required department level. tactic_listed filters each
 * slot by uses left, availability, the blackness band and the department filter.
 * rebuild_tactic_list concatenates what passes, department by department, into view.tactic_list.
 */
#include "tactics/tactic_list.h"

#include <algorithm>

#include "tactics/catalogue.h"
#include "world/game_state.h"

constexpr int kAllDepartments = 5;

int encyclopedia_order(const GameState& g, int d, int* out) {
    int n = 0;
    for (int t = first_real_tactic(d); t <= last_real_tactic(d); ++t) out[n++] = t;
    // A stable sort keeps slots with equal level requirements in index order, so the list never
    // reshuffles between rebuilds.
    std::stable_sort(out, out + n, [&](int a, int b) {
        return g.data.tactics[a].dept_level_req < g.data.tactics[b].dept_level_req;
    });
    return n;
}

bool tactic_listed(const GameState& g, int t) {
    const Shop& s = g.shops[g.player_shop];
    const TacticDef& def = g.data.tactics[t];
    if (s.tactic_uses_left[t] <= 0) return false;
    // With the toggle on, tactics still lacking their department level show too.
    if (s.tactic_available[t] != 1 && g.view.tactic_list_toggle != 1) return false;
    if (s.blackness < def.bw_lower || s.blackness > def.bw_upper) return false;
    return g.view.tactic_filter == kAllDepartments || tactic_department(t) == g.view.tactic_filter;
}

void rebuild_tactic_list(GameState& g) {
    int order[kTacticsPerDepartment];
    g.view.tactic_list_count = 0;
    for (int d = 0; d < kDepartments; ++d) {
        const int n = encyclopedia_order(g, d, order);
        for (int i = 0; i < n; ++i) {
            if (tactic_listed(g, order[i]))
                g.view.tactic_list[g.view.tactic_list_count++] = order[i];
        }
    }
}
