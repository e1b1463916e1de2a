/* The Mersenne Twister MT19937 (Matsumoto and Nishimura, 1998; period
 * 2^19937 - 1): a 624-word table regenerated in one pass every 624 draws,
 * each word tempered on output. The legacy twist of PHP's MT_RAND_PHP mode
 * takes the low bit of the word being replaced, not of the next one, to
 * select the constant. */
#ifndef VESK_MT19937_CORE_H
#define VESK_MT19937_CORE_H

#include <cstdint>

constexpr int VESK_MT_WORDS = 624;

namespace vesk::mt19937 {

constexpr int SHIFT = 397; /* the middle word */
constexpr uint32_t MATRIX = 0x9908B0DFu;
constexpr uint32_t UPPER = 0x80000000u;
constexpr uint32_t LOWER = 0x7FFFFFFFu;
constexpr uint32_t SEED_MULTIPLIER = 1812433253u;

inline void seed(uint32_t *s, uint32_t seed)
{
    s[0] = seed;
    for (uint32_t i = 1; i < VESK_MT_WORDS; i++) {
        s[i] = SEED_MULTIPLIER * (s[i - 1] ^ (s[i - 1] >> 30)) + i;
    }
}

/* One twist step: u is the word being replaced, v the word after it. */
template <bool legacy>
inline uint32_t twist(uint32_t m, uint32_t u, uint32_t v)
{
    uint32_t mix = (u & UPPER) | (v & LOWER);
    uint32_t select = legacy ? u : v;
    return m ^ (mix >> 1) ^ (MATRIX & (0u - (select & 1u)));
}

/* Rewrites the table in place in three fixed stretches, without wrapping.
 * The first stretch is split at a multiple of four words, as the second is
 * one, so that compilers vectorize both without a remainder loop. */
template <bool legacy>
inline void reload(uint32_t *s)
{
    constexpr int n = VESK_MT_WORDS;
    constexpr int back = n - SHIFT; /* 227 */
    static_assert((n - 1 - back) % 4 == 0, "the second stretch is whole vectors");
    int i = 0;
    for (; i < back - back % 4; i++) {
        s[i] = twist<legacy>(s[i + SHIFT], s[i], s[i + 1]);
    }
    for (; i < back; i++) {
        s[i] = twist<legacy>(s[i + SHIFT], s[i], s[i + 1]);
    }
    for (; i < n - 1; i++) {
        s[i] = twist<legacy>(s[i - back], s[i], s[i + 1]);
    }
    s[n - 1] = twist<legacy>(s[SHIFT - 1], s[n - 1], s[0]);
}

inline uint32_t temper(uint32_t y)
{
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    return y ^ (y >> 18);
}

} // namespace vesk::mt19937

#endif
