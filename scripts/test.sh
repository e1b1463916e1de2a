#!/usr/bin/env bash
# Builds vesk for every supported engine on this machine and runs the whole
# test suite on each, plain and with opcache (scripts/lib/test-engine.sh):
# the packaged PHP 7.4 and 8.2, PHP 8.4 in a Debian 13 root
# (scripts/debian-root.sh; needs root), and the engines built from source in
# the shared cache (scripts/build-php.sh).
#   VESK_VALGRIND=1     also runs the extension's tests under valgrind's
#                       memcheck on the release engines
#   VESK_ENGINES="..."  only these engines (names as printed, e.g. "7.4 8.4");
#                       "default" stands for all that run without it. PHP 8.2
#                       on arm64 and s390x (8.2-arm64, 8.2-s390x), emulated,
#                       runs only when named here.
# Ends with one line "N passed, N failed, N skipped" over all runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
. scripts/lib/cache.sh

scripts/install-deps.sh --all
if [ "${VESK_VALGRIND:-0}" = 1 ] && ! command -v valgrind >/dev/null; then
    [ "$(id -u)" = 0 ] || { echo "valgrind is missing; as root, run: apt-get install valgrind" >&2; exit 1; }
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq valgrind >/dev/null ||
        { echo "installing valgrind failed; mend with: apt-get install valgrind" >&2; exit 1; }
fi

mkdir -p build/tools
if [ ! -x build/tools/refgen ] || [ tests/tools/refgen.cpp -nt build/tools/refgen ]; then
    g++ -O2 -std=c++17 -Wall -Wextra -Werror -o build/tools/refgen tests/tools/refgen.cpp
fi
export VESK_REFGEN="$root/build/tools/refgen"
export VESK_SOURCE_DIR="$root"
export NO_INTERACTION=1
# run-tests.php traces children under valgrind; the shells and the reference
# generator the tests start hold no vesk code and would only be slowed down.
export VALGRIND_OPTS="--suppressions=$root/tests/valgrind.supp --trace-children-skip=*/sh,*/bash,*/refgen"
# On an engine built with sanitizers any report ends the process, with the
# report in the output, which fails the test.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# "NAME ROOT PHP PHP_CONFIG RUN_TESTS [named]" per engine; ROOT is "-" on this
# machine, or the Debian root the engine lives in (scripts/debian-root.sh).
# An engine marked "named" runs only when VESK_ENGINES names it.
engines=()
for v in 7.4 8.2; do
    engines+=("$v - php$v php-config$v $(php-config$v --extension-dir)/build/run-tests.php")
done
if [ "$(id -u)" = 0 ]; then
    engines+=("8.4 trixie /usr/bin/php8.4 php-config8.4 /usr/lib/php/20240924/build/run-tests.php")
    # Debian 12's PHP 8.2 on 64-bit ARM and on big-endian s390x, under qemu's
    # emulator: several minutes to make each root, once, and about four times
    # native speed.
    for arch in arm64 s390x; do
        engines+=("8.2-$arch bookworm-$arch /usr/bin/php8.2 php-config8.2 /usr/lib/php/20220829/build/run-tests.php named")
    done
else
    echo "PHP 8.4 is left out: entering its Debian 13 root needs root" >&2
fi
for prefix in "$(vesk_cache_dir)"/php-*/; do
    [ -x "$prefix/bin/php" ] && [ -x "$prefix/bin/php-config" ] && [ -x "$prefix/bin/phpize" ] || continue
    name=$(basename "$prefix")
    engines+=("${name#php-} - ${prefix}bin/php ${prefix}bin/php-config ${prefix}lib/php/build/run-tests.php")
done

summary=$(mktemp)
trap 'rm -f "$summary"' EXIT
for engine in "${engines[@]}"; do
    read -r name in_root php php_config run_tests named <<<"$engine"
    if [ -n "${VESK_ENGINES:-}" ]; then
        [[ " $VESK_ENGINES " == *" $name "* ]] || { [ -z "$named" ] && [[ " $VESK_ENGINES " == *" default "* ]]; } ||
            continue
    elif [ -n "$named" ]; then
        continue
    fi
    command=(scripts/lib/test-engine.sh "$name" "$php" "$php_config" "$run_tests")
    [ "$in_root" = - ] || command=(scripts/debian-root.sh "$in_root" run "${command[@]}")
    { "${command[@]}" || echo "PHP $name: 0 passed, 1 failed, 0 skipped"; } | tee -a "$summary"
done

totals=$(sed -n 's/^PHP .*: \([0-9]*\) passed, \([0-9]*\) failed, \([0-9]*\) skipped$/\1 \2 \3/p' "$summary" |
    awk '{ p += $1; f += $2; s += $3; n++ } END { print p + 0, (n ? f : 1) + 0, s + 0 }')
read -r passed failed skipped <<<"$totals"
echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
