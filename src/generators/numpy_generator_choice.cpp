/* choice() of VESK\NumPyGenerator: NumPy's Generator algorithms for every
 * combination of its arguments, over an int's range or an array's values
 * (keys ignored), with NumPy's checks in its order. The array and p are
 * read into plain values first, so that the sampling runs without the
 * engine; the weighted rounds are RandomState's too (numpy_choice.h). */
#include "generators/numpy_generator.h"

#include "generators/numpy_arguments.h"
#include "generators/numpy_generator_core.h"

namespace ng = vesk::numpy_generator;
namespace numpy = vesk::numpy;

using draws_t = vesk_numpy_generator_draws;

/* The indices of the sample, count of them, as NumPy draws them. */
static void vesk_numpy_generator_pick(draws_t draws, uint64_t pop, uint32_t count, bool replace, double *p,
                                      bool shuffle, uint64_t *idx)
{
    if (p) {
        vesk_scratch<double> cdf(pop);
        if (replace) {
            numpy::cumulative(p, pop, cdf.get());
            for (uint32_t k = 0; k < count; k++) {
                // One uniform is drawn for each pick and looked up in the running sums; nothing is
                // removed, so an index can come up again.
                idx[k] = numpy::search_right(cdf.get(), pop, draws.next_double());
            }
            return;
        }
        vesk_scratch<double> batch(count);
        vesk_scratch<bool> taken(pop);
        memset(taken.get(), 0, pop * sizeof(bool));
        numpy::distinct_weighted(p, pop, count, idx, cdf.get(), batch.get(), taken.get(),
                                 [draws] { return draws.next_double(); });
        return;
    }
    if (replace) {
        for (uint32_t k = 0; k < count; k++) {
            // bounded() includes its upper end, hence pop - 1: a population of 10 gives 0 to 9,
            // and a population of 1 gives 0 without a draw. With pop 0 the count is 0 and the
            // subtraction is not reached.
            idx[k] = ng::bounded(draws, pop - 1);
        }
        return;
    }
    /* Floyd's algorithm or the tail shuffle, as NumPy chooses. */
    bool tail = ng::choice_tail_shuffles(pop, count, shuffle);
    // The tail shuffle keeps a key and a value for each slot, Floyd's set only a key. A count of
    // 10 needs 16 slots, so 32 words for the tail and 16 for Floyd.
    vesk_scratch<uint64_t> keys(ng::slots_table::size_for(count) * (tail ? 2 : 1));
    auto *out = reinterpret_cast<int64_t *>(idx);
    if (tail) {
        ng::choice_tail(draws, pop, count, out, keys.get());
    } else {
        // Only Floyd's algorithm is told of shuffle, as the tail shuffle's output is in random
        // order already. For the tail, shuffle just moves the threshold above: with pop 20000 it
        // is used for counts over 400 with shuffle, over 1000 without.
        ng::choice_floyd(draws, pop, count, shuffle, out, keys.get());
    }
}

/* The first pick, or the list of count. */
template <typename Fill>
static void vesk_numpy_generator_picks(zval *return_value, vesk_size size, Fill fill)
{
    if (size.scalar) {
        fill(return_value, 0);
    } else {
        vesk_return_list(return_value, size.count(), fill);
    }
}

ZEND_NAMED_FUNCTION(vesk_numpy_generator_choice)
{
    zval *a;
    zend_long n = 0;
    zend_bool scalar = 1, replace = 1, shuffle = 1;
    HashTable *p_ht = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 5)
        Z_PARAM_ZVAL(a)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG_OR_NULL(n, scalar)
        Z_PARAM_BOOL(replace)
        Z_PARAM_ARRAY_HT_OR_NULL(p_ht)
        Z_PARAM_BOOL(shuffle)
    ZEND_PARSE_PARAMETERS_END();

    // False only for an explicit size of 0, which may go past the two population checks below.
    bool samples = scalar || n != 0;
    int64_t pop;
    if (Z_TYPE_P(a) == IS_LONG) {
        pop = Z_LVAL_P(a);
        if (pop <= 0 && samples) {
            vesk_value_error("a must be a positive integer unless no samples are taken");
            return;
        }
    } else if (Z_TYPE_P(a) == IS_ARRAY) {
        pop = zend_hash_num_elements(Z_ARRVAL_P(a));
        if (pop == 0 && samples) {
            vesk_value_error("a cannot be empty unless no samples are taken");
            return;
        }
    } else {
        vesk_array_or_int_type_error(1, a);
        return;
    }
    // Sized by p's own element count, not by pop, since the two are only compared while the
    // weights are read.
    vesk_scratch<double> weights(p_ht ? zend_hash_num_elements(p_ht) : 0);
    if (p_ht && !vesk_numpy_read_weights(p_ht, pop, weights, "a and p must have same size")) {
        return;
    }
    vesk_size size{n, static_cast<bool>(scalar)};
    // A null size takes one value and pop is at least 1 by now, so only a list can ask for too
    // many. A negative n passes here and is left to the size check.
    if (!replace && !scalar && n > pop) {
        vesk_value_error("Cannot take a larger sample than population when replace is False");
        return;
    }
    if (vesk_size_refused(size)) {
        return;
    }
    uint32_t count = size.count();
    // Each index can be picked once and one of weight 0 not at all, so weights of 0.5, 0.5 and 0
    // cannot fill a sample of 3.
    if (!replace && p_ht && numpy::count_positive(weights.get(), static_cast<size_t>(pop)) < count) {
        vesk_value_error("Fewer non-zero entries in p than size");
        return;
    }
    vesk_scratch<uint64_t> idx(count);
    vesk_numpy_generator_pick(vesk_numpy_generator_this(execute_data), static_cast<uint64_t>(pop), count, replace,
                              p_ht ? weights.get() : nullptr, shuffle, idx.get());
    if (Z_TYPE_P(a) == IS_LONG) {
        vesk_numpy_generator_picks(return_value, size, [&idx](zval *item, uint32_t k) {
            ZVAL_LONG(item, static_cast<zend_long>(idx[k]));
        });
    } else {
        vesk_values values(Z_ARRVAL_P(a));
        vesk_numpy_generator_picks(return_value, size, [&idx, &values](zval *item, uint32_t k) {
            // The index fits 32 bits because pop is a PHP array's element count. The copy follows
            // a reference to its value and takes its own refcount, so the result and the input
            // array can be freed independently.
            ZVAL_COPY_DEREF(item, values[static_cast<uint32_t>(idx[k])]);
        });
    }
}
