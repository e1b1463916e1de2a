/* VESK\SeedRandom: seedrandom(seed) of the npm package, ARC4
 * (generators/seedrandom_core.h), with JavaScript's Math.floor(rng() * n)
 * for a range. The raw draw of a Randomizer is int32() as unsigned; ARC4
 * has no jump. */
#include "common/methods.h"
#include "generators/seedrandom_core.h"

#include "vesk_arginfo.h"
#include "generators/seedrandom_arginfo.h"
#include "common/payload.h"
#include "common/values.h"

struct vesk_seedrandom {
    vesk::seedrandom::arc4 arc4;
    vesk_rng *rng;
    zend_object std;
};
VESK_BLOCK_LAYOUT(vesk_seedrandom);

zend_class_entry *ce_VESK_SeedRandom = nullptr;

static zend_object_handlers vesk_seedrandom_handlers;

namespace sr = vesk::seedrandom;

static sr::arc4 &vesk_seedrandom_of(vesk_rng *rng)
{
    return static_cast<vesk_seedrandom *>(rng->obj)->arc4;
}

static uint32_t vesk_seedrandom_next32(vesk_rng *rng)
{
    return static_cast<uint32_t>(sr::take(vesk_seedrandom_of(rng), 4));
}

/* The raw draw of a Randomizer: int32() as unsigned, four bytes. */
static vesk_random_draw vesk_seedrandom_raw(vesk_rng *rng)
{
    return {vesk_seedrandom_next32(rng), 4};
}

/* The one-call methods, drawing straight from the block. next64() is two
 * int32() values, the first high: eight bytes, the first highest. */
struct vesk_seedrandom_kind {
    using block = vesk_seedrandom;
    static zend_long next(block *g) { return static_cast<zend_long>(sr::take(g->arc4, 4) >> 1); }
    static zend_long next64(block *g) { return static_cast<zend_long>(sr::take(g->arc4, 8) >> 1); }
    static int64_t range(block *g, int64_t min, int64_t max) { return sr::range(g->arc4, min, max); }
    static double next_float(block *g) { return sr::next_double(g->arc4); }
};

static constexpr vesk_rng_slots vesk_seedrandom_slots = {
    vesk_seedrandom_next32, vesk_kind_range<vesk_seedrandom_kind>, nullptr, vesk_seedrandom_raw,
    vesk_kind_bounds<vesk_seedrandom_kind>};

/* An object whose constructor never runs holds the unkeyed permutation,
 * which draws as any other. */
static zend_object *vesk_seedrandom_create(zend_class_entry *ce)
{
    zend_object *object = vesk_object_create<vesk_seedrandom>(ce, &vesk_seedrandom_handlers, vesk_seedrandom_slots);
    sr::reset(vesk_block<vesk_seedrandom>(object)->arc4);
    return object;
}

static zend_object *vesk_seedrandom_clone(vesk_clone_arg source)
{
    return vesk_object_clone<vesk_seedrandom>(vesk_clone_source(source), vesk_seedrandom_create);
}

/* An int seed is the JavaScript number nearest it; a string seed is its
 * UTF-8 text. Nothing changes on an error. */
static ZEND_METHOD(VESK_SeedRandom, __construct)
{
    zval *seed;
    VESK_SEED_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(seed)
    ZEND_PARSE_PARAMETERS_END();

    sr::arc4 &arc4 = vesk_block<vesk_seedrandom>(Z_OBJ_P(ZEND_THIS))->arc4;
    if (Z_TYPE_P(seed) == IS_LONG) {
        sr::seed_number(arc4, Z_LVAL_P(seed));
    } else if (Z_TYPE_P(seed) != IS_STRING) {
        vesk_seed_type_error(seed, true);
    } else if (!sr::seed_text(arc4, Z_STRVAL_P(seed), Z_STRLEN_P(seed))) {
        vesk_seed_value_error("must be valid UTF-8");
    }
}

/* int32(): four bytes as a signed 32-bit integer. */
static ZEND_METHOD(VESK_SeedRandom, int32)
{
    VESK_PARSE_NO_ARGUMENTS();
    auto &arc4 = vesk_block<vesk_seedrandom>(Z_OBJ_P(ZEND_THIS))->arc4;
    RETURN_LONG(static_cast<int32_t>(static_cast<uint32_t>(sr::take(arc4, 4))));
}

