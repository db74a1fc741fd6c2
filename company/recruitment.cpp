/*
 * Runs recruitment for the staff pool: it names generated members from two shuffled name lists,
 * lets each job seeker pick the shop it is most interested in, and records what each shop can see
 * of a member. hire adds a member to a shop's staff list and sets up its post, and for the
 * player's shop also its shift and pay folders, which add_to_staff_folders and
 * remove_from_staff_folders keep in step. start_staff first sets the mode's shop layout and
 * growth, then hires the starting staff, or runs the tutorial's own set-up for mode 0.
 */
#include "company/recruitment.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "company/staff.h"
#include "core/random.h"
#include "core/saturate.h"
#include "data/names.h"
#include "tactics/tactic_id.h"
#include "world/game_state.h"
#include "world/presenter.h"
#include "world/profile.h"

namespace {

// A female name index is stored offset by this base, so one int tells both the list and its line.
constexpr int kFemaleNameBase = 10000;
// Slots below this keep their names, since assign_names starts here.
constexpr int kFirstNamedSlot = 100;

// The next index of a shuffled list; a list shorter than the members that
// need it starts over rather than running out.
int take_index(const std::vector<int>& order, int& next, int fallback) {
    // The index wraps around by modulo. For example, an order of size 3 with next at 4 yields
    // order[1]. An empty list returns the fallback.
    if (order.empty()) return fallback;
    return order[std::size_t(next++) % order.size()];
}

// Fills 0..n-1 and then, from the end down, swaps each position with the one at random(rng, i).
std::vector<int> shuffled_indices(RandomSource& rng, std::size_t n) {
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    for (int i = int(n) - 1; i > 0; --i)
        std::swap(order[std::size_t(i)], order[std::size_t(random(rng, i))]);
    return order;
}

// Craftsmen of the shop other than `except` whose next post is weapon w.
int craftsmen_on(const GameState& g, const Shop& s, int w, int except) {
    // Only the first craftsman_count entries are read, because hire puts every craftsman at the
    // front of the staff list.
    int n = 0;
    for (int i = 0; i < s.craftsman_count; ++i) {
        const int id = s.staff_list[i];
        if (id != except && g.staff[id].next_post == w) ++n;
    }
    return n;
}

// The post of a newly hired craftsman of the player's shop: the first weapon
// of the product list that is developed or still has room for a craftsman.
int first_product_post(const GameState& g, const Shop& s, int member) {
    // The production line ends at its first out-of-range entry. A weapon is taken when it is
    // developed or has fewer than three other craftsmen. For example, with [5, 2, -1], where 5 is
    // undeveloped and full and 2 is developed, the result is 2. When no weapon qualifies, the
    // pickaxe is used.
    for (int i = 0; i < kShopWeapons; ++i) {
        const int w = g.view.production_line[i];
        if (w < 0 || w >= kShopWeapons) break;
        if (s.weapon_state[w] == kWeaponDeveloped || craftsmen_on(g, s, w, member) < 3) return w;
    }
    return kPickaxe;
}

void add_to_grouping(int* list, int& count, int& height, int member) {
    if (count >= kGroupingMembers) return;
    list[count++] = member;
    height = folder_height_for(count);
}

// Drops every copy of the member, keeps the others in order, and recomputes the height.
void remove_from_grouping(int* list, int& count, int& height, int member) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (list[i] != member) list[kept++] = list[i];
    }
    count = kept;
    height = folder_height_for(count);
}

struct StartHire {
    int slot;
    int shop;
};

// Starting staff of the tutorial: the player's two, the rivals' larger teams.
constexpr StartHire kTutorialHires[] = {
    {1, 0},  {3, 0},  {12, 1}, {13, 1}, {14, 1}, {15, 1}, {39, 1}, {49, 1}, {17, 2}, {18, 2},
    {19, 2}, {21, 2}, {40, 2}, {41, 2}, {50, 2}, {51, 2}, {23, 3}, {24, 3}, {25, 3}, {26, 3},
    {42, 3}, {43, 3}, {44, 3}, {52, 3}, {53, 3}, {54, 3}, {28, 4}, {29, 4}, {30, 4}, {31, 4},
};
// Every other mode: one member for each shop, after the mode's extra member
// of shop 0.
constexpr StartHire kRivalHires[] = {{13, 1}, {17, 2}, {23, 3}, {28, 4}};

