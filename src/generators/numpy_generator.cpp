/* VESK\NumPyGenerator: NumPy's np.random.default_rng(seed), a Generator over
 * PCG64 seeded by SeedSequence (generators/pcg64_core.h). next() is
 * integers(0, 2**31), next64() integers(0, 2**63), range() integers(min,
 * max, endpoint=True), nextFloat() random(); the shared shuffle() and
 * strShuffle() are Generator.shuffle() of a list, whose bounds are
 * random_interval's; jump() is bit_generator.advance(). Its raw draw, for a
 * Randomizer, is one 64-bit output. The Generator's own methods are in
 * numpy_generator_methods.cpp. */
#include "generators/numpy_generator.h"

#include "common/methods.h"
#include "common/payload.h"
#include "common/values.h"
#include "generators/numpy_arguments.h"
#include "generators/numpy_generator_core.h"

#include "vesk_arginfo.h"
#include "generators/numpy_generator_arginfo.h"

namespace ng = vesk::numpy_generator;
namespace pcg64 = vesk::pcg64;

// Null until vesk_register_numpy_generator() has run, which fills in the handlers below as well;
// no object can be made before that.
zend_class_entry *ce_VESK_NumPyGenerator = nullptr;

static zend_object_handlers vesk_numpy_generator_handlers;

// The draw source holds a pointer to the object's pcg, not a copy of it. It can therefore be made
// anew for each call and passed by value, and the draws still advance the one state in the object.
// The cast is valid only for an rng whose obj is a vesk_numpy_generator, which holds for objects
// that vesk_numpy_generator_create() gave these slots.
static vesk_numpy_generator_draws vesk_numpy_generator_of(vesk_rng *rng)
{
    return {&static_cast<vesk_numpy_generator *>(rng->obj)->pcg};
}

static uint32_t vesk_numpy_generator_next32(vesk_rng *rng)
{
    return vesk_numpy_generator_of(rng).next_uint32();
}

static uint64_t vesk_numpy_generator_next64(vesk_rng *rng)
{
    return vesk_numpy_generator_of(rng).next_uint64();
}

static vesk_random_draw vesk_numpy_generator_raw(vesk_rng *rng)
{
    // The 8 is the number of bytes in the value that count, the whole 64-bit output.
    return {vesk_numpy_generator_of(rng).next_uint64(), 8};
}

/* Generator.shuffle(): j = random_interval(i) for i = n - 1 down to 1. */
static void vesk_numpy_generator_bounds(vesk_rng *rng, uint64_t top, uint32_t count, uint64_t *out)
{
    vesk_numpy_generator_draws draws = vesk_numpy_generator_of(rng);
    // The bounds go down by one from top: top = 4 and count = 4 draw for 4, 3, 2, 1, the whole
    // shuffle of five values. count must not exceed top, or top - k would reach 0 and then wrap.
    // The draws must be made in this order, since a rejection in one shifts the outputs that the
    // next ones see.
    for (uint32_t k = 0; k < count; k++) {
        out[k] = ng::interval(draws, top - k);
    }
}

// The same draws for the shared method templates, which take this type as a parameter and work on
// the block itself instead of a vesk_rng. Both ways end in the same pcg, so calls through either
// continue one sequence.
struct vesk_numpy_generator_kind {
    using block = vesk_numpy_generator;
    // The bound is inclusive: INT32_MAX gives 0 to 2**31 - 1, which NumPy writes as the exclusive
    // 2**31.
    static zend_long next(block *g) { return ng::lemire32(vesk_numpy_generator_draws{&g->pcg}, INT32_MAX); }
    static zend_long next64(block *g)
    {
        // Inclusive as well, so the largest value is INT64_MAX and the cast never yields a
        // negative number.
        return static_cast<zend_long>(ng::lemire64(vesk_numpy_generator_draws{&g->pcg}, INT64_MAX));
    }
    static int64_t range(block *g, int64_t min, int64_t max)
    {
        return ng::integer(vesk_numpy_generator_draws{&g->pcg}, min, max);
    }
    static double next_float(block *g) { return vesk_numpy_generator_draws{&g->pcg}.next_double(); }
    static void jump(block *g, uint64_t advance) { pcg64::advance(&g->pcg, advance); }
};

