/*
 * Draws and handles the applicant window and the clerk and craftsman windows, the last two sharing
 * one implementation keyed by role, plus the member status panel used as their tooltip. Each
 * window builds a layout in content coordinates from a view struct: applicant_layout or
 * staff_layout. Drawing shifts that layout by the area origin minus the scroll, and input adds the
 * scroll to the pointer's y, so both test identical rects. Tabs stay fixed above kFixedTop while
 * the rest is clipped and scrolls. Staff are moved by pick_up on a press and staff_drop on the
 * release, which share g.view.carried_item and carry_kind.
 */
#include "company/gui/staff_windows.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/toolkit.h"
#include "app/icon_numbers.h"
#include "company/applicant_list.h"
#include "company/pay.h"
#include "company/recruitment.h"
#include "company/staff_moves.h"
#include "company/staff_view.h"
#include "kit/kit.h"
#include "ui/play_input.h"
#include "world/game_state.h"
#include "world/sounds.h"

namespace {

constexpr int kTabTop = 7;
constexpr int kTabHeight = 31;  // 7 <= cy <= 37
// Tabs repeat every 36 pixels but are drawn 34 wide, leaving a 2-pixel gap between them that
// belongs to no tab.
constexpr int kTabWidth = 36;
constexpr int kTabLeft = 6;
// Square cell size; seven columns make a 280-pixel grid.
constexpr int kCell = 40;
constexpr int kColumns = 7;
constexpr int kListTop = 44;  // applicant groups start here
constexpr int kGroupHeader = 30;
// 40 below kFixedTop, leaving room for the craftsman hours band (38 to 78).
constexpr int kFolderTop = 78;  // staff folders start here
constexpr int kFolderHeader = 35;
constexpr int kFolderGap = 4;
constexpr int kFixedTop = 38;  // below this the contents scroll

}  // namespace

// For example, tab 2 spans x 78 to 112 and y 7 to 38.
Rect staff_tab_rect(int tab) {
    return {kTabLeft + kTabWidth * tab, kTabTop, kTabWidth - 2, kTabHeight};
}

// The two arrows adjoin at x = 285: a negative step gives the left (slower) one, any other step
// the right one.
Rect workshop_hours_arrow(int step) {
    return step < 0 ? Rect{241, 41, 44, 37} : Rect{285, 41, 45, 37};
}

