/*
 * Runs each shop's sales, which lower the price for a number of days. start_sale only ever deepens
 * or lengthens a sale and logs it as the shop's news. sale_daily runs once a day per shop. On rain
 * it starts a one-day rainy sale if the tactic is held. When the days run out it resets the ratio.
 * While the ratio stays under 90 it spends a day and makes publicity whose reach shrinks as
 * freshness falls, and freshness recovers by 0.04 a day.
 */
#include "world/sales.h"

#include <algorithm>
#include <cstdio>

#include "tactics/tactic_id.h"
#include "world/calendar.h"
#include "world/customers.h"
#include "world/event_log.h"
#include "world/game_state.h"

namespace {

constexpr int kDeepDiscount = 90;  // below this ratio a sale draws hunters

constexpr int kLogSaleStarted = 9;
constexpr int kLogSaleEnded = 10;
constexpr int kLogShopNews = 12;

}  // namespace

void start_sale(GameState& g, int shop, int ratio, int days) {
    Shop& s = g.shops[shop];
    s.sale_ratio = std::min(s.sale_ratio, ratio);
    s.sale_days = std::max(s.sale_days, days);
    // The news belongs to the shop that starts the sale, rival or not.
    add_log(g, "セールを開始しました", kLogShopNews, shop);
    char text[64];
    // 100 - ratio is the share taken off: ratio 80 logs 20％.
    std::snprintf(text, sizeof text, "%d％セール開始!", 100 - ratio);
    add_log(g, text, kLogSaleStarted, shop);
}

int sale_reach(const GameState& g, int shop) {
    const Shop& s = g.shops[shop];
    // The halving is integer division and the product is truncated: ratio 80 at freshness 1.0
    // gives (50 - 40) * 1.0 = 10, at 0.5 gives 5.
    return int((50 - s.sale_ratio / 2) * s.sale_freshness);
}

int sale_strength(const GameState& g, int shop) {
    // Ratio 80 gives 140, ratio 100 gives 100.
    return 300 - 2 * g.shops[shop].sale_ratio;
}

void sale_daily(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    if (has_tactic(s, kTacticRainySale) && (g.weather == kRain || g.weather == kHeavyRain))
        start_sale(g, shop, 80, 1);

    if (s.sale_days <= 0) {
        // Each use of the lasting discount lowers the base by 10. One use gives 90, which the else
        // branch below keeps as a light lasting publicity. Two uses give 80, which stays a deep
        // sale.
        const int base = 100 - 10 * s.tactic_times_used[kTacticLastingDiscount];
        if (s.sale_ratio != base) {
            s.sale_ratio = base;
            add_log(g, "セール終了！", kLogSaleEnded, shop);
        }
    }

    if (s.sale_ratio < kDeepDiscount) {
        publicity(g, shop, sale_reach(g, shop), sale_strength(g, shop));
        s.sale_days -= 1;
        // Divided before the daily recovery below, so one deep day from 1.0 leaves 0.667 + 0.04 =
        // 0.707.
        s.sale_freshness /= 1.5;
    } else if (has_tactic(s, kTacticLastingDiscount)) {
        s.sale_ratio = kDeepDiscount;
        publicity(g, shop, 2, 50);
    }
    s.sale_freshness = std::min(s.sale_freshness + 0.04, 1.0);
    update_recognition(g, shop);
}
