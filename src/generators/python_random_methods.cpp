/* The methods of VESK\PythonRandom named as Python's random.Random's: each
 * reads its PHP arguments into plain values, runs Python's algorithm
 * (generators/python_random_api.h) on the block and returns PHP values, or
 * throws what Python raises as PHP's exception with Python's message. */
#include "generators/python_random_methods.h"

#include "common/values.h"
#include "generators/mt19937_block.h"
#include "generators/python_random_api.h"
#include "generators/python_random_arginfo.h"

namespace py = vesk::python_random;
using py::raised;

// Binds PHP method calls to Python's algorithms over the Mersenne Twister block that belongs to
// the object. A method parses its arguments, fetches the block from $this, wraps it as a source of
// floats or of 32-bit draws and hands that to a py:: function. Refusals travel as a raised code,
// alone or inside a result or plan, until vesk_python_raise() turns them into a pending PHP
// exception and the method returns without a value. Draws, the Gaussian kept by gauss() and the
// table that getstate() and setstate() exchange live in that one block, so the order of calls on
// an object decides its results.
static vesk_mt19937 *vesk_python_block(zend_execute_data *execute_data)
{
    return vesk_block<vesk_mt19937>(Z_OBJ(EX(This)));
}

/* random() of the block. */
struct vesk_python_floats {
    // Borrowed from the object: the algorithms take this functor by value, and each copy advances
    // the same generator.
    vesk_mt19937 *mt;
    double operator()() const { return vesk_mt19937_res53_kind::next_float(mt); }
};

/* Python's exception as PHP's: ValueError and IndexError are ValueError,
 * ZeroDivisionError DivisionByZeroError, OverflowError ArithmeticError. */
static ZEND_COLD void vesk_python_raise(raised error)
{
    // Without a default case, a compiler that warns about unhandled enumerators points at a new
    // code that has no message yet.
    switch (error) {
    case raised::none:
        break;
    case raised::float_division:
        vesk_arithmetic_error(zend_ce_division_by_zero_error, "float division by zero");
        break;
    case raised::zero_to_negative_power:
        vesk_arithmetic_error(zend_ce_division_by_zero_error, "0.0 cannot be raised to a negative power");
        break;
    case raised::math_domain:
        vesk_value_error("math domain error");
        break;
    case raised::math_range:
        vesk_arithmetic_error(zend_ce_arithmetic_error, "math range error");
        break;
    case raised::power_range:
        vesk_arithmetic_error(zend_ce_arithmetic_error, "(34, 'Numerical result out of range')");
        break;
    case raised::empty_sequence:
        vesk_value_error("Cannot choose from an empty sequence");
        break;
    case raised::list_index:
        vesk_value_error("list index out of range");
        break;
    case raised::pop_empty:
        vesk_value_error("pop from empty list");
        break;
    case raised::sample_size:
        vesk_value_error("Sample larger than population or is negative");
        break;
    case raised::counts_length:
        vesk_value_error("The number of counts does not match the population");
        break;
    case raised::counts_not_integers:
        vesk_type_error("Counts must be integers");
        break;
    case raised::counts_total:
        vesk_value_error("Total of counts must be greater than zero");
        break;
    case raised::counts_overflow:
        vesk_arithmetic_error(zend_ce_arithmetic_error, "Python int too large to convert to C ssize_t");
        break;
    case raised::weights_length:
        vesk_value_error("The number of weights does not match the population");
        break;
    case raised::weights_both:
        vesk_type_error("Cannot specify both weights and cumulative weights");
        break;
    case raised::weights_total:
        vesk_value_error("Total of weights must be greater than zero");
        break;
    case raised::weights_infinite:
        vesk_value_error("Total of weights must be finite");
        break;
    case raised::negative_bits:
        vesk_value_error("number of bits must be non-negative");
        break;
    case raised::missing_stop:
        vesk_type_error("Missing a non-None stop argument");
        break;
    case raised::empty_range:
        vesk_value_error("empty range for randrange()");
        break;
    // Throws nothing here, because the message needs the plan's three numbers.
    // vesk_python_return_range() must catch this code before calling, or the method would return
    // null with no exception pending.
    case raised::empty_unit_range: /* randrange() words it */
        break;
    case raised::zero_step:
        vesk_value_error("zero step for randrange()");
        break;
    case raised::gamma_parameters:
        vesk_value_error("gammavariate: alpha and beta must be > 0.0");
        break;
    case raised::endless_gamma:
        vesk_value_error("gammavariate: alpha must not be NaN nor 2 * alpha - 1 infinite, "
                         "for which Python's algorithm never returns");
        break;
    case raised::endless_vonmises:
        vesk_value_error("vonmisesvariate: kappa must not be NaN, for which Python's algorithm never returns");
        break;
    }
}

