/*
 * Keeps a shop's company-wide values and builds the player's company display. construction_step
 * counts construction down each day and calls construction_finished on the step that ends the
 * work. shareholder_bonuses turns the change in each whole holding percentage into increments on
 * shop fields and prices the share-trading tactics. holdings_prev carries the last percentage
 * between calls, so each change adds its bonus once. bonus_list and company_row only read the
 * player's shop and produce text lines and window rows.
 */
#include "company/company_status.h"

#include <algorithm>
#include <cstdio>

#include "company/pay.h"
#include "core/money_text.h"
#include "core/saturate.h"
#include "tactics/tactic_id.h"
#include "world/customers.h"
#include "world/event_log.h"
#include "world/game_state.h"
#include "world/sales.h"

namespace {

constexpr int kLogConstructionDone = 12;
constexpr int kExtensionDone = 100;  // where an extension's counter stops

std::string format(const char* f, double v) {
    char text[64];
    std::snprintf(text, sizeof text, f, v);
    return text;
}
std::string format(const char* f, long long v) {
    char text[64];
    std::snprintf(text, sizeof text, f, v);
    return text;
}

}  // namespace

void construction_step(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    const int a = s.construction_days;
    if (a <= 0) return;
    s.construction_days = a - 1;
    // When a is 1 the counter drops to 0 and normal work ends. When a is 101 the counter stops at
    // 100, so construction_finished sees a nonzero counter and takes the extension branch. Any
    // other value keeps the shop closed for at least one more day.
    if (a == 1 || a == kExtensionDone + 1)
        construction_finished(g, shop);
    else
        s.closed_days = std::max(s.closed_days, 1);
}

void construction_finished(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    if (has_tactic(s, kTacticConstructionCheer)) {
        for (int i = 0; i < std::clamp(s.staff_count, 0, kPoolSize); ++i)
            g.staff[s.staff_list[i]].motivation += 3;
    }
    add_log(g, "工事が完了しました", kLogConstructionDone, shop);
    // The counter is only nonzero here on the extension path, where it was left at 100.
    if (s.construction_days != 0) {
        // An extension reopens with a publicity push.
        publicity(g, shop, 100, 200);
        s.construction_days = 0;
    }
    if (has_tactic(s, kTacticReopeningSale)) start_sale(g, shop, 80, 7);
}

int company_share_total(const GameState& g, int shop, int company) {
    return company == 0 ? g.shops[shop].shares_outstanding : g.company_shares[company];
}

double company_price(const GameState& g, int shop, int company) {
    return company == 0 ? g.shops[shop].stock_price : g.company_share_price[company];
}

void shareholder_bonuses(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    for (int k = 0; k < kCompanies; ++k) {
        // The floor of 1 avoids dividing by zero when a company has no shares.
        const int total = std::max(company_share_total(g, shop, k), 1);
        s.holding_pct[k] = s.holdings[k] * 100.0 / total;
        // The percentage is whole: 250 of 1000 shares gives 25. If the previous value was 15,
        // change is 10.
        const int pct = int(s.holdings[k] * 100LL / total);
        const int change = pct - s.holdings_prev[k];
        s.holdings_prev[k] = pct;
        switch (k) {
            case 0:
                s.mp_recovery += 0.01 * change;
                break;
            case 1:
                // int() truncates toward zero, so odd changes lose a half. A change of 3 adds 1,
                // and in case 2 a change of 5 gives -0.5, which adds 0.
                s.awareness_base += int(0.5 * change);
                break;
            case 2:
                s.production_cost_pct += int(-0.1 * change);
                break;
            case 3:
                s.improve_rate += int(0.1 * change);
                break;
            case 4:
                s.advertising_power += int(0.1 * change);
                break;
        }
    }
    for (int k = 0; k < kCompanies; ++k) {
        const double price =
            k == 0 ? double(truncate_to_int(s.stock_price)) : company_price(g, shop, k);
        // The clamp keeps the product inside int range before the conversion below.
        const double cost = std::clamp(s.trading_lot * price, -2e9, 2e9);
        s.tactic_money_cost[kTacticRetireShares + k] = int(cost);
    }
}

