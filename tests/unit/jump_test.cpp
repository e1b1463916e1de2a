// The GF(2) polynomial arithmetic (src/generators/gf2_poly.h) and the
// generators' jumps, without PHP.
//
// The characteristic polynomials the cores keep as constants are derived
// again here by Berlekamp-Massey over output bits; x^n mod phi is checked
// against plain multiplication by x and against Vigna's published jump
// polynomial for xorshift128+ (23, 18, 5); the xorshift128+ jump against
// powers of the step's 128 x 128 bit matrix; and every jump against stepping
// the same distance and against glibc's and the standard library's own
// generators; JavaRandom's affine jump, which needs no polynomial, against
// stepping and its full period. xoshiro256** (LuaRandom) likewise: its
// polynomial from output bits, x^(2^128) and x^(2^192) mod it against
// Blackman and Vigna's published jump polynomials, its jump against stepping.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "generators/gf2_poly.h"
#include "berlekamp_massey.h"
#include "generators/glibcrand_core.h"
#include "generators/java_random_core.h"
#include "generators/lua_random_core.h"
#include "generators/mt19937_core.h"
#include "generators/xorshift128plus_core.h"

namespace {

using namespace vesk;

// Distances around each generator's block edges and its switch from stepping
// to the polynomial.
const std::vector<uint64_t> &distances()
{
    static const std::vector<uint64_t> n = {0,     1,     2,     343,   344,    345,     623,     624,     625,
                                            1247,  1248,  4095,  4096,  4097,   19937,   100000,  1000000,
                                            8192 * 624 - 1, 8192 * 624, 8192 * 624 + 1, 8193 * 624 + 7};
    return n;
}

// Mersenne Twister ---------------------------------------------------------

struct Mt {
    uint32_t s[VESK_MT_WORDS];
    int32_t left;
};

template <bool legacy>
uint32_t mt_draw(Mt &m)
{
    if (m.left == 0) {
        mt19937::reload<legacy>(m.s);
        m.left = VESK_MT_WORDS;
    }
    return mt19937::temper(m.s[VESK_MT_WORDS - m.left--]);
}

// The word sequence x[k + 624] = twist(x[k + 397], x[k], x[k + 1]) from a
// random table.
template <bool legacy>
std::vector<uint32_t> mt_words(uint32_t seed, size_t count)
{
    std::mt19937 random(seed);
    std::vector<uint32_t> x(VESK_MT_WORDS);
    for (auto &w : x) {
        w = random();
    }
    for (size_t k = 0; x.size() < count; k++) {
        x.push_back(mt19937::twist<legacy>(x[k + mt19937::SHIFT], x[k], x[k + 1]));
    }
    return x;
}

std::vector<uint16_t> terms_of(const gf2::modulus &phi)
{
    return std::vector<uint16_t>(phi.terms, phi.terms + phi.count);
}

template <bool legacy>
void expect_mt_polynomial(const gf2::modulus &phi)
{
    // Bit b of the words after the first, over twice the degree and more.
    const size_t count = 2 * phi.degree + 64;
    for (auto [seed, b] : {std::pair{1u, 0}, std::pair{2u, 31}, std::pair{3u, 17}}) {
        auto x = mt_words<legacy>(seed, count + 1);
        std::vector<uint8_t> bits(count);
        for (size_t i = 0; i < count; i++) {
            bits[i] = x[i + 1] >> b & 1;
        }
        std::vector<uint16_t> terms;
        EXPECT_EQ(gf2::berlekamp_massey(bits, terms), phi.degree) << "seed " << seed << ", bit " << b;
        EXPECT_EQ(terms, terms_of(phi)) << "seed " << seed << ", bit " << b;
    }
}

TEST(Polynomials, MersenneTwisterFromOutputBits)
{
    expect_mt_polynomial<false>(mt19937::PHI);
}

TEST(Polynomials, LegacyTwistFromOutputBits)
{
    expect_mt_polynomial<true>(mt19937::PHI_LEGACY);
}

// Every bit of every word satisfies the recurrence phi gives, from other
// tables too: phi annihilates the whole window after one step.
template <bool legacy>
void expect_mt_annihilates(const gf2::modulus &phi)
{
    for (uint32_t seed : {11u, 12u}) {
        auto x = mt_words<legacy>(seed, phi.degree + 3 * VESK_MT_WORDS);
        for (size_t k = 1; k + phi.degree < x.size(); k++) {
            uint32_t sum = x[k + phi.degree];
            for (int i = 0; i < phi.count; i++) {
                sum ^= x[k + phi.terms[i]];
            }
            ASSERT_EQ(sum, 0u) << "seed " << seed << ", word " << k;
        }
    }
}

TEST(Polynomials, MersenneTwisterAnnihilatesWindows)
{
    expect_mt_annihilates<false>(mt19937::PHI);
    expect_mt_annihilates<true>(mt19937::PHI_LEGACY);
}

template <bool legacy>
void expect_mt_jumps()
{
    for (uint32_t seed : {5489u, 1u, 0x9E3779B9u}) {
        for (int32_t left : {0, 1, 300, 624}) {
            Mt stepped;
            mt19937::seed(stepped.s, seed);
            stepped.left = left; // as after seeding again part-way through a table
            uint64_t done = 0;
            for (uint64_t n : distances()) {
                while (done < n) {
                    mt_draw<legacy>(stepped);
                    done++;
                }
                Mt jumped;
                mt19937::seed(jumped.s, seed);
                jumped.left = left;
                mt19937::jump<legacy>(jumped.s, jumped.left, n);
                ASSERT_EQ(jumped.left, stepped.left) << "seed " << seed << ", left " << left << ", n " << n;
                ASSERT_EQ(std::memcmp(jumped.s, stepped.s, sizeof jumped.s), 0)
                    << "seed " << seed << ", left " << left << ", n " << n;
            }
        }
    }
}

TEST(Jump, MersenneTwisterEqualsStepping)
{
    expect_mt_jumps<false>();
}

TEST(Jump, LegacyTwistEqualsStepping)
{
    expect_mt_jumps<true>();
}

TEST(Jump, MersenneTwisterMatchesStdMt19937)
{
    // std::mt19937 of the standard library, discard() one draw at a time.
    Mt m;
    mt19937::seed(m.s, 42);
    m.left = 0;
    mt19937::jump<false>(m.s, m.left, 10000000);
    std::mt19937 reference(42);
    reference.discard(10000000);
    for (int i = 0; i < 2000; i++) {
        ASSERT_EQ(mt_draw<false>(m), reference()) << "draw " << i;
    }
}

TEST(Jump, MersenneTwisterAddsUp)
{
    const uint64_t a = (uint64_t{1} << 62) + 12345, b = (uint64_t{1} << 62) - 777;
    for (bool legacy : {false, true}) {
        Mt one, two;
        mt19937::seed(one.s, 7);
        one.left = 0;
        two = one;
        auto jump = legacy ? mt19937::jump<true> : mt19937::jump<false>;
        jump(one.s, one.left, a);
        jump(one.s, one.left, b);
        jump(two.s, two.left, a + b);
        EXPECT_EQ(one.left, two.left);
        EXPECT_EQ(std::memcmp(one.s, two.s, sizeof one.s), 0) << "legacy " << legacy;
    }
}

// x^n mod phi ----------------------------------------------------------------

// x^e mod phi by e multiplications by x, for e up to limit, against x_pow_mod.
void expect_powers(const gf2::modulus &phi, uint64_t from, uint64_t limit)
{
    const int n = gf2::words_for(phi.degree);
    std::vector<uint64_t> slow(n), fast(n), scratch(2 * n);
    gf2::x_pow_mod(from, slow.data(), scratch.data(), phi);
    for (uint64_t e = from; e <= limit; e++) {
        gf2::x_pow_mod(e, fast.data(), scratch.data(), phi);
        ASSERT_EQ(fast, slow) << "e " << e;
        gf2::times_x_mod(slow.data(), phi);
    }
}

TEST(Polynomials, PowersOfXStepByStep)
{
    expect_powers(xorshift128plus::PHI, 0, 1000);
    expect_powers(mt19937::PHI, 19900, 21000);
    expect_powers(mt19937::PHI_LEGACY, 2 * 19938 - 40, 2 * 19938 + 40);
    expect_powers(lua_random::PHI, 0, 1000);
}

TEST(Polynomials, PowersOfXSquare)
{
    for (const gf2::modulus *phi : {&xorshift128plus::PHI, &mt19937::PHI, &mt19937::PHI_LEGACY, &lua_random::PHI}) {
        const int n = gf2::words_for(phi->degree);
        std::vector<uint64_t> half(n), whole(n), scratch(2 * n), table(gf2::TABLE_WORDS);
        if (!gf2::reduces_by_chunks(*phi)) {
            gf2::reduction_table(*phi, table.data());
        }
        for (uint64_t e : {uint64_t{12345}, uint64_t{1} << 40, (uint64_t{1} << 62) + 99}) {
            gf2::x_pow_mod(e, half.data(), scratch.data(), *phi);
            gf2::square_mod(half.data(), scratch.data(), *phi, table.data());
            gf2::x_pow_mod(2 * e, whole.data(), scratch.data(), *phi);
            EXPECT_EQ(half, whole) << "degree " << phi->degree << ", e " << e;
        }
    }
}

// xorshift128+ ---------------------------------------------------------------

// A step with any shift triple: t = a ^ a << A; new b = t ^ b ^ t >> B ^ b >> C.
template <int A, int B, int C>
void xs_step(uint64_t *s)
{
    uint64_t s1 = s[0];
    const uint64_t s0 = s[1];
    s[0] = s0;
    s1 ^= s1 << A;
    s[1] = s1 ^ s0 ^ (s1 >> B) ^ (s0 >> C);
}

template <int A, int B, int C>
int xs_polynomial(std::vector<uint16_t> &terms)
{
    uint64_t s[2] = {0x0123456789ABCDEFu, 0xFEDCBA9876543210u};
    std::vector<uint8_t> bits(400);
    for (auto &b : bits) {
        xs_step<A, B, C>(s);
        b = s[1] & 1;
    }
    return gf2::berlekamp_massey(bits, terms);
}

TEST(Polynomials, XorShift128PlusFromOutputBits)
{
    std::vector<uint16_t> terms;
    EXPECT_EQ((xs_polynomial<23, 18, 5>(terms)), 128);
    EXPECT_EQ(terms, terms_of(xorshift128plus::PHI));
}

// x^(2^64) mod phi, as the coefficients Vigna's jump() walks through:
// x^(2^63) mod phi, squared.
std::vector<uint64_t> x_pow_2_64(const gf2::modulus &phi)
{
    std::vector<uint64_t> r(2), scratch(4), table(gf2::TABLE_WORDS);
    gf2::x_pow_mod(uint64_t{1} << 63, r.data(), scratch.data(), phi);
    gf2::reduction_table(phi, table.data());
    gf2::square_mod(r.data(), scratch.data(), phi, table.data());
    return r;
}

// Vigna's published jump() for xorshift128+ (xorshift128plus.c): 2^64 steps
// of the (23, 18, 5) generator, as the coefficients it walks through from
// bit 0 of its first word. (It is not the jump of the (23, 17, 26) variant.)
constexpr uint64_t VIGNA_JUMP[] = {0x8a5cd789635d2dffu, 0x121fd2155c472f96u};

TEST(Polynomials, VignasPublishedJump)
{
    EXPECT_EQ(x_pow_2_64(xorshift128plus::PHI), (std::vector<uint64_t>{VIGNA_JUMP[0], VIGNA_JUMP[1]}));
}

TEST(Jump, XorShift128PlusMatchesVignasJump)
{
    uint64_t s[2], jumped[2];
    xorshift128plus::seed(s, 7);
    std::memcpy(jumped, s, sizeof s);
    // jump() as published.
    uint64_t s0 = 0, s1 = 0;
    for (uint64_t word : VIGNA_JUMP) {
        for (int b = 0; b < 64; b++) {
            if (word >> b & 1) {
                s0 ^= s[0];
                s1 ^= s[1];
            }
            xorshift128plus::step(s);
        }
    }
    const uint64_t max = uint64_t{INT64_MAX};
    xorshift128plus::jump(jumped, max);
    xorshift128plus::jump(jumped, max);
    xorshift128plus::jump(jumped, 2);
    EXPECT_EQ(jumped[0], s0);
    EXPECT_EQ(jumped[1], s1);
}

// The step as a 128 x 128 bit matrix: row i gives bit i of the new state
// (bits 0-63 word 0, 64-127 word 1) as a mask over the old state's bits.
struct Matrix {
    uint64_t row[128][2];
};

Matrix step_matrix()
{
    Matrix m;
    for (int j = 0; j < 128; j++) {
        uint64_t s[2] = {0, 0};
        s[j >> 6] = uint64_t{1} << (j & 63);
        xorshift128plus::step(s);
        for (int i = 0; i < 128; i++) {
            if (j == 0) {
                m.row[i][0] = m.row[i][1] = 0;
            }
            if (s[i >> 6] >> (i & 63) & 1) {
                m.row[i][j >> 6] |= uint64_t{1} << (j & 63);
            }
        }
    }
    return m;
}

Matrix multiply(const Matrix &a, const Matrix &b)
{
    Matrix c;
    for (int i = 0; i < 128; i++) {
        c.row[i][0] = c.row[i][1] = 0;
        for (int k = 0; k < 128; k++) {
            if (a.row[i][k >> 6] >> (k & 63) & 1) {
                c.row[i][0] ^= b.row[k][0];
                c.row[i][1] ^= b.row[k][1];
            }
        }
    }
    return c;
}

void apply(const Matrix &m, uint64_t *s)
{
    uint64_t out[2] = {0, 0};
    for (int i = 0; i < 128; i++) {
        int parity = __builtin_parityll(m.row[i][0] & s[0]) ^ __builtin_parityll(m.row[i][1] & s[1]);
        out[i >> 6] |= uint64_t(parity) << (i & 63);
    }
    s[0] = out[0];
    s[1] = out[1];
}

Matrix matrix_power(uint64_t e)
{
    Matrix result = {}, base = step_matrix();
    for (int i = 0; i < 128; i++) {
        result.row[i][i >> 6] = uint64_t{1} << (i & 63);
    }
    for (; e; e >>= 1) {
        if (e & 1) {
            result = multiply(result, base);
        }
        base = multiply(base, base);
    }
    return result;
}

TEST(Jump, XorShift128PlusEqualsMatrixPowers)
{
    const uint64_t max = uint64_t{INT64_MAX};
    for (uint64_t n : {uint64_t{5000}, uint64_t{1} << 40, (uint64_t{1} << 62) + 3, max}) {
        Matrix m = matrix_power(n);
        uint64_t a[2], b[2];
        xorshift128plus::seed(a, n);
        std::memcpy(b, a, sizeof a);
        apply(m, a);
        xorshift128plus::jump(b, n);
        EXPECT_EQ(a[0], b[0]) << "n " << n;
        EXPECT_EQ(a[1], b[1]) << "n " << n;
    }
    // 2^64 steps: two jumps of 2^63 - 1 and one of 2.
    Matrix m = matrix_power(uint64_t{1} << 63);
    m = multiply(m, m);
    uint64_t a[2], b[2];
    xorshift128plus::seed(a, 42);
    std::memcpy(b, a, sizeof a);
    apply(m, a);
    xorshift128plus::jump(b, max);
    xorshift128plus::jump(b, max);
    xorshift128plus::jump(b, 2);
    EXPECT_EQ(a[0], b[0]);
    EXPECT_EQ(a[1], b[1]);
}

TEST(Jump, XorShift128PlusEqualsStepping)
{
    for (uint64_t seed : {uint64_t{0}, uint64_t{42}, ~uint64_t{0}}) {
        uint64_t stepped[2];
        xorshift128plus::seed(stepped, seed);
        uint64_t done = 0;
        for (uint64_t n : distances()) {
            while (done < n) {
                xorshift128plus::step(stepped);
                done++;
            }
            uint64_t jumped[2];
            xorshift128plus::seed(jumped, seed);
            xorshift128plus::jump(jumped, n);
            ASSERT_EQ(jumped[0], stepped[0]) << "seed " << seed << ", n " << n;
            ASSERT_EQ(jumped[1], stepped[1]) << "seed " << seed << ", n " << n;
        }
    }
}

// GLibCRand ------------------------------------------------------------------

TEST(Jump, GLibCRandEqualsStepping)
{
    for (uint32_t seed : {1u, 42u, 0x80000001u}) {
        for (int32_t start : {0, 1, 100, 343}) {
            int32_t stepped[VESK_GLIBCRAND_WORDS], from[VESK_GLIBCRAND_WORDS];
            int32_t pos = 0;
            glibcrand::seed(stepped, seed);
            for (int i = 0; i < start; i++) {
                glibcrand::step(stepped, pos);
            }
            std::memcpy(from, stepped, sizeof from);
            const int32_t from_pos = pos;
            uint64_t done = 0;
            for (uint64_t n : distances()) {
                while (done < n) {
                    glibcrand::step(stepped, pos);
                    done++;
                }
                int32_t jumped[VESK_GLIBCRAND_WORDS];
                std::memcpy(jumped, from, sizeof jumped);
                int32_t jumped_pos = from_pos;
                glibcrand::jump(jumped, jumped_pos, n);
                ASSERT_EQ(jumped_pos, pos) << "seed " << seed << ", start " << start << ", n " << n;
                ASSERT_EQ(std::memcmp(jumped, stepped, sizeof jumped), 0)
                    << "seed " << seed << ", start " << start << ", n " << n;
            }
        }
    }
}

TEST(Jump, GLibCRandMatchesRandomR)
{
    // glibc's own random_r, seeded as srand() seeds rand().
    char buf[128];
    random_data data{};
    initstate_r(42, buf, sizeof buf, &data);
    srandom_r(42, &data);
    for (int i = 0; i < 3000000; i++) {
        int32_t r;
        random_r(&data, &r);
    }
    int32_t ring[VESK_GLIBCRAND_WORDS];
    int32_t pos = 0;
    glibcrand::seed(ring, 42);
    glibcrand::jump(ring, pos, 3000000);
    for (int i = 0; i < 1000; i++) {
        int32_t r;
        random_r(&data, &r);
        ASSERT_EQ(glibcrand::step(ring, pos), static_cast<uint32_t>(r)) << "draw " << i;
    }
}

TEST(Jump, GLibCRandAddsUp)
{
    const uint64_t a = (uint64_t{1} << 62) + 5, b = (uint64_t{1} << 62) - 3;
    int32_t one[VESK_GLIBCRAND_WORDS], two[VESK_GLIBCRAND_WORDS];
    int32_t p1 = 0, p2 = 0;
    glibcrand::seed(one, 9);
    std::memcpy(two, one, sizeof one);
    glibcrand::jump(one, p1, a);
    glibcrand::jump(one, p1, b);
    glibcrand::jump(two, p2, a + b);
    EXPECT_EQ(p1, p2);
    EXPECT_EQ(std::memcmp(one, two, sizeof one), 0);
}

// JavaRandom -------------------------------------------------------------------

TEST(Jump, JavaRandomEqualsStepping)
{
    for (int64_t seed : {int64_t{0}, int64_t{42}, INT64_MIN}) {
        uint64_t stepped = vesk::java_random::scramble(seed);
        const uint64_t from = stepped;
        uint64_t done = 0;
        for (uint64_t n : distances()) {
            while (done < n) {
                vesk::java_random::next_int(stepped);
                done++;
            }
            uint64_t jumped = from;
            vesk::java_random::jump(jumped, n);
            ASSERT_EQ(jumped, stepped) << "seed " << seed << ", n " << n;
        }
    }
}

// The generator meets the Hull-Dobell conditions, so its period is the whole
// of 2^48: jump(2^48) leaves every state where it was, jump(2^47) none.
TEST(Jump, JavaRandomPeriod)
{
    for (uint64_t x : {uint64_t{0}, uint64_t{1}, vesk::java_random::MASK, uint64_t{0x123456789ABC}}) {
        uint64_t full = x, half = x;
        vesk::java_random::jump(full, uint64_t{1} << 48);
        vesk::java_random::jump(half, uint64_t{1} << 47);
        EXPECT_EQ(full, x);
        EXPECT_NE(half, x);
    }
}

// LuaRandom: xoshiro256** ----------------------------------------------------

TEST(Polynomials, Xoshiro256StarStarFromOutputBits)
{
    uint64_t s[4] = {0x0123456789ABCDEFu, 0xFEDCBA9876543210u, 0x1111u, 0x2222u};
    std::vector<uint8_t> bits(600);
    for (auto &b : bits) {
        lua_random::step(s);
        b = s[0] & 1;
    }
    std::vector<uint16_t> terms;
    EXPECT_EQ(gf2::berlekamp_massey(bits, terms), 256);
    EXPECT_EQ(terms, terms_of(lua_random::PHI));
}

// x^(2^k) mod phi, by k squarings of x.
std::vector<uint64_t> x_pow_2_k(const gf2::modulus &phi, int k)
{
    const int n = gf2::words_for(phi.degree);
    std::vector<uint64_t> r(n), scratch(2 * n), table(gf2::TABLE_WORDS);
    gf2::reduction_table(phi, table.data());
    gf2::x_pow_mod(2, r.data(), scratch.data(), phi);
    for (int i = 1; i < k; i++) {
        gf2::square_mod(r.data(), scratch.data(), phi, table.data());
    }
    return r;
}

// Blackman and Vigna's jump() and long_jump() of xoshiro256**
// (xoshiro256starstar.c): 2^128 and 2^192 steps, as the coefficients they walk
// through from bit 0 of their first word.
TEST(Polynomials, VignasPublishedXoshiroJumps)
{
    EXPECT_EQ(x_pow_2_k(lua_random::PHI, 128), (std::vector<uint64_t>{0x180ec6d33cfd0abau, 0xd5a61266f0c9392cu,
                                                                       0xa9582618e03fc9aau, 0x39abdc4529b1661cu}));
    EXPECT_EQ(x_pow_2_k(lua_random::PHI, 192), (std::vector<uint64_t>{0x76e15d3efefdcbbfu, 0xc5004e441c522fb3u,
                                                                       0x77710069854ee241u, 0x39109bb02acbe635u}));
}

TEST(Jump, LuaRandomEqualsStepping)
{
    for (uint64_t seed : {uint64_t{0}, uint64_t{42}, ~uint64_t{0}}) {
        uint64_t stepped[4];
        lua_random::seed(stepped, seed, 0);
        uint64_t done = 0;
        for (uint64_t n : distances()) {
            while (done < n) {
                lua_random::step(stepped);
                done++;
            }
            uint64_t jumped[4];
            lua_random::seed(jumped, seed, 0);
            lua_random::jump(jumped, n);
            ASSERT_EQ(std::memcmp(jumped, stepped, sizeof jumped), 0) << "seed " << seed << ", n " << n;
        }
    }
}

TEST(Jump, LuaRandomAddsUp)
{
    const uint64_t a = (uint64_t{1} << 62) + 5, b = (uint64_t{1} << 62) - 3;
    uint64_t one[4], two[4];
    lua_random::seed(one, 9, 0);
    std::memcpy(two, one, sizeof one);
    lua_random::jump(one, a);
    lua_random::jump(one, b);
    lua_random::jump(two, a + b);
    EXPECT_EQ(std::memcmp(one, two, sizeof one), 0);
}

} // namespace
