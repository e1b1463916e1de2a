/* The methods of VESK\NumPyRandomState under NumPy's names: RandomState of
 * NumPy 1.24, each taking the draws NumPy takes, in NumPy's order, and
 * refusing what NumPy refuses, with NumPy's message, before any draw. The
 * algorithms are in generators/numpy_distributions.h and numpy_choice.h;
 * here the arguments are read into plain values and the results made into
 * PHP values. */
#include <cmath>

#include "generators/numpy_arguments.h"
#include "generators/numpy_distributions.h"
#include "generators/numpy_random_state.h"

#include "generators/numpy_random_state_arginfo.h"
#include "vesk_arginfo.h"

namespace {

namespace numpy = vesk::numpy;
using draws_t = vesk_numpy_random_state_draws;

vesk_mt19937 *this_block(zend_execute_data *execute_data)
{
    return vesk_block<vesk_mt19937>(Z_OBJ(EX(This)));
}

/* Seeding, as NumPy's: a new table, which the next draw reloads, and no
 * Gaussian kept. */
void seed_with(zend_execute_data *execute_data, zend_long seed)
{
    auto *mt = this_block(execute_data);
    vesk::mt19937::seed(mt->state, static_cast<uint32_t>(seed));
    vesk_mt19937_restart(mt);
}

bool seed_in_range(zend_long seed)
{
    return seed >= 0 && seed <= vesk::numpy_random_state::SEED_MAX;
}

} // namespace

/* The constructor refuses as every constructor does (compat.h); a seed that
 * NumPy refuses seeds nothing. */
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
    if (!seed_in_range(Z_LVAL_P(seed))) {
        vesk_seed_value_error("must be between 0 and 2**32 - 1");
        return;
    }
    seed_with(execute_data, Z_LVAL_P(seed));
}

/* seed() takes the constructor's seeds and refuses as a method: on PHP 7.4
 * the engine's warning, and the object keeps its place. */
static ZEND_METHOD(VESK_NumPyRandomState, seed)
{
    zval *seed;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(seed)
    ZEND_PARSE_PARAMETERS_END();

    if (Z_TYPE_P(seed) != IS_LONG) {
        vesk_reseed_type_error(seed, false);
        return;
    }
    if (!seed_in_range(Z_LVAL_P(seed))) {
        VESK_ARGUMENT_VALUE_ERROR(1, "seed", "must be between 0 and 2**32 - 1");
    }
    seed_with(execute_data, Z_LVAL_P(seed));
}

VESK_STATE_METHODS(VESK_NumPyRandomState, vesk_mt19937_gauss_codec)

/* Methods of one optional argument, $size, of values each made by one
 * function of the draws. */
template <typename Value, Value (*value_of)(draws_t), bool may_stall = false>
static ZEND_NAMED_FUNCTION(vesk_numpy_sized)
{
    zend_long n = 0;
    zend_bool scalar = 1;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG_OR_NULL(n, scalar)
    ZEND_PARSE_PARAMETERS_END();

    vesk_size size{n, static_cast<bool>(scalar)};
    draws_t draws{this_block(execute_data)};
    if (vesk_size_refused(size) || (may_stall && vesk_mt19937_never_seeded(draws.mt))) {
        return;
    }
    vesk_return_sized(return_value, size, [draws] { return value_of(draws); });
}

static double vesk_numpy_random_sample(draws_t draws)
{
    return draws.next_double();
}

static int64_t vesk_numpy_tomaxint(draws_t draws)
{
    return static_cast<int64_t>(draws.next_uint64() >> 1);
}

static double vesk_numpy_standard_exponential(draws_t draws)
{
    return numpy::legacy_standard_exponential(draws);
}

static double vesk_numpy_standard_normal(draws_t draws)
{
    return numpy::legacy_gauss(draws, draws.mt->has_gauss, draws.mt->gauss);
}

/* randint(low, high=None, size=None), dtype int64. A size of 0 gives an
 * empty list before the bounds are looked at, as in NumPy. */
