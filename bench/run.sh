#!/usr/bin/env bash
# Benchmarks vesk against PHP's builtins on the engines of scripts/lib/engines.sh
# marked for it, each without and with opcache (its tracing JIT on PHP 8): the
# installed PHP 7.4 and 8.2, and PHP 8.4 and 8.5 in their Debian roots
# (scripts/debian-root.sh, as root only); then its generators against plain
# C++ references.
#   bench/run.sh           full run (some minutes)
#   bench/run.sh --quick   smoke run (a few seconds per engine and mode)
# VESK_BENCH_CPU=N runs the PHP benchmarks on CPU N only (taskset), which
# steadies them on a machine that runs other work.
# Builds the module with scripts/build.sh in build/php-<version>/ and the C++
# benchmark in build/bench/, prints Markdown to stdout and writes it to
# build/bench/results.md, with a chart of the ratios (matplotlib) in
# build/bench/benchmarks.svg; a full run also puts both into docs/
# (benchmarks.md, between its markers, and benchmarks.svg).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

quick=0
for arg in "$@"; do
    case $arg in
    --quick) quick=1 ;;
    -h | --help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) echo "bench/run.sh: unknown option $arg (try --help)" >&2; exit 2 ;;
    esac
done

out=build/bench
mkdir -p "$out"
rm -f "$out"/run-*.data "$out"/run-*.md
results=$out/results.md

. scripts/lib/cache.sh
. scripts/lib/engines.sh

# "NAME WHERE PHP PHP_CONFIG OPCACHE" per engine (scripts/lib/engines.sh).
engines=()
while read -r name where php php_config opcache uses; do
    vesk_engine_uses "$uses" bench || continue
    if [ "$where" = host ]; then
        command -v "$php" >/dev/null && command -v "$php_config" >/dev/null || continue
    elif [ "$(id -u)" != 0 ]; then
        echo "bench/run.sh: no PHP $name (its Debian root, $where, needs root)" >&2
        continue
    fi
    engines+=("$name $where $php $php_config $opcache")