/* A distribution's value, or its exception. */
static void vesk_python_return_real(zval *return_value, py::real r)
{
    // On an error return_value keeps the null the engine put there, and r.value is not read.
    if (UNEXPECTED(r.error != raised::none)) {
        vesk_python_raise(r.error);
        return;
    }
    RETURN_DOUBLE(r.value);
}

/* A result list of k values, $k the argument arg_num, needs k within a PHP
 * array, as array_fill()'s. */
static bool vesk_python_list_fits(uint32_t arg_num, int64_t k)
{
    // Must run before k is cast to uint32_t, or 2^32 + 1 would become a list of 1. A negative k
    // passes, so callers have to deal with it themselves.
    if (k > static_cast<int64_t>(HT_MAX_SIZE)) {
        vesk_argument_value_error(arg_num, "k", "is too large");
        return false;
    }
    return true;
}

/* --- Integers and bytes ---------------------------------------------------- */

ZEND_METHOD(VESK_PythonRandom, getrandbits)
{
    zend_long k;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_LONG(k)
    ZEND_PARSE_PARAMETERS_END();

    // Both bounds are checked before the block is touched, so a refused k consumes no draw.
    if (UNEXPECTED(k < 0)) {
        vesk_python_raise(raised::negative_bits);
        return;
    }
    if (UNEXPECTED(k > 64)) {
        VESK_ARGUMENT_VALUE_ERROR(1, "k", "must be less than or equal to 64");
    }
    vesk_mt19937 *mt = vesk_python_block(execute_data);
    // The cast keeps the bit pattern: with k = 64 a value whose top bit is set comes back as a
    // negative PHP integer.
    RETURN_LONG(static_cast<zend_long>(
        py::getrandbits_of(static_cast<unsigned>(k), [mt] { return vesk_mt19937_draw(mt); })));
}

ZEND_METHOD(VESK_PythonRandom, randbytes)
{
    zend_long n;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_LONG(n)
    ZEND_PARSE_PARAMETERS_END();

    // Python builds randbytes(n) on getrandbits(n * 8), so a negative n gets the message about
    // bits.
    if (n < 0) {
        vesk_python_raise(raised::negative_bits);
        return;
    }
    vesk_mt19937 *mt = vesk_python_block(execute_data);
    // The buffer is uninitialised: py::randbytes() has to fill all n bytes. The allocation
    // includes one more byte for the terminator.
    zend_string *bytes = zend_string_alloc(static_cast<size_t>(n), 0);
    py::randbytes(reinterpret_cast<unsigned char *>(ZSTR_VAL(bytes)), static_cast<size_t>(n),
                  [mt] { return vesk_mt19937_draw(mt); });
    // PHP strings carry a NUL after their length. For n = 0 this is the one byte written here.
    ZSTR_VAL(bytes)[n] = '\0';
    // Hands over the sole reference, so there is nothing to release here.
    RETURN_NEW_STR(bytes);
}

/* randrange()'s value, or its exception. */
static void vesk_python_return_range(zend_execute_data *execute_data, zval *return_value, const py::range_plan &plan)
{
    if (UNEXPECTED(plan.error != raised::none)) {
        // The one refusal that is worded from the plan: randrange(5, 0) reports (5, 0, -5).
        if (plan.error == raised::empty_unit_range) {
            // Room for any signed 128-bit number: a sign, 39 digits and the NUL. The width needs
            // more than 64 bits when start and stop lie at opposite ends of PHP's integers.
            char start[41], stop[41], width[41];
            vesk_value_error("empty range for randrange() (%s, %s, %s)", py::decimal(plan.start, start),
                             py::decimal(plan.stop, stop), py::decimal(plan.width, width));
        } else {
            vesk_python_raise(plan.error);
        }
        return;
    }
    // The block is fetched only for an accepted plan, so an empty range or a zero step leaves the
    // generator where it was.
    RETURN_LONG(py::randrange(plan, vesk_mt19937_draws{vesk_python_block(execute_data)}));
}

