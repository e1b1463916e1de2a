/* VESK\GLibCRand: the additive-feedback generator behind glibc's rand() and
 * random() in their default (TYPE_3) configuration.
 *
 * The sequence is x[n] = x[n-3] + x[n-31] (mod 2^32) for n >= 34; x[0] is the
 * seed, x[1..30] continue it by the Lehmer generator 16807 x mod (2^31 - 1),
 * and x[31..33] repeat x[0..2]. Seeding forms x[0..343] without output; each
 * draw forms the next value and returns its top 31 bits, exactly as rand()
 * does after srand(seed). */
#include "vesk.h"

#include "vesk_arginfo.h"
#include "common/payload.h"

zend_class_entry *ce_VESK_GLibCRand = nullptr;

static zend_object_handlers vesk_glibcrand_handlers;

constexpr int LAG_SHORT = 3;
constexpr int LAG_LONG = 31;
constexpr int64_t LEHMER_MULTIPLIER = 16807;
constexpr int64_t LEHMER_MODULUS = 2147483647; /* 2^31 - 1 */

static void vesk_glibcrand_seed(vesk_glibcrand *g, zend_long seed)
{
    int32_t *r = g->r;
    r[0] = static_cast<int32_t>(static_cast<uint32_t>(seed));
    if (r[0] == 0) {
        r[0] = 1;
    }
    for (int i = 1; i < LAG_LONG; i++) {
        /* Truncating remainder, made non-negative: the product is negative
         * only for i = 1 with a negative seed. */
        int64_t word = LEHMER_MULTIPLIER * r[i - 1] % LEHMER_MODULUS;
        r[i] = static_cast<int32_t>(word < 0 ? word + LEHMER_MODULUS : word);
    }
    for (int i = LAG_LONG; i < LAG_LONG + LAG_SHORT; i++) {
        r[i] = r[i - LAG_LONG];
    }
    for (int i = LAG_LONG + LAG_SHORT; i < VESK_GLIBCRAND_WORDS; i++) {
        r[i] = static_cast<int32_t>(static_cast<uint32_t>(r[i - LAG_LONG]) + static_cast<uint32_t>(r[i - LAG_SHORT]));
    }
    g->pos = 0;
}

static uint32_t vesk_glibcrand_next32(vesk_rng *rng)
{
    auto *g = static_cast<vesk_glibcrand *>(rng->obj);
    int p = g->pos;
    /* r[p] holds the value 344 places back; the lags sit 3 and 31 behind p. */
    int short_lag = p + VESK_GLIBCRAND_WORDS - LAG_SHORT;
    int long_lag = p + VESK_GLIBCRAND_WORDS - LAG_LONG;
    if (short_lag >= VESK_GLIBCRAND_WORDS) short_lag -= VESK_GLIBCRAND_WORDS;
    if (long_lag >= VESK_GLIBCRAND_WORDS) long_lag -= VESK_GLIBCRAND_WORDS;
    uint32_t w = static_cast<uint32_t>(g->r[short_lag]) + static_cast<uint32_t>(g->r[long_lag]);
    g->r[p] = static_cast<int32_t>(w);
    g->pos = p + 1 == VESK_GLIBCRAND_WORDS ? 0 : p + 1;
    return w >> 1;
}

/* min + trunc(d / 2^31 * (max - min + 1)) in double precision, unclamped.
 * d must be below 2^31. */
int64_t vesk_rng_range_scaled(uint32_t d, int64_t min, int64_t max)
{
    double f = static_cast<double>(d) * 0x1p-31;
    double span = (static_cast<double>(max) - static_cast<double>(min)) + 1.0;
    double x = f * span;
    /* Only a span of 2^63 or more values reaches x >= 2^63. */
    int64_t t = x >= 0x1p63 ? INT64_MIN : static_cast<int64_t>(x);
    return static_cast<int64_t>(static_cast<uint64_t>(min) + static_cast<uint64_t>(t));
}

