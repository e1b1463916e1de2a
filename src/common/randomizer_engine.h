/* What VESK\Engine needs of a generator: its raw draw for a Randomizer,
 * which each generator class hands over where it registers, as
 * VESK_ENGINE_KIND(Draw) with
 *
 *   struct Draw {
 *       static vesk_random_draw draw(vesk_rng *rng);
 *   };
 *
 * The engine's algorithm is made here for each kind of draw, so that a draw
 * costs the Randomizer one call and no tests; the generator's own file
 * instantiates it and may inline its draw into it. */
#ifndef VESK_RANDOMIZER_ENGINE_H
#define VESK_RANDOMIZER_ENGINE_H

#include "vesk.h"

#if VESK_RANDOM_ENGINE

#include "zend_exceptions.h"

/* What the algorithm works on. */
struct vesk_engine_state {
    vesk_rng *rng; /* the generator's record, or vesk_engine_empty */
    const struct vesk_engine_kind *kind;
    zval generator; /* a counted reference, or undef */
    /* The last range call and how often in a row it gave the same value. */
    zend_long last_min, last_max, last_value;
    uint32_t repeats;
};

/* A working generator gives one value for the same bounds this often in a
 * row with probability below 2^-63; a generator whose constructor never ran
 * does it forever, and the Randomizer's loops that wait for a new value would
 * never end. */
constexpr uint32_t VESK_ENGINE_MAX_REPEATS = 64;

/* The record's range slot, stopping a generator stuck on one value. */
inline zend_long vesk_engine_range(vesk_engine_state *state, zend_long min, zend_long max)
{
    zend_long value = state->rng->range(state->rng, min, max);
    if (value != state->last_value || min != state->last_min || max != state->last_max || min == max) {
        state->last_min = min;
        state->last_max = max;
        state->last_value = value;
        state->repeats = 0;
    } else if (++state->repeats == VESK_ENGINE_MAX_REPEATS - 1 && !EG(exception)) {
        state->repeats = 0;
        zend_throw_error(random_ce_Random_BrokenRandomEngineError,
                         "The generator returned the same value in %u draws in a row; is it seeded?",
                         VESK_ENGINE_MAX_REPEATS);
    }
    return value;
}

/* A kind of generator: its raw draw, and the engine's algorithm over it. */
struct vesk_engine_kind {
    vesk_random_draw (*generate)(vesk_engine_state *state);
    const php_random_algo *algo;
};

template <typename Draw>
static vesk_random_draw vesk_engine_generate(vesk_engine_state *state)
{
    return Draw::draw(state->rng);
}

template <typename Draw>
constexpr vesk_engine_kind vesk_engine_kind_of_draw = {
    vesk_engine_generate<Draw>, &vesk_random_algo<vesk_engine_state, vesk_engine_generate<Draw>, vesk_engine_range>::algo};

#define VESK_ENGINE_KIND(Draw) (&vesk_engine_kind_of_draw<Draw>)
#else
#define VESK_ENGINE_KIND(Draw) nullptr
#endif

#endif
