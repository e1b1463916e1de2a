/* The engine record, the object layout and what every generator shares. */
#ifndef VESK_H
#define VESK_H

#ifdef HAVE_CONFIG_H
#include "config.h"
#endif

#include <cstddef>
#include <cstdint>

#include "php.h"

/* Seeds, bounds, next64() and the serialized state are 64-bit PHP integers;
 * ./configure refuses other engines before this is reached. */
static_assert(SIZEOF_ZEND_LONG == 8, "vesk needs a PHP whose integers are 64 bits");

#include "rng.h"
#include "compat.h"

#define PHP_VESK_VERSION "0.1.0"

/* Exported symbols keep their C names. */
#define VESK_API extern "C" ZEND_DLEXPORT

/* Object blocks, each declared beside its generator: the generator's state,
 * then the record, then the engine's object. The record pointer directly
 * precedes std in every layout, so a method finds it without knowing the
 * class; each block asserts it with VESK_BLOCK_LAYOUT. */
template <typename Block>
constexpr bool vesk_rng_precedes_std()
{
    return offsetof(Block, rng) + sizeof(vesk_rng *) == offsetof(Block, std) &&
           offsetof(Block, std) + sizeof(zend_object) == sizeof(Block);
}
#define VESK_BLOCK_LAYOUT(Block) \
    static_assert(vesk_rng_precedes_std<Block>(), #Block ": rng must directly precede std, std must be last")

template <typename Block>
inline Block *vesk_block(zend_object *object)
{
    return reinterpret_cast<Block *>(reinterpret_cast<char *>(object) - offsetof(Block, std));
}

inline vesk_rng *&vesk_rng_of(zend_object *object)
{
    return *reinterpret_cast<vesk_rng **>(reinterpret_cast<char *>(object) - sizeof(vesk_rng *));
}

/* The record of the object a method is called on. */
inline vesk_rng *vesk_rng_from_this(zend_execute_data *execute_data)
{
    return vesk_rng_of(Z_OBJ(EX(This)));
}

/* Object life, the same for every layout. */
struct vesk_rng_slots {
    uint32_t (*next32)(vesk_rng *rng);
    int64_t (*range)(vesk_rng *rng, int64_t min, int64_t max);
    uint64_t (*next64)(vesk_rng *rng);
    vesk_random_draw (*raw)(vesk_rng *rng);
    void (*bounds)(vesk_rng *rng, uint64_t top, uint32_t count, uint64_t *out);
    bool forward = false;
};

template <typename Block>
zend_object *vesk_object_create(zend_class_entry *ce, const zend_object_handlers *handlers,
                                const vesk_rng_slots &slots)
{
    auto *block = static_cast<Block *>(ecalloc(1, sizeof(Block) + zend_object_properties_size(ce)));
    auto *rng = static_cast<vesk_rng *>(ecalloc(1, sizeof(vesk_rng)));
    rng->next32 = slots.next32;
    rng->range = slots.range;
    rng->next64 = slots.next64;
    rng->raw = slots.raw;
    rng->bounds = slots.bounds;
    rng->forward = slots.forward;
    rng->obj = block;
    block->rng = rng;
    zend_object_std_init(&block->std, ce);
    object_properties_init(&block->std, ce);
    block->std.handlers = handlers;
    return &block->std;
}

void vesk_object_free(zend_object *object);

/* A fresh object of the source's class with its own record and a copy of
 * the generator state, then the properties cloned, which runs __clone last:
 * __clone sees the whole copy and may change it. */
template <typename Block>
zend_object *vesk_object_clone(zend_object *source, zend_object *(*create)(zend_class_entry *))
{
    zend_object *clone = create(source->ce);
    memcpy(vesk_block<Block>(clone), vesk_block<Block>(source), offsetof(Block, rng));
    zend_objects_clone_members(clone, source);
    return clone;
}

/* Registration: every generator class, in the order it registered, is on
 * one list, which VESK\Engine accepts (with subclasses) and the information
 * page names. */
zend_class_entry *vesk_register_class(const char *name, const zend_function_entry *methods,
                                      zend_object *(*create)(zend_class_entry *), bool serializable);
void vesk_init_handlers(zend_object_handlers *handlers, size_t std_offset, zend_object_clone_obj_t clone);

/* Whether ce is a generator class or derives from one. */
bool vesk_is_generator_class(const zend_class_entry *ce);
/* The generator classes' names, joined by ", " and, before the last, by
 * last_separator. */
zend_string *vesk_generator_names(const char *last_separator);

void vesk_register_rng_interface();
void vesk_register_glibcrand();
void vesk_register_xorshift128plus();
void vesk_register_mt19937();
void vesk_register_python_random();
void vesk_register_numpy_random_state();
void vesk_register_java_random();
void vesk_register_seedrandom();
void vesk_register_dotnet_random();
void vesk_register_lua_random();
void vesk_register_numpy_generator();
#if VESK_RANDOM_ENGINE
void vesk_register_engine();
VESK_API zend_class_entry *ce_VESK_Engine;
#endif

VESK_API zend_class_entry *vesk_ce_VESK_RNGInterface;
VESK_API zend_class_entry *ce_VESK_GLibCRand;
VESK_API zend_class_entry *ce_VESK_MT19937;
VESK_API zend_class_entry *ce_VESK_MT19937PHP;
VESK_API zend_class_entry *ce_VESK_MT19937MB;
VESK_API zend_class_entry *ce_VESK_XorShift128Plus;
VESK_API zend_class_entry *ce_VESK_PythonRandom;
VESK_API zend_class_entry *ce_VESK_NumPyRandomState;
VESK_API zend_class_entry *ce_VESK_JavaRandom;
VESK_API zend_class_entry *ce_VESK_SeedRandom;
VESK_API zend_class_entry *ce_VESK_DotNetRandom;
VESK_API zend_class_entry *ce_VESK_LuaRandom;
VESK_API zend_class_entry *ce_VESK_NumPyGenerator;

/* Permutes an array in place through rng's bounds slot and renumbers it as a
 * packed list. */
void vesk_array_shuffle(vesk_rng *rng, HashTable *ht);

#endif
