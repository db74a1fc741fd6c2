/*
 * Tests the data loader both in memory and on disk. derive_weapon and the small conversion helpers
 * are checked against worked numbers. Each parse_* function is fed byte images built with
 * ColumnFile or MedalFile, parsed into a fresh DataTables, and its fields read back. Truncated,
 * over-long and trailing-byte inputs must return -1 while still loading what they can, and parsing
 * again must give equal tables. The DataFolder fixture writes the same samples into a temporary
 * program folder, reaches read_data_files through set_program_folder, and restores the folder and
 * working directory afterwards.
 */
#include "data/loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/binio.h"
#include "core/paths.h"
#include "tests/data/file_builder.h"

namespace {

// Each parse starts from default-constructed tables, so an equality check between two results
// compares only what the parsers wrote.
std::unique_ptr<DataTables> fresh() {
    return std::make_unique<DataTables>();
}

// wep.dat column numbers (0-based, file order).
enum WeaponColumn {
    kInspiration,
    kAttack,
    kDurability,
    // Stylish comes before strong in the file, while appeal[] holds strong, stylish, value.
    kStylish,
    kStrong,
    kValue,
    kPrice,
    // Read from the file but replaced by derivation, as ParseWeapons checks.
    kCostRate,
    kWorkTime,
    kDevCost,
    kLevel0,
    kLevel1,
    kLevel2,
    // The two unlock parts are added together: 255 and 20 give tactic 275.
    kUnlockA,
    kUnlockB,
    kIcon,
    kSpare,
    kHue,
    // Featured bonuses in the file are also replaced by the ones derive_weapon computes.
    kCatBonus,
    kKindBonus,
    kWeaponColumns
};

// --- Weapon derivation -----------------------------------------------------

struct DerivationCase {
    // derive_weapon takes the category from index / 100 and the bonus group from the position
    // within the category.
    int index;
    int levels[3];
    int appeal[3];                                       // strong, stylish, value (raw)
    int attack, durability, price, work_time, dev_cost;  // raw
    // expected
    int kind, d_attack, d_durability, d_appeal[3], d_price, d_cost_rate, d_work_time, d_dev_cost;
    // Expected featured category and kind bonuses.
    int category_bonus, kind_bonus;
};

// Expected values worked out by hand from the game's formulas.
const DerivationCase kDerivations[] = {
    // Levels (0,0,0): attack multiplier 25 (spear, value appeal: no attack adjustment).
    {120, {0, 0, 0}, {0, 0, 1}, 200, 0, 0, 0, 0, 2, 50, 0, {0, 0, 0}, 0, 0, 0, 0, 0, 0},
    // (0,8,0): E = 6, F = 18.54, G = 181.13, multiplier 45.2825.
    {120, {0, 8, 0}, {0, 0, 1}, 200, 0, 0, 0, 0, 2, 90, 0, {0, 0, 0}, 0, 0, 0, 0, 0, 0},
    // (8,0,0): the largest level is the polishing one, which never adds: E = 0.
    {120, {8, 0, 0}, {0, 0, 1}, 200, 0, 0, 0, 0, 2, 88, 0, {0, 0, 0}, 0, 0, 0, 0, 0, 0},
    // Spear with strong appeal; weapon 50 of its category carries a kind bonus.
    {150,
     {0, 0, 0},
     {10, 0, 0},
     100,
     100,
     70,
     100,
     2,
     0,
     27,
     29,
     {2, 0, 0},
     375,
     36,
     594,
     32400,
     0,
     1},
    // Sword, no appeal at all: kind 3, adjusted as stylish.
    {3, {0, 8, 0}, {0, 0, 0}, 120, 90, 50, 80, 3, 3, 52, 32, {0, 0, 0}, 310, 26, 607, 90104, 0, 0},
    // Bow with stylish and value: kind 1 but the value component is scaled.
    {310,
     {9, 3, 3},
     {0, 5, 20},
     200,
     150,
     255,
     60,
     7,
     1,
     87,
     68,
     {0, 5, 10},
     4298,
     19,
     847,
     217614,
     15,
     0},
    // Axe, stylish appeal scaled; weapon 37 is in a kind-bonus group.
    {237,
     {10, 0, 0},
     {0, 7, 0},
     180,
     110,
     90,
     200,
     1,
     1,
     90,
     60,
     {0, 3, 0},
     752,
     66,
     1911,
     32400,
     0,
     2},
    // The pickaxe is derived like any sword.
    {99, {0, 0, 0}, {0, 0, 4}, 10, 250, 30, 40, 0, 2, 2, 58, {0, 0, 1}, 154, 12, 302, 0, 0, 0},
};

TEST(WeaponDerivation, MatchesWorkedExamples) {
    for (const DerivationCase& c : kDerivations) {
        SCOPED_TRACE(testing::Message() << "weapon " << c.index << " levels " << c.levels[0] << ","
                                        << c.levels[1] << "," << c.levels[2]);
        WeaponDef w;
        for (int k = 0; k < 3; ++k) {
            w.level_req[k] = c.levels[k];
            w.appeal[k] = c.appeal[k];
        }
        w.attack = c.attack;
        w.durability = c.durability;
        w.price = c.price;
        w.work_time = c.work_time;
        w.dev_cost = c.dev_cost;
        // An unlock tactic of 0 must come out as -1, meaning none.
        w.unlock_tactic = 0;
        derive_weapon(c.index, w);
        // Index 120 is category 1, 150 is 1, 237 is 2 and 310 is 3.
        EXPECT_EQ(w.category, c.index / 100);
        EXPECT_EQ(w.appeal_kind, c.kind);
        EXPECT_EQ(w.attack, c.d_attack);
        EXPECT_EQ(w.durability, c.d_durability);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(w.appeal[k], c.d_appeal[k]) << "appeal " << k;
        EXPECT_EQ(w.price, c.d_price);
        // Derivation sets the base price to the same derived price.
        EXPECT_EQ(w.base_price, c.d_price);
        EXPECT_EQ(w.cost_rate, c.d_cost_rate);
        EXPECT_EQ(w.work_time, c.d_work_time);
        EXPECT_EQ(w.dev_cost, c.d_dev_cost);
        EXPECT_EQ(w.featured_category_bonus, c.category_bonus);
        EXPECT_EQ(w.featured_kind_bonus, c.kind_bonus);
        EXPECT_EQ(w.unlock_tactic, -1);
    }
}

// Worked out, the groups are 30-33 category, 34-37 kind, 38-41 category, and so on, ending with
// 94-97 category and 98-99 kind.
TEST(WeaponDerivation, FeaturedBonusGroups) {
    // Within a category: 0-29 and then alternating groups of four.
    for (int j : {0, 29, 30, 33, 38, 41, 94, 97}) {
        WeaponDef w;
        // Every weapon gets a stylish appeal of 9; with it, exactly one of the two bonuses must be
        // positive.
        w.appeal[1] = 9;
        derive_weapon(200 + j, w);
        EXPECT_GT(w.featured_category_bonus, 0) << j;
        EXPECT_EQ(w.featured_kind_bonus, 0) << j;
    }
    for (int j : {34, 37, 42, 45, 90, 93, 98, 99}) {
        WeaponDef w;
        w.appeal[1] = 9;
        derive_weapon(200 + j, w);
        EXPECT_EQ(w.featured_category_bonus, 0) << j;
        EXPECT_GT(w.featured_kind_bonus, 0) << j;
    }
}

// Mode 0 leaves both bounds open at ±99999, mode 1 sets the lower bound to x, mode 2 sets the
// upper bound and negates the change, and mode 7 gives upper 40 with lower 7. The change is read
// in tenths, so 25 is 2.5 and 3 is 0.3.
TEST(SmallRules, TacticConditionsEventDaysHueAndExperience) {
    struct Case {
        int x, mode, change;
        int upper, lower;
        double bw_change;
    } cases[] = {
        {40, 0, 25, 99999, -99999, 2.5},
        {40, 1, 25, 99999, 40, 2.5},
        {40, 2, 25, 40, -99999, -2.5},
        {40, 7, 3, 40, 7, 0.3},
    };
    for (const Case& c : cases) {
        TacticDef d;
        derive_tactic_condition(c.x, c.mode, c.change, d);
        EXPECT_EQ(d.bw_upper, c.upper) << c.mode;
        EXPECT_EQ(d.bw_lower, c.lower) << c.mode;
        EXPECT_DOUBLE_EQ(d.bw_change, c.bw_change) << c.mode;
    }
    // The three values fit day = (year-1)*336 + (month-1)*28 + (day-1): (2,3,5) gives 336 + 56 + 4
    // = 396, and (0,0,0) gives -365.
    EXPECT_EQ(event_day(1, 1, 1), 0);
    EXPECT_EQ(event_day(2, 3, 5), 396);
    EXPECT_EQ(event_day(0, 0, 0), -365);
    // Hue 125 gives 180 degrees and 255 gives 7, which fits value * 360 / 250 wrapped into
    // -180..179.
    EXPECT_EQ(icon_hue_degrees(0), 0);
    EXPECT_EQ(icon_hue_degrees(125), 180 - 360);  // 180 wraps to -180
    EXPECT_EQ(icon_hue_degrees(255), 7);
    EXPECT_EQ(starting_experience(1), 0);
    EXPECT_EQ(starting_experience(3), 8000);
    // Dev state 0 is developable; tactic 60 keeps a weapon locked at -1.
    EXPECT_EQ(starting_dev_state(0), 0);
    EXPECT_EQ(starting_dev_state(60), -1);
}

// --- Whole files --------------------------------------------------------------

ColumnFile sample_weapons() {
    // Every weapon has 20 byte columns and two texts, name then description.
    ColumnFile f(kWeaponCount, kWeaponColumns, 2);
    // Distinct values show which field each column lands in: column c holds 10 + c.
    for (int c = 0; c < kWeaponColumns; ++c) f.values[5][c] = 10 + c;  // every column distinct
    // Zero levels keep weapon 5 comparable with the raw record below, which sets no levels.
    f.values[5][kLevel0] = f.values[5][kLevel1] = f.values[5][kLevel2] = 0;
    // "A剣" in Shift-JIS; each CRLF pair loads as "--".
    f.strings[5] = {"A" + kSjisKen, "one\r\ntwo\r\n"};
    f.values[7][kUnlockA] = 60;   // kept, and locked
    f.values[8][kUnlockA] = 255;  // two parts add up
    f.values[8][kUnlockB] = 20;
    return f;
}

TEST(ParseWeapons, ReadsColumnsInFileOrderAndDerives) {
    auto t = fresh();
    ASSERT_EQ(parse_weapons(sample_weapons().bytes(), *t), 1);
    const WeaponDef& w = t->weapons[5];
    EXPECT_EQ(w.inspiration_difficulty, 10);
    // kUnlockA holds 23 and kUnlockB holds 24, and the two are added.
    EXPECT_EQ(w.unlock_tactic, 23 + 24);
    EXPECT_EQ(w.icon_number, 25);
    EXPECT_EQ(w.spare, 26);
    EXPECT_EQ(w.icon_hue, 27);
    EXPECT_EQ(w.name, "A剣");
    EXPECT_EQ(w.description, "one--two--");
    EXPECT_EQ(t->weapon_dev_state[5], -1);

    // The derived values equal deriving the raw columns; the file's cost
    // rate and featured bonuses are replaced.
    WeaponDef raw;
    // These are the sample's columns 11 to 19 in file order, moved into the fields they feed;
    // column 17, the cost rate, is left out because derivation replaces it.
    raw.attack = 11;
    raw.durability = 12;
    raw.appeal[1] = 13;
    raw.appeal[0] = 14;
    raw.appeal[2] = 15;
    raw.price = 16;
    raw.work_time = 18;
    raw.dev_cost = 19;
    raw.unlock_tactic = 47;
    derive_weapon(5, raw);
    EXPECT_EQ(w.attack, raw.attack);
    EXPECT_EQ(w.durability, raw.durability);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(w.appeal[k], raw.appeal[k]);
    EXPECT_EQ(w.price, raw.price);
    EXPECT_EQ(w.cost_rate, raw.cost_rate);
    EXPECT_EQ(w.work_time, raw.work_time);
    EXPECT_EQ(w.dev_cost, raw.dev_cost);
    EXPECT_EQ(w.featured_category_bonus, raw.featured_category_bonus);
    EXPECT_EQ(w.appeal_kind, 0);

    // unlock_tactic 0 means none and developable; 60 stays and stays locked.
    EXPECT_EQ(t->weapons[0].unlock_tactic, -1);
    EXPECT_EQ(t->weapon_dev_state[0], 0);
    EXPECT_EQ(t->weapons[0].appeal_kind, 3);
    EXPECT_EQ(t->weapons[7].unlock_tactic, 60);
    EXPECT_EQ(t->weapon_dev_state[7], -1);
    EXPECT_EQ(t->weapons[8].unlock_tactic, 275);
    // Record 399 is the last one and falls in category 3.
    EXPECT_EQ(t->weapons[399].category, 3);
}

TEST(ParseJobsStaffEnemies, ReadColumnsInFileOrder) {
    auto t = fresh();
    // Each job has 14 byte columns and one name; column c of job 4 holds 1 + c.
    ColumnFile jobs(kJobCount, 14, 1);
    for (int c = 0; c < 14; ++c) jobs.values[4][c] = 1 + c;
    jobs.strings[4][0] = kSjisKen + kSjisShi;
    ASSERT_EQ(parse_jobs(jobs.bytes(), *t), 1);
    const JobDef& j = t->jobs[4];
    int got[] = {
        j.weapon_category, j.spare,          j.class_change_level, j.branch_a,      j.sprite_source,
        j.branch_b,        j.base_hp,        j.hp_growth,          j.base_attack,   j.attack_growth,
        j.base_defence,    j.defence_growth, j.base_agility,       j.agility_growth};
    for (int c = 0; c < 14; ++c) EXPECT_EQ(got[c], 1 + c) << "job column " << c;
    // The sprite starts out equal to the sprite source column.
    EXPECT_EQ(j.sprite, j.sprite_source);
    EXPECT_EQ(j.name, "剣士");

    ColumnFile staff(kStaffCount, 15, 1);
    for (int c = 0; c < 15; ++c) staff.values[300][c] = 1 + c;
    // Column 0 holds 37 and column 1 holds 2, so appearance is 37 + 100 × 2 = 237; columns 2 and
    // up hold 3 and up.
    staff.values[300][0] = 37;  // appearance 37 + 100 x 2
    staff.strings[300][0] = "Bob";
    ASSERT_EQ(parse_staff(staff.bytes(), *t), 1);
    const StaffFileRecord& s = t->staff[300];
    EXPECT_EQ(s.appearance, 237);
    int got_staff[] = {s.role,        s.spirit_column, s.base_guts,  s.start_level, s.eff_stamina,
                       s.eff_skill_a, s.eff_skill_b,   s.growth[0],  s.growth[1],   s.growth[2],
                       s.trait,       s.growth_type,   s.away_months};
    // Staff columns 2 to 14 land in these fields, in order.
    for (int c = 0; c < 13; ++c) EXPECT_EQ(got_staff[c], 3 + c) << "staff column " << c + 2;
    EXPECT_EQ(s.name, "Bob");

    ColumnFile enemies(kEnemyCount, 7, 1);
    for (int c = 0; c < 7; ++c) enemies.values[49][c] = 1 + c;
    enemies.strings[49][0] = "Boss";
    ASSERT_EQ(parse_enemies(enemies.bytes(), *t), 1);
    const EnemyDef& e = t->enemies[49];
    int got_enemy[] = {e.special, e.hp,         e.attack,      e.defence,
                       e.agility, e.exp_reward, e.money_reward};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(got_enemy[c], 1 + c) << "enemy column " << c;
    EXPECT_EQ(e.name, "Boss");
}

ColumnFile sample_tactics() {
    // Each tactic has eight columns and three texts: name, summary and effect.
    ColumnFile f(kTacticCount, 8, 3);
    // In file order: dept level 3, mp cost 4, money cost 250, condition x 40, mode 2, change 25,
    // uses 9, list flag 1.
    f.values[185] = {3, 4, 250, 40, 2, 25, 9, 1};
    f.strings[185] = {"T", "sum\r\nmary", "eff\r\nect"};
    // Tactic 60 uses mode 1 with x 50, which gives it a lower bound only.
    f.values[60] = {0, 0, 0, 50, 1, 10, 0, 0};
    return f;
}

TEST(ParseTactics, CostsConditionsAndTexts) {
    auto t = fresh();
    ASSERT_EQ(parse_tactics(sample_tactics().bytes(), *t), 1);
    const TacticDef& d = t->tactics[185];
    EXPECT_EQ(d.dept_level_req, 3);
    EXPECT_EQ(t->tactic_mp_cost[185], 20);
    EXPECT_EQ(t->tactic_money_cost[185], 250000);
    EXPECT_EQ(t->tactic_uses[185], 9);
    EXPECT_EQ(d.bw_upper, 40);
    EXPECT_EQ(d.bw_lower, -99999);
    EXPECT_DOUBLE_EQ(d.bw_change, -2.5);
    EXPECT_EQ(d.list_flag, 1);
    EXPECT_EQ(d.department, 3);
    EXPECT_EQ(d.dept_icon, kDepartmentIcon[3]);
    EXPECT_EQ(d.name, "T");
    EXPECT_EQ(d.summary, "sum--mary");
    // The summary template starts out as the summary.
    EXPECT_EQ(d.summary_template, "sum--mary");
    EXPECT_EQ(d.detail, "sum--mary--eff--ect");
    EXPECT_EQ(t->tactics[60].bw_lower, 50);
    EXPECT_EQ(t->tactics[60].bw_upper, 99999);
    EXPECT_EQ(t->tactics[0].bw_upper, 99999);
    // An empty record still gets the "--" joiner.
    EXPECT_EQ(t->tactics[0].detail, "--");
    EXPECT_EQ(t->tactics[299].department, 4);
}

TEST(ParseEvents, DatesAndParams) {
    auto t = fresh();
    // Ten columns and no texts: six params, then year, month, day and hour.
    ColumnFile f(kEventCount, 10, 0);
    f.values[0] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 8};
    f.values[21] = {5, 0, 7, 0, 0, 9, 2, 3, 5, 17};
    ASSERT_EQ(parse_events(f.bytes(), *t), 1);
    // Year 1, month 1, day 1 is day 0.
    EXPECT_EQ(t->events[0].day, 0);
    EXPECT_EQ(t->events[0].hour, 8);
    const EventDef& e = t->events[21];
    EXPECT_EQ(e.day, 396);
    EXPECT_EQ(e.hour, 17);
    int want[6] = {5, 1, 7, 0, 0, 9};  // only the first three turn 0 into 1
    for (int k = 0; k < 6; ++k) EXPECT_EQ(e.param[k], want[k]) << k;
    EXPECT_EQ(e.reserved, 0);
}

