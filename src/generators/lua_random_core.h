/* The generator of Lua 5.4's math library: xoshiro256** (Blackman and
 * Vigna, 2018; period 2^256 - 1), seeded by math.randomseed(n1, n2) with the
 * state {n1, 0xff, n2, 0} run 16 steps on. math.random() takes the top 53
 * bits of one output over 2^53; math.random(m, n) projects outputs onto
 * [0, n - m]: masked to the least 2^b - 1 not below n - m, drawn again while
 * above it. Every bit of an output is good; the state never becomes all
 * zero, which only an object never seeded holds (it draws 0 forever). */
#ifndef VESK_LUA_RANDOM_CORE_H
#define VESK_LUA_RANDOM_CORE_H

#include <cstdint>

#include "generators/gf2_poly.h"

namespace vesk::lua_random {

inline uint64_t rotl(uint64_t x, int n)
{
    return x << n | x >> (64 - n);
}

/* nextrand(): one output. */
inline uint64_t step(uint64_t *s)
{
    const uint64_t result = rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

constexpr int DISCARDED = 16;

/* math.randomseed(n1, n2). */
inline void seed(uint64_t *s, uint64_t n1, uint64_t n2)
{
    s[0] = n1;
    s[1] = 0xFF;
    s[2] = n2;
    s[3] = 0;
    for (int i = 0; i < DISCARDED; i++) {
        step(s);
    }
}

inline bool state_draws(const uint64_t *s)
{
    return (s[0] | s[1] | s[2] | s[3]) != 0;
}

/* math.random(): I2d, the top 53 bits over 2^53. */
inline double to_double(uint64_t output)
{
    return static_cast<double>(output >> 11) * 0x1p-53;
}

/* Further outputs masked by lim until one is not above span: out of line,
 * as two attempts are rejected in a row at most one time in four. */
[[gnu::cold]] [[gnu::noinline]] inline uint64_t project_retry(uint64_t *s, uint64_t lim, uint64_t span)
{
    uint64_t output;
    while ((output = step(s) & lim) > span) {
    }
    return output;
}

/* The least 2^b - 1 not below span, for a span with a zero below its top
 * bit (Lua ORs span with its own shifts; the leading zeros give the same). */
inline uint64_t mask_of(uint64_t span)
{
    return ~uint64_t{0} >> __builtin_clzll(span);
}

inline bool power_of_two_count(uint64_t span)
{
    return (span & (span + 1)) == 0;
}

/* math.random(low, up) for low <= up: project() of a new output onto [0,
 * up - low]. A power-of-two count of values takes the output's low bits;
 * any other masks it to the least 2^b - 1 not below up - low and draws again
 * while the result is above. A first attempt is rejected up to half the
 * time, which no branch could foresee, so the second is drawn ahead, the
 * two states held apart in registers (in scalars: two 8-byte stores read
 * back as one 16-byte load would stall), and kept, with its state, where the
 * first is rejected. */
[[gnu::always_inline]] inline int64_t between(uint64_t *s, int64_t low, int64_t up)
{
    const uint64_t span = static_cast<uint64_t>(up) - static_cast<uint64_t>(low);
    uint64_t a[4] = {s[0], s[1], s[2], s[3]};
    uint64_t output = step(a);
    if (power_of_two_count(span)) {
        s[0] = a[0], s[1] = a[1], s[2] = a[2], s[3] = a[3];
        return static_cast<int64_t>((output & span) + static_cast<uint64_t>(low));
    }
    const uint64_t lim = mask_of(span);
    uint64_t b[4] = {a[0], a[1], a[2], a[3]};
    const uint64_t second = step(b) & lim;
    output &= lim;
    const uint64_t again = uint64_t{0} - static_cast<uint64_t>(output > span);
    s[0] = a[0] ^ ((a[0] ^ b[0]) & again);
    s[1] = a[1] ^ ((a[1] ^ b[1]) & again);
    s[2] = a[2] ^ ((a[2] ^ b[2]) & again);
    s[3] = a[3] ^ ((a[3] ^ b[3]) & again);
    output ^= (output ^ second) & again;
    if (__builtin_expect(output > span, 0)) {
        output = project_retry(s, lim, span);
    }
    return static_cast<int64_t>(output + static_cast<uint64_t>(low));
}

/* Jumping ahead. The step is linear over GF(2) on the 256 state bits; its
 * characteristic polynomial has degree 256, with these terms below it (the
 * C++ test finds them again by Berlekamp-Massey). */
inline constexpr uint16_t PHI_TERMS[] = {
    241, 240, 239, 238, 229, 228, 227, 226, 221, 220, 219, 218, 217, 216, 213, 212,
    211, 210, 209, 207, 206, 203, 201, 200, 196, 195, 192, 186, 183, 181, 180, 178,
    175, 174, 173, 171, 170, 168, 167, 166, 163, 162, 161, 160, 157, 154, 153, 149,
    146, 144, 143, 140, 139, 138, 137, 136, 135, 130, 128, 121, 119, 101, 99, 97,
    96, 95, 94, 91, 90, 89, 87, 86, 85, 84, 83, 82, 80, 76, 75, 73,
    70, 68, 67, 66, 65, 63, 60, 59, 58, 56, 52, 48, 46, 45, 43, 42,
    41, 40, 37, 35, 33, 32, 31, 29, 28, 23, 22, 21, 20, 15, 14, 13,
    12, 0,
};

inline constexpr gf2::modulus PHI = {256, PHI_TERMS, sizeof PHI_TERMS / sizeof PHI_TERMS[0]};

/* Below this many steps, stepping is faster. */
constexpr uint64_t JUMP_STEPS = 4096;

/* Where n steps leave the state. */
inline void jump(uint64_t *s, uint64_t n)
{
    gf2::jump<4>(s, n, PHI, JUMP_STEPS, step);
}

} // namespace vesk::lua_random

#endif