// The mode's second member of shop 0, or -1.
int extra_start_member(int mode) {
    // Modes not listed here hire no second member into shop 0.
    switch (mode) {
        case 3:
            return 6;
        case 4:
            return 15;
        case 5:
            return 14;
        case 6:
            return 26;
        default:
            return -1;
    }
}

void start_tutorial(GameState& g) {
    for (const StartHire& h : kTutorialHires) hire(g, h.slot, h.shop);
    // Slots 0..99 are marked as story members.
    for (int i = 0; i < 100; ++i) g.staff[i].story_member = 1;
    g.claim_rate = 0;
    for (int& e : g.view.window_enabled) e = 0;
    Shop& own = g.shops[0];
    for (int& level : own.dept_level) level = 0;
    for (Shop& s : g.shops) s.pickaxe_quota = 0;
    own.weapon_state[kPickaxe] = kWeaponLocked;
    for (int w : {0, 100, 200, 300}) own.stock[w] = 0;
    // The starting funds of shops 0 to 4, in shop order.
    const double funds[kShopCount] = {3000000.0, 5000000.0, 10000000.0, 10000000.0, 50000000.0};
    for (int s = 0; s < kShopCount; ++s) g.shops[s].funds = funds[s];
}

}  // namespace

int name_gender(int appearance) {
    switch (appearance % 100) {
        case 1:
        case 3:
        case 11:
        case 13:
        case 14:
        case 19:
        case 29:
        case 37:
            return kFemaleName;
        case 26:
            return kEitherName;
        default:
            return kMaleName;
    }
}

int assign_names(GameState& g, int loaded) {
    NameLists lists;
    // A list that cannot be read returns before any name is touched.
    if (read_name_lists(lists) != 1) return -1;
    return assign_names(g, loaded, lists);
}

int assign_names(GameState& g, int loaded, const NameLists& lists) {
    // A new game draws the indices. Each member draws from the rng in slot order, and a member
    // whose name can be either gender first spends one coin-flip draw choosing a list. If the male
    // list is empty, the member keeps its index. If the female list is empty, a female member's
    // index is left unchanged.
    if (loaded == 0) {
        const std::vector<int> male = shuffled_indices(g.rng, lists.male.size());
        const std::vector<int> female = shuffled_indices(g.rng, lists.female.size());
        int next_male = 0, next_female = 0;
        for (int i = kFirstNamedSlot; i < kPoolSize; ++i) {
            StaffMember& m = g.staff[i];
            int gender = name_gender(m.appearance);
            if (gender == kEitherName) gender = random(g.rng, 1) == 0 ? kMaleName : kFemaleName;
            if (gender == kMaleName) {
                m.name_index = take_index(male, next_male, m.name_index);
            } else if (!female.empty()) {
                m.name_index = kFemaleNameBase + take_index(female, next_female, 0);
            }
        }
    }
    // This loop runs for both new and loaded games, turning the stored indices into name strings.
    for (int i = kFirstNamedSlot; i < kPoolSize; ++i) {
        StaffMember& m = g.staff[i];
        // An index that the lists do not have (a foreign save) keeps the name.
        const bool female = m.name_index >= kFemaleNameBase;
        const std::vector<std::string>& list = female ? lists.female : lists.male;
        // The line is computed in long long so that the range test against the list size stays
        // signed.
        const long long line = female ? (long long)m.name_index - kFemaleNameBase : m.name_index;
        if (line >= 0 && line < (long long)list.size()) m.name = list[std::size_t(line)];
    }
    return 1;
}

