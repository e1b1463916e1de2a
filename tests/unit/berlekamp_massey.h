/* Berlekamp-Massey over GF(2), for the tests that derive the generators'
 * characteristic polynomials again from their output bits. */
#ifndef VESK_BERLEKAMP_MASSEY_H
#define VESK_BERLEKAMP_MASSEY_H

#include <cstdint>
#include <vector>

#include "generators/gf2_poly.h"

namespace vesk::gf2 {

/* Berlekamp-Massey: the shortest linear recurrence of a bit sequence, as its
 * characteristic polynomial: the exponents of its terms below the degree, in
 * descending order; returns the degree. Takes 2 deg bits or more. The
 * connection polynomials c and b are bit vectors (bit j: coefficient of
 * x^j), and the sequence is held reversed, so that the discrepancy at i,
 * s_i + sum c_j s_(i - j), is the parity of c and the reversed sequence from
 * bit n - 1 - i up. */
inline int berlekamp_massey(const std::vector<uint8_t> &s, std::vector<uint16_t> &terms)
{
    const int n = static_cast<int>(s.size());
    const int words = words_for(n + 1) + 1;
    std::vector<uint64_t> rev(words, 0), c(words, 0), b(words, 0), t;
    for (int i = 0; i < n; i++) {
        if (s[i]) {
            rev[(n - 1 - i) >> 6] |= uint64_t{1} << ((n - 1 - i) & 63);
        }
    }
    c[0] = b[0] = 1;
    int length = 0, m = -1;
    for (int i = 0; i < n; i++) {
        const int from = n - 1 - i;
        uint64_t acc = 0;
        for (int w = 0; 64 * w <= length; w++) {
            acc ^= c[w] & get64(rev.data(), words, from + 64 * w);
        }
        if (!__builtin_parityll(acc)) {
            continue;
        }
        t = c;
        const int shift = i - m;
        for (int w = 0; 64 * w <= n - shift; w++) {
            xor64(c.data(), words, shift + 64 * w, b[w]);
        }
        if (2 * length <= i) {
            length = i + 1 - length;
            m = i;
            b = t;
        }
    }
    terms.clear();
    for (int j = 1; j <= length; j++) {
        if (bit(c.data(), j)) {
            terms.push_back(static_cast<uint16_t>(length - j));
        }
    }
    return length;
}

} // namespace vesk::gf2

#endif
