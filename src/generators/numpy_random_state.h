/* VESK\NumPyRandomState: what its class file (numpy_random_state.cpp, the
 * object and its registration) and its methods under NumPy's names
 * (numpy_random_state_methods.cpp) share. */
#ifndef VESK_NUMPY_RANDOM_STATE_H
#define VESK_NUMPY_RANDOM_STATE_H

#include "generators/mt19937_block.h"
#include "generators/numpy_random_state_core.h"

/* The interface's methods: next() is randint(0, 2**31), next64()
 * tomaxint(), range() randint(min, max + 1, dtype=np.int64), nextFloat()
 * random_sample(). */
struct vesk_numpy_random_state_kind : vesk_mt19937_res53_kind {
    static zend_long next(block *mt) { return vesk_mt19937_draw(mt) & 0x7FFFFFFFu; }
    static zend_long next64(block *mt) { return static_cast<zend_long>(vesk_mt19937_draws{mt}.next64() >> 1); }
    static int64_t range(block *mt, int64_t min, int64_t max)
    {
        return vesk::numpy_random_state::randint(min, max, vesk_mt19937_draws{mt});
    }
};

/* The draw source of NumPy's distributions (generators/numpy_distributions.h)
 * over the block: NumPy's MT19937, whose double is random_sample()'s. */
struct vesk_numpy_random_state_draws {
    vesk_mt19937 *mt;
    uint32_t next_uint32() const { return vesk_mt19937_draw(mt); }
    uint64_t next_uint64() const { return vesk_compose64([this] { return vesk_mt19937_draw(mt); }); }
    double next_double() const { return vesk_numpy_random_state_kind::next_float(mt); }
};

/* The class's methods, __construct() included. */
extern const zend_function_entry vesk_numpy_random_state_methods[];

#endif
