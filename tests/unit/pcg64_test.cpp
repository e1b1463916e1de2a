// NumPy's PCG64 and SeedSequence (src/generators/pcg64_core.h,
// seed_sequence.h), without PHP: the outputs NumPy publishes for its
// SeedSequence-seeded PCG64 (numpy/random/tests/data/pcg64-testset-*.csv and
// test_direct.py's advance case), advance() against stepping, and the
// 32-bit draws as halves of one output.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "generators/pcg64_core.h"

namespace {

using namespace vesk;

// Feeds the entropy as one integer, and finish() has to come after the feeding and before seed()
// draws on the pool. The braces zero the state first, so a test starts with no half-draw kept.
pcg64::state seeded(uint64_t entropy)
{
    seed_sequence::pool pool;
    pool.feed_integer(entropy);
    pool.finish();
    pcg64::state s{};
    pcg64::seed(&s, pool);
    return s;
}

// C++ has no 128-bit integer literals, so the published decimal values are built digit by digit:
// "353" goes 3, 35, 353. The string must hold digits only, since nothing else is filtered out.
pcg64::u128 decimal(const char *digits)
{
    pcg64::u128 v = 0;
    for (; *digits; digits++) {
        v = v * 10 + static_cast<unsigned>(*digits - '0');
    }
    return v;
}

// Leaves the increment out. Comparing two generators by this value alone is enough when both come
// from the same seed, as a step changes the state and not the increment.
pcg64::u128 state_of(const pcg64::state &s)
{
    return pcg64::join(s.state_high, s.state_low);
}

TEST(Pcg64, PublishedOutputs)
{
    struct {
        uint64_t seed;
        uint64_t first[3], last[2];
    } sets[] = {
        {0xdeadbeaf, {0x60d24054e17a0698, 0xd5e79d89856e4f12, 0xd254972fe64bd782},
         {0xcda423e5ad43b290, 0xa5cb380b8de10d10}},
        {0, {0xa30febcfd9c2825f, 0x4510bdf882d9d721, 0x0a7d3da94ecde8b8}, {0x2a34823312c00388, 0x6148329042f743b0}},
    };
    for (const auto &set : sets) {
        pcg64::state s = seeded(set.seed);
        for (uint64_t want : set.first) {
            EXPECT_EQ(pcg64::next64(&s), want);
        }
        // Draws 0 to 2 are checked above and 3 to 997 are dropped here, so the last pair is draws
        // 998 and 999 of a thousand.
        for (int i = 3; i < 998; i++) {
            pcg64::next64(&s);
        }
        EXPECT_EQ(pcg64::next64(&s), set.last[0]);
        EXPECT_EQ(pcg64::next64(&s), set.last[1]);
    }
}

// SeedSequence(0): the state and increment NumPy's PCG64(0).state names.
TEST(Pcg64, SeedSequenceState)
{
    pcg64::state s = seeded(0);
    EXPECT_TRUE(state_of(s) == decimal("35399562948360463058890781895381311971"));
    EXPECT_TRUE(pcg64::join(s.inc_high, s.inc_low) == decimal("87136372517582989555478159403783844777"));
}

TEST(Pcg64, PublishedAdvance)
{
    pcg64::state s = seeded(38219308213743);
    EXPECT_TRUE(state_of(s) == decimal("287608843259529770491897792873167516365"));
    pcg64::u128 delta = 0;
    for (int bit : {96, 64, 32, 16, 8, 4, 2, 1}) {
        // The bits at 64 and 96 put part of the distance in the upper word, so an advance that
        // kept only the low 64 bits would miss the expected state.
        delta += pcg64::u128{1} << bit;
    }
    pcg64::advance(&s, delta);
    EXPECT_TRUE(state_of(s) == decimal("135275564607035429730177404003164635391"));
}

TEST(Pcg64, AdvanceEqualsStepping)
{
    pcg64::state stepped = seeded(7);
    uint64_t done = 0;
    // The distances must ascend: the stepped generator carries on from the previous one, while the
    // jumped one starts afresh each time.
    for (uint64_t n : {0, 1, 2, 3, 63, 64, 65, 1000, 4097}) {
        for (; done < n; done++) {
            pcg64::next64(&stepped);
        }
        pcg64::state jumped = seeded(7);
        pcg64::advance(&jumped, n);
        EXPECT_TRUE(state_of(jumped) == state_of(stepped)) << n;
    }
    // 2^128 - 1 steps, then one: the whole period.
    pcg64::state s = seeded(9), t = s;
    pcg64::advance(&t, ~pcg64::u128{0});
    pcg64::next64(&t);
    EXPECT_TRUE(state_of(t) == state_of(s));
    // NumPy's advance() forgets a kept half-draw.
    pcg64::next32(&t);
    pcg64::advance(&t, 1);
    EXPECT_EQ(t.has_uint32, 0u);
    EXPECT_EQ(t.uinteger, 0u);
}

TEST(Pcg64, HalfDraws)
{
    pcg64::state a = seeded(3), b = seeded(3);
    for (int i = 0; i < 4; i++) {
        // One whole output of b pairs with two half draws of a, low half first, so both generators
        // are level again after each round.
        uint64_t whole = pcg64::next64(&b);
        EXPECT_EQ(pcg64::next32(&a), static_cast<uint32_t>(whole));
        EXPECT_EQ(a.has_uint32, 1u);
        EXPECT_EQ(pcg64::next32(&a), static_cast<uint32_t>(whole >> 32));
        EXPECT_EQ(a.has_uint32, 0u);
    }
    // A 64-bit draw leaves the kept half where it is.
    pcg64::next32(&a);
    uint32_t kept = a.uinteger;
    pcg64::next64(&a);
    EXPECT_EQ(pcg64::next32(&a), kept);
}

// SeedSequence(entropy).generate_state(4) as NumPy gives it: no entropy is
// one word 0, an integer past 2^32 two words, lowest first.
TEST(SeedSequence, GenerateState)
{
    struct {
        std::vector<uint64_t> entropy;
        uint32_t want[4];
    } cases[] = {
        {{}, {0xb0f478be, 0xdb2cd7e7, 0x2c71ba49, 0xabf4641a}},
        {{0}, {0xb0f478be, 0xdb2cd7e7, 0x2c71ba49, 0xabf4641a}},
        {{0x100000002}, {0x125601cf, 0x5bb8fe82, 0xb84f8765, 0xea031785}},
        {{1, 2, 3, 4, 5, 6}, {0x1d1bca21, 0xebcd001d, 0xb202608b, 0xcfea83a4}},
        {{0x7fffffffffffffff}, {0x9b1009fe, 0x07bddccf, 0xc5f0b45b, 0x57427703}},
    };
    for (const auto &c : cases) {
        seed_sequence::pool pool;
        // An empty list feeds nothing and must still give the same words as a single 0.
        for (uint64_t word : c.entropy) {
            pool.feed_integer(word);
        }
        pool.finish();
        uint32_t got[4];
        pool.generate_state(got, 4);
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(got[i], c.want[i]) << c.entropy.size() << " " << i;
        }
    }
}

} // namespace
