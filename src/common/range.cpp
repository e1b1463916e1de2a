/* Range reductions shared by several generators. */
#include "rng.h"

/* The uniform reduction: rejection sampling over 32-bit draws for spans of up
 * to 2^32 values, over 64-bit draws beyond. Accepted draws are 0 ... limit,
 * the largest multiple of the span's size that fits, so each attempt succeeds
 * with probability above one half. */
template <typename Word, typename Draw>
static inline Word reduce(Word span, Draw draw)
{
    constexpr Word all = static_cast<Word>(~Word{0});
    Word d = draw();
    if (span == all) {
        return d;
    }
    Word n = span + 1;
    if ((n & span) == 0) {
        return d & span;
    }
    Word limit = all - 1 - all % n;
    while (d > limit) {
        d = draw();
    }
    return d % n;
}

int64_t vesk_rng_range(vesk_rng *rng, int64_t min, int64_t max)
{
    uint64_t span = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
    uint64_t offset;
    if (span <= UINT32_MAX) {
        offset = reduce<uint32_t>(static_cast<uint32_t>(span), [rng] { return rng->next32(rng); });
    } else {
        offset = reduce<uint64_t>(span, [rng] { return vesk_rng_draw64(rng); });
    }
    return static_cast<int64_t>(static_cast<uint64_t>(min) + offset);
}

/* The scaled reduction of GLibCRand and MT19937PHP: double operations in
 * exactly this order, as PHP's legacy mt_rand() range does. */
int64_t vesk_rng_range_scaled(uint32_t d, int64_t min, int64_t max)
{
    double f = static_cast<double>(d) * 0x1p-31;
    double span = (static_cast<double>(max) - static_cast<double>(min)) + 1.0;
    double x = f * span;
    /* Only a span of 2^63 or more values reaches x >= 2^63. */
    int64_t t = x >= 0x1p63 ? INT64_MIN : static_cast<int64_t>(x);
    return static_cast<int64_t>(static_cast<uint64_t>(min) + static_cast<uint64_t>(t));
}