namespace {

// Converts a colour integer from the views straight into kit::Color.
kit::Color colour_of(int rgb) {
    return kit::Color(rgb);
}

// Dark text on the light body needs no shadow: one blit instead of two.
void plain_text(int x, int y, const std::string& text, kit::Color colour) {
    kit::draw_text(x, y, text, colour, font(2));
}

constexpr kit::Color kTabFill = kit::rgb(186, 160, 118), kTabSelected = kit::rgb(62, 58, 96);
constexpr kit::Color kEdge = kit::rgb(110, 84, 52), kStrip = kit::rgb(52, 86, 168),
                     kStripEdge = kit::rgb(140, 170, 230);

// The tab drawn under (cx, cy); the gaps between tabs belong to none.
int tab_at(int cx, int cy, int tabs) {
    // Callers pass the number of tabs to test; the staff windows pass one more than kStaffTabs to
    // include the pay toggle.
    for (int t = 0; t < tabs; ++t) {
        if (staff_tab_rect(t).contains(cx, cy)) return t;
    }
    return -1;
}

void draw_tab(const ContentArea& a, int t, const char* label, bool selected, bool hot) {
    const Assets& as = assets();
    const Rect r = staff_tab_rect(t).moved(a.x, a.y);
    // Selected tabs take the dark fill; a hovered tab gets an extra red inner frame.
    draw_flat_box(r.x, r.y, r.w, r.h, selected ? kTabSelected : kTabFill, kEdge);
    if (hot)
        kit::draw_box(r.x + 1, r.y + 1, r.right() - 1, r.bottom() - 1, kit::rgb(255, 80, 80),
                      false);
    const int w = kit::text_width(label, font(2));
    // A selected label drops one pixel and turns yellow.
    draw_text(r.x + (r.w - w) / 2, r.y + 8 + (selected ? 1 : 0), label,
              selected ? kit::rgb(255, 255, 160) : as.white, as.black, 2);
}

// The body below the fixed tab row, where the scrolling contents go.
void clip_below_tabs(const ContentArea& a, int top) {
    // Clips from top down to the area's bottom so scrolled contents never cover the fixed rows;
    // each draw function restores the body clip when done.
    kit::set_clip(a.x, a.y + top, a.x + a.width, a.y + a.height);
}

// A member's icon in a 40 x 40 cell: portrait, the shown value, marks. The
// folder behind has already been filled, so a cell costs three blits.
void draw_member(int x, int y, int appearance, const std::string& value, int value_colour, bool dim,
                 bool highlight) {
    const Assets& as = assets();
    // The highlight fill goes under the portrait, so it shows around it.
    if (highlight)
        kit::draw_box(x + 1, y + 1, x + kCell - 2, y + kCell - 2, kit::rgb(255, 236, 120), true);
    // The tint is reset to white right after the portrait; leaving it set would tint every later
    // blit.
    if (dim) kit::set_tint(140, 140, 160);
    kit::draw_image_stretched(portrait(appearance), x + 4, y - 4, x + 36, y + 28);
    if (dim) kit::set_tint(255, 255, 255);
    // The value is right-aligned 4 pixels inside the cell and drawn 15 above its bottom.
    const int w = kit::text_width(value, font(2));
    // Plain values in dark ink; the pale satisfaction colours need a shadow.
    if (value_colour >= 0) {
        draw_text(x + kCell - 4 - w, y + kCell - 15, value, colour_of(value_colour), as.black, 2);
    } else {
        plain_text(x + kCell - 4 - w, y + kCell - 15, value, kit::rgb(40, 28, 16));
    }
}

void draw_icon_centred(int icon_index, int cx, int cy, double scale) {
    // Negative or too-large indexes, such as -1 from header_icon, draw nothing.
    if (icon_index < 0 || icon_index >= catalogue::kIconCount) return;
    kit::draw_image_rotated(assets().icons[icon_index], cx, cy, scale, 0.0);
}

// ============================================================ applicants

struct ApplicantCell {
    // Cell rect in content coordinates (before scrolling) and the member id used for hover and
    // offers.
    Rect r;
    int member;
};
// One box per applicant group: its header strip and the grid cells under it.
struct ApplicantGroupBox {
    int role;
    Rect header;
    std::vector<ApplicantCell> cells;
};
// groups and boxes share indexes, so the drawer reads each box's icons from groups[i].
struct ApplicantLayout {
    std::vector<ApplicantGroup> groups;
    std::vector<ApplicantGroupBox> boxes;
    int height = 0;
};

ApplicantLayout applicant_layout(const GameState& g) {
    ApplicantLayout l;
    l.groups = applicant_groups(g);
    int y = kListTop;
    for (const ApplicantGroup& grp : l.groups) {
        ApplicantGroupBox box;
        box.role = grp.role;
        box.header = {4, y, kColumns * kCell, kGroupHeader};
        y += kGroupHeader;
        for (std::size_t i = 0; i < grp.icons.size(); ++i)
            box.cells.push_back(
                {grid_cell(4, y, kColumns, kCell, kCell, int(i)), grp.icons[i].member});
        // An empty group still reserves one row for its message. Eight icons take two rows (80
        // pixels), so the next header starts 30 + 80 + 4 = 114 below this one.
        const int rows = grp.icons.empty() ? 1 : (int(grp.icons.size()) + kColumns - 1) / kColumns;
        y += rows * kCell + kFolderGap;
        l.boxes.push_back(std::move(box));
    }
    // The total includes an 8-pixel bottom margin and becomes the scrollable height.
    l.height = y + 8;
    return l;
}

// The label order matches the tab index passed to press_applicant_tab.
constexpr const char* kApplicantTabLabels[kApplicantTabs] = {"LV",   "HP",   "客製", "接開",
                                                             "特性", "根性", "賃金"};

}  // namespace

