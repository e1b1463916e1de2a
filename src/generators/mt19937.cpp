/* VESK\MT19937, VESK\MT19937PHP and VESK\MT19937MB: one Mersenne Twister
 * (generators/mt19937_core.h) offered three ways. MT19937 and MT19937MB use
 * the published twist, so their draws equal the reference generator seeded
 * with seed mod 2^32; MT19937PHP uses PHP's legacy twist. The classes differ
 * further only in their range rule, which their range and bounds slots
 * follow. */
#include "generators/mt19937_block.h"

#include <cmath>

#include "zend_exceptions.h"

#include "vesk_arginfo.h"

zend_class_entry *ce_VESK_MT19937 = nullptr;
zend_class_entry *ce_VESK_MT19937PHP = nullptr;
zend_class_entry *ce_VESK_MT19937MB = nullptr;

static zend_object_handlers vesk_mt19937_handlers;

/* The draw that finds the table used up: once every 624 draws, so out of the
 * way of the others. */
uint32_t vesk_mt19937_reload_take(vesk_mt19937 *mt)
{
    if (mt->mode == VESK_MT_LEGACY) {
        vesk::mt19937::reload<true>(mt->state);
    } else {
        vesk::mt19937::reload<false>(mt->state);
    }
    mt->cursor = 0;
    mt->left = VESK_MT_WORDS;
    return vesk_mt19937_take(mt);
}

bool vesk_mt19937_never_seeded(vesk_mt19937 *mt)
{
    if (EXPECTED(vesk::mt19937::table_reloads(mt->state, mt->mode == VESK_MT_LEGACY))) {
        return false;
    }
    zend_throw_exception_ex(nullptr, 0, "This %s was never seeded: it draws only zeros, of which %s() makes no value",
                            ZSTR_VAL(mt->std.ce->name), get_active_function_name());
    return true;
}

/* One draw, shifted to 31 bits, scaled in double precision. */
template <typename Draws>
static int64_t vesk_mt19937php_reduce(Draws draws, int64_t min, int64_t max)
{
    return vesk_rng_range_scaled(draws.next32() >> 1, min, max);
}

/* Reduction modulo the span's size. Spans below 2^32 - 1 use one draw as it
 * comes, biased unless the size is a power of two; wider spans use 64-bit
 * values, rejected above the largest multiple of the size, and the full
 * 64-bit span returns its value as it comes. The first draw is always taken,
 * and discarded by wide spans. */
template <typename Draws>
static int64_t vesk_mt19937mb_reduce(Draws draws, int64_t min, int64_t max)
{
    uint64_t span = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
    uint32_t d = draws.next32();
    if (span < UINT32_MAX) {
        d %= static_cast<uint32_t>(span) + 1;
    }
    if (span <= UINT32_MAX) {
        return static_cast<int64_t>(static_cast<uint64_t>(min) + d);
    }
    if (span == UINT64_MAX) {
        return static_cast<int64_t>(draws.next64());
    }
    return static_cast<int64_t>(static_cast<uint64_t>(min) + vesk_reduce_wide(draws, span));
}

static int64_t vesk_mt19937php_range(vesk_rng *rng, int64_t min, int64_t max)
{
    return vesk_mt19937php_reduce(vesk_record_draws{rng}, min, max);
}

static int64_t vesk_rng_range_biased(vesk_rng *rng, int64_t min, int64_t max)
{
    return vesk_mt19937mb_reduce(vesk_record_draws{rng}, min, max);
}

/* The one-call methods, drawing straight from the block; the classes differ
 * in range() only. nextFloat() is made of raw draws. */

template <int64_t (*reduce)(vesk_mt19937_draws, int64_t, int64_t)>
struct vesk_mt19937_kind : vesk_mt19937_table_kind {
    static zend_long next(block *mt) { return vesk_mt19937_draw(mt) >> 1; }
    static zend_long next64(block *mt) { return vesk_compose63([mt] { return vesk_mt19937_draw(mt); }); }
    static int64_t range(block *mt, int64_t min, int64_t max) { return reduce(vesk_mt19937_draws{mt}, min, max); }
    static double next_float(block *mt) { return vesk_float53([mt] { return vesk_mt19937_raw_draw(mt); }); }
};