void place_job_seeker(GameState& g, int member) {
    StaffMember& m = g.staff[member];
    // The interest is reset only while the member is still tied to a shop. leave sets the shop to
    // -1 first, which is why its kKeptAway value survives here.
    if (m.shop >= 0 && m.shop < kShopCount) m.interest[m.shop] = 0;
    m.seniority = std::max(4 * m.seniority / 5, 0);

    for (int s = 0; s < kShopCount; ++s) {
        const Shop& shop = g.shops[s];
        // The roll grows with 200 minus the member's company spirit and the shop's blackness. It
        // is then scaled by the shop's average wage and added to the interest, which builds up
        // month by month.
        const int roll = random(g.rng, int(200.0 - m.company_spirit - shop.blackness));
        int x = truncate_to_int(roll * shop.avg_wage);
        const bool novice = m.level <= 1;
        if (has_tactic(shop, kTacticNoviceHiring)) {
            // Novices are members of level 1 or below. They gain a fifth under novice hiring and
            // lose a fifth under veteran hiring, and others the reverse. For example, an x of 1000
            // becomes 1200 or 800.
            x += novice ? x / 5 : -x / 5;
        } else if (has_tactic(shop, kTacticVeteranHiring)) {
            x += novice ? -x / 5 : x / 5;
        }
        m.interest[s] = truncate_to_int(double(m.interest[s]) + x);
    }

    // Shop 0 is the default choice. Another shop replaces it only with a strictly higher interest
    // that is also positive, so ties go to the lower index.
    int best = 0;
    for (int s = 1; s < kShopCount; ++s) {
        if (m.interest[s] > 0 && m.interest[s] > m.interest[best]) best = s;
    }
    // The member stays a seeker, now applying to `best`, and only that shop learns its revealed
    // rows.
    m.shop = best;

    const Shop& chosen = g.shops[best];
    for (int k = 0; k < kKnownRows; ++k) {
        if (m.reveal_threshold[k] <= chosen.insight) m.known[k][best] = 1;
    }
    if (m.trait == kTraitNone) m.known[kKnowTrait][best] = 1;

    m.days_off = 0;
    // The range of the draw widens as job_hunts rises, since job_hunts counts this member's
    // placements. A high draw sends the member away for a while.
    if (random(g.rng, m.job_hunts) > 6) {
        m.away_months = 0;
        m.state = kStaffAway;
    }
    m.job_hunts += 1;

    dissatisfaction(g, member);
    m.wage = m.desired_wage;
}

void reveal_all(GameState& g) {
    for (StaffMember& m : g.staff) {
        for (int s = 0; s < kShopCount; ++s) {
            for (int k = 0; k < kKnownRows; ++k) {
                if (m.reveal_threshold[k] <= g.shops[s].insight) m.known[k][s] = 1;
            }
            if (m.trait == kTraitNone) m.known[kKnowTrait][s] = 1;
        }
    }
}

// Only seekers and members already offered change state. A member in any other state is left alone
// and no sound plays.
void toggle_offer(GameState& g, int member) {
    StaffMember& m = g.staff[member];
    if (m.state == kStaffSeeker) {
        m.state = kStaffOffered;
        g.frontend->play_sound(kSoundSelect);
    } else if (m.state == kStaffOffered) {
        m.state = kStaffSeeker;
        g.frontend->play_sound(kSoundConfirm);
    }
}

void hire(GameState& g, int member, int shop) {
    if (member < 0 || member >= kPoolSize || shop < 0 || shop >= kShopCount) return;
    StaffMember& m = g.staff[member];
    Shop& s = g.shops[shop];
    // Listed exactly once: an employee is never hired a second time.
    if (m.state == kStaffEmployed || s.staff_count >= kPoolSize) return;

    m.state = kStaffEmployed;
    m.shop = shop;
    // This is called after the state and shop are set to the new job.
    apply_trait_effect(g, member, true);

    if (m.role == kCraftsman) {
        // Craftsmen are inserted at the front, shifting everyone one place back, so the first
        // craftsman_count entries are always craftsmen.
        std::copy_backward(s.staff_list, s.staff_list + s.staff_count,
                           s.staff_list + s.staff_count + 1);
        s.staff_list[0] = member;
        s.craftsman_count += 1;
    } else {
        s.staff_list[s.staff_count] = member;
    }
    s.staff_count += 1;
    s.hire_count += 1;

    m.wage = m.desired_wage;
    m.company_spirit = 70;
    m.feat = 0;
    // Until the shop's next daily step hands out the rotation groups, a new
    // hire rests with group 0, like someone never employed. A group left over
    // from an earlier job is not kept by save files, so using it would make a
    // loaded game take different days off than the game that was saved.
    m.rotation_group = 0;
    for (int k = 0; k < kKnownRows; ++k) m.known[k][shop] = 1;
    m.motivation = 100;

    if (m.role == kClerk) {
        // Clerks are spread over the four counters by the new staff count. For example, becoming
        // the sixth member gives counter 2.
        m.next_post = s.staff_count % 4;
    } else {
        m.next_post = shop == g.player_shop ? first_product_post(g, s, member) : kPickaxe;
    }

    if (shop == g.player_shop) {
        add_to_staff_folders(g, member);
        count_lifetime(g, kAllHires);
    }
    // Adds the quota that leave takes back when the member goes.
    s.pickaxe_quota += 2 * s.tactic_times_used[kTacticPickaxeQuota];
    // Runs last so that it sees every field set above.
    refresh_effective_stats(g, member);
}

