/* VESK\DotNetRandom: System.Random of the .NET Framework, seeded
 * (generators/dotnet_random_core.h), with .NET's Next() in its three forms,
 * NextDouble() and NextBytes(). range() is Next(min, max + 1) where C#'s int
 * holds both; the shuffles run forward, as .NET 8's Random.Shuffle(). The
 * raw draw of a Randomizer is one byte, as NextBytes() takes it. There is no
 * jump, as .NET has none: the draws of a seed are subtraction modulo MBIG,
 * but C#'s wrapping and its rule for a difference of MBIG depart from that
 * on a restored state with a word outside 0 ... MBIG - 1. */
#include "common/methods.h"
#include "generators/dotnet_random_core.h"

#include "vesk_arginfo.h"
#include "generators/dotnet_random_arginfo.h"
#include "common/payload.h"

namespace dn = vesk::dotnet_random;

struct vesk_dotnet_random {
    dn::state state;
    vesk_rng *rng;
    zend_object std;
};
VESK_BLOCK_LAYOUT(vesk_dotnet_random);

zend_class_entry *ce_VESK_DotNetRandom = nullptr;

static zend_object_handlers vesk_dotnet_random_handlers;

static dn::state &vesk_dotnet_random_of(vesk_rng *rng)
{
    return static_cast<vesk_dotnet_random *>(rng->obj)->state;
}

static uint32_t vesk_dotnet_random_next32(vesk_rng *rng)
{
    return static_cast<uint32_t>(dn::internal_sample(vesk_dotnet_random_of(rng)));
}

/* The raw draw of a Randomizer: the low byte of Next(), one byte, so that
 * getBytes() gives what NextBytes() gives. */
static vesk_random_draw vesk_dotnet_random_raw(vesk_rng *rng)
{
    return {static_cast<uint8_t>(dn::internal_sample(vesk_dotnet_random_of(rng))), 1};
}

/* The 64-bit values of a block, for the uniform reduction. */
struct vesk_dotnet_random_draws {
    dn::state *s;
    uint64_t next64() const { return dn::next_u64(*s); }
};

/* The one-call methods, drawing straight from the block. range() is .NET's
 * Next(min, max + 1) where it can be, beyond it the uniform rule of MT19937
 * over vesk's 64-bit values. */
struct vesk_dotnet_random_kind {
    using block = vesk_dotnet_random;
    static zend_long next64(block *d) { return static_cast<zend_long>(dn::next_u64(d->state) >> 1); }
    static int64_t range(block *d, int64_t min, int64_t max)
    {
        if (__builtin_expect(dn::range_is_next(min, max), 1)) {
            return dn::next_between(d->state, static_cast<int32_t>(min), static_cast<int32_t>(max + 1));
        }
        uint64_t span = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
        uint64_t offset = vesk_reduce_wide(vesk_dotnet_random_draws{&d->state}, span);
        return static_cast<int64_t>(static_cast<uint64_t>(min) + offset);
    }
    static double next_float(block *d) { return dn::sample(d->state); }
};

static constexpr vesk_rng_slots vesk_dotnet_random_slots = {
    vesk_dotnet_random_next32, vesk_kind_range<vesk_dotnet_random_kind>, nullptr, vesk_dotnet_random_raw,
    vesk_kind_bounds<vesk_dotnet_random_kind>, true};

static zend_object *vesk_dotnet_random_create(zend_class_entry *ce)
{
    return vesk_object_create<vesk_dotnet_random>(ce, &vesk_dotnet_random_handlers, vesk_dotnet_random_slots);
}

static zend_object *vesk_dotnet_random_clone(vesk_clone_arg source)
{
    return vesk_object_clone<vesk_dotnet_random>(vesk_clone_source(source), vesk_dotnet_random_create);
}

static dn::state &vesk_dotnet_random_this(zend_execute_data *execute_data)
{
    return vesk_block<vesk_dotnet_random>(Z_OBJ(EX(This)))->state;
}

static bool vesk_fits_int(zend_long value)
{
    return value >= INT32_MIN && value <= INT32_MAX;
}