// Filled by position, so the order must follow the fields of vesk_rng_slots. The range slot is
// instantiated from the kind, which keeps range() the same whether it is reached through the slots
// or the method.
static constexpr vesk_rng_slots vesk_numpy_generator_slots = {
    vesk_numpy_generator_next32, vesk_kind_range<vesk_numpy_generator_kind>, vesk_numpy_generator_next64,
    vesk_numpy_generator_raw, vesk_numpy_generator_bounds};

/* An object whose constructor never runs draws from state 0 on the stream
 * of increment 1: a state PCG64 can be set to, of the full period. */
static zend_object *vesk_numpy_generator_create(zend_class_entry *ce)
{
    zend_object *object =
        vesk_object_create<vesk_numpy_generator>(ce, &vesk_numpy_generator_handlers, vesk_numpy_generator_slots);
    // Only the low half needs setting: the increment has to be odd, and oddness is decided by its
    // lowest bit.
    vesk_block<vesk_numpy_generator>(object)->pcg.inc_low = 1;
    return object;
}

static zend_object *vesk_numpy_generator_clone(vesk_clone_arg source)
{
    // The create function is handed on so that the copy gets the same handlers and slots as any
    // other object of the class.
    return vesk_object_clone<vesk_numpy_generator>(vesk_clone_source(source), vesk_numpy_generator_create);
}

/* SeedSequence(seed): an int >= 0 is its 32-bit words, a list of them the
 * words of each in turn. A seed NumPy refuses leaves the object as it
 * was. */
static ZEND_METHOD(VESK_NumPyGenerator, __construct)
{
    // Taken as a raw zval and told apart by type below, so that a float, a bool or a numeric
    // string is refused rather than converted to an int.
    zval *seed;
    VESK_SEED_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(seed)
    ZEND_PARSE_PARAMETERS_END();

    // The entropy gathers in this local pool and the object is touched only by the last line, so
    // each early return leaves the generator's state alone.
    vesk::seed_sequence::pool pool;
    if (Z_TYPE_P(seed) == IS_LONG) {
        if (Z_LVAL_P(seed) < 0) {
            vesk_seed_value_error("expected non-negative integer");
            return;
        }
        pool.feed_integer(static_cast<uint64_t>(Z_LVAL_P(seed)));
    } else if (Z_TYPE_P(seed) == IS_ARRAY) {
        vesk_values entropy(Z_ARRVAL_P(seed));
        // An empty array feeds nothing and still goes on to finish() and a seeded state. As in
        // NumPy, the low word of an int comes first: [2**32, 5] feeds the words 0, 1, 5.
        for (uint32_t i = 0; i < entropy.size(); i++) {
            zval *word = entropy[i];
            if (Z_TYPE_P(word) != IS_LONG) {
                vesk_seed_entry_type_error(word);
                return;
            }
            if (Z_LVAL_P(word) < 0) {
                vesk_seed_value_error("expected non-negative integer");
                return;
            }
            pool.feed_integer(static_cast<uint64_t>(Z_LVAL_P(word)));
        }
    } else {
        vesk_seed_array_type_error(seed);
        return;
    }
    // finish() has to come after the last word and before the pool is used for seeding.
    pool.finish();
    pcg64::seed(&vesk_block<vesk_numpy_generator>(Z_OBJ_P(ZEND_THIS))->pcg, pool);
}

/* bit_generator.state: the 128-bit numbers in decimal. */
static zend_string *vesk_u128_decimal(pcg64::u128 value)
{
    // 2**128 - 1 has 39 digits, so 40 hold any value; no terminator is written, as the length is
    // passed on.
    char digits[40];
    char *at = digits + sizeof digits;
    // Digits come lowest first and are stored from the end backwards: 120 stores 0, 2, 1 and
    // leaves at on the "1", with length 3. The test stands at the end so that 0 still gives one
    // digit.
    do {
        *--at = static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    } while (value != 0);
    return zend_string_init(at, static_cast<size_t>(digits + sizeof digits - at), 0);
}

