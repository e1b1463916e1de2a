#!/usr/bin/env bash
# Times vesk's classes of other languages against those languages' own
# runtimes, the same calls on the same seed: every case file of
# bench/languages (README.md there has the format and a plugin's interface)
# on the engines of bench/run.sh, each without and with opcache (its tracing
# JIT on PHP 8), in rounds that alternate vesk and the runtime.
#   bench/languages/run.sh [--quick] [--no-page] [--rounds=N] [--ms=N] [CASES...]
# Without CASES, every bench/languages/*.cases. A full run installs each
# runtime through its plugin (Debian's packages, as root) or stops before
# measuring; --quick, the smoke run, takes each case file once, on the
# first engine without opcache, for 3 rounds of 2 ms a case, and skips a
# runtime that is not installed, with a line saying so. VESK_BENCH_CPU=LIST
# pins both sides to those CPUs (taskset -c), as bench/run.sh does.
# Prints Markdown to stdout and keeps the runs in build/bench/results/languages;
# a full run of every case file also makes them the published ones,
# bench/results/languages, and renders the results page from bench/results
# (bench/render.sh), unless --no-page (bench/run.sh, which does that itself).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
me=bench/languages

quick=0 page=1 rounds= ms= files=()
for arg in "$@"; do
    case $arg in
        --quick) quick=1 ;;
        --no-page) page=0 ;;
        --rounds=*) rounds=${arg#*=} ;;
        --ms=*) ms=${arg#*=} ;;
        -h | --help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0 ;;
        -*) echo "$me: unknown option $arg (try --help)" >&2; exit 2 ;;
        *) files+=("$arg") ;;
    esac
done
whole=0
if [ ${#files[@]} = 0 ]; then
    whole=1
    files=(bench/languages/*.cases)
fi
[ "$quick" = 1 ] && : "${rounds:=3}" "${ms:=2}"
: "${rounds:=15}" "${ms:=10}"

. bench/lib/engines.sh
bench_find_engines "$me"
bench_formatter

# Each case file's plugin, ready: a quick run skips the files whose runtime is
# missing; a full run installs it or stops here, before anything is timed.
ready=()
for file in "${files[@]}"; do
    runtime=$(sed -n 's/^# runtime: *//p' "$file" | head -n1)
    plugin=bench/languages/runtimes/$runtime
    if [ -z "$runtime" ] || [ ! -x "$plugin" ]; then
        echo "$me: $file: no plugin bench/languages/runtimes/${runtime:-NAME} for its \"# runtime:\"" >&2
        exit 1
    fi
    if ! "$plugin" describe "$file" >/dev/null 2>&1; then
        if [ "$quick" = 1 ]; then
            echo "$me: skipping $file: its runtime, $runtime, is not installed ($plugin install $file installs it)" >&2
            continue
        fi
        "$plugin" install "$file" && "$plugin" describe "$file" >/dev/null ||
            { echo "$me: $file: its runtime, $runtime, cannot be had" >&2; exit 1; }
    fi
    ready+=("$file")
done

out=build/bench/results/languages
rm -rf "$out"
mkdir -p "$out"
pin=()
[ -n "${VESK_BENCH_CPU:-}" ] && pin=(taskset -c "$VESK_BENCH_CPU")
engines=("${bench_engines[@]}")
[ "$quick" = 1 ] && engines=("${bench_engines[0]}")
runs=0
for engine in "${engines[@]}"; do
    bench_build "$me" "$engine"
    [ "$quick" = 1 ] && bench_modes=(plain)
    for mode in "${bench_modes[@]}"; do
        bench_php "$engine" "$mode"
        for file in "${ready[@]}"; do
            runs=$((runs + 1))
            runtime=$(sed -n 's/^# runtime: *//p' "$file" | head -n1)
            echo "$me: $file, PHP ${engine%% *}, $mode" >&2
            "${pin[@]}" "${bench_formatter[@]}" bench/languages/driver.php "$file" "$ms" "$rounds" \
                "$out/$(printf %03d "$runs").tsv" "bench/languages/runtimes/$runtime" -- "${bench_php[@]}"
        done
    done
done

if [ "$runs" = 0 ]; then
    echo "_No runtime of a case file is installed: nothing was timed._"
    exit 0
fi
"${bench_formatter[@]}" bench/languages/report.php "$out"/*.tsv

# The published runs, and the page made from them.
if [ "$quick" = 0 ] && [ "$whole" = 1 ] && [ "$page" = 1 ]; then
    rm -rf bench/results/languages
    mkdir -p bench/results
    cp -r "$out" bench/results/languages
    bench/render.sh --page bench/results >/dev/null
fi
