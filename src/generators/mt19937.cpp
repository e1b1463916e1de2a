/* VESK\MT19937, VESK\MT19937PHP and VESK\MT19937MB: one Mersenne Twister
 * (generators/mt19937_core.h) offered three ways. MT19937 and MT19937MB use
 * the published twist, so their draws equal the reference generator seeded
 * with seed mod 2^32; MT19937PHP uses PHP's legacy twist. The classes differ
 * further only in their range slot. */
#include "vesk.h"

#include "vesk_arginfo.h"
#include "common/payload.h"

zend_class_entry *ce_VESK_MT19937 = nullptr;
zend_class_entry *ce_VESK_MT19937PHP = nullptr;
zend_class_entry *ce_VESK_MT19937MB = nullptr;

static zend_object_handlers vesk_mt19937_handlers;

static void vesk_mt19937_reload(vesk_mt19937 *mt)
{
    if (mt->mode == VESK_MT_LEGACY) {
        vesk::mt19937::reload<true>(mt->state);
    } else {
        vesk::mt19937::reload<false>(mt->state);
    }
}

static uint32_t vesk_mt19937_next32(vesk_rng *rng)
{
    auto *mt = static_cast<vesk_mt19937 *>(rng->obj);
    if (mt->left == 0) {
        vesk_mt19937_reload(mt);
        mt->cursor = 0;
        mt->left = VESK_MT_WORDS;
    }
    mt->left--;
    return vesk::mt19937::temper(mt->state[mt->cursor++]);
}

/* One draw, shifted to 31 bits, scaled in double precision. */
static int64_t vesk_mt19937php_range(vesk_rng *rng, int64_t min, int64_t max)
{
    return vesk_rng_range_scaled(rng->next32(rng) >> 1, min, max);
}

/* Reduction modulo the span's size. Spans below 2^32 - 1 use one draw as it
 * comes, biased unless the size is a power of two; wider spans use 64-bit
 * values, rejected above the largest multiple of the size. The first draw is
 * always taken, and discarded by wide spans. */
static int64_t vesk_rng_range_biased(vesk_rng *rng, int64_t min, int64_t max)
{
    constexpr uint64_t all = UINT64_MAX;
    uint64_t span = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
    uint64_t v = rng->next32(rng);
    if (span > UINT32_MAX) {
        v = vesk_rng_draw64(rng);
    }
    if (span == all) {
        return static_cast<int64_t>(v);
    }
    uint64_t n = span + 1;
    if ((n & span) != 0) {
        uint64_t limit = all - 1 - all % n;
        while (v > limit) {
            v = vesk_rng_draw64(rng);
        }
    }
    return static_cast<int64_t>(static_cast<uint64_t>(min) + v % n);
}

static constexpr vesk_rng_slots vesk_mt19937_slots = {vesk_mt19937_next32, vesk_rng_range, nullptr};
static constexpr vesk_rng_slots vesk_mt19937php_slots = {vesk_mt19937_next32, vesk_mt19937php_range, nullptr};
static constexpr vesk_rng_slots vesk_mt19937mb_slots = {vesk_mt19937_next32, vesk_rng_range_biased, nullptr};

static zend_object *create_mode(zend_class_entry *ce, const vesk_rng_slots &slots, vesk_mt_mode mode)
{
    zend_object *object = vesk_object_create<vesk_mt19937>(ce, &vesk_mt19937_handlers, slots);
    vesk_block<vesk_mt19937>(object)->mode = mode;
    return object;
}

static zend_object *vesk_mt19937_create(zend_class_entry *ce)
{
    return create_mode(ce, vesk_mt19937_slots, VESK_MT_STANDARD);
}

static zend_object *vesk_mt19937php_create(zend_class_entry *ce)
{
    return create_mode(ce, vesk_mt19937php_slots, VESK_MT_LEGACY);
}

static zend_object *vesk_mt19937mb_create(zend_class_entry *ce)
{
    return create_mode(ce, vesk_mt19937mb_slots, VESK_MT_BIASED);
}

