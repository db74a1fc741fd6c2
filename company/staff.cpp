/*
 * Generates, grows and updates the members of the staff pool. generate_member builds a member from
 * its class's profile, apply_experience turns experience into levels and ability rolls, and
 * refresh_effective_stats derives the working values from the raw abilities, motivation and the
 * shop's tactics. daily_update runs per member per day: it moves motivation, stress, company
 * spirit, illness, burnout, rest and recovery, and refreshes the effective values at its end. Most
 * functions reach the member's shop through shop_of and fall back to neutral values when it gives
 * nullptr. Traits come from a name table, are checked against the role, drift with chances the
 * shop holds, and some add a shop-wide effect through apply_trait_effect.
 */
#include "company/staff.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "company/pay.h"
#include "company/recruitment.h"
#include "core/random.h"
#include "core/saturate.h"
#include "tactics/tactic_id.h"
#include "world/event_log.h"
#include "world/game_state.h"
#include "world/profile.h"
#include "world/shops.h"

namespace {

// Log types handed to add_log through log_staff: one for a hire, one for an illness or a burnout.
constexpr int kLogHired = 1;
constexpr int kLogStaffCondition = 6;

struct TraitText {
    const char* name;
    const char* description;
};

// Indexed by trait id, so the order must match the trait constants; the range tests in
// clerk_only_trait and craftsman_only_trait rely on that order too.
constexpr TraitText kTraits[kTraitCount] = {
    {"なし", "何も無い"},
    {"快眠", "基本回復力1.2倍"},
    {"超快眠", "基本回復力1.5倍"},
    {"ノー天気", "ストレスがたまりにくい"},
    {"神経質", "ストレスがたまりやすい"},
    {"病弱", "風邪や怪我になりやすい"},
    {"不死", "風邪や怪我にならない"},
    {"元気印", "やる気が上がりやすい"},
    {"サボり癖", "やる気が上がりにくい"},
    {"ファイト一発！", "やる気がとても上がりやすい"},
    {"天才", "LVUP必要経験が半分"},
    {"どじっ子", "LVUP必要経験が二倍"},
    {"カリスマ", "ステータス上昇率が高い"},
    {"凡骨", "ステータス上昇率が低い"},
    {"看板娘", "宣伝効果と命中率が上がる"},
    {"押し売り", "常に販売数＋１"},
    {"武器辞典", "担当外のマイナス補正無し"},
    {"超ハッピー", "武器販売後の好感度２倍"},
    {"スマイル", "好感度上昇1.5倍"},
    {"無愛想", "好感度変化なし"},
    {"経営学", "ＭＰ回復＋0.2"},
    {"先見の明", "ＭＰ回復＋0.5"},
    {"押し売らず", "同時に複数武器を売ることが無い"},
    {"超押し売り", "常に４個同時に武器を売る"},
    {"占星術", "求職者のステータス判明率が上昇"},
    {"金槌娘", "宣伝効果と命中率が上がる"},
    {"強欲", "給料の要求額が通常より高い"},
    {"無欲", "給料の要求額が通常より低い"},
    {"博士", "研究経験1.2倍"},
    {"超博士", "研究経験値1.5倍"},
    {"豆電球", "開発速度2.0倍、閃き確率1.2倍"},
    {"発明王", "開発速度3.0倍、閃き確率1.5倍"},
    {"なし", "何も無い"},
    {"カイゼン力", "改良経験2.0倍"},
    {"イノベーター", "改良経験3.0倍"},
    {"天邪鬼", "改良経験-1.0倍"},
};

// One row per growth type (0 to 4), one column per ten levels. Type 0 rolls most at low levels,
// type 2 rolls 4 at every level, and type 4 rolls most at high levels.
constexpr int kLevelRolls[5][6] = {
    {7, 6, 5, 3, 2, 2}, {6, 5, 4, 4, 3, 3}, {4, 4, 4, 4, 4, 4},
    {3, 3, 4, 4, 5, 5}, {2, 3, 3, 4, 5, 7},
};

// A generated value is min plus random(range).
struct Range {
    int min;
    int range;
};

// How a character class is generated: abilities min + random(range), the
// growth base, the wage base, the talent amount and the trait candidates
// (for slots below 300 and from 300 on).
struct Profile {
    // Matched against appearance % 100 by profile_of.
    int character_class;
    Range ability[3];  // stamina, skill_a, skill_b
    Range growth;
    Range wage;
    // Size of a talent bonus: a talented member gains talent / 2 plus random(talent) on the chosen
    // abilities.
    int talent;
    // Trait candidates for member slots below 300; traits_high serves the slots from 300 on.
    int traits_low[10];
    int traits_high[10];
};

// profile_of scans this table in order and falls back to its first entry, so that entry must stay
// the class-0 profile.
constexpr Profile kProfiles[] = {
    {0,
     {{80, 130}, {90, 150}, {80, 130}},
     {70, 130},
     {100, 10},
     50,
     {0, 1, 3, 5, 7, 7, 8, 18, 16, 15},
     {0, 1, 3, 5, 7, 7, 8, 28, 30, 33}},
    {1,
     {{80, 130}, {90, 150}, {80, 130}},
     {70, 130},
     {100, 10},
     50,
     {0, 1, 3, 5, 7, 7, 8, 18, 16, 15},
     {0, 1, 3, 5, 7, 7, 8, 28, 30, 33}},
    {4,
     {{80, 130}, {80, 130}, {90, 150}},
     {70, 130},
     {100, 20},
     50,
     {7, 7, 7, 18, 18, 18, 18, 14, 14, 14},
     {7, 7, 7, 18, 18, 18, 18, 14, 14, 14}},
    {5,
     {{100, 150}, {80, 130}, {70, 120}},
     {80, 120},
     {100, 10},
     50,
     {0, 1, 1, 1, 3, 3, 3, 3, 4, 4},
     {0, 1, 1, 1, 3, 3, 3, 3, 4, 4}},
    {7,
     {{120, 160}, {120, 160}, {120, 160}},
     {100, 150},
     {140, 20},
     50,
     {1, 1, 3, 21, 15, 15, 15, 18, 18, 18},
     {1, 1, 3, 21, 28, 28, 30, 30, 33, 33}},
    {10,
     {{90, 160}, {110, 180}, {90, 160}},
     {60, 90},
     {120, 10},
     50,
     {0, 1, 1, 3, 5, 7, 8, 16, 16, 16},
     {0, 1, 1, 3, 5, 7, 8, 28, 30, 33}},
    {11,
     {{90, 160}, {90, 160}, {110, 180}},
     {60, 90},
     {120, 10},
     50,
     {0, 1, 1, 3, 5, 7, 8, 16, 16, 16},
     {0, 1, 1, 3, 5, 7, 8, 28, 30, 33}},
    {12,
     {{50, 100}, {60, 155}, {50, 145}},
     {50, 80},
     {100, 10},
     100,
     {1, 3, 5, 5, 15, 15, 16, 16, 16, 16},
     {1, 3, 5, 5, 28, 28, 28, 30, 30, 33}},
    {13,
     {{50, 100}, {50, 145}, {60, 155}},
     {50, 80},
     {100, 10},
     100,
     {1, 3, 5, 5, 20, 20, 16, 16, 16, 16},
     {1, 3, 5, 5, 28, 30, 30, 33, 33, 33}},
    {14,
     {{70, 120}, {75, 125}, {110, 180}},
     {90, 150},
     {130, 10},
     50,
     {28, 28, 28, 30, 30, 33, 33, 26, 26, 26},
     {28, 28, 28, 30, 30, 33, 33, 26, 26, 26}},
    {19,
     {{80, 130}, {110, 150}, {90, 140}},
     {70, 130},
     {110, 10},
     50,
     {1, 3, 5, 7, 18, 18, 18, 15, 15, 15},
     {1, 3, 5, 7, 28, 28, 30, 30, 33, 33}},
    {20,
     {{80, 130}, {120, 160}, {80, 130}},
     {70, 130},
     {110, 10},
     50,
     {1, 3, 5, 7, 18, 18, 18, 15, 15, 15},
     {1, 3, 5, 7, 28, 28, 30, 30, 33, 33}},
    {22,
     {{110, 170}, {110, 170}, {50, 70}},
     {100, 150},
     {120, 10},
     50,
     {0, 1, 1, 3, 3, 7, 7, 7, 9, 9},
     {0, 1, 1, 3, 3, 7, 7, 7, 9, 9}},
    {26,
     {{50, 200}, {50, 200}, {50, 200}},
     {100, 400},
     {75, 50},
     50,
     {10, 10, 10, 10, 10, 11, 11, 11, 11, 11},
     {10, 10, 10, 10, 10, 11, 11, 11, 11, 11}},
    {29,
     {{50, 70}, {60, 90}, {50, 70}},
     {230, 300},
     {80, 10},
     50,
     {0, 1, 3, 5, 7, 8, 10, 10, 11, 11},
     {0, 1, 3, 5, 7, 8, 10, 10, 11, 11}},
    {30,
     {{50, 70}, {50, 70}, {60, 90}},
     {230, 300},
     {80, 10},
     50,
     {0, 1, 3, 5, 7, 8, 10, 10, 11, 11},
     {0, 1, 3, 5, 7, 8, 10, 10, 11, 11}},
    {31,
     {{150, 200}, {90, 150}, {50, 80}},
     {70, 130},
     {120, 10},
     50,
     {0, 1, 1, 1, 3, 3, 3, 7, 7, 20},
     {0, 1, 1, 1, 3, 3, 3, 7, 7, 20}},
    {32,
     {{120, 130}, {120, 130}, {120, 130}},
     {120, 130},
     {120, 10},
     -80,
     {0, 1, 1, 1, 7, 7, 2, 18, 16, 15},
     {0, 1, 1, 1, 7, 7, 2, 28, 30, 33}},
    {37,
     {{100, 150}, {80, 120}, {80, 130}},
     {70, 120},
     {100, 10},
     50,
     {0, 1, 1, 1, 3, 3, 3, 3, 4, 4},
     {0, 1, 1, 1, 3, 3, 3, 3, 4, 4}},
};

// The profile of a character class; a class outside the table (only a
// damaged data file has one) is generated like class 0.
const Profile& profile_of(int character_class) {
    // The first entry with a matching class wins; a duplicate class number further down is never
    // reached.
    for (const Profile& p : kProfiles) {
        if (p.character_class == character_class) return p;
    }
    return kProfiles[0];
}

// The member's shop, or nullptr when it has none (or an index no shop has).
Shop* shop_of(GameState& g, const StaffMember& m) {
    return m.shop >= 0 && m.shop < kShopCount ? &g.shops[m.shop] : nullptr;
}

// Both helpers take a shop that may be nullptr and answer false or 0 for it, so callers need no
// check of their own.
bool shop_has(const Shop* s, int tactic) {
    return s && has_tactic(*s, tactic);
}
int tactic_level(const Shop* s, int tactic) {
    // Gives the times the tactic was used, which callers use as a multiplier, not just as a flag.
    return s ? s->tactic_times_used[tactic] : 0;
}

// A random trait for the role (re-rolled while the role may not hold it).
int random_trait_for_role(RandomSource& rng, int role) {
    // The try limit keeps a role with few fitting traits from looping; after 1000 misses the trait
    // is 0.
    for (int tries = 0; tries < 1000; ++tries) {
        int t = random(rng, kTraitCount - 1);
        if (trait_fits_role(t, role)) return t;
    }
    return 0;
}

}  // namespace

