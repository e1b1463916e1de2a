/* VESK\JavaRandom: java.util.Random (generators/java_random_core.h), with
 * Java's own rules for a bounded int and long and for a double, which the
 * shuffles and strShuffle() take through the bounds slot. The raw draw of a
 * Randomizer is nextInt(). Java's own methods, under Java's names, are in
 * java_random_api.cpp. */
#include "generators/java_random_block.h"

#include "vesk_arginfo.h"
#include "generators/java_random_arginfo.h"
#include "common/methods.h"
#include "common/payload.h"

zend_class_entry *ce_VESK_JavaRandom = nullptr;

static zend_object_handlers vesk_java_random_handlers;

// The cast is unchecked, so it holds only for records whose obj points to a vesk_java_random
// block.
static vesk_java_random *vesk_java_random_of(vesk_rng *rng)
{
    return static_cast<vesk_java_random *>(rng->obj);
}

static uint32_t vesk_java_random_next32(vesk_rng *rng)
{
    // The cast keeps the bit pattern, so Java's -1 becomes 4294967295.
    return static_cast<uint32_t>(java::next_int(vesk_java_random_of(rng)->seed));
}

/* The raw draw of a Randomizer: nextInt(), four bytes. */
static vesk_random_draw vesk_java_random_raw(vesk_rng *rng)
{
    return {vesk_java_random_next32(rng), 4};
}

/* The one-call methods of the interface, drawing straight from the block. */
struct vesk_java_random_kind {
    using block = vesk_java_random;
    static zend_long next(block *j) { return static_cast<uint32_t>(java::next_int(j->seed)) >> 1; }
    static zend_long next64(block *j)
    {
        return static_cast<zend_long>(static_cast<uint64_t>(java::next_long(j->seed)) >> 1);
    }
    static int64_t range(block *j, int64_t min, int64_t max) { return java::range(j->seed, min, max); }
    static void jump(block *j, uint64_t advance) { java::jump(j->seed, advance); }
};

/* No shared reduction takes 64-bit draws from this record. */
static constexpr vesk_rng_slots vesk_java_random_slots = {
    vesk_java_random_next32, vesk_kind_range<vesk_java_random_kind>, nullptr, vesk_java_random_raw,
    vesk_kind_bounds<vesk_java_random_kind>};

static zend_object *vesk_java_random_create(zend_class_entry *ce)
{
    return vesk_object_create<vesk_java_random>(ce, &vesk_java_random_handlers, vesk_java_random_slots);
}

/* The copy holds the kept Gaussian too. */
static zend_object *vesk_java_random_clone(vesk_clone_arg source)
{
    return vesk_object_clone<vesk_java_random>(vesk_clone_source(source), vesk_java_random_create);
}

/* new Random($seed), and seeded again, setSeed($seed). */
static ZEND_METHOD(VESK_JavaRandom, __construct)
{
    zend_long seed;
    VESK_SEED_PARAMETERS_START(1, 1)
        Z_PARAM_LONG(seed)
    ZEND_PARSE_PARAMETERS_END();
    vesk_java_random_seed(vesk_block<vesk_java_random>(Z_OBJ_P(ZEND_THIS)), seed);
}

/* Saved state: the 48-bit seed, no other value a state, then the kept
 * Gaussian's IEEE bits where there is one, a finite double. Payloads
 * written before the Gaussian was kept restore with none. */
static bool vesk_java_random_accepts(uint32_t index, zend_long value)
{
    if (index == 1) {
        return std::isfinite(vesk_double_of_bits(static_cast<uint64_t>(value)));
    }
    return value >= 0 && static_cast<uint64_t>(value) <= java::MASK;
}

static uint32_t vesk_java_random_save(zend_object *object, zend_long *values)
{
    const vesk_java_random *j = vesk_block<vesk_java_random>(object);
    values[0] = static_cast<zend_long>(j->seed);
    if (!j->gauss.has) {
        return 1;
    }
    values[1] = static_cast<zend_long>(vesk_bits_of_double(j->gauss.value));
    return 2;
}

static void vesk_java_random_load(zend_object *object, const zend_long *values, uint32_t n)
{
    vesk_java_random *j = vesk_block<vesk_java_random>(object);
    j->seed = static_cast<uint64_t>(values[0]);
    j->gauss = {n > 1, n > 1 ? vesk_double_of_bits(static_cast<uint64_t>(values[1])) : 0.0};
}

static constexpr vesk_state_codec vesk_java_random_codec = {1, vesk_java_random_accepts, vesk_java_random_save,
                                                            vesk_java_random_load, nullptr, 1};

VESK_STATE_METHODS(VESK_JavaRandom, vesk_java_random_codec)

static const zend_function_entry vesk_java_random_methods[] = {
    ZEND_ME(VESK_JavaRandom, __construct, arginfo_class_VESK_JavaRandom___construct, ZEND_ACC_PUBLIC)
    VESK_RNG_METHOD_ENTRIES(vesk_java_random_kind, vesk_method_array_rand)
    ZEND_FENTRY(nextInt, vesk_java_random_next_int, arginfo_class_VESK_JavaRandom_nextInt, ZEND_ACC_PUBLIC)
    ZEND_FENTRY(nextLong, vesk_java_random_next_long, arginfo_class_VESK_JavaRandom_nextLong, ZEND_ACC_PUBLIC)
    ZEND_FENTRY(nextDouble, vesk_java_random_next_double, arginfo_class_VESK_JavaRandom_nextDouble, ZEND_ACC_PUBLIC)
    ZEND_FENTRY(nextFloat, vesk_java_random_next_float, arginfo_class_VESK_JavaRandom_nextFloat, ZEND_ACC_PUBLIC)
    ZEND_FENTRY(nextBoolean, vesk_java_random_next_boolean, arginfo_class_VESK_JavaRandom_nextBoolean,
                ZEND_ACC_PUBLIC)
    ZEND_FENTRY(nextGaussian, vesk_java_random_next_gaussian, arginfo_class_VESK_JavaRandom_nextGaussian,
                ZEND_ACC_PUBLIC)
    ZEND_FENTRY(nextBytes, vesk_java_random_next_bytes, arginfo_class_VESK_JavaRandom_nextBytes, ZEND_ACC_PUBLIC)
    ZEND_FENTRY(setSeed, vesk_java_random_set_seed, arginfo_class_VESK_JavaRandom_setSeed, ZEND_ACC_PUBLIC)
    ZEND_FENTRY(jump, vesk_method_jump<vesk_java_random_kind>, arginfo_class_VESK_JavaRandom_jump, ZEND_ACC_PUBLIC)
    VESK_STATE_METHOD_ENTRIES(VESK_JavaRandom)
    ZEND_FE_END
};

void vesk_register_java_random()
{
    ce_VESK_JavaRandom = vesk_register_class("VESK\\JavaRandom", vesk_java_random_methods, vesk_java_random_create,
                                             false);
    // The handlers must be filled before the first object is created, as vesk_java_random_create
    // hands out their address.
    vesk_init_handlers(&vesk_java_random_handlers, offsetof(vesk_java_random, std), vesk_java_random_clone);
}
