#!/usr/bin/env bash
# Asks the real runtimes, Debian's python3 and python3-numpy (NumPy 1.24),
# for the expected tables of VESK\PythonRandom and VESK\NumPyRandomState
# (tests/tools/python_tables.py), which the repository keeps in
# tests/03-generators, so that the suite needs no Python. As root it installs
# what is missing through apt; otherwise it prints the command.
#   tests/tools/python-tables.sh           rewrite the committed tables
#   tests/tools/python-tables.sh --check   fail when the runtimes' tables differ from them
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
python=/usr/bin/python3
tables=$root/tests/03-generators

if ! "$python" -c 'import numpy' >/dev/null 2>&1; then
    if [ "$(id -u)" != 0 ]; then
        echo "python-tables: Debian's python3-numpy is missing; as root, run: apt-get install python3 python3-numpy" >&2
        exit 1
    fi
    log=$(mktemp)
    if ! { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            python3 python3-numpy; } >"$log" 2>&1; then
        tail -n 10 "$log" >&2
        rm -f "$log"
        echo "python-tables: installing python3-numpy failed (apt's reason above); mend with: apt-get install python3 python3-numpy" >&2
        exit 1
    fi
    rm -f "$log"
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$python" "$root/tests/tools/python_tables.py" "$out"
if [ "${1:-}" != --check ]; then
    cp "$out"/*.table "$tables/"
    exit 0
fi
status=0
for table in "$out"/*.table; do
    name=$(basename "$table")
    if cmp -s "$tables/$name" "$table"; then
        echo "python-tables: $name holds ($(wc -l <"$table") lines)"
    else
        diff -u "$tables/$name" "$table" | head -40 || true
        echo "python-tables: what the runtimes draw differs from tests/03-generators/$name" >&2
        status=1
    fi
done
exit "$status"
