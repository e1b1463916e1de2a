/* Differences between the engine versions vesk builds against: PHP 7.4 and
 * every 8.x from 8.0 to 8.6 (tested on 7.4, 8.2, 8.4, 8.5 and 8.6).
 * Everything that depends on PHP_VERSION_ID lives here. */
#ifndef VESK_COMPAT_H
#define VESK_COMPAT_H

#include "php.h"
#include "zend_exceptions.h"
#include "zend_execute.h"

#include "rng.h"

/* Argument information written for PHP 8 also compiles for 7.4, which has
 * neither default values nor union types in it (nor mixed): a parameter of a union type
 * is untyped there. Nor does it declare return types there: 7.4's weak-mode
 * argument errors return null, which a debug engine rejects for a declared
 * type. */
#if PHP_VERSION_ID < 80000
#define ZEND_ARG_INFO_WITH_DEFAULT_VALUE(pass_by_ref, name, default_value) ZEND_ARG_INFO(pass_by_ref, name)
#define ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(pass_by_ref, name, type_hint, allow_null, default_value) \
    ZEND_ARG_TYPE_INFO(pass_by_ref, name, type_hint, allow_null)
#define ZEND_ARG_TYPE_MASK(pass_by_ref, name, type_mask, default_value) ZEND_ARG_INFO(pass_by_ref, name)
#undef ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX
#define ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(name, return_reference, required_num_args, type, allow_null) \
    ZEND_BEGIN_ARG_INFO_EX(name, 0, return_reference, required_num_args)
#define ZEND_BEGIN_ARG_WITH_RETURN_TYPE_MASK_EX(name, return_reference, required_num_args, type) \
    ZEND_BEGIN_ARG_INFO_EX(name, 0, return_reference, required_num_args)
#endif

/* Nullable arguments, whose parsing macros PHP 8 names; 7.4 has their
 * general forms. */
#ifndef Z_PARAM_LONG_OR_NULL
#define Z_PARAM_LONG_OR_NULL(dest, is_null) Z_PARAM_LONG_EX(dest, is_null, 1, 0)
#endif
#ifndef Z_PARAM_DOUBLE_OR_NULL
#define Z_PARAM_DOUBLE_OR_NULL(dest, is_null) Z_PARAM_DOUBLE_EX(dest, is_null, 1, 0)
#endif
#ifndef Z_PARAM_ARRAY_HT_OR_NULL
#define Z_PARAM_ARRAY_HT_OR_NULL(dest) Z_PARAM_ARRAY_HT_EX(dest, 1, 0)
#endif

/* next() and next64() take no arguments. PHP 8 requires a function to reject
 * arguments its argument information does not declare (a debug engine stops
 * with "Arginfo / zpp mismatch"); 7.4 lets them pass unread. */
#if PHP_VERSION_ID >= 80000
#define VESK_PARSE_NO_ARGUMENTS() ZEND_PARSE_PARAMETERS_NONE()
#else
#define VESK_PARSE_NO_ARGUMENTS()
#endif

/* An argument whose value is out of range: PHP 8 throws ValueError; 7.4,
 * which has no such class, warns as its own functions do there, and the
 * call returns null. Either way the method returns. */
#if PHP_VERSION_ID >= 80000
#define VESK_ARGUMENT_VALUE_ERROR(num, name, message) \
    do {                                              \
        zend_argument_value_error(num, message);      \
        RETURN_THROWS();                              \
    } while (0)
#else
#define VESK_ARGUMENT_VALUE_ERROR(num, name, message)                                         \
    do {                                                                                  \
        php_error_docref(nullptr, E_WARNING, "Argument #%d ($%s) " message, num, name);     \
        RETURN_NULL();                                                                    \
    } while (0)
#endif

/* The same for an argument that one of a method's forms names otherwise than
 * its argument information (next($maxValue) of next($minValue, $maxValue)):
 * "METHOD(): Argument #NUM ($NAME) MESSAGE". */
ZEND_COLD inline void vesk_argument_value_error(uint32_t num, const char *name, const char *message)
{
#if PHP_VERSION_ID >= 80000
    zend_string *method = get_active_function_or_method_name();
    zend_value_error("%s(): Argument #%u ($%s) %s", ZSTR_VAL(method), num, name, message);
    zend_string_release(method);
#else
    php_error_docref(nullptr, E_WARNING, "Argument #%u ($%s) %s", num, name, message);
#endif
}

