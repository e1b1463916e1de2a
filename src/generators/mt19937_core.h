/* The Mersenne Twister MT19937 (Matsumoto and Nishimura, 1998; period
 * 2^19937 - 1): a 624-word table regenerated in one pass every 624 draws,
 * each word tempered on output. The legacy twist of PHP's MT_RAND_PHP mode
 * takes the low bit of the word being replaced, not of the next one, to
 * select the constant. */
#ifndef VESK_MT19937_CORE_H
#define VESK_MT19937_CORE_H

#include <cstdint>
#include <cstring>

#include "generators/gf2_poly.h"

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

/* One twist step: u is the word being replaced, v the word after it. The
 * constant comes in through a mask of the selecting word's low bit: select | ~1
 * is ~1 or ~0, so ~1 minus it is 0 or all ones. From the plainer 0 - (select
 * & 1), GCC 14 and 16 make (select & 1) * MATRIX, a 32-bit multiplication
 * that x86-64's baseline vectors (SSE2) lack, and the vectorized reload
 * spells it out in shifts and adds at twice the time. */
template <bool legacy>
inline uint32_t twist(uint32_t m, uint32_t u, uint32_t v)
{
    uint32_t mix = (u & UPPER) | (v & LOWER);
    uint32_t select = legacy ? u : v;
    uint32_t mask = ~1u - (select | ~1u);
    return m ^ (mix >> 1) ^ (MATRIX & mask);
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

/* Whether a table can draw more than its words left: whether any bit that
 * reload() reads of it is set. It reads the top bit of word 0 (and its low
 * bit in the legacy twist) and every bit of the others; without one, every
 * reload gives a table of zeros. No seed gives such a table, and a reload
 * never makes one of a table that has such a bit. Word is any integer type
 * holding the 32-bit words. */
template <typename Word>
inline bool table_reloads(const Word *s, bool legacy)
{
    uint32_t read = static_cast<uint32_t>(s[0]) & (legacy ? UPPER | 1u : UPPER);
    for (int i = 1; i < VESK_MT_WORDS && read == 0; i++) {
        read = static_cast<uint32_t>(s[i]);
    }
    return read != 0;
}

inline uint32_t temper(uint32_t y)
{
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    return y ^ (y >> 18);
}

/* One attempt of a rejection sampler over a group of draws: the value it
 * stands for and whether it is accepted. */
struct attempt {
    uint64_t value;
    bool accepted;
};

/* Rejection sampling straight from a table (s the table, cursor and left
 * its draw position, draw() its plain draw, which reloads): attempts of
 * `words` draws each, in order, until judge(group) gives an accepted one,
 * whose value is returned. Where attempts are often rejected and the table
 * holds the next four, all four are tested at once and the first accepted
 * one is taken: how many are rejected then decides no branch, whose
 * mispredictions would cost more than the words tempered in vain. Draw by
 * draw otherwise, near a reload, and when all four are rejected. */
template <int words, typename Judge, typename Draw32>
inline uint64_t draw_until(const uint32_t *s, uint32_t &cursor, int32_t &left, bool often_rejected, Judge judge,
                           Draw32 draw)
{
    constexpr int window = 4;
    if (often_rejected && left >= words * window) {
        const uint32_t *ahead = s + cursor;
        auto tempered = [ahead](int a, uint32_t *group) {
#pragma GCC unroll 4
            for (int k = 0; k < words; k++) {
                group[k] = temper(ahead[a * words + k]);
            }
        };
        unsigned accepted = 0;
#pragma GCC unroll 4
        for (int a = 0; a < window; a++) {
            uint32_t group[words];
            tempered(a, group);
            accepted |= unsigned{judge(static_cast<const uint32_t *>(group)).accepted} << a;
        }
        if (__builtin_expect(accepted != 0, 1)) {
            int first = __builtin_ctz(accepted);
            cursor += static_cast<uint32_t>((first + 1) * words);
            left -= (first + 1) * words;
            uint32_t group[words];
            tempered(first, group);
            return judge(static_cast<const uint32_t *>(group)).value;
        }
    }
    for (;;) {
        uint32_t group[words];
#pragma GCC unroll 4
        for (int k = 0; k < words; k++) {
            group[k] = draw();
        }
        attempt a = judge(static_cast<const uint32_t *>(group));
        if (a.accepted) {
            return a.value;
        }
    }
}

/* How a rejection sampler of one draw per attempt (Python's randbelow,
 * NumPy's masked rule) treats a run of Fisher-Yates spans: an attempt is
 * (tempered word >> shift) & mask, kept when at most the span, the same
 * for the spans first, first - 1, ... down `steps` of them. steps is 0 for
 * a span whose attempts take more than one draw. */
struct bounds_run {
    unsigned shift;
    uint32_t mask;
    uint64_t steps;
};

/* The Fisher-Yates draws of such a sampler straight from a table (s,
 * cursor, left as for draw_until): out[k] is the value kept for the span
 * top - k, k < count. Over a run, word by word: a word kept at step a of
 * the run is at most its first span less a, so whether a word is kept or
 * rejected decides no branch. A step that the table leaves unfinished, or
 * whose span takes wider attempts, is one call of step(span), which draws
 * on past a reload. */
template <typename RunOf, typename Step>
inline void bounds(const uint32_t *s, uint32_t &cursor, int32_t &left, uint64_t top, uint32_t count, uint64_t *out,
                   RunOf run_of, Step step)
{
    uint32_t k = 0;
    while (k < count) {
        const uint32_t *ahead = s + cursor;
        auto words = static_cast<uint32_t>(left);
        uint32_t q = 0;
        while (k < count && q < words) {
            uint64_t first = top - k;
            bounds_run run = run_of(first);
            if (run.steps == 0) {
                break;
            }
            uint64_t end = count - k < run.steps ? count - k : run.steps;
            uint64_t *o = out + k;
            uint32_t a = 0;
            while (a < end && q < words) {
                uint32_t v = (temper(ahead[q++]) >> run.shift) & run.mask;
                o[a] = v;
                a += uint64_t{v} + a <= first;
            }
            k += a;
        }
        cursor += q;
        left -= static_cast<int32_t>(q);
        if (k < count) {
            out[k] = step(top - k);
            k++;
        }
    }
}

/* Seeding from a key of 32-bit words (init_by_array of the published
 * generator, 2002), as Python and NumPy seed from more than one word:
 * key(j) gives word j, least significant first, for j < length. Every word
 * takes part, however long the key; the top bit of the first word is set, so
 * that no key leaves the generator at zero. */
template <typename Key>
inline void seed_by_array(uint32_t *s, uint64_t length, Key key)
{
    constexpr uint32_t n = VESK_MT_WORDS;
    seed(s, 19650218u);
    uint32_t i = 1;
    uint64_t j = 0;
    auto next_i = [&] {
        if (++i >= n) {
            s[0] = s[n - 1];
            i = 1;
        }
    };
    for (uint64_t k = length > n ? length : n; k; k--) {
        s[i] = (s[i] ^ ((s[i - 1] ^ (s[i - 1] >> 30)) * 1664525u)) + key(j) + static_cast<uint32_t>(j);
        next_i();
        if (++j >= length) {
            j = 0;
        }
    }
    for (uint32_t k = n - 1; k; k--) {
        s[i] = (s[i] ^ ((s[i - 1] ^ (s[i - 1] >> 30)) * 1566083941u)) - i;
        next_i();
    }
    s[0] = UPPER;
}

/* A double in [0, 1) of two draws, 27 bits of a and 26 of b (genrand_res53
 * of the published generator): Python's random() and NumPy's
 * random_sample(). */
inline double res53(uint32_t a, uint32_t b)
{
    return ((a >> 5) * 67108864.0 + (b >> 6)) * 0x1p-53;
}

/* Jumping ahead. The reload is the word step x[k + 624] = twist(x[k + 397],
 * x[k], x[k + 1]) run 624 times, over GF(2) a linear map of the window
 * x[k .. k + 623]. After one step the window holds only what the step keeps
 * of x[k] (the top bit; the top and low bits in the legacy twist), and there
 * the step's characteristic polynomial has degree 19937 (19938 in the legacy
 * twist). These are them, below their degree; the C++ test finds them again
 * by Berlekamp-Massey over output bits. */
inline constexpr uint16_t PHI_TERMS[] = {
    19314, 19087, 18860, 18691, 18633, 18406, 18237, 18179, 18068, 17952, 17841, 17783, 17725, 17498,
    17445, 17329, 17271, 17160, 17044, 16933, 16875, 16822, 16817, 16595, 16590, 16537, 16421, 16368,
    16363, 16252, 16141, 16136, 16025, 15967, 15909, 15682, 15629, 15576, 15513, 15455, 15349, 15344,
    15228, 15117, 15059, 15006, 15001, 14953, 14779, 14774, 14721, 14605, 14552, 14547, 14436, 14325,
    14320, 14209, 14151, 14093, 13866, 13813, 13760, 13697, 13639, 13533, 13528, 13412, 13301, 13243,
    13190, 13185, 13137, 12963, 12958, 12905, 12789, 12736, 12731, 12673, 12620, 12509, 12504, 12393,
    12335, 12277, 11997, 11944, 11881, 11838, 11717, 11712, 11611, 11485, 11384, 11374, 11321, 11215,
    11157, 11147, 11089, 10920, 10761, 10693, 10128, 9969, 9901, 9505, 8206, 7979, 7752, 7583,
    7525, 7477, 7129, 6569, 6337, 5661, 4753, 4362, 4135, 3908, 3681, 3454, 3227, 3000,
    2773, 2493, 1870, 1643, 1585, 1416, 1189, 0,
};

inline constexpr uint16_t PHI_LEGACY_TERMS[] = {
    19314, 19087, 18860, 18691, 18633, 18406, 18237, 18179, 18068, 17952, 17841, 17783, 17725, 17498,
    17445, 17329, 17271, 17160, 17044, 16933, 16875, 16822, 16817, 16595, 16590, 16537, 16421, 16368,
    16363, 16252, 16141, 16136, 16025, 15967, 15909, 15682, 15629, 15576, 15513, 15455, 15349, 15344,
    15228, 15117, 15059, 15006, 15001, 14953, 14779, 14774, 14721, 14605, 14552, 14547, 14436, 14325,
    14320, 14209, 14151, 14093, 13866, 13813, 13760, 13697, 13639, 13533, 13528, 13412, 13301, 13243,
    13190, 13185, 13137, 12963, 12958, 12905, 12789, 12736, 12731, 12674, 12620, 12509, 12504, 12393,
    12335, 12277, 11997, 11944, 11881, 11838, 11717, 11712, 11611, 11485, 11384, 11374, 11321, 11215,
    11157, 11147, 11089, 10920, 10761, 10693, 10128, 9969, 9901, 9505, 8206, 7979, 7752, 7583,
    7525, 7477, 7129, 6569, 6337, 5661, 4753, 4362, 4135, 3908, 3681, 3454, 3227, 3000,
    2773, 2493, 1870, 1643, 1585, 1416, 1189, 0,
};

inline constexpr gf2::modulus PHI = {19937, PHI_TERMS, sizeof PHI_TERMS / sizeof PHI_TERMS[0]};
inline constexpr gf2::modulus PHI_LEGACY = {19938, PHI_LEGACY_TERMS, sizeof PHI_LEGACY_TERMS / sizeof PHI_LEGACY_TERMS[0]};

/* Up to this many reloads, reloading is faster than the polynomial. */
constexpr uint64_t JUMP_RELOADS = 8192;

/* The table after steps word steps (steps >= 1), from the first: the window
 * one step on, w, and g(A) w for g = x^(steps - 1) mod phi, by Horner's
 * rule, in a buffer through which the window slides. */
template <bool legacy>
inline void advance_words(uint32_t *s, uint64_t steps)
{
    constexpr int n = VESK_MT_WORDS;
    constexpr gf2::modulus phi = legacy ? PHI_LEGACY : PHI;
    uint32_t w[n];
    std::memcpy(w, s + 1, (n - 1) * sizeof(uint32_t));
    w[n - 1] = twist<legacy>(s[SHIFT], s[0], s[1]);

    uint64_t g[gf2::words_for(phi.degree)];
    uint64_t scratch[2 * gf2::words_for(phi.degree)];
    gf2::x_pow_mod(steps - 1, g, scratch, phi);

    constexpr int capacity = 8 * n;
    uint32_t buf[capacity];
    int p = 0;
    gf2::horner(
        g, phi.degree, [&] { std::memcpy(buf, w, sizeof w); },
        [&] {
            buf[p + n] = twist<legacy>(buf[p + SHIFT], buf[p], buf[p + 1]);
            if (++p == capacity - n) {
                std::memmove(buf, buf + p, n * sizeof(uint32_t));
                p = 0;
            }
        },
        [&] {
            uint32_t *a = buf + p;
            for (int i = 0; i < n; i++) {
                a[i] ^= w[i];
            }
        });
    std::memcpy(s, buf + p, n * sizeof(uint32_t));
}

/* The table after the given number of reloads. */
template <bool legacy>
inline void advance(uint32_t *s, uint64_t reloads)
{
    if (reloads <= JUMP_RELOADS) {
        while (reloads--) {
            reload<legacy>(s);
        }
        return;
    }
    advance_words<legacy>(s, reloads * VESK_MT_WORDS);
}

/* Where n draws leave a table and its count of words left (0 ... 624), in
 * logarithmic time. Draws first use up the words left, then each 624 more
 * reload once. */
template <bool legacy>
inline void jump(uint32_t *s, int32_t &left, uint64_t n)
{
    uint64_t have = static_cast<uint64_t>(left);
    if (n <= have) {
        left = static_cast<int32_t>(have - n);
        return;
    }
    uint64_t rest = n - have;
    uint64_t reloads = rest / VESK_MT_WORDS + (rest % VESK_MT_WORDS != 0);
    advance<legacy>(s, reloads);
    left = static_cast<int32_t>(reloads * VESK_MT_WORDS - rest);
}

} // namespace vesk::mt19937

#endif