const char* trait_name(int trait) {
    return trait >= 0 && trait < kTraitCount ? kTraits[trait].name : "";
}
const char* trait_description(int trait) {
    return trait >= 0 && trait < kTraitCount ? kTraits[trait].description : "";
}

// Ranges of trait ids: adding a trait between the range ends changes which traits are clerk-only.
bool clerk_only_trait(int trait) {
    return (trait >= kTraitShopGirl && trait <= kTraitSurly) || trait == kTraitNeverPushy ||
           trait == kTraitVeryPushy;
}
bool craftsman_only_trait(int trait) {
    return trait == kTraitHammerGirl || (trait >= kTraitScholar && trait <= kTraitInventor) ||
           (trait >= kTraitKaizen && trait <= kTraitContrarian);
}
// Every role other than kCraftsman is handled as a clerk here.
bool trait_fits_role(int trait, int role) {
    return role == kCraftsman ? !clerk_only_trait(trait) : !craftsman_only_trait(trait);
}

// Both inputs are clamped: growth type 7 reads row 4, level 63 reads column 5, level 37 column 3.
int level_rolls(int growth_type, int level) {
    return kLevelRolls[std::clamp(growth_type, 0, 4)][std::clamp(level, 0, 50) / 10];
}

void generate_member(GameState& g, int member) {
    StaffMember& m = g.staff[member];
    // The class is the appearance modulo 100: appearance 214 gives class 14.
    const Profile& p = profile_of(m.appearance % 100);
    const int t = p.talent;

    // The product of two rolls centred on zero, plus 5000 and divided by 100, gives a spirit of
    // about 0 to 99, most often near 50.
    int a = 70 - random(g.rng, 140);
    int b = 70 - random(g.rng, 140);
    m.company_spirit = double((a * b + 5000) / 100);
    m.base_guts = random(g.rng, 50) + 25;

    // Pointers let the three abilities share one loop and let the talent step pick one of them by
    // index.
    int* eff[3] = {&m.eff_stamina, &m.eff_skill_a, &m.eff_skill_b};
    for (int i = 0; i < 3; ++i) *eff[i] = p.ability[i].min + random(g.rng, p.ability[i].range);
    for (int i = 0; i < 3; ++i) {
        int base = random(g.rng, p.growth.range) + p.growth.min;
        // The growth of an ability is random(base) scaled by the midpoint of the ability's range:
        // class 0 stamina has midpoint 80 + 130 / 2 = 145, so a draw of 100 gives growth 145.
        m.growth[i] = random(g.rng, base) * (p.ability[i].min + p.ability[i].range / 2) / 100;
    }
    m.wage_base = p.wage.min + random(g.rng, p.wage.range);

    const int* candidates = member < 300 ? p.traits_low : p.traits_high;
    m.trait = kTraitNone;
    // A pick that the role may not hold is drawn again; if every try misses, the trait stays
    // kTraitNone.
    for (int tries = 0; tries < 1000; ++tries) {
        int pick = candidates[random(g.rng, 9)];
        if (trait_fits_role(pick, m.role)) {
            m.trait = pick;
            break;
        }
    }
    m.seniority = 0;

    // Depends on the slot's last digit: slot 23 gives 3 x 5 - 7 = 8 plus random(10), at least 1.
    // The month processing counts it down and places the member as a job seeker when it reaches 1.
    m.away_months = std::max(1, (member % 10) * 5 - 7 + random(g.rng, 10));

    // Now and then a talent: one ability (or, rarely, all three) well above
    // the class's range.
    int k = random(g.rng, 40);
    if (k == 0) {
        for (int* v : eff) *v += t / 2 + random(g.rng, t);
        m.company_spirit = 0;
        m.wage_base += 50;
    } else if (k <= 12) {
        *eff[(k - 1) / 4] += t / 2 + random(g.rng, t);
        m.wage_base += 25;
        m.company_spirit /= 2;
    }

    // The talent rate works in opposite directions: at 120 abilities are multiplied by 1.2 and
    // growth by 0.8, after the talent bonus.
    for (int* v : eff) *v = *v * g.talent_rate / 100;
    for (int& c : m.growth) c = c * (200 - g.talent_rate) / 100;
    // The raw abilities start equal to the effective ones, since apply_experience grows the raw
    // values and refresh_effective_stats rebuilds the effective ones from them.
    m.stamina = m.eff_stamina;
    m.skill_a = m.eff_skill_a;
    m.skill_b = m.eff_skill_b;
    m.experience = 0;

    apply_experience(g, member);
    refresh_effective_stats(g, member);
}

