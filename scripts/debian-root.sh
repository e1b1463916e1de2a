#!/usr/bin/env bash
# Debian roots for the engines Debian 12 has no package of, made with
# debootstrap from the machine's own Debian mirror and kept in the shared cache
# (scripts/lib/cache.sh), so that later clones reuse them. The roots, their
# suites, architectures and packages are the rows of scripts/lib/roots.sh.
# Needs root.
#   scripts/debian-root.sh ROOT path        make the root when missing, print
#                                           its path
#   scripts/debian-root.sh ROOT run CMD...  run CMD inside it, the checkout
#                                           bound at the same path, in the same
#                                           working folder when that is inside
#                                           the checkout
# Mounts live in a private mount namespace and go with the command (where
# there is none to be had, they are undone when it ends).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
checkout=$(cd "$here/.." && pwd)
self=$here/$(basename "$0")
. "$here/lib/cache.sh"
. "$here/lib/apt-mirror.sh"
. "$here/lib/apt-install.sh"
. "$here/lib/roots.sh"

names() { for row in "${VESK_ROOTS[@]}"; do read -r n _ <<<"$row"; printf ' %s' "$n"; done; }
usage() { echo "usage: $0 ROOT path | ROOT run CMD...   (ROOT:$(names))" >&2; exit 2; }
say() { echo "debian-root: $*" >&2; }

# enter DIR BIND CWD CMD...: mounts /proc, /dev and, unless BIND is "-", the
# folder BIND at the same path inside the root at DIR, then runs CMD there in
# CWD, in the C.UTF-8 locale (a root has no other: the user's own would have
# bash and perl warn). Called in a mount namespace of its own, or by
# in_root's fallback.
if [ "${1:-}" = enter ]; then
    dir=$2 bind=$3 cwd=$4
    shift 4
    [ "$bind" = - ] || mount --bind "$bind" "$dir$bind"
    mount -t proc proc "$dir/proc"
    mount --rbind /dev "$dir/dev"
    exec chroot "$dir" /usr/bin/env PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 \
        /bin/bash -c 'cd "$0" && exec "$@"' "$cwd" "$@"
fi

[ $# -ge 2 ] || usage
name=$1 action=$2
shift 2
row=
for r in "${VESK_ROOTS[@]}"; do
    read -r n _ <<<"$r"
    [ "$n" = "$name" ] && row=$r
done
[ -n "$row" ] || { say "no root named '$name' in scripts/lib/roots.sh (there are:$(names))"; exit 2; }
read -r _ suite arch packages <<<"$row"
[ "$(id -u)" = 0 ] || { say "making and entering the $name root needs root (debootstrap, chroot)"; exit 1; }
[ "$arch" = - ] && arch=$(dpkg --print-architecture)
hook=${name//-/_}
prepare=root_prepare_$hook setup=root_setup_$hook
hooks=$( (declare -f "$prepare" "$setup" 2>/dev/null || true) | sha256sum)
key="suite=$suite arch=$arch variant=minbase include=$packages hooks=${hooks%% *}"

cache=$(vesk_cache_dir)
# The architecture is in the folder's name unless the root's name ends in it.
base=root-$name
[[ $name == *-"$arch" ]] || base=$base-$arch
root=$cache/$base
stamp=$root/.vesk-root

# in_root DIR BIND CWD CMD...: enter's mounts in a private mount namespace,
# or, where none can be had (inside a chroot / is no mount point), in this one,
# undone when CMD ends.
in_root() {
    if unshare --mount --propagation private true 2>/dev/null; then
        unshare --mount --propagation private "$self" enter "$@"
        return
    fi
    local dir=$1 bind=$2
    (
        trap 'for m in dev proc ${bind#/}; do [ "$m" = - ] || umount -R "$dir/$m" 2>/dev/null || umount -l "$dir/$m"; done' EXIT
        trap 'exit 130' INT TERM
        "$self" enter "$@"
    )
}

# For the rows' setup hooks.
root_exec() { local dir=$1; shift; in_root "$dir" - / "$@"; }
root_apt_install() {
    local dir=$1
    shift
    root_exec "$dir" /usr/bin/env DEBIAN_FRONTEND=noninteractive /bin/sh -c \
        'apt-get update && apt-get install -y --no-install-recommends "$@"' apt "$@"
}

# A folder with anything mounted below it is never removed.
remove_root() {
    if awk -v d="$1/" 'index($2 "/", d) == 1 { found = 1 } END { exit !found }' /proc/self/mounts; then
        say "$1 has mounts below it; unmount them, then run this again"
        exit 1
    fi
    rm -rf "$1"
}

# run_hook FUNCTION ARGS...: the row's hook, when it has one, stopping at its
# first failing command, its output in the log; hook_status tells how it went.
# Called as a plain command: as a condition, the hook would ignore set -e.
run_hook() {
    hook_status=0
    declare -F "$1" >/dev/null || return 0
    set +e
    ( set -e; "$@" ) >>"$log" 2>&1
    hook_status=$?
    set -e
}

fresh() { [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ]; }

make_root() {
    fresh && return
    exec 9>"$cache/$base.lock"
    flock 9
    if fresh; then exec 9>&-; return; fi
    command -v debootstrap >/dev/null || vesk_apt_install debian-root debootstrap || exit 1
    local mirror partial=$root.partial log=$cache/$base.log started=$SECONDS
    mirror=$(vesk_debian_mirror)
    # A root without its stamp is half made: made again from scratch.
    remove_root "$partial"
    [ -e "$root" ] && remove_root "$root"
    say "making the $name root (Debian $suite, $arch) in $root, once"
    : >"$log"
    run_hook "$prepare"
    if [ "$hook_status" != 0 ]; then
        tail -n 5 "$log" >&2
        say "preparing the $name root failed (log: $log)"
        exit 1
    fi
    if ! debootstrap --variant=minbase --arch="$arch" --include="$packages" "$suite" "$partial" "$mirror" >>"$log" 2>&1; then
        tail -n 5 "$log" >&2
        say "debootstrap of Debian $suite ($arch) from $mirror failed (log: $log); check that mirror, then run this again"
        exit 1
    fi
    run_hook "$setup" "$partial"
    if [ "$hook_status" != 0 ]; then
        tail -n 5 "$log" >&2
        say "setting up the $name root failed (log: $log); run this again to start it afresh"
        exit 1
    fi
    echo "$key" >"$partial/.vesk-root"
    mv "$partial" "$root"
    exec 9>&-
    say "made the $name root in $((SECONDS - started)) s, $(du -sh "$root" | cut -f1)"
}

case "$action" in
    path)
        [ $# = 0 ] || usage
        make_root
        echo "$root" ;;
    run)
        [ $# -ge 1 ] || usage
        make_root
        # What the row prepares on the host (an emulator, say) is needed by
        # every entry, also after the machine has restarted.
        if declare -F "$prepare" >/dev/null && ! "$prepare"; then
            say "preparing the host to enter the $name root failed"
            exit 1
        fi
        mkdir -p "$root$checkout"
        cwd=$PWD
        case "$cwd/" in "$checkout"/*) ;; *) cwd=$checkout ;; esac
        in_root "$root" "$checkout" "$cwd" "$@" ;;
    *) usage ;;
esac
