/* The two fuzz targets. Every call they make returns or throws; an exception
 * is an answer and is cleared. A finding is a sanitizer report, a crash, a
 * leak, a hang, or a broken rule checked here (a draw out of its bounds, a
 * shuffle that is no permutation, a serialized copy that restores to
 * something else, a clone that draws differently), which aborts with a
 * message. Three faults of the engine itself are kept out where they are met
 * (reaches_engine_leak(), the getBytes() length, Randomizer::__unserialize()). */
#include "targets.h"
#include "subclasses.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include "php.h"
#include "zend_exceptions.h"
#include "zend_interfaces.h"
#include "zend_smart_str.h"
#include "ext/standard/php_var.h"
}

#include "compat.h"
#include "generators/glibcrand_core.h"
#include "generators/mt19937_core.h"
#include "generators/xorshift128plus_core.h"

namespace {

// Ends the process with a message, so a finding is an abort that the fuzzer records with its
// input. As it does not return, callers go on after a check as if the checked condition held,
// without an else branch. The format attribute has the compiler check the arguments against the
// format.
[[noreturn]] [[gnu::format(printf, 1, 2)]] void fail(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    fputs("vesk fuzz: ", stderr);
    vfprintf(stderr, format, args);
    fputc('\n', stderr);
    va_end(args);
    fflush(stderr);
    abort();
}

// Makes a serialized string fit for a one-line message: bytes outside printable ASCII and the
// backslash itself become \xNN, so a NUL reads \x00 and a backslash \x5c and the input can be
// rebuilt from the text. Output stops once 2000 characters are reached; a last escape may run up
// to three past that.
std::string printable(const zval *value)
{
    if (Z_TYPE_P(value) != IS_STRING) {
        return std::string("<") + zend_zval_type_name(value) + ">";
    }
    std::string out;
    for (size_t i = 0; i < Z_STRLEN_P(value) && out.size() < 2000; i++) {
        unsigned char c = static_cast<unsigned char>(Z_STRVAL_P(value)[i]);
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

/* VeskFuzz\Probe of the running request, once the classes are declared. */
zend_class_entry *probe = nullptr;

void declare_subclasses()
{
    // User classes go with the request that declared them, so this asks the current request's
    // class table instead of keeping a flag in a static. The table's keys are lower case, hence
    // the spelling here. One class stands for all of them, as they are compiled together.
    if (zend_hash_str_exists(EG(class_table), ZEND_STRL("veskfuzz\\sub"))) {
        return;
    }
    // The length leaves out the array's terminating NUL, which is no part of the PHP code.
    if (zend_eval_stringl(vesk_fuzz_subclasses, sizeof vesk_fuzz_subclasses - 1, nullptr, "vesk fuzz classes") != SUCCESS ||
        EG(exception)) {
        fail("the fuzz classes do not compile");
    }
}

/* Where a target starts: the classes declared, and the probe told the
 * error level the target runs at, which every call must leave as it was
 * (or as user code set it) and user code run inside vesk must see. */
struct Probing {
    int saved = EG(error_reporting);
    Probing()
    {
        declare_subclasses();
        probe = static_cast<zend_class_entry *>(zend_hash_str_find_ptr(EG(class_table), ZEND_STRL("veskfuzz\\probe")));
        zval v;
        ZVAL_LONG(&v, EG(error_reporting));
        zend_update_static_property(probe, ZEND_STRL("level"), &v);
        zend_update_static_property_null(probe, ZEND_STRL("fault"));
        zend_update_static_property_null(probe, ZEND_STRL("cloned"));
        zend_update_static_property_long(probe, ZEND_STRL("cloning"), 0);
        zend_update_static_property_long(probe, ZEND_STRL("meddled"), 0);
    }
    ~Probing()
    {
        EG(error_reporting) = saved;
        probe = nullptr;
    }
};

/* What user code run inside the last call saw, and the error level after
 * it. */
void check_probes()
{
    if (!probe) {
        return;
    }
    zval *fault = zend_read_static_property(probe, ZEND_STRL("fault"), 1);
    if (fault && Z_TYPE_P(fault) == IS_STRING) {
        fail("%s", Z_STRVAL_P(fault));
    }
    zval *level = zend_read_static_property(probe, ZEND_STRL("level"), 1);
    if (level && Z_TYPE_P(level) == IS_LONG && Z_LVAL_P(level) != EG(error_reporting)) {
        fail("error_reporting() is %d after a call, not " ZEND_LONG_FMT, EG(error_reporting), Z_LVAL_P(level));
    }
}

// Returns null for an unknown class. The name string is needed for the lookup alone and is
// released here; the class entry belongs to the engine.
zend_class_entry *lookup(const char *name)
{
    zend_string *n = zend_string_init(name, strlen(name), 0);
    zend_class_entry *ce = zend_lookup_class(n);
    zend_string_release(n);
    return ce;
}

struct Classes {
    zend_class_entry *rng_interface, *engine, *randomizer;
    zend_class_entry *vesk[12];
};

const char *const vesk_names[12] = {
    "VESK\\GLibCRand", "VESK\\MT19937", "VESK\\MT19937PHP", "VESK\\MT19937MB", "VESK\\XorShift128Plus",
    "VESK\\PythonRandom", "VESK\\NumPyRandomState", "VESK\\JavaRandom", "VESK\\SeedRandom", "VESK\\DotNetRandom",
    "VESK\\LuaRandom", "VESK\\NumPyGenerator",
};

const Classes &classes()
{
    // Filled on the first call and kept for later requests, which works because classes of a
    // module outlive a request. The VeskFuzz classes do not, so they are looked up anew where they
    // are used.
    static Classes c;
    if (!c.rng_interface) {
        c.rng_interface = lookup("VESK\\RNGInterface");
        c.engine = lookup("VESK\\Engine");
        c.randomizer = lookup("Random\\Randomizer");
        for (size_t i = 0; i < std::size(vesk_names); i++) {
            c.vesk[i] = lookup(vesk_names[i]);
        }
        if (!c.rng_interface || std::find(std::begin(c.vesk), std::end(c.vesk), nullptr) != std::end(c.vesk)) {
            fail("vesk is not loaded");
        }
    }
    return c;
}

// Matches the class itself and no subclass. A subclass may override a method and answer outside
// the parent's rules, as VeskFuzz\Overriding does by masking next() with 0xff, so checks of bounds
// and permutations go by this test.
bool is_vesk_class(const zend_class_entry *ce)
{
    const Classes &c = classes();
    return std::find(std::begin(c.vesk), std::end(c.vesk), ce) != std::end(c.vesk);
}

// Wider than is_vesk_class(): subclasses count too, because cloning, saving and restoring must
// hold for them as well.
bool is_generator(const zval *v)
{
    return Z_TYPE_P(v) == IS_OBJECT && instanceof_function(Z_OBJCE_P(v), classes().rng_interface);
}

/* How many objects hostile hooks changed (VeskFuzz\Probe::$meddled). A
 * check that a copy draws or serializes as its original holds only where
 * none did while it ran: each such check opens a Window and asks
 * meddled(). */
zend_long meddles()
{
    zval *count = probe ? zend_read_static_property(probe, ZEND_STRL("meddled"), 1) : nullptr;
    return count && Z_TYPE_P(count) == IS_LONG ? Z_LVAL_P(count) : 0;
}

zend_long window_start = 0;

struct Window {
    zend_long saved = window_start;
    Window() { window_start = meddles(); }
    ~Window() { window_start = saved; }
};

bool meddled() { return meddles() != window_start; }

/* A copy of what a call is handed, to find it unchanged afterwards: arrays
 * and strings copied a few levels down, a reference as the value it holds,
 * anything else as itself (an object by its handle). */
constexpr int COPY_DEPTH = 8;

void deep_copy(zval *v, zval *out, int depth = 0)
{
    ZVAL_DEREF(v);
    if (Z_TYPE_P(v) == IS_STRING) {
        ZVAL_STRINGL(out, Z_STRVAL_P(v), Z_STRLEN_P(v));
    } else if (Z_TYPE_P(v) == IS_ARRAY && depth < COPY_DEPTH) {
        array_init_size(out, zend_hash_num_elements(Z_ARRVAL_P(v)));
        zend_ulong index;
        zend_string *key;
        zval *item;
        ZEND_HASH_FOREACH_KEY_VAL(Z_ARRVAL_P(v), index, key, item) {
            zval copy;
            deep_copy(item, &copy, depth + 1);
            if (key) {
                zend_string *k = zend_string_init(ZSTR_VAL(key), ZSTR_LEN(key), 0);
                zend_hash_add_new(Z_ARRVAL_P(out), k, &copy);
                zend_string_release(k);
            } else {
                zend_hash_index_add_new(Z_ARRVAL_P(out), index, &copy);
            }
        } ZEND_HASH_FOREACH_END();
    } else {
        ZVAL_COPY(out, v);
    }
}

/* Whether v holds what its deep_copy() holds: the same types, bits,
 * bytes, keys in the same order, and objects. */
bool unchanged(zval *v, zval *copy, int depth = 0)
{
    ZVAL_DEREF(v);
    if (Z_TYPE_P(v) != Z_TYPE_P(copy)) {
        return false;
    }
    switch (Z_TYPE_P(v)) {
    case IS_LONG: return Z_LVAL_P(v) == Z_LVAL_P(copy);
    case IS_DOUBLE: return memcmp(&Z_DVAL_P(v), &Z_DVAL_P(copy), sizeof(double)) == 0;
    case IS_STRING: return zend_string_equals(Z_STR_P(v), Z_STR_P(copy));
    case IS_OBJECT: return Z_OBJ_P(v) == Z_OBJ_P(copy);
    case IS_RESOURCE: return Z_RES_P(v) == Z_RES_P(copy);
    case IS_ARRAY: break;
    default: return true;
    }
    if (depth >= COPY_DEPTH) {
        return true;
    }
    HashTable *a = Z_ARRVAL_P(v), *b = Z_ARRVAL_P(copy);
    if (zend_hash_num_elements(a) != zend_hash_num_elements(b)) {
        return false;
    }
    HashPosition pa, pb;
    zend_hash_internal_pointer_reset_ex(a, &pa);
    zend_hash_internal_pointer_reset_ex(b, &pb);
    zval *x;
    while ((x = zend_hash_get_current_data_ex(a, &pa)) != nullptr) {
        zval *y = zend_hash_get_current_data_ex(b, &pb);
        zend_string *ka, *kb;
        zend_ulong ia, ib;
        int ta = zend_hash_get_current_key_ex(a, &ka, &ia, &pa), tb = zend_hash_get_current_key_ex(b, &kb, &ib, &pb);
        if (!y || ta != tb || (ta == HASH_KEY_IS_STRING ? !zend_string_equals(ka, kb) : ia != ib) ||
            !unchanged(x, y, depth + 1)) {
            return false;
        }
        zend_hash_move_forward_ex(a, &pa);
        zend_hash_move_forward_ex(b, &pb);
    }
    return true;
}

/* The function a call by name reaches, or null. */
zend_function *function_of(zval *object, const char *name)
{
    HashTable *table = object ? &Z_OBJCE_P(object)->function_table : EG(function_table);
    zend_string *given = zend_string_init(name, strlen(name), 0);
    zend_string *lower = zend_string_tolower(given);
    zend_string_release(given);
    auto *fn = static_cast<zend_function *>(zend_hash_find_ptr(table, lower));
    zend_string_release(lower);
    return fn;
}

/* Calls object->name(...) or, without an object, the function name(...).
 * Returns true with the result in *ret, or false when it threw (the
 * exception cleared, *ret undef). What the call is handed by value is the
 * same afterwards, and so is the error level (check_probes()). */
bool call(zval *object, const char *name, zval *ret, uint32_t argc = 0, zval *argv = nullptr)
{
    if (object && Z_TYPE_P(object) != IS_OBJECT) {
        ZVAL_UNDEF(ret);
        return false;
    }
    /* PHP 8.2's Randomizer::__unserialize() of a live Randomizer loads the
     * properties into the table it reads them from when given its own
     * __serialize() data; debug engines stop at an assertion there. The
     * engine's fault, not vesk's: not called. */
    if (object && Z_OBJCE_P(object) == classes().randomizer && strcmp(name, "__unserialize") == 0) {
        ZVAL_UNDEF(ret);
        return false;
    }
    zend_function *target = function_of(object, name);
    zval before[4];
    for (uint32_t i = 0; i < argc && i < 4; i++) {
        if (target && ARG_SHOULD_BE_SENT_BY_REF(target, i + 1)) {
            ZVAL_UNDEF(&before[i]);
        } else {
            deep_copy(&argv[i], &before[i]);
        }
    }
    static const bool trace = getenv("VESK_FUZZ_TRACE") != nullptr;
    if (trace) {
        smart_str text = {};
        for (uint32_t i = 0; i < argc; i++) {
            smart_str_appends(&text, i ? ", " : "");
            php_var_export_ex(&argv[i], 1, &text);
        }
        smart_str_0(&text);
        for (size_t i = 0; text.s && i < ZSTR_LEN(text.s); i++) {
            ZSTR_VAL(text.s)[i] = ZSTR_VAL(text.s)[i] == '\n' ? ' ' : ZSTR_VAL(text.s)[i];
        }
        fprintf(stderr, "vesk fuzz: call %s%s%s(%.2000s)\n", object ? ZSTR_VAL(Z_OBJCE_P(object)->name) : "",
                object ? "->" : "", name, text.s ? ZSTR_VAL(text.s) : "");
        smart_str_free(&text);
    }
    zval fn;
    ZVAL_STRING(&fn, name);
    ZVAL_UNDEF(ret);
    zend_result r = call_user_function(nullptr, object, &fn, ret, argc, argv);
    zval_ptr_dtor(&fn);
    for (uint32_t i = 0; i < argc && i < 4; i++) {
        if (!Z_ISUNDEF(before[i]) && !unchanged(&argv[i], &before[i])) {
            fail("%s() changed argument %u, which it was given by value", name, i + 1);
        }
        zval_ptr_dtor(&before[i]);
    }
    check_probes();
    if (EG(exception)) {
        zval_ptr_dtor(ret);
        ZVAL_UNDEF(ret);
        zend_clear_exception();
        return false;
    }
    if (r != SUCCESS || Z_ISUNDEF_P(ret)) {
        fail("%s() neither returned nor threw", name);
    }
    return true;
}

bool call1(zval *object, const char *name, zval *ret, zval *arg) { return call(object, name, ret, 1, arg); }

bool call_longs(zval *object, const char *name, zval *ret, zend_long a, zend_long b)
{
    zval args[2];
    ZVAL_LONG(&args[0], a);
    ZVAL_LONG(&args[1], b);
    return call(object, name, ret, 2, args);
}

/* A public property of an object, or null. */
zval *property(zval *object, const char *name)
{
    // In an object's property table a declared property is a pointer to its slot, which the _ind
    // lookup follows; an unset one gives null like a missing one. The result is borrowed from the
    // object and must be copied to outlive it.
    return zend_hash_str_find_ind(Z_OBJPROP_P(object), name, strlen(name));
}

/* The state integers of a vesk generator (__serialize()[1]) in *out; false
 * when there are none to be had. */
bool state_of(zval *g, zval *out)
{
    zval data;
    ZVAL_UNDEF(out);
    // Once this has returned false, *out is undef and may still be released, as releasing an undef
    // value does nothing. Callers rely on that.
    if (!is_generator(g) || !call(g, "__serialize", &data)) {
        return false;
    }
    zval *state = Z_TYPE(data) == IS_ARRAY ? zend_hash_index_find(Z_ARRVAL(data), 1) : nullptr;
    if (state) {
        // The state gets a reference of its own before the array that carries it is released
        // below; otherwise *out would dangle.
        ZVAL_COPY(out, state);
    }
    zval_ptr_dtor(&data);
    return state != nullptr;
}

/* The generator an engine holds (its __serialize()[0]), or undef. */
void generator_of_engine(zval *e, zval *out)
{
    // An engine that was never constructed, or whose __serialize() throws, leaves *out undef,
    // which callers test. The generator returned is the object that the saved data holds, with one
    // more reference for the caller to release.
    zval data;
    ZVAL_UNDEF(out);
    if (call(e, "__serialize", &data)) {
        zval *g = Z_TYPE(data) == IS_ARRAY ? zend_hash_index_find(Z_ARRVAL(data), 0) : nullptr;
        if (g && Z_TYPE_P(g) == IS_OBJECT) {
            ZVAL_COPY(out, g);
        }
        zval_ptr_dtor(&data);
    }
}

// A class without a __clone() counts as public, since PHP lets anyone clone it.
bool clone_is_public(const zend_class_entry *ce)
{
    return !ce->clone || (ce->clone->common.fn_flags & ZEND_ACC_PUBLIC);
}

// Looks at the class's declarations and not at the object's members, so a dynamic property called
// "seen" on some other class does not count.
bool declares(const zval *object, const char *name)
{
    return zend_hash_str_exists(&Z_OBJCE_P(object)->properties_info, name, strlen(name));
}

/* What the subclasses whose __clone() works on the copy must see: Peeking's
 * saw the source's next draws, Nested's inner clone holds the source's
 * state. Only the classes that declare these properties are asked: any
 * other may hold them as members that a restore gave it. */
void check_clone_hooks(zval *copy, zval *state)
{
    // The state is the source's from before the clone. A plain VESK\MT19937, the parent of
    // Peeking, is restored from [[], state], and its next() and next64() must equal what __clone()
    // stored. The two calls stand in the order in which Peeking makes them; swapping them would
    // compare other values.
    zval *seen = declares(copy, "seen") ? property(copy, "seen") : nullptr;
    if (seen && Z_TYPE_P(seen) == IS_ARRAY) {
        zval probe, r, args[1];
        object_init_ex(&probe, classes().vesk[1]);
        array_init(&args[0]);
        zval members;
        array_init(&members);
        add_next_index_zval(&args[0], &members);
        // The array takes over one reference to what is put in it, and the caller keeps its own,
        // so the state is counted up first. Releasing args[0] then frees the members and this
        // reference together.
        Z_TRY_ADDREF_P(state);
        add_next_index_zval(&args[0], state);
        if (!call1(&probe, "__unserialize", &r, &args[0])) {
            fail("a generator's own state is refused");
        }
        zval expected;
        array_init(&expected);
        call(&probe, "next", &r);
        add_next_index_zval(&expected, &r);
        call(&probe, "next64", &r);
        add_next_index_zval(&expected, &r);
        if (!zend_is_identical(seen, &expected)) {
            fail("__clone() drew other values than the source would have");
        }
        zval_ptr_dtor(&expected);
        zval_ptr_dtor(&args[0]);
        zval_ptr_dtor(&probe);
    }
    zval *inner = declares(copy, "inner") ? property(copy, "inner") : nullptr;
    // Nested stops cloning at its second level, so the inner object is a clone of the copy made
    // while the outer __clone() ran. Nothing has drawn by then, and its state must still be the
    // source's.
    if (inner && Z_TYPE_P(inner) == IS_OBJECT && Z_OBJCE_P(inner) == Z_OBJCE_P(copy)) {
        zval inner_state;
        if (state_of(inner, &inner_state) && !zend_is_identical(&inner_state, state)) {
            fail("a clone made inside __clone() holds another state than the source");
        }
        zval_ptr_dtor(&inner_state);
    }
}

/* clone $v; false when it threw or the class cannot be cloned. An engine
 * over a generator whose __clone() is not public must refuse. */
bool clone_of(zval *v, zval *out)
{
    ZVAL_UNDEF(out);
    if (Z_TYPE_P(v) != IS_OBJECT || !Z_OBJ_HT_P(v)->clone_obj) {
        return false;
    }
    bool sealed = false, watched = false;
    const Classes &c = classes();
    if (c.engine && Z_OBJCE_P(v) == c.engine) {
        zval g, weak;
        generator_of_engine(v, &g);
        sealed = !Z_ISUNDEF(g) && !clone_is_public(Z_OBJCE(g));
        /* The generator an engine clones lives until its clone is made, as
         * the operand of `clone` does: a hook that would destroy it sooner
         * tells the probe. */
        if (probe && !Z_ISUNDEF(g) && call1(nullptr, "WeakReference::create", &weak, &g)) {
            zend_update_static_property(probe, ZEND_STRL("cloned"), &weak);
            zval_ptr_dtor(&weak);
            watched = true;
        }
        zval_ptr_dtor(&g);
    }
    zval state;
    ZVAL_UNDEF(&state);
    if (declares(v, "seen") || declares(v, "inner")) {
        state_of(v, &state);
    }
    zend_object *copy = Z_OBJ_HT_P(v)->clone_obj(Z_OBJ_P(v));
    if (watched) {
        zend_update_static_property_null(probe, ZEND_STRL("cloned"));
    }
    check_probes();
    if (EG(exception)) {
        if (copy) {
            OBJ_RELEASE(copy);
        }
        zend_clear_exception();
        zval_ptr_dtor(&state);
        return false;
    }
    if (sealed) {
        fail("an engine was cloned over a generator whose __clone() is not public");
    }
    ZVAL_OBJ(out, copy);
    if (!Z_ISUNDEF(state)) {
        check_clone_hooks(out, &state);
    }
    zval_ptr_dtor(&state);
    return true;
}

/* Calls visit(info, slot) for each declared property of an object that has
 * a slot in it, set or not. */
template <typename Visit>
void for_each_slot(zval *v, Visit visit)
{
    // Anything but an object is passed over in silence, so check_types() and ReadonlySet can be
    // used on whatever a slot holds.
    if (Z_TYPE_P(v) != IS_OBJECT) {
        return;
    }
    zend_object *object = Z_OBJ_P(v);
    void *entry;
    ZEND_HASH_FOREACH_PTR(&object->ce->properties_info, entry) {
        auto *info = static_cast<zend_property_info *>(entry);
        if (vesk_property_has_slot(info)) {
            visit(info, OBJ_PROP(object, info->offset));
        }
    } ZEND_HASH_FOREACH_END();
}

/* Every declared typed property holds a value of its type, as it stands. */
void check_types(zval *v)
{
    for_each_slot(v, [](zend_property_info *info, zval *slot) {
        // Untyped properties have nothing to break, and a typed property that was not yet
        // initialized is a legal state in PHP.
        if (!ZEND_TYPE_IS_SET(info->type) || Z_ISUNDEF_P(slot)) {
            return;
        }
        zval *value = Z_ISREF_P(slot) ? Z_REFVAL_P(slot) : slot;
        // The check may convert the value it is given, so it runs on a copy and the type is
        // compared afterwards. An int 1 in a float property would pass by becoming 1.0; the type
        // then differs from the stored one, and the property is reported as holding a value
        // against its type.
        zval copy;
        ZVAL_COPY(&copy, value);
        bool fits = zend_verify_prop_assignable_by_ref(info, &copy, 1) && Z_TYPE(copy) == Z_TYPE_P(value);
        zval_ptr_dtor(&copy);
        if (!fits) {
            fail("property %s::$%s holds %s, against its type", ZSTR_VAL(info->ce->name),
                 zend_get_unmangled_property_name(info->name), zend_zval_type_name(slot));
        }
    });
}

/* The readonly properties of an object that are set, to be found unchanged
 * after a restore. */
struct ReadonlySet {
    // Pairs of a slot's offset and a value with its own reference, released in the destructor.
    // Offsets stay valid because a restore does not change an object's class. Build it before the
    // restore and call check() after; for a slot that holds no object the list is empty and
    // check() has nothing to compare.
    std::vector<std::pair<uint32_t, zval>> values;
    explicit ReadonlySet(zval *v)
    {
        for_each_slot(v, [this](zend_property_info *info, zval *slot) {
            if ((info->flags & ZEND_ACC_READONLY) && !Z_ISUNDEF_P(slot)) {
                zval held;
                ZVAL_COPY(&held, slot);
                values.emplace_back(info->offset, held);
            }
        });
    }
    void check(zval *v)
    {
        for (auto &[offset, held] : values) {
            // Identity is strict: an object must be the very same one, and a property that has
            // become unset differs from the value held.
            if (Z_TYPE_P(v) != IS_OBJECT || !zend_is_identical(OBJ_PROP(Z_OBJ_P(v), offset), &held)) {
                fail("a restore changed a readonly property that was set");
            }
        }
    }
    ~ReadonlySet()
    {
        for (auto &entry : values) {
            zval_ptr_dtor(&entry.second);
        }
    }
};

/* The declared property a member name stands for, where a restore puts
 * members: the property's own key in the table, its plain name, or its name
 * mangled as protected or as private to the object's class; or null. */
zend_property_info *member_property(zend_object *object, zend_string *name)
{
    zval *entry = zend_hash_find(zend_std_get_properties(object), name);
    if (entry) {
        return Z_TYPE_P(entry) == IS_INDIRECT ? zend_get_property_info_for_slot(object, Z_INDIRECT_P(entry)) : nullptr;
    }
    const char *class_name = nullptr, *property;
    size_t length;
    if (zend_unmangle_property_name_ex(name, &class_name, &property, &length) != SUCCESS ||
        (class_name && strcmp(class_name, "*") != 0 && strcasecmp(class_name, ZSTR_VAL(object->ce->name)) != 0)) {
        return nullptr;
    }
    auto *info = static_cast<zend_property_info *>(zend_hash_str_find_ptr(&object->ce->properties_info, property, length));
    return info && vesk_property_has_slot(info) ? info : nullptr;
}

/* Whether members give one readonly property two different values, under
 * two of its names: a restore of them initialises it twice, which PHP
 * refuses. */
bool initialises_twice(zval *object, HashTable *members)
{
    if (Z_TYPE_P(object) != IS_OBJECT) {
        return false;
    }
    std::vector<std::pair<zend_property_info *, zval *>> seen;
    zend_ulong index;
    zend_string *key;
    zval *value;
    ZEND_HASH_FOREACH_KEY_VAL(members, index, key, value) {
        zend_string *name = key ? zend_string_copy(key) : zend_long_to_str(static_cast<zend_long>(index));
        zend_property_info *info = member_property(Z_OBJ_P(object), name);
        zend_string_release(name);
        if (!info || !vesk_property_readonly(info)) {
            continue;
        }
        for (auto &[other, v] : seen) {
            if (other == info && !zend_is_identical(v, value)) {
                return true;
            }
        }
        seen.emplace_back(info, value);
    } ZEND_HASH_FOREACH_END();
    return false;
}

/* Payloads that restored, with the class that restored them, whose edges
 * are tried once the input has run (check_payload_edges()): a fault found
 * there ends the run, which would hide those the input's later calls
 * reach. */
std::vector<std::pair<zend_class_entry *, std::string>> restored_payloads;

/* object->unserialize(payload): members that would initialise a readonly
 * property twice are refused; a payload that restores is kept for
 * check_payload_edges() where the class restores with vesk's own
 * unserialize(). */
bool restore_payload(zval *object, zval *payload, HashTable *members = nullptr)
{
    bool twice = members && initialises_twice(object, members);
    zval r;
    if (!call1(object, "unserialize", &r, payload)) {
        return false;
    }
    zval_ptr_dtor(&r);
    if (twice) {
        fail("a restore initialised a readonly property twice");
    }
    zend_function *fn = function_of(object, "unserialize");
    if (Z_TYPE_P(payload) == IS_STRING && fn && fn->type == ZEND_INTERNAL_FUNCTION && restored_payloads.size() < 16) {
        restored_payloads.emplace_back(Z_OBJCE_P(object), std::string(Z_STRVAL_P(payload), Z_STRLEN_P(payload)));
    }
    return true;
}

/* A payload that restored is refused once anything follows its member
 * table, and once it is cut short: tried on fresh objects of the class. */
void check_payload_edges()
{
    for (auto &[ce, text] : restored_payloads) {
        for (bool longer : {true, false}) {
            if (!longer && text.empty()) {
                continue;
            }
            zval fresh, arg, r;
            if (longer) {
                ZVAL_STR(&arg, zend_string_concat2(text.data(), text.size(), ZEND_STRL("i:0;")));
            } else {
                ZVAL_STRINGL(&arg, text.data(), text.size() * 7 / 8);
            }
            object_init_ex(&fresh, ce);
            if (call1(&fresh, "unserialize", &r, &arg)) {
                fail("unserialize() restored a payload %s: %s", longer ? "with bytes after its member table" : "cut short",
                     printable(&arg).c_str());
            }
            zval_ptr_dtor(&arg);
            zval_ptr_dtor(&fresh);
        }
    }
    restored_payloads.clear();
}

/* object->__unserialize(data): members in data[0] that would initialise a
 * readonly property twice are refused. */
bool restore_data(zval *object, zval *data)
{
    zval *members = Z_TYPE_P(data) == IS_ARRAY ? zend_hash_index_find(Z_ARRVAL_P(data), 0) : nullptr;
    if (members) {
        ZVAL_DEREF(members);
    }
    bool twice = members && Z_TYPE_P(members) == IS_ARRAY && initialises_twice(object, Z_ARRVAL_P(members));
    zval r;
    if (!call1(object, "__unserialize", &r, data)) {
        return false;
    }
    zval_ptr_dtor(&r);
    if (twice) {
        fail("a restore initialised a readonly property twice");
    }
    return true;
}

/* The rules a generator's answers keep, for the five classes themselves. */
void check_long_in(const char *what, const zval *r, zend_long min, zend_long max)
{
    // Both bounds are inclusive. A result that is no integer fails as well and is printed as 0
    // next to its type name.
    if (Z_TYPE_P(r) != IS_LONG || Z_LVAL_P(r) < min || Z_LVAL_P(r) > max) {
        fail("%s gave %s " ZEND_LONG_FMT " outside [" ZEND_LONG_FMT ", " ZEND_LONG_FMT "]", what, zend_zval_type_name(r),
             Z_TYPE_P(r) == IS_LONG ? Z_LVAL_P(r) : 0, min, max);
    }
}

void generator_of_engine(zval *e, zval *out);

/* Whether the range rule of the generator that draws for holder (itself,
 * or under an engine or a Randomizer) keeps every result within [min, max]:
 * the scaled rule of GLibCRand and MT19937PHP works in double precision and
 * does so only while both bounds lie within 2^53 of zero (docs/limits.md). */
bool range_is_exact(zval *holder, zend_long min, zend_long max)
{
    constexpr zend_long exact = zend_long{1} << 53;
    if (min >= -exact && min <= exact && max >= -exact && max <= exact) {
        return true;
    }
    const Classes &c = classes();
    zval g, rv;
    ZVAL_UNDEF(&g);
    if (Z_TYPE_P(holder) == IS_OBJECT && Z_OBJCE_P(holder) == c.randomizer) {
        zval *engine = zend_read_property(c.randomizer, Z_OBJ_P(holder), ZEND_STRL("engine"), 1, &rv);
        if (engine && Z_TYPE_P(engine) == IS_OBJECT && Z_OBJCE_P(engine) == c.engine) {
            generator_of_engine(engine, &g);
        }
    } else if (Z_TYPE_P(holder) == IS_OBJECT && Z_OBJCE_P(holder) == c.engine) {
        generator_of_engine(holder, &g);
    } else {
        ZVAL_COPY(&g, holder);
    }
    bool scaled = Z_TYPE(g) == IS_OBJECT &&
                  (instanceof_function(Z_OBJCE(g), c.vesk[0]) || instanceof_function(Z_OBJCE(g), c.vesk[2]));
    zval_ptr_dtor(&g);
    return !scaled;
}

// The contract of range(): min to max inclusive, and false for reversed bounds. So (5, 5) must
// give 5 and (7, 2) must give false. Bounds that are not ints are left out, because the call
// itself converts or refuses them and the numbers in effect are not known here.
void check_range(const char *what, const zval *r, const zval *min, const zval *max)
{
    if (Z_TYPE_P(min) != IS_LONG || Z_TYPE_P(max) != IS_LONG) {
        return;
    }
    if (Z_LVAL_P(max) < Z_LVAL_P(min)) {
        if (Z_TYPE_P(r) != IS_FALSE) {
            fail("%s with reversed bounds gave %s, not false", what, zend_zval_type_name(r));
        }
        return;
    }
    check_long_in(what, r, Z_LVAL_P(min), Z_LVAL_P(max));
}

/* The values of an array as a sorted list of short descriptions, which a
 * permutation keeps. */
std::vector<std::string> value_bag(HashTable *ht)
{
    // The tag before each value keeps types apart: [1, "1"] becomes "i1" and "s1". Arrays are
    // reduced to their element count and objects to their handle, which keeps arrays that contain
    // themselves from being followed. References are looked through, since a shuffle moves
    // elements and may keep or drop the wrapper.
    std::vector<std::string> bag;
    zval *v;
    ZEND_HASH_FOREACH_VAL(ht, v) {
        ZVAL_DEREF(v);
        switch (Z_TYPE_P(v)) {
        case IS_LONG: bag.push_back("i" + std::to_string(Z_LVAL_P(v))); break;
        case IS_STRING: bag.push_back("s" + std::string(Z_STRVAL_P(v), Z_STRLEN_P(v))); break;
        case IS_ARRAY: bag.push_back("a" + std::to_string(zend_hash_num_elements(Z_ARRVAL_P(v)))); break;
        case IS_OBJECT: bag.push_back("o" + std::to_string(Z_OBJ_HANDLE_P(v))); break;
        default: bag.push_back(std::string("t") + zend_zval_type_name(v)); break;
        }
    }
    ZEND_HASH_FOREACH_END();
    std::sort(bag.begin(), bag.end());
    return bag;
}

bool is_list(HashTable *ht)
{
    // The keys have to be 0, 1, 2 and so on in iteration order, so [0 => a, 2 => b] fails at the
    // second element and an empty array passes.
    zend_ulong expected = 0, index;
    zend_string *key;
    ZEND_HASH_FOREACH_KEY(ht, index, key) {
        if (key || index != expected++) {
            return false;
        }
    }
    ZEND_HASH_FOREACH_END();
    return true;
}

// The bag has to be taken before the call: shuffle() works in place, so afterwards the original
// order and values are gone. The test for a list comes first because right values under wrong keys
// would pass the bag comparison.
void check_permutation(const char *what, const std::vector<std::string> &bag, const zval *after)
{
    if (Z_TYPE_P(after) != IS_ARRAY) {
        fail("%s left %s, not an array", what, zend_zval_type_name(after));
    }
    if (!is_list(Z_ARRVAL_P(after))) {
        fail("%s left an array that is not a list", what);
    }
    if (value_bag(Z_ARRVAL_P(after)) != bag) {
        fail("%s is not a permutation of its input", what);
    }
}

void check_bytes_permutation(const char *what, const zval *input, const zval *r)
{
    // The length is settled before the contents, so the sorted copies that follow differ only if
    // bytes were changed or repeated in place of others.
    if (Z_TYPE_P(r) != IS_STRING || Z_STRLEN_P(r) != Z_STRLEN_P(input)) {
        fail("%s gave %s of another length", what, zend_zval_type_name(r));
    }
    std::string a(Z_STRVAL_P(input), Z_STRLEN_P(input)), b(Z_STRVAL_P(r), Z_STRLEN_P(r));
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a != b) {
        fail("%s is not a permutation of its input", what);
    }
}

/* arrayRand($array, $num) and pickArrayKeys(): $num distinct keys of the
 * array in its order, one key alone for arrayRand() with $num = 1. */
void check_keys(const char *what, HashTable *ht, zend_long num, const zval *r, bool single)
{
    // The exception in arrayRand()'s answers: one key is given bare, not in an array of one.
    // pickArrayKeys() gives a list even for one key, so it passes single as false.
    if (single && num == 1) {
        bool found = Z_TYPE_P(r) == IS_LONG ? zend_hash_index_exists(ht, Z_LVAL_P(r))
                     : Z_TYPE_P(r) == IS_STRING ? zend_hash_exists(ht, Z_STR_P(r))
                                                : false;
        if (!found) {
            fail("%s gave a key the array does not hold", what);
        }
        return;
    }
    if (Z_TYPE_P(r) != IS_ARRAY || zend_hash_num_elements(Z_ARRVAL_P(r)) != static_cast<uint32_t>(num) ||
        !is_list(Z_ARRVAL_P(r))) {
        fail("%s gave no list of " ZEND_LONG_FMT " keys", what, num);
    }
    /* Every key is the array's, in the array's order. */
    HashPosition pos;
    // The cursor is shared by all keys of the answer and moves forward only, which checks
    // membership, order and distinctness in one pass. In a, b, c, d, e the answer [b, d] matches;
    // [d, b] and [b, b] run off the end while looking for the second key. The cursor is the
    // checker's own, so the array's internal pointer stays put.
    zend_hash_internal_pointer_reset_ex(ht, &pos);
    zval *k;
    ZEND_HASH_FOREACH_VAL(Z_ARRVAL_P(r), k) {
        bool found = false;
        while (zend_hash_get_current_key_type_ex(ht, &pos) != HASH_KEY_NON_EXISTENT) {
            zval key;
            zend_hash_get_current_key_zval_ex(ht, &key, &pos);
            zend_hash_move_forward_ex(ht, &pos);
            // Strict comparison tells the integer key 1 from a string, so a key given back in
            // another type is reported.
            bool same = zend_is_identical(&key, k);
            zval_ptr_dtor(&key);
            if (same) {
                found = true;
                break;
            }
        }
        if (!found) {
            fail("%s gave keys the array does not hold in its order", what);
        }
    }
    ZEND_HASH_FOREACH_END();
}

// Gives 1, 4, 7 and so on. The values are distinct and differ from their indexes, so a lost or
// doubled element, or a key returned for a value, shows up in the checks.
void make_list(zval *out, zend_long n)
{
    array_init(out);
    for (zend_long i = 0; i < n; i++) {
        add_next_index_long(out, i * 3 + 1);
    }
}

/* A fixed sequence of calls on a generator, its answers in *out. */
void draws(zval *g, zval *out)
{
    array_init(out);
    zval r;
    auto keep = [&](bool returned) {
        if (returned) {
            add_next_index_zval(out, &r);
        } else {
            add_next_index_string(out, "threw");
        }
    };
    bool own = is_vesk_class(Z_OBJCE_P(g));
    bool ok = call(g, "next", &r);
    if (ok && own) check_long_in("next()", &r, 0, 0x7fffffff);
    keep(ok);
    ok = call(g, "next64", &r);
    if (ok && own) check_long_in("next64()", &r, 0, ZEND_LONG_MAX);
    keep(ok);
    const zend_long bounds[][2] = {{0, 9}, {ZEND_LONG_MIN, ZEND_LONG_MAX}, {-3, 3}, {0, zend_long{1} << 40}, {5, 5}, {7, 2}};
    for (const auto &b : bounds) {
        zval args[2];
        ZVAL_LONG(&args[0], b[0]);
        ZVAL_LONG(&args[1], b[1]);
        ok = call(g, "range", &r, 2, args);
        if (ok && own && range_is_exact(g, b[0], b[1])) check_range("range()", &r, &args[0], &args[1]);
        keep(ok);
    }
    zval list, ref;
    make_list(&list, 9);
    std::vector<std::string> bag = value_bag(Z_ARRVAL(list));
    ZVAL_NEW_REF(&ref, &list);
    ok = call1(g, "shuffle", &r, &ref);
    if (ok && own) check_permutation("shuffle()", bag, Z_REFVAL(ref));
    keep(ok);
    ZVAL_COPY(&r, Z_REFVAL(ref));
    keep(true);
    zval_ptr_dtor(&ref);

    zval args[2];
    array_init(&args[0]);
    for (const char *k : {"a", "b", "c", "d", "e"}) {
        add_assoc_long(&args[0], k, k[0]);
    }
    for (zend_long num : {1, 3, 5}) {
        ZVAL_LONG(&args[1], num);
        ok = call(g, "arrayRand", &r, 2, args);
        /* null, with a warning, from a generator that never changes */
        if (ok && own && Z_TYPE(r) != IS_NULL) check_keys("arrayRand()", Z_ARRVAL(args[0]), num, &r, true);
        keep(ok);
    }
    zval_ptr_dtor(&args[0]);
    ZVAL_STRING(&args[0], "abcdefghijk");
    ok = call1(g, "strShuffle", &r, &args[0]);
    if (ok && own) check_bytes_permutation("strShuffle()", &args[0], &r);
    keep(ok);
    zval_ptr_dtor(&args[0]);
}

/* Draws of a Randomizer; those over VESK\Engine keep the Randomizer's rules. */
void randomizer_draws(zval *r, zval *out)
{
    array_init(out);
    zval v;
    // The same transfer of ownership as in draws(): v goes into the list, and a failed call leaves
    // "threw" in its place.
    auto keep = [&](bool returned) {
        if (returned) {
            add_next_index_zval(out, &v);
        } else {
            add_next_index_string(out, "threw");
        }
    };
    bool ok = call_longs(r, "getInt", &v, 0, 99);
    if (ok) check_long_in("Randomizer::getInt()", &v, 0, 99);
    keep(ok);
    ok = call_longs(r, "getInt", &v, ZEND_LONG_MIN, ZEND_LONG_MAX);
    // Over the whole integer range no answer can be out of bounds, so it is recorded and compared
    // without a check.
    keep(ok);
    ok = call_longs(r, "getInt", &v, -(zend_long{1} << 40), 3);
    if (ok) check_long_in("Randomizer::getInt()", &v, -(zend_long{1} << 40), 3);
    keep(ok);
    keep(call(r, "nextInt", &v));
    zval arg[2];
    // 13 is prime, so no engine that gives 2 to 8 bytes at a time fills it evenly and the last
    // draw has to be cut.
    ZVAL_LONG(&arg[0], 13);
    ok = call1(r, "getBytes", &v, &arg[0]);
    if (ok && (Z_TYPE(v) != IS_STRING || Z_STRLEN(v) != 13)) fail("Randomizer::getBytes(13) gave no 13 bytes");
    keep(ok);
    make_list(&arg[0], 7);
    std::vector<std::string> bag = value_bag(Z_ARRVAL(arg[0]));
    ok = call1(r, "shuffleArray", &v, &arg[0]);
    if (ok) check_permutation("Randomizer::shuffleArray()", bag, &v);
    keep(ok);
    ZVAL_LONG(&arg[1], 3);
    ok = call(r, "pickArrayKeys", &v, 2, arg);
    if (ok) check_keys("Randomizer::pickArrayKeys()", Z_ARRVAL(arg[0]), 3, &v, false);
    keep(ok);
    zval_ptr_dtor(&arg[0]);
    ZVAL_STRING(&arg[0], "0123456789");
    ok = call1(r, "shuffleBytes", &v, &arg[0]);
    if (ok) check_bytes_permutation("Randomizer::shuffleBytes()", &arg[0], &v);
    keep(ok);
    zval_ptr_dtor(&arg[0]);
}

/* Whether a generator's saved state draws more than one value, by the rules
 * of the generator cores: restores refuse one that does not, such as the
 * state of an object whose constructor never ran. True where __serialize()
 * gives no state of the class's shape. */
bool state_draws(zval *g)
{
    const Classes &c = classes();
    zval data;
    if (!call(g, "__serialize", &data)) {
        return true;
    }
    zval *state = Z_TYPE(data) == IS_ARRAY ? zend_hash_index_find(Z_ARRVAL(data), 1) : nullptr;
    std::vector<int64_t> v;
    if (state && Z_TYPE_P(state) == IS_ARRAY) {
        zval *item;
        ZEND_HASH_FOREACH_VAL(Z_ARRVAL_P(state), item) {
            v.push_back(Z_TYPE_P(item) == IS_LONG ? Z_LVAL_P(item) : 1);
        }
        ZEND_HASH_FOREACH_END();
    }
    zval_ptr_dtor(&data);
    const zend_class_entry *ce = Z_OBJCE_P(g);
    if (instanceof_function(ce, c.vesk[0])) {
        return v.size() != 345 || v[0] < 0 || v[0] >= 344 || vesk::glibcrand::ring_draws(v.data() + 1, int(v[0]));
    }
    if (instanceof_function(ce, c.vesk[4])) {
        return v.size() != 2 || vesk::xorshift128plus::state_draws(uint64_t(v[0]), uint64_t(v[1]));
    }
    /* DotNetRandom: inext, inextp, then 56 words, not all zero; LuaRandom:
     * four words, not all zero. */
    if (instanceof_function(ce, c.vesk[9])) {
        return v.size() != 58 || std::any_of(v.begin() + 3, v.end(), [](int64_t w) { return w != 0; });
    }
    if (instanceof_function(ce, c.vesk[10])) {
        return v.size() != 4 || std::any_of(v.begin(), v.end(), [](int64_t w) { return w != 0; });
    }
    /* 625 integers, or 626 with a kept Gaussian. */
    return (v.size() != 625 && v.size() != 626) ||
           vesk::mt19937::table_reloads(v.data(), instanceof_function(ce, c.vesk[2]));
}

void collect(zval *v, std::vector<zval> &found, int depth);

/* Whether every generator found in $v draws more than one value. */
bool graph_draws(zval *v)
{
    std::vector<zval> found;
    collect(v, found, 0);
    bool all = true;
    for (zval &f : found) {
        // Once one generator has failed the test the others are no longer asked, but the loop goes
        // on to release every object that collect() holds.
        all = all && (!is_generator(&f) || state_draws(&f));
        zval_ptr_dtor(&f);
    }
    return all;
}

/* A serialized string in tokens: a scalar, the head of an array or object
 * ("a:N:{", "O:L:\"NAME\":N:{"), a C: object whole, a "}", a back-reference
 * ("R:K;" or "r:K;", with K). */
struct Token {
    char kind; /* 'v' scalar, 'a', 'O', 'C', '}', 'R', 'r' */
    std::string_view text;
    long target;
};

bool tokenize(std::string_view s, std::vector<Token> &out)
{
    size_t i = 0;
    auto number_at = [&](size_t at) { return strtol(std::string(s.substr(at, 24)).c_str(), nullptr, 10); };
    while (i < s.size()) {
        char c = s[i];
        size_t end;
        long target = 0;
        switch (c) {
        case '}': end = i + 1; break;
        case 'N': end = i + 2; break;
        case 'i': case 'b': case 'd': case 'r': case 'R':
            end = s.find(';', i);
            if (end == std::string_view::npos) return false;
            end++;
            target = number_at(i + 2);
            break;
        case 's': {
            size_t colon = s.find(':', i + 2);
            if (colon == std::string_view::npos) return false;
            end = colon + 2 + static_cast<size_t>(number_at(i + 2)) + 2;
            break;
        }
        case 'a': case 'O': case 'C': {
            end = s.find('{', i);
            if (end == std::string_view::npos) return false;
            end++;
            if (c == 'C') {
                size_t colon = s.rfind(':', end - 2);
                end += static_cast<size_t>(number_at(colon + 1)) + 1;
            }
            break;
        }
        default: return false;
        }
        if (end > s.size()) return false;
        out.push_back({c == 'i' || c == 'b' || c == 'd' || c == 's' || c == 'N' ? 'v' : c, s.substr(i, end - i), target});
        i = end;
    }
    return true;
}

/* Whether a restored copy serialized as s2 is the original serialized as
 * s1. They are the same bytes, but for one thing: VESK\Engine holds its
 * generator itself, not a reference to it, so a reference to the generator
 * whose only other holder was the engine's __unserialize() data comes back
 * as the plain object, "R:K;" in s1 and "r:K;" in s2 at the same place. As
 * r: takes a number of the values and R: does not, every number that s2
 * gives later is one more: the comparison maps the numbers of s1 to those
 * of s2 as it goes. */
bool same_but_engine_references(const zval *s1, const zval *s2)
{
    std::vector<Token> a, b;
    if (!tokenize({Z_STRVAL_P(s1), Z_STRLEN_P(s1)}, a) || !tokenize({Z_STRVAL_P(s2), Z_STRLEN_P(s2)}, b) ||
        a.size() != b.size()) {
        return false;
    }
    std::vector<long> number(1, 0); /* number[K] in s1: K's number in s2 */
    std::vector<bool> held(1, false); /* number K of s1 is a generator an engine holds */
    long n2 = 0;
    struct Open {
        bool engine;
        uint32_t items; /* keys and values read */
    };
    std::vector<Open> open;
    for (size_t i = 0; i < a.size(); i++) {
        const Token &x = a[i], &y = b[i];
        if (x.kind == '}') {
            if (y.kind != '}' || open.empty()) return false;
            open.pop_back();
            continue;
        }
        bool key = !open.empty() && open.back().items % 2 == 0;
        bool engine_slot = !open.empty() && open.back().engine && open.back().items == 1;
        if (!open.empty()) {
            open.back().items++;
        }
        if (key) {
            if (x.text != y.text) return false;
            continue;
        }
        if (x.kind == 'R' || x.kind == 'r') {
            if (x.target < 1 || static_cast<size_t>(x.target) >= number.size()) return false;
            long mapped = number[static_cast<size_t>(x.target)];
            if (y.kind == x.kind && y.target == mapped) {
                if (x.kind == 'r') {
                    number.push_back(++n2);
                    held.push_back(false);
                }
                continue;
            }
            if (x.kind == 'R' && y.kind == 'r' && y.target == mapped && held[static_cast<size_t>(x.target)]) {
                ++n2;
                continue;
            }
            return false;
        }
        if (x.text != y.text) return false;
        number.push_back(++n2);
        held.push_back(engine_slot && (x.kind == 'O' || x.kind == 'C'));
        if (x.kind == 'a' || x.kind == 'O') {
            open.push_back({x.kind == 'O' && x.text.find("\"VESK\\Engine\":") != std::string_view::npos, 0});
        }
    }
    return open.empty();
}

/* Whether a serialized string holds a Random\Randomizer whose engine is a
 * reference ("R:K;" elsewhere to it): PHP's Randomizer::__unserialize()
 * refuses that, for engines of its own too. */
bool randomizer_engine_by_reference(const zval *s)
{
    std::vector<Token> tokens;
    if (!tokenize({Z_STRVAL_P(s), Z_STRLEN_P(s)}, tokens)) {
        return false;
    }
    struct Open {
        bool randomizer;  /* an O: of Random\Randomizer */
        bool members;     /* the array of a Randomizer's members */
        uint32_t items;
        std::string_view key;
    };
    std::vector<Open> open;
    std::vector<bool> engine(1, false); /* number K is a Randomizer's engine */
    for (const Token &t : tokens) {
        if (t.kind == '}') {
            if (!open.empty()) open.pop_back();
            continue;
        }
        Open *top = open.empty() ? nullptr : &open.back();
        if (top && top->items++ % 2 == 0) {
            top->key = t.text;
            continue;
        }
        if (t.kind == 'R') {
            if (t.target > 0 && static_cast<size_t>(t.target) < engine.size() && engine[static_cast<size_t>(t.target)]) {
                return true;
            }
            continue;
        }
        engine.push_back(top && top->members && top->key == "s:6:\"engine\";");
        if (t.kind == 'a' || t.kind == 'O') {
            bool members = t.kind == 'a' && top && top->randomizer && top->items == 2;
            open.push_back({t.kind == 'O' && t.text.find("\"Random\\Randomizer\":") != std::string_view::npos, members, 0, {}});
        }
    }
    return false;
}

/* serialize([$v]), then unserialize() of that and serialize() again: the
 * copy must exist and serialize to the same bytes, references to an
 * engine's generator aside (same_but_engine_references()), and again to the
 * same once more. The value goes in an array, as a member that is a reference to the value itself
 * stays one only while something besides the member holds the reference.
 * The copy goes to *copy when asked for. False when serialize() threw. */
bool round_trip(zval *v, zval *copy)
{
    Window window;
    zval held, s1, u, s2;
    if (copy) {
        ZVAL_UNDEF(copy);
    }
    array_init(&held);
    Z_TRY_ADDREF_P(v);
    add_next_index_zval(&held, v);
    bool saved = call1(nullptr, "serialize", &s1, &held);
    zval_ptr_dtor(&held);
    if (!saved) {
        return false;
    }
    zval *restored = call1(nullptr, "unserialize", &u, &s1) && Z_TYPE(u) == IS_ARRAY
                         ? zend_hash_index_find(Z_ARRVAL(u), 0)
                         : nullptr;
    if (restored) {
        ZVAL_DEREF(restored);
    }
    if (!restored || Z_TYPE_P(restored) != IS_OBJECT) {
        if (!graph_draws(v) || meddled() || randomizer_engine_by_reference(&s1)) {
            zval_ptr_dtor(&s1);
            zval_ptr_dtor(&u);
            return true;
        }
        fail("serialize() gave what unserialize() refuses: %s", printable(&s1).c_str());
    }
    bool resaved = call1(nullptr, "serialize", &s2, &u);
    if (!meddled() && (!resaved || !same_but_engine_references(&s1, &s2))) {
        fail("a restored copy serializes differently:\n  %s\n  %s", printable(&s1).c_str(), printable(&s2).c_str());
    }
    if (resaved && !zend_is_identical(&s1, &s2)) {
        zval again, s3;
        if ((!call1(nullptr, "unserialize", &again, &s2) || !call1(nullptr, "serialize", &s3, &again) ||
             !zend_is_identical(&s2, &s3)) && !meddled()) {
            fail("a copy of a restored copy serializes differently: %s", printable(&s2).c_str());
        }
        zval_ptr_dtor(&again);
        zval_ptr_dtor(&s3);
    }
    zval_ptr_dtor(&s1);
    zval_ptr_dtor(&s2);
    if (copy) {
        ZVAL_COPY(copy, restored);
    }
    zval_ptr_dtor(&u);
    return true;
}

void compare_draws(const char *what, zval *a, zval *b)
{
    if (!meddled() && !zend_is_identical(a, b)) {
        fail("%s draws differently from the original", what);
    }
}

void exercise_randomizer(zval *r)
{
    Window window;
    zval copy, d1, d2;
    bool cloned = clone_of(r, &copy);
    zval restored;
    round_trip(r, &restored);
    randomizer_draws(r, &d1);
    if (cloned) {
        randomizer_draws(&copy, &d2);
        compare_draws("a cloned Randomizer", &d1, &d2);
        zval_ptr_dtor(&d2);
        zval_ptr_dtor(&copy);
    }
    if (!Z_ISUNDEF(restored)) {
        randomizer_draws(&restored, &d2);
        compare_draws("a restored Randomizer", &d1, &d2);
        zval_ptr_dtor(&d2);
        zval_ptr_dtor(&restored);
    }
    zval_ptr_dtor(&d1);
}

/* new Random\Randomizer(new VESK\Engine($g)), exercised. */
void randomizer_over(zval *g)
{
    const Classes &c = classes();
    if (!c.engine || !c.randomizer) {
        return;
    }
    zval engine, randomizer, r;
    object_init_ex(&engine, c.engine);
    // The engine may refuse the generator, which is an answer; there is then no Randomizer to
    // test.
    if (!call1(&engine, "__construct", &r, g)) {
        zval_ptr_dtor(&engine);
        return;
    }
    zval_ptr_dtor(&r);
    object_init_ex(&randomizer, c.randomizer);
    if (call1(&randomizer, "__construct", &r, &engine)) {
        zval_ptr_dtor(&r);
        exercise_randomizer(&randomizer);
    }
    zval_ptr_dtor(&randomizer);
    zval_ptr_dtor(&engine);
}

/* The generator's own data restored into a clone of it, which draws as the
 * original then. */
void restore_live(zval *g)
{
    Window window;
    zval live, data, r, d1, d2;
    for (const char *form : {"__serialize", "serialize"}) {
        if (form[0] == 's' && !instanceof_function(Z_OBJCE_P(g), zend_ce_serializable)) {
            continue;
        }
        if (!clone_of(g, &live)) {
            return;
        }
        if (call(g, form, &data)) {
            bool restored = call1(&live, form[0] == 's' ? "unserialize" : "__unserialize", &r, &data);
            if (restored != state_draws(g) && !meddled()) {
                fail(restored ? "a generator restored a state that draws one value forever from its %s() data"
                              : "a generator refuses its own %s() data",
                     form);
            }
            zval_ptr_dtor(&r);
            zval_ptr_dtor(&data);
            draws(g, &d1);
            draws(&live, &d2);
            compare_draws("a generator restored from its own data", &d1, &d2);
            zval_ptr_dtor(&d1);
            zval_ptr_dtor(&d2);
        }
        zval_ptr_dtor(&live);
    }
}

void exercise_generator(zval *g)
{
    Window window;
    check_types(g);
    zval copy, restored, d1, d2;
    bool cloned = clone_of(g, &copy);
    round_trip(g, &restored);
    draws(g, &d1);
    if (cloned) {
        draws(&copy, &d2);
        compare_draws("a clone", &d1, &d2);
        zval_ptr_dtor(&d2);
        zval_ptr_dtor(&copy);
    }
    if (!Z_ISUNDEF(restored)) {
        draws(&restored, &d2);
        compare_draws("a restored copy", &d1, &d2);
        zval_ptr_dtor(&d2);
        zval_ptr_dtor(&restored);
    }
    zval_ptr_dtor(&d1);
    restore_live(g);
    randomizer_over(g);
}

void exercise_engine(zval *e)
{
    Window window;
    zval copy, restored, r;
    bool cloned = clone_of(e, &copy);
    round_trip(e, &restored);
    for (int i = 0; i < 3; i++) {
        if (call(e, "generate", &r)) {
            if (Z_TYPE(r) != IS_STRING || Z_STRLEN(r) < 1 || Z_STRLEN(r) > 8) {
                fail("VESK\\Engine::generate() gave %s of no draw's size", zend_zval_type_name(&r));
            }
            if (cloned) {
                zval r2;
                if ((!call(&copy, "generate", &r2) || !zend_is_identical(&r, &r2)) && !meddled()) {
                    fail("a cloned VESK\\Engine draws differently from the original");
                }
                zval_ptr_dtor(&r2);
            }
            zval_ptr_dtor(&r);
        }
    }
    if (cloned) {
        zval_ptr_dtor(&copy);
    }
    if (!Z_ISUNDEF(restored)) {
        zval_ptr_dtor(&restored);
    }
    const Classes &c = classes();
    zval randomizer;
    object_init_ex(&randomizer, c.randomizer);
    if (call1(&randomizer, "__construct", &r, e)) {
        zval_ptr_dtor(&r);
        exercise_randomizer(&randomizer);
    }
    zval_ptr_dtor(&randomizer);
}

void exercise(zval *v)
{
    const Classes &c = classes();
    if (Z_TYPE_P(v) != IS_OBJECT) {
        return;
    }
    // Generators are taken with their subclasses, engines and Randomizers by their exact class.
    // Other objects, which an input can hold in number, are left alone.
    if (is_generator(v)) {
        exercise_generator(v);
    } else if (c.engine && Z_OBJCE_P(v) == c.engine) {
        exercise_engine(v);
    } else if (c.randomizer && Z_OBJCE_P(v) == c.randomizer) {
        zval rv;
        zval *engine = zend_read_property(c.randomizer, Z_OBJ_P(v), ZEND_STRL("engine"), 1, &rv);
        // A Randomizer over one of PHP's own engines is not vesk's to judge, and one without an
        // engine fails the object test. The property is read silently, so a missing value raises
        // no notice.
        if (engine && Z_TYPE_P(engine) == IS_OBJECT && Z_OBJCE_P(engine) == c.engine) {
            exercise_randomizer(v);
        }
    }
}

/* The objects in a value: itself, in arrays and in plain objects'
 * properties, declared ones included, a few levels down, each once. */
void collect(zval *v, std::vector<zval> &found, int depth)
{
    ZVAL_DEREF(v);
    // Bounds the work on large or self-containing values: 12 objects at most, and levels 0 to 4.
    // An array that holds a reference to itself is left by the depth limit, as arrays are not
    // remembered the way objects are.
    if (found.size() >= 12 || depth > 4) {
        return;
    }
    if (Z_TYPE_P(v) == IS_ARRAY) {
        zval *item;
        ZEND_HASH_FOREACH_VAL(Z_ARRVAL_P(v), item) {
            collect(item, found, depth + 1);
        }
        ZEND_HASH_FOREACH_END();
    } else if (Z_TYPE_P(v) == IS_OBJECT) {
        for (const zval &f : found) {
            // Objects are known by identity, which ends cycles through objects and keeps a shared
            // one from being tested twice.
            if (Z_OBJ(f) == Z_OBJ_P(v)) {
                return;
            }
        }
        zval held;
        // Each entry holds its own reference, so an object stays alive even if exercising another
        // one drops it from the graph. The caller has to release the entries.
        ZVAL_COPY(&held, v);
        found.push_back(held);
        const Classes &c = classes();
        if (c.engine && Z_OBJCE_P(v) == c.engine) {
            zval g;
            // An engine's generator is reached through __serialize(), not as a property, so
            // engines get a branch of their own ahead of the general one.
            generator_of_engine(v, &g);
            if (!Z_ISUNDEF(g)) {
                collect(&g, found, depth + 1);
            }
            zval_ptr_dtor(&g);
        } else if (Z_OBJ_HT_P(v)->get_properties == zend_std_get_properties) {
            HashTable *props = Z_OBJPROP_P(v);
            zval *item;
            ZEND_HASH_FOREACH_VAL_IND(props, item) {
                collect(item, found, depth + 1);
            }
            ZEND_HASH_FOREACH_END();
        }
    }
}

/* What one object draws: a generator's draws, an engine's raw draws, a
 * Randomizer's draws; null for any other object. */
void object_draws(zval *v, zval *out)
{
    const Classes &c = classes();
    if (is_generator(v)) {
        draws(v, out);
    } else if (c.engine && Z_OBJCE_P(v) == c.engine) {
        array_init(out);
        for (int i = 0; i < 3; i++) {
            zval r;
            if (call(v, "generate", &r)) {
                add_next_index_zval(out, &r);
            } else {
                add_next_index_string(out, "threw");
            }
        }
    } else if (c.randomizer && Z_OBJCE_P(v) == c.randomizer) {
        randomizer_draws(v, out);
    } else {
        ZVAL_NULL(out);
    }
}

/* serialize($v) and unserialize() of that: every object of the copy, in
 * whatever order the engine restored them, draws as its original does, the
 * objects of each graph taken in the same order. */
void graph_round_trip(zval *v)
{
    Window window;
    zval s1, u;
    if (!call1(nullptr, "serialize", &s1, v)) {
        return;
    }
    if (!call1(nullptr, "unserialize", &u, &s1)) {
        if (!graph_draws(v) || meddled() || randomizer_engine_by_reference(&s1)) {
            zval_ptr_dtor(&s1);
            return;
        }
        fail("serialize() gave what unserialize() refuses: %s", printable(&s1).c_str());
    }
    std::vector<zval> a, b;
    collect(v, a, 0);
    collect(&u, b, 0);
    /* Where hooks changed the graph there is nothing to compare. */
    size_t n = meddled() ? 0 : a.size();
    if (n != 0 && a.size() != b.size()) {
        fail("a restored graph holds %zu objects where the original holds %zu", b.size(), a.size());
    }
    for (size_t i = 0; i < n; i++) {
        if (Z_OBJCE(a[i]) != Z_OBJCE(b[i])) {
            fail("a restored graph holds a %s where the original holds a %s", ZSTR_VAL(Z_OBJCE(b[i])->name),
                 ZSTR_VAL(Z_OBJCE(a[i])->name));
        }
    }
    for (size_t i = 0; i < n; i++) {
        zval d1, d2;
        object_draws(&a[i], &d1);
        object_draws(&b[i], &d2);
        compare_draws("an object of a restored graph", &d1, &d2);
        zval_ptr_dtor(&d1);
        zval_ptr_dtor(&d2);
    }
    for (zval &f : a) {
        zval_ptr_dtor(&f);
    }
    for (zval &f : b) {
        zval_ptr_dtor(&f);
    }
    zval_ptr_dtor(&s1);
    zval_ptr_dtor(&u);
}

/* PHP 8.2.37 (Debian 12's package; not 8.2.32) loses a class name that is
 * no interned string yet (an unknown class, a known one in other letter
 * case) when no member count and brace follow it: O:7:"Unknown":x. That is
 * the engine's leak, not vesk's: such inputs are not run. */
bool reaches_engine_leak(const uint8_t *data, size_t size)
{
    const char *s = reinterpret_cast<const char *>(data);
    // Scans the bytes without parsing them, so a match inside a quoted string counts too; the
    // price is a few inputs not run.
    for (size_t i = 0; i + 2 < size; i++) {
        if (s[i] != 'O' || s[i + 1] != ':') {
            continue;
        }
        /* The length as the engine's parser reads it: digit by digit,
         * wrapping around past 2^64. */
        size_t j = i + 2, len = 0;
        while (j < size && s[j] >= '0' && s[j] <= '9') {
            len = len * 10 + static_cast<size_t>(s[j++] - '0');
        }
        // The first test keeps a huge length from overflowing the sums after it, and the second
        // puts the colon after the closing quote inside the data. For O:7:"Unknown":x, j is 3 and
        // len 7: the quotes are at 4 and 12, the colon at 13.
        if (len > size || j + 2 + len + 2 > size || s[j] != ':' || s[j + 1] != '"' || s[j + 2 + len] != '"' || s[j + 3 + len] != ':') {
            continue;
        }
        size_t k = j + 4 + len, after_name = k;
        if (k < size && (s[k] == '-' || s[k] == '+')) {
            k++;
        }
        size_t digits = k;
        while (k < size && s[k] >= '0' && s[k] <= '9') {
            k++;
        }
        // Accepted are a name that ends the data and a number followed by ":{". In
        // O:7:"Unknown":x, k stays at 14 on the x with no digit read, so the input is held back;
        // O:7:"Unknown":0:{} passes.
        bool count_follows = after_name == size || (k > digits && k + 1 < size && s[k] == ':' && s[k + 1] == '{');
        if (!count_follows) {
            return true;
        }
    }
    return false;
}

} // namespace

void vesk_fuzz_unserialize(const uint8_t *data, size_t size)
{
    if (size > VESK_FUZZ_MAX_INPUT || reaches_engine_leak(data, size)) {
        return;
    }
    Probing probing;
    zval input;
    bool wrapped = size > 0 && (data[0] == 1 || data[0] == 2);
    const char *name = wrapped && data[0] == 1 ? "VESK\\GLibCRand" : "VESK\\XorShift128Plus";
    if (wrapped) {
        std::string envelope = "C:" + std::to_string(strlen(name)) + ":\"" + name + "\":" + std::to_string(size - 1) +
                               ":{" + std::string(reinterpret_cast<const char *>(data) + 1, size - 1) + "}";
        ZVAL_STRINGL(&input, envelope.data(), envelope.size());
    } else {
        ZVAL_STRINGL(&input, reinterpret_cast<const char *>(data), size);
    }
    zval result;
    if (call1(nullptr, "unserialize", &result, &input)) {
        /* What unserialize() gave is exercised first, before the others are
         * collected and so held: an engine there may be the only holder of
         * its generator. */
        exercise(&result);
        /* The payload of an envelope, alone, keeps the rules of one. (In the
         * envelope its back-references count the envelope's values too.) */
        if (wrapped) {
            zval payload, copy;
            ZVAL_STRINGL(&payload, reinterpret_cast<const char *>(data) + 1, size - 1);
            object_init_ex(&copy, lookup(name));
            restore_payload(&copy, &payload);
            zval_ptr_dtor(&copy);
            zval_ptr_dtor(&payload);
        }
        std::vector<zval> found;
        collect(&result, found, 0);
        for (zval &f : found) {
            if (Z_TYPE(result) != IS_OBJECT || Z_OBJ(f) != Z_OBJ(result)) {
                exercise(&f);
            }
        }
        for (zval &f : found) {
            zval_ptr_dtor(&f);
        }
        zval_ptr_dtor(&result);
    }
    zval_ptr_dtor(&input);
    check_payload_edges();
}

/* ---- calls ---- */

namespace {

// Decodes an input into choices. Past the end it gives zeros and empty strings, so an input of any
// length is a complete program. The order and number of reads are the format of the corpus: a read
// added, dropped or moved makes existing inputs mean something else.
class Reader {
public:
    Reader(const uint8_t *data, size_t size) : p(data), end(data + size) {}
    bool done() const { return p >= end; }
    uint8_t byte() { return p < end ? *p++ : 0; }
    // Takes one byte, so at most 256 different results, and n must not be 0. When n does not
    // divide 256 the lower results come up slightly more often.
    uint32_t below(uint32_t n) { return byte() % n; }
    uint64_t bits64()
    {
        uint64_t v = 0;
        // The first byte read is the highest. If the input ends after 01 02, the value is
        // 0x0102000000000000.
        for (int i = 0; i < 8; i++) {
            v = (v << 8) | byte();
        }
        return v;
    }
    zend_long integer()
    {
        static const uint64_t interesting[] = {
            0, 1, 2, 3, 7, 31, 32, 343, 344, 623, 624, 625, 0x7fffffff, 0x80000000, 0xffffffff, 0x100000000,
            0x1fffffffffffff, 0x20000000000000, 0x7fffffffffffffff, 0x8000000000000000, 0xffffffffffffffff,
            0xfffffffffffffffe, 0x8000000000000001, 0x4000000000000000, 0xffffffff80000000, 1000, 0xffffffffffffff9c,
        };
        const size_t n = sizeof interesting / sizeof interesting[0];
        // The low two bits choose between a boundary value, a small signed one, eight raw bytes,
        // and a boundary value moved by -128 to 127. Base 344 with byte 0xff gives 343.
        switch (byte() & 3) {
        case 0: return static_cast<zend_long>(interesting[below(n)]);
        case 1: return static_cast<int8_t>(byte());
        case 2: return static_cast<zend_long>(bits64());
        default: {
            uint64_t base = interesting[below(n)];
            // Added as unsigned, where wrapping is defined: the largest integer plus 1 becomes the
            // smallest, which is a wanted value.
            return static_cast<zend_long>(base + static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(byte()))));
        }
        }
    }
    std::string bytes(size_t n)
    {
        // Cut to what is left, so the string may be shorter than asked for, down to empty; callers
        // that need a byte have to test.
        n = std::min<size_t>(n, static_cast<size_t>(end - p));
        std::string s(reinterpret_cast<const char *>(p), n);
        p += n;
        return s;
    }

private:
    const uint8_t *p, *end;
};

