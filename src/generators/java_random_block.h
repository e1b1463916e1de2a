/* The object block of VESK\JavaRandom, shared by its class file
 * (java_random.cpp) and Java's methods (java_random_api.cpp). */
#ifndef VESK_JAVA_RANDOM_BLOCK_H
#define VESK_JAVA_RANDOM_BLOCK_H

#include "vesk.h"
#include "generators/java_random_core.h"

namespace java = vesk::java_random;

struct vesk_java_random {
    uint64_t seed;              /* the 48-bit state */
    java::kept_gaussian gauss;  /* nextGaussian()'s second value, until it is returned */
    vesk_rng *rng;
    zend_object std;
};
VESK_BLOCK_LAYOUT(vesk_java_random);

/* new Random(seed) and setSeed(seed): the scrambled seed, no Gaussian kept. */
inline void vesk_java_random_seed(vesk_java_random *j, zend_long seed)
{
    j->seed = java::scramble(seed);
    j->gauss = {false, 0.0};
}

/* Java's methods, in java_random_api.cpp. */
ZEND_NAMED_FUNCTION(vesk_java_random_next_int);
ZEND_NAMED_FUNCTION(vesk_java_random_next_long);
ZEND_NAMED_FUNCTION(vesk_java_random_next_double);
ZEND_NAMED_FUNCTION(vesk_java_random_next_float);
ZEND_NAMED_FUNCTION(vesk_java_random_next_boolean);
ZEND_NAMED_FUNCTION(vesk_java_random_next_gaussian);
ZEND_NAMED_FUNCTION(vesk_java_random_next_bytes);
ZEND_NAMED_FUNCTION(vesk_java_random_set_seed);

#endif
