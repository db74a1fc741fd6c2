#include "app/careful_autopilot.h"

#include <algorithm>

#include "company/staff_member.h"
#include "tactics/catalogue.h"
#include "tactics/tactic_id.h"
#include "world/game_state.h"
#include "world/rivals.h"
#include "world/sales.h"
#include "world/weapon_view.h"

namespace {

constexpr double kMinimumReserve = 1'000'000;
constexpr int kClearanceRatio = 80;  // 20 % off
constexpr int kClearanceDays = 7;
// Stock the careful player is content with: of one weapon, and in all.
constexpr int kEnoughOfOneWeapon = 40;
constexpr int kEnoughStock = 600;
// In a race for funds, where only the cash counts, or for market value,
// which grows with the month's profit (every unit is booked as a cost when
// it is made), a full store room is money that sells slowly: of one weapon
// a few on the shelf are enough.
constexpr int kEnoughOfOneWeaponForCash = 10;
// How much sooner a craftsman goes to a weapon of the goal's category: the
// rivals' plan sends craftsmen to the slot with the lowest load, counted in
// units in stock. With one category to race in the lean is the stronger:
// at 30 a rival that had developed more of the category's weapons still
// outsold the careful owner in them, who kept making the other categories'
// weapons whenever their shelves ran a little lower. Where any of several
// categories wins, the stronger lean cost more races than it won in the
// balance sweep (the category the shop leads in is not always the one it
// can win).
constexpr int kGoalCategoryPull = 30;
constexpr int kOnlyCategoryPull = 50;
// A weapon is featured only with enough of it on the shelves.
constexpr int kFeaturedStock = 10;
// In a race for funds, the debts (as a share of the market value) up to which
// the careful player still spends as the rivals do.
constexpr double kRacingDebtShare = 0.25;
// Craftsmen on development when the goal is a number of weapons developed.
constexpr int kDevelopersForDevelopedGoal = 3;
// For cash the careful owner issues new shares (kTacticIssueShares), and
// below the department level that allows it builds the finance department
// up (kTacticOddSale, which also brings 100,000 Ｇ, and
// kTacticFinancialPlan). New weapons become easier to find with a
// technique level (kTacticFirstTechnique on: 研磨, 錬鉄, 細工) and
// kTacticKnowHow.
// The advertising department's hand-outs and magazine advertisements,
// those that reach the most hunters first (a quarter or more for the
// hand-outs; the magazines reach fewer, more strongly).
constexpr int kAdvertsByReach[] = {243, 242, 241, 244, 245, 246};
// Techniques beyond the rivals' choice are bought only while the funds,
// after the price, keep this many times the reserve.
constexpr double kSpareReserves = 2;
// A shop without clerks sells nothing: however short of money, the careful
// owner keeps hiring until it has this many.
constexpr int kFewestClerks = 2;

long long monthly_wages(const GameState& g, int shop) {
    long long total = 0;
    for (const StaffMember& m : g.staff)
        if (m.shop == shop && m.state == kStaffEmployed) total += m.wage;
    return total * 1000;
}

bool is_craftsman_of(const StaffMember& m, int shop) {
    return m.shop == shop && m.state == kStaffEmployed && m.role == kCraftsman;
}

bool developing(const Shop& s, const StaffMember& m) {
    return m.next_post >= 0 && m.next_post < kShopWeapons &&
           s.weapon_state[m.next_post] == kWeaponDevelopable;
}

// The weapon category whose sales the mode's goals ask for, or -1. With
// several, the one the shop is furthest along.
int goal_category(const GameState& g, int shop) {
    const Shop& s = g.shops[shop];
    int found = -1;
    double found_progress = 0;
    for (int c = 0; c < 4; ++c) {
        const int goal = g.goals[kGoalSwordSales + c];
        if (goal <= 0) continue;
        const double progress = double(s.lifetime_category_sales[c]) / goal;
        if (found < 0 || progress > found_progress) {
            found = c;
            found_progress = progress;
        }
    }
    return found;
}

// Craftsmen lean toward the goal's category, and its weapons are developed
// first.
void favour_category(const GameState& g, ProductPlan& plan, int category) {
    if (category < 0) return;
    int categories = 0;
    for (int c = 0; c < 4; ++c) categories += g.goals[kGoalSwordSales + c] > 0;
    const int pull = categories == 1 ? kOnlyCategoryPull : kGoalCategoryPull;
    for (int i = 0; i < plan.slot_count; ++i)
        if (plan.slot_weapon[i] / 100 == category) plan.slot_load[i] -= pull;
    std::stable_partition(plan.dev_weapon, plan.dev_weapon + plan.dev_count,
                          [&](int w) { return w / 100 == category; });
}

// Craftsmen join development, each on a weapon of his own (developers side
// by side mostly get in each other's way), the most skilled first, until
// `wanted` develop. With `idle_only`, only those with nothing to make.
void add_developers(GameState& g, int shop, const ProductPlan& plan, int wanted, bool idle_only) {
    const Shop& s = g.shops[shop];
    int busy = 0;
    bool taken[kShopWeapons] = {};
    for (const StaffMember& m : g.staff) {
        if (!is_craftsman_of(m, shop) || !developing(s, m)) continue;
        ++busy;
        taken[m.next_post] = true;
    }
    for (int i = 0; i < plan.dev_count && busy < wanted; ++i) {
        const int w = plan.dev_weapon[i];
        if (taken[w]) continue;
        StaffMember* pick = nullptr;
        for (StaffMember& m : g.staff) {
            if (!is_craftsman_of(m, shop) || developing(s, m) || (idle_only && m.next_post != -1))
                continue;
            if (!pick || m.skill_b > pick->skill_b) pick = &m;
        }
        if (!pick) break;
        pick->next_post = w;
        taken[w] = true;
        ++busy;
    }
}

bool only_goal(const GameState& g, int goal) {
    for (int k = 0; k < kGoalCount; ++k)
        if ((g.goals[k] > 0) != (k == goal)) return false;
    return true;
}

// In a race for pickaxes alone the careful player keeps pace with the
// leading rival: while behind, every second craftsman not developing makes
// pickaxes; money short or the store room full, the careful rule below
// still stops them. (With every craftsman on pickaxes from the first day a
// shop wins the race within three months.)
void keep_pace_in_pickaxes(GameState& g, int shop) {
    const Shop& s = g.shops[shop];
    int lead = 0;
    for (int i = 0; i < kShopCount; ++i)
        if (i != shop) lead = std::max(lead, g.shops[i].produced[kPickaxe]);
    if (s.produced[kPickaxe] >= lead) return;
    int turn = 0;
    for (StaffMember& m : g.staff) {
        if (!is_craftsman_of(m, shop) || developing(s, m)) continue;
        if (turn++ % 2 == 0) m.next_post = kPickaxe;
    }
}

// The featured places (cheaper and more appealing to hunters) hold the
// most appealing weapons on the shelves, of the goal's category first.
// Weapons move between the player's folders as the player would move them.
void feature_best(GameState& g, int shop, int favoured) {
    const Shop& s = g.shops[shop];
    auto value = [&](int w) {
        const WeaponDef& d = g.data.weapons[w];
        return (d.appeal[0] + d.appeal[1] + d.appeal[2]) * s.appeal_factor[w];
    };
    // Every candidate in order of preference (stable, so that of two equal
    // weapons the lower number comes first); the first ones are chosen.
    int chosen[kShopWeapons];
    int count = 0;
    for (int w = 0; w < kShopWeapons; ++w)
        if (w != kPickaxe && s.weapon_state[w] == kWeaponDeveloped && s.stock[w] >= kFeaturedStock)
            chosen[count++] = w;
    std::stable_sort(chosen, chosen + count, [&](int a, int b) {
        if ((a / 100 == favoured) != (b / 100 == favoured)) return a / 100 == favoured;
        return value(a) > value(b);
    });
    count = std::min(count, std::clamp(s.featured_slots, 0, 7));
    // Out first, so that the places are free for the new choice.
    for (int i = g.view.folder_count[kFolderFeatured] - 1; i >= 0; --i) {
        const int w = g.view.folder[kFolderFeatured][i];
        if (std::find(chosen, chosen + count, w) == chosen + count)
            move_weapon_to_folder(g, w, kFolderSwords + w / 100);
    }
    for (int i = 0; i < count; ++i)
        if (folder_of(g, chosen[i]) != kFolderFeatured)
            move_weapon_to_folder(g, chosen[i], kFolderFeatured);
}

int clerk_score(const StaffMember& m) {
    int score = 2 * m.skill_b + m.stamina / 2;
    if (m.trait == kTraitVeryHappy) score += 150;
    if (m.trait == kTraitSmile) score += 80;
    if (m.trait == kTraitSurly) score -= 100;
    return score;
}

// Jobs for the `offers` clerks among the shop's applicants who bring hunters
// back: those of the best manner (skill b, which the customer's feeling
// grows from) and a cheerful nature.
void offer_best_clerks(GameState& g, int shop, int offers) {
    for (; offers > 0; --offers) {
        int best = -1, best_score = 0;
        for (int i = 0; i < kPoolSize; ++i) {
            const StaffMember& m = g.staff[i];
            if (m.shop != shop || m.state != kStaffSeeker || m.role != kClerk) continue;
            if (best < 0 || clerk_score(m) > best_score) {
                best = i;
                best_score = clerk_score(m);
            }
        }
        if (best < 0) break;
        g.staff[best].state = kStaffOffered;
    }
}

// The rivals offer jobs to the clerks with the best ability total; the
// careful owner makes as many offers but to the clerks of the best manner.
void choose_clerks(GameState& g, int shop) {
    int offers = 0;
    for (StaffMember& m : g.staff) {
        if (m.shop == shop && m.role == kClerk && m.state == kStaffOffered) {
            m.state = kStaffSeeker;
            ++offers;
        }
    }
    offer_best_clerks(g, shop, offers);
}

// Short of money, or in a race for funds, the MP go to the finance
// department. Issuing new shares turns part of the market value into cash
// without lowering it: the shares are more, each worth less. The rivals
// never do it. Until the department may issue shares, its cheap tactics
// build it up, on the days the MP suffice.
void raise_cash(GameState& g, int shop) {
    Shop& s = g.shops[shop];
    if (s.tactic_available[kTacticIssueShares] == 1) {
        s.reserved_tactic = kTacticIssueShares;
        return;
    }
    const int finance = tactic_department(kTacticIssueShares);
    if (s.dept_level[finance] >= g.data.tactics[kTacticIssueShares].dept_level_req) return;
    for (const int t : {kTacticOddSale, kTacticFinancialPlan}) {
        if (s.tactic_available[t] != 1) continue;
        if (s.mp >= effective_mp_cost(s, t)) s.reserved_tactic = t;
        return;
    }
}

// The day's tactic becomes t, beyond the rivals' choice, only while the
// funds keep `keep` after its price.
void buy_keeping(const GameState& g, Shop& s, int t, double keep) {
    if (s.funds - double(effective_money_cost(g, s, t)) > keep) s.reserved_tactic = t;
}

// In a race for weapons developed the pace is set by finding new weapons,
// and in a race for sales (a category's or all of them) by finding the
// better ones first: the shop with a category's best weapon draws that
// category's hunters. A weapon is the harder to find the further the
// shop's techniques lie below what it needs. With MP and money to spare,
// the day's tactic goes to development know-how (every developed weapon
// helps the next find), else to the technique the shop is weakest in.
void push_techniques(GameState& g, int shop, double reserve) {
    Shop& s = g.shops[shop];
    int pick = -1;
    if (s.tactic_available[kTacticKnowHow] == 1) {
        pick = kTacticKnowHow;
    } else {
        for (int k = 0; k < 3; ++k) {
            const int t = kTacticFirstTechnique + k;
            if (s.tactic_available[t] == 1 &&
                (pick < 0 || s.tech_level[k] < s.tech_level[pick - kTacticFirstTechnique]))
                pick = t;
        }
    }
    if (pick < 0 || s.mp < effective_mp_cost(s, pick)) return;
    buy_keeping(g, s, pick, kSpareReserves * reserve);
}

// An advertisement draws the hunters it reaches: the next time they go
// shopping they are likelier to pick this shop. In a race for customers,
// for sales (all of them or a category's) or for market value (the profit
// those sales bring) the day's tactic goes to the advertisement that
// reaches the most hunters, with the MP for it and while the shop keeps its
// reserve after the price.
void advertise(GameState& g, int shop, double reserve) {
    Shop& s = g.shops[shop];
    for (const int t : kAdvertsByReach) {
        if (s.tactic_available[t] != 1 || s.mp < effective_mp_cost(s, t)) continue;
        buy_keeping(g, s, t, reserve);
        return;
    }
}

}  // namespace

