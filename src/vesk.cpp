/* The module: its record, its hooks and the order of start-up. */
#include "vesk.h"

#include "ext/standard/info.h"
#include "vesk_arginfo.h"
#include "common/parser_reports.h"

// Registers the interface and then the generator classes when PHP starts the module, and gives PHP
// the entry through which it calls the hooks below. This pointer is null until
// vesk_register_rng_interface() fills it. The parser reports start once the classes are
// registered, are told of the end of each request, and shut down with the module. The information
// page asks for the generators' names when it is printed, so it keeps no list of its own.
zend_class_entry *vesk_ce_VESK_RNGInterface = nullptr;

#if defined(ZTS) && defined(COMPILE_DL_VESK)
ZEND_TSRMLS_CACHE_DEFINE()
#endif

static const zend_function_entry vesk_rng_interface_methods[] = {
    ZEND_ABSTRACT_ME(VESK_RNGInterface, __construct, arginfo_class_VESK_RNGInterface___construct)
    ZEND_ABSTRACT_ME(VESK_RNGInterface, next, arginfo_class_VESK_RNGInterface_next)
    ZEND_ABSTRACT_ME(VESK_RNGInterface, next64, arginfo_class_VESK_RNGInterface_next64)
    ZEND_ABSTRACT_ME(VESK_RNGInterface, range, arginfo_class_VESK_RNGInterface_range)
    ZEND_ABSTRACT_ME(VESK_RNGInterface, shuffle, arginfo_class_VESK_RNGInterface_shuffle)
    ZEND_ABSTRACT_ME(VESK_RNGInterface, arrayRand, arginfo_class_VESK_RNGInterface_arrayRand)
    ZEND_ABSTRACT_ME(VESK_RNGInterface, strShuffle, arginfo_class_VESK_RNGInterface_strShuffle)
    ZEND_FE_END
};

void vesk_register_rng_interface()
{
    // Only a template on the stack: registration copies it into a lasting class entry, and that
    // returned pointer is the one to keep.
    zend_class_entry ce;
    INIT_CLASS_ENTRY(ce, "VESK\\RNGInterface", vesk_rng_interface_methods);
    vesk_ce_VESK_RNGInterface = zend_register_internal_interface(&ce);
}

static PHP_MINIT_FUNCTION(vesk)
{
    // The interface goes first, since its class entry is null before this call and a class can
    // implement only a registered interface. The order of the generator calls is also the order of
    // their names on the information page.
    vesk_register_rng_interface();
    vesk_register_glibcrand();
    vesk_register_xorshift128plus();
    vesk_register_mt19937();
    vesk_register_python_random();
    vesk_register_numpy_random_state();
    vesk_register_java_random();
    vesk_register_seedrandom();
    vesk_register_dotnet_random();
    vesk_register_lua_random();
    vesk_register_numpy_generator();
#if VESK_RANDOM_ENGINE
    vesk_register_engine();
#endif
    vesk_parser_reports_startup();
    return SUCCESS;
}

static PHP_MSHUTDOWN_FUNCTION(vesk)
{
    vesk_parser_reports_shutdown();
    return SUCCESS;
}

static PHP_RINIT_FUNCTION(vesk)
{
#if defined(ZTS) && defined(COMPILE_DL_VESK)
    // In a thread-safe build loaded as a shared module, each thread caches its own pointer to the
    // engine's globals; it is refreshed here, before the request runs code that reads them through
    // it.
    ZEND_TSRMLS_CACHE_UPDATE();
#endif
    return SUCCESS;
}

static PHP_RSHUTDOWN_FUNCTION(vesk)
{
    vesk_parser_reports_request_end();
    return SUCCESS;
}

static PHP_MINFO_FUNCTION(vesk)
{
    // This function owns the string, and the table row only reads its bytes, so the release waits
    // until the table is printed.
    zend_string *generators = vesk_generator_names(", ");
    php_info_print_table_start();
    php_info_print_table_header(2, "vesk support", "enabled");
    php_info_print_table_row(2, "Version", PHP_VESK_VERSION);
    php_info_print_table_row(2, "Generators", ZSTR_VAL(generators));
#if VESK_RANDOM_ENGINE
    php_info_print_table_row(2, "VESK\\Engine for Random\\Randomizer", "available");
#else
    php_info_print_table_row(2, "VESK\\Engine for Random\\Randomizer", "not available (needs PHP 8.2 or later)");
#endif
    php_info_print_table_end();
    zend_string_release(generators);
}

zend_module_entry vesk_module_entry = {
    STANDARD_MODULE_HEADER,
    "vesk",
    nullptr, /* no functions, only classes */
    PHP_MINIT(vesk),
    PHP_MSHUTDOWN(vesk),
    PHP_RINIT(vesk),
    PHP_RSHUTDOWN(vesk),
    PHP_MINFO(vesk),
    PHP_VESK_VERSION,
    STANDARD_MODULE_PROPERTIES,
};

#ifdef COMPILE_DL_VESK
// Only a shared build needs get_module(), which PHP looks up by name after loading the library.
ZEND_GET_MODULE(vesk)
#endif