/* Literal arrays as opcache keeps them: immutable, not counted, in memory
 * that is read-only while the script runs. */
std::vector<std::pair<void *, size_t>> literal_blocks;

void *literal_block(size_t bytes)
{
    size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    // Rounded up to whole pages, because protection applies to pages: with pages of 4096 bytes,
    // 100 bytes take 4096 and 4097 take 8192. Having its pages to itself, a block can be made
    // read-only without touching others.
    size_t size = (bytes + page - 1) / page * page;
    void *block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
        fail("mmap failed");
    }
    // Callers read the rounded size from the last entry when they protect the block, so they must
    // do that before another block is made.
    literal_blocks.emplace_back(block, size);
    return block;
}

/* A string of a literal, interned as opcache keeps them: not counted, its
 * hash computed, read-only. (The engine's own interning is no help: with
 * opcache running it interns nothing new.) */
zend_string *interned(const std::string &text)
{
    auto *s = static_cast<zend_string *>(literal_block(_ZSTR_STRUCT_SIZE(text.size())));
    // A count above 1 tells code that edits values in place when it is the sole owner to make a
    // copy. Together with the flags it makes the string look shared and permanent, so counting
    // leaves it alone.
    GC_SET_REFCOUNT(s, 2);
    GC_TYPE_INFO(s) = GC_STRING | ((IS_STR_INTERNED | IS_STR_PERMANENT) << GC_FLAGS_SHIFT);
    ZSTR_LEN(s) = text.size();
    memcpy(ZSTR_VAL(s), text.data(), text.size());
    ZSTR_VAL(s)[text.size()] = '\0';
    // The hash is stored in the string itself on first use. It must be computed before the block
    // turns read-only, or the first lookup with this key would write to it and crash.
    zend_string_hash_val(s);
    mprotect(s, literal_blocks.back().second, PROT_READ);
    return s;
}

