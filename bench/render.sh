#!/usr/bin/env bash
# Makes the benchmark report from a folder of runs, measuring nothing: the
# summary (what each goal was, which were met), the chart, the tables of
# every engine and mode, the C++ tables, and those of the classes of other
# languages against their runtimes.
#   bench/render.sh [--page] [RESULTS]
# RESULTS (bench/results, the published runs, by default) holds what
# bench/run.sh and bench/languages/run.sh keep: run.txt (when and where, how
# long), run-N.tsv (bench/php/bench.php's runs, bench/php/runs.inc has the
# format), engines.md (the C++ tables) and languages/*.tsv (driver.php's).
# Prints the report's Markdown; draws the chart into build/bench/benchmarks.svg
# and .png where Debian's python3-matplotlib is installed. With --page it
# also rewrites the parts of docs/benchmarks.md between its markers "bench:",
# docs/benchmarks.svg and README.md's figures: after a full run, or to show
# the published runs another way.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

page=0 results=bench/results
for arg in "$@"; do
    case $arg in
        --page) page=1 ;;
        -h | --help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0 ;;
        -*) echo "bench/render.sh: unknown option $arg (try --help)" >&2; exit 2 ;;
        *) results=$arg ;;
    esac
done
. bench/lib/engines.sh
bench_engines=()
bench_formatter
php=("${bench_formatter[@]}")

datas=()
while IFS= read -r file; do datas+=("$file"); done < <(ls "$results"/run-*.tsv 2>/dev/null | sort -V)
languages=("$results"/languages/*.tsv)
[ -e "${languages[0]}" ] || languages=()
if [ ${#datas[@]} = 0 ]; then
    echo "bench/render.sh: no runs (run-N.tsv) in $results" >&2
    exit 1
fi
when=$(sed -n 's/^when: //p' "$results/run.txt")
seconds=$(sed -n 's/^seconds: //p' "$results/run.txt")
out=build/bench
mkdir -p "$out"

# The chart: the comparisons with PHP's own functions, and the classes of
# other languages against MT19937's same methods, a few methods each. The
# other sections named "... against ..." compare with stepping, an empty
# method call or a plain PHP port: the tables have them.
svg=$out/benchmarks.svg
rm -f "$svg"
if /usr/bin/python3 -c 'import matplotlib' >/dev/null 2>&1; then
    caption="One process per engine and mode, both sides timed in turn in every round. $when"
    "${php[@]}" bench/php/chart_data.php "${datas[@]}" >"$out/ratios.tsv"
    chart=(--omit-containing " against "
           --include "Other languages: against MT19937=::(next\(\)|nextFloat\(\)|range\(1, 6\)|shuffle\(\))")
    /usr/bin/python3 bench/chart.py "$out/ratios.tsv" "$svg" "$caption" "${chart[@]}"
    /usr/bin/python3 bench/chart.py "$out/ratios.tsv" "${svg%.svg}.png" "$caption" "${chart[@]}"
elif [ "$page" = 1 ]; then
    echo "bench/render.sh: no chart without python3-matplotlib (as root: apt-get install python3-matplotlib)" >&2
    exit 1
else
    echo "bench/render.sh: no chart (python3-matplotlib is not installed)" >&2
fi

# The parts of the page, each between its markers.
summary() {
    echo
    echo "$when."
    echo
    [ -f "$svg" ] && echo "![vesk's time relative to PHP's own functions, and the classes of other languages' to MT19937's](benchmarks.svg)" && echo
    echo "**In PHP.** A comparison is one case on one engine and mode; the [results](#results) have every"
    echo "figure."
    echo
    "${php[@]}" bench/php/goals.php "${datas[@]}"
    echo
    echo "**The classes of other languages against their own runtimes** ([below](#against-the-languages-own-runtimes)):"
    echo
    if [ ${#languages[@]} != 0 ]; then
        "${php[@]}" bench/languages/report.php --summary "${languages[@]}"
    else
        echo "- not measured yet: the next full run of \`bench/run.sh\` times them."
    fi
    echo
}
tables() {
    echo
    echo "Each run is one process per engine and mode. Ratio: median over the rounds of vesk's time / the time of"
    echo "what it is compared with, both sides timed in turn in every round; in brackets the lowest and the highest"
    echo "round, the spread of the figure; ✗ where the goal is missed."
    echo
    "${php[@]}" bench/php/summary.php "${datas[@]}"
    "${php[@]}" bench/php/sections.php "${datas[@]}"
    echo
    cat "$results/engines.md"
    echo
    echo "_bench/run.sh took $seconds s._"
}
languages() {
    if [ ${#languages[@]} != 0 ]; then
        "${php[@]}" bench/languages/report.php "${languages[@]}"
    else
        echo "_Written by the next full run of \`bench/run.sh\`._"
    fi
}
summary >"$out/summary.md"
tables >"$out/tables.md"
languages >"$out/languages.md"
cat "$out/summary.md" "$out/tables.md" "$out/languages.md"

# replace FILE MARKER PART: FILE with the lines between <!-- MARKER:start -->
# and <!-- MARKER:end --> replaced by those of PART.
replace() {
    awk -v part="$3" -v start="<!-- $2:start -->" -v end="<!-- $2:end -->" '
        $0 == start { print; while ((getline line < part) > 0) print line; skip = 1; next }
        $0 == end { skip = 0 }
        !skip' "$1" >"$1.new" && mv "$1.new" "$1"
}
if [ "$page" = 1 ]; then
    replace docs/benchmarks.md bench:summary "$out/summary.md"
    replace docs/benchmarks.md bench "$out/tables.md"
    replace docs/benchmarks.md bench:languages "$out/languages.md"
    cp "$svg" docs/benchmarks.svg
    "${php[@]}" bench/php/readme_summary.php "$when" "${datas[@]}" >"$out/readme.md"
    replace README.md bench:readme "$out/readme.md"
fi
