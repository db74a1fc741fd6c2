/*
 * Keeps the weapon window's folder lists and inspiration list in GameState::view in step with the
 * player's shop, and turns weapon data and shop factors into the numbers the weapon window and
 * catalogue show. Every change to a folder's length goes through set_count, so the count and the
 * drawn height never drift apart. rebuild_weapon_folders fills the lists at a new game or load,
 * refresh_weapon_lists repairs them each day, and move_weapon_to_folder handles drops. tile_value
 * feeds both the tiles and sort_folders. The catalogue functions read a CatalogueProfile whose
 * tables may be null and then count as zero.
 */
#include "world/weapon_view.h"

#include <algorithm>
#include <cmath>

#include "company/workshop.h"
#include "world/game_state.h"
#include "world/presenter.h"
#include "world/sounds.h"

namespace {

// Total pixel width of each bar; weapon_bars scales every segment to it.
constexpr int kBarWidth = 210;

// Indexed by category_of; the pickaxe shows "ETC" instead.
const char* const kCategoryLabels[4] = {"SWD", "LNC", "AXE", "ARW"};

bool valid_weapon(int w) {
    return w >= 0 && w < kShopWeapons;
}

// The stored count is clamped, so a damaged value never reads past the folder array.
int count_of(const GameState& g, int f) {
    return std::clamp(g.view.folder_count[f], 0, kShopWeapons);
}

// A player_shop index outside the shop range falls back to the nearest valid shop.
const Shop& player(const GameState& g) {
    return g.shops[std::clamp(g.player_shop, 0, kShopCount - 1)];
}

bool available(const Shop& s, int w) {
    return s.weapon_state[w] == kWeaponDevelopable || s.weapon_state[w] == kWeaponDeveloped;
}

// The only writer of folder counts besides the initial reset, keeping folder_height matched; e.g.
// n = 8 gives height 80.
void set_count(GameState& g, int f, int n) {
    g.view.folder_count[f] = n;
    g.view.folder_height[f] = weapon_folder_height(n);
}

// Removes every entry of `weapon` from folder f (a damaged save may list it
// twice), keeping the order of the rest.
void remove_from(GameState& g, int f, int weapon) {
    const int n = count_of(g, f);
    int* list = g.view.folder[f];
    // std::remove shifts the kept entries forward and returns the new end, so the distance from
    // the start is the new count.
    const int kept = int(std::remove(list, list + n, weapon) - list);
    if (kept != n) set_count(g, f, kept);
}

// Fails, leaving the folder untouched, once it holds kShopWeapons entries; rebuild_weapon_folders
// and refresh_weapon_lists ignore that result.
bool append_to(GameState& g, int f, int weapon) {
    const int n = count_of(g, f);
    if (n >= kShopWeapons) return false;
    g.view.folder[f][n] = weapon;
    set_count(g, f, n + 1);
    return true;
}

bool is_featured(const Shop& s, int w) {
    // Only the first featured_slots entries, clamped to 0..7, count as featured.
    const int slots = std::clamp(s.featured_slots, 0, 7);
    return std::find(s.featured, s.featured + slots, w) != s.featured + slots;
}

int category_of(int w) {
    // Indices past the fourth category are clamped into the last one.
    return std::clamp(w / kWeaponsPerCategory, 0, 3);
}

}  // namespace

// ------------------------------------------------------------ the folders

int weapon_folder_height(int count) {
    // An empty folder still takes one row. For a positive count the rows are rounded up: 7 gives
    // 40, 8 gives 80, 15 gives 120.
    if (count <= 0) return kFolderRowHeight;
    return ((count - 1) / kFolderTilesPerRow + 1) * kFolderRowHeight;
}

// Reset before filling, so stale entries from an earlier game never survive. Each weapon is seen
// once, so neither list can overflow.
void rebuild_weapon_folders(GameState& g) {
    const Shop& s = player(g);
    for (int f = 0; f < kWeaponFolders; ++f) set_count(g, f, 0);
    g.view.inspiration_count = 0;
    for (int w = 0; w < kShopWeapons; ++w) {
        if (available(s, w)) append_to(g, kFolderNew, w);
        if (s.weapon_state[w] == kWeaponDevelopable)
            g.view.inspiration_list[g.view.inspiration_count++] = w;
    }
}

