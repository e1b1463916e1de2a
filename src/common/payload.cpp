/* The state payload: "r:", the state integers and "m:", the property table,
 * each in the engine's serialized form and read back with one parse context.
 * A payload is checked whole before anything of it is stored. */
#include "common/payload.h"

#include "zend_exceptions.h"
#include "zend_execute.h"
#include "zend_smart_str.h"
extern "C" {
#include "ext/standard/php_var.h"
}

/* A name that starts with a zero byte is mangled: "\0", a class name or "*",
 * "\0", a property name, each part of at least one byte. The engine would
 * complain about any other each time it met it. */
static bool mangled_name_ok(const zend_string *name)
{
    size_t length = ZSTR_LEN(name);
    return length >= 3 && ZSTR_VAL(name)[1] != '\0' && memchr(ZSTR_VAL(name) + 2, '\0', length - 3) != nullptr;
}

/* Loading members writes property slots directly, so they are checked first:
 * a mangled name must be well formed, and a member for a typed property,
 * private ones of ancestors included, must suit its type. A type check leaves
 * its TypeError pending. */
static bool members_fit(zend_object *object, HashTable *members)
{
    zend_string *name;
    ZEND_HASH_FOREACH_STR_KEY(members, name) {
        if (name && ZSTR_LEN(name) > 0 && ZSTR_VAL(name)[0] == '\0' && !mangled_name_ok(name)) {
            return false;
        }
    } ZEND_HASH_FOREACH_END();

    for (zend_class_entry *ce = object->ce; ce; ce = ce->parent) {
        void *entry;
        ZEND_HASH_FOREACH_PTR(&ce->properties_info, entry) {
            auto *info = static_cast<zend_property_info *>(entry);
            if ((info->flags & ZEND_ACC_STATIC) || !ZEND_TYPE_IS_SET(info->type)) {
                continue;
            }
            zval *value = zend_hash_find(members, info->name);
            if (!value) {
                continue;
            }
            if (Z_ISREF_P(value)) {
                /* Other members may hold the same reference: its value must
                 * suit the type as it stands, without the conversion of an
                 * integer to a float that the check would make. */
                zval copy;
                ZVAL_COPY(&copy, Z_REFVAL_P(value));
                bool fits = zend_verify_prop_assignable_by_ref(info, &copy, 1);
                bool converted = fits && Z_TYPE(copy) != Z_TYPE_P(Z_REFVAL_P(value));
                zval_ptr_dtor(&copy);
                if (converted) {
                    zend_type_error("Cannot restore a reference to %s into property %s::$%s of type float",
                                    zend_zval_type_name(Z_REFVAL_P(value)), ZSTR_VAL(info->ce->name),
                                    zend_get_unmangled_property_name(info->name));
                }
                if (!fits || converted) {
                    return false;
                }
            } else if (!zend_verify_prop_assignable_by_ref(info, value, 1)) {
                return false;
            }
        } ZEND_HASH_FOREACH_END();
    }
    return true;
}

/* The members as a property table, whose keys are strings only: an integer
 * key loaded as it is would make the table packed, which the engine's
 * property code does not expect. */
static void members_as_properties(zval *members, zval *properties)
{
    zend_string *name;
    ZEND_HASH_FOREACH_STR_KEY(Z_ARRVAL_P(members), name) {
        if (!name) {
            ZVAL_ARR(properties, zend_symtable_to_proptable(Z_ARRVAL_P(members)));
            return;
        }
    } ZEND_HASH_FOREACH_END();
    ZVAL_COPY(properties, members);
}

/* A reference held by a typed property knows that property, which checks
 * every value assigned through the reference. Loading replaces slots, so the
 * properties let go of the references they hold before it and take hold of
 * those they hold after it, as the engine's assignments do. */
