#!/usr/bin/env bash
# Builds vesk for one engine and runs the whole suite on it: plain, with
# opcache (and its tracing JIT on PHP 8), and under valgrind's memcheck when
# VESK_VALGRIND=1 on release engines. scripts/test.sh calls it for every
# engine, inside the PHP 8.4 root for that one.
#   scripts/lib/test-engine.sh NAME PHP PHP_CONFIG RUN_TESTS
# Prints the failing tests, then one line "PHP NAME MODE: N passed, N failed,
# N skipped" per run. Expects VESK_REFGEN and VESK_SOURCE_DIR in the environment.
set -euo pipefail
name=$1 php=$(command -v "$2") php_config=$3 run_tests=$4
root=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$root/build/php-$name
suites=$(cd "$root/tests" && ls -d [0-9]*/ reference/ | tr -d /)

# An engine built with sanitizers (its name ends in -asan) runs with the engine
# allocator off (run-tests.php --asan), so that ASan sees every block.
engine_options=()
[[ $name == *-asan ]] && engine_options=(--asan)

# run_suite LABEL [run-tests options...] -- TEST_DIRS...
run_suite() {
    local label=$1
    shift
    local options=("${engine_options[@]}") dirs=()
    while [ "$1" != "--" ]; do options+=("$1"); shift; done
    shift
    for d in "$@"; do dirs+=("$build_dir/tests/$d"); done
    options+=(-j"$(nproc)")
    local log="$build_dir/tests-${label// /-}.log"
    "$php" -n "$run_tests" -n -q "${options[@]}" -p "$php" -d "extension=$build_dir/modules/vesk.so" \
        --show-diff "${dirs[@]}" >"$log" 2>&1 || true
    sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -aE "^(FAIL|BORK|LEAK|WARN|SKIP) " || true
    count() { sed -n "s/^Tests $1 *: *\([0-9]*\).*/\1/p" "$log" | head -1; }
    local p f s l
    p=$(count passed) f=$(count failed) s=$(count skipped) l=$(count leaked)
    f=$((${f:-0} + ${l:-0}))
    if [ -z "$p" ]; then
        tail -40 "$log"
        echo "run-tests.php did not finish ($label, log: $log)" >&2
        f=$((f + 1))
    fi
    echo "$label: ${p:-0} passed, $f failed, ${s:-0} skipped"
}

echo "== PHP $name ($("$php" -n -r 'echo PHP_VERSION, PHP_ZTS ? " ZTS" : "", PHP_DEBUG ? " debug" : "";'))"
if ! VESK_WERROR=1 "$root/scripts/build.sh" "$php_config" "$build_dir"; then
    echo "PHP $name: 0 passed, 1 failed, 0 skipped"
    exit 0
fi

# On the sanitizer engine the suite also replays the fuzz targets' corpus
# (tests/07-robustness/fuzz_corpus.phpt) through their replay module.
if [[ $name == *-asan ]]; then
    if VESK_WERROR=1 "$root/scripts/build.sh" "$php_config" "$build_dir-replay" tests/fuzz/harness/config.m4; then
        engine_options+=(-d "extension=$build_dir-replay/modules/vesk_fuzz.so")
    else
        echo "PHP $name fuzz replay: 0 passed, 1 failed, 0 skipped"
    fi
fi

# shellcheck disable=SC2086
run_suite "PHP $name" -- $suites

# opcache as users run it: literal arrays become immutable, in protected shared
# memory, and on PHP 8 the tracing JIT compiles the tests' code.
if [ -f "$("$php_config" --extension-dir)/opcache.so" ]; then
    opcache=(-d zend_extension=opcache.so -d opcache.enable_cli=1 -d opcache.protect_memory=1)
    label="PHP $name opcache"
    if "$php" -n -r 'exit(PHP_VERSION_ID >= 80000 ? 0 : 1);'; then
        opcache+=(-d opcache.jit=tracing -d opcache.jit_buffer_size=64M)
        label="$label JIT"
    fi
    # shellcheck disable=SC2086
    run_suite "$label" "${opcache[@]}" -- $suites
else
    echo "PHP $name has no opcache.so in $("$php_config" --extension-dir)" >&2
    echo "PHP $name opcache: 0 passed, 1 failed, 0 skipped"
fi

if [ "${VESK_VALGRIND:-0}" = 1 ] && [[ "$name" =~ ^[0-9.]+$ ]]; then
    # The extension's own tests; PCRE's JIT confuses memcheck.
    # shellcheck disable=SC2086
    run_suite "PHP $name valgrind" -m -d pcre.jit=0 -- $(grep -v reference <<<"$suites")
fi
