/*
 * Sets up the five shops and runs their two daily passes. init_shop rebuilds a shop at new-game
 * values and fills it from the data tables. shop_daily_first plans and posts a rival's staff and
 * handles tactics, closing days and construction. shop_daily_second handles hiring, charges, staff
 * calls, the customer reset, tactics, MP and sales, and then recomputes the derived multipliers.
 * compute_factors reads what compute_featured_mult leaves in featured_mult, so that order must be
 * kept.
 */
#include "world/shops.h"

#include <algorithm>
#include <memory>

#include "company/company_status.h"
#include "company/pay.h"
#include "company/workshop.h"
#include "core/random.h"
#include "core/saturate.h"
#include "tactics/catalogue.h"
#include "tactics/tactic_id.h"
#include "world/calendar.h"
#include "world/event_log.h"
#include "world/game_state.h"
#include "world/rivals.h"
#include "world/sales.h"

namespace {

constexpr int kLogStoreRoom = 12;  // shop news

const char* const kShopNames[kShopCount] = {"ゾルベランスミス", "カノン武器工房", "ホワイトナイト",
                                            "極月刀鍛冶", "ゴランノスウェポンズ"};
// The department whose liking grows by an extra draw each day, per shop.
const int kFavouriteDepartment[kShopCount] = {0, 2, 4, 3, 1};
const std::uint32_t kShopColours[kShopCount] = {0xFF0000, 0x00FF00, 0xFF8000, 0x0000FF, 0x000000};

// Out-of-range indices fall back to the nearest shop: -1 gives shop 0, 7 gives shop 4.
int clamp_shop(int index) {
    return std::clamp(index, 0, kShopCount - 1);
}

}  // namespace

const char* shop_name(int index) {
    return kShopNames[clamp_shop(index)];
}
int favourite_department(int index) {
    return kFavouriteDepartment[clamp_shop(index)];
}
std::uint32_t shop_colour(int index) {
    return kShopColours[clamp_shop(index)];
}

void copy_shop_file_values(const DataTables& data, Shop& s) {
    // std::copy takes the whole data table, so each table must be no longer than the shop array it
    // fills.
    std::copy(std::begin(data.weapon_dev_state), std::end(data.weapon_dev_state), s.weapon_state);
    std::copy(std::begin(data.tactic_mp_cost), std::end(data.tactic_mp_cost), s.tactic_mp_cost);
    std::copy(std::begin(data.tactic_money_cost), std::end(data.tactic_money_cost),
              s.tactic_money_cost);
    std::copy(std::begin(data.tactic_uses), std::end(data.tactic_uses), s.tactic_uses_left);
}

void init_shop(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    // Rebuilt in place: the record is too large for a temporary.
    std::destroy_at(&s);
    std::construct_at(&s);
    s.index = shop;
    s.name = shop_name(shop);
    s.emblem = 106 + shop;
    s.colour = shop_colour(shop);
    // Shop 0 rests on weekday 1, shop 4 on weekday 0.
    s.weekly_holiday = (shop + 1) % 5;
    for (int& c : s.customer_list) c = -1;
    copy_shop_file_values(g.data, s);
    // The multipliers must exist before compute_factors reads them.
    compute_featured_mult(g, shop);
    compute_factors(g, shop);
}

bool shop_open(const GameState& g, int shop) {
    // The player's shop always counts. Another shop counts only below shop_count, so with
    // shop_count 3 shops 3 and 4 are out of the market.
    return shop == g.player_shop || (shop >= 0 && shop < g.shop_count);
}

void shop_daily_first(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    if (shop != g.player_shop) {
        // Rebuilt every day from the current stock and weapon states; nothing of it outlives the
        // call.
        ProductPlan plan;
        plan_products(g, shop, plan);
        assign_posts(g, shop, plan);
    }
    choose_rival_tactic(g, shop);
    try_use_reserved_tactic(g, shop);

    // The countdown runs before the holiday check, so a holiday's 1 holds through this day and is
    // spent the next morning.
    if (s.closed_days > 0) s.closed_days -= 1;

    construction_step(g, shop);
    if (weekday(g.day) == s.weekly_holiday) s.closed_days = std::max(s.closed_days, 1);
}

