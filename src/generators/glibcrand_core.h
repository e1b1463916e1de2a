/* glibc's TYPE_3 additive-feedback generator: x[n] = x[n-3] + x[n-31]
 * (mod 2^32) for n >= 34. x[0] is the seed, x[1..30] continue it by the
 * Lehmer generator 16807 x mod (2^31 - 1), x[31..33] repeat x[0..2]. Seeding
 * forms x[0..343] without output; each draw forms the next value and returns
 * its top 31 bits, as rand() does after srand(seed). */
#ifndef VESK_GLIBCRAND_CORE_H
#define VESK_GLIBCRAND_CORE_H

#include <cstdint>

constexpr int VESK_GLIBCRAND_WORDS = 344;

namespace vesk::glibcrand {

constexpr int LAG_SHORT = 3;
constexpr int LAG_LONG = 31;
constexpr int64_t LEHMER_MULTIPLIER = 16807;
constexpr int64_t LEHMER_MODULUS = 2147483647; /* 2^31 - 1 */

/* Fills the ring r with x[0..343]; the next draw replaces r[0]. */
inline void seed(int32_t *r, uint32_t seed)
{
    r[0] = seed == 0 ? 1 : static_cast<int32_t>(seed);
    for (int i = 1; i < LAG_LONG; i++) {
        /* Truncating remainder, made non-negative: the product is negative
         * only for i = 1 with a negative seed. */
        int64_t word = LEHMER_MULTIPLIER * r[i - 1] % LEHMER_MODULUS;
        r[i] = static_cast<int32_t>(word < 0 ? word + LEHMER_MODULUS : word);
    }
    for (int i = LAG_LONG; i < LAG_LONG + LAG_SHORT; i++) {
        r[i] = r[i - LAG_LONG];
    }
    for (int i = LAG_LONG + LAG_SHORT; i < VESK_GLIBCRAND_WORDS; i++) {
        r[i] = static_cast<int32_t>(static_cast<uint32_t>(r[i - LAG_LONG]) + static_cast<uint32_t>(r[i - LAG_SHORT]));
    }
}

/* One draw. r[pos] holds the value 344 places back; the lags sit 3 and 31
 * places behind pos in the ring, and wrap only for the first 31 places. */
inline uint32_t step(int32_t *r, int32_t &pos)
{
    int p = pos;
    int short_lag = p - LAG_SHORT;
    int long_lag = p - LAG_LONG;
    if (long_lag < 0) {
        long_lag += VESK_GLIBCRAND_WORDS;
        if (short_lag < 0) short_lag += VESK_GLIBCRAND_WORDS;
    }
    uint32_t w = static_cast<uint32_t>(r[short_lag]) + static_cast<uint32_t>(r[long_lag]);
    r[p] = static_cast<int32_t>(w);
    pos = p + 1 == VESK_GLIBCRAND_WORDS ? 0 : p + 1;
    return w >> 1;
}

} // namespace vesk::glibcrand

#endif
