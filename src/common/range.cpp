/* The uniform range slot, for the records whose range is uniform. */
#include "rng.h"

int64_t vesk_rng_range(vesk_rng *rng, int64_t min, int64_t max)
{
    return vesk_range_uniform(vesk_record_draws{rng}, min, max);
}
