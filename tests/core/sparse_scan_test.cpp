#include "core/sparse_scan.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

std::vector<int> visited(const std::vector<int>& values, int first, int last) {
    std::vector<int> seen;
    for_each_positive(values.data(), first, last, [&](int i) { seen.push_back(i); });
    return seen;
}

}  // namespace

TEST(SparseScan, VisitsPositiveEntriesInOrderWithinTheRange) {
    std::vector<int> v(20, 0);
    v[0] = 1;
    v[7] = 3;
    v[8] = -4;  // negative entries are not visited, though their block is looked at
    v[13] = 2;
    v[19] = 5;
    EXPECT_EQ(visited(v, 0, 20), (std::vector<int>{0, 7, 13, 19}));
    // Ranges that start and end inside blocks of eight.
    EXPECT_EQ(visited(v, 1, 14), (std::vector<int>{7, 13}));
    EXPECT_EQ(visited(v, 13, 13), (std::vector<int>{}));
    EXPECT_EQ(visited(std::vector<int>(16, 0), 0, 16), (std::vector<int>{}));
}

// As in a plain loop, what the visit does to entries further on counts.
TEST(SparseScan, SeesChangesMadeDuringTheScan) {
    std::vector<int> v(24, 0);
    v[2] = 1;
    std::vector<int> seen;
    for_each_positive(v.data(), 0, 24, [&](int i) {
        seen.push_back(i);
        if (i == 2) {
            v[5] = 1;   // later in the same block
            v[17] = 1;  // in a block that was empty when the scan began
        }
        if (i == 5) v[7] = 2;
    });
    EXPECT_EQ(seen, (std::vector<int>{2, 5, 7, 17}));
}

// Long tables are skipped by runs of blocks; whatever the range's ends and
// wherever the positive entries lie, the visits are those of a plain loop.
TEST(SparseScan, LongTablesVisitWhatAPlainLoopVisits) {
    std::vector<int> v(400, 0);
    for (int i : {0, 31, 32, 63, 64, 100, 257, 258, 383, 384, 399}) v[i] = 1 + i % 3;
    v[200] = -1;
    for (auto [first, last] :
         {std::pair{0, 400}, {1, 399}, {31, 65}, {33, 63}, {101, 257}, {250, 400}, {384, 385}}) {
        std::vector<int> plain;
        for (int i = first; i < last; ++i)
            if (v[i] > 0) plain.push_back(i);
        EXPECT_EQ(visited(v, first, last), plain) << first << ".." << last;
    }
}
