/* VESK\Engine: a Random\Engine of the internal kind over a vesk generator.
 * Random\Randomizer calls an internal engine's algorithm in C, and keeps its
 * own copy of the algorithm's table from the moment it is made. So there is
 * one table for every generator: its draw and range go through the record
 * the engine holds to the generator's own raw draw and range slot, and a
 * generator replaced later, of any class, is the one every Randomizer over
 * the engine draws from. */
#include "vesk.h"

#if VESK_RANDOM_ENGINE

#include "zend_exceptions.h"
#include "vesk_arginfo.h"
#include "common/payload.h"

/* What the algorithm works on. */
struct vesk_engine_state {
    vesk_rng *rng; /* the generator's record, or vesk_engine_empty */
    zval generator; /* a counted reference, or undef */
    /* The last range call and how often in a row it gave the same value. */
    zend_long last_min, last_max, last_value;
    uint32_t repeats;
};

/* A working generator gives one value for the same bounds this often in a
 * row with probability below 2^-63; a generator whose constructor never ran
 * does it forever, and the Randomizer's loops that wait for a new value would
 * never end. */
constexpr uint32_t VESK_ENGINE_MAX_REPEATS = 64;

static vesk_random_draw vesk_engine_generate(vesk_engine_state *state)
{
    return state->rng->raw(state->rng);
}

/* The record's range slot, stopping a generator stuck on one value. */
static zend_long vesk_engine_range(vesk_engine_state *state, zend_long min, zend_long max)
{
    zend_long value = state->rng->range(state->rng, min, max);
    if (value != state->last_value || min != state->last_min || max != state->last_max || min == max) {
        state->last_min = min;
        state->last_max = max;
        state->last_value = value;
        state->repeats = 0;
    } else if (++state->repeats == VESK_ENGINE_MAX_REPEATS - 1 && !EG(exception)) {
        state->repeats = 0;
        zend_throw_error(random_ce_Random_BrokenRandomEngineError,
                         "The generator returned the same value in %u draws in a row; is it seeded?",
                         VESK_ENGINE_MAX_REPEATS);
    }
    return value;
}

static constexpr const php_random_algo *vesk_engine_algo =
    &vesk_random_algo<vesk_engine_state, vesk_engine_generate, vesk_engine_range>::algo;

zend_class_entry *ce_VESK_Engine = nullptr;

static zend_object_handlers vesk_engine_handlers;

struct vesk_engine {
    vesk_engine_state state;
    vesk_random_status status;
    php_random_engine engine; /* the algorithm and its state, then std */
};

static_assert(offsetof(php_random_engine, std) + sizeof(zend_object) == sizeof(php_random_engine),
              "std must be the last member of php_random_engine");
static_assert(offsetof(vesk_engine, engine) + sizeof(php_random_engine) == sizeof(vesk_engine),
              "php_random_engine must be the last member of the block");
static constexpr size_t vesk_engine_std = offsetof(vesk_engine, engine) + offsetof(php_random_engine, std);

static vesk_engine *vesk_engine_of(zend_object *object)
{
    return reinterpret_cast<vesk_engine *>(reinterpret_cast<char *>(object) - vesk_engine_std);
}

static void vesk_engine_throw_empty()
{
    if (!EG(exception)) {
        zend_throw_error(nullptr, "This VESK\\Engine has no generator: it was never constructed or its restore failed");
    }
}

/* The record of an engine without a generator (never constructed, or its
 * restore failed): every draw throws. A failed draw still reports a full
 * size, so that a caller collecting bytes ends at its exception check. */
static uint32_t vesk_engine_empty_next32(vesk_rng *)
{
    vesk_engine_throw_empty();
    return 0;
}

static int64_t vesk_engine_empty_range(vesk_rng *, int64_t min, int64_t)
{
    vesk_engine_throw_empty();
    return min;
}

static vesk_random_draw vesk_engine_empty_raw(vesk_rng *rng)
{
    return {rng->next32(rng), 8};
}

static vesk_rng vesk_engine_empty = {vesk_engine_empty_next32, vesk_engine_empty_range, nullptr,
                                     vesk_engine_empty_raw, nullptr, nullptr, false};

static bool vesk_engine_accepts(const zval *value)
{
    return Z_TYPE_P(value) == IS_OBJECT && vesk_is_generator_class(Z_OBJCE_P(value));
}

