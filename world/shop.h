// One of the five weapon shops. The player runs `player_shop`; the game runs
// the others by the same rules. The initialisers are the new-game values.
#pragma once

#include <cstdint>
#include <string>

#include "company/staff_member.h"
#include "world/weapon_state.h"

constexpr int kShopCount = 5;
constexpr int kShopWeapons = 400;
constexpr int kWeaponsPerCategory = 100;  // category c holds weapons c*100 .. c*100+99
constexpr int kShopTactics = 300;
constexpr int kRecordDays = 1680;  // five years of day records
constexpr int kRecordMonths = 60;
constexpr int kCustomerSlots = 1000;

// The twelve month records, in their order.
enum MonthRecord {
    kMonthUnitsSold = 0,
    kMonthSales,
    kMonthCustomers,
    kMonthProduced,
    kMonthProductionCost,
    kMonthSalaries,
    kMonthManagementCost,
    kMonthTaxInterest,
    kMonthProfit,
    kMonthPickaxesDelivered,
    kMonthTotalFunds,
    kMonthStockPrice,
    kMonthRecordCount
};

struct Shop {
    std::string name;
    int emblem = 0;  // 106 + index
    std::uint32_t colour = 0;
    int index = 0;
    int staff_count = 0;
    int craftsman_count = 0;  // listed first in staff_list
    int staff_list[kPoolSize] = {};
    double funds = 3000000.0;
    double blackness = 50.0;
    int workshop_hours = 54;
    int next_workshop_hours = 54;
    int tech_rate[3] = {};  // 研磨, 錬鉄, 細工
    int tech_points[3] = {};
    int tech_level[3] = {};
    int tech_level_ups[3] = {};
    int pickaxe_quota = 30;

    // Per weapon.
    int stock[kShopWeapons] = {};         // stock[99] = pickaxes
    int weapon_state[kShopWeapons] = {};  // WeaponState
    int found_day[kShopWeapons] = {};
    int work_progress[kShopWeapons] = {};
    int improve_level[kShopWeapons] = {};
    int improve_points[kShopWeapons] = {};
    int produced[kShopWeapons] = {};
    int work_power[kShopWeapons] = {};
    int research_power[kShopWeapons] = {};
    int attr_a[kShopWeapons] = {};
    int attr_b[kShopWeapons] = {};
    int attr_spare[kShopWeapons] = {};  // always 0
    int attr_c[kShopWeapons] = {};
    int attr_d[kShopWeapons] = {};
    int unlock_level[4][3] = {{3, 3, 3}, {3, 3, 3}, {3, 3, 3}, {3, 3, 3}};

    int sale_days = 0;
    int sale_ratio = 100;
    double sale_freshness = 1.0;
    int dept_level[5] = {1, 1, 1, 1, 1};
    int dept_exp[5] = {};
    int hire_count = 0;
    int former_staff_months = 0;
    double avg_level = 1.0;
    double avg_wage = 0;
    double avg_months = 0;
    double incident_points = 0;
    double appeal_factor[kShopWeapons] = {};
    double attack_factor[kShopWeapons] = {};
    double durability_factor[kShopWeapons] = {};
    double unit_cost_mult[kShopWeapons] = {};
    double unit_time_mult[kShopWeapons] = {};
    int holidays_per_month = 4;
    int working_hours_ceiling = 57;
    int production_rate = 100;
    int improve_rate = 100;
    int spare_rate = 100;
    int service_rate = 100;
    int dev_rate = 100;
    int checkout_rate = 100;
    int stress_recovery_rate = 100;
    int motivation_rate = 100;
    int shop_size_level = 0;
    int construction_days = -1;
    int total_stock = 0;
    int warehouse_capacity = 500;
    // 1 while the stock is over the capacity and the player has been told;
    // kept only in memory.
    int store_room_overflow = 0;
    int kinds_in_stock = 0;
    int kinds_per_category[4] = {};
    int weekly_holiday = -1;  // weekday 0..6, -1 none; init_shop sets (index + 1) % 5
    int customers_now = 0;
    int customers_now_by_category[4] = {};
    int spare_words[4] = {};
    int customer_list[kCustomerSlots] = {};  // hunter indices, -1 free
    int spare_block[kCustomerSlots] = {};
    double mp_recovery = 5.0;
    double mp = 0;
    int reserved_tactic = -1;

