/*
 * Keeps the settings record's per-mode bests, win tallies and medals up to date. raise_best_values
 * lifts the current mode's row to the player's shop values, and update_records also counts a win.
 * medal_value maps each medal index to the record value it is measured by, and medal_goal gives
 * its threshold. award_medals grants each unearned medal that reaches its goal, opens the modes
 * listed for it in kUnlocks and reports both through the presenter. end_play_through raises the
 * bests before awarding, so the medals see the final values.
 */
#include "company/medals.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "company/victory.h"
#include "core/saturate.h"
#include "data/tables.h"
#include "world/calendar.h"
#include "world/game_state.h"
#include "world/presenter.h"
#include "world/profile.h"

namespace {

// Keeps the larger value, so a record never drops; best 120 with value 90 stays 120.
void raise(std::int32_t& best, int value) {
    best = std::max<std::int32_t>(best, value);
}

struct Unlock {
    int medal;
    // A row of seven modes, as for medal 95, has no -1, so the loop in award_medals ends at the
    // array's end.
    int modes[7];  // -1 ends the list
    const char* message;
};

// award_medals scans every row, so a medal listed twice would unlock and announce twice.
const Unlock kUnlocks[] = {
    {0, {1, -1}, "「自由経済」が選択可能に！"},
    {1, {5, -1}, "「株を育てて」が選択可能に！"},
    {2, {17, -1}, "「時代の終わり」が選択可能に！"},
    {4, {4, -1}, "「千客万来」が選択可能に！"},
    {5, {16, -1}, "「大ハンター時代」が選択可能に！"},
    {7, {3, -1}, "「拝金主義」が選択可能に！"},
    {13, {13, -1}, "「ウェポンマイスター」が選択可能に！"},
    {15, {15, -1}, "「閃き道場」が選択可能に！"},
    {44, {6, -1}, "「シェアＮｏ１」が選択可能に！"},
    {60, {7, -1}, "「つるはし大好き」が選択可能に！"},
    {63, {8, -1}, "「開拓最前線」が選択可能に！"},
    {65, {9, -1}, "「無双の斧」が選択可能に！"},
    {68, {10, -1}, "「究極の槍」が選択可能に！"},
    {71, {11, -1}, "「至高の剣」が選択可能に！"},
    {74, {12, -1}, "「完璧の弓」が選択可能に！"},
    {95, {2, 3, 4, 5, 6, 9, 14}, "色んなモードが開放された！"},
    {98, {2, -1}, "「メダルの王」が選択可能に！"},
};

int count_positive(const std::int32_t* values, int n) {
    return int(std::count_if(values, values + n, [](std::int32_t v) { return v > 0; }));
}

// A negative grade counts every earned medal whatever its grade.
int medals_of_grade(const SystemRecord& r, const DataTables& data, int grade) {
    int n = 0;
    for (int i = 0; i < kMedalCount; ++i)
        n += r.medal_earned[i] > 0 && (grade < 0 || data.medals[i].grade == grade);
    return n;
}

}  // namespace

void raise_best_values(const GameState& g, SystemRecord& r) {
    // A mode outside the table has no row, so nothing is recorded.
    if (g.game_mode < 0 || g.game_mode >= kGameModes) return;
    const Shop& s = g.shops[g.player_shop];
    std::int32_t* row = r.mode_records[g.game_mode];

    // Summed over the record rings: past the fifth year these are the latest
    // five years' totals, and a best value once reached stays.
    std::int64_t units_sold = 0, produced = 0, production_cost = 0, salaries = 0;
    // Day slots 0..g.day, capped at the ring size; on day 9 ten slots are summed.
    const int days = std::clamp(g.day + 1, 0, kRecordDays);
    for (int d = 0; d < days; ++d) {
        units_sold += s.day_units_sold[d];
        produced += s.day_produced[d];
        // Subtracted, so entries stored as negatives add up to a positive total.
        production_cost -= s.day_production_cost[d];
    }
    // Months begun so far, counting the current one, capped at the ring size.
    const int months = std::clamp(g.day / kDaysPerMonth + 1, 0, kRecordMonths);
    for (int m = 0; m < months; ++m) salaries -= s.month_salaries[m];

    // The 64-bit sums are saturated to fit the 32-bit row.
    raise(row[kRecUnitsSold], saturate_int(units_sold));
    raise(row[kRecCustomers], s.lifetime_customers);
    raise(row[kRecTotalSales], s.lifetime_sales);
    for (int c = 0; c < 4; ++c) raise(row[kRecSwordSales + c], s.lifetime_category_sales[c]);
    raise(row[kRecUnitsProduced], saturate_int(produced));
    raise(row[kRecProductionCost], saturate_int(production_cost));
    raise(row[kRecSalaries], saturate_int(salaries));
    raise(row[kRecPickaxes], s.produced[99]);
    raise(row[kRecStockPrice], truncate_to_int(s.stock_price));
    raise(row[kRecDeveloped],
          int(std::count(std::begin(s.weapon_state), std::end(s.weapon_state), kWeaponDeveloped)));
    raise(row[kRecPopulation], g.hunters_alive);
    raise(row[kRecFunds], truncate_to_int(s.funds));
}

