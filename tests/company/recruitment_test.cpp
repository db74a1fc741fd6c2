/*
 * Exercises job-seeker placement, the revealing of member facts, hiring tactics, leaving the job
 * market, offers, hires and the player's staff folders, then name assignment from name lists.
 * RecruitmentTest empties the whole pool in SetUp, so only the members a test turns into seekers
 * take part, and no shop draws anyone by its average wage. Each case rebuilds its seeker through
 * seeker() and reads the results through the returned reference into g().staff. NamesTest starts a
 * real new game and loads the name lists, and the tests compare generated names against those
 * lists.
 */
#include "company/recruitment.h"

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/new_game.h"
#include "app/system_record.h"
#include "data/names.h"
#include "support/newgame_fixture.h"
#include "support/recording_frontend.h"

namespace {

class RecruitmentTest : public NewGameTest {
protected:
    void SetUp() override {
        NewGameTest::SetUp();
        // An empty pool: everybody away, no shop, nothing known.
        for (StaffMember& m : g().staff) {
            m.state = kStaffAway;
            m.shop = -1;
        }
        for (Shop& s : g().shops) s.avg_wage = 0;
    }
    // Fields not set here, such as interest, known, job_hunts and seniority, keep whatever an
    // earlier call or placement left. Every reveal threshold is 100, so a fact is revealed only
    // where a test lowers its threshold.
    StaffMember& seeker(int i) {
        StaffMember& m = g().staff[i];
        m.state = kStaffSeeker;
        m.shop = -1;
        m.company_spirit = 50;
        m.stamina = m.skill_a = m.skill_b = 100;
        m.level = 3;
        m.trait = kTraitSoundSleeper;
        for (int& t : m.reveal_threshold) t = 100;
        return m;
    }
};

}  // namespace

// The shop chosen: the largest interest strictly above 0 and above every
// earlier shop; shop 0 when nobody attracts.
TEST_F(RecruitmentTest, ApplicantChoosesByInterest) {
    struct Case {
        int interest[5];
        int shop;
    };
    // {4,0,3,0,4} stays at shop 0 because shop 4 only ties it. {0,10,10,0,0} picks shop 1 because
    // shop 2 is not strictly larger. All-negative interests leave shop 0.
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, 0},      {{0, 0, 0, 10, 0}, 3}, {{0, 10, 10, 0, 0}, 1},
        {{-5, -1, -3, -2, -9}, 0}, {{4, 0, 3, 0, 4}, 0},
    };
    for (const Case& c : cases) {
        StaffMember& m = seeker(120);
        std::copy(std::begin(c.interest), std::end(c.interest), m.interest);
        place_job_seeker(g(), 120);
        // The three interests print with no separator between them, so "0010" reads as 0, 0, 10.
        EXPECT_EQ(m.shop, c.shop) << c.interest[0] << c.interest[1] << c.interest[2];
    }
}

TEST_F(RecruitmentTest, PlacementRevealsAndSetsTheWage) {
    StaffMember& m = seeker(120);
    m.shop = 2;  // just left shop 2
    // Shop 2's large interest is zeroed because the member just left that shop, so shop 4, with
    // interest 10, is chosen.
    m.interest[2] = 900;
    m.interest[4] = 10;
    m.seniority = 12;
    m.reveal_threshold[kKnowSkillA] = 20;  // insight 20 reveals it
    m.reveal_threshold[kKnowGuts] = 21;
    m.trait = kTraitNone;
    m.days_off = 5;
    place_job_seeker(g(), 120);
    EXPECT_EQ(m.interest[2], 0);
    EXPECT_EQ(m.shop, 4);
    // Placement lowers seniority by 3 here, from 12 to 9.
    EXPECT_EQ(m.seniority, 9);
    EXPECT_EQ(m.known[kKnowSkillA][4], 1);
    // Only the threshold of 20 is reached; 21 is not, so guts stays hidden at shop 4.
    EXPECT_EQ(m.known[kKnowGuts][4], 0);
    EXPECT_EQ(m.known[kKnowStamina][4], 0);
    EXPECT_EQ(m.known[kKnowTrait][4], 1);  // trait 0 is always known
    // Facts are revealed only for the shop the member was placed in, not for the others.
    EXPECT_EQ(m.known[kKnowSkillA][0], 0);
    EXPECT_EQ(m.days_off, 0);
    EXPECT_EQ(m.job_hunts, 1);
    EXPECT_EQ(m.state, kStaffSeeker);
    EXPECT_GE(m.desired_wage, 100);
    EXPECT_EQ(m.wage, m.desired_wage);
}

