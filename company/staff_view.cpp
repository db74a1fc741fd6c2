/*
 * Builds what the applicant list, the clerk and craftsman windows and the status panel show,
 * reading GameState through const references only. A shop sees an applicant's stamina, skills,
 * guts and trait only once the row for that item is set in its column of known. staff_window_view
 * rebuilds each folder from the order saved in g.view. It then appends any listed employee the
 * saved lists miss, so stale or full folders still show everyone. The rating helpers at the end
 * turn raw fields into words, rank letters, colours and bar lengths.
 */
#include "company/staff_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "company/applicant_list.h"
#include "company/pay.h"
#include "company/recruitment.h"
#include "company/staff.h"
#include "company/staff_moves.h"
#include "tactics/tactic_id.h"
#include "world/game_state.h"

namespace {

constexpr int kTacticsWindow = 9;  // the workshop hours follow the tactics window's unlock

std::string unknown() {
    return "???";
}

// Writes v with one decimal: 155 gives 15.5. Taking llabs of the remainder keeps the digit free of
// a minus sign.
std::string tenths(long long v) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%lld", v / 10, std::llabs(v % 10));
    return text;
}

// The first n characters of a UTF-8 text.
std::string first_chars(const std::string& s, int n) {
    std::size_t i = 0;
    for (int c = 0; c < n && i < s.size(); ++c) {
        // Steps past a lead byte and then all its continuation bytes (10xxxxxx), so a multi-byte
        // character is never cut. A text shorter than n characters is returned whole.
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return s.substr(0, i);
}

bool known(const GameState& g, const StaffMember& m, int row) {
    // Knowledge is kept per shop, and only the player's shop column counts here.
    return m.known[row][g.player_shop] != 0;
}

int rgb(int r, int gr, int b) {
    // Packs channels 0..255 as 0xRRGGBB, so (255, 200, 200) gives 0xFFC8C8.
    return (r << 16) | (gr << 8) | b;
}

bool valid_member(int id) {
    return id >= 0 && id < kPoolSize;
}

StaffIcon staff_icon(const GameState& g, int id, int tab) {
    const StaffMember& m = g.staff[id];
    StaffIcon icon;
    icon.member = id;
    icon.appearance = m.appearance;
    icon.value = staff_value(m, tab);
    // Tab 6 replaces the number with the pay rank letter and its colour. The dissatisfaction is
    // capped at 1000 first.
    if (tab == 6) {
        const PayMood mood = pay_mood(std::min(shown_dissatisfaction(g, m), 1000));
        icon.value = std::string(1, mood.rank);
        icon.colour = rgb(mood.r, mood.g, mood.b);
    }
    // This covers both a day off (1) and sick leave (2 or more).
    icon.resting = m.days_off > 0;
    icon.levelled = m.levelup_timer > 0;
    return icon;
}

}  // namespace

// ------------------------------------------------------------- applicants

std::string applicant_value(const GameState& g, const StaffMember& m, int tab) {
    switch (tab) {
        case 0:
            return level_label(m);
        case 1:
            return known(g, m, kKnowStamina) ? std::to_string(stamina_rating(m)) : unknown();
        case 2:
            return known(g, m, kKnowSkillA) ? std::to_string(m.skill_a) : unknown();
        case 3:
            return known(g, m, kKnowSkillB) ? std::to_string(m.skill_b) : unknown();
        case 4:
            return known(g, m, kKnowTrait) ? first_chars(trait_name(m.trait), 2) : unknown();
        case 5:
            return known(g, m, kKnowGuts) ? std::to_string(m.guts) : unknown();
        case 6:
            return tenths(m.desired_wage);
        default:
            return {};
    }
}

std::vector<ApplicantGroup> applicant_groups(const GameState& g) {
    // The groups are indexed by role, so an icon's role is also its group index. Any role other
    // than craftsman goes to the clerks.
    std::vector<ApplicantGroup> groups(2);
    groups[0].role = kClerk;
    groups[1].role = kCraftsman;
    const int tab = std::clamp(g.view.applicant_tab, 0, kApplicantTabs - 1);
    bool seen[kPoolSize] = {};
    const int n = std::clamp(g.view.applicant_count, 0, kPoolSize);
    for (int i = 0; i < n; ++i) {
        const int id = g.view.applicant_list[i];
        // A duplicate id in the applicant list is shown only once.
        if (!valid_member(id) || seen[id]) continue;
        const StaffMember& m = g.staff[id];
        if (!is_player_applicant(g, m)) continue;
        seen[id] = true;
        ApplicantIcon icon;
        icon.member = id;
        icon.appearance = m.appearance;
        icon.role = m.role == kCraftsman ? kCraftsman : kClerk;
        icon.value = applicant_value(g, m, tab);
        icon.offered = m.state == kStaffOffered;
        groups[icon.role].icons.push_back(std::move(icon));
    }
    return groups;
}

