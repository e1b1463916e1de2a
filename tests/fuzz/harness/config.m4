dnl The replay module of the fuzz targets (tests/fuzz/harness), built by
dnl scripts/build.sh for the sanitizer engine's test runs.

PHP_ARG_ENABLE([vesk-fuzz],
  [whether to enable the vesk fuzz replay],
  [AS_HELP_STRING([--enable-vesk-fuzz], [Enable vesk_fuzz_replay()])],
  [no])

if test "$PHP_VESK_FUZZ" != "no"; then
  PHP_REQUIRE_CXX()
  PHP_CXX_COMPILE_STDCXX([17], [mandatory], [VESK_FUZZ_STDCXX])
  PHP_ADD_LIBRARY(stdc++, 1, VESK_FUZZ_SHARED_LIBADD)
  PHP_SUBST(VESK_FUZZ_SHARED_LIBADD)
  INCLUDES=`echo "$INCLUDES" | $SED -e 's/-I/-isystem /g'`
  PHP_NEW_EXTENSION(vesk_fuzz, tests/fuzz/harness/replay.cpp tests/fuzz/harness/targets.cpp, $ext_shared, ,
    [$VESK_FUZZ_STDCXX -fno-exceptions -fno-rtti -Wall -DZEND_ENABLE_STATIC_TSRMLS_CACHE=1 -I@ext_srcdir@/src], cxx)
  PHP_ADD_BUILD_DIR($ext_builddir/tests/fuzz/harness)
fi
