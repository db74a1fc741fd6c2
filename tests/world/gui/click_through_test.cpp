// The weapon and customer windows on the real play screen, driven by
// scripted input as a player drives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/gui/screen_fixture.h"
#include "tests/support/play_screen_suite.h"
#include "tests/support/scripted_play.h"
#include "ui/windows.h"
#include "world/customer_view.h"
#include "world/game_state.h"
#include "world/gui/weapon_window.h"
#include "world/weapon_view.h"

namespace {

// Helpers that open a play-screen window at a known place and turn window-content points into the
// screen points InputScript needs.
class WeaponClicks : public PlayScreenSuite<0> {
protected:
    // Opens window i at (x, y) with a height that shows its contents.
    GameWindow& place(int i, int x, int y, int height) {
        open_window(g_->view, i);
        GameWindow& w = g_->view.windows[i];
        w.x = x;
        w.y = y;
        w.height = height;
        w.scroll = 0;
        return w;
    }
    // Screen point of content point (cx, cy) of a window.
    static int sx(const GameWindow& w, int cx) { return w.x + cx; }
    // Content starts 28 pixels below the window's top, as in the frame the render test draws, and
    // moves up by the scroll. place sets the scroll to 0.
    static int sy(const GameWindow& w, int cy) { return w.y + 28 + cy - w.scroll; }
};

TEST_F(WeaponClicks, DragAWeaponFromNewToFeatured) {
    GameState& g = *g_;
    ASSERT_GE(g.view.folder_count[kFolderNew], 2);
    const int weapon = g.view.folder[kFolderNew][1];
    const int featured_before = g.view.folder_count[kFolderFeatured];
    const GameWindow& w = place(1, 200, 120, 600);
    const WeaponLayout l = weapon_layout(g, w.width);
    const Rect from = weapon_tile_rect(l, kFolderNew, 1);
    const Rect to = l.content_box[kFolderFeatured];
    InputScript s;
    // Grabs the second tile 16 pixels in from its corner and drops it 10 pixels inside the
    // featured folder's box. Eight frames are then played.
    s.at(0).drag(sx(w, from.x + 16), sy(w, from.y + 16), sx(w, to.x + 10), sy(w, to.y + 10));
    s.run(g, 8);
    ASSERT_EQ(g.view.folder_count[kFolderFeatured], featured_before + 1);
    EXPECT_EQ(g.view.folder[kFolderFeatured][featured_before], weapon);
    EXPECT_EQ(folder_of(g, weapon), kFolderFeatured);
    EXPECT_EQ(g.view.carried_item, -1);
    // The pointer rests over the featured folder's weapon now.
    EXPECT_EQ(g.view.hover_kind, 2);
    EXPECT_EQ(g.view.hover_id, weapon);
}

TEST_F(WeaponClicks, SortByPriceWithADoubleClickOnItsKey) {
    GameState& g = *g_;
    g.view.weapon_key = 0;
    const GameWindow& w = place(1, 200, 120, 600);
    const Rect key = weapon_layout(g, w.width).keys[4];
    InputScript s;
    // The key row stays put whatever the scroll, so y is taken from the window top without sy's
    // scroll term. The two clicks are two frames apart.
    s.at(0).click(sx(w, key.x + 20), w.y + 28 + key.y + 10);
    s.at(2).click(sx(w, key.x + 20), w.y + 28 + key.y + 10);
    s.run(g, 4);
    EXPECT_EQ(g.view.weapon_key, 4);
    EXPECT_EQ(g.view.hover_id, kHoverWeaponKey + 4);
    // After the sort every folder lists its weapons by falling price, with equal prices allowed
    // side by side.
    for (int f = 0; f < kWeaponFolders; ++f) {
        for (int i = 1; i < g.view.folder_count[f]; ++i) {
            EXPECT_GE(g.data.weapons[g.view.folder[f][i - 1]].price,
                      g.data.weapons[g.view.folder[f][i]].price)
                << f << " " << i;
        }
    }
}

TEST_F(WeaponClicks, HoverAHunterInTheCustomerWindow) {
    GameState& g = *g_;
    Shop& shop = g.shops[g.player_shop];
    const int hunter = 5;
    g.hunter_status[hunter].life = 10;
    g.hunter_status[hunter].state = 1;
    g.hunter_status[hunter].timer = 50;
    g.hunters[hunter].timer_start = 100;
    const int place_in_list = 2;
    const int before = shop.customer_list[place_in_list];
    shop.customer_list[place_in_list] = hunter;
    const GameWindow& w = place(0, 300, 120, 400);
    InputScript s;
    // Row 2 starts at kCustomerListTop plus two row heights, and 8 pixels further down lands
    // inside it.
    s.at(0).move(sx(w, 80), sy(w, kCustomerListTop + kCustomerRowHeight * place_in_list + 8));
    s.run(g, 1);
    EXPECT_EQ(g.view.hover_kind, 1);
    EXPECT_EQ(g.view.hover_id, hunter);
    InputScript t;
    t.at(0).move(sx(w, 80), sy(w, 30));
    t.run(g, 1);
    EXPECT_EQ(g.view.hover_id, kHoverCustomerSummary);
    // Puts back the customer that row held before the test overwrote it.
    shop.customer_list[place_in_list] = before;
}

}  // namespace
