/* PCG64 as NumPy has it (numpy.random.PCG64, 1.17 and later): O'Neill's PCG
 * XSL RR 128/64, a 128-bit LCG whose output is the xor of the state's halves
 * rotated right by its top 6 bits, stepped before each output; period
 * 2^128 on every stream, the stream chosen by the odd increment. Seeded by
 * SeedSequence (generators/seed_sequence.h): 8 words of generate_state()
 * give the initial state and the stream, as pcg64_srandom_r takes them.
 * NumPy's 32-bit draw is half of a 64-bit output, the low half first, the
 * high half kept for the next 32-bit draw (has_uint32, uinteger). */
#ifndef VESK_PCG64_CORE_H
#define VESK_PCG64_CORE_H

#include <cstdint>

#include "generators/seed_sequence.h"

namespace vesk::pcg64 {

__extension__ typedef unsigned __int128 u128;

constexpr u128 MULTIPLIER = u128{2549297995355413924u} << 64 | 4865540595714422341u;

/* The 128-bit words as two 64-bit halves, so that the state needs no more
 * alignment than the engine's allocations give. */
struct state {
    uint64_t state_high, state_low;
    uint64_t inc_high, inc_low;
    uint32_t uinteger;
    uint32_t has_uint32; /* 0 or 1 */
};

inline u128 join(uint64_t high, uint64_t low)
{
    return u128{high} << 64 | low;
}

inline void set_state(state *s, u128 value)
{
    s->state_high = static_cast<uint64_t>(value >> 64);
    s->state_low = static_cast<uint64_t>(value);
}

inline uint64_t output(u128 x)
{
    auto high = static_cast<uint64_t>(x >> 64);
    auto value = high ^ static_cast<uint64_t>(x);
    unsigned rot = static_cast<unsigned>(high >> 58);
    return value >> rot | value << (-rot & 63);
}

inline uint64_t next64(state *s)
{
    u128 x = join(s->state_high, s->state_low) * MULTIPLIER + join(s->inc_high, s->inc_low);
    set_state(s, x);
    return output(x);
}

inline uint32_t next32(state *s)
{
    if (s->has_uint32) {
        s->has_uint32 = 0;
        return s->uinteger;
    }
    uint64_t next = next64(s);
    s->has_uint32 = 1;
    s->uinteger = static_cast<uint32_t>(next >> 32);
    return static_cast<uint32_t>(next);
}

/* An odd increment gives the LCG its full period, 2^128, from every
 * state. */
inline bool full_period(u128 inc)
{
    return (inc & 1) != 0;
}

/* pcg64_srandom_r(initstate, initseq). */
inline void seed_words(state *s, u128 initstate, u128 initseq)
{
    u128 inc = initseq << 1 | 1;
    s->inc_high = static_cast<uint64_t>(inc >> 64);
    s->inc_low = static_cast<uint64_t>(inc);
    set_state(s, 0);
    next64(s);
    set_state(s, join(s->state_high, s->state_low) + initstate);
    next64(s);
    s->has_uint32 = 0;
    s->uinteger = 0;
}

/* PCG64(SeedSequence): generate_state(4, np.uint64) is 8 words, each pair
 * low word first; the first two 64-bit words, high first, are the initial
 * state, the other two the stream. */
inline void seed(state *s, const seed_sequence::pool &entropy)
{
    uint32_t w[8];
    entropy.generate_state(w, 8);
    uint64_t v[4];
    for (int k = 0; k < 4; k++) {
        v[k] = uint64_t{w[2 * k]} | uint64_t{w[2 * k + 1]} << 32;
    }
    seed_words(s, join(v[0], v[1]), join(v[2], v[3]));
}

/* Where delta steps leave the LCG, in log2(delta) squarings (Brown's
 * method): the affine map x -> a x + c composed with itself. NumPy's
 * advance() then forgets the kept half-draw. */
inline void advance(state *s, u128 delta)
{
    u128 mult = MULTIPLIER, plus = join(s->inc_high, s->inc_low);
    u128 acc_mult = 1, acc_plus = 0;
    while (delta != 0) {
        if (delta & 1) {
            acc_mult *= mult;
            acc_plus = acc_plus * mult + plus;
        }
        plus = (mult + 1) * plus;
        mult *= mult;
        delta >>= 1;
    }
    set_state(s, acc_mult * join(s->state_high, s->state_low) + acc_plus);
    s->has_uint32 = 0;
    s->uinteger = 0;
}

} // namespace vesk::pcg64

#endif