TEST(ParseMedals, PairsAndLongTexts) {
    auto t = fresh();
    auto f = std::make_unique<MedalFile>();
    f->grade[3] = 2;
    f->goal[3] = 1000000;
    // A negative goal must survive the signed 32-bit pair.
    f->goal[4] = -5;
    f->name[3] = kSjisKen;
    f->description[3] = "a\r\nb";
    ASSERT_EQ(parse_medals(f->bytes(), *t), 1);
    EXPECT_EQ(t->medals[3].grade, 2);
    EXPECT_EQ(t->medals[3].goal, 1000000);
    EXPECT_EQ(t->medals[4].goal, -5);
    EXPECT_EQ(t->medals[3].name, "剣");
    EXPECT_EQ(t->medals[3].description, "a--b");
}

// Every parser with a well-formed sample file.
struct Sample {
    const char* name;
    DataFileParser parse;
    std::vector<std::uint8_t> bytes;
};

std::vector<Sample> samples() {
    ColumnFile jobs(kJobCount, 14, 1), staff(kStaffCount, 15, 1), enemies(kEnemyCount, 7, 1);
    jobs.strings[49][0] = kSjisKen + "abc";
    staff.strings[499][0] = kSjisKen + kSjisShi;
    enemies.strings[49][0] = "Boss";
    ColumnFile events(kEventCount, 10, 0);
    // Event 399, the last index the compiler accepts, gets every column set.
    events.values[399] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    auto medals = std::make_unique<MedalFile>();
    medals->name[99] = "last";
    medals->description[99] = "x\r\ny";
    // This order matches kDataFiles, which DataFolder relies on when it writes s[k] as file k.
    return {
        {"wep", parse_weapons, sample_weapons().bytes()},
        {"job", parse_jobs, jobs.bytes()},
        {"menber", parse_staff, staff.bytes()},
        {"enemy", parse_enemies, enemies.bytes()},
        {"tactics", parse_tactics, sample_tactics().bytes()},
        {"event", parse_events, events.bytes()},
        {"medal", parse_medals, medals->bytes()},
    };
}