static ZEND_METHOD(VESK_NumPyRandomState, randint)
{
    zend_long low, high = 0, n = 0;
    zend_bool no_high = 1, scalar = 1;
    ZEND_PARSE_PARAMETERS_START(1, 3)
        Z_PARAM_LONG(low)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG_OR_NULL(high, no_high)
        Z_PARAM_LONG_OR_NULL(n, scalar)
    ZEND_PARSE_PARAMETERS_END();

    if (no_high) {
        high = low;
        low = 0;
    }
    vesk_size size{n, static_cast<bool>(scalar)};
    if (!size.scalar && size.n == 0) {
        RETURN_EMPTY_ARRAY();
    }
    if (high <= low) {
        vesk_value_error(low == 0 ? "high <= 0" : "low >= high");
        return;
    }
    if (vesk_size_refused(size)) {
        return;
    }
    auto *mt = this_block(execute_data);
    int64_t max = high - 1;
    vesk_return_sized(return_value, size, [mt, low, max] {
        return vesk::numpy_random_state::randint(low, max, vesk_mt19937_draws{mt});
    });
}

/* uniform(low=0.0, high=1.0, size=None). NumPy's OverflowError for a range
 * that is not finite is a ValueError here. */
static ZEND_METHOD(VESK_NumPyRandomState, uniform)
{
    double low = 0.0, high = 1.0;
    zend_long n = 0;
    zend_bool scalar = 1;
    ZEND_PARSE_PARAMETERS_START(0, 3)
        Z_PARAM_OPTIONAL
        Z_PARAM_DOUBLE(low)
        Z_PARAM_DOUBLE(high)
        Z_PARAM_LONG_OR_NULL(n, scalar)
    ZEND_PARSE_PARAMETERS_END();

    double range = high - low;
    if (!std::isfinite(range)) {
        vesk_value_error("Range exceeds valid bounds");
        return;
    }
    vesk_size size{n, static_cast<bool>(scalar)};
    if (vesk_size_refused(size)) {
        return;
    }
    draws_t draws{this_block(execute_data)};
    vesk_return_sized(return_value, size, [draws, low, range] { return numpy::uniform(draws, low, range); });
}

/* normal(loc=0.0, scale=1.0, size=None): loc + scale * the Gaussian. */
static ZEND_METHOD(VESK_NumPyRandomState, normal)
{
    double loc = 0.0, scale = 1.0;
    zend_long n = 0;
    zend_bool scalar = 1;
    ZEND_PARSE_PARAMETERS_START(0, 3)
        Z_PARAM_OPTIONAL
        Z_PARAM_DOUBLE(loc)
        Z_PARAM_DOUBLE(scale)
        Z_PARAM_LONG_OR_NULL(n, scalar)
    ZEND_PARSE_PARAMETERS_END();

    vesk_size size{n, static_cast<bool>(scalar)};
    draws_t draws{this_block(execute_data)};
    if (vesk_numpy_scale_refused(scale) || vesk_size_refused(size) || vesk_mt19937_never_seeded(draws.mt)) {
        return;
    }
    vesk_return_sized(return_value, size,
                      [draws, loc, scale] { return loc + scale * vesk_numpy_standard_normal(draws); });
}

/* exponential(scale=1.0, size=None): scale * -log(1 - U). */
static ZEND_METHOD(VESK_NumPyRandomState, exponential)
{
    double scale = 1.0;
    zend_long n = 0;
    zend_bool scalar = 1;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_DOUBLE(scale)
        Z_PARAM_LONG_OR_NULL(n, scalar)
    ZEND_PARSE_PARAMETERS_END();

    vesk_size size{n, static_cast<bool>(scalar)};
    if (vesk_numpy_scale_refused(scale) || vesk_size_refused(size)) {
        return;
    }
    draws_t draws{this_block(execute_data)};
    vesk_return_sized(return_value, size,
                      [draws, scale] { return numpy::legacy_exponential(draws, scale); });
}

