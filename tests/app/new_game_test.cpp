/*
 * Checks new_game's starting state across all 18 modes and 4 difficulties and for a few modes in
 * detail: funds, goals, prices, staff placement, weapon states and folders. The NewGameTest
 * fixture supplies the state through g(), staff_of for a shop's member slots and load_data_files
 * to reload content. Some tests then advance with run_tick until the day number grows and check
 * that the staff lists are still consistent, using staff_list_fault, which returns an empty string
 * when sound and otherwise the first fault it finds.
 */
#include "app/new_game.h"

#include <algorithm>
#include <string>

#include "app/clock.h"
#include "company/recruitment.h"
#include "support/newgame_fixture.h"
#include "world/event_log.h"

namespace {

int living_hunters(const GameState& g) {
    int n = 0;
    // Each life above zero adds 1 through the bool-to-int conversion.
    for (int life : g.hunter_status.life) n += life > 0;
    return n;
}

// Every employee is listed once in its shop, craftsmen first; nobody else is.
std::string staff_list_fault(const GameState& g) {
    // First pass: every entry in each shop's list must be an employed member of that shop,
    // craftsmen form a leading block, and their number must match craftsman_count.
    for (int s = 0; s < kShopCount; ++s) {
        const Shop& shop = g.shops[s];
        int craftsmen = 0;
        for (int i = 0; i < shop.staff_count; ++i) {
            const StaffMember& m = g.staff[shop.staff_list[i]];
            if (m.state != kStaffEmployed || m.shop != s)
                return "shop " + std::to_string(s) + " lists member " + std::to_string(m.slot);
            if (m.role == kCraftsman) {
                // A craftsman at position i must have only craftsmen before it: in the list
                // craftsman, clerk, craftsman, the second craftsman sits at i 2 with craftsmen 1
                // and fails.
                if (i != craftsmen) return "craftsman after a clerk in shop " + std::to_string(s);
                ++craftsmen;
            }
        }
        if (craftsmen != shop.craftsman_count)
            return "craftsman count of shop " + std::to_string(s);
    }
    // Second pass, the reverse direction: every employed member must appear in its own shop's
    // list.
    for (const StaffMember& m : g.staff) {
        if (m.state != kStaffEmployed) continue;
        const Shop& shop = g.shops[m.shop];
        // Requiring exactly one match catches both a missing entry and a duplicate.
        if (std::count(shop.staff_list, shop.staff_list + shop.staff_count, m.slot) != 1)
            return "member " + std::to_string(m.slot) + " not listed once";
    }
    return "";
}

}  // namespace

// Every mode at every difficulty starts on day 0 at 07:00 with its shop
// layout, hunters and a sound staff list, and then plays day after day.
TEST_F(NewGameTest, EveryModeAndDifficultyStartsAndPlays) {
    for (int mode = 0; mode < 18; ++mode) {
        for (int d = 0; d < 4; ++d) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " difficulty " + std::to_string(d));
            // A fresh state and reloaded data for every combination keep one run's changes out of
            // the next.
            state = make_game_state();
            ASSERT_EQ(load_data_files(g()), 1);
            new_game(g(), mode, d);
            EXPECT_EQ(g().day, 0);
            EXPECT_EQ(g().tick, kDayStartTick);
            EXPECT_EQ(g().player_shop, mode_player_shop(mode));
            // Modes 0 and 8 have a single shop; every other mode has five.
            EXPECT_EQ(g().shop_count, mode == 0 || mode == 8 ? 1 : 5);
            // At least the mode's starting hunters, not exactly that number.
            EXPECT_GE(living_hunters(g()), mode_starting_hunters(mode, d));
            EXPECT_GE(g().shops[g().player_shop].staff_count, 1);
            EXPECT_EQ(staff_list_fault(g()), "");
            EXPECT_EQ(g().victory_code, -1);

            const int days = mode == 17 ? 1 : 2;  // mode 17 starts with 1000 hunters
            while (g().day < days) ASSERT_EQ(run_tick(g()), 1);
            EXPECT_EQ(staff_list_fault(g()), "");
            // Health stays within 0 to 100 after the days played.
            for (const StaffMember& m : g().staff) {
                ASSERT_GE(m.hp, 0.0);
                ASSERT_LE(m.hp, 100.0);
            }
        }
    }
}