// Parsing the same bytes again into used tables must give what one parse gives, so each parser
// overwrites every field it owns.
TEST(ParseFiles, ParsingTwiceGivesIdenticalTables) {
    auto once = fresh(), twice = fresh();
    for (const Sample& s : samples()) {
        ASSERT_EQ(s.parse(s.bytes, *once), 1) << s.name;
        ASSERT_EQ(s.parse(s.bytes, *twice), 1) << s.name;
        ASSERT_EQ(s.parse(s.bytes, *twice), 1) << s.name;
    }
    EXPECT_TRUE(*once == *twice);
}

// A truncated file reads what is there, zeros the rest and reports -1. Each
// prefix is copied into a buffer of exactly its size so that a read past the
// end would touch memory outside it.
TEST(ParseFiles, TruncatedFilesReadAsFarAsTheyGo) {
    for (const Sample& s : samples()) {
        auto full = fresh();
        ASSERT_EQ(s.parse(s.bytes, *full), 1) << s.name;
        // Cut lengths are empty, one byte, 37, half the file, and every length within the last 300
        // bytes.
        std::vector<size_t> lengths = {0, 1, 37, s.bytes.size() / 2};
        for (size_t n = s.bytes.size() > 300 ? s.bytes.size() - 300 : 0; n < s.bytes.size(); ++n)
            lengths.push_back(n);
        for (size_t n : lengths) {
            std::vector<std::uint8_t> prefix(s.bytes.begin(), s.bytes.begin() + n);
            auto t = fresh();
            // Any cut short of the full file reports -1.
            EXPECT_EQ(s.parse(prefix, *t), -1) << s.name << " cut to " << n;
        }
        // A trailing byte is reported too, but everything before it loads.
        std::vector<std::uint8_t> longer = s.bytes;
        longer.push_back(7);
        auto t = fresh();
        EXPECT_EQ(s.parse(longer, *t), -1) << s.name;
        // The extra byte changes nothing that was loaded.
        EXPECT_TRUE(*t == *full) << s.name;
    }
    // What is missing reads as zero: a weapon file holding only its first
    // column keeps that column and has raw zeros everywhere else.
    std::vector<std::uint8_t> bytes = sample_weapons().bytes();
    // The column-wise layout puts the first column of every weapon first, so kWeaponCount bytes
    // hold exactly that column.
    bytes.resize(kWeaponCount);
    auto t = fresh();
    // A name already present is not kept, because missing text reads as empty.
    t->weapons[5].name = "old";
    EXPECT_EQ(parse_weapons(bytes, *t), -1);
    EXPECT_EQ(t->weapons[5].inspiration_difficulty, 10);
    EXPECT_EQ(t->weapons[5].attack, 0);
    EXPECT_EQ(t->weapons[5].name, "");
    // The unlock columns read as zero, so weapon 5 is developable.
    EXPECT_EQ(t->weapon_dev_state[5], 0);
}