// Novice and veteran hiring tactics weigh the wage attraction by a fifth.
TEST_F(RecruitmentTest, HiringTacticsWeighLevel) {
    struct Case {
        int tactic, level, expected;
    };
    // Company spirit 50 and blackness 149 leave random(1): the attraction of
    // shop 3 (average wage 100) is 0 or 100 before the weighting.
    const Case cases[] = {{22, 1, 120}, {22, 5, 80}, {23, 1, 80}, {23, 5, 120}, {0, 5, 100}};
    for (const Case& c : cases) {
        for (Shop& s : g().shops) {
            s.blackness = 149;  // random(1): 0 or 1
            s.avg_wage = 0;
            // The cases share one fixture, so the tactic marks from the previous case must be
            // cleared.
            s.tactic_times_used[22] = s.tactic_times_used[23] = 0;
        }
        Shop& s = g().shops[3];
        s.avg_wage = 100;
        if (c.tactic) s.tactic_times_used[c.tactic] = 1;
        StaffMember& m = seeker(130);
        m.level = c.level;
        int total = 0, ones = 0;
        for (int k = 0; k < 200; ++k) {
            std::fill(std::begin(m.interest), std::end(m.interest), 0);
            // Each placement raises job_hunts and may change the state. Resetting both keeps every
            // draw below the hunt count at which members leave the market.
            m.job_hunts = 0;
            m.state = kStaffSeeker;
            place_job_seeker(g(), 130);
            total += m.interest[3];
            ones += m.interest[3] != 0;
        }
        ASSERT_GT(ones, 50);
        // Each nonzero draw must equal the weighted attraction exactly, so the total is ones times
        // expected. The assert above ensures enough nonzero samples for this to mean something.
        EXPECT_EQ(total, ones * c.expected) << c.tactic << " level " << c.level;
    }
}

TEST_F(RecruitmentTest, RepeatedJobHuntsLeaveTheMarket) {
    int left = 0;
    const int trials = 11000;
    for (int k = 0; k < trials; ++k) {
        StaffMember& m = seeker(140);
        m.job_hunts = 10;
        m.away_months = 5;
        place_job_seeker(g(), 140);
        // At 10 earlier hunts the member leaves with chance 4/11: random(10) gives 0..10, and
        // 7..10 is 4 of those 11 values. Over 11000 trials that is about 4000.
        if (m.state == kStaffAway) {
            ++left;
            EXPECT_EQ(m.away_months, 0);
        }
        // The hunt count rises whether or not the member leaves.
        EXPECT_EQ(m.job_hunts, 11);
    }
    EXPECT_NEAR(left, trials * 4 / 11, 250);  // random(10) > 6

    StaffMember& m = seeker(141);
    for (int k = 0; k < 200; ++k) {
        // The count is reset each time because placement raises it. At 6 hunts, 200 placements
        // never take the member out of the market.
        m.job_hunts = 6;
        place_job_seeker(g(), 141);
        ASSERT_EQ(m.state, kStaffSeeker);
    }
}

TEST_F(RecruitmentTest, RevealAllByInsight) {
    StaffMember& m = seeker(150);
    m.reveal_threshold[kKnowStamina] = 30;
    m.trait = kTraitNone;
    // The threshold is inclusive: insight 30 reveals a threshold of 30, and 29 does not.
    g().shops[1].insight = 30;
    g().shops[2].insight = 29;
    reveal_all(g());
    EXPECT_EQ(m.known[kKnowStamina][1], 1);
    EXPECT_EQ(m.known[kKnowStamina][2], 0);
    for (int s = 0; s < 5; ++s) EXPECT_EQ(m.known[kKnowTrait][s], 1);
    // Skill B keeps its threshold of 100 from seeker(), so insight 30 leaves it hidden.
    EXPECT_EQ(m.known[kKnowSkillB][1], 0);
}

