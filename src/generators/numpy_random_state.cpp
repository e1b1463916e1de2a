/* VESK\NumPyRandomState: NumPy's legacy RandomState(seed), that is
 * np.random.seed(seed) (generators/numpy_random_state_core.h), on the
 * Mersenne Twister's block and draw. next() is randint(0, 2**31), next64()
 * tomaxint(), range() randint(min, max + 1, dtype=np.int64), nextFloat()
 * random_sample(); the shared shuffle() and strShuffle() are
 * RandomState.shuffle(), which draws its bounds by the same masked rule. */
#include "generators/mt19937_block.h"
#include "generators/numpy_random_state_core.h"

#include "vesk_arginfo.h"

zend_class_entry *ce_VESK_NumPyRandomState = nullptr;

static zend_object_handlers vesk_numpy_random_state_handlers;

struct vesk_numpy_random_state_kind : vesk_mt19937_res53_kind {
    static zend_long next(block *mt) { return vesk_mt19937_draw(mt) & 0x7FFFFFFFu; }
    static zend_long next64(block *mt) { return static_cast<zend_long>(vesk_mt19937_draws{mt}.next64() >> 1); }
    static int64_t range(block *mt, int64_t min, int64_t max)
    {
        return vesk::numpy_random_state::randint(min, max, vesk_mt19937_draws{mt});
    }
};

static constexpr vesk_rng_slots vesk_numpy_random_state_slots = {
    vesk_mt19937_next32, vesk_kind_range<vesk_numpy_random_state_kind>, nullptr, vesk_mt19937_raw,
    vesk_mt19937_rule_bounds<vesk::numpy_random_state::bounded<vesk_mt19937_draws>,
                             vesk::numpy_random_state::bounds_run>};

static zend_object *vesk_numpy_random_state_create(zend_class_entry *ce)
{
    return vesk_object_create<vesk_mt19937>(ce, &vesk_numpy_random_state_handlers, vesk_numpy_random_state_slots);
}

static zend_object *vesk_numpy_random_state_clone(vesk_clone_arg source)
{
    return vesk_object_clone<vesk_mt19937>(vesk_clone_source(source), vesk_numpy_random_state_create);
}

/* Seeding, as NumPy's, starts a new table and keeps no Gaussian. A seed
 * NumPy refuses leaves the object as it was. */
static ZEND_METHOD(VESK_NumPyRandomState, __construct)
{
    zval *seed;
    VESK_SEED_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(seed)
    ZEND_PARSE_PARAMETERS_END();

    if (Z_TYPE_P(seed) != IS_LONG) {
        vesk_seed_type_error(seed, false);
        return;
    }
    if (Z_LVAL_P(seed) < 0 || Z_LVAL_P(seed) > vesk::numpy_random_state::SEED_MAX) {
        vesk_seed_value_error("must be between 0 and 2**32 - 1");
        return;
    }
    auto *mt = vesk_block<vesk_mt19937>(Z_OBJ_P(ZEND_THIS));
    vesk::mt19937::seed(mt->state, static_cast<uint32_t>(Z_LVAL_P(seed)));
    vesk_mt19937_restart(mt);
}

VESK_STATE_METHODS(VESK_NumPyRandomState, vesk_mt19937_gauss_codec)

static const zend_function_entry vesk_numpy_random_state_methods[] = {
    ZEND_ME(VESK_NumPyRandomState, __construct, arginfo_class_VESK_NumPyRandomState___construct, ZEND_ACC_PUBLIC)
    VESK_RNG_METHOD_ENTRIES(vesk_numpy_random_state_kind, vesk_method_array_rand)
    ZEND_FENTRY(nextFloat, vesk_method_next_float<vesk_numpy_random_state_kind>,
                arginfo_class_VESK_NumPyRandomState_nextFloat, ZEND_ACC_PUBLIC)
    ZEND_FENTRY(jump, vesk_method_jump<vesk_numpy_random_state_kind>, arginfo_class_VESK_NumPyRandomState_jump,
                ZEND_ACC_PUBLIC)
    VESK_STATE_METHOD_ENTRIES(VESK_NumPyRandomState)
    ZEND_FE_END
};

void vesk_register_numpy_random_state()
{
    ce_VESK_NumPyRandomState = vesk_register_class("VESK\\NumPyRandomState", vesk_numpy_random_state_methods,
                                                   vesk_numpy_random_state_create, false);
    vesk_init_handlers(&vesk_numpy_random_state_handlers, offsetof(vesk_mt19937, std),
                       vesk_numpy_random_state_clone);
}