TEST(ParseFiles, OverLongTextsAreCutOnACharacterBoundary) {
    std::string ken12;
    for (int k = 0; k < 12; ++k) ken12 += kSjisKen;  // 24 bytes

    auto t = fresh();
    ColumnFile jobs(kJobCount, 14, 1);
    jobs.strings[0][0] = ken12;                     // 24 bytes: cut to 11 characters
    jobs.strings[1][0] = "A" + ken12;               // 25 bytes: "A" + 11 characters = 23
    jobs.strings[2][0] = "after";                   // later texts still line up
    jobs.strings[3][0] = std::string("ab\0cd", 5);  // a text ends at a zero byte
    // Over-long or zero-terminated texts still load, cut, but the file reports -1.
    EXPECT_EQ(parse_jobs(jobs.bytes(), *t), -1);
    std::string ken11_utf8;
    for (int k = 0; k < 11; ++k) ken11_utf8 += "剣";
    EXPECT_EQ(t->jobs[0].name, ken11_utf8);
    EXPECT_EQ(t->jobs[1].name, "A" + ken11_utf8);
    EXPECT_EQ(t->jobs[2].name, "after");
    EXPECT_EQ(t->jobs[3].name, "ab");

    ColumnFile enemies(kEnemyCount, 7, 1);
    // Enemy names are cut from 24 bytes to 23 as well.
    enemies.strings[0][0] = std::string(24, 'x');
    EXPECT_EQ(parse_enemies(enemies.bytes(), *t), -1);
    EXPECT_EQ(t->enemies[0].name, std::string(23, 'x'));

    ColumnFile staff(kStaffCount, 15, 1);
    // Staff names keep at most 254 bytes: 255 is cut and 254 stays.
    staff.strings[0][0] = std::string(255, 'y');
    staff.strings[1][0] = std::string(254, 'y');
    EXPECT_EQ(parse_staff(staff.bytes(), *t), -1);
    EXPECT_EQ(t->staff[0].name, std::string(254, 'y'));
    EXPECT_EQ(t->staff[1].name, std::string(254, 'y'));

    auto medals = std::make_unique<MedalFile>();
    medals->name[0] = "a" + std::string(1000, '\x8C');  // "a" + 500 two-byte characters
    // Sets the second byte of each pair to 0x95, which makes every pair "剣".
    for (int k = 0; k < 500; ++k) medals->name[0][1 + 2 * k + 1] = '\x95';
    medals->description[0] = "ok";
    EXPECT_EQ(parse_medals(medals->bytes(), *t), -1);
    // The description after the cut name still lines up, so the parser skips the full stored
    // length.
    EXPECT_EQ(t->medals[0].description, "ok");
    std::string cut = "a";
    // The cap is 999 bytes: "a" plus 499 characters fills it, since a 500th character would need
    // bytes 1000 and 1001.
    for (int k = 0; k < 499; ++k) cut += "剣";  // 999 bytes
    EXPECT_EQ(t->medals[0].name, cut);

    // A negative or huge medal text length is malformed, not a huge read.
    std::vector<std::uint8_t> bytes = MedalFile().bytes();
    // Offset 800 comes right after the 100 grade and goal pairs of eight bytes each, so it holds
    // the first name's length.
    bytes[800] = bytes[801] = bytes[802] = bytes[803] = 0xFF;  // first name length -1
    EXPECT_EQ(parse_medals(bytes, *t), -1);
    bytes[803] = 0x7F;  // about 2 GB
    EXPECT_EQ(parse_medals(bytes, *t), -1);
}