/* A value that a method of another language's API refuses, with that
 * language's message: PHP 8 throws ValueError; 7.4, which has no such class,
 * warns as its own functions do there. The method then returns, its result
 * left null. */
ZEND_COLD inline void vesk_value_error(const char *format, ...) ZEND_ATTRIBUTE_FORMAT(printf, 1, 2);
ZEND_COLD inline void vesk_value_error(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    zend_string *message = zend_vstrpprintf(0, format, args);
    va_end(args);
#if PHP_VERSION_ID >= 80000
    zend_throw_exception(zend_ce_value_error, ZSTR_VAL(message), 0);
#else
    php_error_docref(nullptr, E_WARNING, "%s", ZSTR_VAL(message));
#endif
    zend_string_release(message);
}

/* A value of a type such a method does not take: TypeError on PHP 8; on 7.4
 * as its parameter parsing reports it, a warning in weak mode, a TypeError
 * under strict_types. The method then returns, its result left null. */
ZEND_COLD inline void vesk_type_error(const char *format, ...) ZEND_ATTRIBUTE_FORMAT(printf, 1, 2);
ZEND_COLD inline void vesk_type_error(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    zend_string *message = zend_vstrpprintf(0, format, args);
    va_end(args);
#if PHP_VERSION_ID < 80000
    if (!ZEND_ARG_USES_STRICT_TYPES()) {
        php_error_docref(nullptr, E_WARNING, "%s", ZSTR_VAL(message));
        zend_string_release(message);
        return;
    }
#endif
    zend_throw_exception(zend_ce_type_error, ZSTR_VAL(message), 0);
    zend_string_release(message);
}

/* A part of an argument refused, in the engine's words for an argument,
 * "Argument #N ($name) MESSAGE": PHP 8 throws ValueError, or TypeError where
 * type, after the method's name; 7.4 warns as its own functions do there, a
 * type refused under strict_types being a TypeError. The method then
 * returns, its result left null. */
ZEND_COLD inline void vesk_argument_error(bool type, uint32_t num, const char *name, const char *format, ...)
    ZEND_ATTRIBUTE_FORMAT(printf, 4, 5);
ZEND_COLD inline void vesk_argument_error(bool type, uint32_t num, const char *name, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    zend_string *message = zend_vstrpprintf(0, format, args);
    va_end(args);
#if PHP_VERSION_ID >= 80000
    (void)name;
    if (type) {
        zend_argument_type_error(num, "%s", ZSTR_VAL(message));
    } else {
        zend_argument_value_error(num, "%s", ZSTR_VAL(message));
    }
#else
    if (type && ZEND_ARG_USES_STRICT_TYPES()) {
        const char *space;
        const char *class_name = get_active_class_name(&space);
        zend_type_error("%s%s%s(): Argument #%u ($%s) %s", class_name, space, get_active_function_name(), num, name,
                        ZSTR_VAL(message));
    } else {
        php_error_docref(nullptr, E_WARNING, "Argument #%u ($%s) %s", num, name, ZSTR_VAL(message));
    }
#endif
    zend_string_release(message);
}

/* An arithmetic error of another language's API, of a class PHP has too (ce:
 * DivisionByZeroError, ArithmeticError), with that language's message: PHP 8
 * throws it; 7.4 warns, as its own division by zero does there. The method
 * then returns, its result left null. */
ZEND_COLD inline void vesk_arithmetic_error(zend_class_entry *ce, const char *message)
{
#if PHP_VERSION_ID >= 80000
    zend_throw_exception(ce, message, 0);
#else
    (void)ce;
    php_error_docref(nullptr, E_WARNING, "%s", message);
#endif
}

/* A constructor that cannot seed throws on every version, so that no object
 * that cannot draw is handed out (one whose constructor never runs is
 * another matter). Every constructor parses its arguments with
 * VESK_SEED_PARAMETERS_START and reports a seed it refuses with
 * vesk_seed_type_error() or vesk_seed_value_error(). PHP 8 throws for each:
 * ArgumentCountError, TypeError, ValueError. 7.4's parsing throws the first
 * two, in its own wording, when asked to (ZEND_PARSE_PARAMS_THROW); for a
 * value outside the class's seeds 7.4, which has no ValueError, throws its
 * PHP 8 parent, Error, with the same message, so that `catch (\Error $e)`
 * holds on both. */
