// The generators on their own, without PHP: each engine's draw through a
// vesk_rng record filled as the extension fills it, next to a plain C++
// reference, MT19937's reload, vesk_rng_range over three kinds of span, the
// methods of the classes of other languages against MT19937's, and each
// generator's jump(n) against n draws through the record.
//
// Benchmarks are named GROUP/NAME; in each group the one named "ref: ..."
// is the reference the others are compared with (bench/php/engines_table.php).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "rng.h"
#include "generators/glibcrand_core.h"
#include "generators/java_random_core.h"
#include "generators/mt19937_core.h"
#include "generators/numpy_random_state_core.h"
#include "generators/python_random_core.h"
#include "generators/seedrandom_core.h"
#include "generators/xorshift128plus_core.h"

namespace {

constexpr uint32_t SEED = 42;

// Engine states laid out as in the extension's object blocks, with the record
// pointing back at them.
struct Mt {
    uint32_t state[VESK_MT_WORDS + 1];
    uint32_t cursor;
    int32_t left;
    vesk_rng rng;
};

struct Xs {
    uint64_t s[2];
    vesk_rng rng;
};

struct Glibc {
    int32_t r[VESK_GLIBCRAND_WORDS];
    int32_t pos;
    vesk_rng rng;
};

// The slot functions, as in src/generators/*.cpp. Only their addresses reach
// the benchmarks, so every draw is an indirect call, as in the extension.
uint32_t mt_draw(Mt *mt)
{
    if (mt->left == 0) {
        vesk::mt19937::reload<false>(mt->state);
        mt->cursor = 0;
        mt->left = VESK_MT_WORDS;
    }
    mt->left--;
    return vesk::mt19937::temper(mt->state[mt->cursor++]);
}

uint32_t mt_next32(vesk_rng *rng)
{
    return mt_draw(static_cast<Mt *>(rng->obj));
}

uint32_t mt_legacy_next32(vesk_rng *rng)
{
    auto *mt = static_cast<Mt *>(rng->obj);
    if (mt->left == 0) {
        vesk::mt19937::reload<true>(mt->state);
        mt->cursor = 0;
        mt->left = VESK_MT_WORDS;
    }
    mt->left--;
    return vesk::mt19937::temper(mt->state[mt->cursor++]);
}

uint64_t xs_next64(vesk_rng *rng)
{
    return vesk::xorshift128plus::step(static_cast<Xs *>(rng->obj)->s);
}

uint32_t xs_next32(vesk_rng *rng)
{
    return static_cast<uint32_t>(rng->next64(rng) >> 32);
}

uint32_t glibc_next32(vesk_rng *rng)
{
    auto *g = static_cast<Glibc *>(rng->obj);
    return vesk::glibcrand::step(g->r, g->pos);
}

void init(Mt &mt)
{
    vesk::mt19937::seed(mt.state, SEED);
    mt.cursor = 0;
    mt.left = 0;
    mt.rng = {mt_next32, vesk_rng_range, nullptr, nullptr, nullptr, &mt};
}

void init(Xs &xs)
{
    vesk::xorshift128plus::seed(xs.s, SEED);
    xs.rng = {xs_next32, vesk_rng_range, xs_next64, nullptr, nullptr, &xs};
}

void init(Glibc &g)
{
    vesk::glibcrand::seed(g.r, SEED);
    g.pos = 0;
    g.rng = {glibc_next32, nullptr, nullptr, nullptr, nullptr, &g};
}

// The record as the benchmark loop sees it: its slots are read from memory.
vesk_rng *opaque(vesk_rng *rng)
{
    benchmark::DoNotOptimize(rng);
    return rng;
}

// xorshift128+ (23, 18, 5) written out, the reference for the record: the
// output is the sum of the two words before the step.
struct RefXorShift128Plus {
    uint64_t a, b;
    uint64_t operator()()
    {
        uint64_t x = a;
        const uint64_t y = b;
        const uint64_t out = x + y;
        x ^= x << 23;
        a = y;
        b = x ^ y ^ (x >> 18) ^ (y >> 5);
        return out;
    }
};

// Starts where the record's SplitMix64 seeding put it.
RefXorShift128Plus ref_xorshift(const Xs &seeded)
{
    return {seeded.s[0], seeded.s[1]};
}

// glibc's random_r with a 128-byte state (TYPE_3), seeded by srandom_r as
// srandom() seeds rand().
struct GlibcRandom {
    char buf[128];
    random_data data{};
    GlibcRandom()
    {
        initstate_r(SEED, buf, sizeof buf, &data);
        srandom_r(SEED, &data);
    }
    int32_t operator()()
    {
        int32_t r;
        random_r(&data, &r);
        return r;
    }
};

// Sequences must agree before anything is timed.
void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "engines: %s differs from its reference\n", what);
        std::exit(1);
    }
}

