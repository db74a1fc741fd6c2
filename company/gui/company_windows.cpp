/*
 * Draws the company window and the log window and maps the pointer over them to hover ids.
 * company_layout is rebuilt from the same state by both the drawer and the input handler on every
 * call, so hit zones always match what was drawn. The layout is the fixed status rows, then one
 * box per used-tactic group with a six-column grid of 40-pixel cells, then the bonus lines. The
 * log window keeps a fixed tab row (all, own, then one emblem tab per further entry of log_tabs)
 * above 24-pixel entry rows. Each drawer returns its content height for scrolling.
 */
#include "company/gui/company_windows.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/gui/assets.h"
#include "app/gui/fonts.h"
#include "app/gui/toolkit.h"
#include "app/icon_numbers.h"
#include "company/company_status.h"
#include "company/company_view.h"
#include "kit/kit.h"
#include "ui/play_input.h"
#include "world/game_state.h"
#include "world/sounds.h"

namespace {

// Status rows are 27 pixels tall from y 6. With seventeen rows, 6 + 27 × 17 = 465, which is where
// kGridTop places the tactic groups, just below the last row.
constexpr int kRowTop = 6;
constexpr int kRowHeight = 27;
constexpr int kGridTop = 465;
constexpr int kGroupHeader = 30;
constexpr int kCell = 40;
constexpr int kGridColumns = 6;
constexpr int kGridLeft = 20;
constexpr int kBonusLineHeight = 20;

// Dark text on the light body needs no shadow: one blit instead of two.
void plain_text(int x, int y, const std::string& text, kit::Color colour) {
    kit::draw_text(x, y, text, colour, font(2));
}

constexpr kit::Color kStrip = kit::rgb(52, 86, 168), kStripEdge = kit::rgb(140, 170, 230);
constexpr kit::Color kTabFill = kit::rgb(186, 160, 118), kTabSelected = kit::rgb(62, 58, 96),
                     kEdge = kit::rgb(110, 84, 52);

// An index outside the icon table draws nothing, which is how the -1 entries of kRowIcons leave a
// row without an icon.
void draw_icon_centred(int icon_index, int cx, int cy, double scale) {
    if (icon_index < 0 || icon_index >= catalogue::kIconCount) return;
    kit::draw_image_rotated(assets().icons[icon_index], cx, cy, scale, 0.0);
}

// Right-aligns by starting the text its own width to the left of right_x.
void draw_right(int right_x, int y, const std::string& text, kit::Color c, int f) {
    kit::draw_text(right_x - kit::text_width(text, font(f)), y, text, c, font(f));
}

// The first two characters of a UTF-8 text (four Shift-JIS bytes).
std::string short_name(const std::string& s) {
    std::size_t i = 0;
    for (int c = 0; c < 2 && i < s.size(); ++c) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return s.substr(0, i);
}

struct TacticCell {
    Rect r;
    int tactic;
    int times;
};
struct GroupBox {
    Rect header;
    int department;
    std::string name;
    std::vector<TacticCell> cells;
};
struct CompanyLayout {
    Rect rows[kCompanyRows];
    std::vector<GroupBox> groups;
    int bonus_top = 0;
    int height = 0;
};

// Rows span the whole body width. Each group adds a 30-pixel header and then its grid. The bonus
// block starts 8 pixels below the last grid and takes 28 pixels for its heading, 20 per bonus line
// and an 8-pixel bottom margin.
CompanyLayout company_layout(const GameState& g, int body_width) {
    CompanyLayout l;
    for (int r = 0; r < kCompanyRows; ++r)
        l.rows[r] = {0, kRowTop + kRowHeight * r, body_width, kRowHeight};
    int y = kGridTop;
    for (const UsedTacticGroup& grp : used_tactic_groups(g)) {
        GroupBox box;
        box.header = {0, y, 301, kGroupHeader};
        box.department = grp.department;
        box.name = grp.name;
        y += kGroupHeader;
        for (std::size_t i = 0; i < grp.tactics.size(); ++i)
            box.cells.push_back({grid_cell(kGridLeft, y, kGridColumns, kCell, kCell, int(i)),
                                 grp.tactics[i], grp.times[i]});
        // Ceiling division by six columns: seven tactics need two grid lines, 80 pixels, and a
        // group with no tactics adds no grid height.
        y += (int(grp.tactics.size()) + kGridColumns - 1) / kGridColumns * kCell;
        l.groups.push_back(std::move(box));
    }
    l.bonus_top = y + 8;
    l.height = l.bonus_top + 28 +
               kBonusLineHeight * std::clamp(g.view.bonus_line_count, 0, kBonusLines) + 8;
    return l;
}

}  // namespace