// Folders are searched in index order, so a weapon listed in two folders reports the lower one.
int folder_of(const GameState& g, int weapon) {
    for (int f = 0; f < kWeaponFolders; ++f) {
        const int* list = g.view.folder[f];
        if (std::find(list, list + count_of(g, f), weapon) != list + count_of(g, f)) return f;
    }
    return -1;
}

int add_new_weapon(GameState& g, int weapon) {
    // Invalid ids and weapons already shelved give 0, and so does a full "new" folder.
    if (!valid_weapon(weapon) || folder_of(g, weapon) >= 0) return 0;
    return append_to(g, kFolderNew, weapon) ? 1 : 0;
}

void refresh_weapon_lists(GameState& g) {
    const Shop& s = player(g);

    // The inspiration list keeps its order; developed (or lost) weapons
    // leave it and weapons found since join at its end.
    bool listed[kShopWeapons] = {};
    // Compacts in place: the write index never passes the read index. `listed` drops duplicates
    // and marks the survivors for the second pass.
    int kept = 0;
    const int n = std::clamp(g.view.inspiration_count, 0, kShopWeapons);
    for (int i = 0; i < n; ++i) {
        const int w = g.view.inspiration_list[i];
        if (!valid_weapon(w) || listed[w] || s.weapon_state[w] != kWeaponDevelopable) continue;
        listed[w] = true;
        g.view.inspiration_list[kept++] = w;
    }
    // Newly developable weapons are appended in index order.
    for (int w = 0; w < kShopWeapons; ++w) {
        if (s.weapon_state[w] == kWeaponDevelopable && !listed[w])
            g.view.inspiration_list[kept++] = w;
    }
    g.view.inspiration_count = kept;

    // A weapon that became available outside the new-game set-up must reach
    // a folder, or the player could never feature, sort or see it.
    bool in_folder[kShopWeapons] = {};
    // Entries outside the weapon range are skipped, so a damaged folder entry cannot mark or index
    // out of bounds.
    for (int f = 0; f < kWeaponFolders; ++f) {
        for (int i = 0; i < count_of(g, f); ++i) {
            if (valid_weapon(g.view.folder[f][i])) in_folder[g.view.folder[f][i]] = true;
        }
    }
    for (int w = 0; w < kShopWeapons; ++w) {
        if (available(s, w) && !in_folder[w]) append_to(g, kFolderNew, w);
    }

    // The mark counts recent sales: it fades by one unit's worth a day.
    for (int& m : g.view.recently_sold) m = std::clamp(m - 10, 0, 30);
}

bool folder_accepts(const GameState& g, int folder, int weapon) {
    if (folder < 0 || folder >= kWeaponFolders || !valid_weapon(weapon)) return false;
    if (folder == kFolderFeatured) {
        // A weapon already featured is accepted even when every slot is taken, so it can be
        // dropped back into its own folder.
        if (folder_of(g, weapon) == kFolderFeatured) return true;
        return count_of(g, kFolderFeatured) < std::clamp(player(g).featured_slots, 0, 7);
    }
    // Category folders 2..5 each take only the category equal to the folder minus kFolderSwords.
    if (folder >= kFolderSwords && folder < kFolderSwords + 4) {
        return category_of(weapon) == folder - kFolderSwords;
    }
    return true;
}

int move_weapon_to_folder(GameState& g, int weapon, int folder) {
    // Both refusals return before any change and play no sound.
    if (!folder_accepts(g, folder, weapon)) return 0;
    // Only weapons on the shelves can move; a stale id does nothing.
    if (folder_of(g, weapon) < 0) return 0;
    // Removing from every folder also clears duplicates. A weapon dropped on its own folder moves
    // to that folder's end.
    for (int f = 0; f < kWeaponFolders; ++f) remove_from(g, f, weapon);
    append_to(g, folder, weapon);
    g.frontend->play_sound(kSoundConfirm);
    return 1;
}

// ----------------------------------------------------------------- values

