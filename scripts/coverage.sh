#!/usr/bin/env bash
# Line coverage of src/ by the test suite and the fuzz corpus: vesk built
# with gcov instrumentation for the packaged PHP 7.4 and 8.2, the whole suite
# run on each, plain and with opcache (its JIT on 8.2), with the fuzz
# targets' replay module loaded on 8.2 so that the corpus and the regression
# inputs run too (tests/07-robustness/fuzz_corpus.phpt). Prints a report:
# lines hit per file, then each run of lines no test reaches, with the
# function it lies in. Leaves build/coverage/report.txt, coverage.info and an
# HTML copy in build/coverage/html.
#   scripts/coverage.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh --all
. scripts/lib/apt-install.sh
command -v lcov >/dev/null || vesk_apt_install coverage lcov || exit 1
. scripts/lib/test-tools.sh
vesk_test_tools "$root"
export VESK_SOURCE_DIR="$root" NO_INTERACTION=1

out=build/coverage
rm -rf "$out"
mkdir -p "$out"
suites=$(cd tests && ls -d [0-9]*/ reference/ | tr -d /)
infos=()
for v in 7.4 8.2; do
    dir=$out/php-$v
    CFLAGS="-O0 -g --coverage" CXXFLAGS="-O0 -g --coverage" LDFLAGS="--coverage" \
        scripts/build.sh "php-config$v" "$dir" >/dev/null
    modules=(-d "extension=$root/$dir/modules/vesk.so")
    if [ "$v" = 8.2 ]; then
        scripts/build.sh "php-config$v" "$dir-replay" tests/fuzz/harness/config.m4 >/dev/null
        modules+=(-d "extension=$root/$dir-replay/modules/vesk_fuzz.so")
    fi
    run_tests=$("php-config$v" --extension-dir)/build/run-tests.php
    opcache=(-d zend_extension=opcache.so -d opcache.enable_cli=1)
    [ "$v" = 8.2 ] && opcache+=(-d opcache.jit=tracing -d opcache.jit_buffer_size=64M)
    for mode in plain opcache; do
        extra=()
        [ "$mode" = opcache ] && extra=("${opcache[@]}")
        dirs=()
        for d in $suites; do dirs+=("$dir/tests/$d"); done
        # The engine's dtors and shutdown must run for gcov to write its data.
        "php$v" -n "$run_tests" -n -q -j"$(nproc)" "${extra[@]}" -p "$(command -v "php$v")" "${modules[@]}" \
            "${dirs[@]}" >"$out/tests-$v-$mode.log" 2>&1 || true
        echo "coverage: PHP $v $mode: $(grep -aE '^Tests passed' "$out/tests-$v-$mode.log" | tr -s ' ' | head -1)" >&2
    done
    lcov -q --capture --directory "$dir" --output-file "$out/php-$v.raw.info" 2>>"$out/lcov.log"
    # The build folder's copy of src/ is the checkout's src/.
    lcov -q --extract "$out/php-$v.raw.info" "$root/$dir/src/*" --output-file "$out/php-$v.info" 2>>"$out/lcov.log"
    sed -i "s|^SF:$root/$dir/src/|SF:$root/src/|" "$out/php-$v.info"
    infos+=(-a "$out/php-$v.info")
done
lcov -q "${infos[@]}" --output-file "$out/coverage.info" 2>>"$out/lcov.log"
genhtml -q --output-directory "$out/html" "$out/coverage.info" >>"$out/lcov.log" 2>&1 || true

# The report: per file, lines hit of lines with code; then the unreached
# runs of lines with the function that holds them (the nearest one that
# starts above them).
awk -v root="$root/" '
    /^SF:/ { file = substr($0, 4); sub("^" root, "", file); files[++nf] = file; next }
    /^FN:/ { split(substr($0, 4), fp, ","); fn[file, fp[1]] = fp[2]; fnlines[file] = fnlines[file] " " fp[1]; next }
    /^DA:/ { split(substr($0, 4), d, ","); total[file]++; if (d[2] > 0) hit[file]++; else miss[file] = miss[file] " " d[1]; next }
    function owner(file, line,   n, parts, i, best) {
        n = split(fnlines[file], parts, " "); best = 0
        for (i = 1; i <= n; i++) if (parts[i] + 0 <= line && parts[i] + 0 > best) best = parts[i] + 0
        return best ? fn[file, best] : "-"
    }
    END {
        for (i = 1; i <= nf; i++) { f = files[i]; T += total[f]; H += hit[f] }
        printf "Line coverage of src/ by the suite and the fuzz corpus: %d of %d lines (%.1f%%)\n\n", H, T, T ? 100 * H / T : 0
        for (i = 1; i <= nf; i++) {
            f = files[i]
            printf "  %-40s %4d of %4d (%5.1f%%)\n", f, hit[f], total[f], total[f] ? 100 * hit[f] / total[f] : 0
        }
        print "\nLines no test reaches:"
        for (i = 1; i <= nf; i++) {
            f = files[i]; n = split(miss[f], m, " ")
            if (n == 0) continue
            start = prev = m[1] + 0
            for (j = 2; j <= n + 1; j++) {
                cur = j <= n ? m[j] + 0 : -1
                if (cur != prev + 1 || cur == -1) {
                    name = owner(f, start)
                    printf "  %s:%s  %s\n", f, start == prev ? start : start "-" prev, name
                    start = cur
                }
                prev = cur
            }
        }
    }' "$out/coverage.info" | c++filt >"$out/report.txt"
cat "$out/report.txt"
