/*
 * Turns the game state into what the customer window and the shop-front picture show, and changes
 * nothing: every function takes the state as const or works on plain numbers. The window side
 * reads the player's shop, its customer list and the hunters' status views to give the category
 * counts, one row per occupied place, the hover target and one hunter's detail panel. The
 * shop-front side fits the 650 x 518 picture into the window body, darkens it by hour and weather,
 * and places the walking figures from each hunter's street position and direction.
 */
#include "world/customer_view.h"

#include <algorithm>
#include <cmath>

#include "world/calendar.h"
#include "world/game_state.h"
#include "world/hunters.h"

namespace {

// The player's shop index is clamped, so an index out of range reads the nearest shop and never
// indexes past the array.
const Shop& player(const GameState& g) {
    return g.shops[std::clamp(g.player_shop, 0, kShopCount - 1)];
}

bool valid_hunter(int h) {
    return h >= 0 && h < kHunterSlots;
}

// The job is clamped to the job table, so a hunter with an odd job still gets the first or last
// job's sprite.
int job_sprite(const GameState& g, const Hunter& h) {
    return g.data.jobs[std::clamp(h.job, 0, kJobCount - 1)].sprite;
}

// Scales the remaining timer to a bar of the given width. For example, timer 300 of a start of 600
// in a 131-pixel box gives 65. A start of zero or less gives no bar, and a timer above its start
// is held to the full width.
int bar_of(int timer, int start, int width) {
    if (start <= 0) return 0;
    return std::clamp(static_cast<int>(static_cast<long long>(timer) * width / start), 0, width);
}

// Where the picture's street starts, in picture coordinates: the walking
// figures' rows are measured from here.
constexpr int kStreetTop = 370;

}  // namespace

// ---------------------------------------------------------------- window

CustomerCounts customer_counts(const GameState& g) {
    CustomerCounts c;
    const Shop& s = player(g);
    // The slot is -1 before the first day: the loop then fills only the live counts, and today's
    // and all shops' counts stay 0.
    const int d = record_day(g);
    for (int k = 0; k < 4; ++k) {
        c.now[k] = s.customers_now_by_category[k];
        if (d < 0) continue;
        c.today[k] = s.day_customers[d][k];
        for (int shop = 0; shop < kShopCount; ++shop)
            c.all_shops[k] += g.shops[shop].day_customers[d][k];
    }
    return c;
}

std::vector<CustomerRow> customer_rows(const GameState& g) {
    std::vector<CustomerRow> rows;
    const Shop& s = player(g);
    // Rows keep their list place, so an empty place leaves a gap on screen rather than moving the
    // rows below it up.
    for (int place = 0; place < kCustomerSlots; ++place) {
        const int i = s.customer_list[place];
        if (!valid_hunter(i)) continue;
        const Hunter& h = g.hunters[i];
        const HunterStatusView st = g.hunter_status[i];
        CustomerRow r;
        r.place = place;
        r.hunter = i;
        r.state = st.state;
        // A leaving hunter gets -1, the row's sign for no bar, instead of a width.
        r.bar = st.state == kHunterLeaving ? -1 : bar_of(st.timer, h.timer_start, 131);
        r.sprite = job_sprite(g, h);
        r.category = std::clamp(h.category, 0, 3);
        r.level = h.level;
        rows.push_back(r);
    }
    return rows;
}

int customer_content_height(const GameState& g) {
    const Shop& s = player(g);
    int highest = -1;
    // Scans from the bottom, so the first occupied place found is the lowest row on screen.
    for (int place = kCustomerSlots - 1; place >= 0; --place) {
        if (valid_hunter(s.customer_list[place])) {
            highest = place;
            break;
        }
    }
    // For example, with place 3 as the lowest occupied one this gives 20 * 3 + 112 = 172. An empty
    // list gives 20 * -1 + 112 = 92.
    return kCustomerRowHeight * highest + 112;
}

int customer_hover_at(const GameState& g, int cx, int cy) {
    (void)cx;
    // Rows start one pixel below the list top: cy 119 is place 0 and cy 139 is place 1. The band
    // from 110 to 118 between the header and the list is over nothing.
    if (cy < kCustomerHeaderHeight) return kHoverCustomerSummary;
    if (cy < kCustomerListTop + 1) return -1;
    const int place = (cy - kCustomerListTop - 1) / kCustomerRowHeight;
    if (place < 0 || place >= kCustomerSlots) return -1;
    const int h = player(g).customer_list[place];
    return valid_hunter(h) ? h : -1;
}

