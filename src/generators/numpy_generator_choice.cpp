/* choice() and permutation() of VESK\NumPyGenerator: NumPy's Generator
 * algorithms for every combination of choice()'s arguments, over an int's
 * range or an array's values (keys ignored), with NumPy's checks in its
 * order. The array and p are read into plain values first, so that the
 * sampling runs without the engine. */
#include "generators/numpy_generator.h"

#include <algorithm>
#include <cmath>

#include "common/values.h"
#include "generators/numpy_generator_core.h"

namespace ng = vesk::numpy_generator;

using draws_t = vesk_numpy_generator_draws;

/* NumPy's kahan_sum(): compensated, from the first term. */
static double vesk_np_kahan_sum(const double *p, uint32_t n)
{
    if (n == 0) {
        return 0.0;
    }
    double sum = p[0], c = 0.0;
    for (uint32_t i = 1; i < n; i++) {
        double y = p[i] - c;
        double t = sum + y;
        c = (t - sum) - y;
        sum = t;
    }
    return sum;
}

/* cdf = p.cumsum(); cdf /= cdf[-1]. */
static void vesk_np_cdf(const double *p, uint32_t n, double *cdf)
{
    double sum = 0.0;
    for (uint32_t i = 0; i < n; i++) {
        sum += p[i];
        cdf[i] = sum;
    }
    double last = cdf[n - 1];
    for (uint32_t i = 0; i < n; i++) {
        cdf[i] /= last;
    }
}

/* cdf.searchsorted(u, side='right'). */
static uint32_t vesk_np_search(const double *cdf, uint32_t n, double u)
{
    return static_cast<uint32_t>(std::upper_bound(cdf, cdf + n, u) - cdf);
}

/* The weights p as doubles, checked as NumPy checks them against a
 * population of pop_size; null, with the error raised, when refused. */
static double *vesk_np_weights(HashTable *ht, int64_t pop_size)
{
    vesk_values values(ht);
    uint32_t d = values.size();
    double *p = static_cast<double *>(safe_emalloc(d, sizeof(double), 0));
    bool negative = false;
    for (uint32_t i = 0; i < d; i++) {
        zval *v = values[i];
        if (Z_TYPE_P(v) == IS_LONG) {
            p[i] = static_cast<double>(Z_LVAL_P(v));
        } else if (Z_TYPE_P(v) == IS_DOUBLE) {
            p[i] = Z_DVAL_P(v);
        } else {
            efree(p);
            vesk_type_error("p must be a list of floats, %s found in it", zend_zval_type_name(v));
            return nullptr;
        }
        negative = negative || p[i] < 0;
    }
    const char *error = nullptr;
    double sum = vesk_np_kahan_sum(p, d);
    if (static_cast<int64_t>(d) != pop_size) {
        error = "a and p must have same size";
    } else if (std::isnan(sum)) {
        error = "probabilities contain NaN";
    } else if (negative) {
        error = "probabilities are not non-negative";
    } else if (std::fabs(sum - 1.0) > std::sqrt(0x1p-52)) {
        error = "probabilities do not sum to 1";
    }
    if (error) {
        efree(p);
        vesk_value_error("%s", error);
        return nullptr;
    }
    return p;
}

/* With replacement, by p: one double a value, looked up in the cdf. */
static void vesk_np_choose_weighted(draws_t draws, const double *p, uint32_t pop, uint32_t size, int64_t *out)
{
    double *cdf = static_cast<double *>(safe_emalloc(pop, sizeof(double), 0));
    vesk_np_cdf(p, pop, cdf);
    for (uint32_t k = 0; k < size; k++) {
        out[k] = vesk_np_search(cdf, pop, draws.next_double());
    }
    efree(cdf);
}

/* Without replacement, by p: rounds of one double for each value still
 * missing, the values taken so far weighted 0, each round's new values
 * kept in the order they first come. */
static void vesk_np_choose_weighted_distinct(draws_t draws, const double *weights, uint32_t pop, uint32_t size,
                                             int64_t *out)
{
    double *p = static_cast<double *>(safe_emalloc(pop, 2 * sizeof(double), 0));
    double *cdf = p + pop;
    memcpy(p, weights, pop * sizeof(double));
    double *x = static_cast<double *>(safe_emalloc(size, sizeof(double), 0));
    bool *seen = static_cast<bool *>(ecalloc(pop, sizeof(bool)));
    for (uint32_t n_uniq = 0; n_uniq < size;) {
        uint32_t want = size - n_uniq;
        for (uint32_t k = 0; k < want; k++) {
            x[k] = draws.next_double();
        }
        for (uint32_t k = 0; k < n_uniq; k++) {
            p[out[k]] = 0;
        }
        vesk_np_cdf(p, pop, cdf);
        uint32_t round = n_uniq;
        for (uint32_t k = 0; k < want; k++) {
            uint32_t index = vesk_np_search(cdf, pop, x[k]);
            if (!seen[index]) {
                seen[index] = true;
                out[n_uniq++] = index;
            }
        }
        for (uint32_t k = round; k < n_uniq; k++) {
            seen[out[k]] = false;
        }
    }
    efree(seen);
    efree(x);
    efree(p);
}

/* Without replacement, uniform: Floyd's algorithm or the tail shuffle, as
 * NumPy chooses between them. */