TEST_F(NewGameTest, TutorialAtEasiest) {
    // An entry from a previous game, which must be gone after new_game.
    add_log(g(), "前のゲーム", 1, 0);
    new_game(g(), 0, 0);
    const Shop& own = g().shops[0];
    // The pickaxe is locked in the player's shop only, and not in folder 1.
    EXPECT_EQ(own.weapon_state[kPickaxe], kWeaponLocked);
    EXPECT_EQ(g().shops[1].weapon_state[kPickaxe], kWeaponDeveloped);
    // Folder 1 of the view starts with exactly the four weapons 0, 100, 200 and 300.
    ASSERT_EQ(g().view.folder_count[1], 4);
    EXPECT_EQ(std::vector<int>(g().view.folder[1], g().view.folder[1] + 4),
              (std::vector<int>{0, 100, 200, 300}));
    EXPECT_EQ(g().view.folder_height[1], 40);
    EXPECT_EQ(g().view.production_line[0], 0);
    EXPECT_EQ(g().view.production_line[1], -1);

    // Starting funds of shops 0 to 4 in mode 0 at difficulty 0.
    const double funds[5] = {3000000.0, 5000000.0, 10000000.0, 10000000.0, 50000000.0};
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(g().shops[s].funds, funds[s]) << s;
        EXPECT_EQ(g().shops[s].pickaxe_quota, 0) << s;
        EXPECT_EQ(g().shops[s].extra_pct_f[0], 100) << s;
    }
    // The player's shop has none of these four weapons in stock, while shop 1 holds 50 of each;
    // both have them developed.
    for (int w : {0, 100, 200, 300}) {
        EXPECT_EQ(own.stock[w], 0) << w;
        EXPECT_EQ(g().shops[1].stock[w], 50) << w;
        EXPECT_EQ(own.weapon_state[w], kWeaponDeveloped) << w;
    }
    for (int level : own.dept_level) EXPECT_EQ(level, 0);
    for (int e : g().view.window_enabled) EXPECT_EQ(e, 0);
    EXPECT_EQ(g().claim_rate, 0);
    EXPECT_EQ(g().inspiration_setting, 150);
    EXPECT_EQ(g().growth, 0);
    EXPECT_EQ(living_hunters(g()), 0);
    for (int goal : g().goals) EXPECT_EQ(goal, 0);
    // Slots 0 to 99 are story members and slot 100 is the first that is not.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(g().staff[i].story_member, 1) << i;
    EXPECT_EQ(g().staff[100].story_member, 0);

    std::vector<int> own_staff = staff_of(0);
    // Sorted because staff_of's order is not under test.
    std::sort(own_staff.begin(), own_staff.end());
    EXPECT_EQ(own_staff, (std::vector<int>{1, 3}));
    EXPECT_EQ(g().shops[1].staff_count, 6);
    EXPECT_EQ(g().shops[2].staff_count, 8);
    EXPECT_EQ(g().shops[3].staff_count, 10);
    EXPECT_EQ(g().shops[4].staff_count, 4);

    for (int w = 0; w < kShopWeapons; ++w) {
        EXPECT_EQ(g().data.weapons[w].price, g().data.weapons[w].base_price) << w;
        // These five weapons have first_developer 5; every other shop weapon has -1.
        const bool known = w == 0 || w == 100 || w == 200 || w == 300 || w == 99;
        EXPECT_EQ(g().first_developer[w], known ? 5 : -1) << w;
    }
    EXPECT_EQ(g().story_done[1], 1);
    EXPECT_EQ(g().story_done[0], 0);
    EXPECT_EQ(g().view.tactic_filter, 5);
    for (const LOG::LOGG& e : g().log) EXPECT_NE(e.text, "前のゲーム");
}

