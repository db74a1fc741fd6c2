// The windows' handlers driven with pointer records as the window manager
// passes them: what a press, a drag and a hover do to the game.
#include <gtest/gtest.h>

#include "weapons_fixture.h"
#include "world/customer_view.h"
#include "world/gui/customer_windows.h"
#include "world/gui/weapon_window.h"
#include "world/weapon_view.h"

namespace {

ContentPointer at(int x, int y, int scroll = 0) {
    ContentPointer p;
    p.x = x;
    p.y = y;
    p.scroll = scroll;
    p.width = 350;
    p.height = 372;
    return p;
}
ContentPointer press(int x, int y, int scroll = 0) {
    ContentPointer p = at(x, y, scroll);
    p.pressed = p.held = true;
    return p;
}
ContentPointer release(int x, int y, int scroll = 0) {
    ContentPointer p = at(x, y, scroll);
    p.released = true;
    return p;
}

class WeaponInputTest : public WeaponsTest {
protected:
    // The window manager's part: the key is reset each pass and the carried
    // item is dropped after the release.
    void pass(const ContentPointer& p) {
        g().view.hover_kind = 2;
        g().view.hover_id = -1;
        weapon_window_input(g(), p);
        if (p.released) {
            g().view.carried_item = -1;
            g().view.carry_kind = kCarryNone;
        }
    }
    Rect tile(int f, int i) { return weapon_tile_rect(weapon_layout(g()), f, i); }
};

TEST_F(WeaponInputTest, DragAWeaponFromNewToFeatured) {
    fill(kFolderNew, {5, 6});
    const Rect t = tile(kFolderNew, 1);
    pass(press(t.x + 10, t.y + 10));
    EXPECT_EQ(g().view.hover_id, 6);
    EXPECT_EQ(g().view.carried_item, 6);
    EXPECT_EQ(g().view.carry_kind, kCarryWeapon);
    const Rect featured = weapon_layout(g()).content_box[kFolderFeatured];
    pass(release(featured.x + 10, featured.y + 10));
    EXPECT_EQ(folder(kFolderFeatured), (std::vector<int>{6}));
    EXPECT_EQ(folder(kFolderNew), (std::vector<int>{5}));
    EXPECT_EQ(log.sounds, (std::vector<int>{6, 3}));

    // While the staff windows show their pay folders, drops are ignored.
    g().pay_view = 1;
    const Rect back = weapon_layout(g()).content_box[kFolderDiscontinued];
    const Rect t6 = tile(kFolderFeatured, 0);
    pass(press(t6.x + 5, t6.y + 5));
    pass(release(back.x + 10, back.y + 10));
    EXPECT_EQ(folder(kFolderFeatured), (std::vector<int>{6}));
    g().pay_view = 0;
    log.sounds.clear();

    // The featured folder is full now: a second weapon is refused.
    const Rect t0 = tile(kFolderNew, 0);
    pass(press(t0.x + 5, t0.y + 5));
    pass(release(featured.x + 10, featured.y + 10));
    EXPECT_EQ(folder(kFolderNew), (std::vector<int>{5}));
    EXPECT_EQ(log.sounds, (std::vector<int>{6}));
}

TEST_F(WeaponInputTest, ScrolledFoldersAreHitWhereTheyAreDrawn) {
    fill(kFolderDiscontinued, {7});
    const Rect t = tile(kFolderDiscontinued, 0);
    pass(press(t.x + 3, t.y + 3 - 100, 100));
    EXPECT_EQ(g().view.carried_item, 7);
    // The key row stays where it is whatever the scroll.
    pass(at(6 + 54 * 2 + 5, 20, 100));
    EXPECT_EQ(g().view.hover_id, kHoverWeaponKey + 2);
}

TEST_F(WeaponInputTest, SortByPriceWithTwoPressesOnItsKey) {
    g().data.weapons[5].price = 50;
    g().data.weapons[6].price = 500;
    fill(kFolderNew, {5, 6});
    const int price_key_x = 6 + 54 * 4 + 20;
    pass(press(price_key_x, 20));
    EXPECT_EQ(g().weapon_key, 4);
    EXPECT_EQ(folder(kFolderNew), (std::vector<int>{5, 6}));
    pass(press(price_key_x, 20));
    EXPECT_EQ(folder(kFolderNew), (std::vector<int>{6, 5}));
}

TEST_F(WeaponInputTest, PressesPastTheLastKeyChangeNothing) {
    g().weapon_key = 5;
    pass(press(6 + 54 * 6 + 2, 20));  // where a seventh key would be
    pass(press(348, 20));
    EXPECT_EQ(g().weapon_key, 5);
    EXPECT_EQ(g().view.hover_id, -1);
    EXPECT_TRUE(log.sounds.empty());
}

TEST_F(WeaponInputTest, HoverKeysOfBarsAndFolderHeaders) {
    pass(at(100, 50));
    EXPECT_EQ(g().view.hover_id, kHoverWeaponBars);
    const Rect header = weapon_layout(g()).icon_box[kFolderSwords + 1];
    pass(at(header.x + 10, header.y + 10));
    EXPECT_EQ(g().view.hover_id, kHoverWeaponFolder + 3);
}

TEST_F(WeaponInputTest, ACraftsmanDroppedOnATileIsAssignedToIt) {
    fill(kFolderNew, {5});
    StaffMember& m = g().staff[30];
    m.role = kCraftsman;
    m.shop = 0;
    m.state = kStaffEmployed;
    Shop& s = shop();
    s.staff_list[s.staff_count++] = 30;
    s.craftsman_count += 1;
    g().view.carried_item = 30;
    g().view.carry_kind = kCarryCraftsman;
    const Rect t = tile(kFolderNew, 0);
    pass(release(t.x + 5, t.y + 5));
    EXPECT_EQ(m.next_post, 5);
}

TEST_F(WeaponInputTest, HoveringAHunterInTheCustomerWindow) {
    for (int& c : shop().customer_list) c = -1;
    shop().customer_list[2] = 77;
    g().hunter_status[77].life = 3;
    g().hunter_status[77].state = 1;
    g().view.hover_kind = 1;
    customer_window_input(g(), at(60, 119 + 2 * 20 + 4));
    EXPECT_EQ(g().view.hover_kind, 1);
    EXPECT_EQ(g().view.hover_id, 77);
    customer_window_input(g(), at(60, 20));
    EXPECT_EQ(g().view.hover_id, kHoverCustomerSummary);
    // Scrolled down by two rows, the same hunter sits two rows higher.
    g().view.hover_id = -1;
    customer_window_input(g(), at(60, 119 + 4, 40));
    EXPECT_EQ(g().view.hover_id, 77);
}

}  // namespace
