#!/usr/bin/env bash
# Regenerates src/vesk_arginfo.h from src/vesk.stub.php with the engine's own
# gen_stub.php (PHP 8 development package) and Debian's php-parser.
#   scripts/gen-arginfo.sh           regenerate
#   scripts/gen-arginfo.sh --check   fail when the committed header is stale
set -euo pipefail
cd "$(dirname "$0")/.."

php=${PHP8:-php8.2}
gen_stub="$("${php}-config" 2>/dev/null --extension-dir || php-config8.2 --extension-dir)/build/gen_stub.php"
[ -f "$gen_stub" ] || gen_stub=$(ls /usr/lib/php/*/build/gen_stub.php 2>/dev/null | tail -1)
parser=/usr/share/php/PhpParser
if [ ! -f "$gen_stub" ] || [ ! -d "$parser" ]; then
    echo "gen-arginfo: needs gen_stub.php (php8.2-dev) and php-parser (apt-get install php-parser)" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$gen_stub" "$work/gen_stub.php"
version=$(sed -n 's/^ *\$version = "\(.*\)";/\1/p' "$gen_stub" | head -1)
mkdir -p "$work/PHP-Parser-$version/lib"
ln -s "$parser" "$work/PHP-Parser-$version/lib/PhpParser"
cp src/vesk.stub.php "$work/vesk.stub.php"
"$php" "$work/gen_stub.php" -f "$work/vesk.stub.php" >/dev/null

if [ "${1:-}" = "--check" ]; then
    if ! diff -u src/vesk_arginfo.h "$work/vesk_arginfo.h"; then
        echo "gen-arginfo: src/vesk_arginfo.h is stale; run scripts/gen-arginfo.sh" >&2
        exit 1
    fi
else
    cp "$work/vesk_arginfo.h" src/vesk_arginfo.h
fi
