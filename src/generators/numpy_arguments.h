/* What NumPy's RandomState and Generator (NumPyRandomState, NumPyGenerator)
 * read from PHP alike: a scale, choice()'s weights p, and permutation(),
 * whose shuffle is the class's own shuffle(). The algorithms are PHP-free,
 * in numpy_choice.h and numpy_distributions.h. */
#ifndef VESK_NUMPY_ARGUMENTS_H
#define VESK_NUMPY_ARGUMENTS_H

#include <cmath>

#include "common/size_argument.h"
#include "common/values.h"
#include "generators/numpy_choice.h"

/* NumPy's check of a scale (CONS_NON_NEGATIVE): a sign bit set, -0.0
 * included, is refused; NaN is taken. */
inline bool vesk_numpy_scale_refused(double scale)
{
    if (!std::isnan(scale) && std::signbit(scale)) {
        vesk_value_error("scale < 0");
        return true;
    }
    return false;
}

/* The weights of choice(), as doubles into weights (one for each value of
 * p); false, with NumPy's error, where NumPy refuses them. size_mismatch:
 * the class's words for a p of another length than the population. */
inline bool vesk_numpy_read_weights(HashTable *p, int64_t population, vesk_scratch<double> &weights,
                                    const char *size_mismatch)
{
    namespace numpy = vesk::numpy;
    vesk_values values(p);
    uint32_t d = values.size();
    for (uint32_t i = 0; i < d; i++) {
        zval *v = values[i];
        if (Z_TYPE_P(v) == IS_LONG) {
            weights[i] = static_cast<double>(Z_LVAL_P(v));
        } else if (Z_TYPE_P(v) == IS_DOUBLE) {
            weights[i] = Z_DVAL_P(v);
        } else {
            vesk_type_error("probabilities must be int or float, %s given", zend_zval_type_name(v));
            return false;
        }
    }
    if (d != population) {
        vesk_value_error("%s", size_mismatch);
        return false;
    }
    switch (numpy::check_weights(weights.get(), d)) {
    case numpy::weights_fault::nan:
        vesk_value_error("probabilities contain NaN");
        return false;
    case numpy::weights_fault::negative:
        vesk_value_error("probabilities are not non-negative");
        return false;
    case numpy::weights_fault::sum:
        vesk_value_error("probabilities do not sum to 1");
        return false;
    case numpy::weights_fault::none:
        break;
    }
    return true;
}

/* permutation(x): an int gives 0 ... x - 1 (none for x <= 0), an array its
 * values by position, as a list, then shuffled as the class's shuffle()
 * shuffles. */
inline ZEND_NAMED_FUNCTION(vesk_numpy_permutation)
{
    zval *x;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(x)
    ZEND_PARSE_PARAMETERS_END();

    if (Z_TYPE_P(x) == IS_LONG) {
        zend_long n = Z_LVAL_P(x) > 0 ? Z_LVAL_P(x) : 0;
        if (n > VESK_SIZE_MAX) {
            vesk_value_error("x must be at most " ZEND_LONG_FMT, VESK_SIZE_MAX);
            return;
        }
        vesk_return_list(return_value, static_cast<uint32_t>(n), [](zval *item, uint32_t k) { ZVAL_LONG(item, k); });
    } else if (Z_TYPE_P(x) == IS_ARRAY) {
        vesk_values values(Z_ARRVAL_P(x));
        vesk_return_list(return_value, values.size(),
                         [&values](zval *item, uint32_t k) { ZVAL_COPY_DEREF(item, values[k]); });
    } else {
        vesk_array_or_int_type_error(1, x);
        return;
    }
    vesk_array_shuffle(vesk_rng_from_this(execute_data), Z_ARRVAL_P(return_value));
}

#endif
