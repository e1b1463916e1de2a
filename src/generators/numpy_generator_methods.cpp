/* The methods of NumPy's Generator API on VESK\NumPyGenerator, under
 * NumPy's names, with NumPy's checks in NumPy's order and its messages; a
 * refused call draws nothing. $size is null for one value or an int n >= 0
 * for a list of n, drawn in order (common/size_argument.h). */
#include "generators/numpy_generator.h"

#include <cmath>

#include "generators/numpy_arguments.h"
#include "generators/numpy_distributions.h"
#include "generators/numpy_generator_core.h"

namespace ng = vesk::numpy_generator;
namespace numpy = vesk::numpy;

using draws_t = vesk_numpy_generator_draws;

// Draws from low up to high, with high itself included only where endpoint is set. The bounds are
// first brought to an inclusive pair, which is what ng::integer() takes.
ZEND_NAMED_FUNCTION(vesk_numpy_generator_integers)
{
    zend_long low, high = 0, n = 0;
    // The null flags start at 1 so that an omitted argument is treated as an explicit null.
    zend_bool high_null = 1, scalar = 1, endpoint = 0;
    ZEND_PARSE_PARAMETERS_START(1, 4)
        Z_PARAM_LONG(low)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG_OR_NULL(high, high_null)
        Z_PARAM_LONG_OR_NULL(n, scalar)
        Z_PARAM_BOOL(endpoint)
    ZEND_PARSE_PARAMETERS_END();

    // With one argument the value given is the upper bound: integers(5) draws from 0 to 4.
    if (high_null) {
        high = low;
        low = 0;
    }
    /* An empty size returns before the bounds are looked at. */
    if (!scalar && n == 0) {
        RETURN_EMPTY_ARRAY();
    }
    // Equal bounds are an empty range unless endpoint is set; then integers(3, 3, null, true)
    // gives 3, and bounded() takes no draw for it.
    if (low > high || (!endpoint && low == high)) {
        // The message names only high where low is 0, which covers the one-argument form and an
        // explicit 0 alike.
        if (low == 0) {
            vesk_value_error(endpoint ? "high < 0" : "high <= 0");
        } else {
            vesk_value_error(endpoint ? "low > high" : "low >= high");
        }
        return;
    }
    vesk_size size{n, static_cast<bool>(scalar)};
    if (vesk_size_refused(size)) {
        return;
    }
    // The subtraction cannot overflow: without endpoint, low < high holds here, so high is above
    // the smallest integer.
    int64_t max = endpoint ? high : high - 1;
    draws_t draws = vesk_numpy_generator_this(execute_data);
    // The closure copies draws, but that holds only a pointer to the object's PCG state, so each
    // value drawn advances the object itself. The same holds for the closures of the other
    // methods.
    vesk_return_sized(return_value, size, [draws, low, max] { return ng::integer(draws, low, max); });
}

ZEND_NAMED_FUNCTION(vesk_numpy_generator_random)
{
    zend_long n = 0;
    zend_bool scalar = 1;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG_OR_NULL(n, scalar)
    ZEND_PARSE_PARAMETERS_END();

    vesk_size size{n, static_cast<bool>(scalar)};
    if (vesk_size_refused(size)) {
        return;
    }
    draws_t draws = vesk_numpy_generator_this(execute_data);
    // A double is a 53-bit integer times 2^-53, so values run from 0 to 1 - 2^-53 and 1.0 does not
    // occur.
    vesk_return_sized(return_value, size, [draws] { return draws.next_double(); });
}

ZEND_NAMED_FUNCTION(vesk_numpy_generator_uniform)
{
    double low = 0.0, high = 1.0;
    zend_long n = 0;
    zend_bool scalar = 1;
    ZEND_PARSE_PARAMETERS_START(0, 3)
        Z_PARAM_OPTIONAL
        Z_PARAM_DOUBLE(low)
        Z_PARAM_DOUBLE(high)
        Z_PARAM_LONG_OR_NULL(n, scalar)
    ZEND_PARSE_PARAMETERS_END();

    double range = high - low;
    // This catches infinite and NaN bounds, and also finite ones whose difference overflows, such
    // as -1e308 and 1e308.
    if (!std::isfinite(range)) {
        vesk_value_error("high - low range exceeds valid bounds");
        return;
    }
    // The sign bit is tested, not range < 0, so a difference of -0.0 is refused too: low 0.0 with
    // high -0.0 fails, while two bounds of 0.0 give +0.0 and pass.
    if (!std::isnan(range) && std::signbit(range)) {
        vesk_value_error("high - low < 0");
        return;
    }
    vesk_size size{n, static_cast<bool>(scalar)};
    if (vesk_size_refused(size)) {
        return;
    }
    draws_t draws = vesk_numpy_generator_this(execute_data);
    // The range is worked out once and scales each uniform: for low 2 and high 5, a draw of 0.5
    // gives 3.5.
    vesk_return_sized(return_value, size, [draws, low, range] { return low + range * draws.next_double(); });
}

