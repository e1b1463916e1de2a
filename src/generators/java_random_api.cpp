/* The methods of java.util.Random under Java's names, on VESK\JavaRandom.
 * Java overloads nextInt(), nextLong(), nextDouble() and nextFloat() on zero,
 * one (the bound) and two (origin and bound) arguments; their PHP methods
 * take (?$origin_or_bound = null, ?$bound = null), a null standing for an
 * argument not given, so that each Java call ports as written. Java's
 * IllegalArgumentException is a ValueError with Java's message (7.4: the
 * module's warning), raised before anything is drawn, as in Java. The usual
 * calls, of ints and floats, are taken as they stand; any other is parsed. */
#include "generators/java_random_block.h"

#include "zend_exceptions.h"

static vesk_java_random *vesk_this_java(zend_execute_data *execute_data)
{
    return vesk_block<vesk_java_random>(Z_OBJ(EX(This)));
}

/* The arguments of a call, a null or absent one not given. */
template <typename Value>
struct vesk_java_arguments {
    bool has_first;
    Value first;
    bool has_second;
    Value second;
};

/* nextInt(...) and nextLong(...) for their arguments. Java's int arguments
 * are PHP ints within 32 bits: a PHP int beyond is refused, not wrapped. */
template <bool Int32>
static void vesk_java_integer(zend_execute_data *execute_data, zval *return_value,
                              vesk_java_arguments<zend_long> a)
{
    auto fits = [](zend_long v) { return !Int32 || (v >= INT32_MIN && v <= INT32_MAX); };
    if (a.has_first && !fits(a.first)) {
        VESK_ARGUMENT_VALUE_ERROR(1, "origin_or_bound", "must be between -2147483648 and 2147483647");
    }
    if (a.has_second && !fits(a.second)) {
        VESK_ARGUMENT_VALUE_ERROR(2, "bound", "must be between -2147483648 and 2147483647");
    }
    uint64_t &x = vesk_this_java(execute_data)->seed;
    if (!a.has_first && !a.has_second) {
        RETURN_LONG(Int32 ? java::next_int(x) : java::next_long(x));
    }
    if (!a.has_first || !a.has_second) {
        zend_long bound = a.has_first ? a.first : a.second;
        if (bound <= 0) {
            vesk_value_error("%s", java::BAD_BOUND);
            return;
        }
        RETURN_LONG(Int32 ? java::next_int_below(x, static_cast<int32_t>(bound)) : java::next_long_between(x, 0, bound));
    }
    if (a.first >= a.second) {
        vesk_value_error("%s", java::BAD_RANGE);
        return;
    }
    RETURN_LONG(Int32 ? java::next_int_between(x, static_cast<int32_t>(a.first), static_cast<int32_t>(a.second))
                      : java::next_long_between(x, a.first, a.second));
}

/* Java's nextDouble() and nextFloat() of no, one and two arguments. */
static inline double vesk_java_uniform(uint64_t &x, double) { return java::next_double(x); }
static inline double vesk_java_uniform(uint64_t &x, float) { return java::next_float(x); }
static inline double vesk_java_below(uint64_t &x, double bound) { return java::next_double_below(x, bound); }
static inline double vesk_java_below(uint64_t &x, float bound) { return java::next_float_below(x, bound); }
static inline double vesk_java_between(uint64_t &x, double origin, double bound)
{
    return java::next_double_between(x, origin, bound);
}
static inline double vesk_java_between(uint64_t &x, float origin, float bound)
{
    return java::next_float_between(x, origin, bound);
}

/* nextDouble(...) and nextFloat(...) for their arguments, Real being Java's
 * double or float: a PHP float is rounded to a float as Java's (float)
 * cast rounds it. */
template <typename Real>
static void vesk_java_real(zend_execute_data *execute_data, zval *return_value, vesk_java_arguments<double> a)
{
    uint64_t &x = vesk_this_java(execute_data)->seed;
    if (!a.has_first && !a.has_second) {
        RETURN_DOUBLE(vesk_java_uniform(x, Real{}));
    }
    auto real = [](double d) -> Real {
        if constexpr (std::is_same_v<Real, float>) {
            return java::float_of(d);
        } else {
            return d;
        }
    };
    if (!a.has_first || !a.has_second) {
        Real bound = real(a.has_first ? a.first : a.second);
        if (!java::bound_fits(bound)) {
            vesk_value_error("%s", java::BAD_FLOATING_BOUND);
            return;
        }
        RETURN_DOUBLE(vesk_java_below(x, bound));
    }
    Real origin = real(a.first), bound = real(a.second);
    if (!java::range_fits(origin, bound)) {
        vesk_value_error("%s", java::BAD_RANGE);
        return;
    }
    RETURN_DOUBLE(vesk_java_between(x, origin, bound));
}

/* A call of any other form, parsed: other types converted as the engine
 * converts them, nulls, a wrong count. */
