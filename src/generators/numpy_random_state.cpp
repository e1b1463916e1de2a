/* VESK\NumPyRandomState: NumPy's legacy RandomState(seed), that is
 * np.random.seed(seed) (generators/numpy_random_state_core.h), on the
 * Mersenne Twister's block and draw, with RandomState's methods under
 * NumPy's names (numpy_random_state_methods.cpp). The shared shuffle() and
 * strShuffle() are RandomState.shuffle(), which draws its bounds by the
 * same masked rule as randint(). */
#include "generators/numpy_random_state.h"

zend_class_entry *ce_VESK_NumPyRandomState = nullptr;

static zend_object_handlers vesk_numpy_random_state_handlers;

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

void vesk_register_numpy_random_state()
{
    ce_VESK_NumPyRandomState = vesk_register_class("VESK\\NumPyRandomState", vesk_numpy_random_state_methods,
                                                   vesk_numpy_random_state_create, false);
    vesk_init_handlers(&vesk_numpy_random_state_handlers, offsetof(vesk_mt19937, std),
                       vesk_numpy_random_state_clone);
}