int draw_company_window(const GameState& g, const ContentArea& a) {
    const Assets& as = assets();
    const CompanyLayout l = company_layout(g, a.width);
    // oy shifts content coordinates by the scroll offset; input adds the scroll back to get
    // content coordinates.
    const int ox = a.x, oy = a.y - a.scroll;
    const bool hovering = g.view.hover_kind == 7;
    static constexpr int kRowIcons[kCompanyRows] = {-1,
                                                    icon::kFunds,
                                                    icon::kStaffLevel,
                                                    icon::kBlackness,
                                                    icon::kFame,
                                                    icon::kPickaxeQuota,
                                                    icon::kHoliday,
                                                    -1,
                                                    -1,
                                                    -1,
                                                    -1,
                                                    -1,
                                                    icon::kShares,
                                                    icon::kShares,
                                                    icon::kShares,
                                                    icon::kShares,
                                                    icon::kShares};
    for (int r = 0; r < kCompanyRows; ++r) {
        const Rect rc = l.rows[r].moved(ox, oy);
        // Rows wholly outside the visible body are skipped.
        if (rc.bottom() < a.y || rc.y > a.y + a.height) continue;
        const CompanyRow row = company_row(g, r);
        // The hover id of a status row is its index, the same id company_window_input sets for it.
        if (hovering && g.view.hover_id == r)
            kit::draw_box(rc.x + 2, rc.y + 1, rc.x + 278, rc.bottom() - 1, kit::rgb(255, 240, 200),
                          true);
        const int ty = rc.y + 6;
        if (r == 0) {  // the shop's name with its emblem
            draw_icon_centred(icon::kShopEmblemFirst + g.player_shop, rc.x + 16, rc.y + 13, 1.0);
            draw_text(rc.x + 30, ty - 3, row.label, as.white, as.black, 0);
            continue;
        }
        // Rows 7 and 11 are section headings: a strip, an icon and the label, with no value.
        if (r == 7 || r == 11) {  // headings
            draw_flat_box(rc.x + 2, rc.y + 2, 276, kRowHeight - 4, kStrip, kStripEdge);
            draw_icon_centred(r == 7 ? icon::kImproveLevel : icon::kStockPrice, rc.x + 16,
                              rc.y + 13, 1.0);
            draw_text(rc.x + 30, ty, row.label, as.white, as.black, 2);
            continue;
        }
        draw_icon_centred(kRowIcons[r], rc.x + 16, rc.y + 13, 1.0);
        plain_text(rc.x + 30, ty, row.label, kit::rgb(60, 40, 20));
        const kit::Color value_colour = row.red ? kit::rgb(230, 30, 30) : kit::rgb(20, 20, 20);
        // Rows 8 to 10 draw a 144-pixel frame, a progress fill clamped to that width and the value
        // at the right.
        if (r >= 8 && r <= 10) {  // technique: level and progress to the next
            const int w = std::clamp(int(row.bar), 0, 144);
            kit::draw_box(rc.x + 80, rc.y + 8, rc.x + 80 + 144, rc.y + 18, kit::rgb(90, 80, 60),
                          false);
            kit::draw_box(rc.x + 80, rc.y + 8, rc.x + 80 + w, rc.y + 18, kit::rgb(255, 150, 0),
                          true);
            draw_right(rc.x + 276, ty, row.value, value_colour, 2);
            continue;
        }
        // The share rows fill their bar only when it is wider than zero, unlike the technique
        // rows, which always draw the fill box.
        if (r >= 12) {  // shares: holding bar and price
            const int w = std::clamp(int(row.bar), 0, 144);
            kit::draw_box(rc.x + 80, rc.y + 8, rc.x + 80 + 144, rc.y + 18, kit::rgb(90, 80, 60),
                          false);
            if (w > 0)
                kit::draw_box(rc.x + 80, rc.y + 8, rc.x + 80 + w, rc.y + 18, kit::rgb(80, 140, 255),
                              true);
            draw_right(rc.x + 276, ty, row.value + row.unit, value_colour, 2);
            continue;
        }
        std::string value = row.value;
        // The detail follows the value after two spaces, and the unit goes last.
        if (!row.detail.empty()) value += "  " + row.detail;
        draw_right(rc.x + 276, ty, value + row.unit, value_colour, 2);
    }

    // Group headers are drawn even when scrolled out of view; only the cells are culled.
    for (const GroupBox& box : l.groups) {
        const Rect h = box.header.moved(ox, oy);
        draw_flat_box(h.x + 2, h.y + 3, 276, kGroupHeader - 5, kStrip, kStripEdge);
        // The department is clamped to 0..4 before it indexes the department icons.
        draw_icon_centred(icon::kDepartments[std::clamp(box.department, 0, 4)], h.x + 16, h.y + 15,
                          1.0);
        draw_text(h.x + 30, h.y + 8,
                  box.name + "　使用済み " + std::to_string(box.cells.size()) + "種", as.white,
                  as.black, 2);
        for (const TacticCell& c : box.cells) {
            const Rect r = c.r.moved(ox, oy);
            if (r.bottom() < a.y || r.y > a.y + a.height) continue;
            kit::draw_box(r.x + 2, r.y + 2, r.right() - 3, r.bottom() - 3, kit::rgb(246, 240, 222),
                          true);
            // The outline turns red when the hover id is kHoverUsedTactic plus this tactic's
            // index, the id the input handler sets for the cell.
            kit::draw_box(r.x + 2, r.y + 2, r.right() - 3, r.bottom() - 3,
                          hovering && g.view.hover_id == kHoverUsedTactic + c.tactic
                              ? kit::rgb(255, 60, 60)
                              : kit::rgb(150, 130, 100),
                          false);
            draw_icon_centred(g.data.tactics[c.tactic].dept_icon, r.x + 12, r.y + 12, 1.0);
            plain_text(r.x + 4, r.y + 22, short_name(g.data.tactics[c.tactic].name),
                       kit::rgb(60, 40, 20));
            // A use count appears only for tactics used more than once.
            if (c.times > 1)
                draw_right(r.right() - 5, r.y + 4, std::to_string(c.times), kit::rgb(200, 0, 0), 2);
        }
    }

    const int by = l.bonus_top + oy;
    draw_flat_box(ox + 2, by, 276, 25, kStrip, kStripEdge);
    draw_icon_centred(icon::kTrophy, ox + 16, by + 12, 1.0);
    draw_text(ox + 30, by + 5, "会社ボーナス", as.white, as.black, 2);
    for (int i = 0; i < std::clamp(g.view.bonus_line_count, 0, kBonusLines); ++i)
        plain_text(ox + 12, by + 30 + kBonusLineHeight * i, g.view.bonus_lines[i],
                   kit::rgb(60, 40, 20));
    return l.height;
}