ZEND_METHOD(VESK_PythonRandom, randrange)
{
    zend_long start, stop = 0, step = 1;
    // Starts true because the parser does not touch it when the argument is omitted. It is what
    // tells randrange(5) from randrange(5, 0), as stop is 0 in both.
    zend_bool no_stop = true;
    ZEND_PARSE_PARAMETERS_START(1, 3)
        Z_PARAM_LONG(start)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG_OR_NULL(stop, no_stop)
        Z_PARAM_LONG(step)
    ZEND_PARSE_PARAMETERS_END();

    vesk_python_return_range(execute_data, return_value, py::randrange_plan(start, !no_stop, stop, step));
}

ZEND_METHOD(VESK_PythonRandom, randint)
{
    zend_long a, b;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_LONG(a)
        Z_PARAM_LONG(b)
    ZEND_PARSE_PARAMETERS_END();

    // randint() includes b, while a range excludes its stop: randint(1, 6) is planned as 1 to 7.
    // The addition is done in 128 bits so that b = PHP_INT_MAX does not overflow.
    vesk_python_return_range(execute_data, return_value, py::randrange_plan(a, true, py::int128{b} + 1, 1));
}

/* --- Sequences ------------------------------------------------------------- */

ZEND_METHOD(VESK_PythonRandom, choice)
{
    HashTable *seq;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ARRAY_HT(seq)
    ZEND_PARSE_PARAMETERS_END();

    vesk_values values(seq);
    // Has to precede the draw: size() - 1 would wrap around for an empty array.
    if (values.size() == 0) {
        vesk_python_raise(raised::empty_sequence);
        return;
    }
    // randbelow() is given the greatest position wanted, not the count: 4 for an array of 5
    // values.
    uint64_t at = py::randbelow(values.size() - 1, vesk_mt19937_draws{vesk_python_block(execute_data)});
    // Takes a reference of its own, since the array keeps its value.
    ZVAL_COPY(return_value, values[static_cast<uint32_t>(at)]);
}

/* Weights, or cumulative weights, into the thresholds the bisection
 * compares against, summed as Python's accumulate() sums them where they
 * are weights; last is the float of the last sum. Ints and floats, else a
 * TypeError. */
static bool vesk_python_read_weights(const vesk_values &values, bool cumulative, double *thresholds, double &last)
{
    // Carries the running sum from one weight to the next: weights 2, 3, 5 give the sums 2, 5, 10.
    py::weight_sum sum;
    for (uint32_t i = 0; i < values.size(); i++) {
        // Cumulative weights are sums already. Starting afresh for each makes its sum the entry
        // itself, so 2, 5, 10 stay as they are.
        if (cumulative) {
            sum = {};
        }
        zval *w = values[i];
        // The types are strict: a bool or a numeric string is refused, not converted.
        if (Z_TYPE_P(w) == IS_LONG) {
            sum.add(static_cast<int64_t>(Z_LVAL_P(w)));
        } else if (Z_TYPE_P(w) == IS_DOUBLE) {
            sum.add(Z_DVAL_P(w));
        } else {
            vesk_type_error("%s must be ints or floats, %s given", cumulative ? "cum_weights" : "weights",
                            zend_zval_type_name(w));
            return false;
        }
        thresholds[i] = sum.threshold();
        // Overwritten on each pass, so the final entry's sum remains. With no entries the caller's
        // initial value stands.
        last = sum.value();
    }
    return true;
}