    // Per tactic.
    int tactic_available[kShopTactics] = {};
    int tactic_mp_cost[kShopTactics] = {};
    int tactic_money_cost[kShopTactics] = {};
    int tactic_uses_left[kShopTactics] = {};
    int tactic_times_used[kShopTactics] = {};
    int tactic_available_since[kShopTactics] = {};

    // Day records (index = day).
    int day_units_sold[kRecordDays] = {};
    int day_sales[kRecordDays] = {};
    int day_customers[kRecordDays][4] = {};
    int day_produced[kRecordDays] = {};
    int day_production_cost[kRecordDays] = {};
    int day_category_sales[kRecordDays][4] = {};

    // Month records (index = month), in the order of MonthRecord.
    int month_units_sold[kRecordMonths] = {};
    int month_sales[kRecordMonths] = {};
    int month_customers[kRecordMonths] = {};
    int month_produced[kRecordMonths] = {};
    int month_production_cost[kRecordMonths] = {};
    int month_salaries[kRecordMonths] = {};
    int month_management_cost[kRecordMonths] = {};
    int month_tax_interest[kRecordMonths] = {};
    int month_profit[kRecordMonths] = {};
    int month_pickaxes_delivered[kRecordMonths] = {};
    int month_total_funds[kRecordMonths] = {};
    int month_stock_price[kRecordMonths] = {};
    int month_category_sales[kRecordMonths][4] = {};
    // What a month sold beyond the top of its sales record, which stops at
    // 2 147 483 647 (the save holds 32 bits): the month end taxes what was
    // really sold. Zero in every month that stays below the top. Not saved:
    // a loaded game has only its records.
    std::int64_t month_sales_beyond[kRecordMonths] = {};

    int closed_days = 0;
    double recognition = 0;
    double stock_price = 10000.0;
    int shares_outstanding = 1000;
    int holdings[5] = {501, 0, 0, 0, 0};
    int holdings_prev[5] = {};
    int holdings_spare = 0;
    double holding_pct[5] = {};
    int dept_ai_bias[5] = {};
    int dept_mp_rate[5] = {100, 100, 100, 100, 100};
    int dept_money_rate[5] = {100, 100, 100, 100, 100};
    int insight = 20;
    int recovery_power = 100;
    int recovery_pct_new = 100;
    int experience_bonus = 100;
    int extra_pct_a = 100;
    int claim_factor = 100;
    int spirit_bonus = 100;
    // stamina, clerk first skill, clerk second skill, craftsman first skill,
    // craftsman second skill
    int training_bonus[5] = {};
    int extra_pct_b = 100;
    int awareness_base = 0;
    int mp_per_employee = 0;
    int trait_chance[3] = {};  // percent: upgrade, reform, re-roll
    int trading_lot = 50;
    int quota_step = 3;
    int extra_pct_c = 100;
    int debt_rate_pct = 100;
    int interest_rate_pct = 100;
    int production_cost_pct = 100;
    int attack_quality_pct = 100;
    int durability_quality_pct = 100;
    int recovery_pct = 100;
    int extra_pct_d = 100;
    int extra_pct_e = 100;
    int tax_rate_pct = 100;
    int inspiration_counter = 0;
    int category_dev_bonus[4] = {100, 100, 100, 100};
    int advertising_power = 100;
    int triple_research_days = 0;
    int featured[7] = {-1, -1, -1, -1, -1, -1, -1};
    int featured_slots = 1;
    double featured_mult[7] = {1, 1, 1, 1, 1, 1, 1};  // 4 categories, 3 appeal kinds
    int extra_pct_f[3] = {100, 100, 100};
    int extra_pct_g = 100;
    int kind_multiplier[3] = {100, 100, 100};
    int extra_value_a = 0;
    int extra_value_b = 1;
    int dissatisfaction_pct = 100;
    int extra_value_c = -1;
    int extra_value_d = -1;
    int spare_words_b[11] = {};
    int event_staff = 0;

    // Victory measures.
    int lifetime_customers = 0;
    int market_value = 0;
    int lifetime_sales = 0;
    int lifetime_category_sales[4] = {};
    int pickaxes_made = 0;
    int developed_count = 0;
    int funds_whole = 0;
    int festival_score = 0;
    int dungeon_score = 0;
};

// The month record k (MonthRecord) of a shop as an array of 60 months.
int* month_record(Shop& s, int k);
const int* month_record(const Shop& s, int k);

// Whether the shop has used tactic t (its standing effect is active).
inline bool has_tactic(const Shop& s, int t) {
    return s.tactic_times_used[t] > 0;
}