int draw_applicant_window(const GameState& g, const ContentArea& a) {
    const Assets& as = assets();
    const ApplicantLayout l = applicant_layout(g);
    // Highlights are drawn only when hover_kind is 4.
    const bool hovering = g.view.hover_kind == 4;
    for (int t = 0; t < kApplicantTabs; ++t)
        draw_tab(a, t, kApplicantTabLabels[t], t == g.view.applicant_tab,
                 hovering && g.view.hover_id == kHoverApplicantTab + t);

    // Tabs are drawn before clipping, so they stay fixed while the list scrolls.
    clip_below_tabs(a, kFixedTop);
    const int ox = a.x, oy = a.y - a.scroll;
    for (std::size_t gi = 0; gi < l.boxes.size(); ++gi) {
        const ApplicantGroupBox& box = l.boxes[gi];
        const ApplicantGroup& grp = l.groups[gi];
        const Rect h = box.header.moved(ox, oy);
        draw_flat_box(h.x, h.y + 2, h.w, h.h - 4, kStrip, kStripEdge);
        draw_icon_centred(box.role == kCraftsman ? icon::kRoleCraftsman : icon::kRoleClerk,
                          h.x + 14, h.y + 15, 1.0);
        const std::string title = std::string(box.role == kCraftsman ? "職人" : "店員") +
                                  "の応募者 " + std::to_string(grp.icons.size()) + "人";
        draw_text(h.x + 28, h.y + 7, title, as.white, as.black, 2);
        // The same row count as applicant_layout, so the light body exactly backs the cell grid.
        const int rows = grp.icons.empty() ? 1 : (int(grp.icons.size()) + kColumns - 1) / kColumns;
        kit::draw_box(h.x, h.bottom(), h.right(), h.bottom() + rows * kCell,
                      kit::rgb(246, 240, 222), true);
        if (grp.icons.empty()) {
            plain_text(h.x + 10, h.bottom() + 12, "今日の応募者はいません", kit::rgb(90, 80, 60));
        }
        for (std::size_t i = 0; i < box.cells.size(); ++i) {
            const ApplicantIcon& icon = grp.icons[i];
            const Rect r = box.cells[i].r.moved(ox, oy);
            // Cells wholly outside the visible area are skipped before any drawing.
            if (r.bottom() < a.y || r.y > a.y + a.height) continue;
            // An offered applicant shows 内定 where its value stands (the
            // value is still on its panel).
            draw_member(r.x, r.y, icon.appearance, icon.offered ? "" : icon.value, -1, false,
                        false);
            kit::draw_image(
                as.icons[icon.role == kCraftsman ? icon::kRoleCraftsman : icon::kRoleClerk],
                r.x + 1, r.y + 1);
            if (icon.offered) {  // the offer: a red inner frame and a 内定 strip
                kit::draw_box(r.x + 2, r.y + 2, r.right() - 3, r.bottom() - 3, kit::rgb(230, 0, 0),
                              false);
                kit::draw_box(r.x + 3, r.y + 3, r.right() - 4, r.bottom() - 4, kit::rgb(230, 0, 0),
                              false);
                kit::draw_box(r.x + 3, r.bottom() - 17, r.right() - 4, r.bottom() - 3,
                              kit::rgb(230, 0, 0), true);
                kit::draw_text(r.x + (r.w - 28) / 2, r.bottom() - 17, "内定", as.white, font(2));
            }
            // A white frame marks the hovered applicant.
            if (hovering && g.view.hover_id == icon.member)
                kit::draw_box(r.x, r.y, r.right() - 1, r.bottom() - 1, kit::rgb(255, 255, 255),
                              false);
        }
    }
    restore_body_clip(a);
    return l.height;
}

void applicant_window_input(GameState& g, const ContentPointer& p) {
    // Tabs are fixed, so they are tested in unscrolled pointer coordinates and before anything
    // else.
    const int t = tab_at(p.x, p.y, kApplicantTabs);
    if (t >= 0) {
        set_hover(g, kHoverApplicantTab + t);
        // The sound plays only when press_applicant_tab reports a change.
        if (p.pressed && press_applicant_tab(g, t)) play_effect(kSoundSelect);
        return;
    }
    if (p.y < kFixedTop) return;
    // The layout is rebuilt on each call, so hit-tests follow the current applicant list.
    const ApplicantLayout l = applicant_layout(g);
    // Converts to content coordinates to match the layout rects.
    const int cy = p.y + p.scroll;
    for (const ApplicantGroupBox& box : l.boxes) {
        if (box.header.contains(p.x, cy)) {
            // Group headers hover as kHoverApplicantGroup plus the group's role.
            set_hover(g, kHoverApplicantGroup + box.role);
            return;
        }
        for (const ApplicantCell& c : box.cells) {
            if (!c.r.contains(p.x, cy)) continue;
            set_hover(g, c.member);
            if (p.pressed) toggle_offer(g, c.member);  // plays its own sound
            return;
        }
    }
}

std::string applicant_window_tooltip(const GameState& g, int id) {
    return applicant_tooltip(g, id);
}

void draw_applicant_tooltip(const GameState& g, int id, int mx, int my) {
    // Ids below kPoolSize are member ids and get the status panel; any other id is a help text.
    if (id >= 0 && id < kPoolSize) {
        draw_status_panel(g, id, mx, my);
        return;
    }
    help_tooltip(applicant_tooltip(g, id), 1);
}

// ======================================================= clerks, craftsmen

