/*
 * Loads the game's seven data files, each read whole into a byte buffer and parsed through a
 * DataReader. Each parse function first resets its tables. It then reads byte columns: one byte
 * per record, for every record in turn, in the exact order the file stores them. Then it reads
 * each record's texts and derives the game's values from the raw ones. read_data_files runs the
 * parsers from kDataFileParsers in kDataFiles order. Changing the order of any column or text read
 * shifts every value after it.
 */
#include "data/loader.h"

#include <algorithm>
#include <string>

#include "core/binio.h"
#include "core/paths.h"
#include "core/sjis.h"
#include "core/sjis_bytes.h"

namespace {

// CR LF becomes "--", the game's line separator. Done on the Shift-JIS
// bytes, where 0x0D and 0x0A can never be the second byte of a character.
void convert_line_breaks(std::string& s) {
    // The bound keeps s[i + 1] in range; an empty or one-byte string is left untouched.
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] == '\r' && s[i + 1] == '\n') {
            s[i] = '-';
            s[i + 1] = '-';
            // Skips the LF just replaced, so "\r\n\r\n" becomes "----".
            ++i;
        }
    }
}

// Sequential reader over one whole data file. Reads past the end give zeros
// and empty texts; every such shortfall, an over-long text or bytes left
// over at the end mark the file as malformed.
class DataReader {
public:
    explicit DataReader(const std::vector<std::uint8_t>& bytes) : r_(bytes) {}

    // One column: a byte per record, handed to set(record index, value).
    template <class Set>
    void column(int count, Set set) {
        // The setter receives (record index, byte), so a column can fill an array element or add
        // to a field that an earlier column set.
        for (int i = 0; i < count; ++i) set(i, int(r_.u8()));
    }
    template <class Rec, size_t N>
    void column(Rec (&records)[N], int Rec::*field) {
        // Reads exactly N bytes, one per record, into the given field.
        for (Rec& rec : records) rec.*field = r_.u8();
    }

    std::int32_t i32() { return r_.i32(); }

    // A text with a one-byte length prefix.
    std::string text(bool line_breaks, int limit = 255) {
        // A one-byte prefix can announce at most 255 bytes, so the default limit never cuts such a
        // text.
        return finish(r_.raw(r_.u8()), line_breaks, limit);
    }

    // A text with a 32-bit length prefix.
    std::string long_text(bool line_breaks, int limit) {
        std::int32_t length = r_.i32();
        // A negative length marks the file malformed and reads an empty text.
        if (length < 0) {
            bad_ = true;
            length = 0;
        }
        return finish(r_.raw(size_t(length)), line_breaks, limit);
    }

    // A file is well formed only if no read ran short, no text was over-long or had a negative
    // length, and every byte was consumed.
    int result() const { return r_.failed() || bad_ || r_.remaining() != 0 ? -1 : 1; }

private:
    std::string finish(std::string sjis, bool line_breaks, int limit) {
        // The cut lands on a character boundary. For example, with limit 23 and a lead byte at
        // offset 22, the text keeps 22 bytes.
        if (sjis.size() > size_t(limit)) {
            sjis.resize(sjis_prefix_bytes(sjis, size_t(limit)));
            bad_ = true;
        }
        sjis.resize(before_nul(sjis).size());
        // Line breaks are replaced while the text is still Shift-JIS, before conversion.
        if (line_breaks) convert_line_breaks(sjis);
        // Plain ASCII reads the same in both encodings; most texts in a
        // file (empty slots) need no converter.
        if (std::all_of(sjis.begin(), sjis.end(), [](char c) { return (c & 0x80) == 0; }))
            return sjis;
        return sjis_to_utf8(sjis);
    }

    ByteReader r_;
    // Once set, it stays set for the rest of this reader's file.
    bool bad_ = false;
};

template <class Rec, size_t N>
void reset(Rec (&records)[N]) {
    // Value-initialises every record, so derived fields and texts from a previous load do not
    // survive.
    for (Rec& rec : records) rec = Rec{};
}

}  // namespace

// ---------------------------------------------------------------------------
// Pure derivations

