/* java.util.Random: the 48-bit linear congruential generator x' = (x *
 * 0x5DEECE66D + 0xB) mod 2^48 (Knuth, TAOCP 3.2.1), seeded with the seed's
 * low 48 bits scrambled by the multiplier. Each call of next(bits) takes one
 * step and returns the top bits of the new state; the low bits of the state
 * are the weakest (bit k has period 2^(k+1)). The methods are those of Java
 * 17's java.util.Random; where it does not override RandomGenerator's
 * (nextInt(origin, bound), both of nextLong's bounded forms and the bounded
 * nextDouble() and nextFloat()), RandomGenerator's, which call RandomSupport's
 * bounded methods. Java's int is int32_t, its long int64_t, its arithmetic
 * wraps: here it is unsigned where it may. */
#ifndef VESK_JAVA_RANDOM_CORE_H
#define VESK_JAVA_RANDOM_CORE_H

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "generators/polar_gaussian.h"
#include "generators/strict_math.h"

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

/* next(24) / 2^24, in [0, 1) */
inline float next_float(uint64_t &x)
{
    return static_cast<float>(next_bits(x, 24)) / static_cast<float>(1 << 24);
}

inline bool next_boolean(uint64_t &x)
{
    return next_bits(x, 1) != 0;
}

/* nextBytes(): n bytes of nextInt() values, four a value, the low byte
 * first; the last value gives what is left. */
inline void next_bytes(uint64_t &x, unsigned char *out, size_t n)
{
    for (size_t i = 0; i < n;) {
        auto rnd = static_cast<uint32_t>(next_int(x));
        for (size_t k = n - i < 4 ? n - i : 4; k > 0; k--, rnd >>= 8) {
            out[i++] = static_cast<unsigned char>(rnd);
        }
    }
}

/* The Gaussian nextGaussian() keeps for its next call. */
struct kept_gaussian {
    bool has;
    double value;
};

/* 2 nextDouble() - 1 of the draws next(26) and next(27), exactly: 2 d - 1
 * for d = n / 2^53 is (n - 2^52) / 2^52, which a double holds. */
inline double centred_double(uint64_t high26, uint64_t low27)
{
    auto n = static_cast<int64_t>((high26 << 27) + low27) - (int64_t{1} << 52);
    return static_cast<double>(n) * 0x1p-52;
}

/* The polar method's point, 2 nextDouble() - 1 twice, each in one
 * conversion. (The four steps taken from the state at once, each by its own
 * power of the step, made nextGaussian() slower inside PHP.) */
inline polar::point next_centred_pair(uint64_t &x)
{
    uint64_t a = static_cast<uint32_t>(next_bits(x, 26));
    uint64_t b = static_cast<uint32_t>(next_bits(x, 27));
    uint64_t c = static_cast<uint32_t>(next_bits(x, 26));
    uint64_t d = static_cast<uint32_t>(next_bits(x, 27));
    return {centred_double(a, b), centred_double(c, d)};
}

/* nextGaussian(): the kept one, if any; otherwise the polar method over
 * nextDouble() with StrictMath.log, returning v1 m and keeping v2 m. */
