/* The engine record: how shared operations draw from any generator. It needs
 * nothing of the PHP engine, so the generators can be measured on their own. */
#ifndef VESK_RNG_H
#define VESK_RNG_H

#include <cstddef>
#include <cstdint>
#include <cstring>

/* One raw draw as a Randomizer takes it: the value and how many of its low
 * bytes are uniform. */
struct vesk_random_draw {
    uint64_t value;
    size_t size;
};

/* Every slot function takes the record itself first. */
struct vesk_rng {
    uint32_t (*next32)(vesk_rng *rng);                         /* one 32-bit draw */
    int64_t (*range)(vesk_rng *rng, int64_t min, int64_t max); /* in [min, max], min <= max */
    uint64_t (*next64)(vesk_rng *rng);                         /* native 64-bit draw, or null */
    vesk_random_draw (*raw)(vesk_rng *rng);                    /* one raw draw for a Randomizer */
    /* The draws of a Fisher-Yates shuffle in one call: out[k] = range(0,
     * top - k) for k < count, in that order; 0 < count <= top. */
    void (*bounds)(vesk_rng *rng, uint64_t top, uint32_t count, uint64_t *out);
    void *obj; /* the owning object block */
    bool forward; /* the shuffles run from the bottom (vesk_fisher_yates) */
};

/* Fisher-Yates from the top over n items: swap(i, j) for i = n - 1 down to
 * 1, j = range(0, i), the draws taken from the record a batch at a time. */
template <typename Swap>
inline void vesk_fisher_yates_from_top(vesk_rng *rng, uint64_t n, Swap swap)
{
    constexpr uint32_t batch = 128;
    uint64_t j[batch];
    for (uint64_t i = n - 1; i > 0;) {
        uint32_t count = i < batch ? static_cast<uint32_t>(i) : batch;
        rng->bounds(rng, i, count, j);
        for (uint32_t k = 0; k < count; k++, i--) {
            swap(i, j[k]);
        }
    }
}

/* The shuffle of the record's class: from the top, or for a forward record
 * from the bottom, swap(k, k + range(0, n - 1 - k)) for k = 0 up to n - 2,
 * the same draws: .NET's Shuffle, whose Next(k, n) is k + Next(0, n - k). */
template <typename Swap>
inline void vesk_fisher_yates(vesk_rng *rng, uint64_t n, Swap swap)
{
    if (rng->forward) {
        vesk_fisher_yates_from_top(rng, n, [n, &swap](uint64_t i, uint64_t j) { swap(n - 1 - i, n - 1 - i + j); });
    } else {
        vesk_fisher_yates_from_top(rng, n, swap);
    }
}

/* Two 32-bit draws as one 64-bit value, the first high. */
template <typename Draw32>
inline uint64_t vesk_compose64(Draw32 draw32)
{
    uint64_t high = draw32();
    return high << 32 | draw32();
}

/* (a << 31) | (b >> 1) of two 32-bit draws: next64() of GLibCRand and MT. */
template <typename Draw32>
inline int64_t vesk_compose63(Draw32 draw32)
{
    uint64_t a = draw32();
    uint64_t b = draw32();
    return static_cast<int64_t>(a << 31 | b >> 1);
}

/* A float in [0, 1) with 53 random bits, made of raw draws as
 * Random\Randomizer::nextFloat() makes it: their uniform bytes gathered, the
 * first draw lowest, until there are eight, then the top 53 of the 64 bits
 * over 2^53. */