/* Takes a counted reference to generator, releasing the one held before. */
static void vesk_engine_hold(vesk_engine *e, zend_object *generator)
{
    zval released = e->state.generator;
    GC_ADDREF(generator);
    ZVAL_OBJ(&e->state.generator, generator);
    e->state.rng = vesk_rng_of(generator);
    zval_ptr_dtor(&released);
}

static zend_object *vesk_engine_create(zend_class_entry *ce)
{
    auto *e = static_cast<vesk_engine *>(ecalloc(1, sizeof(vesk_engine) + zend_object_properties_size(ce)));
    ZVAL_UNDEF(&e->state.generator);
    e->state.rng = &vesk_engine_empty;
    vesk_random_engine_link(&e->engine, &e->status, vesk_engine_algo, &e->state);
    zend_object_std_init(&e->engine.std, ce);
    object_properties_init(&e->engine.std, ce);
    e->engine.std.handlers = &vesk_engine_handlers;
    return &e->engine.std;
}

static void vesk_engine_free(zend_object *object)
{
    vesk_engine *e = vesk_engine_of(object);
    e->state.rng = &vesk_engine_empty;
    zval_ptr_dtor(&e->state.generator);
    ZVAL_UNDEF(&e->state.generator);
    zend_object_std_dtor(object);
}

/* Whether the code cloning an engine could clone its generator itself: a
 * __clone() that is not public there is refused with the engine's own
 * error for `clone`. */
static bool vesk_engine_may_clone(const zend_object *generator)
{
    zend_function *clone = generator->ce->clone;
    if (!clone || (clone->common.fn_flags & ZEND_ACC_PUBLIC)) {
        return true;
    }
    zend_class_entry *scope = zend_get_executed_scope();
    if (clone->common.scope == scope ||
        (!(clone->common.fn_flags & ZEND_ACC_PRIVATE) &&
         zend_check_protected(zend_get_function_root_class(clone), scope))) {
        return true;
    }
    zend_throw_error(nullptr, "Call to %s %s::__clone() from %s%s",
                     (clone->common.fn_flags & ZEND_ACC_PRIVATE) ? "private" : "protected",
                     ZSTR_VAL(clone->common.scope->name), scope ? "scope " : "global scope",
                     scope ? ZSTR_VAL(scope->name) : "");
    return false;
}

/* An independent engine over a clone of the generator, made by the
 * generator's class as `clone` would make it. The copy's __clone() may give
 * the source engine another generator: the one being cloned is held until
 * the clone is made. */
static zend_object *vesk_engine_clone(zend_object *source)
{
    zend_object *clone = vesk_engine_create(source->ce);
    zend_objects_clone_members(clone, source);
    vesk_engine *from = vesk_engine_of(source);
    if (Z_ISUNDEF(from->state.generator)) {
        return clone;
    }
    zend_object *generator = Z_OBJ(from->state.generator);
    GC_ADDREF(generator);
    if (vesk_engine_may_clone(generator)) {
        zend_object *copy = generator->handlers->clone_obj(generator);
        vesk_engine_hold(vesk_engine_of(clone), copy);
        OBJ_RELEASE(copy);
    }
    OBJ_RELEASE(generator);
    return clone;
}

#if VESK_CLONE_WITH
/* clone($engine, [...]): an engine has no properties, so any given are
 * refused before anything is cloned. */
static zend_object *vesk_engine_clone_with(zend_object *source, const zend_class_entry *, const HashTable *properties)
{
    zend_string *name;
    zend_ulong index;
    ZEND_HASH_FOREACH_KEY(const_cast<HashTable *>(properties), index, name) {
        if (name) {
            zend_throw_error(nullptr, "VESK\\Engine has no properties: a clone of it cannot set \"%s\"",
                             ZSTR_VAL(name));
        } else {
            zend_throw_error(nullptr, "VESK\\Engine has no properties: a clone of it cannot set \"" ZEND_ULONG_FMT "\"",
                             index);
        }
        return nullptr;
    } ZEND_HASH_FOREACH_END();
    return vesk_engine_clone(source);
}
#endif

/* The generator, for the cycle collector. */
static HashTable *vesk_engine_get_gc(zend_object *object, zval **table, int *n)
{
    vesk_engine *e = vesk_engine_of(object);
    *table = &e->state.generator;
    *n = Z_ISUNDEF(e->state.generator) ? 0 : 1;
    return object->properties;
}

