// The careful autopilot the balance sweep plays the player's shop with: what
// it does beyond the rivals' planning (featured weapons for the goal, clerks
// chosen for their manner, developers and techniques for a development
// race, techniques for a sales race, advertisements for a race for
// customers, a category's sales or market value, pace in a pickaxe race,
// idle craftsmen developing in a race for total sales or market value),
// where it spares money (everywhere but a race for funds far from
// bankruptcy, and never on the shop's first two clerks), how much it keeps
// on the shelf and when it turns to the finance department for cash.
#include "app/careful_autopilot.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "app/simulator.h"
#include "company/pay.h"
#include "company/staff_member.h"
#include "company/staff_moves.h"
#include "tactics/catalogue.h"
#include "tests/support/scratch_folder_test.h"
#include "world/game_state.h"
#include "world/rivals.h"
#include "world/weapon_view.h"

namespace {

class CarefulAutopilotTest : public ScratchFolderTest {
protected:
    std::unique_ptr<GameState> new_game(int mode) {
        auto g = make_game_state();
        std::string error;
        EXPECT_EQ(sim_new_game(*g, mode, 0, kSeed, &error), 1) << error;
        return g;
    }
    // One day as the balance sweep plays it; `check` looks at the player's
    // shop right after the autopilot's decisions.
    template <class Check>
    static void play_day(GameState& g, Check check) {
        seed_day(g, kSeed, g.day);
        careful_autopilot_day(g);
        check(g);
        ASSERT_EQ(sim_run_day(g, kSeed, false), 1);
    }

    // A game of the mode the autopilot has played for `days` days: tactics
    // to choose from, stock to sell and staff to place.
    std::unique_ptr<GameState> played_for(int mode, int days) {
        auto g = new_game(mode);
        for (int day = 0; day < days; ++day) play_day(*g, [](const GameState&) {});
        return g;
    }

    static constexpr std::uint32_t kSeed = 7;
};

// The most appealing weapon of the category (-1: any) with enough stock.
int most_appealing(const GameState& g, int category) {
    const Shop& s = g.shops[g.player_shop];
    int best = -1;
    double best_value = 0;
    for (int w = 0; w < kShopWeapons; ++w) {
        if (w == kPickaxe || s.weapon_state[w] != kWeaponDeveloped || s.stock[w] < 10) continue;
        if (category >= 0 && w / 100 != category) continue;
        const WeaponDef& d = g.data.weapons[w];
        const double value = (d.appeal[0] + d.appeal[1] + d.appeal[2]) * s.appeal_factor[w];
        if (best < 0 || value > best_value) {
            best = w;
            best_value = value;
        }
    }
    return best;
}

// The project's own employee check, for the staff member the loops hold.
bool players_craftsman(const GameState& g, const StaffMember& m) {
    return is_player_employee(g, int(&m - g.staff), kCraftsman);
}

// Whether a craftsman's post is one of the shop's weapons in the given state
// (developable: he develops it; developed: he makes it).
bool post_in_state(const Shop& s, int post, int state) {
    return post >= 0 && post < kShopWeapons && s.weapon_state[post] == state;
}

}  // namespace

TEST_F(CarefulAutopilotTest, FeaturedPlaceHoldsTheGoalsCategoryElseTheMostAppealingWeapon) {
    struct Case {
        int mode;
        int emptied_category;   // its stock sold out before the day, -1 none
        int expected_category;  // -1: the most appealing of any category
    };
    const Case cases[] = {
        {9, -1, 2},   // axe sales: an axe
        {12, -1, 3},  // bow sales: a bow
        {9, 2, -1},   // no axe on the shelves: the best of the rest
        {4, -1, -1},  // customers: the best of all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", emptied " << c.emptied_category);
        auto g = new_game(c.mode);
        Shop& s = g->shops[g->player_shop];
        if (c.emptied_category >= 0)
            for (int w = c.emptied_category * 100; w < c.emptied_category * 100 + 100; ++w)
                s.stock[w] = 0;
        const int expected = most_appealing(*g, c.expected_category);
        ASSERT_GE(expected, 0);
        careful_autopilot_day(*g);
        ASSERT_EQ(g->view.folder_count[kFolderFeatured], 1);
        EXPECT_EQ(g->view.folder[kFolderFeatured][0], expected);

        // Sold out the next morning: it goes back to its category's folder
        // and another takes the place.
        s.stock[expected] = 0;
        careful_autopilot_day(*g);
        EXPECT_EQ(folder_of(*g, expected), kFolderSwords + expected / 100);
        ASSERT_EQ(g->view.folder_count[kFolderFeatured], 1);
        EXPECT_NE(g->view.folder[kFolderFeatured][0], expected);
    }
}

