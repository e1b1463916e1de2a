/* The object block of the Mersenne Twister classes and its draw, inlined
 * wherever MT draws are hot: their methods, records and raw draws. */
#ifndef VESK_MT19937_BLOCK_H
#define VESK_MT19937_BLOCK_H

#include "common/methods.h"
#include "common/payload.h"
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
    /* A Gaussian kept for the next call, where the language keeps one:
     * PythonRandom's gauss_next, NumPyRandomState's has_gauss and gauss. */
    bool has_gauss;
    double gauss;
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

/* The draw source of the block's methods: 64-bit draws are two draws, the
 * first high; rejection sampling looks ahead in the table. */
struct vesk_mt19937_draws : vesk_block_draws<vesk_mt19937, vesk_mt19937_draw> {
    template <int words, typename Judge>
    uint64_t until(Judge judge, bool often_rejected) const
    {
        vesk_mt19937 *mt = block;
        return vesk::mt19937::draw_until<words>(mt->state, mt->cursor, mt->left, often_rejected, judge,
                                                [mt] { return vesk_mt19937_draw(mt); });
    }
};

/* The record's Fisher-Yates draws of a rule over the table whose attempts
 * are one draw each, straight from the table (vesk::mt19937::bounds):
 * below(span, draws) a value in [0, span], run_of(span) its runs. */
template <uint64_t (*below)(uint64_t, vesk_mt19937_draws), vesk::mt19937::bounds_run (*run_of)(uint64_t)>
void vesk_mt19937_rule_bounds(vesk_rng *rng, uint64_t top, uint32_t count, uint64_t *out)
{
    auto *mt = static_cast<vesk_mt19937 *>(rng->obj);
    vesk::mt19937::bounds(mt->state, mt->cursor, mt->left, top, count, out, run_of,
                          [mt](uint64_t span) { return below(span, vesk_mt19937_draws{mt}); });
}

/* The record's 32-bit draw. */
inline uint32_t vesk_mt19937_next32(vesk_rng *rng)
{
    return vesk_mt19937_draw(static_cast<vesk_mt19937 *>(rng->obj));
}

/* The raw draw of a Randomizer: the 32-bit draw, four bytes. */
inline vesk_random_draw vesk_mt19937_raw_draw(vesk_mt19937 *mt)
{
    return {vesk_mt19937_draw(mt), 4};
}

inline vesk_random_draw vesk_mt19937_raw(vesk_rng *rng)
{
    return vesk_mt19937_raw_draw(static_cast<vesk_mt19937 *>(rng->obj));
}

/* Where advance draws leave the block, in logarithmic time. */
inline void vesk_mt19937_jump(vesk_mt19937 *mt, uint64_t advance)
{
    if (mt->mode == VESK_MT_LEGACY) {
        vesk::mt19937::jump<true>(mt->state, mt->left, advance);
    } else {
        vesk::mt19937::jump<false>(mt->state, mt->left, advance);
    }
    mt->cursor = VESK_MT_WORDS - mt->left;
}

/* What the kinds over the MT table share: the block and its jump. */
struct vesk_mt19937_table_kind {
    using block = vesk_mt19937;
    static void jump(block *mt, uint64_t advance) { vesk_mt19937_jump(mt, advance); }
};

/* Python's random() and NumPy's random_sample(): genrand_res53 of two
 * draws. */
struct vesk_mt19937_res53_kind : vesk_mt19937_table_kind {
    static double next_float(block *mt)
    {
        uint32_t a = vesk_mt19937_draw(mt);
        return vesk::mt19937::res53(a, vesk_mt19937_draw(mt));
    }
};

/* Seeding as Python's and NumPy's: a new table, which the next draw
 * reloads, and no Gaussian kept. */
inline void vesk_mt19937_restart(vesk_mt19937 *mt)
{
    mt->left = 0;
    mt->cursor = 0;
    mt->has_gauss = false;
}

/* Whether the generator draws nothing but zeros: the table of an object
 * whose constructor never ran, which no seed, restore or setstate() gives
 * (mt19937_core.h). The language's rejection loops would reject such draws
 * forever: where one would, the method throws Exception instead, on every
 * version, as serialize() throws for such an object. For a seeded table the
 * first word or two answer. */
bool vesk_mt19937_never_seeded(vesk_mt19937 *mt);

/* The saved state of the MT classes (the 624 table words, then the words
 * left before a reload), where the table must be one the twister reaches:
 * the words the next reload reads (the top bit of word 0 and words 1 to
 * 623) are never all zero, the one state that draws nothing but 0 from then
 * on. */
extern const vesk_state_codec vesk_mt19937_reachable_codec;
/* The same, then where one is kept, the kept Gaussian as the integer of its
 * IEEE 754 bits, a finite double: PythonRandom's and NumPyRandomState's. */
extern const vesk_state_codec vesk_mt19937_gauss_codec;

#endif