// Tests the status rows, then each group's header and then its cells, and the first hit sets the
// hover. A pointer over none of them sets no hover.
void company_window_input(GameState& g, const ContentPointer& p) {
    const CompanyLayout l = company_layout(g, p.width);
    const int cy = p.y + p.scroll;
    for (int r = 0; r < kCompanyRows; ++r) {
        if (l.rows[r].contains(p.x, cy)) {
            set_hover(g, r);
            return;
        }
    }
    for (const GroupBox& box : l.groups) {
        if (box.header.contains(p.x, cy)) {
            set_hover(g, kHoverTacticGroup + box.department);
            return;
        }
        for (const TacticCell& c : box.cells) {
            if (c.r.contains(p.x, cy)) {
                set_hover(g, kHoverUsedTactic + c.tactic);
                return;
            }
        }
    }
}

std::string company_window_tooltip(const GameState& g, int id) {
    return company_tooltip(g, id);
}

// ==================================================================== log

namespace {

constexpr int kTabTop = 7;
constexpr int kTabHeight = 31;
constexpr int kTabLeft = 6;
constexpr int kTabWidth = 54;
constexpr int kLogTop = 44;
constexpr int kLogRowHeight = 24;

// Tabs are 54 pixels wide as long as they fit beside the scroll bar; with
// every rival active they share the width.
int log_tab_width(int tabs, int body_width) {
    const int room = std::max(body_width - kTabLeft - 22, 1);
    return std::min(kTabWidth, room / std::max(tabs, 1));
}

int log_tab_at(int cx, int cy, int width) {
    // The tab row does not scroll, so the caller passes the unscrolled y. The column index
    // returned can lie beyond the last tab, and the caller checks that.
    if (cy < kTabTop || cy > kTabTop + kTabHeight - 1 || cx < kTabLeft) return -1;
    return (cx - kTabLeft) / width;
}

}  // namespace

