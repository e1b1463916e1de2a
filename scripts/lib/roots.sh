# Sourced by scripts/debian-root.sh: the Debian roots the project's engines
# live in, one row each:
#   NAME SUITE ARCH PACKAGES
# ARCH is a Debian architecture (debootstrap --arch), "-" for this machine's
# own. PACKAGES go to debootstrap --include. A row may have two hooks, shell
# functions named after it (with "-" as "_"):
#   root_prepare_NAME      on the host, before debootstrap (say, registering
#                          an emulator for a foreign ARCH)
#   root_setup_NAME DIR    after debootstrap, on the new root at DIR;
#                          root_exec DIR CMD... runs CMD inside it
# The row and its hooks' bodies make the root's key: a root whose key differs
# is made again.
VESK_ROOTS=(
    "trixie trixie - php8.4-cli,php8.4-dev,php8.4-opcache,php-pear,g++,make,valgrind"
    "sid    sid    - g++,make,valgrind"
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