int folder_height_for(int count) {
    // Seven icons fit a 40-pixel row. For example, 0 to 7 icons give 40, 8 gives 80 and 15 gives
    // 120.
    return (std::max(count, 1) - 1) / 7 * 40 + 40;
}

int staff_grouping_of(const StaffMember& m) {
    // Shift folders 0 to kShopWeapons - 1 are the craftsmen's weapons, and the four after them are
    // the clerks' counters.
    if (m.role == kCraftsman) return std::clamp(m.next_post, 0, kShopWeapons - 1);
    return kShopWeapons + std::clamp(m.next_post, 0, 3);
}

int pay_grouping_of(const StaffMember& m) {
    // Four folders per role, one for each pay action. For example, role 1 with a cut (2) goes into
    // folder 6.
    return 4 * m.role + std::clamp(m.pay_action, 0, 3);
}

void add_to_staff_folders(GameState& g, int member) {
    const StaffMember& m = g.staff[member];
    const int f = staff_grouping_of(m);
    add_to_grouping(g.view.grouping[f], g.view.grouping_count[f], g.view.grouping_height[f],
                    member);
    const int p = pay_grouping_of(m);
    add_to_grouping(g.view.pay_grouping[p], g.view.pay_grouping_count[p],
                    g.view.pay_grouping_height[p], member);
}

void remove_from_staff_folders(GameState& g, int member) {
    // Every folder is scanned, since next_post or pay_action may have changed since the member was
    // added.
    for (int f = 0; f < kStaffGroupings; ++f)
        remove_from_grouping(g.view.grouping[f], g.view.grouping_count[f],
                             g.view.grouping_height[f], member);
    for (int p = 0; p < kPayGroupings; ++p)
        remove_from_grouping(g.view.pay_grouping[p], g.view.pay_grouping_count[p],
                             g.view.pay_grouping_height[p], member);
}

int mode_player_shop(int mode) {
    // Modes 9 to 12 put the player in shops 1 to 4.
    return mode >= 9 && mode <= 12 ? mode - 8 : 0;
}

int mode_shop_count(int mode) {
    return mode == 0 || mode == 8 ? 1 : kShopCount;
}

// For example, mode 7 at difficulty 3 grows by 26, and mode 14 at difficulty 3 by 14.
int mode_growth(int mode, int d) {
    switch (mode) {
        case 0:
        case 17:
            return 0;
        case 7:
            return 20 + 2 * d;
        case 8:
            return 15;
        case 14:
            return 20 - 2 * d;
        case 16:
            return 100 + 20 * d;
        default:
            return 30;
    }
}

// For example, mode 14 at difficulty 2 starts with 160 hunters.
int mode_starting_hunters(int mode, int d) {
    switch (mode) {
        case 0:
            return 0;
        case 7:
        case 16:
            return 200 + 20 * d;
        case 8:
            return 70;
        case 14:
            return 200 - 20 * d;
        case 17:
            return 1000;
        default:
            return 200;
    }
}

void start_staff(GameState& g, int mode) {
    // The layout is set before any hire, because hire checks player_shop to decide on the folders
    // and the craftsmen's posts.
    g.player_shop = mode_player_shop(mode);
    g.shop_count = mode_shop_count(mode);
    g.growth = mode_growth(mode, g.difficulty);
    if (mode == 0) {
        start_tutorial(g);
        return;
    }
    hire(g, 1, 0);
    if (mode == 1) {
        hire(g, 2, 0);
        hire(g, 3, 0);
    }
    if (extra_start_member(mode) >= 0) hire(g, extra_start_member(mode), 0);
    for (const StartHire& h : kRivalHires) hire(g, h.slot, h.shop);
}
