#include "app/new_game.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "app/system_record.h"
#include "company/company_status.h"
#include "company/recruitment.h"
#include "company/staff.h"
#include "company/victory.h"
#include "company/workshop.h"
#include "core/random.h"
#include "tactics/summaries.h"
#include "ui/windows.h"
#include "world/calendar.h"
#include "world/customers.h"
#include "world/dungeons.h"
#include "world/event_log.h"
#include "world/game_state.h"
#include "world/hunters.h"
#include "world/shops.h"

namespace {

// The first sword, spear, axe and bow: known and stocked from the start.
constexpr int kFirstWeapons[4] = {0, 100, 200, 300};
constexpr int kLastFileSlot = 100;  // slots above it are generated afresh
constexpr int kKeptMember = 300;    // never regenerated, never levelled at a new game
constexpr int kStartStock = 50;
constexpr double kStartFunds = 3000000.0;
constexpr int kDungeonTime[12] = {1300, 1500, 1700, 1450, 1300, 1200,
                                  1150, 1100, 1050, 1000, 900,  1100};

// A member back on the job market: applies to a shop at once.
void enter_job_market(GameState& g, int member) {
    g.staff[member].state = kStaffSeeker;
    place_job_seeker(g, member);
}

void clear_window_lists(GameState& g) {
    for (int f = 0; f < kWeaponFolders; ++f) {
        g.view.folder_count[f] = 0;
        g.view.folder_height[f] = 40;
    }
    for (int f = 0; f < kStaffGroupings; ++f) {
        g.view.grouping_count[f] = 0;
        g.view.grouping_height[f] = 40;
    }
    std::fill(std::begin(g.view.production_line), std::end(g.view.production_line), -1);
    for (int f = 0; f < kPayGroupings; ++f) {
        g.view.pay_grouping_count[f] = 0;
        g.view.pay_grouping_height[f] = 40;
    }
}

void put_in_weapon_folder(GameState& g, int f, int weapon) {
    if (g.view.folder_count[f] >= kShopWeapons) return;
    g.view.folder[f][g.view.folder_count[f]++] = weapon;
    g.view.folder_height[f] = folder_height_for(g.view.folder_count[f]);
}

void count_down_away_members(GameState& g) {
    for (int i = kLastFileSlot + 1; i < kPoolSize; ++i) {
        StaffMember& m = g.staff[i];
        if (m.away_months <= 0) continue;
        m.away_months -= 1;
        if (m.away_months == 0) enter_job_market(g, i);
    }
}

void start_weapons(GameState& g) {
    for (Shop& s : g.shops) {
        for (int w : kFirstWeapons) {
            s.weapon_state[w] = kWeaponDeveloped;
            s.stock[w] = kStartStock;
        }
        s.weapon_state[kPickaxe] = kWeaponDeveloped;
    }
    g.view.production_line[0] = 0;
    for (int w : kFirstWeapons) put_in_weapon_folder(g, 1, w);
    if (g.game_mode != 0) put_in_weapon_folder(g, 1, kPickaxe);
}

void apply_difficulty(GameState& g) {
    const int d = g.difficulty;
    g.claim_rate = 80 + 20 * d;
    g.inspiration_setting = 150 - 10 * d;
    for (int s = 0; s < kShopCount; ++s) {
        if (s == g.player_shop) continue;
        Shop& shop = g.shops[s];
        if (d > 1) {
            for (int& pct : shop.extra_pct_f) pct += 6 * d - 3;
        }
        shop.stock_price = 10000 + 1000 * d;
    }
}

void player_start_funds(GameState& g) {
    if (g.game_mode == 0) return;
    Shop& own = g.shops[g.player_shop];
    own.funds = (4 - g.difficulty) * 1000000.0;
    if (g.difficulty == 0) {
        for (int& pct : own.extra_pct_f) pct += 5;
        own.funds = 5000000.0;
    }
}

void set_first_developers(GameState& g) {
    std::fill(std::begin(g.first_developer), std::end(g.first_developer), -1);
    for (int w : kFirstWeapons) g.first_developer[w] = 5;
    g.first_developer[kPickaxe] = 5;
}

void prepare_pool(GameState& g) {
    for (int i = 0; i < kPoolSize; ++i) {
        if (i == kKeptMember) continue;
        if (i > kLastFileSlot) generate_member(g, i);
        apply_experience(g, i);
        StaffMember& m = g.staff[i];
        if (i > kLastFileSlot && m.away_months == 1) {
            m.shop = -1;
            enter_job_market(g, i);
        }
    }
}

}  // namespace

void take_settings(GameState& g, const SystemRecord& sys) {
    g.screen_width = sys.screen_width;
    g.screen_height = sys.screen_height;
}

void reset_staff_pool(GameState& g) {
    for (StaffMember& m : g.staff) {
        m.stamina = m.eff_stamina;
        m.skill_a = m.eff_skill_a;
        m.skill_b = m.eff_skill_b;
        m.state = kStaffAway;
        m.shop = -1;
        for (int& t : m.reveal_threshold) t = random(g.rng, 100);
        m.reveal_threshold[random(g.rng, 4)] = 0;
        // The experience stays: the data reload just set it from the file's
        // level, which the member reaches later in the set-up.
        m.story_member = 0;
        m.pay_action = 0;
        m.months_employed = 0;
        for (auto& row : m.known) std::fill(std::begin(row), std::end(row), 0);
        m.motivation_drift = 0;
        m.streak = 0;
        m.days_worked = 0;
        m.service_timer = 0;
        m.days_off = 0;
        m.feat = 0;
        std::fill(std::begin(m.interest), std::end(m.interest), 0);
        m.stress = 0.0;
        m.job_hunts = 0;
        m.hp = 100.0;
        m.motivation = 100;
    }
}