void derive_weapon(int index, WeaponDef& w) {
    // 0..99 gives category 0, 100..199 gives 1, and so on; the switch below treats every category
    // from 3 up as bow.
    w.category = index / 100;
    // The kind is the first of appeal[0], appeal[1], appeal[2] that is at least 1, or 3 when none
    // is.
    w.appeal_kind = w.appeal[0] >= 1 ? 0 : w.appeal[1] >= 1 ? 1 : w.appeal[2] >= 1 ? 2 : 3;
    if (w.unlock_tactic == 0) w.unlock_tactic = -1;

    // Levels above what the most demanding craft asks make a weapon harder
    // to build; the polishing level never adds to that.
    const int m = std::max({w.level_req[0], w.level_req[1], w.level_req[2]});
    int e = 0;
    for (int x : {w.level_req[1], w.level_req[2]}) {
        // Example: level_req {10, 8, 0} gives m 10 and (7*10)/8 = 8, so x = 8 adds 8+5-8 = 5 to e;
        // x = 0 adds nothing. Then f = 205/200*20 = 20.5 and g = 184.5 + 15.25 = 199.75.
        int extra = x + 5 - (7 * m) / 8;
        if (x != 0 && extra > 0) e += extra;
    }
    const double f = (200.0 + e) / 200 * (m + 10);
    const double g = 9 * f + ((f - 10) / 2 + 10);
    double attack = g / 4, durability = g / 25 + 25, appeal = g / 4, price = 3 * g / 8;
    double cost = (f - 10) / 3 + 30, time = g / 20 + 5;

    int scaled;  // the appeal component the multiplier applies to
    // This tests appeal[0] first, then appeal[2], unlike appeal_kind; a weapon with no appeal
    // takes the last branch and scales appeal[1].
    if (w.appeal[0] > 0) {
        cost *= 1.2;
        attack *= 1.1;
        scaled = 0;
    } else if (w.appeal[2] > 0) {
        price *= 1.2;
        time *= 1.4;
        appeal *= 1.1;
        scaled = 2;
    } else {
        durability *= 1.4;
        attack *= 0.9;
        price *= 0.8;
        scaled = 1;
    }
    switch (w.category) {
        case 0:  // sword
            attack *= 1.07;
            durability *= 0.8;
            price *= 0.8;
            break;
        case 1:  // spear
            time *= 1.1;
            break;
        case 2:  // axe
            attack *= 1.14;
            durability *= 1.2;
            time *= 1.2;
            break;
        default:  // bow
            attack *= 0.93;
            durability *= 1.4;
            price *= 1.4;
            time *= 1.3;
            break;
    }

    // File values act as percentages of these baselines (price as sevenths), truncated toward zero
    // by int().
    w.attack = int(w.attack * attack / 100);
    w.durability = int(w.durability * durability / 100);
    w.appeal[scaled] = int(w.appeal[scaled] * appeal / 100);
    w.price = int(w.price * price / 7);
    w.base_price = w.price;
    // cost_rate must be computed before the next line overwrites the raw work_time it reads.
    w.cost_rate = int(w.work_time * cost / 100);
    w.work_time = int(w.work_time * time * 54 / 100);
    w.dev_cost = int(w.dev_cost * f * 54 * 30);

    // Within each category the first thirty weapons and then every other
    // group of four boost their whole category when featured; the groups in
    // between boost their appeal kind instead.
    const int sum = w.appeal[0] + w.appeal[1] + w.appeal[2];
    const int j = index % 100;
    // Example: j 30..33 set the category bonus, 34..37 the kind bonus, and 38..41 the category
    // bonus again. With j = 35, (35-30)%8 = 5, so it gets the kind bonus of 2*sum/3. Both bonuses
    // overwrite the values read from the file.
    if (j < 30 || (j - 30) % 8 < 4) {
        w.featured_category_bonus = sum;
        w.featured_kind_bonus = 0;
    } else {
        w.featured_category_bonus = 0;
        w.featured_kind_bonus = 2 * sum / 3;
    }
}

int starting_dev_state(int raw_unlock_tactic) {
    // It takes the raw value, so it must be called before derive_weapon turns a 0 into -1.
    return raw_unlock_tactic == 0 ? 0 : -1;
}

void derive_tactic_condition(int x, int mode, int change_tenths, TacticDef& d) {
    // Example: mode 1, x 50 and change 15 give lower 50, upper 99999 and change 1.5; mode 2 gives
    // upper 50 and change -1.5.
    d.bw_change = change_tenths / 10.0;
    switch (mode) {
        case 0:
            d.bw_upper = 99999;
            d.bw_lower = -99999;
            break;
        case 1:
            d.bw_lower = x;
            d.bw_upper = 99999;
            break;
        case 2:
            d.bw_upper = x;
            d.bw_lower = -99999;
            d.bw_change = -d.bw_change;
            break;
        default:
            d.bw_upper = x;
            d.bw_lower = mode;
            break;
    }
}

int event_day(int year, int month, int day_of_month) {
    // A month is 28 days and a year 336. Example: year 1, month 1, day 1 is day 0; year 2, month
    // 3, day 5 is 336+56+4 = 396.
    return (year * 336 - 336) + (month * 28 - 28) + (day_of_month - 1);
}

