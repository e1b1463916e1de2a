/* VESK\NumPyGenerator's block and draws, shared by its class file
 * (numpy_generator.cpp) and the methods of NumPy's Generator API
 * (numpy_generator_methods.cpp). */
#ifndef VESK_NUMPY_GENERATOR_H
#define VESK_NUMPY_GENERATOR_H

#include "vesk.h"
#include "generators/pcg64_core.h"

struct vesk_numpy_generator {
    vesk::pcg64::state pcg;
    vesk_rng *rng;
    zend_object std;
};
VESK_BLOCK_LAYOUT(vesk_numpy_generator);

/* The bit generator's draws as NumPy's bitgen_t gives them: next_uint32()
 * the kept half-draw or half of a new output, next_uint64() and
 * next_double() a whole output (the top 53 bits over 2^53). */
struct vesk_numpy_generator_draws {
    vesk::pcg64::state *pcg;
    uint32_t next_uint32() const { return vesk::pcg64::next32(pcg); }
    uint64_t next_uint64() const { return vesk::pcg64::next64(pcg); }
    double next_double() const { return static_cast<double>(next_uint64() >> 11) * 0x1p-53; }
};

inline vesk_numpy_generator_draws vesk_numpy_generator_this(zend_execute_data *execute_data)
{
    return {&vesk_block<vesk_numpy_generator>(Z_OBJ(EX(This)))->pcg};
}

/* Generator's methods, under NumPy's names. */
ZEND_NAMED_FUNCTION(vesk_numpy_generator_integers);
ZEND_NAMED_FUNCTION(vesk_numpy_generator_random);
ZEND_NAMED_FUNCTION(vesk_numpy_generator_uniform);
ZEND_NAMED_FUNCTION(vesk_numpy_generator_choice);
ZEND_NAMED_FUNCTION(vesk_numpy_generator_standard_normal);
ZEND_NAMED_FUNCTION(vesk_numpy_generator_normal);
ZEND_NAMED_FUNCTION(vesk_numpy_generator_standard_exponential);
ZEND_NAMED_FUNCTION(vesk_numpy_generator_exponential);
ZEND_NAMED_FUNCTION(vesk_numpy_generator_poisson);
ZEND_NAMED_FUNCTION(vesk_numpy_generator_binomial);
ZEND_NAMED_FUNCTION(vesk_numpy_generator_bytes);

#endif
