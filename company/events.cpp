/*
 * Rolls and applies a shop's daily company event. company_event draws a roll r, and
 * company_event_window maps r onto a chain of windows whose widths depend on the shop's blackness.
 * run_company_event then applies the window's effect to the shop or its employees and logs the
 * text at the same index in kEventTexts. A roll past the last window means no event.
 */
#include "company/events.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "company/staff.h"
#include "company/workshop.h"
#include "core/random.h"
#include "core/saturate.h"
#include "tactics/catalogue.h"
#include "tactics/tactic_id.h"
#include "world/calendar.h"
#include "world/customers.h"
#include "world/event_log.h"
#include "world/game_state.h"

namespace {

constexpr int kEventWindows = 15;

const char* const kEventTexts[kEventWindows] = {
    "EV:アロマでＨＰが回復",
    "EV:ハーブでストレスが回復",
    "EV:ダンスでテンション上昇",
    "EV:勉強会を開いて経験獲得",
    "EV:投資に成功、資金が増えた",
    "EV:特別に配当が出た",
    "EV:町で噂になっている！",
    "EV:一部で話題になっている！",
    "EV:得意な技術を伸ばした！",
    "EV:苦手な技術を克服した！",
    "EV:アイデアが溢れて閃き確率＋！",
    "EV:カイゼン案を募集！改良経験＋！",
    "EV:標語を募集！ＭＰが回復！",
    "EV:投資家が注目！株価が上昇",
    "EV:組織について考える！部門が成長",
};

// Calls f(member) for every employee of the shop.
template <class F>
void for_each_employee(const Shop& s, F f) {
    // The count is clamped to the pool, and ids outside the pool are skipped.
    const int n = std::clamp(s.staff_count, 0, kPoolSize);
    for (int i = 0; i < n; ++i) {
        const int m = s.staff_list[i];
        if (m >= 0 && m < kPoolSize) f(m);
    }
}

void add_to_funds(GameState& g, Shop& s, std::int64_t v) {
    s.funds += double(v);
    // Funds always change, but the monthly record only changes when record_month gives a held
    // month.
    const int m = record_month(g);
    if (m >= 0) s.month_tax_interest[m] = saturate_int(s.month_tax_interest[m] + v);
}

// The technique to raise: the highest (ties go to crafting, then forging)
// or the lowest.
int chosen_technique(const Shop& s, bool highest) {
    auto beats = [&](int a, int b) { return highest ? a > b : a < b; };
    const int* t = s.tech_level;
    // The comparisons are strict, so ties fall to the later index. For the highest of {3,5,5},
    // index 0 loses and 5 > 5 is false, so 2 is chosen.
    if (beats(t[0], t[1]) && beats(t[0], t[2])) return 0;
    if (beats(t[1], t[2])) return 1;
    return 2;
}

}  // namespace

int company_event_window(const GameState& g, int shop, int r) {
    const Shop& s = g.shops[shop];
    // Windows 0..2 are each c wide and later windows are 50 wide. With blackness 20, c is 80:
    // rolls 0..80 land in window 0, 81..160 in window 1 and 161..240 in window 2. Rolls 241..290
    // start window 3, and rolls above 840 fall past window 14 and give no event.
    const int c = 100 - truncate_to_int(s.blackness);
    if (r - c < 1) return 0;
    if (r - 2 * c < 1) return 1;
    const int over = r - 3 * c;
    if (over < 1) return 2;
    if (over > 600) return -1;
    return 3 + (over - 1) / 50;
}

int run_company_event(GameState& g, int shop, int window) {
    Shop& s = g.shops[shop];
    // Blackness 50 gives a factor of 1.0, and blackness 0 gives 1.5.
    const double spirit = (150 - s.blackness) / 100;
    switch (window) {
        case 0:
            for_each_employee(s, [&](int m) { recover_hp(g, m, 25); });
            break;
        case 1:
            for_each_employee(
                s, [&](int m) { g.staff[m].stress = std::max(g.staff[m].stress - 10, 0.0); });
            break;
        case 2:
            for_each_employee(s, [&](int m) { g.staff[m].motivation += 5; });
            break;
        case 3: {
            // The gain is 1000 times the shop's average level, truncated, and the same amount goes
            // to each employee.
            const int gain = truncate_to_int(1000 * s.avg_level);
            for_each_employee(s, [&](int m) {
                g.staff[m].experience += gain;
                apply_experience(g, m);
            });
            break;
        }
        case 4:
            // The payout is the truncated own share price times one fiftieth of the own holding.
            add_to_funds(g, s, std::int64_t(truncate_to_int(s.stock_price)) * s.holdings[0] / 50);
            break;
        case 5: {
            std::int64_t v = 0;
            for (int k = 1; k < 5; ++k)
                v += std::int64_t(truncate_to_int(g.company_share_price[k])) * s.holdings[k] / 25;
            add_to_funds(g, s, v);
            break;
        }
        case 6:
            publicity(g, shop, 30, 10);
            break;
        case 7:
            publicity(g, shop, 10, 300);
            break;
        case 8:
        case 9: {
            // The cap every other path keeps holds for a lucky day too.
            int& level = s.tech_level[chosen_technique(s, window == 8)];
            level = std::min(level + 1, kMaxTechLevel);
            break;
        }
        case 10:
            s.inspiration_counter += 56;
            break;
        case 11:
            s.triple_research_days += 7;
            break;
        case 12:
            s.mp += s.staff_count * 2 * spirit;
            break;
        case 13:
            // Raises the stock price by a tenth.
            s.stock_price += s.stock_price / 10;
            break;
        case 14: {
            const int dept = random(g.rng, 4);
            s.dept_exp[dept] += truncate_to_int(s.staff_count * 40 * spirit);
            check_department_level_up(g, shop, dept);
            break;
        }
        default:
            return -1;
    }
    add_log(g, kEventTexts[window], kLogTypeNews, shop);
    return 1;
}

int company_event(GameState& g, int shop) {
    // Mode 0 allows no events before kTutorialEventDay.
    if (g.game_mode == 0 && g.day < kTutorialEventDay) return -1;
    // With the tactic the roll range shrinks from 10000 to 9000, so the same windows cover a
    // larger share of rolls.
    const int r = random(g.rng, has_tactic(g.shops[shop], kTacticCompanyEvent) ? 9000 : 10000);
    const int window = company_event_window(g, shop, r);
    if (window < 0) return -1;
    return run_company_event(g, shop, window);
}