TileValue tile_value(const GameState& g, int w, int key) {
    // An invalid weapon yields shown 0, sort 0 and colour -1.
    TileValue v;
    if (!valid_weapon(w)) return v;
    const Shop& s = player(g);
    const WeaponDef& d = g.data.weapons[w];
    // Out-of-range keys fall back to key 0 or key 5.
    switch (std::clamp(key, 0, kWeaponKeys - 1)) {
        case 0:
            v.shown = v.sort = int(d.attack * s.attack_factor[w]);
            break;
        case 1:
            v.shown = v.sort = int(d.durability * s.durability_factor[w]);
            break;
        // The tile shows the first appeal kind with positive appeal, in that kind's colour, but
        // sorts by the sum of all three. Colour stays -1 when no kind is positive.
        case 2: {
            for (int k = 0; k < 3; ++k) {
                if (d.appeal[k] > 0) {
                    v.shown = int(d.appeal[k] * s.appeal_factor[w]);
                    v.colour = k;
                    break;
                }
            }
            v.sort = int((d.appeal[0] + d.appeal[1] + d.appeal[2]) * s.appeal_factor[w]);
            break;
        }
        case 3:
            // With work_time 300 and factor 1.0, the tile shows 30 and sorts by 300.
            v.shown = int(d.work_time * 10 * s.unit_time_mult[w]) / 100;
            v.sort = int(d.work_time * s.unit_time_mult[w]);
            break;
        case 4:
            // The product is taken in long long before the division, with sale_ratio acting as a
            // percentage: price 500 at ratio 120 shows 600. The sort uses the base price.
            v.shown = int(static_cast<long long>(d.price) * s.sale_ratio / 100);
            v.sort = d.price;
            break;
        default:
            // The margin is the sale ratio minus the scaled cost rate, applied to the price: price
            // 1000, ratio 100, cost_rate 60 and factor 1.0 give 400.
            v.shown = v.sort =
                int(d.price * (s.sale_ratio - d.cost_rate * s.unit_cost_mult[w])) / 100;
            break;
    }
    return v;
}

// A selection sort on a parallel value array. The strict comparison picks the earliest of equal
// highs. Once the highest remaining value is 0 or less, no further swaps happen.
void sort_folders(GameState& g, int key) {
    for (int f = 0; f < kWeaponFolders; ++f) {
        const int n = count_of(g, f);
        int* list = g.view.folder[f];
        int value[kShopWeapons];
        for (int i = 0; i < n; ++i) value[i] = tile_value(g, list[i], key).sort;
        for (int j = 0; j < n; ++j) {
            int best = j;
            for (int i = j; i < n; ++i) {
                if (value[i] > value[best]) best = i;
            }
            if (value[best] <= 0 || best == j) continue;
            std::swap(list[j], list[best]);
            std::swap(value[j], value[best]);
        }
    }
}

void press_weapon_key(GameState& g, int key) {
    if (key < 0 || key >= kWeaponKeys) return;
    // Only a second press on the selected key sorts; the first press just selects it. Both play
    // the sound.
    if (g.view.weapon_key == key) {
        sort_folders(g, key);
    } else {
        g.view.weapon_key = key;
    }
    g.frontend->play_sound(kSoundSelect);
}

int folder_tiles(const GameState& g, int folder, WeaponTile* out) {
    if (folder < 0 || folder >= kWeaponFolders) return 0;
    const Shop& s = player(g);
    const int key = std::clamp(g.view.weapon_key, 0, kWeaponKeys - 1);
    const bool carrying_weapon = g.view.carried_item >= 0 && g.view.carry_kind == kCarryWeapon;
    // The craftsman index is bounded by kPoolSize before it indexes g.staff.
    const bool carrying_craftsman = g.view.carried_item >= 0 && g.view.carried_item < kPoolSize &&
                                    g.view.carry_kind == kCarryCraftsman;
    const int n = count_of(g, folder);
    int made = 0;
    for (int i = 0; i < n; ++i) {
        const int w = g.view.folder[folder][i];
        if (!valid_weapon(w)) continue;
        const WeaponDef& d = g.data.weapons[w];
        // `out` needs room for every valid entry of the folder; invalid entries are skipped
        // without using a slot.
        WeaponTile& t = out[made++];
        t = WeaponTile{};
        t.weapon = w;
        t.developed = s.weapon_state[w] == kWeaponDeveloped;
        t.stock = s.stock[w];
        t.value = tile_value(g, w, key);
        // Keys 3..5 show values even on undeveloped weapons.
        t.show_value = t.developed || key > 2;
        // A unit is made when the progress reaches work_time x 100 x the
        // shop's time factor, a development at dev_cost.
        double goal = t.developed ? d.work_time * 100.0 * s.unit_time_mult[w] : double(d.dev_cost);
        // Progress 1500 toward a goal of 3000 gives step 64. A goal of 0 or less gives 0 rather
        // than dividing by zero.
        t.progress = goal > 0 ? std::clamp(int(s.work_progress[w] * 128.0 / goal), 0, 128) : 0;
        t.worked_on = s.work_power[w] > 0;
        t.sold_mark = std::clamp(g.view.recently_sold[w], 0, 30);
        if (carrying_weapon && g.view.carried_item == w) {
            // A carried weapon's own tile gets shade 100; tiles the carried craftsman works on get
            // 150; all others keep 255.
            t.shade = 100;
        } else if (carrying_craftsman) {
            if (works_on(g.staff[g.view.carried_item], w)) t.shade = 150;
        }
    }
    return made;
}