HashTable *literal_copy(HashTable *source)
{
    // Packed and hashed arrays lay out their data differently, so the size to copy depends on
    // which one the source is.
    size_t used = HT_IS_PACKED(source) ? HT_PACKED_USED_SIZE(source) : HT_USED_SIZE(source);
    size_t header = ZEND_MM_ALIGNED_SIZE(sizeof(HashTable));
    void *block = literal_block(header + used);
    size_t size = literal_blocks.back().second;
    auto *ht = static_cast<HashTable *>(block);
    memcpy(ht, source, sizeof(HashTable));
    char *data = static_cast<char *>(block) + header;
    // A flat copy: the elements move over without being counted. That holds because literal() puts
    // in only integers, floats, null, interned strings and other literal arrays, none of which is
    // counted.
    memcpy(data, HT_GET_DATA_ADDR(source), used);
    HT_SET_DATA_ADDR(ht, data);
    GC_SET_REFCOUNT(ht, 2);
    GC_TYPE_INFO(ht) = GC_ARRAY | ((IS_ARRAY_IMMUTABLE | GC_NOT_COLLECTABLE) << GC_FLAGS_SHIFT);
    // States that all keys are interned, so that no one tries to release them along with a copy of
    // the array.
    HT_FLAGS(ht) |= HASH_FLAG_STATIC_KEYS;
    ht->nInternalPointer = 0;
    // Last, after all fields are written. From here on vesk code that writes to an array it was
    // passed without separating it crashes, which is how such a write is found.
    mprotect(block, size, PROT_READ);
    return ht;
}

