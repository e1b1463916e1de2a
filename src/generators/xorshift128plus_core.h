/* xorshift128+ with the shift triple 23, 18, 5 (Vigna, 2014; period
 * 2^128 - 1), seeded with the first two outputs of SplitMix64 started at the
 * seed, so that no seed gives the all-zero state. The output is the sum of the
 * two state words; its lowest bits are the weakest (bit 0 is an LFSR). */
#ifndef VESK_XORSHIFT128PLUS_CORE_H
#define VESK_XORSHIFT128PLUS_CORE_H

#include <cstdint>

#include "generators/gf2_poly.h"

namespace vesk::xorshift128plus {

constexpr uint64_t SPLITMIX64_GAMMA = 0x9E3779B97F4A7C15u;

inline uint64_t splitmix64_mix(uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

inline void seed(uint64_t *s, uint64_t seed)
{
    s[0] = splitmix64_mix(seed + SPLITMIX64_GAMMA);
    s[1] = splitmix64_mix(seed + 2 * SPLITMIX64_GAMMA);
}

/* The all-zero state stays zero: no seed gives it, and no step makes it of
 * another. */
inline bool state_draws(uint64_t s0, uint64_t s1)
{
    return (s0 | s1) != 0;
}

inline uint64_t step(uint64_t *s)
{
    uint64_t s1 = s[0];
    const uint64_t s0 = s[1];
    const uint64_t result = s0 + s1;
    s[0] = s0;
    s1 ^= s1 << 23;
    s[1] = s1 ^ s0 ^ (s1 >> 18) ^ (s0 >> 5);
    return result;
}

/* Jumping ahead. The step is linear over GF(2) on the 128 state bits; its
 * characteristic polynomial has degree 128, with these terms below it (the
 * C++ test finds them again by Berlekamp-Massey). */
inline constexpr uint16_t PHI_TERMS[] = {
    125, 123, 118, 114, 111, 110, 106, 104, 103, 102, 100, 98, 93, 91,
    90, 87, 85, 83, 82, 81, 80, 78, 77, 76, 75, 74, 72, 71,
    69, 68, 57, 54, 51, 50, 49, 48, 42, 41, 39, 38, 37, 36,
    35, 33, 31, 30, 29, 27, 24, 23, 22, 21, 18, 17, 12, 11,
    10, 8, 7, 5, 3, 2, 1, 0,
};

inline constexpr gf2::modulus PHI = {128, PHI_TERMS, sizeof PHI_TERMS / sizeof PHI_TERMS[0]};

/* Below this many steps, stepping is faster. */
constexpr uint64_t JUMP_STEPS = 4096;

/* Where n steps leave the state. */
inline void jump(uint64_t *s, uint64_t n)
{
    gf2::jump<2>(s, n, PHI, JUMP_STEPS, step);
}

} // namespace vesk::xorshift128plus

#endif
