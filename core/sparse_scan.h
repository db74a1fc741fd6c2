// Visiting the few positive entries of a mostly-zero table in index order.
// The shops keep per-weapon tables of 400 entries (stock, work power) that
// the tick scans for every shop; a plain loop that tests each entry pays a
// mispredicted branch at every non-zero one. Testing a block of entries at
// once (a few vector instructions) skips the empty blocks cheaply: the
// workshops' scan, five shops every tick, was a third of a simulated year
// while it tested eight entries with scalar code.
#pragma once

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sparse_scan_detail {

// Whether the 4 * sizeof...(K) entries from `p` on are all zero, read as
// they are now; written out in full, as a loop here is not unrolled at -O2.
// With SSE2 the entries are taken sixteen bytes at a time, which an
// AddressSanitizer build also checks as one read each.
template <int... K>
bool all_zero(const int* p, std::integer_sequence<int, K...>) {
#if defined(__SSE2__)
    __m128i bits = _mm_setzero_si128();
    ((bits = _mm_or_si128(bits, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4 * K)))),
     ...);
    return _mm_movemask_epi8(_mm_cmpeq_epi32(bits, _mm_setzero_si128())) == 0xFFFF;
#else
    int block[4 * sizeof...(K)];
    std::memcpy(block, p, sizeof block);
    int bits = 0;
    for (int v : block) bits |= v;
    return bits == 0;
#endif
}

}  // namespace sparse_scan_detail

// Calls f(i) for each i in [first, last), in ascending order, whose
// values[i] is positive when the scan reaches it: an entry that f changes
// further on is seen as it is by then, exactly as in a plain loop (each
// block is tested when the scan reaches it, not before).
template <class F>
void for_each_positive(const int* values, int first, int last, F&& f) {
    using sparse_scan_detail::all_zero;
    constexpr int kBlock = 8, kRun = 32;  // blocks of eight, tested four at a time first
    constexpr auto block = std::make_integer_sequence<int, kBlock / 4>{};
    constexpr auto run = std::make_integer_sequence<int, kRun / 4>{};
    for (int base = first; base < last;) {
        if (last - base >= kRun && all_zero(values + base, run)) {
            base += kRun;
            continue;
        }
        const int end = std::min(base + kBlock, last);
        if (end - base == kBlock && all_zero(values + base, block)) {
            base = end;
            continue;
        }
        for (int i = base; i < end; ++i) {
            if (values[i] > 0) f(i);
        }
        base = end;
    }
}