/* A literal array of integers, interned strings and literal arrays. */
void literal(Reader &in, zval *out, int depth)
{
    uint32_t n = in.below(8);
    if (n == 0) {
        ZVAL_EMPTY_ARRAY(out);
        return;
    }
    zval tmp;
    array_init(&tmp);
    for (uint32_t i = 0; i < n; i++) {
        uint8_t k = in.byte();
        zval v;
        // The top three bits of k choose the value and the low two the key. 0x61 gives 3 at the
        // top, an interned string, and has bit 0 set, so it is stored under a string key. A nested
        // array with no depth left becomes null.
        switch (k >> 5) {
        case 0: case 1: case 2: ZVAL_LONG(&v, in.integer()); break;
        case 3: ZVAL_INTERNED_STR(&v, interned(in.bytes(in.below(6)))); break;
        case 4: ZVAL_DOUBLE(&v, 0.5 * static_cast<int8_t>(in.byte())); break;
        case 5: if (depth > 0) { literal(in, &v, depth - 1); break; } [[fallthrough]];
        default: ZVAL_NULL(&v); break;
        }
        if (k & 1) {
            zend_string *key = interned(in.bytes(in.below(4)));
            // Keys that read as integers, such as "12", become integer keys, as in PHP code.
            zend_symtable_update(Z_ARRVAL(tmp), key, &v);
        } else if (k & 2) {
            // Appending fails when the largest integer is already taken as a key; the element is
            // then dropped.
            zend_hash_index_update(Z_ARRVAL(tmp), static_cast<zend_ulong>(in.integer()), &v);
        } else if (!zend_hash_next_index_insert(Z_ARRVAL(tmp), &v)) {
            zval_ptr_dtor(&v);
        }
    }
    HashTable *ht = literal_copy(Z_ARRVAL(tmp));
    /* Its values are not counted: the source goes without touching them. */
    zval_ptr_dtor(&tmp);
    ZVAL_ARR(out, ht);
    // ZVAL_ARR marks the value as counted. Without this reset the first copy or release would
    // write a count into read-only memory.
    Z_TYPE_FLAGS_P(out) = 0;
}

