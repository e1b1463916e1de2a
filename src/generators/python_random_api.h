/* The methods of CPython's random.Random (Lib/random.py of Python 3.11) over
 * its generator (generators/python_random_core.h), with Python's draws and
 * Python's order of checks: where Python raises before drawing, nothing is
 * drawn; where it draws first, the same draws are taken before the error.
 *
 *   - Integers: randrange() and randint() are randbelow() of the number of
 *     values; getrandbits(k) and randbytes(n) fill 32-bit words from the
 *     lowest, the last shifted right to the bits left.
 *   - Sequences, as positions in them: choice() is randbelow(n); choices()
 *     floor(random() * n), or with weights the bisection of random() *
 *     total over the cumulative weights, which Python sums exactly while
 *     they are ints; sample() takes the pool of what is left or the set of
 *     what is taken, as Python chooses between them.
 *   - Distributions take random() as a parameter and compute in Python's
 *     float arithmetic: the same C library functions (log, exp, sqrt, cos,
 *     sin, acos, pow), and an error where Python raises one instead of
 *     giving an infinity or a NaN.
 *
 * Nothing here knows PHP: a method reads its arguments into these values,
 * runs the algorithm and turns what Python raised into PHP's exception. */
#ifndef VESK_PYTHON_RANDOM_API_H
#define VESK_PYTHON_RANDOM_API_H

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "generators/python_random_core.h"