static ZEND_METHOD(VESK_NumPyGenerator, get_state)
{
    ZEND_PARSE_PARAMETERS_NONE();
    const pcg64::state &s = vesk_block<vesk_numpy_generator>(Z_OBJ_P(ZEND_THIS))->pcg;
    zval lcg;
    array_init_size(&lcg, 2);
    // Strings, because a PHP int cannot hold 128 bits; vesk_state_u128() reads them back. The
    // array takes over each new string, so none is released here.
    add_assoc_str(&lcg, "state", vesk_u128_decimal(pcg64::join(s.state_high, s.state_low)));
    add_assoc_str(&lcg, "inc", vesk_u128_decimal(pcg64::join(s.inc_high, s.inc_low)));
    array_init_size(return_value, 4);
    add_assoc_string(return_value, "bit_generator", "PCG64");
    // Moves the inner array into the result, which then owns it; lcg must not be destroyed
    // afterwards.
    add_assoc_zval(return_value, "state", &lcg);
    add_assoc_long(return_value, "has_uint32", s.has_uint32);
    add_assoc_long(return_value, "uinteger", s.uinteger);
}

/* The value under key, references followed; null when there is none (a
 * list has no string keys). */
static zval *vesk_state_field(HashTable *ht, const char *key)
{
    zval *value = HT_IS_PACKED(ht) ? nullptr : zend_hash_str_find(ht, key, strlen(key));
    if (value == nullptr) {
        return nullptr;
    }
    // An indirect slot is followed first, since what it points to may itself be a reference. It
    // may also point to an undefined value, which the last line reports as a missing key.
    ZVAL_DEINDIRECT(value);
    ZVAL_DEREF(value);
    return Z_ISUNDEF_P(value) ? nullptr : value;
}

/* A 128-bit number of the state: a non-negative int, or its decimal digits
 * as get_state() writes them. */
static bool vesk_state_u128(HashTable *ht, const char *key, pcg64::u128 *out)
{
    zval *value = vesk_state_field(ht, key);
    if (value == nullptr) {
        return false;
    }
    // out is written even for a negative int, so a caller may use it only when the result is true.
    if (Z_TYPE_P(value) == IS_LONG) {
        *out = static_cast<uint64_t>(Z_LVAL_P(value));
        return Z_LVAL_P(value) >= 0;
    }
    if (Z_TYPE_P(value) != IS_STRING || Z_STRLEN_P(value) == 0) {
        return false;
    }
    pcg64::u128 v = 0;
    // The largest v that can be multiplied by 10 without overflow, rounded down.
    constexpr pcg64::u128 limit = ~pcg64::u128{0} / 10;
    for (size_t i = 0; i < Z_STRLEN_P(value); i++) {
        // A character below '0' wraps to a huge unsigned number ('-' is 45 - 48), so the one test
        // digit > 9 refuses signs, spaces and letters alike. Leading zeros pass: "007" is 7.
        unsigned digit = static_cast<unsigned char>(Z_STRVAL_P(value)[i]) - '0';
        // Checked before the multiplication, as u128 would wrap silently. 2**128 - 1 ends in 5, so
        // when v equals limit a digit up to 5 still fits and 6 is refused.
        if (digit > 9 || v > limit || (v == limit && digit > static_cast<unsigned>(~pcg64::u128{0} % 10))) {
            return false;
        }
        v = v * 10 + digit;
    }
    *out = v;
    return true;
}

/* An int field in [0, max]. */
static bool vesk_state_int(HashTable *ht, const char *key, zend_long max, zend_long *out)
{
    zval *value = vesk_state_field(ht, key);
    // No conversion: "1" or 1.0 is refused, and out stays unwritten on failure.
    if (value == nullptr || Z_TYPE_P(value) != IS_LONG || Z_LVAL_P(value) < 0 || Z_LVAL_P(value) > max) {
        return false;
    }
    *out = Z_LVAL_P(value);
    return true;
}

/* bit_generator.state = $state: every field checked before the state
 * changes. NumPy also takes an even increment, which no seed gives and on
 * which some states repeat one output for ever (0 stays 0 for increment 0),
 * so that a rejection loop would never end. */
