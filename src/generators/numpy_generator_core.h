/* The algorithms of NumPy's Generator (numpy.random.Generator, 1.17 and
 * later) over a bit generator's draws: a draw source with next_uint32(),
 * next_uint64() and next_double(), passed by value. Bounded integers by
 * Lemire's multiply-and-reject, 32-bit draws for spans of up to 2^32 values;
 * a shuffle's bounds by masked rejection (random_interval); the standard
 * normal and exponential by the ziggurat (generators/numpy_ziggurat.h);
 * choice() without replacement by Floyd's algorithm or a tail shuffle. */
#ifndef VESK_NUMPY_GENERATOR_CORE_H
#define VESK_NUMPY_GENERATOR_CORE_H

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "generators/numpy_ziggurat.h"

namespace vesk::numpy_generator {

/* A value in [0, rng] from 32-bit draws, rng < 2^32 - 1: the high word of
 * draw * (rng + 1), drawn again while the low word falls below 2^32 mod
 * (rng + 1). */
template <typename Draws>
inline uint32_t lemire32(Draws draws, uint32_t rng)
{
    const uint32_t rng_excl = rng + 1;
    uint64_t m = uint64_t{draws.next_uint32()} * rng_excl;
    auto leftover = static_cast<uint32_t>(m);
    if (leftover < rng_excl) {
        const uint32_t threshold = (UINT32_MAX - rng) % rng_excl;
        while (leftover < threshold) {
            m = uint64_t{draws.next_uint32()} * rng_excl;
            leftover = static_cast<uint32_t>(m);
        }
    }
    return static_cast<uint32_t>(m >> 32);
}

/* The same from 64-bit draws, rng < 2^64 - 1. */
template <typename Draws>
inline uint64_t lemire64(Draws draws, uint64_t rng)
{
    __extension__ typedef unsigned __int128 u128;
    const uint64_t rng_excl = rng + 1;
    u128 m = u128{draws.next_uint64()} * rng_excl;
    auto leftover = static_cast<uint64_t>(m);
    if (leftover < rng_excl) {
        const uint64_t threshold = (UINT64_MAX - rng) % rng_excl;
        while (leftover < threshold) {
            m = u128{draws.next_uint64()} * rng_excl;
            leftover = static_cast<uint64_t>(m);
        }
    }
    return static_cast<uint64_t>(m >> 64);
}

/* random_bounded_uint64: a value in [0, rng]. No draw for one value; one
 * 32-bit draw, whole, for 2^32 values; one 64-bit draw for 2^64. */
template <typename Draws>
inline uint64_t bounded(Draws draws, uint64_t rng)
{
    if (rng == 0) {
        return 0;
    }
    if (rng <= UINT32_MAX) {
        return rng == UINT32_MAX ? draws.next_uint32() : lemire32(draws, static_cast<uint32_t>(rng));
    }
    return rng == UINT64_MAX ? draws.next_uint64() : lemire64(draws, rng);
}

/* integers(low, high, endpoint=True), low <= high. */
template <typename Draws>
inline int64_t integer(Draws draws, int64_t low, int64_t high)
{
    uint64_t rng = static_cast<uint64_t>(high) - static_cast<uint64_t>(low);
    return static_cast<int64_t>(static_cast<uint64_t>(low) + bounded(draws, rng));
}

/* random_interval: a value in [0, max] by masked rejection, what a shuffle
 * draws for each position; 32-bit draws up to max = 2^32 - 1. */
template <typename Draws>
inline uint64_t interval(Draws draws, uint64_t max)
{
    if (max == 0) {
        return 0;
    }
    uint64_t mask = UINT64_MAX >> __builtin_clzll(max);
    uint64_t value;
    if (max <= UINT32_MAX) {
        while ((value = (draws.next_uint32() & mask)) > max) {
        }
    } else {
        while ((value = (draws.next_uint64() & mask)) > max) {
        }
    }
    return value;
}

/* random_standard_normal: a 64-bit draw gives the layer (8 bits), the sign
 * (1) and 52 bits of x; beyond the base layer's bound, the tail by
 * Marsaglia's method from two doubles, and between layers the density
 * tested against one more. */
template <typename Draws>
inline double standard_normal(Draws draws)
{
    using namespace numpy_ziggurat;
    for (;;) {
        uint64_t r = draws.next_uint64();
        unsigned idx = r & 0xff;
        r >>= 8;
        bool negative = r & 1;
        uint64_t rabs = (r >> 1) & 0x000fffffffffffff;
        double x = static_cast<double>(rabs) * NORMAL_W[idx];
        if (negative) {
            x = -x;
        }
        if (rabs < NORMAL_K[idx]) {
            return x;
        }
        if (idx == 0) {
            for (;;) {
                double xx = -NORMAL_INV_R * std::log1p(-draws.next_double());
                double yy = -std::log1p(-draws.next_double());
                if (yy + yy > xx * xx) {
                    return ((rabs >> 8) & 1) ? -(NORMAL_R + xx) : NORMAL_R + xx;
                }
            }
        }
        if ((NORMAL_F[idx - 1] - NORMAL_F[idx]) * draws.next_double() + NORMAL_F[idx] < std::exp(-0.5 * x * x)) {
            return x;
        }
    }
}

/* random_standard_exponential: a 64-bit draw less its low 3 bits gives the
 * layer (8 bits) and 53 bits of x; the tail is R plus an exponential by
 * inversion, and between layers the density tested against one more
 * double, or all drawn again. */
template <typename Draws>
inline double standard_exponential(Draws draws)
{
    using namespace numpy_ziggurat;
    for (;;) {
        uint64_t ri = draws.next_uint64() >> 3;
        unsigned idx = ri & 0xff;
        ri >>= 8;
        double x = static_cast<double>(ri) * EXPONENTIAL_W[idx];
        if (ri < EXPONENTIAL_K[idx]) {
            return x;
        }
        if (idx == 0) {
            return EXPONENTIAL_R - std::log1p(-draws.next_double());
        }
        if ((EXPONENTIAL_F[idx - 1] - EXPONENTIAL_F[idx]) * draws.next_double() + EXPONENTIAL_F[idx] <
            std::exp(-x)) {
            return x;
        }
    }
}

/* choice(pop_size, size, replace=False) draws by a tail shuffle where the
 * population is large and the sample more than a fiftieth of it (a
 * twentieth without the final shuffle), else by Floyd's algorithm. */
inline bool choice_tail_shuffles(uint64_t pop_size, uint64_t size, bool shuffle)
{
    return pop_size > 10000 && size > pop_size / (shuffle ? 50 : 20);
}

/* Open addressing of 64-bit keys in a table of a power of two slots, at
 * least one of them free, probed from key & mask: Floyd's set of the values
 * taken (NumPy's own table, whose layout decides nothing but its speed), and
 * the moved positions of a tail shuffle. */
struct slots_table {
    static constexpr uint64_t FREE = UINT64_MAX;
    uint64_t *keys;
    uint64_t mask;

