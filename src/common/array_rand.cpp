/* arrayRand(): distinct random keys of an array, in the array's order. The
 * input is read in place and never changed. */
#include "common/methods.h"
#include "common/slots.h"

/* A working generator succeeds at each sampling attempt with probability at
 * least 1/2; this many misses in a row mean one that repeats itself (an
 * object whose constructor never ran draws 0 forever). */
constexpr int VESK_MAX_MISSES = 64;
constexpr size_t VESK_STACK_BITSET_BYTES = 32768;

static void warn_stuck()
{
    php_error_docref(nullptr, E_WARNING, "The generator returned no new element in %d draws in a row; is it seeded?",
                     VESK_MAX_MISSES);
}

/* Parses ($arg, $num = 1) and checks them. False when the call is over. */
static bool parse_request(INTERNAL_FUNCTION_PARAMETERS, HashTable **ht, zend_long *num)
{
    zval *input;
    *num = 1;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ARRAY(input)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG(*num)
    ZEND_PARSE_PARAMETERS_END_EX(return false);

    *ht = Z_ARRVAL_P(input);
    zend_long n = zend_hash_num_elements(*ht);
    if (n == 0) {
        php_error_docref(nullptr, E_WARNING, "Array is empty");
        return false;
    }
    if (*num <= 0 || *num > n) {
        php_error_docref(nullptr, E_WARNING,
                         "Second argument has to be between 1 and the number of elements in the array");
        return false;
    }
    return true;
}

/* Sequential selection: each element in turn is taken with probability
 * need / remaining, one raw draw per element up to the last one taken. */
ZEND_NAMED_FUNCTION(vesk_method_array_rand_sequential)
{
    HashTable *ht;
    zend_long num;
    if (!parse_request(INTERNAL_FUNCTION_PARAM_PASSTHRU, &ht, &num)) {
        return;
    }
    vesk_rng *rng = vesk_rng_from_this(execute_data);
    bool list = num > 1;
    if (list) {
        array_init_size(return_value, static_cast<uint32_t>(num));
    }
    int64_t need = num;
    auto remaining = static_cast<int32_t>(zend_hash_num_elements(ht));
    vesk_visit_slots(ht, [&](auto *slots) {
        vesk_for_each_live(ht, slots, [&](auto *slot, uint32_t idx) {
            if (need == 0) {
                return false;
            }
            uint32_t d = rng->next32(rng);
            if (static_cast<double>(need) / static_cast<double>(remaining) > static_cast<double>(d) * 0x1p-31) {
                if (!list) {
                    vesk_slot_key(slot, idx, return_value);
                    return false;
                }
                zval key;
                vesk_slot_key(slot, idx, &key);
                zend_hash_next_index_insert_new(Z_ARRVAL_P(return_value), &key);
                need--;
            }
            remaining--;
            return true;
        });
    });
}

/* One key: by scanning for a live element when holes dominate, otherwise by
 * sampling slots until a live one comes up. */
template <typename Slot>
static void pick_one(vesk_rng *rng, HashTable *ht, Slot *slots, zval *return_value)
{
    uint32_t n = zend_hash_num_elements(ht);
    uint32_t used = ht->nNumUsed;
    /* Without holes the first draw is live, and a packed slot's key is its number. */
    if (n == used && HT_IS_PACKED(ht)) {
        ZVAL_LONG(return_value, rng->range(rng, 0, used - 1));
        return;
    }
    if (n < used - (used >> 1)) {
        auto k = static_cast<uint32_t>(rng->range(rng, 0, n - 1));
        uint32_t live = 0;
        bool found = false;
        vesk_for_each_live(ht, slots, [&](Slot *slot, uint32_t idx) {
            if (live++ == k) {
                vesk_slot_key(slot, idx, return_value);
                found = true;
            }
            return !found;
        });
        if (found) {
            return;
        }
    }
    for (int misses = 0; misses < VESK_MAX_MISSES; misses++) {
        auto s = static_cast<uint32_t>(rng->range(rng, 0, used - 1));
        if (vesk_slot_live(&slots[s])) {
            vesk_slot_key(&slots[s], s, return_value);
            return;
        }
    }
    warn_stuck();
}

/* Several keys: mark num (or, past half, the n - num left out) live-element
 * numbers in a bitset, then collect the keys in order. */
template <typename Slot>
static void pick_many(vesk_rng *rng, HashTable *ht, Slot *slots, uint32_t num, zval *return_value)
{
    uint32_t n = zend_hash_num_elements(ht);
    bool complement = num > (n >> 1);
    uint32_t left = complement ? n - num : num;

    array_init_size(return_value, num);
    size_t bytes = (n + 63) / 64 * sizeof(uint64_t);
    uint64_t stack_bits[VESK_STACK_BITSET_BYTES / sizeof(uint64_t)];
    uint64_t *bits = bytes <= sizeof stack_bits ? stack_bits : static_cast<uint64_t *>(emalloc(bytes));
    memset(bits, 0, bytes);

    for (int misses = 0; left != 0;) {
        auto c = static_cast<uint32_t>(rng->range(rng, 0, n - 1));
        uint64_t bit = uint64_t{1} << (c & 63);
        if (bits[c >> 6] & bit) {
            if (++misses == VESK_MAX_MISSES) {
                break;
            }
            continue;
        }
        bits[c >> 6] |= bit;
        left--;
        misses = 0;
    }

    if (left != 0) {
        zval_ptr_dtor(return_value);
        ZVAL_NULL(return_value);
        warn_stuck();
    } else {
        HashTable *result = Z_ARRVAL_P(return_value);
        zend_hash_real_init_packed(result);
        ZEND_HASH_FILL_PACKED(result) {
            auto take = [&](Slot *slot, uint32_t idx) {
                zval key;
                vesk_slot_key(slot, idx, &key);
                ZEND_HASH_FILL_SET(&key);
                ZEND_HASH_FILL_NEXT();
            };
            if (ht->nNumUsed == n) {
                /* Without holes, live element c is slot c: visit the marks only. */
                uint32_t words = (n + 63) / 64;
                for (uint32_t w = 0; w < words; w++) {
                    uint64_t word = complement ? ~bits[w] : bits[w];
                    if (complement && w == words - 1 && (n & 63)) {
                        word &= (uint64_t{1} << (n & 63)) - 1;
                    }
                    for (; word; word &= word - 1) {
                        uint32_t c = w * 64 + static_cast<uint32_t>(__builtin_ctzll(word));
                        take(&slots[c], c);
                    }
                }
            } else {
                uint32_t c = 0;
                vesk_for_each_live(ht, slots, [&](Slot *slot, uint32_t idx) {
                    bool marked = (bits[c >> 6] >> (c & 63)) & 1;
                    c++;
                    if (marked != complement) {
                        take(slot, idx);
                    }
                    return true;
                });
            }
        } ZEND_HASH_FILL_END();
    }
    if (bits != stack_bits) {
        efree(bits);
    }
}

/* Sampling selection, through the record's range slot. */
ZEND_NAMED_FUNCTION(vesk_method_array_rand)
{
    HashTable *ht;
    zend_long num;
    if (!parse_request(INTERNAL_FUNCTION_PARAM_PASSTHRU, &ht, &num)) {
        return;
    }
    vesk_rng *rng = vesk_rng_from_this(execute_data);
    vesk_visit_slots(ht, [&](auto *slots) {
        if (num == 1) {
            pick_one(rng, ht, slots, return_value);
        } else {
            pick_many(rng, ht, slots, static_cast<uint32_t>(num), return_value);
        }
    });
}