#if PHP_VERSION_ID >= 80000
#define VESK_SEED_PARAMETERS_START(min_num_args, max_num_args) ZEND_PARSE_PARAMETERS_START(min_num_args, max_num_args)
#else
#define VESK_SEED_PARAMETERS_START(min_num_args, max_num_args) \
    ZEND_PARSE_PARAMETERS_START_EX(ZEND_PARSE_PARAMS_THROW, min_num_args, max_num_args)
#endif

/* A seed of a type the constructor does not take, int (and string where
 * with_string), which it takes as it is, without conversions. */
inline void vesk_seed_type_error(zval *seed, bool with_string)
{
#if PHP_VERSION_ID >= 80000
    zend_wrong_parameter_type_error(1, with_string ? Z_EXPECTED_STRING_OR_LONG : Z_EXPECTED_LONG, seed);
#else
    if (with_string) {
        zend_wrong_parameter_class_exception(1, const_cast<char *>("string or int"), seed);
    } else {
        zend_wrong_parameter_type_exception(1, Z_EXPECTED_LONG, seed);
    }
#endif
}

/* The same refusal from a method that seeds an object again (seed()): it
 * reports as methods do, on 7.4 the engine's warning in weak mode. */
inline void vesk_reseed_type_error(zval *seed, bool with_string)
{
#if PHP_VERSION_ID >= 80000
    zend_wrong_parameter_type_error(1, with_string ? Z_EXPECTED_STRING_OR_LONG : Z_EXPECTED_LONG, seed);
#else
    if (with_string) {
        zend_wrong_parameter_class_error(1, const_cast<char *>("string or int"), seed);
    } else {
        zend_wrong_parameter_type_error(1, Z_EXPECTED_LONG, seed);
    }
#endif
}

/* A seed neither int nor array, and an entry of an array seed that is no
 * int, where the constructor takes an int or a list of ints. */
inline void vesk_seed_array_type_error(zval *seed)
{
#if PHP_VERSION_ID >= 80000
    zend_argument_type_error(1, "must be of type array|int, %s given", zend_zval_type_name(seed));
#else
    zend_wrong_parameter_class_exception(1, const_cast<char *>("array or int"), seed);
#endif
}

inline void vesk_seed_entry_type_error(zval *entry)
{
#if PHP_VERSION_ID >= 80000
    zend_argument_type_error(1, "must be a list of ints, %s found in it", zend_zval_type_name(entry));
#else
    const char *space;
    const char *class_name = get_active_class_name(&space);
    zend_throw_exception_ex(zend_ce_type_error, 0, "%s%s%s() expects parameter 1 to be a list of ints, %s found in it",
                            class_name, space, get_active_function_name(), zend_zval_type_name(entry));
#endif
}

/* A seed of the right type outside the class's seeds: "...::__construct():
 * Argument #1 ($seed) " message. */
inline void vesk_seed_value_error(const char *message)
{
#if PHP_VERSION_ID >= 80000
    zend_argument_value_error(1, "%s", message);
#else
    const char *space;
    const char *class_name = get_active_class_name(&space);
    zend_throw_error(nullptr, "%s%s%s(): Argument #1 ($seed) %s", class_name, space, get_active_function_name(),
                     message);
#endif
}

/* An argument of a type that a method taking an int or an array, as it is,
 * does not take: reported as the engine's parameter parsing reports it
 * (7.4: a warning in weak mode, a TypeError in strict mode). */
inline void vesk_array_or_int_type_error(uint32_t num, zval *arg)
{
#if PHP_VERSION_ID >= 80000
    zend_wrong_parameter_type_error(num, Z_EXPECTED_ARRAY_OR_LONG, arg);
#else
    zend_wrong_parameter_class_error(static_cast<int>(num), const_cast<char *>("array or int"), arg);
#endif
}

/* PHP 7.4 checks the declared parameter types of an internal method before
 * each call, and the method's parameter parsing checks them again. Without
 * the flag the types stay in the argument information, for reflection, and
 * parsing alone checks them, reporting as 7.4's own functions do: a warning
 * and null in weak mode, a TypeError in strict mode. PHP 8 makes no such
 * check for internal functions. */
inline void vesk_parsing_checks_types(zend_class_entry *ce)
{
#if PHP_VERSION_ID < 80000
    zval *entry;
    ZEND_HASH_FOREACH_VAL(&ce->function_table, entry) {
        static_cast<zend_function *>(Z_PTR_P(entry))->common.fn_flags &= ~ZEND_ACC_HAS_TYPE_HINTS;
    } ZEND_HASH_FOREACH_END();
#else
    (void)ce;
#endif
}

