#include "ui/gui/window_table.h"

#include "app/gui/assets.h"
#include "app/gui/toolkit.h"
#include "company/gui/goals_window.h"
#include "kit/kit.h"
#include "world/play_view.h"

namespace {

// The body of a window whose contents are still being built.
int draw_not_ready(const GameState&, const ContentArea& a) {
    const Assets& as = assets();
    draw_text(a.x + 20, a.y + 20 - a.scroll, "準備中", as.black, as.white, 0);
    return 60;
}

// One row per window, in window index order. Index 11 is the map toggle:
// only its names and icon are used.
const WindowSpec kWindows[kWindowCount] = {
    {"来客情報", "来客", 5, draw_not_ready, nullptr, nullptr, nullptr},
    {"武器情報", "武器", 6, draw_not_ready, nullptr, nullptr, nullptr},
    {"店舗風景", "店舗", 95, draw_not_ready, nullptr, nullptr, nullptr},
    {"求人情報", "求人", 8, draw_not_ready, nullptr, nullptr, nullptr},
    {"店員情報", "店員", 9, draw_not_ready, nullptr, nullptr, nullptr},
    {"職人情報", "職人", 10, draw_not_ready, nullptr, nullptr, nullptr},
    {"会社情報", "会社", 11, draw_not_ready, nullptr, nullptr, nullptr},
    {"経営ログ", "ログ", 12, draw_not_ready, nullptr, nullptr, nullptr},
    {"収支情報", "収支", 13, draw_not_ready, nullptr, nullptr, nullptr},
    {"経営戦略", "経営", 14, draw_not_ready, nullptr, nullptr, nullptr},
    {"経営目標", "目標", 86, draw_goals_window, nullptr, nullptr, nullptr},
    {"地図表示", "地図", 98, nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

const WindowSpec& window_spec(int index) {
    if (index < 0 || index >= kWindowCount) index = kWindowCount - 1;
    return kWindows[index];
}

void restore_body_clip(const ContentArea& a) {
    kit::set_clip(a.x, a.y, a.x + a.width, a.y + a.height);
}