WeaponBars weapon_bars(const GameState& g) {
    const Shop& s = player(g);
    WeaponBars b;
    b.kinds = s.kinds_in_stock;
    // At least 1, so a shop with no kinds divides safely. With 10 kinds, 3 of them in a category,
    // that segment is 63 pixels.
    const int kinds = std::max(s.kinds_in_stock, 1);
    for (int c = 0; c < 4; ++c)
        b.kind_width[c] = std::max(0, s.kinds_per_category[c]) * kBarWidth / kinds;

    b.total_stock = s.total_stock;
    b.capacity = s.warehouse_capacity;
    b.over_capacity = std::max(0, s.total_stock - s.warehouse_capacity);
    long long units[5] = {};
    for (int w = 0; w < kShopWeapons; ++w) units[category_of(w)] += std::max(0, s.stock[w]);
    // Pickaxe units get their own fifth segment and are taken out of the first category's total,
    // where category_of counted them.
    units[4] = std::max(0, s.stock[kPickaxe]);
    units[0] -= units[4];
    // Scaled to the larger of stock and capacity, so a warehouse below capacity leaves the rest of
    // the bar empty.
    const long long whole = std::max<long long>({s.total_stock, s.warehouse_capacity, 1});
    int sum = 0;
    for (int k = 0; k < 5; ++k) {
        b.stock_width[k] = int(units[k] * kBarWidth / whole);
        sum += b.stock_width[k];
    }
    // A full warehouse fills the bar exactly: the truncations are made up
    // one pixel at a time, largest segment first.
    if (s.total_stock >= s.warehouse_capacity && sum > 0) {
        // Widths summing to 207 get three extra pixels on the widest segment, with the lowest
        // index winning ties.
        while (sum != kBarWidth) {
            int big = 0;
            for (int k = 1; k < 5; ++k) {
                if (b.stock_width[k] > b.stock_width[big]) big = k;
            }
            b.stock_width[big] += sum < kBarWidth ? 1 : -1;
            sum += sum < kBarWidth ? 1 : -1;
        }
    }
    return b;
}

// ---------------------------------------------------------------- tooltip

