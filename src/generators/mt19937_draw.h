/* One draw of an MT19937 object block, inlined wherever MT draws are hot:
 * its methods, its record and its raw draw for VESK\Engine. */
#ifndef VESK_MT19937_DRAW_H
#define VESK_MT19937_DRAW_H

#include "vesk.h"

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
