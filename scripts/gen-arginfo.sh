#!/usr/bin/env bash
# Regenerates the argument information headers from the stubs, each
# NAME.stub.php giving NAME_arginfo.h beside it: src/vesk.stub.php (the
# interface and the classes of one screen each) and the stub of each class
# whose API outgrew that, src/generators/*.stub.php. The generator is the one
# that made the committed headers: PHP 8.2's gen_stub.php (Debian 12's
# php8.2-dev) over Debian's php-parser. Newer generators format the same API
# differently.
#   scripts/gen-arginfo.sh           regenerate
#   scripts/gen-arginfo.sh --check   fail when a header was not made from its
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
stubs=(src/vesk.stub.php src/generators/*.stub.php)
[ -e "${stubs[-1]}" ] || unset 'stubs[-1]'

header_of() { echo "${1%.stub.php}_arginfo.h"; }

if [ "$check" = 1 ]; then
    for stub in "${stubs[@]}"; do
        # gen_stub.php's hash: SHA-1 of the stub with CRLF line ends made LF.
        hash=$(sed 's/\r$//' "$stub" | sha1sum | cut -d' ' -f1)
        if ! grep -qs "^ \* Stub hash: $hash \*/$" "$(header_of "$stub")"; then
            echo "gen-arginfo: $(header_of "$stub") was not made from $stub as it stands; run scripts/gen-arginfo.sh" >&2
            exit 1
        fi
    done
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
copies=()
for stub in "${stubs[@]}"; do
    mkdir -p "$work/tree/$(dirname "$stub")"
    cp "$stub" "$work/tree/$stub"
    copies+=("$work/tree/$stub")
done
"$php" "$work/gen_stub.php" -f "${copies[@]}" >/dev/null

status=0
for stub in "${stubs[@]}"; do
    header=$(header_of "$stub")
    if [ "$check" = 0 ]; then
        cp "$work/tree/$header" "$header"
    elif ! diff -u "$header" "$work/tree/$header"; then
        echo "gen-arginfo: $header differs from what PHP 8.2's gen_stub.php makes of $stub; run scripts/gen-arginfo.sh" >&2
        status=1
    fi
done
exit "$status"