inline double next_gaussian(uint64_t &x, kept_gaussian &kept)
{
    if (kept.has) {
        kept.has = false;
        return kept.value;
    }
    polar::gaussians g =
        polar::draw([&x] { return next_centred_pair(x); }, [](double s) { return strict_math::log(s); });
    kept = {true, g.second};
    return g.first;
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

/* RandomSupport's boundedNextInt(origin, bound) and boundedNextLong(origin,
 * bound) for origin < bound, Int being Java's int or long and draw its
 * nextInt() or nextLong(), with n = bound - origin as Java wraps it. A power
 * of two masks the low bits of one draw; a positive n rejects, on draws
 * shifted right by one, those whose block of n values u - u % n onwards
 * would pass the type's maximum; an n beyond the type's range draws until a
 * draw lands in [origin, bound). bound_is_top stands for the bound 2^63,
 * which Java cannot write: bound then holds it wrapped, INT64_MIN, and no
 * draw reaches it. nextLong(bound) is its origin 0, which RandomSupport
 * writes out apart with the same draws. */
template <typename Int, typename Draw>
inline Int next_between(Draw draw, Int origin, Int bound, bool bound_is_top = false)
{
    using Word = std::make_unsigned_t<Int>;
    auto r = static_cast<Word>(draw());
    Word n = static_cast<Word>(bound) - static_cast<Word>(origin);
    Word m = n - 1;
    if ((n & m) == 0) {
        return static_cast<Int>((r & m) + static_cast<Word>(origin));
    }
    if (static_cast<Int>(n) > 0) {
        for (Word u = r >> 1; static_cast<Int>(u + m - (r = u % n)) < 0; u = static_cast<Word>(draw()) >> 1) {
        }
        return static_cast<Int>(r + static_cast<Word>(origin));
    }
    auto s = static_cast<Int>(r);
    while (s < origin || (!bound_is_top && s >= bound)) {
        s = draw();
    }
    return s;
}

inline int32_t next_int_between(uint64_t &x, int32_t origin, int32_t bound)
{
    return next_between<int32_t>([&x] { return next_int(x); }, origin, bound);
}

inline int64_t next_long_between(uint64_t &x, int64_t origin, int64_t bound, bool bound_is_top = false)
{
    return next_between<int64_t>([&x] { return next_long(x); }, origin, bound, bound_is_top);
}

/* Java's IllegalArgumentException messages (RandomSupport). */
constexpr const char *BAD_BOUND = "bound must be positive";
constexpr const char *BAD_FLOATING_BOUND = "bound must be finite and positive";
constexpr const char *BAD_RANGE = "bound must be greater than origin";

/* checkBound() and checkRange() of a float or a double: NaN fails both, and
 * a range whose width overflows the type fails. */
template <typename Real>
inline bool bound_fits(Real bound)
{
    return bound > 0 && bound < std::numeric_limits<Real>::infinity();
}

template <typename Real>
inline bool range_fits(Real origin, Real bound)
{
    return origin < bound && bound - origin < std::numeric_limits<Real>::infinity();
}

/* (float) d: the nearest float, ties to even; beyond the largest float's
 * half step to the next power of two, an infinity. */
inline float float_of(double d)
{
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (std::isnan(d)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (std::fabs(d) >= 0x1.ffffffp127) {
        return d > 0 ? infinity : -infinity;
    }
    return static_cast<float>(d);
}

/* Math.nextDown() of a float as RandomSupport writes it, its bits less one,
 * which for a bound at or below 0 is no neighbour below it. */
inline float float_below(float bound)
{
    int32_t bits;
    memcpy(&bits, &bound, sizeof bits);
    bits = static_cast<int32_t>(static_cast<uint32_t>(bits) - 1);
    float f;
    memcpy(&f, &bits, sizeof f);
    return f;
}

/* boundedNextDouble(bound) and boundedNextDouble(origin, bound), bound_fits
 * and range_fits: a product that rounds up to the bound becomes the double
 * below it (towards origin). */
inline double next_double_below(uint64_t &x, double bound)
{
    double r = next_double(x) * bound;
    return r >= bound ? std::nextafter(bound, -std::numeric_limits<double>::infinity()) : r;
}

inline double next_double_between(uint64_t &x, double origin, double bound)
{
    double r = next_double(x) * (bound - origin) + origin;
    return r >= bound ? std::nextafter(bound, origin) : r;
}

/* boundedNextFloat(bound) and boundedNextFloat(origin, bound), in float
 * arithmetic. */
inline float next_float_below(uint64_t &x, float bound)
{
    float r = next_float(x) * bound;
    return r >= bound ? float_below(bound) : r;
}

inline float next_float_between(uint64_t &x, float origin, float bound)
{
    float r = next_float(x) * (bound - origin) + origin;
    return r >= bound ? float_below(bound) : r;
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
