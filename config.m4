dnl vesk: seeded, reproducible random number generators as PHP objects (C++17).

PHP_ARG_ENABLE([vesk],
  [whether to enable vesk],
  [AS_HELP_STRING([--enable-vesk], [Enable the vesk random generators])],
  [no])

if test "$PHP_VESK" != "no"; then
  PHP_REQUIRE_CXX()
  PHP_CXX_COMPILE_STDCXX([17], [mandatory], [VESK_STDCXX])
  PHP_ADD_LIBRARY(stdc++, 1, VESK_SHARED_LIBADD)
  PHP_SUBST(VESK_SHARED_LIBADD)

  VESK_SOURCES="src/vesk.cpp \
    src/generators/glibcrand.cpp \
    src/generators/mt19937.cpp \
    src/generators/xorshift128plus.cpp \
    src/common/object.cpp \
    src/common/range.cpp \
    src/common/range_methods.cpp \
    src/common/shuffle.cpp \
    src/common/array_rand.cpp \
    src/common/payload.cpp \
    src/common/randomizer_engine.cpp"

  dnl The engine's headers are system headers: -Wall -Wextra are for our code.
  INCLUDES=`echo "$INCLUDES" | $SED -e 's/-I/-isystem /g'`

  dnl No exceptions or RTTI cross the engine; warnings are errors with VESK_WERROR=1.
  VESK_CXXFLAGS="$VESK_STDCXX -fno-exceptions -fno-rtti -Wall -Wextra -DZEND_ENABLE_STATIC_TSRMLS_CACHE=1 -I@ext_srcdir@/src"
  if test "$VESK_WERROR" = "1"; then
    VESK_CXXFLAGS="$VESK_CXXFLAGS -Werror"
  fi

  PHP_NEW_EXTENSION(vesk, $VESK_SOURCES, $ext_shared, , $VESK_CXXFLAGS, cxx)
  PHP_ADD_BUILD_DIR($ext_builddir/src/generators)
  PHP_ADD_BUILD_DIR($ext_builddir/src/common)
  PHP_ADD_BUILD_DIR($ext_builddir/src/randomizer)
fi
