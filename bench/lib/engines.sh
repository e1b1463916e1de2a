# Sourced by bench/run.sh and bench/languages/run.sh, from the checkout's
# root: the engines the benchmarks run on (the rows of scripts/lib/engines.sh
# marked "bench") and how each is started, without and with opcache.
. scripts/lib/cache.sh
. scripts/lib/engines.sh

# bench_find_engines WHO: fills bench_engines with "NAME WHERE PHP PHP_CONFIG
# OPCACHE" per engine at hand; an engine in a Debian root needs root, and
# is left out with a line saying so otherwise. Fails where none is at hand.
bench_find_engines() {
    local who=$1 name where php php_config opcache uses
    bench_engines=()
    while read -r name where php php_config opcache uses; do
        vesk_engine_uses "$uses" bench || continue
        if [ "$where" = host ]; then
            command -v "$php" >/dev/null && command -v "$php_config" >/dev/null || continue
        elif [ "$(id -u)" != 0 ]; then
            echo "$who: no PHP $name (its Debian root, $where, needs root)" >&2
            continue
        fi
        bench_engines+=("$name $where $php $php_config $opcache")
    done < <(vesk_engines)
    if [ ${#bench_engines[@]} = 0 ]; then
        echo "$who: no PHP found; scripts/install-deps.sh --all installs 7.4 and 8.2" >&2
        return 1
    fi
}

# bench_build WHO "NAME WHERE PHP PHP_CONFIG OPCACHE": builds the module for
# the engine in build/php-NAME and sets bench_modes to its modes: plain, and
# opcache where the engine has it.
bench_build() {
    local who=$1 name where php php_config opcache ext_dir
    read -r name where php php_config opcache <<<"$2"
    vesk_in "$where" scripts/build.sh "$php_config" "build/php-$name" >&2
    ext_dir=$(vesk_in "$where" "$php_config" --extension-dir)
    bench_modes=(plain)
    if [[ $opcache != module* ]] || vesk_in "$where" test -f "$ext_dir/opcache.so"; then
        bench_modes+=(opcache)
    else
        echo "$who: PHP $name has no opcache.so; without opcache only" >&2
    fi
}

# bench_php "NAME WHERE PHP PHP_CONFIG OPCACHE" MODE: sets bench_php to the
# command that starts the engine's PHP with the module, in MODE (plain or
# opcache, with the tracing JIT on PHP 8), ini files left out.
bench_php() {
    local name where php php_config opcache flags
    read -r name where php php_config opcache <<<"$1"
    bench_php=()
    [ "$where" = host ] || bench_php=(scripts/debian-root.sh "$where" run)
    bench_php+=("$php" -n -d "extension=$PWD/build/php-$name/modules/vesk.so")
    if [ "$2" = opcache ]; then
        mapfile -t flags < <(vesk_opcache_flags "$opcache")
        bench_php+=("${flags[@]}")
    fi
}

# bench_formatter: sets bench_formatter to the newest PHP of the host, which
# the tools that drive the runs and read their data run on (bench/php/*.php
# but bench.php, bench/languages), with JSON, a module of its own on PHP 7.4.
bench_formatter() {
    local engine name where php rest
    bench_formatter=(php -n)
    for engine in "${bench_engines[@]}"; do
        read -r name where php rest <<<"$engine"
        [ "$where" = host ] && bench_formatter=("$php" -n)
    done
    "${bench_formatter[@]}" -r 'exit(function_exists("json_decode") ? 0 : 1);' 2>/dev/null ||
        bench_formatter+=(-d extension=json)
}