// The level is sqrt(experience x factor) / 10 + 1, the factor being 0.1 (0.2 for the genius trait,
// 0.05 for the clumsy one) times the experience rate in percent. Experience 100000 at rate 100
// gives sqrt(10000) = 100, so level 11.
int target_level(const GameState& g, const StaffMember& m) {
    double factor = m.trait == kTraitGenius ? 0.2 : m.trait == kTraitClumsy ? 0.05 : 0.1;
    factor = factor * g.experience_rate / 100;
    double root = std::sqrt(double(m.experience) * factor);
    // No valid level from the experience (it is negative) counts as the cap,
    // as a level below 1 does.
    if (!(root >= 0) || root > 1e9) return 100;
    long long target = (long long)root / 10 + 1;
    if (target > 100 || target < 1) return 100;
    return int(target);
}

// Each level gained rolls level_rolls times; in each roll each ability gains 2 when random(255) is
// below its growth plus bonus. Growth 60 with bonus 25 passes about one roll in three. Several
// levels can be gained in one call, and trait_drift runs on every call, level gained or not.
void apply_experience(GameState& g, int member) {
    StaffMember& m = g.staff[member];
    const Shop* s = shop_of(g, m);
    int bonus[3] = {0, 0, 0};
    if (s) {
        // Stamina uses training bonus slot 0 for every role; the skills use slots 1 and 2 for
        // clerks, 3 and 4 for craftsmen.
        bonus[0] = s->training_bonus[0];
        bonus[1] = s->training_bonus[m.role == kCraftsman ? 3 : 1];
        bonus[2] = s->training_bonus[m.role == kCraftsman ? 4 : 2];
    }
    int trait_bonus = m.trait == kTraitCharisma ? 25 : m.trait == kTraitMediocre ? -25 : 0;
    for (int& v : bonus) v += trait_bonus;

    const int target = target_level(g, m);
    int* ability[3] = {&m.stamina, &m.skill_a, &m.skill_b};
    while (m.level < target) {
        // Rolls depend on the level before it is raised.
        int rolls = level_rolls(m.growth_type, m.level);
        for (int r = 0; r < rolls; ++r) {
            for (int i = 0; i < 3; ++i) {
                if (random(g.rng, 255) < m.growth[i] + bonus[i]) *ability[i] += 2;
            }
        }
        m.level += 1;
        m.levelup_timer = 100;
    }

    trait_drift(g, member);
    if (s) update_staff_averages(g, m.shop);
}