std::string applicant_tooltip(const GameState& g, int id) {
    static constexpr const char* kTabs[kApplicantTabs] = {
        "レベルを表示@ダブルクリックでソート@",       "ＨＰを表示@ダブルクリックでソート@",
        "客捌、製造力を表示@ダブルクリックでソート@", "接客、開発力を表示@ダブルクリックでソート@",
        "スキルを表示@ダブルクリックでソート@",       "根性を表示@ダブルクリックでソート@",
        "要求賃金を表示@ダブルクリックでソート@"};
    // Hover ids are tried in order: the tab range, the two group headers, then a member id. A
    // member id gets empty text because the status panel shows instead, and anything else gets the
    // list's general help.
    if (id >= kHoverApplicantTab && id < kHoverApplicantTab + kApplicantTabs)
        return kTabs[id - kHoverApplicantTab];
    if (id == kHoverApplicantGroup) return "店員の求職者一覧@";
    if (id == kHoverApplicantGroup + 1) return "職人の求職者一覧@";
    if (valid_member(id)) return {};  // the status panel
    (void)g;
    return "求人一覧@従業員募集に応募してきた人材の一覧@クリック＞内定/キャンセル@";
}

// ------------------------------------------------------ clerks, craftsmen

int shown_dissatisfaction(const GameState& g, const StaffMember& m) {
    // Gives the per mille of the desired wage left unpaid: 120 against 150 gives 1000 - 800 = 200.
    // A positive figure is scaled by dissatisfaction_pct, so 50 % makes it 100, and the
    // contentment tactic then takes 50 off, but not below 0. Over-pay and members of no shop keep
    // the raw figure.
    const Shop* s = m.shop >= 0 && m.shop < kShopCount ? &g.shops[m.shop] : nullptr;
    long long d = 1000 - (long long)m.wage * 1000 / std::max(m.desired_wage, 1);
    if (d > 0 && s) {
        d = d * s->dissatisfaction_pct / 100;
        if (has_tactic(*s, kTacticContentment)) d = std::max(d - 50, 0LL);
    }
    return int(std::clamp(d, -1000000LL, 1000000LL));
}

std::string staff_value(const StaffMember& m, int tab) {
    switch (tab) {
        case 0:
            // Shows current HP as the stamina rating scaled by the hp percent: a rating of 70 at
            // hp 50 shows 35.
            return std::to_string(int(stamina_rating(m) * std::clamp(m.hp, 0.0, 100.0) / 100));
        case 1:
            return level_label(m);
        case 2:
            return std::to_string(m.skill_a);
        case 3:
            return std::to_string(m.skill_b);
        case 4:
            return tenths(m.wage);
        case 5:
            return std::to_string(int(m.company_spirit));
        case 6: {
            // The window shows the rank; this plain form serves elsewhere.
            return std::to_string(staff_sort_value(m, 6));
        }
        default:
            return {};
    }
}

// Saved production lines come first, in order and without duplicates. The next_post weapon of each
// craftsman not yet listed is then appended, so a weapon with workers always gets a folder.
std::vector<int> craftsman_lines(const GameState& g) {
    std::vector<int> lines;
    bool listed[kShopWeapons] = {};
    const int n = production_line_count(g);
    for (int i = 0; i < n; ++i) {
        const int w = g.view.production_line[i];
        // production_line_count stops at the first invalid entry, so every w here is a weapon id
        // and indexing listed stays in range.
        if (listed[w]) continue;
        listed[w] = true;
        lines.push_back(w);
    }
    const Shop& s = g.shops[g.player_shop];
    const int staff = std::clamp(s.staff_count, 0, kPoolSize);
    for (int i = 0; i < staff; ++i) {
        const int id = s.staff_list[i];
        if (!is_player_employee(g, id, kCraftsman)) continue;
        const int w = std::clamp(g.staff[id].next_post, 0, kShopWeapons - 1);
        if (!listed[w]) {
            listed[w] = true;
            lines.push_back(w);
        }
    }
    return lines;
}

