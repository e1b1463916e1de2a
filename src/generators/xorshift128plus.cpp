/* VESK\XorShift128Plus: xorshift128+ seeded through SplitMix64
 * (generators/xorshift128plus_core.h), the only class with a native 64-bit
 * draw. Its 32-bit draw, which range(), the shuffles and arrayRand() reduce,
 * is the upper half of one output: the low bits are the weakest. */
#include "common/methods.h"
#include "generators/xorshift128plus_core.h"

#include "vesk_arginfo.h"
#include "common/payload.h"

// Puts a two-word generator state inside a PHP object and offers it along two paths. The class's
// own methods reach the block directly through vesk_xorshift128plus_kind, while code that holds
// only a vesk_rng goes through the slot table, whose functions get back to the block by rng->obj.
// Both paths advance the same s, so their draws interleave in one sequence. The codec moves those
// two words to and from a saved list of integers, and registration ties the methods, the create
// function and the handlers to the class.
struct vesk_xorshift128plus {
    uint64_t s[2];
    vesk_rng *rng;
    // Stays the last member: PHP lays an object's property slots out past the end of its
    // zend_object.
    zend_object std;
};
VESK_BLOCK_LAYOUT(vesk_xorshift128plus);

zend_class_entry *ce_VESK_XorShift128Plus = nullptr;

static zend_object_handlers vesk_xorshift128plus_handlers;

/* The draws of one block: its 32-bit draw is the upper half of one output;
 * the raw draw of a Randomizer and of nextFloat() is a whole output, eight
 * bytes. */
struct vesk_xorshift128plus_draws {
    vesk_xorshift128plus *x;
    // const covers only the pointer: each call still advances the block's state.
    uint64_t next64() const { return vesk::xorshift128plus::step(x->s); }
    // An output of 0x0123456789ABCDEF gives 0x01234567.
    uint32_t next32() const { return static_cast<uint32_t>(next64() >> 32); }
    vesk_random_draw raw() const { return {next64(), 8}; }
};

static vesk_xorshift128plus_draws vesk_xorshift128plus_of(vesk_rng *rng)
{
    return {static_cast<vesk_xorshift128plus *>(rng->obj)};
}

static uint64_t vesk_xorshift128plus_next64(vesk_rng *rng)
{
    return vesk_xorshift128plus_of(rng).next64();
}

static uint32_t vesk_xorshift128plus_next32(vesk_rng *rng)
{
    return vesk_xorshift128plus_of(rng).next32();
}

static vesk_random_draw vesk_xorshift128plus_raw(vesk_rng *rng)
{
    return vesk_xorshift128plus_of(rng).raw();
}

/* The one-call methods, drawing straight from the block. */
struct vesk_xorshift128plus_kind {
    using block = vesk_xorshift128plus;
    // Keeps the low 31 bits, unlike next32(): an output of 0x0123456789ABCDEF gives 0x09ABCDEF
    // here. The result is between 0 and 2147483647.
    static zend_long next(block *x) { return static_cast<zend_long>(vesk_xorshift128plus_draws{x}.next64() & 0x7FFFFFFFu); }
    // Dropping the lowest bit keeps the result from turning negative: an output of all ones gives
    // 2^63 - 1.
    static zend_long next64(block *x) { return static_cast<zend_long>(vesk_xorshift128plus_draws{x}.next64() >> 1); }
    static int64_t range(block *x, int64_t min, int64_t max)
    {
        // The temporary holds just a pointer, so what is drawn through it advances the object
        // itself.
        return vesk_range_uniform(vesk_xorshift128plus_draws{x}, min, max);
    }
    static double next_float(block *x) { return vesk_float53([x] { return vesk_xorshift128plus_draws{x}.raw(); }); }
    static void jump(block *x, uint64_t advance) { vesk::xorshift128plus::jump(x->s, advance); }
};

