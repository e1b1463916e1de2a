/* NumPy's distributions over a uniform draw, as its C library computes them
 * (numpy/random/src/distributions, NumPy 1.24), for NumPyRandomState and any
 * other bit generator that NumPy drives the same way. Each takes its draws
 * from a draw source, passed by value:
 *
 *   struct Draws {
 *       double next_double();   // in [0, 1), the bit generator's own
 *       uint32_t next_uint32();
 *       uint64_t next_uint64();
 *   };
 *
 * Every operation stands in NumPy's order and precision, the libm calls
 * included (log, exp, sqrt, floor), so a value is NumPy's bit for bit where
 * the C library gives the same log and exp. A double turns into an integer
 * as x86-64 turns it (to_int64), so that the values, rejections included,
 * are those of NumPy on x86-64 on every machine.
 *
 * Shared by RandomState and Generator: loggam(), poisson(), the binomial's
 * inversion and BTPE. RandomState's own (legacy) algorithms: the polar
 * Gaussian with its kept value, the exponential by inversion and the
 * binomial's dispatch, which draws for n = 0 and p = 0 as well. */
#ifndef VESK_NUMPY_DISTRIBUTIONS_H
#define VESK_NUMPY_DISTRIBUTIONS_H

#include <cmath>
#include <cstdint>

#include "generators/polar_gaussian.h"