unsigned state_colour(int state) {
    switch (state) {
        case kHunterWaiting:
            return 0x00ff00;
        case kHunterShopping:
            return 0x0000ff;
        case kHunterClaiming:
            return 0xff0000;
        default:
            return 0;
    }
}

const char* state_word(int state) {
    switch (state) {
        case kHunterWaiting:
            return "waiting";
        case kHunterShopping:
            return "shopping";
        case kHunterClaiming:
            return "claiming";
        default:
            return "go out";
    }
}

// Returns the default detail, with shown false, for a bad index, a dead hunter or one that is
// leaving.
CustomerDetail customer_detail(const GameState& g, int i) {
    CustomerDetail d;
    if (!valid_hunter(i)) return d;
    const Hunter& h = g.hunters[i];
    const HunterStatusView st = g.hunter_status[i];
    if (st.life <= 0 || st.state == kHunterLeaving) return d;
    d.shown = true;
    d.sprite = job_sprite(g, h);
    d.category = std::clamp(h.category, 0, 3);
    d.level = h.level;
    d.state = st.state;
    d.bar = bar_of(st.timer, h.timer_start, 261);
    const int values[5] = {h.max_hp, h.attack, h.defence, h.agility, budget(h)};
    // Each statistic has its own scale: HP at a quarter pixel per point, attack, defence and
    // agility at three pixels, and the budget at one pixel per 1000. All are capped at 160 below,
    // so attack 60 gives 180 and is drawn as 160.
    const long long widths[5] = {h.max_hp / 4, h.attack * 3LL, h.defence * 3LL, h.agility * 3LL,
                                 budget(h) / 1000};
    for (int k = 0; k < 5; ++k) {
        d.value[k] = std::clamp(values[k], 0, 99999);
        d.bar_width[k] = static_cast<int>(std::clamp<long long>(widths[k], 0, 160));
    }
    // Uses the same quarter scale as the maximum HP bar, so the current HP lies over it at the
    // matching length.
    d.hp_now_width = std::clamp(h.hp / 4, 0, 160);
    return d;
}

std::string customer_summary_text() {
    return "現在の客数/本日の客数/他店を含めた本日の客数@";
}

// ------------------------------------------------------------- shop front

int shop_front_content_height(int body_w) {
    // Keeps the picture's 650:518 proportion. A body 325 wide gives 325 * 518 / 650 = 259.
    return std::max(0, body_w) * kShopFrontHeight / kShopFrontWidth;
}

ShopFrontFrame shop_front_frame(int body_w, int body_h, int scroll) {
    // A zero or negative size is raised to 1, so the divisions and the comparison below always see
    // a positive body.
    body_w = std::max(body_w, 1);
    body_h = std::max(body_h, 1);
    ShopFrontFrame f;
    // A body no taller than the picture scaled to its width only scrolls. A 650 x 400 body shows
    // the picture at scale 1, shifted up by the scroll.
    if (body_h <= shop_front_content_height(body_w)) {
        f.scale = double(body_w) / kShopFrontWidth;
        f.y = -scroll;
        return f;
    }
    // The larger of the two ratios makes the picture cover both sides. A 325 x 400 body has ratios
    // 0.5 and about 0.772, so the height decides it and the picture is about 502 wide.
    f.scale = std::max(double(body_w) / kShopFrontWidth, double(body_h) / kShopFrontHeight);
    // The overhang is split evenly, which gives a negative x. In the 325-wide example, (325 - 502)
    // / 2 = -88.
    f.x = (body_w - int(std::ceil(kShopFrontWidth * f.scale))) / 2;
    // Puts the picture's bottom edge, where the street is, on the body's bottom edge.
    f.y = body_h - int(std::ceil(kShopFrontHeight * f.scale));
    return f;
}

