#!/usr/bin/env bash
# Builds vesk for the default PHP and runs examples/demo.php with it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh
version=$(php -r 'echo PHP_MAJOR_VERSION, ".", PHP_MINOR_VERSION;')
scripts/build.sh "$(command -v php-config)" "build/php-$version"
echo "built build/php-$version/modules/vesk.so"
echo
exec php -n -d "extension=$root/build/php-$version/modules/vesk.so" examples/demo.php