// --- Reading from the program folder -------------------------------------------

class DataFolder : public testing::Test {
protected:
    // Points the loader at a fresh folder containing File/data and remembers the working
    // directory, which one test changes.
    void SetUp() override {
        dir_ = fresh_test_folder("zv_data_");
        std::filesystem::create_directories(dir_ / "File/data");
        set_program_folder(dir_.string());
        cwd_ = std::filesystem::current_path();
    }
    // The working directory is restored before the folder is removed.
    void TearDown() override {
        std::filesystem::current_path(cwd_);
        set_program_folder("");
        std::filesystem::remove_all(dir_);
    }
    // Paths are relative to the temporary program folder.
    void write(const char* path, const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(write_file_atomically((dir_ / path).string(), bytes));
    }
    std::filesystem::path dir_, cwd_;
};

TEST_F(DataFolder, ReadsAllSevenFilesAndReadingTwiceIsIdentical) {
    std::vector<Sample> s = samples();
    // samples() shares kDataFiles' order, so s[k] is the sample for file k.
    for (int k = 0; k < kDataFileCount; ++k) write(kDataFiles[k], s[k].bytes);
    auto first = fresh(), second = fresh();
    std::filesystem::current_path("/");  // the loader goes to the program folder itself
    // The second table is read twice, so a repeated read must overwrite rather than add.
    EXPECT_EQ(read_data_files(*first), 1);
    EXPECT_EQ(read_data_files(*second), 1);
    EXPECT_EQ(read_data_files(*second), 1);
    EXPECT_TRUE(*first == *second);
    EXPECT_EQ(first->weapons[5].name, "A剣");
    EXPECT_EQ(first->medals[99].description, "x--y");
}