// Effective stamina is sqrt(stamina x 100) x 100 / motivation, so it falls as motivation rises:
// stamina 100 gives 100 at motivation 100 and 80 at 125. The skills scale with motivation in
// percent: skill 120 at motivation 80 gives 96.
void refresh_effective_stats(GameState& g, int member) {
    StaffMember& m = g.staff[member];
    const Shop* s = shop_of(g, m);
    const int motivation = std::max(m.motivation, 1);
    m.eff_stamina = int(std::sqrt(double(std::max(m.stamina, 0)) * 100.0) * 100.0 / motivation);
    m.eff_skill_a = m.skill_a * m.motivation / 100;
    m.eff_skill_b = m.skill_b * m.motivation / 100;

    // The highest raw ability gains a fifth: stamina only when above both skills, otherwise
    // skill_a when above skill_b, otherwise skill_b, so a tie goes to the later ability.
    if (shop_has(s, kTacticTopAbility)) {
        if (m.skill_a < m.stamina && m.skill_b < m.stamina)
            m.eff_stamina += m.eff_stamina / 5;
        else if (m.skill_b < m.skill_a)
            m.eff_skill_a += m.eff_skill_a / 5;
        else
            m.eff_skill_b += m.eff_skill_b / 5;
    }

    // Guts is rebuilt from base_guts on every refresh. Spirit 70 with the guts bonus used once
    // adds (70 - 50) x 2 = 40. Stress above guts means a burnout in daily_update and a leaving in
    // the month's leaving check.
    m.guts = m.base_guts;
    if (!shop_has(s, kTacticMentalCare) && m.company_spirit > 50) {
        m.guts += int((m.company_spirit - 50) * (tactic_level(s, kTacticGutsBonus) + 1));
    }
}

