/* VESK\GLibCRand: the additive-feedback generator behind glibc's rand() and
 * random() (generators/glibcrand_core.h), with a scaled range. */
#include "common/methods.h"
#include "generators/glibcrand_core.h"

#include "vesk_arginfo.h"
#include "common/payload.h"

// Exposes the additive-feedback ring to PHP as a class, one block per object holding the ring, its
// position and the embedded zend_object. Draws arrive by two paths: the slot functions recover the
// block from rng->obj, while vesk_glibcrand_kind is handed the block itself. Both advance the same
// ring and pos, so mixed calls consume a single sequence. The constructor must fill the ring
// before draws mean anything; the codec at the end copies pos and ring out and back in.
struct vesk_glibcrand {
    int32_t r[VESK_GLIBCRAND_WORDS]; /* ring of the last 344 sequence values */
    int32_t pos;                     /* the word the next draw replaces */
    vesk_rng *rng;
    zend_object std;
};
VESK_BLOCK_LAYOUT(vesk_glibcrand);

zend_class_entry *ce_VESK_GLibCRand = nullptr;

static zend_object_handlers vesk_glibcrand_handlers;

// Yields 0 to 2^31 - 1, since step() shifts its 32-bit sum right by one; it also moves pos on,
// from 343 back to 0.
static uint32_t vesk_glibcrand_draw(vesk_glibcrand *g)
{
    return vesk::glibcrand::step(g->r, g->pos);
}

/* The raw draw of a Randomizer and of nextFloat(): of the 31 bits, whose
 * low ones are the weakest, bits 7 to 30, three bytes. */
static vesk_random_draw vesk_glibcrand_raw_draw(vesk_glibcrand *g)
{
    // Dropping seven of 31 bits leaves 24, which is why the size is 3: a draw of 0x7FFFFFFF gives
    // 0xFFFFFF.
    return {uint64_t{vesk_glibcrand_draw(g)} >> 7, 3};
}

/* One draw as it comes, scaled. */
template <typename Draws>
static int64_t vesk_glibcrand_reduce(Draws draws, int64_t min, int64_t max)
{
    // Slot and one-call method share this reduction, so that both turn a draw into a bounded
    // number by the same rule.
    return vesk_rng_range_scaled(draws.next32(), min, max);
}

static uint32_t vesk_glibcrand_next32(vesk_rng *rng)
{
    return vesk_glibcrand_draw(static_cast<vesk_glibcrand *>(rng->obj));
}

static int64_t vesk_glibcrand_range(vesk_rng *rng, int64_t min, int64_t max)
{
    return vesk_glibcrand_reduce(vesk_record_draws{rng}, min, max);
}

/* The one-call methods, drawing straight from the block. */
using vesk_glibcrand_draws = vesk_block_draws<vesk_glibcrand, vesk_glibcrand_draw>;

struct vesk_glibcrand_kind {
    using block = vesk_glibcrand;
    static zend_long next(block *g) { return vesk_glibcrand_draw(g); }
    static zend_long next64(block *g) { return vesk_compose63([g] { return vesk_glibcrand_draw(g); }); }
    static int64_t range(block *g, int64_t min, int64_t max)
    {
        return vesk_glibcrand_reduce(vesk_glibcrand_draws{g}, min, max);
    }
    static double next_float(block *g) { return vesk_float53([g] { return vesk_glibcrand_raw_draw(g); }); }
    // Updates ring and pos together, as pos goes by reference. From pos 10, an advance of 5000
    // ends at pos 194, because 5000 mod 344 is 184.
    static void jump(block *g, uint64_t advance) { vesk::glibcrand::jump(g->r, g->pos, advance); }
};

static vesk_random_draw vesk_glibcrand_raw(vesk_rng *rng)
{
    return vesk_glibcrand_raw_draw(static_cast<vesk_glibcrand *>(rng->obj));
}