/* poisson(lam=1.0, size=None). */
static ZEND_METHOD(VESK_NumPyRandomState, poisson)
{
    double lam = 1.0;
    zend_long n = 0;
    zend_bool scalar = 1;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_DOUBLE(lam)
        Z_PARAM_LONG_OR_NULL(n, scalar)
    ZEND_PARSE_PARAMETERS_END();

    if (!(lam >= 0)) {
        vesk_value_error("lam < 0 or lam is NaN");
        return;
    }
    if (!(lam <= numpy::LEGACY_POISSON_LAM_MAX)) {
        vesk_value_error("lam value too large");
        return;
    }
    vesk_size size{n, static_cast<bool>(scalar)};
    draws_t draws{this_block(execute_data)};
    if (vesk_size_refused(size) || (lam >= 10 && vesk_mt19937_never_seeded(draws.mt))) {
        return;
    }
    vesk_return_sized(return_value, size, [draws, lam] { return numpy::poisson(draws, lam); });
}

/* binomial(n, p, size=None): p is checked before n, as in NumPy. */
static ZEND_METHOD(VESK_NumPyRandomState, binomial)
{
    zend_long trials, n = 0;
    double p;
    zend_bool scalar = 1;
    ZEND_PARSE_PARAMETERS_START(2, 3)
        Z_PARAM_LONG(trials)
        Z_PARAM_DOUBLE(p)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG_OR_NULL(n, scalar)
    ZEND_PARSE_PARAMETERS_END();

    if (!(p >= 0) || !(p <= 1)) {
        vesk_value_error("p < 0, p > 1 or p is NaN");
        return;
    }
    if (trials < 0) {
        vesk_value_error("n < 0");
        return;
    }
    vesk_size size{n, static_cast<bool>(scalar)};
    if (vesk_size_refused(size)) {
        return;
    }
    draws_t draws{this_block(execute_data)};
    numpy::binomial binomial(trials, p, true);
    vesk_return_sized(return_value, size, [draws, &binomial] { return binomial.draw(draws); });
}

/* bytes(length): (length - 1) / 4 + 1 draws, rounded toward zero as NumPy
 * computes it (one draw for length 0), each as four bytes, little-endian,
 * the last cut to the length. NumPy's results for a negative length are
 * not bytes of any draws; it is refused. */
static ZEND_METHOD(VESK_NumPyRandomState, bytes)
{
    zend_long length;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_LONG(length)
    ZEND_PARSE_PARAMETERS_END();

    if (length < 0) {
        vesk_value_error("length < 0");
        return;
    }
    auto *mt = this_block(execute_data);
    auto size = static_cast<size_t>(length);
    zend_string *out = zend_string_safe_alloc(1, size, 0, 0);
    auto *bytes = reinterpret_cast<unsigned char *>(ZSTR_VAL(out));
    size_t at = 0;
    do {
        uint32_t word = vesk_mt19937_draw(mt);
        for (int b = 0; b < 4 && at < size; b++, at++) {
            bytes[at] = static_cast<unsigned char>(word >> (8 * b));
        }
    } while (at < size);
    bytes[size] = '\0';
    RETURN_NEW_STR(out);
}

namespace {

/* The weights of choice(), as doubles; false, with NumPy's error, where
 * NumPy refuses them. */
bool read_weights(HashTable *p, int64_t population, vesk_scratch<double> &weights)
{
    return vesk_numpy_read_weights(p, population, weights, "'a' and 'p' must have same size");
}

} // namespace

/* choice(a, size=None, replace=True, p=None), in NumPy's order: the
 * population, the weights, then by replace and p. With replacement and p, a
 * uniform for each value, looked up in the cumulative weights; without p,
 * randint(0, a, size). Without replacement and p, the first size of
 * permutation(a); with p, NumPy's rounds (numpy_choice.h). An int a gives
 * the indices, an array its values at them. */
