/* CPython's random.Random: the Mersenne Twister (generators/mt19937_core.h)
 * seeded by init_by_array, with Python's own rules for integers of k bits
 * and in a range.
 *   - An int seed is its absolute value, as 32-bit words, least significant
 *     first (one word 0 for the seed 0).
 *   - A bytes seed (version 2) is the integer whose big-endian bytes are the
 *     seed followed by its SHA-512 digest, as words the same way.
 *   - getrandbits(k) fills 32-bit words from the lowest, one draw each; the
 *     last draw is shifted right to the bits left.
 *   - randint(a, b) is a + randbelow(n), n = b - a + 1: getrandbits(k), k the
 *     bit length of n, drawn again until below n. */
#ifndef VESK_PYTHON_RANDOM_CORE_H
#define VESK_PYTHON_RANDOM_CORE_H

#include <cstddef>
#include <cstdint>

#include "generators/mt19937_core.h"

namespace vesk::python_random {

constexpr size_t DIGEST_BYTES = 64; /* SHA-512 */

/* The int seed's magnitude, INT64_MIN included: 2^63. */
inline void seed_int(uint32_t *s, int64_t seed)
{
    uint64_t magnitude = seed < 0 ? 0 - static_cast<uint64_t>(seed) : static_cast<uint64_t>(seed);
    uint32_t key[2] = {static_cast<uint32_t>(magnitude), static_cast<uint32_t>(magnitude >> 32)};
    mt19937::seed_by_array(s, key[1] ? 2 : 1, [&key](uint64_t j) { return key[j]; });
}

/* The bytes seed, given its digest. The key's words are read where they lie
 * in bytes || digest, the last four bytes being word 0; the top word is
 * padded with zero bytes and leading zero words are not part of the key. */
inline void seed_bytes(uint32_t *s, const unsigned char *bytes, size_t length, const unsigned char *digest)
{
    uint64_t total = static_cast<uint64_t>(length) + DIGEST_BYTES;
    auto byte = [=](uint64_t at) -> uint32_t { return at < length ? bytes[at] : digest[at - length]; };
    /* Byte b of word j (b = 0 least significant) is at total - 4j - 1 - b. */
    auto word = [=](uint64_t j) {
        uint32_t w = 0;
        for (uint64_t b = 4; b-- > 0;) {
            uint64_t from_end = 4 * j + b + 1;
            w = w << 8 | (from_end <= total ? byte(total - from_end) : 0);
        }
        return w;
    };
    uint64_t words = (total + 3) / 4;
    while (words > 1 && word(words - 1) == 0) {
        words--;
    }
    mt19937::seed_by_array(s, words, word);
}

/* getrandbits(k) for 33 <= k <= 64: the low word, then the high one shifted
 * to the bits left. */
template <typename Draw32>
inline uint64_t getrandbits(unsigned k, Draw32 draw)
{
    uint64_t low = draw();
    return low | uint64_t{draw() >> (64 - k)} << 32;
}

/* Whether k-bit attempts at span + 1 values, 2^(k-1) <= span + 1 < 2^k,
 * are rejected more than 1 time in 4: span + 1 < 3 * 2^(k-2). */
inline bool often_rejected(uint64_t span, unsigned k)
{
    return k < 2 || span + 1 < uint64_t{3} << (k - 2);
}

/* randbelow(span + 1), span + 1 values from 1 to 2^64: attempts of
 * getrandbits(k), k the bit length of span + 1, until one is at most span.
 * Below 2^32 values, the common case, an attempt is one draw shifted to k
 * bits; 2^64 values take getrandbits(65), three draws, below 2^64 when the
 * third draw's top bit, the 65th bit, is clear. */
template <typename Draws>
inline uint64_t randbelow(uint64_t span, Draws draws)
{
    if (span == UINT64_MAX) {
        return draws.template until<3>(
            [](const uint32_t *w) { return mt19937::attempt{w[0] | uint64_t{w[1]} << 32, (w[2] >> 31) == 0}; }, true);
    }
    unsigned k = 64 - static_cast<unsigned>(__builtin_clzll(span + 1));
    if (k <= 32) {
        unsigned shift = 32 - k;
        return draws.template until<1>(
            [shift, span](const uint32_t *w) {
                uint32_t r = w[0] >> shift;
                return mt19937::attempt{r, r <= span};
            },
            often_rejected(span, k));
    }
    unsigned shift = 64 - k;
    return draws.template until<2>(
        [shift, span](const uint32_t *w) {
            uint64_t r = w[0] | uint64_t{w[1] >> shift} << 32;
            return mt19937::attempt{r, r <= span};
        },
        often_rejected(span, k));
}

/* The Fisher-Yates runs of randbelow (mt19937::bounds_run): the spans
 * whose span + 1 has the same bit length k, up to 32, one draw shifted to
 * k bits an attempt. */
inline mt19937::bounds_run bounds_run(uint64_t span)
{
    uint64_t n = span + 1;
    unsigned k = 64 - static_cast<unsigned>(__builtin_clzll(n));
    if (k > 32) {
        return {0, 0, 0};
    }
    return {32 - k, UINT32_MAX, n - (uint64_t{1} << (k - 1)) + 1};
}

/* randint(min, max), min <= max. */
template <typename Draws>
inline int64_t randint(int64_t min, int64_t max, Draws draws)
{
    uint64_t span = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
    return static_cast<int64_t>(static_cast<uint64_t>(min) + randbelow(span, draws));
}

} // namespace vesk::python_random

#endif
