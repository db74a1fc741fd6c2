/*
 * Checks the shop event log: which entries add_log keeps for the player's shop, how it trims text
 * to a Shift-JIS byte limit, and that entries keep their insertion order until clear_log empties
 * the list.
 */
#include "world/event_log.h"

#include "core/sjis.h"
#include "support/world_fixture.h"

using EventLogTest = WorldTest;

TEST_F(EventLogTest, RivalCompanyEventsStayOut) {
    g().player_shop = 1;
    g().day = 9;
    struct Case {
        int type, shop;
        bool kept;
    };
    // With player_shop 1, type 13 is dropped only when it comes from shop 2. Type 13 from shops 1
    // and 5, and types 0 and 15 from other shops, are stored.
    const Case cases[] = {
        {13, 2, false}, {13, 1, true}, {13, 5, true}, {0, 2, true}, {15, 5, true}};
    for (Case c : cases) {
        clear_log(g());
        // add_log answers 1 even when it drops the entry, so only log_count shows whether the
        // entry was stored.
        EXPECT_EQ(add_log(g(), "EV:テスト", c.type, c.shop), 1);
        EXPECT_EQ(log_count(g()), c.kept ? 1 : 0) << "type " << c.type << " shop " << c.shop;
    }
    const LOG::LOGG& e = log_entry(g(), 0);
    EXPECT_EQ(e.type, 15);
    EXPECT_EQ(e.shop, 5);
    EXPECT_EQ(e.day, 9);
}

TEST_F(EventLogTest, TextIsCutTo63ShiftJisBytes) {
    struct Case {
        std::string text, stored;
    };
    const std::string a62(62, 'a');
    std::string kana40;
    for (int i = 0; i < 40; ++i) kana40 += "あ";
    std::string kana31;
    for (int i = 0; i < 31; ++i) kana31 += "あ";
    // In Shift-JIS "あ" and each character of the last case take two bytes, and "ｱ" takes one. So
    // 40 "あ" are 80 bytes, cut to 31 whole characters (62 bytes), because a 32nd would need 64.
    const Case cases[] = {
        {std::string(80, 'x'), std::string(63, 'x')},
        {a62 + "あ", a62},       // the double-byte character would straddle the limit
        {a62 + "ｱ", a62 + "ｱ"},  // a half-width one fits in the last byte
        {kana40, kana31},
        {"雇用：山田", "雇用：山田"},
    };
    for (const Case& c : cases) {
        clear_log(g());
        add_log(g(), c.text, 1, 0);
        EXPECT_EQ(log_entry(g(), 0).text, c.stored);
        EXPECT_LE(sjis_length(log_entry(g(), 0).text), 63);
    }
}

TEST_F(EventLogTest, KeepsOrderUntilCleared) {
    for (int i = 0; i < 100; ++i) {
        g().day = i;
        add_log(g(), std::to_string(i), 12, i % 5);
    }
    ASSERT_EQ(log_count(g()), 100);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(log_entry(g(), i).text, std::to_string(i));
    clear_log(g());
    EXPECT_EQ(log_count(g()), 0);
}