static ZEND_METHOD(VESK_NumPyRandomState, choice)
{
    zval *a;
    zend_long n = 0;
    zend_bool scalar = 1, replace = 1;
    HashTable *p = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 4)
        Z_PARAM_ZVAL(a)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG_OR_NULL(n, scalar)
        Z_PARAM_BOOL(replace)
        Z_PARAM_ARRAY_HT_OR_NULL(p)
    ZEND_PARSE_PARAMETERS_END();

    vesk_size size{n, static_cast<bool>(scalar)};
    bool no_samples = !size.scalar && size.n == 0;
    int64_t population;
    if (Z_TYPE_P(a) == IS_LONG) {
        population = Z_LVAL_P(a);
        if (population <= 0 && !no_samples) {
            vesk_value_error("a must be greater than 0 unless no samples are taken");
            return;
        }
    } else if (Z_TYPE_P(a) == IS_ARRAY) {
        population = zend_hash_num_elements(Z_ARRVAL_P(a));
        if (population == 0 && !no_samples) {
            vesk_value_error("'a' cannot be empty unless no samples are taken");
            return;
        }
    } else {
        vesk_array_or_int_type_error(1, a);
        return;
    }
    vesk_scratch<double> weights(p ? zend_hash_num_elements(p) : 0);
    if (p && !read_weights(p, population, weights)) {
        return;
    }
    if (replace) {
        if (vesk_size_refused(size)) {
            return;
        }
    } else {
        zend_long wanted = size.scalar ? 1 : size.n;
        if (wanted > population) {
            vesk_value_error("Cannot take a larger sample than population when 'replace=False'");
            return;
        }
        if (wanted < 0) {
            vesk_value_error("Negative dimensions are not allowed");
            return;
        }
        if (p && numpy::count_positive(weights.get(), static_cast<size_t>(population)) <
                     static_cast<size_t>(wanted)) {
            vesk_value_error("Fewer non-zero entries in p than size");
            return;
        }
        if (vesk_size_refused(size)) {
            return;
        }
        if (!p && population > VESK_SIZE_MAX) {
            vesk_value_error("a must be at most " ZEND_LONG_FMT " without replacement", VESK_SIZE_MAX);
            return;
        }
    }

    /* The indices, then the values at them. */
    auto *mt = this_block(execute_data);
    draws_t draws{mt};
    uint32_t count = size.count();
    vesk_scratch<uint64_t> chosen(count);
    auto pop = static_cast<size_t>(population > 0 ? population : 0);
    if (replace && p) {
        vesk_scratch<double> cdf(pop);
        numpy::cumulative(weights.get(), pop, cdf.get());
        for (uint32_t k = 0; k < count; k++) {
            chosen[k] = numpy::search_right(cdf.get(), pop, draws.next_double());
        }
    } else if (replace) {
        for (uint32_t k = 0; k < count; k++) {
            chosen[k] = static_cast<uint64_t>(
                vesk::numpy_random_state::randint(0, population - 1, vesk_mt19937_draws{mt}));
        }
    } else if (p) {
        vesk_scratch<double> cdf(pop), batch(count);
        vesk_scratch<bool> taken(pop);
        memset(taken.get(), 0, pop * sizeof(bool));
        numpy::distinct_weighted(weights.get(), pop, count, chosen.get(), cdf.get(), batch.get(), taken.get(),
                                 [draws] { return draws.next_double(); });
    } else {
        /* permutation(a)[:size]: the whole of it is drawn */
        vesk_scratch<uint32_t> order(pop);
        for (size_t i = 0; i < pop; i++) {
            order[i] = static_cast<uint32_t>(i);
        }
        if (pop > 1) {
            vesk_fisher_yates(vesk_rng_from_this(execute_data), pop, [&order](uint64_t i, uint64_t j) {
                uint32_t t = order[i];
                order[i] = order[j];
                order[j] = t;
            });
        }
        for (uint32_t k = 0; k < count; k++) {
            chosen[k] = order[k];
        }
    }

    uint32_t k = 0;
    if (Z_TYPE_P(a) == IS_LONG) {
        vesk_return_sized(return_value, size, [&chosen, &k] { return static_cast<int64_t>(chosen[k++]); });
    } else {
        vesk_values values(Z_ARRVAL_P(a));
        vesk_return_sized(return_value, size,
                          [&values, &chosen, &k] { return values[static_cast<uint32_t>(chosen[k++])]; });
    }
}

