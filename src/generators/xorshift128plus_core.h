/* xorshift128+ with the shift triple 23, 18, 5 (Vigna, 2014; period
 * 2^128 - 1), seeded with the first two outputs of SplitMix64 started at the
 * seed, so that no seed gives the all-zero state. The output is the sum of the
 * two state words; its lowest bits are the weakest (bit 0 is an LFSR). */
#ifndef VESK_XORSHIFT128PLUS_CORE_H
#define VESK_XORSHIFT128PLUS_CORE_H

#include <cstdint>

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

} // namespace vesk::xorshift128plus

#endif
