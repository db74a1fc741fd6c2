// Checks the real content the build compiled into File/data against the rules
// the game relies on. A table that holds no rows yet is skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "core/paths.h"
#include "data/loader.h"
#include "data/names.h"

namespace {

// The tactic slots that are real tactics; the rest carry no effect.
bool is_real_tactic(int t) {
    return (t >= 1 && t <= 50) || (t >= 61 && t <= 97) || (t >= 121 && t <= 146) ||
           (t >= 181 && t <= 213) || (t >= 241 && t <= 276);
}

// Character classes that generated pool members may have, and their gender.
const std::set<int> kMaleClasses = {0, 4, 5, 7, 10, 12, 20, 22, 30, 31, 32};
const std::set<int> kFemaleClasses = {1, 3, 11, 13, 14, 19, 29, 37};
const std::set<int> kProfiledClasses = {0,  1,  4,  5,  7,  10, 11, 12, 13, 14,
                                        19, 20, 22, 26, 29, 30, 31, 32, 37};
constexpr int kEitherGender = 26;

// Story events the tutorial checks; every other event must never fire.
bool is_story_event(int i) {
    return i == 0 || (i >= 20 && i <= 45);
}
// Days from year 100 on are out of reach of any play-through.
constexpr int kFirstUnreachableDay = 99 * 336;

class RealContent : public testing::Test {
protected:
    static void SetUpTestSuite() {
        set_program_folder(ZV_BUILD_DIR);
        tables_ = new DataTables;
        result_ = read_data_files(*tables_);
        names_result_ = read_name_lists(names_);
        set_program_folder("");
    }
    static void TearDownTestSuite() { delete tables_; }

    template <class Rec, size_t N>
    static bool any_named(const Rec (&records)[N]) {
        return std::any_of(records, records + N, [](const Rec& r) { return !r.name.empty(); });
    }

    static DataTables* tables_;
    static int result_;
    static NameLists names_;
    static int names_result_;
};
DataTables* RealContent::tables_ = nullptr;
int RealContent::result_ = 0;
NameLists RealContent::names_;
int RealContent::names_result_ = 0;

TEST_F(RealContent, EveryFileLoadsCleanly) {
    EXPECT_EQ(result_, 1);
    EXPECT_EQ(names_result_, 1);
}

TEST_F(RealContent, EveryRealTacticHasAName) {
    const DataTables& t = *tables_;
    if (!any_named(t.tactics)) GTEST_SKIP() << "no tactics yet";
    for (int i = 0; i < kTacticCount; ++i)
        if (is_real_tactic(i)) {
            EXPECT_FALSE(t.tactics[i].name.empty()) << "tactic " << i;
        }
}

TEST_F(RealContent, PoolSlotsCarryProfiledClassesAndTheNameListsCoverThem) {
    const DataTables& t = *tables_;
    if (!any_named(t.staff)) GTEST_SKIP() << "no staff yet";
    for (int i = 101; i < kStaffCount; ++i)
        EXPECT_TRUE(kProfiledClasses.count(t.staff[i].appearance % 100)) << "slot " << i;
    // Generated members take their names from the lists in turn.
    int male = 0, female = 0, either = 0;
    for (int i = 100; i < kStaffCount; ++i) {
        int c = t.staff[i].appearance % 100;
        male += kMaleClasses.count(c);
        female += kFemaleClasses.count(c);
        either += c == kEitherGender;
    }
    if (names_.male.empty() && names_.female.empty()) GTEST_SKIP() << "no names yet";
    EXPECT_GE(int(names_.male.size()), male + either);
    EXPECT_GE(int(names_.female.size()), female + either);
    for (const auto* list : {&names_.male, &names_.female})
        for (const std::string& name : *list) EXPECT_FALSE(name.empty());
}

TEST_F(RealContent, MedalGrades) {
    const DataTables& t = *tables_;
    if (!any_named(t.medals)) GTEST_SKIP() << "no medals yet";
    for (int i = 0; i < kMedalCount; ++i) {
        EXPECT_GE(t.medals[i].grade, 0) << "medal " << i;
        EXPECT_LE(t.medals[i].grade, 2) << "medal " << i;
    }
}

TEST_F(RealContent, OnlyStoryEventsCanFire) {
    const DataTables& t = *tables_;
    const int empty_day = event_day(0, 0, 0);
    if (std::all_of(t.events, t.events + kEventCount,
                    [&](const EventDef& e) { return e.day == empty_day; }))
        GTEST_SKIP() << "no events yet";
    for (int i = 0; i < kEventCount; ++i) {
        const EventDef& e = t.events[i];
        if (is_story_event(i)) {
            EXPECT_GE(e.day, 0) << "event " << i;
            EXPECT_GE(e.hour, 7) << "event " << i;  // the hours a working day has
            EXPECT_LE(e.hour, 18) << "event " << i;
        } else {
            EXPECT_TRUE(e.day < 0 || e.day >= kFirstUnreachableDay)
                << "event " << i << " day " << e.day;
        }
    }
}

TEST_F(RealContent, WeaponIndexRules) {
    const DataTables& t = *tables_;
    if (!any_named(t.weapons)) GTEST_SKIP() << "no weapons yet";
    EXPECT_FALSE(t.weapons[kPickaxe].name.empty()) << "the pickaxe";
    for (int i = 0; i < kWeaponCount; ++i) {
        const WeaponDef& w = t.weapons[i];
        // Locked weapons open with a real tactic; 60 marks "no special condition".
        int u = w.unlock_tactic;
        if (u != -1 && u != 60) {
            EXPECT_TRUE(is_real_tactic(u)) << "weapon " << i << " unlock " << u;
            if (any_named(t.tactics) && is_real_tactic(u)) {
                EXPECT_FALSE(t.tactics[u].name.empty()) << "tactic " << u;
            }
        }
        // Variants of one weapon share an icon and stand next to each other.
        if (w.icon_number == 0) continue;
        for (int k = i + 2; k < kWeaponCount; ++k)
            if (t.weapons[k].icon_number == w.icon_number) {
                EXPECT_EQ(t.weapons[k - 1].icon_number, w.icon_number)
                    << "weapons " << i << " and " << k << " share icon " << w.icon_number
                    << " but are apart";
            }
    }
}

TEST_F(RealContent, JobsPreferAWeaponCategory) {
    const DataTables& t = *tables_;
    if (!any_named(t.jobs)) GTEST_SKIP() << "no jobs yet";
    for (int i = 0; i < kJobCount; ++i) EXPECT_LE(t.jobs[i].weapon_category, 3) << "job " << i;
}

}  // namespace
