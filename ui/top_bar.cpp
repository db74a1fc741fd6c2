/*
 * Lays out the top bar for a screen width, finds what the pointer is over, and supplies the bar's
 * tooltip, stop-notice and information-row texts plus the speed buttons. top_bar_layout is the one
 * source of positions: top_bar_hit and in_button_row both recompute it from the width, so hit
 * zones always match what is drawn. Every speed button but Stop goes through set_speed, which both
 * stores the setting and makes it the running speed.
 */
#include "ui/top_bar.h"

#include <algorithm>
#include <cstdio>

#include "app/asset_catalogue.h"
#include "world/game_state.h"
#include "world/presenter.h"

namespace {

// Indexed by tooltip id 0..15, so entries 12..15 belong to the title, option, speed and help
// zones.
constexpr const char* kTooltips[16] = {
    "来客状況@各店の来客状況、自店客の詳細を表示@",
    "武器一覧@生産可能な武器の一覧@ドラッグ＆ドロップ＞フォルダ整理@職人にドロップ＞シフト変更@",
    "店舗風景@お店の前の状況@",
    "求人一覧@従業員募集に応募してきた人材の一覧@クリック＞内定/キャンセル@",
    "店員一覧@ドラッグ＆ドロップ＞シフト変更@",
    "職人一覧@武器or開発一覧にドロップ＞シフト変更@",
    "会社情報@自社のステータス@",
    "ログ一覧@最近の出来事を表示@",
    "収支情報@年月日毎の収支状況@",
    "経営戦術一覧@クリック＞使用予約/キャンセル@",
    "経営目標@勝利条件や状況@",
    "マップ表示@全てのウィンドウを表示/非表示を切り替えて@マップを見やすくします@",
    "ゲーム終了@クリックで現在の状態をセーブし、終了します@",
    "コンフィグ@ウィンドウサイズやBGM音量等を変更@",
    "ゲームスピード@クリックでゲームスピードを変更@",
    "ヘルプ@ヘルプメニューを開きます@",
};
// Reached through top_bar_tooltip as id - 20, so entry 7 is the fame meter's id 27.
constexpr const char* kInfoTooltips[8] = {
    "現在の日付@", "現在の時刻@",   "今日の天気、天気が悪いと客が増える@",
    "営業状態@",   "現在の流行@",   "ゾルベランにいる冒険者の数@",
    "自社の資金@", "会社の知名度@",
};

// The clamp keeps speed_slower from ever reaching 0: from 1, 1 / 2 = 0 clamps back to 1, and
// doubling 64 stays 64. Copying the setting into running_speed also resumes a stopped game, since
// 0 there means stopped.
void set_speed(GameState& g, int setting) {
    g.view.speed_setting = std::clamp(setting, 1, 64);
    g.view.running_speed = g.view.speed_setting;
    g.frontend->play_sound(kSoundConfirm);
}

}  // namespace

// With w = 1100 the wide spacing applies but fame_short is true and the meter's zone ends at x =
// 724; with w = 900, right is 916, so buttons measured from it shift 16 pixels past the edge.
TopBarLayout top_bar_layout(int w) {
    if (w < 1024) {
        // 960 pixels hold it all with 8 pixels between the boxes; the
        // right-hand buttons give up 16 of their 24-pixel margin.
        return {{8, 196, 284, 357, 430, 626, 744}, 503, 588, true, 580, 694, w + 16};
    }
    // The long meter reaches x = 920, where the help button of a screen
    // narrower than 1200 pixels already stands.
    const bool fame_short = w < 1200;
    return {
        {15, 225, 325, 410, 500, 695, 830}, 575, 608, fame_short, 600, fame_short ? 724 : 920, w};
}

bool in_button_row(int x, int y, int w) {
    return y >= 33 && y <= 95 && x < top_bar_layout(w).right - 20;
}

BarHit top_bar_hit(const PlayView& v, int x, int y, int w) {
    const TopBarLayout l = top_bar_layout(w);
    // Box i yields zone 20 + i, so the date box is 20 and funds is 26.
    if (y >= 5 && y <= 25)
        for (int i = 0; i < kInfoBoxCount; ++i)
            if (x >= l.info_x[i] && x <= l.info_x[i] + kInfoBoxWidths[i])
                return {kZoneDate + i, BarAction::None, -1};
    // Tested before the button row because the meter's zone (y 32..96) overlaps it; over the
    // meter, fame wins.
    if (y >= 32 && y <= 96 && x >= l.fame_zone_x1 && x <= l.fame_zone_x2)
        return {kZoneFame, BarAction::None, -1};
    if (!in_button_row(x, y, w)) return {-1, BarAction::None, -1};
    const int r = l.right;
    // Right-hand buttons are found by distance from right, nearest first: with right = 1280 and x
    // = 1200, 1200 > 1220 fails and 1200 > 1170 holds, so it is Option.
    if (x > r - 60) return {kZoneTitle, BarAction::Title, -1};
    if (x > r - 110) return {kZoneOption, BarAction::Option, -1};
    if (x > r - 140) return {kZoneSpeed, BarAction::Faster, -1};
    if (x > r - 176) return {kZoneSpeed, BarAction::Play, -1};
    if (x > r - 194) return {kZoneSpeed, BarAction::Slower, -1};
    if (x > r - 230) return {kZoneSpeed, BarAction::Stop, -1};
    if (x > r - 280) return {kZoneHelp, BarAction::Help, -1};
    // Window buttons are 48 pixels wide from x = 0. The x >= 0 test matters because integer
    // division truncates toward zero, making x = -40 give i = 0.
    const int i = x / 48;
    if (x >= 0 && i < kWindowCount && v.window_enabled[i]) return {i, BarAction::Window, i};
    return {-1, BarAction::None, -1};
}

