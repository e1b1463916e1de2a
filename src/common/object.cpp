/* Class registration, the list of generator classes and the release hook
 * shared by every generator. */
#include "vesk.h"

#include "zend_interfaces.h"
#include "zend_smart_str.h"

/* The generator classes, in the order they registered. */
static zend_class_entry *vesk_generators[16];
static size_t vesk_generator_count = 0;

// The interface entry must exist before this runs, since each class is made to implement it here.
// The returned entry is also appended to the list that the two lookups below walk.
zend_class_entry *vesk_register_class(const char *name, const zend_function_entry *methods,
                                      zend_object *(*create)(zend_class_entry *), bool serializable)
{
    zend_class_entry ce;
    INIT_CLASS_ENTRY_EX(ce, name, strlen(name), methods);
    zend_class_entry *registered = zend_register_internal_class(&ce);
    registered->ce_flags |= VESK_CLASS_FLAGS;
    vesk_parsing_checks_types(registered);
    zend_class_implements(registered, 1, vesk_ce_VESK_RNGInterface);
    if (serializable) {
        zend_class_implements(registered, 1, zend_ce_serializable);
    }
    // PHP classes that extend this one inherit the hook, so their objects are created by it too.
    registered->create_object = create;
    // The list has 16 slots, so the count must be at most 15 here; a further class needs a larger
    // array.
    ZEND_ASSERT(vesk_generator_count < sizeof vesk_generators / sizeof vesk_generators[0]);
    if (vesk_generator_count < sizeof vesk_generators / sizeof vesk_generators[0]) {
        vesk_generators[vesk_generator_count++] = registered;
    }
    return registered;
}

// A class derived from a registered one counts as well; before any registration the answer is
// false.
bool vesk_is_generator_class(const zend_class_entry *ce)
{
    for (size_t i = 0; i < vesk_generator_count; i++) {
        if (instanceof_function(ce, vesk_generators[i])) {
            return true;
        }
    }
    return false;
}

// With " or " as last_separator, classes A, B and C give "A, B or C", and A alone gives "A". The
// caller releases the string.
zend_string *vesk_generator_names(const char *last_separator)
{
    smart_str names = {};
    for (size_t i = 0; i < vesk_generator_count; i++) {
        if (i > 0) {
            smart_str_appends(&names, i + 1 == vesk_generator_count ? last_separator : ", ");
        }
        smart_str_append(&names, vesk_generators[i]->name);
    }
    smart_str_0(&names);
    // With no classes nothing was appended and names.s is still null, hence the shared empty
    // string.
    return names.s ? names.s : ZSTR_EMPTY_ALLOC();
}

void vesk_init_handlers(zend_object_handlers *handlers, size_t std_offset, zend_object_clone_obj_t clone)
{
    // The copy comes first, as it would overwrite the three fields set below.
    memcpy(handlers, &std_object_handlers, sizeof(zend_object_handlers));
    handlers->offset = static_cast<int>(std_offset);
    handlers->free_obj = vesk_object_free;
    handlers->clone_obj = clone;
}

/* The engine frees the block itself, at std less the handlers' offset. */
void vesk_object_free(zend_object *object)
{
    zend_object_std_dtor(object);
    vesk_rng *&rng = vesk_rng_of(object);
    if (rng) {
        // The record must come from the request allocator; clearing the pointer through the
        // reference makes a repeated call skip it.
        efree(rng);
        rng = nullptr;
    }
}