static constexpr const char VESK_INT_RANGE[] = "must be between -2147483648 and 2147483647";

/* A seed C#'s int does not hold leaves the object as it was. */
static ZEND_METHOD(VESK_DotNetRandom, __construct)
{
    zend_long seed;
    VESK_SEED_PARAMETERS_START(1, 1)
        Z_PARAM_LONG(seed)
    ZEND_PARSE_PARAMETERS_END();

    if (!vesk_fits_int(seed)) {
        vesk_seed_value_error(VESK_INT_RANGE);
        return;
    }
    dn::seed(vesk_dotnet_random_this(execute_data), static_cast<int32_t>(seed));
}

/* next() as parameter parsing gives it, with .NET's checks before any draw. */
[[gnu::cold]] [[gnu::noinline]] static void vesk_dotnet_random_next_parsed(INTERNAL_FUNCTION_PARAMETERS)
{
    zend_long a = 0, b = 0;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG(a)
        Z_PARAM_LONG(b)
    ZEND_PARSE_PARAMETERS_END();

    dn::state &s = vesk_dotnet_random_this(execute_data);
    switch (ZEND_NUM_ARGS()) {
    case 0:
        RETURN_LONG(dn::internal_sample(s));
    case 1:
        if (!vesk_fits_int(a)) {
            vesk_argument_value_error(1, "maxValue", VESK_INT_RANGE);
            return;
        }
        if (a < 0) {
            vesk_value_error("'maxValue' must be greater than zero.");
            return;
        }
        RETURN_LONG(dn::next_below(s, static_cast<int32_t>(a)));
    default:
        if (!vesk_fits_int(a) || !vesk_fits_int(b)) {
            bool first = !vesk_fits_int(a);
            vesk_argument_value_error(first ? 1 : 2, first ? "minValue" : "maxValue", VESK_INT_RANGE);
            return;
        }
        if (a > b) {
            vesk_value_error("'minValue' cannot be greater than maxValue.");
            return;
        }
        RETURN_LONG(dn::next_between(s, static_cast<int32_t>(a), static_cast<int32_t>(b)));
    }
}

/* Next(), Next(maxValue), Next(minValue, maxValue): calls with ints that
 * .NET takes are taken as they stand; every other call is parsed. */
