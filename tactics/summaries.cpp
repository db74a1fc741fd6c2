/*
 * Writes the summary text of a fixed set of tactic slots from the player's shop's current values
 * into g.data.tactics[t].summary. Text appends pieces and formats numbers with summary_number, and
 * two tables drive the facility and advertising slots that share one pattern. Each call overwrites
 * the listed slots and leaves every other slot's summary as it was, so the text reflects the shop
 * as of the last call.
 */
#include "tactics/summaries.h"

#include <cstdio>

#include "world/game_state.h"

namespace {

// Concatenates the pieces of a summary, numbers in the summary format.
struct Text {
    std::string s;
    Text& operator<<(const char* piece) {
        s += piece;
        return *this;
    }
    Text& operator<<(int v) {
        s += summary_number(v);
        return *this;
    }
    Text& operator<<(double v) {
        s += summary_number(v);
        return *this;
    }
};

const char* const kCompanyBuy[4] = {"狩人協会の株を購入する。--", "採掘場の株を購入する。--",
                                    "発明所の株を購入する。--", "新聞社の株を購入する。--"};
const char* const kCompanySell[4] = {"狩人協会の株を売却する。--", "採掘場の株を売却する。--",
                                     "発明所の株を売却する。--", "新聞社の株を売却する。--"};

// Facilities: the lead text, the bonus label, the factor and the step one
// more work adds.
struct Facility {
    int tactic;
    const char* lead;
    const char* label;
    // The Shop member holding the factor, stored as 100 plus the bonus percentage.
    int Shop::*factor;
    int step;
};
const Facility kFacilities[] = {
    {123, "工房を強化し製造力を高める。--", "製造力 ＋", &Shop::production_rate, 5},
    {124, "厨房を強化し再生力を高める。--", "回復力 ＋", &Shop::recovery_power, 5},
    {125, "内装を強化し接客力を高める。--", "接客力 ＋", &Shop::service_rate, 5},
    {126, "研究室を強化し開発力を高める。--", "開発力 ＋", &Shop::dev_rate, 5},
    {127, "レジを強化し客捌力を高める。--", "客捌力 ＋", &Shop::checkout_rate, 5},
    {128, "ごらく室を強化しストレス回復力を高める。--", "ストレス回復 ＋",
     &Shop::stress_recovery_rate, 5},
    {129, "看板を強化し宣伝命中率と効果を高める。--", "宣伝効果 ＋", &Shop::advertising_power, 5},
    {130, "礼拝堂リフォーム--", "社会人度変化 ＋", &Shop::spirit_bonus, 10},
    {131, "資料室を強化し、教育体制を整えます。--", "経験値 ＋", &Shop::experience_bonus, 5},
    {132, "温泉を強化しやる気を高める。--", "やる気上昇 ＋", &Shop::motivation_rate, 10},
    {140, "検査室を強化し改良力を高める。--", "改良経験 ＋", &Shop::improve_rate, 5},
};

// Advertising: the lead text and the reach and strength of the push; a
// reach of 0 leaves the reach line out.
struct Advert {
    int tactic;
    const char* lead;
    int reach, strength;
};
const Advert kAdverts[] = {
    {241, "チラシを配って宣伝する。", 25, 100},
    {242, "ティッシュを配ります。", 27, 110},
    {243, "きぐるみを着て、ティッシュを配ります。", 30, 120},
    {244, "月刊・ハンターライフに広告を載せる。", 20, 200},
    {245, "季刊・俺の武器に広告を載せる。", 0, 400},
    {246, "不定期・武器防具論に広告を載せる。", 1, 1000},
};

// A streak of 0 is never counted; sign -1 counts negative streaks and +1 positive ones.
int employees_with_streak(const GameState& g, int shop, int sign) {
    int n = 0;
    for (const StaffMember& m : g.staff) {
        n += m.state == kStaffEmployed && m.shop == shop && m.streak * sign > 0;
    }
    return n;
}

std::string share_trade(const char* lead, double price, int lot, const char* verb, int holding,
                        int total) {
    Text t;
    t << lead << "株価　" << price << " Ｇ × " << lot << verb << "株数　" << holding << "／"
      << total;
    return t.s;
}

}  // namespace

std::string summary_number(int v) {
    return std::to_string(v);
}

