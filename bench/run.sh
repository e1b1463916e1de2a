#!/usr/bin/env bash
# Benchmarks vesk against PHP's builtins on the engines of scripts/lib/engines.sh
# marked for it, each without and with opcache (its tracing JIT on PHP 8): the
# installed PHP 7.4 and 8.2, and PHP 8.4 and 8.5 in their Debian roots
# (scripts/debian-root.sh, as root only); then its generators against plain
# C++ references, and MT19937's reload as each compiler there is builds it:
# the host's g++ and clang++ versions and Debian 13's g++ (in the trixie root,
# as root only); last, bench/languages/run.sh, the classes of other languages
# against their own runtimes.
#   bench/run.sh           full run (some minutes)
#   bench/run.sh --quick   smoke run (a few seconds per engine and mode)
# VESK_BENCH_CPU=LIST runs the benchmarks on those CPUs only (taskset -c,
# e.g. 2,3), which steadies them on a machine that runs other work; the
# published figures come from a run pinned to two idle CPUs.
# Builds the module with scripts/build.sh in build/php-<version>/ and the C++
# benchmark in build/bench/, keeps the runs in build/bench/results and prints
# the report made from them (bench/render.sh), with a chart of the ratios
# (matplotlib) in build/bench/benchmarks.svg and .png. A full run makes its
# runs the published ones, bench/results, and writes from them the parts of
# docs/benchmarks.md between its markers, docs/benchmarks.svg and the figures
# of README.md's performance paragraph.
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
results=$out/results
rm -rf "$results"
mkdir -p "$results"

. bench/lib/engines.sh
bench_find_engines bench/run.sh || exit 1
. scripts/lib/apt-install.sh
[ -f /usr/include/benchmark/benchmark.h ] || vesk_apt_install bench/run.sh libbenchmark-dev || exit 1

# The C++ benchmark's compilers, "WHERE CXX" each: the host's g++ runs all of
# it, the others MT19937's reload, whose code each compiler makes its own way.
# Debian 13's g++ needs Google Benchmark in the trixie root: a full run
# installs it there or stops before measuring; a quick run goes on without
# that compiler.
compilers=("host g++")
declare -A seen_cxx=()
for cxx in $(compgen -c clang++- | sort -uV) clang++; do
    path=$(command -v "$cxx") || continue
    real=$(readlink -f "$path")
    [ -z "${seen_cxx[$real]:-}" ] || continue
    seen_cxx[$real]=1
    compilers+=("host $cxx")
done
if [ "$(id -u)" != 0 ]; then
    echo "bench/run.sh: no Debian 13 g++ (the trixie root needs root)" >&2
elif vesk_in trixie test -f /usr/include/benchmark/benchmark.h ||
     vesk_in trixie env DEBIAN_FRONTEND=noninteractive /bin/sh -c \
         'apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends libbenchmark-dev ||
          { apt-get -o DPkg::Lock::Timeout=600 update -qq &&
            apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends libbenchmark-dev; }' >/dev/null 2>&1; then
    compilers+=("trixie g++")
elif [ "$quick" = 1 ]; then
    echo "bench/run.sh: no Debian 13 g++ (installing libbenchmark-dev in the trixie root failed)" >&2
else
    echo "bench/run.sh: installing libbenchmark-dev in the trixie root failed; run:" \
         "scripts/debian-root.sh trixie run apt-get install libbenchmark-dev" >&2
    exit 1
fi

# The chart needs Debian's python3 with matplotlib: a full run installs it (as
# root) or stops before measuring; a quick run goes on without the chart.
if [ "$quick" = 0 ] && ! /usr/bin/python3 -c 'import matplotlib' >/dev/null 2>&1; then
    vesk_apt_install bench/run.sh python3-matplotlib || exit 1
fi

started=$(date +%s)
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
cores=$(grep -c '^processor' /proc/cpuinfo)
mode=$([ "$quick" = 1 ] && echo "quick run" || echo "full run")
php_args=()
[ "$quick" = 1 ] && php_args+=(--quick)
pin=()
[ -n "${VESK_BENCH_CPU:-}" ] && pin=(taskset -c "$VESK_BENCH_CPU")

# One bench.php run per engine and mode, each kept as build/bench/results/run-N.tsv,
# in that order.
runs=0
for engine in "${bench_engines[@]}"; do
    bench_build bench/run.sh "$engine"
    for m in "${bench_modes[@]}"; do
        bench_php "$engine" "$m"
        runs=$((runs + 1))
        echo "bench/run.sh: PHP ${engine%% *}, $m" >&2
        read -r name _ <<<"$engine"
        "${pin[@]}" env VESK_SO="$root/build/php-$name/modules/vesk.so" "${bench_php[@]}" bench/php/bench.php \
            "${php_args[@]}" --data="$results/run-$runs.tsv" >/dev/null
    done
done

bench_formatter
formatter=("${bench_formatter[@]}")

# The C++ benchmark, by each compiler: build/bench/engines.json from the first,
# engines-WHERE-CXX.json from the others; "LABEL=FILE" each for the tables.
gb_args=(--benchmark_repetitions=9 --benchmark_min_time=0.05)
[ "$quick" = 1 ] && gb_args=(--benchmark_repetitions=3 --benchmark_min_time=0.01)
gb_args+=(--benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true --benchmark_format=json)
engine_runs=()
for compiler in "${compilers[@]}"; do
    read -r where cxx <<<"$compiler"
    bin=$out/engines filter=()
    if [ ${#engine_runs[@]} != 0 ]; then
        bin=$out/engines-$where-$cxx
        filter=("--benchmark_filter=^mt19937 reload/")
    fi
    version=$(vesk_in "$where" "$cxx" -dumpfullversion 2>/dev/null || vesk_in "$where" "$cxx" -dumpversion)
    label="${cxx%-[0-9]*} $version"
    [ "$where" = host ] || label+=" ($where root)"
    echo "bench/run.sh: C++ benchmark, $label" >&2
    vesk_in "$where" "$cxx" -O2 -std=c++17 -Wall -Wextra -I src -o "$bin" bench/engines.cpp src/common/range.cpp \
        -lbenchmark -lpthread >&2
    vesk_in "$where" "${pin[@]}" "$bin" "${gb_args[@]}" "${filter[@]}" >"$bin.json" 2>"$bin.log" ||
        { cat "$bin.log" >&2; exit 1; }
    engine_runs+=("$label=$bin.json")
done

# vesk's classes of other languages against those languages' runtimes
# (bench/languages/run.sh), into build/bench/results/languages.
bench/languages/run.sh "${php_args[@]}" --no-page >/dev/null

# The C++ tables, and when and where the runs were made.
"${formatter[@]}" bench/php/engines_table.php "${engine_runs[@]}" >"$results/engines.md"
pinned=${VESK_BENCH_CPU:+pinned to CPUs ${VESK_BENCH_CPU}}
{
    echo "when: ${cpu:-unknown CPU}, $cores cores${pinned:+, $pinned}; $mode of bench/run.sh, $(date -u '+%Y-%m-%d %H:%M UTC')"
    echo "seconds: $(($(date +%s) - started))"
} >"$results/run.txt"

# The report, from the runs; a full run's runs become the published ones, in
# bench/results, and the page is made from them.
if [ "$quick" = 0 ]; then
    rm -rf bench/results
    cp -r "$results" bench/results
    bench/render.sh --page bench/results
else
    bench/render.sh "$results"
fi