/* A scalar of a literal: an integer, a float, an interned string, null or
 * a bool. */
void literal_scalar(Reader &in, zval *out)
{
    switch (in.below(5)) {
    case 0: ZVAL_LONG(out, in.integer()); break;
    case 1: ZVAL_DOUBLE(out, 0.5 * static_cast<int8_t>(in.byte())); break;
    case 2: ZVAL_INTERNED_STR(out, interned(in.bytes(in.below(6)))); break;
    case 3: ZVAL_BOOL(out, in.byte() & 1); break;
    default: ZVAL_NULL(out); break;
    }
}

/* A reference to the value; a reference already stays as it is (a
 * reference never holds another). */
void make_ref(zval *v)
{
    if (!Z_ISREF_P(v)) {
        ZVAL_NEW_REF(v, v);
    }
}

constexpr int SLOTS = 4;

struct Program {
    Reader in;
    zval slot[SLOTS];
    int steps = 0;
    Program(const uint8_t *data, size_t size) : in(data, size)
    {
        for (zval &s : slot) {
            ZVAL_NULL(&s);
        }
    }
    ~Program()
    {
        for (zval &s : slot) {
            zval_ptr_dtor(&s);
        }
    }
    zval *pick() { return &slot[in.below(SLOTS)]; }
    void value(zval *out, int depth);
    void array(zval *out, int depth);
    void scalar(zval *out);
    void run();
    void op();
    void newer_op(zval *s, uint32_t k);
    void newest_op(zval *s, uint32_t k);
    void restore_members(zval *s, const std::string *names, size_t count, bool literals);
    void check_replaced(zval *engine, zval *twin);
};

