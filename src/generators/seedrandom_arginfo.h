/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 960518b8f486616faf21c1e8bb48bce0d0ea801e */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_VESK_SeedRandom___construct, 0, 0, 1)
	ZEND_ARG_TYPE_MASK(0, seed, MAY_BE_LONG|MAY_BE_STRING, NULL)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_VESK_SeedRandom_next, 0, 0, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_VESK_SeedRandom_next64 arginfo_class_VESK_SeedRandom_next

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_MASK_EX(arginfo_class_VESK_SeedRandom_range, 0, 2, MAY_BE_LONG|MAY_BE_FALSE)
	ZEND_ARG_TYPE_INFO(0, min, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, max, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_VESK_SeedRandom_shuffle, 0, 1, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(1, array, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_VESK_SeedRandom_arrayRand, 0, 0, 1)
	ZEND_ARG_INFO(0, arg)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, num, "1")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_VESK_SeedRandom_strShuffle, 0, 1, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, string, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_VESK_SeedRandom_nextFloat, 0, 0, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_VESK_SeedRandom_double arginfo_class_VESK_SeedRandom_nextFloat

#define arginfo_class_VESK_SeedRandom_int32 arginfo_class_VESK_SeedRandom_next

#define arginfo_class_VESK_SeedRandom_quick arginfo_class_VESK_SeedRandom_nextFloat

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_VESK_SeedRandom_state, 0, 0, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_VESK_SeedRandom_fromState, 0, 1, IS_STATIC, 0)
	ZEND_ARG_TYPE_INFO(0, state, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_VESK_SeedRandom___serialize arginfo_class_VESK_SeedRandom_state

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_VESK_SeedRandom___unserialize, 0, 1, IS_VOID, 0)
	ZEND_ARG_TYPE_INFO(0, data, IS_ARRAY, 0)
ZEND_END_ARG_INFO()
