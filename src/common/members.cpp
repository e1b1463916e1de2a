/* Restoring an object's properties from the members of a payload. Each
 * member goes where the engine's own unserialize() puts it: the declared
 * property its name stands for, also under a plain name where the property
 * is protected or private, or else a dynamic property. Every member is
 * checked against where it goes before any is stored: a declared type must
 * take the value as it is, a readonly property takes one value (that it
 * holds, or the first member's for it: a member may only repeat it), and a
 * mangled name must be well formed. Nothing of the members is changed: a value converted to a
 * property's type is a copy, for the members may be a literal, immutable
 * array. */
#include "common/payload.h"

#include "zend_exceptions.h"
#include "zend_execute.h"

namespace {

/* Where one member goes: a declared property's slot, or the property table
 * under name. */
struct member_target {
    zend_property_info *info; /* null for a dynamic property */
    zval *slot;
    zend_string *name; /* of a dynamic property, held */
    zval value;        /* what is stored: the member's value, or its conversion to the declared type; held */
    bool kept;         /* a readonly property that holds the value already */
};

/* A name that starts with a zero byte is mangled: "\0", a class name or "*",
 * "\0", a property name, each part of at least one byte. The engine would
 * complain about any other each time it met it. */
bool mangled_name_ok(const zend_string *name)
{
    size_t length = ZSTR_LEN(name);
    return length >= 3 && ZSTR_VAL(name)[1] != '\0' && memchr(ZSTR_VAL(name) + 2, '\0', length - 3) != nullptr;
}

/* The declared property a name stands for when it is not the property's own
 * key in the table: its plain name, or its name mangled as protected or as
 * a private one of the object's class. */
zend_property_info *declared_under_other_name(zend_object *object, zend_string *name)
{
    const char *class_name = nullptr, *property;
    size_t length;
    if (zend_unmangle_property_name_ex(name, &class_name, &property, &length) != SUCCESS) {
        return nullptr;
    }
    if (class_name && strcmp(class_name, "*") != 0 && strcasecmp(class_name, ZSTR_VAL(object->ce->name)) != 0) {
        return nullptr;
    }
    return static_cast<zend_property_info *>(zend_hash_str_find_ptr(&object->ce->properties_info, property, length));
}

/* Finds where a member goes; false, with an error pending where the reason
 * is not plain, when it can go nowhere. */
bool find_target(zend_object *object, HashTable *properties, zend_string *name, zval *value, member_target *target)
{
    target->info = nullptr;
    target->slot = nullptr;
    target->name = name;
    ZVAL_COPY(&target->value, value);
    target->kept = false;
    zval *entry = zend_hash_find(properties, name);
    if (entry && Z_TYPE_P(entry) == IS_INDIRECT) {
        target->slot = Z_INDIRECT_P(entry);
        target->info = zend_get_property_info_for_slot(object, target->slot);
        return true;
    }
    if (entry) {
        return true; /* a dynamic property already */
    }
    if (ZSTR_LEN(name) > 0 && ZSTR_VAL(name)[0] == '\0' && !mangled_name_ok(name)) {
        return false;
    }
    zend_property_info *info = declared_under_other_name(object, name);
    if (!info) {
        return true;
    }
    if (!vesk_property_has_slot(info)) {
        zend_throw_error(nullptr, "Cannot restore static or virtual property %s::$%s", ZSTR_VAL(info->ce->name),
                         zend_get_unmangled_property_name(info->name));
        return false;
    }
    target->info = info;
    target->slot = OBJ_PROP(object, info->offset);
    return true;
}

/* Whether value suits the declared type, converted as the engine converts
 * it there: leaves the engine's TypeError pending when not. */
bool type_fits(zend_property_info *info, zval *value)
{
    if (!ZEND_TYPE_IS_SET(info->type)) {
        return true;
    }
    if (!Z_ISREF_P(value)) {
        return zend_verify_prop_assignable_by_ref(info, value, 1);
    }
    /* Other members may hold the same reference: its value must suit the
     * type as it stands, without the conversion of an integer to a float
     * that the check would make. */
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
    return fits && !converted;
}

/* Where a restore keeps the value a member gives each readonly property,
 * one place per declared property, made when the first is met. */
zval **earlier_value(zend_object *object, zval ***values, const zend_property_info *info)
{
    if (!*values) {
        *values = static_cast<zval **>(ecalloc(object->ce->default_properties_count, sizeof(zval *)));
    }
    return &(*values)[OBJ_PROP_TO_NUM(info->offset)];
}

/* Whether the target's value may be stored in the declared property: leaves
 * the engine's TypeError or readonly Error pending when not. A readonly
 * property (earlier is then where this restore keeps the value a member gave
 * it) takes one value, the one it holds or else the first its members give,
 * which a later member under another of its names may only repeat; and no
 * reference, which could change it later. */
bool value_fits(member_target *target, zval **earlier)
{
    zend_property_info *info = target->info;
    zval *value = &target->value;
    if (earlier) {
        zval *held = Z_ISUNDEF_P(target->slot) ? *earlier : target->slot;
        if (held || Z_ISREF_P(value)) {
            target->kept = held && !Z_ISREF_P(value) && zend_is_identical(held, value);
            if (!target->kept) {
                vesk_readonly_error(info);
            }
            return target->kept;
        }
    }
    if (!type_fits(info, value)) {
        return false;
    }
    if (earlier) {
        *earlier = value;
    }
    return true;
}

/* Stores the target's value. The value it replaces is kept in released, to
 * be let go of once every member is stored: its destructor may run then. A
 * reference held by a typed property knows that property, which checks every
 * value assigned through the reference, so the slot lets go of the reference
 * it held and takes hold of the new one, as the engine's assignments do. */
void store(HashTable *properties, member_target &target, HashTable *released)
{
    if (target.kept) {
        return;
    }
    zval *value = &target.value;
    zval *slot = target.slot;
    if (!slot) {
        slot = zend_hash_find(properties, target.name);
        if (!slot) {
            zend_hash_add_new(properties, target.name, value);
            ZVAL_UNDEF(value);
            return;
        }
    }
    bool typed = target.info && ZEND_TYPE_IS_SET(target.info->type);
    if (typed && Z_ISREF_P(slot)) {
        ZEND_REF_DEL_TYPE_SOURCE(Z_REF_P(slot), target.info);
    }
    if (!Z_ISUNDEF_P(slot)) {
        zend_hash_next_index_insert(released, slot);
    }
    ZVAL_COPY_VALUE(slot, value);
    ZVAL_UNDEF(value);
    if (typed && Z_ISREF_P(slot)) {
        ZEND_REF_ADD_TYPE_SOURCE(Z_REF_P(slot), target.info);
    }
}

} // namespace

