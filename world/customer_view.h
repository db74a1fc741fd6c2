// The customer window and the shop-front view, as the simulation sees them:
// the counts per category, the hunters now in the player's shop with their
// state bars, the detail panel of one hunter, and the street picture with
// its light, rain and walking figures. The screens in world/gui/ draw these.
#pragma once

#include <string>
#include <vector>

struct GameState;

constexpr int kHoverCustomerSummary = 10000;  // the window's header
constexpr int kCustomerListTop = 118;
constexpr int kCustomerRowHeight = 20;
constexpr int kCustomerHeaderHeight = 110;

// ---------------------------------------------------------------- window
struct CustomerCounts {
    int now[4] = {};        // in the shop now, by category
    int today[4] = {};      // the player's shop today
    int all_shops[4] = {};  // the five shops today
};
CustomerCounts customer_counts(const GameState& g);

// One occupied place of the shop's customer list.
struct CustomerRow {
    int place = 0;  // index in the customer list: the row's place on screen
    int hunter = 0;
    int state = 0;   // 1 waiting, 2 shopping, 3 claiming, 4 leaving
    int bar = -1;    // bar width of the 131-pixel box; -1 none (leaving)
    int sprite = 0;  // figure appearance of the hunter's job
    int category = 0;
    int level = 0;
};
std::vector<CustomerRow> customer_rows(const GameState& g);
// 20 x the highest occupied place + 112.
int customer_content_height(const GameState& g);
// What the pointer at content point (cx, cy + scroll) is over: the summary
// key, a hunter in the list, or -1.
int customer_hover_at(const GameState& g, int cx, int cy);

// State colours of a hunter's bar, 0xRRGGBB (leaving has none: 0).
unsigned state_colour(int state);
const char* state_word(int state);

struct CustomerDetail {
    bool shown = false;  // a living hunter that is not leaving
    int sprite = 0;
    int category = 0;
    int level = 0;
    int state = 0;
    int bar = -1;  // of 261 pixels; -1 none
    // hp, attack, defence, agility, budget
    int value[5] = {};
    int bar_width[5] = {};  // at most 160
    int hp_now_width = 0;   // the current HP drawn over the HP bar
};
CustomerDetail customer_detail(const GameState& g, int hunter);
std::string customer_summary_text();

// ------------------------------------------------------------- shop front
constexpr int kShopFrontWidth = 650;
constexpr int kShopFrontHeight = 518;

enum ShopPicture { kPictureExterior, kPictureConstructionSmall, kPictureConstructionLarge };

struct StreetFigure {
    int x = 0, y = 0;  // centre x and top y of the figure (32 x 32), in the 650 x 518 picture
    int sprite = 0;    // figure appearance
    int frame = 0;     // 0..11
};

struct ShopFrontView {
    ShopPicture picture = kPictureExterior;
    int exterior = 0;      // which of the five exteriors (the shop size, clamped)
    int brightness = 255;  // the picture is drawn in (f, f, f)
    bool closed_sign = false;
    int rain_drops = 0;  // 0, 100 or 200 of the fixed drop places
    std::vector<StreetFigure> figures;
};
ShopFrontView shop_front_view(const GameState& g);
// The window's contents: the picture as wide as the body.
int shop_front_content_height(int body_w);
// Where the picture lies in a window body of w x h scrolled by `scroll`. A
// body shorter than the contents shows the picture as wide as itself, moved
// by the scroll; a taller one is covered whole (no empty band), the street
// where the hunters walk on the body's bottom, centred across, what does not
// fit being the sky above and the ends of the street.
struct ShopFrontFrame {
    int x = 0, y = 0;  // the picture's corner, relative to the body's
    double scale = 1.0;
};
ShopFrontFrame shop_front_frame(int body_w, int body_h, int scroll);
int shop_front_brightness(int tick, int weather);
// Place of rain drop i (0..199): fixed, so the rain does not flicker and
// drawing never touches the game's random numbers.
void rain_drop(int i, int* x, int* y);
// Where the closed sign hangs on exterior k (0..4).
void closed_sign_place(int exterior, int* x, int* y);
