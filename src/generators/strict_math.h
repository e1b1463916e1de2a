/* Java's StrictMath.log: fdlibm 5.3's __ieee754_log, which the JDK's
 * StrictMath calls, so that its results are the same bits on every machine.
 * Written from the algorithm fdlibm describes: x = 2^k (1 + f) with
 * sqrt(2)/2 < 1 + f < sqrt(2); s = f / (2 + f); log(1 + f) = 2s + s R(s^2)
 * with R a polynomial of degree 7 in s^2 (a Remez fit, error below
 * 2^-58.45); log(x) = k ln2_hi + (f - (hfsq - (s (hfsq + R) + k ln2_lo))),
 * hfsq = f^2 / 2, where k ln2_hi is exact for |k| < 2000. Every operation is
 * one IEEE double operation in fdlibm's order; the module is built with
 * -ffp-contract=off, so that no multiply and add fuses into one rounding
 * (GCC would on arm64 and s390x). StrictMath.sqrt is IEEE's correctly
 * rounded square root, std::sqrt on every machine. */
#ifndef VESK_STRICT_MATH_H
#define VESK_STRICT_MATH_H

#include <cstdint>
#include <cstring>
#include <limits>

namespace vesk::strict_math {

namespace detail {

inline uint64_t bits(double x)
{
    uint64_t b;
    memcpy(&b, &x, sizeof b);
    return b;
}

/* The high word, signed as fdlibm's __HI(x). */
inline int32_t high_word(double x)
{
    return static_cast<int32_t>(static_cast<uint32_t>(bits(x) >> 32));
}

inline double with_high_word(double x, int32_t high)
{
    uint64_t b = (uint64_t{static_cast<uint32_t>(high)} << 32) | (bits(x) & 0xFFFFFFFFu);
    double d;
    memcpy(&d, &b, sizeof d);
    return d;
}

constexpr double ln2_hi = 0x1.62e42feep-1;        /* 3fe62e42 fee00000 */
constexpr double ln2_lo = 0x1.a39ef35793c76p-33;  /* 3dea39ef 35793c76 */
constexpr double two54 = 0x1p54;
constexpr double one_third = 0x1.5555555555555p-2;
constexpr double Lg1 = 0x1.5555555555593p-1;      /* 3fe55555 55555593 */
constexpr double Lg2 = 0x1.999999997fa04p-2;      /* 3fd99999 9997fa04 */
constexpr double Lg3 = 0x1.2492494229359p-2;      /* 3fd24924 94229359 */
constexpr double Lg4 = 0x1.c71c51d8e78afp-3;      /* 3fcc71c5 1d8e78af */
constexpr double Lg5 = 0x1.7466496cb03dep-3;      /* 3fc74664 96cb03de */
constexpr double Lg6 = 0x1.39a09d078c69fp-3;      /* 3fc39a09 d078c69f */
constexpr double Lg7 = 0x1.2f112df3e5244p-3;      /* 3fc2f112 df3e5244 */

} // namespace detail

/* StrictMath.log(x): -infinity for +-0, NaN below 0 and for NaN, x for
 * +infinity. Inlined where it is called: its chain of operations is most of
 * a Gaussian's time, and a call would save and restore around it. */
[[gnu::always_inline]] inline double log(double x)
{
    using namespace detail;
    int32_t hx = high_word(x);
    int k = 0;
    if (hx < 0x00100000) { /* below 2^-1022, negative or zero */
        if ((bits(x) & ~(uint64_t{1} << 63)) == 0) {
            return -std::numeric_limits<double>::infinity();
        }
        if (hx < 0) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        k -= 54; /* subnormal: scaled into the normal range */
        x *= two54;
        hx = high_word(x);
    }
    if (hx >= 0x7ff00000) { /* infinity or NaN */
        return x + x;
    }
    k += (hx >> 20) - 1023;
    hx &= 0x000fffff;
    /* x, or x / 2 where its mantissa is at least sqrt(2), into [sqrt(2)/2, sqrt(2)) */
    int32_t i = (hx + 0x95f64) & 0x100000;
    x = with_high_word(x, hx | (i ^ 0x3ff00000));
    k += i >> 20;
    double f = x - 1.0;
    if ((0x000fffff & (2 + hx)) < 3) { /* |f| < 2^-20 */
        if (f == 0.0) {
            if (k == 0) {
                return 0.0;
            }
            double dk = k;
            return dk * ln2_hi + dk * ln2_lo;
        }
        double R = f * f * (0.5 - one_third * f);
        if (k == 0) {
            return f - R;
        }
        double dk = k;
        return dk * ln2_hi - ((R - dk * ln2_lo) - f);
    }
    double s = f / (2.0 + f);
    double dk = k;
    double z = s * s;
    double w = z * z;
    double t1 = w * (Lg2 + w * (Lg4 + w * Lg6));
    double t2 = z * (Lg1 + w * (Lg3 + w * (Lg5 + w * Lg7)));
    double R = t2 + t1;
    /* a mantissa from 1.38 to 1.42, next to sqrt(2), where |f| is largest:
     * the more accurate form */
    if (((hx - 0x6147a) | (0x6b851 - hx)) > 0) {
        double hfsq = 0.5 * f * f;
        if (k == 0) {
            return f - (hfsq - s * (hfsq + R));
        }
        return dk * ln2_hi - ((hfsq - (s * (hfsq + R) + dk * ln2_lo)) - f);
    }
    if (k == 0) {
        return f - s * (f - R);
    }
    return dk * ln2_hi - ((s * (f - R) - dk * ln2_lo) - f);
}

} // namespace vesk::strict_math

#endif