static zend_object *vesk_mt19937_clone(vesk_clone_arg source_arg)
{
    zend_object *source = vesk_clone_source(source_arg);
    switch (vesk_block<vesk_mt19937>(source)->mode) {
    case VESK_MT_LEGACY:
        return vesk_object_clone<vesk_mt19937>(source, vesk_mt19937php_create);
    case VESK_MT_BIASED:
        return vesk_object_clone<vesk_mt19937>(source, vesk_mt19937mb_create);
    default:
        return vesk_object_clone<vesk_mt19937>(source, vesk_mt19937_create);
    }
}

/* Seeding rewrites the table only: an object seeded again part-way through a
 * table first draws the rest of the new, not yet reloaded table. */
static ZEND_METHOD(VESK_MT19937, __construct)
{
    zend_long seed;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_LONG(seed)
    ZEND_PARSE_PARAMETERS_END();
    vesk::mt19937::seed(vesk_block<vesk_mt19937>(Z_OBJ_P(ZEND_THIS))->state, static_cast<uint32_t>(seed));
}

static ZEND_METHOD(VESK_MT19937, next)
{
    VESK_PARSE_NO_ARGUMENTS();
    vesk_rng *rng = vesk_rng_from_this(execute_data);
    RETURN_LONG(rng->next32(rng) >> 1);
}

static ZEND_METHOD(VESK_MT19937, next64)
{
    VESK_PARSE_NO_ARGUMENTS();
    RETURN_LONG(vesk_compose63(vesk_rng_from_this(execute_data)));
}

/* Saved state: the 624 table words, then the words left before a reload. */
static bool vesk_mt19937_accepts(uint32_t index, zend_long value)
{
    zend_long limit = index < VESK_MT_WORDS ? zend_long{UINT32_MAX} : zend_long{VESK_MT_WORDS};
    return value >= 0 && value <= limit;
}

static void vesk_mt19937_save(zend_object *object, zend_long *values)
{
    auto *mt = vesk_block<vesk_mt19937>(object);
    for (int i = 0; i < VESK_MT_WORDS; i++) {
        values[i] = mt->state[i];
    }
    values[VESK_MT_WORDS] = mt->left;
}

static void vesk_mt19937_load(zend_object *object, const zend_long *values)
{
    auto *mt = vesk_block<vesk_mt19937>(object);
    for (int i = 0; i < VESK_MT_WORDS; i++) {
        mt->state[i] = static_cast<uint32_t>(values[i]);
    }
    mt->left = static_cast<int32_t>(values[VESK_MT_WORDS]);
    mt->cursor = mt->left ? VESK_MT_WORDS - mt->left : 0;
}

static constexpr vesk_state_codec vesk_mt19937_codec = {
    VESK_MT_WORDS + 1, vesk_mt19937_accepts, vesk_mt19937_save, vesk_mt19937_load};

VESK_STATE_METHODS(VESK_MT19937, vesk_mt19937_codec)

static const zend_function_entry vesk_mt19937_methods[] = {
    ZEND_ME(VESK_MT19937, __construct, arginfo_class_VESK_MT19937___construct, ZEND_ACC_PUBLIC)
    ZEND_ME(VESK_MT19937, next, arginfo_class_VESK_MT19937_next, ZEND_ACC_PUBLIC)
    ZEND_ME(VESK_MT19937, next64, arginfo_class_VESK_MT19937_next64, ZEND_ACC_PUBLIC)
    VESK_SHARED_METHODS(vesk_method_array_rand)
    VESK_STATE_METHOD_ENTRIES(VESK_MT19937)
    ZEND_FE_END
};

/* The three classes share the method table and the handler table. */
void vesk_register_mt19937()
{
    ce_VESK_MT19937 = vesk_register_class("VESK\\MT19937", vesk_mt19937_methods, vesk_mt19937_create, false);
    vesk_init_handlers(&vesk_mt19937_handlers, offsetof(vesk_mt19937, std), vesk_mt19937_clone);
    ce_VESK_MT19937PHP =
        vesk_register_class("VESK\\MT19937PHP", vesk_mt19937_methods, vesk_mt19937php_create, false);
    ce_VESK_MT19937MB = vesk_register_class("VESK\\MT19937MB", vesk_mt19937_methods, vesk_mt19937mb_create, false);
}
