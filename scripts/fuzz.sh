#!/usr/bin/env bash
# Builds the coverage-guided fuzz targets and runs one of them.
#   scripts/fuzz.sh TARGET SECONDS [LIBFUZZER_OPTION...]
# TARGET is one of
#   unserialize  the input goes to unserialize(); the objects that come back
#                are exercised (draws, serialize() again, clone, a Randomizer)
#   calls        the input is decoded into calls on the generators,
#                VESK\Engine and Random\Randomizer with hostile arguments
# (tests/fuzz/harness/targets.h). The targets are libFuzzer programs over PHP
# 8.2's embed SAPI (Debian 12's libphp8.2-embed) with vesk compiled in by
# clang with ASan, UBSan and coverage instrumentation; the engine's allocator
# is off, so ASan sees every block. They are built once per state of the
# sources, in the shared cache (scripts/lib/cache.sh) as fuzz-8.2-HASH.
#
# A run starts from the committed corpus (tests/fuzz/corpus/TARGET) and the
# regression inputs (tests/fuzz/regressions/TARGET); inputs that add coverage
# go to build/fuzz/corpus-TARGET, crashing, leaking and hanging inputs to
# build/fuzz/findings/. It ends with one line giving the runs, the coverage
# (edges and features) and the findings, and fails when there are findings.
#   VESK_FUZZ_WORKERS=N  N processes (libFuzzer's -fork=N) that go on past
#                        findings; the default 1 stops at the first.
#   scripts/fuzz.sh TARGET merge [DIR...]
#                        minimises the committed corpus: keeps the inputs of
#                        it, of build/fuzz/corpus-TARGET and of the DIRs (the
#                        seeds tests/fuzz/seeds.php writes) that add edges
#                        (hit counts aside, which keeps it small).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
. scripts/lib/cache.sh

usage() { echo "usage: $0 unserialize|calls SECONDS [LIBFUZZER_OPTION...] | merge [DIR...]" >&2; exit 2; }
[ $# -ge 2 ] || usage
target=$1 seconds=$2
shift 2
case "$target" in unserialize|calls) ;; *) usage ;; esac
[[ $seconds =~ ^[0-9]+$ || $seconds == merge ]] || usage

