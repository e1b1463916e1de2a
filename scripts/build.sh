#!/usr/bin/env bash
# Builds the module for one PHP in its own folder, keeping the source tree
# free of phpize's files.
#   scripts/build.sh PHP_CONFIG BUILD_DIR
# Leaves BUILD_DIR/modules/vesk.so. Set VESK_WERROR=1 to make warnings errors.
set -euo pipefail
php_config=$1
build_dir=$2
root=$(cd "$(dirname "$0")/.." && pwd)
phpize="${php_config/php-config/phpize}"

mkdir -p "$build_dir"
build_dir=$(cd "$build_dir" && pwd)
# Copies keep their times, so make rebuilds only what changed.
cp -a "$root/config.m4" "$root/src" "$root/tests" "$build_dir/"

log="$build_dir/build.log"
cd "$build_dir"
if [ ! -f Makefile ] || [ config.m4 -nt Makefile ]; then
    { "$phpize" && ./configure --with-php-config="$php_config" --enable-vesk; } >"$log" 2>&1 ||
        { tail -30 "$log" >&2; echo "build: configure failed, see $log" >&2; exit 1; }
fi
# phpize's Makefile does not track headers: a changed header rebuilds all.
headers=$(find src -name '*.h' -print0 | sort -z | xargs -0 cat | md5sum)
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
