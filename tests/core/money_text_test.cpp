// Money as every screen and report writes it: one whole figure, grouped.
#include "core/money_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

TEST(MoneyText, FundsTruncateTowardZeroAndGroupByThousands) {
    struct Case {
        double funds;
        const char* text;
    };
    const Case cases[] = {
        {5039522.9, "5,039,522"},  // the same figure as the rules' whole funds
        {2960271.0, "2,960,271"},
        {-1234.5, "-1,234"},
        {-0.5, "0"},
        {999.99, "999"},
        {1000.0, "1,000"},
        {std::nan(""), "0"},
        {1e30, "9,000,000,000,000,000,000"},
    };
    for (const Case& c : cases) EXPECT_EQ(money_text(c.funds), c.text) << c.funds;
    EXPECT_EQ(whole_gold(-2.7), -2);
    EXPECT_EQ(with_separators(LLONG_MIN), "-9,223,372,036,854,775,808");
}

}  // namespace
