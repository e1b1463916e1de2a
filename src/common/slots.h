/* Walking an array's slot storage, holes included, for either slot type. */
#ifndef VESK_SLOTS_H
#define VESK_SLOTS_H

#include "vesk.h"

template <typename Slot>
inline bool vesk_slot_live(Slot *slot)
{
    return Z_TYPE_P(vesk_slot_value(slot)) != IS_UNDEF;
}

/* Calls visit(slot, index) for each live slot in order until it returns false. */
template <typename Slot, typename Visit>
inline void vesk_for_each_live(const HashTable *ht, Slot *slots, Visit &&visit)
{
    for (uint32_t idx = 0; idx < ht->nNumUsed; idx++) {
        if (vesk_slot_live(&slots[idx]) && !visit(&slots[idx], idx)) {
            return;
        }
    }
}

#endif
