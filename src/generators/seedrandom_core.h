/* seedrandom(seed) of the npm package seedrandom (3.0.5), with its default
 * generator: ARC4 (RC4) keyed by the seed string and run past its first 256
 * bytes. The seed string's UTF-16 code units are smeared into a key of at
 * most 256 bytes; a number seed is the string JavaScript writes for it,
 * followed by a NUL. rng() gathers bytes, first highest, into a fraction of
 * 52 or 53 significant bits; int32() and quick() take four bytes each. */
#ifndef VESK_SEEDRANDOM_CORE_H
#define VESK_SEEDRANDOM_CORE_H

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vesk::seedrandom {

constexpr int WIDTH = 256;

/* The cipher's state: a permutation of 0 ... 255 and its two indices. */
struct arc4 {
    uint8_t s[WIDTH];
    uint8_t i;
    uint8_t j;
};

/* g(count) for count <= 8: the next bytes, the first highest. The indices
 * are held apart from the permutation, which every byte writes. */
inline uint64_t take(arc4 &a, int count)
{
    uint8_t *s = a.s;
    unsigned i = a.i, j = a.j;
    uint64_t r = 0;
#pragma GCC unroll 8
    for (int k = 0; k < count; k++) {
        i = (i + 1) & 0xFF;
        unsigned t = s[i];
        j = (j + t) & 0xFF;
        unsigned u = s[j];
        s[i] = static_cast<uint8_t>(u);
        s[j] = static_cast<uint8_t>(t);
        r = r << 8 | s[(u + t) & 0xFF];
    }
    a.i = static_cast<uint8_t>(i);
    a.j = static_cast<uint8_t>(j);
    return r;
}

/* The identity permutation, indices 0: the cipher before any key. */
inline void reset(arc4 &a)
{
    for (int k = 0; k < WIDTH; k++) {
        a.s[k] = static_cast<uint8_t>(k);
    }
    a.i = a.j = 0;
}

/* The key of mixkey(): code unit u at position p goes, smeared, into byte p
 * mod 256. */
struct key {
    uint8_t b[WIDTH] = {};
    size_t length = 0;
    unsigned smear = 0;

    void add(uint16_t unit)
    {
        size_t at = length % WIDTH;
        smear ^= b[at] * 19u;
        b[at] = static_cast<uint8_t>(smear + unit);
        length++;
    }
};

/* new ARC4(key): the key schedule, then 256 bytes dropped. An empty key is
 * the key [0]. */
inline void schedule(arc4 &a, const key &k)
{
    static constexpr uint8_t empty[1] = {0};
    const uint8_t *b = k.length ? k.b : empty;
    size_t length = k.length == 0 ? 1 : k.length < WIDTH ? k.length : WIDTH;
    reset(a);
    uint8_t j = 0;
    for (size_t i = 0; i < WIDTH; i++) {
        uint8_t t = a.s[i];
        j = static_cast<uint8_t>(j + b[i % length] + t);
        a.s[i] = a.s[j];
        a.s[j] = t;
    }
    for (int n = 0; n < WIDTH; n += 8) {
        take(a, 8);
    }
}

/* A UTF-8 string as UTF-16 code units, characters beyond the BMP as
 * surrogate pairs, handed to add() in order; false at the first byte that
 * is not well-formed UTF-8 (overlong forms, surrogates and code points
 * beyond U+10FFFF included). */
template <typename Add>
inline bool utf16_units(const unsigned char *p, size_t n, Add &&add)
{
    const unsigned char *end = p + n;
    while (p < end) {
        uint32_t c = *p++;
        int more;
        uint32_t least;
        if (c < 0x80) {
            add(static_cast<uint16_t>(c));
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            more = 1, least = 0x80, c &= 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2, least = 0x800, c &= 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3, least = 0x10000, c &= 0x07;
        } else {
            return false;
        }
        if (end - p < more) {
            return false;
        }
        while (more--) {
            if ((*p & 0xC0) != 0x80) {
                return false;
            }
            c = c << 6 | (*p++ & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            return false;
        }
        if (c < 0x10000) {
            add(static_cast<uint16_t>(c));
        } else {
            add(static_cast<uint16_t>(0xD800 + ((c - 0x10000) >> 10)));
            add(static_cast<uint16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
    return true;
}

/* seedrandom(text) for UTF-8 text; false, and a untouched, when the text is
 * not UTF-8. */
inline bool seed_text(arc4 &a, const char *text, size_t length)
{
    key k;
    if (!utf16_units(reinterpret_cast<const unsigned char *>(text), length, [&k](uint16_t u) { k.add(u); })) {
        return false;
    }
    schedule(a, k);
    return true;
}

/* The longest String(n) of an integer-valued double below 2^63 in size. */
constexpr size_t NUMBER_TEXT_MAX = 21;

/* String(n) for the double nearest an int64: JavaScript's shortest digits
 * that round-trip, laid out as it lays out numbers below 10^21, in full:
 * the digits, then the zeros up to the units ("4611686018427388000" for
 * 2^62). The shortest digits of an integer-valued double never reach past
 * its units. Returns the length written to out. */
inline size_t number_text(int64_t seed, char (&out)[NUMBER_TEXT_MAX])
{
    double d = static_cast<double>(seed);
    char sci[32];
    auto written = std::to_chars(sci, sci + sizeof sci, d, std::chars_format::scientific);
    const char *p = sci;
    size_t n = 0;
    if (*p == '-') {
        out[n++] = *p++;
    }
    /* d[.ddd]e[+-]XX */
    const char *exponent = static_cast<const char *>(memchr(p, 'e', static_cast<size_t>(written.ptr - p)));
    int power = 0;
    std::from_chars(exponent + 1 + (exponent[1] == '+'), written.ptr, power);
    int digits = 0;
    for (const char *q = p; q < exponent; q++) {
        if (*q != '.') {
            out[n++] = *q;
            digits++;
        }
    }
    for (; digits <= power; digits++) {
        out[n++] = '0';
    }
    return n;
}

/* seedrandom(n) for the JavaScript number nearest seed: String(n) + "\0". */
inline void seed_number(arc4 &a, int64_t seed)
{
    char text[NUMBER_TEXT_MAX];
    size_t n = number_text(seed, text);
    key k;
    for (size_t q = 0; q < n; q++) {
        k.add(static_cast<unsigned char>(text[q]));
    }
    k.add(0);
    schedule(a, k);
}

/* What rng() returns, exactly: value / 2^shift, 2^52 <= value < 2^53, or
 * value 0. */
struct fraction {
    uint64_t value;
    int shift;
};

/* rng(): six bytes, then one more at a time until there are 52 bits after
 * the first one set, each new byte held back in x; then n and x are halved
 * together down to 53 bits and added. JavaScript's doubles hold every step
 * exactly: n stays a multiple of 2^8 until the halving, which takes at most
 * eight steps; only the denominator 2^shift can leave them, past 2^1016,
 * where it becomes Infinity and rng() 0. Where the first six bytes hold 45
 * bits or more (15 times in 16) that is the top 53 bits of seven bytes over
 * 2^56. */
inline fraction next_fraction(arc4 &a)
{
    uint64_t seven = take(a, 7);
    if (__builtin_expect(seven >= uint64_t{1} << 52, 1)) {
        int halvings = 11 - __builtin_clzll(seven);
        return {seven >> halvings, 56 - halvings};
    }
    uint64_t n = seven & ~uint64_t{0xFF};
    uint64_t x = seven & 0xFF;
    int shift = 56;
    bool infinite = false;
    while (n < uint64_t{1} << 52) {
        n = (n + x) << 8;
        if (shift < 1016) {
            shift += 8;
        } else {
            infinite = true;
        }
        x = take(a, 1);
    }
    if (infinite) {
        return {0, 0};
    }
    while (n >= uint64_t{1} << 53) {
        n >>= 1;
        x >>= 1;
        shift--;
    }
    return {n + x, shift};
}

/* value / 2^shift, with 2^-shift a normal double: shift is at most 1016. */
inline double to_double(fraction f)
{
    uint64_t bits = static_cast<uint64_t>(1023 - f.shift) << 52;
    double scale;
    memcpy(&scale, &bits, sizeof scale);
    return static_cast<double>(f.value) * scale;
}

inline double next_double(arc4 &a)
{
    return to_double(next_fraction(a));
}

/* range(min, max), min <= max: min + Math.floor(rng() * count) for counts
 * up to 2^53, the product rounded as JavaScript rounds it and the sum
 * exact; for more, the same product floored without rounding, which keeps
 * it below count (both agree at 2^53, where the product is exact). */
inline int64_t range(arc4 &a, int64_t min, int64_t max)
{
    uint64_t span = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
    fraction f = next_fraction(a);
    uint64_t offset;
    if (span < uint64_t{1} << 53) {
        /* The product is at least 0 and below count, where truncation is
         * Math.floor(). */
        double product = to_double(f) * static_cast<double>(static_cast<int64_t>(span + 1));
        offset = static_cast<uint64_t>(static_cast<int64_t>(product));
    } else {
        using u128 = unsigned __int128;
        u128 product = static_cast<u128>(f.value) * (static_cast<u128>(span) + 1);
        offset = f.shift < 128 ? static_cast<uint64_t>(product >> f.shift) : 0;
    }
    return static_cast<int64_t>(static_cast<uint64_t>(min) + offset);
}

} // namespace vesk::seedrandom

#endif
