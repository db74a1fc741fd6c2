#include "ui/story_triggers.h"

#include <algorithm>

#include "app/clock.h"
#include "company/medals.h"
#include "company/recruitment.h"
#include "company/workshop.h"
#include "tactics/catalogue.h"
#include "world/customers.h"
#include "world/game_state.h"
#include "world/hunters.h"
#include "world/presenter.h"

namespace {

// Window numbers of the play screen, as the story unlocks them.
enum StoryWindow {
    kVisitorsWindow = 0,
    kWeaponsWindow = 1,
    kShopWindow = 2,
    kApplicantsWindow = 3,
    kClerksWindow = 4,
    kCraftsmenWindow = 5,
    kCompanyWindow = 6,
    kLogWindow = 7,
    kFinanceWindow = 8,
    kTacticsWindow = 9,
    kGoalsWindow = 10,
    kMapToggle = 11,
};

void enable(GameState& g, std::initializer_list<int> windows) {
    for (int w : windows) g.view.window_enabled[w] = 1;
}

void help(GameState& g, int topic) {
    g.frontend->show_help(topic, 0);
}

// A department the story opens starts at level 1; one that has already grown
// (a rival's) keeps its level.
void open_department(Shop& s, int dept) {
    s.dept_level[dept] = std::max(s.dept_level[dept], 1);
}

// A department the story has just opened lists its tactics at once: the
// scene asks the player to choose one now, not from the next morning on.
void list_tactics_now(GameState& g) {
    refresh_tactic_availability(g, g.player_shop);
}

}  // namespace

void check_story_triggers(GameState& g) {
    if (g.game_mode != 0) return;
    const int hour = g.tick / kTicksPerHour;
    for (int event : kStoryEventList) {
        const EventDef& e = g.data.events[event];
        if (e.day != g.day || e.hour != hour) continue;
        // A game loaded from the autosave of this very hour has the event
        // still to play; one that has played it never plays it twice.
        if (g.story_done[event] != 0) continue;
        g.view.tooltips_on = 0;
        stop_game(g.view, kStopScene);
        g.frontend->play_scene(g, event);
        g.story_done[event] = 1;
        apply_story_event(g, event);
        if (g.view.stop_reason != kStopTutorialEnd) stop_game(g.view, kStopScene);
    }
    tell_pickaxe_quota_met(g);
}

void tell_pickaxe_quota_met(GameState& g) {
    if (g.game_mode != 0 || g.quota_met_told_month == g.month_index) return;
    const Shop& own = g.shops[g.player_shop];
    if (own.pickaxe_quota <= 0 || own.stock[kPickaxe] < own.pickaxe_quota) return;
    bool making = false;
    for (const StaffMember& m : g.staff)
        making |= m.state == kStaffEmployed && m.shop == g.player_shop && works_on(m, kPickaxe);
    if (!making) return;
    g.quota_met_told_month = g.month_index;
    stop_game(g.view, kStopScene);
    g.frontend->message_box(kPickaxeQuotaMetMessage, 0);
}

void apply_story_event(GameState& g, int event) {
    Shop& own = g.shops[0];
    switch (event) {
        case 22:
            enable(g, {kWeaponsWindow, kCraftsmenWindow});
            help(g, 0);
            break;
        case 23:
            own.weapon_state[kPickaxe] = kWeaponDeveloped;
            add_to_new_list(g, kPickaxe);
            own.pickaxe_quota = 30;
            enable(g, {kCompanyWindow});
            help(g, 1);
            break;
        case 24:
            g.growth = 20;
            for (int i = 0; i < 30; ++i) create_hunter(g, 1, -1);
            enable(g, {kVisitorsWindow, kShopWindow, kClerksWindow});
            break;
        case 26:
            help(g, 5);
            break;
        case 30:
            g.inspiration_setting = 100;
            own.inspiration_counter = 100;
            help(g, 3);
            break;
        case 31:
            enable(g, {kFinanceWindow});
            own.pickaxe_quota = 0;
            help(g, 7);
            break;
        case 32:
            for (int member : {2, 4})
                if (g.staff[member].shop < 0) hire(g, member, 0);
            own.pickaxe_quota = 0;
            enable(g, {kLogWindow});
            help(g, 6);
            break;
        case 33:
            enable(g, {kTacticsWindow});
            open_department(own, 0);
            own.mp = 50;
            list_tactics_now(g);
            help(g, 10);
            break;
        case 36:
            own.pickaxe_quota = 60;
            help(g, 4);
            enable(g, {kApplicantsWindow});
            break;
        case 37:
            for (Shop& s : g.shops) open_department(s, 2);
            list_tactics_now(g);
            help(g, 12);
            break;
        case 38:
            enable(g, {kMapToggle});
            g.growth = 100;
            help(g, 2);
            break;
        case 39:
            // The first rival opens its doors; its records were set up with
            // every shop's at the start and it has kept its staff since.
            g.shop_count = std::max(g.shop_count, 2);
            publicity(g, 1, 50, 100);
            for (int s = 0; s < g.shop_count && s < kShopCount; ++s) recount_stock(g, s);
            help(g, 9);
            break;
        case 40:
            for (Shop& s : g.shops)
                for (int dept : {1, 3, 4}) open_department(s, dept);
            list_tactics_now(g);
            help(g, 11);
            help(g, 13);
            help(g, 14);
            break;
        case 41:
            g.growth = 50;
            // The player leaves the tutorial with every window of the game,
            // the goals window too: the modes it opens race for goals.
            enable(g, {kGoalsWindow});
            help(g, 18);
            // The tutorial is over: no result screen, the game stays stopped,
            // and the save list shows the play-through as ended. What it
            // achieved goes into the records and may earn medals.
            g.victory_code = kTutorialClearedCode;
            stop_game(g.view, kStopTutorialEnd);
            if (g.profile != nullptr) {
                update_records(g, *g.profile);
                check_medals(g, *g.profile);
            }
            break;
        case 45:
            g.growth = 40;
            enable(g, {kApplicantsWindow});
            help(g, 8);
            break;
        default:
            break;  // a scene only
    }
}

bool tutorial_finished(const GameState& g) {
    return g.game_mode == 0 && g.victory_code == kTutorialClearedCode;
}