namespace {

constexpr const char *BIT_GENERATOR = "MT19937";

bool is_string(const zval *v, const char *text)
{
    size_t length = strlen(text);
    return Z_TYPE_P(v) == IS_STRING && Z_STRLEN_P(v) == length && memcmp(Z_STRVAL_P(v), text, length) == 0;
}

/* Whether an array's keys are 0, 1, ... in order: a tuple of NumPy's
 * state, not its dictionary. */
bool is_list(HashTable *ht)
{
    zend_ulong expected = 0;
    zend_string *key;
    zend_ulong index;
    ZEND_HASH_FOREACH_KEY(ht, index, key) {
        if (key || index != expected++) {
            return false;
        }
    } ZEND_HASH_FOREACH_END();
    return true;
}

/* A state as set_state() reads it. */
struct legacy_state {
    uint32_t key[VESK_MT_WORDS];
    zend_long pos;
    bool has_gauss;
    double gauss;
};

bool read_key(zval *key, legacy_state *state)
{
    if (!key || Z_TYPE_P(key) != IS_ARRAY || zend_hash_num_elements(Z_ARRVAL_P(key)) != VESK_MT_WORDS) {
        vesk_value_error("the key must be a list of %d integers", VESK_MT_WORDS);
        return false;
    }
    vesk_values words(Z_ARRVAL_P(key));
    for (uint32_t i = 0; i < VESK_MT_WORDS; i++) {
        zval *w = words[i];
        if (Z_TYPE_P(w) != IS_LONG) {
            vesk_type_error("an integer is required");
            return false;
        }
        if (Z_LVAL_P(w) < 0) {
            vesk_value_error("can't convert negative value to uint32_t");
            return false;
        }
        if (Z_LVAL_P(w) > zend_long{UINT32_MAX}) {
            vesk_value_error("value too large to convert to uint32_t");
            return false;
        }
        state->key[i] = static_cast<uint32_t>(Z_LVAL_P(w));
    }
    return true;
}

bool read_pos(zval *pos, legacy_state *state)
{
    if (Z_TYPE_P(pos) != IS_LONG) {
        vesk_type_error("an integer is required");
        return false;
    }
    if (Z_LVAL_P(pos) < 0 || Z_LVAL_P(pos) > VESK_MT_WORDS) {
        vesk_value_error("pos must be between 0 and %d", VESK_MT_WORDS);
        return false;
    }
    state->pos = Z_LVAL_P(pos);
    return true;
}

/* has_gauss (0 or 1, or a bool) and the cached Gaussian, a finite int or
 * float; either may be missing (null), as in NumPy's dictionary. */
bool read_gauss(zval *has_gauss, zval *gauss, legacy_state *state)
{
    state->has_gauss = false;
    state->gauss = 0.0;
    if (has_gauss) {
        if (Z_TYPE_P(has_gauss) == IS_TRUE || Z_TYPE_P(has_gauss) == IS_FALSE) {
            state->has_gauss = Z_TYPE_P(has_gauss) == IS_TRUE;
        } else if (Z_TYPE_P(has_gauss) != IS_LONG) {
            vesk_type_error("an integer is required");
            return false;
        } else if (Z_LVAL_P(has_gauss) != 0 && Z_LVAL_P(has_gauss) != 1) {
            vesk_value_error("has_gauss must be 0 or 1");
            return false;
        } else {
            state->has_gauss = Z_LVAL_P(has_gauss) == 1;
        }
    }
    if (gauss) {
        if (Z_TYPE_P(gauss) == IS_LONG) {
            state->gauss = static_cast<double>(Z_LVAL_P(gauss));
        } else if (Z_TYPE_P(gauss) == IS_DOUBLE) {
            state->gauss = Z_DVAL_P(gauss);
        } else {
            vesk_type_error("must be real number, not %s", zend_zval_type_name(gauss));
            return false;
        }
        if (!std::isfinite(state->gauss)) {
            vesk_value_error("the cached Gaussian must be finite");
            return false;
        }
    }
    return true;
}

/* The tuple form ['MT19937', key, pos] or ['MT19937', key, pos, has_gauss,
 * cached_gaussian]. */
bool read_tuple(HashTable *ht, legacy_state *state)
{
    vesk_values items(ht);
    if (items.size() == 0 || !is_string(items[0], BIT_GENERATOR)) {
        vesk_value_error("set_state can only be used with legacy MT19937state instances.");
        return false;
    }
    if (items.size() != 3 && items.size() != 5) {
        vesk_value_error("state is not a legacy MT19937 state");
        return false;
    }
    return read_key(items[1], state) && read_pos(items[2], state) &&
           read_gauss(items.size() == 5 ? items[3] : nullptr, items.size() == 5 ? items[4] : nullptr, state);
}

zval *find(HashTable *ht, const char *name)
{
    zval *v = zend_hash_str_find_deref(ht, name, strlen(name));
    return v && Z_TYPE_P(v) != IS_NULL ? v : nullptr;
}

/* The dictionary form ['bit_generator' => 'MT19937', 'state' => ['key' =>
 * ..., 'pos' => ...], 'has_gauss' => ..., 'gauss' => ...]. */
bool read_dictionary(HashTable *ht, legacy_state *state)
{
    zval *name = find(ht, "bit_generator"), *inner = find(ht, "state");
    if (!name || !inner) {
        vesk_value_error("state dictionary is not valid.");
        return false;
    }
    if (!is_string(name, BIT_GENERATOR)) {
        vesk_value_error("state must be for a MT19937 PRNG");
        return false;
    }
    zval *key = Z_TYPE_P(inner) == IS_ARRAY ? find(Z_ARRVAL_P(inner), "key") : nullptr;
    zval *pos = Z_TYPE_P(inner) == IS_ARRAY ? find(Z_ARRVAL_P(inner), "pos") : nullptr;
    if (!key || !pos) {
        vesk_value_error("state dictionary is not valid.");
        return false;
    }
    return read_key(key, state) && read_pos(pos, state) &&
           read_gauss(find(ht, "has_gauss"), find(ht, "gauss"), state);
}

} // namespace

