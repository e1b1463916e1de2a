/* The engine record: how shared operations draw from any generator. It needs
 * nothing of the PHP engine, so the generators can be measured on their own. */
#ifndef VESK_RNG_H
#define VESK_RNG_H

#include <cstdint>

/* Every slot function takes the record itself first. */
struct vesk_rng {
    uint32_t (*next32)(vesk_rng *rng);                         /* one 32-bit draw */
    int64_t (*range)(vesk_rng *rng, int64_t min, int64_t max); /* in [min, max], min <= max */
    uint64_t (*next64)(vesk_rng *rng);                         /* native 64-bit draw, or null */
    void *obj;                                                 /* the owning object block */
};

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

/* A 64-bit draw: the native one, else two 32-bit draws, the first high. */
inline uint64_t vesk_rng_draw64(vesk_rng *rng)
{
    if (rng->next64) {
        return rng->next64(rng);
    }
    return vesk_compose64([rng] { return rng->next32(rng); });
}

/* The reductions take their draws from a draw source: next32() and next64()
 * of a record, as here, or of one class's block, straight from its state. */
struct vesk_record_draws {
    vesk_rng *rng;
    uint32_t next32() const { return rng->next32(rng); }
    uint64_t next64() const { return vesk_rng_draw64(rng); }
};

/* Rejection sampling of draws to [0, span]. A draw d is accepted below the
 * largest multiple of n = span + 1 that fits in a Word, which is when its own
 * multiple of n, d - d mod n, still leaves room for n more; so each attempt
 * costs one division and succeeds with probability above one half. */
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
    Word room = static_cast<Word>(Word{0} - n);
    Word r = d % n;
    while (d - r > room) {
        d = draw();
        r = d % n;
    }
    return r;
}

/* The uniform reduction: 32-bit draws for spans of up to 2^32 values, 64-bit
 * draws beyond. */
template <typename Draws>
inline int64_t vesk_range_uniform(const Draws &draws, int64_t min, int64_t max)
{
    uint64_t span = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
    uint64_t offset;
    if (span <= UINT32_MAX) {
        offset = vesk_reduce_uniform<uint32_t>(static_cast<uint32_t>(span), [&draws] { return draws.next32(); });
    } else {
        offset = vesk_reduce_uniform<uint64_t>(span, [&draws] { return draws.next64(); });
    }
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
