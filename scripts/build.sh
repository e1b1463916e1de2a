#!/usr/bin/env bash
# Builds the module for one PHP in its own folder, keeping the source tree
# free of phpize's files.
#   scripts/build.sh PHP_CONFIG BUILD_DIR [CONFIG_M4]
# Leaves BUILD_DIR/modules/vesk.so. Set VESK_WERROR=1 to make warnings errors.
# CONFIG_M4 builds another module of the tree instead (the fuzz targets'
# replay module: tests/fuzz/harness/config.m4).
# For an engine built with AddressSanitizer or UndefinedBehaviorSanitizer the
# module gets the same ones; undefined behaviour ends the process.
set -euo pipefail
php_config=$1
build_dir=$2
root=$(cd "$(dirname "$0")/.." && pwd)
config_m4=$root/${3:-config.m4}
enable=$(sed -n 's/^PHP_ARG_ENABLE(\[\([a-z-]*\)\].*/\1/p' "$config_m4" | head -n1)
phpize="${php_config/php-config/phpize}"

mkdir -p "$build_dir"
build_dir=$(cd "$build_dir" && pwd)
# Copies keep their times, so make rebuilds only what changed; the tests are
# copied afresh, so that a test removed from the tree does not run on.
rm -rf "$build_dir/tests"
cp -a "$root/src" "$root/tests" "$build_dir/"
cp -p "$config_m4" "$build_dir/config.m4"

# GCC's -fsanitize=undefined leaves out float-cast-overflow (double to
# integer conversions out of range); it is asked for by name. phpize turns
# -O2 into -O0 for a debug engine.
sanitizers=$("$php_config" --configure-options | tr ' ' '\n' |
             sed -n "s/^'*--enable-\(address\|undefined\)-sanitizer'*$/\1/p" | paste -sd, -)
if [ -n "$sanitizers" ]; then
    [[ $sanitizers == *undefined* ]] && sanitizers+=,float-cast-overflow
    flags="-g -O2 -fsanitize=$sanitizers -fno-sanitize-recover=all -fno-omit-frame-pointer"
    export CFLAGS="$flags" CXXFLAGS="$flags"
fi

log="$build_dir/build.log"
cd "$build_dir"
if [ ! -f Makefile ] || [ config.m4 -nt Makefile ] || [ "$(cat .flags 2>/dev/null)" != "${CXXFLAGS:-}" ]; then
    rm -f .headers # rebuilds all
    { "$phpize" && ./configure --with-php-config="$php_config" --enable-"$enable"; } >"$log" 2>&1 ||
        { tail -30 "$log" >&2; echo "build: configure failed, see $log" >&2; exit 1; }
    echo "${CXXFLAGS:-}" >.flags
fi
# phpize's Makefile does not track headers: a changed header rebuilds all.
headers=$(find src tests/fuzz/harness -name '*.h' -print0 | sort -z | xargs -0 cat | md5sum)
if [ "$(cat .headers 2>/dev/null)" != "$headers" ]; then
    make clean >>"$log" 2>&1
    echo "$headers" >.headers
fi
if ! make -j"$(nproc)" >>"$log" 2>&1; then
    grep -E "error:|Error [0-9]" "$log" | head -30 >&2
    echo "build: make failed, see $log" >&2
    exit 1
fi
grep -E "\.(cpp|h):[0-9]+:[0-9]+: warning:" "$log" | sort -u >&2 || true
