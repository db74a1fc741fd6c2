// The tutorial's story played headless: every story event fires at its hour
// in order, plays its scene once through the front end, changes the game,
// and the last one finishes the tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/clock.h"
#include "app/simulator.h"
#include "app/system_record.h"
#include "tactics/catalogue.h"
#include "tests/support/scratch_folder_test.h"
#include "ui/story_triggers.h"
#include "world/game_state.h"
#include "world/presenter.h"

namespace {

// Remembers the scenes played and help topics opened, and what the game
// looked like when each scene began.
class RecordingFrontend : public Presenter {
public:
    struct Played {
        int scene, day, hour, running_speed;
    };
    std::vector<Played> scenes;
    std::vector<int> help;
    std::vector<std::string> messages;

    void play_scene(GameState& g, int scene) override {
        scenes.push_back({scene, g.day, g.tick / kTicksPerHour, g.view.running_speed});
    }
    void show_help(int topic, int force) override {
        if (force == 0) help.push_back(topic);
    }
    int message_box(const std::string& text, int) override {
        messages.push_back(text);
        return 1;
    }
};

class Tutorial : public ScratchFolderTest {
protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        system_record() = SystemRecord{};
    }
    std::unique_ptr<GameState> new_game(int mode, std::uint32_t seed) {
        auto g = make_game_state();
        g->frontend = &front_;
        g->profile = &system_record();  // records and medals go to the player's profile
        std::string error;
        EXPECT_EQ(sim_new_game(*g, mode, 0, seed, &error), 1) << error;
        return g;
    }

    RecordingFrontend front_;
};

// The story events in the order of their days and hours.
std::vector<int> scheduled_order(const GameState& g) {
    std::vector<int> order;
    for (int e : kStoryEventList)
        if (g.data.events[e].day < 336 * 99) order.push_back(e);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const EventDef &x = g.data.events[a], &y = g.data.events[b];
        return x.day != y.day ? x.day < y.day : x.hour < y.hour;
    });
    return order;
}

TEST_F(Tutorial, PlaysEveryStoryEventInOrderToTheEnd) {
    const std::uint32_t seed = 11;
    auto g = new_game(0, seed);
    const std::vector<int> expected = scheduled_order(*g);
    ASSERT_GE(expected.size(), 20u);
    for (int w = 0; w < kWindowCount; ++w) EXPECT_EQ(g->view.window_enabled[w], 0) << w;
    EXPECT_EQ(g->shop_count, 1);

    while (!tutorial_finished(*g) && g->day < 120) sim_run_day(*g, seed, true);

    ASSERT_TRUE(tutorial_finished(*g)) << "day " << g->day;
    std::vector<int> played;
    for (const auto& p : front_.scenes) {
        played.push_back(p.scene);
        const EventDef& e = g->data.events[p.scene];
        EXPECT_EQ(p.day, e.day) << p.scene;
        EXPECT_EQ(p.hour, e.hour) << p.scene;
        EXPECT_EQ(p.running_speed, 0) << "the game stops for scene " << p.scene;
    }
    EXPECT_EQ(played, expected);
    for (int e : expected) EXPECT_EQ(g->story_done[e], 1) << e;
    EXPECT_EQ(played.back(), kTutorialFinalEvent);
    EXPECT_EQ(g->victory_code, kTutorialClearedCode);

    // Every window is open to the player by the end.
    for (int w = 0; w < kWindowCount; ++w) EXPECT_EQ(g->view.window_enabled[w], 1) << w;
    EXPECT_EQ(g->shop_count, 2);
    EXPECT_EQ(g->growth, 50);
    EXPECT_EQ(g->shops[0].pickaxe_quota > 0 || g->day > 84, true);
    for (int d = 0; d < 5; ++d) EXPECT_GE(g->shops[0].dept_level[d], 1) << d;
    EXPECT_EQ(g->staff[2].shop, 0);
    EXPECT_EQ(g->staff[4].shop, 0);
    EXPECT_EQ(front_.help.back(), 18);

    // What the tutorial earned went into the records and the medals.
    const SystemRecord& r = system_record();
    std::string medals;
    for (int i = 0; i < kMedalCount; ++i)
        if (r.medal_earned[i] > 0) medals += " " + std::to_string(i) + ":" + g->data.medals[i].name;
    std::cout << "[ tutorial ] finished on day " << g->day << ", units sold "
              << r.mode_records[0][0] << ", customers " << r.mode_records[0][1]
              << "; medals:" << (medals.empty() ? " none" : medals) << "\n";
    EXPECT_GT(r.mode_records[0][1], 0);  // customers came
    // The first medal opens the free-market mode to the player.
    EXPECT_TRUE(r.medal_earned[0] == 0 || r.mode_unlocked[1] == 1);
}

TEST_F(Tutorial, AnEventPlaysOnceEvenWhenItsHourComesAgain) {
    auto g = new_game(0, 3);
    g->day = g->data.events[22].day;
    g->tick = g->data.events[22].hour * kTicksPerHour;
    check_story_triggers(*g);
    check_story_triggers(*g);  // a game loaded from this hour's autosave
    ASSERT_EQ(front_.scenes.size(), 1u);
    EXPECT_EQ(front_.scenes[0].scene, 22);
    EXPECT_EQ(g->view.window_enabled[1], 1);
    EXPECT_EQ(g->view.running_speed, 0);  // stays stopped after the scene
    EXPECT_EQ(front_.help, std::vector<int>{0});
}