TEST_F(CarefulAutopilotTest, ClerkOffersGoToMannerAndCheerAsManyAsTheRivalsMake) {
    auto g = new_game(4);
    const int player = g->player_shop;
    // Three clerks apply to the player's shop and nobody else does.
    for (StaffMember& m : g->staff)
        if (m.shop == player && (m.state == kStaffSeeker || m.state == kStaffOffered))
            m.state = kStaffAway;
    struct Applicant {
        int stamina, skill_a, skill_b, trait;
    };
    // By the rivals' ability total: surly, plain, cheerful.
    const Applicant applicants[3] = {
        {250, 250, 250, kTraitSurly}, {200, 200, 200, 0}, {150, 100, 180, kTraitVeryHappy}};
    int member[3];
    int placed = 0;
    for (int i = 0; i < kPoolSize && placed < 3; ++i) {
        StaffMember& m = g->staff[i];
        if (m.state != kStaffAway || m.story_member) continue;
        m.shop = player;
        m.state = kStaffSeeker;
        m.role = kClerk;
        m.stamina = applicants[placed].stamina;
        m.skill_a = applicants[placed].skill_a;
        m.skill_b = applicants[placed].skill_b;
        m.trait = applicants[placed].trait;
        member[placed++] = i;
    }
    ASSERT_EQ(placed, 3);
    g->shops[player].funds = 1e9;

    // How many the rivals' rule offers in the same place.
    auto rivals_way = std::make_unique<GameState>(*g);
    rivals_way->player_shop = (player + 1) % kShopCount;
    hire_for(*rivals_way, player);
    int rival_offers = 0;
    for (int i : member) rival_offers += rivals_way->staff[i].state == kStaffOffered;
    ASSERT_GE(rival_offers, 1);
    ASSERT_LT(rival_offers, 3) << "with every applicant offered a job, the choice is not tested";

    careful_autopilot_day(*g);
    int offers = 0;
    for (int i : member) offers += g->staff[i].state == kStaffOffered;
    EXPECT_EQ(offers, rival_offers);
    EXPECT_EQ(g->staff[member[2]].state, kStaffOffered) << "the cheerful clerk";
    if (offers == 1) {
        EXPECT_NE(g->staff[member[0]].state, kStaffOffered) << "the surly clerk";
    }
    EXPECT_NE(g->staff[member[1]].state, kStaffOffered) << "the plain clerk";
}

TEST_F(CarefulAutopilotTest, DevelopmentRaceSetsThreeCraftsmenOnDifferentWeapons) {
    for (const int mode : {15, 4}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        auto game = new_game(mode);
        const bool race = mode == 15;
        int most = 0;
        for (int day = 0; day < 150; ++day) {
            play_day(*game, [&](const GameState& g) {
                const Shop& s = g.shops[g.player_shop];
                std::set<int> weapons;
                int developers = 0;
                for (const StaffMember& m : g.staff) {
                    if (!players_craftsman(g, m)) continue;
                    if (!post_in_state(s, m.next_post, kWeaponDevelopable)) continue;
                    ++developers;
                    weapons.insert(m.next_post);
                }
                EXPECT_EQ(int(weapons.size()), developers)
                    << "two developers on one weapon, day " << g.day;
                EXPECT_LE(developers, race ? 3 : 1) << "day " << g.day;
                most = std::max(most, developers);
            });
        }
        EXPECT_EQ(most, race ? 3 : 1);
    }
}