void update_motivation(GameState& g, int member) {
    StaffMember& m = g.staff[member];
    Shop* s = shop_of(g, m);
    const double blackness = s ? s->blackness : 0;
    int ceiling = 130;
    const int floor = 80;
    // Motivation loses random(roll) / 1000 a day: blackness 30, spirit 50 and hp 60 give roll 80 x
    // 40 = 3200, a loss of 0 to 3.
    int roll = int((blackness + m.company_spirit) * (100 - m.hp));

    if (shop_has(s, kTacticSmallTeam)) {
        int clerks = s->staff_count - s->craftsman_count;
        if ((m.role == kClerk && clerks <= 10) ||
            (m.role == kCraftsman && s->craftsman_count <= 10)) {
            roll -= 500;
            ceiling = 140;
        }
    }
    if (m.stress <= 0) roll -= (2 * tactic_level(s, kTacticStressRelief) + 1) * 500;
    if (m.trait == kTraitCheerful) roll -= 500, ceiling += 10;
    if (m.trait == kTraitSlacker) roll += 500, ceiling -= 10;
    if (m.trait == kTraitFighter) roll -= 1000, ceiling += 20;

    m.motivation -= random(g.rng, roll) / 1000;

    // Motivation is held between 80 and the ceiling; ten times any overshoot goes into the drift,
    // which then gains motivation - 100 every day.
    if (m.motivation < floor) {
        m.motivation_drift += (m.motivation - floor) * 10;
        m.motivation = floor;
    } else if (m.motivation > ceiling) {
        m.motivation_drift += (m.motivation - ceiling) * 10;
        m.motivation = ceiling;
    }
    m.motivation_drift += m.motivation - 100;

    // A drift beyond 1000 either way starts a streak of 14 plus random(7) days, high or low; the
    // high-spirits tactic adds 5 MP each time, up to 10000.
    if (m.motivation_drift > 1000) {
        m.streak = random(g.rng, 7) + 14;
        if (shop_has(s, kTacticHighSpirits)) s->mp = std::min(s->mp + 5, 10000.0);
    } else if (m.motivation_drift < -1000) {
        m.streak = random(g.rng, 7) - 14;
    }

    // During a streak motivation is held at ceiling + 10 or at 70 and the drift is cleared each
    // day; when it ends, motivation returns to 90 plus 10 per after-high use, or to 100.
    if (m.streak > 0) {
        m.motivation = ceiling + 10;
        m.streak -= 1;
        m.motivation_drift = 0;
        if (m.streak == 0) m.motivation = 10 * tactic_level(s, kTacticAfterHigh) + 90;
    } else if (m.streak < 0) {
        m.motivation = floor - 10;
        m.streak += 1;
        m.motivation_drift = 0;
        if (m.streak == 0) m.motivation = 100;
    }
}