template <typename Raw>
inline double vesk_float53(Raw raw)
{
    uint64_t bits = 0;
    size_t have = 0;
    do {
        vesk_random_draw draw = raw();
        bits |= draw.value << (8 * have);
        have += draw.size;
    } while (have < sizeof bits);
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

/* A double's IEEE 754 bits, and back: how a state of integers holds a float. */
inline uint64_t vesk_bits_of_double(double d)
{
    uint64_t bits;
    memcpy(&bits, &d, sizeof bits);
    return bits;
}

inline double vesk_double_of_bits(uint64_t bits)
{
    double d;
    memcpy(&d, &bits, sizeof d);
    return d;
}

/* A 64-bit draw: the native one, else two 32-bit draws, the first high. */
inline uint64_t vesk_rng_draw64(vesk_rng *rng)
{
    if (rng->next64) {
        return rng->next64(rng);
    }
    return vesk_compose64([rng] { return rng->next32(rng); });
}

/* The reductions take their draws from a draw source, passed by value:
 * next32() and next64() of a record, as here, or of one class's block,
 * straight from its state. */
struct vesk_record_draws {
    vesk_rng *rng;
    uint32_t next32() const { return rng->next32(rng); }
    uint64_t next64() const { return vesk_rng_draw64(rng); }
};

/* Rejection sampling of draws to [0, span]. A draw d is accepted below the
 * largest multiple of n = span + 1 that fits in a Word, which is when its own
 * multiple of n, d - d mod n, still leaves room for n more; so each attempt
 * costs one division and succeeds with probability above one half. */
template <typename Word>
inline bool vesk_reduce_accepts(Word d, Word r, Word n)
{
    return d - r <= static_cast<Word>(Word{0} - n);
}

/* Draws again until a draw is accepted: out of line, as rejections are rare
 * for all but the largest sizes. */
template <typename Word, typename Draw>
[[gnu::cold]] [[gnu::noinline]] Word vesk_reduce_retry(Word n, Draw draw)
{
    Word d, r;
    do {
        d = draw();
        r = d % n;
    } while (!vesk_reduce_accepts(d, r, n));
    return r;
}

template <typename Word, typename Draw>
inline Word vesk_reduce_uniform(Word span, Draw draw)
{
    constexpr Word all = static_cast<Word>(~Word{0});
    Word d = draw();
    if (span == all) {
        return d;
    }
    Word n = span + 1;
    if ((n & span) == 0) {
        return d & span;
    }
    Word r = d % n;
    return __builtin_expect(vesk_reduce_accepts(d, r, n), 1) ? r : vesk_reduce_retry(n, draw);
}

/* Spans of more than 2^32 values, in 64-bit draws: out of line, so that the
 * narrow spans need few registers. */
template <typename Draws>
[[gnu::noinline]] uint64_t vesk_reduce_wide(Draws draws, uint64_t span)
{
    return vesk_reduce_uniform<uint64_t>(span, [draws] { return draws.next64(); });
}

/* The uniform reduction: 32-bit draws for spans of up to 2^32 values, 64-bit
 * draws beyond. */
template <typename Draws>
inline int64_t vesk_range_uniform(Draws draws, int64_t min, int64_t max)
{
    uint64_t span = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
    uint64_t offset = __builtin_expect(span <= UINT32_MAX, 1)
                          ? vesk_reduce_uniform<uint32_t>(static_cast<uint32_t>(span), [draws] { return draws.next32(); })
                          : vesk_reduce_wide(draws, span);
    return static_cast<int64_t>(static_cast<uint64_t>(min) + offset);
}

/* Uniform, by rejection, through the record. */
int64_t vesk_rng_range(vesk_rng *rng, int64_t min, int64_t max);

/* The scaled reduction of GLibCRand and MT19937PHP: min + trunc(d / 2^31 *
 * (max - min + 1)), unclamped, d below 2^31; double operations in exactly
 * this order, as PHP's legacy mt_rand() range does. */
inline int64_t vesk_rng_range_scaled(uint32_t d, int64_t min, int64_t max)
{
    double f = static_cast<double>(d) * 0x1p-31;
    double span = (static_cast<double>(max) - static_cast<double>(min)) + 1.0;
    double x = f * span;
    /* Only a span of 2^63 or more values reaches x >= 2^63. */
    int64_t t = x >= 0x1p63 ? INT64_MIN : static_cast<int64_t>(x);
    return static_cast<int64_t>(static_cast<uint64_t>(min) + static_cast<uint64_t>(t));
}

#endif
