#!/usr/bin/env bash
# Builds vesk for every engine of scripts/lib/engines.sh and runs the whole
# test suite on each, plain and with opcache (scripts/lib/test-engine.sh):
# the packaged PHP 7.4 and 8.2, PHP 8.4, 8.5 and 8.6 in Debian roots
# (scripts/debian-root.sh; needs root), and the engines built from source in
# the shared cache (scripts/build-php.sh).
#   VESK_VALGRIND=1     also runs the extension's tests under valgrind's
#                       memcheck on the engines marked for it
#   VESK_ENGINES="..."  only these engines (names as printed, e.g. "7.4 8.4");
#                       "default" stands for every engine that runs without
#                       it. PHP 8.2 on arm64 and s390x under emulation
#                       (8.2-arm64, 8.2-s390x) runs only when named here.
# Ends with one line "N passed, N failed, N skipped" over all runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
. scripts/lib/cache.sh
. scripts/lib/engines.sh
. scripts/lib/test-tools.sh
. scripts/lib/apt-install.sh

scripts/install-deps.sh --all
if [ "${VESK_VALGRIND:-0}" = 1 ] && ! command -v valgrind >/dev/null; then
    vesk_apt_install test.sh valgrind || exit 1
fi

vesk_test_tools "$root"
export VESK_SOURCE_DIR="$root"
export NO_INTERACTION=1
# run-tests.php traces children under valgrind; the shells, the reference
# generator and the C++ unit tests the tests start hold no vesk code and would
# only be slowed down.
export VALGRIND_OPTS="--suppressions=$root/tests/valgrind.supp --trace-children-skip=*/sh,*/bash,*/refgen,*/jump_test"
# On an engine built with sanitizers any report ends the process, with the
# report in the output, which fails the test.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

summary=$(mktemp)
trap 'rm -f "$summary"' EXIT
while read -r name where php php_config opcache uses; do
    if [ -n "${VESK_ENGINES:-}" ]; then
        [[ " $VESK_ENGINES " == *" $name "* ]] ||
            { ! vesk_engine_uses "$uses" named && [[ " $VESK_ENGINES " == *" default "* ]]; } || continue
    elif vesk_engine_uses "$uses" named; then
        continue
    fi
    if [ "$where" != host ] && [ "$(id -u)" != 0 ]; then
        echo "PHP $name is left out: entering its Debian root ($where) needs root" >&2
        continue
    fi
    { vesk_in "$where" scripts/lib/test-engine.sh "$name" "$php" "$php_config" "$opcache" "$uses" </dev/null ||
        echo "PHP $name: 0 passed, 1 failed, 0 skipped"; } | tee -a "$summary"
done < <(vesk_engines)

totals=$(sed -n 's/^PHP .*: \([0-9]*\) passed, \([0-9]*\) failed, \([0-9]*\) skipped$/\1 \2 \3/p' "$summary" |
    awk '{ p += $1; f += $2; s += $3; n++ } END { print p + 0, (n ? f : 1) + 0, s + 0 }')
read -r passed failed skipped <<<"$totals"
# Which runs the totals are of: "PHP 8.5 opcache JIT: ..." counts as "8.5 opcache JIT".
runs=$(sed -n 's/^PHP \(.*\): [0-9]* passed, [0-9]* failed, [0-9]* skipped$/\1/p' "$summary")
echo "$(grep -c . <<<"$runs") runs: $(paste -sd, <<<"$runs" | sed 's/,/, /g')"
echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