void reset_game_state(GameState& g) {
    const int mode = g.game_mode;
    const int d = g.difficulty;

    clear_log(g);

    g.day = -1;
    g.days_played = 0;
    g.long_leave_count = 0;
    g.play_seconds = 0;
    g.victory_code = -1;
    std::fill(std::begin(g.goals), std::end(g.goals), 0);
    g.hunter_slots_used = 0;
    g.hunters_alive = 0;
    g.month_end_flag = 0;
    g.trend = 0;
    g.trend_days = 0;
    g.experience_rate = 100;
    g.talent_rate = 100;
    g.inspiration_setting = 100;
    g.claim_rate = 100;
    // The rivals' difficulty bonus below must spare the player's shop of this
    // mode, not that of the previous play-through.
    g.player_shop = mode_player_shop(mode);
    std::fill(std::begin(g.hunter_status.life), std::end(g.hunter_status.life), 0);
    // The population graph starts with this play-through.
    std::fill(std::begin(g.hunters_by_month), std::end(g.hunters_by_month), 0);
    std::fill(std::begin(g.hunter_deaths_by_month), std::end(g.hunter_deaths_by_month), 0);
    g.hunter_deaths = 0;

    std::copy(std::begin(kDungeonTime), std::end(kDungeonTime), g.dungeon_time);
    std::fill(std::begin(g.view.window_enabled), std::end(g.view.window_enabled), 1);
    std::fill(std::begin(g.story_done), std::end(g.story_done), 0);
    g.story_done[1] = 1;
    std::fill(std::begin(g.company_shares), std::end(g.company_shares), 500);
    std::fill(std::begin(g.company_share_price), std::end(g.company_share_price), 10000.0);

    for (int s = 0; s < kShopCount; ++s) init_shop(g, s);
    clear_window_lists(g);
    generate_dungeons(g);
    g.view.review_enabled = 1;
    count_down_away_members(g);
    start_weapons(g);
    for (Shop& s : g.shops) s.funds = kStartFunds;
    apply_difficulty(g);

    start_staff(g, mode);
    set_mode_goals(g, mode);

    player_start_funds(g);

    const int hunters = mode_starting_hunters(mode, d);
    for (int i = 0; i < hunters; ++i) create_hunter(g, random(g.rng, 2) + 1, -1);

    for (WeaponDef& w : g.data.weapons) w.price = int(w.base_price * (1 - 0.05 * d));
    scale_goals(g, d);
    set_first_developers(g);
    prepare_pool(g);
    for (int s = 0; s < kShopCount; ++s) recount_stock(g, s);

    day_rollover(g);

    for (int s = 0; s < kShopCount; ++s) update_staff_averages(g, s);
    reset_window_layout(g);
    g.view.tactic_filter = 5;
    g.view.drag = WindowDrag{};
}

void start_from_fresh_state(GameState& g) {
    auto fresh = make_game_state();
    fresh->rng = g.rng;  // seeded for this game by whoever set it up
    fresh->data = std::move(g.data);
    fresh->frontend = g.frontend;
    fresh->profile = g.profile;
    fresh->slot_list = g.slot_list;
    fresh->screen_width = g.screen_width;
    fresh->screen_height = g.screen_height;
    fresh->save_slot = g.save_slot;
    g = std::move(*fresh);
    // The pool and the shops take their file values from the tables again.
    apply_staff_file(g);
    apply_shop_file_values(g);
}

void new_game(GameState& g, int mode, int difficulty) {
    // Whatever an earlier play-through left in the record, this one starts
    // exactly where a game in a fresh process starts.
    start_from_fresh_state(g);
    // The set-up is nobody's play: its hires and its first rollover count
    // into no profile (a load sets the game up too, and would count them
    // again every time).
    SystemRecord* const profile = std::exchange(g.profile, nullptr);
    g.game_mode = mode;
    g.difficulty = difficulty;
    reset_staff_pool(g);
    reset_game_state(g);
    build_dungeon_map(g, true);
    g.profile = profile;
}

void prepare_play_through(GameState& g, int loaded) {
    // Every rollover since the set-up's own counts, and the save holds the
    // day: a loaded game has played as many as the saved one.
    g.days_played = g.day + 1;
    build_tactic_summaries(g);
    bonus_list(g);
    assign_names(g, loaded + 1);
    build_dungeon_map(g, false, g.screen_height);
    for (int s = 0; s < kShopCount; ++s) {
        Shop& shop = g.shops[s];
        // A loaded game goes on exactly as the saved one would have: the
        // work rates are rebuilt, but the improvement points they add each
        // day are not added once more, and the saved recognition stands.
        int improve_points[kShopWeapons];
        std::copy(std::begin(shop.improve_points), std::end(shop.improve_points), improve_points);
        compute_workforce(g, s);
        if (loaded == 0)
            std::copy(std::begin(improve_points), std::end(improve_points), shop.improve_points);
        compute_factors(g, s);
        if (loaded != 0) update_recognition(g, s);
        // Nor does the save keep the rotation groups the day's rollover gave.
        for (int i = 0; i < shop.staff_count; ++i)
            g.staff[shop.staff_list[i]].rotation_group = i % 12;
    }
}