/* The clone handler takes the object itself from PHP 8.0, a zval before. */
#if PHP_VERSION_ID >= 80000
using vesk_clone_arg = zend_object *;
inline zend_object *vesk_clone_source(zend_object *object) { return object; }
inline HashTable *vesk_properties(zend_object *object) { return zend_std_get_properties(object); }
#else
using vesk_clone_arg = zval *;
inline zend_object *vesk_clone_source(zval *object) { return Z_OBJ_P(object); }
inline HashTable *vesk_properties(zend_object *object)
{
    zval value;
    ZVAL_OBJ(&value, object);
    return zend_std_get_properties(&value);
}
#endif

/* Declared properties: readonly ones from PHP 8.1, and from 8.4 virtual
 * ones, which have no slot, as static ones have none in the object. */
inline bool vesk_property_has_slot(const zend_property_info *info)
{
#ifdef ZEND_ACC_VIRTUAL
    return !(info->flags & (ZEND_ACC_STATIC | ZEND_ACC_VIRTUAL));
#else
    return !(info->flags & ZEND_ACC_STATIC);
#endif
}

#if PHP_VERSION_ID >= 80100
inline bool vesk_property_readonly(const zend_property_info *info) { return info->flags & ZEND_ACC_READONLY; }
inline void vesk_readonly_error(zend_property_info *info) { zend_readonly_property_modification_error(info); }
#else
inline bool vesk_property_readonly(const zend_property_info *) { return false; }
inline void vesk_readonly_error(zend_property_info *) {}
#endif

/* The engine's error callback, which reports what no user error handler
 * took (zend_error_cb): its parameters, a call of another callback with
 * them, and the report raised again through zend_error(), which offers it
 * to the user's handler first. The file is a zend_string from 8.1; before 8.0
 * the message comes as a format and its arguments. */
#if PHP_VERSION_ID >= 80000
#if PHP_VERSION_ID >= 80100
using vesk_error_file = zend_string *;
#else
using vesk_error_file = const char *;
#endif
#define VESK_ERROR_CB_PARAMETERS int type, vesk_error_file file, const uint32_t line, zend_string *message
#define VESK_ERROR_CB_ARGUMENTS type, file, line, message
inline void vesk_error_raise_again(VESK_ERROR_CB_PARAMETERS)
{
#if PHP_VERSION_ID >= 80100
    zend_error_zstr_at(type, file, line, message);
#else
    zend_error_at(type, file, line, "%s", ZSTR_VAL(message));
#endif
}
#else
#define VESK_ERROR_CB_PARAMETERS int type, const char *file, const uint32_t line, const char *format, va_list args
#define VESK_ERROR_CB_ARGUMENTS type, file, line, format, args
inline void vesk_error_raise_again(VESK_ERROR_CB_PARAMETERS)
{
    zend_string *message = zend_vstrpprintf(0, format, args);
    zend_error_at(type, file, line, "%s", ZSTR_VAL(message));
    zend_string_release(message);
}
#endif

/* PHP 8.5 clones with properties, clone($object, [...]), through the
 * clone_obj_with handler; the standard one clones, then sets them. */
#if PHP_VERSION_ID >= 80500
#define VESK_CLONE_WITH 1
#else
#define VESK_CLONE_WITH 0
#endif

/* PHP 8.2 deprecates dynamic properties unless a class allows them; the
 * properties of a generator belong to its stored state. */
#ifdef ZEND_ACC_ALLOW_DYNAMIC_PROPERTIES
constexpr uint32_t VESK_CLASS_FLAGS = ZEND_ACC_ALLOW_DYNAMIC_PROPERTIES;
#else
constexpr uint32_t VESK_CLASS_FLAGS = 0;
#endif

/* A Serializable class: PHP 8.1 deprecates one without __serialize() and
 * __unserialize(). Before 8.1 serialize() keeps writing the C: envelope,
 * which __serialize() would replace; __unserialize() changes no output, and
 * from 7.4 on it lets unserialize() read the O: form that 8.1 and later
 * write. */
#if PHP_VERSION_ID >= 80100
#define VESK_SERIALIZABLE_HAS_SERIALIZE 1
#else
#define VESK_SERIALIZABLE_HAS_SERIALIZE 0
#endif

