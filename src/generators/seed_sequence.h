/* NumPy's SeedSequence(entropy) (numpy.random.bit_generator, 1.17 and later)
 * as its bit generators use it: the entropy, a sequence of 32-bit words, is
 * hashed into a pool of 4 words, each word mixed with every other, and
 * generate_state() hashes the pool, cycled, into the words a generator's
 * state needs. An integer is its words, lowest first (0 is one word, 0); a
 * list of integers is the words of each in turn (the empty list none). */
#ifndef VESK_SEED_SEQUENCE_H
#define VESK_SEED_SEQUENCE_H

#include <cstddef>
#include <cstdint>

namespace vesk::seed_sequence {

constexpr uint32_t POOL_SIZE = 4;
constexpr uint32_t INIT_A = 0x43b0d7e5;
constexpr uint32_t MULT_A = 0x931e8875;
constexpr uint32_t INIT_B = 0x8b51f9dd;
constexpr uint32_t MULT_B = 0x58f38ded;
constexpr uint32_t MIX_MULT_L = 0xca01f9dd;
constexpr uint32_t MIX_MULT_R = 0x4973f715;
constexpr unsigned XSHIFT = 16;

inline uint32_t mix(uint32_t x, uint32_t y)
{
    uint32_t result = MIX_MULT_L * x - MIX_MULT_R * y;
    return result ^ result >> XSHIFT;
}

/* The pool, fed the entropy one word at a time: the first POOL_SIZE words
 * are hashed into it and, once it is full, mixed together; every later word
 * is hashed into each pool word in turn. The hash's multiplier moves on with
 * every word hashed. */
class pool {
public:
    void feed(uint32_t word)
    {
        if (fed < POOL_SIZE) {
            words[fed++] = hashmix(word);
            if (fed == POOL_SIZE) {
                mix_pool();
            }
            return;
        }
        for (uint32_t &dst : words) {
            dst = mix(dst, hashmix(word));
        }
    }

    /* Feeds both 32-bit halves of a value at or above 2^32, else one word. */
    void feed_integer(uint64_t value)
    {
        do {
            feed(static_cast<uint32_t>(value));
            value >>= 32;
        } while (value != 0);
    }

    /* Less entropy than the pool holds is filled with hashed zeros. */
    void finish()
    {
        if (fed < POOL_SIZE) {
            while (fed < POOL_SIZE) {
                words[fed++] = hashmix(0);
            }
            mix_pool();
        }
    }

    /* generate_state(n, np.uint32) into out, from a finished pool. */
    void generate_state(uint32_t *out, size_t n) const
    {
        uint32_t hash_const = INIT_B;
        for (size_t i = 0; i < n; i++) {
            uint32_t value = words[i % POOL_SIZE] ^ hash_const;
            hash_const *= MULT_B;
            value *= hash_const;
            out[i] = value ^ value >> XSHIFT;
        }
    }

private:
    uint32_t hashmix(uint32_t value)
    {
        value ^= hash_const;
        hash_const *= MULT_A;
        value *= hash_const;
        return value ^ value >> XSHIFT;
    }

    void mix_pool()
    {
        for (uint32_t src = 0; src < POOL_SIZE; src++) {
            for (uint32_t dst = 0; dst < POOL_SIZE; dst++) {
                if (src != dst) {
                    words[dst] = mix(words[dst], hashmix(words[src]));
                }
            }
        }
    }

    uint32_t words[POOL_SIZE] = {};
    uint32_t hash_const = INIT_A;
    uint32_t fed = 0;
};

} // namespace vesk::seed_sequence

#endif