void Program::scalar(zval *out)
{
    // Floats around the limits of the integers and the signed zeros, and strings at the edges of
    // what PHP takes for a number, so that the conversion of arguments is reached from both sides.
    static const double doubles[] = {0.0, -0.0, 0.5, -1.5, 1e19, -1e19, 9.2233720368547758e18, 1e300, 2.5e-300};
    static const char *const strings[] = {"0", "1", "-1", "9223372036854775807", "9223372036854775808", "1e3", " 5", "5 ", "0x10", "1.5", "abc", "", "-0"};
    switch (in.below(8)) {
    case 0: case 1: case 2: ZVAL_LONG(out, in.integer()); break;
    case 3: {
        uint32_t k = in.below(12);
        // Indexes 0 to 8 come from the table, and 9, 10 and 11 are NaN and the two infinities. The
        // 9 has to follow the table's size if it changes.
        ZVAL_DOUBLE(out, k < 9 ? doubles[k] : k == 9 ? ZEND_NAN : k == 10 ? ZEND_INFINITY : -ZEND_INFINITY);
        break;
    }
    case 4: ZVAL_STRING(out, strings[in.below(sizeof strings / sizeof strings[0])]); break;
    case 5: {
        std::string s = in.bytes(in.below(24));
        ZVAL_STRINGL(out, s.data(), s.size());
        break;
    }
    case 6: ZVAL_BOOL(out, in.byte() & 1); break;
    default: ZVAL_NULL(out); break;
    }
}

void Program::array(zval *out, int depth)
{
    static const uint32_t large[] = {64, 300, 1000, 5000};
    uint32_t n = in.below(10);
    if (n == 9) {
        n = large[in.below(4)];
    }
    array_init(out);
    for (uint32_t i = 0; i < n; i++) {
        zval v;
        // The first 12 elements are read from the input and later ones computed, so an array of
        // 5000 does not use the input up. Beyond 12 only the reference bit of k matters: i = 12
        // gives 444, cut to 0xbc, which has 0x20 set, so the element is a reference to -416.
        uint8_t k = i < 12 ? in.byte() : static_cast<uint8_t>(i * 37);
        if (i >= 12) {
            ZVAL_LONG(&v, static_cast<zend_long>(i) * 7 - 500);
        } else if (depth > 0 && (k & 0x10)) {
            value(&v, depth - 1);
        } else {
            scalar(&v);
        }
        if (k & 0x20) {
            make_ref(&v);
        }
        zval *stored;
        // The low bits choose the key: appended, an integer, up to five raw bytes, or an integer
        // written as text, which the symtable call turns back into an integer key. A repeated key
        // replaces the earlier element, so the array can end up with fewer than n.
        switch (i < 12 ? k & 3 : 0) {
        case 0: stored = zend_hash_next_index_insert(Z_ARRVAL_P(out), &v); break;
        case 1: stored = zend_hash_index_update(Z_ARRVAL_P(out), static_cast<zend_ulong>(in.integer()), &v); break;
        case 2: {
            std::string key = in.bytes(in.below(6));
            stored = zend_symtable_str_update(Z_ARRVAL_P(out), key.data(), key.size(), &v);
            break;
        }
        default: {
            std::string key = std::to_string(in.integer());
            stored = zend_symtable_str_update(Z_ARRVAL_P(out), key.data(), key.size(), &v);
            break;
        }
        }
        // Appending after the largest possible key fails; the value was not taken over then and is
        // released here.
        if (!stored) {
            zval_ptr_dtor(&v);
        }
    }
    /* Holes: elements taken out again. */
    for (uint32_t holes = n ? in.below(4) : 0; holes > 0; holes--) {
        // Deleting leaves gaps in the storage, which code that walks an array has to skip, and
        // keys that no longer form a list. An index that does not exist is left as it is.
        zend_hash_index_del(Z_ARRVAL_P(out), in.below(n + 1));
    }
}

void Program::value(zval *out, int depth)
{
    switch (in.below(16)) {
    case 0: case 1: case 2: case 3: ZVAL_LONG(out, in.integer()); break;
    case 4: case 5: case 6: scalar(out); break;
    case 7: {
        static const size_t lengths[] = {255, 256, 4096, 65536, 1 << 20};
        // Long strings are made from a pattern of up to four bytes, which keeps inputs small: a
        // megabyte costs three to six bytes of input.
        size_t n = lengths[in.below(5)];
        std::string pattern = in.bytes(1 + in.below(4));
        // At the end of the input the pattern comes back empty, and the remainder taken below
        // would divide by zero.
        if (pattern.empty()) {
            pattern = "x";
        }
        zend_string *s = zend_string_alloc(n, 0);
        for (size_t i = 0; i < n; i++) {
            ZSTR_VAL(s)[i] = pattern[i % pattern.size()];
        }
        ZSTR_VAL(s)[n] = '\0';
        ZVAL_STR(out, s);
        break;
    }
    case 8: case 9: case 10: array(out, depth); break;
    case 11: literal(in, out, 1); break;
    case 12: {
        zval *s = pick();
        // Passes on an object that other slots may hold as well, so arguments can be the object a
        // method is called on.
        if (Z_TYPE_P(s) == IS_OBJECT) {
            ZVAL_COPY(out, s);
        } else {
            object_init(out);
        }
        break;
    }
    case 13: { /* an array holding a reference to itself */
        zval a;
        array(&a, 0);
        // The reference takes over the array and is then put into it. It needs a count of 2, one
        // for out and one for the member, and the second is taken back if the insertion fails.
        // Releasing out leaves a cycle behind, which is for the garbage collector to free.
        ZVAL_NEW_REF(out, &a);
        Z_ADDREF_P(out);
        if (!zend_hash_next_index_insert(Z_ARRVAL_P(Z_REFVAL_P(out)), out)) {
            Z_DELREF_P(out);
        }
        break;
    }
    case 14: { /* an array holding a generator in a slot */
        array_init(out);
        zval *s = pick();
        Z_TRY_ADDREF_P(s);
        add_next_index_zval(out, s);
        break;
    }
    default: ZVAL_NULL(out); break;
    }
}

