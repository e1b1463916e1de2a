#!/usr/bin/env bash
# Benchmarks vesk against PHP's builtins on each installed PHP (7.4, 8.2) and
# its generators against plain C++ references.
#   bench/run.sh           full run (under a minute here, a few at most)
#   bench/run.sh --quick   smoke run (a few seconds per PHP version)
# Builds the module with scripts/build.sh in build/php-<version>/ and the C++
# benchmark in build/bench/, prints Markdown tables to stdout and writes them
# to build/bench/results.md; a full run also puts them into README.md.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

quick=0
for arg in "$@"; do
    case $arg in
    --quick) quick=1 ;;
    -h | --help) sed -n '2,8s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) echo "bench/run.sh: unknown option $arg (try --help)" >&2; exit 2 ;;
    esac
done

out=build/bench
mkdir -p "$out"
results=$out/results.md

versions=()
for v in 7.4 8.2; do
    if command -v "php$v" >/dev/null && command -v "php-config$v" >/dev/null; then
        versions+=("$v")
    fi
done
if [ ${#versions[@]} = 0 ]; then
    echo "bench/run.sh: neither PHP 7.4 nor 8.2 is installed; scripts/install-deps.sh --all installs both" >&2
    exit 1
fi
if [ ! -f /usr/include/benchmark/benchmark.h ]; then
    if [ "$(id -u)" = 0 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends libbenchmark-dev >/dev/null
    else
        echo "Google Benchmark is missing. Run: sudo apt-get install -y libbenchmark-dev" >&2
        exit 1
    fi
fi

started=$(date +%s)
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
mode=$([ "$quick" = 1 ] && echo "quick run" || echo "full run")
php_args=()
[ "$quick" = 1 ] && php_args+=(--quick)

# The report, on stdout and in build/bench/results.md.
report() {
    echo "# vesk benchmarks"
    echo
    echo "${cpu:-unknown CPU}, $(nproc) cores; $mode of bench/run.sh, $(date -u '+%Y-%m-%d %H:%M UTC')."

    for v in "${versions[@]}"; do
        scripts/build.sh "php-config$v" "build/php-$v" >&2
        local so=$root/build/php-$v/modules/vesk.so
        echo
        VESK_SO=$so "php$v" -n -d "extension=$so" bench/php/bench.php "${php_args[@]}"
    done

    g++ -O2 -std=c++17 -Wall -Wextra -I src -o "$out/engines" bench/engines.cpp src/common/range.cpp \
        -lbenchmark -lpthread >&2
    local gb_args=(--benchmark_repetitions=9 --benchmark_min_time=0.05)
    [ "$quick" = 1 ] && gb_args=(--benchmark_repetitions=3 --benchmark_min_time=0.01)
    "$out/engines" "${gb_args[@]}" --benchmark_enable_random_interleaving=true \
        --benchmark_report_aggregates_only=true --benchmark_format=json >"$out/engines.json" 2>"$out/engines.log" ||
        { cat "$out/engines.log" >&2; return 1; }
    echo
    # PHP 7.4 has JSON only as a module of its own, loaded by its ini files.
    local formatter=("php${versions[-1]}" -n)
    "${formatter[@]}" -r 'exit(function_exists("json_decode") ? 0 : 1);' || formatter=("php${versions[-1]}")
    "${formatter[@]}" bench/php/engines_table.php "$out/engines.json"

    echo
    echo "_bench/run.sh took $(($(date +%s) - started)) s._"
}
report | tee "$results"

# The README's copy, between its two bench markers.
if [ "$quick" = 0 ]; then
    awk -v results="$results" '
        /<!-- bench:start -->/ { print; while ((getline line < results) > 0) if (line !~ /^# /) print line; skip = 1; next }
        /<!-- bench:end -->/ { skip = 0 }
        !skip' README.md >"$out/README.md" && mv "$out/README.md" README.md
fi
