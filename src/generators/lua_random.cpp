/* VESK\LuaRandom: Lua 5.4's math.random after math.randomseed(seed),
 * xoshiro256** (generators/lua_random_core.h). next() is math.random(0,
 * 2^31 - 1), next64() math.random(0, math.maxinteger), range() and the
 * shuffles' bounds math.random(min, max), nextFloat() math.random(); the
 * shuffles are the Fisher-Yates from the top that Lua code writes with
 * math.random(i). random() is math.random itself. The raw draw of a
 * Randomizer is one whole output. */
#include "common/methods.h"
#include "generators/lua_random_core.h"

#include "vesk_arginfo.h"
#include "generators/lua_random_arginfo.h"
#include "common/payload.h"

namespace lua = vesk::lua_random;

struct vesk_lua_random {
    uint64_t s[4];
    vesk_rng *rng;
    zend_object std;
};
VESK_BLOCK_LAYOUT(vesk_lua_random);

zend_class_entry *ce_VESK_LuaRandom = nullptr;

static zend_object_handlers vesk_lua_random_handlers;

static uint64_t *vesk_lua_random_of(vesk_rng *rng)
{
    return static_cast<vesk_lua_random *>(rng->obj)->s;
}

static uint64_t vesk_lua_random_next64(vesk_rng *rng)
{
    return lua::step(vesk_lua_random_of(rng));
}

/* math.random(0, 2^32 - 1): the low half of one output. */
static uint32_t vesk_lua_random_next32(vesk_rng *rng)
{
    return static_cast<uint32_t>(lua::step(vesk_lua_random_of(rng)));
}

static vesk_random_draw vesk_lua_random_raw(vesk_rng *rng)
{
    return {lua::step(vesk_lua_random_of(rng)), 8};
}

/* The one-call methods, drawing straight from the block. */
struct vesk_lua_random_kind {
    using block = vesk_lua_random;
    static zend_long next(block *l) { return static_cast<zend_long>(lua::step(l->s) & 0x7FFFFFFFu); }
    static zend_long next64(block *l) { return static_cast<zend_long>(lua::step(l->s) & INT64_MAX); }
    static int64_t range(block *l, int64_t min, int64_t max) { return lua::between(l->s, min, max); }
    static double next_float(block *l) { return lua::to_double(lua::step(l->s)); }
    static void jump(block *l, uint64_t advance) { lua::jump(l->s, advance); }
};

static constexpr vesk_rng_slots vesk_lua_random_slots = {vesk_lua_random_next32, vesk_kind_range<vesk_lua_random_kind>,
                                                         vesk_lua_random_next64, vesk_lua_random_raw,
                                                         vesk_kind_bounds<vesk_lua_random_kind>};

static zend_object *vesk_lua_random_create(zend_class_entry *ce)
{
    return vesk_object_create<vesk_lua_random>(ce, &vesk_lua_random_handlers, vesk_lua_random_slots);
}

static zend_object *vesk_lua_random_clone(vesk_clone_arg source)
{
    return vesk_object_clone<vesk_lua_random>(vesk_clone_source(source), vesk_lua_random_create);
}

static uint64_t *vesk_lua_random_this(zend_execute_data *execute_data)
{
    return vesk_block<vesk_lua_random>(Z_OBJ(EX(This)))->s;
}

static ZEND_METHOD(VESK_LuaRandom, __construct)
{
    zend_long seed;
    VESK_SEED_PARAMETERS_START(1, 1)
        Z_PARAM_LONG(seed)
    ZEND_PARSE_PARAMETERS_END();
    lua::seed(vesk_lua_random_this(execute_data), static_cast<uint64_t>(seed), 0);
}

/* math.random(low, up); an empty interval is, as in Lua, an error after the
 * draw (of its first argument, in either form). */
static void vesk_lua_random_between(zval *return_value, uint64_t *s, zend_long low, zend_long up)
{
    if (UNEXPECTED(low > up)) {
        lua::step(s);
        vesk_value_error("bad argument #1 to 'random' (interval is empty)");
        return;
    }
    RETURN_LONG(lua::between(s, low, up));
}

/* random() as parameter parsing gives it. Lua draws before it reads its
 * arguments; PHP's parsing refuses a call before anything is drawn. */