TEST_F(RecruitmentTest, OfferToggles) {
    RecordingFrontend sounds;
    g().frontend = &sounds;
    StaffMember& m = seeker(160);
    toggle_offer(g(), 160);
    EXPECT_EQ(m.state, kStaffOffered);
    toggle_offer(g(), 160);
    EXPECT_EQ(m.state, kStaffSeeker);
    m.state = kStaffEmployed;
    toggle_offer(g(), 160);
    EXPECT_EQ(m.state, kStaffEmployed);
    // Sounds are recorded in call order: the offer played select, the withdrawal played confirm,
    // and the call on an employed member played nothing.
    EXPECT_EQ(sounds.sounds, (std::vector<int>{kSoundSelect, kSoundConfirm}));
}

// Craftsmen go to the front of the list, clerks to the end; clerks take the
// counter of the new head count.
TEST_F(RecruitmentTest, HireOrderAndCounters) {
    // The player owns shop 0, so the hires into shop 2 are a rival's and must fill none of the
    // player's folders.
    g().player_shop = 0;
    Shop& s = g().shops[2];
    s.tactic_times_used[82] = 3;
    const int quota = s.pickaxe_quota;
    const int roles[4] = {kClerk, kCraftsman, kCraftsman, kClerk};
    const int members[4] = {110, 111, 112, 113};
    for (int i = 0; i < 4; ++i) {
        StaffMember& m = seeker(members[i]);
        m.role = roles[i];
        m.trait = kTraitAstrology;  // insight + 1 while employed
        m.desired_wage = 180 + i;
        m.motivation = 90;
        m.feat = 7;
        m.rotation_group = 5 + i;  // left over from an earlier job
        hire(g(), members[i], 2);
        // Save files do not keep rotation groups, so a hire must not carry an
        // old one into its first days off.
        EXPECT_EQ(m.rotation_group, 0);
    }
    // Each craftsman is put at the front, so 112 comes before 111. Clerks are appended, so 110
    // comes before 113.
    EXPECT_EQ(staff_of(2), (std::vector<int>{112, 111, 110, 113}));
    EXPECT_EQ(s.staff_count, 4);
    EXPECT_EQ(s.craftsman_count, 2);
    EXPECT_EQ(s.hire_count, 4);
    // With tactic 22 used three times, each hire raises the pickaxe quota by 6, so four hires add
    // 24.
    EXPECT_EQ(s.pickaxe_quota, quota + 4 * 6);
    EXPECT_EQ(s.insight, 24);
    // A clerk's post is the new head count modulo 4: the first hire gets 1 and the fourth gets 0.
    // Craftsmen get kPickaxe instead.
    EXPECT_EQ(g().staff[110].next_post, 1);  // first employee
    EXPECT_EQ(g().staff[113].next_post, 0);  // fourth: 4 % 4
    EXPECT_EQ(g().staff[111].next_post, kPickaxe);
    EXPECT_EQ(g().staff[112].next_post, kPickaxe);
    for (int id : members) {
        const StaffMember& m = g().staff[id];
        EXPECT_EQ(m.state, kStaffEmployed);
        EXPECT_EQ(m.shop, 2);
        EXPECT_EQ(m.wage, m.desired_wage);
        EXPECT_EQ(m.company_spirit, 70);
        EXPECT_EQ(m.feat, 0);
        EXPECT_EQ(m.motivation, 100);
        for (int k = 0; k < kKnownRows; ++k) EXPECT_EQ(m.known[k][2], 1);
        EXPECT_GT(m.eff_skill_a, 0);
    }
    // A second hire of an employee changes nothing.
    hire(g(), 111, 2);
    // Hiring someone already employed leaves every counter where it was.
    EXPECT_EQ(s.staff_count, 4);
    // Rivals' hires fill no folder of the player's.
    for (int f = 0; f < kStaffGroupings; ++f) ASSERT_EQ(g().view.grouping_count[f], 0);
}

