/* The state payload: "r:", the state integers and "m:", the property table,
 * each in the engine's serialized form and read back with one parse context;
 * nothing follows the table. A payload is checked whole before anything of
 * it is stored. */
#include "common/payload.h"
#include "common/parser_reports.h"

#include "zend_exceptions.h"
#include "zend_execute.h"
#include "zend_smart_str.h"
extern "C" {
#include "ext/standard/php_var.h"
}

/* Saves the state, giving how many integers it has, or throws where it is
 * one no restore takes, the state of an object whose constructor never ran,
 * and gives 0. */
static uint32_t save(zend_object *object, const vesk_state_codec &codec, zend_long *values)
{
    ZEND_ASSERT(codec.count + codec.optional <= VESK_STATE_MAX);
    uint32_t n = codec.save(object, values);
    if (codec.reaches && !codec.reaches(values)) {
        zend_throw_exception_ex(nullptr, 0, "Serialization of an unseeded %s is not allowed", ZSTR_VAL(object->ce->name));
        return 0;
    }
    return n;
}

/* Whether a state of n integers has the integers of a state of the codec. */
static bool state_size_fits(const vesk_state_codec &codec, uint32_t n)
{
    return n == codec.count || (codec.optional && n == codec.count + codec.optional);
}

/* Stores an accepted state of n integers and its members, if the state is one
 * the generator reaches and the members fit. */
static bool restore(zend_object *object, const vesk_state_codec &codec, const zend_long *values, uint32_t n,
                    HashTable *members)
{
    if ((codec.reaches && !codec.reaches(values)) || !vesk_load_members(object, members)) {
        return false;
    }
    codec.load(object, values, n);
    return true;
}

void vesk_payload_serialize(INTERNAL_FUNCTION_PARAMETERS, const vesk_state_codec &codec)
{
    ZEND_PARSE_PARAMETERS_NONE();

    zend_object *object = Z_OBJ_P(ZEND_THIS);
    zend_long values[VESK_STATE_MAX];
    uint32_t n = save(object, codec, values);
    if (!n) {
        return;
    }

    php_serialize_data_t var_hash;
    smart_str buf = {};
    PHP_VAR_SERIALIZE_INIT(var_hash);
    smart_str_appendl(&buf, "r:", 2);
    for (uint32_t i = 0; i < n; i++) {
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

void vesk_payload_unserialize(INTERNAL_FUNCTION_PARAMETERS, const vesk_state_codec &codec)
{
    char *payload;
    size_t length;
    if (zend_parse_parameters(ZEND_NUM_ARGS(), "s", &payload, &length) == FAILURE) {
        return;
    }

    /* The payload is a zend_string: the byte at max is its terminating zero,
     * which never matches a marker, so an empty payload fails at offset 0. */
    const auto *start = reinterpret_cast<const unsigned char *>(payload);
    const unsigned char *p = start;
    const unsigned char *max = start + length;
    zend_long values[VESK_STATE_MAX];
    uint32_t n = 0;
    zval *members = nullptr;

    php_unserialize_data_t var_hash;
    PHP_VAR_UNSERIALIZE_INIT(var_hash);
    auto parse = [&] {
        if (*p != 'r' || *++p != ':') {
            return false;
        }
        p++;
        /* The optional integers follow where the next value is one. */
        for (; n < codec.count || (n < codec.count + codec.optional && *p == 'i'); n++) {
            const unsigned char *from = p;
            zval *value = var_tmp_var(&var_hash);
            if (!php_var_unserialize(value, &p, max, &var_hash) || Z_TYPE_P(value) != IS_LONG ||
                !integer_text_fits(from, p) || !codec.accepts(n, Z_LVAL_P(value))) {
                return false;
            }
            values[n] = Z_LVAL_P(value);
        }
        if (!state_size_fits(codec, n) || *p != 'm' || *++p != ':') {
            return false;
        }
        p++;
        members = var_tmp_var(&var_hash);
        return php_var_unserialize(members, &p, max, &var_hash) && Z_TYPE_P(members) == IS_ARRAY && p == max;
    };
    zend_object *object = Z_OBJ_P(ZEND_THIS);
    /* The parser's own reports are dropped: the exception is the one. */
    bool ok = vesk_parse_quietly(parse);
    /* The members live in the context until it is closed, which runs the
     * delayed __wakeup() and __unserialize() of objects among them; one that
     * fails fails the whole payload. */
    zval kept;
    ZVAL_UNDEF(&kept);
    if (ok) {
        ZVAL_COPY(&kept, members);
    }
    PHP_VAR_UNSERIALIZE_DESTROY(var_hash);
    ok = ok && !EG(exception) && restore(object, codec, values, n, Z_ARRVAL(kept));
    zval_ptr_dtor(&kept);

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
    uint32_t n = save(object, codec, values);
    if (!n) {
        return;
    }

    array_init_size(return_value, 2);
    zval members, state;
    ZVAL_ARR(&members, zend_array_dup(vesk_properties(object)));
    zend_hash_next_index_insert_new(Z_ARRVAL_P(return_value), &members);
    array_init_size(&state, n);
    for (uint32_t i = 0; i < n; i++) {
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
              Z_TYPE_P(state) == IS_ARRAY && state_size_fits(codec, zend_hash_num_elements(Z_ARRVAL_P(state)));
    uint32_t n = ok ? zend_hash_num_elements(Z_ARRVAL_P(state)) : 0;
    zend_long values[VESK_STATE_MAX];
    for (uint32_t i = 0; ok && i < n; i++) {
        zval *value = zend_hash_index_find(Z_ARRVAL_P(state), i);
        ok = value && Z_TYPE_P(value) == IS_LONG && codec.accepts(i, Z_LVAL_P(value));
        if (ok) {
            values[i] = Z_LVAL_P(value);
        }
    }
    if (!ok || !restore(object, codec, values, n, Z_ARRVAL_P(members))) {
        vesk_throw_invalid_data(object);
    }
}