TEST_F(Tutorial, OtherModesHaveNoStory) {
    auto g = new_game(1, 3);
    g->day = g->data.events[0].day;
    g->tick = g->data.events[0].hour * kTicksPerHour;
    check_story_triggers(*g);
    EXPECT_TRUE(front_.scenes.empty());
}

TEST_F(Tutorial, ThePlayerIsToldOnceAMonthWhenThePickaxesAreAllMade) {
    auto g = new_game(0, 5);
    apply_story_event(*g, 23);  // the mine's contract: 30 pickaxes a month
    Shop& own = g->shops[0];
    StaffMember& alde = g->staff[1];
    ASSERT_EQ(alde.shop, 0);
    ASSERT_EQ(alde.state, kStaffEmployed);
    alde.post = kPickaxe;
    g->view.running_speed = 64;

    struct Step {
        int stock, post, month;
        bool told;
    };
    const Step steps[] = {
        {29, kPickaxe, 0, false},  // one short
        {30, kPickaxe, 0, true},   // the quota is in: stop and say so
        {35, kPickaxe, 0, false},  // once a month only
        {40, 0, 1, false},         // next month, but nobody makes pickaxes
        {40, kPickaxe, 1, true},   // next month, still on pickaxes
    };
    for (const Step& s : steps) {
        own.stock[kPickaxe] = s.stock;
        alde.post = s.post;
        g->month_index = s.month;
        front_.messages.clear();
        g->view.running_speed = 64;
        tell_pickaxe_quota_met(*g);
        ASSERT_EQ(front_.messages.size(), s.told ? 1u : 0u) << s.stock << " " << s.month;
        if (!s.told) continue;
        EXPECT_EQ(front_.messages[0], kPickaxeQuotaMetMessage);
        EXPECT_EQ(g->view.running_speed, 0);
        EXPECT_EQ(g->view.stop_reason, kStopScene);
    }

    // No quota (the mine's inspection month), or another mode: nothing to tell.
    auto free_game = new_game(1, 5);
    front_.messages.clear();
    own.pickaxe_quota = 0;
    g->month_index = 2;
    tell_pickaxe_quota_met(*g);
    free_game->shops[0].stock[kPickaxe] = 500;
    for (StaffMember& m : free_game->staff)
        if (m.shop == 0 && m.role == kCraftsman) m.post = kPickaxe;
    tell_pickaxe_quota_met(*free_game);
    EXPECT_TRUE(front_.messages.empty());
}

TEST_F(Tutorial, ADepartmentTheStoryOpensListsItsTacticsAtOnce) {
    auto g = new_game(0, 5);
    ASSERT_EQ(g->view.tactic_list_count, 0);
    apply_story_event(*g, 33);  // the management department, MP 50: "choose one"
    ASSERT_GT(g->view.tactic_list_count, 0);
    for (int i = 0; i < g->view.tactic_list_count; ++i)
        EXPECT_EQ(tactic_department(g->view.tactic_list[i]), 0) << g->view.tactic_list[i];
    const int management = g->view.tactic_list_count;
    apply_story_event(*g, 37);  // the building department
    EXPECT_GT(g->view.tactic_list_count, management);
}

TEST(StoryEvents, EachChangeOnAFreshState) {
    auto g = make_game_state();
    g->game_mode = 0;
    for (int& w : g->view.window_enabled) w = 0;
    for (int& l : g->shops[0].dept_level) l = 0;
    g->shop_count = 1;
    g->shops[0].weapon_state[99] = kWeaponLocked;

    apply_story_event(*g, 23);
    EXPECT_EQ(g->shops[0].weapon_state[99], kWeaponDeveloped);
    EXPECT_EQ(g->shops[0].pickaxe_quota, 30);
    EXPECT_NE(
        std::find(g->view.new_weapon_list, g->view.new_weapon_list + g->view.new_weapon_count, 99),
        g->view.new_weapon_list + g->view.new_weapon_count);
    const int before = g->hunters_alive;
    apply_story_event(*g, 24);
    EXPECT_EQ(g->growth, 20);
    EXPECT_EQ(g->hunters_alive, before + 30);
    apply_story_event(*g, 33);
    EXPECT_EQ(g->shops[0].dept_level[0], 1);
    EXPECT_EQ(g->shops[0].mp, 50);
    g->shops[3].dept_level[2] = 4;
    apply_story_event(*g, 37);
    EXPECT_EQ(g->shops[0].dept_level[2], 1);
    EXPECT_EQ(g->shops[3].dept_level[2], 4);  // a grown department keeps its level
    apply_story_event(*g, 39);
    EXPECT_EQ(g->shop_count, 2);
    apply_story_event(*g, 36);
    EXPECT_EQ(g->shops[0].pickaxe_quota, 60);
    EXPECT_EQ(g->view.window_enabled[3], 1);
}

}  // namespace