std::string summary_number(double v) {
    char buffer[32];
    // %g prints at most six significant digits and drops trailing zeros, so 8.5 stays 8.5 and 9.0
    // prints as 9.
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

void build_tactic_summaries(GameState& g) {
    const int shop = g.player_shop;
    const Shop& s = g.shops[shop];
    auto set = [&](int t, const std::string& text) { g.data.tactics[t].summary = text; };

    const int holidays = s.holidays_per_month;
    set(1, (Text() << "社員の休日を増やす--休日　" << holidays << "日 → " << holidays + 2
                   << "日--MP回復量＋0.2")
               .s);
    set(2, (Text() << "社員の休日を減らす--休日　" << holidays << "日 → " << holidays - 2
                   << "日--MP回復量－0.2")
               .s);
    // The current hours use integer division and the next value floating-point division plus half
    // an hour: a ceiling of 48 reads 8 → 8.5, one of 51 reads 8 → 9.
    const int ceiling = s.working_hours_ceiling;
    set(3, (Text() << "労働時間上限　" << ceiling / 6 << "時間 → " << ceiling / 6.0 + 0.5 << "時間")
               .s);
    set(10, (Text() << "暗黒期の社員の数×10のＭＰが回復する。--この戦術は一度しか使えない。--"
                       "ＭＰ回復量 → "
                    << 10 * employees_with_streak(g, shop, -1))
                .s);
    set(11, (Text() << "黄金期の社員の数×10のＭＰが回復する。--この戦術は一度しか使えない。--"
                       "ＭＰ回復量 → "
                    << 10 * employees_with_streak(g, shop, +1))
                .s);
    set(25, (Text() << "求職者の能力判別率＋5％--判別率　" << s.insight << "％ → " << s.insight + 5
                    << "％")
                .s);
    set(26, (Text() << "求職者の能力判別率＋7％--判別率　" << s.insight << "％ → " << s.insight + 7
                    << "％")
                .s);

    // Shares.
    set(61, share_trade("自社株を償却します。--", s.stock_price, s.trading_lot, "株償却--",
                        s.holdings[0], s.shares_outstanding));
    set(71, share_trade("新規に株を発行します。--", s.stock_price, s.trading_lot, "株増資--",
                        s.holdings[0], s.shares_outstanding));
    // Companies 1 to 4 fill buy slots 62 to 65 and sell slots 93 to 96; holdings index 0 is the
    // shop's own shares, used by slots 61 and 71.
    for (int c = 1; c <= 4; ++c) {
        const double price = g.company_share_price[c];
        set(61 + c, share_trade(kCompanyBuy[c - 1], price, s.trading_lot, "株購入--", s.holdings[c],
                                g.company_shares[c]));
        set(92 + c, share_trade(kCompanySell[c - 1], price, s.trading_lot, "株売却--",
                                s.holdings[c], g.company_shares[c]));
    }
    set(66, (Text() << "株式買収と増資の取引数が増える。--発行＆買収　" << s.trading_lot << "株 → "
                    << s.trading_lot + 10 << "株")
                .s);
    for (int t : {74, 75}) {
        set(t, (Text() << "借り入れ金の利息が1／2。--利息　" << s.debt_rate_pct << "％ → "
                       << s.debt_rate_pct / 2 << "％")
                   .s);
    }
    set(76, (Text() << "預金の利息が2倍になる。--利子　" << s.interest_rate_pct << "％ → "
                    << s.interest_rate_pct * 2 << "％")
                .s);

    // Building works.
    set(121, (Text() << "工事をして店舗を拡大し、様々なメリットを得る。--工事には一週間かかる。--"
                        "店舗の大きさ Lv"
                     << s.shop_size_level << " → " << s.shop_size_level + 1 << "閃ける武器が増える")
                 .s);
    set(122, (Text() << "倉庫容量を200増やす。--在庫が溢れると、毎日超過数×10Gの資金を消費する。--"
                        "倉庫容量 "
                     << s.warehouse_capacity << " 個 → " << s.warehouse_capacity + 200 << "個")
                 .s);
    for (const Facility& f : kFacilities) {
        // A production rate of 115 gives a bonus of 15 and shows 15％ → ＋20％ with a step of 5.
        const int bonus = s.*f.factor - 100;
        set(f.tactic,
            (Text() << f.lead << f.label << bonus << "％ → ＋" << bonus + f.step << "％").s);
    }
    set(133, (Text() << "社長室を強化し経営力を高める。--ＭＰ回復 ＋" << s.mp_recovery << " → ＋"
                     << s.mp_recovery + 0.1)
                 .s);

    // Advertising.
    const int power = s.advertising_power;
    for (const Advert& a : kAdverts) {
        Text t;
        t << a.lead;
        // Reach and strength are percentages of the advertising power, truncated by integer
        // division: a power of 120 with the first table entry gives 120 * 25 / 100 = 30 and 120 *
        // 100 / 100 = 120.
        if (a.reach > 0) t << "--命中率" << power * a.reach / 100;
        t << "--好感度" << power * a.strength / 100;
        set(a.tactic, t.s);
    }
    set(255, (Text() << "武器をあまり持っていないハンターに宣伝効果。--命中率" << 50 << "--好感度"
                     << 2 * power)
                 .s);
    set(256, (Text() << "武器をたくさん持っているハンターに宣伝効果。--命中率" << 50 << "--好感度"
                     << 2 * power)
                 .s);
}