    /* Slots for count keys: NumPy's, the smallest 2^k above 1.2 count. */
    static uint64_t size_for(uint64_t count)
    {
        auto set_size = static_cast<uint64_t>(1.2 * static_cast<double>(count));
        return (set_size == 0 ? 0 : UINT64_MAX >> __builtin_clzll(set_size)) + 1;
    }

    /* The slot of key, or the free slot where it would go. */
    uint64_t find(uint64_t key) const
    {
        uint64_t loc = key & mask;
        while (keys[loc] != FREE && keys[loc] != key) {
            loc = (loc + 1) & mask;
        }
        return loc;
    }
};

/* The shuffle of choice(): Fisher-Yates from the top over values[0, n),
 * positions n - 1 down to first >= 1, j by bounded() (NumPy's
 * _shuffle_int). */
template <typename Draws>
inline void shuffle_tail(Draws draws, int64_t *values, uint64_t n, uint64_t first)
{
    for (uint64_t i = n - 1; n > 1 && i >= first; i--) {
        uint64_t j = bounded(draws, i);
        int64_t t = values[j];
        values[j] = values[i];
        values[i] = t;
    }
}

/* Floyd's algorithm: size distinct values of [0, pop_size) into out, for j
 * from pop_size - size up, the draw in [0, j] or, where it was taken
 * already, j itself; then, where shuffle, out shuffled. keys: the table's
 * slots_table::size_for(size) slots. */
template <typename Draws>
inline void choice_floyd(Draws draws, uint64_t pop_size, uint64_t size, bool shuffle, int64_t *out, uint64_t *keys)
{
    uint64_t slots = slots_table::size_for(size);
    slots_table taken{keys, slots - 1};
    for (uint64_t k = 0; k < slots; k++) {
        keys[k] = slots_table::FREE;
    }
    for (uint64_t j = pop_size - size, k = 0; j < pop_size; j++, k++) {
        uint64_t val = bounded(draws, j);
        uint64_t loc = taken.find(val);
        if (keys[loc] == slots_table::FREE) {
            keys[loc] = val;
        } else {
            val = j;
            keys[taken.find(j)] = j;
        }
        out[k] = static_cast<int64_t>(val);
    }
    if (shuffle) {
        shuffle_tail(draws, out, size, 1);
    }
}

/* The tail shuffle: the last size positions of 0 ... pop_size - 1 after
 * Fisher-Yates over positions pop_size - 1 down to max(pop_size - size, 1),
 * into out. The positions below the tail that a swap moved are kept in a
 * table, key and value side by side, so that no array of the whole
 * population is needed; at most size of them move. moved: 2
 * slots_table::size_for(size) words. */
template <typename Draws>
inline void choice_tail(Draws draws, uint64_t pop_size, uint64_t size, int64_t *out, uint64_t *moved)
{
    uint64_t slots = slots_table::size_for(size);
    uint64_t *keys = moved, *values = moved + slots;
    slots_table table{keys, slots - 1};
    for (uint64_t k = 0; k < slots; k++) {
        keys[k] = slots_table::FREE;
    }
    uint64_t tail = pop_size - size;
    auto at = [&](uint64_t position) -> uint64_t {
        if (position >= tail) {
            return static_cast<uint64_t>(out[position - tail]);
        }
        uint64_t loc = table.find(position);
        return keys[loc] == slots_table::FREE ? position : values[loc];
    };
    auto set = [&](uint64_t position, uint64_t value) {
        if (position >= tail) {
            out[position - tail] = static_cast<int64_t>(value);
            return;
        }
        uint64_t loc = table.find(position);
        keys[loc] = position;
        values[loc] = value;
    };
    for (uint64_t k = 0; k < size; k++) {
        out[k] = static_cast<int64_t>(tail + k);
    }
    uint64_t first = tail > 1 ? tail : 1;
    for (uint64_t i = pop_size - 1; i >= first; i--) {
        uint64_t j = bounded(draws, i);
        uint64_t held = at(j);
        set(j, at(i));
        set(i, held);
    }
}

} // namespace vesk::numpy_generator

#endif