namespace vesk::python_random {

using int128 = __int128;

/* What Python raises where an algorithm stops. */
enum class raised : uint8_t {
    none,
    /* Python's float arithmetic and its math module */
    float_division,         /* ZeroDivisionError */
    zero_to_negative_power, /* ZeroDivisionError */
    math_domain,            /* ValueError */
    math_range,             /* OverflowError */
    power_range,            /* OverflowError, from errno ERANGE */
    /* random.Random's own checks */
    empty_sequence,         /* IndexError of choice() */
    list_index,             /* IndexError of an empty population's item or weights */
    pop_empty,              /* IndexError of counts for an empty population */
    sample_size,            /* ValueError */
    counts_length,          /* ValueError */
    counts_not_integers,    /* TypeError */
    counts_total,           /* ValueError */
    counts_overflow,        /* OverflowError: a total past 2^63 - 1 is no length of a range */
    weights_length,         /* ValueError */
    weights_both,           /* TypeError */
    weights_total,          /* ValueError */
    weights_infinite,       /* ValueError */
    negative_bits,          /* ValueError of getrandbits() and randbytes() */
    missing_stop,           /* TypeError of randrange() */
    empty_range,            /* ValueError of randrange() without a stop or with a step */
    empty_unit_range,       /* ValueError of randrange() with step 1: names start, stop, width */
    zero_step,              /* ValueError of randrange() */
    gamma_parameters,       /* ValueError of gammavariate() */
    /* Where Python's loop never ends, vesk refuses the parameter. */
    endless_gamma,          /* ValueError: alpha NaN, or so large that 2 * alpha - 1 overflows */
    endless_vonmises,       /* ValueError: kappa NaN */
};

/* A float, or what Python raised instead. */
struct real {
    double value;
    raised error = raised::none;
};

/* --- Python's float arithmetic ------------------------------------------ */

/* a / b: Python raises on a zero divisor, NaN divided by zero included. */
inline real divide(double a, double b)
{
    if (b == 0.0) {
        return {0.0, raised::float_division};
    }
    return {a / b};
}

/* A math module function's result r of x: a NaN of a number is a domain
 * error; an infinity of a finite x is a range error where the function can
 * overflow (exp), a domain error where it has a pole (log(0)). The C
 * library's errno adds nothing to these for the functions used here: it
 * only reports an underflow, which Python ignores. */
inline real math_result(double x, double r, bool can_overflow)
{
    if (std::isnan(r) && !std::isnan(x)) {
        return {r, raised::math_domain};
    }
    if (std::isinf(r) && std::isfinite(x)) {
        return {r, can_overflow ? raised::math_range : raised::math_domain};
    }
    return {r};
}

inline real math_log(double x) { return math_result(x, std::log(x), false); }
inline real math_exp(double x) { return math_result(x, std::exp(x), true); }
inline real math_sqrt(double x) { return math_result(x, std::sqrt(x), false); }
inline real math_cos(double x) { return math_result(x, std::cos(x), false); }
inline real math_acos(double x) { return math_result(x, std::acos(x), false); }

inline bool is_odd_integer(double w)
{
    return std::fmod(std::fabs(w), 2.0) == 1.0;
}

/* v ** w for v >= 0 (or -0.0, or NaN), as Python's float power: its own
 * special cases, then the C library's pow, whose overflow raises. Python's
 * algorithms here never raise a negative number to a power. */
inline real power(double v, double w)
{
    if (w == 0.0) {
        return {1.0};
    }
    if (std::isnan(v)) {
        return {v};
    }
    if (std::isnan(w)) {
        return {v == 1.0 ? 1.0 : w};
    }
    if (std::isinf(w)) {
        double a = std::fabs(v);
        if (a == 1.0) {
            return {1.0};
        }
        return {(w > 0.0) == (a > 1.0) ? std::fabs(w) : 0.0};
    }
    if (std::isinf(v)) {
        return {w > 0.0 ? v : 0.0};
    }
    if (v == 0.0) {
        if (w < 0.0) {
            return {0.0, raised::zero_to_negative_power};
        }
        return {is_odd_integer(w) ? v : 0.0};
    }
    if (v == 1.0) {
        return {1.0};
    }
    double x = std::pow(v, w);
    if (std::isinf(x)) {
        return {x, raised::power_range};
    }
    return {x};
}

/* x % TWOPI: the remainder with the sign of the divisor. */
inline double modulo(double x, double divisor)
{
    double m = std::fmod(x, divisor);
    if (m != 0.0) {
        return (divisor < 0) != (m < 0) ? m + divisor : m;
    }
    return std::copysign(0.0, divisor);
}

constexpr double PI = 3.141592653589793;
constexpr double TWOPI = 2.0 * PI;
constexpr double E = 2.718281828459045;

/* The constants random.py computes when it is imported, with the C library's
 * exp, log and sqrt at run time, not folded by the compiler. */
struct module_constants {
    double nv_magicconst; /* 4 * exp(-0.5) / sqrt(2.0) */
    double log4;          /* log(4.0) */
    double sg_magicconst; /* 1.0 + log(4.5) */
};

inline const module_constants &constants()
{
    static const module_constants c = [] {
        volatile double minus_half = -0.5, two = 2.0, four = 4.0, four_and_half = 4.5;
        return module_constants{4 * std::exp(minus_half) / std::sqrt(two), std::log(four),
                                1.0 + std::log(four_and_half)};
    }();
    return c;
}

/* --- Integers and bytes --------------------------------------------------- */

/* getrandbits(k), 0 <= k <= 64 (k = 0 draws nothing). */
template <typename Draw32>
inline uint64_t getrandbits_of(unsigned k, Draw32 draw)
{
    if (k == 0) {
        return 0;
    }
    if (k <= 32) {
        return draw() >> (32 - k);
    }
    return getrandbits(k, draw);
}

/* randbytes(n): getrandbits(8n) as n little-endian bytes, a draw's four
 * bytes at a time. */
template <typename Draw32>
inline void randbytes(unsigned char *out, size_t n, Draw32 draw)
{
    size_t at = 0;
    for (; n - at >= 4; at += 4) {
        uint32_t w = draw();
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        w = __builtin_bswap32(w);
#endif
        memcpy(out + at, &w, 4);
    }
    if (at < n) {
        unsigned bits = static_cast<unsigned>(n - at) * 8;
        uint32_t w = draw() >> (32 - bits);
        for (unsigned b = 0; at < n; at++, b++) {
            out[at] = static_cast<unsigned char>(w >> (8 * b));
        }
    }
}

/* What randrange(start, stop, step) draws: start + step * randbelow(n),
 * n = span + 1 values, or what Python raises, and for the message of an
 * empty range with step 1, its start, stop and width. */
struct range_plan {
    raised error;
    int128 start, step;
    uint64_t span;
    int128 stop, width;
};

/* Python's floor division. */
inline int128 floor_divide(int128 a, int128 b)
{
    int128 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

/* randrange(start), stop absent; then randrange(start, stop, step), stop
 * within 2^64 of start (randint's b + 1 may pass PHP_INT_MAX). */
inline range_plan randrange_plan(int128 start, bool has_stop, int128 stop, int128 step)
{
    range_plan p{raised::none, start, 1, 0, stop, 0};
    if (!has_stop) {
        if (step != 1) {
            p.error = raised::missing_stop;
        } else if (start > 0) {
            p.span = static_cast<uint64_t>(start - 1);
            p.start = 0;
        } else {
            p.error = raised::empty_range;
        }
        return p;
    }
    p.width = stop - start;
    if (step == 1) {
        if (p.width > 0) {
            p.span = static_cast<uint64_t>(p.width - 1);
        } else {
            p.error = raised::empty_unit_range;
        }
        return p;
    }
    int128 n;
    if (step > 0) {
        n = floor_divide(p.width + step - 1, step);
    } else if (step < 0) {
        n = floor_divide(p.width + step + 1, step);
    } else {
        p.error = raised::zero_step;
        return p;
    }
    if (n <= 0) {
        p.error = raised::empty_range;
        return p;
    }
    p.step = step;
    p.span = static_cast<uint64_t>(n - 1);
    return p;
}

template <typename Draws>
inline int64_t randrange(const range_plan &p, Draws draws)
{
    int128 r = static_cast<int128>(randbelow(p.span, draws));
    return static_cast<int64_t>(p.start + p.step * r);
}

/* The decimal digits of v, as Python prints an int, into out (41 bytes). */
inline const char *decimal(int128 v, char *out)
{
    char *p = out + 40;
    *p = '\0';
    unsigned __int128 m = v < 0 ? 0 - static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v);
    do {
        *--p = static_cast<char>('0' + static_cast<int>(m % 10));
        m /= 10;
    } while (m);
    if (v < 0) {
        *--p = '-';
    }
    return p;
}

/* --- Sequences ------------------------------------------------------------ */

/* choices() without weights: floor(random() * n), n > 0, as a float. */
template <typename Random>
inline uint32_t choices_position(double n, Random random)
{
    return static_cast<uint32_t>(std::floor(random() * n));
}

/* float(n): an int rounded to the nearest float, ties to even. */
inline double nearest_float(int128 n)
{
    return n >= INT64_MIN && n <= INT64_MAX ? static_cast<double>(static_cast<int64_t>(n)) : static_cast<double>(n);
}

/* The least float at or above the int n: a float x is below n exactly when
 * it is below that float, so that a bisection compares floats only, as
 * Python compares a float with an int, exactly. */
inline double float_at_or_above(int128 n)
{
    constexpr int64_t exact = int64_t{1} << 53;
    if (n >= -exact && n <= exact) {
        return static_cast<double>(static_cast<int64_t>(n));
    }
    double d = nearest_float(n);
    return static_cast<int128>(d) < n ? std::nextafter(d, INFINITY) : d;
}

/* itertools.accumulate() of weights, one at a time: ints summed exactly
 * (a population's stays below 2^96), a float once one is met. */
class weight_sum {
public:
    void add(int64_t w)
    {
        if (is_float) {
            real += static_cast<double>(w);
        } else {
            whole += w;
        }
    }
    void add(double w)
    {
        real = (is_float ? real : nearest_float(whole)) + w;
        is_float = true;
    }
    /* float(sum) */
    double value() const { return is_float ? real : nearest_float(whole); }
    /* What a float compares against, as against the sum. */
    double threshold() const { return is_float ? real : float_at_or_above(whole); }

private:
    int128 whole = 0;
    double real = 0.0;
    bool is_float = false;
};

/* total = cum_weights[-1] + 0.0 of the n cumulative weights, the last being
 * last (the float of it), and whether Python goes on with it. */
inline raised weights_total(uint32_t n, double last, double &total)
{
    if (n == 0) {
        return raised::list_index;
    }
    total = last + 0.0;
    if (total <= 0.0) {
        return raised::weights_total;
    }
    if (!std::isfinite(total)) {
        return raised::weights_infinite;
    }
    return raised::none;
}

/* bisect.bisect_right(a, x, lo, hi), x_less_than_item(i) telling x <
 * a[i]. Both ends move by selection, not by a branch, which the random x
 * would mispredict half the time. */
template <typename Less>
inline uint64_t bisect_right(uint64_t lo, uint64_t hi, Less x_less_than_item)
{
    while (lo < hi) {
        uint64_t mid = (lo + hi) / 2;
        bool less = x_less_than_item(mid);
        hi = less ? mid : hi;
        lo = less ? lo : mid + 1;
    }
    return lo;
}

/* choices() with cumulative weights of n > 0, as their thresholds (what a
 * float compares against): bisect(cum_weights, random() * total, 0, n - 1). */
template <typename Random>
inline uint32_t choices_weighted_position(const double *thresholds, uint32_t n, double total, Random random)
{
    double x = random() * total;
    return static_cast<uint32_t>(bisect_right(0, n - 1, [thresholds, x](uint64_t i) { return x < thresholds[i]; }));
}

/* sample(population, k)'s refusal of k, 0 <= k <= n. */
inline raised sample_size(uint64_t n, int64_t k)
{
    return k < 0 || static_cast<uint64_t>(k) > n ? raised::sample_size : raised::none;
}

/* Whether sample() keeps the pool of what is left, a list of n, rather than
 * the set of what is taken, where the list is the smaller: n <= setsize =
 * 21, plus 4 ** ceil(log(3k, 4)) for k > 5 (math.log with a base divides the
 * C library's logarithms). k <= 2^31. */
inline bool sample_uses_pool(uint64_t n, uint64_t k)
{
    uint64_t setsize = 21;
    if (k > 5) {
        double exponent = std::ceil(std::log(static_cast<double>(k * 3)) / constants().log4);
        setsize += uint64_t{1} << (2 * static_cast<unsigned>(exponent));
    }
    return n <= setsize;
}

/* The draws of sample(range(n), k), one position at a time: from the pool
 * of the positions left, or again until one not yet taken, below(m) being
 * randbelow(m). The scratch memory is slots(n, k, pool) positions, which
 * the constructor fills. */
class sampler {
public:
    static size_t slots(uint64_t n, uint64_t k, bool pool) { return pool ? static_cast<size_t>(n) : table_size(k); }

