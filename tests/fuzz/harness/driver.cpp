/* libFuzzer over PHP's embed SAPI with vesk compiled in: one request per
 * input, the engine's allocator off so that AddressSanitizer sees every
 * block, nothing printed. The target is chosen at build time
 * (-DVESK_FUZZ_TARGET=vesk_fuzz_unserialize or vesk_fuzz_calls).
 *
 * A fatal error of the engine ends the request and is no finding when it is
 * a resource limit; any other fatal error is one, as are sanitizer reports,
 * crashes, leaks and hangs. */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include <sanitizer/lsan_interface.h>

extern "C" {
#include "php.h"
#include "php_main.h"
#include "SAPI.h"
#include "sapi/embed/php_embed.h"
#include "zend_exceptions.h"
}

#include "targets.h"

extern zend_module_entry vesk_module_entry;

namespace {

size_t discard_output(const char *, size_t length) { return length; }

void quiet_defaults(HashTable *configuration)
{
    const char *const settings[][2] = {
        {"display_errors", "0"}, {"display_startup_errors", "0"}, {"log_errors", "0"},
        {"error_reporting", "32767"}, {"html_errors", "0"}, {"zend.enable_gc", "1"},
    };
    for (const auto &s : settings) {
        zval value;
        ZVAL_NEW_STR(&value, zend_string_init(s[1], strlen(s[1]), 1));
        zend_hash_str_update(configuration, s[0], strlen(s[0]), &value);
    }
}

int startup_with_vesk(sapi_module_struct *module)
{
    return php_module_startup(module, &vesk_module_entry);
}

void (*engine_error_cb)(int, zend_string *, const uint32_t, zend_string *);

bool is_resource_limit(const char *message)
{
    for (const char *limit : {"Allowed memory size", "Out of memory", "Maximum execution time",
                              "Maximum function nesting level", "Maximum call stack size"}) {
        if (strstr(message, limit)) {
            return true;
        }
    }
    return false;
}

void error_cb(int type, zend_string *file, const uint32_t line, zend_string *message)
{
    if ((type & (E_ERROR | E_CORE_ERROR | E_COMPILE_ERROR | E_USER_ERROR | E_RECOVERABLE_ERROR | E_PARSE)) &&
        !is_resource_limit(ZSTR_VAL(message))) {
        fprintf(stderr, "vesk fuzz: fatal error: %s (%s:%u)\n", ZSTR_VAL(message), file ? ZSTR_VAL(file) : "-", line);
        abort();
    }
    engine_error_cb(type, file, line, message);
}

/* Exceptions need a frame to be thrown in; calls from C have none. */
zend_execute_data frame;
zend_function frame_function;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    /* What the engine keeps from its start-up to the end of the process is no
     * leak of an input. */
    __lsan_disable();
    setenv("USE_ZEND_ALLOC", "0", 1);
    php_embed_module.ub_write = discard_output;
    php_embed_module.ini_defaults = quiet_defaults;
    php_embed_module.php_ini_ignore = 1;
    php_embed_module.startup = startup_with_vesk;
    if (php_embed_init(0, nullptr) != SUCCESS) {
        fprintf(stderr, "vesk fuzz: the embed SAPI does not start\n");
        exit(1);
    }
    php_request_shutdown(nullptr);
    __lsan_enable();
    engine_error_cb = zend_error_cb;
    zend_error_cb = error_cb;
    frame_function.type = ZEND_INTERNAL_FUNCTION;
    frame_function.common.function_name = ZSTR_EMPTY_ALLOC();
    frame.func = &frame_function;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > VESK_FUZZ_MAX_INPUT) {
        return -1;
    }
    if (php_request_startup() != SUCCESS) {
        fprintf(stderr, "vesk fuzz: a request does not start\n");
        abort();
    }
    EG(current_execute_data) = &frame;
    zend_first_try {
        VESK_FUZZ_TARGET(data, size);
    } zend_end_try();
    zend_try {
        vesk_fuzz_collect();
    } zend_end_try();
    EG(current_execute_data) = nullptr;
    php_request_shutdown(nullptr);
    vesk_fuzz_release_literals();
    return 0;
}