/* A value for an int parameter: mostly an integer. */
void int_arg(Program &p, zval *out)
{
    // One choice in eight is any value at all, so that the conversion and refusal of arguments is
    // reached without starving the code behind it.
    if (p.in.below(8) == 0) {
        p.value(out, 1);
    } else {
        ZVAL_LONG(out, p.in.integer());
    }
}

void array_arg(Program &p, zval *out)
{
    // 0 gives any value, 1 and 2 a read-only literal array, and 3 to 9 an ordinary array built
    // from the input.
    uint32_t k = p.in.below(10);
    if (k == 0) {
        p.value(out, 2);
    } else if (k < 3) {
        literal(p.in, out, 1);
    } else {
        p.array(out, 2);
    }
}

// The test that stands before the rule checks in op(): slots also hold subclasses, engines,
// Randomizers and plain values.
bool own_generator(const zval *g)
{
    return Z_TYPE_P(g) == IS_OBJECT && is_vesk_class(Z_OBJCE_P(g));
}

// The first five are the module's and the rest are declared by PHP code, which the test k >= 5 in
// op() depends on. The list's length is a divisor in decoding, so adding a name changes what
// existing inputs create.
const char *const constructible[] = {
    "VESK\\GLibCRand", "VESK\\MT19937", "VESK\\MT19937PHP", "VESK\\MT19937MB", "VESK\\XorShift128Plus",
    "VeskFuzz\\Sub", "VeskFuzz\\Overriding", "VeskFuzz\\Unseeded", "VeskFuzz\\Custom", "VeskFuzz\\Legacy",
};

/* Any method by name with any arguments, for wrong counts and types. */
const char *const method_names[] = {
    "next", "next64", "range", "shuffle", "arrayRand", "strShuffle", "serialize", "unserialize", "__serialize",
    "__unserialize", "__construct", "generate", "getInt", "nextInt", "getBytes", "shuffleArray", "shuffleBytes",
    "pickArrayKeys", "bind", "nextLong", "nextDouble", "nextFloat", "nextBoolean", "nextGaussian", "nextBytes",
    "setSeed", "int32", "quick", "double", "state", "fromState",
};

void Program::op()
{
    zval r;
    zval args[3];
    zval *s = pick();
    /* The calls added later take the selector bytes from 240 up, so that
     * the inputs of the corpus made before them decode as they did. */
    uint8_t selector = in.byte();
    if (getenv("VESK_FUZZ_TRACE")) {
        fprintf(stderr, "vesk fuzz: op %u on slot %d\n", selector, static_cast<int>(s - slot));
    }
    if (selector >= 240) {
        newer_op(s, selector - 240u);
        return;
    }
    switch (selector % 20) {
    case 0: { /* new, or an object whose constructor never ran */
        uint32_t k = in.below(sizeof constructible / sizeof constructible[0]);
        if (k >= 5) {
            declare_subclasses();
        }
        zend_class_entry *ce = lookup(constructible[k]);
        zval obj;
        object_init_ex(&obj, ce);
        if (in.below(6) != 0) {
            int_arg(*this, &args[0]);
            bool ok = call1(&obj, "__construct", &r, &args[0]);
            zval_ptr_dtor(&args[0]);
            if (ok) {
                zval_ptr_dtor(&r);
            }
        }
        zval_ptr_dtor(s);
        ZVAL_COPY_VALUE(s, &obj);
        break;
    }
    case 1:
        if (call(s, "next", &r)) {
            if (own_generator(s)) check_long_in("next()", &r, 0, 0x7fffffff);
            zval_ptr_dtor(&r);
        }
        break;
    case 2:
        if (call(s, "next64", &r)) {
            if (own_generator(s)) check_long_in("next64()", &r, 0, ZEND_LONG_MAX);
            zval_ptr_dtor(&r);
        }
        break;
    case 3:
    case 4:
        int_arg(*this, &args[0]);
        int_arg(*this, &args[1]);
        if (call(s, "range", &r, 2, args)) {
            if (own_generator(s) && Z_TYPE(args[0]) == IS_LONG && Z_TYPE(args[1]) == IS_LONG &&
                range_is_exact(s, Z_LVAL(args[0]), Z_LVAL(args[1]))) {
                check_range("range()", &r, &args[0], &args[1]);
            }
            zval_ptr_dtor(&r);
        }
        zval_ptr_dtor(&args[0]);
        zval_ptr_dtor(&args[1]);
        break;
    case 5: {
        zval a;
        array_arg(*this, &a);
        zval *target = Z_ISREF(a) ? Z_REFVAL(a) : &a;
        bool checked = Z_TYPE_P(target) == IS_ARRAY && own_generator(s);
        std::vector<std::string> bag;
        if (checked) {
            bag = value_bag(Z_ARRVAL_P(target));
        }
        ZVAL_COPY_VALUE(&args[0], &a);
        make_ref(&args[0]);
        if (call1(s, "shuffle", &r, &args[0])) {
            if (checked) {
                if (Z_TYPE(r) != IS_TRUE) fail("shuffle() gave %s, not true", zend_zval_type_name(&r));
                check_permutation("shuffle()", bag, Z_REFVAL(args[0]));
            }
            zval_ptr_dtor(&r);
        }
        zval_ptr_dtor(&args[0]);
        break;
    }
    case 6:
        array_arg(*this, &args[0]);
        int_arg(*this, &args[1]);
    {
        uint32_t argc = in.below(5) == 0 ? 1 : 2;
        if (call(s, "arrayRand", &r, argc, args)) {
            if (own_generator(s) && Z_TYPE(args[0]) == IS_ARRAY && (argc == 1 || Z_TYPE(args[1]) == IS_LONG) &&
                Z_TYPE(r) != IS_NULL) {
                zend_long num = argc == 1 ? 1 : Z_LVAL(args[1]);
                if (num < 1 || num > static_cast<zend_long>(zend_hash_num_elements(Z_ARRVAL(args[0])))) {
                    fail("arrayRand() with " ZEND_LONG_FMT " of %u keys gave %s, not null", num,
                         zend_hash_num_elements(Z_ARRVAL(args[0])), zend_zval_type_name(&r));
                }
                check_keys("arrayRand()", Z_ARRVAL(args[0]), num, &r, true);
            }
            zval_ptr_dtor(&r);
        }
        zval_ptr_dtor(&args[0]);
        zval_ptr_dtor(&args[1]);
        break;
    }
    case 7:
        if (in.below(4) == 0) {
            value(&args[0], 1);
        } else {
            std::string str = in.bytes(in.below(40));
            ZVAL_STRINGL(&args[0], str.data(), str.size());
        }
        if (call1(s, "strShuffle", &r, &args[0])) {
            if (own_generator(s) && Z_TYPE(args[0]) == IS_STRING) check_bytes_permutation("strShuffle()", &args[0], &r);
            zval_ptr_dtor(&r);
        }
        zval_ptr_dtor(&args[0]);
        break;
    case 8: { /* a payload: one a generator wrote, with bytes changed, or raw bytes */
        ReadonlySet readonly(s);
        zval *from = pick();
        zval payload;
        ZVAL_UNDEF(&payload);
        if (in.below(3) != 0 && call(from, "serialize", &payload) && Z_TYPE(payload) == IS_STRING) {
            for (uint32_t edits = in.below(4); edits > 0 && Z_STRLEN(payload) > 0; edits--) {
                SEPARATE_STRING(&payload);
                size_t at = (static_cast<size_t>(in.byte()) << 8 | in.byte()) % Z_STRLEN(payload);
                Z_STRVAL(payload)[at] = static_cast<char>(in.byte());
            }
            if (in.below(4) == 0) {
                zend_string *cut = zend_string_init(Z_STRVAL(payload), Z_STRLEN(payload) * in.byte() / 256, 0);
                zval_ptr_dtor(&payload);
                ZVAL_STR(&payload, cut);
            }
        } else {
            if (!Z_ISUNDEF(payload)) zval_ptr_dtor(&payload);
            if (in.below(4) == 0) {
                value(&payload, 1);
            } else {
                std::string str = in.bytes(in.below(64));
                ZVAL_STRINGL(&payload, str.data(), str.size());
            }
        }
        /* The engine's own leak of a class name (reaches_engine_leak()) is
         * kept out here too. */
        bool leaks = Z_TYPE(payload) == IS_STRING &&
                     reaches_engine_leak(reinterpret_cast<const uint8_t *>(Z_STRVAL(payload)), Z_STRLEN(payload));
        if (!leaks) {
            restore_payload(s, &payload);
        }
        zval_ptr_dtor(&payload);
        check_types(s);
        readonly.check(s);
        break;
    }
    case 9: { /* __unserialize() of what a generator gave, an element changed, or of anything */
        ReadonlySet readonly(s);
        zval *from = pick();
        zval data;
        if (in.below(3) != 0 && call(from, "__serialize", &data) && Z_TYPE(data) == IS_ARRAY) {
            for (uint32_t edits = in.below(3); edits > 0; edits--) {
                SEPARATE_ARRAY(&data);
                zval v;
                value(&v, 1);
                zval *inner = zend_hash_index_find(Z_ARRVAL(data), in.below(3));
                if (inner && Z_TYPE_P(inner) == IS_ARRAY && in.below(2)) {
                    SEPARATE_ARRAY(inner);
                    zend_hash_index_update(Z_ARRVAL_P(inner), static_cast<zend_ulong>(in.integer() % 700), &v);
                } else {
                    zend_hash_index_update(Z_ARRVAL(data), in.below(3), &v);
                }
            }
        } else {
            array_arg(*this, &data);
        }
        restore_data(s, &data);
        zval_ptr_dtor(&data);
        check_types(s);
        readonly.check(s);
        break;
    }
    case 10:
        if (call(s, in.below(2) ? "serialize" : "__serialize", &r)) {
            zval_ptr_dtor(&r);
        }
        break;
    case 11: { /* clone into another slot */
        zval copy;
        if (clone_of(s, &copy)) {
            zval *to = pick();
            zval_ptr_dtor(to);
            ZVAL_COPY_VALUE(to, &copy);
        }
        break;
    }
    case 12: /* the whole of what the unserialize target does */
        if (Z_TYPE_P(s) == IS_OBJECT) {
            exercise(s);
        }
        break;
    case 13: { /* new VESK\Engine(...) */
        const Classes &c = classes();
        if (!c.engine) {
            break;
        }
        zval engine;
        object_init_ex(&engine, c.engine);
        zval *from = pick();
        if (in.below(5) == 0) {
            value(&args[0], 1);
        } else {
            ZVAL_COPY(&args[0], from);
        }
        if (in.below(8) != 0 && call1(&engine, "__construct", &r, &args[0])) {
            zval_ptr_dtor(&r);
        }
        zval_ptr_dtor(&args[0]);
        zval_ptr_dtor(s);
        ZVAL_COPY_VALUE(s, &engine);
        break;
    }
    case 14: { /* new Random\Randomizer(slot) */
        const Classes &c = classes();
        zval randomizer;
        object_init_ex(&randomizer, c.randomizer);
        zval *from = pick();
        if (call1(&randomizer, "__construct", &r, from)) {
            zval_ptr_dtor(&r);
            zval_ptr_dtor(s);
            ZVAL_COPY_VALUE(s, &randomizer);
        } else {
            zval_ptr_dtor(&randomizer);
        }
        break;
    }
    case 15: { /* a Randomizer's or an engine's methods */
        switch (in.below(7)) {
        case 0:
            int_arg(*this, &args[0]);
            int_arg(*this, &args[1]);
            if (call(s, "getInt", &r, 2, args)) {
                if (Z_TYPE(args[0]) == IS_LONG && Z_TYPE(args[1]) == IS_LONG &&
                    range_is_exact(s, Z_LVAL(args[0]), Z_LVAL(args[1]))) {
                    check_long_in("Randomizer::getInt()", &r, Z_LVAL(args[0]), Z_LVAL(args[1]));
                }
                zval_ptr_dtor(&r);
            }
            zval_ptr_dtor(&args[0]);
            zval_ptr_dtor(&args[1]);
            break;
        case 1:
            ZVAL_LONG(&args[0], in.integer() % 3000);
            if (call1(s, "getBytes", &r, &args[0])) zval_ptr_dtor(&r);
            break;
        case 2:
            array_arg(*this, &args[0]);
            if (call1(s, "shuffleArray", &r, &args[0])) zval_ptr_dtor(&r);
            zval_ptr_dtor(&args[0]);
            break;
        case 3:
            value(&args[0], 0);
            if (call1(s, "shuffleBytes", &r, &args[0])) zval_ptr_dtor(&r);
            zval_ptr_dtor(&args[0]);
            break;
        case 4:
            array_arg(*this, &args[0]);
            int_arg(*this, &args[1]);
            if (call(s, "pickArrayKeys", &r, 2, args)) zval_ptr_dtor(&r);
            zval_ptr_dtor(&args[0]);
            zval_ptr_dtor(&args[1]);
            break;
        case 5:
            if (call(s, "nextInt", &r)) zval_ptr_dtor(&r);
            break;
        default:
            if (call(s, "generate", &r)) zval_ptr_dtor(&r);
            break;
        }
        break;
    }
    case 16: /* constructed again */
        int_arg(*this, &args[0]);
        if (call1(s, "__construct", &r, &args[0])) zval_ptr_dtor(&r);
        zval_ptr_dtor(&args[0]);
        break;
    case 17: /* a property: a value, the object itself, or an array holding it */
        if (Z_TYPE_P(s) == IS_OBJECT) {
            static const char *const names[] = {"tag", "x", "0", "", "\0VESK\\GLibCRand\0r"};
            uint32_t k = in.below(5);
            const char *name = names[k];
            size_t len = k == 4 ? 17 : strlen(name);
            zval v;
            uint32_t what = in.below(4);
            if (what == 0) {
                ZVAL_COPY(&v, s);
            } else if (what == 1) {
                array_init(&v);
                Z_ADDREF_P(s);
                add_next_index_zval(&v, s);
            } else {
                value(&v, 2);
            }
            zend_object *obj = Z_OBJ_P(s);
            GC_ADDREF(obj);
            zend_update_property(obj->ce, obj, name, len, Z_ISREF(v) ? Z_REFVAL(v) : &v);
            if (EG(exception)) {
                zend_clear_exception();
            }
            OBJ_RELEASE(obj);
            zval_ptr_dtor(&v);
        }
        break;
    case 18: { /* any method, any arguments */
        const char *name = method_names[in.below(sizeof method_names / sizeof method_names[0])];
        uint32_t argc = in.below(4);
        for (uint32_t i = 0; i < argc; i++) {
            value(&args[i], 1);
        }
        /* Randomizer::getBytes() and JavaRandom::nextBytes() allocate the
         * length they are given; without the engine's allocator no memory
         * limit stops it. */
        if (argc > 0 && (strcmp(name, "getBytes") == 0 || strcmp(name, "nextBytes") == 0)) {
            zval *length = Z_ISREF(args[0]) ? Z_REFVAL(args[0]) : &args[0];
            if (Z_TYPE_P(length) != IS_ARRAY && Z_TYPE_P(length) != IS_OBJECT &&
                (zval_get_long(length) > 65536 || zval_get_long(length) < -65536)) {
                zval_ptr_dtor(&args[0]);
                ZVAL_LONG(&args[0], 65536);
            }
        }
        if (call(s, name, &r, argc, args)) zval_ptr_dtor(&r);
        for (uint32_t i = 0; i < argc; i++) {
            zval_ptr_dtor(&args[i]);
        }
        break;
    }
    default:
        zval_ptr_dtor(s);
        ZVAL_NULL(s);
        break;
    }
}