    sampler(uint64_t n, uint64_t k, bool pool, uint64_t *scratch)
        : n(n), taken(0), pool(pool), mask(pool ? 0 : table_size(k) - 1),
          shift(64 - static_cast<unsigned>(__builtin_popcountll(mask))), scratch(scratch)
    {
        if (pool) {
            for (uint64_t i = 0; i < n; i++) {
                scratch[i] = i;
            }
        } else {
            memset(scratch, 0, table_size(k) * sizeof *scratch);
        }
    }

    template <typename Below>
    uint64_t next(Below below)
    {
        if (pool) {
            uint64_t left = n - taken++;
            uint64_t j = below(left);
            uint64_t picked = scratch[j];
            scratch[j] = scratch[left - 1];
            return picked;
        }
        for (;;) {
            uint64_t j = below(n);
            if (insert(j)) {
                return j;
            }
        }
    }

private:
    /* A power of two at least twice k: the set stays at most half full. */
    static size_t table_size(uint64_t k)
    {
        size_t size = 2;
        while (size < 2 * k) {
            size *= 2;
        }
        return size;
    }

    /* Adds j, kept as j + 1 (0 is a free slot); false where it was there. */
    bool insert(uint64_t j)
    {
        /* Fibonacci hashing: the top bits of j times 2^64 / phi. */
        for (size_t at = static_cast<size_t>((j * 0x9E3779B97F4A7C15u) >> shift);; at = (at + 1) & mask) {
            if (scratch[at] == 0) {
                scratch[at] = j + 1;
                return true;
            }
            if (scratch[at] == j + 1) {
                return false;
            }
        }
    }

