/* NumPy's `size` argument, in one dimension, for the methods of the classes
 * that reproduce NumPy: null for one value, returned as it is, or n >= 0
 * for a list of n values, drawn in order.
 *
 *   zend_long n = 0;
 *   bool is_null = true;
 *   ...Z_PARAM_LONG_OR_NULL(n, is_null)...
 *   vesk_size size{n, is_null};
 *   if (vesk_size_refused(size)) {          // where NumPy looks at it
 *       return;
 *   }
 *   vesk_return_sized(return_value, size, [&] { return a_value(); });
 *
 * Each value is what its function gives: a double, an int64_t, or a zval
 * (a pointer to it), copied. */
#ifndef VESK_SIZE_ARGUMENT_H
#define VESK_SIZE_ARGUMENT_H

#include "common/values.h"

/* The longest list a size asks for: 2^30 values, which every supported
 * engine's arrays hold. */
constexpr zend_long VESK_SIZE_MAX = 0x40000000;
static_assert(VESK_SIZE_MAX <= HT_MAX_SIZE, "a list of VESK_SIZE_MAX values fits in an array");

struct vesk_size {
    zend_long n;
    bool scalar;

    /* How many values: 1 for a scalar. */
    uint32_t count() const { return scalar ? 1 : static_cast<uint32_t>(n); }
};

/* A negative size is NumPy's ValueError "negative dimensions are not
 * allowed"; one above VESK_SIZE_MAX is refused too. True when refused. */
inline bool vesk_size_refused(vesk_size size)
{
    if (size.scalar || (size.n >= 0 && size.n <= VESK_SIZE_MAX)) {
        return false;
    }
    if (size.n < 0) {
        vesk_value_error("negative dimensions are not allowed");
    } else {
        vesk_value_error("size must be at most " ZEND_LONG_FMT, VESK_SIZE_MAX);
    }
    return true;
}

inline void vesk_set_value(zval *item, double value)
{
    ZVAL_DOUBLE(item, value);
}

inline void vesk_set_value(zval *item, int64_t value)
{
    ZVAL_LONG(item, value);
}

inline void vesk_set_value(zval *item, zval *value)
{
    ZVAL_COPY_DEREF(item, value);
}

/* return_value: one value of next() for a scalar size, else a list of
 * size.n of them, in order. size must not be refused; next() must not run
 * user code. */
template <typename Next>
inline void vesk_return_sized(zval *return_value, vesk_size size, Next next)
{
    if (size.scalar) {
        vesk_set_value(return_value, next());
        return;
    }
    vesk_return_list(return_value, static_cast<uint32_t>(size.n),
                     [&next](zval *item, uint32_t) { vesk_set_value(item, next()); });
}

#endif
