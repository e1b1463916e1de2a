/* Class registration and the release hook shared by every generator. */
#include "vesk.h"

#include "zend_interfaces.h"

zend_class_entry *vesk_register_class(const char *name, const zend_function_entry *methods,
                                      zend_object *(*create)(zend_class_entry *), bool serializable,
                                      const vesk_engine_kind *engine_kind)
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
    registered->create_object = create;
#if VESK_RANDOM_ENGINE
    if (engine_kind) {
        vesk_engine_accept(registered, engine_kind);
    }
#else
    (void)engine_kind;
#endif
    return registered;
}

void vesk_init_handlers(zend_object_handlers *handlers, size_t std_offset, zend_object_clone_obj_t clone)
{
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
        efree(rng);
        rng = nullptr;
    }
}