static int64_t vesk_glibcrand_range(vesk_rng *rng, int64_t min, int64_t max)
{
    return vesk_rng_range_scaled(rng->next32(rng), min, max);
}

static constexpr vesk_rng_slots vesk_glibcrand_slots = {vesk_glibcrand_next32, vesk_glibcrand_range, nullptr};

static zend_object *vesk_glibcrand_create(zend_class_entry *ce)
{
    return vesk_object_create<vesk_glibcrand>(ce, &vesk_glibcrand_handlers, vesk_glibcrand_slots);
}

static zend_object *vesk_glibcrand_clone(vesk_clone_arg source)
{
    return vesk_object_clone<vesk_glibcrand>(vesk_clone_source(source), vesk_glibcrand_create);
}

static ZEND_METHOD(VESK_GLibCRand, __construct)
{
    zend_long seed;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_LONG(seed)
    ZEND_PARSE_PARAMETERS_END();
    vesk_glibcrand_seed(vesk_block<vesk_glibcrand>(Z_OBJ_P(ZEND_THIS)), seed);
}

static ZEND_METHOD(VESK_GLibCRand, next)
{
    vesk_rng *rng = vesk_rng_from_this(execute_data);
    RETURN_LONG(rng->next32(rng));
}

static ZEND_METHOD(VESK_GLibCRand, next64)
{
    RETURN_LONG(vesk_compose63(vesk_rng_from_this(execute_data)));
}

/* Saved state: pos, then the 344 ring words, each sign-extended. */
static bool vesk_glibcrand_accepts(uint32_t index, zend_long value)
{
    /* A position outside the ring would let a draw run off the table. */
    return index != 0 || (value >= 0 && value < VESK_GLIBCRAND_WORDS);
}

static void vesk_glibcrand_save(zend_object *object, zend_long *values)
{
    auto *g = vesk_block<vesk_glibcrand>(object);
    values[0] = g->pos;
    for (int i = 0; i < VESK_GLIBCRAND_WORDS; i++) {
        values[i + 1] = g->r[i];
    }
}

static void vesk_glibcrand_load(zend_object *object, const zend_long *values)
{
    auto *g = vesk_block<vesk_glibcrand>(object);
    g->pos = static_cast<int32_t>(values[0]);
    for (int i = 0; i < VESK_GLIBCRAND_WORDS; i++) {
        g->r[i] = static_cast<int32_t>(static_cast<uint32_t>(values[i + 1]));
    }
}

static constexpr vesk_state_codec vesk_glibcrand_codec = {
    VESK_GLIBCRAND_WORDS + 1, vesk_glibcrand_accepts, vesk_glibcrand_save, vesk_glibcrand_load};

VESK_PAYLOAD_METHODS(VESK_GLibCRand, vesk_glibcrand_codec)

static const zend_function_entry vesk_glibcrand_methods[] = {
    ZEND_ME(VESK_GLibCRand, __construct, arginfo_class_VESK_GLibCRand___construct, ZEND_ACC_PUBLIC)
    ZEND_ME(VESK_GLibCRand, next, arginfo_class_VESK_GLibCRand_next, ZEND_ACC_PUBLIC)
    ZEND_ME(VESK_GLibCRand, next64, arginfo_class_VESK_GLibCRand_next64, ZEND_ACC_PUBLIC)
    VESK_SHARED_METHODS(vesk_method_array_rand_sequential)
    VESK_PAYLOAD_METHOD_ENTRIES(VESK_GLibCRand)
    ZEND_FE_END
};

void vesk_register_glibcrand()
{
    ce_VESK_GLibCRand = vesk_register_class("VESK\\GLibCRand", vesk_glibcrand_methods, vesk_glibcrand_create, true);
    vesk_init_handlers(&vesk_glibcrand_handlers, offsetof(vesk_glibcrand, std), vesk_glibcrand_clone);
}
