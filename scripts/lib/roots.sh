# Sourced by scripts/debian-root.sh: the Debian roots the project's engines
# live in, one row each:
#   NAME SUITE ARCH PACKAGES
# ARCH is a Debian architecture (debootstrap --arch), "-" for this machine's
# own. PACKAGES go to debootstrap --include. A row may have two hooks, shell
# functions named after it (with "-" as "_"):
#   root_prepare_NAME      on the host, before debootstrap and before every
#                          entry (say, registering an emulator for a foreign
#                          ARCH)
#   root_setup_NAME DIR    after debootstrap, on the new root at DIR;
#                          root_exec DIR CMD... runs CMD inside it
# The row and its hooks' bodies make the root's key: a root whose key differs
# is made again.
VESK_ROOTS=(
    "trixie trixie - php8.4-cli,php8.4-dev,php8.4-opcache,php-pear,g++,make,valgrind"
    "sid    sid    - g++,make,valgrind"
    "bookworm-arm64 bookworm arm64 php8.2-cli,php8.2-dev,php8.2-opcache,g++,make"
    "bookworm-s390x bookworm s390x php8.2-cli,php8.2-dev,php8.2-opcache,g++,make"
    "bookworm-i386  bookworm i386  php8.2-cli,php8.2-dev,g++,make"
)

# PHP 8.5 and 8.6 from experimental, on sid's libraries; nothing else comes
# from experimental. Its Release file may be past its Valid-Until.
root_setup_sid() {
    local dir=$1 mirror
    mirror=$(vesk_debian_mirror)
    echo "deb $mirror experimental main" >"$dir/etc/apt/sources.list.d/experimental.list"
    cat >"$dir/etc/apt/preferences.d/experimental" <<'EOF'
Package: php8.5* php8.6*
Pin: release a=experimental
Pin-Priority: 500

Package: *
Pin: release a=experimental
Pin-Priority: 1
EOF
    echo 'Acquire::Check-Valid-Until "false";' >"$dir/etc/apt/apt.conf.d/80valid-until"
    root_apt_install "$dir" php8.5-cli php8.5-dev php8.5-xml php8.6-cli php8.6-dev php8.6-xml php-pear
}

# 64-bit ARM and big-endian s390x run under qemu's user-mode emulator, which
# the kernel starts for their binaries (binfmt_misc). Flag F has the kernel
# open the emulator when the entry is registered, so that it runs inside a
# root that has no emulator of its own. Called before the root is made and
# before every entry into it.
root_register_qemu() {
    local cpu=$1 entry=/proc/sys/fs/binfmt_misc/qemu-$1
    if [ ! -x "/usr/bin/qemu-$cpu-static" ] || ! command -v update-binfmts >/dev/null; then
        vesk_apt_install debian-root qemu-user-static binfmt-support || return 1
    fi
    if [ ! -e /proc/sys/fs/binfmt_misc/status ]; then
        mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc ||
            { echo "debian-root: mounting binfmt_misc failed; mend with: mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc" >&2
              return 1; }
    fi
    [ -e "$entry" ] || update-binfmts --enable "qemu-$cpu" >/dev/null 2>&1 || true
    if [ ! -e "$entry" ]; then
        echo "debian-root: registering the emulator for $cpu failed; mend with: update-binfmts --enable qemu-$cpu" >&2
        return 1
    fi
    if ! grep -qx 'enabled' "$entry" || ! grep -q '^flags: .*F' "$entry"; then
        echo "debian-root: the emulator for $cpu is registered disabled or without flag F ($entry); mend with:" \
             "echo -1 >$entry; update-binfmts --enable qemu-$cpu" >&2
        return 1
    fi
}
root_prepare_bookworm_arm64() { root_register_qemu aarch64; }
root_prepare_bookworm_s390x() { root_register_qemu s390x; }
