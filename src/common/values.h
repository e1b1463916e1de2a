/* Sequences in and out of the methods of other languages' APIs: an array
 * read as the list of its values, keys ignored, scratch memory for what a
 * method computes of them, and a list returned. */
#ifndef VESK_VALUES_H
#define VESK_VALUES_H

#include "common/slots.h"

/* The values of an array by position, in the array's order. An array without
 * holes is read where it lies; any other is indexed once, into a table of
 * the request's memory that the view frees. References and the indirect
 * slots of symbol tables are followed (an unset one reads as null). The array must not change while the
 * view is used: read the values before any user code can run. */
class vesk_values {
public:
    explicit vesk_values(HashTable *ht) : count(zend_hash_num_elements(ht))
    {
        vesk_visit_slots(ht, [this, ht](auto *slots) {
            if (ht->nNumUsed == count) {
                base = reinterpret_cast<char *>(slots);
                stride = sizeof *slots;
                return;
            }
            table = static_cast<zval **>(safe_emalloc(count, sizeof(zval *), 0));
            uint32_t n = 0;
            vesk_for_each_live(ht, slots, [this, &n](auto *slot, uint32_t) {
                table[n++] = vesk_slot_value(slot);
                return true;
            });
        });
    }
    ~vesk_values()
    {
        if (table) {
            efree(table);
        }
    }
    vesk_values(const vesk_values &) = delete;
    vesk_values &operator=(const vesk_values &) = delete;

    uint32_t size() const { return count; }

    /* The value at position i < size(). */
    zval *operator[](uint32_t i) const
    {
        zval *value = table ? table[i] : reinterpret_cast<zval *>(base + size_t{i} * stride);
        if (Z_TYPE_P(value) == IS_INDIRECT) {
            value = Z_INDIRECT_P(value);
            if (Z_ISUNDEF_P(value)) {
                return &EG(uninitialized_zval);
            }
        }
        ZVAL_DEREF(value);
        return value;
    }

private:
    uint32_t count;
    char *base = nullptr;
    size_t stride = 0;
    zval **table = nullptr;
};

/* Memory of n T for the length of a call, aligned for T (the engine's
 * allocator aligns to 8 bytes only): on the stack where it is small. */
template <typename T, size_t local = 64>
class vesk_scratch {
public:
    explicit vesk_scratch(size_t n)
    {
        if (n <= local) {
            p = own;
            return;
        }
        block = safe_emalloc(n, sizeof(T), alignof(T));
        auto at = reinterpret_cast<uintptr_t>(block);
        p = reinterpret_cast<T *>((at + alignof(T) - 1) & ~uintptr_t{alignof(T) - 1});
    }
    ~vesk_scratch()
    {
        if (block) {
            efree(block);
        }
    }
    vesk_scratch(const vesk_scratch &) = delete;
    vesk_scratch &operator=(const vesk_scratch &) = delete;
    T *get() const { return p; }
    T &operator[](size_t i) const { return p[i]; }

private:
    T own[local];
    void *block = nullptr;
    T *p;
};

/* Makes return_value the list of n values, fill(zval *item, uint32_t k)
 * giving the k-th: a packed array numbered 0 to n - 1. fill must not run
 * user code. */
template <typename Fill>
inline void vesk_return_list(zval *return_value, uint32_t n, Fill fill)
{
    array_init_size(return_value, n);
    if (n == 0) {
        return;
    }
    zend_hash_real_init_packed(Z_ARRVAL_P(return_value));
    ZEND_HASH_FILL_PACKED(Z_ARRVAL_P(return_value)) {
        for (uint32_t k = 0; k < n; k++) {
            zval item;
            fill(&item, k);
            ZEND_HASH_FILL_ADD(&item);
        }
    } ZEND_HASH_FILL_END();
}

#endif