// Mode 9 (the player runs shop 1) at the hardest difficulty.
TEST_F(NewGameTest, HardestDifficultyFavoursTheRivals) {
    // A stale value, so the test shows new_game sets player_shop from the mode.
    g().player_shop = 0;  // left over from an earlier play-through
    new_game(g(), 9, 3);
    EXPECT_EQ(g().player_shop, 1);
    EXPECT_EQ(g().claim_rate, 140);
    EXPECT_EQ(g().inspiration_setting, 120);
    for (int w = 0; w < kShopWeapons; ++w) {
        const WeaponDef& def = g().data.weapons[w];
        // int() truncates: a base price of 999 gives 849, not 850.
        ASSERT_EQ(def.price, int(def.base_price * 0.85)) << w;
    }
    for (int s = 0; s < 5; ++s) {
        const bool rival = s != 1;
        // Rivals get 115 in extra_pct_f entries 0 and 2; the player's shop keeps 100.
        EXPECT_EQ(g().shops[s].extra_pct_f[0], rival ? 115 : 100) << s;
        EXPECT_EQ(g().shops[s].extra_pct_f[2], rival ? 115 : 100) << s;
        // The set-up's first day rollover may bring a rival the company
        // event that lifts its stock price by a tenth; which shop gets it
        // depends on the draws, and so on the content.
        const double price = g().shops[s].stock_price;
        if (rival)
            EXPECT_TRUE(price == 13000.0 || price == 14300.0) << s << ": " << price;
        else
            EXPECT_EQ(price, 10000.0) << s;
    }
    EXPECT_EQ(g().shops[1].funds, 1000000.0);
    EXPECT_EQ(g().shops[0].funds, 3000000.0);
    EXPECT_EQ(g().goals[kGoalAxeSales], 80000000);
    EXPECT_EQ(g().growth, 30);
    // Slot 1 still starts in shop 0; the player's shop gets slot 13.
    EXPECT_EQ(staff_of(0), std::vector<int>{1});
    EXPECT_EQ(staff_of(1), std::vector<int>{13});
    // The set-up's five, then whatever the first day's inspiration found.
    ASSERT_GE(g().view.folder_count[1], 5);
    EXPECT_EQ(g().view.folder[1][4], kPickaxe);
    // Any folder entries after the fifth must be developable in shop 1.
    for (int i = 5; i < g().view.folder_count[1]; ++i)
        EXPECT_EQ(g().shops[1].weapon_state[g().view.folder[1][i]], kWeaponDevelopable);
    for (int e : g().view.window_enabled) EXPECT_EQ(e, 1);
}