// The loss is proportional to the current hp: a roll of 100 at hp 80 and effective stamina 100
// takes 0.8.
void drain_hp(GameState& g, int member, int max_roll) {
    StaffMember& m = g.staff[member];
    m.hp -= random(g.rng, max_roll) * m.hp / std::max(m.eff_stamina, 1) / 100;
    if (m.hp < 0) m.hp = 0;
}

void recover_hp(GameState& g, int member, double amount) {
    StaffMember& m = g.staff[member];
    const Shop* s = shop_of(g, m);
    const int pct_new = s ? s->recovery_pct_new : 100;
    const int pct = s ? s->recovery_pct : 100;
    // Members in their first three months are scaled twice: amount 20 with 50 percent for
    // newcomers and 120 percent overall gives 12.
    if (m.months_employed < 3) amount = pct_new * amount / 100;
    m.hp = std::min(m.hp + pct * amount / 100, 100.0);
}

// Also stores the desired wage, which is why callers run it for that alone. Average level 5, level
// 5, wage base 100 and day 70 give 160; seniority 0 with spirit 50 adds 5, so 165. Wage 150
// against 200 desired gives a dissatisfaction of 250 per mille; an overpaid member gets a negative
// value, unscaled.
int dissatisfaction(GameState& g, int member) {
    StaffMember& m = g.staff[member];
    const Shop* s = shop_of(g, m);
    const double avg_level = s ? s->avg_level : 1.0;
    long long desired =
        (long long)((100 - 2 * avg_level + 2 * m.level) * (m.wage_base + 50 + g.day / 7) / 100) +
        (long long)((3 * m.seniority + m.level) * (150 - m.company_spirit) / 100);
    if (desired <= 100) desired = 100;
    if (shop_has(s, kTacticWageDemand) && !shop_has(s, kTacticWageDemandCounter))
        desired += desired / 10;
    if (m.trait == kTraitGreedy) desired += desired / 5;
    if (m.trait == kTraitModest) desired -= desired / 5;
    m.desired_wage = saturate_int(desired);

    long long d = 1000 - (long long)m.wage * 1000 / std::max(m.desired_wage, 1);
    if (d > 0) {
        d = d * (s ? s->dissatisfaction_pct : 100) / 100;
        if (shop_has(s, kTacticContentment)) d = std::max(d - 50, 0LL);
    }
    return saturate_int(d);
}

void apply_trait_effect(GameState& g, int member, bool gained) {
    StaffMember& m = g.staff[member];
    Shop* s = shop_of(g, m);
    if (!s) return;
    // Called with gained false to take the same effect away; the advertising amount is taken from
    // the advertising count at the time of the call.
    const int sign = gained ? 1 : -1;
    switch (m.trait) {
        case kTraitShopGirl:
        case kTraitHammerGirl:
            s->advertising_power += sign * (5 * s->tactic_times_used[kTacticAdvertising] + 5);
            break;
        case kTraitManagement:
            s->mp_recovery += sign * 0.2;
            break;
        case kTraitForesight:
            s->mp_recovery += sign * 0.5;
            break;
        case kTraitAstrology:
            s->insight += sign;
            break;
        default:
            break;
    }
}

// One roll in random(100) serves every branch. A member without a shop has every chance 0, so the
// trait never changes.
void trait_drift(GameState& g, int member) {
    StaffMember& m = g.staff[member];
    Shop* s = shop_of(g, m);
    const int r = random(g.rng, 100);
    const int upgrade = s ? s->trait_chance[0] : 0;
    const int reform = s ? s->trait_chance[1] : 0;
    const int reroll = s ? s->trait_chance[2] : 0;
    // The effects on the shop count only while the member works there.
    const bool employed = s && m.state == kStaffEmployed;

    struct Step {
        int from, to, kind;  // kind 0 upgrade, 1 reform
    };
    static constexpr Step kSteps[] = {
        {kTraitSoundSleeper, kTraitDeepSleeper, 0},
        {kTraitNervous, kTraitCarefree, 1},
        {kTraitSickly, kTraitUnbreakable, 1},
        {kTraitCheerful, kTraitFighter, 0},
        {kTraitSlacker, kTraitCheerful, 1},
        {kTraitClumsy, kTraitGenius, 1},
        {kTraitMediocre, kTraitCharisma, 1},
        {kTraitPushy, kTraitVeryPushy, 0},
        {kTraitSmile, kTraitVeryHappy, 1},
        {kTraitSurly, kTraitSmile, 1},
        {kTraitManagement, kTraitForesight, 0},
        {kTraitNeverPushy, kTraitPushy, 1},
        {kTraitGreedy, kTraitModest, 1},
        {kTraitScholar, kTraitGreatScholar, 0},
        {kTraitBrightIdea, kTraitInventor, 0},
        {kTraitKaizen, kTraitInnovator, 0},
        {kTraitContrarian, kTraitKaizen, 1},
    };

    if (m.trait == kTraitNone || m.trait == kTraitBlank) {
        if (r >= reroll) return;
        // kTraitNone is replaced by a trait the role may hold, kTraitBlank by any trait without
        // the role check.
        m.trait = m.trait == kTraitNone ? random_trait_for_role(g.rng, m.role)
                                        : random(g.rng, kTraitCount - 1);
        if (employed) apply_trait_effect(g, member, true);
        return;
    }
    // The first step whose source matches is the only one tried; kind 0 uses the upgrade chance,
    // kind 1 the reform chance.
    for (const Step& step : kSteps) {
        if (step.from != m.trait) continue;
        if (r >= (step.kind == 0 ? upgrade : reform)) return;
        m.trait = step.to;
        // Management gives +0.2 MP recovery and Foresight +0.5, so the change adds only the 0.3
        // between them.
        if (step.from == kTraitManagement && employed) s->mp_recovery += 0.3;
        return;
    }
}

