#!/usr/bin/env bash
# Builds vesk for every supported PHP on this machine and runs the whole test
# suite on each: the packaged PHP 7.4 and 8.2, and the PHP builds under
# build/toolchains/ when present (scripts/build-php.sh makes them).
# Ends with one line "N passed, N failed, N skipped" over all versions.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/install-deps.sh --all

mkdir -p build/tools
if [ ! -x build/tools/refgen ] || [ tests/tools/refgen.cpp -nt build/tools/refgen ]; then
    g++ -O2 -std=c++17 -Wall -Wextra -Werror -o build/tools/refgen tests/tools/refgen.cpp
fi
export VESK_REFGEN="$root/build/tools/refgen"
export VESK_SOURCE_DIR="$root"
export NO_INTERACTION=1 REPORT_EXIT_STATUS=1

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

passed=0 failed=0 skipped=0
for engine in "${engines[@]}"; do
    read -r name php php_config run_tests <<<"$engine"
    echo "== PHP $name"
    VESK_WERROR=1 scripts/build.sh "$php_config" "build/php-$name"
    jobs=()
    if "$php" -r 'exit(PHP_VERSION_ID >= 80000 ? 0 : 1);'; then
        jobs=(-j"$(nproc)")
    fi
    log="build/php-$name/tests.log"
    "$php" -n "$run_tests" -n -q "${jobs[@]}" -p "$php" -d "extension=$root/build/php-$name/modules/vesk.so" \
        --show-diff "build/php-$name/tests" >"$log" 2>&1 || true
    sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -aE "^(FAIL|BORK|LEAK|WARN|SKIP)" || true
    count() { sed -n "s/^Tests $1 *: *\([0-9]*\).*/\1/p" "$log" | head -1; }
    p=$(count passed) f=$(count failed) s=$(count skipped)
    if [ -z "$p" ]; then
        tail -40 "$log"
        echo "run-tests.php did not finish for PHP $name" >&2
        f=$((${f:-0} + 1))
    fi
    echo "PHP $name: ${p:-0} passed, ${f:-0} failed, ${s:-0} skipped"
    passed=$((passed + ${p:-0})) failed=$((failed + ${f:-0})) skipped=$((skipped + ${s:-0}))
done

[ "${#engines[@]}" -gt 0 ] || { echo "no PHP found" >&2; failed=1; }
echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