void bonus_list(GameState& g) {
    const Shop& s = g.shops[g.player_shop];
    int n = 0;
    std::string* line = g.view.bonus_lines;
    line[n++] =
        s.craftsman_count <= 10 ? "職人のやる気上昇ボーナス" : "職人のやる気上昇ノーボーナス";
    line[n++] = "判別率　" + std::to_string(s.insight) + "％";
    line[n++] = "店舗の大きさ Lv" + std::to_string(s.shop_size_level);
    line[n++] = "倉庫容量 " + std::to_string(s.warehouse_capacity) + " 個";
    struct Factor {
        const char* label;
        int value;
        bool decimal;  // the development line has always shown a decimal
    };
    const Factor factors[] = {
        {"製造力 ＋", s.production_rate, false},
        {"回復力 ＋", s.recovery_power, false},
        {"接客力 ＋", s.service_rate, false},
        {"開発力 ＋", s.dev_rate, true},
        {"客捌力 ＋", s.checkout_rate, false},
        {"ストレス回復 ＋", s.stress_recovery_rate, false},
        {"宣伝効果 ＋", s.advertising_power, false},
        {"社会人度変化 ＋", s.spirit_bonus, false},
        {"経験値 ＋", s.experience_bonus, false},
        {"やる気上昇 ＋", s.motivation_rate, false},
    };
    for (const Factor& f : factors) {
        // Factors are stored with 100 as neutral. A value of 125 shows "+25%", or "+25.0%" for the
        // decimal line, and 90 shows "+-10%".
        const long long v = f.value - 100LL;
        line[n++] = f.label + (f.decimal ? format("%.1f", double(v)) : std::to_string(v)) + "％";
    }
    g.view.bonus_line_count = n;
}

const char* holiday_name(const Shop& s) {
    static constexpr const char* kNames[7] = {"月曜日", "火曜日", "水曜日", "木曜日",
                                              "金曜日", "土曜日", "日曜日"};
    // weekly_holiday indexes the names only when the shop has a weekly holiday.
    return has_weekly_holiday(s) ? kNames[s.weekly_holiday] : "定休無し";
}

CompanyRow company_row(const GameState& g, int row) {
    const int shop = g.player_shop;
    const Shop& s = g.shops[shop];
    CompanyRow r;
    static constexpr const char* kTech[3] = {"研磨", "錬鉄", "細工"};
    static constexpr const char* kShares[kCompanies] = {"自社株", "協会株", "鉱山株", "発明株",
                                                        "新聞株"};
    switch (row) {
        case 0:
            r.label = s.name;
            break;
        case 1:
            r.label = "資金";
            r.value = money_text(s.funds);
            r.unit = "Ｇ";
            r.red = s.funds < 0;
            break;
        case 2:
            r.label = "平均LV";
            r.value = format("%.1f", s.avg_level);
            break;
        case 3:
            r.label = "ブラック度";
            r.value = format("%.1f", s.blackness);
            r.unit = "％";
            break;
        case 4:
            r.label = "知名度";
            // The clamp keeps the double inside long long range before the cast.
            r.value = format("%lld", (long long)std::clamp(s.recognition, -9e18, 9e18));
            r.unit = "％";
            break;
        case 5:
            r.label = "鶴嘴納品";
            r.value = std::to_string(s.stock[kPickaxe]) + "/" + std::to_string(s.pickaxe_quota);
            r.unit = "個";
            break;
        case 6:
            r.label = "休日";
            r.value = holiday_name(s);
            r.detail = std::to_string(rotation_holidays(s));
            r.unit = "日";
            break;
        case 7:
            r.label = "技術レベル";
            break;
        case 8:
        case 9:
        case 10: {
            const int k = row - 8;
            r.label = kTech[k];
            r.value = "LV" + std::to_string(s.tech_level[k]);
            // Points are scaled by 7/(level+7): at level 0 they count fully, and at level 7 they
            // count as half.
            const int lv = s.tech_level[k] + 7;
            const double points = lv != 0 ? double(s.tech_points[k]) * 7 / lv : 0;
            // For example, level 0 with 3600 points gives a bar of 140/144, about 0.97.
            r.bar = points / 3600 * 140 / 144;
            break;
        }
        case 11:
            r.label = "株式";
            break;
        case 12:
        case 13:
        case 14:
        case 15:
        case 16: {
            const int k = row - 12;
            r.label = kShares[k];
            // A holding of 100 percent draws 144 pixels.
            r.bar = s.holding_pct[k] * 1.44;
            r.value = format("%lld", (long long)std::clamp(company_price(g, shop, k), -9e18, 9e18));
            r.unit = "Ｇ";
            break;
        }
        default:
            break;
    }
    return r;
}
