dnl vesk: seeded, reproducible random number generators as PHP objects (C++17).

PHP_ARG_ENABLE([vesk],
  [whether to enable vesk],
  [AS_HELP_STRING([--enable-vesk], [Enable the vesk random generators])],
  [no])

if test "$PHP_VESK" != "no"; then
  dnl Seeds, bounds, next64() and the serialized state are 64-bit PHP integers:
  dnl an engine with 32-bit integers is refused here, before anything compiles.
  AC_MSG_CHECKING([the size of this PHP's integer])
  vesk_save_CPPFLAGS=$CPPFLAGS
  CPPFLAGS="$CPPFLAGS $INCLUDES"
  AC_COMPUTE_INT([vesk_long_size], [SIZEOF_ZEND_LONG], [#include "php.h"], [vesk_long_size=])
  CPPFLAGS=$vesk_save_CPPFLAGS
  if test -z "$vesk_long_size"; then
    AC_MSG_RESULT([unknown])
    AC_MSG_WARN([php.h could not be read to find the size of its integer (see config.log); vesk's sources check it again])
  else
    AC_MSG_RESULT([$vesk_long_size bytes])
    if test "$vesk_long_size" != "8"; then
      vesk_long_bits=`expr $vesk_long_size \* 8`
      AC_MSG_ERROR([vesk needs a PHP whose integers are 64 bits, and this PHP's integers are $vesk_long_bits bits (PHP_INT_SIZE $vesk_long_size), too small for vesk's 64-bit seeds, bounds, next64() and serialized state.])
    fi
  fi

  PHP_REQUIRE_CXX()
  PHP_CXX_COMPILE_STDCXX([17], [mandatory], [VESK_STDCXX])
  PHP_ADD_LIBRARY(stdc++, 1, VESK_SHARED_LIBADD)
  PHP_SUBST(VESK_SHARED_LIBADD)

  VESK_SOURCES="src/vesk.cpp \
    src/generators/glibcrand.cpp \
    src/generators/mt19937.cpp \
    src/generators/xorshift128plus.cpp \
    src/generators/python_random.cpp \
    src/generators/python_random_methods.cpp \
    src/generators/numpy_random_state.cpp \
    src/generators/numpy_random_state_methods.cpp \
    src/generators/java_random.cpp \
    src/generators/java_random_api.cpp \
    src/generators/seedrandom.cpp \
    src/generators/dotnet_random.cpp \
    src/generators/lua_random.cpp \
    src/generators/numpy_generator.cpp \
    src/generators/numpy_generator_methods.cpp \
    src/generators/numpy_generator_choice.cpp \
    src/common/object.cpp \
    src/common/range.cpp \
    src/common/range_methods.cpp \
    src/common/shuffle.cpp \
    src/common/array_rand.cpp \
    src/common/members.cpp \
    src/common/payload.cpp \
    src/common/parser_reports.cpp \
    src/common/randomizer_engine.cpp"

  dnl The engine's headers are system headers: -Wall -Wextra are for our code.
  INCLUDES=`echo "$INCLUDES" | $SED -e 's/-I/-isystem /g'`

  dnl No exceptions or RTTI cross the engine; warnings are errors with VESK_WERROR=1.
  dnl Floats are rounded after every operation, never fused (a * b + c in one
  dnl rounding, as GCC contracts it on arm64 and s390x), so they are the same
  dnl on every machine.
  dnl Only what is marked for export (the module entry, VESK_API) leaves the
  dnl module, so its own calls are direct, not through the PLT.
  dnl Float expressions are rounded operation by operation, as the languages
  dnl whose floats vesk reproduces round them: GCC would otherwise fuse a
  dnl multiplication and an addition on CPUs that have the instruction
  dnl (64-bit ARM, s390x), even in ISO C++ mode.
  VESK_CXXFLAGS="$VESK_STDCXX -ffp-contract=off -fno-exceptions -fno-rtti -fvisibility=hidden -Wall -Wextra -DZEND_ENABLE_STATIC_TSRMLS_CACHE=1 -I@ext_srcdir@/src"
  if test "$VESK_WERROR" = "1"; then
    VESK_CXXFLAGS="$VESK_CXXFLAGS -Werror"
  fi

  PHP_NEW_EXTENSION(vesk, $VESK_SOURCES, $ext_shared, , $VESK_CXXFLAGS, cxx)
  PHP_ADD_BUILD_DIR($ext_builddir/src/generators)
  PHP_ADD_BUILD_DIR($ext_builddir/src/common)
fi
