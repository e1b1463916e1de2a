/* The uniform reduction: rejection sampling over 32-bit draws for spans of up
 * to 2^32 values, over 64-bit draws beyond. Accepted draws are 0 ... limit,
 * the largest multiple of the span's size that fits, so each attempt succeeds
 * with probability above one half. */
#include "vesk.h"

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
