#include "app/clock.h"

#include "app/system_record.h"
#include "company/medals.h"
#include "company/review_view.h"
#include "company/settlement.h"
#include "company/victory.h"
#include "company/workshop.h"
#include "frontend/save_file.h"
#include "ui/story_triggers.h"
#include "ui/windows.h"
#include "world/calendar.h"
#include "world/customers.h"
#include "world/dungeons.h"
#include "world/game_state.h"
#include "world/hunters.h"
#include "world/presenter.h"

int day_end_victory_scan(GameState& g) {
    if (g.victory_code != -1 || g.game_mode <= 0) return 1;
    // The game stops while the result is shown; a player who plays on gets
    // it back at the speed it had.
    const int speed = g.view.running_speed;
    for (int shop = 0; shop < g.shop_count && shop < kShopCount; ++shop) {
        int kind = victory_check(g, shop);
        if (kind < 0) continue;
        g.victory_code = shop * 100 + kind;
        stop_game(g.view, kStopResult);
        const int accepted = g.frontend->confirm_victory(g);
        g.view.running_speed = speed;
        // The result screen has closed: the player's records and medals
        // take it in.
        if (g.profile != nullptr) {
            update_records(g, *g.profile);
            if (check_medals(g, *g.profile) > 0) save_system_record(*g.profile);
        }
        if (accepted == 1) {
            save_game(g, g.save_slot);
            return -1;
        }
    }
    return 1;
}

int run_tick(GameState& g) {
    collect_autosave(g);
    hunters_tick(g);
    customers_tick(g);
    workshop_tick(g);
    // The daily autosave: the frame only encodes the game, a background
    // writer does the file work.
    if (g.tick == kWorkStartTick) start_autosave(g, g.save_slot);
    if (g.tick % kTicksPerHour == 0) check_story_triggers(g);
    if (g.tick >= kWorkStartTick && g.tick <= kLastDungeonTick && g.tick % 100 == 0)
        explore_step(g);
    g.tick += 1;

    // The tutorial skips its first month-end prompt.
    if (g.tick == kMonthEndTick && g.day % kDaysPerMonth == kDaysPerMonth - 1 &&
        (g.game_mode != 0 || g.day > kDaysPerMonth)) {
        open_month_end_windows(g);
        g.frontend->month_end_prompt(g);
        propose_raises(g);
        g.frontend->month_end_prompt_done(g);
        g.frontend->play_sound(kSoundWindow);
    }

    if (g.tick >= kDayEndTick) {
        if (day_end_victory_scan(g) == -1) return -1;
        day_rollover(g);
        if (g.day % kDaysPerMonth == 0) {
            const int year = (g.day - 1) / kDaysPerYear, month = (g.month_index - 1) % 12;
            end_month_end_period(g);
            show_month_review(g, year, month, g.day);
            stop_game(g.view, kStopMonthStart);
            g.frontend->month_review(g, year, month, g.day);
            g.frontend->play_sound(kSoundMonthReview);
        }
    }
    return 1;
}

int play_pass(GameState& g, bool* draw_frame) {
    if (g.view.running_speed != 0 && run_tick(g) == -1) {
        *draw_frame = false;
        return -1;
    }
    *draw_frame = g.view.running_speed <= 0 || g.tick % g.view.running_speed == 0;
    return 1;
}