std::string top_bar_tooltip(int id) {
    // Ids 16..19 and anything past 27 fall through to an empty text.
    if (id >= 0 && id < 16) return kTooltips[id];
    if (id >= 20 && id <= 27) return kInfoTooltips[id - 20];
    return {};
}

std::string map_tooltip() {
    return "右クリックでヘルプ表示をオフにします@";
}

void speed_faster(GameState& g) {
    set_speed(g, g.view.speed_setting * 2);
}
void speed_slower(GameState& g) {
    set_speed(g, g.view.speed_setting / 2);
}
void speed_play(GameState& g) {
    set_speed(g, g.view.speed_setting);
}
void speed_stop(GameState& g) {
    stop_game(g.view, kStopByPlayer);
    g.frontend->play_sound(kSoundConfirm);
}
void speed_toggle(GameState& g) {
    // running_speed 0 is the stopped state; play restores the last setting.
    if (g.view.running_speed == 0)
        speed_play(g);
    else
        speed_stop(g);
}

std::string stop_notice(const PlayView& v) {
    if (v.running_speed != 0) return {};
    switch (v.stop_reason) {
        case kStopMonthEnd:
            return "月末です。店員と職人の給与を決めたら、スペースキーか再生ボタンで再開します";
        case kStopMonthStart:
            return "新しい月が始まりました。スペースキーか再生ボタンで営業を再開します";
        case kStopReview:
            return "月報を見るあいだ止めています。スペースキーか再生ボタンで再開します";
        case kStopScene:
            return "お話のあとで止めています。スペースキーか再生ボタンで再開します";
        case kStopTutorialEnd:
            return "チュートリアル完了！右上の「title」からタイトルへ戻れます";
        case kStopResult:
            return "結果発表のあいだ止めています";
        default:
            return "一時停止中です。スペースキーか再生ボタンで再開します";
    }
}

std::string date_text(int day) {
    // Months are 28 days and years 336. Day 365: 365 / 336 = 1, year 201; 365 / 28 = 13, 13 % 12 +
    // 1 = month 2; 365 % 28 + 1 = day 2. Negative days are raised to 0 first.
    day = std::max(day, 0);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d年 %d月 %d日", day / 336 + 200, (day / 28) % 12 + 1,
                  day % 28 + 1);
    return buf;
}

const char* weather_word(int weather) {
    static const char* const kWords[4] = {"晴天", "曇天", "雨天", "豪雨"};
    // Out-of-range values show the nearest end word instead of indexing past the table.
    return kWords[std::clamp(weather, 0, 3)];
}

const char* trend_word(int trend) {
    static const char* const kWords[10] = {"なし", "狩人", "神怒", " 剣 ", " 槍 ",
                                           " 斧 ", " 弓",  "強さ", "格好", "買得"};
    return kWords[std::clamp(trend, 0, 9)];
}

ShopStateText shop_state_text(const GameState& g) {
    const Shop& s = g.shops[g.player_shop];
    // Only the last digit of the remaining days is shown: 12 days shows 2.
    if (s.construction_days >= 1) return {"工事中", s.construction_days % 10};
    if (s.closed_days > 0) return {g.day % 7 == s.weekly_holiday ? "定休" : "臨休", 0};
    if (s.sale_ratio == 100) return {"営業", 0};
    // The number is the percentage off: a sale ratio of 80 shows 20.
    return {"割引", 100 - s.sale_ratio};
}

std::string store_room_warning(const GameState& g) {
    const Shop& s = g.shops[g.player_shop];
    if (s.total_stock <= s.warehouse_capacity) return "";
    return "倉庫超過 " + std::to_string(s.total_stock - s.warehouse_capacity);
}

int daylight_level(int t) {
    // The light rises one level every 3 ticks from 55 at tick 4200, so tick 4500 gives 155 and
    // 4800 reaches 255.
    if (t <= 4799) return std::clamp((t - 4200) / 3 + 55, 0, 255);
    if (t <= 10199) return 255;
    // After tick 10200 it falls one level per 3 ticks; at tick 10965, fall is 255 and the level is
    // 0.
    const int fall = (t - 10200) / 3;
    return fall > 254 ? 0 : 255 - fall;
}
