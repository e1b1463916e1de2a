/* The methods of one class. next(), next64(), range(), nextFloat() and jump()
 * are made for each class from its kind: its block type and the values of
 * those methods, computed from the block's state with the same draw
 * functions that the class's record slots call, so the draws are the same
 * and a call costs no indirection through the record. The bulk methods,
 * shared by all classes, draw through the record.
 *
 *   struct Kind {
 *       using block = ...;
 *       static zend_long next(block *);
 *       static zend_long next64(block *);
 *       static int64_t range(block *, int64_t min, int64_t max); // min <= max
 *       static double next_float(block *);                       // in [0, 1)
 *       static void jump(block *, uint64_t advance);
 *   };
 */
#ifndef VESK_METHODS_H
#define VESK_METHODS_H

#include "vesk.h"

/* The draw source of a block whose generator draws 32 bits at a time: 64-bit
 * draws are composed, as vesk_rng_draw64 composes them for such a record. */
template <typename Block, uint32_t (*draw)(Block *)>
struct vesk_block_draws {
    Block *block;
    uint32_t next32() const { return draw(block); }
    uint64_t next64() const { return vesk_compose64([this] { return draw(block); }); }
};

/* The record's range slot of a class whose kind's range() is it. */
template <typename Kind>
int64_t vesk_kind_range(vesk_rng *rng, int64_t min, int64_t max)
{
    return Kind::range(static_cast<typename Kind::block *>(rng->obj), min, max);
}

/* The record's Fisher-Yates draws of a class whose kind's range() is its
 * range slot, straight from the block. */
template <typename Kind>
void vesk_kind_bounds(vesk_rng *rng, uint64_t top, uint32_t count, uint64_t *out)
{
    auto *block = static_cast<typename Kind::block *>(rng->obj);
    for (uint32_t k = 0; k < count; k++) {
        out[k] = static_cast<uint64_t>(Kind::range(block, 0, static_cast<int64_t>(top - k)));
    }
}

template <typename Kind>
inline typename Kind::block *vesk_this_block(zend_execute_data *execute_data)
{
    return vesk_block<typename Kind::block>(Z_OBJ(EX(This)));
}

template <typename Kind>
ZEND_NAMED_FUNCTION(vesk_method_next)
{
    VESK_PARSE_NO_ARGUMENTS();
    RETURN_LONG(Kind::next(vesk_this_block<Kind>(execute_data)));
}

template <typename Kind>
ZEND_NAMED_FUNCTION(vesk_method_next64)
{
    VESK_PARSE_NO_ARGUMENTS();
    RETURN_LONG(Kind::next64(vesk_this_block<Kind>(execute_data)));
}

template <typename Kind>
ZEND_NAMED_FUNCTION(vesk_method_next_float)
{
    ZEND_PARSE_PARAMETERS_NONE();
    RETURN_DOUBLE(Kind::next_float(vesk_this_block<Kind>(execute_data)));
}

ZEND_COLD void vesk_warn_range_order(zend_long min, zend_long max);

/* range() as parameter parsing gives it. */
template <typename Kind>
[[gnu::cold]] [[gnu::noinline]] ZEND_NAMED_FUNCTION(vesk_method_range_parsed)
{
    zend_long min, max;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_LONG(min)
        Z_PARAM_LONG(max)
    ZEND_PARSE_PARAMETERS_END();

    if (max < min) {
        vesk_warn_range_order(min, max);
        RETURN_FALSE;
    }
    RETURN_LONG(Kind::range(vesk_this_block<Kind>(execute_data), min, max));
}

/* range(): two integers in order, the common call, are taken as they stand,
 * with nothing to keep for the engine's conversions; every other call is
 * parsed. */
template <typename Kind>
ZEND_NAMED_FUNCTION(vesk_method_range)
{
    const zval *args = ZEND_CALL_ARG(execute_data, 1);
    if (UNEXPECTED(ZEND_NUM_ARGS() != 2 || Z_TYPE(args[0]) != IS_LONG || Z_TYPE(args[1]) != IS_LONG ||
                   Z_LVAL(args[1]) < Z_LVAL(args[0]))) {
        vesk_method_range_parsed<Kind>(INTERNAL_FUNCTION_PARAM_PASSTHRU);
        return;
    }
    RETURN_LONG(Kind::range(vesk_this_block<Kind>(execute_data), Z_LVAL(args[0]), Z_LVAL(args[1])));
}

/* jump(): where $advance raw draws would leave the generator. A negative
 * $advance changes nothing. */
template <typename Kind>
ZEND_NAMED_FUNCTION(vesk_method_jump)
{
    zend_long advance;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_LONG(advance)
    ZEND_PARSE_PARAMETERS_END();

    if (advance < 0) {
        VESK_ARGUMENT_VALUE_ERROR(1, "advance", "must be greater than or equal to 0");
    }
    Kind::jump(vesk_this_block<Kind>(execute_data), static_cast<uint64_t>(advance));
}

ZEND_NAMED_FUNCTION(vesk_method_shuffle);
ZEND_NAMED_FUNCTION(vesk_method_array_rand);
ZEND_NAMED_FUNCTION(vesk_method_array_rand_sequential);
ZEND_NAMED_FUNCTION(vesk_method_str_shuffle);

/* The entries of the interface's methods after __construct, in its order;
 * without next() for a class whose next() is a method of its language. */
#define VESK_RNG_METHOD_ENTRIES(Kind, array_rand_handler)                                                   \
    ZEND_FENTRY(next, vesk_method_next<Kind>, arginfo_class_VESK_RNGInterface_next, ZEND_ACC_PUBLIC)         \
    VESK_RNG_METHOD_ENTRIES_AFTER_NEXT(Kind, array_rand_handler)

#define VESK_RNG_METHOD_ENTRIES_AFTER_NEXT(Kind, array_rand_handler)                                        \
    ZEND_FENTRY(next64, vesk_method_next64<Kind>, arginfo_class_VESK_RNGInterface_next64, ZEND_ACC_PUBLIC)   \
    ZEND_FENTRY(range, vesk_method_range<Kind>, arginfo_class_VESK_RNGInterface_range, ZEND_ACC_PUBLIC)      \
    ZEND_FENTRY(shuffle, vesk_method_shuffle, arginfo_class_VESK_RNGInterface_shuffle, ZEND_ACC_PUBLIC)      \
    ZEND_FENTRY(arrayRand, array_rand_handler, arginfo_class_VESK_RNGInterface_arrayRand, ZEND_ACC_PUBLIC)   \
    ZEND_FENTRY(strShuffle, vesk_method_str_shuffle, arginfo_class_VESK_RNGInterface_strShuffle, ZEND_ACC_PUBLIC)

#endif