namespace vesk::numpy {

/* (int64_t) x as x86-64 computes it: truncation, and INT64_MIN for NaN and
 * for what int64_t cannot hold (where C leaves the conversion undefined). */
inline int64_t to_int64(double x)
{
    if (!(x >= -0x1p63 && x < 0x1p63)) {
        return INT64_MIN;
    }
    return static_cast<int64_t>(x);
}

/* Integer arithmetic that C writes in int64_t and that may overflow near
 * INT64_MAX: wrapped, as x86-64 computes it. */
inline int64_t wrap_add(int64_t a, int64_t b)
{
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

inline int64_t wrap_sub(int64_t a, int64_t b)
{
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}

inline int64_t wrap_mul(int64_t a, int64_t b)
{
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

/* log(Gamma(x)) for x > 0, by Stirling's series with the recurrence below 7
 * (SPECFUN, Zhang and Jin, 1996), as NumPy's random_loggam. */
inline double loggam(double x)
{
    static constexpr double a[10] = {8.333333333333333e-02, -2.777777777777778e-03, 7.936507936507937e-04,
                                     -5.952380952380952e-04, 8.417508417508418e-04, -1.917526917526918e-03,
                                     6.410256410256410e-03, -2.955065359477124e-02, 1.796443723688307e-01,
                                     -1.39243221690590e+00};
    constexpr double log_2pi = 1.8378770664093453e+00;
    if (x == 1.0 || x == 2.0) {
        return 0.0;
    }
    int64_t n = x < 7.0 ? to_int64(7 - x) : 0;
    double x0 = x + static_cast<double>(n);
    double x2 = (1.0 / x0) * (1.0 / x0);
    double gl0 = a[9];
    for (int k = 8; k >= 0; k--) {
        gl0 *= x2;
        gl0 += a[k];
    }
    double gl = gl0 / x0 + 0.5 * log_2pi + (x0 - 0.5) * std::log(x0) - x0;
    if (x < 7.0) {
        for (int64_t k = 1; k <= n; k++) {
            gl -= std::log(x0 - 1.0);
            x0 -= 1.0;
        }
    }
    return gl;
}

/* Poisson by multiplication: uniforms multiplied until the product is at
 * most exp(-lam), lam < 10. */
template <typename Draws>
inline int64_t poisson_mult(Draws draws, double lam)
{
    double enlam = std::exp(-lam);
    int64_t x = 0;
    double prod = 1.0;
    for (;;) {
        prod *= draws.next_double();
        if (!(prod > enlam)) {
            return x;
        }
        x++;
    }
}

/* Poisson by transformed rejection with squeeze (PTRS; Hoermann, Insurance:
 * Mathematics and Economics 12, 1993), lam >= 10: two uniforms an attempt. */
template <typename Draws>
inline int64_t poisson_ptrs(Draws draws, double lam)
{
    double slam = std::sqrt(lam);
    double loglam = std::log(lam);
    double b = 0.931 + 2.53 * slam;
    double a = -0.059 + 0.02483 * b;
    double invalpha = 1.1239 + 1.1328 / (b - 3.4);
    double vr = 0.9277 - 3.6224 / (b - 2);
    for (;;) {
        double u = draws.next_double() - 0.5;
        double v = draws.next_double();
        double us = 0.5 - std::fabs(u);
        int64_t k = to_int64(std::floor((2 * a / us + b) * u + lam + 0.43));
        if (us >= 0.07 && v <= vr) {
            return k;
        }
        if (k < 0 || (us < 0.013 && v > us)) {
            continue;
        }
        /* log(v) of v = 0 is -inf, which accepts */
        if (std::log(v) + std::log(invalpha) - std::log(a / (us * us) + b) <=
            -lam + static_cast<double>(k) * loglam - loggam(static_cast<double>(k + 1))) {
            return k;
        }
    }
}

/* random_poisson, lam >= 0 and not NaN: 0 for lam 0, without a draw. */
template <typename Draws>
inline int64_t poisson(Draws draws, double lam)
{
    if (lam >= 10) {
        return poisson_ptrs(draws, lam);
    }
    if (lam == 0) {
        return 0;
    }
    return poisson_mult(draws, lam);
}

/* The largest lam RandomState.poisson() takes: 2^63 - 10 sqrt(2^63), as
 * NumPy computes it in doubles (LEGACY_POISSON_LAM_MAX). */
constexpr double LEGACY_POISSON_LAM_MAX = 0x1.ffffffe3b73a0p+62;

/* Generator.poisson()'s, of int64's maximum where RandomState's is of C's
 * long: the same number where long has 64 bits. */
constexpr double POISSON_LAM_MAX = LEGACY_POISSON_LAM_MAX;

/* The binomial by inversion, p <= 1/2 and n p <= 30: the terms of the
 * distribution subtracted from one uniform until it is used up, starting
 * over with a new one past the bound n p + 10 sqrt(n p q + 1). */
struct binomial_inversion {
    int64_t n;
    double p, q, qn;
    int64_t bound;

    static binomial_inversion of(int64_t n, double p)
    {
        double q = 1.0 - p;
        double np = static_cast<double>(n) * p;
        double top = np + 10.0 * std::sqrt(np * q + 1);
        double dn = static_cast<double>(n);
        return {n, p, q, std::exp(dn * std::log(q)), to_int64(dn < top ? dn : top)};
    }

    template <typename Draws>
    int64_t draw(Draws draws) const
    {
        int64_t x = 0;
        double px = qn;
        double u = draws.next_double();
        while (u > px) {
            x++;
            if (x > bound) {
                x = 0;
                px = qn;
                u = draws.next_double();
            } else {
                u -= px;
                px = (static_cast<double>(n - x + 1) * p * px) / (static_cast<double>(x) * q);
            }
        }
        return x;
    }
};

/* The binomial by BTPE (Kachitvichyanukul and Schmeiser, Communications of
 * the ACM 31, 1988), p <= 1/2 and n p > 30: two uniforms an attempt, over a
 * triangle, two parallelograms and two exponential tails, accepted by
 * explicit evaluation near the mode or by Stirling's bounds away from it. */
struct binomial_btpe {
    int64_t n;
    double p, r, q, fm;
    int64_t m;
    double p1, xm, xl, xr, c, laml, lamr, p2, p3, p4;

    static binomial_btpe of(int64_t n, double p)
    {
        binomial_btpe b;
        double dn = static_cast<double>(n);
        b.n = n;
        b.p = p;
        b.r = p < 1.0 - p ? p : 1.0 - p;
        b.q = 1.0 - b.r;
        b.fm = dn * b.r + b.r;
        b.m = to_int64(std::floor(b.fm));
        b.p1 = std::floor(2.195 * std::sqrt(dn * b.r * b.q) - 4.6 * b.q) + 0.5;
        b.xm = static_cast<double>(b.m) + 0.5;
        b.xl = b.xm - b.p1;
        b.xr = b.xm + b.p1;
        b.c = 0.134 + 20.5 / (15.3 + static_cast<double>(b.m));
        double a = (b.fm - b.xl) / (b.fm - b.xl * b.r);
        b.laml = a * (1.0 + a / 2.0);
        a = (b.xr - b.fm) / (b.xr * b.q);
        b.lamr = a * (1.0 + a / 2.0);
        b.p2 = b.p1 * (1.0 + 2.0 * b.c);
        b.p3 = b.p2 + b.c / b.laml;
        b.p4 = b.p3 + b.c / b.lamr;
        return b;
    }

    /* Stirling's correction term of the final test. */
    static double stirling(double v, double v2)
    {
        return (13680. - (462. - (132. - (99. - 140. / v2) / v2) / v2) / v2) / v / 166320.;
    }

    template <typename Draws>
    int64_t draw(Draws draws) const
    {
        double dn = static_cast<double>(n);
        double dm = static_cast<double>(m);
        for (;;) {
            double nrq = dn * r * q;
            double u = draws.next_double() * p4;
            double v = draws.next_double();
            int64_t y;
            if (u <= p1) { /* the triangle: accepted at once */
                y = to_int64(std::floor(xm - p1 * v + u));
                return p > 0.5 ? wrap_sub(n, y) : y;
            }
            if (u <= p2) { /* the parallelograms */
                double x = xl + (u - p1) / c;
                v = v * c + 1.0 - std::fabs(dm - x + 0.5) / p1;
                if (v > 1.0) {
                    continue;
                }
                y = to_int64(std::floor(x));
            } else if (u <= p3) { /* the left tail */
                y = to_int64(std::floor(xl + std::log(v) / laml));
                if (y < 0 || v == 0.0) {
                    continue;
                }
                v = v * (u - p2) * laml;
            } else { /* the right tail */
                y = to_int64(std::floor(xr - std::log(v) / lamr));
                if (y > n || v == 0.0) {
                    continue;
                }
                v = v * (u - p3) * lamr;
            }
            int64_t k = y > m ? wrap_sub(y, m) : wrap_sub(m, y);
            double dk = static_cast<double>(k);
            if (!(k > 20 && dk < nrq / 2.0 - 1)) {
                /* explicit evaluation: the ratio f(y) / f(m) by the recurrence */
                double s = r / q;
                double a = s * static_cast<double>(wrap_add(n, 1));
                double f = 1.0;
                if (m < y) {
                    for (int64_t i = m + 1; i <= y; i++) {
                        f *= (a / static_cast<double>(i) - s);
                    }
                } else if (m > y) {
                    for (int64_t i = y + 1; i <= m; i++) {
                        f /= (a / static_cast<double>(i) - s);
                    }
                }
                if (v > f) {
                    continue;
                }
            } else {
                /* squeezes on log(f(y) / f(m)), then Stirling's bounds */
                double rho = (dk / nrq) * ((dk * (dk / 3.0 + 0.625) + 0.16666666666666666) / nrq + 0.5);
                double t = static_cast<double>(wrap_mul(0 - k, k)) / (2 * nrq);
                double big_a = std::log(v);
                if (!(big_a < t - rho)) {
                    if (big_a > t + rho) {
                        continue;
                    }
                    double x1 = static_cast<double>(wrap_add(y, 1));
                    double f1 = static_cast<double>(wrap_add(m, 1));
                    double z = static_cast<double>(wrap_sub(wrap_add(n, 1), m));
                    double w = static_cast<double>(wrap_add(wrap_sub(n, y), 1));
                    if (big_a > xm * std::log(f1 / x1) + (static_cast<double>(wrap_sub(n, m)) + 0.5) * std::log(z / w) +
                                    static_cast<double>(wrap_sub(y, m)) * std::log(w * r / (x1 * q)) +
                                    stirling(f1, f1 * f1) + stirling(z, z * z) + stirling(x1, x1 * x1) +
                                    stirling(w, w * w)) {
                        continue;
                    }
                }
            }
            return p > 0.5 ? wrap_sub(n, y) : y;
        }
    }
};

/* A binomial of n >= 0 and p in [0, 1]: the inversion or BTPE over
 * min(p, 1 - p), whichever NumPy takes, and n less the value for p > 1/2.
 * Made once for a call's values, as NumPy keeps the constants of its last
 * (n, p). legacy: RandomState's dispatch, which draws for n = 0 and p = 0
 * too; else Generator's, which returns 0 for them without a draw. */
class binomial {
public:
    binomial(int64_t n, double p, bool legacy) : flip_(p > 0.5), n_(n)
    {
        double low = flip_ ? 1.0 - p : p;
        kind_ = !legacy && (n == 0 || p == 0.0) ? NONE : low * static_cast<double>(n) <= 30.0 ? INVERSION : BTPE;
        if (kind_ == INVERSION) {
            inversion_ = binomial_inversion::of(n, low);
        } else if (kind_ == BTPE) {
            btpe_ = binomial_btpe::of(n, low);
        }
    }

    template <typename Draws>
    int64_t draw(Draws draws) const
    {
        if (kind_ == NONE) {
            return 0;
        }
        int64_t x = kind_ == INVERSION ? inversion_.draw(draws) : btpe_.draw(draws);
        return flip_ ? wrap_sub(n_, x) : x;
    }

private:
    enum { NONE, INVERSION, BTPE } kind_;
    bool flip_;
    int64_t n_;
    union {
        binomial_inversion inversion_;
        binomial_btpe btpe_;
    };
};

/* legacy_gauss: the polar method (generators/polar_gaussian.h) over two
 * uniforms with the C library's log, the first value kept (has_gauss, gauss)
 * for the next call, the second returned. */
template <typename Draws>
inline double legacy_gauss(Draws draws, bool &has_gauss, double &gauss)
{
    if (has_gauss) {
        has_gauss = false;
        double kept = gauss;
        gauss = 0.0;
        return kept;
    }
    polar::gaussians g = polar::draw(
        [&draws] {
            double x1 = 2.0 * draws.next_double() - 1.0;
            double x2 = 2.0 * draws.next_double() - 1.0;
            return polar::point{x1, x2};
        },
        [](double r2) { return std::log(r2); });
    gauss = g.first;
    has_gauss = true;
    return g.second;
}

/* legacy_standard_exponential: -log(1 - U), one uniform. */
template <typename Draws>
inline double legacy_standard_exponential(Draws draws)
{
    return -std::log(1.0 - draws.next_double());
}

/* legacy_exponential: scale times that. A NaN scale is the result as it is,
 * as x86-64's product gives it: a compiler may fold the negation into the
 * product (arm64's fnmul), which would flip the NaN's sign. */
template <typename Draws>
inline double legacy_exponential(Draws draws, double scale)
{
    double e = legacy_standard_exponential(draws);
    return std::isnan(scale) ? scale : scale * e;
}

/* random_uniform: low + range U, range = high - low. */
template <typename Draws>
inline double uniform(Draws draws, double low, double range)
{
    return low + range * draws.next_double();
}

} // namespace vesk::numpy

#endif