void grow_department_liking(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    // Every department grows daily, and the favourite one grows a second time.
    for (int& bias : s.dept_ai_bias) bias += kit_random(g.rng, 100);
    s.dept_ai_bias[favourite_department(shop)] += kit_random(g.rng, 50);
}

void watch_store_room(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    // Clearing the flag at or under capacity lets a later overflow be reported again.
    if (s.total_stock <= s.warehouse_capacity) {
        s.store_room_overflow = 0;
        return;
    }
    // Only the first day of an overflow is flagged, and only the player is told.
    if (s.store_room_overflow) return;
    s.store_room_overflow = 1;
    if (shop == g.player_shop) add_log(g, kStoreRoomOverflowLog, kLogStoreRoom, shop);
}

void warehouse_charge(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    watch_store_room(g, shop);
    int amount = 0;
    // A fine of 10 per unit over: capacity 500 with 620 in stock costs 1200. With warehouse
    // rental, free room earns 3 per unit: 400 in stock earns 300.
    if (s.total_stock > s.warehouse_capacity)
        amount = -10 * (s.total_stock - s.warehouse_capacity);
    else if (has_tactic(s, kTacticWarehouseRental))
        amount = 3 * (s.warehouse_capacity - s.total_stock);
    s.funds += amount;
    // The charge or income goes into the month's tax and interest record, if a record month
    // exists.
    const int m = record_month(g);
    if (m >= 0) s.month_tax_interest[m] += amount;
}

void answer_staff_call(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    const int block = s.event_staff;
    // Cleared before use, so each call is answered once even if nobody is found.
    s.event_staff = 0;
    if (block <= 0) return;
    int found = 0;
    // Up to 1000 draws in the block starting at 200 * block. Each away member hit becomes a seeker
    // at this shop, until two are found.
    for (int draw = 0; draw < 1000 && found < 2; ++draw) {
        const int member = 200 * block + random(g.rng, 198);
        // The highest block reaches past the pool; such draws find nobody.
        if (member >= kPoolSize) continue;
        StaffMember& m = g.staff[member];
        if (m.state != kStaffAway) continue;
        m.state = kStaffSeeker;
        m.shop = shop;
        ++found;
    }
}

void refill_featured(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    const int slots = std::clamp(s.featured_slots, 0, 7);
    // Featured slots take the first entries of folder 0 and the rest go to -1: two slots with five
    // held fill featured[0..1].
    const int held = std::clamp(g.view.folder_count[0], 0, kShopWeapons);
    for (int i = 0; i < 7; ++i) s.featured[i] = i < slots && i < held ? g.view.folder[0][i] : -1;
}

void shop_daily_second(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    const int m = record_month(g);
    if (m >= 0) s.month_stock_price[m] = truncate_to_int(s.stock_price);
    if (shop != g.player_shop) hire_for(g, shop);

    // Staff-list positions cycle through twelve rotation groups.
    for (int i = 0; i < s.staff_count; ++i) g.staff[s.staff_list[i]].rotation_group = i % 12;

    grow_department_liking(g, shop);
    warehouse_charge(g, shop);
    answer_staff_call(g, shop);

    // The day's visits are over.
    s.customers_now = 0;
    // Customer slots are freed with -1, as init_shop sets them.
    for (int& c : s.customers_now_by_category) c = 0;
    for (int& c : s.customer_list) c = -1;

    if (s.triple_research_days > 0) s.triple_research_days -= 1;

    // The tutorial holds inspirations and tactics back for its first days.
    if (g.day >= 18 || g.game_mode != 0) {
        unlock_and_inspire(g, shop);
        refresh_tactic_availability(g, shop);
    }

    add_daily_mp(g, shop);
    weekly_workshop_hours(g, shop);
    if (shop == g.player_shop) refill_featured(g, shop);

    // Written again so the month's entry holds the price as it stands after the steps above.
    if (m >= 0) s.month_stock_price[m] = truncate_to_int(s.stock_price);
    sale_daily(g, shop);
    compute_workforce(g, shop);
    compute_tech_rates(g, shop);
    shareholder_bonuses(g, shop);
    // Featured multipliers before factors, as compute_factors reads them.
    compute_featured_mult(g, shop);
    compute_factors(g, shop);
}

