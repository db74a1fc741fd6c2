// The top bar's zones, its tooltip texts and the game-speed control. The
// bar is 96 pixels high: an information row (y 0..31) and a button row.
#pragma once

#include <string>

struct GameState;
struct PlayView;

// Tooltip ids of the bar (the frame key's id): 0..11 window buttons and
// title bars, 12 title, 13 option, 14 speed, 15 help, 20..27 the
// information boxes and the fame meter.
enum TopBarZone {
    kZoneTitle = 12,
    kZoneOption = 13,
    kZoneSpeed = 14,
    kZoneHelp = 15,
    kZoneDate = 20,
    kZoneFame = 27,
};

// What a press in the button row does.
enum class BarAction { None, Window, Title, Option, Faster, Play, Slower, Stop, Help };

struct BarHit {
    int zone;          // tooltip id, -1 when the pointer is over none
    BarAction action;  // for a left press
    int window;        // BarAction::Window: which window
};

// Where the bar's parts lie on a screen w logical pixels wide; the drawer
// and the hit test read the same places. Below 1024 pixels (a large
// interface scale) the information boxes close up and the right-hand
// buttons move to the edge; below 1200 the fame meter takes its short form.
constexpr int kInfoBoxCount = 7;
// Widths of the information boxes: date, clock, weather, shop state,
// trend, hunters, funds (tooltip ids 20..26 in that order).
constexpr int kInfoBoxWidths[kInfoBoxCount] = {180, 80, 65, 65, 65, 110, 180};
constexpr int kStoreRoomWarningWidth = 115;
struct TopBarLayout {
    int info_x[kInfoBoxCount];       // left edges of the information boxes
    int warning_x;                   // the store-room warning, between trend and hunters
    int fame_x;                      // the fame meter's panels start here
    bool fame_short;                 // the 104-pixel meter without its caption
    int fame_zone_x1, fame_zone_x2;  // the meter's hover zone and its panel
    int right;                       // the right-hand buttons lie at fixed distances left of this
};
TopBarLayout top_bar_layout(int screen_w);

// The zone under (x, y) on a screen w pixels wide. Locked window buttons
// are no zone.
BarHit top_bar_hit(const PlayView& v, int x, int y, int screen_w);
// Whether (x, y) is in the button row, where no window is hit-tested.
bool in_button_row(int x, int y, int screen_w);
// The tooltip text of a frame or bar id ("@" ends each line; empty: none).
std::string top_bar_tooltip(int id);
// The tooltip where nothing has one of its own (the open map): how to put
// the tooltips away again, which a new player would otherwise not find.
std::string map_tooltip();

// Speed buttons. Each plays the speed sound through the front end.
void speed_faster(GameState& g);
void speed_slower(GameState& g);
void speed_play(GameState& g);
void speed_stop(GameState& g);
// The keyboard's Space: stop when running, else play.
void speed_toggle(GameState& g);

// What the screen says while the game stands still: why it stopped and how
// to go on. Empty while it runs.
std::string stop_notice(const PlayView& v);

// Values the information row shows.
std::string date_text(int day);         // "%d年 %d月 %d日"
const char* weather_word(int weather);  // "晴天" ...
const char* trend_word(int trend);      // "なし" ...
// The shop-state word and the small number beside it (0: none drawn).
struct ShopStateText {
    const char* word;
    int number;
};
ShopStateText shop_state_text(const GameState& g);
// The warning the bar shows while the player's store room overflows
// ("倉庫超過 176"); empty while the stock fits.
std::string store_room_warning(const GameState& g);
// The day-light level of the map for a tick of the day (55 at 07:00,
// 255 from 08:00 to 17:00, falling to 0 after).
int daylight_level(int tick);