/* quick(): four bytes over 2^32. */
static ZEND_METHOD(VESK_SeedRandom, quick)
{
    ZEND_PARSE_PARAMETERS_NONE();
    auto &arc4 = vesk_block<vesk_seedrandom>(Z_OBJ_P(ZEND_THIS))->arc4;
    RETURN_DOUBLE(static_cast<double>(sr::take(arc4, 4)) * 0x1p-32);
}

/* rng.state() of seedrandom(seed, {state: true}): i, j and a copy of S, in
 * that order, as the package's copy() writes them. */
static ZEND_METHOD(VESK_SeedRandom, state)
{
    ZEND_PARSE_PARAMETERS_NONE();
    const sr::arc4 &arc4 = vesk_block<vesk_seedrandom>(Z_OBJ_P(ZEND_THIS))->arc4;
    array_init_size(return_value, 3);
    add_assoc_long(return_value, "i", arc4.i);
    add_assoc_long(return_value, "j", arc4.j);
    zval s;
    vesk_return_list(&s, sr::WIDTH, [&arc4](zval *item, uint32_t k) { ZVAL_LONG(item, arc4.s[k]); });
    add_assoc_zval(return_value, "S", &s);
}

/* The value at a key of fromState()'s array, or null. */
static zval *vesk_seedrandom_field(HashTable *state, const char *key)
{
    zval *value = zend_hash_str_find_ind(state, key, strlen(key));
    if (value) {
        ZVAL_DEREF(value);
    }
    return value;
}

/* A byte of the state: an int from 0 to 255. what names it in the error. */
static bool vesk_seedrandom_byte(const zval *value, const char *what, uint8_t &out)
{
    if (Z_TYPE_P(value) != IS_LONG) {
        vesk_argument_error(true, 1, "state", "%s must be of type int, %s given", what, zend_zval_type_name(value));
        return false;
    }
    if (Z_LVAL_P(value) < 0 || Z_LVAL_P(value) >= sr::WIDTH) {
        vesk_argument_error(false, 1, "state", "%s must be between 0 and 255", what);
        return false;
    }
    out = static_cast<uint8_t>(Z_LVAL_P(value));
    return true;
}

/* seedrandom's state object read into arc4, field by field: the keys "i",
 * "j" and "S" and no other, the indices bytes, S 256 bytes that are a
 * permutation, taken in the array's order. false, the error raised, at
 * the first that is not. */
static bool vesk_seedrandom_read_state(HashTable *state, sr::arc4 &arc4)
{
    zval *i = vesk_seedrandom_field(state, "i");
    zval *j = vesk_seedrandom_field(state, "j");
    zval *s = vesk_seedrandom_field(state, "S");
    if (!i || !j || !s || zend_hash_num_elements(state) != 3) {
        vesk_argument_error(false, 1, "state", "must have the keys \"i\", \"j\" and \"S\", and no other");
        return false;
    }
    if (!vesk_seedrandom_byte(i, "[\"i\"]", arc4.i) || !vesk_seedrandom_byte(j, "[\"j\"]", arc4.j)) {
        return false;
    }
    if (Z_TYPE_P(s) != IS_ARRAY) {
        vesk_argument_error(true, 1, "state", "[\"S\"] must be of type array, %s given", zend_zval_type_name(s));
        return false;
    }
    vesk_values bytes(Z_ARRVAL_P(s));
    if (bytes.size() != sr::WIDTH) {
        vesk_argument_error(false, 1, "state", "[\"S\"] must have 256 values, %u given", bytes.size());
        return false;
    }
    bool seen[sr::WIDTH] = {};
    for (uint32_t k = 0; k < sr::WIDTH; k++) {
        char what[16];
        snprintf(what, sizeof what, "[\"S\"][%u]", k);
        if (!vesk_seedrandom_byte(bytes[k], what, arc4.s[k])) {
            return false;
        }
        if (seen[arc4.s[k]]) {
            vesk_argument_error(false, 1, "state", "[\"S\"] must be a permutation of 0 to 255, %d appears twice",
                                arc4.s[k]);
            return false;
        }
        seen[arc4.s[k]] = true;
    }
    return true;
}

/* SeedRandom::fromState($state): seedrandom('', {state: $state}), an object
 * of the class it is called on, made without its constructor, as
 * unserialize() makes one. */
