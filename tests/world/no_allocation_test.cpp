// The clerks' tick runs for every tick of the game: it must not allocate.
// This executable counts every allocation while a flag is raised.
#include <cstdlib>
#include <new>

#include "market_fixture.h"
#include "world/customers.h"

namespace {
bool counting = false;
int allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Not inlined: where GCC sees the free() inside a delete of memory from the
// replaced new, it takes the pair for a mismatch.
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

TEST_F(MarketTest, ClerksTickDoesNotAllocate) {
    for (int i = 0; i < 40; ++i) employ(i, i % kShopCount, kClerk, i % 4);
    for (int i = 0; i < 900; ++i) {
        Hunter& h = hunter(i);
        status(i).shop = i % kShopCount;
        h.category = i % 4;
        arrive(g(), i);
    }
    allocations = 0;
    counting = true;
    for (int t = 0; t < 200; ++t) customers_tick(g());
    counting = false;
    EXPECT_EQ(allocations, 0);
    int served = 0;
    for (int i = 0; i < 900; ++i) served += g().hunter_status[i].state == kHunterShopping;
    EXPECT_EQ(served, 40);  // every clerk took somebody
}
