/* VESK\XorShift128Plus: xorshift128+ with the shift triple 23, 18, 5 (Vigna,
 * 2014; period 2^128 - 1), seeded with the first two outputs of SplitMix64
 * started at the seed, so no seed gives the all-zero state.
 *
 * The output is the sum of the two state words; its lowest bits are the
 * weakest (bit 0 is an LFSR). The 32-bit draw that range(), the shuffles and
 * arrayRand() reduce is therefore the upper half of one output. */
#include "vesk.h"

#include "vesk_arginfo.h"
#include "common/payload.h"

zend_class_entry *ce_VESK_XorShift128Plus = nullptr;

static zend_object_handlers vesk_xorshift128plus_handlers;

constexpr uint64_t SPLITMIX64_GAMMA = 0x9E3779B97F4A7C15u;

static uint64_t splitmix64_mix(uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

static void vesk_xorshift128plus_seed(vesk_xorshift128plus *x, zend_long seed)
{
    uint64_t z = static_cast<uint64_t>(seed);
    x->s[0] = splitmix64_mix(z + SPLITMIX64_GAMMA);
    x->s[1] = splitmix64_mix(z + 2 * SPLITMIX64_GAMMA);
}

static uint64_t vesk_xorshift128plus_next64(vesk_rng *rng)
{
    auto *x = static_cast<vesk_xorshift128plus *>(rng->obj);
    uint64_t s1 = x->s[0];
    const uint64_t s0 = x->s[1];
    const uint64_t result = s0 + s1;
    x->s[0] = s0;
    s1 ^= s1 << 23;
    x->s[1] = s1 ^ s0 ^ (s1 >> 18) ^ (s0 >> 5);
    return result;
}

static uint32_t vesk_xorshift128plus_next32(vesk_rng *rng)
{
    return static_cast<uint32_t>(rng->next64(rng) >> 32);
}

static constexpr vesk_rng_slots vesk_xorshift128plus_slots = {
    vesk_xorshift128plus_next32, vesk_rng_range, vesk_xorshift128plus_next64};

static zend_object *vesk_xorshift128plus_create(zend_class_entry *ce)
{
    return vesk_object_create<vesk_xorshift128plus>(ce, &vesk_xorshift128plus_handlers, vesk_xorshift128plus_slots);
}

static zend_object *vesk_xorshift128plus_clone(vesk_clone_arg source)
{
    return vesk_object_clone<vesk_xorshift128plus>(vesk_clone_source(source), vesk_xorshift128plus_create);
}

static ZEND_METHOD(VESK_XorShift128Plus, __construct)
{
    zend_long seed;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_LONG(seed)
    ZEND_PARSE_PARAMETERS_END();
    vesk_xorshift128plus_seed(vesk_block<vesk_xorshift128plus>(Z_OBJ_P(ZEND_THIS)), seed);
}

static ZEND_METHOD(VESK_XorShift128Plus, next)
{
    vesk_rng *rng = vesk_rng_from_this(execute_data);
    RETURN_LONG(static_cast<zend_long>(rng->next64(rng) & 0x7FFFFFFFu));
}

static ZEND_METHOD(VESK_XorShift128Plus, next64)
{
    vesk_rng *rng = vesk_rng_from_this(execute_data);
    RETURN_LONG(static_cast<zend_long>(rng->next64(rng) >> 1));
}

/* Saved state: both words as signed integers. Any pair is a valid state. */
static bool vesk_xorshift128plus_accepts(uint32_t, zend_long)
{
    return true;
}

static void vesk_xorshift128plus_save(zend_object *object, zend_long *values)
{
    auto *x = vesk_block<vesk_xorshift128plus>(object);
    values[0] = static_cast<zend_long>(x->s[0]);
    values[1] = static_cast<zend_long>(x->s[1]);
}

static void vesk_xorshift128plus_load(zend_object *object, const zend_long *values)
{
    auto *x = vesk_block<vesk_xorshift128plus>(object);
    x->s[0] = static_cast<uint64_t>(values[0]);
    x->s[1] = static_cast<uint64_t>(values[1]);
}

static constexpr vesk_state_codec vesk_xorshift128plus_codec = {
    2, vesk_xorshift128plus_accepts, vesk_xorshift128plus_save, vesk_xorshift128plus_load};

VESK_PAYLOAD_METHODS(VESK_XorShift128Plus, vesk_xorshift128plus_codec)

static const zend_function_entry vesk_xorshift128plus_methods[] = {
    ZEND_ME(VESK_XorShift128Plus, __construct, arginfo_class_VESK_XorShift128Plus___construct, ZEND_ACC_PUBLIC)
    ZEND_ME(VESK_XorShift128Plus, next, arginfo_class_VESK_XorShift128Plus_next, ZEND_ACC_PUBLIC)
    ZEND_ME(VESK_XorShift128Plus, next64, arginfo_class_VESK_XorShift128Plus_next64, ZEND_ACC_PUBLIC)
    VESK_SHARED_METHODS(vesk_method_array_rand)
    VESK_PAYLOAD_METHOD_ENTRIES(VESK_XorShift128Plus)
    ZEND_FE_END
};

void vesk_register_xorshift128plus()
{
    ce_VESK_XorShift128Plus = vesk_register_class("VESK\\XorShift128Plus", vesk_xorshift128plus_methods,
                                                  vesk_xorshift128plus_create, true);
    vesk_init_handlers(&vesk_xorshift128plus_handlers, offsetof(vesk_xorshift128plus, std),
                       vesk_xorshift128plus_clone);
}