/* get_state(legacy=True). pos is 624 less the words left before the next
 * reload; no Gaussian kept is has_gauss 0 and cached_gaussian 0.0. */
static ZEND_METHOD(VESK_NumPyRandomState, get_state)
{
    zend_bool legacy = 1;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_BOOL(legacy)
    ZEND_PARSE_PARAMETERS_END();

    auto *mt = this_block(execute_data);
    zval key, pos, has_gauss, gauss;
    vesk_return_list(&key, VESK_MT_WORDS, [mt](zval *item, uint32_t k) { ZVAL_LONG(item, mt->state[k]); });
    ZVAL_LONG(&pos, VESK_MT_WORDS - mt->left);
    ZVAL_LONG(&has_gauss, mt->has_gauss ? 1 : 0);
    ZVAL_DOUBLE(&gauss, mt->has_gauss ? mt->gauss : 0.0);
    array_init_size(return_value, legacy ? 5 : 4);
    if (legacy) {
        add_next_index_string(return_value, BIT_GENERATOR);
        add_next_index_zval(return_value, &key);
        add_next_index_zval(return_value, &pos);
        add_next_index_zval(return_value, &has_gauss);
        add_next_index_zval(return_value, &gauss);
        return;
    }
    zval inner;
    array_init_size(&inner, 2);
    add_assoc_zval(&inner, "key", &key);
    add_assoc_zval(&inner, "pos", &pos);
    add_assoc_string(return_value, "bit_generator", BIT_GENERATOR);
    add_assoc_zval(return_value, "state", &inner);
    add_assoc_zval(return_value, "has_gauss", &has_gauss);
    add_assoc_zval(return_value, "gauss", &gauss);
}