void self_check()
{
    constexpr int n = 5000; // past several reloads of the Mersenne Twister table
    Mt mt;
    init(mt);
    std::mt19937 std_mt(SEED);
    Xs xs;
    init(xs);
    RefXorShift128Plus ref_xs = ref_xorshift(xs);
    Xs xs_upper;
    init(xs_upper);
    RefXorShift128Plus ref_upper = ref_xorshift(xs_upper);
    Glibc g;
    init(g);
    GlibcRandom glibc;
    for (int i = 0; i < n; i++) {
        check(mt.rng.next32(&mt.rng) == std_mt(), "MT19937 next32");
        check(xs.rng.next64(&xs.rng) == ref_xs(), "xorshift128+ next64");
        check(xs_upper.rng.next32(&xs_upper.rng) == ref_upper() >> 32, "xorshift128+ next32");
        check(g.rng.next32(&g.rng) == static_cast<uint32_t>(glibc()), "GLibCRand next32");
    }
}

// MT19937 ------------------------------------------------------------------

void BM_mt_record(benchmark::State &state)
{
    Mt mt;
    init(mt);
    vesk_rng *rng = opaque(&mt.rng);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rng->next32(rng));
    }
}
BENCHMARK(BM_mt_record)->Name("mt19937/next32 through the record");

void BM_mt_inline(benchmark::State &state)
{
    Mt mt;
    init(mt);
    for (auto _ : state) {
        if (mt.left == 0) {
            vesk::mt19937::reload<false>(mt.state);
            mt.cursor = 0;
            mt.left = VESK_MT_WORDS;
        }
        mt.left--;
        benchmark::DoNotOptimize(vesk::mt19937::temper(mt.state[mt.cursor++]));
    }
}
BENCHMARK(BM_mt_inline)->Name("mt19937/next32, core inlined");

void BM_std_mt19937(benchmark::State &state)
{
    std::mt19937 mt(SEED);
    for (auto _ : state) {
        benchmark::DoNotOptimize(mt());
    }
}
BENCHMARK(BM_std_mt19937)->Name("mt19937/ref: std::mt19937");

// MT19937's reload -----------------------------------------------------------
//
// One reload rewrites the table's 624 words; the words are the items, so the
// time per word is the time per call / 624. The reference is the standard
// library's reload: libstdc++'s std::mt19937::discard(624) runs it once and
// tempers nothing.

template <bool legacy>
void BM_mt_reload(benchmark::State &state)
{
    Mt mt;
    init(mt);
    uint32_t *s = mt.state;
    benchmark::DoNotOptimize(s);
    for (auto _ : state) {
        vesk::mt19937::reload<legacy>(s);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * VESK_MT_WORDS);
}
BENCHMARK(BM_mt_reload<false>)->Name("mt19937 reload/reload<false>");
BENCHMARK(BM_mt_reload<true>)->Name("mt19937 reload/reload<true> (legacy twist)");

void BM_std_mt19937_reload(benchmark::State &state)
{
    std::mt19937 mt(SEED);
    benchmark::DoNotOptimize(mt);
    for (auto _ : state) {
        mt.discard(VESK_MT_WORDS);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * VESK_MT_WORDS);
}
BENCHMARK(BM_std_mt19937_reload)->Name("mt19937 reload/ref: std::mt19937 discard(624)");