// hp 100 gives 10 and hp 50 gives 125000 / 100 + 10 = 1260. daily_update compares it with
// random(9999), and fall_ill rolls random(weight) for the severity, so a heavier weight also means
// a worse illness.
int illness_weight(const StaffMember& m) {
    double missing = 100 - m.hp;
    int w = int(missing * missing * missing / 100 + 10);
    if (m.trait == kTraitSickly) w *= 2;
    if (m.trait == kTraitUnbreakable) w = 0;
    return w;
}

namespace {

// At full hp the weight of 10 keeps the roll below 200, so only a cold is possible. A story member
// whose roll reaches 500 is not taken ill at all.
void fall_ill(GameState& g, StaffMember& m, Shop& s, int w) {
    const int r = random(g.rng, w);
    if (r < 200) {
        m.days_off = random(g.rng, 1) + 2;
        m.company_spirit += 1;
        m.motivation -= 20;
        log_staff(g, m, "風邪：%s", kLogStaffCondition);
    } else if (r < 500) {
        m.days_off = random(g.rng, 2) + 4;
        m.company_spirit += 10;
        m.stress += 4;
        m.motivation -= 40;
        log_staff(g, m, "高熱：%s", kLogStaffCondition);
    } else if (m.story_member == 0) {
        m.days_off = random(g.rng, 3) + 6;
        m.company_spirit += 30;
        m.stress += 6;
        m.motivation -= 60;
        s.incident_points += 10;
        log_staff(g, m, "過労：%s", kLogStaffCondition);
    }
}

void burn_out(GameState& g, StaffMember& m, Shop& s) {
    // Stress is capped at 1e9 before the conversion to int.
    m.days_off = int(std::min(m.stress, 1e9));
    m.company_spirit = 50;
    m.interest[m.shop] = 0;
    s.incident_points += 5;
    m.motivation = 50;
    m.stress = 0;
    if (m.shop == g.player_shop) {
        log_staff(g, m, "廃人化：%s", kLogStaffCondition);
        count_lifetime(g, kAllBurnouts);
    }
}

}  // namespace

// Only the player's shop logs. The format takes the member's name through one %s, and the text is
// cut to 255 characters.
void log_staff(GameState& g, const StaffMember& m, const char* format, int type) {
    if (m.shop != g.player_shop) return;
    char text[256];
    std::snprintf(text, sizeof text, format, m.name.c_str());
    add_log(g, text, type, m.shop);
}

void take_up_offer(GameState& g, int member) {
    StaffMember& m = g.staff[member];
    m.pay_action = 0;
    m.days_worked = 0;
    m.job_hunts = 0;
    log_staff(g, m, "雇用：%s", kLogHired);
    hire(g, member, m.shop);
}

