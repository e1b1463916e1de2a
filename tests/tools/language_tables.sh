#!/usr/bin/env bash
# Writes the expected tables of VESK\JavaRandom and VESK\SeedRandom from the
# real runtimes: the JDK's java.util.Random (Debian's openjdk-17-jdk-headless,
# `java` running one source file) and the npm package seedrandom 3.0.5 under
# node (Debian's nodejs and npm). The repository keeps the tables, so the
# suite needs neither runtime.
#   tests/tools/language_tables.sh           rewrite tests/12-languages/*.table
#   tests/tools/language_tables.sh --check   fail when a runtime's table
#                                            differs from the kept one
# As root it installs what is missing through apt; otherwise it prints the
# command. The package goes into the shared cache (scripts/lib/cache.sh),
# outside the checkout.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib/cache.sh"

seedrandom_version=3.0.5
check=0
[ "${1:-}" = "--check" ] && check=1

missing=()
command -v java >/dev/null || missing+=(openjdk-17-jdk-headless)
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" != 0 ]; then
        echo "language_tables: missing runtimes; as root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    log=$(mktemp)
    if ! { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"; } >"$log" 2>&1; then
        tail -n 10 "$log" >&2
        echo "language_tables: installing ${missing[*]} failed; mend with: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    rm -f "$log"
fi

# The package, pinned, once per machine.
package=$(vesk_cache_dir)/npm/seedrandom-$seedrandom_version
if [ ! -f "$package/node_modules/seedrandom/package.json" ] ||
    ! grep -q "\"version\": \"$seedrandom_version\"" "$package/node_modules/seedrandom/package.json"; then
    mkdir -p "$package"
    (cd "$package" && npm install --no-save --no-package-lock --no-audit --no-fund --prefix . \
        "seedrandom@$seedrandom_version" >/dev/null) ||
        { echo "language_tables: npm could not install seedrandom@$seedrandom_version" >&2; exit 1; }
fi

tables=$root/tests/12-languages
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
java "$root/tests/tools/JavaRandomOracle.java" >"$out/java_random.table"
node "$root/tests/tools/seedrandom_oracle.js" "$package" >"$out/seedrandom.table"

status=0
for table in java_random seedrandom; do
    if [ "$check" = 1 ]; then
        if ! diff -u "$tables/$table.table" "$out/$table.table" >"$out/$table.diff"; then
            head -n 20 "$out/$table.diff" >&2
            echo "language_tables: $table.table differs from what the runtime gives" >&2
            status=1
        fi
    else
        cp "$out/$table.table" "$tables/$table.table"
    fi
done
[ "$check" = 1 ] && [ "$status" = 0 ] && echo "language_tables: both tables are the runtimes' ($(java -version 2>&1 | head -n1); node $(node --version), seedrandom $seedrandom_version)"
exit "$status"