ZEND_METHOD(VESK_PythonRandom, choices)
{
    HashTable *population, *weights_ht = nullptr, *cum_ht = nullptr;
    zend_long k = 1;
    ZEND_PARSE_PARAMETERS_START(1, 4)
        Z_PARAM_ARRAY_HT(population)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY_HT_OR_NULL(weights_ht)
        Z_PARAM_ARRAY_HT_OR_NULL(cum_ht)
        Z_PARAM_LONG(k)
    ZEND_PARSE_PARAMETERS_END();

    vesk_python_floats random{vesk_python_block(execute_data)};
    vesk_values values(population);
    uint32_t n = values.size();
    if (!weights_ht && !cum_ht) {
        // Python calls random() before it indexes the empty list, so one float is drawn and
        // dropped ahead of the error, which keeps later results in step with Python's. With k <= 0
        // nothing is drawn and the result is an empty list.
        if (k > 0 && n == 0) {
            random();
            vesk_python_raise(raised::list_index);
            return;
        }
        if (!vesk_python_list_fits(4, k)) {
            return;
        }
        // Python multiplies random() by the size as a float, so it is converted once, outside the
        // loop.
        double size = n;
        vesk_return_list(return_value, k > 0 ? static_cast<uint32_t>(k) : 0, [&](zval *item, uint32_t) {
            ZVAL_COPY(item, values[py::choices_position(size, random)]);
        });
        return;
    }
    if (weights_ht && cum_ht) {
        vesk_python_raise(raised::weights_both);
        return;
    }
    vesk_values weights(weights_ht ? weights_ht : cum_ht);
    uint32_t m = weights.size();
    // Cumulative weights have their length checked before their contents, plain weights after,
    // because Python sums those first. For three values, weights ['a'] is thus a type error and
    // cum_weights ['a'] a length error.
    if (cum_ht && m != n) {
        vesk_python_raise(raised::weights_length);
        return;
    }
    // Sized by the weights, not the population: the two counts may still differ while the weights
    // are being read.
    vesk_scratch<double> thresholds(m);
    double last = 0.0;
    if (!vesk_python_read_weights(weights, cum_ht != nullptr, thresholds.get(), last)) {
        return;
    }
    // From here on m equals n, which the bisection over n thresholds relies on.
    if (m != n) {
        vesk_python_raise(raised::weights_length);
        return;
    }
    double total;
    // Judges the last sum and stores the total that scales each random(). The total is used only
    // when nothing was refused.
    raised refused = py::weights_total(n, last, total);
    if (refused != raised::none) {
        vesk_python_raise(refused);
        return;
    }
    // Comes after Python's own checks, so a k too large for PHP is reported only for a call that
    // is otherwise valid.
    if (!vesk_python_list_fits(4, k)) {
        return;
    }
    vesk_return_list(return_value, k > 0 ? static_cast<uint32_t>(k) : 0, [&](zval *item, uint32_t) {
        // One float is drawn per item and located among the thresholds. Positions may repeat, as
        // the choice is with replacement.
        ZVAL_COPY(item, values[py::choices_weighted_position(thresholds.get(), n, total, random)]);
    });
}

/* The k values of sample(range(n), k), 0 < k <= n, at position(the drawn
 * position). */
template <typename Position>
static void vesk_python_sample(zval *return_value, vesk_mt19937 *mt, uint64_t n, uint32_t k, Position position)
{
    // The choice of method depends on n and k alone and changes which draws are made, so it has to
    // match Python's for the same seed to give the same sample.
    bool pool = py::sample_uses_pool(n, k);
    /* The set method draws again while a position is taken: forever, where
     * every draw is 0. */
    if (!pool && k > 1 && vesk_mt19937_never_seeded(mt)) {
        return;
    }
    // The sampler works in this memory without owning it, so it has to outlive picks.
    vesk_scratch<uint64_t> scratch(py::sampler::slots(n, k, pool));
    py::sampler picks(n, k, pool, scratch.get());
    // Turns Python's exclusive bound into the inclusive one randbelow() takes. m must be at least
    // 1, or m - 1 would wrap around.
    auto below = [mt](uint64_t m) { return py::randbelow(m - 1, vesk_mt19937_draws{mt}); };
    // next() depends on the picks before it, so it is called exactly once per item.
    vesk_return_list(return_value, k, [&](zval *item, uint32_t) { ZVAL_COPY(item, position(picks.next(below))); });
}