static ZEND_METHOD(VESK_NumPyGenerator, set_state)
{
    HashTable *ht;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ARRAY_HT(ht)
    ZEND_PARSE_PARAMETERS_END();

    zval *name = vesk_state_field(ht, "bit_generator");
    if (name == nullptr || Z_TYPE_P(name) != IS_STRING || !zend_string_equals_literal(Z_STR_P(name), "PCG64")) {
        vesk_value_error("state must be for a PCG64 RNG");
        return;
    }
    zval *lcg = vesk_state_field(ht, "state");
    if (lcg == nullptr || Z_TYPE_P(lcg) != IS_ARRAY) {
        vesk_value_error("state['state'] must be an array with the keys 'state' and 'inc'");
        return;
    }
    // Parsed into locals, so that a fault in a later field cannot leave the object half changed.
    pcg64::u128 state, inc;
    if (!vesk_state_u128(Z_ARRVAL_P(lcg), "state", &state)) {
        vesk_value_error("state['state']['state'] must be an integer from 0 to 2**128 - 1");
        return;
    }
    // The order matters: inc may be unset when parsing fails, and || then skips full_period().
    // Zero is even, so it is refused here too.
    if (!vesk_state_u128(Z_ARRVAL_P(lcg), "inc", &inc) || !pcg64::full_period(inc)) {
        vesk_value_error("state['state']['inc'] must be an odd integer from 1 to 2**128 - 1");
        return;
    }
    zend_long has_uint32, uinteger;
    if (!vesk_state_int(ht, "has_uint32", 1, &has_uint32)) {
        vesk_value_error("state['has_uint32'] must be 0 or 1");
        return;
    }
    if (!vesk_state_int(ht, "uinteger", UINT32_MAX, &uinteger)) {
        vesk_value_error("state['uinteger'] must be an integer from 0 to 2**32 - 1");
        return;
    }
    // Nothing from here on can fail. The increment and the kept 32-bit value are replaced along
    // with the state, so nothing of the old sequence remains.
    pcg64::state &s = vesk_block<vesk_numpy_generator>(Z_OBJ_P(ZEND_THIS))->pcg;
    pcg64::set_state(&s, state);
    s.inc_high = static_cast<uint64_t>(inc >> 64);
    s.inc_low = static_cast<uint64_t>(inc);
    s.has_uint32 = static_cast<uint32_t>(has_uint32);
    s.uinteger = static_cast<uint32_t>(uinteger);
}

/* Saved state: the state's and the increment's halves, high first, as
 * signed integers, then has_uint32 and uinteger; the increment odd, as
 * set_state() takes it. */
constexpr uint32_t VESK_NUMPY_GENERATOR_STATE = 6;

static bool vesk_numpy_generator_accepts(uint32_t index, zend_long value)
{
    // Indexes 0 to 3 are 64-bit halves, for which every bit pattern is a possible value. That the
    // increment is odd is tested in vesk_numpy_generator_reaches(), not here.
    switch (index) {
        case 4:
            return value == 0 || value == 1;
        case 5:
            return value >= 0 && value <= zend_long{UINT32_MAX};
        default:
            return true;
    }
}

static uint32_t vesk_numpy_generator_save(zend_object *object, zend_long *values)
{
    const pcg64::state &s = vesk_block<vesk_numpy_generator>(object)->pcg;
    // This order is the saved format: load, accepts and reaches rely on the same indexes, and a
    // change in one needs the others changed too.
    const uint64_t words[] = {s.state_high, s.state_low, s.inc_high, s.inc_low, s.has_uint32, s.uinteger};
    for (uint32_t k = 0; k < VESK_NUMPY_GENERATOR_STATE; k++) {
        // The cast keeps the bits: a half of 2**64 - 1 is saved as -1, and load casts it back to
        // the same half.
        values[k] = static_cast<zend_long>(words[k]);
    }
    return VESK_NUMPY_GENERATOR_STATE;
}

static void vesk_numpy_generator_load(zend_object *object, const zend_long *values, uint32_t)
{
    // Writes all six fields without a check of its own; the ranges and the odd increment are the
    // business of the codec's two predicates.
    pcg64::state &s = vesk_block<vesk_numpy_generator>(object)->pcg;
    s.state_high = static_cast<uint64_t>(values[0]);
    s.state_low = static_cast<uint64_t>(values[1]);
    s.inc_high = static_cast<uint64_t>(values[2]);
    s.inc_low = static_cast<uint64_t>(values[3]);
    s.has_uint32 = static_cast<uint32_t>(values[4]);
    s.uinteger = static_cast<uint32_t>(values[5]);
}