WeaponTooltip weapon_tooltip(const GameState& g, int w) {
    WeaponTooltip t;
    if (!valid_weapon(w)) return t;
    const Shop& s = player(g);
    const WeaponDef& d = g.data.weapons[w];
    t.weapon = w;
    t.name = d.name;
    t.developed = s.weapon_state[w] == kWeaponDeveloped;
    t.category_label = w == kPickaxe ? "ETC" : kCategoryLabels[category_of(w)];
    t.category = w == kPickaxe ? 4 : category_of(w);
    t.dev_cost = d.dev_cost / 54;
    t.stock = s.stock[w];

    // A factor of 1.15 gives +150 and 1.0 gives 0.
    auto per_mille = [](double factor) { return int(1000 * factor - 1000); };
    const bool featured = is_featured(s, w);
    TooltipRow* r = t.rows;
    // Kept in hundredths, on the same scale as the base d.price × 100. Price 500 at ratio 100,
    // featured, gives 40000 against a base of 50000, with a change of -200.
    long long price = static_cast<long long>(d.price) * s.sale_ratio;
    int price_change = 10 * s.sale_ratio - 1000;
    if (featured) {
        // The featured price is what the customer pays: its change is taken
        // from that price, not scaled from the undiscounted change.
        price = price * 8 / 10;
        price_change = 10 * s.sale_ratio * 8 / 10 - 1000;
    }
    r[0] = {"価格", price, d.price * 100LL, price_change};
    r[1] = {"費用", static_cast<long long>(d.cost_rate * d.price * s.unit_cost_mult[w]),
            static_cast<long long>(d.cost_rate) * d.price, per_mille(s.unit_cost_mult[w])};
    r[2] = {"時間", static_cast<long long>(d.work_time * 10 * s.unit_time_mult[w] / 100),
            d.work_time * 10LL / 100, per_mille(s.unit_time_mult[w])};
    r[3] = {"攻撃力", static_cast<long long>(d.attack * s.attack_factor[w] * 10), d.attack * 10LL,
            per_mille(s.attack_factor[w])};
    r[4] = {"耐久力", static_cast<long long>(d.durability * s.durability_factor[w]), d.durability,
            per_mille(s.durability_factor[w])};
    if (w == kPickaxe) {
        const int stock = s.stock[kPickaxe];
        // The pickaxe row compares stock against quota: 30 of 40 gives 750, and a quota of 0 gives
        // 1000.
        r[5] = {"納品数", s.pickaxe_quota, stock,
                s.pickaxe_quota == 0 ? 1000 : int(stock * 1000LL / s.pickaxe_quota)};
    } else {
        double appeal = 0;
        // Each appeal kind is weighted by the shop's multiplier for it. The base is the plain sum
        // scaled by 10.
        for (int k = 0; k < 3; ++k) appeal += d.appeal[k] * double(s.kind_multiplier[k]);
        r[5] = {"集客力", static_cast<long long>(appeal * s.appeal_factor[w] / 10),
                (d.appeal[0] + d.appeal[1] + d.appeal[2]) * 10LL, per_mille(s.appeal_factor[w])};
    }
    if (t.developed) {
        // The change column grows with improve_points and shrinks as improve_level rises, through
        // the divisor 50 × level + 500.
        const double next =
            double(s.improve_points[w]) / (50.0 * s.improve_level[w] + 500) / 5400 / 30;
        r[6] = {"改良LV", s.improve_level[w], 100, int(next * 1000)};
    } else {
        // Percent of dev_cost done, with the change column ten times that, so 1000 means complete.
        // A zero dev_cost gives 0.
        const double rate = d.dev_cost > 0 ? double(s.work_progress[w]) / d.dev_cost * 100 : 0;
        r[6] = {"開発率", static_cast<long long>(rate), 100, int(10 * rate)};
    }

    // The shop that developed the weapon first gets 1.2 times both featured bonuses: 150 becomes
    // 180.
    const bool first = g.first_developer[w] == g.player_shop;
    t.featured_category = first ? d.featured_category_bonus * 12 / 10 : d.featured_category_bonus;
    t.featured_kind = first ? d.featured_kind_bonus * 12 / 10 : d.featured_kind_bonus;
    return t;
}

std::string weapon_window_text(int id) {
    static const char* const kKeys[kWeaponKeys] = {
        "攻撃力を表示@ダブルクリックでソート@", "耐久力を表示@ダブルクリックでソート@",
        "集客力を表示@ダブルクリックでソート@", "製造時間を表示@ダブルクリックでソート@",
        "売価を表示@ダブルクリックでソート@",   "粗利を表示@ダブルクリックでソート@",
    };
    static const char* const kFolders[kWeaponFolders] = {
        "目玉商品@ここに入れた武器は２割引で販売し集客＋２０％@さらに目玉商品効果を発揮します@",
        "新しく開発された武器はこのリストに入ります@",
        "剣系@",
        "槍系@",
        "斧系@",
        "弓系@",
        "もう作らない武器はここへ、削除はされません@",
    };
    // Ids are offsets into the two tables; anything else falls through to the bars text or "".
    if (id >= kHoverWeaponFolder && id < kHoverWeaponFolder + kWeaponFolders)
        return kFolders[id - kHoverWeaponFolder];
    if (id >= kHoverWeaponKey && id < kHoverWeaponKey + kWeaponKeys)
        return kKeys[id - kHoverWeaponKey];
    if (id == kHoverWeaponBars) return "商品構成比率と、倉庫の状態@";
    return "";
}

