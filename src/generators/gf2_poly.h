/* Polynomials over GF(2), for moving an F2-linear generator n steps ahead in
 * logarithmic time (Haramoto, Matsumoto, Nishimura, Panneton and L'Ecuyer,
 * "Efficient jump ahead for F2-linear random number generators", 2008): with
 * phi the characteristic polynomial of the generator's step A, A^n = g(A) for
 * g = x^n mod phi, and g(A) applied to a state by Horner's rule takes
 * deg(phi) steps and as many state additions as g has terms. phi itself
 * follows from output bits by Berlekamp-Massey.
 *
 * A polynomial is a little-endian bit vector of 64-bit words: bit i % 64 of
 * word i / 64 is the coefficient of x^i. */
#ifndef VESK_GF2_POLY_H
#define VESK_GF2_POLY_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vesk::gf2 {

/* phi = x^degree + the sum of x^t over its terms, each below degree, in
 * descending order. */
struct modulus {
    int degree;
    const uint16_t *terms;
    int count;
};

constexpr int words_for(int bits)
{
    return (bits + 63) / 64;
}

inline bool bit(const uint64_t *p, int i)
{
    return (p[i >> 6] >> (i & 63)) & 1;
}

/* The 64 bits of p from bit position pos up, zero past word n. */
inline uint64_t get64(const uint64_t *p, int n, int pos)
{
    int w = pos >> 6, s = pos & 63;
    uint64_t lo = w < n ? p[w] : 0;
    if (s == 0) {
        return lo;
    }
    uint64_t hi = w + 1 < n ? p[w + 1] : 0;
    return lo >> s | hi << (64 - s);
}

/* p ^= c x^pos; the bits past word n are dropped. */
inline void xor64(uint64_t *p, int n, int pos, uint64_t c)
{
    int w = pos >> 6, s = pos & 63;
    if (w < n) {
        p[w] ^= c << s;
    }
    if (s != 0 && w + 1 < n) {
        p[w + 1] ^= c >> (64 - s);
    }
}

/* The 64 bits of a 32-bit word spread to the even positions: squaring is
 * linear over GF(2), (sum a_i x^i)^2 = sum a_i x^2i. */
inline uint64_t spread(uint32_t v)
{
    uint64_t x = v;
    x = (x | x << 16) & 0x0000FFFF0000FFFFull;
    x = (x | x << 8) & 0x00FF00FF00FF00FFull;
    x = (x | x << 4) & 0x0F0F0F0F0F0F0F0Full;
    x = (x | x << 2) & 0x3333333333333333ull;
    x = (x | x << 1) & 0x5555555555555555ull;
    return x;
}

/* p ^= block x^pos, for a block of words whose image lies inside p. */
inline void xor_shifted(uint64_t *p, int pos, const uint64_t *block, int words)
{
    uint64_t *q = p + (pos >> 6);
    const int s = pos & 63;
    if (s == 0) {
        for (int i = 0; i < words; i++) {
            q[i] ^= block[i];
        }
        return;
    }
    q[0] ^= block[0] << s;
    for (int i = 1; i < words; i++) {
        q[i] ^= block[i] << s | block[i - 1] >> (64 - s);
    }
    q[words] ^= block[words - 1] >> (64 - s);
}

/* The most words reduced at once. */
constexpr int BLOCK_WORDS = 16;

/* Moduli whose second term lies less than 64 below the degree are reduced
 * through a table of x^(degree + k) mod phi, and have degrees up to this. */
constexpr int TABLE_DEGREE_LIMIT = 256;

inline bool reduces_by_chunks(const modulus &phi)
{
    return phi.degree - phi.terms[0] >= 64;
}

/* Reduces p, of 2 words_for(degree) words, modulo phi, leaving the
 * remainder in its first words_for(degree) words and zeros above. Where
 * phi's second term lies 64 or more below its degree, as for the Mersenne
 * Twister (623), each chunk of as many whole words as fit in that gap, at
 * degree + k from the top down, is replaced by its images at k + t for phi's
 * lower terms t, all of which land below it. Otherwise table[k], of
 * words_for(degree) words each, holds x^(degree + k) mod phi, and each bit at
 * degree + k is replaced by it. */
inline void reduce(uint64_t *p, const modulus &phi, const uint64_t *table)
{
    const int d = phi.degree;
    const int n = words_for(d);
    if (!reduces_by_chunks(phi)) {
        for (int w = 0; w < 2 * n; w++) {
            /* The bits of word w at d or above. */
            uint64_t high = p[w];
            if (64 * w + 63 < d) {
                continue;
            }
            if (64 * w < d) {
                high &= ~uint64_t{0} << (d - 64 * w);
            }
            p[w] ^= high;
            while (high) {
                int k = 64 * w + __builtin_ctzll(high) - d;
                high &= high - 1;
                const uint64_t *t = table + k * n;
                for (int i = 0; i < n; i++) {
                    p[i] ^= t[i];
                }
            }
        }
        return;
    }
    /* Chunks of whole words, as many as fit in the gap, up to BLOCK_WORDS. */
    const int words = std::min((d - phi.terms[0]) / 64, BLOCK_WORDS);
    const int bits = 64 * words;
    const int top = 64 * 2 * n;
    uint64_t block[BLOCK_WORDS];
    for (int pos = d + ((top - d - 1) / bits) * bits; pos >= d; pos -= bits) {
        uint64_t any = 0;
        for (int i = 0; i < words; i++) {
            block[i] = get64(p, 2 * n, pos + 64 * i);
            any |= block[i];
        }
        if (any == 0) {
            continue;
        }
        for (int i = 0; i < words; i++) {
            xor64(p, 2 * n, pos + 64 * i, block[i]);
        }
        for (int i = 0; i < phi.count; i++) {
            xor_shifted(p, pos - d + phi.terms[i], block, words);
        }
    }
}