static void bind_typed_references(zend_object *object, bool bind)
{
    for (int i = 0; i < object->ce->default_properties_count; i++) {
        zval *slot = OBJ_PROP_NUM(object, i);
        zend_property_info *info = Z_ISREF_P(slot) ? zend_get_typed_property_info_for_slot(object, slot) : nullptr;
        if (!info) {
            continue;
        }
        if (bind) {
            ZEND_REF_ADD_TYPE_SOURCE(Z_REF_P(slot), info);
        } else {
            ZEND_REF_DEL_TYPE_SOURCE(Z_REF_P(slot), info);
        }
    }
}

/* Stores an accepted state and its properties, if the properties fit. */
static bool restore(zend_object *object, const vesk_state_codec &codec, const zend_long *values, zval *properties)
{
    if (!members_fit(object, Z_ARRVAL_P(properties))) {
        return false;
    }
    codec.load(object, values);
    bind_typed_references(object, false);
    object_properties_load(object, Z_ARRVAL_P(properties));
    bind_typed_references(object, true);
    return true;
}

void vesk_payload_serialize(INTERNAL_FUNCTION_PARAMETERS, const vesk_state_codec &codec)
{
    ZEND_PARSE_PARAMETERS_NONE();

    zend_object *object = Z_OBJ_P(ZEND_THIS);
    zend_long values[VESK_STATE_MAX];
    codec.save(object, values);

    php_serialize_data_t var_hash;
    smart_str buf = {};
    PHP_VAR_SERIALIZE_INIT(var_hash);
    smart_str_appendl(&buf, "r:", 2);
    for (uint32_t i = 0; i < codec.count; i++) {
        zval value;
        ZVAL_LONG(&value, values[i]);
        php_var_serialize(&buf, &value, &var_hash);
    }
    smart_str_appendl(&buf, "m:", 2);
    zval members;
    ZVAL_ARR(&members, zend_array_dup(vesk_properties(object)));
    php_var_serialize(&buf, &members, &var_hash);
    zval_ptr_dtor(&members);
    PHP_VAR_SERIALIZE_DESTROY(var_hash);

    RETURN_STR(smart_str_extract(&buf));
}

/* Whether the decimal integer the engine's parser read from [from, to), the
 * bytes of "i:...;", is within range: out-of-range text is clamped there. */
static bool integer_text_fits(const unsigned char *from, const unsigned char *to)
{
    const unsigned char *digits = from + 2;
    const unsigned char *end = to - 1;
    bool negative = digits < end && *digits == '-';
    if (digits < end && (*digits == '-' || *digits == '+')) {
        digits++;
    }
    while (digits + 1 < end && *digits == '0') {
        digits++;
    }
    const char *limit = negative ? "9223372036854775808" : "9223372036854775807";
    size_t length = static_cast<size_t>(end - digits);
    size_t limit_length = strlen(limit);
    return length < limit_length ||
           (length == limit_length && memcmp(digits, limit, limit_length) <= 0);
}

/* The engine's parser reports some malformed data with notices of its own,
 * and PHP 8.4 deprecates formats serialize() no longer writes; the exception
 * thrown afterwards, or the restored state, is the one report. */
struct quiet_parser {
    int saved = EG(error_reporting);
    quiet_parser() { EG(error_reporting) &= ~(E_NOTICE | E_WARNING | E_DEPRECATED); }
    ~quiet_parser() { EG(error_reporting) = saved; }
};