namespace {

struct FolderBox {
    Rect area;    // the whole folder: a drop anywhere in it counts
    Rect header;  // column 0
    Rect remove;  // the delete mark of an empty line (w = 0 when none)
    std::vector<Rect> cells;
};
// Holds the view alongside the rects, so drawing and input use one snapshot with boxes[i] matching
// view.folders[i].
struct StaffLayout {
    StaffWindowView view;
    std::vector<FolderBox> boxes;
    Rect hours;  // the fixed band below the tabs with the working hours
    Rect arrows_down, arrows_up;
    int height = 0;
};

StaffLayout staff_layout(const GameState& g, int role, int body_width) {
    StaffLayout l;
    l.view = staff_window_view(g, role);
    // The band is 40 high for craftsmen, whose rows carry the hours bar and arrows, and 36 for
    // clerks.
    l.hours = {0, kFixedTop, body_width, role == kCraftsman ? 40 : 36};
    if (role == kCraftsman) {
        l.arrows_down = workshop_hours_arrow(-1);
        l.arrows_up = workshop_hours_arrow(+1);
    }
    int y = kFolderTop;
    for (const StaffFolder& f : l.view.folders) {
        FolderBox box;
        const int h = folder_height_for(f.count());
        // Spans the header column plus seven cell columns: 320 pixels wide.
        box.area = {0, y, kCell * (kColumns + 1), h};
        box.header = {0, y, kCell, kFolderHeader};
        // The delete mark sits only on deletable folders, near the right edge (x 301 to 320).
        if (f.deletable) box.remove = {301, y + 8, 19, 19};
        for (int i = 0; i < f.count(); ++i)
            box.cells.push_back(grid_cell(kCell, y, kColumns, kCell, kCell, i));
        l.boxes.push_back(std::move(box));
        // Folders stack with a 4-pixel gap; the next starts after this one's height.
        y += h + kFolderGap;
    }
    l.height = y + 8;
    return l;
}

constexpr const char* kClerkTabLabels[kStaffTabs] = {"HP",   "LV",   "客捌", "接客",
                                                     "月給", "社会", "満足"};
constexpr const char* kCraftsmanTabLabels[kStaffTabs] = {"HP",   "LV",   "製造", "開発",
                                                         "月給", "社会", "満足"};

// Targets are clamped to 0–3, so an out-of-range target takes an end icon. Other kinds return -1,
// which draw_icon_centred ignores.
int header_icon(const StaffFolder& f) {
    switch (f.kind) {
        case kFolderCounter:
            return icon::kCategories[std::clamp(f.target, 0, 3)];
        case kFolderPay: {
            static constexpr int kPay[4] = {icon::kStaffWage, icon::kPayRaise, icon::kPayCut,
                                            icon::kDismissal};
            return kPay[std::clamp(f.target, 0, 3)];
        }
        case kFolderNewWeapons:
            return icon::kNewWeapons;
        default:
            return -1;
    }
}

// Pay folders are tinted by their target (clamped to 0–3), the new-weapon folder is green, and all
// others are beige.
kit::Color folder_colour(const StaffFolder& f) {
    if (f.kind == kFolderPay) {
        static constexpr kit::Color kPay[4] = {kit::rgb(228, 222, 204), kit::rgb(206, 222, 255),
                                               kit::rgb(255, 226, 200), kit::rgb(255, 196, 196)};
        return kPay[std::clamp(f.target, 0, 3)];
    }
    if (f.kind == kFolderNewWeapons) return kit::rgb(222, 246, 214);
    return kit::rgb(228, 222, 204);
}

// Clerks show fixed shop hours. Craftsmen show the workshop's end time, next week's end when it
// changes, a bar and the two arrows.
void draw_hours(const GameState& g, const ContentArea& a, const StaffLayout& l) {
    const Assets& as = assets();
    const int x = a.x, y = a.y;
    draw_panel(x + 4, y + 40, 232, 34, 3);
    if (l.view.role == kClerk) {
        draw_icon_centred(icon::kClock, x + 18, y + 57, 1.0);
        draw_text(x + 32, y + 49, "営業時間  8:00 ～ 17:00", as.white, as.black, 2);
        return;
    }
    const WorkingHours& h = l.view.hours;
    char text[64];
    // Minutes are zero-padded: an end of 17 and 5 prints 17:05.
    std::snprintf(text, sizeof text, "工房  8:00 ～ %d:%02d", h.end_hour, h.end_minute);
    draw_icon_centred(icon::kClock, x + 18, y + 52, 1.0);
    draw_text(x + 32, y + 44, text, as.white, as.black, 2);
    if (h.trend != 0) {
        std::snprintf(text, sizeof text, "来週 %d:%02d", h.next_end_hour, h.next_end_minute);
        draw_text(x + 160, y + 44, text,
                  h.trend < 0 ? kit::rgb(255, 150, 150) : kit::rgb(160, 190, 255), as.black, 2);
    }
    // The bar: today's hours in green, next week's end marked in red; the
    // frame turns red for shorter hours to come and blue for longer ones.
    const int bx = x + 10, by = y + 62, bw = std::min(std::max(h.bar, h.next_bar), 220);
    const kit::Color frame = h.trend < 0   ? kit::rgb(220, 60, 60)
                             : h.trend > 0 ? kit::rgb(60, 90, 230)
                                           : kit::rgb(40, 40, 40);
    kit::draw_box(bx - 1, by - 1, bx + bw + 1, by + 8, frame, false);
    kit::draw_box(bx, by, bx + std::min(h.bar, 220), by + 7, kit::rgb(40, 190, 60), true);
    const int nx = bx + std::min(h.next_bar, 220);
    kit::draw_box(nx - 1, by - 3, nx + 1, by + 10, kit::rgb(230, 0, 0), true);

    (void)g;
    for (int dir = 0; dir < 2; ++dir) {
        const Rect r = (dir == 0 ? l.arrows_down : l.arrows_up).moved(x, y);
        // The arrows are dark when adjustable and pale and grey-tinted otherwise; the tint is
        // reset after each icon.
        draw_flat_box(r.x, r.y + 2, r.w - 2, r.h - 4, h.adjustable ? kTabSelected : kTabFill,
                      kEdge);
        if (!h.adjustable) kit::set_tint(120, 120, 120);
        draw_icon_centred(dir == 0 ? icon::kSlower : icon::kFaster, r.x + r.w / 2 - 1,
                          r.y + r.h / 2, 1.5);
        if (!h.adjustable) kit::set_tint(255, 255, 255);
    }
}

int draw_staff_window(const GameState& g, const ContentArea& a, int role) {
    const Assets& as = assets();
    const StaffLayout l = staff_layout(g, role, a.width);
    // Highlights show only when hover_kind is 6 for the craftsman window or 5 for the clerk
    // window.
    const int kind = role == kCraftsman ? 6 : 5;
    const bool hovering = g.view.hover_kind == kind;
    const char* const* labels = role == kCraftsman ? kCraftsmanTabLabels : kClerkTabLabels;
    for (int t = 0; t < kStaffTabs; ++t)
        draw_tab(a, t, labels[t], t == l.view.tab,
                 hovering && g.view.hover_id == kHoverStaffTab + t);
    // The extra tab appears only when the view asks for it; its label depends on pay_view.
    if (l.view.toggle_shown)
        draw_tab(a, kPayToggleTab, l.view.pay_view ? "勤務" : "給与", false,
                 hovering && g.view.hover_id == kHoverStaffTab + kPayToggleTab);
    draw_hours(g, a, l);

    // The clip starts 2 pixels above the first folder, below the hours band.
    clip_below_tabs(a, kFolderTop - 2);
    const int ox = a.x, oy = a.y - a.scroll;
    // Set when a member of this window's role is being carried; that member is then dimmed in its
    // old cell.
    const bool carrying_member =
        g.view.carried_item >= 0 && g.view.carried_item < kPoolSize &&
        g.view.carry_kind == (role == kCraftsman ? kCarryCraftsman : kCarryClerk);
    for (std::size_t i = 0; i < l.boxes.size(); ++i) {
        const FolderBox& box = l.boxes[i];
        const StaffFolder& f = l.view.folders[i];
        const Rect area = box.area.moved(ox, oy);
        // Folders wholly outside the visible area are skipped.
        if (area.bottom() < a.y || area.y > a.y + a.height) continue;
        // The fill and outline cover only the seven cell columns; the header column gets its own
        // box below.
        kit::draw_box(area.x + kCell, area.y, area.x + kCell * (kColumns + 1), area.bottom() - 1,
                      folder_colour(f), true);
        kit::draw_box(area.x + kCell, area.y, area.x + kCell * (kColumns + 1), area.bottom() - 1,
                      kit::rgb(150, 130, 100), false);
        const Rect hd = box.header.moved(ox, oy);
        draw_flat_box(hd.x + 1, hd.y, hd.w - 4, hd.h,
                      hovering && g.view.hover_id == f.hover_id ? kit::rgb(255, 222, 160)
                                                                : kit::rgb(214, 196, 160),
                      kEdge);
        // Line folders show their weapon's icon, with the target clamped into the shop's weapon
        // range; other folders show header_icon.
        if (f.kind == kFolderLine) {
            const int w = std::clamp(f.target, 0, kShopWeapons - 1);
            kit::draw_image_rotated(as.weapon_icons[w], hd.x + 19, hd.y + 17, 1.0, 0.0);
        } else {
            draw_icon_centred(header_icon(f), hd.x + 19, hd.y + 17, 1.5);
        }
        // An empty line folder names its weapon in place of members.
        if (f.kind == kFolderLine && f.icons.empty()) {
            plain_text(area.x + kCell + 6, area.y + 12,
                       g.data.weapons[std::clamp(f.target, 0, kShopWeapons - 1)].name,
                       kit::rgb(110, 96, 70));
        }
        if (box.remove.w > 0) {
            const Rect r = box.remove.moved(ox, oy);
            kit::draw_box(r.x, r.y, r.right(), r.bottom(), kit::rgb(200, 60, 60), true);
            kit::draw_line(r.x + 4, r.y + 4, r.right() - 4, r.bottom() - 4,
                           kit::rgb(255, 255, 255));
            kit::draw_line(r.right() - 4, r.y + 4, r.x + 4, r.bottom() - 4,
                           kit::rgb(255, 255, 255));
        }
        // This folder's cells hold weapons, not members; continue skips the member loop.
        if (f.kind == kFolderNewWeapons) {
            if (f.weapons.empty())
                plain_text(area.x + kCell + 6, area.y + 12, "新しい武器はありません",
                           kit::rgb(110, 96, 70));
            for (std::size_t k = 0; k < f.weapons.size(); ++k) {
                const Rect r = box.cells[k].moved(ox, oy);
                kit::draw_box(r.x + 3, r.y + 3, r.right() - 4, r.bottom() - 4,
                              kit::rgb(255, 255, 255), true);
                kit::draw_image_rotated(as.weapon_icons[f.weapons[k]], r.x + 20, r.y + 20, 1.0,
                                        0.0);
            }
            continue;
        }
        for (std::size_t k = 0; k < f.icons.size(); ++k) {
            const StaffIcon& icon = f.icons[k];
            const Rect r = box.cells[k].moved(ox, oy);
            // Off-screen cells are skipped, as with whole folders.
            if (r.bottom() < a.y || r.y > a.y + a.height) continue;
            const bool carried = carrying_member && g.view.carried_item == icon.member;
            // A member is dimmed while resting or carried and highlighted when levelled.
            draw_member(r.x, r.y, icon.appearance, icon.value, icon.colour, icon.resting || carried,
                        icon.levelled);
            // A red frame marks the hovered member.
            if (hovering && g.view.hover_id == icon.member)
                kit::draw_box(r.x, r.y, r.right() - 1, r.bottom() - 1, kit::rgb(255, 60, 60),
                              false);
        }
    }
    restore_body_clip(a);
    return l.height;
}

// A drop of whatever is carried onto the window at content point (cx, cy).
bool staff_drop(GameState& g, const StaffLayout& l, int role, int cx, int cy) {
    const int item = g.view.carried_item;
    const int kind = g.view.carry_kind;
    const CarryKind own = role == kCraftsman ? kCarryCraftsman : kCarryClerk;
    // Three carried things are told apart. A member of this role, or a line, which is a craftsman
    // carry whose item is kHoverLine plus a folder index and which counts only in the craftsman
    // window. Or a weapon, whose item is a weapon index.
    const bool member = kind == own && item >= 0 && item < kPoolSize;
    const bool line = role == kCraftsman && kind == kCarryCraftsman && item >= kHoverLine;
    const bool weapon = kind == kCarryWeapon && item >= 0 && item < kShopWeapons;
    // Only the first folder containing the point is used; each branch returns from inside the
    // loop.
    for (std::size_t i = 0; i < l.boxes.size(); ++i) {
        const FolderBox& box = l.boxes[i];
        const StaffFolder& f = l.view.folders[i];
        if (!box.area.contains(cx, cy)) continue;
        if (member) {
            // A click without a move drops the member where it already is.
            const StaffMember& m = g.staff[item];
            if (f.kind == kFolderPay)
                return m.pay_action != f.target && move_to_pay_folder(g, item, f.target) == 1;
            if (f.kind == kFolderCounter || f.kind == kFolderLine)
                return m.next_post != f.target && move_to_post(g, item, f.target) == 1;
            if (f.kind == kFolderNewWeapons) {
                // On the new-weapon folder, the member is posted to the weapon in the cell under
                // the drop.
                for (std::size_t k = 0; k < box.cells.size(); ++k) {
                    if (box.cells[k].contains(cx, cy))
                        return move_to_post(g, item, f.weapons[k]) == 1;
                }
            }
            return false;
        }
        // In the pay view only member drops count.
        if (l.view.pay_view) return false;
        // A weapon or a line dropped on somebody: that member's new post.
        int target = -1;
        for (std::size_t k = 0; k < f.icons.size(); ++k) {
            // target becomes the member under the drop point, or stays -1 over an empty spot.
            if (box.cells[k].contains(cx, cy)) target = f.icons[k].member;
        }
        if (weapon && target >= 0) {
            // A weapon dropped on a clerk moves the clerk to that weapon's counter; on a craftsman
            // it changes the craftsman's post.
            return role == kClerk ? move_clerk_to_weapon_counter(g, target, item) == 1
                                  : move_to_post(g, target, item) == 1;
        }
        if (line) {
            // Decodes the folder index that the header press encoded, and checks it is still a
            // line folder before reading its weapon.
            const int from = item - kHoverLine;
            if (from < 0 || from >= int(l.view.folders.size()) ||
                l.view.folders[std::size_t(from)].kind != kFolderLine)
                return false;
            const int w = l.view.folders[std::size_t(from)].target;
            // A line dropped on a member posts them to that line's weapon; dropped on another
            // line's header, it swaps the two lines.
            if (target >= 0) return move_to_post(g, target, w) == 1;
            if (f.kind == kFolderLine && box.header.contains(cx, cy))
                return swap_production_lines(g, w, f.target) == 1;
            return false;
        }
        // A weapon dropped on a line header switches that line to the weapon; a result above zero
        // counts as success.
        if (weapon && role == kCraftsman && f.kind == kFolderLine && box.header.contains(cx, cy))
            return move_line_to_weapon(g, f.target, item) > 0;
        return false;
    }
    return false;
}

void staff_window_input(GameState& g, const ContentPointer& p, int role) {
    // The extra tab can be hovered only while month_end_flag is set, but a press on it still goes
    // to press_staff_tab.
    const bool toggle = g.month_end_flag != 0;
    const int t = tab_at(p.x, p.y, kStaffTabs + 1);
    if (t >= 0) {
        if (t < kStaffTabs || toggle) set_hover(g, kHoverStaffTab + t);
        if (p.pressed && press_staff_tab(g, role, t)) play_effect(kSoundSelect);
        return;
    }
    const StaffLayout l = staff_layout(g, role, p.width);
    // The hours band takes hover; the arrows act only on a press while the hours can be adjusted.
    if (l.hours.contains(p.x, p.y)) {
        set_hover(g, kHoverHours);
        if (!p.pressed || !l.view.hours.adjustable) return;
        if (l.arrows_down.contains(p.x, p.y) || l.arrows_up.contains(p.x, p.y)) {
            // The up arrow steps the player's shop hours forward by one and the down arrow back by
            // one.
            step_next_workshop_hours(g, g.player_shop, l.arrows_up.contains(p.x, p.y) ? 1 : -1);
            play_effect(kSoundSelect);
        }
        return;
    }
    // Points above the band's bottom that hit neither a tab nor the band, such as the gaps between
    // tabs, do nothing.
    if (p.y < l.hours.bottom()) return;
    const int cy = p.y + p.scroll;

    // A release drops the carried item first; the hover pass below then runs as usual.
    if (p.released && g.view.carried_item >= 0) {
        if (staff_drop(g, l, role, p.x, cy)) play_effect(kSoundConfirm);
    }

    const CarryKind own = role == kCraftsman ? kCarryCraftsman : kCarryClerk;
    for (std::size_t i = 0; i < l.boxes.size(); ++i) {
        const FolderBox& box = l.boxes[i];
        const StaffFolder& f = l.view.folders[i];
        if (!box.area.contains(p.x, cy)) continue;
        // The delete mark lies inside the folder area, so it is tested before the header and the
        // cells.
        if (box.remove.w > 0 && box.remove.contains(p.x, cy)) {
            set_hover(g, f.hover_id);
            if (p.pressed && remove_production_line(g, f.target)) play_effect(kSoundConfirm);
            return;
        }
        if (box.header.contains(p.x, cy)) {
            set_hover(g, f.hover_id);
            if (p.pressed && f.kind == kFolderLine) {
                // A line is carried as a craftsman carry whose item is kHoverLine plus this
                // folder's index; staff_drop decodes it.
                pick_up(g, kCarryCraftsman, kHoverLine + int(i));
                play_effect(kSoundSelect);
            }
            return;
        }
        for (std::size_t k = 0; k < box.cells.size(); ++k) {
            if (!box.cells[k].contains(p.x, cy)) continue;
            // New-weapon cells hover as kHoverNewWeapon plus the weapon and pick the weapon up as
            // a kCarryWeapon item.
            if (f.kind == kFolderNewWeapons) {
                set_hover(g, kHoverNewWeapon + f.weapons[k]);
                if (p.pressed) {
                    pick_up(g, kCarryWeapon, f.weapons[k]);
                    play_effect(kSoundSelect);
                }
                return;
            }
            set_hover(g, f.icons[k].member);
            if (p.pressed) {
                pick_up(g, own, f.icons[k].member);
                play_effect(kSoundSelect);
            }
            return;
        }
        // Any other point in a folder hovers the folder itself.
        set_hover(g, f.hover_id);
        return;
    }
}

void draw_staff_tooltip(const GameState& g, int role, int id, int mx, int my) {
    // Ids below kPoolSize are members; any other id is a help text for this role.
    if (id >= 0 && id < kPoolSize) {
        draw_status_panel(g, id, mx, my);
        return;
    }
    help_tooltip(staff_tooltip(g, role, id), 1);
}

}  // namespace