void update_staff_averages(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    const int n = std::clamp(s.staff_count, 0, kPoolSize);
    long long levels = 0, wages = 0, months = 0;
    for (int i = 0; i < n; ++i) {
        const StaffMember& m = g.staff[s.staff_list[i]];
        levels += m.level;
        wages += m.wage;
        months += m.months_employed;
    }
    // No staff counts as level 1, and an average below 1 is raised to 1.
    const double avg = n > 0 ? double(levels) / n : 1.0;
    s.avg_level = avg > 1.0 ? avg : 1.0;
    s.avg_wage = double(wages) / std::max(n, 1);
    // Months of former and current staff over every hire: 30 + 18 months over 4 hires gives 12. No
    // hires divides by 1.
    s.avg_months = double(s.former_staff_months + months) / std::max(s.hire_count, 1);
}

void compute_featured_mult(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    // Entries 0..3 are the categories and 4..6 the appeal kinds. Each developed featured weapon
    // scales its entries by (1000 + bonus) / 1000, so two in one category with bonus 50 give 1.05
    // * 1.05 = 1.1025.
    for (double& f : s.featured_mult) f = 1.0;
    const int slots = std::clamp(s.featured_slots, 0, 7);
    for (int i = 0; i < slots; ++i) {
        const int w = s.featured[i];
        if (w < 0 || w >= kShopWeapons || s.weapon_state[w] != kWeaponDeveloped) continue;
        const WeaponDef& def = g.data.weapons[w];
        const int category = std::clamp(def.category, 0, 3);
        s.featured_mult[category] *= (1000.0 + def.featured_category_bonus) / 1000.0;
        if (def.appeal_kind >= 0 && def.appeal_kind < 3)
            s.featured_mult[4 + def.appeal_kind] *= (1000.0 + def.featured_kind_bonus) / 1000.0;
    }
}

void compute_factors(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    const bool masterwork = has_tactic(s, kTacticMasterwork);
    const double pioneer = 1.1 + 0.1 * s.tactic_times_used[kTacticPioneer];
    for (int w = 0; w < kShopWeapons; ++w) {
        const WeaponDef& def = g.data.weapons[w];
        // 2 - 100 / (attr + 100) is 1.0 at 0 and 1.5 at 100, and it nears 2 as attr grows.
        double appeal = 2.0 - 100.0 / (s.attr_a[w] + 100.0);
        double attack = (2.0 - 100.0 / (s.attr_b[w] + 100.0)) * s.attack_quality_pct / 100.0;
        s.durability_factor[w] = s.durability_quality_pct / 100.0;
        // Attribute 100 halves the unit cost or time.
        s.unit_cost_mult[w] = 100.0 / (s.attr_c[w] + 100.0);
        s.unit_time_mult[w] = 100.0 / (s.attr_d[w] + 100.0);
        if (s.improve_level[w] > 99 && masterwork) {
            appeal *= 2.0;
            attack *= 2.0;
        }
        if (def.appeal_kind >= 0 && def.appeal_kind < 3)
            appeal *= s.featured_mult[std::clamp(def.category, 0, 3)] *
                      s.featured_mult[4 + def.appeal_kind];
        // With no pioneer uses the first developer gets 1.1, and each use adds 0.1.
        if (g.first_developer[w] == shop) appeal *= pioneer;
        s.appeal_factor[w] = appeal;
        s.attack_factor[w] = attack;
    }
    const int slots = std::clamp(s.featured_slots, 0, 7);
    for (int i = 0; i < slots; ++i) {
        const int w = s.featured[i];
        // The 1.2 applies to every featured entry, developed or not, and a weapon listed twice
        // gets 1.44.
        if (w >= 0 && w < kShopWeapons) s.appeal_factor[w] *= 1.2;
    }
}
