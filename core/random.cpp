#include "core/random.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int kN = 624, kM = 397;
constexpr std::uint32_t kMatrix = 0x9908b0dfu, kUpper = 0x80000000u, kLower = 0x7fffffffu;

std::uint32_t twist(std::uint32_t word, std::uint32_t next, std::uint32_t far) {
    const std::uint32_t y = (word & kUpper) | (next & kLower);
    return far ^ (y >> 1) ^ ((y & 1u) != 0 ? kMatrix : 0u);
}

std::uint32_t temper(std::uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    return y ^ (y >> 18);
}

#if defined(__SSE2__)
__m128i load(const std::uint32_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
void store(std::uint32_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}
// Words i..i+3 renewed from their successors and the words kM further on
// (taken modulo kN by the caller): as the scalar twist, all four lanes read
// words this pass has not changed yet or has already renewed.
void twist4(std::uint32_t* mt, int i, const std::uint32_t* far) {
    const __m128i y = _mm_or_si128(_mm_and_si128(load(mt + i), _mm_set1_epi32(int(kUpper))),
                                   _mm_and_si128(load(mt + i + 1), _mm_set1_epi32(int(kLower))));
    const __m128i odd = _mm_cmpeq_epi32(_mm_and_si128(y, _mm_set1_epi32(1)), _mm_set1_epi32(1));
    store(mt + i, _mm_xor_si128(_mm_xor_si128(load(far), _mm_srli_epi32(y, 1)),
                                _mm_and_si128(odd, _mm_set1_epi32(int(kMatrix)))));
}
#endif

}  // namespace

void Twister::reseed(std::uint32_t seed) {
    state_[0] = seed;
    for (int i = 1; i < kN; ++i)
        state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + std::uint32_t(i);
    next_ = kWords;
}

void Twister::refill() {
    std::uint32_t* mt = state_;
    int i = 0;
#if defined(__SSE2__)
    // Words 0..226 read words 397..623 not yet renewed, words 227..622 read
    // words 0..395 already renewed: in each run four neighbours never read
    // one another.
    for (; i + 4 <= kN - kM; i += 4) twist4(mt, i, mt + i + kM);
#endif
    for (; i < kN - kM; ++i) mt[i] = twist(mt[i], mt[i + 1], mt[i + kM]);
#if defined(__SSE2__)
    for (; i + 4 <= kN - 1; i += 4) twist4(mt, i, mt + i + kM - kN);
#endif
    for (; i < kN - 1; ++i) mt[i] = twist(mt[i], mt[i + 1], mt[i + kM - kN]);
    mt[kN - 1] = twist(mt[kN - 1], mt[0], mt[kM - 1]);

    i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= kN; i += 4) {
        __m128i y = load(mt + i);
        y = _mm_xor_si128(y, _mm_srli_epi32(y, 11));
        y = _mm_xor_si128(y, _mm_and_si128(_mm_slli_epi32(y, 7), _mm_set1_epi32(int(0x9d2c5680u))));
        y = _mm_xor_si128(y,
                          _mm_and_si128(_mm_slli_epi32(y, 15), _mm_set1_epi32(int(0xefc60000u))));
        store(out_ + i, _mm_xor_si128(y, _mm_srli_epi32(y, 18)));
    }
#endif
    for (; i < kN; ++i) out_[i] = temper(mt[i]);
    next_ = 0;
}

void seed_random(RandomSource& r, std::uint32_t seed) {
    r.game.reseed(seed);
}
void seed_kit_random(RandomSource& r, std::uint32_t seed) {
    r.kit.reseed(seed);
}

int kit_random(RandomSource& r, int n) {
    if (n < 0) n = 0;
    std::uint64_t next = r.kit();
    return int((next * std::uint64_t(n + 1)) >> 32);
}