using vesk_mt19937_uniform_kind = vesk_mt19937_kind<vesk_range_uniform<vesk_mt19937_draws>>;
using vesk_mt19937php_kind = vesk_mt19937_kind<vesk_mt19937php_reduce<vesk_mt19937_draws>>;
using vesk_mt19937mb_kind = vesk_mt19937_kind<vesk_mt19937mb_reduce<vesk_mt19937_draws>>;

static constexpr vesk_rng_slots vesk_mt19937_slots = {vesk_mt19937_next32, vesk_rng_range, nullptr, vesk_mt19937_raw,
                                                      vesk_kind_bounds<vesk_mt19937_uniform_kind>};
static constexpr vesk_rng_slots vesk_mt19937php_slots = {vesk_mt19937_next32, vesk_mt19937php_range, nullptr,
                                                         vesk_mt19937_raw, vesk_kind_bounds<vesk_mt19937php_kind>};
static constexpr vesk_rng_slots vesk_mt19937mb_slots = {vesk_mt19937_next32, vesk_rng_range_biased, nullptr,
                                                        vesk_mt19937_raw, vesk_kind_bounds<vesk_mt19937mb_kind>};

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
    VESK_SEED_PARAMETERS_START(1, 1)
        Z_PARAM_LONG(seed)
    ZEND_PARSE_PARAMETERS_END();
    vesk::mt19937::seed(vesk_block<vesk_mt19937>(Z_OBJ_P(ZEND_THIS))->state, static_cast<uint32_t>(seed));
}

/* Saved state: the 624 table words, then the words left before a reload. */
static bool vesk_mt19937_accepts(uint32_t index, zend_long value)
{
    zend_long limit = index < VESK_MT_WORDS ? zend_long{UINT32_MAX} : zend_long{VESK_MT_WORDS};
    return value >= 0 && value <= limit;
}

static uint32_t vesk_mt19937_save(zend_object *object, zend_long *values)
{
    auto *mt = vesk_block<vesk_mt19937>(object);
    for (int i = 0; i < VESK_MT_WORDS; i++) {
        values[i] = mt->state[i];
    }
    values[VESK_MT_WORDS] = mt->left;
    return VESK_MT_WORDS + 1;
}

static void vesk_mt19937_load(zend_object *object, const zend_long *values, uint32_t)
{
    auto *mt = vesk_block<vesk_mt19937>(object);
    for (int i = 0; i < VESK_MT_WORDS; i++) {
        mt->state[i] = static_cast<uint32_t>(values[i]);
    }
    mt->left = static_cast<int32_t>(values[VESK_MT_WORDS]);
    mt->cursor = mt->left ? VESK_MT_WORDS - mt->left : 0;
}

/* A table without a bit that the next reload reads: every reload gives
 * zeros from then on (generators/mt19937_core.h). */
static bool vesk_mt19937_reaches(const zend_long *values)
{
    return vesk::mt19937::table_reloads(values, false);
}

static bool vesk_mt19937php_reaches(const zend_long *values)
{
    return vesk::mt19937::table_reloads(values, true);
}

static bool vesk_mt19937_gauss_accepts(uint32_t index, zend_long value)
{
    return index < VESK_MT_WORDS + 1 ? vesk_mt19937_accepts(index, value)
                                     : std::isfinite(vesk_double_of_bits(static_cast<uint64_t>(value)));
}

static uint32_t vesk_mt19937_gauss_save(zend_object *object, zend_long *values)
{
    auto *mt = vesk_block<vesk_mt19937>(object);
    uint32_t n = vesk_mt19937_save(object, values);
    if (mt->has_gauss) {
        values[n++] = static_cast<zend_long>(vesk_bits_of_double(mt->gauss));
    }
    return n;
}