ZEND_METHOD(VESK_PythonRandom, sample)
{
    HashTable *population, *counts_ht = nullptr;
    zend_long k;
    ZEND_PARSE_PARAMETERS_START(2, 3)
        Z_PARAM_ARRAY_HT(population)
        Z_PARAM_LONG(k)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY_HT_OR_NULL(counts_ht)
    ZEND_PARSE_PARAMETERS_END();

    vesk_mt19937 *mt = vesk_python_block(execute_data);
    vesk_values values(population);
    uint32_t n = values.size();
    if (!counts_ht) {
        // Once k is known to lie within 0 and n, the cast below loses nothing, and the list is no
        // longer than the population, itself a PHP array. That is why no separate size check
        // follows.
        raised refused = py::sample_size(n, k);
        if (refused != raised::none) {
            vesk_python_raise(refused);
            return;
        }
        vesk_python_sample(return_value, mt, n, static_cast<uint32_t>(k),
                           [&values](uint64_t at) { return values[static_cast<uint32_t>(at)]; });
        return;
    }
    vesk_values counts(counts_ht);
    if (counts.size() != n) {
        vesk_python_raise(raised::counts_length);
        return;
    }
    // Python takes the total by popping the last cumulative count, hence this message when both
    // lists are empty.
    if (n == 0) {
        vesk_python_raise(raised::pop_empty);
        return;
    }
    // 128 bits cannot overflow here: fewer than 2^32 counts of magnitude at most 2^63 stay within
    // 2^95.
    vesk_scratch<py::int128> cum(n);
    for (uint32_t i = 0; i < n; i++) {
        zval *c = counts[i];
        if (Z_TYPE_P(c) != IS_LONG) {
            vesk_python_raise(raised::counts_not_integers);
            return;
        }
        // Counts 2 and 3 become 2 and 5: drawn positions 0 and 1 then stand for the first value, 2
        // to 4 for the second.
        cum.get()[i] = (i ? cum.get()[i - 1] : 0) + Z_LVAL_P(c);
    }
    uint64_t total;
    raised refused = py::counts_total(cum.get(), n, total);
    // k is measured against the total of the counts, not the number of values: with counts 2 and
    // 3, up to 5 picks are allowed from two values.
    if (refused == raised::none) {
        refused = py::sample_size(total, k);
    }
    if (refused != raised::none) {
        vesk_python_raise(refused);
        return;
    }
    // Needed in this branch alone: the total of the counts, and so k, can exceed what an array
    // holds.
    if (!vesk_python_list_fits(2, k)) {
        return;
    }
    // Samples positions of the expanded population without building it. Each position is mapped
    // back to its value through the cumulative counts.
    vesk_python_sample(return_value, mt, total, static_cast<uint32_t>(k),
                       [&values, &cum, n](uint64_t s) { return values[py::counts_position(cum.get(), n, s)]; });
}

/* --- Distributions --------------------------------------------------------- */

ZEND_METHOD(VESK_PythonRandom, uniform)
{
    double a, b;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_DOUBLE(a)
        Z_PARAM_DOUBLE(b)
    ZEND_PARSE_PARAMETERS_END();

    RETURN_DOUBLE(py::uniform(a, b, vesk_python_floats{vesk_python_block(execute_data)}));
}

ZEND_METHOD(VESK_PythonRandom, triangular)
{
    double low = 0.0, high = 1.0, mode = 0.0;
    // True covers an omitted mode as well as null. Python centres the peak in that case, which an
    // explicit 0.0 must not trigger.
    zend_bool no_mode = true;
    ZEND_PARSE_PARAMETERS_START(0, 3)
        Z_PARAM_OPTIONAL
        Z_PARAM_DOUBLE(low)
        Z_PARAM_DOUBLE(high)
        Z_PARAM_DOUBLE_EX(mode, no_mode, 1, 0)
    ZEND_PARSE_PARAMETERS_END();

    vesk_python_return_real(return_value, py::triangular(low, high, !no_mode, mode,
                                                         vesk_python_floats{vesk_python_block(execute_data)}));
}

/* The parameters (mu, sigma) of the normal distributions, 0.0 and 1.0 by default. */
#define VESK_PYTHON_NORMAL_PARAMETERS()     \
    double mu = 0.0, sigma = 1.0;           \
    ZEND_PARSE_PARAMETERS_START(0, 2)       \
        Z_PARAM_OPTIONAL                    \
        Z_PARAM_DOUBLE(mu)                  \
        Z_PARAM_DOUBLE(sigma)               \
    ZEND_PARSE_PARAMETERS_END()

/* normalvariate() rejects the pair (0, 1) of random()s, the only one an
 * object never seeded draws. */