TEST_F(CarefulAutopilotTest, ShortOfMoneyItSparesExceptInARaceForFundsFarFromBankruptcy) {
    struct Case {
        int mode;
        bool deep_in_debt;  // debts of half the market value, else just below the reserve
        bool spends;        // plays the rivals' game
    };
    const Case cases[] = {
        {3, false, true},   // funds 30 million
        {3, true, false},   // ... but bankruptcy is near
        {4, false, false},  // customers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.mode << (c.deep_in_debt ? ", deep in debt" : ""));
        auto g = played_for(c.mode, 21);
        Shop& s = g->shops[g->player_shop];
        ASSERT_GT(s.total_stock, 100);
        for (int& cost : s.tactic_money_cost) cost = 100000;  // far beyond the funds
        s.funds = c.deep_in_debt ? -0.5 * s.stock_price * s.shares_outstanding
                                 : careful_reserve(*g) - 1000;
        ASSERT_LT(s.funds, careful_reserve(*g));
        s.sale_days = 0;
        careful_autopilot_day(*g);

        if (c.spends)
            EXPECT_GT(s.reserved_tactic, 0) << "the rivals' choice stands, on credit";
        else
            EXPECT_EQ(s.reserved_tactic, -1);
        EXPECT_EQ(s.sale_days > 0, !c.spends) << "a clearance sale";
        if (!c.spends) {
            for (const StaffMember& m : g->staff)
                EXPECT_FALSE(m.shop == g->player_shop && m.state == kStaffOffered)
                    << "nobody is offered a job";
        }
    }
}

TEST_F(CarefulAutopilotTest, ShortOfMoneyAShopWithoutClerksStillHiresTwo) {
    auto g = played_for(4, 21);
    const int player = g->player_shop;
    Shop& s = g->shops[player];
    for (int i = 0; i < kPoolSize; ++i)
        if (is_player_employee(*g, i, kClerk)) leave(*g, i, true);
    // Three clerks and a craftsman apply, and nobody else.
    int applicants = 0;
    for (StaffMember& m : g->staff) {
        if (m.state != kStaffSeeker && m.state != kStaffOffered) continue;
        if (m.shop == player) m.shop = -1;
        if (m.shop >= 0 || applicants == 4) continue;
        m.shop = player;
        m.state = kStaffSeeker;
        m.role = applicants++ < 3 ? kClerk : kCraftsman;
    }
    ASSERT_EQ(applicants, 4);
    s.funds = careful_reserve(*g) - 1000;

    for (int day = 0; day < 2; ++day) {
        SCOPED_TRACE(testing::Message() << "day " << day);
        careful_autopilot_day(*g);
        int offers[2] = {};
        for (const StaffMember& m : g->staff)
            if (m.shop == player && m.state == kStaffOffered) ++offers[m.role == kClerk];
        EXPECT_EQ(offers[1], 2) << "clerks";
        EXPECT_EQ(offers[0], 0) << "craftsmen";
    }
}

TEST_F(CarefulAutopilotTest, WithTheStoreRoomFullARaceForFundsOrMarketValueKeepsFewerOfAWeapon) {
    struct Case {
        int mode;
        int on_shelf;  // units of every weapon developed
        bool makes;    // some craftsman still makes one of them
    };
    const Case cases[] = {
        {3, 20, false},                  // funds: ten of a weapon are enough
        {3, 5, true},   {5, 20, false},  // market value: ten as well
        {5, 5, true},   {1, 20, true},   // market value among other goals: forty
        {4, 20, true},                   // customers: forty are
        {4, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.on_shelf << " of each");
        auto g = played_for(c.mode, 21);
        const int player = g->player_shop;
        Shop& s = g->shops[player];
        s.funds = 1e9;
        for (int w = 0; w < kShopWeapons; ++w)
            if (s.weapon_state[w] == kWeaponDeveloped)
                s.stock[w] = w == kPickaxe ? 100 : c.on_shelf;
        s.total_stock = 5000;
        careful_autopilot_day(*g);

        int making = 0;
        for (const StaffMember& m : g->staff)
            if (players_craftsman(*g, m) && m.next_post != kPickaxe)
                making += post_in_state(s, m.next_post, kWeaponDeveloped);
        EXPECT_EQ(making > 0, c.makes) << making << " making";
    }
}