static bool vesk_numpy_generator_reaches(const zend_long *values)
{
    // values[3] is the increment's low half, enough to tell odd from even; a saved -1 has its
    // lowest bit set and passes.
    return pcg64::full_period(static_cast<uint64_t>(values[3]));
}

// Binds the count, the check of single values, save, load and the check of the whole for the
// shared state methods generated below.
static constexpr vesk_state_codec vesk_numpy_generator_codec = {
    VESK_NUMPY_GENERATOR_STATE, vesk_numpy_generator_accepts, vesk_numpy_generator_save, vesk_numpy_generator_load,
    vesk_numpy_generator_reaches};

VESK_STATE_METHODS(VESK_NumPyGenerator, vesk_numpy_generator_codec)

#define VESK_NUMPY_GENERATOR_METHOD(name, handler) \
    ZEND_FENTRY(name, handler, arginfo_class_VESK_NumPyGenerator_##name, ZEND_ACC_PUBLIC)

static const zend_function_entry vesk_numpy_generator_methods[] = {
    ZEND_ME(VESK_NumPyGenerator, __construct, arginfo_class_VESK_NumPyGenerator___construct, ZEND_ACC_PUBLIC)
    VESK_RNG_METHOD_ENTRIES(vesk_numpy_generator_kind, vesk_method_array_rand)
    VESK_NUMPY_GENERATOR_METHOD(nextFloat, vesk_method_next_float<vesk_numpy_generator_kind>)
    VESK_NUMPY_GENERATOR_METHOD(jump, vesk_method_jump<vesk_numpy_generator_kind>)
    VESK_NUMPY_GENERATOR_METHOD(integers, vesk_numpy_generator_integers)
    VESK_NUMPY_GENERATOR_METHOD(random, vesk_numpy_generator_random)
    VESK_NUMPY_GENERATOR_METHOD(uniform, vesk_numpy_generator_uniform)
    VESK_NUMPY_GENERATOR_METHOD(choice, vesk_numpy_generator_choice)
    VESK_NUMPY_GENERATOR_METHOD(permutation, vesk_numpy_permutation)
    VESK_NUMPY_GENERATOR_METHOD(standard_normal, vesk_numpy_generator_standard_normal)
    VESK_NUMPY_GENERATOR_METHOD(normal, vesk_numpy_generator_normal)
    VESK_NUMPY_GENERATOR_METHOD(standard_exponential, vesk_numpy_generator_standard_exponential)
    VESK_NUMPY_GENERATOR_METHOD(exponential, vesk_numpy_generator_exponential)
    VESK_NUMPY_GENERATOR_METHOD(poisson, vesk_numpy_generator_poisson)
    VESK_NUMPY_GENERATOR_METHOD(binomial, vesk_numpy_generator_binomial)
    VESK_NUMPY_GENERATOR_METHOD(bytes, vesk_numpy_generator_bytes)
    ZEND_ME(VESK_NumPyGenerator, get_state, arginfo_class_VESK_NumPyGenerator_get_state, ZEND_ACC_PUBLIC)
    ZEND_ME(VESK_NumPyGenerator, set_state, arginfo_class_VESK_NumPyGenerator_set_state, ZEND_ACC_PUBLIC)
    VESK_STATE_METHOD_ENTRIES(VESK_NumPyGenerator)
    ZEND_FE_END
};

void vesk_register_numpy_generator()
{
    ce_VESK_NumPyGenerator = vesk_register_class("VESK\\NumPyGenerator", vesk_numpy_generator_methods,
                                                 vesk_numpy_generator_create, false);
    // The object's std member lies inside vesk_numpy_generator, so the engine needs its offset to
    // get from the zend_object back to the start of the allocation.
    vesk_init_handlers(&vesk_numpy_generator_handlers, offsetof(vesk_numpy_generator, std),
                       vesk_numpy_generator_clone);
}