void update_records(const GameState& g, SystemRecord& r) {
    if (g.game_mode < 0 || g.game_mode >= kGameModes) return;
    raise_best_values(g, r);
    if (!player_won(g)) return;
    std::int32_t* row = r.mode_records[g.game_mode];
    // 0 means no clear yet; otherwise the earliest clear day is kept.
    if (row[kRecClearDay] == 0 || g.day < row[kRecClearDay]) row[kRecClearDay] = g.day;
    row[kRecWins] += 1;
    // Stored as difficulty plus one, so 0 still means never won; a win at difficulty 0 stores 1.
    raise(row[kRecBestDifficulty], g.difficulty + 1);
    raise(r.best_difficulty_won, g.difficulty + 1);
    r.wins_by_type[victory_kind(g.victory_code)] += 1;
}

int medal_value(const SystemRecord& r, const DataTables& data, int i) {
    const std::int32_t* tutorial = r.mode_records[0];
    if (i <= 2) return r.all_time[kAllDaysManaged];
    if (i <= 5) return tutorial[kRecUnitsSold];
    if (i <= 8) return tutorial[kRecCustomers];
    // Medals 9..12 read the sword, spear, axe and bow sales columns in that order.
    if (i <= 12) return tutorial[kRecSwordSales + i - 9];
    if (i == 13) return tutorial[kRecTotalSales];
    if (i <= 16) return tutorial[kRecUnitsProduced];
    if (i <= 20) {
        int n = 0;
        for (int w = 0; w < kWeaponCount; ++w)
            n += data.weapons[w].category == i - 17 && r.weapon_units_made[w] > 0;
        return n;
    }
    // Each of medals 21..25 checks its own block of 60 tactic counters; medal 23 reads entries
    // 120..179.
    if (i <= 25) return count_positive(r.tactic_uses + 60 * (i - 21), 60);
    if (i == 26) return count_positive(r.help_pages_read, 17);
    if (i <= 36) return r.wins_by_type[i - 27];
    if (i == 37) return r.wins_by_type[11];
    if (i == 38) return count_positive(r.wins_by_type, 12);
    // Medals 39..43 all measure total wins against the fixed goals in medal_goal.
    if (i <= 43) {
        std::int64_t wins = 0;
        for (std::int32_t w : r.wins_by_type) wins += w;
        return saturate_int(wins);
    }
    // Three medals per mode; 44 reads row 1 and 94 reads row 17, compared with a goal clamped to
    // 1..4.
    if (i <= 94) return r.mode_records[(i - 41) / 3][kRecBestDifficulty];
    if (i == 95) return r.bonus_code_entered;
    // Medals 96, 97 and 98 count earned medals of grades 2, 1 and 0.
    if (i <= 98) return medals_of_grade(r, data, 98 - i);
    return medals_of_grade(r, data, -1);
}

int medal_goal(const DataTables& data, int i) {
    static const int kWinGoals[5] = {1, 3, 10, 30, 100};
    if (i >= 39 && i <= 43) return kWinGoals[i - 39];
    if (i >= 44 && i <= 94) return std::clamp(data.medals[i].goal, 1, 4);
    return data.medals[i].goal;
}

int award_medals(SystemRecord& r, const DataTables& data, Presenter& front) {
    int awarded = 0;
    for (int i = 0; i < kMedalCount; ++i) {
        // An earned medal is skipped, so each medal is awarded at most once.
        if (r.medal_earned[i] != 0) continue;
        if (medal_value(r, data, i) < medal_goal(data, i)) continue;
        // Indices rise, so the counting medals 96..99 include medals earned earlier in this same
        // pass.
        r.medal_earned[i] += 1;
        awarded += 1;
        front.message_box("「" + data.medals[i].name + "」--勲章を獲得しました！", 0);
        for (const Unlock& u : kUnlocks) {
            if (u.medal != i) continue;
            for (int m : u.modes) {
                if (m < 0) break;
                r.mode_unlocked[m] = 1;
            }
            front.message_box(u.message, 0);
        }
    }
    return awarded;
}

int check_medals(const GameState& g, SystemRecord& r) {
    return award_medals(r, g.data, *g.frontend);
}

int end_play_through(const GameState& g, SystemRecord& r) {
    // Bests are raised first so the medals are measured on this play-through's final values.
    raise_best_values(g, r);
    return check_medals(g, r);
}