// xorshift128+ -------------------------------------------------------------

void BM_xs_record64(benchmark::State &state)
{
    Xs xs;
    init(xs);
    vesk_rng *rng = opaque(&xs.rng);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rng->next64(rng));
    }
}
BENCHMARK(BM_xs_record64)->Name("xorshift128plus/next64 through the record");

void BM_xs_record32(benchmark::State &state)
{
    Xs xs;
    init(xs);
    vesk_rng *rng = opaque(&xs.rng);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rng->next32(rng));
    }
}
BENCHMARK(BM_xs_record32)->Name("xorshift128plus/next32 through the record");

void BM_xs_inline(benchmark::State &state)
{
    Xs xs;
    init(xs);
    for (auto _ : state) {
        benchmark::DoNotOptimize(vesk::xorshift128plus::step(xs.s));
    }
}
BENCHMARK(BM_xs_inline)->Name("xorshift128plus/next64, core inlined");

void BM_ref_xs(benchmark::State &state)
{
    Xs xs;
    init(xs);
    RefXorShift128Plus ref = ref_xorshift(xs);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ref());
    }
}
BENCHMARK(BM_ref_xs)->Name("xorshift128plus/ref: plain xorshift128+");

// The same loop with its two words kept in memory between draws, as any
// generator object keeps them.
void BM_ref_xs_memory(benchmark::State &state)
{
    Xs xs;
    init(xs);
    RefXorShift128Plus ref = ref_xorshift(xs);
    RefXorShift128Plus *p = &ref;
    benchmark::DoNotOptimize(p);
    for (auto _ : state) {
        benchmark::DoNotOptimize((*p)());
    }
}
BENCHMARK(BM_ref_xs_memory)->Name("xorshift128plus/plain xorshift128+, state in memory");

// GLibCRand ----------------------------------------------------------------

void BM_glibc_record(benchmark::State &state)
{
    Glibc g;
    init(g);
    vesk_rng *rng = opaque(&g.rng);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rng->next32(rng));
    }
}
BENCHMARK(BM_glibc_record)->Name("glibcrand/next32 through the record");

void BM_glibc_inline(benchmark::State &state)
{
    Glibc g;
    init(g);
    for (auto _ : state) {
        benchmark::DoNotOptimize(vesk::glibcrand::step(g.r, g.pos));
    }
}
BENCHMARK(BM_glibc_inline)->Name("glibcrand/next32, core inlined");

void BM_random_r(benchmark::State &state)
{
    GlibcRandom glibc;
    for (auto _ : state) {
        benchmark::DoNotOptimize(glibc());
    }
}
BENCHMARK(BM_random_r)->Name("glibcrand/ref: glibc random_r");

// vesk_rng_range on the MT19937 record -----------------------------------

void BM_range(benchmark::State &state, int64_t max)
{
    Mt mt;
    init(mt);
    vesk_rng *rng = opaque(&mt.rng);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rng->range(rng, 0, max));
    }
}
BENCHMARK_CAPTURE(BM_range, narrow, 99)->Name("range/0..99");
BENCHMARK_CAPTURE(BM_range, pow2, 255)->Name("range/0..255 (power of two)");
BENCHMARK_CAPTURE(BM_range, wide, int64_t{1} << 40)->Name("range/0..2^40");
BENCHMARK(BM_mt_record)->Name("range/ref: next32 through the record");

// The generators of other languages, one method a call, against MT19937's
// same method --------------------------------------------------------------
//
// Groups "METHOD, other languages": each class's method as the extension's
// method computes it from its object block, out of line and called through
// a pointer, so that the block's state lives in memory between calls as in
// PHP; the reference is MT19937's same method. "shuffle() draws, 10^3"
// times the draws of a 10^3-element shuffle as the record's bounds slot
// gives them, in batches of 128.

