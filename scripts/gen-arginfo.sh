#!/usr/bin/env bash
# Regenerates src/vesk_arginfo.h from src/vesk.stub.php with the generator that
# made the committed header: PHP 8.2's gen_stub.php (Debian 12's php8.2-dev)
# over Debian's php-parser. Newer generators format the same API differently.
#   scripts/gen-arginfo.sh           regenerate
#   scripts/gen-arginfo.sh --check   fail when the header was not made from the
#                                    stub as it stands: its stub hash on every
#                                    engine, the whole header where PHP 8.2's
#                                    generator is installed
set -euo pipefail
cd "$(dirname "$0")/.."

php=php8.2
gen_stub=/usr/lib/php/20220829/build/gen_stub.php
parser=/usr/share/php/PhpParser
check=0
[ "${1:-}" = "--check" ] && check=1

if [ "$check" = 1 ]; then
    # gen_stub.php's hash: SHA-1 of the stub with CRLF line ends made LF.
    hash=$(sed 's/\r$//' src/vesk.stub.php | sha1sum | cut -d' ' -f1)
    if ! grep -q "^ \* Stub hash: $hash \*/$" src/vesk_arginfo.h; then
        echo "gen-arginfo: src/vesk_arginfo.h was not made from src/vesk.stub.php as it stands; run scripts/gen-arginfo.sh" >&2
        exit 1
    fi
fi
if [ ! -f "$gen_stub" ] || [ ! -d "$parser" ] || ! command -v "$php" >/dev/null; then
    [ "$check" = 1 ] && exit 0
    echo "gen-arginfo: needs PHP 8.2's gen_stub.php and php-parser (apt-get install php8.2-cli php8.2-dev php-parser)" >&2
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

if [ "$check" = 1 ]; then
    if ! diff -u src/vesk_arginfo.h "$work/vesk_arginfo.h"; then
        echo "gen-arginfo: src/vesk_arginfo.h differs from what PHP 8.2's gen_stub.php makes of the stub; run scripts/gen-arginfo.sh" >&2
        exit 1
    fi
else
    cp "$work/vesk_arginfo.h" src/vesk_arginfo.h
fi