/* r = r^2 mod phi; r has words_for(degree) words, scratch twice as many. */
inline void square_mod(uint64_t *r, uint64_t *scratch, const modulus &phi, const uint64_t *table)
{
    const int n = words_for(phi.degree);
    for (int i = 0; i < n; i++) {
        scratch[2 * i] = spread(static_cast<uint32_t>(r[i]));
        scratch[2 * i + 1] = spread(static_cast<uint32_t>(r[i] >> 32));
    }
    reduce(scratch, phi, table);
    std::memcpy(r, scratch, n * sizeof(uint64_t));
}

/* r = x r mod phi. */
inline void times_x_mod(uint64_t *r, const modulus &phi)
{
    const int d = phi.degree;
    const int n = words_for(d);
    uint64_t carry = 0;
    for (int i = 0; i < n; i++) {
        uint64_t next = r[i] >> 63;
        r[i] = r[i] << 1 | carry;
        carry = next;
    }
    /* Only x^d can appear, at bit d (d < 64 n), or as the carry (d = 64 n). */
    bool overflow = d == 64 * n ? carry != 0 : bit(r, d);
    if (overflow) {
        if (d < 64 * n) {
            r[d >> 6] &= ~(uint64_t{1} << (d & 63));
        }
        for (int i = 0; i < phi.count; i++) {
            r[phi.terms[i] >> 6] ^= uint64_t{1} << (phi.terms[i] & 63);
        }
    }
}

/* The table of a modulus not reduced by chunks: x^(degree + k) mod phi for
 * k = 0 ... degree - 1, words_for(degree) words each. */
constexpr int TABLE_WORDS = TABLE_DEGREE_LIMIT * words_for(TABLE_DEGREE_LIMIT);

inline void reduction_table(const modulus &phi, uint64_t *table)
{
    const int n = words_for(phi.degree);
    uint64_t *r = table;
    std::memset(r, 0, n * sizeof(uint64_t));
    for (int i = 0; i < phi.count; i++) {
        r[phi.terms[i] >> 6] ^= uint64_t{1} << (phi.terms[i] & 63);
    }
    for (int k = 1; k < phi.degree; k++) {
        std::memcpy(table + k * n, table + (k - 1) * n, n * sizeof(uint64_t));
        times_x_mod(table + k * n, phi);
    }
}

/* r = x^e mod phi, by squaring from the top bit of e down; r has
 * words_for(degree) words, scratch twice as many. A modulus whose second
 * term lies less than 64 below its degree must have a degree up to
 * TABLE_DEGREE_LIMIT. Below x^degree the power is written at once, so only
 * the last bits of e cost a reduction. */
inline void x_pow_mod(uint64_t e, uint64_t *r, uint64_t *scratch, const modulus &phi)
{
    const int n = words_for(phi.degree);
    uint64_t table[TABLE_WORDS];
    if (!reduces_by_chunks(phi)) {
        reduction_table(phi, table);
    }
    std::memset(r, 0, n * sizeof(uint64_t));
    int b = 63;
    uint64_t head = 0;
    while (b >= 0 && ((head << 1) | (e >> b & 1)) < static_cast<uint64_t>(phi.degree)) {
        head = (head << 1) | (e >> b & 1);
        b--;
    }
    r[head >> 6] = uint64_t{1} << (head & 63);
    for (; b >= 0; b--) {
        square_mod(r, scratch, phi, table);
        if (e >> b & 1) {
            times_x_mod(r, phi);
        }
    }
}

/* Applies g (below x^degree, degree bits) to a state by Horner's rule:
 * g(A) s = A(... A(A g_top s + g_(top-1) s) ...) + g_0 s. start() sets the
 * accumulator to s, step() applies A to it, add() adds s to it. */
template <typename Start, typename Step, typename Add>
inline void horner(const uint64_t *g, int degree, Start start, Step step, Add add)
{
    int i = degree - 1;
    while (i >= 0 && !bit(g, i)) {
        i--;
    }
    if (i < 0) {
        return; /* g = 0: only for phi = x, which no generator has */
    }
    start();
    for (i--; i >= 0; i--) {
        step();
        if (bit(g, i)) {
            add();
        }
    }
}

/* Where n steps leave a state of `words` 64-bit words, whose step (step(s))
 * is linear with characteristic polynomial phi, of degree 64 words: below
 * `stepped` steps by stepping, which is faster there, beyond by g(A) s for
 * g = x^n mod phi. */
template <int words, typename Step>
inline void jump(uint64_t *s, uint64_t n, const modulus &phi, uint64_t stepped, Step step)
{
    if (n < stepped) {
        while (n--) {
            step(s);
        }
        return;
    }
    uint64_t g[words], scratch[2 * words];
    x_pow_mod(n, g, scratch, phi);
    uint64_t a[words] = {};
    horner(
        g, phi.degree, [&] { std::copy(s, s + words, a); }, [&] { step(a); },
        [&] {
            for (int i = 0; i < words; i++) {
                a[i] ^= s[i];
            }
        });
    std::copy(a, a + words, s);
}

} // namespace vesk::gf2

#endif