/* set_state(state): either form, every field checked before anything
 * changes. NumPy takes more than it can use (a longer key, any pos, any
 * has_gauss); these are refused, and so is a key that would draw nothing
 * but zeros after its next reload. */
static ZEND_METHOD(VESK_NumPyRandomState, set_state)
{
    HashTable *ht;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ARRAY_HT(ht)
    ZEND_PARSE_PARAMETERS_END();

    legacy_state state;
    if (!(is_list(ht) ? read_tuple(ht, &state) : read_dictionary(ht, &state))) {
        return;
    }
    if (!vesk::mt19937::table_reloads(state.key, false)) {
        vesk_value_error("the key draws nothing but zeros after its next reload");
        return;
    }
    zend_long values[VESK_MT_WORDS + 2];
    for (int i = 0; i < VESK_MT_WORDS; i++) {
        values[i] = state.key[i];
    }
    values[VESK_MT_WORDS] = VESK_MT_WORDS - state.pos;
    values[VESK_MT_WORDS + 1] = static_cast<zend_long>(vesk_bits_of_double(state.gauss));
    vesk_mt19937_gauss_codec.load(Z_OBJ_P(ZEND_THIS), values, state.has_gauss ? VESK_MT_WORDS + 2 : VESK_MT_WORDS + 1);
}

#define VESK_NUMPY_SIZED(name, Value, value_of)                                                              \
    ZEND_FENTRY(name, (vesk_numpy_sized<Value, value_of>), arginfo_class_VESK_NumPyRandomState_##name, \
                ZEND_ACC_PUBLIC)
#define VESK_NUMPY_ME(name) \
    ZEND_ME(VESK_NumPyRandomState, name, arginfo_class_VESK_NumPyRandomState_##name, ZEND_ACC_PUBLIC)

const zend_function_entry vesk_numpy_random_state_methods[] = {
    VESK_NUMPY_ME(__construct)
    VESK_RNG_METHOD_ENTRIES(vesk_numpy_random_state_kind, vesk_method_array_rand)
    ZEND_FENTRY(nextFloat, vesk_method_next_float<vesk_numpy_random_state_kind>,
                arginfo_class_VESK_NumPyRandomState_nextFloat, ZEND_ACC_PUBLIC)
    ZEND_FENTRY(jump, vesk_method_jump<vesk_numpy_random_state_kind>, arginfo_class_VESK_NumPyRandomState_jump,
                ZEND_ACC_PUBLIC)
    VESK_STATE_METHOD_ENTRIES(VESK_NumPyRandomState)
    VESK_NUMPY_ME(seed)
    VESK_NUMPY_SIZED(random_sample, double, vesk_numpy_random_sample)
    VESK_NUMPY_SIZED(random, double, vesk_numpy_random_sample)
    VESK_NUMPY_SIZED(tomaxint, int64_t, vesk_numpy_tomaxint)
    VESK_NUMPY_ME(randint)
    VESK_NUMPY_ME(choice)
    ZEND_FENTRY(permutation, vesk_numpy_permutation, arginfo_class_VESK_NumPyRandomState_permutation, ZEND_ACC_PUBLIC)
    VESK_NUMPY_ME(uniform)
    ZEND_FENTRY(standard_normal, (vesk_numpy_sized<double, vesk_numpy_standard_normal, true>),
                arginfo_class_VESK_NumPyRandomState_standard_normal, ZEND_ACC_PUBLIC)
    VESK_NUMPY_ME(normal)
    VESK_NUMPY_SIZED(standard_exponential, double, vesk_numpy_standard_exponential)
    VESK_NUMPY_ME(exponential)
    VESK_NUMPY_ME(poisson)
    VESK_NUMPY_ME(binomial)
    VESK_NUMPY_ME(bytes)
    VESK_NUMPY_ME(get_state)
    VESK_NUMPY_ME(set_state)
    ZEND_FE_END
};