int draw_log_window(const GameState& g, const ContentArea& a) {
    const Assets& as = assets();
    const std::vector<LogTab> tabs = log_tabs(g);
    const int tw = log_tab_width(int(tabs.size()), a.width);
    const bool hovering = g.view.hover_kind == 8;
    // A filter outside the tab range shows the first tab as selected.
    const int selected = g.view.log_shop_filter >= 0 && g.view.log_shop_filter < int(tabs.size())
                             ? g.view.log_shop_filter
                             : 0;
    for (int t = 0; t < int(tabs.size()); ++t) {
        const int x = a.x + kTabLeft + tw * t, y = a.y + kTabTop;
        draw_flat_box(x, y, tw - 2, kTabHeight, t == selected ? kTabSelected : kTabFill, kEdge);
        // The first tab never gets the hover outline.
        if (hovering && g.view.hover_id == kHoverLogTab + t && t != 0)
            kit::draw_box(x + 1, y + 1, x + tw - 3, y + kTabHeight - 1, kit::rgb(255, 80, 80),
                          false);
        // The first two tabs carry text; the others show their shop's emblem, larger when
        // selected, with the shop clamped to 0..4.
        if (t < 2) {
            const char* label = t == 0 ? "全て" : "自社";
            draw_text(x + (tw - 2 - kit::text_width(label, font(2))) / 2, y + 8, label,
                      t == selected ? kit::rgb(255, 255, 160) : as.white, as.black, 2);
        } else {
            draw_icon_centred(icon::kShopEmblemFirst + std::clamp(tabs[std::size_t(t)].shop, 0, 4),
                              x + (tw - 2) / 2, y + kTabHeight / 2, t == selected ? 2.0 : 1.5);
        }
    }

    // The clip starts just above the list, so rows scrolled upward never draw over the tab row.
    kit::set_clip(a.x, a.y + kLogTop - 4, a.x + a.width, a.y + a.height);
    const std::vector<int> rows = log_shown(g);
    const int oy = a.y - a.scroll;
    if (rows.empty())
        plain_text(a.x + 12, oy + kLogTop + 4, "まだ記録はありません", kit::rgb(90, 80, 60));
    // Skips the rows hidden above the view: a scroll of 100 gives (100 − 44) / 24 = 2. At scrolls
    // below 44 the quotient is zero or negative, and max makes it 0.
    const int first = std::max(0, (a.scroll - kLogTop) / kLogRowHeight);
    for (int i = first; i < int(rows.size()); ++i) {
        const int y = oy + kLogTop + kLogRowHeight * i;
        if (y > a.y + a.height) break;
        const LogRow r = log_row(g, rows[std::size_t(i)]);
        // Even rows get a light stripe, and the hover fill is drawn over it.
        if (i % 2 == 0)
            kit::draw_box(a.x + 2, y, a.x + a.width - 22, y + kLogRowHeight - 1,
                          kit::rgb(236, 228, 206), true);
        if (hovering && g.view.hover_id == log_row_hover_id(i))
            kit::draw_box(a.x + 2, y, a.x + a.width - 22, y + kLogRowHeight - 1,
                          kit::rgb(255, 236, 190), true);
        // Only an entry whose shop index is valid gets an emblem.
        if (r.shop >= 0 && r.shop < kShopCount)
            draw_icon_centred(icon::kShopEmblemFirst + r.shop, a.x + 12, y + 12, 1.0);
        plain_text(a.x + 22, y + 5, r.date, kit::rgb(90, 70, 40));
        // A line too long for the window ends in a mark; its tooltip holds it whole.
        const int room = a.width - 22 - 104 - 4;
        plain_text(a.x + 104, y + 5, fit_text(r.text, room, 2), kit::rgb(30, 20, 10));
    }
    restore_body_clip(a);
    // Content height is 44 + 24 per shown row + 8, so an empty log is 52 pixels tall even though
    // it shows a message.
    return kLogTop + kLogRowHeight * int(rows.size()) + 8;
}

void log_window_input(GameState& g, const ContentPointer& p) {
    const int tabs = int(log_tabs(g).size());
    const int t = log_tab_at(p.x, p.y, log_tab_width(tabs, p.width));
    if (t >= 0) {
        // A pointer on the tab row past the last tab hovers the first tab, but a press there does
        // nothing. The select sound plays only when press_log_tab reports a change.
        set_hover(g, kHoverLogTab + (t < tabs ? t : 0));
        if (p.pressed && t < tabs && press_log_tab(g, t)) play_effect(kSoundSelect);
        return;
    }
    const int cy = p.y + p.scroll;
    // Ignores the pointer over the fixed tab area and any content point above the first row.
    if (p.y < kLogTop - 4 || cy < kLogTop) return;
    const int row = (cy - kLogTop) / kLogRowHeight;
    // A point below the last shown row sets no hover.
    if (row < int(log_shown(g).size())) set_hover(g, log_row_hover_id(row));
}

std::string log_window_tooltip(const GameState& g, int id) {
    return log_tooltip(g, id);
}