static constexpr vesk_rng_slots vesk_glibcrand_slots = {vesk_glibcrand_next32, vesk_glibcrand_range, nullptr,
                                                        vesk_glibcrand_raw, vesk_kind_bounds<vesk_glibcrand_kind>};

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
    VESK_SEED_PARAMETERS_START(1, 1)
        Z_PARAM_LONG(seed)
    ZEND_PARSE_PARAMETERS_END();
    auto *g = vesk_block<vesk_glibcrand>(Z_OBJ_P(ZEND_THIS));
    // Only the low 32 bits of the seed count, and seed() turns 0 into 1, so seeds 0 and 1 give the
    // same sequence.
    vesk::glibcrand::seed(g->r, static_cast<uint32_t>(seed));
    // The ring was filled oldest value first, so drawing has to start at 0: the first step adds
    // r[341] and r[313] and overwrites r[0].
    g->pos = 0;
}

/* Saved state: pos, then the 344 ring words, each sign-extended. */
static bool vesk_glibcrand_accepts(uint32_t index, zend_long value)
{
    /* A position outside the ring would let a draw run off the table. */
    return index != 0 || (value >= 0 && value < VESK_GLIBCRAND_WORDS);
}

// The count returned, 345, and the order, pos first, must agree with the codec, the load and the
// reach check.
static uint32_t vesk_glibcrand_save(zend_object *object, zend_long *values)
{
    auto *g = vesk_block<vesk_glibcrand>(object);
    values[0] = g->pos;
    for (int i = 0; i < VESK_GLIBCRAND_WORDS; i++) {
        values[i + 1] = g->r[i];
    }
    return VESK_GLIBCRAND_WORDS + 1;
}

static void vesk_glibcrand_load(zend_object *object, const zend_long *values, uint32_t)
{
    auto *g = vesk_block<vesk_glibcrand>(object);
    g->pos = static_cast<int32_t>(values[0]);
    for (int i = 0; i < VESK_GLIBCRAND_WORDS; i++) {
        // Keeps the low 32 bits, so -1 and 4294967295 restore the same word; this is why only pos
        // needs a range check.
        g->r[i] = static_cast<int32_t>(static_cast<uint32_t>(values[i + 1]));
    }
}

/* A ring whose next draws read only zeros would draw 0 forever. */
static bool vesk_glibcrand_reaches(const zend_long *values)
{
    // Skipping values[0] lines the index up with the ring: at pos 0 the scan reads words 343 down
    // to 313. It relies on pos already being within 0 to 343.
    return vesk::glibcrand::ring_draws(values + 1, static_cast<int>(values[0]));
}

static constexpr vesk_state_codec vesk_glibcrand_codec = {VESK_GLIBCRAND_WORDS + 1, vesk_glibcrand_accepts,
                                                          vesk_glibcrand_save, vesk_glibcrand_load,
                                                          vesk_glibcrand_reaches};

VESK_PAYLOAD_METHODS(VESK_GLibCRand, vesk_glibcrand_codec)

static const zend_function_entry vesk_glibcrand_methods[] = {
    ZEND_ME(VESK_GLibCRand, __construct, arginfo_class_VESK_GLibCRand___construct, ZEND_ACC_PUBLIC)
    VESK_RNG_METHOD_ENTRIES(vesk_glibcrand_kind, vesk_method_array_rand_sequential)
    ZEND_FENTRY(nextFloat, vesk_method_next_float<vesk_glibcrand_kind>, arginfo_class_VESK_GLibCRand_nextFloat,
                ZEND_ACC_PUBLIC)
    ZEND_FENTRY(jump, vesk_method_jump<vesk_glibcrand_kind>, arginfo_class_VESK_GLibCRand_jump, ZEND_ACC_PUBLIC)
    VESK_PAYLOAD_METHOD_ENTRIES(VESK_GLibCRand)
    ZEND_FE_END
};

void vesk_register_glibcrand()
{
    ce_VESK_GLibCRand = vesk_register_class("VESK\\GLibCRand", vesk_glibcrand_methods, vesk_glibcrand_create, true);
    vesk_init_handlers(&vesk_glibcrand_handlers, offsetof(vesk_glibcrand, std), vesk_glibcrand_clone);
}