int icon_hue_degrees(int icon_hue) {
    // The division is integer division. Example: 0 gives 0, and 125 gives 180+180 = 360, so 0-180
    // = -180.
    return (icon_hue * 36 / 25 + 180) % 360 - 180;
}

int starting_experience(int start_level) {
    // Example: level 1 gives 0 and level 3 gives 8000.
    return (start_level - 1) * (start_level - 1) * 2000;
}

// ---------------------------------------------------------------------------
// The seven files

int parse_weapons(const std::vector<std::uint8_t>& bytes, DataTables& t) {
    DataReader rd(bytes);
    auto& w = t.weapons;
    reset(w);
    rd.column(w, &WeaponDef::inspiration_difficulty);
    rd.column(w, &WeaponDef::attack);
    rd.column(w, &WeaponDef::durability);
    // The file stores the appeal columns in the order 1, 0, 2.
    rd.column(kWeaponCount, [&](int i, int v) { w[i].appeal[1] = v; });
    rd.column(kWeaponCount, [&](int i, int v) { w[i].appeal[0] = v; });
    rd.column(kWeaponCount, [&](int i, int v) { w[i].appeal[2] = v; });
    rd.column(w, &WeaponDef::price);
    rd.column(w, &WeaponDef::cost_rate);
    rd.column(w, &WeaponDef::work_time);
    rd.column(w, &WeaponDef::dev_cost);
    for (int k = 0; k < 3; ++k)
        rd.column(kWeaponCount, [&](int i, int v) { w[i].level_req[k] = v; });
    rd.column(w, &WeaponDef::unlock_tactic);
    // The unlock tactic is the sum of two byte columns.
    rd.column(kWeaponCount, [&](int i, int v) { w[i].unlock_tactic += v; });
    rd.column(w, &WeaponDef::icon_number);
    rd.column(w, &WeaponDef::spare);
    rd.column(w, &WeaponDef::icon_hue);
    rd.column(w, &WeaponDef::featured_category_bonus);
    rd.column(w, &WeaponDef::featured_kind_bonus);
    // Texts follow all byte columns: a name, then a description with line breaks converted, for
    // each weapon.
    for (int i = 0; i < kWeaponCount; ++i) {
        w[i].name = rd.text(false);
        w[i].description = rd.text(true);
        t.weapon_dev_state[i] = starting_dev_state(w[i].unlock_tactic);
        derive_weapon(i, w[i]);
    }
    return rd.result();
}

int parse_jobs(const std::vector<std::uint8_t>& bytes, DataTables& t) {
    DataReader rd(bytes);
    auto& j = t.jobs;
    reset(j);
    for (int JobDef::*field :
         {&JobDef::weapon_category, &JobDef::spare, &JobDef::class_change_level, &JobDef::branch_a,
          &JobDef::sprite_source, &JobDef::branch_b, &JobDef::base_hp, &JobDef::hp_growth,
          &JobDef::base_attack, &JobDef::attack_growth, &JobDef::base_defence,
          &JobDef::defence_growth, &JobDef::base_agility, &JobDef::agility_growth})
        rd.column(j, field);
    for (JobDef& job : j) {
        job.name = rd.text(false, kShortNameLimit);
        job.sprite = job.sprite_source;
    }
    return rd.result();
}

int parse_staff(const std::vector<std::uint8_t>& bytes, DataTables& t) {
    DataReader rd(bytes);
    auto& s = t.staff;
    reset(s);
    rd.column(s, &StaffFileRecord::appearance);
    // The appearance is the low byte plus 100 times the second; for example, 37 and 2 give 237.
    rd.column(kStaffCount, [&](int i, int v) { s[i].appearance += 100 * v; });
    for (int StaffFileRecord::*field :
         {&StaffFileRecord::role, &StaffFileRecord::spirit_column, &StaffFileRecord::base_guts,
          &StaffFileRecord::start_level, &StaffFileRecord::eff_stamina,
          &StaffFileRecord::eff_skill_a, &StaffFileRecord::eff_skill_b})
        rd.column(s, field);
    for (int k = 0; k < 3; ++k) rd.column(kStaffCount, [&](int i, int v) { s[i].growth[k] = v; });
    rd.column(s, &StaffFileRecord::trait);
    rd.column(s, &StaffFileRecord::growth_type);
    rd.column(s, &StaffFileRecord::away_months);
    for (StaffFileRecord& member : s) member.name = rd.text(false, kStaffNameLimit);
    return rd.result();
}