    uint64_t n;
    uint64_t taken;
    bool pool;
    size_t mask;
    unsigned shift; /* 64 less the bits of a slot's index */
    uint64_t *scratch;
};

/* sample(population, k, counts=counts): the cumulative counts cum of the n
 * > 0 values, summed exactly, and their total, which Python takes as the
 * length of range(total). */
inline raised counts_total(const int128 *cum, uint32_t n, uint64_t &total)
{
    int128 t = cum[n - 1];
    if (t <= 0) {
        return raised::counts_total;
    }
    if (t > INT64_MAX) {
        return raised::counts_overflow;
    }
    total = static_cast<uint64_t>(t);
    return raised::none;
}

/* A position s of range(total) is the population's bisect(cum, s) over its
 * first n - 1 cumulative counts. */
inline uint32_t counts_position(const int128 *cum, uint32_t n, uint64_t s)
{
    int128 x = s;
    return static_cast<uint32_t>(bisect_right(0, n - 1, [cum, x](uint64_t i) { return x < cum[i]; }));
}

/* --- Distributions ---------------------------------------------------------- */

template <typename Random>
inline double uniform(double a, double b, Random random)
{
    return a + (b - a) * random();
}

/* triangular(low, high, mode); has_mode false for mode=None. */
template <typename Random>
inline real triangular(double low, double high, bool has_mode, double mode, Random random)
{
    double u = random();
    double c = 0.5;
    if (has_mode) {
        real q = divide(mode - low, high - low);
        if (q.error != raised::none) {
            return {low};
        }
        c = q.value;
    }
    if (u > c) {
        u = 1.0 - u;
        c = 1.0 - c;
        double swap = low;
        low = high;
        high = swap;
    }
    real root = math_sqrt(u * c);
    return {low + (high - low) * root.value, root.error};
}

/* normalvariate(): Kinderman and Monahan's ratio of uniforms. */
template <typename Random>
inline double normalvariate(double mu, double sigma, Random random)
{
    double nv_magicconst = constants().nv_magicconst;
    double z;
    for (;;) {
        double u1 = random();
        double u2 = 1.0 - random();
        z = nv_magicconst * (u1 - 0.5) / u2;
        double zz = z * z / 4.0;
        if (zz <= -std::log(u2)) {
            break;
        }
    }
    return mu + z * sigma;
}

/* gauss(): Box and Muller's pair, the second kept for the next call. */
template <typename Random>
inline double gauss(double mu, double sigma, bool &has_next, double &next, Random random)
{
    double z;
    if (has_next) {
        z = next;
        has_next = false;
    } else {
        double x2pi = random() * TWOPI;
        double g2rad = std::sqrt(-2.0 * std::log(1.0 - random()));
        z = std::cos(x2pi) * g2rad;
        next = std::sin(x2pi) * g2rad;
        has_next = true;
    }
    return mu + z * sigma;
}

template <typename Random>
inline real lognormvariate(double mu, double sigma, Random random)
{
    return math_exp(normalvariate(mu, sigma, random));
}

template <typename Random>
inline real expovariate(double lambd, Random random)
{
    return divide(-std::log(1.0 - random()), lambd);
}

/* vonmisesvariate(): Fisher's algorithm (Statistical Analysis of Circular
 * Data, 1993). */
template <typename Random>
inline real vonmisesvariate(double mu, double kappa, Random random)
{
    if (kappa <= 1e-6) {
        return {TWOPI * random()};
    }
    if (std::isnan(kappa)) {
        return {0.0, raised::endless_vonmises};
    }
    double s = 0.5 / kappa;
    double r = s + std::sqrt(1.0 + s * s);
    double z;
    for (;;) {
        double u1 = random();
        z = std::cos(PI * u1);
        real d = divide(z, r + z);
        if (d.error != raised::none) {
            return d;
        }
        double u2 = random();
        if (u2 < 1.0 - d.value * d.value || u2 <= (1.0 - d.value) * std::exp(d.value)) {
            break;
        }
    }
    double q = 1.0 / r;
    real f = divide(q + z, 1.0 + q * z);
    if (f.error != raised::none) {
        return f;
    }
    double u3 = random();
    real angle = math_acos(f.value);
    if (angle.error != raised::none) {
        return angle;
    }
    return {modulo(u3 > 0.5 ? mu + angle.value : mu - angle.value, TWOPI)};
}

/* gammavariate(): Cheng's algorithm (1977) above alpha 1, algorithm GS of
 * Kennedy and Gentle below it. */
template <typename Random>
inline real gammavariate(double alpha, double beta, Random random)
{
    if (alpha <= 0.0 || beta <= 0.0) {
        return {0.0, raised::gamma_parameters};
    }
    if (std::isnan(alpha) || std::isinf(2.0 * alpha - 1.0)) {
        return {0.0, raised::endless_gamma};
    }
    if (alpha > 1.0) {
        const module_constants &c = constants();
        double ainv = std::sqrt(2.0 * alpha - 1.0);
        double bbb = alpha - c.log4;
        double ccc = alpha + ainv;
        for (;;) {
            double u1 = random();
            if (!(1e-7 < u1 && u1 < 0.9999999)) {
                continue;
            }
            double u2 = 1.0 - random();
            double v = std::log(u1 / (1.0 - u1)) / ainv;
            double x = alpha * std::exp(v);
            double z = u1 * u1 * u2;
            double r = bbb + ccc * v - x;
            if (r + c.sg_magicconst - 4.5 * z >= 0.0 || r >= std::log(z)) {
                return {x * beta};
            }
        }
    }
    if (alpha == 1.0) {
        return {-std::log(1.0 - random()) * beta};
    }
    /* Python computes these in every round; they are the same each time. */
    double b = (E + alpha) / E;
    double inverse = 1.0 / alpha;
    double alpha_less_one = alpha - 1.0;
    double x;
    for (;;) {
        double u = random();
        double p = b * u;
        real xp;
        if (p <= 1.0) {
            xp = power(p, inverse);
        } else {
            xp = math_log((b - p) / alpha);
            xp.value = -xp.value;
        }
        if (xp.error != raised::none) {
            return xp;
        }
        x = xp.value;
        double u1 = random();
        if (p > 1.0) {
            real bound = power(x, alpha_less_one);
            if (bound.error != raised::none) {
                return bound;
            }
            if (u1 <= bound.value) {
                break;
            }
        } else if (u1 <= std::exp(-x)) {
            break;
        }
    }
    return {x * beta};
}

template <typename Random>
inline real betavariate(double alpha, double beta, Random random)
{
    real y = gammavariate(alpha, 1.0, random);
    if (y.error != raised::none || y.value == 0.0) {
        return {0.0, y.error};
    }
    real other = gammavariate(beta, 1.0, random);
    if (other.error != raised::none) {
        return other;
    }
    return divide(y.value, y.value + other.value);
}

template <typename Random>
inline real paretovariate(double alpha, Random random)
{
    double u = 1.0 - random();
    real exponent = divide(-1.0, alpha);
    if (exponent.error != raised::none) {
        return exponent;
    }
    return power(u, exponent.value);
}

template <typename Random>
inline real weibullvariate(double alpha, double beta, Random random)
{
    double u = 1.0 - random();
    double base = -std::log(u);
    real exponent = divide(1.0, beta);
    if (exponent.error != raised::none) {
        return exponent;
    }
    real p = power(base, exponent.value);
    return {alpha * p.value, p.error};
}

} // namespace vesk::python_random

#endif