TEST_F(NewGameTest, PlayerFundsAndGoalsByDifficulty) {
    struct Case {
        int d;
        double funds;
        int extra_pct;
        int customers;
        int market_value;
    };
    // Mode 1 by difficulty: funds of 5, 3, 2 and 1 million, a customer goal of 5000 per level from
    // 1, a market-value goal rising 20 million per difficulty.
    const Case cases[] = {
        {0, 5000000.0, 105, 5000, 100000000},
        {1, 3000000.0, 100, 10000, 120000000},
        {2, 2000000.0, 100, 15000, 140000000},
        {3, 1000000.0, 100, 20000, 160000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        state = make_game_state();
        ASSERT_EQ(load_data_files(g()), 1);
        new_game(g(), 1, c.d);
        EXPECT_EQ(g().shops[0].funds, c.funds);
        EXPECT_EQ(g().shops[0].extra_pct_f[1], c.extra_pct);
        // Shop 2's stock price rises 1000 per difficulty: 12000 at difficulty 2.
        EXPECT_EQ(g().shops[2].stock_price, 10000.0 + 1000.0 * c.d);
        EXPECT_EQ(g().goals[kGoalCustomers], c.customers);
        EXPECT_EQ(g().goals[kGoalMarketValue], c.market_value);
        // The pickaxe goal is 2000 per level from 1, so 8000 at difficulty 3.
        EXPECT_EQ(g().goals[kGoalPickaxes], 2000 * (c.d + 1));
        EXPECT_EQ(g().goals[kGoalSwordSales], 0);
        // A claim rate of 80 plus 20 per difficulty, 140 at difficulty 3, the same as mode 9 at
        // the hardest difficulty.
        EXPECT_EQ(g().claim_rate, 80 + 20 * c.d);
        EXPECT_EQ(staff_of(0).size(), 3u);
    }
}

TEST_F(NewGameTest, HunterSettingsByMode) {
    struct Case {
        int mode, d, growth, hunters;
    };
    // Each case is mode, difficulty, then expected growth and starting hunters; both functions are
    // called without any game state.
    const Case cases[] = {{0, 2, 0, 0},     {1, 3, 30, 200},   {7, 2, 24, 240},  {8, 1, 15, 70},
                          {14, 3, 14, 140}, {16, 1, 120, 220}, {17, 0, 0, 1000}, {15, 3, 30, 200}};
    for (const Case& c : cases) {
        EXPECT_EQ(mode_growth(c.mode, c.d), c.growth) << c.mode;
        EXPECT_EQ(mode_starting_hunters(c.mode, c.d), c.hunters) << c.mode;
    }
}

// Pool member 300 keeps its file values: neither regenerated nor levelled.
// File members around it reach the level their file experience allows.
TEST_F(NewGameTest, Member300IsLeftAlone) {
    // A reference, so the checks below read slot 300 as new_game leaves it, against the copy taken
    // before.
    StaffMember& kept = g().staff[300];
    const StaffMember before = kept;
    // Both slots get start level 29 in the data; only slot 50 is levelled by new_game.
    g().data.staff[300].start_level = 29;  // would be levelled
    g().data.staff[50].start_level = 29;   // a file member: levelled
    new_game(g(), 3, 1);
    EXPECT_EQ(kept.level, 1);
    // 28 times 28 times 2000 is 1,568,000 experience kept from the file while the level stays 1.
    EXPECT_EQ(kept.experience, 28 * 28 * 2000);  // from the file, never applied
    EXPECT_EQ(kept.appearance, before.appearance);
    EXPECT_EQ(kept.trait, before.trait);
    // The live stamina equals the effective stamina slot 300 had before.
    EXPECT_EQ(kept.stamina, before.eff_stamina);
    EXPECT_EQ(kept.eff_skill_a, before.eff_skill_a);
    EXPECT_EQ(kept.growth[0], before.growth[0]);
    // Away months are one fewer after new_game.
    EXPECT_EQ(kept.away_months, before.away_months - 1);  // the new game counts it down
    EXPECT_GT(g().staff[50].level, 20);
    // Its neighbours were generated afresh.
    int regenerated = 0;
    // Regeneration is detected by a wage_base other than 100; of the 19 slots from 290 to 309
    // besides 300, more than 15 must differ.
    for (int i = 290; i < 310; ++i) regenerated += i != 300 && g().staff[i].wage_base != 100;
    EXPECT_GT(regenerated, 15);
}

// The new game's job market: everyone whose countdown ends applies to a shop.
TEST_F(NewGameTest, JobSeekersOfANewGame) {
    new_game(g(), 1, 0);
    int seekers = 0;
    // Seekers are looked for from slot 101 up; each must target a valid shop, have hunted at least
    // once and ask exactly its desired wage.
    for (int i = 101; i < kPoolSize; ++i) {
        const StaffMember& m = g().staff[i];
        if (m.state != kStaffSeeker) continue;
        ++seekers;
        EXPECT_TRUE(m.shop >= 0 && m.shop < kShopCount) << i;
        EXPECT_GE(m.job_hunts, 1) << i;
        EXPECT_EQ(m.wage, m.desired_wage) << i;
    }
    EXPECT_GT(seekers, 10);
    // Slots 0 through 100 inclusive are never seekers: each is either employed or away.
    for (int i = 0; i <= 100; ++i) {
        const int st = g().staff[i].state;
        EXPECT_TRUE(st == kStaffEmployed || st == kStaffAway) << i;
    }
}

// A second play-through in the same state keeps nothing of the first but
// what the data files give again.
TEST_F(NewGameTest, SecondPlayThroughStartsAfresh) {
    // A first game of mode 1 at the hardest difficulty, played one day, then dirtied by hand
    // before the second.
    new_game(g(), 1, 3);
    while (g().day < 1) ASSERT_EQ(run_tick(g()), 1);
    g().staff[2].stress = 40;
    g().staff[2].known[kKnowGuts][3] = 1;
    g().victory_code = 105;

    ASSERT_EQ(load_data_files(g()), 1);
    // Mode 11 at the easiest difficulty in the same state, after reloading the data.
    new_game(g(), 11, 0);
    EXPECT_EQ(g().player_shop, 3);
    EXPECT_EQ(g().victory_code, -1);
    EXPECT_EQ(staff_list_fault(g()), "");
    EXPECT_EQ(staff_of(0), std::vector<int>{1});
    // Mode 1 hired slot 2, but mode 11 does not, so it is away with no shop.
    EXPECT_EQ(g().staff[2].state, kStaffAway);  // hired by mode 1 only
    EXPECT_EQ(g().staff[2].shop, -1);
    EXPECT_EQ(g().staff[2].stress, 0.0);
    EXPECT_EQ(g().staff[2].known[kKnowGuts][3], 0);
    // Mode 11's goals: sword sales of 20 million and no customer or pickaxe goal.
    EXPECT_EQ(g().goals[kGoalSwordSales], 20000000);
    EXPECT_EQ(g().goals[kGoalCustomers], 0);
    EXPECT_EQ(g().goals[kGoalPickaxes], 0);
    EXPECT_EQ(g().claim_rate, 80);
    EXPECT_EQ(g().shops[3].funds, 5000000.0);
    EXPECT_EQ(g().shops[0].funds, 3000000.0);
    EXPECT_EQ(g().shops[0].extra_pct_f[0], 100);
    EXPECT_EQ(g().shops[3].extra_pct_f[0], 105);
    // Prices are back at base, with no 0.85 cut left over from the first game's difficulty 3.
    for (int w = 0; w < kShopWeapons; ++w)
        ASSERT_EQ(g().data.weapons[w].price, g().data.weapons[w].base_price) << w;
}
