// Visiting the few positive entries of a mostly-zero table in index order.
// The shops keep per-weapon tables of 400 entries (stock, work power) that
// the tick scans for every shop; a plain loop that tests each entry pays a
// mispredicted branch at every non-zero one. Testing eight entries at once
// (which the compiler turns into a few vector instructions) skips the empty
// blocks cheaply.
#pragma once

#include <algorithm>
#include <cstring>

// Calls f(i) for each i in [first, last), in ascending order, whose
// values[i] is positive when the scan reaches it: an entry that f changes
// further on is seen as it is by then, exactly as in a plain loop.
template <class F>
void for_each_positive(const int* values, int first, int last, F&& f) {
    constexpr int kBlock = 8;
    for (int base = first; base < last; base += kBlock) {
        const int end = std::min(base + kBlock, last);
        if (end - base == kBlock) {
            // All zero, nothing to visit; the OR is a single vector operation.
            // The block is taken in one copy: an AddressSanitizer build then
            // checks one 32-byte read instead of eight (per-entry checks made
            // this scan half the time of a sanitized soak).
            int block[kBlock];
            std::memcpy(block, values + base, sizeof block);
            int bits = 0;
            for (int j = 0; j < kBlock; ++j) bits |= block[j];
            if (bits == 0) continue;
        }
        for (int i = base; i < end; ++i) {
            if (values[i] > 0) f(i);
        }
    }
}
