#!/usr/bin/env bash
# Builds vesk for one engine and runs the whole suite on it: plain, with
# opcache (and its tracing JIT where the engine has one), and under valgrind's
# memcheck when VESK_VALGRIND=1 on the engines marked for it. scripts/test.sh
# calls it for every engine of scripts/lib/engines.sh, inside the engine's
# Debian root for those that live in one.
#   scripts/lib/test-engine.sh NAME PHP PHP_CONFIG OPCACHE USES
# (the columns of scripts/lib/engines.sh). Prints the failing tests, then one
# line "PHP NAME MODE: N passed, N failed, N skipped" per run. Expects
# VESK_REFGEN and VESK_SOURCE_DIR in the environment.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib/engines.sh"
name=$1 php=$(command -v "$2") php_config=$3 opcache_kind=$4 uses=$5
run_tests=$(vesk_run_tests "$php_config")
build_dir=$root/build/php-$name
suites=$(cd "$root/tests" && ls -d [0-9]*/ reference/ | tr -d /)

# The suite's own settings, on every run: every notice, deprecation and
# warning is reported, so one the test does not expect fails it.
test_ini=(-d error_reporting=-1)
# With opcache, literal arrays become immutable, in protected shared memory.
test_opcache_ini=(-d opcache.protect_memory=1)
# run-tests.php ends a test that prints nothing for 60 s. The heaviest (the
# large inputs under emulation) take a third of that on two idle cores, so a
# busy machine could have them ended; the limit is set far above, so that a
# result does not depend on the machine's load, and a hang still ends.
test_timeout=(--set-timeout 900)

# The packaging test installs the package with pecl into the system folders
# only where the engine lives in a root of the project's own.
if vesk_engine_uses "$uses" pecl; then export VESK_PECL_INSTALL=1; else unset VESK_PECL_INSTALL; fi

# An engine built with sanitizers (its name ends in -asan) runs with the engine
# allocator off (run-tests.php --asan), so that ASan sees every block.
engine_options=()
[[ $name == *-asan ]] && engine_options=(--asan)

# Loading the module reports nothing, not even at startup (run-tests.php
# hides startup errors), and the mode is the one asked for.
# probe LABEL EXPECTED -d SETTING...
probe() {
    local label=$1 expected=$2 out
    shift 2
    out=$("$php" -n -d "extension=$build_dir/modules/vesk.so" "${test_ini[@]}" "$@" \
        -d display_startup_errors=1 -d display_errors=1 -r '
        $s = function_exists("opcache_get_status") ? opcache_get_status(false) : false;
        echo extension_loaded("vesk") ? "vesk" : "no vesk",
            $s && $s["opcache_enabled"] ? " opcache" : "", $s && !empty($s["jit"]["on"]) ? " JIT" : "";' 2>&1) || true
    [ "$out" = "$expected" ] && return
    echo "PROBE $label: expected \"$expected\", got:" >&2
    echo "$out" | head -20 >&2
    return 1
}

# run_suite LABEL EXPECTED [run-tests options...] -- TEST_DIRS...
run_suite() {
    local label=$1 expected=$2
    shift 2
    local options=("${engine_options[@]}" "${test_timeout[@]}" "${test_ini[@]}") dirs=() settings=()
    while [ "$1" != "--" ]; do
        [ "$1" = -d ] && settings+=(-d "$2")
        options+=("$1")
        shift
    done
    shift
    for d in "$@"; do dirs+=("$build_dir/tests/$d"); done
    options+=(-j"$(nproc)")
    local log="$build_dir/tests-${label// /-}.log"
    "$php" -n "$run_tests" -n -q "${options[@]}" -p "$php" -d "extension=$build_dir/modules/vesk.so" \
        --show-diff "${dirs[@]}" >"$log" 2>&1 || true
    # The tests that did not pass, a failing one after its diff (--show-diff),
    # 60 lines of it at most.
    sed 's/\x1b\[[0-9;]*m//g' "$log" | awk '
        /^========DIFF========$/ { diff = 1; shown = 0 }
        diff { if (++shown <= 60) print; else if (shown == 61) print "(more in the log)"
               if ($0 == "========DONE========") diff = 0; next }
        /^(FAIL|BORK|LEAK|WARN|SKIP) / { print }'
    count() { sed -n "s/^Tests $1 *: *\([0-9]*\).*/\1/p" "$log" | head -1; }
    local p f s l
    p=$(count passed) f=$(count failed) s=$(count skipped) l=$(count leaked)
    f=$((${f:-0} + ${l:-0}))
    if [ -z "$p" ]; then
        tail -40 "$log"
        echo "run-tests.php did not finish ($label, log: $log)" >&2
        f=$((f + 1))
    fi
    probe "$label" "$expected" "${settings[@]}" || f=$((f + 1))
    echo "$label: ${p:-0} passed, $f failed, ${s:-0} skipped"
}

echo "== PHP $name ($("$php" -n -r 'echo PHP_VERSION, PHP_ZTS ? " ZTS" : "", PHP_DEBUG ? " debug" : "";'), $(uname -m))"

# Where the reference generator from scripts/test.sh cannot run, it is built
# here.
if ! "$VESK_REFGEN" selftest >/dev/null 2>&1; then
    mkdir -p "$build_dir"
    if [ ! -x "$build_dir/refgen" ] || [ "$root/tests/tools/refgen.cpp" -nt "$build_dir/refgen" ]; then
        g++ -O2 -std=c++17 -Wall -Wextra -Werror -o "$build_dir/refgen" "$root/tests/tools/refgen.cpp" ||
            { echo "PHP $name: building the reference generator failed"; echo "PHP $name: 0 passed, 1 failed, 0 skipped"; exit 0; }
    fi
    export VESK_REFGEN=$build_dir/refgen
fi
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
run_suite "PHP $name" vesk -- $suites

# opcache as users run it (scripts/lib/engines.sh).
mapfile -t opcache < <(vesk_opcache_flags "$opcache_kind")
label="PHP $name $(vesk_opcache_label "$opcache_kind")"
expected="vesk opcache"
[[ $opcache_kind == *+jit ]] && expected+=" JIT"
if [[ $opcache_kind == module* ]] && [ ! -f "$("$php_config" --extension-dir)/opcache.so" ]; then
    echo "PHP $name has no opcache.so in $("$php_config" --extension-dir)" >&2
    echo "$label: 0 passed, 1 failed, 0 skipped"
else
    # shellcheck disable=SC2086
    run_suite "$label" "$expected" "${opcache[@]}" "${test_opcache_ini[@]}" -- $suites
fi

if [ "${VESK_VALGRIND:-0}" = 1 ] && vesk_engine_uses "$uses" valgrind; then
    # The extension's own tests; PCRE's JIT confuses memcheck.
    # shellcheck disable=SC2086
    run_suite "PHP $name valgrind" vesk -m -d pcre.jit=0 -- $(grep -v reference <<<"$suites")
fi