namespace {

// The members of each folder in order. `folder_of` gives a member's folder
// index in `lists` (or -1), `lists` the saved order per folder.
template <class FolderOf>
std::vector<std::vector<int>> place_members(const GameState& g, int role,
                                            const std::vector<std::pair<const int*, int>>& lists,
                                            FolderOf folder_of) {
    std::vector<std::vector<int>> out(lists.size());
    bool seen[kPoolSize] = {};
    // The first pass keeps the saved order. An id is taken only while it is an employee of the
    // role, not yet placed, and its current folder is this one, so entries left stale by a move
    // are dropped.
    for (std::size_t f = 0; f < lists.size(); ++f) {
        const int n = std::clamp(lists[f].second, 0, kGroupingMembers);
        for (int i = 0; i < n; ++i) {
            const int id = lists[f].first[i];
            if (!is_player_employee(g, id, role) || seen[id]) continue;
            if (folder_of(g.staff[id]) != int(f)) continue;
            seen[id] = true;
            out[f].push_back(id);
        }
    }
    const Shop& s = g.shops[g.player_shop];
    const int staff = std::clamp(s.staff_count, 0, kPoolSize);
    // The second pass appends, in staff-list order, each such employee the saved lists missed,
    // such as one left out of a full folder. A folder index of -1 leaves the member out.
    for (int i = 0; i < staff; ++i) {
        const int id = s.staff_list[i];
        if (!is_player_employee(g, id, role) || seen[id]) continue;
        const int f = folder_of(g.staff[id]);
        if (f < 0 || f >= int(out.size())) continue;
        seen[id] = true;
        out[std::size_t(f)].push_back(id);
    }
    return out;
}

}  // namespace

StaffWindowView staff_window_view(const GameState& g, int role) {
    // Any value other than craftsman is treated as clerk.
    role = role == kCraftsman ? kCraftsman : kClerk;
    StaffWindowView v;
    v.role = role;
    v.pay_view = g.view.pay_view != 0;
    v.toggle_shown = g.month_end_flag != 0;
    v.tab = std::clamp(g.view.staff_tab, 0, kStaffTabs - 1);

    const Shop& s = g.shops[g.player_shop];
    if (role == kCraftsman) {
        // Hours are counted in ten-minute steps, with 48 added so that 0 ends at 8:00. A value of
        // 63 gives 111, which is 18:30. Each bar is three per step, and a negative value counts as
        // 0.
        const int now = s.workshop_hours + 48, next = s.next_workshop_hours + 48;
        v.hours.end_hour = now / 6;
        v.hours.end_minute = now % 6 * 10;
        v.hours.next_end_hour = next / 6;
        v.hours.next_end_minute = next % 6 * 10;
        v.hours.bar = std::max(s.workshop_hours, 0) * 3;
        v.hours.next_bar = std::max(s.next_workshop_hours, 0) * 3;
        v.hours.trend = s.next_workshop_hours < s.workshop_hours   ? -1
                        : s.next_workshop_hours > s.workshop_hours ? 1
                                                                   : 0;
        // staff_tooltip reads this same flag for the hours hint.
        v.hours.adjustable = g.view.window_enabled[kTacticsWindow] != 0 &&
                             workshop_hours_floor(s) < workshop_hours_ceiling(s);
    }

    std::vector<std::pair<const int*, int>> lists;
    // There is one folder per pay_action 0..3, taken from pay_grouping[4 * role + d]. Out-of-range
    // actions are clamped into them.
    if (v.pay_view) {
        for (int d = 0; d < 4; ++d) {
            const int p = 4 * role + d;
            lists.push_back({g.view.pay_grouping[p], g.view.pay_grouping_count[p]});
        }
        const auto placed = place_members(
            g, role, lists, [](const StaffMember& m) { return std::clamp(m.pay_action, 0, 3); });
        for (int d = 0; d < 4; ++d) {
            StaffFolder f;
            f.kind = kFolderPay;
            f.target = d;
            f.hover_id = kHoverPayFolder + d;
            for (int id : placed[std::size_t(d)]) f.icons.push_back(staff_icon(g, id, v.tab));
            v.folders.push_back(std::move(f));
        }
        return v;
    }

    if (role == kClerk) {
        // The clerk counters are stored after the weapon folders. An out-of-range next_post is
        // clamped into counters 0..3.
        for (int d = 0; d < 4; ++d) {
            const int f = kShopWeapons + d;
            lists.push_back({g.view.grouping[f], g.view.grouping_count[f]});
        }
        const auto placed = place_members(
            g, role, lists, [](const StaffMember& m) { return std::clamp(m.next_post, 0, 3); });
        for (int d = 0; d < 4; ++d) {
            StaffFolder f;
            f.kind = kFolderCounter;
            f.target = d;
            f.hover_id = kHoverCounter + d;
            for (int id : placed[std::size_t(d)]) f.icons.push_back(staff_icon(g, id, v.tab));
            v.folders.push_back(std::move(f));
        }
        return v;
    }

    // line_index maps a weapon to its folder and holds -1 for weapons without a line. Every
    // craftsman's next_post weapon is among the lines, so each one is placed.
    const std::vector<int> lines = craftsman_lines(g);
    int line_index[kShopWeapons];
    std::fill(std::begin(line_index), std::end(line_index), -1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        line_index[lines[i]] = int(i);
        lists.push_back({g.view.grouping[lines[i]], g.view.grouping_count[lines[i]]});
    }
    const auto placed = place_members(g, role, lists, [&](const StaffMember& m) {
        return line_index[std::clamp(m.next_post, 0, kShopWeapons - 1)];
    });
    for (std::size_t i = 0; i < lines.size(); ++i) {
        StaffFolder f;
        f.kind = kFolderLine;
        f.target = lines[i];
        f.hover_id = kHoverLine + int(i);
        for (int id : placed[i]) f.icons.push_back(staff_icon(g, id, v.tab));
        // Only an empty line is offered for deletion, which matches remove_production_line
        // refusing a line that any craftsman's next post names.
        f.deletable = f.icons.empty();
        v.folders.push_back(std::move(f));
    }
    // Weapons found lately that nobody works on yet, ready to be handed out.
    StaffFolder fresh;
    fresh.kind = kFolderNewWeapons;
    fresh.hover_id = kHoverNewWeapons;
    // Weapons already shown as lines, duplicates, and weapons the shop cannot yet develop are left
    // out.
    bool shown[kShopWeapons] = {};
    for (int w : lines) shown[w] = true;
    const int n = std::clamp(g.view.new_weapon_count, 0, kShopWeapons);
    for (int i = 0; i < n; ++i) {
        const int w = g.view.new_weapon_list[i];
        if (w < 0 || w >= kShopWeapons || shown[w] || s.weapon_state[w] < kWeaponDevelopable)
            continue;
        shown[w] = true;
        fresh.weapons.push_back(w);
    }
    v.folders.push_back(std::move(fresh));
    return v;
}

