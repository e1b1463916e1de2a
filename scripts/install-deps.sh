#!/usr/bin/env bash
# Installs what building and testing vesk needs on Debian 12: PHP 8.2 from the
# system suite and PHP 7.4 from Debian 11 (bullseye), pinned so that nothing
# else is taken from it.
#   scripts/install-deps.sh           default PHP only (php-dev, php-cli)
#   scripts/install-deps.sh --all     PHP 7.4 and 8.2 side by side
set -euo pipefail

want_all=0
[ "${1:-}" = "--all" ] && want_all=1

if [ "$want_all" = 1 ]; then
    need_cmds="php7.4 phpize7.4 php-config7.4 php8.2 phpize8.2 php-config8.2 make g++"
    # gen_stub.php, which checks the argument information, reads PHP with php-parser.
    [ -d /usr/share/php/PhpParser ] || need_cmds="$need_cmds php-parser-missing"
    # tests/06-packaging builds the PECL package with pecl, from php-pear.
    need_cmds="$need_cmds pecl"
else
    need_cmds="php phpize php-config make g++"
fi
missing=0
for c in $need_cmds; do command -v "$c" >/dev/null 2>&1 || missing=1; done
[ "$missing" = 0 ] && exit 0

bullseye_list=/etc/apt/sources.list.d/vesk-bullseye.list
bullseye_pin=/etc/apt/preferences.d/vesk-bullseye
if [ "$want_all" = 1 ]; then
    packages="php-common=2:76 php7.4-cli php7.4-dev php8.2-cli php8.2-dev php-parser php-pear make g++"
else
    packages="php-cli php-dev make g++"
fi

if [ "$(id -u)" != 0 ]; then
    echo "Missing build dependencies. Run as root:" >&2
    if [ "$want_all" = 1 ]; then
        echo "  sudo $0 --all" >&2
        echo "(adds Debian 11 'bullseye' main as an apt source pinned at priority 100, then" >&2
        echo " apt-get install $packages)" >&2
    else
        echo "  sudo apt-get update && sudo apt-get install -y $packages" >&2
    fi
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if [ "$want_all" = 1 ] && ! grep -qs bullseye "$bullseye_list"; then
    . "$(dirname "$0")/lib/apt-mirror.sh"
    mirror=$(vesk_debian_mirror) || exit 1
    echo "deb $mirror bullseye main" > "$bullseye_list"
    printf 'Package: *\nPin: release n=bullseye\nPin-Priority: 100\n' > "$bullseye_pin"
fi
apt-get update -qq
# shellcheck disable=SC2086
apt-get install -y -qq --no-install-recommends $packages >/dev/null