# What the build needs, from Debian 12's packages.
clang=clang++-16
embed_header=/usr/include/php/20220829/sapi/embed/php_embed.h
fuzzer_runtime=/usr/lib/llvm-16/lib/clang/16/lib/linux/libclang_rt.fuzzer-x86_64.a
need=()
command -v "$clang" >/dev/null || need+=(clang-16)
[ -f "$fuzzer_runtime" ] || need+=(libclang-rt-16-dev)
[ -f /usr/lib/libphp8.2.so ] || need+=(libphp8.2-embed)
[ -f "$embed_header" ] && command -v php-config8.2 >/dev/null || need+=(php8.2-dev)
if [ ${#need[@]} -gt 0 ]; then
    . scripts/lib/apt-install.sh
    vesk_apt_install fuzz "${need[@]}" || exit 1
fi

# The build, named by everything that goes into it.
sources=(src/vesk.cpp src/generators/*.cpp src/common/*.cpp)
harness=tests/fuzz/harness
flags="-std=c++17 -g -O1 -fno-exceptions -fno-rtti -fno-omit-frame-pointer -Wall
       -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fsanitize=fuzzer-no-link"
key=$( { echo "$flags"; "$clang" --version | head -n1; dpkg-query -W -f='${Version}\n' libphp8.2-embed php8.2-dev;
         cat "${sources[@]}" src/*.h src/*/*.h "$harness"/*.cpp "$harness"/*.h; } | md5sum | cut -c1-12)
out=$(vesk_cache_dir)/fuzz-8.2-$key
exec 9>"$(vesk_cache_dir)/.fuzz-8.2.lock"
flock 9
if [ ! -x "$out/fuzz-calls" ] || [ ! -x "$out/fuzz-unserialize" ]; then
    echo "fuzz: building the targets in $out" >&2
    rm -rf "$out.tmp"
    mkdir -p "$out.tmp"
    includes=$(php-config8.2 --includes | sed 's/-I/-isystem /g')
    # shellcheck disable=SC2086
    compile() { "$clang" $flags $includes -isystem /usr/include/php/20220829/main -I src "$@"; }
    export -f compile
    export clang flags includes
    log=$out.tmp/build.log
    objects=()
    for f in "${sources[@]}" "$harness/targets.cpp"; do
        objects+=("$out.tmp/$(echo "${f%.cpp}" | tr / _).o")
    done
    if ! for f in "${sources[@]}" "$harness/targets.cpp"; do
            echo "$f $out.tmp/$(echo "${f%.cpp}" | tr / _).o"
        done | xargs -P "$(nproc)" -n 2 bash -c 'compile -c "$0" -o "$1"' >"$log" 2>&1; then
        grep -E "error" "$log" | head -20 >&2 || true
        echo "fuzz: compiling failed, see $log" >&2
        exit 1
    fi
    for t in unserialize calls; do
        if ! { compile -DVESK_FUZZ_TARGET="vesk_fuzz_$t" -c "$harness/driver.cpp" -o "$out.tmp/driver-$t.o" &&
               "$clang" -fsanitize=address,undefined,fuzzer "${objects[@]}" "$out.tmp/driver-$t.o" -lphp8.2 \
                   -o "$out.tmp/fuzz-$t"; } >>"$log" 2>&1; then
            grep -E "error" "$log" | head -20 >&2 || true
            echo "fuzz: building fuzz-$t failed, see $log" >&2
            exit 1
        fi
    done
    rm -rf "$out"
    mv "$out.tmp" "$out"
fi
flock -u 9

corpus=tests/fuzz/corpus/$target
regressions=tests/fuzz/regressions/$target
work=build/fuzz/corpus-$target
findings=build/fuzz/findings
mkdir -p "$corpus" "$regressions" "$work" "$findings"
options=(-timeout=10 -rss_limit_mb=2048 -print_final_stats=1)
if [ "$target" = unserialize ]; then
    # Payloads of the MT classes take about 9 KB.
    options+=(-max_len=16384 -dict=tests/fuzz/vesk.dict)
else
    options+=(-max_len=4096)
fi
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

if [ "$seconds" = merge ]; then
    fresh=$(mktemp -d)
    "$out/fuzz-$target" -merge=1 -use_counters=0 "${options[@]}" "$fresh" "$corpus" "$work" "$@" >"build/fuzz/merge-$target.log" 2>&1 ||
        { tail -n 20 "build/fuzz/merge-$target.log" >&2; echo "fuzz: merging failed" >&2; exit 1; }
    rm -rf "$corpus"
    mv "$fresh" "$corpus"
    chmod 755 "$corpus"
    echo "fuzz $target: corpus merged to $(find "$corpus" -type f | wc -l) inputs ($(du -sh "$corpus" | cut -f1))"
    exit 0
fi

workers=${VESK_FUZZ_WORKERS:-1}
[ "$workers" -gt 1 ] && options+=(-fork="$workers" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
log=build/fuzz/$target.log
stamp=$(mktemp)
set +e
"$out/fuzz-$target" "${options[@]}" -max_total_time="$seconds" -artifact_prefix="$findings/$target-" "$@" \
    "$work" "$corpus" "$regressions" >"$log" 2>&1
status=$?
set -e
kept=$(find "$findings" -maxdepth 1 -type f -newer "$stamp" \( -name "$target-crash-*" -o -name "$target-leak-*" \
           -o -name "$target-timeout-*" -o -name "$target-oom-*" \) | sort)
rm -f "$stamp"
# Runs and coverage from the last status line: "#RUNS ... cov: EDGES ft: FEATURES"
# (with -fork, "#RUNS: cov: ...").
last=$(grep -aE '^#[0-9]+:?[[:space:]].*cov: [0-9]+ ft: [0-9]+' "$log" | tail -n1 || true)
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
[ -n "$runs" ] || runs=$(sed -E 's/^#([0-9]+).*/\1/' <<<"$last")
edges=$(sed -E 's/.*cov: ([0-9]+).*/\1/' <<<"$last")
features=$(sed -E 's/.* ft: ([0-9]+).*/\1/' <<<"$last")
found=$(grep -c . <<<"$kept" || true)
if [ "$found" = 0 ] && [ "$status" != 0 ]; then
    # Ended without leaving an input: the start itself failed.
    tail -n 30 "$log" >&2
    echo "fuzz $target: libFuzzer ended with status $status, see $log"
    exit 1
fi
line="fuzz $target: ${runs:-0} runs in $seconds s, coverage ${edges:-0} edges, ${features:-0} features, $found findings"
if [ "$found" != 0 ]; then
    grep -aE "^(==[0-9]+==ERROR|SUMMARY|vesk fuzz:|.*runtime error:)" "$log" | sort | uniq -c | sort -rn | head -20 >&2 || true
    # The first ten inputs kept.
    echo "$line (inputs kept in $findings: $(head -n 10 <<<"$kept" | tr '\n' ' ' | sed 's|build/fuzz/findings/||g')$([ "$found" -gt 10 ] && echo "and $((found - 10)) more "); log: $log)"
    exit 1
fi
echo "$line"
