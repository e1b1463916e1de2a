/* A module with one function, vesk_fuzz_replay(TARGET, INPUT), that runs a
 * fuzz target on one input inside the current request: the suite replays the
 * corpus and the regression inputs with it on the sanitizer engine. */
#ifdef HAVE_CONFIG_H
#include "config.h"
#endif

extern "C" {
#include "php.h"
}

#include "targets.h"

#if defined(ZTS) && defined(COMPILE_DL_VESK_FUZZ)
// Picks a fuzz target by name, runs it on the bytes of a PHP string and then collects, the same
// two steps the libFuzzer driver takes for an input. It starts and ends no request and catches no
// bailout, so a fatal error in a target ends the calling script's request.
ZEND_TSRMLS_CACHE_DEFINE()
#endif

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_vesk_fuzz_replay, 0, 2, IS_VOID, 0)
    ZEND_ARG_TYPE_INFO(0, target, IS_STRING, 0)
    ZEND_ARG_TYPE_INFO(0, input, IS_STRING, 0)
ZEND_END_ARG_INFO()

static PHP_FUNCTION(vesk_fuzz_replay)
{
    zend_string *target, *input;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_STR(target)
        Z_PARAM_STR(input)
    ZEND_PARSE_PARAMETERS_END();

    // The target reads the caller's string in place, with its length passed beside it, so zero
    // bytes in the input do not cut it short.
    auto *data = reinterpret_cast<const uint8_t *>(ZSTR_VAL(input));
    if (zend_string_equals_literal(target, "unserialize")) {
        vesk_fuzz_unserialize(data, ZSTR_LEN(input));
    } else if (zend_string_equals_literal(target, "calls")) {
        vesk_fuzz_calls(data, ZSTR_LEN(input));
    } else {
        // Throws a ValueError that names the first argument. The names are compared exactly, so
        // "Calls" ends here too, and with no target run there is nothing to collect.
        zend_argument_value_error(1, "must be \"unserialize\" or \"calls\"");
        return;
    }
    vesk_fuzz_collect();
}

static const zend_function_entry vesk_fuzz_functions[] = {
    ZEND_FE(vesk_fuzz_replay, arginfo_vesk_fuzz_replay)
    ZEND_FE_END
};

static PHP_RINIT_FUNCTION(vesk_fuzz)
{
#if defined(ZTS) && defined(COMPILE_DL_VESK_FUZZ)
    ZEND_TSRMLS_CACHE_UPDATE();
#endif
    return SUCCESS;
}

// PHP starts a required module before the one that names it and does not start this one without
// it, so the generator classes are registered by the time a target runs.
static const zend_module_dep vesk_fuzz_deps[] = {
    ZEND_MOD_REQUIRED("vesk")
    ZEND_MOD_END
};

zend_module_entry vesk_fuzz_module_entry = {
    STANDARD_MODULE_HEADER_EX, nullptr, vesk_fuzz_deps,
    "vesk_fuzz",
    vesk_fuzz_functions,
    nullptr,
    nullptr,
    PHP_RINIT(vesk_fuzz),
    nullptr,
    nullptr,
    "0",
    STANDARD_MODULE_PROPERTIES,
};

#ifdef COMPILE_DL_VESK_FUZZ
extern "C" {
ZEND_GET_MODULE(vesk_fuzz)
}
#endif