void daily_update(GameState& g, int member) {
    StaffMember& m = g.staff[member];
    // A member whose shop index lies beyond the shops in play is not updated at all.
    if (m.shop >= g.shop_count || m.shop >= kShopCount) return;
    if (m.shop >= 0) update_staff_averages(g, m.shop);

    // The accepted member goes through the rest of today's update only if hire has left it
    // employed with a shop.
    if (m.state == kStaffOffered && m.shop >= 0) take_up_offer(g, member);
    // A member outside a shop only counts its days off down.
    if (m.state != kStaffEmployed || m.shop < 0) {
        m.days_off -= 1;
        return;
    }
    Shop& s = g.shops[m.shop];

    m.service_timer = 0;
    update_motivation(g, member);
    refresh_effective_stats(g, member);

    // Taken before today's recovery, so today's illness chance follows yesterday's hp.
    int w = illness_weight(m);
    double gain = 0;
    if (m.hp < 75) {
        // hp 55 with blackness 30 gives 20 x 80 / 1000 = 1.6 stress.
        gain = (75 - m.hp) * (s.blackness + 50) / 1000;
        m.company_spirit += (75 - m.hp) / 100;
    }
    // Spirit moves a two-hundredth of the way to the shop's blackness: 80 against 20 becomes 79.7.
    if (m.company_spirit != s.blackness)
        m.company_spirit = (m.company_spirit * 199 + s.blackness) / 200;
    if (m.trait == kTraitCarefree) gain /= 2;
    if (m.trait == kTraitNervous) gain *= 2;
    m.stress += gain;
    // A single remaining day off is dropped, so the member works today and can fall ill or burn
    // out.
    if (m.days_off == 1) m.days_off = 0;

    if (random(g.rng, 9999) < w && m.days_off < 1) fall_ill(g, m, s, w);

    if (m.stress > m.guts && m.days_off < 1) burn_out(g, m, s);

    m.company_spirit = std::clamp(m.company_spirit, 0.0, 100.0);

    const bool closed = s.closed_days > 0;
    // A holiday sets 2 days off; today's rest takes it to 1 and tomorrow's update drops that last
    // day, so a holiday gives one day of rest.
    if ((closed || is_rotation_holiday(g, member)) && m.days_off < 2) m.days_off = 2;
    if (!closed && s.construction_days <= 0 && m.days_off == 2 &&
        has_tactic(s, kTacticHolidayWork)) {
        // Blackness 60, spirit 80 and hp 90 make 230, so the member works when the roll is below
        // 30. The days_worked decrement cancels the increment below, so the worked holiday adds
        // nothing to the month's pay.
        if (s.blackness + m.company_spirit + m.hp > random(g.rng, 100) + 200) {
            m.days_off = 0;
            m.company_spirit = std::min(m.company_spirit + 5, 100.0);
            m.days_worked -= 1;
        }
    }

    if (m.days_off < 1) {
        m.days_worked += 1;
        int base = 75;
        // A craftsman's base falls with the workshop hours: 12 hours give 165 - 20 = 145; the
        // recovery is 2 x base x multiplier / 15, so 10 for base 75 and about 19.3 for 145.
        if (m.role == kCraftsman && !has_tactic(s, kTacticWorkshopRest))
            base = 165 - (s.workshop_hours / 3) * 5;
        double mult = m.trait == kTraitSoundSleeper  ? 1.2
                      : m.trait == kTraitDeepSleeper ? 1.5
                                                     : 1.0;
        recover_hp(g, member, 2 * base * mult / 15);
    } else {
        m.days_off -= 1;
        m.motivation += 3;
        recover_hp(g, member, 30);
        if (m.hp == 100) m.motivation += 1;
        m.stress -= 0.5;
    }

    // Run again because hp and motivation have changed since the first refresh.
    refresh_effective_stats(g, member);
    m.post = m.next_post;
}

void apply_staff_file(GameState& g) {
    for (int i = 0; i < kPoolSize; ++i) {
        const StaffFileRecord& f = g.data.staff[i];
        StaffMember& m = g.staff[i];
        m.slot = i;
        m.name = f.name;
        m.appearance = f.appearance;
        m.role = f.role;
        m.base_guts = f.base_guts;
        m.eff_stamina = m.stamina = f.eff_stamina;
        m.eff_skill_a = m.skill_a = f.eff_skill_a;
        m.eff_skill_b = m.skill_b = f.eff_skill_b;
        for (int k = 0; k < 3; ++k) m.growth[k] = f.growth[k];
        m.trait = f.trait;
        m.growth_type = f.growth_type;
        m.away_months = f.away_months;
        // Experience (start level - 1) squared x 2000; level starts at 1 so that apply_experience
        // rolls the levels up to the target from it.
        long long below = (long long)f.start_level - 1;
        m.experience = saturate_int(below * below * 2000);
        m.level = 1;
        m.wage = 150;
        m.desired_wage = 150;
        m.wage_base = 100;
        m.company_spirit = 70.0;
        // Only clerks get their next post reset here.
        if (m.role == kClerk) m.next_post = 0;
    }
}

void apply_shop_file_values(GameState& g) {
    // Copies into every shop slot, in play or not.
    for (Shop& s : g.shops) copy_shop_file_values(g.data, s);
}
