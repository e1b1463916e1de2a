#!/usr/bin/env bash
# Shows that vesk refuses a PHP whose integers are 32 bits: in a Debian 12
# i386 root with its PHP 8.2 (scripts/debian-root.sh bookworm-i386, made once,
# a few minutes; i386 runs natively), phpize and ./configure of the checkout
# must stop with the sentence about 64-bit integers before anything is
# compiled. Needs root; not part of CI.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/php-8.2-i386
rm -rf "$build"
mkdir -p "$build"
cp -a config.m4 src "$build/"
status=0
out=$(scripts/debian-root.sh bookworm-i386 run /bin/sh -c \
    'cd "$1" && phpize >/dev/null 2>&1 && ./configure --enable-vesk 2>&1 && make 2>&1' sh "$PWD/$build") || status=$?
sentence="configure: error: vesk needs a PHP whose integers are 64 bits, and this PHP's integers are 32 bits"
errors=$(grep -c 'error:' <<<"$out" || true)
if [ "$status" != 0 ] && grep -qF "$sentence" <<<"$out" && [ "$errors" = 1 ] &&
    [ -z "$(find "$build" -name '*.o' -o -name '*.lo')" ]; then
    grep -F "$sentence" <<<"$out"
    echo "i386: ./configure stopped with that one sentence; nothing was compiled"
else
    tail -n 20 <<<"$out"
    echo "i386: expected ./configure to stop with \"$sentence...\" and no other error (exit $status)" >&2
    exit 1
fi
