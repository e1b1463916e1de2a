/* java.util.Random: the 48-bit linear congruential generator x' = (x *
 * 0x5DEECE66D + 0xB) mod 2^48 (Knuth, TAOCP 3.2.1), seeded with the seed's
 * low 48 bits scrambled by the multiplier. Each call of next(bits) takes one
 * step and returns the top bits of the new state; the low bits of the state
 * are the weakest (bit k has period 2^(k+1)). nextInt(bound), nextDouble()
 * and nextLong(origin, bound) are those of Java 17's java.util.Random, the
 * last from RandomGenerator, which java.util.Random does not override. */
#ifndef VESK_JAVA_RANDOM_CORE_H
#define VESK_JAVA_RANDOM_CORE_H

#include <cstdint>

namespace vesk::java_random {

constexpr uint64_t MULTIPLIER = 0x5DEECE66Du;
constexpr uint64_t ADDEND = 0xBu;
constexpr uint64_t MASK = (uint64_t{1} << 48) - 1;

/* new Random(seed) */
inline uint64_t scramble(int64_t seed)
{
    return (static_cast<uint64_t>(seed) ^ MULTIPLIER) & MASK;
}

/* next(bits), 1 <= bits <= 32: the top bits of the next state, as Java's int. */
inline int32_t next_bits(uint64_t &x, int bits)
{
    x = (x * MULTIPLIER + ADDEND) & MASK;
    return static_cast<int32_t>(static_cast<uint32_t>(x >> (48 - bits)));
}

inline int32_t next_int(uint64_t &x)
{
    return next_bits(x, 32);
}

/* ((long) next(32) << 32) + next(32): the second half is added sign-extended. */
inline int64_t next_long(uint64_t &x)
{
    uint64_t high = static_cast<uint64_t>(static_cast<int64_t>(next_bits(x, 32))) << 32;
    return static_cast<int64_t>(high + static_cast<uint64_t>(static_cast<int64_t>(next_bits(x, 32))));
}

/* (((long) next(26) << 27) + next(27)) * 0x1.0p-53 */
inline double next_double(uint64_t &x)
{
    uint64_t high = static_cast<uint64_t>(next_bits(x, 26)) << 27;
    return static_cast<double>(high + static_cast<uint64_t>(next_bits(x, 27))) * 0x1p-53;
}

/* nextInt(bound), 0 < bound: a power of two takes the top bits of one draw
 * of 31; any other bound rejects the draws u whose block of bound values,
 * u - u % bound onwards, would pass 2^31 - 1. */
inline int32_t next_int_below(uint64_t &x, int32_t bound)
{
    auto r = static_cast<uint32_t>(next_bits(x, 31));
    auto n = static_cast<uint32_t>(bound);
    uint32_t m = n - 1;
    if ((n & m) == 0) {
        return static_cast<int32_t>((uint64_t{n} * r) >> 31);
    }
    for (uint32_t u = r; u - (r = u % n) + m > INT32_MAX; u = static_cast<uint32_t>(next_bits(x, 31))) {
    }
    return static_cast<int32_t>(r);
}

/* RandomGenerator's nextLong(origin, bound) for origin < bound, in Java's
 * wrapping arithmetic: n = bound - origin. A power of two masks one draw; a
 * positive n rejects, on draws shifted right by one, as nextInt(bound) does;
 * an n beyond the long range draws until the draw lands in [origin, bound).
 * bound_is_top stands for the bound 2^63, which Java cannot write: bound
 * then holds it wrapped, INT64_MIN, and no draw reaches it. */
inline int64_t next_long_between(uint64_t &x, int64_t origin, int64_t bound, bool bound_is_top)
{
    auto r = static_cast<uint64_t>(next_long(x));
    uint64_t n = static_cast<uint64_t>(bound) - static_cast<uint64_t>(origin);
    uint64_t m = n - 1;
    if ((n & m) == 0) {
        return static_cast<int64_t>((r & m) + static_cast<uint64_t>(origin));
    }
    if (static_cast<int64_t>(n) > 0) {
        for (uint64_t u = r >> 1; u + m - (r = u % n) > INT64_MAX; u = static_cast<uint64_t>(next_long(x)) >> 1) {
        }
        return static_cast<int64_t>(r + static_cast<uint64_t>(origin));
    }
    auto s = static_cast<int64_t>(r);
    while (s < origin || (!bound_is_top && s >= bound)) {
        s = next_long(x);
    }
    return s;
}

/* range(min, max), min <= max: min + nextInt(max - min + 1) for counts up
 * to 2^31 - 1, Java's int; nextLong(min, max + 1) for more; and where max
 * is 2^63 - 1, the same algorithm with the bound 2^63 itself. */
inline int64_t range(uint64_t &x, int64_t min, int64_t max)
{
    uint64_t span = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
    if (span < INT32_MAX) {
        return static_cast<int64_t>(static_cast<uint64_t>(min) +
                                    static_cast<uint64_t>(next_int_below(x, static_cast<int32_t>(span + 1))));
    }
    if (max == INT64_MAX) {
        return next_long_between(x, min, INT64_MIN, true);
    }
    return next_long_between(x, min, max + 1, false);
}

/* n steps at once: the affine map x -> a x + c raised to the power n by
 * squaring, mod 2^64 and then 2^48, which divides it. */
inline void jump(uint64_t &x, uint64_t n)
{
    uint64_t a = 1, c = 0;
    uint64_t step_a = MULTIPLIER, step_c = ADDEND;
    for (; n; n >>= 1) {
        if (n & 1) {
            a *= step_a;
            c = c * step_a + step_c;
        }
        step_c *= step_a + 1;
        step_a *= step_a;
    }
    x = (a * x + c) & MASK;
}

} // namespace vesk::java_random

#endif
