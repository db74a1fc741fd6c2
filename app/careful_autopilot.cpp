#include "app/careful_autopilot.h"

#include <algorithm>

#include "company/staff_member.h"
#include "tactics/catalogue.h"
#include "world/game_state.h"
#include "world/rivals.h"
#include "world/sales.h"

namespace {

constexpr double kMinimumReserve = 1'000'000;
constexpr int kClearanceRatio = 80;  // 20 % off
constexpr int kClearanceDays = 7;
// Stock the careful player is content with: of one weapon, and in all.
constexpr int kEnoughOfOneWeapon = 40;
constexpr int kEnoughStock = 600;

long long monthly_wages(const GameState& g, int shop) {
    long long total = 0;
    for (const StaffMember& m : g.staff)
        if (m.shop == shop && m.state == kStaffEmployed) total += m.wage;
    return total * 1000;
}

}  // namespace

double careful_reserve(const GameState& g) {
    return std::max(kMinimumReserve, 3.0 * double(monthly_wages(g, g.player_shop)));
}

void careful_autopilot_day(GameState& g) {
    const int player = g.player_shop;
    Shop& s = g.shops[player];
    const double reserve = careful_reserve(g);
    // The rivals' decisions leave the player's shop alone; for the length
    // of this call another shop plays the player's part.
    g.player_shop = (player + 1) % kShopCount;
    ProductPlan plan;
    plan_products(g, player, plan);
    assign_posts(g, player, plan);
    const bool short_of_money = s.funds < reserve;
    if (short_of_money) {
        // No new mouths to feed: yesterday's offers are withdrawn as well.
        for (StaffMember& m : g.staff)
            if (m.shop == player && m.state == kStaffOffered) m.state = kStaffSeeker;
    } else {
        hire_for(g, player);
    }
    choose_rival_tactic(g, player);
    g.player_shop = player;

    // Every unit made is paid for at once: with money short or the store
    // room full, craftsmen stop making weapons that are still on the shelf
    // and make pickaxes only while the monthly delivery is not covered.
    // Development goes on.
    if (short_of_money || s.total_stock > kEnoughStock) {
        for (StaffMember& m : g.staff) {
            if (m.shop != player || m.state != kStaffEmployed || m.role != kCraftsman) continue;
            const int w = m.next_post;
            if (w < 0 || w >= kShopWeapons) continue;
            if (w == kPickaxe) {
                if (s.stock[kPickaxe] >= s.pickaxe_quota) m.next_post = -1;
            } else if (s.weapon_state[w] == 2 && s.stock[w] >= kEnoughOfOneWeapon) {
                m.next_post = s.stock[kPickaxe] < s.pickaxe_quota ? kPickaxe : -1;
            }
        }
    }

    // Nothing bought on credit: a tactic (a building work, an advertisement,
    // a share purchase) is only reserved when the shop can pay for it and
    // still keep its reserve.
    const int t = s.reserved_tactic;
    if (t > 0 && double(effective_money_cost(g, s, t)) > s.funds - reserve) s.reserved_tactic = -1;

    // Short of money with a full store room: a week's clearance sale turns
    // stock into cash and brings hunters in.
    if (short_of_money && s.sale_days <= 0 && s.total_stock > 100)
        start_sale(g, player, kClearanceRatio, kClearanceDays);
}
