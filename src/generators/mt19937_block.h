/* The object block of the Mersenne Twister classes and its draw, inlined
 * wherever MT draws are hot: their methods, records and raw draws. */
#ifndef VESK_MT19937_BLOCK_H
#define VESK_MT19937_BLOCK_H

#include "vesk.h"
#include "generators/mt19937_core.h"

enum vesk_mt_mode : int64_t {
    VESK_MT_STANDARD = 0, /* MT19937 */
    VESK_MT_LEGACY = 1,   /* MT19937PHP: legacy twist */
    VESK_MT_BIASED = 2,   /* MT19937MB */
};

struct vesk_mt19937 {
    uint32_t state[VESK_MT_WORDS + 1]; /* words 0..623; the last is a spare */
    uint32_t cursor;                   /* index of the next word to temper while left > 0 */
    int32_t left;                      /* words left before the next reload */
    vesk_mt_mode mode;
    vesk_rng *rng;
    zend_object std;
};
VESK_BLOCK_LAYOUT(vesk_mt19937);

inline uint32_t vesk_mt19937_take(vesk_mt19937 *mt)
{
    mt->left--;
    return vesk::mt19937::temper(mt->state[mt->cursor++]);
}

/* Reloads the table, then takes its first word. */
ZEND_COLD uint32_t vesk_mt19937_reload_take(vesk_mt19937 *mt);

inline uint32_t vesk_mt19937_draw(vesk_mt19937 *mt)
{
    return UNEXPECTED(mt->left == 0) ? vesk_mt19937_reload_take(mt) : vesk_mt19937_take(mt);
}

#endif
