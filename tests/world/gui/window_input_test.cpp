// The windows' handlers driven with pointer records as the window manager
// passes them: what a press, a drag and a hover do to the game.
#include <gtest/gtest.h>

#include "weapons_fixture.h"
#include "world/customer_view.h"
#include "world/gui/customer_windows.h"
#include "world/gui/weapon_window.h"
#include "world/weapon_view.h"

namespace {

constexpr int kBodyWidth = 350;

ContentPointer at(int x, int y, int scroll = 0) {
    ContentPointer p;
    p.x = x;
    p.y = y;
    p.scroll = scroll;
    p.width = kBodyWidth;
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
    WeaponLayout layout() { return weapon_layout(g(), kBodyWidth); }
    Rect tile(int f, int i) { return weapon_tile_rect(layout(), f, i); }
};

TEST_F(WeaponInputTest, DragAWeaponFromNewToFeatured) {
    fill(kFolderNew, {5, 6});
    const Rect t = tile(kFolderNew, 1);
    pass(press(t.x + 10, t.y + 10));
    EXPECT_EQ(g().view.hover_id, 6);
    EXPECT_EQ(g().view.carried_item, 6);
    EXPECT_EQ(g().view.carry_kind, kCarryWeapon);
    const Rect featured = layout().content_box[kFolderFeatured];
    pass(release(featured.x + 10, featured.y + 10));
    EXPECT_EQ(folder(kFolderFeatured), (std::vector<int>{6}));
    EXPECT_EQ(folder(kFolderNew), (std::vector<int>{5}));
    EXPECT_EQ(log.sounds, (std::vector<int>{6, 3}));

    // While the staff windows show their pay folders, drops are ignored.
    g().view.pay_view = 1;
    const Rect back = layout().content_box[kFolderDiscontinued];
    const Rect t6 = tile(kFolderFeatured, 0);
    pass(press(t6.x + 5, t6.y + 5));
    pass(release(back.x + 10, back.y + 10));
    EXPECT_EQ(folder(kFolderFeatured), (std::vector<int>{6}));
    g().view.pay_view = 0;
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
    const Rect key = layout().keys[2];
    pass(at(key.x + 5, key.y + 14, 100));
    EXPECT_EQ(g().view.hover_id, kHoverWeaponKey + 2);
}

TEST_F(WeaponInputTest, SortByPriceWithTwoPressesOnItsKey) {
    g().data.weapons[5].price = 50;
    g().data.weapons[6].price = 500;
    fill(kFolderNew, {5, 6});
    const Rect price = layout().keys[4];
    pass(press(price.x + 20, price.y + 14));
    EXPECT_EQ(g().view.weapon_key, 4);
    EXPECT_EQ(folder(kFolderNew), (std::vector<int>{5, 6}));
    pass(press(price.x + 20, price.y + 14));
    EXPECT_EQ(folder(kFolderNew), (std::vector<int>{6, 5}));
}

// Every key takes exactly the pixels it is drawn on: its corners and edge
// rows select it, the gaps beside it and the rows above and below it select
// nothing.
TEST_F(WeaponInputTest, KeysAreHitExactlyWhereTheyAreDrawn) {
    const WeaponLayout l = layout();
    struct Case {
        const char* where;
        int dx, dy;     // from the key's top-left corner; right/bottom edges below
        bool from_end;  // dx, dy count from the key's right and bottom edges
        bool selects;
    };
    const Case cases[] = {
        {"top-left pixel", 0, 0, false, true},
        {"top row, middle", 25, 0, false, true},
        {"bottom-right pixel", -1, -1, true, true},
        {"left edge, middle", 0, 16, false, true},
        {"gap left of the key", -1, 16, false, false},
        {"gap right of the key", 0, -16, true, false},
        {"row above the key", 25, -1, false, false},
        {"row below the key", -25, 0, true, false},
    };
    for (int k = 0; k < kWeaponKeys; ++k) {
        const Rect r = l.keys[k];
        for (const Case& c : cases) {
            g().view.weapon_key = k == 0 ? 1 : 0;
            log.sounds.clear();
            const int x = c.from_end ? r.right() + c.dx : r.x + c.dx;
            const int y = c.from_end ? r.bottom() + c.dy : r.y + c.dy;
            pass(press(x, y));
            SCOPED_TRACE(std::string("key ") + std::to_string(k) + ", " + c.where);
            if (c.selects) {
                EXPECT_EQ(g().view.weapon_key, k);
                EXPECT_EQ(g().view.hover_id, kHoverWeaponKey + k);
            } else {
                EXPECT_EQ(g().view.weapon_key, k == 0 ? 1 : 0);
                EXPECT_EQ(g().view.hover_id, -1);
                EXPECT_TRUE(log.sounds.empty());
            }
        }
    }
}

TEST_F(WeaponInputTest, PressesPastTheLastKeyChangeNothing) {
    g().view.weapon_key = 5;
    const Rect last = layout().keys[kWeaponKeys - 1];
    pass(press(last.right() + 6, last.y + 14));  // where a seventh key would be
    pass(press(kBodyWidth - 2, last.y + 14));
    EXPECT_EQ(g().view.weapon_key, 5);
    EXPECT_EQ(g().view.hover_id, -1);
    EXPECT_TRUE(log.sounds.empty());
}

TEST_F(WeaponInputTest, HoverKeysOfBarsAndFolderHeaders) {
    const Rect bars = layout().bars;
    pass(at(bars.x + 100, bars.y + 12));
    EXPECT_EQ(g().view.hover_id, kHoverWeaponBars);
    pass(at(bars.right() - 1, bars.bottom() - 1));
    EXPECT_EQ(g().view.hover_id, kHoverWeaponBars);
    const Rect header = layout().icon_box[kFolderSwords + 1];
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
    const int row2 = kCustomerListTop + 2 * kCustomerRowHeight;  // where the third row is drawn
    customer_window_input(g(), at(60, row2 + 4));
    EXPECT_EQ(g().view.hover_kind, 1);
    EXPECT_EQ(g().view.hover_id, 77);
    customer_window_input(g(), at(60, 20));
    EXPECT_EQ(g().view.hover_id, kHoverCustomerSummary);
    // Scrolled down by two rows, the same hunter sits two rows higher.
    g().view.hover_id = -1;
    customer_window_input(g(), at(60, row2 + 4 - 2 * kCustomerRowHeight, 2 * kCustomerRowHeight));
    EXPECT_EQ(g().view.hover_id, 77);
}

}  // namespace