done < <(vesk_engines)
if [ ${#engines[@]} = 0 ]; then
    echo "bench/run.sh: no PHP found; scripts/install-deps.sh --all installs 7.4 and 8.2" >&2
    exit 1
fi
. scripts/lib/apt-install.sh
[ -f /usr/include/benchmark/benchmark.h ] || vesk_apt_install bench/run.sh libbenchmark-dev || exit 1

# The chart needs Debian's python3 with matplotlib. A full run installs it (as
# root) or stops before measuring; a quick run goes on without the chart.
chart=1
if ! /usr/bin/python3 -c 'import matplotlib' >/dev/null 2>&1; then
    if [ "$quick" = 1 ]; then
        echo "bench/run.sh: no chart (python3-matplotlib is not installed)" >&2
        chart=0
    else
        vesk_apt_install bench/run.sh python3-matplotlib || exit 1
    fi
fi

started=$(date +%s)
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
cores=$(grep -c '^processor' /proc/cpuinfo)
mode=$([ "$quick" = 1 ] && echo "quick run" || echo "full run")
php_args=()
[ "$quick" = 1 ] && php_args+=(--quick)
pin=()
[ -n "${VESK_BENCH_CPU:-}" ] && pin=(taskset -c "$VESK_BENCH_CPU")

# One bench.php run per engine and mode, each written to build/bench/run-N.md
# and run-N.data, in that order.
runs=0
for engine in "${engines[@]}"; do
    read -r name where php php_config opcache <<<"$engine"
    vesk_in "$where" scripts/build.sh "$php_config" "build/php-$name" >&2
    so=$root/build/php-$name/modules/vesk.so
    ext_dir=$(vesk_in "$where" "$php_config" --extension-dir)
    modes=(plain)
    if [[ $opcache != module* ]] || vesk_in "$where" test -f "$ext_dir/opcache.so"; then
        modes+=(opcache)
    else
        echo "bench/run.sh: PHP $name has no opcache.so; without opcache only" >&2
    fi
    for m in "${modes[@]}"; do
        flags=(-n -d "extension=$so")
        if [ "$m" = opcache ]; then
            mapfile -t opcache_flags < <(vesk_opcache_flags "$opcache")
            flags+=("${opcache_flags[@]}")
        fi
        runs=$((runs + 1))
        echo "bench/run.sh: PHP $name, $m" >&2
        vesk_in "$where" "${pin[@]}" env VESK_SO="$so" "$php" "${flags[@]}" bench/php/bench.php \
            "${php_args[@]}" --data="$out/run-$runs.data" >"$out/run-$runs.md"
    done
done

# PHP 7.4 has JSON only as a module of its own, loaded by its ini files.
read -r _ formatter_where formatter_php _ <<<"${engines[-1]}"
formatter=(vesk_in "$formatter_where" "$formatter_php")
"${formatter[@]}" -n -r 'exit(function_exists("json_decode") ? 0 : 1);' || formatter+=(-d extension=json)

g++ -O2 -std=c++17 -Wall -Wextra -I src -o "$out/engines" bench/engines.cpp src/common/range.cpp \
    -lbenchmark -lpthread >&2
gb_args=(--benchmark_repetitions=9 --benchmark_min_time=0.05)
[ "$quick" = 1 ] && gb_args=(--benchmark_repetitions=3 --benchmark_min_time=0.01)
"$out/engines" "${gb_args[@]}" --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$out/engines.json" 2>"$out/engines.log" ||
    { cat "$out/engines.log" >&2; exit 1; }

# The chart, from the same runs.
svg=$out/benchmarks.svg
rm -f "$svg"
caption="vesk / anchor, median over the rounds; ${cpu:-unknown CPU}, $cores cores; $mode of bench/run.sh, $(date -u '+%Y-%m-%d %H:%M UTC')"
if [ "$chart" = 1 ]; then
    datas=()
    for i in $(seq 1 "$runs"); do datas+=("$out/run-$i.data"); done
    "${formatter[@]}" bench/php/chart_data.php "${datas[@]}" >"$out/ratios.tsv"
    # jump() is timed against stepping, not a builtin, many decades below the rest.
    /usr/bin/python3 bench/chart.py "$out/ratios.tsv" "$svg" "$caption" --omit "jump() against stepping"
fi

# The report, on stdout and in build/bench/results.md.
report() {
    echo "# vesk benchmarks"
    echo
    echo "${cpu:-unknown CPU}, $cores cores; $mode of bench/run.sh, $(date -u '+%Y-%m-%d %H:%M UTC')."
    echo
    if [ -f "$svg" ]; then
        echo "![vesk's time relative to the anchor's, per case, engine and mode](benchmarks.svg)"
        echo
    fi
    echo "Each run is one process per engine and mode. Ratio: median over the rounds of vesk / anchor, both sides"
    echo "timed in turn in every round; in brackets the lowest and the highest round."
    echo
    local datas=()
    for i in $(seq 1 "$runs"); do datas+=("$out/run-$i.data"); done
    "${formatter[@]}" bench/php/summary.php "${datas[@]}"
    for i in $(seq 1 "$runs"); do
        echo
        echo "<details><summary>$(sed -n '1s/^### //p' "$out/run-$i.md"): times and every round</summary>"
        echo
        sed '1,2d' "$out/run-$i.md"
        echo
        echo "</details>"
    done
    echo
    "${formatter[@]}" bench/php/engines_table.php "$out/engines.json"
    echo
    echo "_bench/run.sh took $(($(date +%s) - started)) s._"
}
report | tee "$results"

# The results page's copy, between its two bench markers, and the chart beside it.
if [ "$quick" = 0 ]; then
    page=docs/benchmarks.md
    awk -v results="$results" '
        /<!-- bench:start -->/ { print; while ((getline line < results) > 0) if (line !~ /^# /) print line; skip = 1; next }
        /<!-- bench:end -->/ { skip = 0 }
        !skip' "$page" >"$out/benchmarks.md" && mv "$out/benchmarks.md" "$page"
    cp "$svg" docs/benchmarks.svg
fi
