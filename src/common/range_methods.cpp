/* strShuffle() of every class, through its record's bounds slot, and the
 * warning of range(). */
#include "common/methods.h"

void vesk_warn_range_order(zend_long min, zend_long max)
{
    php_error_docref(nullptr, E_WARNING, "max(" ZEND_LONG_FMT ") is smaller than min(" ZEND_LONG_FMT ")", max, min);
}

/* Fisher-Yates from the top: bounds n - 1 down to 1. */
ZEND_NAMED_FUNCTION(vesk_method_str_shuffle)
{
    zend_string *input;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_STR(input)
    ZEND_PARSE_PARAMETERS_END();

    size_t n = ZSTR_LEN(input);
    zend_string *out = zend_string_init(ZSTR_VAL(input), n, 0);
    RETVAL_NEW_STR(out);
    if (n < 2) {
        return;
    }
    char *b = ZSTR_VAL(out);
    vesk_fisher_yates(vesk_rng_from_this(execute_data), n, [b](uint64_t i, uint64_t j) {
        char t = b[i];
        b[i] = b[j];
        b[j] = t;
    });
}