using namespace std::string_literals;

/* The subclasses added with the newer calls. */
const char *const newer_subclasses[] = {"VeskFuzz\\Peeking", "VeskFuzz\\Nested", "VeskFuzz\\Sealed", "VeskFuzz\\Strict"};

/* Member names that stand for the subclasses' typed and readonly properties,
 * plain and mangled. */
const std::string member_names[] = {
    "n"s, "\0*\0n"s, "\0VeskFuzz\\Strict\0n"s, "label"s, "\0*\0label"s, "\0VeskFuzz\\Strict\0label"s, "id"s,
    "\0*\0id"s, "typed"s, "\0*\0typed"s, "seen"s, "inner"s,
};

/* An engine just given the generator of which twin is a clone: a
 * Randomizer made over it before draws as one over a new engine of the
 * twin. */
void Program::check_replaced(zval *engine, zval *twin)
{
    Window window;
    const Classes &c = classes();
    for (zval &t : slot) {
        if (Z_TYPE(t) != IS_OBJECT || Z_OBJCE(t) != c.randomizer) {
            continue;
        }
        zval rv;
        zval *held = zend_read_property(c.randomizer, Z_OBJ(t), ZEND_STRL("engine"), 1, &rv);
        if (!held || Z_TYPE_P(held) != IS_OBJECT || Z_OBJ_P(held) != Z_OBJ_P(engine)) {
            continue;
        }
        zval fresh_engine, fresh, r, d1, d2;
        object_init_ex(&fresh_engine, c.engine);
        object_init_ex(&fresh, c.randomizer);
        if (call1(&fresh_engine, "__construct", &r, twin) && call1(&fresh, "__construct", &r, &fresh_engine)) {
            randomizer_draws(&t, &d1);
            randomizer_draws(&fresh, &d2);
            compare_draws("a Randomizer over an engine given another generator", &d1, &d2);
            zval_ptr_dtor(&d1);
            zval_ptr_dtor(&d2);
        }
        zval_ptr_dtor(&fresh);
        zval_ptr_dtor(&fresh_engine);
        return;
    }
}

/* The subclasses of the newest calls: converting typed properties, hooks,
 * one the autoloader makes, and user objects that hold another slot's
 * value. */
const char *const newest_subclasses[] = {"VeskFuzz\\Floating", "VeskFuzz\\Hostile", "VeskFuzz\\Late"};

/* Member names for their properties, plain and mangled. */
const std::string newest_member_names[] = {
    "f"s, "\0*\0f"s, "nf"s, "fs"s, "\0*\0fs"s, "\0VeskFuzz\\Floating\0fs"s, "fb"s, "w"s, "rf"s, "\0*\0rf"s,
    "once"s, "\0*\0once"s, "\0VeskFuzz\\Floating\0once"s, "r"s, "tag"s, "lazy"s,
};

/* Selectors 252 to 254. */
void Program::newest_op(zval *s, uint32_t k)
{
    zval r, arg;
    switch (k) {
    case 12: { /* new of a newest subclass, one whose constructor never ran, or a user object holding a slot's value */
        zval obj;
        uint32_t which = in.below(5);
        if (which < 3) {
            object_init_ex(&obj, lookup(newest_subclasses[which]));
            if (in.below(6) != 0) {
                int_arg(*this, &arg);
                if (call1(&obj, "__construct", &r, &arg)) zval_ptr_dtor(&r);
                zval_ptr_dtor(&arg);
            }
        } else {
            object_init_ex(&obj, lookup(which == 3 ? "VeskFuzz\\Waking" : "VeskFuzz\\Nosy"));
            zend_update_property(Z_OBJCE(obj), Z_OBJ(obj), which == 3 ? "g" : "data", which == 3 ? 1 : 4, pick());
        }
        zval_ptr_dtor(s);
        ZVAL_COPY_VALUE(s, &obj);
        break;
    }
    case 13: /* members under the names of their properties, as any values or a literal array */
        restore_members(s, newest_member_names, sizeof newest_member_names / sizeof newest_member_names[0], in.below(2));
        break;
    default: { /* a payload a generator wrote with bytes appended or inserted */
        ReadonlySet readonly(s);
        zval payload;
        if (call(pick(), "serialize", &payload) && Z_TYPE(payload) == IS_STRING) {
            std::string text(Z_STRVAL(payload), Z_STRLEN(payload));
            for (uint32_t edits = 1 + in.below(3); edits > 0; edits--) {
                std::string more = in.bytes(1 + in.below(16));
                size_t at = in.below(2) ? text.size() : ((static_cast<size_t>(in.byte()) << 8 | in.byte()) % (text.size() + 1));
                text.insert(at, more);
            }
            zval_ptr_dtor(&payload);
            ZVAL_STRINGL(&payload, text.data(), text.size());
            if (!reaches_engine_leak(reinterpret_cast<const uint8_t *>(text.data()), text.size())) {
                restore_payload(s, &payload);
            }
        }
        zval_ptr_dtor(&payload);
        check_types(s);
        readonly.check(s);
        break;
    }
    }
}

void Program::newer_op(zval *s, uint32_t k)
{
    zval r, arg, twin;
    const Classes &c = classes();
    if (k >= 12 && k <= 14) {
        newest_op(s, k);
        return;
    }
    if (k == 15) { /* 255: new of a class of another language's generator, seeded with an int, a string or any value */
        zval obj;
        object_init_ex(&obj, classes().vesk[5 + in.below(6)]);
        if (in.below(6) != 0) {
            uint32_t kind = in.below(4);
            if (kind == 0) {
                value(&arg, 1);
            } else if (kind == 1) {
                std::string bytes = in.bytes(in.below(300));
                ZVAL_STRINGL(&arg, bytes.data(), bytes.size());
            } else {
                ZVAL_LONG(&arg, kind == 2 ? in.integer() : in.integer() & 0xFFFFFFFF); /* one NumPy takes */
            }
            if (call1(&obj, "__construct", &r, &arg)) zval_ptr_dtor(&r);
            zval_ptr_dtor(&arg);
        }
        zval_ptr_dtor(s);
        ZVAL_COPY_VALUE(s, &obj);
        return;
    }
    switch (k % 6) {
    case 0: /* constructed again with what another slot holds: an engine given another generator */
    case 1: { /* or __unserialize([what another slot holds]) */
        ReadonlySet readonly(s);
        zval *from = pick();
        bool engine = Z_TYPE_P(s) == IS_OBJECT && Z_OBJCE_P(s) == c.engine && is_generator(from);
        bool cloned = engine && clone_of(from, &twin);
        bool done;
        if (k % 6 == 0) {
            ZVAL_COPY(&arg, from);
            done = call1(s, "__construct", &r, &arg);
        } else {
            array_init(&arg);
            Z_TRY_ADDREF_P(from);
            add_next_index_zval(&arg, from);
            done = call1(s, "__unserialize", &r, &arg);
        }
        if (done) {
            zval_ptr_dtor(&r);
            if (cloned) {
                check_replaced(s, &twin);
            }
        }
        if (cloned) {
            zval_ptr_dtor(&twin);
        }
        zval_ptr_dtor(&arg);
        check_types(s);
        readonly.check(s);
        break;
    }
    case 2: /* a property holding what another slot holds: cycles through engines and Randomizers */
        if (Z_TYPE_P(s) == IS_OBJECT) {
            static const char *const names[] = {"r", "tag"};
            const char *name = names[in.below(2)];
            zval *from = pick();
            zend_object *obj = Z_OBJ_P(s);
            GC_ADDREF(obj);
            zend_update_property(obj->ce, obj, name, strlen(name), from);
            if (EG(exception)) {
                zend_clear_exception();
            }
            OBJ_RELEASE(obj);
        }
        break;
    case 3:
        graph_round_trip(s);
        break;
    case 4: { /* new of a newer subclass, or one whose constructor never ran */
        declare_subclasses();
        zval obj;
        object_init_ex(&obj, lookup(newer_subclasses[in.below(4)]));
        if (in.below(6) != 0) {
            int_arg(*this, &arg);
            if (call1(&obj, "__construct", &r, &arg)) zval_ptr_dtor(&r);
            zval_ptr_dtor(&arg);
        }
        zval_ptr_dtor(s);
        ZVAL_COPY_VALUE(s, &obj);
        break;
    }
    default: /* members under the names of typed and readonly properties */
        restore_members(s, member_names, sizeof member_names / sizeof member_names[0], false);
        break;
    }
}

/* A restore of members under the given names, as a payload or as
 * __unserialize() data: integers or any values, or, with literals, a
 * literal array of scalars as opcache keeps it. */
void Program::restore_members(zval *s, const std::string *names, size_t count, bool literals)
{
    ReadonlySet readonly(s);
    zval members, v, arg;
    array_init(&members);
    for (uint32_t n = 1 + in.below(3); n > 0; n--) {
        const std::string &name = names[in.below(count)];
        if (in.below(3) == 0) {
            ZVAL_LONG(&v, in.integer());
        } else if (literals) {
            literal_scalar(in, &v);
        } else {
            value(&v, 1);
        }
        if (literals) {
            zend_hash_update(Z_ARRVAL(members), interned(name), &v);
        } else {
            zend_hash_str_update(Z_ARRVAL(members), name.data(), name.size(), &v);
        }
    }
    if (literals) {
        HashTable *ht = literal_copy(Z_ARRVAL(members));
        zval_ptr_dtor(&members);
        ZVAL_ARR(&members, ht);
        Z_TYPE_FLAGS(members) = 0;
    }
    bool payload = in.below(2) && Z_TYPE_P(s) == IS_OBJECT && instanceof_function(Z_OBJCE_P(s), zend_ce_serializable);
    zval data;
    if (payload && call(s, "serialize", &data) && Z_TYPE(data) == IS_STRING) {
        /* The state's integers hold no "m", so the first "m:" is the members'. */
        const char *m = static_cast<const char *>(memchr(Z_STRVAL(data), 'm', Z_STRLEN(data)));
        zval text;
        if (m && call1(nullptr, "serialize", &text, &members)) {
            std::string rebuilt(Z_STRVAL(data), static_cast<size_t>(m - Z_STRVAL(data)));
            rebuilt += "m:";
            rebuilt.append(Z_STRVAL(text), Z_STRLEN(text));
            ZVAL_STRINGL(&arg, rebuilt.data(), rebuilt.size());
            restore_payload(s, &arg, Z_ARRVAL(members));
            zval_ptr_dtor(&arg);
            zval_ptr_dtor(&text);
        }
        zval_ptr_dtor(&data);
    } else if (!payload && call(s, "__serialize", &data) && Z_TYPE(data) == IS_ARRAY) {
        SEPARATE_ARRAY(&data);
        Z_TRY_ADDREF(members);
        zend_hash_index_update(Z_ARRVAL(data), 0, &members);
        restore_data(s, &data);
        zval_ptr_dtor(&data);
    }
    zval_ptr_dtor(&members);
    check_types(s);
    readonly.check(s);
}

void Program::run()
{
    // Ends at the end of the input or after 64 operations, whichever comes first. An operation
    // reads at least a slot and a selector byte, so the loop moves on; one that starts on the last
    // bytes is completed with zeros.
    while (!in.done() && steps++ < 64) {
        op();
    }
}

/* new JavaRandom or SeedRandom, or the constructor called again on what the
 * slot holds, with an int, any bytes as text (UTF-8 or not) or any value; or
 * an object whose constructor never ran. */
} // namespace

void vesk_fuzz_calls(const uint8_t *data, size_t size)
{
    if (size > VESK_FUZZ_MAX_INPUT) {
        return;
    }
    Probing probing;
    {
        Program program(data, size);
        program.run();
    }
    check_payload_edges();
}

void vesk_fuzz_collect()
{
    int collected;
    int passes = 0;
    do {
        if (EG(exception)) {
            zend_clear_exception();
        }
        collected = zend_gc_collect_cycles();
    } while ((collected > 0 || EG(exception)) && ++passes < 1000);
    if (EG(exception)) {
        zend_clear_exception();
    }
}

// Must come after the last value that may point into these blocks is gone. Objects can hold
// literal arrays until the request ends, so the driver calls this after the request's shutdown.
// Clearing the list makes a second call harmless.
void vesk_fuzz_release_literals()
{
    for (auto &block : literal_blocks) {
        munmap(block.first, block.second);
    }
    literal_blocks.clear();
}
