#include "frontend/save_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>
#include <type_traits>

#include "app/clock.h"
#include "app/journal.h"
#include "app/system_record.h"
#include "core/binio.h"
#include "core/paths.h"
#include "core/sjis.h"
#include "frontend/save_report.h"
#include "world/event_log.h"
#include "world/game_state.h"

namespace {

constexpr int kLogEntryBytes = 12 + 64;
// Doubles that rules truncate into an int must fit one; funds may grow
// larger and are checked against a wider bound.
constexpr double kDoubleLimit = 2e9;
constexpr double kFundsLimit = 1e15;
constexpr int kMaxDay = kMaxSaveDay;
constexpr int kEarliestEventDay = -(336 + 28 + 1);

// Writing and reading walk one field list (walk_game below); the two
// walkers differ only in the direction the bytes go. The reader also checks
// each value against the bounds the list gives.
class SaveWriter {
public:
    // The file's size is known before a byte is written: the buffer is
    // made once, and every value is stored straight into it (a save is
    // encoded on the frame of the daily autosave, so this is kept lean).
    explicit SaveWriter(std::size_t expected) { out_.resize(expected); }
    void i32(int v, int = INT_MIN, int = INT_MAX) {
        const std::uint32_t u = static_cast<std::uint32_t>(v);
        std::uint8_t* p = room(4);
        p[0] = std::uint8_t(u);
        p[1] = std::uint8_t(u >> 8);
        p[2] = std::uint8_t(u >> 16);
        p[3] = std::uint8_t(u >> 24);
    }
    void f64(double v, double = kDoubleLimit) {
        std::uint64_t u;
        std::memcpy(&u, &v, 8);
        std::uint8_t* p = room(8);
        for (int k = 0; k < 8; ++k) p[k] = std::uint8_t(u >> (8 * k));
    }
    template <class A>
    void ints(const A& a, int lo = INT_MIN, int hi = INT_MAX) {
        if constexpr (std::is_array_v<A>) {
            for (const auto& x : a) ints(x, lo, hi);
        } else {
            i32(a);
        }
    }
    template <size_t N>
    void doubles(const double (&a)[N]) {
        for (double v : a) f64(v);
    }
    void log(const GameState& g) {
        i32(log_count(g));
        i32(g.view.log_shop_filter);
        for (int i = 0; i < log_count(g); ++i) {
            const LOG::LOGG& e = log_entry(g, i);
            i32(e.type);
            i32(e.shop);
            i32(e.day);
            const std::string text = utf8_to_sjis(e.text).substr(0, kLogTextBytes);
            std::uint8_t* p = room(64);
            std::memset(p, 0, 64);
            std::memcpy(p, text.data(), text.size());
        }
    }
    bool ok() const { return true; }
    std::vector<std::uint8_t> take_bytes() {
        out_.resize(pos_);
        return std::move(out_);
    }

private:
    std::uint8_t* room(std::size_t n) {
        if (pos_ + n > out_.size()) out_.resize(std::max(out_.size() * 2, pos_ + n));
        std::uint8_t* p = out_.data() + pos_;
        pos_ += n;
        return p;
    }
    std::vector<std::uint8_t> out_;
    std::size_t pos_ = 0;
};

class SaveReader {
public:
    explicit SaveReader(const std::vector<std::uint8_t>& bytes) : in_(bytes) {}
    void i32(int& v, int lo = INT_MIN, int hi = INT_MAX) {
        v = in_.i32();
        if (v < lo || v > hi) bad_ = true;
    }
    void f64(double& v, double limit = kDoubleLimit) {
        v = in_.f64();
        if (!std::isfinite(v) || std::fabs(v) > limit) bad_ = true;
    }
    template <class A>
    void ints(A& a, int lo = INT_MIN, int hi = INT_MAX) {
        if constexpr (std::is_array_v<A>) {
            for (auto& x : a) ints(x, lo, hi);
        } else {
            i32(a, lo, hi);
        }
    }
    template <size_t N>
    void doubles(double (&a)[N]) {
        for (double& v : a) f64(v);
    }
    void log(GameState& g) {
        int count = 0;
        i32(count, 0, INT_MAX);
        i32(g.view.log_shop_filter, 0, kLogRegion + 1);
        // Every entry takes 76 bytes: a count the rest of the file cannot
        // hold is refused before anything is read.
        if (!ok() || std::size_t(count) > in_.remaining() / kLogEntryBytes) {
            bad_ = true;
            return;
        }
        g.log.clear();
        g.log.reserve(count);
        for (int i = 0; i < count; ++i) {
            LOG::LOGG e;
            i32(e.type, 0, 3999);
            if (e.type >= 1000 && e.type % 1000 >= kShopWeapons) bad_ = true;
            i32(e.shop, 0, kLogRegion);
            i32(e.day);
            std::string text = in_.raw(64);
            text.resize(std::min(text.find('\0'), std::size_t(kLogTextBytes)));
            e.text = sjis_to_utf8(text);
            g.log.push_back(std::move(e));
        }
    }
    bool ok() const { return !bad_ && !in_.failed(); }
    bool at_end() const { return in_.remaining() == 0; }

private:
    ByteReader in_;
    bool bad_ = false;
};

// A hunter on disk is one record; in memory its status lives apart.
template <class IO, class H, class St>
void walk_hunter(IO& io, H& h, St st) {
    io.i32(st.life);
    io.i32(h.level);
    io.i32(h.exp);
    io.i32(h.job, 0, kJobCount - 1);
    io.i32(h.max_hp);
    io.i32(h.attack);
    io.i32(h.defence);
    io.i32(h.agility);
    io.i32(h.hp);
    io.i32(h.special);
    io.i32(h.category, 0, 3);
    io.i32(h.class_changed, 0, 1);
    io.i32(h.deepest, 0, kDungeonCount);
    io.i32(h.money);
    io.i32(h.weapon_count, 0, kHunterWeapons);
    io.doubles(h.weapon_attack);
    io.ints(h.weapon_durability);
    io.ints(h.weapon_shop, -1, kShopCount - 1);
    io.ints(h.liking);
    io.ints(h.affinity);
    io.ints(h.mood);
    io.i32(h.pref_strong);
    io.i32(h.pref_stylish);
    io.i32(h.pref_value);
    io.i32(st.state, kHunterIdle, kHunterWalking);
    io.i32(st.shop, -1, kShopCount - 1);
    io.i32(h.temper, 0, 100);
    io.i32(h.served_state, kHunterIdle, kHunterWalking);
    io.i32(st.timer);
    io.i32(h.timer_start);
    io.i32(h.clerk, -1, kPoolSize - 1);
    io.i32(st.street_x);
    io.i32(st.street_y);
    io.i32(st.street_dir, -1, 1);
    io.ints(h.discount_card, 0, 1);
}

// The day and month records are 32-bit fields here, and the sales rules
// stop them at 2 147 483 647 rather than let them wrap (a best-selling
// shop's month late in a five-year game gets there): the file cannot hold
// more. Totals over several records, a year's for instance, are summed in
// 64 bits by whoever shows them.
template <class IO, class S>
void walk_shop_records(IO& io, S& s, int days, int months) {
    for (int d = 0; d < days; ++d) io.i32(s.day_units_sold[d]);
    for (int d = 0; d < days; ++d) io.i32(s.day_sales[d]);
    for (int d = 0; d < days; ++d) io.ints(s.day_customers[d]);
    for (int d = 0; d < days; ++d) io.i32(s.day_produced[d]);
    for (int d = 0; d < days; ++d) io.i32(s.day_production_cost[d]);
    for (int d = 0; d < days; ++d) io.ints(s.day_category_sales[d]);
    for (int k = 0; k < kMonthRecordCount; ++k) {
        auto* record = month_record(s, k);
        for (int m = 0; m < months; ++m) io.i32(record[m]);
    }
    for (int m = 0; m < months; ++m) io.ints(s.month_category_sales[m]);
}

template <class IO, class S>
void walk_shop(IO& io, S& s) {
    io.i32(s.staff_count, 0, kPoolSize);
    io.i32(s.craftsman_count, 0, kPoolSize);
    io.ints(s.staff_list);
    io.f64(s.funds, kFundsLimit);
    io.f64(s.blackness);
    io.i32(s.workshop_hours);
    io.i32(s.next_workshop_hours);
    io.ints(s.tech_rate);
    io.ints(s.tech_points);
    io.ints(s.tech_level);
    io.i32(s.pickaxe_quota);
    io.ints(s.stock);
    io.ints(s.weapon_state, kWeaponLocked, kWeaponDeveloped);
    io.ints(s.found_day);
    io.ints(s.work_progress);
    io.ints(s.improve_level);
    io.ints(s.improve_points);
    io.ints(s.produced);
    io.ints(s.attr_a);
    io.ints(s.attr_b);
    io.ints(s.attr_spare);
    io.ints(s.attr_c);
    io.ints(s.attr_d);
    io.i32(s.sale_days);
    io.i32(s.sale_ratio);
    io.f64(s.sale_freshness);
    io.ints(s.dept_level);
    io.ints(s.dept_exp);
    io.i32(s.advertising_power);
    io.i32(s.insight);
    io.i32(s.hire_count);
    io.i32(s.former_staff_months);
    io.f64(s.avg_level);
    io.f64(s.avg_wage);
    io.f64(s.avg_months);
    io.f64(s.incident_points);
    io.i32(s.holidays_per_month);
    io.i32(s.working_hours_ceiling);
    io.ints(s.holdings);
    io.i32(s.shares_outstanding);
    io.f64(s.stock_price);
    io.ints(s.holdings_prev);
    io.i32(s.production_rate);
    io.i32(s.improve_rate);
    io.i32(s.spare_rate);
    io.i32(s.service_rate);
    io.i32(s.dev_rate);
    io.i32(s.checkout_rate);
    io.i32(s.stress_recovery_rate);
    io.i32(s.motivation_rate);
    io.i32(s.awareness_base);
    io.i32(s.shop_size_level);
    io.i32(s.construction_days);
    io.i32(s.total_stock);
    io.i32(s.warehouse_capacity);
    io.i32(s.kinds_in_stock);
    io.ints(s.kinds_per_category);
    io.i32(s.weekly_holiday, -1, 6);
    io.i32(s.customers_now, 0, kCustomerSlots);
    io.ints(s.customers_now_by_category);
    io.ints(s.spare_words);
    io.ints(s.customer_list, -1, kHunterSlots - 1);
    io.ints(s.spare_block);
    io.f64(s.mp_recovery);
    io.f64(s.mp);
    io.i32(s.reserved_tactic, -1, kShopTactics - 1);
    io.ints(s.tactic_available);
    io.ints(s.tactic_mp_cost);
    io.ints(s.tactic_money_cost);
    io.ints(s.tactic_uses_left);
    io.ints(s.tactic_times_used);
    io.ints(s.tactic_available_since);
    io.i32(s.closed_days);
    io.f64(s.recognition);
    io.ints(s.dept_mp_rate);
    io.ints(s.dept_money_rate);
    io.i32(s.recovery_power);
    io.i32(s.recovery_pct_new);
    io.i32(s.experience_bonus);
    io.i32(s.extra_pct_a);
    io.i32(s.claim_factor);
    io.i32(s.spirit_bonus);
    io.ints(s.training_bonus);
    io.i32(s.mp_per_employee);
    io.ints(s.trait_chance);
    io.i32(s.trading_lot);
    io.i32(s.quota_step);
    io.i32(s.extra_pct_c);
    io.i32(s.debt_rate_pct);
    io.i32(s.interest_rate_pct);
    io.i32(s.production_cost_pct);
    io.i32(s.attack_quality_pct);
    io.i32(s.recovery_pct);
    io.i32(s.extra_pct_d);
    io.i32(s.extra_pct_e);
    io.i32(s.tax_rate_pct);
    io.ints(s.category_dev_bonus);
    io.i32(s.inspiration_counter);
    io.i32(s.triple_research_days);
    io.ints(s.extra_pct_f);
    io.i32(s.durability_quality_pct);
    io.i32(s.extra_pct_g);
    io.ints(s.kind_multiplier);
    io.i32(s.extra_value_a);
    io.i32(s.extra_value_b);
    io.i32(s.dissatisfaction_pct);
    io.i32(s.extra_value_c);
    io.i32(s.extra_value_d);
    io.i32(s.featured_slots, 0, 7);
    io.ints(s.featured, -1, kShopWeapons - 1);
    io.i32(s.lifetime_customers);
    io.i32(s.lifetime_sales);
    io.ints(s.lifetime_category_sales);
    // The customer total is stored a second time; a file whose two copies
    // differ was not written by the game.
    int customers_again = s.lifetime_customers;
    io.i32(customers_again, s.lifetime_customers, s.lifetime_customers);
    io.i32(s.festival_score);
    io.i32(s.dungeon_score);
    io.ints(s.unlock_level);
    io.i32(s.event_staff);
    io.ints(s.dept_ai_bias);
}

template <class IO, class M>
void walk_staff(IO& io, M& m) {
    io.i32(m.name_index, 0, INT_MAX);
    io.i32(m.shop, -1, kShopCount - 1);
    io.ints(m.interest);
    io.i32(m.state, kStaffSeeker, kStaffAway);
    io.ints(m.known);
    io.ints(m.reveal_threshold);
    io.i32(m.role, kClerk, kCraftsman);
    io.i32(m.post, -1, kShopWeapons - 1);
    io.i32(m.next_post, -1, kShopWeapons - 1);
    io.f64(m.stress);
    io.i32(m.level, 0, 100);
    io.i32(m.away_months);
    io.i32(m.experience);
    io.f64(m.hp);
    io.i32(m.motivation);
    io.f64(m.company_spirit);
    io.i32(m.base_guts);
    io.i32(m.guts);
    io.i32(m.days_off);
    io.i32(m.wage);
    io.i32(m.desired_wage);
    io.i32(m.seniority);
    io.i32(m.pay_action, 0, 3);
    io.i32(m.stamina);
    io.i32(m.skill_a);
    io.i32(m.skill_b);
    io.i32(m.eff_stamina);
    io.i32(m.eff_skill_a);
    io.i32(m.eff_skill_b);
    io.ints(m.growth);
    io.i32(m.trait, 0, kTraitCount - 1);
    io.i32(m.growth_type, 0, 4);
    io.i32(m.service_timer);
    io.i32(m.months_employed);
    io.i32(m.feat);
    io.i32(m.story_member);
    io.i32(m.days_worked);
    io.i32(m.motivation_drift);
    io.i32(m.streak);
    io.i32(m.job_hunts);
    io.i32(m.wage_base);
}

template <class IO, class D>
void walk_dungeon(IO& io, D& d) {
    io.i32(d.kind, 0, 7);
    io.i32(d.boss, 0, kEnemyCount - 1);
    io.i32(d.boss_hp_max);
    io.i32(d.boss_hp);
    io.i32(d.progress);
    io.ints(d.enemies, 0, kEnemyCount - 1);
    io.i32(d.explored, -1, 100);
    io.ints(d.link_progress);
    io.ints(d.link_threshold);
    io.ints(d.link_length);
}

// Section 8: the windows, the selections of the windows and their lists.
template <class IO, class G>
void walk_windows(IO& io, G& g) {
    for (auto& w : g.view.windows) io.i32(w.x);
    for (auto& w : g.view.windows) io.i32(w.y);
    for (auto& w : g.view.windows) io.i32(w.height);
    for (auto& w : g.view.windows) io.i32(w.max_height);
    for (auto& w : g.view.windows) io.i32(w.reserved);
    for (auto& w : g.view.windows) io.i32(w.scroll);
    for (auto& w : g.view.windows) io.i32(w.scrollable, 0, 1);
    for (auto& w : g.view.windows) io.i32(w.content_height);
    io.ints(g.view.window_stack, 0, kWindowCount - 1);
    for (auto& w : g.view.windows) io.i32(w.open, 0, 1);
    io.ints(g.view.window_enabled, 0, 1);

    io.i32(g.view.weapon_key, 0, 5);
    io.i32(g.view.applicant_tab, 0, 6);
    io.i32(g.view.staff_tab, 0, 6);
    io.i32(g.view.pay_view, 0, 1);
    io.i32(g.view.tactic_filter, 0, 5);

    io.i32(g.view.review_enabled, 0, 1);
    io.i32(g.view.review_flag, 0, 1);
    io.i32(g.view.review_year);
    io.i32(g.view.review_month);
    io.i32(g.view.review_day);
    io.ints(g.view.review_graphs);

    io.ints(g.view.applicant_list);
    io.ints(g.view.inspiration_list);
    io.ints(g.view.tactic_list);
    io.i32(g.view.applicant_count, 0, kPoolSize);
    io.i32(g.view.inspiration_count, 0, kShopWeapons);
    io.i32(g.view.tactic_list_count, 0, kShopTactics);

    io.ints(g.view.folder_height);
    io.ints(g.view.folder_count, 0, kShopWeapons);
    io.ints(g.view.folder);
    io.ints(g.view.grouping_height);
    io.ints(g.view.grouping_count, 0, kGroupingMembers);
    io.ints(g.view.grouping);
    io.ints(g.view.production_line, -1, kShopWeapons - 1);
    io.ints(g.view.pay_grouping_height);
    io.ints(g.view.pay_grouping_count, 0, kGroupingMembers);
    io.ints(g.view.pay_grouping);
}

// The whole file, section by section. Counts read earlier in the file
// (hunter slots, day) are checked before the records they size are read.
template <class IO, class G>
bool walk_game(IO& io, G& g) {
    // Section 1: world values.
    io.i32(g.player_shop, 0, kShopCount - 1);
    io.i32(g.difficulty, 0, 3);
    io.i32(g.game_mode, 0, 17);
    io.i32(g.day, 0, kMaxDay);
    io.i32(g.play_seconds, 0, kMaxPlaySeconds);
    io.i32(g.victory_code, -1, 999);
    io.i32(g.save_reserved);
    io.i32(g.month_index, 0, kMaxDay);
    io.i32(g.tick, kDayStartTick, kDayEndTick);
    io.i32(g.weather, 0, 3);
    io.i32(g.hunters_alive, 0, kHunterSlots);
    io.i32(g.hunter_slots_used, 0, kHunterSlots);
    io.i32(g.growth);
    io.i32(g.hunter_deaths, 0, INT_MAX);
    io.ints(g.hunter_deaths_by_month, 0, INT_MAX);
    io.ints(g.hunters_by_month, 0, kHunterSlots);
    io.i32(g.shop_count, 1, kShopCount);
    io.ints(g.story_done, 0, 1);
    io.i32(g.claim_rate);
    io.i32(g.reserved_rate);
    io.i32(g.inspiration_setting);
    io.i32(g.month_end_flag, 0, 1);
    // At most one a month for each member of the pool.
    io.i32(g.long_leave_count, 0, kPoolSize * (g.day / kDaysPerMonth + 1));
    io.i32(g.reserved_word);
    io.i32(g.trend, 0, 9);
    io.i32(g.trend_days);
    io.i32(g.reserved_trend_word);
    io.ints(g.company_shares, 0, INT_MAX);
    io.doubles(g.company_share_price);
    io.ints(g.first_developer, -1, kShopCount);
    io.ints(g.goals, 0, INT_MAX);
    io.i32(g.experience_rate);
    io.ints(g.dungeon_time);
    if (!io.ok()) return false;

    // Section 2: the hunter slots in use.
    for (int h = 0; h < g.hunter_slots_used; ++h) walk_hunter(io, g.hunters[h], g.hunter_status[h]);

    // Section 3: day and month records.
    const int days = saved_days(g.day);
    const int months = saved_months(g.day);
    for (auto& s : g.shops) walk_shop_records(io, s, days, months);

    // Section 4: shop values.
    for (auto& s : g.shops) walk_shop(io, s);
    // Section 5: the staff pool.
    for (auto& m : g.staff) walk_staff(io, m);
    // Section 6: the dungeon map.
    for (auto& d : g.dungeons) walk_dungeon(io, d);
    // Section 7: weapon prices.
    for (auto& w : g.data.weapons) io.i32(w.price);
    // Section 8: windows and lists.
    walk_windows(io, g);
    if (!io.ok()) return false;
    // Section 9: the log.
    io.log(g);
    // Section 10: story event days, each a date of the play-through; an
    // unused row of the event table (year, month and day all 0) gives the
    // smallest, -365.
    for (auto& e : g.data.events) io.i32(e.day, kEarliestEventDay, kMaxDay);
    return io.ok();
}

bool all_in(const int* values, int count, int lo, int hi) {
    return std::all_of(values, values + count, [&](int v) { return v >= lo && v <= hi; });
}

// Checks that tie values of different sections together: list lengths and
// the members they list, the window order.
bool consistent(const GameState& g) {
    if (g.player_shop >= g.shop_count) return false;
    for (const Shop& s : g.shops) {
        if (s.craftsman_count > s.staff_count) return false;
        if (!all_in(s.staff_list, s.staff_count, 0, kPoolSize - 1)) return false;
    }
    if (!all_in(g.view.applicant_list, g.view.applicant_count, 0, kPoolSize - 1)) return false;
    if (!all_in(g.view.inspiration_list, g.view.inspiration_count, 0, kShopWeapons - 1))
        return false;
    if (!all_in(g.view.tactic_list, g.view.tactic_list_count, 0, kShopTactics - 1)) return false;
    for (int f = 0; f < kWeaponFolders; ++f) {
        if (!all_in(g.view.folder[f], g.view.folder_count[f], 0, kShopWeapons - 1)) return false;
    }
    for (int k = 0; k < kStaffGroupings; ++k) {
        if (!all_in(g.view.grouping[k], g.view.grouping_count[k], 0, kPoolSize - 1)) return false;
    }
    for (int k = 0; k < kPayGroupings; ++k) {
        if (!all_in(g.view.pay_grouping[k], g.view.pay_grouping_count[k], 0, kPoolSize - 1))
            return false;
    }
    bool seen[kWindowCount] = {};
    for (int w : g.view.window_stack) {
        if (seen[w]) return false;
        seen[w] = true;
    }
    return true;
}

std::string slot_path(const std::string& file_name) {
    return player_path(file_name);
}

// Reads a save file, never more than its format allows. A save's size
// follows from three of its own values (the day, the hunter slots in use and
// the log count); they are read first, and the file is taken only when it
// has exactly that size. Anything else at the path (a huge file, a device
// that never ends, a FIFO) is refused before it is read.
bool read_save_file(const std::string& path, std::vector<std::uint8_t>* out) {
    const int fd = open_regular_file(path);
    if (fd < 0) return false;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st;
    if (::fstat(fd, &st) != 0) return false;
    const std::int64_t size = st.st_size;
    auto value_at = [&](std::int64_t at, int* v) {
        std::uint8_t b[4];
        if (at < 0 || at + 4 > size || ::pread(fd, b, 4, off_t(at)) != 4) return false;
        *v = ByteReader(b, 4).i32();
        return true;
    };
    int day = 0, slots = 0, log_entries = 0;
    if (!value_at(12, &day) || !value_at(44, &slots)) return false;
    if (day < 0 || day > kMaxDay || slots < 0 || slots > kHunterSlots) return false;
    // The log count sits just before the log filter and the entries, which
    // are followed only by the 1600 bytes of event days.
    if (!value_at(save_file_size(day, slots, 0) - 1600 - 8, &log_entries) || log_entries < 0)
        return false;
    const std::int64_t expected = save_file_size(day, slots, log_entries);
    if (size != expected) return false;
    return read_open_file(fd, std::size_t(expected), out);
}

// The game's listed file for a slot, or nullptr when it has none.
SAVE_RABEL::DATA* slot_of(const GameState& g, int slot) {
    return g.slot_list != nullptr && g.slot_list->valid(slot) ? &g.slot_list->slots[slot] : nullptr;
}

// Reads a listed file's summary and checks the whole file, reusing one
// scratch state for the whole list.
void read_slot(SAVE_RABEL::DATA& d, GameState& scratch) {
    std::vector<std::uint8_t> bytes;
    if (!read_save_file(slot_path(d.file_name), &bytes)) {
        d.damaged = 1;
        return;
    }
    ByteReader in(bytes);
    d.player_shop = in.i32();
    d.difficulty = in.i32();
    d.game_mode = in.i32();
    d.day = in.i32();
    d.play_seconds = in.i32();
    d.victory_code = in.i32();
    d.reserved = in.i32();
    d.damaged = decode_save(bytes, scratch) ? 0 : 1;
}

// One save's file work: the save's bytes and, when the settings changed
// since they were last written, the settings file's. Paths are full, so
// that the work does not depend on the working folder of the moment.
struct WriteJob {
    const GameState* game = nullptr;  // whose save it is
    int slot = -1;
    std::string file_name;
    std::string save_path;
    std::vector<std::uint8_t> save;
    std::string settings_path;
    std::vector<std::uint8_t> settings;  // empty: unchanged, not written
};

struct WriteResult {
    SaveOutcome outcome;
    bool settings_written = false;
};

std::string folder_of(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

// The save first, then the settings: each through a temporary file, forced
// to disk and renamed (write_file_atomically), so that nothing is ever half
// written. Touches nothing but the job: it may run on the writer thread.
WriteResult write_job(const WriteJob& job) {
    WriteResult r;
    r.outcome.folder = folder_of(job.save_path);
    errno = 0;
    if (!write_file_atomically(job.save_path, job.save)) {
        r.outcome.ok = false;
        r.outcome.error = errno;
        return r;
    }
    if (!job.settings.empty()) {
        errno = 0;
        if (!write_file_atomically(job.settings_path, job.settings)) {
            r.outcome = {false, folder_of(job.settings_path), errno};
            return r;
        }
        r.settings_written = true;
    }
    return r;
}

// The game's part of a save, done on the frame: the bytes and where they
// go. False (with the reason in *failure) when the player's folder cannot
// be made.
bool prepare_job(const GameState& g, int slot, WriteJob* job, SaveOutcome* failure) {
    // The player's folder is made again if it went away since the start;
    // a file in its place is the reason the save cannot be written.
    errno = 0;
    std::string why;
    if (!make_private_folder(player_folder(), &why)) {
        const int err = errno;
        *failure = {false, player_folder(), err != 0 && err != EEXIST ? err : ENOTDIR};
        return false;
    }
    job->game = &g;
    job->slot = slot;
    job->file_name = slot_of(g, slot)->file_name;
    job->save_path = slot_path(job->file_name);
    job->save = encode_save(g);
    if (g.profile != nullptr && system_record_changed(*g.profile, &job->settings))
        job->settings_path = system_record_path();
    else
        job->settings.clear();
    return true;
}

// Takes in a finished job on the game's side: the slot is sound again, the
// settings file holds what was written, and the player hears of a failure
// (or of the first success after failures).
void take_in(GameState& g, const WriteJob& job, const WriteResult& r) {
    if (r.settings_written) note_system_record_written(job.settings_path, job.settings);
    // Only the game the save was made of hears of it (a game set up since
    // has its own saves to tell about).
    if (job.game != &g) return;
    SAVE_RABEL::DATA* d = slot_of(g, job.slot);
    if (r.outcome.ok && d != nullptr && d->file_name == job.file_name) d->damaged = 0;
    report_save_outcome(g, r.outcome);
}

// The autosave's writer: one write at a time on a thread of its own. The
// game hands a job over and collects the result later; it waits only when
// a new save comes while the last one is still being written.
class BackgroundWriter {
public:
    ~BackgroundWriter() {
        if (worker_.joinable()) worker_.join();
    }
    bool pending() const { return worker_.joinable(); }
    bool finished() const { return pending() && done_.load(std::memory_order_acquire); }
    void start(WriteJob job) {
        job_ = std::move(job);
        done_.store(false, std::memory_order_relaxed);
        worker_ = std::thread([this] {
            result_ = write_job(job_);
            done_.store(true, std::memory_order_release);
        });
    }
    // Waits for the write and gives back its job and result.
    WriteResult wait(WriteJob* job) {
        worker_.join();
        *job = std::move(job_);
        return result_;
    }

private:
    std::thread worker_;
    std::atomic<bool> done_{false};
    WriteJob job_;
    WriteResult result_;
};

BackgroundWriter& background_writer() {
    static BackgroundWriter writer;
    return writer;
}

// What every save does first: waits for the autosave still being written
// (two writes never overlap), then prepares the job. False when there is
// nothing to write to, or (reported) when the folder cannot be reached.
bool begin_save(GameState& g, int slot, WriteJob* job) {
    finish_autosave(g);
    if (slot_of(g, slot) == nullptr) return false;
    SaveOutcome failure;
    if (prepare_job(g, slot, job, &failure)) {
        // Told on the frame the game is encoded, whatever the write then
        // meets, so that a replay sees each save at the same moment.
        if (save_observer()) save_observer()(g, job->save);
        return true;
    }
    report_save_outcome(g, failure);
    return false;
}

}  // namespace

int saved_days(int day) {
    return std::clamp(day + 1, 1, kRecordDays);
}

int saved_months(int day) {
    return std::clamp(day / kDaysPerMonth + 1, 1, kRecordMonths);
}

std::int64_t save_file_size(int day, int hunter_slots, int log_entries) {
    const std::int64_t n = saved_days(day), m = saved_months(day);
    return 3936 + 320 * std::int64_t(hunter_slots) + 5 * (48 * n + 64 * m) + 185700 + 156000 +
           11600 + 1600 + 191280 + 8 + std::int64_t(kLogEntryBytes) * log_entries + 1600;
}

std::vector<std::uint8_t> encode_save(const GameState& g) {
    SaveWriter w(std::size_t(save_file_size(g.day, g.hunter_slots_used, log_count(g))));
    walk_game(w, g);
    return w.take_bytes();
}

bool decode_save(const std::vector<std::uint8_t>& bytes, GameState& g) {
    SaveReader r(bytes);
    if (!walk_game(r, g) || !r.at_end() || !consistent(g)) return false;
    // What a month sold beyond its record lives only in memory: a loaded
    // game has its records and nothing more.
    for (Shop& s : g.shops) {
        for (std::int64_t& beyond : s.month_sales_beyond) beyond = 0;
        // The store room's warning is told once per overflow: a game that
        // was saved over its capacity has told it already.
        s.store_room_overflow = s.total_stock > s.warehouse_capacity ? 1 : 0;
    }
    return true;
}

std::string slot_file_name(const std::tm& t) {
    char name[64];
    std::snprintf(name, sizeof name, "%04d-%02d-%02d_%02d%02d%02d.dat", t.tm_year + 1900,
                  t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return name;
}

void list_slots(SlotList& list) {
    std::vector<SAVE_RABEL::DATA>& slots = list.slots;
    slots.clear();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(player_folder(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::filesystem::path& p = it->path();
        if (p.extension() != ".dat") continue;
        SAVE_RABEL::DATA d;
        d.file_name = p.filename().string();
        // A folder, FIFO or device named like a save is listed as damaged
        // (the player should see it) and never opened.
        d.damaged = it->is_regular_file(ec) ? 0 : 1;
        slots.push_back(d);
    }
    if (slots.empty()) return;
    std::unique_ptr<GameState> scratch = make_game_state();
    for (SAVE_RABEL::DATA& d : slots)
        if (d.damaged == 0) read_slot(d, *scratch);
}

int add_slot(SlotList& list) {
    // Two games confirmed within one second would share a name and the
    // second would overwrite the first: a taken name moves on a second.
    auto taken = [&list](const std::string& name) {
        for (const SAVE_RABEL::DATA& d : list.slots) {
            if (d.file_name == name) return true;
        }
        std::error_code ec;
        return std::filesystem::exists(slot_path(name), ec);
    };
    std::time_t now = std::time(nullptr);
    std::string name;
    for (;; ++now) {
        std::tm local{};
        localtime_r(&now, &local);
        name = slot_file_name(local);
        if (!taken(name)) break;
    }
    SAVE_RABEL::DATA d;
    d.file_name = name;
    list.slots.push_back(d);
    return list.size() - 1;
}

std::function<void(const GameState&, const std::vector<std::uint8_t>&)>& save_observer() {
    static std::function<void(const GameState&, const std::vector<std::uint8_t>&)> observer;
    return observer;
}

int save_game(GameState& g, int slot) {
    WriteJob job;
    if (!begin_save(g, slot, &job)) return -1;
    const WriteResult r = write_job(job);
    take_in(g, job, r);
    return r.outcome.ok ? 1 : -1;
}

int start_autosave(GameState& g, int slot) {
    WriteJob job;
    if (!begin_save(g, slot, &job)) return -1;
    background_writer().start(std::move(job));
    return 1;
}

void collect_autosave(GameState& g) {
    if (background_writer().finished()) finish_autosave(g);
}

int finish_autosave(GameState& g) {
    BackgroundWriter& writer = background_writer();
    if (!writer.pending()) return 0;
    WriteJob job;
    const WriteResult r = writer.wait(&job);
    take_in(g, job, r);
    return r.outcome.ok ? 1 : -1;
}

int load_game(GameState& g, int slot) {
    SAVE_RABEL::DATA* listed = slot_of(g, slot);
    if (listed == nullptr) return -1;
    const std::string path = slot_path(listed->file_name);
    std::vector<std::uint8_t> bytes;
    const bool read = read_save_file(path, &bytes);
    struct stat st;
    // A file that has gone leaves its name free for the fresh game.
    if (!read && ::lstat(path.c_str(), &st) != 0 && errno == ENOENT) return -1;
    // The file is read over a copy of the freshly set-up game, so that what
    // the file does not hold keeps its new-game value, and the game itself
    // changes only once the whole file has passed.
    auto scratch = std::make_unique<GameState>(g);
    if (!read || !decode_save(bytes, *scratch)) {
        listed->damaged = 1;
        g.save_slot = add_slot(*g.slot_list);
        return -1;
    }
    g = std::move(*scratch);
    return 0;
}

int delete_slot(SlotList& list, int slot) {
    if (!list.valid(slot)) return -1;
    std::error_code ec;
    const std::string name = list.slots[slot].file_name;
    if (!std::filesystem::remove(slot_path(name), ec)) return -1;
    // Its journal goes with it: it replays nothing without its play-through.
    std::filesystem::remove(journal_path(name), ec);
    list_slots(list);
    return 1;
}
