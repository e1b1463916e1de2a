// refgen: raw draws of the reference generators, one decimal number per line.
//
//   refgen glibc|mt19937|mt19937php|xorshift128plus SEED COUNT [SKIP]
//   refgen selftest
//
// SEED is a signed 64-bit decimal; each generator takes from it what it
// uses (glibc and the Mersenne Twisters its low 32 bits, xorshift128+ all
// 64). SKIP draws are discarded before COUNT are printed. 32-bit draws print
// as unsigned decimals, xorshift128+ outputs as signed 64-bit decimals so that
// PHP reads them as ints.

#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

// Mersenne Twister MT19937 (Matsumoto & Nishimura 1998), init_genrand seeding.
// Legacy == true selects the twist constant by the low bit of the word being
// replaced instead of the word after it, as early PHP versions did.
template <bool Legacy>
class Mt19937 {
public:
    explicit Mt19937(uint32_t seed) {
        mt_[0] = seed;
        for (int i = 1; i < N; i++)
            mt_[i] = 1812433253u * (mt_[i - 1] ^ (mt_[i - 1] >> 30)) + uint32_t(i);
    }

    uint32_t operator()() {
        if (idx_ == N)
            reload();
        uint32_t y = mt_[idx_++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9D2C5680u;
        y ^= (y << 15) & 0xEFC60000u;
        y ^= y >> 18;
        return y;
    }

private:
    static constexpr int N = 624, M = 397;
    static constexpr uint32_t MATRIX_A = 0x9908B0DFu, UPPER = 0x80000000u, LOWER = 0x7FFFFFFFu;

    void reload() {
        for (int i = 0; i < N; i++) {
            uint32_t u = mt_[i], v = mt_[(i + 1) % N];
            uint32_t y = (u & UPPER) | (v & LOWER);
            uint32_t selector = Legacy ? u : v;
            mt_[i] = mt_[(i + M) % N] ^ (y >> 1) ^ ((selector & 1u) ? MATRIX_A : 0u);
        }
        idx_ = 0;
    }

    uint32_t mt_[N];
    int idx_ = N;
};

// SplitMix64 (Steele, Lea & Flood 2014), used here only to seed xorshift128+.
uint64_t splitmix64(uint64_t &x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// xorshift128+ (Vigna 2014) with the shift triple 23, 18, 5; period 2^128 - 1.
// The state must not be all zero, which SplitMix64 seeding guarantees.
class XorShift128Plus {
public:
    explicit XorShift128Plus(uint64_t seed) {
        s_[0] = splitmix64(seed);
        s_[1] = splitmix64(seed);
    }

    uint64_t operator()() {
        uint64_t s1 = s_[0];
        const uint64_t s0 = s_[1];
        const uint64_t result = s0 + s1;
        s_[0] = s0;
        s1 ^= s1 << 23;
        s_[1] = s1 ^ s0 ^ (s1 >> 18) ^ (s0 >> 5);
        return result;
    }

private:
    uint64_t s_[2];
};

template <typename Gen>
void emit_u32(Gen &gen, uint64_t skip, uint64_t count) {
    while (skip--)
        gen();
    while (count--)
        std::printf("%" PRIu32 "\n", uint32_t(gen()));
}

int generate(const std::string &engine, int64_t seed, uint64_t count, uint64_t skip) {
    const uint32_t seed32 = uint32_t(uint64_t(seed));
    if (engine == "glibc") {
        std::srand(seed32);
        emit_u32(std::rand, skip, count);
    } else if (engine == "mt19937") {
        std::mt19937 gen(seed32);
        emit_u32(gen, skip, count);
    } else if (engine == "mt19937php") {
        Mt19937<true> gen(seed32);
        emit_u32(gen, skip, count);
    } else if (engine == "xorshift128plus") {
        XorShift128Plus gen{uint64_t(seed)};
        while (skip--)
            gen();
        while (count--)
            std::printf("%" PRId64 "\n", int64_t(gen()));
    } else {
        std::fprintf(stderr, "refgen: unknown engine '%s'\n", engine.c_str());
        return 2;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int failures = 0;

void expect(const char *what, uint64_t got, uint64_t want) {
    if (got != want) {
        std::fprintf(stderr, "selftest: %s: got %" PRIu64 ", want %" PRIu64 "\n", what, got, want);
        failures++;
    }
}

int selftest() {
    // Known answer from the C++ standard ([rand.predef]).
    std::mt19937 std_mt;
    for (int i = 1; i < 10000; i++)
        std_mt();
    expect("std::mt19937 10000th output", std_mt(), 4123659995u);

    // The hand-written twister with the standard twist is std::mt19937.
    for (uint32_t seed : {0u, 1u, 5489u, 0x80000000u, 0xFFFFFFFFu}) {
        std::mt19937 ref(seed);
        Mt19937<false> own(seed);
        for (int i = 0; i < 3 * 624 + 5; i++)
            expect("Mt19937<false> vs std::mt19937", own(), ref());
    }

    // Published SplitMix64 outputs from state 0.
    uint64_t x = 0;
    expect("splitmix64(0) #1", splitmix64(x), 0xE220A8397B1DCDAFu);
    expect("splitmix64(0) #2", splitmix64(x), 0x6E789E6AA1B965F4u);

    // The first xorshift128+ output is the sum of the seeded words.
    XorShift128Plus xs(0);
    expect("xorshift128plus(0) #1", xs(), 0xE220A8397B1DCDAFu + 0x6E789E6AA1B965F4u);

    // glibc: the classic first rand() after srand(1).
    std::srand(1);
    expect("glibc rand() after srand(1)", uint64_t(std::rand()), 1804289383u);

    if (failures == 0)
        std::puts("selftest: ok");
    return failures == 0 ? 0 : 1;
}

bool parse_i64(const char *s, int64_t &out) {
    errno = 0;
    char *end = nullptr;
    long long v = std::strtoll(s, &end, 10);
    if (errno != 0 || end == s || *end != '\0')
        return false;
    out = v;
    return true;
}

bool parse_count(const char *s, uint64_t &out) {
    int64_t v;
    if (!parse_i64(s, v) || v < 0)
        return false;
    out = uint64_t(v);
    return true;
}

int usage() {
    std::fputs("usage: refgen glibc|mt19937|mt19937php|xorshift128plus SEED COUNT [SKIP]\n"
               "       refgen selftest\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 2 && std::strcmp(argv[1], "selftest") == 0)
        return selftest();
    if (argc != 4 && argc != 5)
        return usage();
    int64_t seed;
    uint64_t count, skip = 0;
    if (!parse_i64(argv[2], seed) || !parse_count(argv[3], count) || (argc == 5 && !parse_count(argv[4], skip)))
        return usage();
    return generate(argv[1], seed, count, skip);
}
