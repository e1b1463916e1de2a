#!/usr/bin/env bash
# PHP 8.4 as Debian 13 (trixie) builds it, in a root made with debootstrap
# from the machine's own Debian mirror and kept in the shared cache
# (scripts/lib/cache.sh), so that later clones reuse it. Needs root.
#   scripts/trixie-root.sh path       make the root when missing, print its path
#   scripts/trixie-root.sh run CMD... run CMD inside it, the checkout bound at
#                                     the same path, in the same working folder
#                                     when that is inside the checkout
# Mounts live in a private mount namespace and go with the command (where
# there is none to be had, they are undone when it ends).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
checkout=$(cd "$here/.." && pwd)
. "$here/lib/cache.sh"
. "$here/lib/apt-mirror.sh"

packages=php8.4-cli,php8.4-dev,php8.4-opcache,php-pear,g++,make,valgrind
key="suite=trixie variant=minbase include=$packages"

usage() { echo "usage: $0 path | run CMD..." >&2; exit 2; }
[ $# -ge 1 ] || usage
[ "$(id -u)" = 0 ] || { echo "trixie-root: making and entering the PHP 8.4 root needs root (debootstrap, chroot)" >&2; exit 1; }

cache=$(vesk_cache_dir)
root=$cache/trixie-php8.4
stamp=$root/.vesk-root

# A folder with anything mounted below it is never removed.
remove_root() {
    if awk -v d="$1/" 'index($2 "/", d) == 1 { found = 1 } END { exit !found }' /proc/self/mounts; then
        echo "trixie-root: $1 has mounts below it; unmount them, then run this again" >&2
        exit 1
    fi
    rm -rf "$1"
}

make_root() {
    exec 9>"$cache/trixie-php8.4.lock"
    flock 9
    [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ] && return
    if ! command -v debootstrap >/dev/null; then
        echo "trixie-root: installing debootstrap" >&2
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >"$cache/debootstrap-install.log" 2>&1 ||
            { tail -n 5 "$cache/debootstrap-install.log" >&2
              echo "trixie-root: installing debootstrap failed; mend with: apt-get update && apt-get install debootstrap" >&2
              exit 1; }
    fi
    local mirror partial=$root.partial log=$cache/trixie-php8.4.log
    mirror=$(vesk_debian_mirror)
    # A root without its stamp is half made: made again from scratch.
    remove_root "$partial"
    [ -e "$root" ] && remove_root "$root"
    echo "trixie-root: making the Debian 13 root with PHP 8.4 in $root (once, about a minute)" >&2
    if ! debootstrap --variant=minbase --include="$packages" trixie "$partial" "$mirror" >"$log" 2>&1; then
        tail -n 5 "$log" >&2
        echo "trixie-root: debootstrap of Debian 13 from $mirror failed (log: $log); check that mirror, then run this again" >&2
        exit 1
    fi
    echo "$key" >"$partial/.vesk-root"
    mv "$partial" "$root"
}

case "$1" in
    path)
        make_root
        echo "$root" ;;
    run)
        shift
        [ $# -ge 1 ] || usage
        make_root
        mkdir -p "$root$checkout"
        cwd=$PWD
        case "$cwd/" in "$checkout"/*) ;; *) cwd=$checkout ;; esac
        if unshare --mount --propagation private true 2>/dev/null; then
            exec unshare --mount --propagation private "$0" enter "$root" "$cwd" "$@"
        fi
        # Where no private namespace can be had (inside a chroot, / is no mount
        # point), the mounts are made here and undone when the command ends.
        trap 'for m in dev proc "${checkout#/}"; do umount -R "$root/$m" 2>/dev/null || umount -l "$root/$m"; done' EXIT
        "$0" enter "$root" "$cwd" "$@" ;;
    enter) # enter ROOT CWD CMD...: mount, then run CMD in the root
        root=$2 cwd=$3
        shift 3
        mount --bind "$checkout" "$root$checkout"
        mount -t proc proc "$root/proc"
        mount --rbind /dev "$root/dev"
        chroot "$root" /usr/bin/env PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            /bin/bash -c 'cd "$0" && exec "$@"' "$cwd" "$@" ;;
    *) usage ;;
esac
