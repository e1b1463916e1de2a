#!/usr/bin/env bash
# Builds a minimal command-line PHP engine from the upstream tarball of a Debian
# source package, for running the test suite against more engine variants.
#   scripts/build-php.sh 7.4-debug-zts   PHP 7.4 from bullseye (debug, ZTS)
#   scripts/build-php.sh 8.2-debug-zts-asan
#                                        PHP 8.2 from bookworm (debug, ZTS, ASan+UBSan)
# The install prefix is printed as the last stdout line; everything else goes
# to stderr. Installs are kept in the shared cache (scripts/lib/cache.sh) as
# php-TARGET and reused as long as the configuration below is unchanged; a
# downloaded tarball in its src/PACKAGE/ is reused too (remove it to fetch a
# newer one).
set -euo pipefail
exec 3>&1 1>&2

usage() { echo "usage: $0 7.4-debug-zts|8.2-debug-zts-asan" >&2; exit 2; }
[ $# = 1 ] || usage
target=$1

common=(--disable-all --enable-cli --disable-cgi --disable-phpdbg --disable-fpm
        --without-pear --enable-tokenizer --enable-opcache)
case "$target" in
    7.4-debug-zts)
        # json is an optional extension before 8.0; ZTS is --enable-maintainer-zts there.
        pkg=php7.4 suite=bullseye
        flags=("${common[@]}" --enable-json --enable-debug --enable-maintainer-zts) ;;
    8.2-debug-zts-asan)
        pkg=php8.2 suite=bookworm
        flags=("${common[@]}" --enable-debug --enable-zts
               --enable-address-sanitizer --enable-undefined-sanitizer) ;;
    *) usage ;;
esac
branch=${pkg#php}

root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib/cache.sh"
tc=$(vesk_cache_dir)
src=$tc/src
prefix=$tc/php-$target
stamp=$prefix/.build-stamp
log=$tc/build-php-$target.log
key="target=$target package=$pkg suite=$suite configure=${flags[*]}"

mkdir -p "$src"
exec 9>"$tc/.build-php-$target.lock"
flock 9

if [ -x "$prefix/bin/php" ] && [ -f "$stamp" ] && [ "$(head -n1 "$stamp")" = "$key" ]; then
    echo "$prefix" >&3
    exit 0
fi

: >"$log"
fail() {
    echo "build-php: $1 failed; last lines of $log:" >&2
    tail -n 40 "$log" >&2
    exit 1
}
run() { # run STEP CMD...: append CMD's output to the log
    local step=$1; shift
    echo "build-php: $step" >&2
    "$@" >>"$log" 2>&1 || fail "$step"
}

need=()
command -v cc >/dev/null && command -v make >/dev/null || need+=(build-essential)
command -v autoconf >/dev/null || need+=(autoconf) # phpize runs it
command -v xz >/dev/null || need+=(xz-utils)
if [ ${#need[@]} -gt 0 ]; then
    . "$root/scripts/lib/apt-install.sh"
    vesk_apt_install build-php "${need[@]}" || exit 1
fi

# Source download, with a private apt configuration holding one deb-src entry,
# so that the system's sources, lists and caches stay as they are.
dl=$src/$pkg
mkdir -p "$dl"
latest_orig() { find "$dl" -maxdepth 1 -name "${pkg}_${branch}.*.orig.tar.*" ! -name "*.asc" | sort -V | tail -n1; }
orig=$(latest_orig)
if [ -z "$orig" ]; then
    apt_dir=$src/apt-$suite
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    . "$root/scripts/lib/apt-mirror.sh"
    mirror=$(vesk_debian_mirror) || exit 1
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main" \
        >"$apt_dir/sources.list"
    apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=-
              -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
              -o APT::Sandbox::User=root)
    run "updating the $suite source index" apt-get "${apt_opts[@]}" update
    (cd "$dl" && run "downloading $pkg from $suite" apt-get "${apt_opts[@]}" source --download-only "$pkg")
    orig=$(latest_orig)
    [ -n "$orig" ] || fail "finding the ${pkg} upstream tarball in $dl"
fi
version=${orig##*/"${pkg}"_}
version=${version%.orig.tar.*}
echo "build-php: PHP $version ($target) from $(basename "$orig")" >&2

start=$SECONDS
tree=$src/build-$target
rm -rf "$tree" "$prefix"
mkdir -p "$tree"
run "unpacking" tar -xf "$orig" -C "$tree" --strip-components=1
cd "$tree"
run "configuring" ./configure --prefix="$prefix" "${flags[@]}"
run "compiling with $(nproc) jobs" make -j"$(nproc)"
run "installing into $prefix" make install
"$prefix/bin/php" -n -v >>"$log" 2>&1 || fail "running the installed php"
printf '%s\nversion=%s\n' "$key" "$version" >"$stamp"
echo "build-php: built PHP $version in $((SECONDS - start))s" >&2
echo "$prefix" >&3