static ZEND_METHOD(VESK_DotNetRandom, next)
{
    uint32_t argc = ZEND_NUM_ARGS();
    if (EXPECTED(argc == 0)) {
        RETURN_LONG(dn::internal_sample(vesk_dotnet_random_this(execute_data)));
    }
    const zval *args = ZEND_CALL_ARG(execute_data, 1);
    if (argc == 2 && Z_TYPE(args[0]) == IS_LONG && Z_TYPE(args[1]) == IS_LONG) {
        zend_long min = Z_LVAL(args[0]), max = Z_LVAL(args[1]);
        if (EXPECTED(min <= max && min >= INT32_MIN && max <= INT32_MAX)) {
            RETURN_LONG(dn::next_between(vesk_dotnet_random_this(execute_data), static_cast<int32_t>(min),
                                         static_cast<int32_t>(max)));
        }
    } else if (argc == 1 && Z_TYPE(args[0]) == IS_LONG && Z_LVAL(args[0]) >= 0 && Z_LVAL(args[0]) <= INT32_MAX) {
        RETURN_LONG(dn::next_below(vesk_dotnet_random_this(execute_data), static_cast<int32_t>(Z_LVAL(args[0]))));
    }
    vesk_dotnet_random_next_parsed(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

/* NextBytes() of a new buffer of $n bytes. */
static ZEND_METHOD(VESK_DotNetRandom, nextBytes)
{
    zend_long n;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_LONG(n)
    ZEND_PARSE_PARAMETERS_END();

    if (n < 0) {
        VESK_ARGUMENT_VALUE_ERROR(1, "n", "must be greater than or equal to 0");
    }
    zend_string *out = zend_string_alloc(static_cast<size_t>(n), 0);
    dn::next_bytes(vesk_dotnet_random_this(execute_data), reinterpret_cast<unsigned char *>(ZSTR_VAL(out)),
                   static_cast<size_t>(n));
    ZSTR_VAL(out)[n] = '\0';
    RETURN_NEW_STR(out);
}

/* Saved state: inext and inextp, then the 56 words, as .NET's own fields
 * hold them: indices from 0 to 55, word 0 (never used) 0, the others C#'s
 * ints. */
constexpr uint32_t VESK_DOTNET_RANDOM_STATE = 2 + dn::WORDS;

static bool vesk_dotnet_random_accepts(uint32_t index, zend_long value)
{
    if (index < 2) {
        return value >= 0 && value < dn::WORDS;
    }
    return index == 2 ? value == 0 : vesk_fits_int(value);
}

/* The indices must stand as a seeded generator holds them, and the words
 * not all be 0, which draws 0 forever: the state of an object never seeded. */
static bool vesk_dotnet_random_reaches(const zend_long *values)
{
    if (!dn::indices_reached(values[0], values[1])) {
        return false;
    }
    for (uint32_t k = 3; k < VESK_DOTNET_RANDOM_STATE; k++) {
        if (values[k] != 0) {
            return true;
        }
    }
    return false;
}

static uint32_t vesk_dotnet_random_save(zend_object *object, zend_long *values)
{
    const dn::state &s = vesk_block<vesk_dotnet_random>(object)->state;
    values[0] = s.inext;
    values[1] = s.inextp;
    for (int k = 0; k < dn::WORDS; k++) {
        values[2 + k] = s.words[k];
    }
    return VESK_DOTNET_RANDOM_STATE;
}

static void vesk_dotnet_random_load(zend_object *object, const zend_long *values, uint32_t)
{
    dn::state &s = vesk_block<vesk_dotnet_random>(object)->state;
    s.inext = static_cast<int32_t>(values[0]);
    s.inextp = static_cast<int32_t>(values[1]);
    for (int k = 0; k < dn::WORDS; k++) {
        s.words[k] = static_cast<int32_t>(values[2 + k]);
    }
}

static constexpr vesk_state_codec vesk_dotnet_random_codec = {VESK_DOTNET_RANDOM_STATE, vesk_dotnet_random_accepts,
                                                              vesk_dotnet_random_save, vesk_dotnet_random_load,
                                                              vesk_dotnet_random_reaches};

VESK_STATE_METHODS(VESK_DotNetRandom, vesk_dotnet_random_codec)

static const zend_function_entry vesk_dotnet_random_methods[] = {
    ZEND_ME(VESK_DotNetRandom, __construct, arginfo_class_VESK_DotNetRandom___construct, ZEND_ACC_PUBLIC)
    ZEND_ME(VESK_DotNetRandom, next, arginfo_class_VESK_DotNetRandom_next, ZEND_ACC_PUBLIC)
    VESK_RNG_METHOD_ENTRIES_AFTER_NEXT(vesk_dotnet_random_kind, vesk_method_array_rand)
    ZEND_FENTRY(nextFloat, vesk_method_next_float<vesk_dotnet_random_kind>,
                arginfo_class_VESK_DotNetRandom_nextFloat, ZEND_ACC_PUBLIC)
    ZEND_FENTRY(nextDouble, vesk_method_next_float<vesk_dotnet_random_kind>,
                arginfo_class_VESK_DotNetRandom_nextDouble, ZEND_ACC_PUBLIC)
    ZEND_ME(VESK_DotNetRandom, nextBytes, arginfo_class_VESK_DotNetRandom_nextBytes, ZEND_ACC_PUBLIC)
    VESK_STATE_METHOD_ENTRIES(VESK_DotNetRandom)
    ZEND_FE_END
};

void vesk_register_dotnet_random()
{
    ce_VESK_DotNetRandom = vesk_register_class("VESK\\DotNetRandom", vesk_dotnet_random_methods,
                                               vesk_dotnet_random_create, false);
    vesk_init_handlers(&vesk_dotnet_random_handlers, offsetof(vesk_dotnet_random, std), vesk_dotnet_random_clone);
}