bool vesk_load_members(zend_object *object, HashTable *members)
{
    HashTable *properties = vesk_properties(object);
    uint32_t count = zend_hash_num_elements(members);
    if (count == 0) {
        return true;
    }
    auto *targets = static_cast<member_target *>(safe_emalloc(count, sizeof(member_target), 0));
    zval **readonly_values = nullptr;
    uint32_t n = 0;
    bool ok = true;
    zend_ulong index;
    zend_string *key;
    zval *value;
    /* PHP 7.4's $GLOBALS holds the variables of the global scope as
     * indirect slots. */
    ZEND_HASH_FOREACH_KEY_VAL_IND(members, index, key, value) {
        /* The engine keeps integer names as strings in a property table. */
        zend_string *name = key ? zend_string_copy(key) : zend_long_to_str(static_cast<zend_long>(index));
        member_target *target = &targets[n++];
        ok = find_target(object, properties, name, value, target);
        if (ok && target->info) {
            bool readonly = vesk_property_readonly(target->info);
            ok = value_fits(target, readonly ? earlier_value(object, &readonly_values, target->info) : nullptr);
        }
        if (!ok) {
            break;
        }
    } ZEND_HASH_FOREACH_END();

    if (ok) {
        HashTable released;
        zend_hash_init(&released, n, nullptr, ZVAL_PTR_DTOR, 0);
        for (uint32_t i = 0; i < n; i++) {
            store(properties, targets[i], &released);
        }
        zend_hash_destroy(&released);
    }
    for (uint32_t i = 0; i < n; i++) {
        zend_string_release(targets[i].name);
        zval_ptr_dtor(&targets[i].value);
    }
    if (readonly_values) {
        efree(readonly_values);
    }
    efree(targets);
    return ok;
}
