/* shuffle(): an in-place Fisher-Yates shuffle of the array's slots, which
 * then become a packed list 0 ... n - 1. */
#include "common/methods.h"
#include "common/slots.h"

/* Closes the holes, keeping the order; open iterators follow their slots. */
template <typename Slot>
static void compact(HashTable *ht, Slot *slots)
{
    bool iterators = HT_HAS_ITERATORS(ht);
    HashPosition next_iterator = iterators ? zend_hash_iterators_lower_pos(ht, 0) : 0;
    uint32_t j = 0;
    vesk_for_each_live(ht, slots, [&](Slot *slot, uint32_t idx) {
        if (j != idx) {
            slots[j] = *slot;
            if (iterators && idx == next_iterator) {
                zend_hash_iterators_update(ht, idx, j);
                next_iterator = zend_hash_iterators_lower_pos(ht, next_iterator + 1);
            }
        }
        j++;
        return true;
    });
}

/* Slots 0 ... n - 1 in order, numbered so: holes closed, string keys
 * released in storage order, the array packed. */
template <typename Slot>
static void make_list(HashTable *ht, Slot *slots, uint32_t n)
{
    bool holes = ht->nNumUsed != n;
    if (holes) {
        compact(ht, slots);
        ht->nNumUsed = n;
    }
    if (holes || !HT_IS_PACKED(ht)) {
        for (uint32_t j = 0; j < n; j++) {
            vesk_slot_renumber(&slots[j], j);
        }
    }
}

/* Only the values move: every slot already has its final number. */
template <typename Slot>
static void shuffle_values(vesk_rng *rng, HashTable *ht, Slot *slots, uint32_t n)
{
    bool iterators = HT_HAS_ITERATORS(ht);
    vesk_fisher_yates(rng, n, [&](uint64_t i, uint64_t r) {
        if (r != i) {
            zval held = *vesk_slot_value(&slots[i]);
            *vesk_slot_value(&slots[i]) = *vesk_slot_value(&slots[r]);
            *vesk_slot_value(&slots[r]) = held;
            if (iterators) {
                zend_hash_iterators_update(ht, static_cast<uint32_t>(r), static_cast<uint32_t>(i));
            }
        }
    });
}

/* The list is made first, so that the draws permute the packed storage,
 * which from PHP 8.2 holds bare values, half the size of buckets. */
void vesk_array_shuffle(vesk_rng *rng, HashTable *ht)
{
    uint32_t n = zend_hash_num_elements(ht);
    if (n == 0) {
        return;
    }
    vesk_visit_slots(ht, [&](auto *slots) { make_list(ht, slots, n); });
    if (!HT_IS_PACKED(ht)) {
        zend_hash_to_packed(ht);
    }
    vesk_visit_slots(ht, [&](auto *slots) { shuffle_values(rng, ht, slots, n); });
    ht->nInternalPointer = 0;
    ht->nNextFreeElement = n;
}

ZEND_NAMED_FUNCTION(vesk_method_shuffle)
{
    zval *array;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ARRAY_EX(array, 0, 1)
    ZEND_PARSE_PARAMETERS_END();

    vesk_array_shuffle(vesk_rng_from_this(execute_data), Z_ARRVAL_P(array));
    RETURN_TRUE;
}