double careful_reserve(const GameState& g) {
    return std::max(kMinimumReserve, 3.0 * double(monthly_wages(g, g.player_shop)));
}

void careful_autopilot_day(GameState& g) {
    const int player = g.player_shop;
    Shop& s = g.shops[player];
    const double reserve = careful_reserve(g);
    const bool short_of_money = s.funds < reserve;
    // In a race for funds the careful owner plays the rivals' game but for
    // one rule, making nothing that is still on the shelf while money is
    // short: a shop that stops hiring or buying tactics falls behind, and a
    // clearance sale gives away the margin the race is counted in. Only
    // while the debts stay well below the shop's market value, though:
    // beyond that lies bankruptcy, and every careful rule holds again.
    // Where funds are one goal among several, a rival reaches another
    // first: the owner who spends every day's MP on issuing shares there
    // falls behind in the race that decides the game.
    const double market_value = double(s.stock_price) * s.shares_outstanding;
    const bool racing_for_funds =
        only_goal(g, kGoalFunds) && s.funds > -kRacingDebtShare * market_value;
    const int favoured = goal_category(g, player);

    // The rivals' decisions leave the player's shop alone; for the length
    // of these calls another shop plays the player's part.
    g.player_shop = (player + 1) % kShopCount;
    ProductPlan plan;
    plan_products(g, player, plan);
    favour_category(g, plan, favoured);
    assign_posts(g, player, plan);
    if (short_of_money && !racing_for_funds) {
        // No new mouths to feed: yesterday's offers are withdrawn as well,
        // but for the clerks the shop cannot sell without.
        for (StaffMember& m : g.staff)
            if (m.shop == player && m.state == kStaffOffered) m.state = kStaffSeeker;
        offer_best_clerks(g, player, kFewestClerks - (s.staff_count - s.craftsman_count));
    } else {
        hire_for(g, player);
        choose_clerks(g, player);
    }
    choose_rival_tactic(g, player);
    g.player_shop = player;

    if (g.goals[kGoalDeveloped] > 0 || g.goals[kGoalTotalSales] > 0 || favoured >= 0)
        push_techniques(g, player, reserve);
    if (g.goals[kGoalCustomers] > 0 || g.goals[kGoalMarketValue] > 0 ||
        g.goals[kGoalTotalSales] > 0 || favoured >= 0)
        advertise(g, player, reserve);
    if (g.goals[kGoalDeveloped] > 0)
        add_developers(g, player, plan, kDevelopersForDevelopedGoal, /*idle_only=*/false);
    if (short_of_money || racing_for_funds) raise_cash(g, player);
    feature_best(g, player, favoured);
    if (only_goal(g, kGoalPickaxes)) keep_pace_in_pickaxes(g, player);

    // Every unit made is paid for at once: with money short or the store
    // room full, craftsmen stop making weapons that are still on the shelf
    // and make pickaxes only while the monthly delivery is not covered.
    // Development goes on.
    if (short_of_money || s.total_stock > kEnoughStock) {
        const bool cash_counts = racing_for_funds || only_goal(g, kGoalMarketValue);
        const int enough = cash_counts ? kEnoughOfOneWeaponForCash : kEnoughOfOneWeapon;
        for (StaffMember& m : g.staff) {
            if (!is_craftsman_of(m, player)) continue;
            const int w = m.next_post;
            if (w < 0 || w >= kShopWeapons) continue;
            if (w == kPickaxe) {
                if (s.stock[kPickaxe] >= s.pickaxe_quota) m.next_post = -1;
            } else if (s.weapon_state[w] == kWeaponDeveloped && s.stock[w] >= enough) {
                m.next_post = s.stock[kPickaxe] < s.pickaxe_quota ? kPickaxe : -1;
            }
        }
    }

    // In a race for total sales a wider and newer range is what sells; in
    // a race for market value the profit it brings is what counts. Craftsmen
    // idled by a full store room are paid anyway: they develop.
    if ((g.goals[kGoalTotalSales] > 0 || g.goals[kGoalMarketValue] > 0) && !short_of_money)
        add_developers(g, player, plan, kShopWeapons, /*idle_only=*/true);

    // Nothing bought on credit: a tactic with a price (a building work, an
    // advertisement, a share purchase) is only reserved when the shop can
    // pay for it and still keep its reserve.
    const int t = s.reserved_tactic;
    const double price = t > 0 ? double(effective_money_cost(g, s, t)) : 0;
    if (!racing_for_funds && price > 0 && price > s.funds - reserve) s.reserved_tactic = -1;

    // Short of money with a full store room: a week's clearance sale turns
    // stock into cash and brings hunters in.
    if (short_of_money && !racing_for_funds && s.sale_days <= 0 && s.total_stock > 100)
        start_sale(g, player, kClearanceRatio, kClearanceDays);
}