// Filled by position, so the order must follow vesk_rng_slots. The third entry is the native
// 64-bit draw, which SeedRandom leaves null.
static constexpr vesk_rng_slots vesk_xorshift128plus_slots = {vesk_xorshift128plus_next32, vesk_rng_range,
                                                                vesk_xorshift128plus_next64, vesk_xorshift128plus_raw,
                                                                vesk_kind_bounds<vesk_xorshift128plus_kind>};

// Serves registration and the clone handler alike, so new objects and clones get the same handlers
// and slots.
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
    VESK_SEED_PARAMETERS_START(1, 1)
        Z_PARAM_LONG(seed)
    ZEND_PARSE_PARAMETERS_END();
    // The cast keeps the bit pattern, so a negative seed is valid: -1 seeds with 2^64 - 1.
    vesk::xorshift128plus::seed(vesk_block<vesk_xorshift128plus>(Z_OBJ_P(ZEND_THIS))->s, static_cast<uint64_t>(seed));
}

/* Saved state: both words as signed integers. */
static bool vesk_xorshift128plus_accepts(uint32_t, zend_long)
{
    // Any integer can be one word, zero included; only the pair can be ruled out, in
    // vesk_xorshift128plus_reaches().
    return true;
}

static uint32_t vesk_xorshift128plus_save(zend_object *object, zend_long *values)
{
    auto *x = vesk_block<vesk_xorshift128plus>(object);
    // A word of 2^63 or more is saved as a negative number, 2^64 - 1 as -1, and the cast in load
    // restores it.
    values[0] = static_cast<zend_long>(x->s[0]);
    values[1] = static_cast<zend_long>(x->s[1]);
    return 2;
}

static void vesk_xorshift128plus_load(zend_object *object, const zend_long *values, uint32_t)
{
    auto *x = vesk_block<vesk_xorshift128plus>(object);
    x->s[0] = static_cast<uint64_t>(values[0]);
    x->s[1] = static_cast<uint64_t>(values[1]);
}

/* [0, 0] would draw 0 forever. */
static bool vesk_xorshift128plus_reaches(const zend_long *values)
{
    return vesk::xorshift128plus::state_draws(static_cast<uint64_t>(values[0]), static_cast<uint64_t>(values[1]));
}

// The leading 2 must equal the count that save returns and the number of values load reads.
static constexpr vesk_state_codec vesk_xorshift128plus_codec = {2, vesk_xorshift128plus_accepts,
                                                                vesk_xorshift128plus_save, vesk_xorshift128plus_load,
                                                                vesk_xorshift128plus_reaches};

VESK_PAYLOAD_METHODS(VESK_XorShift128Plus, vesk_xorshift128plus_codec)

static const zend_function_entry vesk_xorshift128plus_methods[] = {
    ZEND_ME(VESK_XorShift128Plus, __construct, arginfo_class_VESK_XorShift128Plus___construct, ZEND_ACC_PUBLIC)
    VESK_RNG_METHOD_ENTRIES(vesk_xorshift128plus_kind, vesk_method_array_rand)
    ZEND_FENTRY(nextFloat, vesk_method_next_float<vesk_xorshift128plus_kind>,
                arginfo_class_VESK_XorShift128Plus_nextFloat, ZEND_ACC_PUBLIC)
    ZEND_FENTRY(jump, vesk_method_jump<vesk_xorshift128plus_kind>, arginfo_class_VESK_XorShift128Plus_jump,
                ZEND_ACC_PUBLIC)
    VESK_PAYLOAD_METHOD_ENTRIES(VESK_XorShift128Plus)
    ZEND_FE_END
};

void vesk_register_xorshift128plus()
{
    ce_VESK_XorShift128Plus = vesk_register_class("VESK\\XorShift128Plus", vesk_xorshift128plus_methods,
                                                  vesk_xorshift128plus_create, true);
    // std lies behind the state words and the rng pointer, so the handlers need its offset to get
    // from the zend_object to the start of the block.
    vesk_init_handlers(&vesk_xorshift128plus_handlers, offsetof(vesk_xorshift128plus, std),
                       vesk_xorshift128plus_clone);
}
