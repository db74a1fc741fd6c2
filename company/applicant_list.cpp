/*
 * Builds and orders the player's applicant list, held in g.view. rebuild_applicant_list scans
 * every pool slot for seekers or offered members tied to the player's shop and writes their slot
 * indices in slot order. It then calls sort_applicants, which builds one key per entry and passes
 * the list and keys together to selection_sort_desc. press_applicant_tab only records a new tab;
 * the list is re-sorted by the selected tab when the same tab is pressed again or on the next
 * rebuild.
 */
#include "company/applicant_list.h"

#include <algorithm>
#include <utility>

#include "world/game_state.h"

bool is_player_applicant(const GameState& g, const StaffMember& m) {
    return (m.state == kStaffSeeker || m.state == kStaffOffered) && m.shop == g.player_shop;
}

int applicant_sort_value(const GameState& g, const StaffMember& m, int tab) {
    const int s = g.player_shop;
    // k is 1 when the player's shop knows that row of the member, else 0, so an unknown value
    // multiplies to 0.
    auto k = [&](int row) { return m.known[row][s] != 0 ? 1 : 0; };
    switch (tab) {
        case 0:
            return m.level;
        case 1:
            return m.stamina * k(kKnowStamina);
        case 2:
            return m.skill_a * k(kKnowSkillA);
        case 3:
            return m.skill_b * k(kKnowSkillB);
        case 4:
            // The +1 lets a known trait 0 rank above an unknown trait, which gives 0.
            return (m.trait + 1) * k(kKnowTrait);
        case 5:
            return m.base_guts * k(kKnowGuts);
        case 6:
            return m.wage;
        default:
            return 0;
    }
}

void selection_sort_desc(int* list, long long* keys, int n) {
    for (int i = 0; i < n; ++i) {
        int best = i;
        for (int j = i + 1; j < n; ++j) {
            // The strict > means that among equal keys the earliest remaining entry is taken.
            if (keys[j] > keys[best]) best = j;
        }
        if (best != i) {
            std::swap(list[i], list[best]);
            std::swap(keys[i], keys[best]);
        }
    }
}

void sort_applicants(GameState& g) {
    const int n = std::clamp(g.view.applicant_count, 0, kPoolSize);
    const int tab = std::clamp(g.view.applicant_tab, 0, kApplicantTabs - 1);
    long long keys[kPoolSize];
    for (int i = 0; i < n; ++i) {
        const int id = g.view.applicant_list[i];
        if (id < 0 || id >= kPoolSize) {
            keys[i] = -(1LL << 40);  // a damaged entry sinks to the end
            continue;
        }
        const StaffMember& m = g.staff[id];
        // Role sets the block and the tab value orders within it: role 0 with level 12 gives
        // 10012, and role 1 with level 30 gives 30. Role 0 stays ahead as long as tab values stay
        // below 10000.
        keys[i] = 10000LL - 10000LL * m.role + applicant_sort_value(g, m, tab);
    }
    selection_sort_desc(g.view.applicant_list, keys, n);
}

void rebuild_applicant_list(GameState& g) {
    int n = 0;
    for (int i = 0; i < kPoolSize; ++i) {
        if (is_player_applicant(g, g.staff[i])) g.view.applicant_list[n++] = i;
    }
    g.view.applicant_count = n;
    sort_applicants(g);
}

int press_applicant_tab(GameState& g, int tab) {
    if (tab < 0 || tab >= kApplicantTabs) return 0;
    // A different tab is only stored and the list is not re-sorted here.
    if (tab == g.view.applicant_tab) {
        sort_applicants(g);
    } else {
        g.view.applicant_tab = tab;
    }
    return 1;
}
