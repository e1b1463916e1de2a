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

/* A 64-bit draw: the native one, else two 32-bit draws, the first high. */
inline uint64_t vesk_rng_draw64(vesk_rng *rng)
{
    if (rng->next64) {
        return rng->next64(rng);
    }
    uint64_t high = rng->next32(rng);
    return high << 32 | rng->next32(rng);
}

/* Uniform, by rejection. */
int64_t vesk_rng_range(vesk_rng *rng, int64_t min, int64_t max);

/* min + trunc(d / 2^31 * (max - min + 1)) in double precision, unclamped;
 * d must be below 2^31. */
int64_t vesk_rng_range_scaled(uint32_t d, int64_t min, int64_t max);

#endif