TEST_F(CarefulAutopilotTest, WithTheStoreRoomFullIdleCraftsmenDevelopInARaceForSalesOrMarketValue) {
    struct Case {
        int mode;
        bool idle_develop;
    };
    const Case cases[] = {
        {16, true},  // total sales: a wider range sells
        {5, true},   // market value: so does the profit it brings
        {4, false},  // customers: the idle stay idle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        auto g = played_for(c.mode, 21);
        const int player = g->player_shop;
        Shop& s = g->shops[player];
        s.funds = 1e9;
        // Shelves full of everything already developed, pickaxes included,
        // and enough new weapons in sight for every craftsman.
        int in_sight = 0;
        for (int w = 0; w < kShopWeapons; ++w) {
            if (s.weapon_state[w] == kWeaponDeveloped) s.stock[w] = 100;
            if (w != kPickaxe && s.weapon_state[w] != kWeaponDeveloped && in_sight < 10) {
                s.weapon_state[w] = kWeaponDevelopable;
                ++in_sight;
            }
        }
        s.total_stock = 5000;
        careful_autopilot_day(*g);

        int craftsmen = 0, idle = 0;
        std::set<int> developed;
        for (const StaffMember& m : g->staff) {
            if (!players_craftsman(*g, m)) continue;
            ++craftsmen;
            idle += m.next_post == -1;
            if (post_in_state(s, m.next_post, kWeaponDevelopable)) {
                EXPECT_TRUE(developed.insert(m.next_post).second)
                    << "two on weapon " << m.next_post;
            }
        }
        ASSERT_GE(craftsmen, 2);
        if (c.idle_develop) {
            EXPECT_EQ(idle, 0);
            EXPECT_EQ(int(developed.size()), craftsmen);
        } else {
            EXPECT_GT(idle, 0);
        }
    }
}

TEST_F(CarefulAutopilotTest, ShortOfMoneyOrRacingForFundsItTurnsToTheFinanceDepartment) {
    constexpr int kIssueShares = 71, kOddSale = 97, kFinancialPlan = 90;
    constexpr int kRivalsChoice = -2;  // none of the three
    struct Case {
        int mode;
        bool short_of_money;
        int finance_level;
        bool odd_sales_left;
        int tactic;
    };
    const Case cases[] = {
        {4, true, 4, true, kIssueShares},    // customers: cash is what is missing
        {4, false, 4, true, kRivalsChoice},  // ... and with money enough, the rivals' choice stands
        {3, false, 4, true, kIssueShares},   // funds: every issue counts toward the goal
        {1, false, 4, true, kRivalsChoice},  // funds among other goals: no race for funds
        {3, false, 1, true, kOddSale},       // too junior to issue shares: build the department up
        {4, true, 2, false, kFinancialPlan},  // ... with the odd sales used up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.mode << (c.short_of_money ? ", short of money" : "")
                     << ", finance level " << c.finance_level);
        auto g = played_for(c.mode, 21);
        const int player = g->player_shop;
        Shop& s = g->shops[player];
        s.dept_level[1] = c.finance_level;
        if (!c.odd_sales_left) s.tactic_uses_left[kOddSale] = 0;
        s.mp = 1000;
        refresh_tactic_availability(*g, player);
        ASSERT_EQ(s.tactic_available[kIssueShares], c.finance_level >= 4 ? 1 : 0);
        s.funds = c.short_of_money ? careful_reserve(*g) - 1000 : 1e9;
        careful_autopilot_day(*g);
        const int t = s.reserved_tactic;
        if (c.tactic == kRivalsChoice) {
            EXPECT_TRUE(t != kIssueShares && t != kOddSale && t != kFinancialPlan)
                << "reserved " << t;
        } else {
            EXPECT_EQ(t, c.tactic);
        }
    }
}