static ZEND_METHOD(VESK_SeedRandom, fromState)
{
    HashTable *state;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ARRAY_HT(state)
    ZEND_PARSE_PARAMETERS_END();

    sr::arc4 arc4;
    if (!vesk_seedrandom_read_state(state, arc4) ||
        object_init_ex(return_value, zend_get_called_scope(execute_data)) != SUCCESS) {
        return;
    }
    vesk_block<vesk_seedrandom>(Z_OBJ_P(return_value))->arc4 = arc4;
}

/* Saved state: the indices i and j, then the 256 bytes of the permutation.
 * Bytes that are no permutation are no state the cipher reaches, and some
 * would draw one value forever. */
constexpr uint32_t VESK_SEEDRANDOM_STATE = 2 + sr::WIDTH;

static bool vesk_seedrandom_accepts(uint32_t, zend_long value)
{
    return value >= 0 && value < sr::WIDTH;
}

static bool vesk_seedrandom_permutation(const zend_long *values)
{
    bool seen[sr::WIDTH] = {};
    for (uint32_t k = 2; k < VESK_SEEDRANDOM_STATE; k++) {
        if (seen[values[k]]) {
            return false;
        }
        seen[values[k]] = true;
    }
    return true;
}

static uint32_t vesk_seedrandom_save(zend_object *object, zend_long *values)
{
    const sr::arc4 &arc4 = vesk_block<vesk_seedrandom>(object)->arc4;
    values[0] = arc4.i;
    values[1] = arc4.j;
    for (int k = 0; k < sr::WIDTH; k++) {
        values[2 + k] = arc4.s[k];
    }
    return VESK_SEEDRANDOM_STATE;
}

static void vesk_seedrandom_load(zend_object *object, const zend_long *values, uint32_t)
{
    sr::arc4 &arc4 = vesk_block<vesk_seedrandom>(object)->arc4;
    arc4.i = static_cast<uint8_t>(values[0]);
    arc4.j = static_cast<uint8_t>(values[1]);
    for (int k = 0; k < sr::WIDTH; k++) {
        arc4.s[k] = static_cast<uint8_t>(values[2 + k]);
    }
}

static constexpr vesk_state_codec vesk_seedrandom_codec = {VESK_SEEDRANDOM_STATE, vesk_seedrandom_accepts,
                                                           vesk_seedrandom_save, vesk_seedrandom_load,
                                                           vesk_seedrandom_permutation};

VESK_STATE_METHODS(VESK_SeedRandom, vesk_seedrandom_codec)

static const zend_function_entry vesk_seedrandom_methods[] = {
    ZEND_ME(VESK_SeedRandom, __construct, arginfo_class_VESK_SeedRandom___construct, ZEND_ACC_PUBLIC)
    VESK_RNG_METHOD_ENTRIES(vesk_seedrandom_kind, vesk_method_array_rand)
    ZEND_FENTRY(nextFloat, vesk_method_next_float<vesk_seedrandom_kind>, arginfo_class_VESK_SeedRandom_nextFloat,
                ZEND_ACC_PUBLIC)
    ZEND_FENTRY(double, vesk_method_next_float<vesk_seedrandom_kind>, arginfo_class_VESK_SeedRandom_double,
                ZEND_ACC_PUBLIC)
    ZEND_ME(VESK_SeedRandom, int32, arginfo_class_VESK_SeedRandom_int32, ZEND_ACC_PUBLIC)
    ZEND_ME(VESK_SeedRandom, quick, arginfo_class_VESK_SeedRandom_quick, ZEND_ACC_PUBLIC)
    ZEND_ME(VESK_SeedRandom, state, arginfo_class_VESK_SeedRandom_state, ZEND_ACC_PUBLIC)
    ZEND_ME(VESK_SeedRandom, fromState, arginfo_class_VESK_SeedRandom_fromState, ZEND_ACC_PUBLIC | ZEND_ACC_STATIC)
    VESK_STATE_METHOD_ENTRIES(VESK_SeedRandom)
    ZEND_FE_END
};

void vesk_register_seedrandom()
{
    ce_VESK_SeedRandom = vesk_register_class("VESK\\SeedRandom", vesk_seedrandom_methods, vesk_seedrandom_create,
                                             false);
    vesk_init_handlers(&vesk_seedrandom_handlers, offsetof(vesk_seedrandom, std), vesk_seedrandom_clone);
}
