#!/usr/bin/env bash
# Builds vesk for every supported PHP on this machine and runs the whole test
# suite on each: the packaged PHP 7.4 and 8.2, and the engines under
# build/toolchains/ when present (scripts/build-php.sh makes them).
#   VESK_VALGRIND=1  also runs the extension's tests under valgrind's memcheck
#                    on the packaged engines
# Ends with one line "N passed, N failed, N skipped" over all runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/install-deps.sh --all
if [ "${VESK_VALGRIND:-0}" = 1 ] && ! command -v valgrind >/dev/null; then
    [ "$(id -u)" = 0 ] || { echo "valgrind is missing: sudo apt-get install valgrind" >&2; exit 1; }
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq valgrind >/dev/null
fi

mkdir -p build/tools
if [ ! -x build/tools/refgen ] || [ tests/tools/refgen.cpp -nt build/tools/refgen ]; then
    g++ -O2 -std=c++17 -Wall -Wextra -Werror -o build/tools/refgen tests/tools/refgen.cpp
fi
export VESK_REFGEN="$root/build/tools/refgen"
export VESK_SOURCE_DIR="$root"
export NO_INTERACTION=1
export VALGRIND_OPTS="--suppressions=$root/tests/valgrind.supp"

passed=0 failed=0 skipped=0
# run_suite LABEL PHP RUN_TESTS BUILD_DIR [run-tests options...] -- TEST_DIRS...
run_suite() {
    local label=$1 php=$2 run_tests=$3 build_dir=$4
    shift 4
    local options=() dirs=()
    while [ "$1" != "--" ]; do options+=("$1"); shift; done
    shift
    for d in "$@"; do dirs+=("$build_dir/tests/$d"); done
    if "$php" -r 'exit(PHP_VERSION_ID >= 80000 ? 0 : 1);'; then
        options+=(-j"$(nproc)")
    fi
    local log="$build_dir/tests-${label// /-}.log"
    "$php" -n "$run_tests" -n -q "${options[@]}" -p "$php" -d "extension=$build_dir/modules/vesk.so" \
        --show-diff "${dirs[@]}" >"$log" 2>&1 || true
    sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -aE "^(FAIL|BORK|LEAK|WARN|SKIP)" || true
    count() { sed -n "s/^Tests $1 *: *\([0-9]*\).*/\1/p" "$log" | head -1; }
    local p f s l
    p=$(count passed) f=$(count failed) s=$(count skipped) l=$(count leaked)
    f=$((${f:-0} + ${l:-0}))
    if [ -z "$p" ]; then
        tail -40 "$log"
        echo "run-tests.php did not finish ($label)" >&2
        f=$((f + 1))
    fi
    echo "$label: ${p:-0} passed, $f failed, ${s:-0} skipped"
    passed=$((passed + ${p:-0})) failed=$((failed + f)) skipped=$((skipped + ${s:-0}))
}

# An engine built with sanitizers (its name ends in -asan) runs with the engine
# allocator off (run-tests.php --asan), so that ASan sees every block. Any
# report ends the process with it in the output, which fails the test.
sanitizer_options() {
    [[ $1 == *-asan ]] && echo --asan
    return 0
}
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# "name php php-config run-tests.php" for each engine found.
engines=()
for v in 7.4 8.2; do
    if command -v "php$v" >/dev/null && command -v "php-config$v" >/dev/null; then
        engines+=("$v $(command -v "php$v") php-config$v $(php-config$v --extension-dir)/build/run-tests.php")
    fi
done
for prefix in build/toolchains/php-*/; do
    [ -x "$prefix/bin/php" ] && [ -x "$prefix/bin/php-config" ] && [ -x "$prefix/bin/phpize" ] || continue
    name=$(basename "$prefix")
    engines+=("${name#php-} $root/${prefix}bin/php $root/${prefix}bin/php-config $root/${prefix}lib/php/build/run-tests.php")
done
[ "${#engines[@]}" -gt 0 ] || { echo "no PHP found" >&2; failed=1; }

suites=$(cd tests && ls -d [0-9]*/ reference/ | tr -d /)
for engine in "${engines[@]}"; do
    read -r name php php_config run_tests <<<"$engine"
    build_dir="$root/build/php-$name"
    echo "== PHP $name"
    VESK_WERROR=1 scripts/build.sh "$php_config" "$build_dir"
    # shellcheck disable=SC2086
    run_suite "PHP $name" "$php" "$run_tests" "$build_dir" $(sanitizer_options "$name") -- $suites
    if [ "${VESK_VALGRIND:-0}" = 1 ] && [[ "$name" =~ ^[0-9.]+$ ]]; then
        # The extension's own tests; PCRE's JIT confuses memcheck.
        # shellcheck disable=SC2086
        run_suite "PHP $name valgrind" "$php" "$run_tests" "$build_dir" -m -d pcre.jit=0 -- $(grep -v reference <<<"$suites")
    fi
done

echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