TEST_F(RecruitmentTest, PlayerHireFillsFoldersAndStatistics) {
    g().player_shop = 1;
    Shop& s = g().shops[1];
    std::fill(std::begin(g().view.production_line), std::end(g().view.production_line), -1);
    // Both weapons are developable. Three craftsmen are put on 150 by hand below, so the next
    // craftsman goes to 210.
    g().view.production_line[0] = 150;  // developable, three craftsmen on it
    g().view.production_line[1] = 210;
    s.weapon_state[150] = kWeaponDevelopable;
    s.weapon_state[210] = kWeaponDevelopable;
    for (int i = 0; i < 3; ++i) {
        StaffMember& c = seeker(170 + i);
        c.role = kCraftsman;
        hire(g(), 170 + i, 1);
        g().staff[170 + i].next_post = 150;
    }
    SystemRecord profile;
    g().profile = &profile;
    StaffMember& m = seeker(180);
    m.role = kCraftsman;
    hire(g(), 180, 1);
    EXPECT_EQ(m.next_post, 210);
    EXPECT_EQ(profile.all_time[kAllHires], 1);
    EXPECT_EQ(g().view.grouping_count[210], 1);
    EXPECT_EQ(g().view.grouping[210][0], 180);
    // All four craftsmen share one pay folder.
    EXPECT_EQ(g().view.pay_grouping_count[pay_grouping_of(m)], 4);

    // A developed weapon takes craftsmen however many it has.
    s.weapon_state[150] = kWeaponDeveloped;
    StaffMember& next = seeker(182);
    next.role = kCraftsman;
    hire(g(), 182, 1);
    // Once weapon 150 is developed, it takes the new craftsman even though it already has three,
    // against 210's one.
    EXPECT_EQ(next.next_post, 150);
    // Removing 182 keeps the head count and folder counts checked below free of it.
    remove_from_staff_folders(g(), 182);

    StaffMember& clerk = seeker(181);
    clerk.role = kClerk;
    hire(g(), 181, 1);
    // The clerk is the sixth employee, and 6 % 4 gives post 2.
    EXPECT_EQ(clerk.next_post, 2);  // sixth employee
    // Clerks' folders follow the weapon folders, offset by the clerk's post.
    EXPECT_EQ(g().view.grouping_count[kShopWeapons + 2], 1);

    remove_from_staff_folders(g(), 180);
    EXPECT_EQ(g().view.grouping_count[210], 0);
    EXPECT_EQ(g().view.pay_grouping_count[pay_grouping_of(m)], 3);
    EXPECT_EQ(folder_height_for(0), 40);
    EXPECT_EQ(folder_height_for(7), 40);
    // Heights of 0 and 7 give 40 and 8 gives 80; only these three points are checked.
    EXPECT_EQ(folder_height_for(8), 80);
}

// --- Names -----------------------------------------------------------------

namespace {

class NamesTest : public NewGameTest {
protected:
    void SetUp() override {
        NewGameTest::SetUp();
        // The lists are loaded after a real new game, so the tests compare against exactly the
        // lists that assign_names reads.
        new_game(g(), 1, 0);
        ASSERT_EQ(read_name_lists(lists), 1);
    }
    NameLists lists;
};

}  // namespace