template <bool Int32>
[[gnu::cold]] [[gnu::noinline]] static void vesk_java_integer_parsed(INTERNAL_FUNCTION_PARAMETERS)
{
    zend_long first = 0, second = 0;
    zend_bool first_null = true, second_null = true;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG_OR_NULL(first, first_null)
        Z_PARAM_LONG_OR_NULL(second, second_null)
    ZEND_PARSE_PARAMETERS_END();
    vesk_java_integer<Int32>(execute_data, return_value, {!first_null, first, !second_null, second});
}

template <typename Real>
[[gnu::cold]] [[gnu::noinline]] static void vesk_java_real_parsed(INTERNAL_FUNCTION_PARAMETERS)
{
    double first = 0, second = 0;
    zend_bool first_null = true, second_null = true;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_DOUBLE_OR_NULL(first, first_null)
        Z_PARAM_DOUBLE_OR_NULL(second, second_null)
    ZEND_PARSE_PARAMETERS_END();
    vesk_java_real<Real>(execute_data, return_value, {!first_null, first, !second_null, second});
}

/* Calls of up to two arguments of the type, taken as they stand. */
template <bool Int32>
static void vesk_java_integer_method(INTERNAL_FUNCTION_PARAMETERS)
{
    const zval *args = ZEND_CALL_ARG(execute_data, 1);
    uint32_t n = ZEND_NUM_ARGS();
    if (EXPECTED(n == 0)) {
        vesk_java_integer<Int32>(execute_data, return_value, {false, 0, false, 0});
    } else if (n == 1 && Z_TYPE(args[0]) == IS_LONG) {
        vesk_java_integer<Int32>(execute_data, return_value, {true, Z_LVAL(args[0]), false, 0});
    } else if (n == 2 && Z_TYPE(args[0]) == IS_LONG && Z_TYPE(args[1]) == IS_LONG) {
        vesk_java_integer<Int32>(execute_data, return_value, {true, Z_LVAL(args[0]), true, Z_LVAL(args[1])});
    } else {
        vesk_java_integer_parsed<Int32>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
    }
}

template <typename Real>
static void vesk_java_real_method(INTERNAL_FUNCTION_PARAMETERS)
{
    const zval *args = ZEND_CALL_ARG(execute_data, 1);
    uint32_t n = ZEND_NUM_ARGS();
    if (EXPECTED(n == 0)) {
        vesk_java_real<Real>(execute_data, return_value, {false, 0, false, 0});
    } else if (n == 1 && Z_TYPE(args[0]) == IS_DOUBLE) {
        vesk_java_real<Real>(execute_data, return_value, {true, Z_DVAL(args[0]), false, 0});
    } else if (n == 2 && Z_TYPE(args[0]) == IS_DOUBLE && Z_TYPE(args[1]) == IS_DOUBLE) {
        vesk_java_real<Real>(execute_data, return_value, {true, Z_DVAL(args[0]), true, Z_DVAL(args[1])});
    } else {
        vesk_java_real_parsed<Real>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
    }
}

ZEND_NAMED_FUNCTION(vesk_java_random_next_int)
{
    vesk_java_integer_method<true>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_NAMED_FUNCTION(vesk_java_random_next_long)
{
    vesk_java_integer_method<false>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_NAMED_FUNCTION(vesk_java_random_next_double)
{
    vesk_java_real_method<double>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_NAMED_FUNCTION(vesk_java_random_next_float)
{
    vesk_java_real_method<float>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_NAMED_FUNCTION(vesk_java_random_next_boolean)
{
    ZEND_PARSE_PARAMETERS_NONE();
    RETURN_BOOL(java::next_boolean(vesk_this_java(execute_data)->seed));
}

ZEND_NAMED_FUNCTION(vesk_java_random_next_gaussian)
{
    ZEND_PARSE_PARAMETERS_NONE();
    vesk_java_random *j = vesk_this_java(execute_data);
    RETURN_DOUBLE(java::next_gaussian(j->seed, j->gauss));
}

/* nextBytes(new byte[n]): Java's array of n bytes, as a string. */
ZEND_NAMED_FUNCTION(vesk_java_random_next_bytes)
{
    zend_long n;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_LONG(n)
    ZEND_PARSE_PARAMETERS_END();

    if (n < 0) {
        VESK_ARGUMENT_VALUE_ERROR(1, "n", "must be greater than or equal to 0");
    }
    if (n == 0) {
        RETURN_EMPTY_STRING();
    }
    zend_string *bytes = zend_string_safe_alloc(1, static_cast<size_t>(n), 0, 0);
    java::next_bytes(vesk_this_java(execute_data)->seed, reinterpret_cast<unsigned char *>(ZSTR_VAL(bytes)),
                     static_cast<size_t>(n));
    ZSTR_VAL(bytes)[n] = '\0';
    RETURN_NEW_STR(bytes);
}

ZEND_NAMED_FUNCTION(vesk_java_random_set_seed)
{
    zend_long seed;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_LONG(seed)
    ZEND_PARSE_PARAMETERS_END();
    vesk_java_random_seed(vesk_this_java(execute_data), seed);
}
