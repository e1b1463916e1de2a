/* NumPy's choice() from a population of n with weights p, which RandomState
 * and Generator share (NumPy 1.24), over plain arrays of doubles: how NumPy
 * checks the weights, the cumulative weights that a uniform is looked up in,
 * and the rounds that draw without replacement. Each uniform is the bit
 * generator's double in [0, 1), from uniform(). */
#ifndef VESK_NUMPY_CHOICE_H
#define VESK_NUMPY_CHOICE_H

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace vesk::numpy {

/* What NumPy refuses in weights, in the order it looks: a NaN in their sum,
 * a negative weight, a sum further from 1 than sqrt(DBL_EPSILON). */
enum class weights_fault { none, nan, negative, sum };

/* NumPy's kahan_sum, of n >= 1 values. */
inline double kahan_sum(const double *p, size_t n)
{
    double sum = p[0];
    double c = 0.0;
    for (size_t i = 1; i < n; i++) {
        double y = p[i] - c;
        double t = sum + y;
        c = (t - sum) - y;
        sum = t;
    }
    return sum;
}

inline weights_fault check_weights(const double *p, size_t n)
{
    constexpr double tolerance = 0x1p-26; /* sqrt(DBL_EPSILON) */
    double sum = n ? kahan_sum(p, n) : 0.0;
    if (std::isnan(sum)) {
        return weights_fault::nan;
    }
    for (size_t i = 0; i < n; i++) {
        if (p[i] < 0) {
            return weights_fault::negative;
        }
    }
    return std::fabs(sum - 1.0) > tolerance ? weights_fault::sum : weights_fault::none;
}

inline size_t count_positive(const double *p, size_t n)
{
    size_t count = 0;
    for (size_t i = 0; i < n; i++) {
        count += p[i] > 0;
    }
    return count;
}

/* cdf = cumsum(p) / its last value, n >= 1. */
inline void cumulative(const double *p, size_t n, double *cdf)
{
    cdf[0] = p[0];
    for (size_t i = 1; i < n; i++) {
        cdf[i] = cdf[i - 1] + p[i];
    }
    double last = cdf[n - 1];
    for (size_t i = 0; i < n; i++) {
        cdf[i] /= last;
    }
}

/* searchsorted(cdf, u, side='right'): the first index whose value is above
 * u. The last value is 1 and u below it, so the index is below n; it is
 * kept there whatever the values. */
inline size_t search_right(const double *cdf, size_t n, double u)
{
    size_t low = 0, high = n;
    while (low < high) {
        size_t mid = low + (high - low) / 2;
        if (u < cdf[mid]) {
            high = mid;
        } else {
            low = mid + 1;
        }
    }
    return low < n ? low : n - 1;
}

/* size distinct indices of the n weights p (at least size of them
 * positive), into found, as NumPy draws them without replacement: rounds
 * of one uniform for each index still missing, each looked up in the
 * weights of the indices not found yet; the new ones are kept in the order
 * they came. p is changed (weights found become 0); cdf holds n values,
 * batch size, taken n flags, all false. A round keeps at least one new
 * index: at most size rounds. */
template <typename Uniform>
inline void distinct_weighted(double *p, size_t n, size_t size, uint64_t *found, double *cdf, double *batch,
                              bool *taken, Uniform uniform)
{
    size_t have = 0;
    while (have < size) {
        size_t want = size - have;
        for (size_t k = 0; k < want; k++) {
            batch[k] = uniform();
        }
        cumulative(p, n, cdf);
        size_t before = have;
        for (size_t k = 0; k < want; k++) {
            size_t i = search_right(cdf, n, batch[k]);
            if (!taken[i]) {
                taken[i] = true;
                found[have++] = i;
            }
        }
        for (size_t k = before; k < have; k++) {
            p[found[k]] = 0.0;
        }
    }
}

} // namespace vesk::numpy

#endif