ZEND_NAMED_FUNCTION(vesk_numpy_generator_standard_normal)
{
    zend_long n = 0;
    zend_bool scalar = 1;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG_OR_NULL(n, scalar)
    ZEND_PARSE_PARAMETERS_END();

    vesk_size size{n, static_cast<bool>(scalar)};
    if (vesk_size_refused(size)) {
        return;
    }
    draws_t draws = vesk_numpy_generator_this(execute_data);
    // The ziggurat takes one 64-bit draw where the first test accepts and more where it does not,
    // so the number of draws depends on the values. No second Gaussian is kept for a later call,
    // unlike in RandomState.
    vesk_return_sized(return_value, size, [draws] { return ng::standard_normal(draws); });
}

ZEND_NAMED_FUNCTION(vesk_numpy_generator_normal)
{
    double loc = 0.0, scale = 1.0;
    zend_long n = 0;
    zend_bool scalar = 1;
    ZEND_PARSE_PARAMETERS_START(0, 3)
        Z_PARAM_OPTIONAL
        Z_PARAM_DOUBLE(loc)
        Z_PARAM_DOUBLE(scale)
        Z_PARAM_LONG_OR_NULL(n, scalar)
    ZEND_PARSE_PARAMETERS_END();

    vesk_size size{n, static_cast<bool>(scalar)};
    // The scale is checked first, and the short circuit means that a call with both a bad scale
    // and a bad size reports only the scale.
    if (vesk_numpy_scale_refused(scale) || vesk_size_refused(size)) {
        return;
    }
    draws_t draws = vesk_numpy_generator_this(execute_data);
    // For loc 10 and scale 2, a standard normal of -0.5 gives 9.
    vesk_return_sized(return_value, size, [draws, loc, scale] { return loc + scale * ng::standard_normal(draws); });
}

ZEND_NAMED_FUNCTION(vesk_numpy_generator_standard_exponential)
{
    zend_long n = 0;
    zend_bool scalar = 1;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG_OR_NULL(n, scalar)
    ZEND_PARSE_PARAMETERS_END();

    vesk_size size{n, static_cast<bool>(scalar)};
    if (vesk_size_refused(size)) {
        return;
    }
    draws_t draws = vesk_numpy_generator_this(execute_data);
    // As with the normal, the ziggurat can take more than one draw a value. RandomState's method
    // of the same name goes through legacy_standard_exponential() instead, so the two are not
    // interchangeable.
    vesk_return_sized(return_value, size, [draws] { return ng::standard_exponential(draws); });
}

ZEND_NAMED_FUNCTION(vesk_numpy_generator_exponential)
{
    double scale = 1.0;
    zend_long n = 0;
    zend_bool scalar = 1;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_DOUBLE(scale)
        Z_PARAM_LONG_OR_NULL(n, scalar)
    ZEND_PARSE_PARAMETERS_END();

    vesk_size size{n, static_cast<bool>(scalar)};
    if (vesk_numpy_scale_refused(scale) || vesk_size_refused(size)) {
        return;
    }
    draws_t draws = vesk_numpy_generator_this(execute_data);
    // The scale is the mean of the distribution: a standard draw of 0.5 with scale 2 gives 1.
    vesk_return_sized(return_value, size, [draws, scale] { return scale * ng::standard_exponential(draws); });
}