// Files are read in kDataFiles order and reading stops at the first missing one, which leaves
// later tables as they were.
TEST_F(DataFolder, StopsAtTheFirstMissingFile) {
    std::vector<Sample> s = samples();
    write(kDataFiles[0], s[0].bytes);
    write(kDataFiles[1], s[1].bytes);
    // menber.dat is missing; enemy.dat exists but must not be read.
    write(kDataFiles[3], s[3].bytes);
    auto t = fresh();
    t->staff[499].name = "kept";
    t->enemies[49].name = "kept too";
    EXPECT_EQ(read_data_files(*t), -1);
    EXPECT_EQ(t->weapons[5].name, "A剣");
    EXPECT_EQ(t->jobs[49].name, "剣abc");
    // Neither table after the gap is touched.
    EXPECT_EQ(t->staff[499].name, "kept");
    EXPECT_EQ(t->enemies[49].name, "kept too");
}

TEST_F(DataFolder, AMalformedFileStillLoadsTheOthers) {
    std::vector<Sample> s = samples();
    for (int k = 0; k < kDataFileCount; ++k) write(kDataFiles[k], s[k].bytes);
    // One hundred bytes cut the job file short, which makes it malformed rather than missing.
    std::vector<std::uint8_t> short_jobs(s[1].bytes.begin(), s[1].bytes.begin() + 100);
    write(kDataFiles[1], short_jobs);
    auto t = fresh();
    EXPECT_EQ(read_data_files(*t), -1);
    // The medal file comes after the bad one and still loads.
    EXPECT_EQ(t->medals[99].name, "last");
}

}  // namespace
