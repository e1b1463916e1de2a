/* VESK\PythonRandom: CPython's random.Random(seed)
 * (generators/python_random_core.h) on the Mersenne Twister's block and
 * draw. next() is getrandbits(31), next64() getrandbits(63), range()
 * randint(), nextFloat() random(); the shared shuffle() and strShuffle()
 * are random.shuffle(), as it is the same Fisher-Yates over randint(0, i). */
#include "generators/mt19937_block.h"
#include "generators/python_random_core.h"

#include "generators/python_random_arginfo.h"
#include "generators/python_random_methods.h"
#include "vesk_arginfo.h"
extern "C" {
#include "ext/hash/php_hash.h"
#include "ext/hash/php_hash_sha.h"
}

// Gives PHP code a generator whose object block holds an MT19937 table. The constructor fills that
// table from an integer or a string and marks it as used up, so the first draw reloads it. The
// one-call methods then draw straight from the block, while the slot table offers the same rules
// to callers that hold only the generator's slots. Create, clone and the state methods all work on
// that same block.
zend_class_entry *ce_VESK_PythonRandom = nullptr;

static zend_object_handlers vesk_python_random_handlers;

struct vesk_python_random_kind : vesk_mt19937_res53_kind {
    // Keeps the upper 31 bits of the word, where the NumPy kind masks off the top bit instead, so
    // the two differ on the same table.
    static zend_long next(block *mt) { return vesk_mt19937_draw(mt) >> 1; }
    static zend_long next64(block *mt)
    {
        // Takes two draws, low word first: 5 then 3 gives 5 | (3 >> 1) << 32 = 4294967301.
        return static_cast<zend_long>(vesk::python_random::getrandbits(63, [mt] { return vesk_mt19937_draw(mt); }));
    }
    static int64_t range(block *mt, int64_t min, int64_t max)
    {
        // For 1 to 6 the span is 5 and a draw is shifted right by 29: 0xA0000000 gives 5, so 6 is
        // returned, while 0xC0000000 gives 6 and is drawn again.
        return vesk::python_random::randint(min, max, vesk_mt19937_draws{mt});
    }
};

// randbelow and bounds_run must agree on shift and rejection, or shuffles would depend on which
// one drew the bound.
static constexpr vesk_rng_slots vesk_python_random_slots = {
    vesk_mt19937_next32, vesk_kind_range<vesk_python_random_kind>, nullptr, vesk_mt19937_raw,
    vesk_mt19937_rule_bounds<vesk::python_random::randbelow<vesk_mt19937_draws>, vesk::python_random::bounds_run>};

static zend_object *vesk_python_random_create(zend_class_entry *ce)
{
    return vesk_object_create<vesk_mt19937>(ce, &vesk_python_random_handlers, vesk_python_random_slots);
}

static zend_object *vesk_python_random_clone(vesk_clone_arg source)
{
    return vesk_object_clone<vesk_mt19937>(vesk_clone_source(source), vesk_python_random_create);
}

/* Seeding, as Python's: an int or a string seed; a new table, and no
 * Gaussian kept. False, and nothing changed, for a seed of another type. */
static bool vesk_python_random_seed(vesk_mt19937 *mt, const zval *seed)
{
    if (Z_TYPE_P(seed) == IS_LONG) {
        vesk::python_random::seed_int(mt->state, Z_LVAL_P(seed));
    } else if (Z_TYPE_P(seed) == IS_STRING) {
        const auto *bytes = reinterpret_cast<const unsigned char *>(Z_STRVAL_P(seed));
        unsigned char digest[vesk::python_random::DIGEST_BYTES];
        PHP_SHA512_CTX context;
        PHP_SHA512Init(&context);
        PHP_SHA512Update(&context, bytes, Z_STRLEN_P(seed));
        PHP_SHA512Final(digest, &context);
        vesk::python_random::seed_bytes(mt->state, bytes, Z_STRLEN_P(seed), digest);
    } else {
        return false;
    }
    vesk_mt19937_restart(mt);
    return true;
}

static ZEND_METHOD(VESK_PythonRandom, __construct)
{
    zval *seed;
    VESK_SEED_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(seed)
    ZEND_PARSE_PARAMETERS_END();

    if (!vesk_python_random_seed(vesk_block<vesk_mt19937>(Z_OBJ_P(ZEND_THIS)), seed)) {
        vesk_seed_type_error(seed, true);
    }
}

/* seed($a): the constructor's seeding again, refused as a method refuses:
 * on PHP 7.4 the engine's warning, and the object keeps its place. */
static ZEND_METHOD(VESK_PythonRandom, seed)
{
    zval *seed;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(seed)
    ZEND_PARSE_PARAMETERS_END();

    if (!vesk_python_random_seed(vesk_block<vesk_mt19937>(Z_OBJ_P(ZEND_THIS)), seed)) {
        vesk_reseed_type_error(seed, true);
    }
}

VESK_STATE_METHODS(VESK_PythonRandom, vesk_mt19937_gauss_codec)

static const zend_function_entry vesk_python_random_methods[] = {
    ZEND_ME(VESK_PythonRandom, __construct, arginfo_class_VESK_PythonRandom___construct, ZEND_ACC_PUBLIC)
    ZEND_ME(VESK_PythonRandom, seed, arginfo_class_VESK_PythonRandom_seed, ZEND_ACC_PUBLIC)
    VESK_RNG_METHOD_ENTRIES(vesk_python_random_kind, vesk_method_array_rand)
    ZEND_FENTRY(nextFloat, vesk_method_next_float<vesk_python_random_kind>, arginfo_class_VESK_PythonRandom_nextFloat,
                ZEND_ACC_PUBLIC)
    ZEND_FENTRY(jump, vesk_method_jump<vesk_python_random_kind>, arginfo_class_VESK_PythonRandom_jump,
                ZEND_ACC_PUBLIC)
    ZEND_FENTRY(random, vesk_method_next_float<vesk_python_random_kind>, arginfo_class_VESK_PythonRandom_random,
                ZEND_ACC_PUBLIC)
    VESK_PYTHON_RANDOM_API_ENTRIES
    VESK_STATE_METHOD_ENTRIES(VESK_PythonRandom)
    ZEND_FE_END
};

void vesk_register_python_random()
{
    ce_VESK_PythonRandom = vesk_register_class("VESK\\PythonRandom", vesk_python_random_methods,
                                               vesk_python_random_create, false);
    vesk_init_handlers(&vesk_python_random_handlers, offsetof(vesk_mt19937, std), vesk_python_random_clone);
}