TEST_F(NamesTest, NewGameNamesEveryGeneratedMember) {
    const std::string first = g().staff[0].name;
    ASSERT_EQ(assign_names(g(), 0), 1);
    EXPECT_EQ(g().staff[0].name, first);  // file members keep their names
    std::set<int> used;
    for (int i = 100; i < kPoolSize; ++i) {
        const StaffMember& m = g().staff[i];
        const int gender = name_gender(m.appearance);
        // An index of 10000 or more points into the female list at index minus 10000; a smaller
        // index points into the male list.
        const bool female = m.name_index >= 10000;
        if (gender != kEitherName) {
            EXPECT_EQ(female, gender == kFemaleName) << i;
        }
        const std::string& expected =
            female ? lists.female.at(m.name_index - 10000) : lists.male.at(m.name_index);
        EXPECT_EQ(m.name, expected) << i;
        EXPECT_FALSE(m.name.empty()) << i;
        used.insert(m.name_index);
    }
    EXPECT_EQ(used.size(), 400u);  // drawn without repetition

    // A loaded game rebuilds the same names from the saved indices alone.
    auto loaded = make_game_state();
    // Only appearance and name_index are copied, so mode 1 has to rebuild the names from those two
    // alone.
    for (int i = 0; i < kPoolSize; ++i) {
        loaded->staff[i].appearance = g().staff[i].appearance;
        loaded->staff[i].name_index = g().staff[i].name_index;
    }
    ASSERT_EQ(assign_names(*loaded, 1), 1);
    for (int i = 100; i < kPoolSize; ++i) {
        EXPECT_EQ(loaded->staff[i].name, g().staff[i].name) << i;
        EXPECT_EQ(loaded->staff[i].name_index, g().staff[i].name_index) << i;
    }
    // Loading fills no name for the file members below 100, so member 5 of the fresh state stays
    // empty.
    EXPECT_EQ(loaded->staff[5].name, "");

    // Another new game draws other names.
    int changed = 0;
    // A second draw in mode 0 must give more than 350 of the 400 generated members a different
    // index from the saved one.
    ASSERT_EQ(assign_names(g(), 0), 1);
    for (int i = 100; i < kPoolSize; ++i)
        changed += g().staff[i].name_index != loaded->staff[i].name_index;
    EXPECT_GT(changed, 350);
}

TEST_F(NamesTest, MissingNameFileChangesNoName) {
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / ("zorvelan-names-" + std::to_string(::getpid()));
    // Only one of the name files is copied, so reading the lists fails.
    std::filesystem::create_directories(empty / "File" / "data");
    std::filesystem::copy_file(std::string(ZV_BUILD_DIR) + "/File/data/otoko.txt",
                               empty / "File" / "data" / "otoko.txt",
                               std::filesystem::copy_options::overwrite_existing);
    set_program_folder(empty.string());
    std::vector<std::string> names;
    std::vector<int> indices;
    for (const StaffMember& m : g().staff) {
        names.push_back(m.name);
        indices.push_back(m.name_index);
    }
    // Both modes return -1 and, as the loop below checks, leave every name and index untouched.
    EXPECT_EQ(assign_names(g(), 0), -1);
    EXPECT_EQ(assign_names(g(), 1), -1);
    for (int i = 0; i < kPoolSize; ++i) {
        ASSERT_EQ(g().staff[i].name, names[std::size_t(i)]) << i;
        ASSERT_EQ(g().staff[i].name_index, indices[std::size_t(i)]) << i;
    }
    // The error_code overload keeps a failed cleanup from throwing.
    std::error_code ec;
    std::filesystem::remove_all(empty, ec);
}

// Lists shorter than the pool needs start over; indices that no list has
// (a foreign save) keep the member's name.
TEST_F(NamesTest, ShortListsAndForeignIndices) {
    NameLists small;
    small.male = {"太郎", "次郎"};
    small.female = {"花子"};
    // Two male names and one female name still name every generated member, so names repeat.
    ASSERT_EQ(assign_names(g(), 0, small), 1);
    for (int i = 100; i < kPoolSize; ++i) {
        const StaffMember& m = g().staff[i];
        EXPECT_TRUE(m.name == "太郎" || m.name == "次郎" || m.name == "花子") << i;
    }
    // Index 5 is past the two male names, 10007 is past the single female name, and -3 is
    // negative; each keeps the member's name in mode 1.
    g().staff[200].name_index = 5;
    g().staff[201].name_index = 10007;
    g().staff[202].name_index = -3;
    const std::string kept = g().staff[200].name;
    ASSERT_EQ(assign_names(g(), 1, small), 1);
    EXPECT_EQ(g().staff[200].name, kept);
    NameLists none;
    // Empty lists still return 1 in mode 0.
    ASSERT_EQ(assign_names(g(), 0, none), 1);
}