// The draw source of the MT classes' methods, as in mt19937_block.h.
struct MtDraws {
    Mt *mt;
    uint32_t next32() const { return mt_draw(mt); }
    uint64_t next64() const { return vesk_compose64([this] { return next32(); }); }
    template <int words, typename Judge>
    uint64_t until(Judge judge, bool often_rejected) const
    {
        return vesk::mt19937::draw_until<words>(mt->state, mt->cursor, mt->left, often_rejected, judge,
                                                [this] { return next32(); });
    }
};

// The blocks of the classes, seeded with SEED as the classes seed them.
struct Blocks {
    Mt mt, python, numpy;
    uint64_t java;
    vesk::seedrandom::arc4 arc4;
    Blocks()
    {
        init(mt);
        init(python);
        vesk::python_random::seed_int(python.state, SEED);
        init(numpy);
        java = vesk::java_random::scramble(SEED);
        vesk::seedrandom::seed_number(arc4, SEED);
    }
};

using Method = uint64_t (*)(Blocks &);

void BM_method(benchmark::State &state, Method method)
{
    Blocks blocks;
    benchmark::DoNotOptimize(method);
    for (auto _ : state) {
        benchmark::DoNotOptimize(method(blocks));
    }
}

template <typename Double>
uint64_t bits_of(Double d)
{
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

constexpr int64_t WIDE = int64_t{1} << 40;

// range(min, max) of each class.
template <int64_t min, int64_t max>
struct Ranges {
    static uint64_t mt(Blocks &b) { return vesk_range_uniform(MtDraws{&b.mt}, min, max); }
    static uint64_t python(Blocks &b) { return vesk::python_random::randint(min, max, MtDraws{&b.python}); }
    static uint64_t numpy(Blocks &b) { return vesk::numpy_random_state::randint(min, max, MtDraws{&b.numpy}); }
    static uint64_t java(Blocks &b) { return vesk::java_random::range(b.java, min, max); }
    static uint64_t seedrandom(Blocks &b) { return vesk::seedrandom::range(b.arc4, min, max); }
};

// The draws of a 10^3-element shuffle: one bounds call per batch.
template <typename Bounds>
uint64_t shuffle_draws(Bounds bounds)
{
    uint64_t j[128];
    uint64_t sum = 0;
    for (uint64_t i = 999; i > 0;) {
        uint32_t count = i < 128 ? static_cast<uint32_t>(i) : 128;
        bounds(i, count, j);
        i -= count;
        sum += j[0];
    }
    return sum;
}

template <typename Range>
void range_bounds(Range range, uint64_t top, uint32_t count, uint64_t *out)
{
    for (uint32_t k = 0; k < count; k++) {
        out[k] = static_cast<uint64_t>(range(static_cast<int64_t>(top - k)));
    }
}

uint64_t mt_shuffle(Blocks &b)
{
    return shuffle_draws([&b](uint64_t top, uint32_t count, uint64_t *out) {
        range_bounds([&b](int64_t max) { return vesk_range_uniform(MtDraws{&b.mt}, 0, max); }, top, count, out);
    });
}

uint64_t python_shuffle(Blocks &b)
{
    Mt &mt = b.python;
    return shuffle_draws([&mt](uint64_t top, uint32_t count, uint64_t *out) {
        vesk::mt19937::bounds(mt.state, mt.cursor, mt.left, top, count, out, vesk::python_random::bounds_run,
                              [&mt](uint64_t span) { return vesk::python_random::randbelow(span, MtDraws{&mt}); });
    });
}

uint64_t numpy_shuffle(Blocks &b)
{
    Mt &mt = b.numpy;
    return shuffle_draws([&mt](uint64_t top, uint32_t count, uint64_t *out) {
        vesk::mt19937::bounds(mt.state, mt.cursor, mt.left, top, count, out, vesk::numpy_random_state::bounds_run,
                              [&mt](uint64_t span) { return vesk::numpy_random_state::bounded(span, MtDraws{&mt}); });
    });
}

uint64_t java_shuffle(Blocks &b)
{
    return shuffle_draws([&b](uint64_t top, uint32_t count, uint64_t *out) {
        range_bounds([&b](int64_t max) { return vesk::java_random::range(b.java, 0, max); }, top, count, out);
    });
}

uint64_t seedrandom_shuffle(Blocks &b)
{
    return shuffle_draws([&b](uint64_t top, uint32_t count, uint64_t *out) {
        range_bounds([&b](int64_t max) { return vesk::seedrandom::range(b.arc4, 0, max); }, top, count, out);
    });
}

void register_languages()
{
    namespace py = vesk::python_random;
    namespace sr = vesk::seedrandom;
    struct Row {
        const char *method;
        Method mt, python, numpy, java, seedrandom;
    };
    const Row rows[] = {
        {"next()", [](Blocks &b) -> uint64_t { return mt_draw(&b.mt) >> 1; },
         [](Blocks &b) -> uint64_t { return mt_draw(&b.python) >> 1; },
         [](Blocks &b) -> uint64_t { return mt_draw(&b.numpy) & 0x7FFFFFFFu; },
         [](Blocks &b) -> uint64_t { return static_cast<uint32_t>(vesk::java_random::next_int(b.java)) >> 1; },
         [](Blocks &b) -> uint64_t { return sr::take(b.arc4, 4) >> 1; }},
        {"next64()", [](Blocks &b) -> uint64_t { return static_cast<uint64_t>(vesk_compose63([&b] { return mt_draw(&b.mt); })); },
         [](Blocks &b) -> uint64_t { return py::getrandbits(63, [&b] { return mt_draw(&b.python); }); },
         [](Blocks &b) -> uint64_t { return MtDraws{&b.numpy}.next64() >> 1; },
         [](Blocks &b) -> uint64_t { return static_cast<uint64_t>(vesk::java_random::next_long(b.java)) >> 1; },
         [](Blocks &b) -> uint64_t { return sr::take(b.arc4, 8) >> 1; }},
        {"nextFloat()",
         [](Blocks &b) { return bits_of(vesk_float53([&b] { return vesk_random_draw{mt_draw(&b.mt), 4}; })); },
         [](Blocks &b) {
             uint32_t a = mt_draw(&b.python);
             return bits_of(vesk::mt19937::res53(a, mt_draw(&b.python)));
         },
         [](Blocks &b) {
             uint32_t a = mt_draw(&b.numpy);
             return bits_of(vesk::mt19937::res53(a, mt_draw(&b.numpy)));
         },
         [](Blocks &b) { return bits_of(vesk::java_random::next_double(b.java)); },
         [](Blocks &b) { return bits_of(sr::next_double(b.arc4)); }},
        {"range(1, 6)", Ranges<1, 6>::mt, Ranges<1, 6>::python, Ranges<1, 6>::numpy, Ranges<1, 6>::java,
         Ranges<1, 6>::seedrandom},
        {"range(0, 99)", Ranges<0, 99>::mt, Ranges<0, 99>::python, Ranges<0, 99>::numpy, Ranges<0, 99>::java,
         Ranges<0, 99>::seedrandom},
        {"range(0, 2^40)", Ranges<0, WIDE>::mt, Ranges<0, WIDE>::python, Ranges<0, WIDE>::numpy,
         Ranges<0, WIDE>::java, Ranges<0, WIDE>::seedrandom},
        {"range(PHP_INT_MIN, PHP_INT_MAX)", Ranges<INT64_MIN, INT64_MAX>::mt, Ranges<INT64_MIN, INT64_MAX>::python,
         Ranges<INT64_MIN, INT64_MAX>::numpy, Ranges<INT64_MIN, INT64_MAX>::java,
         Ranges<INT64_MIN, INT64_MAX>::seedrandom},
        {"shuffle() draws, 10^3", mt_shuffle, python_shuffle, numpy_shuffle, java_shuffle, seedrandom_shuffle},
    };
    for (const Row &row : rows) {
        std::string group = std::string(row.method) + ", other languages/";
        benchmark::RegisterBenchmark((group + "ref: MT19937").c_str(), BM_method, row.mt);
        benchmark::RegisterBenchmark((group + "PythonRandom").c_str(), BM_method, row.python);
        benchmark::RegisterBenchmark((group + "NumPyRandomState").c_str(), BM_method, row.numpy);
        benchmark::RegisterBenchmark((group + "JavaRandom").c_str(), BM_method, row.java);
        benchmark::RegisterBenchmark((group + "SeedRandom").c_str(), BM_method, row.seedrandom);
    }
}

// jump(n) against n draws ---------------------------------------------------
//
// Groups "jump GENERATOR n=N": jump(N) as the extension calls it, and N
// draws through the record as the reference. From 10^9 draws on the
// reference times 10^6 draws and scales the time by N / 10^6.

enum class Gen { mt, mt_legacy, glibc, xs };

struct AnyGen {
    Mt mt;
    Glibc g;
    Xs xs;
    vesk_rng *rng;
    explicit AnyGen(Gen kind)
    {
        init(mt);
        init(g);
        init(xs);
        if (kind == Gen::mt_legacy) {
            mt.rng.next32 = mt_legacy_next32;
        }
        rng = kind == Gen::glibc ? &g.rng : kind == Gen::xs ? &xs.rng : &mt.rng;
    }
    void jump(Gen kind, uint64_t n)
    {
        switch (kind) {
        case Gen::mt:
        case Gen::mt_legacy:
            if (kind == Gen::mt) {
                vesk::mt19937::jump<false>(mt.state, mt.left, n);
            } else {
                vesk::mt19937::jump<true>(mt.state, mt.left, n);
            }
            mt.cursor = VESK_MT_WORDS - mt.left;
            break;
        case Gen::glibc:
            vesk::glibcrand::jump(g.r, g.pos, n);
            break;
        case Gen::xs:
            vesk::xorshift128plus::jump(xs.s, n);
            break;
        }
    }
};

constexpr uint64_t STEP_LIMIT = 1000000;

void BM_jump(benchmark::State &state, Gen kind, uint64_t n)
{
    AnyGen gen(kind);
    for (auto _ : state) {
        gen.jump(kind, n);
        benchmark::DoNotOptimize(gen.rng);
    }
}

void BM_step(benchmark::State &state, Gen kind, uint64_t n)
{
    AnyGen gen(kind);
    vesk_rng *rng = opaque(gen.rng);
    const uint64_t timed = n < STEP_LIMIT ? n : STEP_LIMIT;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (uint64_t i = 0; i < timed; i++) {
            benchmark::DoNotOptimize(rng->next32(rng));
        }
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count() * (static_cast<double>(n) / static_cast<double>(timed)));
    }
}

void register_jumps()
{
    const std::pair<Gen, const char *> gens[] = {
        {Gen::mt, "mt19937"}, {Gen::mt_legacy, "mt19937 legacy twist"}, {Gen::glibc, "glibcrand"}, {Gen::xs, "xorshift128plus"}};
    const std::pair<uint64_t, const char *> distances[] = {
        {1000, "10^3"}, {1000000, "10^6"}, {1000000000, "10^9"}, {uint64_t{1} << 62, "2^62"}, {INT64_MAX, "2^63 - 1"}};
    for (auto [kind, gen] : gens) {
        for (auto [n, name] : distances) {
            std::string group = std::string("jump ") + gen + " n=" + name + "/";
            benchmark::RegisterBenchmark((group + "jump(n)").c_str(), BM_jump, kind, n);
            std::string ref = group + "ref: n draws through the record";
            if (n > STEP_LIMIT) {
                ref += " (10^6 timed, scaled)";
            }
            benchmark::RegisterBenchmark(ref.c_str(), BM_step, kind, n)->UseManualTime();
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    self_check();
    register_languages();
    register_jumps();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
