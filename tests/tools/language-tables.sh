#!/usr/bin/env bash
# Asks the real runtimes for the expected tables of the classes that
# reproduce other languages' generators, which the repository keeps in
# tests/12-languages, so that the suite needs none of them: CPython's random
# NumPy's RandomState and Generator (Debian's python3 and python3-numpy,
# tests/tools/python_oracle.py, numpy_oracle.py and
# numpy_generator_oracle.py, over table_format.py), the JDK's java.util.Random (Debian's
# openjdk-17-jdk-headless, tests/tools/JavaRandomOracle.java), the npm
# package seedrandom 3.0.5 under node (Debian's nodejs and npm,
# tests/tools/seedrandom_oracle.js), Mono's System.Random (Debian's mono-mcs
# and mono-runtime, tests/tools/DotNetRandomOracle.cs, compiled outside the
# checkout) and Lua 5.4's math.random (Debian's lua5.4,
# tests/tools/lua_random_oracle.lua). tests/lib/tables.inc describes the
# format and replays the tables.
#   tests/tools/language-tables.sh           rewrite the committed tables
#   tests/tools/language-tables.sh --check   fail where a runtime's table
#                                            differs from the committed one
# Installs what is missing through apt (as root; otherwise it prints the
# command), the package from npm into the shared cache (scripts/lib/cache.sh),
# outside the checkout. Ends with one line that names each table and whether
# it holds, and one of tests/tools/numpy_dtypes.py, which holds NumPy's other
# randint() dtypes to what docs/numpyrandomstate.md says of them.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib/apt-install.sh"
. "$root/scripts/lib/cache.sh"

check=0
case "${1:-}" in
    --check) check=1 ;;
    '') ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

python=/usr/bin/python3
seedrandom_version=3.0.5
tools=$root/tests/tools
tables=$root/tests/12-languages

missing=()
[ -x "$python" ] || missing+=(python3)
"$python" -c 'import numpy' >/dev/null 2>&1 || missing+=(python3-numpy)
command -v javac >/dev/null || missing+=(openjdk-17-jdk-headless)
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
command -v mcs >/dev/null || missing+=(mono-mcs)
command -v mono >/dev/null || missing+=(mono-runtime)
command -v lua5.4 >/dev/null || missing+=(lua5.4)
[ ${#missing[@]} = 0 ] || vesk_apt_install language-tables "${missing[@]}" || exit 1

# The package, pinned, once per machine; other checkouts share the folder.
cache=$(vesk_cache_dir)
package=$cache/npm/seedrandom-$seedrandom_version
exec 9>"$cache/.npm-seedrandom.lock"
flock 9
if ! grep -qs "\"version\": \"$seedrandom_version\"" "$package/node_modules/seedrandom/package.json"; then
    rm -rf "$package" "$package.tmp"
    mkdir -p "$package.tmp"
    (cd "$package.tmp" && npm install --no-save --no-package-lock --no-audit --no-fund --prefix . \
        "seedrandom@$seedrandom_version" >/dev/null) ||
        { echo "language-tables: npm could not install seedrandom@$seedrandom_version" >&2; exit 1; }
    mv "$package.tmp" "$package"
fi
flock -u 9

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
tables_asked=()
oracle() { # oracle TABLE COMMAND...: the runtime's table into $out/TABLE.table
    local table=$1
    shift
    tables_asked+=("$table")
    "$@" >"$out/$table.table" 2>"$out/$table.log" ||
        { cat "$out/$table.log" >&2; echo "language-tables: the oracle of $table failed: $*" >&2; rm -f "$out/$table.table"; }
}
oracle python_random "$python" "$tools/python_oracle.py"
oracle numpy_random_state "$python" "$tools/numpy_oracle.py"
oracle numpy_generator "$python" "$tools/numpy_generator_oracle.py"
oracle java_random java "$tools/JavaRandomOracle.java"
oracle seedrandom node "$tools/seedrandom_oracle.js" "$package"
dotnet_oracle() {
    mcs -nologo -out:"$out/DotNetRandomOracle.exe" "$tools/DotNetRandomOracle.cs" >&2 && mono "$out/DotNetRandomOracle.exe"
}
oracle dotnet_random dotnet_oracle
oracle lua_random lua5.4 "$tools/lua_random_oracle.lua"

echo "language-tables: $("$python" -c 'import sys, numpy; print("CPython", sys.version.split()[0] + ", NumPy", numpy.__version__)')," \
    "$(java -version 2>&1 | head -n1), node $(node --version), seedrandom $seedrandom_version," \
    "$(mono --version | head -n1 | sed 's/ (.*//'), $(lua5.4 -v | cut -d" " -f1-2)"
status=0
verdicts=
for table in "${tables_asked[@]}"; do
    new=$out/$table.table kept=$tables/$table.table
    if [ ! -f "$new" ]; then
        verdicts+="${verdicts:+, }$table: its oracle failed"
        status=1
    elif cmp -s "$kept" "$new"; then
        verdicts+="${verdicts:+, }$table holds"
    elif [ "$check" = 1 ]; then
        diff -u "$kept" "$new" | head -n 20 | cut -c1-300 >&2 || true
        verdicts+="${verdicts:+, }$table DIFFERS"
        status=1
    else
        cp "$new" "$kept"
        verdicts+="${verdicts:+, }$table rewritten"
    fi
done
echo "language-tables: $verdicts"
# What docs/numpyrandomstate.md says of randint()'s other dtypes, held to NumPy.
"$python" "$tools/numpy_dtypes.py" || status=1
exit "$status"
