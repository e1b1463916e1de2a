#!/usr/bin/env bash
# Installs what building and testing vesk needs on Debian 12, from the
# machine's own apt sources: PHP 8.2 from the system suite and, for the test
# suite, PHP 7.4 from Debian 11 (bullseye), pinned so that nothing else is
# taken from it. Does nothing when everything is there; safe to run again.
#   scripts/install-deps.sh           the default PHP (php-cli, php-dev)
#   scripts/install-deps.sh --all     PHP 7.4 and 8.2 side by side, opcache,
#                                     and the tools the test suite uses
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

want_all=0
[ "${1:-}" = "--all" ] && want_all=1

# What is missing, as commands or files, decides whether apt runs at all.
have() { for x in "$@"; do { command -v "$x" || [ -e "$x" ]; } >/dev/null 2>&1 || return 1; done; }
if [ "$want_all" = 1 ]; then
    # php-parser: gen_stub.php, which checks the argument information, reads PHP
    # with it; php-pear: the packaging test runs pecl, on each engine, which
    # needs that engine's xml; googletest: Google Test's sources, built into
    # the C++ unit tests of the generator cores.
    have php7.4 phpize7.4 php-config7.4 php8.2 phpize8.2 php-config8.2 make g++ pecl \
        /usr/share/php/PhpParser /usr/lib/php/20190902/opcache.so /usr/lib/php/20220829/opcache.so \
        /usr/lib/php/20190902/xml.so /usr/lib/php/20220829/xml.so /usr/src/googletest/googletest/src/gtest-all.cc && exit 0
    packages="php7.4-cli php7.4-dev php7.4-opcache php7.4-xml php8.2-cli php8.2-dev php8.2-opcache php8.2-xml"
    packages="$packages php-parser php-pear make g++ googletest"
else
    have php phpize php-config make g++ && exit 0
    packages="php-cli php-dev make g++"
fi

if [ "$(id -u)" != 0 ]; then
    echo "Build dependencies are missing; as root, run: $0${1:+ $1}" >&2
    [ "$want_all" = 1 ] && echo "(it adds Debian 11 'bullseye' as an apt source pinned at priority 100 for PHP 7.4)" >&2
    exit 1
fi

downgrade=()
if [ "$want_all" = 1 ]; then
    bullseye_list=/etc/apt/sources.list.d/vesk-bullseye.list
    bullseye_pin=/etc/apt/preferences.d/vesk-bullseye
    if ! grep -qs bullseye "$bullseye_list"; then
        . "$here/lib/apt-mirror.sh"
        mirror=$(vesk_debian_mirror) || exit 1
        echo "deb $mirror bullseye main" >"$bullseye_list"
        printf 'Package: *\nPin: release n=bullseye\nPin-Priority: 100\n' >"$bullseye_pin"
    fi
    # Debian 12's php-common breaks PHP 7.4; Debian 11's serves both 7.4 and
    # 8.2. Where the newer one is installed already (the default PHP, say),
    # going back to it is the one downgrade this allows.
    packages="php-common=2:76 $packages"
    installed=$(dpkg-query -W -f='${Version}' php-common 2>/dev/null || true)
    if [ -n "$installed" ] && [ "$installed" != 2:76 ]; then
        echo "install-deps: php-common $installed goes back to 2:76, which PHP 7.4 and 8.2 both accept" >&2
        downgrade=(--allow-downgrades)
    fi
fi

. "$here/lib/apt-install.sh"
# shellcheck disable=SC2086
vesk_apt_install install-deps --renew-first "${downgrade[@]}" $packages