std::string staff_tooltip(const GameState& g, int role, int id) {
    static constexpr const char* kClerkTabs[kStaffTabs] = {
        "現在ＨＰ表示@", "レベル表示@",   "交渉力表示@", "接客力表示@",
        "月給表示@",     "社会人度表示@", "満足度表示@"};
    static constexpr const char* kCraftsmanTabs[kStaffTabs] = {
        "現在ＨＰ表示@", "レベル表示@",   "製造力表示@", "開発力表示@",
        "月給表示@",     "社会人度表示@", "満足度表示@"};
    static constexpr const char* kCounters[4] = {"シフト・剣売り場@", "シフト・槍売り場@",
                                                 "シフト・斧売り場@", "シフト・弓売り場@"};
    const bool craftsmen = role == kCraftsman;
    // The clerk and craftsman tab texts differ only in the two skill labels.
    if (id >= kHoverStaffTab && id < kHoverStaffTab + kStaffTabs)
        return (craftsmen ? kCraftsmanTabs : kClerkTabs)[id - kHoverStaffTab];
    if (id == kHoverStaffTab + kPayToggleTab) return "昇給⇔シフト表示切り替え@";
    if (id == kHoverHours) {
        if (!craftsmen) return "営業時間は変更出来ません@";
        // Rebuilds the craftsman view to read the adjustable flag, so the hint matches what the
        // window offers.
        if (!staff_window_view(g, kCraftsman).hours.adjustable)
            return "工房稼動時間@変更出来ません@";
        return "工房稼動時間@数値横の△をクリックで変更@週の初めに反映されます@";
    }
    if (id >= kHoverPayFolder && id < kHoverPayFolder + 4) {
        switch (id - kHoverPayFolder) {
            case 0:
                return "給料そのまま@";
            case 1:
                return craftsmen ? "昇給したい従業員はこのフォルダへ@月給を１０％("
                                   "月給２０万以下の場合２万)上げ、愛社に傾けます@"
                                 : "昇給したい従業員はこのフォルダへ@月給を１０％("
                                   "月給３０万以下の場合３万)上げ、愛社に傾けます@";
            case 2:
                return "減給したい従業員はこのフォルダへ@月給を１０％下げ、社畜に傾けます@";
            default:
                return "解雇したい従業員はこのフォルダへ@"
                       "解雇した月は給料を二倍払わないといけません@";
        }
    }
    if (!craftsmen && id >= kHoverCounter && id < kHoverCounter + 4)
        return kCounters[id - kHoverCounter];
    if (craftsmen && id >= kHoverLine && id < kHoverLine + kShopWeapons)
        return "職人一覧@武器or開発一覧にドロップ＞シフト変更@";
    if (craftsmen && id == kHoverNewWeapons)
        return "新しく開発可能になった武器@職人にドロップ＞その武器の担当に@";
    if (craftsmen && id >= kHoverNewWeapon && id < kHoverNewWeapon + kShopWeapons) {
        // The hover id carries the weapon id as an offset from kHoverNewWeapon. The suffix is
        // chosen by whether the weapon is developed.
        const int w = id - kHoverNewWeapon;
        const bool developed = g.shops[g.player_shop].weapon_state[w] == kWeaponDeveloped;
        return g.data.weapons[w].name + (developed ? "@製造可能@" : "@開発可能@");
    }
    if (valid_member(id)) return {};  // the status panel
    return craftsmen ? "職人一覧@武器or開発一覧にドロップ＞シフト変更@"
                     : "店員一覧@ドラッグ＆ドロップ＞シフト変更@";
}