int shop_front_brightness(int tick, int weather) {
    int f = 255;
    // Dawn brightens from 55 at tick 4200 to 255 at 4800, and dusk falls from 255 at 10200 to 55
    // at 10800. Ticks before 4200 or past about 10800 fall outside 0..255 and are clamped, so
    // 11100 gives 0.
    if (tick < 4800) {
        f = (tick - 4200) / 3 + 55;
    } else if (tick >= 10200) {
        f = 255 - (tick - 10200) / 3;
    }
    f = std::clamp(f, 0, 255);
    // The weather darkens further: cloudy by a quarter, rain by a third, heavy rain by half. For
    // example, 155 in rain gives 103.
    switch (weather) {
        case 1:
            f = f * 3 / 4;
            break;
        case 2:
            f = f * 2 / 3;
            break;
        case 3:
            f = f / 2;
            break;
        default:
            break;
    }
    return f;
}

void rain_drop(int i, int* x, int* y) {
    // A small fixed sequence (a linear congruential walk) in place of
    // random draws, so that the picture never advances the game's numbers.
    unsigned v = 2166136261u ^ unsigned(i) * 16777619u;
    // Each drop depends only on its own index, through the unsigned, wrapping arithmetic above, so
    // x always falls in 0..649 and y in 0..517 with no state kept between calls.
    v = v * 1103515245u + 12345u;
    *x = int((v >> 8) % kShopFrontWidth);
    v = v * 1103515245u + 12345u;
    *y = int((v >> 8) % kShopFrontHeight);
}

void closed_sign_place(int exterior, int* x, int* y) {
    // Between the awning and the door of each shop size.
    static const int kSignY[5] = {337, 321, 340, 330, 343};
    *x = kShopFrontWidth / 2;
    *y = kSignY[std::clamp(exterior, 0, 4)];
}

ShopFrontView shop_front_view(const GameState& g) {
    ShopFrontView v;
    const Shop& s = player(g);
    // Five exteriors for sizes 0..4; a shop built larger keeps the grandest.
    v.exterior = std::clamp(s.shop_size_level, 0, 4);
    // Any construction under way replaces the exterior: a shop of size 0 or less gets the small
    // site picture and any larger one gets the large one.
    if (s.construction_days > 0)
        v.picture = s.shop_size_level <= 0 ? kPictureConstructionSmall : kPictureConstructionLarge;
    v.brightness = shop_front_brightness(g.tick, g.weather);
    // The sign shows only on the plain exterior, so no sign is drawn over a construction picture.
    v.closed_sign = s.closed_days == 1 && v.picture == kPictureExterior;
    v.rain_drops = g.weather == 2 ? 100 : g.weather == 3 ? 200 : 0;

    // n bounds the loop, so a count of zero skips it and the division by n below never runs with n
    // = 0.
    const int n = std::clamp(g.hunter_slots_used, 0, kHunterSlots);
    for (int i = 0; i < n; ++i) {
        const HunterStatusView st = g.hunter_status[i];
        // The street shows the hunters on their way to a shop or home.
        if (st.life <= 0 || (st.state != kHunterWalking && st.state != kHunterLeaving)) continue;
        // Figures far outside the street's range of -10..310 are not drawn.
        if (st.street_x < -10 || st.street_x > 310) continue;
        int base;
        // Frame bases 3, 0, 6 and 9 choose a group of three frames: the last 30 ticks of walking
        // into the player's shop, leaving, and walking in either direction.
        if (st.state == kHunterWalking && st.shop == g.player_shop && st.timer <= 30) {
            base = 3;
        } else if (st.state == kHunterLeaving) {
            base = 0;
        } else {
            base = st.street_dir == -1 ? 6 : 9;
        }
        StreetFigure f;
        // Advances one frame every 5 ticks and cycles through the group's three frames.
        f.frame = base + (std::max(st.timer, 0) / 5) % 3;
        f.sprite = job_sprite(g, g.hunters[i]);
        // Maps the street position to the picture, three pixels per unit rounded to an even count,
        // with 150 at x 324. Street 0 gives -126 and street 300 gives 774, past the picture's
        // 650-pixel width on both sides.
        f.x = 324 + ((3 * st.street_x - 450) / 2) * 2;
        // Rows spread by slot index as well as street_y. With n = 30, slot 9 and street_y 30, the
        // figure gets (12 + 30) * 30 / 30 = 42, which is 370 + 84 = 454.
        f.y = kStreetTop + 2 * static_cast<int>((4LL * i / 3 + n) * st.street_y / n);
        v.figures.push_back(f);
    }
    return v;
}