ZEND_NAMED_FUNCTION(vesk_numpy_generator_poisson)
{
    double lam = 1.0;
    zend_long n = 0;
    zend_bool scalar = 1;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_DOUBLE(lam)
        Z_PARAM_LONG_OR_NULL(n, scalar)
    ZEND_PARSE_PARAMETERS_END();

    // Written as a negated comparison because every comparison with NaN is false; lam < 0 would
    // let NaN through.
    if (!(lam >= 0)) {
        vesk_value_error("lam < 0 or lam is NaN");
        return;
    }
    // RandomState's poisson() tests against a limit of its own, LEGACY_POISSON_LAM_MAX.
    if (!(lam <= numpy::POISSON_LAM_MAX)) {
        vesk_value_error("lam value too large");
        return;
    }
    vesk_size size{n, static_cast<bool>(scalar)};
    if (vesk_size_refused(size)) {
        return;
    }
    draws_t draws = vesk_numpy_generator_this(execute_data);
    vesk_return_sized(return_value, size, [draws, lam] { return numpy::poisson(draws, lam); });
}

ZEND_NAMED_FUNCTION(vesk_numpy_generator_binomial)
{
    zend_long trials, n = 0;
    double p;
    zend_bool scalar = 1;
    ZEND_PARSE_PARAMETERS_START(2, 3)
        Z_PARAM_LONG(trials)
        Z_PARAM_DOUBLE(p)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG_OR_NULL(n, scalar)
    ZEND_PARSE_PARAMETERS_END();

    // p is checked before the number of trials, so binomial(-1, 2.0) reports p. The negated forms
    // refuse NaN as well.
    if (!(p >= 0) || !(p <= 1)) {
        vesk_value_error("p < 0, p > 1 or p is NaN");
        return;
    }
    if (trials < 0) {
        vesk_value_error("n < 0");
        return;
    }
    vesk_size size{n, static_cast<bool>(scalar)};
    if (vesk_size_refused(size)) {
        return;
    }
    draws_t draws = vesk_numpy_generator_this(execute_data);
    // Built once, outside the closure, so that all values of the list share one object for trials
    // and p. The closure refers to it, so it has to outlive the call below. RandomState's
    // binomial() passes true as the last argument.
    const numpy::binomial binomial(trials, p, false);
    vesk_return_sized(return_value, size, [draws, &binomial] { return binomial.draw(draws); });
}

/* bytes(): integers(0, 2**32, size=(length - 1) // 4 + 1, dtype=np.uint32)
 * as little-endian bytes, cut to length, the division in C's: so bytes(0)
 * takes one 32-bit draw too. NumPy's C division also makes -1 and -2 give
 * bytes; here every negative length is refused. */
ZEND_NAMED_FUNCTION(vesk_numpy_generator_bytes)
{
    zend_long length;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_LONG(length)
    ZEND_PARSE_PARAMETERS_END();

    if (length < 0) {
        vesk_value_error("negative dimensions are not allowed");
        return;
    }
    // Length 5 gives 4 / 4 + 1 = 2 words and length 8 gives 7 / 4 + 1 = 2. For length 0, -1 / 4
    // rounds toward zero, leaving 1.
    auto words = static_cast<size_t>((length - 1) / 4 + 1);
    draws_t draws = vesk_numpy_generator_this(execute_data);
    // Room is taken for whole words, not for length bytes, so the loop can write the last word in
    // full. The allocator checks words * 4 for overflow.
    zend_string *out = zend_string_safe_alloc(words, 4, 0, 0);
    auto *b = reinterpret_cast<unsigned char *>(ZSTR_VAL(out));
    for (size_t k = 0; k < words; k++) {
        // Two words come from one 64-bit output, and after an odd number of them the unused half
        // stays in the state for the next 32-bit draw.
        uint32_t word = draws.next_uint32();
        for (int i = 0; i < 4; i++) {
            // Shifting puts the low byte first whatever the host's byte order: 0x04030201 is
            // written as 1, 2, 3, 4.
            b[4 * k + i] = static_cast<unsigned char>(word >> (8 * i));
        }
    }
    // The string is cut by its length field alone: for length 5, the last 3 of the 8 bytes written
    // fall outside it. The terminator then has to be set at the new end; where length fills all
    // the words, it lands in the extra byte that the allocation includes.
    ZSTR_LEN(out) = static_cast<size_t>(length);
    ZSTR_VAL(out)[length] = '\0';
    RETURN_NEW_STR(out);
}