// ----------------------------------------------------------- status panel

StatusPanel status_panel(const GameState& g, int id) {
    StatusPanel p;
    // An id outside the pool gets an empty panel.
    if (!valid_member(id)) return p;
    const StaffMember& m = g.staff[id];
    const bool employee = m.state == kStaffEmployed;
    p.member = id;
    // A seeker gets the offer hint and an offered member the withdraw hint; others get neither.
    if (m.state == kStaffSeeker) p.hint = kOfferHint;
    if (m.state == kStaffOffered) p.hint = kWithdrawHint;
    p.name = m.name;
    p.appearance = m.appearance;
    p.level = level_label(m);
    p.story = m.story_member != 0;
    p.condition = condition_word(m);
    p.condition_tint = condition_tint(m);
    p.role = m.role;
    const bool craftsman = m.role == kCraftsman;
    if (known(g, m, kKnowTrait)) {
        p.trait_name = trait_name(m.trait);
        p.trait_description = trait_description(m.trait);
    } else {
        p.trait_name = "？？？";
        p.trait_description = "どんな特徴があるか分からない";
    }

    auto row = [&](const char* label, bool is_known, int value, int bar) {
        StatusRow r;
        r.label = label;
        r.value = is_known ? std::to_string(value) : unknown();
        r.bar = is_known ? std::max(bar, 0) : 0;
        return r;
    };
    // Bars are a quarter of the value: a skill of 200 gives 50. Guts uses its value unchanged and
    // the wage a sixth.
    StatusRow stamina =
        row("体力", known(g, m, kKnowStamina), stamina_rating(m), stamina_rating(m) / 4);
    // The overlay is the bar scaled by the hp percent, so current HP shows inside the full stamina
    // bar.
    if (employee) stamina.overlay = int(stamina.bar * std::clamp(m.hp, 0.0, 100.0) / 100);
    p.rows.push_back(stamina);
    p.rows.push_back(
        row(craftsman ? "製造" : "客捌", known(g, m, kKnowSkillA), m.skill_a, m.skill_a / 4));
    p.rows.push_back(
        row(craftsman ? "開発" : "接客", known(g, m, kKnowSkillB), m.skill_b, m.skill_b / 4));
    StatusRow guts = row("根性", known(g, m, kKnowGuts), m.guts, m.guts);
    // Stress is clamped to the guts bar. While guts is unknown that bar is 0, so no stress shows.
    if (employee) guts.overlay = std::clamp(int(m.stress), 0, guts.bar);
    p.rows.push_back(guts);
    p.rows.push_back(row("給料", true, m.wage, m.wage / 6));
    // Applicants and offered members stop here. Only employees get the spirit, pay and work rows.
    if (!employee) return p;

    StatusRow spirit;
    spirit.label = "社会";
    spirit.value = spirit_text(m.company_spirit);
    const SpiritBar sb = spirit_bar(m.company_spirit);
    spirit.mark = sb.mark;
    spirit.bar = std::max(sb.length, 0);
    p.rows.push_back(spirit);

    StatusRow mood;
    const PayMood pm = pay_mood(std::min(shown_dissatisfaction(g, m), 1000));
    mood.label = "満足";
    mood.value = pm.text;
    mood.note = std::string(1, pm.rank);
    mood.colour = rgb(pm.r, pm.g, pm.b);
    mood.bar = pm.bar;
    p.rows.push_back(mood);

    StatusRow worked;
    worked.label = "実働";
    worked.value = std::to_string(m.days_worked);
    char note[48];
    if (craftsman) {
        // A craftsman's feat is kept in tenths, so 123 shows 12.3.
        std::snprintf(note, sizeof note, "閃き %d.%d", m.feat / 10, std::abs(m.feat % 10));
    } else {
        // A clerk's sales show the ten-thousands and the next digit: 1234567 shows 123.4.
        std::snprintf(note, sizeof note, "販売 %d.%d", m.feat / 10000,
                      std::abs(m.feat / 1000 % 10));
    }
    worked.note = note;
    p.rows.push_back(worked);
    return p;
}