// These wrappers fix the role so the window table can call the shared code.
int draw_clerk_window(const GameState& g, const ContentArea& a) {
    return draw_staff_window(g, a, kClerk);
}
void clerk_window_input(GameState& g, const ContentPointer& p) {
    staff_window_input(g, p, kClerk);
}
std::string clerk_window_tooltip(const GameState& g, int id) {
    return staff_tooltip(g, kClerk, id);
}
void draw_clerk_tooltip(const GameState& g, int id, int mx, int my) {
    draw_staff_tooltip(g, kClerk, id, mx, my);
}

int draw_craftsman_window(const GameState& g, const ContentArea& a) {
    return draw_staff_window(g, a, kCraftsman);
}
void craftsman_window_input(GameState& g, const ContentPointer& p) {
    staff_window_input(g, p, kCraftsman);
}
std::string craftsman_window_tooltip(const GameState& g, int id) {
    return staff_tooltip(g, kCraftsman, id);
}
void draw_craftsman_tooltip(const GameState& g, int id, int mx, int my) {
    draw_staff_tooltip(g, kCraftsman, id, mx, my);
}

// ============================================================ status panel

void draw_status_panel(const GameState& g, int member, int mx, int my) {
    const StatusPanel p = status_panel(g, member);
    if (p.member < 0) return;
    const Assets& as = assets();
    // 104 pixels of header plus 22 per row, and one more row for a hint: five rows and a hint give
    // 104 + 132 = 236.
    const int w = 380, h = 104 + 22 * (int(p.rows.size()) + (p.hint.empty() ? 0 : 1));
    const int sw = kit::screen_width(), sh = kit::screen_height();
    // The panel goes 16 pixels right of and below the pointer, flips left or up when it would pass
    // the screen's edge, and is then kept at 0 or more.
    int x = mx + 16, y = my + 16;
    if (x + w > sw) x = mx - w - 4;
    if (y + h > sh) y = my - h - 4;
    x = std::max(x, 0);
    y = std::max(y, 0);
    draw_panel(x, y, w, h, 0);
    kit::draw_box(x + 10, y + 10, x + 62, y + 62, kit::rgb(246, 240, 222), true);
    kit::draw_image_rotated(portrait(p.appearance), x + 36, y + 36, 3.0, 0.0);
    draw_text(x + 72, y + 10, p.name, as.white, as.black, 0);
    draw_text(x + 72, y + 36, p.level, p.story ? kit::rgb(255, 230, 0) : as.white, as.black, 2);
    draw_icon_centred(p.role == kCraftsman ? icon::kRoleCraftsman : icon::kRoleClerk, x + 126,
                      y + 43, 1.0);
    draw_text(x + 138, y + 36, p.role == kCraftsman ? "職人" : "店員", as.white, as.black, 2);
    // A positive tint shows the condition in yellow, a negative one in grey, and zero in white.
    const kit::Color cond = p.condition_tint > 0   ? kit::rgb(255, 230, 0)
                            : p.condition_tint < 0 ? kit::rgb(170, 170, 170)
                                                   : as.white;
    draw_text(x + 220, y + 36, p.condition, cond, as.black, 2);
    draw_text(x + 72, y + 58, "特性 " + p.trait_name, kit::rgb(255, 220, 150), as.black, 2);
    draw_text(x + 14, y + 78, p.trait_description, as.white, as.black, 2);

    int ry = y + 100;
    for (const StatusRow& r : p.rows) {
        draw_text(x + 14, ry, r.label, kit::rgb(200, 220, 255), as.black, 2);
        const kit::Color vc = r.colour >= 0 ? colour_of(r.colour) : as.white;
        draw_text(x + 54, ry, r.value, vc, as.black, 2);
        int bar = r.bar;
        const int bx = x + 268;
        if (r.mark != 0 || !r.note.empty()) bar /= 10;  // spirit and pay mood run to 1000
        // For example, a 1000-scale value of 750 becomes 75; any bar is capped at 100 pixels.
        bar = std::min(bar, 100);
        // The 実働 row shows its note in the value area and never gets a bar.
        if (r.label == "実働") {
            draw_text(x + 120, ry, r.note, as.white, as.black, 2);
        } else if (!r.note.empty()) {
            draw_text(x + 252, ry, r.note, vc, as.black, 2);
        }
        if (r.mark != 0) {
            draw_text(x + 252, ry, std::string(1, r.mark),
                      r.mark == 'B' ? kit::rgb(120, 120, 120) : as.white, as.black, 2);
        }
        if (bar > 0 && r.label != "実働") {
            kit::draw_box(bx, ry + 4, bx + bar, ry + 12, kit::rgb(255, 150, 0), true);
            // The overlay is drawn over the orange bar, capped at 100: red for 根性 and green
            // otherwise.
            if (r.overlay >= 0)
                kit::draw_box(bx, ry + 4, bx + std::min(r.overlay, 100), ry + 12,
                              r.label == "根性" ? kit::rgb(220, 40, 40) : kit::rgb(60, 200, 80),
                              true);
        }
        // Rows are 22 pixels apart, matching the height computed above.
        ry += 22;
    }
    if (!p.hint.empty()) draw_text(x + 14, ry, p.hint, kit::rgb(255, 230, 0), as.black, 2);
}
