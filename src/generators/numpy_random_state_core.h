/* NumPy's legacy RandomState: the Mersenne Twister (generators/mt19937_core.h)
 * seeded by its own init from a seed of 0 ... 2^32 - 1, with NumPy's masked
 * rule for integers in a range: a draw of 32 bits for spans below 2^32
 * values, else of 64 bits (two draws, the first high), masked to the
 * smallest all-ones word that covers the span and drawn again while above
 * it. randint(), shuffle() and tomaxint() all draw so. */
#ifndef VESK_NUMPY_RANDOM_STATE_CORE_H
#define VESK_NUMPY_RANDOM_STATE_CORE_H

#include <cstdint>

#include "generators/mt19937_core.h"

namespace vesk::numpy_random_state {

constexpr int64_t SEED_MAX = UINT32_MAX;

/* The smallest 2^k - 1 >= span. */
inline uint64_t mask_of(uint64_t span)
{
    return span == 0 ? 0 : UINT64_MAX >> __builtin_clzll(span);
}

/* A value in [0, span]: none drawn for a one-value span; one attempt,
 * never rejected, where the mask is the span (2^32 values and 2^64
 * included); else attempts, which are rejected more than 1 time in 4 where
 * span + 1 < 3/4 (mask + 1). */
template <typename Draws>
inline uint64_t bounded(uint64_t span, Draws draws)
{
    if (span == 0) {
        return 0;
    }
    uint64_t mask = mask_of(span);
    bool often_rejected = span + 1 < 3 * ((mask >> 2) + 1);
    if (span <= UINT32_MAX) {
        if (span == mask) {
            return draws.next32() & mask;
        }
        auto mask32 = static_cast<uint32_t>(mask);
        return draws.template until<1>(
            [mask32, span](const uint32_t *w) {
                uint32_t r = w[0] & mask32;
                return mt19937::attempt{r, r <= span};
            },
            often_rejected);
    }
    if (span == mask) {
        return draws.next64() & mask;
    }
    return draws.template until<2>(
        [mask, span](const uint32_t *w) {
            uint64_t r = (uint64_t{w[0]} << 32 | w[1]) & mask;
            return mt19937::attempt{r, r <= span};
        },
        often_rejected);
}

/* The Fisher-Yates runs of bounded() (mt19937::bounds_run), spans of 1
 * or more: the spans under the same mask, up to 2^32 - 1, one draw masked
 * an attempt. */
inline mt19937::bounds_run bounds_run(uint64_t span)
{
    if (span > UINT32_MAX) {
        return {0, 0, 0};
    }
    uint64_t mask = mask_of(span);
    return {0, static_cast<uint32_t>(mask), span - (mask >> 1)};
}

/* randint(min, max + 1, dtype=np.int64), min <= max. */
template <typename Draws>
inline int64_t randint(int64_t min, int64_t max, Draws draws)
{
    uint64_t span = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
    return static_cast<int64_t>(static_cast<uint64_t>(min) + bounded(span, draws));
}

} // namespace vesk::numpy_random_state

#endif