// -------------------------------------------------------------- catalogue

int clamp_catalogue_scroll(int scroll) {
    // Rounds down to a whole page of rows, then clamps: 45 becomes 40, 95 becomes 80, and -5
    // becomes 0.
    return std::clamp(scroll / kCatalogueRows * kCatalogueRows, 0, kCatalogueMaxScroll);
}

int clamp_catalogue_tab(int tab) {
    return std::clamp(tab, 0, 3);
}

int catalogue_scroll_for_drag(int dy) {
    // A drag to dy 200 gives (1000 - 20) / 660 = 1 page, so scroll 20. Small drags give 0.
    return std::clamp((dy * 5 - 20) / 660 * 20, 0, kCatalogueMaxScroll);
}

int catalogue_rows(const GameState& g, const CatalogueProfile& p, int tab, int scroll,
                   CatalogueRow out[kCatalogueRows]) {
    // Rows start at the tab's first weapon plus the scroll offset.
    const int first =
        clamp_catalogue_tab(tab) * kWeaponsPerCategory + clamp_catalogue_scroll(scroll);
    for (int r = 0; r < kCatalogueRows; ++r) {
        const int w = first + r;
        out[r].weapon = w;
        // A null units_made table leaves every row unknown.
        out[r].known = p.units_made && p.units_made[w] > 0;
        out[r].text = out[r].known ? g.data.weapons[w].name : "？？？？";
    }
    return kCatalogueRows;
}

std::string special_condition(const GameState& g, int w, int medals, bool medal_test) {
    if (!valid_weapon(w)) return "";
    const WeaponDef& d = g.data.weapons[w];
    // Tactic 60 is the tactic every shop starts with: no condition at all.
    if (d.unlock_tactic < 1 || d.unlock_tactic == 60 || d.unlock_tactic >= kTacticCount)
        return "特殊条件無し";
    // With the test on, a difficulty of 25 needs at least 15 medals before the tactic is named.
    if (medal_test && 10 + medals < d.inspiration_difficulty) return "？？？？";
    return "「" + g.data.tactics[d.unlock_tactic].name + "」を使用すると開発可能に";
}

CatalogueDetail catalogue_detail(const GameState& g, const CatalogueProfile& p, int w) {
    CatalogueDetail c;
    if (!valid_weapon(w)) return c;
    const WeaponDef& d = g.data.weapons[w];
    // Missing profile tables read as 0.
    auto profile = [&](const std::int32_t* table) { return table ? table[w] : 0; };
    c.known = profile(p.units_made) > 0;
    c.title = c.known ? d.name : "????";
    c.category_label = w == kPickaxe ? "ETC" : kCategoryLabels[category_of(w)];
    c.category = w == kPickaxe ? 4 : category_of(w);
    c.appeal_kind = std::clamp(d.appeal_kind, 0, 3);
    // Each row pairs the value with the value that fills its bar.
    const CatalogueDetailRow rows[kCatalogueDetailRows] = {
        {"価格", d.price * 100LL, 100000},
        {"費用", static_cast<long long>(d.cost_rate) * d.price, 100000},
        {"時間", d.work_time / 10, 400},
        {"攻撃力", d.attack, 320},
        {"耐久力", d.durability, 100},
        {"集客力", d.appeal[0] + d.appeal[1] + d.appeal[2], 270},
        {"種類", d.featured_category_bonus, 270},
        {"属性", d.featured_kind_bonus, 270},
        {"開発費", d.dev_cost / 54, 500000},
        {"閃難度", d.inspiration_difficulty, 200},
        {"研磨LV", d.level_req[0], 50},
        {"錬鉄LV", d.level_req[1], 50},
        {"細工LV", d.level_req[2], 50},
        {"改良MAX", profile(p.best_improvement), 100},
        {"開発数", profile(p.times_developed), 100},
        {"製造数", profile(p.units_made), 10000},
    };
    std::copy(rows, rows + kCatalogueDetailRows, c.rows);
    // A weapon never made keeps its secret, and names its tactic only once
    // the player's medals reach its difficulty.
    c.condition = special_condition(g, w, p.medals, !c.known);
    return c;
}