static void vesk_np_choose_distinct(draws_t draws, uint64_t pop, uint32_t size, bool shuffle, int64_t *out)
{
    uint64_t slots = ng::slots_table::size_for(size);
    bool tail = ng::choice_tail_shuffles(pop, size, shuffle);
    auto *keys = static_cast<uint64_t *>(safe_emalloc(slots, tail ? 2 * sizeof(uint64_t) : sizeof(uint64_t), 0));
    if (tail) {
        ng::choice_tail(draws, pop, size, out, keys);
    } else {
        ng::choice_floyd(draws, pop, size, shuffle, out, keys);
    }
    efree(keys);
}

/* The first pick, or the list of count. */
template <typename Fill>
static void vesk_np_return_picks(zval *return_value, zend_bool scalar, uint32_t count, Fill fill)
{
    if (scalar) {
        fill(return_value, 0);
    } else {
        vesk_return_list(return_value, count, fill);
    }
}

ZEND_NAMED_FUNCTION(vesk_numpy_generator_choice)
{
    zval *a;
    zend_long size = 0;
    zend_bool size_null = 1, replace = 1, shuffle = 1;
    HashTable *p_ht = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 5)
        Z_PARAM_ZVAL(a)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG_EX(size, size_null, 1, 0)
        Z_PARAM_BOOL(replace)
        Z_PARAM_ARRAY_HT_EX(p_ht, 1, 0)
        Z_PARAM_BOOL(shuffle)
    ZEND_PARSE_PARAMETERS_END();

    bool samples = size_null || size != 0;
    int64_t pop_size;
    if (Z_TYPE_P(a) == IS_LONG) {
        pop_size = Z_LVAL_P(a);
        if (pop_size <= 0 && samples) {
            vesk_value_error("a must be a positive integer unless no samples are taken");
            return;
        }
    } else if (Z_TYPE_P(a) == IS_ARRAY) {
        pop_size = zend_hash_num_elements(Z_ARRVAL_P(a));
        if (pop_size == 0 && samples) {
            vesk_value_error("a cannot be empty unless no samples are taken");
            return;
        }
    } else {
        vesk_array_or_int_error(1, a);
        return;
    }
    double *p = nullptr;
    if (p_ht && !(p = vesk_np_weights(p_ht, pop_size))) {
        return;
    }
    const char *error = nullptr;
    if (!replace && !size_null && size > pop_size) {
        error = "Cannot take a larger sample than population when replace is False";
    } else if (!size_null && size < 0) {
        error = "negative dimensions are not allowed";
    } else if (!size_null && static_cast<zend_ulong>(size) > HT_MAX_SIZE) {
        error = "size exceeds the maximum array size";
    } else if (!replace && p && static_cast<int64_t>(std::count_if(p, p + pop_size, [](double w) { return w > 0; })) <
                                    (size_null ? 1 : size)) {
        error = "Fewer non-zero entries in p than size";
    }
    if (error) {
        if (p) {
            efree(p);
        }
        vesk_value_error("%s", error);
        return;
    }
    uint32_t count = size_null ? 1 : static_cast<uint32_t>(size);
    int64_t one;
    int64_t *idx = count == 1 ? &one : static_cast<int64_t *>(safe_emalloc(count, sizeof(int64_t), 0));
    draws_t draws = vesk_numpy_generator_this(execute_data);
    if (count == 0) {
    } else if (replace && p) {
        vesk_np_choose_weighted(draws, p, static_cast<uint32_t>(pop_size), count, idx);
    } else if (replace) {
        for (uint32_t k = 0; k < count; k++) {
            idx[k] = ng::integer(draws, 0, pop_size - 1);
        }
    } else if (p) {
        vesk_np_choose_weighted_distinct(draws, p, static_cast<uint32_t>(pop_size), count, idx);
    } else {
        vesk_np_choose_distinct(draws, static_cast<uint64_t>(pop_size), count, shuffle, idx);
    }
    if (p) {
        efree(p);
    }
    if (Z_TYPE_P(a) == IS_LONG) {
        vesk_np_return_picks(return_value, size_null, count, [idx](zval *item, uint32_t k) { ZVAL_LONG(item, idx[k]); });
    } else {
        vesk_values values(Z_ARRVAL_P(a));
        vesk_np_return_picks(return_value, size_null, count, [idx, &values](zval *item, uint32_t k) {
            ZVAL_COPY(item, values[static_cast<uint32_t>(idx[k])]);
        });
    }
    if (idx != &one) {
        efree(idx);
    }
}

/* permutation(): an int's np.arange(x) (empty for x <= 0) or the array's
 * values, as a list shuffled as shuffle() shuffles. */
ZEND_NAMED_FUNCTION(vesk_numpy_generator_permutation)
{
    zval *x;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(x)
    ZEND_PARSE_PARAMETERS_END();

    if (Z_TYPE_P(x) == IS_LONG) {
        zend_long n = Z_LVAL_P(x) > 0 ? Z_LVAL_P(x) : 0;
        if (static_cast<zend_ulong>(n) > HT_MAX_SIZE) {
            vesk_value_error("size exceeds the maximum array size");
            return;
        }
        vesk_return_list(return_value, static_cast<uint32_t>(n), [](zval *item, uint32_t k) { ZVAL_LONG(item, k); });
    } else if (Z_TYPE_P(x) == IS_ARRAY) {
        vesk_values values(Z_ARRVAL_P(x));
        vesk_return_list(return_value, values.size(), [&values](zval *item, uint32_t k) { ZVAL_COPY(item, values[k]); });
    } else {
        vesk_array_or_int_error(1, x);
        return;
    }
    vesk_array_shuffle(vesk_rng_from_this(execute_data), Z_ARRVAL_P(return_value));
}