ZEND_METHOD(VESK_PythonRandom, normalvariate)
{
    // Declares mu and sigma and parses them, returning from the method on bad arguments, so it has
    // to stay the first statement.
    VESK_PYTHON_NORMAL_PARAMETERS();
    vesk_mt19937 *mt = vesk_python_block(execute_data);
    if (vesk_mt19937_never_seeded(mt)) {
        return;
    }
    RETURN_DOUBLE(py::normalvariate(mu, sigma, vesk_python_floats{mt}));
}

ZEND_METHOD(VESK_PythonRandom, gauss)
{
    VESK_PYTHON_NORMAL_PARAMETERS();
    vesk_mt19937 *mt = vesk_python_block(execute_data);
    // Python's gauss() makes two values from two random()s and keeps the second for the next call,
    // unscaled, so that the later call applies its own mu and sigma. The block stores it between
    // calls. There is no rejection loop, hence no guard as in normalvariate().
    RETURN_DOUBLE(py::gauss(mu, sigma, mt->has_gauss, mt->gauss, vesk_python_floats{mt}));
}

ZEND_METHOD(VESK_PythonRandom, expovariate)
{
    double lambd = 1.0;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_DOUBLE(lambd)
    ZEND_PARSE_PARAMETERS_END();

    // Python divides by lambd, so 0.0 ends in an exception and not in an infinite value.
    vesk_python_return_real(return_value, py::expovariate(lambd, vesk_python_floats{vesk_python_block(execute_data)}));
}

/* A distribution of two float parameters that may raise. stalls(x, y) tells
 * where its loop would reject the zeros of an object never seeded forever:
 * normalvariate()'s always, Cheng's gamma algorithm's above alpha 1 (the
 * first of betavariate()'s); the others end. */
template <py::real (*distribution)(double, double, vesk_python_floats), bool (*stalls)(double, double)>
static void vesk_python_two_parameters(INTERNAL_FUNCTION_PARAMETERS)
{
    double x, y;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_DOUBLE(x)
        Z_PARAM_DOUBLE(y)
    ZEND_PARSE_PARAMETERS_END();

    vesk_mt19937 *mt = vesk_python_block(execute_data);
    // The parameters are asked first: a call whose loop would end on zeros goes ahead without the
    // seeding test.
    if (stalls(x, y) && vesk_mt19937_never_seeded(mt)) {
        return;
    }
    vesk_python_return_real(return_value, distribution(x, y, vesk_python_floats{mt}));
}

static bool vesk_python_ends(double, double) { return false; }
static bool vesk_python_loops(double, double) { return true; }
// Above 1 Python redraws until 1e-7 < u1 < 0.9999999, which a 0 never meets. A NaN compares false
// and goes on to the distribution.
static bool vesk_python_above_one(double alpha, double) { return alpha > 1.0; }