static void vesk_mt19937_gauss_load(zend_object *object, const zend_long *values, uint32_t n)
{
    auto *mt = vesk_block<vesk_mt19937>(object);
    vesk_mt19937_load(object, values, n);
    mt->has_gauss = n > VESK_MT_WORDS + 1;
    mt->gauss = mt->has_gauss ? vesk_double_of_bits(static_cast<uint64_t>(values[VESK_MT_WORDS + 1])) : 0.0;
}

const vesk_state_codec vesk_mt19937_reachable_codec = {VESK_MT_WORDS + 1, vesk_mt19937_accepts, vesk_mt19937_save,
                                                       vesk_mt19937_load, vesk_mt19937_reaches};
const vesk_state_codec vesk_mt19937_gauss_codec = {VESK_MT_WORDS + 1,      vesk_mt19937_gauss_accepts,
                                                   vesk_mt19937_gauss_save, vesk_mt19937_gauss_load,
                                                   vesk_mt19937_reaches,    1};
static constexpr vesk_state_codec vesk_mt19937php_codec = {VESK_MT_WORDS + 1, vesk_mt19937_accepts,
                                                           vesk_mt19937_save, vesk_mt19937_load,
                                                           vesk_mt19937php_reaches};

/* MT19937 and MT19937MB share the standard twist's rule, MT19937PHP has the
 * legacy twist's. */
VESK_STATE_METHODS(VESK_MT19937, vesk_mt19937_reachable_codec)
VESK_STATE_METHODS(VESK_MT19937PHP, vesk_mt19937php_codec)

template <typename Kind, zif_handler serialize, zif_handler unserialize>
static const zend_function_entry vesk_mt19937_methods[] = {
    ZEND_ME(VESK_MT19937, __construct, arginfo_class_VESK_MT19937___construct, ZEND_ACC_PUBLIC)
    VESK_RNG_METHOD_ENTRIES(Kind, vesk_method_array_rand)
    ZEND_FENTRY(nextFloat, vesk_method_next_float<Kind>, arginfo_class_VESK_MT19937_nextFloat, ZEND_ACC_PUBLIC)
    ZEND_FENTRY(jump, vesk_method_jump<Kind>, arginfo_class_VESK_MT19937_jump, ZEND_ACC_PUBLIC)
    ZEND_FENTRY(__serialize, serialize, arginfo_class_VESK_MT19937___serialize, ZEND_ACC_PUBLIC)
    ZEND_FENTRY(__unserialize, unserialize, arginfo_class_VESK_MT19937___unserialize, ZEND_ACC_PUBLIC)
    ZEND_FE_END
};

template <typename Kind>
static const zend_function_entry *const vesk_mt19937_standard_methods =
    vesk_mt19937_methods<Kind, ZEND_MN(VESK_MT19937___serialize), ZEND_MN(VESK_MT19937___unserialize)>;
template <typename Kind>
static const zend_function_entry *const vesk_mt19937_legacy_methods =
    vesk_mt19937_methods<Kind, ZEND_MN(VESK_MT19937PHP___serialize), ZEND_MN(VESK_MT19937PHP___unserialize)>;

/* The three classes share the handler table; their method tables differ in
 * range(), and MT19937PHP's in the state it restores. */
void vesk_register_mt19937()
{
    ce_VESK_MT19937 = vesk_register_class("VESK\\MT19937", vesk_mt19937_standard_methods<vesk_mt19937_uniform_kind>,
                                          vesk_mt19937_create, false);
    vesk_init_handlers(&vesk_mt19937_handlers, offsetof(vesk_mt19937, std), vesk_mt19937_clone);
    ce_VESK_MT19937PHP = vesk_register_class("VESK\\MT19937PHP", vesk_mt19937_legacy_methods<vesk_mt19937php_kind>,
                                             vesk_mt19937php_create, false);
    ce_VESK_MT19937MB = vesk_register_class("VESK\\MT19937MB", vesk_mt19937_standard_methods<vesk_mt19937mb_kind>,
                                            vesk_mt19937mb_create, false);
}