int parse_enemies(const std::vector<std::uint8_t>& bytes, DataTables& t) {
    DataReader rd(bytes);
    auto& e = t.enemies;
    reset(e);
    for (int EnemyDef::*field :
         {&EnemyDef::special, &EnemyDef::hp, &EnemyDef::attack, &EnemyDef::defence,
          &EnemyDef::agility, &EnemyDef::exp_reward, &EnemyDef::money_reward})
        rd.column(e, field);
    for (EnemyDef& enemy : e) enemy.name = rd.text(false, kShortNameLimit);
    return rd.result();
}

int parse_tactics(const std::vector<std::uint8_t>& bytes, DataTables& t) {
    DataReader rd(bytes);
    auto& d = t.tactics;
    reset(d);
    // These file values are needed only for derive_tactic_condition below.
    int x[kTacticCount], mode[kTacticCount], change[kTacticCount];
    rd.column(d, &TacticDef::dept_level_req);
    // Example: byte 3 costs 15 MP and 3000 money.
    rd.column(kTacticCount, [&](int i, int v) { t.tactic_mp_cost[i] = v * 5; });
    rd.column(kTacticCount, [&](int i, int v) { t.tactic_money_cost[i] = v * 1000; });
    rd.column(kTacticCount, [&](int i, int v) { x[i] = v; });
    rd.column(kTacticCount, [&](int i, int v) { mode[i] = v; });
    rd.column(kTacticCount, [&](int i, int v) { change[i] = v; });
    rd.column(kTacticCount, [&](int i, int v) { t.tactic_uses[i] = v; });
    rd.column(d, &TacticDef::list_flag);
    for (int i = 0; i < kTacticCount; ++i) {
        derive_tactic_condition(x[i], mode[i], change[i], d[i]);
        // Each run of 60 tactics forms one department.
        d[i].department = i / 60;
        d[i].dept_icon = kDepartmentIcon[d[i].department];
        d[i].name = rd.text(false);
        d[i].summary = rd.text(true);
        // summary_template keeps a copy of the summary as read. detail joins the summary and the
        // third text with the "--" line separator, so each tactic reads three texts.
        d[i].summary_template = d[i].summary;
        d[i].detail = d[i].summary + "--" + rd.text(true);
    }
    return rd.result();
}

int parse_events(const std::vector<std::uint8_t>& bytes, DataTables& t) {
    DataReader rd(bytes);
    auto& ev = t.events;
    reset(ev);
    int year[kEventCount], month[kEventCount], day_of_month[kEventCount];
    for (int k = 0; k < 6; ++k) rd.column(kEventCount, [&](int i, int v) { ev[i].param[k] = v; });
    rd.column(kEventCount, [&](int i, int v) { year[i] = v; });
    rd.column(kEventCount, [&](int i, int v) { month[i] = v; });
    rd.column(kEventCount, [&](int i, int v) { day_of_month[i] = v; });
    rd.column(ev, &EventDef::hour);
    for (int i = 0; i < kEventCount; ++i) {
        ev[i].day = event_day(year[i], month[i], day_of_month[i]);
        // Only the first three parameters are raised from 0 to 1.
        for (int k = 0; k < 3; ++k)
            if (ev[i].param[k] == 0) ev[i].param[k] = 1;
    }
    return rd.result();
}

int parse_medals(const std::vector<std::uint8_t>& bytes, DataTables& t) {
    DataReader rd(bytes);
    auto& m = t.medals;
    reset(m);
    for (MedalDef& medal : m) {
        // Each medal stores its two 32-bit values together, before any medal's texts.
        medal.grade = rd.i32();
        medal.goal = rd.i32();
    }
    for (MedalDef& medal : m) {
        medal.name = rd.long_text(false, kMedalTextLimit);
        medal.description = rd.long_text(true, kMedalTextLimit);
    }
    return rd.result();
}

// Entry k must parse kDataFiles[k].
const DataFileParser kDataFileParsers[kDataFileCount] = {
    parse_weapons, parse_jobs,   parse_staff,  parse_enemies,
    parse_tactics, parse_events, parse_medals,
};

int read_data_files(DataTables& t) {
    int result = 1;
    std::vector<std::uint8_t> bytes;
    for (int k = 0; k < kDataFileCount; ++k) {
        // One buffer is reused for every file. A file that cannot be opened stops the loop, so
        // later files stay as they were.
        if (!read_file(content_path(kDataFiles[k]), &bytes)) return -1;
        // A malformed file only lowers the result; the later files are still parsed.
        if (kDataFileParsers[k](bytes, t) != 1) result = -1;
    }
    return result;
}