// The exponential of a normalvariate() value, so it shares that method's rejection loop whatever
// mu and sigma are.
ZEND_METHOD(VESK_PythonRandom, lognormvariate)
{
    vesk_python_two_parameters<py::lognormvariate<vesk_python_floats>, vesk_python_loops>(
        INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

// Python's loop accepts once u2 < 1 - d * d, which a draw of 0 satisfies, so zeros end it.
ZEND_METHOD(VESK_PythonRandom, vonmisesvariate)
{
    vesk_python_two_parameters<py::vonmisesvariate<vesk_python_floats>, vesk_python_ends>(
        INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_METHOD(VESK_PythonRandom, gammavariate)
{
    vesk_python_two_parameters<py::gammavariate<vesk_python_floats>, vesk_python_above_one>(
        INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

// Testing alpha is enough: at alpha <= 1 zero draws make the first gamma value 0, and Python then
// returns 0.0 without drawing the second.
ZEND_METHOD(VESK_PythonRandom, betavariate)
{
    vesk_python_two_parameters<py::betavariate<vesk_python_floats>, vesk_python_above_one>(
        INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

// Computed from a single random() with no loop, so it needs no guard.
ZEND_METHOD(VESK_PythonRandom, weibullvariate)
{
    vesk_python_two_parameters<py::weibullvariate<vesk_python_floats>, vesk_python_ends>(
        INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

ZEND_METHOD(VESK_PythonRandom, paretovariate)
{
    double alpha;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_DOUBLE(alpha)
    ZEND_PARSE_PARAMETERS_END();

    vesk_python_return_real(return_value, py::paretovariate(alpha, vesk_python_floats{vesk_python_block(execute_data)}));
}

/* --- State ----------------------------------------------------------------- */

ZEND_METHOD(VESK_PythonRandom, getstate)
{
    ZEND_PARSE_PARAMETERS_NONE();

    vesk_mt19937 *mt = vesk_python_block(execute_data);
    zval version, internal, gauss_next;
    ZVAL_LONG(&version, 3);
    // One entry more than the table: the index follows the words, as in Python's tuple.
    vesk_return_list(&internal, VESK_MT_WORDS + 1, [mt](zval *item, uint32_t i) {
        // left counts the words not drawn yet, and Python stores how many are used: 614 left is
        // index 10, 0 left is 624. The words are widened from unsigned, so those above 2^31 stay
        // positive.
        ZVAL_LONG(item, i < VESK_MT_WORDS ? zend_long{mt->state[i]} : VESK_MT_WORDS - mt->left);
    });
    if (mt->has_gauss) {
        ZVAL_DOUBLE(&gauss_next, mt->gauss);
    } else {
        ZVAL_NULL(&gauss_next);
    }
    zval parts[3] = {version, internal, gauss_next};
    // Moves the three values into the list without adding references: the inner list then belongs
    // to the result and must not be released here.
    vesk_return_list(return_value, 3, [&parts](zval *item, uint32_t i) { ZVAL_COPY_VALUE(item, &parts[i]); });
}

/* A value as Python's "%s" prints it in setstate()'s message. */
static zend_string *vesk_python_text(zval *v)
{
    switch (Z_TYPE_P(v)) {
    case IS_NULL:
        return zend_string_init("None", 4, 0);
    case IS_TRUE:
        return zend_string_init("True", 4, 0);
    case IS_FALSE:
        return zend_string_init("False", 5, 0);
    case IS_LONG:
        return zend_strpprintf(0, ZEND_LONG_FMT, Z_LVAL_P(v));
    case IS_DOUBLE:
        // Whole numbers keep Python's decimal: 4.0 prints as 4.0, where %.17g alone would give 4.
        return zend_strpprintf(0, std::fabs(Z_DVAL_P(v)) < 1e16 && Z_DVAL_P(v) == std::floor(Z_DVAL_P(v)) ? "%.1f" : "%.17g",
                               Z_DVAL_P(v));
    case IS_STRING:
        // Adds a reference, so the caller can release the result the same way for every type.
        return zend_string_copy(Z_STR_P(v));
    default:
        return zend_string_init(zend_zval_type_name(v), strlen(zend_zval_type_name(v)), 0);
    }
}

/* Python's name of a value's type, in its TypeErrors. */
static const char *vesk_python_type_name(zval *v)
{
    switch (Z_TYPE_P(v)) {
    case IS_NULL:
        return "NoneType";
    case IS_TRUE:
    case IS_FALSE:
        return "bool";
    case IS_DOUBLE:
        return "float";
    case IS_STRING:
        return "str";
    case IS_ARRAY:
        return "list";
    default:
        return zend_zval_type_name(v);
    }
}

/* Checks state as Python's setstate() does, in its order, into words
 * (the 624 table words, then the index) and the kept Gaussian; false, with
 * the exception thrown, where Python refuses it, or where its table is one
 * the twister never reaches (it draws only 0). */
static bool vesk_python_read_state(HashTable *state, uint32_t *words, bool &has_gauss, double &gauss)
{
    vesk_values parts(state);
    if (parts.size() == 0) {
        vesk_python_raise(raised::list_index);
        return false;
    }
    zval *version = parts[0];
    // Compares as Python's == does, so 3.0 passes for 3. Other types become 0.0, which neither
    // version equals.
    double number = Z_TYPE_P(version) == IS_LONG ? static_cast<double>(Z_LVAL_P(version))
                    : Z_TYPE_P(version) == IS_DOUBLE ? Z_DVAL_P(version)
                                                     : 0.0;
    if (number != 3.0 && number != 2.0) {
        zend_string *text = vesk_python_text(version);
        vesk_value_error("state with version %s passed to Random.setstate() of version 3", ZSTR_VAL(text));
        // Released only once the message has been formatted from it.
        zend_string_release(text);
        return false;
    }
    // Version 2 states may hold signed words, which Python reduces modulo 2^32: -1 becomes
    // 4294967295. The index is reduced too.
    bool modular = number == 2.0;
    if (parts.size() != 3) {
        if (parts.size() < 3) {
            vesk_value_error("not enough values to unpack (expected 3, got %u)", parts.size());
        } else {
            vesk_value_error("too many values to unpack (expected 3)");
        }
        return false;
    }
    zval *internal = parts[1];
    if (Z_TYPE_P(internal) != IS_ARRAY) {
        vesk_type_error("state vector must be a tuple");
        return false;
    }
    vesk_values table(Z_ARRVAL_P(internal));
    if (table.size() != VESK_MT_WORDS + 1) {
        vesk_value_error("state vector is the wrong size");
        return false;
    }
    // The bound is inclusive: the last round reads the index, which has its own messages and
    // range.
    for (uint32_t i = 0; i <= VESK_MT_WORDS; i++) {
        zval *w = table[i];
        if (Z_TYPE_P(w) != IS_LONG) {
            if (i < VESK_MT_WORDS) {
                vesk_type_error("an integer is required");
            } else {
                vesk_type_error("'%s' object cannot be interpreted as an integer", vesk_python_type_name(w));
            }
            return false;
        }
        zend_long value = modular ? static_cast<zend_long>(static_cast<uint32_t>(Z_LVAL_P(w))) : Z_LVAL_P(w);
        if (i == VESK_MT_WORDS) {
            // 624 itself is valid: it means the table is used up and the next draw reloads it.
            if (value < 0 || value > VESK_MT_WORDS) {
                vesk_value_error("invalid state");
                return false;
            }
        } else if (value < 0) {
            vesk_value_error("can't convert negative value to unsigned int");
            return false;
        } else if (value > zend_long{UINT32_MAX}) {
            vesk_value_error("state vector word out of range: must be below 2**32");
            return false;
        }
        words[i] = static_cast<uint32_t>(value);
    }
    zval *next = parts[2];
    // Null leaves gauss untouched. Any other type sets the flag first and must then prove to be a
    // number below.
    has_gauss = Z_TYPE_P(next) != IS_NULL;
    if (Z_TYPE_P(next) == IS_LONG) {
        gauss = static_cast<double>(Z_LVAL_P(next));
    } else if (Z_TYPE_P(next) == IS_DOUBLE) {
        gauss = Z_DVAL_P(next);
        if (!std::isfinite(gauss)) {
            vesk_value_error("gauss_next must be a finite float or None");
            return false;
        }
    } else if (has_gauss) {
        vesk_type_error("gauss_next must be a float or None, %s given", vesk_python_type_name(next));
        return false;
    }
    // Comes last, so errors of form take precedence. A table of zeros would reproduce itself at
    // each reload.
    if (!vesk::mt19937::table_reloads(words, false)) {
        vesk_value_error("state vector draws only 0: no seed reaches it");
        return false;
    }
    return true;
}

ZEND_METHOD(VESK_PythonRandom, setstate)
{
    HashTable *state;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ARRAY_HT(state)
    ZEND_PARSE_PARAMETERS_END();

    // The state is read into locals first, so one refused halfway leaves the object's generator
    // unchanged.
    uint32_t words[VESK_MT_WORDS + 1];
    bool has_gauss;
    double gauss = 0.0;
    if (!vesk_python_read_state(state, words, has_gauss, gauss)) {
        return;
    }
    vesk_mt19937 *mt = vesk_python_block(execute_data);
    memcpy(mt->state, words, VESK_MT_WORDS * sizeof(uint32_t));
    // The inverse of getstate(): index 10 gives 614 words left, from which getstate() computes 10
    // again.
    mt->left = static_cast<int32_t>(VESK_MT_WORDS - words[VESK_MT_WORDS]);
    // The cursor is the next word to draw. With index 624 nothing is left, and it goes back to 0.
    mt->cursor = mt->left ? words[VESK_MT_WORDS] : 0;
    mt->has_gauss = has_gauss;
    // Overwrites a Gaussian kept from before, which would otherwise stay in the block.
    mt->gauss = has_gauss ? gauss : 0.0;
}
