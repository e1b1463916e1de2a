/* System.Random of the .NET Framework as new Random(seed) makes it (Mono's,
 * and .NET's own for a seeded instance): the subtractive generator of Knuth
 * (TAOCP 3.2.2) in the form of Numerical Recipes' ran3, 55 words modulo
 * MBIG = 2^31 - 1, with .NET's second index 21 places on instead of 31, so
 * that x[n] = x[n - 55] - x[n - 34]. A difference of MBIG is taken as MBIG -
 * 1, so a draw lies in [0, MBIG - 1]. The words are C#'s int, whose
 * arithmetic wraps: a seed above MSEED in size starts the seeding from a
 * negative word, and differences with it wrap, as C# computes them. Next(),
 * Next(max), Next(min, max), NextDouble() and NextBytes() are .NET's; the
 * 64-bit value of three draws is vesk's own. */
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

/* One draw from the words at the new indices i and p. */
inline int32_t draw_at(state &s, int32_t i, int32_t p)
{
    int32_t r = wrap_sub(s.words[i], s.words[p]);
    if (r == MBIG) {
        r--;
    }
    /* r < 0 half the time: MBIG is added without a branch. */
    r += static_cast<int32_t>(static_cast<uint32_t>(r >> 31) & MBIG);
    s.words[i] = r;
    return r;
}

inline int32_t next_index(int32_t i)
{
    return i + 1 < WORDS ? i + 1 : 1;
}

/* InternalSample(), which Next() returns. */
inline int32_t internal_sample(state &s)
{
    int32_t i = next_index(s.inext);
    int32_t p = next_index(s.inextp);
    s.inext = i;
    s.inextp = p;
    return draw_at(s, i, p);
}

/* InternalSample(), count times, each draw handed to each(k, draw), for
 * long runs: the indices stay in registers, where no store to a word can
 * change them, and run without a test until the first of them comes to the
 * last word. */
template <typename Each>
inline void internal_samples(state &s, size_t count, Each each)
{
    int32_t i = s.inext;
    int32_t p = s.inextp;
    for (size_t k = 0; k < count;) {
        i = next_index(i);
        p = next_index(p);
        each(k++, draw_at(s, i, p));
        size_t run = static_cast<size_t>(WORDS - 1 - (i > p ? i : p));
        for (size_t end = k + (run < count - k ? run : count - k); k < end; k++) {
            each(k, draw_at(s, ++i, ++p));
        }
    }
    s.inext = i;
    s.inextp = p;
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
    internal_samples(s, n, [out](size_t k, int32_t draw) { out[k] = static_cast<unsigned char>(draw); });
}

/* vesk's 64-bit value: three draws, bits 0 to 30 of the first and of the
 * second as bits 0-30 and 31-61, the low two bits of the third as 62-63. A
 * draw's 31 bits are uniform but for the one value 2^31 - 1, never drawn. */
inline uint64_t next_u64(state &s)
{
    int32_t i = s.inext;
    int32_t p = s.inextp;
    uint64_t value = 0;
    for (int k = 0; k < 3; k++) {
        i = next_index(i);
        p = next_index(p);
        uint64_t bits = static_cast<uint32_t>(draw_at(s, i, p)) & (k < 2 ? 0x7FFFFFFFu : 3u);
        value |= bits << (31 * k);
    }
    s.inext = i;
    s.inextp = p;
    return value;
}

/* Whether range(min, max) is .NET's Next(min, max + 1): both C#'s ints. */
inline bool range_is_next(int64_t min, int64_t max)
{
    return min >= INT32_MIN && max < INT32_MAX;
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
