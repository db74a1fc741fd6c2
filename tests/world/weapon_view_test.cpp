// The weapon window's rules without drawing: folders and drops, values and
// sorting, the tooltip's numbers, the daily refresh and the catalogue.
#include "world/weapon_view.h"

#include <gtest/gtest.h>

#include "company/workshop.h"
#include "weapons_fixture.h"
#include "world/calendar.h"

namespace {

using Folder = std::vector<int>;

// Rebuilding keeps only weapons whose state is developed or developable and lists them in folder 1
// in index order, whatever order they were set in. Unlocked weapon 150 and locked weapon 12 end up
// in no folder.
TEST_F(WeaponsTest, RebuildPutsEveryAvailableWeaponIntoNewInIndexOrder) {
    shop().weapon_state[300] = kWeaponDevelopable;
    shop().weapon_state[7] = kWeaponDeveloped;
    shop().weapon_state[150] = kWeaponUnlocked;  // unlocked, not found: nowhere
    shop().weapon_state[99] = kWeaponDeveloped;
    fill(kFolderDiscontinued, {12});
    // Weapon 12 was filled into the discontinued folder and then locked. The zero counts checked
    // below therefore show that the rebuild empties folders instead of keeping their old entries.
    shop().weapon_state[12] = kWeaponLocked;
    rebuild_weapon_folders(g());
    EXPECT_EQ(folder(kFolderNew), (Folder{7, 99, 300}));
    for (int f : {0, 2, 3, 4, 5, 6}) EXPECT_EQ(g().view.folder_count[f], 0) << f;
    // Only the developable weapon 300 enters the inspiration list; the developed weapons 7 and 99
    // do not.
    EXPECT_EQ(g().view.inspiration_count, 1);
    EXPECT_EQ(g().view.inspiration_list[0], 300);
    EXPECT_EQ(g().view.folder_height[kFolderNew], 40);
}

// Each started row of seven weapons adds 40, and an empty folder still counts as one row. So 7
// weapons give 40, 8 give 80 and 15 give 120.
TEST_F(WeaponsTest, FolderHeightGrowsByARowPerSevenWeapons) {
    for (auto [count, height] :
         {std::pair{0, 40}, {1, 40}, {7, 40}, {8, 80}, {14, 80}, {15, 120}}) {
        EXPECT_EQ(weapon_folder_height(count), height) << count;
    }
}

// One drag case: the featured folder and its slot count before the drop, which weapon is dropped
// where, what move_weapon_to_folder returns (1 moved, 0 refused) and which folder holds the weapon
// afterwards.
struct Drop {
    const char* what;
    int slots;        // featured_slots
    Folder featured;  // folder 0 before the drop
    int weapon;
    int target;
    int result;
    int lands_in;  // folder holding the weapon afterwards
};

TEST_F(WeaponsTest, DropsMoveWeaponsOrAreRefusedSilently) {
    // Weapon 5 is in category 0 and weapon 305 in category 3 (w / 100 in the fixture), so only
    // kFolderSwords + 3 accepts 305. Target 7 lies past the folders, and a full featured folder
    // refuses a newcomer but accepts a weapon already inside it.
    const Drop cases[] = {
        {"into discontinued", 1, {}, 5, kFolderDiscontinued, 1, kFolderDiscontinued},
        {"first into featured", 1, {}, 5, kFolderFeatured, 1, kFolderFeatured},
        {"featured full", 1, {6}, 5, kFolderFeatured, 0, kFolderNew},
        {"second featured place", 2, {6}, 5, kFolderFeatured, 1, kFolderFeatured},
        {"within a full featured folder", 1, {5}, 5, kFolderFeatured, 1, kFolderFeatured},
        {"a sword to the swords", 1, {}, 5, kFolderSwords, 1, kFolderSwords},
        {"a bow to the swords", 1, {}, 305, kFolderSwords, 0, kFolderNew},
        {"a bow to the bows", 1, {}, 305, kFolderSwords + 3, 1, kFolderSwords + 3},
        {"no such folder", 1, {}, 5, 7, 0, kFolderNew},
    };
    for (const Drop& c : cases) {
        // The cases share one test, so each case calls SetUp itself for a fresh state and an empty
        // sound log, and calls TearDown to pair with it.
        SetUp();
        shop().featured_slots = c.slots;
        fill(kFolderFeatured, c.featured);
        fill(kFolderNew, {5, 305, 8});
        // When weapon 5 starts out featured, its entry in "new" is replaced by 9, so every weapon
        // sits in exactly one folder before the drop.
        if (folder_of(g(), 5) == kFolderFeatured) {  // already featured: not also in "new"
            g().view.folder[kFolderNew][0] = 9;
        }
        EXPECT_EQ(move_weapon_to_folder(g(), c.weapon, c.target), c.result) << c.what;
        EXPECT_EQ(folder_of(g(), c.weapon), c.lands_in) << c.what;
        // A move that succeeds plays sound 3; a refused drop plays nothing.
        EXPECT_EQ(log.sounds, c.result ? std::vector<int>{3} : std::vector<int>{}) << c.what;
        int total = 0;
        for (int f = 0; f < kWeaponFolders; ++f) total += g().view.folder_count[f];
        // A move neither adds nor loses entries: all folders together still hold the three weapons
        // filled into "new" plus the featured ones.
        EXPECT_EQ(total, 3 + int(c.featured.size())) << c.what;
        TearDown();
    }
}

// Removing a weapon closes the gap and keeps the others in order; the moved weapon is appended to
// the end of its target folder.
TEST_F(WeaponsTest, AMovedWeaponGoesToTheEndAndHeightsFollowTheCounts) {
    fill(kFolderNew, {1, 2, 3, 4, 5, 6, 7, 8});
    fill(kFolderDiscontinued, {9});
    EXPECT_EQ(g().view.folder_height[kFolderNew], 40);  // fill() does not keep heights
    ASSERT_EQ(move_weapon_to_folder(g(), 2, kFolderDiscontinued), 1);
    EXPECT_EQ(folder(kFolderNew), (Folder{1, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(folder(kFolderDiscontinued), (Folder{9, 2}));
    // The move recomputes the height from the new count: 7 weapons give 40, and once 9 joins, 8
    // weapons give 80.
    EXPECT_EQ(g().view.folder_height[kFolderNew], 40);
    ASSERT_EQ(move_weapon_to_folder(g(), 9, kFolderNew), 1);
    EXPECT_EQ(g().view.folder_height[kFolderNew], 80);
}

// A developed weapon that is in no folder is refused, and so are indices outside 0..399; nothing
// is added to "new".
TEST_F(WeaponsTest, AWeaponInNoFolderCannotBeDropped) {
    shop().weapon_state[5] = kWeaponDeveloped;
    EXPECT_EQ(move_weapon_to_folder(g(), 5, kFolderNew), 0);
    EXPECT_EQ(move_weapon_to_folder(g(), -1, kFolderNew), 0);
    EXPECT_EQ(move_weapon_to_folder(g(), 400, kFolderNew), 0);
    EXPECT_EQ(g().view.folder_count[kFolderNew], 0);
}

TEST_F(WeaponsTest, TileValuesForEachKey) {
    // attack 20, durability 30, appeal 10 strong, price 100, cost rate 40,
    // work time 200, every factor 1.
    const int shown[6] = {20, 30, 10, 20, 100, 60};
    // Keys 0 to 5 are attack, durability, appeal, time, price and cost. Time shows 20 but sorts by
    // the raw work time of 200. The cost figures match sale price minus cost: 100 − 40 = 60.
    const int sort[6] = {20, 30, 10, 200, 100, 60};
    for (int k = 0; k < 6; ++k) {
        const TileValue v = tile_value(g(), 5, k);
        EXPECT_EQ(v.shown, shown[k]) << k;
        EXPECT_EQ(v.sort, sort[k]) << k;
    }
    // The appeal key shows the first kind the weapon has, in its colour,
    // and sorts by all three.
    WeaponDef& d = g().data.weapons[5];
    d.appeal[0] = 0;
    d.appeal[1] = 7;
    d.appeal[2] = 5;
    shop().appeal_factor[5] = 1.5;
    shop().sale_ratio = 80;
    EXPECT_EQ(tile_value(g(), 5, 2).shown, 10);
    EXPECT_EQ(tile_value(g(), 5, 2).colour, 1);
    // Appeal shows the first nonzero kind, 7 × 1.5 = 10.5, cut to 10, with colour 1 for that kind.
    // It sorts by (0 + 7 + 5) × 1.5 = 18.
    EXPECT_EQ(tile_value(g(), 5, 2).sort, 18);
    // Price shows the sale ratio applied, 100 × 80 / 100 = 80, but sorts by the base price of 100.
    // The cost key then shows 80 − 40 = 40.
    EXPECT_EQ(tile_value(g(), 5, 4).shown, 80);
    EXPECT_EQ(tile_value(g(), 5, 4).sort, 100);
    EXPECT_EQ(tile_value(g(), 5, 5).shown, 40);
}

TEST_F(WeaponsTest, SortingPicksTheLargestFirstAndLeavesZerosInPlace) {
    // Attack values: a 5, b 0, c 9, d 5, e 9.
    const int a = 1, b = 2, c = 3, d = 4, e = 5;
    const int attack[] = {0, 5, 0, 9, 5, 9};
    for (int w = a; w <= e; ++w) g().data.weapons[w].attack = attack[w];
    fill(kFolderNew, {a, b, c, d, e});
    fill(kFolderDiscontinued, {b});
    // A swapping selection from the front puts c (9) first. e (9) is swapped into place 2, moving
    // b to the end, while a and d tie at 5 and stay as they are. The one-weapon discontinued
    // folder is sorted as well and stays unchanged.
    sort_folders(g(), 0);
    EXPECT_EQ(folder(kFolderNew), (Folder{c, e, a, d, b}));
    EXPECT_EQ(folder(kFolderDiscontinued), (Folder{b}));

    // A folder whose every value is 0 stays as it was.
    for (int w = a; w <= e; ++w) g().data.weapons[w].attack = 0;
    fill(kFolderSwords, {e, a, c});
    sort_folders(g(), 0);
    EXPECT_EQ(folder(kFolderSwords), (Folder{e, a, c}));
}

TEST_F(WeaponsTest, SortingByPriceAndByTimeUseTheirSortValues) {
    g().data.weapons[1].price = 50;
    g().data.weapons[2].price = 300;
    g().data.weapons[3].price = 120;
    g().data.weapons[1].work_time = 900;
    fill(kFolderNew, {1, 2, 3});
    // Key 4 sorts by base price: 300, 120 and 50 give {2, 3, 1}.
    sort_folders(g(), 4);
    EXPECT_EQ(folder(kFolderNew), (Folder{2, 3, 1}));
    // By time 1 leads; it is swapped with 2, which passes 3 although they
    // tie: the sort swaps places, so tied weapons may change order.
    sort_folders(g(), 3);
    EXPECT_EQ(folder(kFolderNew), (Folder{1, 3, 2}));
}

TEST_F(WeaponsTest, AKeyPressSelectsThenSortsAndNeverLeavesTheRange) {
    g().data.weapons[1].price = 50;
    g().data.weapons[2].price = 300;
    fill(kFolderNew, {1, 2});
    // The first press of a key only selects it; pressing the selected key again sorts. Both
    // presses play sound 6.
    press_weapon_key(g(), 4);
    EXPECT_EQ(g().view.weapon_key, 4);
    EXPECT_EQ(folder(kFolderNew), (Folder{1, 2}));  // selecting does not sort
    press_weapon_key(g(), 4);
    EXPECT_EQ(folder(kFolderNew), (Folder{2, 1}));
    EXPECT_EQ(log.sounds, (std::vector<int>{6, 6}));
    // Keys outside 0..5 are ignored and leave key 4 selected.
    for (int k : {6, 7, -1, 1000}) {
        press_weapon_key(g(), k);
        EXPECT_EQ(g().view.weapon_key, 4) << k;
    }
}

TEST_F(WeaponsTest, TooltipValuesOfAFeaturedImprovedWeapon) {
    WeaponDef& d = g().data.weapons[5];
    d.price = 120;
    d.cost_rate = 40;
    d.work_time = 300;
    d.attack = 50;
    d.durability = 40;
    d.appeal[0] = 0;
    d.appeal[1] = 30;
    d.appeal[2] = 15;
    d.featured_category_bonus = 45;
    d.featured_kind_bonus = 30;
    Shop& s = shop();
    s.weapon_state[5] = kWeaponDeveloped;
    s.stock[5] = 12;
    s.sale_ratio = 90;
    s.unit_cost_mult[5] = 1.25;
    s.unit_time_mult[5] = 0.5;
    s.attack_factor[5] = 1.25;
    s.durability_factor[5] = 0.75;
    s.appeal_factor[5] = 2.0;
    s.improve_level[5] = 2;
    s.improve_points[5] = 48600000;  // half way to level 3
    s.featured_slots = 1;
    s.featured[0] = 5;
    g().first_developer[5] = 0;

    const WeaponTooltip t = weapon_tooltip(g(), 5);
    EXPECT_TRUE(t.developed);
    EXPECT_EQ(t.category_label, "SWD");
    EXPECT_EQ(t.stock, 12);
    struct Want {
        const char* label;
        long long shop, base;
        int change;
    };
    // The change column is (shop − base) × 1000 / base, for example price (8640 − 12000) × 1000 /
    // 12000 = −280. Cost is 120 × 40 × 1.25 = 6000, time 300 × 0.5 = 150 is shown as 15, attack
    // 62.5 is shown in tenths as 625, and appeal 45 × 2 is shown as 900.
    const Want want[7] = {
        {"価格", 8640, 12000, -280},  // featured: 8 / 10 of 120 x 90
        {"費用", 6000, 4800, 250},   {"時間", 15, 30, -500},     {"攻撃力", 625, 500, 250},
        {"耐久力", 30, 40, -250},    {"集客力", 900, 450, 1000}, {"改良LV", 2, 100, 500},
    };
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(t.rows[k].label, want[k].label) << k;
        EXPECT_EQ(t.rows[k].shop, want[k].shop) << k;
        EXPECT_EQ(t.rows[k].base, want[k].base) << k;
        EXPECT_EQ(t.rows[k].change, want[k].change) << k;
    }
    // Developed first by the player: the featured bonuses count 1.2 times.
    EXPECT_EQ(t.featured_category, 54);
    EXPECT_EQ(t.featured_kind, 36);
    g().first_developer[5] = 2;
    EXPECT_EQ(weapon_tooltip(g(), 5).featured_category, 45);
}

TEST_F(WeaponsTest, TooltipOfAnUndevelopedWeaponAndOfThePickaxe) {
    shop().weapon_state[6] = kWeaponDevelopable;
    shop().work_progress[6] = 2700;
    // Development progress 2700 of the 5400 development cost shows 50 in row 6 with a change of
    // 500, that is half.
    const WeaponTooltip t = weapon_tooltip(g(), 6);
    EXPECT_FALSE(t.developed);
    EXPECT_EQ(t.dev_cost, 100);
    EXPECT_EQ(t.rows[6].label, "開発率");
    EXPECT_EQ(t.rows[6].shop, 50);
    EXPECT_EQ(t.rows[6].change, 500);

    shop().weapon_state[kPickaxe] = kWeaponDeveloped;
    shop().stock[kPickaxe] = 12;
    shop().pickaxe_quota = 30;
    // For the pickaxe, row 5 becomes the delivery quota: 12 in stock of a quota of 30 gives a
    // change of 12 × 1000 / 30 = 400. A quota of 0 reads as complete, 1000.
    WeaponTooltip p = weapon_tooltip(g(), kPickaxe);
    EXPECT_EQ(p.category_label, "ETC");
    EXPECT_EQ(p.rows[5].label, "納品数");
    EXPECT_EQ(p.rows[5].shop, 30);
    EXPECT_EQ(p.rows[5].change, 400);
    shop().pickaxe_quota = 0;
    EXPECT_EQ(weapon_tooltip(g(), kPickaxe).rows[5].change, 1000);
}

TEST_F(WeaponsTest, WindowTextsForKeysFoldersAndBars) {
    // Hover ids are a base plus an index. Folder index 7 lies past the folders and gives an empty
    // text, as does an id outside every range.
    EXPECT_EQ(weapon_window_text(kHoverWeaponKey + 4), "売価を表示@ダブルクリックでソート@");
    EXPECT_EQ(weapon_window_text(kHoverWeaponFolder + 1),
              "新しく開発された武器はこのリストに入ります@");
    EXPECT_EQ(weapon_window_text(kHoverWeaponBars), "商品構成比率と、倉庫の状態@");
    EXPECT_EQ(weapon_window_text(kHoverWeaponFolder + 7), "");
    EXPECT_EQ(weapon_window_text(5), "");
}

TEST_F(WeaponsTest, WarehouseBarIsEmptyWhenEmptyAndExactlyFullWhenOverfull) {
    Shop& s = shop();
    s.total_stock = 0;
    WeaponBars b = weapon_bars(g());
    for (int k = 0; k < 5; ++k) EXPECT_EQ(b.stock_width[k], 0);

    s.stock[3] = 333;         // swords
    s.stock[kPickaxe] = 101;  // pickaxes, out of the sword total
    s.stock[120] = 170;       // spears
    s.stock[399] = 99;        // bows
    s.total_stock = 703;
    s.warehouse_capacity = 500;
    b = weapon_bars(g());
    int sum = 0;
    for (int k = 0; k < 5; ++k) sum += b.stock_width[k];
    // Above capacity the bar divides by the total stock of 703. Flooring each share of 210 alone
    // would give 99 + 30 + 50 + 29 = 208, yet the segments must fill exactly 210.
    EXPECT_EQ(sum, 210);
    // Segment 4 is the pickaxe: 101 × 210 / 703 = 30.
    EXPECT_EQ(b.stock_width[4], 101 * 210 / 703);

    // Below capacity the bar shows the free space.
    s.total_stock = 100;
    for (int& v : s.stock) v = 0;
    s.stock[3] = 100;
    // Below capacity the divisor is the capacity of 500: 100 × 210 / 500 = 42.
    EXPECT_EQ(weapon_bars(g()).stock_width[0], 42);
}

TEST_F(WeaponsTest, TilesShadeTheCarriedWeaponAndShowProgress) {
    fill(kFolderNew, {5, 6});
    shop().weapon_state[6] = kWeaponDevelopable;
    shop().work_progress[6] = 2700;  // half of the development
    shop().work_progress[5] = 5000;  // a quarter of a unit of 200 x 100
    shop().unit_time_mult[5] = 0.5;  // ... made twice as fast: half way
    g().view.carried_item = 5;
    g().view.carry_kind = kCarryWeapon;
    g().view.weapon_key = 0;
    WeaponTile t[kShopWeapons];
    // The carried weapon is shaded 100 and the others 255. A full bar is 128 wide: weapon 5 has
    // 5000 of 200 × 100 × 0.5 = 10000, and weapon 6 has 2700 of 5400, both giving 64.
    ASSERT_EQ(folder_tiles(g(), kFolderNew, t), 2);
    EXPECT_EQ(t[0].shade, 100);
    EXPECT_EQ(t[0].progress, 64);
    EXPECT_TRUE(t[0].show_value);
    EXPECT_EQ(t[1].shade, 255);
    EXPECT_EQ(t[1].progress, 64);
    EXPECT_FALSE(t[1].show_value);  // no attack shown before development
}

// ----------------------------------------------------------- daily refresh

TEST_F(WeaponsTest, RefreshPutsWeaponsFoundInPlayIntoNewAndKeepsTheInspirationList) {
    fill(kFolderFeatured, {4});
    g().view.inspiration_list[0] = 20;
    g().view.inspiration_list[1] = 21;
    g().view.inspiration_count = 2;
    shop().weapon_state[20] = kWeaponDeveloped;  // developed since
    shop().weapon_state[21] = kWeaponDevelopable;
    shop().weapon_state[22] = kWeaponDevelopable;  // found today by some other way
    g().view.folder[kFolderNew][0] = 21;
    g().view.folder_count[kFolderNew] = 1;
    g().view.recently_sold[4] = 30;
    g().view.recently_sold[5] = 5;
    // Weapon 20, now developed, leaves the inspiration list while the newly developable 22 joins
    // it. Both are appended to "new" after 21, which is already there, and the featured folder is
    // left untouched. The sold counts fit a drop of 10 clamped at zero: 30 becomes 20 and 5
    // becomes 0.
    refresh_weapon_lists(g());
    EXPECT_EQ(std::vector<int>(g().view.inspiration_list,
                               g().view.inspiration_list + g().view.inspiration_count),
              (Folder{21, 22}));
    EXPECT_EQ(folder(kFolderNew), (Folder{21, 20, 22}));
    EXPECT_EQ(folder(kFolderFeatured), (Folder{4}));
    EXPECT_EQ(g().view.recently_sold[4], 20);
    EXPECT_EQ(g().view.recently_sold[5], 0);
    // A second refresh changes no folder.
    refresh_weapon_lists(g());
    EXPECT_EQ(folder(kFolderNew), (Folder{21, 20, 22}));
}

TEST_F(WeaponsTest, AWeaponFoundByTheWorkshopReachesNewAtOnce) {
    // Only the player's shop, number 0, gets a new find into "new" at once; shop 1's find changes
    // no folder.
    make_developable(g(), 0, 42);
    EXPECT_EQ(folder(kFolderNew), (Folder{42}));
    make_developable(g(), 1, 43);  // a rival's find is not the player's
    EXPECT_EQ(folder(kFolderNew), (Folder{42}));
}

TEST_F(WeaponsTest, TheDayRolloverRefreshesTheLists) {
    g().tick = 11099;
    shop().weapon_state[42] = kWeaponDevelopable;
    // The rollover runs the list refresh, so a weapon that became developable reaches "new"
    // without a separate call.
    day_rollover(g());
    EXPECT_EQ(folder_of(g(), 42), kFolderNew);
}

// ---------------------------------------------------------------- catalogue

TEST_F(WeaponsTest, CatalogueShowsOnlyWeaponsEverMade) {
    std::int32_t made[400] = {}, best[400] = {}, developed[400] = {};
    made[120] = 3;
    best[120] = 7;
    const CatalogueProfile p{made, best, developed, 0};
    CatalogueRow rows[kCatalogueRows];
    // Only weapon 120 has a nonzero made count, so only it is known and named. Tab 1 with scroll
    // 20 starts its list at weapon 120.
    catalogue_rows(g(), p, 1, 20, rows);
    EXPECT_EQ(rows[0].weapon, 120);
    EXPECT_TRUE(rows[0].known);
    EXPECT_EQ(rows[0].text, "武器120");
    EXPECT_FALSE(rows[1].known);
    EXPECT_EQ(rows[1].text, "？？？？");
    // Tabs and scroll positions past the ends stay on the last ones.
    catalogue_rows(g(), p, 9, 500, rows);
    EXPECT_EQ(rows[0].weapon, 380);
    catalogue_rows(g(), p, -3, -40, rows);
    EXPECT_EQ(rows[0].weapon, 0);

    const CatalogueDetail known = catalogue_detail(g(), p, 120);
    EXPECT_EQ(known.title, "武器120");
    EXPECT_EQ(known.rows[13].value, 7);
    EXPECT_EQ(known.rows[15].value, 3);
    EXPECT_EQ(known.rows[0].value, 10000);
    // An unknown weapon's detail title uses ASCII question marks, unlike the full-width ones in
    // the rows.
    EXPECT_EQ(catalogue_detail(g(), p, 121).title, "????");
}

TEST_F(WeaponsTest, CatalogueScrollBarDrag) {
    // Drags past either end stop the scroll at 0 and at 80.
    for (auto [dy, scroll] : {std::pair{0, 0}, {140, 20}, {400, 60}, {670, 80}, {-50, 0}}) {
        EXPECT_EQ(catalogue_scroll_for_drag(dy), scroll) << dy;
    }
}

TEST_F(WeaponsTest, SpecialConditions) {
    g().data.tactics[70].name = "秘伝書";
    WeaponDef& d = g().data.weapons[10];
    d.inspiration_difficulty = 30;
    d.unlock_tactic = -1;
    // Without an unlocking tactic, or with tactic 60, the text says there is no special condition.
    EXPECT_EQ(special_condition(g(), 10, 0, true), "特殊条件無し");
    d.unlock_tactic = 60;  // a tactic number, but no condition
    EXPECT_EQ(special_condition(g(), 10, 0, true), "特殊条件無し");
    d.unlock_tactic = 70;
    // With the last argument true, the tactic's name stays hidden while the third argument is
    // below 20; with false, the name is shown regardless.
    EXPECT_EQ(special_condition(g(), 10, 19, true), "？？？？");
    EXPECT_EQ(special_condition(g(), 10, 20, true), "「秘伝書」を使用すると開発可能に");
    EXPECT_EQ(special_condition(g(), 10, 0, false), "「秘伝書」を使用すると開発可能に");
    // A tactic index outside the table is treated as no condition.
    d.unlock_tactic = 5000;  // damaged data names no tactic
    EXPECT_EQ(special_condition(g(), 10, 0, false), "特殊条件無し");
}

}  // namespace