void vesk_payload_unserialize(INTERNAL_FUNCTION_PARAMETERS, const vesk_state_codec &codec)
{
    char *payload;
    size_t length;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "s", &payload, &length) == FAILURE) {
        return;
    }
    if (length == 0) {
        return;
    }

    /* The payload is a zend_string: the byte at max is its terminating zero,
     * which never matches a marker. */
    const auto *start = reinterpret_cast<const unsigned char *>(payload);
    const unsigned char *p = start;
    const unsigned char *max = start + length;
    zend_long values[VESK_STATE_MAX];
    zval *members = nullptr;

    php_unserialize_data_t var_hash;
    PHP_VAR_UNSERIALIZE_INIT(var_hash);
    auto parse = [&] {
        quiet_parser quiet;
        if (*p != 'r' || *++p != ':') {
            return false;
        }
        p++;
        for (uint32_t i = 0; i < codec.count; i++) {
            const unsigned char *from = p;
            zval *value = var_tmp_var(&var_hash);
            if (!php_var_unserialize(value, &p, max, &var_hash) || Z_TYPE_P(value) != IS_LONG ||
                !integer_text_fits(from, p) || !codec.accepts(i, Z_LVAL_P(value))) {
                return false;
            }
            values[i] = Z_LVAL_P(value);
        }
        if (*p != 'm' || *++p != ':') {
            return false;
        }
        p++;
        members = var_tmp_var(&var_hash);
        return php_var_unserialize(members, &p, max, &var_hash) && Z_TYPE_P(members) == IS_ARRAY;
    };
    zend_object *object = Z_OBJ_P(ZEND_THIS);
    zval properties;
    ZVAL_UNDEF(&properties);
    bool ok = parse();
    if (ok) {
        members_as_properties(members, &properties);
    }
    /* Closing the context runs the delayed __wakeup() and __unserialize() of
     * objects among the members; one that fails fails the whole payload. */
    PHP_VAR_UNSERIALIZE_DESTROY(var_hash);
    ok = ok && !EG(exception) && restore(object, codec, values, &properties);
    zval_ptr_dtor(&properties);

    if (!ok) {
        zend_throw_exception_ex(zend_ce_error_exception, 0, "Error at offset %zd of %zd bytes",
                                static_cast<size_t>(p - start), length);
    }
}

/* __serialize(): [0 => a copy of the property table, 1 => the state integers]. */
void vesk_state_serialize(INTERNAL_FUNCTION_PARAMETERS, const vesk_state_codec &codec)
{
    ZEND_PARSE_PARAMETERS_NONE();

    zend_object *object = Z_OBJ_P(ZEND_THIS);
    zend_long values[VESK_STATE_MAX];
    codec.save(object, values);

    array_init_size(return_value, 2);
    zval members, state;
    ZVAL_ARR(&members, zend_array_dup(vesk_properties(object)));
    zend_hash_next_index_insert_new(Z_ARRVAL_P(return_value), &members);
    array_init_size(&state, codec.count);
    for (uint32_t i = 0; i < codec.count; i++) {
        add_next_index_long(&state, values[i]);
    }
    zend_hash_next_index_insert_new(Z_ARRVAL_P(return_value), &state);
}

void vesk_throw_invalid_data(zend_object *object)
{
    zend_throw_exception_ex(zend_ce_error_exception, 0, "Invalid serialization data for %s object",
                            ZSTR_VAL(object->ce->name));
}

/* __unserialize(): exactly what __serialize() returns, or an exception and no
 * change. */
void vesk_state_unserialize(INTERNAL_FUNCTION_PARAMETERS, const vesk_state_codec &codec)
{
    HashTable *data;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ARRAY_HT(data)
    ZEND_PARSE_PARAMETERS_END();

    zend_object *object = Z_OBJ_P(ZEND_THIS);
    zval *members = zend_hash_index_find(data, 0);
    zval *state = zend_hash_index_find(data, 1);
    bool ok = zend_hash_num_elements(data) == 2 && members && Z_TYPE_P(members) == IS_ARRAY && state &&
              Z_TYPE_P(state) == IS_ARRAY && zend_hash_num_elements(Z_ARRVAL_P(state)) == codec.count;
    zend_long values[VESK_STATE_MAX];
    for (uint32_t i = 0; ok && i < codec.count; i++) {
        zval *value = zend_hash_index_find(Z_ARRVAL_P(state), i);
        ok = value && Z_TYPE_P(value) == IS_LONG && codec.accepts(i, Z_LVAL_P(value));
        if (ok) {
            values[i] = Z_LVAL_P(value);
        }
    }
    zval properties;
    ZVAL_UNDEF(&properties);
    if (ok) {
        members_as_properties(members, &properties);
        ok = restore(object, codec, values, &properties);
    }
    if (!ok) {
        vesk_throw_invalid_data(object);
    }
    zval_ptr_dtor(&properties);
}