TEST_F(CarefulAutopilotTest, InADevelopmentOrSalesRaceSpareMoneyGoesToTheWeakestTechnique) {
    constexpr int kPolish = 181, kForge = 182, kKnowHow = 189, kFlyers = 241;
    constexpr int kDevelopment = 3;  // the department
    constexpr int kNotThese = -2;    // none of the development tactics
    struct Case {
        int mode;
        double reserves;  // funds, in careful reserves, beyond the price
        int dept_level;
        int tactic;
    };
    const Case cases[] = {
        {15, 10, 1, kForge},      // weapons developed: forging lags furthest
        {15, 10, 4, kKnowHow},    // ... and once know-how is to be had, that first
        {15, 1.5, 1, kNotThese},  // too little money to spare
        {16, 10, 1, kFlyers},     // total sales: an advertisement goes first
        {11, 10, 1, kFlyers},     // sword sales: an advertisement goes first
        {4, 10, 1, kNotThese},    // customers: the rivals' choice stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.reserves
                                        << " reserves, level " << c.dept_level);
        auto g = played_for(c.mode, 21);
        const int player = g->player_shop;
        Shop& s = g->shops[player];
        s.dept_level[kDevelopment] = c.dept_level;
        s.tech_level[0] = 4;
        s.tech_level[1] = 1;
        s.tech_level[2] = 3;
        s.mp = 1000;
        refresh_tactic_availability(*g, player);
        ASSERT_EQ(s.tactic_available[kPolish], 1);
        ASSERT_EQ(s.tactic_available[kKnowHow], c.dept_level >= 4 ? 1 : 0);
        s.funds = c.reserves * careful_reserve(*g) + effective_money_cost(*g, s, kForge);
        careful_autopilot_day(*g);
        const int t = s.reserved_tactic;
        if (c.tactic == kNotThese) {
            EXPECT_TRUE(t != kKnowHow && (t < kPolish || t > kPolish + 2)) << "reserved " << t;
        } else {
            EXPECT_EQ(t, c.tactic);
        }
    }
}

TEST_F(CarefulAutopilotTest, InARaceForCustomersSalesOrMarketValueSpareMoneyGoesToTheWidestAdvert) {
    constexpr int kFlyers = 241, kMagazine = 244;
    struct Case {
        int mode;
        double reserves;  // funds, in careful reserves, beyond the price
        bool flyers;      // flyers to be had as well as the magazine
        int tactic;
    };
    const Case cases[] = {
        {4, 10, true, kFlyers},     // customers: flyers reach more hunters
        {4, 10, false, kMagazine},  // ... else the magazine
        {4, 0.5, true, -1},         // the reserve would not hold
        {5, 10, true, kFlyers},     // market value
        {12, 10, true, kFlyers},    // bow sales
        {16, 10, true, kFlyers},    // total sales
        {15, 10, true, -1},         // weapons developed: the rivals' choice stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.reserves << " reserves"
                                        << (c.flyers ? ", flyers" : ""));
        auto g = played_for(c.mode, 21);
        Shop& s = g->shops[g->player_shop];
        // Only the two advertisements to choose from, and the shop so well
        // known that the rivals' plan wants neither: the choice is the
        // careful owner's own.
        for (int& available : s.tactic_available) available = 0;
        s.tactic_available[kMagazine] = 1;
        if (c.flyers) s.tactic_available[kFlyers] = 1;
        s.recognition = 1e6;
        s.mp = 1000;
        s.funds = c.reserves * careful_reserve(*g) + effective_money_cost(*g, s, kMagazine);
        careful_autopilot_day(*g);
        EXPECT_EQ(s.reserved_tactic, c.tactic);
    }
}

TEST_F(CarefulAutopilotTest, InARaceForPickaxesAloneItKeepsPaceWithTheLeadingRival) {
    auto g = played_for(7, 30);
    const int player = g->player_shop;
    Shop& s = g->shops[player];
    s.funds = 1e9;
    // Shelves cleared: the full store room's own rule stays out of the way.
    for (int& units : s.stock) units = 0;
    s.total_stock = 0;
    auto on_pickaxes = [&](const GameState& game, int* free_craftsmen) {
        int n = 0;
        *free_craftsmen = 0;
        for (const StaffMember& m : game.staff) {
            if (!players_craftsman(game, m) || post_in_state(s, m.next_post, kWeaponDevelopable))
                continue;
            ++*free_craftsmen;
            n += m.next_post == kPickaxe;
        }
        return n;
    };

    g->shops[(player + 1) % kShopCount].produced[kPickaxe] = s.produced[kPickaxe] + 200;
    auto behind = std::make_unique<GameState>(*g);
    careful_autopilot_day(*behind);
    int free_craftsmen = 0;
    const int made_behind = on_pickaxes(*behind, &free_craftsmen);
    ASSERT_GE(free_craftsmen, 2);
    EXPECT_GE(made_behind, (free_craftsmen + 1) / 2);

    // Ahead of every rival, the plan is the rivals' own.
    s.produced[kPickaxe] += 1000;
    auto ahead = std::make_unique<GameState>(*g);
    careful_autopilot_day(*ahead);
    EXPECT_LT(on_pickaxes(*ahead, &free_craftsmen), made_behind);
}