[[gnu::cold]] [[gnu::noinline]] static void vesk_lua_random_parsed(INTERNAL_FUNCTION_PARAMETERS)
{
    zend_long m = 0, n = 0;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG(m)
        Z_PARAM_LONG(n)
    ZEND_PARSE_PARAMETERS_END();

    uint64_t *s = vesk_lua_random_this(execute_data);
    switch (ZEND_NUM_ARGS()) {
    case 0:
        RETURN_DOUBLE(lua::to_double(lua::step(s)));
    case 1:
        if (m == 0) {
            RETURN_LONG(static_cast<zend_long>(lua::step(s)));
        }
        vesk_lua_random_between(return_value, s, 1, m);
        return;
    default:
        vesk_lua_random_between(return_value, s, m, n);
    }
}

/* math.random([m [, n]]): calls with ints are taken as they stand; every
 * other call is parsed. */
static ZEND_METHOD(VESK_LuaRandom, random)
{
    uint32_t argc = ZEND_NUM_ARGS();
    if (EXPECTED(argc == 0)) {
        RETURN_DOUBLE(lua::to_double(lua::step(vesk_lua_random_this(execute_data))));
    }
    const zval *args = ZEND_CALL_ARG(execute_data, 1);
    if (argc == 2 && Z_TYPE(args[0]) == IS_LONG && Z_TYPE(args[1]) == IS_LONG) {
        vesk_lua_random_between(return_value, vesk_lua_random_this(execute_data), Z_LVAL(args[0]), Z_LVAL(args[1]));
        return;
    }
    if (argc == 1 && Z_TYPE(args[0]) == IS_LONG && Z_LVAL(args[0]) != 0) {
        vesk_lua_random_between(return_value, vesk_lua_random_this(execute_data), 1, Z_LVAL(args[0]));
        return;
    }
    vesk_lua_random_parsed(INTERNAL_FUNCTION_PARAM_PASSTHRU);
}

/* Saved state: the four words as signed integers. */
static bool vesk_lua_random_accepts(uint32_t, zend_long)
{
    return true;
}

static uint32_t vesk_lua_random_save(zend_object *object, zend_long *values)
{
    const uint64_t *s = vesk_block<vesk_lua_random>(object)->s;
    for (int k = 0; k < 4; k++) {
        values[k] = static_cast<zend_long>(s[k]);
    }
    return 4;
}

static void vesk_lua_random_load(zend_object *object, const zend_long *values, uint32_t)
{
    uint64_t *s = vesk_block<vesk_lua_random>(object)->s;
    for (int k = 0; k < 4; k++) {
        s[k] = static_cast<uint64_t>(values[k]);
    }
}

/* All four 0 would draw 0 forever. */
static bool vesk_lua_random_reaches(const zend_long *values)
{
    const uint64_t s[4] = {static_cast<uint64_t>(values[0]), static_cast<uint64_t>(values[1]),
                           static_cast<uint64_t>(values[2]), static_cast<uint64_t>(values[3])};
    return lua::state_draws(s);
}

static constexpr vesk_state_codec vesk_lua_random_codec = {4, vesk_lua_random_accepts, vesk_lua_random_save,
                                                           vesk_lua_random_load, vesk_lua_random_reaches};

VESK_STATE_METHODS(VESK_LuaRandom, vesk_lua_random_codec)

static const zend_function_entry vesk_lua_random_methods[] = {
    ZEND_ME(VESK_LuaRandom, __construct, arginfo_class_VESK_LuaRandom___construct, ZEND_ACC_PUBLIC)
    VESK_RNG_METHOD_ENTRIES(vesk_lua_random_kind, vesk_method_array_rand)
    ZEND_FENTRY(nextFloat, vesk_method_next_float<vesk_lua_random_kind>, arginfo_class_VESK_LuaRandom_nextFloat,
                ZEND_ACC_PUBLIC)
    ZEND_ME(VESK_LuaRandom, random, arginfo_class_VESK_LuaRandom_random, ZEND_ACC_PUBLIC)
    ZEND_FENTRY(jump, vesk_method_jump<vesk_lua_random_kind>, arginfo_class_VESK_LuaRandom_jump, ZEND_ACC_PUBLIC)
    VESK_STATE_METHOD_ENTRIES(VESK_LuaRandom)
    ZEND_FE_END
};

void vesk_register_lua_random()
{
    ce_VESK_LuaRandom = vesk_register_class("VESK\\LuaRandom", vesk_lua_random_methods, vesk_lua_random_create, false);
    vesk_init_handlers(&vesk_lua_random_handlers, offsetof(vesk_lua_random, std), vesk_lua_random_clone);
}