/* Array slots. Up to 8.1 every array stores Buckets (value, h, key); from 8.2
 * a packed array stores bare zvals whose key is their slot number. The array
 * algorithms are written once, over either slot type. */
inline zval *vesk_slot_value(Bucket *slot) { return &slot->val; }
inline zval *vesk_slot_value(zval *slot) { return slot; }

inline void vesk_slot_key(const Bucket *slot, uint32_t, zval *key)
{
    if (slot->key) {
        ZVAL_STR_COPY(key, slot->key);
    } else {
        ZVAL_LONG(key, static_cast<zend_long>(slot->h));
    }
}
inline void vesk_slot_key(const zval *, uint32_t index, zval *key) { ZVAL_LONG(key, index); }

/* Gives a slot the integer key index, releasing a string key. */
inline void vesk_slot_renumber(Bucket *slot, uint32_t index)
{
    if (slot->key) {
        zend_string_release(slot->key);
        slot->key = nullptr;
    }
    slot->h = index;
}
inline void vesk_slot_renumber(zval *, uint32_t) {}

/* Calls visit(slots) with the array's slot storage as Bucket* or zval*. */
template <typename Visit>
inline void vesk_visit_slots(HashTable *ht, Visit &&visit)
{
#if PHP_VERSION_ID >= 80200
    if (HT_IS_PACKED(ht)) {
        visit(ht->arPacked);
        return;
    }
#endif
    visit(ht->arData);
}

/* Random\Engine (PHP 8.2 and later). A Randomizer over an engine of an
 * internal class reads the algorithm and its state from the engine's
 * php_random_engine, just before std, and calls the algorithm directly.
 * Up to 8.3 the algorithm takes a php_random_status, whose state member
 * points at the algorithm's own state, and leaves the size of each draw in
 * it; from 8.4 it takes the state itself and returns value and size together
 * (php_random_result), and php_random_engine holds both as one
 * php_random_algo_with_state. vesk writes an algorithm once, as a draw and a
 * range over its own state, and vesk_random_algo turns them into the
 * engine's table. */
#if PHP_VERSION_ID >= 80200
#define VESK_RANDOM_ENGINE 1
extern "C" {
#include "ext/random/php_random.h"
}

#if PHP_VERSION_ID >= 80400
/* Nothing besides the state is handed to the algorithm. */
struct vesk_random_status {};

inline void vesk_random_engine_link(php_random_engine *engine, vesk_random_status *, const php_random_algo *algo,
                                    void *state)
{
    engine->engine.algo = algo;
    engine->engine.state = state;
}

template <typename State, vesk_random_draw (*Generate)(State *), zend_long (*Range)(State *, zend_long, zend_long)>
struct vesk_random_algo {
    static php_random_result generate(void *state)
    {
        vesk_random_draw draw = Generate(static_cast<State *>(state));
        return {draw.value, draw.size};
    }
    static zend_long range(void *state, zend_long min, zend_long max)
    {
        return Range(static_cast<State *>(state), min, max);
    }
    /* Only the engines' own methods save through the table. */
    static bool no_serialize(void *, HashTable *) { return false; }
    static constexpr php_random_algo algo = {sizeof(State), generate, range, no_serialize, no_serialize};
};
#else
/* The status the algorithm is handed; its state member points at State. */
using vesk_random_status = php_random_status;

inline void vesk_random_engine_link(php_random_engine *engine, vesk_random_status *status,
                                    const php_random_algo *algo, void *state)
{
    status->last_generated_size = 0;
    status->state = state;
    engine->algo = algo;
    engine->status = status;
}

template <typename State, vesk_random_draw (*Generate)(State *), zend_long (*Range)(State *, zend_long, zend_long)>
struct vesk_random_algo {
    static uint64_t generate(php_random_status *status)
    {
        vesk_random_draw draw = Generate(static_cast<State *>(status->state));
        status->last_generated_size = draw.size;
        return draw.value;
    }
    static zend_long range(php_random_status *status, zend_long min, zend_long max)
    {
        return Range(static_cast<State *>(status->state), min, max);
    }
    static bool no_serialize(php_random_status *, HashTable *) { return false; }
    /* generate_size: the widest draw; each draw reports its own size. */
    static constexpr php_random_algo algo = {sizeof(uint64_t), sizeof(State), nullptr, generate, range,
                                             no_serialize, no_serialize};
};
#endif
#else
#define VESK_RANDOM_ENGINE 0
#endif

#endif
