/* System.Random of the .NET Framework as new Random(seed) makes it (Mono's,
 * and .NET's own for a seeded instance): the subtractive generator of Knuth
 * (TAOCP 3.2.2) in the form of Numerical Recipes' ran3, 55 words modulo
 * MBIG = 2^31 - 1, with .NET's second index 21 places on instead of 31, so
 * that x[n] = x[n - 55] - x[n - 34]. A difference of MBIG is taken as MBIG -
 * 1, so a draw lies in [0, MBIG - 1]. The words are C#'s int, whose
 * arithmetic wraps: a seed above MSEED in size starts the seeding from a
 * negative word, and differences with it wrap, as C# computes them. Next(),
 * Next(max), Next(min, max), NextDouble() and NextBytes() are .NET's; the
 * 64-bit draw and the range beyond C#'s int are vesk's own rules over
 * Next(max). */
#ifndef VESK_DOTNET_RANDOM_CORE_H
#define VESK_DOTNET_RANDOM_CORE_H

#include <cstddef>
#include <cstdint>

namespace vesk::dotnet_random {

constexpr int32_t MBIG = INT32_MAX;
constexpr int32_t MSEED = 161803398;
constexpr int WORDS = 56; /* word 0 is never used */
constexpr int32_t FIRST_INEXTP = 21;

struct state {
    int32_t words[WORDS];
    int32_t inext;
    int32_t inextp;
};

/* a - b and a + b in C#'s int, which wraps. */
inline int32_t wrap_sub(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

inline int32_t wrap_add(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

/* new Random(seed): the words from MSEED less the seed's absolute value
 * (int.MinValue's taken as int.MaxValue), spread in steps of 21, then
 * mixed four times over. */
inline void seed(state &s, int32_t seed)
{
    int32_t subtraction = seed == INT32_MIN ? INT32_MAX : seed < 0 ? -seed : seed;
    int32_t mj = MSEED - subtraction;
    int32_t mk = 1;
    int ii = 0;
    s.words[0] = 0;
    s.words[55] = mj;
    for (int i = 1; i < 55; i++) {
        if ((ii += 21) >= 55) {
            ii -= 55;
        }
        s.words[ii] = mk;
        mk = wrap_sub(mj, mk);
        if (mk < 0) {
            mk += MBIG;
        }
        mj = s.words[ii];
    }
    for (int k = 1; k < 5; k++) {
        for (int i = 1; i < 56; i++) {
            int n = i + 30;
            if (n >= 55) {
                n -= 55;
            }
            s.words[i] = wrap_sub(s.words[i], s.words[1 + n]);
            if (s.words[i] < 0) {
                s.words[i] += MBIG;
            }
        }
    }
    s.inext = 0;
    s.inextp = FIRST_INEXTP;
}

/* InternalSample(), which Next() returns. */
inline int32_t internal_sample(state &s)
{
    int32_t i = s.inext + 1;
    int32_t p = s.inextp + 1;
    if (i >= WORDS) {
        i = 1;
    }
    if (p >= WORDS) {
        p = 1;
    }
    int32_t r = wrap_sub(s.words[i], s.words[p]);
    if (r == MBIG) {
        r--;
    }
    if (r < 0) {
        r += MBIG;
    }
    s.words[i] = r;
    s.inext = i;
    s.inextp = p;
    return r;
}

/* Sample(), which NextDouble() returns: InternalSample() * (1.0 / MBIG). */
inline double sample(state &s)
{
    return static_cast<double>(internal_sample(s)) * (1.0 / MBIG);
}

/* Next(maxValue), 0 <= max_value. */
inline int32_t next_below(state &s, int32_t max_value)
{
    return static_cast<int32_t>(sample(s) * max_value);
}

/* GetSampleForLargeRange(): one draw, its sign from the parity of a second,
 * moved to [0, 2 MBIG - 1) and scaled to [0, 1). */
inline double sample_large_range(state &s)
{
    int32_t result = internal_sample(s);
    if (internal_sample(s) % 2 == 0) {
        result = -result;
    }
    double d = result;
    d += MBIG - 1;
    d /= 2 * static_cast<uint32_t>(MBIG) - 1;
    return d;
}

/* Next(minValue, maxValue), min_value <= max_value: Sample() scaled for a
 * range of up to int.MaxValue, GetSampleForLargeRange() for more. */
inline int32_t next_between(state &s, int32_t min_value, int32_t max_value)
{
    int64_t range = int64_t{max_value} - min_value;
    if (range <= INT32_MAX) {
        return wrap_add(static_cast<int32_t>(sample(s) * static_cast<double>(range)), min_value);
    }
    return static_cast<int32_t>(static_cast<int64_t>(sample_large_range(s) * static_cast<double>(range)) + min_value);
}

/* NextBytes(): each byte the low byte of one draw. */
inline void next_bytes(state &s, unsigned char *out, size_t n)
{
    for (size_t k = 0; k < n; k++) {
        out[k] = static_cast<unsigned char>(internal_sample(s));
    }
}

/* vesk's 64-bit draw: Next(2^22), Next(2^22) and Next(2^20) as bits 0-21,
 * 22-43 and 44-63, each as C#'s (ulong)(uint). */
inline uint64_t next_u64(state &s)
{
    uint64_t low = static_cast<uint32_t>(next_below(s, 1 << 22));
    uint64_t middle = static_cast<uint32_t>(next_below(s, 1 << 22));
    uint64_t high = static_cast<uint32_t>(next_below(s, 1 << 20));
    return low | middle << 22 | high << 44;
}

/* vesk's range beyond C#'s int, over count = max - min + 1 values (0 for
 * 2^64): one value draws nothing; otherwise the top k bits of 64-bit draws,
 * 2^k the least power of two not below count, until one is below count. */
inline int64_t range_wide(state &s, int64_t min, int64_t max)
{
    uint64_t span = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
    if (span == 0) {
        return min;
    }
    uint64_t offset;
    if (span == UINT64_MAX) {
        offset = next_u64(s);
    } else {
        int shift = __builtin_clzll(span);
        do {
            offset = next_u64(s) >> shift;
        } while (offset > span);
    }
    return static_cast<int64_t>(static_cast<uint64_t>(min) + offset);
}

/* range(min, max), min <= max: Next(min, max + 1) where both are C#'s ints,
 * range_wide() otherwise. */
inline int64_t range(state &s, int64_t min, int64_t max)
{
    if (__builtin_expect(min >= INT32_MIN && max < INT32_MAX, 1)) {
        return next_between(s, static_cast<int32_t>(min), static_cast<int32_t>(max + 1));
    }
    return range_wide(s, min, max);
}

/* Whether the indices stand as a seeded generator holds them: (0, 21)
 * before the first draw, then 21 places apart in the cycle 1 ... 55. */
inline bool indices_reached(int64_t inext, int64_t inextp)
{
    if (inext == 0) {
        return inextp == FIRST_INEXTP;
    }
    return inext >= 1 && inext < WORDS && inextp == (inext + FIRST_INEXTP - 1) % (WORDS - 1) + 1;
}

} // namespace vesk::dotnet_random

#endif
