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

/* Whether a ring can draw other values than 0: whether any of the 31 words
 * that the next draw's recurrence reads, those 31 places behind pos, is not
 * zero; the rest of the ring is never read again. No seed gives 31 zeros
 * there, and no draw makes them of words that are not all zero. Word is any
 * integer type whose low 32 bits are the ring's words. */
template <typename Word>
inline bool ring_draws(const Word *r, int pos)
{
    for (int j = 1; j <= LAG_LONG; j++) {
        int k = pos - j;
        if (static_cast<uint32_t>(r[k < 0 ? k + VESK_GLIBCRAND_WORDS : k]) != 0) {
            return true;
        }
    }
    return false;
}

/* Jumping ahead (Kitamasa's method). Each value is a fixed linear
 * combination, modulo 2^32, of any 31 consecutive ones: x[m + e] =
 * sum c_j x[m + j] for c = x^e mod (x^31 - x^28 - 1), the recurrence's
 * characteristic polynomial, over Z/2^32. */
namespace jump_detail {

constexpr int DEGREE = LAG_LONG;

/* a = a^2 mod x^31 - x^28 - 1. */
inline void square_mod(uint32_t *a)
{
    uint32_t p[2 * DEGREE - 1] = {};
    for (int i = 0; i < DEGREE; i++) {
        if (a[i] == 0) continue;
        p[2 * i] += a[i] * a[i];
        uint32_t twice = 2 * a[i];
        for (int j = i + 1; j < DEGREE; j++) {
            p[i + j] += twice * a[j];
        }
    }
    for (int k = 2 * DEGREE - 2; k >= DEGREE; k--) {
        p[k - LAG_SHORT] += p[k];
        p[k - LAG_LONG] += p[k];
    }
    for (int i = 0; i < DEGREE; i++) {
        a[i] = p[i];
    }
}

/* a = x a mod x^31 - x^28 - 1. */
inline void times_x_mod(uint32_t *a)
{
    uint32_t top = a[DEGREE - 1];
    for (int i = DEGREE - 1; i > 0; i--) {
        a[i] = a[i - 1];
    }
    a[0] = top;
    a[DEGREE - LAG_SHORT] += top;
}

/* c = x^e mod x^31 - x^28 - 1. */
inline void x_pow_mod(uint64_t e, uint32_t *c)
{
    for (int i = 0; i < DEGREE; i++) c[i] = 0;
    int b = 63;
    uint64_t head = 0;
    while (b >= 0 && ((head << 1) | (e >> b & 1)) < static_cast<uint64_t>(DEGREE)) {
        head = (head << 1) | (e >> b & 1);
        b--;
    }
    c[head] = 1;
    for (; b >= 0; b--) {
        square_mod(c);
        if (e >> b & 1) {
            times_x_mod(c);
        }
    }
}

} // namespace jump_detail

/* Below this many draws, stepping is faster. */
constexpr uint64_t JUMP_STEPS = 4096;

/* Where n draws leave the ring and pos. Past 344 draws the whole ring is
 * new: values n - 313 ... n + 30 counted from the oldest of the 31 that the
 * recurrence reads, 31 of them by Kitamasa's method and the rest by the
 * recurrence. */
inline void jump(int32_t *r, int32_t &pos, uint64_t n)
{
    using namespace jump_detail;
    if (n < JUMP_STEPS) {
        while (n--) {
            step(r, pos);
        }
        return;
    }
    constexpr int words = VESK_GLIBCRAND_WORDS;
    uint32_t base[DEGREE];
    for (int j = 0; j < DEGREE; j++) {
        base[j] = static_cast<uint32_t>(r[(pos - DEGREE + j + words) % words]);
    }
    uint32_t c[DEGREE], v[words];
    x_pow_mod(n - (words - DEGREE), c);
    for (int i = 0; i < DEGREE; i++) {
        uint32_t sum = 0;
        for (int j = 0; j < DEGREE; j++) {
            sum += c[j] * base[j];
        }
        v[i] = sum;
        times_x_mod(c);
    }
    for (int i = DEGREE; i < words; i++) {
        v[i] = v[i - LAG_SHORT] + v[i - LAG_LONG];
    }
    int end = static_cast<int>((static_cast<uint64_t>(pos) + n % words) % words);
    for (int i = 0; i < words; i++) {
        r[(end + i) % words] = static_cast<int32_t>(v[i]);
    }
    pos = end;
}

} // namespace vesk::glibcrand

#endif