const char* condition_word(const StaffMember& m) {
    // An applicant who has taken the shop's offer is no longer looking.
    if (m.state == kStaffOffered) return "内定中";
    if (m.state != kStaffEmployed) return "求職中";
    // Leave is checked before motivation, so a member on leave shows that state whatever its
    // motivation. Motivation then goes in bands of 20 around the neutral 100.
    if (m.days_off >= 2) return "療養中…";
    if (m.days_off == 1) return "お休み";
    if (m.motivation >= 140) return "絶好調!";
    if (m.motivation >= 120) return " 好調♪";
    if (m.motivation >= 100) return " 普通";
    if (m.motivation >= 80) return " 不調";
    return "お疲れ";
}

int condition_tint(const StaffMember& m) {
    // Only the sign of the streak matters: 1 for a high, -1 for a slump.
    return m.streak > 0 ? 1 : m.streak < 0 ? -1 : 0;
}

std::string level_label(const StaffMember& m) {
    // Story members show a fixed label instead of L and the level, as in L37.
    if (m.story_member) return "EVE";
    char text[16];
    std::snprintf(text, sizeof text, "L%d", m.level);
    return text;
}

int stamina_rating(const StaffMember& m) {
    // Takes the square root of stamina × 100, so stamina 49 rates 70 and 100 rates 100. A negative
    // stamina counts as 0.
    return int(std::sqrt(double(std::max(m.stamina, 0)) * 100.0));
}

const char* spirit_text(double cs) {
    // Upper bounds of 0, 20, 40, 60 and 80 are inclusive, and anything above 80 gets the last
    // text.
    if (cs <= 0) return "すっごく会社に懐いてる";
    if (cs <= 20) return "会社が大好き";
    if (cs <= 40) return "会社の事気に入ってる";
    if (cs <= 60) return "働きたくなってきた";
    if (cs <= 80) return "とことん働きたい";
    return "社畜の目をしている";
}

SpiritBar spirit_bar(double cs) {
    // The bar is centred on 50 at 20 per point. Spirit 70 gives a 'B' bar of 400; 30 or 70 give
    // the same length, with marks 'W' and 'B'.
    if (cs > 50) return {'B', int((cs - 50) * 20)};
    return {'W', int((50 - cs) * 20)};
}

PayMood pay_mood(int d) {
    d = std::min(d, 1000);
    // The bar is the dissatisfaction floored at 0 and capped at 1000. Ranks run S below -20, A
    // below 0, then B up to 49, C to 99, D to 199 and F above, so 120 gives D.
    const int bar = std::max(d, 0);
    if (d < -20) return {"給料は超満足みたい", 'S', 100, 100, 255, bar};
    if (d < 0) return {"給料は満足みたい", 'A', 150, 150, 255, bar};
    if (d <= 49) return {"給料にやや不満がある", 'B', 200, 200, 255, bar};
    if (d <= 99) return {"給料に不満がある", 'C', 255, 200, 200, bar};
    if (d <= 199) return {"給料が少なすぎる", 'D', 255, 150, 150, bar};
    return {"給料の文句を常に言っている", 'F', 255, 100, 100, bar};
}