static ZEND_METHOD(VESK_Engine, __construct)
{
    zval *rng;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(rng)
    ZEND_PARSE_PARAMETERS_END();

    if (!vesk_engine_accepts(rng)) {
        zend_string *names = vesk_generator_names(" or ");
        zend_argument_type_error(1, "must be a %s, or of a class derived from one of them, %s given", ZSTR_VAL(names),
                                 Z_TYPE_P(rng) == IS_OBJECT ? ZSTR_VAL(Z_OBJCE_P(rng)->name) : zend_zval_type_name(rng));
        zend_string_release(names);
        RETURN_THROWS();
    }
    vesk_engine_hold(vesk_engine_of(Z_OBJ_P(ZEND_THIS)), Z_OBJ_P(rng));
}

static ZEND_METHOD(VESK_Engine, generate)
{
    ZEND_PARSE_PARAMETERS_NONE();

    vesk_engine_state *state = &vesk_engine_of(Z_OBJ_P(ZEND_THIS))->state;
    vesk_random_draw draw = vesk_engine_generate(state);
    if (EG(exception)) {
        RETURN_THROWS();
    }
    zend_string *bytes = zend_string_alloc(draw.size, 0);
    for (size_t i = 0; i < draw.size; i++) {
        ZSTR_VAL(bytes)[i] = static_cast<char>(draw.value >> (8 * i));
    }
    ZSTR_VAL(bytes)[draw.size] = '\0';
    RETURN_NEW_STR(bytes);
}

/* [0 => the generator]. */
static ZEND_METHOD(VESK_Engine, __serialize)
{
    ZEND_PARSE_PARAMETERS_NONE();

    vesk_engine *e = vesk_engine_of(Z_OBJ_P(ZEND_THIS));
    if (Z_ISUNDEF(e->state.generator)) {
        vesk_engine_throw_empty();
        RETURN_THROWS();
    }
    array_init_size(return_value, 1);
    Z_ADDREF(e->state.generator);
    zend_hash_next_index_insert_new(Z_ARRVAL_P(return_value), &e->state.generator);
}

/* Exactly what __serialize() returns, or an exception and no change. */
static ZEND_METHOD(VESK_Engine, __unserialize)
{
    HashTable *data;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ARRAY_HT(data)
    ZEND_PARSE_PARAMETERS_END();

    zval *generator = zend_hash_index_find(data, 0);
    if (generator) {
        ZVAL_DEREF(generator);
    }
    if (!generator || zend_hash_num_elements(data) != 1 || !vesk_engine_accepts(generator)) {
        vesk_throw_invalid_data(Z_OBJ_P(ZEND_THIS));
        RETURN_THROWS();
    }
    vesk_engine_hold(vesk_engine_of(Z_OBJ_P(ZEND_THIS)), Z_OBJ_P(generator));
}

static const zend_function_entry vesk_engine_methods[] = {
    ZEND_ME(VESK_Engine, __construct, arginfo_class_VESK_Engine___construct, ZEND_ACC_PUBLIC)
    ZEND_ME(VESK_Engine, generate, arginfo_class_VESK_Engine_generate, ZEND_ACC_PUBLIC)
    ZEND_ME(VESK_Engine, __serialize, arginfo_class_VESK_Engine___serialize, ZEND_ACC_PUBLIC)
    ZEND_ME(VESK_Engine, __unserialize, arginfo_class_VESK_Engine___unserialize, ZEND_ACC_PUBLIC)
    ZEND_FE_END
};

void vesk_register_engine()
{
    zend_class_entry ce;
    INIT_CLASS_ENTRY(ce, "VESK\\Engine", vesk_engine_methods);
    ce_VESK_Engine = zend_register_internal_class(&ce);
    ce_VESK_Engine->ce_flags |= ZEND_ACC_FINAL | ZEND_ACC_NO_DYNAMIC_PROPERTIES;
    zend_class_implements(ce_VESK_Engine, 1, random_ce_Random_Engine);
    ce_VESK_Engine->create_object = vesk_engine_create;

    memcpy(&vesk_engine_handlers, &std_object_handlers, sizeof(zend_object_handlers));
    vesk_engine_handlers.offset = static_cast<int>(vesk_engine_std);
    vesk_engine_handlers.free_obj = vesk_engine_free;
    vesk_engine_handlers.clone_obj = vesk_engine_clone;
#if VESK_CLONE_WITH
    vesk_engine_handlers.clone_obj_with = vesk_engine_clone_with;
#endif
    vesk_engine_handlers.get_gc = vesk_engine_get_gc;
}

#endif
